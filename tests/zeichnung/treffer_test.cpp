// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Picking things in the drawing: each node at its centre, each edge (each parallel arc and
// each loop on its own) at its middle, and nothing in empty room.
#include <gtest/gtest.h>

#include "zeichnung/geometrie/treffer.h"
#include "zeichnung_test_support.h"

namespace eulerkreis::testing {
namespace {

using zeichnung::Auswahl;
using zeichnung::TrefferBei;
using zeichnung::Zeichnungslage;

const QRectF Leinwand(0, 0, 400, 320);

Zeichnungslage Lage(const Zeilen& kanten) {
    return Gelegt(Eingabe(BeispielKnoten(), kanten), Leinwand);
}

TEST(Treffer, EachNodeAtItsCentreAndEachEdgeAtItsMiddle) {
    // The sample's BC twice, a loop twice at A, a triple edge D–E.
    const Zeichnungslage z = Lage(Z({U"AB", U"BC", U"BC", U"AA", U"AA", U"DE", U"ED", U"DE"}));
    for (int i = 0; i < static_cast<int>(z.Knoten.size()); ++i) {
        EXPECT_EQ(TrefferBei(z, z.Knoten[i].Mitte), Auswahl::Knoten(i)) << "node " << i;
    }
    for (int k = 0; k < static_cast<int>(z.Kanten.size()); ++k) {
        EXPECT_EQ(TrefferBei(z, z.Kanten[k].PunktBei(0.5)), Auswahl::Kante(k)) << "edge " << k;
    }
}

TEST(Treffer, ANodeWinsOverTheEdgesThatStartAtItsRim) {
    const Zeichnungslage z = Lage(Z({U"AB", U"AC", U"AD"}));
    const QPointF amRand = z.Knoten[0].Mitte + QPointF(0, z.Radius * 0.9);
    EXPECT_EQ(TrefferBei(z, amRand), Auswahl::Knoten(0));
}

TEST(Treffer, EmptyRoomAndFarFromEveryCurveIsNothing) {
    const Zeichnungslage z = Lage(Z({U"AB"}));
    EXPECT_TRUE(TrefferBei(z, Leinwand.bottomRight() - QPointF(2, 2)).Leer());
    // Just beside the edge's middle, within and beyond the tolerance.
    const QPointF mitte = z.Kanten[0].PunktBei(0.5);
    const QPointF quer = z.Kanten[0].RichtungBei(0.5);
    const QPointF normale(-quer.y(), quer.x());
    EXPECT_EQ(TrefferBei(z, mitte + normale * 4, 5), Auswahl::Kante(0));
    EXPECT_TRUE(TrefferBei(z, mitte + normale * 8, 5).Leer());
}

}  // namespace
}  // namespace eulerkreis::testing
