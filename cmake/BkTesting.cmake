# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests see the game in its own language, German, whatever the language of
# the machine that runs them: they run in the C locale unless they ask for
# another one.
set(BK_TEST_LOCALE LANGUAGE=unset: LC_ALL=unset: LC_MESSAGES=unset: LANG=set:C.UTF-8)

# bk_add_test_run(<test name> <executable> [<VAR=value>...])
# One headless CTest run of a QtTest executable, with the given environment.
function(bk_add_test_run name executable)
  set(environment QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp ${ARGN})
  list(TRANSFORM environment REPLACE "^([A-Za-z_]+)=(.*)$" "\\1=set:\\2")
  add_test(NAME ${name} COMMAND ${executable})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT_MODIFICATION "${BK_TEST_LOCALE};${environment}"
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
