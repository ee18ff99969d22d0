# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game as a desktop application and packages it as a .deb laid
# out as Debian lays out its games. The game works in its working directory,
# so the command players run is a launcher: it gives every player a folder
# under $XDG_DATA_HOME with links to the music and sounds and starts the game
# binary, which lives in a private directory, there.

set(BK_MAINTAINER
  "Brambleknot maintainers <maintainers@users.noreply.c-seed-434d8248.example>")
set(BK_INSTALL_GAMESDIR games)
set(BK_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/brambleknot)
set(BK_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/brambleknot)
set(BK_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(BK_GENERATED_DIR ${PROJECT_BINARY_DIR}/packaging)

# The launcher finds the game and its data relative to itself, so any prefix
# works.
file(RELATIVE_PATH BK_DATA_FROM_LAUNCHER
  ${CMAKE_INSTALL_PREFIX}/${BK_INSTALL_GAMESDIR} ${CMAKE_INSTALL_PREFIX}/${BK_INSTALL_DATADIR})
file(RELATIVE_PATH BK_GAME_FROM_LAUNCHER
  ${CMAKE_INSTALL_PREFIX}/${BK_INSTALL_GAMESDIR} ${CMAKE_INSTALL_PREFIX}/${BK_INSTALL_GAMEDIR})
configure_file(${BK_PACKAGING_DIR}/brambleknot-launcher.in ${BK_GENERATED_DIR}/brambleknot @ONLY)

# Debian wants the changelog and the man page compressed, without a time stamp.
function(bk_gzip source target)
  configure_file(${source} ${target} @ONLY)
  execute_process(COMMAND gzip -9nf ${target} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
bk_gzip(${BK_PACKAGING_DIR}/changelog.in ${BK_GENERATED_DIR}/changelog)
bk_gzip(${BK_PACKAGING_DIR}/brambleknot.6 ${BK_GENERATED_DIR}/brambleknot.6)

# The copyright file carries the text of every licence that Debian does not
# ship in /usr/share/common-licenses, indented as its format asks.
file(READ ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt BK_CC_BY_SA_TEXT)
string(STRIP "${BK_CC_BY_SA_TEXT}" BK_CC_BY_SA_TEXT)
string(REGEX REPLACE "\n\n+" "\n\n" BK_CC_BY_SA_TEXT "${BK_CC_BY_SA_TEXT}")
string(REPLACE "\n\n" "\n.\n" BK_CC_BY_SA_TEXT "${BK_CC_BY_SA_TEXT}")
string(REPLACE "\n" "\n " BK_CC_BY_SA_TEXT " ${BK_CC_BY_SA_TEXT}")
configure_file(${BK_PACKAGING_DIR}/copyright.in ${BK_GENERATED_DIR}/copyright @ONLY)

install(TARGETS brambleknot RUNTIME DESTINATION ${BK_INSTALL_GAMEDIR})
install(TARGETS brambleknot-sound brambleknot-pad LIBRARY DESTINATION ${BK_INSTALL_SOUNDDIR})
install(PROGRAMS ${BK_GENERATED_DIR}/brambleknot DESTINATION ${BK_INSTALL_GAMESDIR})
# The two folders the game reads: the crash sounds, and the songs in Musik/.
file(GLOB BK_SOUNDS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.mp3)
file(GLOB BK_SONGS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/Musik/*.mp3)
install(FILES ${BK_SOUNDS} DESTINATION ${BK_INSTALL_DATADIR})
install(FILES ${BK_SONGS} DESTINATION ${BK_INSTALL_DATADIR}/Musik)

install(FILES ${BK_PACKAGING_DIR}/${BK_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BK_PACKAGING_DIR}/${BK_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BK_PACKAGING_DIR}/brambleknot.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME ${BK_APP_ID}.png)
install(FILES ${BK_PACKAGING_DIR}/brambleknot.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${BK_APP_ID}.svg)
install(FILES ${BK_GENERATED_DIR}/brambleknot.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${BK_GENERATED_DIR}/copyright ${BK_GENERATED_DIR}/changelog.gz
  DESTINATION ${BK_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brambleknot)
set(CPACK_PACKAGE_VENDOR "The Brambleknot authors")
set(CPACK_PACKAGE_CONTACT "${BK_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The same package from the same commit (cmake/Reproducible.cmake).
set(CPACK_BK_SOURCE_DATE_EPOCH ${BK_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageDate.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageModes.cmake)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[arcade game: steer a green square clear of gray ones
Brambleknot is a small arcade game for the desktop. Steer the green square
with the arrow keys through the walled arena and keep clear of the gray
squares: some wander and bounce, some hunt you, and more join in as time
passes. Every second you survive counts; the best scores go into a
high-score list kept for each player. The game speaks English and German.]=])
# The libraries and their lowest versions are what dpkg-shlibdeps finds for
# the binary; Qt needs its platform plugins to open a window, and the window
# draws with Liberation Sans and Leckerli One. Recommended: Qt's translations,
# without which Qt's own texts (context menus, standard buttons) stay English
# when the game speaks German,
# and qt6-wayland, which lets the game run natively in a Wayland session
# instead of through XWayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS [=[libc6 (>= 2.34), libstdc++6 (>= 11), libgcc-s1 (>= 3.0), libqt6core6 (>= 6.4.0), libqt6gui6 (>= 6.1.2), libqt6widgets6 (>= 6.1.2), qt6-qpa-plugins, libsdl2-2.0-0 (>= 2.0.12), libsdl2-mixer-2.0-0 (>= 2.6.0), fonts-liberation2, fonts-leckerli-one]=])
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
