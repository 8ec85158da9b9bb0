/*
 * Writes a trail as text, three characters a step; Anzahl is first clamped to 0..MaxSchritte, so a
 * negative count gives an empty string.
 */
#include <algorithm>

#include "graph.h"

namespace eulerkreis {

std::u32string WegAlsText(const TWeg& W) {
    std::u32string text;
    const int anzahl = std::clamp<int>(W.Anzahl, 0, MaxSchritte);
    text.reserve(3 * static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        text += W.Schritte[i].Von;
        text += W.Schritte[i].Nach;
        text += U'-';
    }
    return text;
}

}  // namespace eulerkreis
