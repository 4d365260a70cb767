#include "CClassStld.h"

#include "CClassArld.h"
#include "CClassCivilLoads.h"
#include "CClassLnld.h"
#include "CClassNodeLoads.h"
#include "DBTempLoads.h"
#include "DBTransaction.h"

const char* const* CClassStld::TypeCodes() {
  static const char* const codes[] = {"D",   "L",   "W",   "E",   "EV",  "T",  "EP",
                                      "WP",  "GWU", "GWE", "NWU", "NWL", "NWE", "TU",
                                      "TD",  "WDL", "WWL", "NDL", "NWN", nullptr};
  return codes;
}

// Each table's records of each deleted case, table by table, every table
// finding them through its index.
BOOL CClassStld::OnBuildTxn(CDBTxn& txn) {
  std::vector<UINT> deleted;
  for (const DBTxnStep& s : txn.Steps())
    if (s.pClass == this && s.nKind == DBTXN_DEL) deleted.push_back(s.nOldKey);
  if (deleted.empty() || !m_pDB) return TRUE;
  auto cascade = [&](auto* pCls) {
    if (!pCls) return;
    for (UINT k : deleted)
      for (UINT r : pCls->GetKeysOfStld(k)) pCls->AppendDeleteStep(r, txn);
  };
  // Civil-defence loads (in class-id order), then area loads.
  DBForEachCivilLoadClass(*m_pDB, cascade);
  cascade(m_pDB->Get<CClassArld>());
  // Node loads and imposed displacements.
  cascade(m_pDB->Get<CClassPtld>());
  cascade(m_pDB->Get<CClassSdsp>());
  // Line and column loads.
  if (auto* pLnld = m_pDB->Get<CClassLnld>()) pLnld->AppendCaseDeletes(deleted, txn);
  if (auto* pCmld = m_pDB->Get<CClassCmld>()) pCmld->AppendCaseDeletes(deleted, txn);
  // Self-weight and system temperatures. Nodal temperatures sit under a
  // case their table never shows: the case stays while it holds any, so
  // that they do not leave unseen.
  if (!DBCascadeStldToTempLoads(*m_pDB, deleted, txn)) return FALSE;
  // ---- Further load tables add their records here, in class-id order. ----
  return TRUE;
}
