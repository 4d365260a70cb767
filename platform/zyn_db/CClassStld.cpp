#include "CClassStld.h"

#include <vector>

#include "DBTempLoads.h"

const char* const* CClassStld::TypeCodes() {
  static const char* const codes[] = {"D",   "L",   "W",   "E",   "EV",  "T",  "EP",
                                      "WP",  "GWU", "GWE", "NWU", "NWL", "NWE", "TU",
                                      "TD",  "WDL", "WWL", "NDL", "NWN", nullptr};
  return codes;
}

BOOL CClassStld::OnBuildTxn(CDBTxn& txn) {
  std::vector<UINT> deleted;
  for (const DBTxnStep& s : txn.Steps())
    if (s.pClass == this && s.nKind == DBTXN_DEL) deleted.push_back(s.nOldKey);
  if (deleted.empty() || !m_pDB) return TRUE;

  // Temperatures and self-weight of the deleted cases. Nodal temperatures
  // sit under a case their table never shows: the case stays while it
  // holds any, so that they do not leave unseen.
  return DBCascadeStldToTempLoads(*m_pDB, deleted, txn);
}
