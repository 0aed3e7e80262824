# SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
# SPDX-License-Identifier: Apache-2.0

# SRG_PYTHON builds the Python package tarnex_srg (python/) for one
# interpreter: Debian's /usr/bin/python3 unless Python3_EXECUTABLE names
# another. It is on when that interpreter, its headers, numpy and pybind11
# are all found; otherwise it is off and the configure step says why.
if(DEFINED SRG_PYTHON AND NOT SRG_PYTHON)
  return()
endif()

set(srg_python_missing "")
if(NOT PROJECT_IS_TOP_LEVEL)
  set(srg_python_missing "the library is built as a subproject")
elseif(CMAKE_CROSSCOMPILING)
  set(srg_python_missing "a cross build cannot load its module into this machine's Python")
else()
  if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
    set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "The Python the module is built for")
  endif()
  find_package(Python3 QUIET COMPONENTS Interpreter Development.Module)
  if(NOT Python3_FOUND)
    set(srg_python_missing "no Python 3 with its headers (python3-dev)")
  else()
    execute_process(COMMAND ${Python3_EXECUTABLE} -c "import numpy"
      RESULT_VARIABLE srg_numpy_missing OUTPUT_QUIET ERROR_QUIET)
    set(PYBIND11_FINDPYTHON ON)
    find_package(pybind11 2.6 CONFIG QUIET)
    if(srg_numpy_missing)
      set(srg_python_missing "${Python3_EXECUTABLE} has no numpy (python3-numpy)")
    elseif(NOT pybind11_FOUND)
      set(srg_python_missing "no pybind11 (pybind11-dev)")
    endif()
  endif()
endif()

# Off by detection stays out of the cache, so that a later configure, once
# the packages are installed, turns it on.
if(NOT srg_python_missing STREQUAL "")
  if(SRG_PYTHON)
    message(FATAL_ERROR "SRG_PYTHON is on, but ${srg_python_missing}: "
      "tools/install-deps python installs what it needs")
  endif()
  message(STATUS "Python package tarnex_srg: off, since ${srg_python_missing}")
  return()
endif()
option(SRG_PYTHON "Build the Python package tarnex_srg (needs pybind11 and numpy)" ON)
add_subdirectory(python)
