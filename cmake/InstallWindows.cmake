# SPDX-FileCopyrightText: 2027 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game for Windows as it runs from its folder, which is what
# the zip and the installer of tools/build-windows hold: the program, its
# modules and the DLLs they need, Qt's plugins and German texts, the fonts
# Windows lacks, the crash sounds and the music beside the program (its
# working folder, when started from the folder), and the licences. Every
# program and DLL in it is stripped.
#
# bk_install_windows(<program> [<module>...]): the rules for a program of the
# name brambleknot.exe and the modules it loads; tests/windows/packcheck
# installs its stand-in for the game with the same rules.

set(BK_TREE ${CMAKE_CURRENT_LIST_DIR}/..)
# The unpacked Debian sources of the libraries in BK_WINDOWS_PREFIX, where
# their licences are: tools/build-windows keeps them beside the prefix.
set(BK_WINDOWS_SOURCES ${BK_WINDOWS_PREFIX}/../src CACHE PATH "Sources of the Windows libraries")

# bk_unpacked_source(<variable> <package>): the folder of the package's
# unpacked source.
function(bk_unpacked_source variable package)
  file(GLOB found LIST_DIRECTORIES true ${BK_WINDOWS_SOURCES}/${package}/${package}-*/debian)
  if(NOT found)
    message(FATAL_ERROR "No source of ${package} in ${BK_WINDOWS_SOURCES} (tools/build-windows --deps-only)")
  endif()
  list(GET found 0 debian)
  get_filename_component(folder ${debian} DIRECTORY)
  set(${variable} ${folder} PARENT_SCOPE)
endfunction()

function(bk_install_windows_licences)
  bk_unpacked_source(qt qt6-base)
  bk_unpacked_source(sdl2 libsdl2)
  bk_unpacked_source(mixer libsdl2-mixer)
  install(FILES ${BK_TREE}/LICENSES/GPL-3.0-or-later.txt ${BK_TREE}/LICENSES/CC-BY-SA-4.0.txt
    DESTINATION licenses/Brambleknot)
  install(FILES ${qt}/debian/copyright DESTINATION licenses/Qt RENAME copyright.txt)
  install(FILES ${qt}/LICENSES/LGPL-3.0-only.txt ${qt}/LICENSES/GPL-2.0-only.txt ${qt}/LICENSES/GPL-3.0-only.txt
    DESTINATION licenses/Qt)
  install(FILES ${sdl2}/LICENSE.txt DESTINATION licenses/SDL2)
  install(FILES ${sdl2}/debian/copyright DESTINATION licenses/SDL2 RENAME copyright.txt)
  install(FILES ${mixer}/LICENSE.txt DESTINATION licenses/SDL2_mixer)
  install(FILES ${mixer}/debian/copyright DESTINATION licenses/SDL2_mixer RENAME copyright.txt)
  # mpg123 ships where SDL2_mixer decodes MP3 with it (BK_WINDOWS_MP3).
  file(GLOB mpg123 LIST_DIRECTORIES true ${BK_WINDOWS_SOURCES}/mpg123/mpg123-*)
  install(CODE "
    set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    if(EXISTS \"\${folder}/libmpg123.dll\")
      file(INSTALL \"${mpg123}/COPYING\" DESTINATION \"\${folder}/licenses/mpg123\" RENAME COPYING.txt)
      file(INSTALL \"${mpg123}/debian/copyright\" DESTINATION \"\${folder}/licenses/mpg123\" RENAME copyright.txt)
    endif()")
  install(FILES /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
    DESTINATION licenses/mingw-w64 RENAME gcc-runtime.txt)
  install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licenses/mingw-w64 RENAME winpthreads.txt)
  install(FILES /usr/share/doc/fonts-liberation2/copyright DESTINATION licenses/fonts RENAME LiberationSans.txt)
  install(FILES /usr/share/doc/fonts-leckerli-one/copyright DESTINATION licenses/fonts RENAME LeckerliOne.txt)
endfunction()

function(bk_install_windows program)
  install(TARGETS ${program} ${ARGN} RUNTIME DESTINATION . LIBRARY DESTINATION .)
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
  # Qt looks for its plugins and texts beside the program, not in the prefix
  # it was built for.
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf "[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt.conf DESTINATION .)
  install(FILES /usr/share/qt6/translations/qtbase_de.qm DESTINATION translations)
  install(FILES /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf DESTINATION fonts)
  file(GLOB sounds CONFIGURE_DEPENDS ${BK_TREE}/assets/*.mp3)
  file(GLOB songs CONFIGURE_DEPENDS ${BK_TREE}/assets/Musik/*.mp3)
  install(FILES ${sounds} DESTINATION .)
  install(FILES ${songs} DESTINATION Musik)
  # The DLLs that the program, its modules and Qt's plugins need, found
  # after they are in place; then all of them are stripped.
  install(CODE "
    set(BK_DLL_FOLDERS \"${BK_WINDOWS_PREFIX}/bin\")
    set(BK_COMPILER \"${CMAKE_CXX_COMPILER}\")
    set(BK_OBJDUMP \"${CMAKE_OBJDUMP}\")
    set(BK_STRIP \"${CMAKE_STRIP}\")")
  install(SCRIPT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WindowsDlls.cmake)
  bk_install_windows_licences()
endfunction()
