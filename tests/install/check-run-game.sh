#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The newcomer's first command, tools/run-game: in a fresh checkout it
# installs what the build needs, configures, builds and starts the game in
# run/; a second run goes straight to the build check and the game; a changed
# package list brings the install and configure back. A copy of the script
# runs against stand-ins for install-deps, cmake, ninja and the game, which log
# what was run. Then the real configure of a fresh checkout must pass without
# google-benchmark, which only the test packages bring.
# Environment: BK_SOURCE_DIR
set -eu

fail() { echo "FAIL: $*" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
repo=$tmp/repo
log=$tmp/log
mkdir -p "$repo/tools" "$repo/assets/Musik" "$tmp/bin"
cp -R "$BK_SOURCE_DIR/tools/run-game" "$BK_SOURCE_DIR/tools/lib" "$repo/tools/"
echo crash > "$repo/assets/Fail.mp3"
echo song > "$repo/assets/Musik/Song.mp3"
cat > "$repo/tools/install-deps" <<STUB
#!/bin/sh
echo install-deps >> "$log"
STUB
cat > "$tmp/bin/cmake" <<STUB
#!/bin/sh
echo "cmake \$*" >> "$log"
mkdir -p build/ui && touch build/build.ninja
STUB
cat > "$tmp/bin/ninja" <<STUB
#!/bin/sh
echo "ninja \$*" >> "$log"
printf '#!/bin/sh\necho "game in \$(pwd)" >> "$log"\n' > build/ui/brambleknot
chmod +x build/ui/brambleknot
STUB
chmod +x "$repo/tools/install-deps" "$tmp/bin/cmake" "$tmp/bin/ninja"

run_game() {  # what, then the expected log lines
  what=$1; shift
  : > "$log"
  (cd "$tmp" && PATH="$tmp/bin:$PATH" repo/tools/run-game) >/dev/null
  printf '%s\n' "$@" | diff -u - "$log" || fail "$what: unexpected commands"
}
build="ninja -C build brambleknot"
game="game in $(cd "$repo" && pwd -P)/run"

run_game "first run" install-deps "cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF" "$build" "$game"
cmp -s "$repo/assets/Fail.mp3" "$repo/run/Fail.mp3" && cmp -s "$repo/assets/Musik/Song.mp3" "$repo/run/Musik/Song.mp3" \
  || fail "run/ lacks the sounds and the music"
run_game "second run" "$build" "$game"
touch -d '1 minute' "$repo/tools/install-deps"
run_game "run after the package list changed" install-deps "cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF" "$build" "$game"

cmake -S "$BK_SOURCE_DIR" -B "$tmp/build" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$tmp/configure.log" 2>&1 \
  || { cat "$tmp/configure.log"; fail "configure without google-benchmark"; }
grep -q 'build bench/bench_steps:' "$tmp/build/build.ninja" && fail "bench_steps is built without google-benchmark"
echo "run-game and its configure without google-benchmark OK"

