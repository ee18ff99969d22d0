#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under a window manager (openbox) on the X display this runs on
# (xvfb-run), driven by real key and mouse events (XTEST): the window has an
# icon, the score dialog stays above the main window as its transient, the
# name field has the focus after a crash, and S switches the loop on a
# Russian keyboard layout too, with or without a Latin group beside it.  Usage: check-window-manager.sh GAME ASSETS
set -euo pipefail
game=$1 assets=$2
restore_display() { setxkbmap us; }
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
hidden() { ! shown "$1"; }

start_openbox

bk_fill_game_folder "$assets" "$work"
start_game
check "main window shown" test -n "$main"
[ -n "$main" ] || exit 1
sleep 0.5

# The icon is looked up once the window has painted its first frame.
check "main window has an icon" wait_for 50 bash -c "xprop -id $main _NET_WM_ICON | grep -q 'Icon ('"
# The main window's own class names the app to docks and task bars.
xprop -id "$main" WM_CLASS

# The loop label is red while the loop is off and blue while it is on.
loop_is() { # colour name
  local want=$1 info x y
  info=$(xwininfo -id "$main")
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  import -window root -crop "41x20+$((x + 104))+$((y + 40))" +repage "$work/loop.png"
  [ "$(convert "$work/loop.png" -alpha off -fill black +opaque "$want" -fill white -opaque "$want" \
        -format '%[fx:round(mean*w*h)]' info:)" -ge 20 ]
}
xdotool windowactivate --sync "$main" 2>/dev/null || true
press_with_layout() { # key setxkbmap-arguments...
  local key=$1; shift
  setxkbmap "$@"
  sleep 1 # the game takes up the new layout, however busy the machine
  xdotool key "$key"
}
# With no Latin group the keys count where they are on a US keyboard; with
# one, where that group has its letters: in Dvorak, S is right of L.
press_with_layout Cyrillic_yeru ru
check "Russian layout: the key of S on a US keyboard switches the loop on" wait_for 100 loop_is 'rgb(0,0,255)'
press_with_layout Cyrillic_yeru ru,us
check "Russian and US layout: the same key switches the loop off" wait_for 100 loop_is 'rgb(255,0,0)'
press_with_layout Cyrillic_zhe -layout ru,us -variant ,dvorak
check "Russian and Dvorak layout: the key of S in Dvorak switches the loop on" wait_for 100 loop_is 'rgb(0,0,255)'
press_with_layout s -layout us -variant ''
check "US layout again: S switches the loop off" wait_for 100 loop_is 'rgb(255,0,0)'

xdotool key space
sleep 0.3
xdotool keydown Left
wait_for 200 shown '^Highscore\?$' || true
xdotool keyup Left
dialog=$(window '^Highscore\?$')
check "score dialog shown after the crash" test -n "$dialog"
[ -n "$dialog" ] || exit 1
check "dialog is transient for the main window" \
  bash -c "xprop -id $dialog WM_TRANSIENT_FOR | grep -qi '$(printf '0x%x' "$main")'"
xprop -id "$dialog" _NET_WM_WINDOW_TYPE _NET_WM_STATE
# The name field holds the focus after the crash: typing goes into it.
xdotool type --delay 30 'Zora'

# A click into the arena activates the main window; the dialog stays above it.
xdotool mousemove --window "$main" 300 300 click 1
sleep 0.5
above() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | tr ',' '\n' | grep -n . | tr -d ' ')
  local m d
  m=$(grep -i "$(printf '0x%x$' "$main")" <<<"$order" | cut -d: -f1)
  d=$(grep -i "$(printf '0x%x$' "$dialog")" <<<"$order" | cut -d: -f1)
  [ -n "$m" ] && [ -n "$d" ] && [ "$d" -gt "$m" ]
}
check "dialog stays above the main window after a click on it" wait_for 50 above

# Back in the dialog, Enter saves the name typed after the crash.
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool key Return
check "dialog closed by Enter" wait_for 100 hidden '^Highscore\?$'
# The dialog hides first and saves then: the file may come a moment later.
check "the name typed after the crash was saved" wait_for 100 grep -qsa 'Zora' "$work/Highscores.dat"
# Esc right after the dialog closed reaches the main window and ends the game.
xdotool key Escape
check "Esc right after closing the dialog ends the game" wait_for 100 bash -c "! kill -0 $game_pid 2>/dev/null"

if [ "$failures" -gt 0 ]; then
  echo "game output:"; cat "$work/game.log"
  echo "$failures check(s) failed"; exit 1
fi
echo "all checks passed"
