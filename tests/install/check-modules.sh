#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The game loads its modules (the sound, the pads) only from its own build
# tree or its own install. A library planted where other users could put one
# is never opened: beside the build tree (<build>/../lib/brambleknot) and,
# for the installed game, in the build tree it was built in, also when the
# installed module is missing. The planted library's constructor writes a
# marker file; the game's memory map shows where its modules came from.
# Environment: BK_SOURCE_DIR BK_BUILD_DIR BK_GAMEDIR BK_SOUNDDIR
set -euo pipefail
# shellcheck source=../../tools/lib/common.sh
source "$(dirname "$0")/../../tools/lib/common.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

bk_isolate
tmp=$(mktemp -d)
beside_build=$(realpath -m "$BK_BUILD_DIR/../lib")
build_modules=$BK_BUILD_DIR/modules
game_pid="" planted_beside=""
cleanup() {
  bk_stop "$game_pid"
  [ -z "$planted_beside" ] || rm -rf "$beside_build"
  for module in brambleknot-sound brambleknot-pad; do
    [ ! -e "$tmp/kept/$module.so" ] || mv -f "$tmp/kept/$module.so" "$build_modules/$module.so"
  done
  bk_end_isolated "$tmp"
}
trap cleanup EXIT

marker=$tmp/planted-module-ran
printf '#include <stdio.h>\n__attribute__((constructor)) static void ran(void)\n{ FILE* f = fopen("%s", "a"); if (f) { fputs("ran\\n", f); fclose(f); } }\n' \
  "$marker" >"$tmp/planted.c"
cc -shared -fPIC -o "$tmp/planted.so" "$tmp/planted.c"
plant() { # folder
  mkdir -p "$1"
  for module in brambleknot-sound brambleknot-pad; do cp "$tmp/planted.so" "$1/$module.so"; done
}

bk_fill_game_folder "$BK_SOURCE_DIR/assets" "$tmp/game"
start_game() { # program
  (cd "$tmp/game" && exec env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$1") >"$tmp/game.log" 2>&1 &
  game_pid=$!
}
end_game() {
  bk_stop "$game_pid"
  game_pid=""
  [ ! -e "$marker" ] || fail "$1: a planted module ran; game output: $(cat "$tmp/game.log")"
}
# The modules the game has mapped, one path a line.
mapped_modules() {
  grep -oE '/[^ ]*/brambleknot-(sound|pad)\.so$' "/proc/$game_pid/maps" 2>/dev/null | sort -u
}
both_modules_mapped() { [ "$(mapped_modules | wc -l)" = 2 ]; }
expect_modules_from() { # folder when
  wait_for 600 both_modules_mapped || fail "$2: the modules were not loaded; game output: $(cat "$tmp/game.log")"
  local expected
  expected=$(printf '%s\n' "$(realpath "$1")"/brambleknot-{pad,sound}.so)
  [ "$(mapped_modules)" = "$expected" ] || fail "$2: modules from $(mapped_modules | tr '\n' ' '), not from $1"
}

[ ! -e "$beside_build" ] || fail "$beside_build exists; the test plants a library there and removes it after"
planted_beside=yes
plant "$beside_build/brambleknot"

start_game "$BK_BUILD_DIR/ui/brambleknot"
expect_modules_from "$build_modules" "the build tree's game"
end_game "the build tree's game"

cmake --install "$BK_BUILD_DIR" --prefix "$tmp/usr" >/dev/null
installed_game=$tmp/usr/$BK_GAMEDIR/brambleknot
mkdir "$tmp/kept"
for module in brambleknot-sound brambleknot-pad; do mv "$build_modules/$module.so" "$tmp/kept/"; done
plant "$build_modules"

start_game "$installed_game"
expect_modules_from "$tmp/usr/$BK_SOUNDDIR" "the installed game"
end_game "the installed game"

# Without its pad module the installed game plays on the keyboard, and says so
# once it has tried its one folder.
rm "$tmp/usr/$BK_SOUNDDIR/brambleknot-pad.so"
start_game "$installed_game"
wait_for 600 grep -q "Keine Gamepads" "$tmp/game.log" || fail "no word of the missing pad module: $(cat "$tmp/game.log")"
grep -qF "$tmp/usr/$BK_SOUNDDIR/brambleknot-pad" "$tmp/game.log" \
  || fail "the missing module was not looked for in the install: $(cat "$tmp/game.log")"
end_game "the installed game without its pad module"
echo "modules only from the game's own build tree and install"
