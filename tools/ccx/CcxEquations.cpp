#include "CcxEquations.h"

#include "CcxDeck.h"

std::string CcxEquationCards(const std::vector<CcxEquation>& eqs) {
  if (eqs.empty()) return "";
  std::string o = "*EQUATION\n";
  for (const CcxEquation& e : eqs) {
    o += CcxFmt("%zu\n", e.size());
    // At most four terms a line, as the solver reads them.
    for (size_t i = 0; i < e.size(); ++i)
      o += CcxFmt("%d, %d, %.9g%s", e[i].nNode, e[i].nDof, e[i].dCoef, i % 4 == 3 || i + 1 == e.size() ? "\n" : ", ");
  }
  return o;
}
