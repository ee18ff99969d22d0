#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# An arrow key held down in a running game while the player switches to
# another program, and let go there: the game never hears that release. Back
# in the game, the square must stand still, with the automatic pause (after
# P resumes the game) and without it (--no-auto-pause). Real key events
# (XTEST) under a window manager (openbox) on a display of its own.
#   Usage: check-arrow-released-away.sh GAME ASSETS
set -euo pipefail
# shellcheck source=../../tools/lib/common.sh
source "$(dirname "$0")/../../tools/lib/common.sh"
game=$1 assets=$2
work=$(mktemp -d)
xvfb_pid="" wm_pid="" other_pid="" game_pid=""
cleanup() {
  bk_stop "$game_pid" "$other_pid" "$wm_pid" "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
shown() { [ -n "$(window "$1")" ]; }

bk_start_xvfb "$work"
xset r rate 200 40 # a held key repeats before the player leaves
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_for 50 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
# The other program, clear of the game's window.
xmessage -title 'Anderes Programm' -geometry +900+20 'Ein anderes Programm' >"$work/other.log" 2>&1 &
other_pid=$!
wait_for 300 shown '^Anderes Programm$' || { echo "FAIL xmessage did not show: $(cat "$work/other.log")"; exit 1; }
other=$(window '^Anderes Programm$')
bk_fill_game_folder "$assets" "$work"

# box COLOUR: the box of the arena's pixels of exactly that colour, as
# WxH+X+Y in arena pixels, or "none".
box() {
  local info x y
  info=$(xwininfo -id "$main")
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  import -window root -crop "700x400+$((x + 10))+$((y + 68))" +repage "$work/arena.png"
  convert "$work/arena.png" -alpha off -fill black +opaque "$1" -fill white -opaque "$1" \
    -format '%[fx:mean > 0 ? 1 : 0] %@' info: 2>/dev/null | awk '{print ($1 ? $2 : "none")}'
}

# within INNER OUTER: the box INNER lies inside OUTER (both WxH+X+Y).
within() {
  local -a i o
  IFS='x+' read -ra i <<<"$1"
  IFS='x+' read -ra o <<<"$2"
  [ "${#i[@]}" -eq 4 ] && [ "${#o[@]}" -eq 4 ] &&
    [ "${i[2]}" -ge "${o[2]}" ] && [ $((i[2] + i[0])) -le $((o[2] + o[0])) ] &&
    [ "${i[3]}" -ge "${o[3]}" ] && [ $((i[3] + i[1])) -le $((o[3] + o[1])) ]
}

# attempt GAME-ARGUMENT...: one game, one hold; sets `outcome` to still,
# moving, hidden (no square to be seen) or mover (a mover hit the square
# where it stood: try again).
attempt() {
  (cd "$work" && exec "$game" "$@") >"$work/game.log" 2>&1 &
  game_pid=$!
  wait_for 300 shown '^Brambleknot$' || { echo "FAIL the game's window did not show"; cat "$work/game.log"; exit 1; }
  main=$(window '^Brambleknot$')
  sleep 0.5
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key space
  sleep 0.3
  xdotool keydown Right
  sleep 0.5
  if shown '^Highscore\?$'; then # a mover met the square on its way
    xdotool keyup Right
    outcome=mover
    echo "  square hit while it was held"
    end_game
    return
  fi
  xdotool windowactivate --sync "$other" 2>/dev/null || true
  sleep 0.3
  xdotool keyup Right
  sleep 0.3
  local away first second red seen
  away=$(box 'rgb(0,128,0)') # none while the game pauses
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  sleep 0.3
  [ "$*" = --no-auto-pause ] || xdotool key p
  sleep 0.3
  first=$(box 'rgb(0,128,0)')
  sleep 0.6
  second=$(box 'rgb(0,128,0)')
  if shown '^Highscore\?$'; then
    # Hit where it was seen standing (the mover that hit it may cover part
    # of it), or before it was seen at all (while it was still held, or
    # just after); else somewhere it ran to.
    red=$(box 'rgb(255,0,0)') outcome=moving
    [ "$away $first $second" != "none none none" ] || outcome=mover
    for seen in $away $first $second; do
      ! within "$red" "$seen" || outcome=mover
    done
  elif [ "$first" = none ]; then
    outcome=hidden
  elif [ "$first" = "$second" ] && { [ "$away" = none ] || [ "$away" = "$first" ]; }; then
    outcome=still
  else
    outcome=moving
  fi
  echo "  square away at $away, back at $first, then at $second: $outcome"
  end_game
}

end_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

failures=0
for mode in auto-pause --no-auto-pause; do
  args=()
  [ "$mode" = auto-pause ] || args=("$mode")
  outcome=mover
  for _ in 1 2 3 4 5; do
    [ "$outcome" = mover ] || break
    attempt "${args[@]}"
  done
  if [ "$outcome" = still ]; then
    echo "ok   $mode: the square stands still after the arrow was let go elsewhere"
  else
    echo "FAIL $mode: $outcome"
    cat "$work/game.log"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "all checks passed"
