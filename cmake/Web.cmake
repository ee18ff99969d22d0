# SPDX-FileCopyrightText: 2027 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's build (emscripten, as tools/build-web configures it): Qt for
# wasm and SDL2 with SDL2_mixer, static, from tools/build-web's prefix. The
# tests and benchmarks are the desktop builds', so the page asks for no Qt
# Test; Qt's translation tools are the host's, used where they are
# installed.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
find_package(Qt6 QUIET COMPONENTS LinguistTools)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
set(BUILD_TESTING OFF CACHE BOOL "The tests are the desktop builds'")
set(BK_BENCH OFF CACHE BOOL "The benchmarks are the desktop builds'" FORCE)

# The game reports its failures by exceptions (Failure, which
# RunReportingFailures catches). Qt for wasm comes without them, and without
# catching a throw ends the page; the game's code is compiled with
# emscripten's exceptions, and bk_web_program links their catching in.
add_compile_options(-fexceptions)

# The layers link SDL by the names pkg-config gives it on the desktops.
# SDL2_mixer's static package does not bring SDL2 along.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2-static)
add_library(PkgConfig::SDL2_MIXER INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_MIXER INTERFACE SDL2_mixer::SDL2_mixer-static PkgConfig::SDL2)

# The page loads no libraries: the sound and the pads are linked into the
# program (platform/web/linkedmodules.cpp).
set(BK_MODULE_KIND STATIC)

# bk_web_program(<target>): links <target> as the page's program, a .js
# with its .wasm beside it, which the page (packaging/web/index.html) starts
# by Qt's constructor, createQtAppInstance. Its fonts come inside it
# (platform/web/shippedfonts.cpp); the crash sounds and the songs lie in its
# file system's working folder, as beside the desktop game.
function(bk_web_program target)
  # SDL's audio calls its callback through dynCall and resumes the
  # browser's audio after the first key or click (autoResumeAudioContext);
  # emscripten leaves both out of the program unless asked.
  set(library_functions ${CMAKE_CURRENT_BINARY_DIR}/${target}-library-functions.json)
  file(WRITE ${library_functions} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  # Qt's wasm plugin converts its strings with these two; qt_add_executable
  # would export them, the desktops' add_executable does not. Without them
  # the program ends in its first Qt call.
  target_link_options(${target} PRIVATE
    "SHELL:-s EXPORTED_RUNTIME_METHODS=UTF16ToString,stringToUTF16"
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_functions}"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/")
  # Qt's own link options switch the catching off; an item of the link
  # line stands after them, and the last word counts.
  target_link_libraries(${target} PRIVATE -fexceptions "-sDISABLE_EXCEPTION_CATCHING=0")
  qt_add_resources(${target} fonts PREFIX /fonts
    BASE /usr/share/fonts/truetype
    FILES /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
      /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
      /usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf)
endfunction()
