# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared pieces of the scripts that play Brambleknot on a private Xvfb display
# (tools/play-scripted, tools/soak). Source it; it defines functions only.
#
# The caller sets `out` (folder for logs and shots), starts the display with
# bk_start_xvfb "$out", and sets `main_win`/`client` once the game window is
# up.

# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

xplay_game_folder() { # repo: a fresh working folder with the music and the sounds
  local dir
  dir=$(mktemp -d /tmp/brambleknot-game.XXXXXX)
  bk_fill_game_folder "$1/assets" "$dir"
  echo "$dir"
}

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
main_shown() { [ -n "$(visible '^Brambleknot$')" ]; }
alive() { kill -0 "$game_pid" 2>/dev/null; }
dialog_shown() { [ -n "$(visible '^Highscore\?$')" ]; }
dialog_hidden() { ! dialog_shown; }

# Client area of the main window on the screen: WIDTHxHEIGHT+X+Y.
client_geometry() {
  local info
  info=$(xwininfo -id "$main_win")
  local x y w h
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
  echo "${w}x${h}+${x}+${y}"
}

shot() { # name: the main window's client area
  import -window root -crop "$client" +repage "$out/$1.png"
  echo "   shot $out/$1.png"
}
fullshot() { # name: the whole screen
  import -window root "$out/$1-full.png"
  echo "   shot $out/$1-full.png"
}

# Pixels of exactly one colour in a region of a shot (default: the playfield).
count() { # file colour [region]
  convert "$out/$1.png" -crop "${3:-700x400+10+68}" +repage -alpha off \
    -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}
differing() { # file1 file2 [region]: pixels that differ in the region
  local region=${3:-700x400+10+68}
  convert "$out/$1.png" -crop "$region" +repage "$game_dir/a.png"
  convert "$out/$2.png" -crop "$region" +repage "$game_dir/b.png"
  compare -metric AE "$game_dir/a.png" "$game_dir/b.png" null: 2>&1 || true
}
at_least() { [ "$1" -ge "$2" ]; }
exactly() { [ "$1" -eq "$2" ]; }

green='rgb(0,128,0)' red='rgb(255,0,0)' gray='rgb(128,128,128)' blue='rgb(0,0,255)'
square=324 # the 18 x 18 fill of the player square inside its outline
list_region=121x401+728+64 loop_region=41x20+104+40 song_region=400x30+160+20
music_region=145x40+8+20 clock_region=70x55+650+10

hold() { # key seconds
  xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"
}
hold_until_crash() { # key max-seconds
  xdotool keydown "$1"
  wait_for $(($2 * 10)) dialog_shown || true
  xdotool keyup "$1"
}
