// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The sentences as the tests compare them: each one as UTF-32, so that a table of expected
// sentences reads as the core's tables do, and a language installed for one test only.
#pragma once

#include <QString>
#include <string>

#include "../graph/graph_test_support.h"
#include "sprache/befund.h"
#include "sprache/blatt.h"
#include "sprache/dateifehler.h"
#include "sprache/sprache.h"
#include "sprache/uebungssaetze.h"
#include "sprache/wiedergabe.h"
#include "sprache/zahlwort.h"

namespace eulerkreis {

inline std::u32string U32(const QString& text) {
    return text.toStdU32String();
}

inline std::u32string Fehlertext(const LeseErgebnis& e) {
    return U32(sprache::Fehlertext(e));
}
inline std::u32string Befundtext(const TGraph& g) {
    return U32(sprache::Befundtext(g));
}
inline std::u32string Kreistext(const TWeg& w) {
    return U32(sprache::Kreistext(w));
}
inline std::u32string Hinweistext(const Hinweis& h) {
    return U32(sprache::Hinweistext(h));
}
inline std::u32string DoppeltGehenText(const TGraph& g, const Doppelkanten& kreis,
                                       const Doppelkanten& weg, int anzTeile) {
    return U32(sprache::DoppeltGehenText(g, kreis, weg, anzTeile));
}
inline std::u32string ErgaenzenText(const std::vector<TKante>& kreis,
                                    const std::vector<TKante>& weg) {
    return U32(sprache::ErgaenzenText(kreis, weg));
}
inline std::u32string Standtext(const Uebung& u) {
    return U32(sprache::Standtext(u));
}
inline std::u32string Tipptext(const Uebung& u) {
    return U32(sprache::Tipptext(u));
}
inline std::u32string Urteilstext(const Uebung& u, Urteil urteil, int kante = -1) {
    return U32(sprache::Urteilstext(u, urteil, kante));
}
inline std::u32string KeinStarttext(Buchstabe b, bool pfeile = false) {
    return U32(sprache::KeinStarttext(b, pfeile));
}
inline std::u32string Schritttext(const TWeg& w, int bild) {
    return U32(sprache::Schritttext(w, bild));
}
inline std::u32string Suchtext(const std::vector<Suchzug>& zuege, int bild) {
    return U32(sprache::Suchtext(zuege, bild));
}

namespace testing {

// Installs English for the scope of a test, and German again after it.
class AufEnglisch {
public:
    AufEnglisch() { sprache::Installiere(sprache::Sprache::Englisch); }
    ~AufEnglisch() { sprache::Installiere(sprache::Sprache::Deutsch); }
    AufEnglisch(const AufEnglisch&) = delete;
    AufEnglisch& operator=(const AufEnglisch&) = delete;
};

}  // namespace testing

}  // namespace eulerkreis
