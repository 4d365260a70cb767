/*
 * Handles the temperature and self-weight loads of static load cases that are being deleted. Nodal
 * temperatures are looked up for the cases before any step is appended, so a refusal adds no
 * steps. The deletions of the cases themselves should already be in the transaction, because the
 * refusal takes its change number from them.
 */
#include "DBTempLoads.h"

#include <string>

#include "CClassPont.h"
#include "CClassPtmp.h"
#include "CClassStld.h"
#include "CClassStmp.h"
#include "CClassSwgt.h"
#include "DB_CDataBase.h"

namespace {

// "load case TU holds the nodal temperatures at nodes 12, 13, 14": the
// first few nodes by record key, then how many in all.
std::string HeldTemperatures(DB_CDataBase& db, const T_STLD_D& stld, const std::vector<UINT>& temps) {
  const CClassPtmp* pPtmp = db.Get<CClassPtmp>();
  const CClassPont* pPont = db.Get<CClassPont>();
  constexpr size_t kNamed = 5;
  std::string nodes;
  for (size_t i = 0; i < temps.size() && i < kNamed; ++i) {
    const T_PTMP_D* p = pPtmp->Find(temps[i]);
    // A node whose record or table can't be found is shown as 0. With seven temperatures, five
    // nodes are named and then "... (7 in all)".
    const UINT no = p && pPont ? pPont->GetPontNoByKey(p->nPontK) : 0;
    nodes += (i ? ", " : "") + std::to_string(no);
  }
  std::string why = "load case " + stld.strName.str() + " holds the nodal temperature" +
                    (temps.size() > 1 ? "s at nodes " : " at node ") + nodes;
  if (temps.size() > kNamed) why += ", ... (" + std::to_string(temps.size()) + " in all)";
  return why + "; delete them first";
}

}  // namespace

BOOL DBCascadeStldToTempLoads(DB_CDataBase& db, const std::vector<UINT>& deletedCases, CDBTxn& txn) {
  const CClassStld* pStld = db.Get<CClassStld>();
  if (CClassPtmp* pPtmp = db.Get<CClassPtmp>())
    for (UINT k : deletedCases) {
      const std::vector<UINT> temps = pPtmp->GetKeysOfStld(k);
      if (temps.empty()) continue;
      int nItem = -1;
      // Finds the change that deletes this case; without a match, -1 makes the refusal name no
      // change.
      for (const DBTxnStep& s : txn.Steps())
        if (s.pClass == pStld && s.nKind == DBTXN_DEL && s.nOldKey == k) nItem = s.nItem;
      T_STLD_D stld;
      if (pStld) pStld->Get(k, stld);
      return txn.Refuse(HeldTemperatures(db, stld, temps), nItem);
    }
  if (CClassSwgt* pSwgt = db.Get<CClassSwgt>())
    for (UINT k : deletedCases)
      for (UINT s : pSwgt->GetKeysOfStld(k)) pSwgt->AppendDeleteStep(s, txn);
  // System temperatures are stored under the load case's own key, so there is at most one per
  // case.
  if (CClassStmp* pStmp = db.Get<CClassStmp>())
    for (UINT k : deletedCases)
      if (pStmp->Exist(k)) pStmp->AppendDeleteStep(k, txn);
  return TRUE;
}
