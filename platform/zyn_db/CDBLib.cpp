#include "CDBLib.h"

namespace {

struct TypePair {
  int nCase;
  int nComb;
};
constexpr TypePair kPairs[] = {{1, 1},   {4, 4},   {5, 5},   {9, 9},   {16, 16}, {17, 17}, {18, 18},
                               {26, 26}, {28, 28}, {29, 29}, {10, 7},  {30, 8}};

int Convert(int nFrom, int TypePair::*from, int TypePair::*to, int& nTo) {
  for (const TypePair& p : kPairs)
    if (p.*from == nFrom) {
      nTo = p.*to;
      return 1;
    }
  return 0;
}

}  // namespace

int CDBLib::GetLoadCombTypeByLoadCaseType(int nLoadCaseType, int& nCombType) {
  return Convert(nLoadCaseType, &TypePair::nCase, &TypePair::nComb, nCombType);
}

int CDBLib::GetLoadCaseTypeByLoadCombType(int nCombType, int& nLoadCaseType) {
  return Convert(nCombType, &TypePair::nComb, &TypePair::nCase, nLoadCaseType);
}
