# The native Windows build, included by the top-level CMakeLists.txt when cross-compiling with
# cmake/Toolchain-mingw64.cmake: the same programs on the Win32 backend (platform/win32), their
# tests under Wine (tests/windows), the start-up benchmark (bench/windows) and the package
# (packaging/windows).

enable_language(RC)
include(${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake)

string(REPLACE "." ", " HVAC_VERSION_COMMAS "${PROJECT_VERSION}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.h.in ${CMAKE_BINARY_DIR}/generated/Version.h
               @ONLY)
string(REPLACE "." "," HVAC_VERSION_RC "${PROJECT_VERSION}")

# add_windows_program_resources(<name> <ico>): the icon and the version data of <name>.exe and
# its driver, as Windows resources; the program itself runs without a console.
function(add_windows_program_resources name icon)
    set(PROGRAM_NAME ${name})
    set(PROGRAM_ICON ${icon})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/WindowsProgram.rc.in ${rc} @ONLY)
    target_sources(${name} PRIVATE ${rc})
    target_sources(${name}-script PRIVATE ${rc})
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()

set(nlohmann_json_DIR ${PROJECT_SOURCE_DIR}/cmake/windows CACHE PATH "nlohmann-json for the Windows build")
set(CMAKE_FIND_PACKAGE_PREFER_CONFIG ON)

add_subdirectory(engineering)
add_subdirectory(platform/win32)
add_subdirectory(shell)
add_subdirectory(water)
add_subdirectory(duct)

add_subdirectory(packaging/windows)
if(HVAC_BUILD_BENCHMARKS)
    add_subdirectory(bench/windows)
endif()

if(HVAC_BUILD_TESTS)
    enable_testing()
    add_subdirectory(tests/windows)
endif()
