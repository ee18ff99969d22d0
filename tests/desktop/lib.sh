# SPDX-FileCopyrightText: 2027 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What the checks of the game under an X window manager share, sourced after
# they have read their arguments: the isolated environment, a work folder,
# the end of the game and the window manager they start (their pids in
# game_pid and wm_pid; a script that changes more of the display defines
# restore_display), a tally of checks, and the windows by their titles.
# shellcheck source=../../tools/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/lib/common.sh"
bk_isolate
work=$(mktemp -d)
wm_pid="" game_pid=""
cleanup() {
  bk_stop "$game_pid" "$wm_pid"
  if declare -F restore_display >/dev/null; then restore_display || true; fi
  bk_end_isolated "$work"
}
trap cleanup EXIT
failures=0
check() { # description command...
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
shown() { [ -n "$(window "$1")" ]; }
start_openbox() { # [openbox's options]: once it manages the display
  openbox "$@" >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for 50 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}
start_game() { # [its options]: in $work, its main window's id in $main
  (cd "$work" && exec "$game" "$@") >>"$work/game.log" 2>&1 &
  game_pid=$!
  wait_for 100 shown '^Brambleknot$' || true
  main=$(window '^Brambleknot$')
}
