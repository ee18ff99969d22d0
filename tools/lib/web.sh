# SPDX-FileCopyrightText: 2027 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What tools/build-web and the checks of the page share: the cache of the
# page's libraries, Debian's emscripten set up as Qt's build looks for it,
# and the game configured for the page. Source it after lib/common.sh; it
# sets `web_cache` and `web_prefix` and exports emscripten's environment.
# shellcheck shell=bash

web_cache=${BK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brambleknot/web}
web_prefix=$web_cache/prefix

# Debian's emscripten, as Qt's build looks for it: an SDK folder whose
# .emscripten names (relative to it) a root holding emcc and cmake/. Its
# JavaScript tools need Debian's node modules (acorn), whichever node runs.
web_emsdk=$web_cache/emsdk
export EMSDK=$web_emsdk EMSCRIPTEN=/usr/share/emscripten
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

web_make_emsdk() {
  mkdir -p "$web_emsdk/emscripten"
  ln -sfn /usr/bin/emcc "$web_emsdk/emscripten/emcc"
  ln -sfn "$EMSCRIPTEN/cmake" "$web_emsdk/emscripten/cmake"
  printf "EMSCRIPTEN_ROOT = 'emscripten'\n" >"$web_emsdk/.emscripten"
}

# web_configure_game TREE FOLDER: the game configured in FOLDER as Release
# for the page, against the prefix's Qt, whose toolchain file leads to
# emscripten's.
web_configure_game() {
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$web_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_PREFIX_PATH="$web_prefix" -DBUILD_TESTING=OFF "${launcher[@]}"
}
