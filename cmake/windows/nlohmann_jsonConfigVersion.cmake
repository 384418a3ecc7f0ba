# The version of Debian's nlohmann-json3-dev, read from its own version file.
include(/usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)
