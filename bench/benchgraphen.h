// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The graphs the benchmarks measure, as the lines a user would type: the window's sample,
// the largest graph the window takes, and the two slowest graphs known for the search.
#pragma once

#include <string>

#include "graph/graph.h"

namespace eulerkreis::bench {

struct Fall {
    Zeilen knoten;
    Zeilen kanten;
};

inline Zeilen Wiederholt(const Zeilen& zeilen, int mal) {
    Zeilen ergebnis;
    for (int i = 0; i < mal; ++i) {
        ergebnis.insert(ergebnis.end(), zeilen.begin(), zeilen.end());
    }
    return ergebnis;
}

// The graph the window shows at start.
inline const Fall& Beispiel() {
    static const Fall fall{{U"A", U"B", U"C", U"D", U"E", U"F"},
                           {U"AB", U"AC", U"AD", U"AE", U"BC", U"BC", U"BE", U"CE", U"DF", U"EF"}};
    return fall;
}

// The largest graph the window takes: a ten-cycle listed ten times over.
inline const Fall& ZehnmalZehn() {
    static const Fall fall{
        {U"A", U"B", U"C", U"D", U"E", U"F", U"G", U"H", U"I", U"J"},
        Wiederholt({U"AB", U"BC", U"CD", U"DE", U"EF", U"FG", U"GH", U"HI", U"IJ", U"JA"}, 10)};
    return fall;
}

// The slowest graph found for the search: the path A-B-...-y with every edge doubled, the
// far end listed first. Each dead end turns up only after the trail has been rotated
// almost all the way round: 2401 rotations for 100 steps. Found by bench/schlimmster_fall
// (`schlimmster_fall 1 0 pfad` prints it); annealing from random graphs reached about 1350
// and annealing from this one found nothing slower.
inline const Fall& DoppelterPfad() {
    static const Fall fall{
        {U"A"},
        {U"xy", U"yx", U"wx", U"xw", U"vw", U"wv", U"uv", U"vu", U"tu", U"ut", U"st", U"ts", U"rs",
         U"sr", U"qr", U"rq", U"pq", U"qp", U"op", U"po", U"no", U"on", U"mn", U"nm", U"lm", U"ml",
         U"kl", U"lk", U"jk", U"kj", U"ij", U"ji", U"hi", U"ih", U"gh", U"hg", U"fg", U"gf", U"ef",
         U"fe", U"de", U"ed", U"cd", U"dc", U"bc", U"cb", U"ab", U"ba", U"Za", U"aZ", U"YZ", U"ZY",
         U"XY", U"YX", U"WX", U"XW", U"VW", U"WV", U"UV", U"VU", U"TU", U"UT", U"ST", U"TS", U"RS",
         U"SR", U"QR", U"RQ", U"PQ", U"QP", U"OP", U"PO", U"NO", U"ON", U"MN", U"NM", U"LM", U"ML",
         U"KL", U"LK", U"JK", U"KJ", U"IJ", U"JI", U"HI", U"IH", U"GH", U"HG", U"FG", U"GF", U"EF",
         U"FE", U"DE", U"ED", U"CD", U"DC", U"BC", U"CB", U"AB", U"BA"}};
    return fall;
}

// The slowest graph known for the search: the path A-B-...-x with every edge doubled, a loop
// at each end, the far end's loop first and node A listed: 2450 rotations for 100 steps.
inline const Fall& DoppelterPfadMitSchlaufen() {
    static const Fall fall = [] {
        const std::u32string pfad = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx";
        Fall f{{U"A"}, {{pfad.back(), pfad.back()}}};
        for (std::size_t i = pfad.size() - 1; i > 0; --i) {
            f.kanten.push_back({pfad[i - 1], pfad[i]});
            f.kanten.push_back({pfad[i - 1], pfad[i]});
        }
        f.kanten.push_back(U"AA");
        return f;
    }();
    return fall;
}

}  // namespace eulerkreis::bench
