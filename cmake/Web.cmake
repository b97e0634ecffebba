# The browser build (Emscripten): exceptions on (JSON parsing throws at its boundaries), and
# nlohmann/json from a folder of the build tree that holds only that library, so that the
# compiler sees none of the machine's other headers. The folder comes with a package config of
# its own, which game/'s find_package picks up.
set(UPMERGE_NLOHMANN_DIR /usr/include/nlohmann CACHE PATH "The nlohmann/json headers to build with")
if(NOT EXISTS ${UPMERGE_NLOHMANN_DIR}/json.hpp)
  message(FATAL_ERROR "No nlohmann/json in ${UPMERGE_NLOHMANN_DIR}: install nlohmann-json3-dev "
                      "or set UPMERGE_NLOHMANN_DIR")
endif()

set(web_deps ${CMAKE_BINARY_DIR}/web-deps)
file(COPY ${UPMERGE_NLOHMANN_DIR} DESTINATION ${web_deps}/include)
file(WRITE ${web_deps}/nlohmann_jsonConfig.cmake
     "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
     "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
     "  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES\n"
     "                        INTERFACE_INCLUDE_DIRECTORIES ${web_deps}/include)\n"
     "endif()\n")
file(WRITE ${web_deps}/nlohmann_jsonConfigVersion.cmake
     "set(PACKAGE_VERSION 3)\n"
     "set(PACKAGE_VERSION_COMPATIBLE FALSE)\n"
     "if(PACKAGE_FIND_VERSION_MAJOR EQUAL 3)\n"
     "  set(PACKAGE_VERSION_COMPATIBLE TRUE)\n"
     "endif()\n")
set(nlohmann_json_DIR ${web_deps} CACHE PATH "" FORCE)

target_compile_options(upmerge_options INTERFACE -fexceptions)
target_link_options(upmerge_options INTERFACE -fexceptions)

# The page is downloaded before it plays: its code is optimised for size, and across all of it
# when it is linked (the release program's WebAssembly is a third smaller than at -O2, and its
# first visit within the page's budget with gzip too).
string(REPLACE "-O3" "-Oz -flto" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
