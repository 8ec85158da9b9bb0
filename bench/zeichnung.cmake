# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Painting the drawing of the graph, side by side with painting a bare widget of the same
# size. Included from bench/CMakeLists.txt; built when the window's drawing is.
if(TARGET Eulerkreis::zeichnung)
    add_executable(zeichnung_bench ${CMAKE_CURRENT_LIST_DIR}/zeichnung_bench.cpp)
    target_link_libraries(zeichnung_bench PRIVATE Eulerkreis::zeichnung benchmark::benchmark)
endif()
if(TARGET zeichnung_bench)
    # Runs every benchmark once briefly, so that a broken one shows in the tests.
    add_test(NAME zeichnung_bench_smoke COMMAND zeichnung_bench --benchmark_min_time=0.01)
    set_tests_properties(zeichnung_bench_smoke PROPERTIES LABELS bench
        FAIL_REGULAR_EXPRESSION "ERROR OCCURRED" TIMEOUT 60)
endif()
