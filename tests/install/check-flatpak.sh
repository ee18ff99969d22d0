#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What can be checked of the Flatpak manifest without Flathub's runtimes:
# flatpak-builder parses it; it names the game's id and its installed
# launcher, fetches nothing without a checksum, takes the files it names
# from the tree, and grants what the game needs. The metainfo and desktop
# file it installs are the ones check-install.sh validates. Flathub builds
# from upstream sources: no address of a distribution's package archive
# stands anywhere in the tree.
# Environment: BK_SOURCE_DIR BK_APP_ID BK_GAMESDIR
set -eu

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v flatpak-builder >/dev/null || fail "flatpak-builder not found; install the Debian package flatpak-builder"

manifest="$BK_SOURCE_DIR/packaging/flatpak/$BK_APP_ID.yml"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# It leaves its state folder, .flatpak-builder, where it runs.
(cd "$tmp" && flatpak-builder --show-manifest "$manifest") >"$tmp/manifest" 2>"$tmp/log" \
  || fail "flatpak-builder cannot read the manifest: $(cat "$tmp/log")"

# The parsed manifest, one "key" : value per line.
value() { sed -n "s/^  \"$1\" : \"\(.*\)\",\{0,1\}$/\1/p" "$tmp/manifest"; }
[ "$(value id)" = "$BK_APP_ID" ] || fail "manifest id '$(value id)', the game installs as $BK_APP_ID"
[ "$(value command)" = brambleknot ] || fail "manifest command '$(value command)' is not the launcher"
grep -q "\"ln -s \.\./$BK_GAMESDIR/brambleknot /app/bin/brambleknot\"" "$tmp/manifest" \
  || fail "the command does not lead to the launcher in $BK_GAMESDIR/"

# Every download carries a checksum: as many sha256 lines as url lines.
urls=$(grep -c '"url" :' "$tmp/manifest" || true)
sums=$(grep -Ec '"sha256" : "[0-9a-f]{64}"' "$tmp/manifest" || true)
[ "$urls" -gt 0 ] && [ "$urls" = "$sums" ] || fail "$urls downloads, $sums with a sha256 checksum"

# The local sources: paths relative to the manifest.
sed -n 's/^ *"path" : "\(.*\)",\{0,1\}$/\1/p' "$tmp/manifest" | while IFS= read -r path; do
  [ -e "$(dirname "$manifest")/$path" ] || fail "the manifest's source $path is not in the tree"
done

# A package archive's address: Debian's and Ubuntu's pools and mirrors. The
# pattern is put together here, so that this file does not match itself.
pool='/pool/'
archives="$pool(main|contrib|non-free|universe|multiverse|restricted)/|(deb|ftp[.a-z0-9]*|security|snapshot)\.debian\.org/debian|archive\.ubuntu\.com"
if [ -e "$BK_SOURCE_DIR/.git" ]; then
  found=$(git -C "$BK_SOURCE_DIR" grep -nIE "$archives" || true)
else
  found=$(grep -rnIE --exclude-dir='build*' --exclude-dir=.flatpak-builder "$archives" "$BK_SOURCE_DIR" || true)
fi
[ -z "$found" ] || fail "a package archive's address in the tree: $found"

for arg in --socket=wayland --socket=fallback-x11 --share=ipc --socket=pulseaudio --device=all; do
  grep -q "^    \"$arg\",\{0,1\}$" "$tmp/manifest" || fail "finish-args lack $arg"
done
echo "flatpak manifest OK"
