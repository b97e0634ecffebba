# What `cmake --install` lays out (GNUInstallDirs): the program, its game data, the desktop
# entry, the AppStream file, the icon at the hicolor sizes (painted by the game's own painter at
# build time), the man page and the documents; and the Debian package cpack makes of it.
set(UPMERGE_APP_ID "io.github.upmerge.Upmerge"
    CACHE STRING "Application id: names the desktop entry, the AppStream file and the icon")
set(UPMERGE_HOMEPAGE "https://github.com/upmerge/upmerge" CACHE STRING "The game's home page")
set(UPMERGE_SCREENSHOTS_URL "${UPMERGE_HOMEPAGE}/raw/main/docs"
    CACHE STRING "Where the README's pictures are served, for the AppStream file")
set(UPMERGE_MAINTAINER "The Upmerge developers <upmerge@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package")
# The date of this version's release: the AppStream release entry and the package's changelog.
set(UPMERGE_RELEASE_DATE "2026-12-24")

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(made ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS upmerge RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets DESTINATION ${UPMERGE_DATA_DESTINATION})

configure_file(${packaging}/upmerge.desktop.in ${made}/${UPMERGE_APP_ID}.desktop @ONLY)
configure_file(${packaging}/upmerge.metainfo.xml.in ${made}/${UPMERGE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${made}/${UPMERGE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${made}/${UPMERGE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon at every hicolor size from 16 to 512.
set(icon_pngs)
set(icon_args)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(dir ${made}/icons/hicolor/${size}x${size}/apps)
  file(MAKE_DIRECTORY ${dir})
  list(APPEND icon_pngs ${dir}/${UPMERGE_APP_ID}.png)
  list(APPEND icon_args ${size} ${dir}/${UPMERGE_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs} COMMAND upmerge_icon ${icon_args} DEPENDS upmerge_icon
                   COMMENT "Painting the icons")
add_custom_target(upmerge_icons ALL DEPENDS ${icon_pngs})
install(DIRECTORY ${made}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual and changelog compressed as Debian wants them (gzip -9n: no name, no time stamp).
execute_process(COMMAND date -R -u -d "${UPMERGE_RELEASE_DATE} 12:00 UTC"
                OUTPUT_VARIABLE changelog_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${packaging}/changelog.in ${made}/changelog @ONLY)
foreach(file ${packaging}/upmerge.6 ${made}/changelog)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${made}/${name}.gz
                     COMMAND gzip -9nc ${file} > ${made}/${name}.gz DEPENDS ${file})
  list(APPEND gzipped ${made}/${name}.gz)
endforeach()
add_custom_target(upmerge_docs ALL DEPENDS ${gzipped})
install(FILES ${made}/upmerge.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${made}/changelog.gz ${packaging}/copyright ${PROJECT_SOURCE_DIR}/docs/headless.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME upmerge)
set(CPACK_PACKAGE_VENDOR "The Upmerge developers")
set(CPACK_PACKAGE_CONTACT "${UPMERGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "relaxed merge puzzle game")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${packaging}/description.txt)
set(CPACK_PACKAGE_HOMEPAGE_URL "${UPMERGE_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL2_ttf draws every text with this one font, which is found at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
