#include "graph.h"
#include "kantenbild.h"

namespace eulerkreis {

bool PruefeEulerkreis(TGraph G) {
    return detail::Kantenbild(G).HatEulerkreis();
}

}  // namespace eulerkreis
