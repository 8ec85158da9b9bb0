// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/pfeilzahl.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "graph/kantenindex.h"

namespace eulerkreis {

namespace detail {

namespace {

// Bareiss' elimination on `a` in place: after step k every entry below and right of the
// pivot is a (k+2)-minor of the matrix, so each division is exact and nothing grows past
// the largest minor. Rows are swapped where a pivot is 0. Returns false when an entry would
// not fit the number type (only for 64-bit words).
template <class Zahl, class Schritt>
bool Bareiss(std::vector<Zahl>& a, int n, Zahl& det, Schritt schritt) {
    // The pivot of the step before, which divides each new entry. It is 1 for the first step:
    // [[2,-1],[-1,2]] gives (2*2 - (-1)*(-1))/1 = 3, the determinant.
    Zahl vorher = 1;
    bool negativ = false;
    const auto at = [&a, n](int i, int j) -> Zahl& {
        return a[static_cast<std::size_t>(i) * n + j];
    };
    for (int k = 0; k + 1 < n; ++k) {
        if (at(k, k) == 0) {
            int zeile = k + 1;
            while (zeile < n && at(zeile, k) == 0) {
                ++zeile;
            }
            // The column is 0 from the diagonal down, so the determinant is 0. That is a valid
            // result, hence true; false is kept for numbers that do not fit.
            if (zeile == n) {
                det = 0;
                return true;
            }
            for (int j = k; j < n; ++j) {
                std::swap(at(k, j), at(zeile, j));
            }
            negativ = !negativ;
        }
        for (int i = k + 1; i < n; ++i) {
            // Column k itself is not cleared: at(i, k) is still needed for the rest of row i, and
            // later steps no longer read it.
            for (int j = k + 1; j < n; ++j) {
                if (!schritt(at(i, j), at(k, k), at(i, k), at(k, j), vorher)) {
                    return false;
                }
            }
        }
        vorher = at(k, k);
    }
    // The last entry left is the determinant, up to the sign of the row swaps. An empty matrix
    // gives 1, which KreiseDesRests relies on when only one letter is touched.
    det = n == 0 ? Zahl(1) : at(n - 1, n - 1);
    if (negativ) {
        det = -det;
    }
    return true;
}

}  // namespace

// Tries 64-bit words first and starts again with GMP integers when an entry gets too large;
// `nurGanzzahl` skips the first try. `a` holds n*n entries row by row.
Ganzzahl Determinante(const std::vector<std::int64_t>& a, int n, bool nurGanzzahl) {
    if (!nurGanzzahl) {
        // Works on a copy, since elimination overwrites its matrix and may stop halfway; the
        // second try needs the entries of `a` unchanged.
        std::vector<std::int64_t> w(a.begin(), a.begin() + static_cast<std::size_t>(n) * n);
        std::int64_t det = 0;
        // Entries below 2^62 keep both products below 2^124 and their difference in 128 bits.
        const auto schritt = [](std::int64_t& x, std::int64_t p, std::int64_t l, std::int64_t r,
                                std::int64_t vorher) {
            constexpr std::int64_t grenze = std::int64_t{1} << 62;
            // The matrices are sparse: most entries stay 0, or need one product only, and
            // most products fit 64 bits. 128 bits where they do not.
            std::int64_t links = 0;
            std::int64_t rechts = 0;
            if (l == 0 || r == 0) {
                if (x == 0) {
                    return true;
                }
                if (!__builtin_mul_overflow(x, p, &links)) {
                    x = links / vorher;
                    return x < grenze && x > -grenze;
                }
            } else if (!__builtin_mul_overflow(x, p, &links) &&
                       !__builtin_mul_overflow(l, r, &rechts) && links > -grenze &&
                       links < grenze && rechts > -grenze && rechts < grenze) {
                // With both products inside ±2^62 their difference fits 64 bits. The result must
                // stay inside the same bound, because it is a factor in the next step.
                x = (links - rechts) / vorher;
                return x < grenze && x > -grenze;
            }
            __extension__ using Lang = __int128;
            const Lang neu = (static_cast<Lang>(x) * p - static_cast<Lang>(l) * r) / vorher;
            if (neu >= grenze || neu <= -grenze) {
                return false;
            }
            x = static_cast<std::int64_t>(neu);
            return true;
        };
        // The steps check only what they compute, so the bound has to hold for the entries at the
        // start as well.
        const bool klein = std::all_of(w.begin(), w.end(), [](std::int64_t x) {
            return x < (std::int64_t{1} << 62) && x > -(std::int64_t{1} << 62);
        });
        if (klein && Bareiss(w, n, det, schritt)) {
            Ganzzahl ergebnis;
            mpz_set_si(ergebnis.get_mpz_t(), det);
            return ergebnis;
        }
    }
    std::vector<Ganzzahl> w;
    w.reserve(static_cast<std::size_t>(n) * n);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n) * n; ++i) {
        Ganzzahl x;
        mpz_set_si(x.get_mpz_t(), a[i]);
        w.push_back(std::move(x));
    }
    Ganzzahl det;
    Ganzzahl produkt;
    Bareiss(w, n, det,
            [&produkt](Ganzzahl& x, const Ganzzahl& p, const Ganzzahl& l, const Ganzzahl& r,
                       const Ganzzahl& vorher) {
                mpz_mul(x.get_mpz_t(), x.get_mpz_t(), p.get_mpz_t());
                mpz_mul(produkt.get_mpz_t(), l.get_mpz_t(), r.get_mpz_t());
                mpz_sub(x.get_mpz_t(), x.get_mpz_t(), produkt.get_mpz_t());
                // mpz_divexact is correct only for divisions without remainder, which holds here
                // because `vorher` is the previous pivot of Bareiss' scheme.
                mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), vorher.get_mpz_t());
                return true;
            });
    return det;
}

}  // namespace detail

namespace {

// 0! .. MaxKanten!
const Ganzzahl& Fakultaet(int n) {
    // Built once, at the first call. Callers ask for raus_[b] - 1 of a letter with an arrow out,
    // so the index is not negative, even with the extra arrow that Rest counts in.
    static const std::vector<Ganzzahl> tafel = [] {
        std::vector<Ganzzahl> t(MaxKanten + 2);
        t[0] = 1;
        for (int i = 1; i < static_cast<int>(t.size()); ++i) {
            t[i] = t[i - 1] * i;
        }
        return t;
    }();
    return tafel[n];
}

}  // namespace

Pfeilzaehler::Pfeilzaehler(const TGraph& g) {
    const detail::Kantenindex index(g);
    anzBuchstaben_ = index.AnzBuchstaben();
    anzKanten_ = index.AnzKanten();
    for (int b = 0; b < anzBuchstaben_; ++b) {
        buchstabe_.push_back(index.BuchstabeVon(static_cast<detail::BuchstabenId>(b)));
    }
    // Arrows are added by rising index, and this order fixes how Weg and Nummer number the walks.
    kantenAus_.resize(anzBuchstaben_);
    for (int k = 0; k < anzKanten_; ++k) {
        anfang_.push_back(index.Anfang(k));
        ende_.push_back(index.Ende(k));
        kantenAus_[index.Anfang(k)].push_back(k);
    }
    Beginne(KeinBuchstabe);
}

// Puts every arrow back and recounts, so that a count or walk does not depend on what an earlier
// Weg or Nummer took. Returns the index of `start`, or -1 for KeinBuchstabe and for a letter that
// is not listed.
int Pfeilzaehler::Beginne(Buchstabe start) {
    vielfach_.assign(static_cast<std::size_t>(anzBuchstaben_) * anzBuchstaben_, 0);
    raus_.assign(anzBuchstaben_, 0);
    rein_.assign(anzBuchstaben_, 0);
    benutzt_.assign(anzKanten_, false);
    for (int k = 0; k < anzKanten_; ++k) {
        ++Vielfach(anfang_[k], ende_[k]);
        ++raus_[anfang_[k]];
        ++rein_[ende_[k]];
    }
    uebrig_ = anzKanten_;
    const auto it = std::find(buchstabe_.begin(), buchstabe_.end(), start);
    return start == KeinBuchstabe || it == buchstabe_.end()
               ? -1
               : static_cast<int>(it - buchstabe_.begin());
}

// Takes an arrow out of the rest. The arrow must still be free, as nothing is checked here and a
// second call would count it off twice. GibZurueck is the exact reverse.
void Pfeilzaehler::Nimm(int kante) {
    benutzt_[kante] = true;
    --Vielfach(anfang_[kante], ende_[kante]);
    --raus_[anfang_[kante]];
    --rein_[ende_[kante]];
    --uebrig_;
}

void Pfeilzaehler::GibZurueck(int kante) {
    benutzt_[kante] = false;
    ++Vielfach(anfang_[kante], ende_[kante]);
    ++raus_[anfang_[kante]];
    ++rein_[ende_[kante]];
    ++uebrig_;
}

// Counts the Euler circuits of the arrows left by the BEST theorem, circuits that differ only in
// where they begin counting once. The rest must be balanced; Rest and Kreise see to that. Two
// arrows from A to B and two back: the matrix is [[2]], the factorials are 1! * 1!, so there are 2
// circuits.
Ganzzahl Pfeilzaehler::KreiseDesRests() {
    // The letters the arrows left touch; in a balanced rest each has an arrow out.
    std::vector<int> beruehrt;
    for (int b = 0; b < anzBuchstaben_; ++b) {
        if (raus_[b] > 0) {
            beruehrt.push_back(b);
        }
    }
    if (beruehrt.empty()) {
        return 1;
    }
    // The Laplacian by arrows out (a loop adds to both terms and so drops out), the first
    // touched letter's row and column struck out: its determinant counts the spanning trees
    // leading towards that letter, 0 when the rest falls into pieces.
    const int n = static_cast<int>(beruehrt.size()) - 1;
    std::vector<std::int64_t> matrix(static_cast<std::size_t>(n) * n);
    for (int i = 0; i < n; ++i) {
        const int von = beruehrt[i + 1];
        for (int j = 0; j < n; ++j) {
            const int nach = beruehrt[j + 1];
            matrix[static_cast<std::size_t>(i) * n + j] =
                i == j ? raus_[von] - Vielfach(von, von) : -Vielfach(von, nach);
        }
    }
    Ganzzahl kreise = detail::Determinante(matrix, n);
    if (kreise == 0) {
        return kreise;
    }
    for (const int b : beruehrt) {
        // The spanning tree fixes the last arrow out of each letter but the root; the other arrows
        // out can be used in any order.
        kreise *= Fakultaet(raus_[b] - 1);
    }
    return kreise;
}

// The number of walks over all free arrows that start at letter `bei`, 1 when none is left. The
// counters are changed on the way but are as before on return.
Ganzzahl Pfeilzaehler::Rest(int bei) {
    if (uebrig_ == 0) {
        return 1;
    }
    int start = -1;
    int ende = -1;
    for (int b = 0; b < anzBuchstaben_; ++b) {
        const int ueberschuss = raus_[b] - rein_[b];
        if (ueberschuss == 0) {
            continue;
        }
        // At most one letter may have one arrow more out and one have one more in; a second such
        // letter or a larger difference rules out every walk. The differences add up to 0, so a
        // start found here implies an end.
        if (ueberschuss == 1 && start < 0) {
            start = b;
        } else if (ueberschuss == -1 && ende < 0) {
            ende = b;
        } else {
            return 0;
        }
    }
    if (start < 0) {
        // In a balanced rest each circuit can be cut open before any of the arrows out of `bei`,
        // giving that many walks. With 2 circuits and 2 arrows out there are 4.
        return raus_[bei] == 0 ? Ganzzahl(0) : KreiseDesRests() * raus_[bei];
    }
    if (start != bei) {
        return 0;
    }
    // The extra arrow from the end back to the start closes every path to one circuit.
    ++Vielfach(ende, start);
    ++raus_[ende];
    ++rein_[start];
    Ganzzahl wege = KreiseDesRests();
    --Vielfach(ende, start);
    --raus_[ende];
    --rein_[start];
    // No factor here: each circuit holds the extra arrow once, and cutting it out there leaves
    // exactly one walk.
    return wege;
}

// Counts once per starting letter and keeps the result, which depends only on the graph. Beginne
// runs first in any case, so Rest sees all arrows free.
Wegzahl Pfeilzaehler::Zaehle(Buchstabe start) {
    const int bei = Beginne(start);
    if (bei < 0) {
        return {0, true};
    }
    if (const auto it = ergebnis_.find(bei); it != ergebnis_.end()) {
        return it->second;
    }
    return ergebnis_.emplace(bei, Wegzahl{Rest(bei), true}).first->second;
}

// Unlike Zaehle, this counts a circuit once, whatever letter it is begun at.
Ganzzahl Pfeilzaehler::Kreise() {
    Beginne(KeinBuchstabe);
    for (int b = 0; b < anzBuchstaben_; ++b) {
        if (raus_[b] != rein_[b]) {
            return 0;
        }
    }
    return KreiseDesRests();
}

// Lists each free arrow out of `bei`, by rising index, with the number of walks that begin with
// it. `alle` must be the count for `bei` in the current state, because shares are derived from it.
// The counters end up unchanged.
void Pfeilzaehler::WegeJePfeil(int bei, const Ganzzahl& alle,
                               std::vector<std::pair<int, Ganzzahl>>& wege) {
    wege.clear();
    std::vector<int> frei;
    for (const int k : kantenAus_[bei]) {
        if (!benutzt_[k]) {
            frei.push_back(k);
        }
    }
    if (frei.empty()) {
        return;
    }
    const bool ausgeglichen = raus_[bei] == rein_[bei];
    // The walks that begin with an arrow depend only on where it leads. All but one letter
    // are counted; the last one's share is what is left of `alle`.
    std::vector<int> ziele;
    for (const int k : frei) {
        if (std::find(ziele.begin(), ziele.end(), ende_[k]) == ziele.end()) {
            ziele.push_back(ende_[k]);
        }
    }
    std::vector<Ganzzahl> jeZiel(ziele.size());
    if (ausgeglichen) {
        // Every arrow out of a letter of a balanced rest begins ec(rest) walks (see the header).
        const Ganzzahl jeder = alle / raus_[bei];
        std::fill(jeZiel.begin(), jeZiel.end(), jeder);
    } else {
        Ganzzahl gezaehlt = 0;
        for (std::size_t z = 0; z + 1 < ziele.size(); ++z) {
            const int k = *std::find_if(frei.begin(), frei.end(),
                                        [&](int kante) { return ende_[kante] == ziele[z]; });
            Nimm(k);
            jeZiel[z] = Rest(ziele[z]);
            GibZurueck(k);
            // The arrow must be given back first, so that Vielfach includes it among the parallel
            // arrows, which all have the same share.
            gezaehlt += jeZiel[z] * Vielfach(bei, ziele[z]);
        }
        // With arrows 0 and 1 from A to B and 2 from B to A, `alle` at A is 2 and B is the only
        // target, so each arrow gets (2 - 0) / 2 = 1 without another determinant.
        jeZiel.back() = (alle - gezaehlt) / Vielfach(bei, ziele.back());
    }
    for (const int k : frei) {
        const auto z = std::find(ziele.begin(), ziele.end(), ende_[k]) - ziele.begin();
        wege.emplace_back(k, jeZiel[z]);
    }
}

// Finds walk number `nummer`, counted from 1, in the order of arrow indexes compared step by step.
// In the example of WegeJePfeil, number 2 skips arrow 0 with its one walk, takes arrow 1 with rank
// 1 left, then 2 and 0.
bool Pfeilzaehler::Weg(Buchstabe start, const Ganzzahl& nummer, TWeg& weg) {
    weg.Anzahl = 0;
    const Wegzahl alle = Zaehle(start);
    if (nummer < 1 || nummer > alle.Anzahl) {
        return false;
    }
    int bei = Beginne(start);
    Ganzzahl rang = nummer;
    Ganzzahl hier = alle.Anzahl;
    std::vector<std::pair<int, Ganzzahl>> wege;
    for (int schritt = 0; schritt < anzKanten_; ++schritt) {
        WegeJePfeil(bei, hier, wege);
        for (const auto& [k, anzahl] : wege) {
            // The rank stays between 1 and `hier`, so some arrow is found at each step, and one
            // that begins no walk is passed over.
            if (rang <= anzahl) {
                weg.Schritte[schritt] = {buchstabe_[bei], buchstabe_[ende_[k]]};
                weg.KanteJeSchritt[schritt] = k;
                Nimm(k);
                bei = ende_[k];
                hier = anzahl;
                break;
            }
            rang -= anzahl;
        }
    }
    weg.Anzahl = anzKanten_;
    return true;
}

// The reverse of Weg: the number of the walk given by its arrow indexes, or 0 when it is no
// complete walk from `start`. The arrows 1, 2, 0 above give 1 + 1 = 2.
Ganzzahl Pfeilzaehler::Nummer(Buchstabe start, const std::vector<int>& kanten) {
    const Wegzahl alle = Zaehle(start);
    if (alle.Anzahl == 0 || static_cast<int>(kanten.size()) != anzKanten_) {
        return 0;
    }
    int bei = Beginne(start);
    Ganzzahl hier = alle.Anzahl;
    Ganzzahl nummer = 1;
    std::vector<std::pair<int, Ganzzahl>> wege;
    for (const int genommen : kanten) {
        WegeJePfeil(bei, hier, wege);
        bool gefunden = false;
        for (const auto& [k, anzahl] : wege) {
            if (k == genommen) {
                if (anzahl == 0) {
                    return 0;  // a start that leaves the rest unwalkable
                }
                Nimm(k);
                bei = ende_[k];
                hier = anzahl;
                gefunden = true;
                break;
            }
            // All walks that begin with a lower arrow at this step come before the given one.
            nummer += anzahl;
        }
        // The arrow does not leave the current letter or is already used. Indexes from `kanten`
        // are only compared, so unknown ones end here too.
        if (!gefunden) {
            return 0;
        }
    }
    return nummer;
}

}  // namespace eulerkreis
