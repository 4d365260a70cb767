// CPostCtrl4PerformDgn: the performance-based design results as the result
// tables read them (the "perfCon", "perfStl" and "perfDrift" rows of the
// results' "design" block, CPostDesignPerform), in the current units. The
// result controller holds one reader for its document
// (CPostCtrl::GetPerformDgnCtrl); its reads are logged and can be made to
// fail through the owning CPostCtrl, as its other readers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "CString.h"
#include "DBTypes.h"
#include "TDesignPerform.h"

class CDBDoc;
class CPostCtrl;

class CPostCtrl4PerformDgn {
 public:
  explicit CPostCtrl4PerformDgn(CDBDoc* pDoc, CPostCtrl* pOwner = nullptr) : m_pDoc(pDoc), m_pOwner(pOwner) {}
  // 1 with the member's result; 0 with the record initialised when it has
  // none.
  int ReadPerformDesignCapaCon(UINT nMemb, T_RPFC_D& rec);
  int ReadPerformDesignCapaStl(UINT nMemb, T_RPFS_D& rec);
  int ReadPerformDesignDrift(UINT nMemb, T_RPFD_D& rec);
  // Nonzero for the member types the drift check takes: columns (101)
  // and wall panels (209).
  int CheckMembType_PerformDgnDrft(int nMembType) const;
  // Per earthquake level (frequent, moderate, rare) the pushover cases
  // whose curve reaches the level's target roof displacement (a step of
  // "perfSteps") and those whose curve the target lies beyond (step 0),
  // each by its name, in case key order; beside each case beyond, why its
  // analysis ended before its target (its stop line; empty when it ran to
  // its end). 0 with all empty where the results hold no level steps.
  struct LevelCases {
    std::vector<CString> reached, beyond;
    std::vector<std::string> beyondStops;
  };
  int ReadPerformLevelCases(std::array<LevelCases, 3>& out);

 private:
  CDBDoc* m_pDoc;
  CPostCtrl* m_pOwner;
};
