# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it packed: cpack gives the three members of a .deb (an ar
# archive) the mode the umask gives a new file, so that a build under umask 002
# differs from one under 022. This writes 0644 into each member's header, as
# dpkg-deb does. A header is 60 bytes: the mode at 40 (8 bytes), the size at
# 48 (10 bytes); members start at even offsets after the 8-byte magic.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE ${package} package_size)
  set(offset 8)
  while(offset LESS package_size)
    math(EXPR mode_offset "${offset} + 40")
    math(EXPR size_offset "${offset} + 48")
    file(READ ${package} member_size OFFSET ${size_offset} LIMIT 10)
    string(STRIP "${member_size}" member_size)
    execute_process(COMMAND sh -c "printf '100644  ' | dd of=\"$0\" bs=1 seek=$1 conv=notrunc status=none"
      ${package} ${mode_offset} COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
