# Where the program finds its game data: beside itself in the build tree (a copy made at each
# build), else at the installed data folder, relative to the program's own folder, so that a
# staged, relocated or unpacked install works wherever it is started from.
include(GNUInstallDirs)
set(UPMERGE_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/upmerge)
file(RELATIVE_PATH UPMERGE_ASSETS_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/upmerge/assets)

# Copies the game data beside `target` after each build of it (programs and test programs of the
# build tree find it there as the installed program finds its own).
function(upmerge_assets_beside target)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets
                             $<TARGET_FILE_DIR:${target}>/assets)
endfunction()
