/*
 * Looks up nodes and general-link properties in the current database for the link tables, turning
 * keys into cell texts and names into keys. Without a database the lookups find nothing and give
 * empty or zero results.
 */
#include "tables/model/boundaries/TBLinkColumns.h"

#include <algorithm>
#include <strings.h>
#include <vector>

#include "CClassNllp.h"
#include "CClassPont.h"
#include "framework/CTBCommonWnd.h"
#include "framework/TBCellText.h"

namespace TBLinkColumns {

CClassPont* Pont() {
  CDataBase* pDB = CTBCommonWnd::GetDB();
  return pDB ? pDB->Get<CClassPont>() : nullptr;
}

CClassNllp* Nllp() {
  CDataBase* pDB = CTBCommonWnd::GetDB();
  return pDB ? pDB->Get<CClassNllp>() : nullptr;
}

void WriteNodeNumber(const CTBCommonWnd& t, UINT nPontKey, std::string& out, bool bEmptyForZero) {
  // This return leaves out untouched, so the cell is empty only if the caller passed an empty
  // string.
  if (!nPontKey && bEmptyForZero) return;
  CClassPont* pPont = Pont();
  UINT no = pPont ? pPont->GetPontNoByKey(nPontKey) : 0;
  if (!no) no = (UINT)t.GetPontNoByDeletedKey(nPontKey);
  TBCellText::Int32(out, (int)no);
}

CString PropertyList() {
  CString list;
  CClassNllp* pNllp = Nllp();
  if (!pNllp) return list;
  std::vector<std::pair<int, UINT>> order;   // (sequence, key)
  for (const auto& kv : pNllp->GetRecords()) order.emplace_back(kv.second.nSeq, kv.first);
  // Pairs compare by sequence, then key: (2,5), (1,9), (2,3) become (1,9), (2,3), (2,5), so the
  // list does not depend on the order of the records.
  std::stable_sort(order.begin(), order.end());
  for (const auto& [seq, key] : order) list += pNllp->Find(key)->strName + "\n";
  return list;
}

UINT PropertyKey(const CString& strName) {
  CClassNllp* pNllp = Nllp();
  if (!pNllp || strName.IsEmpty()) return 0;
  return pNllp->FindKey([&](const T_NLLP_D& r) { return strcasecmp(r.strName, strName) == 0; });
}

CString PropertyName(UINT nKey) {
  CClassNllp* pNllp = Nllp();
  const T_NLLP_D* p = pNllp && nKey ? pNllp->Find(nKey) : nullptr;
  return p ? p->strName : CString();
}

}  // namespace TBLinkColumns
