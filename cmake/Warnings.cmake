# Every target of the project compiles with these warnings; the project's own test and CI build
# makes them errors (UPMERGE_WERROR), a packager's build of any type does not need to. The test
# build adds the sanitizers.
option(UPMERGE_WERROR "Treat compiler warnings as errors" OFF)
add_library(upmerge_options INTERFACE)
target_compile_options(upmerge_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                       -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual)
# GCC 12 at -O3 reports overlapping copies inside std::string that cannot happen (GCC bugs
# 105329 and 105651, mended in GCC 13): the check is off for it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(upmerge_options INTERFACE -Wno-restrict)
endif()
if(UPMERGE_WERROR)
  target_compile_options(upmerge_options INTERFACE -Werror)
endif()
if(UPMERGE_SANITIZE)
  target_compile_options(upmerge_options INTERFACE -fsanitize=address,undefined
                         -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(upmerge_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds a static library made of every source below DIR (new files are picked up on the next build).
function(upmerge_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC upmerge_options)
endfunction()
