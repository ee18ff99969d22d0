# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The same commit gives the same program, installed tree and package, byte
# for byte, wherever, whenever and by whomever it is built
# (tools/check-reproducible builds it twice and compares):
# - no folder of the build machine in what is built: debug information and
#   __FILE__ name the files relative to the build folder, as ccache hands
#   them to the compiler, so that a build with ccache and one without give
#   the same too (the build folder's maps come last, as the compiler tries
#   the last one first: a build folder may lie inside the source tree);
# - one date for everything the build and the package write down: Qt's
#   resources (rcc keeps each file's time), the package's files and members.
#   It is SOURCE_DATE_EPOCH when that is set, else the last commit's time;
# - the installed folders get their modes from here, not from the umask.
file(RELATIVE_PATH BK_SOURCE_FROM_BUILD ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
string(REGEX REPLACE "/$" "" BK_SOURCE_FROM_BUILD "${BK_SOURCE_FROM_BUILD}")
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=${BK_SOURCE_FROM_BUILD}/
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(BK_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE BK_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(BK_SOURCE_DATE_EPOCH)
  set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${BK_SOURCE_DATE_EPOCH}")
else()
  message(WARNING "Neither SOURCE_DATE_EPOCH nor a git checkout: the build's dates are the build's time")
endif()

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
