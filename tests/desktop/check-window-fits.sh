#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window and the score dialog lie wholly inside the screen's free
# area on the X display this runs on (xvfb-run with the screen's size), and
# the main window keeps its place (214, 300) where the area holds it. The
# panel is a margin of openbox's work area, or, with no window manager, a
# _NET_WORKAREA set on the root window.
#   check-window-fits.sh GAME ASSETS openbox TOP BOTTOM [SHOT.png]
#   check-window-fits.sh GAME ASSETS workarea X Y WIDTH HEIGHT [SHOT.png]
set -euo pipefail
game=$(realpath "$1") assets=$2 panel=$3
shift 3
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

if [ "$panel" = openbox ]; then
  cat >"$work/rc.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>$1</top><bottom>$2</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
  shift 2
  openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for 50 bash -c 'xprop -root _NET_WORKAREA | grep -q ='
else
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$1, $2, $3, $4"
  shift 4
fi
shot=${1:-}
read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
echo "free area ${area_w}x${area_h}+${area_x}+${area_y}"

# The window's frame: its client area and the frame's extents around it.
frame_of() { # window id: prints x y width height
  local info x y w h left=0 right=0 top=0 bottom=0 extents
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  [ -z "$extents" ] || read -r left right top bottom <<<"$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
inside() { # window id
  local x y w h
  read -r x y w h < <(frame_of "$1")
  echo "   frame ${w}x${h}+${x}+${y}"
  [ "$x" -ge "$area_x" ] && [ "$y" -ge "$area_y" ] &&
    [ $((x + w)) -le $((area_x + area_w)) ] && [ $((y + h)) -le $((area_y + area_h)) ]
}
at_own_place() { # window id
  local x y _w _h
  read -r x y _w _h < <(frame_of "$1")
  [ "$x" -eq 214 ] && [ "$y" -eq 300 ]
}
holds_own_place() { [ $((area_x + 214 + 870)) -le $((area_x + area_w)) ] && [ $((300 + 597)) -le $((area_y + area_h)) ]; }

bk_fill_game_folder "$assets" "$work"
start_game
check "main window shown" test -n "$main"
[ -n "$main" ] || exit 1
sleep 1
check "main window inside the free area" inside "$main"
if holds_own_place; then
  check "main window at its place (214, 300)" at_own_place "$main"
fi

# A crash into the left wall brings the score dialog.
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main" || true
xdotool key space
sleep 0.3
xdotool keydown Left
wait_for 100 shown '^Highscore\?$' || true
xdotool keyup Left
dialog=$(window '^Highscore\?$')
check "score dialog shown" test -n "$dialog"
if [ -n "$dialog" ]; then
  sleep 0.5
  check "score dialog inside the free area" inside "$dialog"
fi
if [ -n "$shot" ]; then
  import -window root "$shot"
  echo "   shot $shot"
fi
exit $((failures > 0))
