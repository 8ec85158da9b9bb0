// Small helpers for the core's tests: lists of lines from literals, and one-call
// reading plus test or search, the way a click runs them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "graph/graph.h"

namespace eulerkreis::testing {

inline Zeilen Z(std::initializer_list<std::u32string_view> zeilen) {
    Zeilen z;
    for (auto zeile : zeilen) {
        z.emplace_back(zeile);
    }
    return z;
}

inline TGraph Gelesen(const Zeilen& knoten, const Zeilen& kanten) {
    TGraph g;
    const LeseErgebnis e = LiesGraph(knoten, kanten, g);
    EXPECT_TRUE(e.Ok()) << "reading failed in line " << e.Zeile;
    return g;
}

// The printed trail, or nullopt when the search reports that no circuit exists.
inline std::optional<std::u32string> Gefunden(const TGraph& g) {
    TWeg w;
    if (!SucheEulerkreis(g, w)) {
        EXPECT_EQ(w.Anzahl, 0) << "a failed search must leave an empty trail";
        return std::nullopt;
    }
    return WegAlsText(w);
}

inline const Zeilen& BeispielKnoten() {
    static const Zeilen z = Z({U"A", U"B", U"C", U"D", U"E", U"F"});
    return z;
}
inline const Zeilen& BeispielKanten() {
    static const Zeilen z =
        Z({U"AB", U"AC", U"AD", U"AE", U"BC", U"BC", U"BE", U"CE", U"DF", U"EF"});
    return z;
}

}  // namespace eulerkreis::testing
