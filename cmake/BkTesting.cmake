# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What every test's environment is changed by (ENVIRONMENT_MODIFICATION):
# - the tests see the game in its own language, German, whatever the
#   language of the machine that runs them: they run in the C locale unless
#   they ask for another one;
# - no session bus: without one D-Bus would start a bus of its own for a Qt
#   program on an X display (autolaunch), and that bus the desktop portals
#   that a test would leave behind, with a FUSE mount in the runtime folder.
#   A test that needs a bus starts a private one.
# - a settings folder that holds none (XDG_CONFIG_HOME): the game starts as on
#   a first run, and never reads or writes the user's settings. A test that
#   changes settings gives itself a folder of its own.
set(BK_TEST_ENVIRONMENT LANGUAGE=unset: LC_ALL=unset: LC_MESSAGES=unset: LANG=set:C.UTF-8
  DBUS_SESSION_BUS_ADDRESS=set:disabled: XDG_CONFIG_HOME=set:${PROJECT_BINARY_DIR}/tests/no-settings)

# bk_add_test_run(<test name> <executable> [<VAR=value>...])
# One headless CTest run of a QtTest executable, with the given environment.
function(bk_add_test_run name executable)
  set(environment QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp ${ARGN})
  list(TRANSFORM environment REPLACE "^([A-Za-z_]+)=(.*)$" "\\1=set:\\2")
  # Under wine a test's console output does not reach CTest: its log goes
  # into <name>.log in the build folder, which tests/windows/check-units shows.
  if(WIN32)
    list(APPEND executable -o ${name}.log,txt)
  endif()
  add_test(NAME ${name} COMMAND ${executable})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT_MODIFICATION "${BK_TEST_ENVIRONMENT};${environment}"
    TIMEOUT 300)
endfunction()

# bk_add_test(<name> [RUN_SERIAL] SOURCES <files...> LIBS <targets...>)
# One QtTest executable, run headless by CTest. RUN_SERIAL for a test that
# measures real time: CTest runs it while no other test runs.
function(bk_add_test name)
  cmake_parse_arguments(ARG "RUN_SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test bk_testsupport ${ARG_LIBS})
  bk_add_test_run(${name} ${name})
  set_tests_properties(${name} PROPERTIES RUN_SERIAL ${ARG_RUN_SERIAL})
endfunction()
