# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for Windows x86-64 with Debian's mingw-w64 (the posix thread
# model, which std::thread and Qt need). The libraries built for Windows are
# looked for in the mingw sysroot and in BK_WINDOWS_PREFIX (a -D setting or
# the variable of the same name in the environment), the prefix that
# tools/build-windows fills; host programs (moc, uic, lrelease, pkg-config)
# come from the build machine. Test programs run through wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BK_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${BK_MINGW_TRIPLET}-windres)
# No build time in the PE header: the same sources give the same files.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)
endforeach()

if(NOT BK_WINDOWS_PREFIX AND DEFINED ENV{BK_WINDOWS_PREFIX})
  set(BK_WINDOWS_PREFIX $ENV{BK_WINDOWS_PREFIX})
endif()
# try_compile projects read this file again; they get the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BK_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${BK_MINGW_TRIPLET} ${BK_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(BK_WINDOWS_PREFIX)
  # The host's pkg-config, but only with the .pc files of the Windows builds.
  set(ENV{PKG_CONFIG_LIBDIR} ${BK_WINDOWS_PREFIX}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
  # Qt's own tools run on the host: the installed Qt of the same version.
  set(QT_HOST_PATH /usr CACHE PATH "Host Qt")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Host Qt's CMake files")
endif()

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
