#include "graph.h"
#include "kantenindex.h"

namespace eulerkreis {

bool PruefeEulerkreis(TGraph G) {
    return detail::Kantenindex(G).HatEulerkreis();
}

}  // namespace eulerkreis
