# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# The practice mode's judgements and tips, side by side with the search on the same graphs.
# Included from bench/CMakeLists.txt; figures are in uebung.md.
add_executable(uebung_bench ${CMAKE_CURRENT_LIST_DIR}/uebung_bench.cpp)
target_link_libraries(uebung_bench PRIVATE Eulerkreis::graph benchmark::benchmark)
benchmark_kurz(uebung_bench)
