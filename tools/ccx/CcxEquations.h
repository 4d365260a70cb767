// Linear constraints between the deck's degrees of freedom, written as the
// solver's *EQUATION cards: the sum of coef * u(node, dof) over the terms is
// 0. The solver eliminates the first term's degree of freedom, so no two
// equations may start on the same one and a held degree of freedom may not
// start one. dof 1-3 translations, 4-6 rotations, in global axes.
#pragma once

#include <string>
#include <vector>

struct CcxTerm {
  int nNode = 0;
  int nDof = 0;
  double dCoef = 0.0;
};
using CcxEquation = std::vector<CcxTerm>;

// The *EQUATION cards of eqs, in order; nothing for none.
std::string CcxEquationCards(const std::vector<CcxEquation>& eqs);
