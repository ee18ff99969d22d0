# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared pieces of the project's bash scripts: installing packages, a folder
# to run the game in, figures of a sound, waiting for something to come up,
# a private X display and sound server, programs kept apart from the desktop
# session, and the cleanup of what a script started. Source it; it defines
# functions only.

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

# bk_apt_source PACKAGE FOLDER: unpacks the Debian source package into
# FOLDER (apt-get source checks it against the archive's signed index). A
# machine without source entries gets them derived from its own package
# entries in a private apt state under FOLDER/.apt, so neither the system's
# configuration nor this tree names an archive's address.
bk_apt_source() {
  local package=$1 folder state
  folder=$(realpath -m "$2")
  state=$folder/.apt
  mkdir -p "$state/lists/partial" "$state/sources.list.d"
  find /etc/apt/sources.list.d -maxdepth 1 -name '*.sources' -exec \
    sed 's/^Types:.*/Types: deb-src/' {} + >"$state/sources.list.d/derived.sources"
  grep -hE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    sed 's/^deb /deb-src /' >"$state/sources.list" || true
  local apt=(apt-get -q -o Dir::Etc::SourceList="$state/sources.list"
    -o Dir::Etc::SourceParts="$state/sources.list.d" -o Dir::State::Lists="$state/lists"
    -o APT::Sandbox::User=root)
  "${apt[@]}" update >/dev/null
  (cd "$folder" && "${apt[@]}" source "$package")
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

# wait_for TENTHS COMMAND...: runs the command every tenth of a second until
# it succeeds, TENTHS times at the most, then once more; returns the status
# of the last run. Redirect the call to silence the polls.
wait_for() {
  local tenths=$1 _
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# bk_start_xvfb FOLDER: starts Xvfb on a display no one uses (the server
# picks it), with its log and display number in FOLDER; exports DISPLAY and
# sets xvfb_pid. Without -auth the server lets every local user in; with
# -noreset it keeps its settings (the keyboard layout) between clients.
# shellcheck disable=SC2034 # the pid is the caller's
bk_start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  wait_for 50 test -s "$1/display" || { echo "Xvfb did not start: $(cat "$1/xvfb.log")" >&2; return 1; }
  DISPLAY=:$(cat "$1/display")
  export DISPLAY
}

# bk_start_pulseaudio FOLDER SINK: starts a PulseAudio server of its own,
# without a sound card: a null sink named SINK (44.1 kHz, stereo), its socket,
# runtime files and log (pulse.log) in FOLDER. Exports PULSE_SERVER and
# PULSE_SINK for its clients and sets pulse_pid. Root may run it too, as
# runtime folder, home and socket are private; anonymous access spares the
# clients a cookie. Clients that must not start a server of their own when
# this one is gone want `autospawn = no` in PULSE_CLIENTCONFIG.
# shellcheck disable=SC2034 # the pid is the caller's
bk_start_pulseaudio() {
  mkdir -p "$1/pulse"
  chmod 700 "$1/pulse"
  HOME=$1 XDG_RUNTIME_DIR=$1 PULSE_RUNTIME_PATH=$1/pulse \
    pulseaudio --daemonize=no --exit-idle-time=-1 --system=false -n \
    --disallow-exit --disallow-module-loading --log-target=stderr \
    --load="module-null-sink sink_name=$2 rate=44100 channels=2" \
    --load="module-native-protocol-unix socket=$1/pulse.sock auth-anonymous=1" \
    2>"$1/pulse.log" &
  pulse_pid=$!
  export PULSE_SERVER=unix:$1/pulse.sock PULSE_SINK=$2
  wait_for 100 pactl info >/dev/null 2>&1 ||
    { echo "PulseAudio did not start: $(cat "$1/pulse.log")" >&2; return 1; }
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

# bk_isolate: the programs this script starts from here on get no session bus
# and a tag in their environment. Without a bus, D-Bus starts none of its own
# for them on the X display (autolaunch), and so none of the services a bus
# starts on demand either: desktop portals (one mounts a FUSE file system in
# the runtime folder), the permission store, the accessibility bus. A script
# that needs a bus starts a private one itself, after this. Whatever a tagged
# process starts carries the tag on, a daemon that left the script's process
# group too, so that bk_end_isolated finds it. They get a settings folder of
# their own as well (XDG_CONFIG_HOME), empty: the game starts as on a first
# run, and what it remembers never reaches the user's own settings.
bk_isolate() {
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  BK_PROCESS_TAG=$$.$(date +%s%N)
  export BK_PROCESS_TAG
  BK_ISOLATED_CONFIG=$(mktemp -d /tmp/brambleknot-config.XXXXXX)
  export XDG_CONFIG_HOME=$BK_ISOLATED_CONFIG
}

# bk_no_bus_of_its_own: for the game started for a player, who may want the
# desktop session's bus (screen readers, portals): it stays when there is one,
# and where there is none the game gets none, rather than one that D-Bus would
# start for it on the X display and leave running.
bk_no_bus_of_its_own() {
  if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ ! -S "${XDG_RUNTIME_DIR:-/nonexistent}/bus" ]; then
    export DBUS_SESSION_BUS_ADDRESS=disabled:
  fi
}

# bk_isolated_environment: the variables of bk_isolate as NAME=value words,
# for a program started with a cleared environment (env -i).
bk_isolated_environment() {
  echo "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS BK_PROCESS_TAG=$BK_PROCESS_TAG"
}

# bk_end_isolated [FOLDER...]: ends every process that carries this script's
# tag (after 2 s with SIGKILL), then removes the folders with bk_remove. The
# tag is taken back first, so that the search runs untagged itself.
bk_end_isolated() {
  local tag=${BK_PROCESS_TAG:-} round pids signal=TERM
  if [ -n "$tag" ]; then
    export -n BK_PROCESS_TAG
    for round in $(seq 30); do
      pids=$(grep -lzxF "BK_PROCESS_TAG=$tag" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true)
      [ -n "$pids" ] || break
      [ "$round" -le 20 ] || signal=KILL
      # shellcheck disable=SC2086 # one pid a word
      kill -s "$signal" $pids 2>/dev/null || true
      sleep 0.1
    done
  fi
  bk_remove "$@" "${BK_ISOLATED_CONFIG:-}"
}

# bk_remove FOLDER...: removes the folders, unmounting first (lazily, so that
# a busy mount cannot stop it) whatever is mounted inside them, such as the
# document portal's FUSE file system in a runtime folder, which rm cannot
# remove. Empty arguments are passed over.
bk_remove() {
  local folder mount
  for folder in "$@"; do
    [ -n "$folder" ] && [ -e "$folder" ] || continue
    folder=$(realpath "$folder")
    awk -v f="$folder" '$5 == f || index($5, f "/") == 1 { print $5 }' /proc/self/mountinfo |
      sort -r | while IFS= read -r mount; do
        fusermount -uz "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
      done
    rm -rf "$folder"
  done
}
