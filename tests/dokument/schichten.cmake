# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# The document layer includes nothing of the layers above it: no header of the drawing, the
# window or the program (its CMakeLists.txt checks the same of what it links).
#   cmake -DQUELLE=<source dir> -P tests/dokument/schichten.cmake
file(GLOB _dateien ${QUELLE}/dokument/*.h ${QUELLE}/dokument/*.cpp)
set(_fehler "")
foreach(_datei IN LISTS _dateien)
    file(STRINGS ${_datei} _zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"(zeichnung|ui|app)/")
    foreach(_zeile IN LISTS _zeilen)
        file(RELATIVE_PATH _name ${QUELLE} ${_datei})
        string(APPEND _fehler "${_name}: ${_zeile}\n")
    endforeach()
endforeach()
list(LENGTH _dateien _anzahl)
if(_anzahl EQUAL 0)
    message(FATAL_ERROR "no files in ${QUELLE}/dokument")
endif()
if(_fehler)
    message(FATAL_ERROR "dokument/ includes from a layer above it:\n${_fehler}")
endif()
message(STATUS "dokument/: ${_anzahl} files, none includes the drawing, the window or the program")
