/*
 * Serves tables with one record per mode. Initialize fixes the mode count, LoadResultRecord makes
 * a mode current and has the derived class read it, and GetRecordTexts writes that mode's number
 * and the values the derived class holds.
 */
#include "tables/results/modes/CTBPostModeBase.h"

#include "CClassPEigv.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CTBCore.h"

CTBPostModeBase::CTBPostModeBase() { m_nKeyType = 1; }

CPostCtrl* CTBPostModeBase::Post() const { return m_pDoc ? m_pDoc->GetPostCtrl() : nullptr; }

int CTBPostModeBase::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurMode = 0;
  CClassPEigv eigv;
  // Without a database or a connection the count is 0, so the table has no records.
  m_nModeCount = m_pMDBCtrl && eigv.ConnectToDB(m_pMDBCtrl->GetDBPost()) ? eigv.GetNumEigv() : 0;
  return 1;
}

void CTBPostModeBase::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, Columns(), (int)Columns().size());
}

int CTBPostModeBase::UserDefinedInit() {
  const int C = (int)Columns().size();
  TBResultColumns::SetHeaderHeight(m_pCore, 32);
  TBResultColumns::ApplyCellStyles(m_pCore, {1, C, 1, 0, 2, C});
  TBResultColumns::ApplyTablePreference(m_pCore, GetTableName());
  m_pCore->GetSort()->AddSortInfo(1, 1);
  return 1;
}

int CTBPostModeBase::LoadResultRecord(int n) {
  if (n < 1 || n > m_nModeCount) return 0;
  // Set before the read, so after a failed one the texts still carry this mode's number; an n out
  // of range leaves the earlier mode current.
  m_nCurMode = n;
  CPostCtrl* pPost = Post();
  return pPost ? ReadMode(*pPost, n) : 0;
}

void CTBPostModeBase::GetRecordTexts(CString* pTexts) {
  if (m_nCurMode < 1) return;
  TBResultColumns::SetInt(pTexts[0], m_nCurMode);
  const std::span<const double> v = Values();
  // Text 0 is the mode, so value k goes to text k + 1.
  for (size_t k = 0; k < v.size(); ++k) TBResultColumns::SetReal(pTexts[k + 1], v[k]);
}
