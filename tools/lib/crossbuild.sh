# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The pieces of the cross builds (tools/build-windows, tools/build-web): the
# game's libraries built from Debian's source packages into a cache outside
# the checkout, and the reproducible zip of the result. Source it after
# lib/common.sh, with these set:
#   cache      the cache folder (sources, builds, logs, stamps)
#   prefix     where the libraries are installed
#   jobs       parallel jobs of a build
#   toolchain  the CMake toolchain file of the target
# It defines functions only.

# source_of PACKAGE: fetches the Debian source package into the cache once
# and prints the folder it unpacked into.
source_of() {
  local folder=$cache/src/$1
  if ! compgen -G "$folder/$1-*/debian" >/dev/null; then
    rm -rf "$folder"
    mkdir -p "$folder"
    bk_apt_source "$1" "$folder" >"$folder.log" 2>&1 || unpack_unsigned "$folder" ||
      { cat "$folder.log" >&2; return 1; }
  fi
  compgen -G "$folder/$1-*/debian" | sed 's,/debian$,,'
}

# unpack_unsigned FOLDER: an archive may lack an upstream tarball's signature
# (.asc); apt-get then unpacks nothing, though it fetched and checked every
# other file against the signed index. Those are unpacked without it.
unpack_unsigned() {
  grep -q '\.asc  404' "$1.log" || return 1
  (cd "$1" && dpkg-source --no-check -x ./*.dsc) >>"$1.log" 2>&1
}

# build_once NAME SOURCE CMAKE-ARG...: configures, builds and installs a CMake
# project into the prefix, unless the stamp says it was built with the same
# arguments. Logs and the time taken stay in the cache.
build_once() {
  local name=$1 source=$2
  shift 2
  local stamp=$cache/stamps/$name build=$cache/build/$name
  local settings
  settings=$(printf '%s\n' "$source" "$@")
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$settings" ]; then
    echo "$name: built before ($(cat "$stamp.time"))"
    return 0
  fi
  echo "$name: building (log: $cache/logs/$name.log)"
  mkdir -p "$cache/stamps" "$cache/logs"
  rm -rf "$build" "$stamp"
  local start=$SECONDS
  {
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "$@" &&
      nice -n 19 cmake --build "$build" -j "$jobs" &&
      cmake --install "$build"
  } >"$cache/logs/$name.log" 2>&1 || { tail -30 "$cache/logs/$name.log" >&2; return 1; }
  local took=$((SECONDS - start)) bytes
  bytes=$(tr '\n' '\0' <"$build/install_manifest.txt" | du -cb --files0-from=- | tail -1 | cut -f1)
  printf '%d min %02d s, installs %d.%d MB\n' $((took / 60)) $((took % 60)) \
    $((bytes / 1000000)) $((bytes / 100000 % 10)) >"$stamp.time"
  printf '%s\n' "$settings" >"$stamp"
  echo "$name: $(cat "$stamp.time")"
}

# Every file gets the same time and mode, and the entries go in in one order.
normalise() {
  find "$1" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
  find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# pack_zip FOLDER ZIP [--at-top]: the folder as the top entry of the zip, or
# with --at-top its files (as game hosts take a page).
pack_zip() {
  local parent name zip=$2
  parent=$(dirname "$1") name=$(basename "$1")
  [ "${3:-}" != --at-top ] || parent=$1 name=.
  rm -f "$zip"
  (cd "$parent" && find "$name" -type f | sed 's,^\./,,' | LC_ALL=C sort | TZ=UTC zip -q -X -D -9 -@ "$zip")
}
