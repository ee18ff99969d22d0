#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and plays one game the way a
# player on that system would: the command `brambleknot` typed in an unrelated
# folder, by an ordinary user (nobody, when this runs as root), on a virtual X
# display. The game must open without an error box (so the music was found),
# crash into the wall without one (the crash sound was found) and save the
# score into the player's own folder. The game gets no session bus and leaves
# no process behind.
# Environment: BK_BUILD_DIR BK_GAMESDIR
set -euo pipefail
# shellcheck source=../../tools/lib/common.sh
source "$(dirname "$0")/../../tools/lib/common.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb:xvfb xdotool:xdotool; do
  command -v "${tool%:*}" >/dev/null || fail "${tool%:*} not found; install the Debian package ${tool#*:}"
done

bk_isolate
tmp=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  bk_stop "$game_pid" "$xvfb_pid"
  bk_end_isolated "$tmp"
}
trap cleanup EXIT
chmod 755 "$tmp"
cmake --install "$BK_BUILD_DIR" --prefix "$tmp/usr" >/dev/null

home=$tmp/home
mkdir -p "$home" "$tmp/runtime" "$tmp/elsewhere"
chmod 700 "$tmp/runtime"
as_player=()
if [ "$(id -u)" = 0 ]; then
  chown nobody "$home" "$tmp/runtime"
  as_player=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi

bk_start_xvfb "$tmp" || fail "no X display for the player"

# shellcheck disable=SC2046 # the variables, one word each
(cd "$tmp/elsewhere" && exec "${as_player[@]}" env -i $(bk_isolated_environment) HOME="$home" DISPLAY="$DISPLAY" \
  XDG_RUNTIME_DIR="$tmp/runtime" PATH="$tmp/usr/$BK_GAMESDIR:/usr/bin:/bin" \
  SDL_AUDIODRIVER=dummy brambleknot) >"$tmp/game.log" 2>&1 &
game_pid=$!

windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
shown() { [ -n "$(windows "$1")" ]; }
wait_for_window() {  # title tenths
  wait_for "$2" shown "$1" && return
  fail "no window '$1'; visible: $(visible_titles); game output: $(cat "$tmp/game.log"); Xvfb: $(cat "$tmp/xvfb.log")"
}
visible_titles() {
  for w in $(windows .); do printf '"%s" ' "$(xdotool getwindowname "$w")"; done
}
# The error box carries the application's title too; only the main window
# may have it.
only_main_window() {  # when
  set -- "$1" $(windows '^Brambleknot$')
  [ $# = 2 ] && [ "$(xdotool getwindowgeometry "$2" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')" -ge 700 ] \
    || fail "an error box $1; visible: $(visible_titles); game output: $(cat "$tmp/game.log")"
}

wait_for_window '^Brambleknot$' 300
sleep 0.5
only_main_window "at start-up"

xdotool key space
sleep 0.3
xdotool keydown Left
wait_for_window '^Highscore\?$' 300
xdotool keyup Left
sleep 0.5
only_main_window "after the crash"

dialog=$(windows '^Highscore\?$')
xdotool windowfocus --sync "$dialog" type --delay 20 Nobody
xdotool key Return
scores=$home/.local/share/brambleknot/Highscores.dat
wait_for 200 grep -qa Nobody "$scores" 2>/dev/null || true
grep -qaE '^[0-9]{5}     Nobody'$'\r''$' "$scores" \
  || fail "no line for Nobody in $scores; game output: $(cat "$tmp/game.log")"
[ -z "$(ls -A "$tmp/elsewhere")" ] || fail "the game wrote into the folder it was started from"
echo "installed brambleknot played and saved a score in $scores"
