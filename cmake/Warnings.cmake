# Every target of the project compiles with warnings as errors; the test build adds the sanitizers.
add_library(upmerge_options INTERFACE)
target_compile_options(upmerge_options INTERFACE -Wall -Wextra -Wpedantic -Werror -Wshadow
                       -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual)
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
