#include "CDBLib.h"

namespace {

struct TypePair {
  int nCase;
  int nComb;
};
constexpr TypePair kPairs[] = {{1, 1},   {4, 4},   {5, 5},   {9, 9},   {16, 16}, {17, 17}, {18, 18},
                               {26, 26}, {28, 28}, {29, 29}, {10, 7},  {30, 8}};

}  // namespace

int CDBLib::GetLoadCombTypeByLoadCaseType(int nLoadCaseType, int& nCombType) {
  for (const TypePair& p : kPairs)
    if (p.nCase == nLoadCaseType) {
      nCombType = p.nComb;
      return 1;
    }
  return 0;
}

int CDBLib::GetLoadCaseTypeByLoadCombType(int nCombType, int& nLoadCaseType) {
  for (const TypePair& p : kPairs)
    if (p.nComb == nCombType) {
      nLoadCaseType = p.nCase;
      return 1;
    }
  return 0;
}
