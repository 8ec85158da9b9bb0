# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Painting the drawing of the graph, side by side with painting a bare widget of the same
# size. Included from bench/CMakeLists.txt; built when the window's drawing is.
if(TARGET Eulerkreis::zeichnung)
    add_executable(zeichnung_bench ${CMAKE_CURRENT_LIST_DIR}/zeichnung_bench.cpp)
    target_link_libraries(zeichnung_bench PRIVATE Eulerkreis::zeichnung benchmark::benchmark)
    benchmark_kurz(zeichnung_bench)
endif()

# Installing a language's catalogues, beside translating one sentence.
if(TARGET Eulerkreis::sprache)
    add_executable(sprache_bench ${CMAKE_CURRENT_LIST_DIR}/sprache_bench.cpp)
    target_link_libraries(sprache_bench PRIVATE Eulerkreis::sprache benchmark::benchmark)
    benchmark_kurz(sprache_bench)
endif()
