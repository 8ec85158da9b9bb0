# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# The window's performance: its start-up against a bare Qt window with the same controls,
# and a click's whole handler against the core alone. Included from bench/CMakeLists.txt;
# method and figures in fenster/README.md.
if(NOT TARGET Eulerkreis::ui)
    message(STATUS "Window benchmarks skipped: the window is not built")
    return()
endif()

set(_fenster_dir ${CMAKE_CURRENT_LIST_DIR}/fenster)

# Two start-up programs that quit after their first paint; fenster/start_vergleich.sh
# runs them side by side.
add_executable(start_eulerkreis ${_fenster_dir}/start_eulerkreis.cpp ${_fenster_dir}/erstes_bild.h)
target_link_libraries(start_eulerkreis PRIVATE Eulerkreis::ui)

add_executable(start_nackt ${_fenster_dir}/start_nackt.cpp ${_fenster_dir}/erstes_bild.h)
target_link_libraries(start_nackt PRIVATE Qt6::Widgets)

add_executable(klick_fenster_bench ${_fenster_dir}/klick_fenster_bench.cpp)
target_link_libraries(klick_fenster_bench PRIVATE Eulerkreis::ui Eulerkreis::graph
                                                  benchmark::benchmark)

# The workbench: a mouse edit on 100 edges, opening and refusing files at the size limit.
add_executable(werkbank_bench ${_fenster_dir}/werkbank_bench.cpp ${_fenster_dir}/breites_fenster.h)
target_link_libraries(werkbank_bench PRIVATE Eulerkreis::ui benchmark::benchmark)
# One typed key, from the key to the painted drawing: counted under callgrind (see the file).
add_executable(tippen_fenster ${_fenster_dir}/tippen_fenster.cpp)
target_link_libraries(tippen_fenster PRIVATE Eulerkreis::ui Qt6::Test)
# The projector zoom of the whole window and the printed page, on 100 edges.
add_executable(zoom_fenster_bench ${_fenster_dir}/zoom_fenster_bench.cpp ${_fenster_dir}/breites_fenster.h)
target_link_libraries(zoom_fenster_bench PRIVATE Eulerkreis::ui benchmark::benchmark)
benchmark_kurz(klick_fenster_bench)
benchmark_kurz(werkbank_bench)
benchmark_kurz(zoom_fenster_bench)

# The start-up programs once each: they print when the first paint came, and end there.
if(EULERKREIS_TESTS)
    add_test(NAME tippen_fenster_smoke COMMAND tippen_fenster -platform offscreen 20)
    set_tests_properties(tippen_fenster_smoke PROPERTIES LABELS bench TIMEOUT 60)
    foreach(_start IN ITEMS start_eulerkreis start_nackt)
        add_test(NAME ${_start}_smoke COMMAND ${_start} -platform offscreen)
        set_tests_properties(${_start}_smoke PROPERTIES LABELS bench TIMEOUT 30
                             PASS_REGULAR_EXPRESSION "erstes_bild_ns [0-9]+")
    endforeach()
endif()
unset(_fenster_dir)
