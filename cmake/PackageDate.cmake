# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs: the package's files and members carry the
# build's date (cmake/Reproducible.cmake), which cpack takes from
# SOURCE_DATE_EPOCH. One set when cpack runs wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_BK_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_BK_SOURCE_DATE_EPOCH})
endif()
