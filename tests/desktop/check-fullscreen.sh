#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Fullscreen under a window manager (openbox) on the X display this runs on
# (xvfb-run with the screen's size), by real keys (XTEST): F11 fills the
# screen with the window's content enlarged and centred on black, the
# arena's colours stay exact inside its pixels' blocks, a game is played and
# the score dialog comes above; F11 gives the window back at its place and
# size; and a run left in fullscreen starts in fullscreen.
#   check-fullscreen.sh GAME ASSETS [SHOT.png]
set -euo pipefail
game=$(realpath "$1") assets=$2 shot=${3:-}
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
geometry() { # window id: x y width height of its client area
  local info
  info=$(xwininfo -id "$1")
  echo "$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info") $(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")" \
    "$(awk '/^ *Width:/ {print $NF}' <<<"$info") $(awk '/^ *Height:/ {print $NF}' <<<"$info")"
}
pixel() { # x y: the screen's colour there as r,g,b
  convert "$work/screen.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
is() { [ "$1" = "$2" ] || { echo "   $1, not $2"; return 1; }; }
start_settled_game() {
  start_game
  sleep 1.5
}
end_game() {
  xdotool key Escape
  wait_for 50 bash -c "! kill -0 $game_pid 2>/dev/null" || true
  game_pid=""
}
settings=$XDG_CONFIG_HOME/brambleknot/brambleknot.conf

start_openbox
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')
bk_fill_game_folder "$assets" "$work"

start_settled_game
read -r wx wy ww wh < <(geometry "$main")
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key F11
wait_for 50 bash -c "xwininfo -id $main | grep -q 'Width: $screen_w'" || true
sleep 1
read -r fx fy fw fh < <(geometry "$main")
check "F11 fills the ${screen_w}x${screen_h} screen" is "$fx $fy $fw $fh" "0 0 $screen_w $screen_h"

# The content's enlargement, as the game reckons it: 854 x 558 filling the
# screen, keeping its shape; the arena's first raster pixel at (10, 68).
read -r scale left top < <(awk -v w="$screen_w" -v h="$screen_h" 'BEGIN {
  s = w / 854 < h / 558 ? w / 854 : h / 558
  printf "%.6f %d %d\n", s, int((w - int(854 * s + 0.5)) / 2), int((h - int(558 * s + 0.5)) / 2) }')
at() { awk -v s="$scale" -v o="$2" -v v="$1" 'BEGIN { printf "%d", o + v * s }'; }
import -window root "$work/screen.png"
if [ "$left" -gt 0 ]; then check "black beside the content" is "$(pixel 1 $((screen_h / 2)))" "0,0,0"; fi
check "the window's green in the content" is "$(pixel "$(at 5 "$left")" "$(at 520 "$top")")" "0,128,0"
# Inside the arena's left wall (raster x 0 to 19) and on its free floor.
check "the wall's gray exact inside the enlarged arena" \
  is "$(pixel "$(at 20 "$left")" "$(at 268 "$top")")" "128,128,128"
# The movers already wander, and one may stand on any floor pixel: of six
# places farther apart than the largest of them, some show the floor.
floor_white_somewhere() {
  local x y
  for x in 120 370 620; do
    for y in 168 368; do
      [ "$(pixel "$(at "$x" "$left")" "$(at "$y" "$top")")" != "255,255,255" ] || return 0
    done
  done
  echo "   no exact white at six floor places"
  return 1
}
check "the floor's white exact inside the enlarged arena" floor_white_somewhere
check "fullscreen is remembered" grep -q 'fullscreen=true' "$settings"

# A game in fullscreen, to the crash: the score dialog comes above.
xdotool key space
sleep 0.3
xdotool keydown Left
wait_for 100 shown '^Highscore\?$' || true
xdotool keyup Left
check "score dialog shown over the fullscreen window" shown '^Highscore\?$'
sleep 0.5
if [ -n "$shot" ]; then
  import -window root "$shot"
  echo "   shot $shot"
fi
xdotool key Escape # the dialog's: cancel
sleep 0.5
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key F11
wait_for 50 bash -c "xwininfo -id $main | grep -q 'Width: $ww'" || true
sleep 0.5
check "F11 again gives the window back as it stood" is "$(geometry "$main")" "$wx $wy $ww $wh"
check "the window is remembered" grep -q 'fullscreen=false' "$settings"
xdotool key F11
sleep 1
end_game

start_settled_game
check "a run left in fullscreen starts in fullscreen" is "$(geometry "$main")" "0 0 $screen_w $screen_h"
end_game
check "nothing said of the settings on stderr" bash -c "! grep -qi einstellung '$work/game.log'"
exit $((failures > 0))
