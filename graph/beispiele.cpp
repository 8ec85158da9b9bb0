// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The prepared graphs. Lines are kept short: the lists are narrow and wrap long lines.
#include "graph/beispiele.h"

namespace eulerkreis {

const std::vector<Beispielgraph>& Beispiele() {
    static const std::vector<Beispielgraph> beispiele{
        {Beispiel::Start,
         {{U"A", U"B", U"C", U"D", U"E", U"F"},
          {U"AB", U"AC", U"AD", U"AE", U"BC", U"BC", U"BE", U"CE", U"DF", U"EF"},
          {{U'A', 0.2, 0.5},
           {U'B', 0.2, 0.1},
           {U'C', 0.8, 0.1},
           {U'D', 0.2, 0.9},
           {U'E', 0.8, 0.5},
           {U'F', 0.8, 0.9}}}},
        // A square with both diagonals and a roof, drawn in one stroke from a bottom corner.
        {Beispiel::HausVomNikolaus,
         {{U"A", U"B", U"C", U"D", U"E"},
          {U"AB", U"BC", U"CD", U"DA", U"AC", U"BD", U"CE", U"DE"},
          {{U'A', 0.2, 0.9},
           {U'B', 0.8, 0.9},
           {U'C', 0.8, 0.45},
           {U'D', 0.2, 0.45},
           {U'E', 0.5, 0.1}}}},
        // A the north bank, B the south bank, C the island Kneiphof, D the Lomse to the east.
        {Beispiel::Koenigsberg,
         {{U"A", U"B", U"C", U"D"},
          {U"AC", U"AC", U"BC", U"BC", U"AD", U"BD", U"CD"},
          {{U'A', 0.45, 0.1}, {U'B', 0.45, 0.9}, {U'C', 0.25, 0.5}, {U'D', 0.85, 0.5}}}},
        {Beispiel::Dreieck,
         {{U"A", U"B", U"C"},
          {U"AB", U"BC", U"CA"},
          {{U'A', 0.5, 0.15}, {U'B', 0.15, 0.85}, {U'C', 0.85, 0.85}}}},
        {Beispiel::ZweiDreiecke,
         {{U"A", U"B", U"C", U"D", U"E", U"F"},
          {U"AB", U"BC", U"CA", U"DE", U"EF", U"FD"},
          {{U'A', 0.25, 0.25},
           {U'B', 0.08, 0.75},
           {U'C', 0.42, 0.75},
           {U'D', 0.75, 0.25},
           {U'E', 0.58, 0.75},
           {U'F', 0.92, 0.75}}}},
        {Beispiel::SchleifeUndParallele,
         {{U"A", U"B", U"C"},
          {U"AA", U"AB", U"AB", U"BC", U"BC"},
          {{U'A', 0.2, 0.4}, {U'B', 0.55, 0.6}, {U'C', 0.85, 0.3}}}},
        // A pentagon with its pentagram: every node meets every other.
        {Beispiel::Vollstaendig5,
         {{U"A", U"B", U"C", U"D", U"E"},
          {U"AB", U"AC", U"AD", U"AE", U"BC", U"BD", U"BE", U"CD", U"CE", U"DE"},
          {{U'A', 0.5, 0.1},
           {U'B', 0.88, 0.376},
           {U'C', 0.735, 0.824},
           {U'D', 0.265, 0.824},
           {U'E', 0.12, 0.376}}}},
        // Three triangles in a row, listed so that the search's rule runs into a dead end
        // twice and rotates its trail each time.
        {Beispiel::SackgasseUndDrehung,
         {{U"A", U"B", U"C", U"D", U"E", U"F", U"G"},
          {U"AB", U"CA", U"CD", U"EC", U"BC", U"EF", U"FG", U"GE", U"DE"},
          {{U'A', 0.08, 0.2},
           {U'B', 0.08, 0.8},
           {U'C', 0.3, 0.5},
           {U'D', 0.5, 0.15},
           {U'E', 0.7, 0.5},
           {U'F', 0.92, 0.2},
           {U'G', 0.92, 0.8}}}},
        // The classic one-stroke figures, each as it is usually drawn.
        // The flap opened upwards, the back's four folds meeting in the middle F.
        {Beispiel::OffenerBriefumschlag,
         {{U"A", U"B", U"C", U"D", U"E", U"F"},
          {U"AB", U"BC", U"CD", U"DA", U"AF", U"BF", U"CF", U"DF", U"DE", U"EC"},
          {{U'A', 0.15, 0.9},
           {U'B', 0.85, 0.9},
           {U'C', 0.85, 0.42},
           {U'D', 0.15, 0.42},
           {U'E', 0.5, 0.08},
           {U'F', 0.5, 0.7}}}},
        // Looks easier than the house, yet its four corners are odd.
        {Beispiel::GeschlossenerBriefumschlag,
         {{U"A", U"B", U"C", U"D", U"E"},
          {U"AB", U"BC", U"CD", U"DA", U"AE", U"BE", U"CE", U"DE"},
          {{U'A', 0.1, 0.85},
           {U'B', 0.9, 0.85},
           {U'C', 0.9, 0.15},
           {U'D', 0.1, 0.15},
           {U'E', 0.5, 0.5}}}},
        // The pentagram, its points clockwise from the top.
        {Beispiel::Stern,
         {{U"A", U"B", U"C", U"D", U"E"},
          {U"AC", U"CE", U"EB", U"BD", U"DA"},
          {{U'A', 0.5, 0.08},
           {U'B', 0.9, 0.38},
           {U'C', 0.75, 0.9},
           {U'D', 0.25, 0.9},
           {U'E', 0.1, 0.38}}}},
        // Two houses under two roofs, each with its cross, no wall between them.
        {Beispiel::Doppelhaus,
         {{U"A", U"B", U"C", U"D", U"E", U"F", U"G", U"H"},
          {U"AB", U"BC", U"AD", U"CF", U"DE", U"EF", U"AE", U"BD", U"BF", U"CE", U"DG", U"GE",
           U"EH", U"HF"},
          {{U'A', 0.08, 0.9},
           {U'B', 0.5, 0.9},
           {U'C', 0.92, 0.9},
           {U'D', 0.08, 0.5},
           {U'E', 0.5, 0.5},
           {U'F', 0.92, 0.5},
           {U'G', 0.29, 0.12},
           {U'H', 0.71, 0.12}}}},
        // Two triangles meeting at their tips.
        {Beispiel::Sanduhr,
         {{U"A", U"B", U"C", U"D", U"E"},
          {U"AB", U"AE", U"BE", U"CD", U"CE", U"DE"},
          {{U'A', 0.2, 0.1},
           {U'B', 0.8, 0.1},
           {U'C', 0.2, 0.9},
           {U'D', 0.8, 0.9},
           {U'E', 0.5, 0.5}}}},
    };
    return beispiele;
}

const Beispielgraph& BeispielNamens(Beispiel name) {
    for (const Beispielgraph& b : Beispiele()) {
        if (b.Name == name) {
            return b;
        }
    }
    return Beispiele().front();  // unreachable: every name has its graph
}

}  // namespace eulerkreis
