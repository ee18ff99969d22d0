# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game as a desktop application and packages it as a .deb.
# The game works in its working directory; the installed launcher gives every
# player a folder under $XDG_DATA_HOME with links to the music and sounds.
include(GNUInstallDirs)

set(BK_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/brambleknot)
set(BK_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(BK_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)

# The launcher finds the data relative to itself, so any prefix works.
file(RELATIVE_PATH BK_DATA_FROM_BIN
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${BK_INSTALL_DATADIR})
configure_file(${BK_PACKAGING_DIR}/brambleknot-launcher.in
  ${PROJECT_BINARY_DIR}/packaging/brambleknot-launcher @ONLY)

install(TARGETS brambleknot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS brambleknot-sound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/brambleknot)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/brambleknot-launcher
  DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES
  ${BK_ASSETS_DIR}/Fail.mp3
  ${BK_ASSETS_DIR}/Fail2.mp3
  ${BK_ASSETS_DIR}/GG.mp3
  DESTINATION ${BK_INSTALL_DATADIR})
install(FILES
  "${BK_ASSETS_DIR}/Musik/Quillomere - Chickens.mp3"
  "${BK_ASSETS_DIR}/Musik/Quillomere - Adventures in Pixels.mp3"
  "${BK_ASSETS_DIR}/Musik/Tobrek and Marzo Theme.mp3"
  "${BK_ASSETS_DIR}/Musik/Who Likes to Party.mp3"
  DESTINATION ${BK_INSTALL_DATADIR}/Musik)

install(FILES ${BK_PACKAGING_DIR}/brambleknot.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BK_PACKAGING_DIR}/brambleknot.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BK_PACKAGING_DIR}/brambleknot.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
install(FILES ${BK_PACKAGING_DIR}/brambleknot.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brambleknot)
set(CPACK_PACKAGE_VENDOR "Brambleknot maintainers")
set(CPACK_PACKAGE_CONTACT
  "Brambleknot maintainers <maintainers@users.noreply.c-seed-434d8248.example>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[arcade game: steer a green square clear of gray ones
Brambleknot is a small arcade game for the desktop. Steer the green square
with the arrow keys through the walled arena and keep clear of the gray
squares: some wander and bounce, some hunt you, and more join in as time
passes. Every second you survive counts; the best scores go into a
high-score list kept for each player. The game's texts are German.]=])
# The libraries and their lowest versions are what dpkg-shlibdeps finds for
# the binary; Qt needs its platform plugins to open a window, and the window
# draws with Liberation Sans and Leckerli One.
set(CPACK_DEBIAN_PACKAGE_DEPENDS [=[libc6 (>= 2.34), libstdc++6 (>= 11), libgcc-s1 (>= 3.0), libqt6core6 (>= 6.4.0), libqt6gui6 (>= 6.1.2), libqt6widgets6 (>= 6.1.2), qt6-qpa-plugins, libsdl2-2.0-0 (>= 2.0.12), libsdl2-mixer-2.0-0 (>= 2.6.0), fonts-liberation2, fonts-leckerli-one]=])
include(CPack)
