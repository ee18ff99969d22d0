#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the build as a .deb and lets lintian judge it the way Debian's archive
# would: any error or warning fails.
# Environment: BK_BUILD_DIR
set -eu

command -v lintian >/dev/null || { echo "FAIL: lintian not found; install the Debian package lintian" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack -G DEB -B "$tmp" --config "$BK_BUILD_DIR/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log"; exit 1; }
set -- "$tmp"/*.deb
lintian --fail-on error,warning --display-info "$1"
echo "lintian passes $(basename "$1")"
