#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a native Wayland client of weston (headless, software
# rendering): it starts and the compositor's own screenshot shows the arena,
# its gray walls round the white floor on the green window.
#   Usage: check-wayland.sh GAME ASSETS
set -euo pipefail
# shellcheck source=../../tools/lib/common.sh
source "$(dirname "$0")/../../tools/lib/common.sh"
game=$1 assets=$2
bk_isolate
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=brambleknot-test QT_QPA_PLATFORM=wayland
weston_pid="" game_pid=""
cleanup() {
  bk_stop "$game_pid" "$weston_pid"
  bk_end_isolated "$work"
}
trap cleanup EXIT

weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 \
  --shell=desktop-shell.so --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
wait_for 300 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || true

bk_fill_game_folder "$assets" "$work"
(cd "$work" && exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!

count() { # colour: pixels of exactly that colour in the screenshot
  convert "$work"/shots/*.png -alpha off -fill black +opaque "$1" -fill white -opaque "$1" \
    -format '%[fx:round(mean*w*h)]' info:
}
mkdir "$work/shots"
for _ in $(seq 60); do
  sleep 0.5
  rm -f "$work"/shots/*.png
  (cd "$work/shots" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || continue
  [ "$(count 'rgb(128,128,128)')" -ge 60000 ] && break
done
failed=0
kill -0 "$game_pid" || { echo "FAIL the game ended"; failed=1; }
if grep -qi "platform plugin" "$work/game.log"; then echo "FAIL no native Wayland platform"; failed=1; fi
gray=$(count 'rgb(128,128,128)') white=$(count 'rgb(255,255,255)') green=$(count 'rgb(0,128,0)')
echo "screenshot: $gray gray, $white white, $green green pixels"
[ "$gray" -ge 60000 ] && [ "$white" -ge 150000 ] && [ "$green" -ge 50000 ] || { echo "FAIL no arena on the screen"; failed=1; }
if [ "$failed" -ne 0 ]; then cat "$work/game.log"; tail -20 "$work/weston.log"; exit 1; fi
echo "the arena is on the Wayland screen"
