# SPDX-FileCopyrightText: 2027 The Brambleknot authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Part of the Windows install (InstallWindows.cmake), run by cmake --install
# once the programs, modules and plugins are in place: copies beside the
# program every DLL that they need, directly or through another DLL, and
# that Windows does not bring, then strips every program and DLL. A DLL that
# neither the build nor Windows has ends the install.
#
# Set before: BK_DLL_FOLDERS (where the libraries' DLLs are), BK_COMPILER
# (whose runtime DLLs ship too), BK_OBJDUMP, BK_STRIP.

cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

function(bk_pe_imports file variable)
  execute_process(COMMAND ${BK_OBJDUMP} -p ${file} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
  list(TRANSFORM lines REPLACE "^DLL Name: " "")
  set(${variable} ${lines} PARENT_SCOPE)
endfunction()

# bk_find_dll(<name> <variable>): the DLL of that name that the package has
# to bring, from the libraries' folders or the compiler's runtime; empty for
# every other name. Windows' names know no case.
function(bk_find_dll name variable)
  string(TOLOWER ${name} lower)
  foreach(dll_folder IN LISTS BK_DLL_FOLDERS)
    file(GLOB candidates ${dll_folder}/*.dll ${dll_folder}/*.DLL)
    foreach(candidate IN LISTS candidates)
      get_filename_component(candidate_name ${candidate} NAME)
      string(TOLOWER ${candidate_name} candidate_lower)
      if(candidate_lower STREQUAL lower)
        set(${variable} ${candidate} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  execute_process(COMMAND ${BK_COMPILER} -print-file-name=${name} OUTPUT_VARIABLE found
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${found}" AND EXISTS "${found}")
    set(${variable} ${found} PARENT_SCOPE)
  else()
    set(${variable} "" PARENT_SCOPE)
  endif()
endfunction()

# Windows brings the DLLs that mingw-w64 has an import library for, and its
# API sets (api-ms-win-*, which import libraries of other names lead to).
function(bk_is_system_dll name variable)
  string(TOLOWER ${name} lower)
  string(REGEX REPLACE "\\.dll$" "" base ${lower})
  execute_process(COMMAND ${BK_COMPILER} -print-file-name=lib${base}.a OUTPUT_VARIABLE found
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(lower MATCHES "^api-ms-win-" OR (IS_ABSOLUTE "${found}" AND EXISTS "${found}"))
    set(${variable} TRUE PARENT_SCOPE)
  else()
    set(${variable} FALSE PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE queue ${folder}/*.exe ${folder}/*.dll)
set(seen)
while(queue)
  list(POP_FRONT queue file)
  bk_pe_imports(${file} imports)
  foreach(dll IN LISTS imports)
    string(TOLOWER ${dll} lower)
    if(lower IN_LIST seen)
      continue()
    endif()
    bk_find_dll(${dll} found)
    if(found)
      list(APPEND seen ${lower})
      get_filename_component(found_name ${found} NAME)
      file(COPY ${found} DESTINATION ${folder})
      list(APPEND queue ${folder}/${found_name})
      continue()
    endif()
    bk_is_system_dll(${dll} system)
    if(NOT system)
      message(FATAL_ERROR "${file} needs ${dll}, which neither the build nor Windows has")
    endif()
  endforeach()
endwhile()

file(GLOB_RECURSE binaries ${folder}/*.exe ${folder}/*.dll)
execute_process(COMMAND ${BK_STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)
cmake_policy(POP)
