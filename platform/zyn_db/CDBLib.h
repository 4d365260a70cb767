// CDBLib: conversions between the load-type codes the result lists use for
// a load case and the combination type codes stored with a load case in
// records that name it (the 0.2Q0 factors).
//
//   load type  1 static, 4 spectrum, 5 linear time history, 9, 16, 17
//              pushover, 18, 26, 28, 29 nonlinear time history: the same code
//   load type 10 load combination          <-> combination type 7
//   load type 30 combination of ES cases   <-> combination type 8
#pragma once

#include "DBTypes.h"

class CDBLib {
 public:
  // Nonzero with the code written; 0 for a code without a counterpart,
  // the output then left as it was.
  static int GetLoadCombTypeByLoadCaseType(int nLoadCaseType, int& nCombType);
  static int GetLoadCaseTypeByLoadCombType(int nCombType, int& nLoadCaseType);
};
