# Where the program finds its game data: beside itself in the build tree (a copy kept up to
# date), else at the installed data folder, relative to the program's own folder, so that a
# staged, relocated or unpacked install works wherever it is started from.
include(GNUInstallDirs)
set(UPMERGE_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/upmerge)
file(RELATIVE_PATH UPMERGE_ASSETS_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/upmerge/assets)

# Keeps a copy of the game data beside `target` (programs and test programs of the build tree
# find it there as the installed program finds its own), renewed whenever a data file changes:
# one copy per build folder, however many programs share it.
file(GLOB_RECURSE UPMERGE_ASSET_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
function(upmerge_assets_beside target)
  get_target_property(dir ${target} BINARY_DIR)
  file(RELATIVE_PATH folder ${PROJECT_BINARY_DIR} ${dir})
  string(MAKE_C_IDENTIFIER "upmerge_assets_${folder}" copy)
  if(NOT TARGET ${copy})
    add_custom_command(OUTPUT ${dir}/assets.stamp
                       COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets
                               ${dir}/assets
                       COMMAND ${CMAKE_COMMAND} -E touch ${dir}/assets.stamp
                       DEPENDS ${UPMERGE_ASSET_FILES})
    add_custom_target(${copy} DEPENDS ${dir}/assets.stamp)
  endif()
  add_dependencies(${target} ${copy})
endfunction()
