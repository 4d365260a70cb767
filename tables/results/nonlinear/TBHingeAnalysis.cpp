#include "tables/results/nonlinear/TBHingeAnalysis.h"

#include "CClassPPhgt.h"
#include "CMDBCtrl.h"
#include "tables/results/nonlinear/TBHingeMemberKind.h"

namespace {

template <class Table>
bool Connect_HingeAnalysis(CMDBCtrl* pMDB, Table& t) {
  return pMDB && t.ConnectToDB(pMDB->GetDBPost());
}

}  // namespace

int TBHingeAnalysis::AssignedMembers(CMDBCtrl* pMDB, const TBHingeMemberKind& kind, CArray<UINT>& keys) const {
  const CArray<int> types = kind.TypeList();
  if (IsPushover()) {
    CClassPPhgt t;
    if (Connect_HingeAnalysis(pMDB, t)) return t.GetAssignedMembList(types, keys);
  } else {
    CClassPIehp t;
    if (Connect_HingeAnalysis(pMDB, t)) return t.GetAssignedMembList(types, keys);
  }
  keys.RemoveAll();
  return 0;
}

int TBHingeAnalysis::FilteredHingeCount(CMDBCtrl* pMDB, const CArray<UINT>& stories, const CArray<UINT>& membs,
                                        int nSelector) const {
  if (IsPushover()) {
    CClassPPhgt t;
    return Connect_HingeAnalysis(pMDB, t) ? t.GetFilteredHingeCount(stories, membs, nSelector) : 0;
  }
  CClassPIehp t;
  return Connect_HingeAnalysis(pMDB, t) ? t.GetFilteredHingeCount(stories, membs, nSelector) : 0;
}
