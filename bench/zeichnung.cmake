# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Painting the drawing of the graph, side by side with painting a bare widget of the same
# size. Included from bench/CMakeLists.txt; built when the window's drawing is.
if(TARGET Eulerkreis::zeichnung)
    add_executable(zeichnung_bench ${CMAKE_CURRENT_LIST_DIR}/zeichnung_bench.cpp)
    target_link_libraries(zeichnung_bench PRIVATE Eulerkreis::zeichnung benchmark::benchmark)
    benchmark_kurz(zeichnung_bench)
endif()
