# SPDX-FileCopyrightText: 2026 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# What every program of the sanitizer build, the game's among them, gets
# besides the sanitizers: the sources in sanitized/.

# bk_programs(<folder> <variable>): the executables defined in <folder> and
# the folders below it.
function(bk_programs folder variable)
  set(programs)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND programs ${target})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    bk_programs(${subfolder} below)
    list(APPEND programs ${below})
  endforeach()
  set(${variable} ${programs} PARENT_SCOPE)
endfunction()

# Each program, the game's too, starts the threads of Qt's pool before
# main(), unseen by the leak checker (sanitized/): what Qt keeps of them now
# and then is not the game's leak.
bk_programs(${PROJECT_SOURCE_DIR} programs)
add_library(bk_sanitized_qtpool OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitized/qtpoolstartedunchecked.cpp)
target_link_libraries(bk_sanitized_qtpool PUBLIC Qt6::Core)
foreach(program IN LISTS programs)
  target_link_libraries(${program} PRIVATE bk_sanitized_qtpool)
endforeach()
