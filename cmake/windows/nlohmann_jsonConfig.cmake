# nlohmann-json for the Windows build: Debian's headers (nlohmann-json3-dev), seen through a
# folder of their own, so that the cross compiler gets no -I/usr/include with them.
set(_hvac_json_include ${CMAKE_BINARY_DIR}/cross-include)
if(NOT EXISTS ${_hvac_json_include}/nlohmann)
    file(MAKE_DIRECTORY ${_hvac_json_include})
    file(CREATE_LINK /usr/include/nlohmann ${_hvac_json_include}/nlohmann SYMBOLIC)
endif()
if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                          INTERFACE_INCLUDE_DIRECTORIES ${_hvac_json_include})
endif()
