# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared pieces of the project's bash scripts: installing packages, a folder
# to run the game in, figures of a sound, and the cleanup of the servers a
# script started. Source it; it defines functions only.

# bk_need_packages PACKAGE...: installs the Debian packages that are missing
# (root is needed only then). Another apt run holding the lock is waited for.
bk_need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# bk_fill_game_folder ASSETS FOLDER: puts the crash sounds into FOLDER and the
# songs into FOLDER/Musik, where the game looks for them in its working
# folder. Only newer files are copied, so a kept folder is brought up to date.
bk_fill_game_folder() {
  mkdir -p "$2/Musik"
  cp -u "$1"/*.mp3 "$2/"
  cp -u "$1"/Musik/*.mp3 "$2/Musik/"
}

# bk_sound_figures FILE [EFFECT...]: measures the sound (after the effects)
# with sox and sets `length` in seconds, `peak` and `rms` as fractions of full
# scale, `peak_db` and `rms_db` as dBFS, `peaks` (how often the peak level
# occurs, in both channels together) and `sox_report` (all that sox said).
# Fails when sox cannot read the file.
# shellcheck disable=SC2034 # the figures are the caller's
bk_sound_figures() {
  local file=$1
  shift
  sox_report=$(sox "$file" -n "$@" stat stats 2>&1) || return 1
  length=$(awk -F: '/^Length \(seconds\)/ {print $2 + 0}' <<<"$sox_report")
  peak=$(awk -F: '/^Maximum amplitude/ {a = $2 + 0}
    /^Minimum amplitude/ {b = -($2 + 0)} END {print (a > b ? a : b)}' <<<"$sox_report")
  rms=$(awk -F: '/^RMS +amplitude/ {print $2 + 0}' <<<"$sox_report")
  peaks=$(awk '/^Pk count/ {print $3}' <<<"$sox_report")
  peak_db=$(bk_decibels "$peak")
  rms_db=$(bk_decibels "$rms")
}

bk_decibels() { # fraction of full scale
  awk -v f="$1" 'BEGIN { printf "%5.1f", (f > 0 ? 20 * log(f) / log(10) : -999) }'
}

# bk_start_xvfb FOLDER: starts Xvfb on a display no one uses (the server
# picks it), with its log and display number in FOLDER; exports DISPLAY and
# sets xvfb_pid. Without -auth the server lets every local user in.
bk_start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  local _
  for _ in $(seq 50); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  [ -s "$1/display" ] || { echo "Xvfb did not start: $(cat "$1/xvfb.log")" >&2; return 1; }
  DISPLAY=:$(cat "$1/display")
  export DISPLAY
}

# bk_game_speaks_german: for the scripts that find the game's windows and
# controls by their texts; the game then shows its own German whatever the
# caller's locale.
bk_game_speaks_german() {
  unset LANGUAGE LC_ALL LC_MESSAGES
  export LANG=C.UTF-8
}

# bk_stop PID...: ends the processes a script started (display servers, sound
# servers, the game), waits for every child, and fails on none of it. Empty
# arguments, for what was never started, are passed over.
bk_stop() {
  local pid
  for pid in "$@"; do
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}
