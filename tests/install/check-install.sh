#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a player's system
# gets: the layout, valid desktop and AppStream files, package dependencies
# that cover the binary's libraries, and a launcher that sets up the player's
# game folder.
# Environment: BK_BUILD_DIR BK_BINDIR BK_LIBDIR BK_DATADIR BK_VERSION
#              BK_DESKTOP_FILE_VALIDATE BK_APPSTREAM_UTIL
set -eu

fail() { echo "FAIL: $*" >&2; exit 1; }

need_tool() {  # need_tool <path> <name> <debian package>
  [ -x "$1" ] || fail "$2 not found; install the Debian package $3"
}
need_tool "$BK_DESKTOP_FILE_VALIDATE" desktop-file-validate desktop-file-utils
need_tool "$BK_APPSTREAM_UTIL" appstream-util appstream-util

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/usr"
cmake --install "$BK_BUILD_DIR" --prefix "$prefix" >/dev/null
bin="$prefix/$BK_BINDIR"
share="$prefix/$BK_DATADIR"

check_layout() {
  cat > "$tmp/expected" <<LIST
$BK_BINDIR/brambleknot
$BK_BINDIR/brambleknot-launcher
$BK_LIBDIR/brambleknot/brambleknot-sound.so
$BK_DATADIR/applications/brambleknot.desktop
$BK_DATADIR/brambleknot/Fail.mp3
$BK_DATADIR/brambleknot/Fail2.mp3
$BK_DATADIR/brambleknot/GG.mp3
$BK_DATADIR/brambleknot/Musik/Quillomere - Adventures in Pixels.mp3
$BK_DATADIR/brambleknot/Musik/Quillomere - Chickens.mp3
$BK_DATADIR/brambleknot/Musik/Tobrek and Marzo Theme.mp3
$BK_DATADIR/brambleknot/Musik/Who Likes to Party.mp3
$BK_DATADIR/icons/hicolor/48x48/apps/brambleknot.png
$BK_DATADIR/icons/hicolor/scalable/apps/brambleknot.svg
$BK_DATADIR/metainfo/brambleknot.metainfo.xml
LIST
  (cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) > "$tmp/installed"
  LC_ALL=C sort -o "$tmp/expected" "$tmp/expected"
  diff -u "$tmp/expected" "$tmp/installed" || fail "installed files differ from the expected layout"
  [ -x "$bin/brambleknot" ] && [ -x "$bin/brambleknot-launcher" ] || fail "programs not executable"
  for song in "$share"/brambleknot/*.mp3 "$share"/brambleknot/Musik/*.mp3; do
    [ -s "$song" ] || fail "empty sound file: $song"
  done
  # PNG header: width and height are the big-endian words at bytes 16 and 20.
  size=$(od -An -tu1 -j16 -N8 "$share/icons/hicolor/48x48/apps/brambleknot.png" | tr -s ' ')
  [ "$size" = " 0 0 0 48 0 0 0 48" ] || fail "48x48 icon has size bytes$size"
}

check_metadata() {
  # Even hints count: a clean entry shows up in the right menu section.
  remarks=$("$BK_DESKTOP_FILE_VALIDATE" "$share/applications/brambleknot.desktop" 2>&1) \
    && [ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
  "$BK_APPSTREAM_UTIL" validate-relax --nonet "$share/metainfo/brambleknot.metainfo.xml" >/dev/null \
    || fail "appstream-util validate-relax"
  newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$share/metainfo/brambleknot.metainfo.xml" | head -n 1)
  [ "$newest" = "$BK_VERSION" ] || fail "newest release in the metainfo is '$newest', the project is $BK_VERSION"
}

# Every library the binary and its sound module link must come from a package
# the .deb depends on (the dynamic loader, which comes with libc6, aside).
# dpkg is asked once, under both spellings of each path: with usrmerge, ldd and
# dpkg may disagree about the /usr in front.
check_deb_depends() {
  command -v dpkg-query >/dev/null || { echo "no dpkg: dependency check skipped"; return; }
  depends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$BK_BUILD_DIR/CPackConfig.cmake")
  [ -n "$depends" ] || fail "no CPACK_DEBIAN_PACKAGE_DEPENDS in CPackConfig.cmake"
  programs="$bin/brambleknot $prefix/$BK_LIBDIR/brambleknot/brambleknot-sound.so"
  libs=$(for program in $programs; do readelf -d "$program"; done |
    sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | grep -v '^ld-linux' | sort -u)
  ldd $programs > "$tmp/ldd"
  set --
  for lib in $libs; do
    path=$(awk -v lib="$lib" '$1 == lib { print $3; exit }' "$tmp/ldd")
    set -- "$@" "/usr${path#/usr}" "${path#/usr}"
  done
  dpkg-query -S "$@" > "$tmp/owners" 2>/dev/null || true
  for lib in $libs; do
    package=$(awk -v lib="$lib" '{ n = split($NF, part, "/") }
      part[n] == lib { sub(/:.*/, ""); print; exit }' "$tmp/owners")
    [ -n "$package" ] || fail "no Debian package owns $lib"
    case ", $depends," in
      *", $package "* | *", $package,"*) ;;
      *) fail "$lib comes from $package, which the .deb does not depend on" ;;
    esac
  done
}

# Stands in for the game: records where and with what it was started.
stub_game() {
  cat > "$bin/brambleknot" <<'STUB'
#!/bin/sh
pwd -P > "$BK_STUB_LOG"
printf '%s\n' "$@" >> "$BK_STUB_LOG"
STUB
  chmod +x "$bin/brambleknot"
}

check_game_folder() {  # check_game_folder <folder>
  sed -n "s|^$BK_DATADIR/brambleknot/||p" "$tmp/expected" | while IFS= read -r sound; do
    [ "$(readlink -f "$1/$sound")" = "$(readlink -f "$share/brambleknot/$sound")" ] \
      || fail "$1/$sound does not link to the installed file"
  done
}

check_launcher() {
  stub_game
  export BK_STUB_LOG="$tmp/started"
  export HOME="$tmp/home"
  folder="$tmp/data home/brambleknot"
  mkdir -p "$folder/Musik"
  printf 'Anna 42\n' > "$folder/Highscores.dat"
  ln -s /nonexistent/Fail.mp3 "$folder/Fail.mp3"

  XDG_DATA_HOME="$tmp/data home" "$bin/brambleknot-launcher" "two words" -x
  check_game_folder "$folder"
  [ "$(cat "$folder/Highscores.dat")" = "Anna 42" ] || fail "launcher changed Highscores.dat"
  printf '%s\n' "$(cd "$folder" && pwd -P)" "two words" -x > "$tmp/expected-start"
  diff -u "$tmp/expected-start" "$BK_STUB_LOG" || fail "game not started in its folder with the arguments"

  # A relative XDG_DATA_HOME is invalid; the default under HOME applies.
  (cd "$tmp" && XDG_DATA_HOME="relative" "$bin/brambleknot-launcher")
  check_game_folder "$HOME/.local/share/brambleknot"
  [ ! -e "$tmp/relative" ] || fail "launcher used a relative XDG_DATA_HOME"
}

check_layout
check_metadata
check_deb_depends
check_launcher
echo "install layout, metadata, dependencies and launcher OK"
