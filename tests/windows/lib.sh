# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What the checks of the Windows packages share: the cache of the Windows
# libraries, a private wine, and the installer's install and uninstall.
# Sourced; sets `cache` and exits 77 (skipped) while the libraries are not
# built (tools/build-windows --deps-only, about 45 minutes once).
# shellcheck shell=bash
# shellcheck source=../../tools/lib/common.sh
source "$tree/tools/lib/common.sh"

cache=${BK_WINDOWS_CACHE:-$HOME/.cache/brambleknot-windows}
for dep in qt sdl2 sdl2-mixer; do
  [ -f "$cache/stamps/$dep" ] || {
    echo "skipped: no Windows build of $dep in $cache (tools/build-windows --deps-only)"
    exit 77
  }
done

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# bk_windows_workdir FOLDER: empties FOLDER for the check, with a wine of its
# own in it; nothing started from here on reaches the session bus.
bk_windows_workdir() {
  rm -rf "$1"
  mkdir -p "$1"
  export WINEPREFIX=$1/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  bk_isolate
}

# bk_start_wine FOLDER: readies the wine of the work folder on the display.
bk_start_wine() {
  wineboot --init >"$1/wineboot.log" 2>&1
  echo "wine: $(wine --version 2>/dev/null)"
}

# bk_install_silently INSTALLER: installs for the user alone and checks the
# uninstaller's entry in the list of programs and the Start-menu entry. Sets
# `installed` (the installation), `player` (the player's folder, which is
# the installation) and `shortcut` (the Start-menu entry).
# shellcheck disable=SC2034 # the folders are the caller's
bk_install_silently() {
  wine "$1" /S
  local local_app_data
  local_app_data=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')")
  installed=$local_app_data/Brambleknot
  player=$installed
  [ -f "$installed/brambleknot.exe" ] || fail "nothing in $installed"
  wine reg query "$uninstall_key" /v QuietUninstallString 2>/dev/null | grep -q 'uninstall.exe" /S' ||
    fail "no uninstaller in the list of programs"
  shortcut=$(find "$WINEPREFIX/drive_c/users" -name Brambleknot.lnk | head -1)
  [ -n "$shortcut" ] || fail "no Start-menu entry"
}
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brambleknot'

# bk_uninstall_silently: runs the uninstaller of bk_install_silently and
# checks that it and its entries are gone; the caller looks at what stays in
# the player's folder.
bk_uninstall_silently() {
  wine "$installed/uninstall.exe" /S
  # The uninstaller runs on from a copy of itself in the temporary folder.
  wait_for 600 test ! -e "$installed/uninstall.exe" || fail "$installed/uninstall.exe is still there"
  wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller is still in the list of programs"
  [ ! -e "$shortcut" ] || fail "the Start-menu entry is still there"
}
