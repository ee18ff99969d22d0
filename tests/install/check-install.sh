#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a player's system
# gets: the layout, valid desktop and AppStream files, nothing that names the
# folders it was built in, package dependencies that cover the binary's
# libraries, and a launcher that sets up the player's game folder.
# Environment: BK_SOURCE_DIR BK_BUILD_DIR BK_VERSION BK_APP_ID BK_GAMESDIR BK_GAMEDIR
#              BK_SOUNDDIR BK_DATADIR BK_SHAREDIR BK_DOCDIR BK_MANDIR
set -eu

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in desktop-file-validate:desktop-file-utils appstream-util:appstream-util \
            appstreamcli:appstream; do
  command -v "${tool%:*}" >/dev/null || fail "${tool%:*} not found; install the Debian package ${tool#*:}"
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/usr"
cmake --install "$BK_BUILD_DIR" --prefix "$prefix" >/dev/null
launcher="$prefix/$BK_GAMESDIR/brambleknot"
game="$prefix/$BK_GAMEDIR/brambleknot"
data="$prefix/$BK_DATADIR"
desktop="$prefix/$BK_SHAREDIR/applications/$BK_APP_ID.desktop"
metainfo="$prefix/$BK_SHAREDIR/metainfo/$BK_APP_ID.metainfo.xml"

check_layout() {
  cat > "$tmp/expected" <<LIST
$BK_GAMESDIR/brambleknot
$BK_GAMEDIR/brambleknot
$BK_SOUNDDIR/brambleknot-pad.so
$BK_SOUNDDIR/brambleknot-sound.so
$BK_DATADIR/Fail.mp3
$BK_DATADIR/Fail2.mp3
$BK_DATADIR/GG.mp3
$BK_DATADIR/Musik/Quillomere - Adventures in Pixels.mp3
$BK_DATADIR/Musik/Quillomere - Chickens.mp3
$BK_DATADIR/Musik/Tobrek and Marzo Theme.mp3
$BK_DATADIR/Musik/Who Likes to Party.mp3
$BK_SHAREDIR/applications/$BK_APP_ID.desktop
$BK_SHAREDIR/icons/hicolor/48x48/apps/$BK_APP_ID.png
$BK_SHAREDIR/icons/hicolor/scalable/apps/$BK_APP_ID.svg
$BK_SHAREDIR/metainfo/$BK_APP_ID.metainfo.xml
$BK_MANDIR/man6/brambleknot.6.gz
$BK_DOCDIR/changelog.gz
$BK_DOCDIR/copyright
LIST
  (cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) > "$tmp/installed"
  LC_ALL=C sort -o "$tmp/expected" "$tmp/expected"
  diff -u "$tmp/expected" "$tmp/installed" || fail "installed files differ from the expected layout"
  [ -x "$launcher" ] && [ -x "$game" ] || fail "programs not executable"
  for song in "$data"/*.mp3 "$data"/Musik/*.mp3; do
    [ -s "$song" ] || fail "empty sound file: $song"
  done
  # PNG header: width and height are the big-endian words at bytes 16 and 20.
  size=$(od -An -tu1 -j16 -N8 "$prefix/$BK_SHAREDIR/icons/hicolor/48x48/apps/$BK_APP_ID.png" | tr -s ' ')
  [ "$size" = " 0 0 0 48 0 0 0 48" ] || fail "48x48 icon has size bytes$size"
}

check_metadata() {
  # Even hints count: a clean entry shows up in the right menu section.
  remarks=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$remarks" ] \
    || fail "desktop-file-validate: $remarks"
  # The tree check also finds the desktop entry the metainfo launches.
  appstreamcli validate-tree --no-net "$tmp" >"$tmp/log" 2>&1 \
    || fail "appstreamcli validate-tree: $(cat "$tmp/log")"
  appstreamcli validate --no-net "$metainfo" >"$tmp/log" 2>&1 \
    || fail "appstreamcli validate: $(cat "$tmp/log")"
  appstream-util validate-relax --nonet "$metainfo" >"$tmp/log" 2>&1 \
    || fail "appstream-util validate-relax: $(cat "$tmp/log")"
  # Each screenshot, in each language, is one of the pictures in docs/.
  sed -n 's|.*<image [^>]*>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo" > "$tmp/screenshots"
  [ -s "$tmp/screenshots" ] || fail "no screenshots in the metainfo"
  while IFS= read -r picture; do
    [ -f "$BK_SOURCE_DIR/docs/$picture" ] || fail "screenshot $picture is not in docs/"
  done < "$tmp/screenshots"
  newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
  [ "$newest" = "$BK_VERSION" ] || fail "newest release in the metainfo is '$newest', the project is $BK_VERSION"
  newest=$(gzip -dc "$prefix/$BK_DOCDIR/changelog.gz" | sed -n '1s/^brambleknot (\(.*\)) .*/\1/p')
  [ "$newest" = "$BK_VERSION" ] || fail "newest entry in the changelog is '$newest', the project is $BK_VERSION"
}

# No installed file, debug information included, names the source or the
# build folder: the build machine's paths say nothing to the player's, and
# would make the package differ with the folder it was built in.
check_no_build_folders() {
  found=$(find "$prefix" -type f -exec grep -laF -e "$BK_SOURCE_DIR" -e "$BK_BUILD_DIR" {} + || true)
  [ -z "$found" ] || fail "installed files that name the build's folders: $found"
}

# Every library the binary and its modules link must come from a package
# the .deb depends on (the dynamic loader, which comes with libc6, aside).
# dpkg is asked once, under both spellings of each path: with usrmerge, ldd and
# dpkg may disagree about the /usr in front.
check_deb_depends() {
  command -v dpkg-query >/dev/null || { echo "no dpkg: dependency check skipped"; return; }
  depends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$BK_BUILD_DIR/CPackConfig.cmake")
  [ -n "$depends" ] || fail "no CPACK_DEBIAN_PACKAGE_DEPENDS in CPackConfig.cmake"
  programs="$game $prefix/$BK_SOUNDDIR/brambleknot-sound.so $prefix/$BK_SOUNDDIR/brambleknot-pad.so"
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
  cat > "$game" <<'STUB'
#!/bin/sh
pwd -P > "$BK_STUB_LOG"
printf '%s\n' "$@" >> "$BK_STUB_LOG"
STUB
  chmod +x "$game"
}

check_game_folder() {  # check_game_folder <folder>
  sed -n "s|^$BK_DATADIR/||p" "$tmp/expected" | while IFS= read -r sound; do
    [ "$(readlink -f "$1/$sound")" = "$(readlink -f "$data/$sound")" ] \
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

  XDG_DATA_HOME="$tmp/data home" "$launcher" "two words" -x
  check_game_folder "$folder"
  [ "$(cat "$folder/Highscores.dat")" = "Anna 42" ] || fail "launcher changed Highscores.dat"
  printf '%s\n' "$(cd "$folder" && pwd -P)" "two words" -x > "$tmp/expected-start"
  diff -u "$tmp/expected-start" "$BK_STUB_LOG" || fail "game not started in its folder with the arguments"

  # A relative XDG_DATA_HOME is invalid; the default under HOME applies.
  (cd "$tmp" && XDG_DATA_HOME="relative" "$launcher")
  check_game_folder "$HOME/.local/share/brambleknot"
  [ ! -e "$tmp/relative" ] || fail "launcher used a relative XDG_DATA_HOME"
}

check_layout
check_metadata
check_no_build_folders
check_deb_depends
check_launcher
echo "install layout, metadata, dependencies and launcher OK"
