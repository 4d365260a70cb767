/*
 * Keeps the list of links and maps record numbers onto it for the elastic-link tables. Record keys
 * come from the result database or from the selection dialog, and load entries from the base
 * class's parallel lists. Derived tables call RecordAt both to load a record and to write it, so
 * the two agree on link and load entry.
 */
#include "tables/results/links/CTBPostStekBase.h"

#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "tables/results/TBThisResults.h"

const char* const CTBPostStekBase::kForceI[6] = {"IDS_TB_POSTDISP_Axial_i",    "IDS_TB_POSTDISP_Shear_y_i",
                                                 "IDS_TB_POSTDISP_Shear_z_i",  "IDS_TB_POSTDISP_Torsion_i",
                                                 "IDS_TB_POSTDISP_Moment_y_i", "IDS_TB_POSTDISP_Moment_z_i"};
const char* const CTBPostStekBase::kForceJ[6] = {"IDS_TB_POSTDISP_Axial_j",    "IDS_TB_POSTDISP_Shear_y_j",
                                                 "IDS_TB_POSTDISP_Shear_z_j",  "IDS_TB_POSTDISP_Torsion_j",
                                                 "IDS_TB_POSTDISP_Moment_y_j", "IDS_TB_POSTDISP_Moment_z_j"};

CTBPostStekBase::CTBPostStekBase(int nKind) {
  m_nKind = nKind;
  m_nKeyType = 0;
}

int CTBPostStekBase::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  return 1;
}

void CTBPostStekBase::MakeRecords() { FillKeyList(m_aRecordKeys); }

void CTBPostStekBase::FillKeyList(CArray<UINT>& keys) {
  // Emptied first, so a database that cannot be opened gives an empty list instead of old keys.
  keys.RemoveAll();
  CClassPElnk links;
  if (m_pMDBCtrl && links.ConnectToDB(m_pMDBCtrl->GetDBPost())) links.GetKeyList(keys);
}

int CTBPostStekBase::FillActiveObjects(TB_ACTIVE_PARAM* p) {
  p->showObjects = 1;
  p->objects.caption = CMsgDll::LoadStr("IDS_TB_POSTDISP_STEK_NO");
  p->objects.kind = m_nKeyType;
  // The dialog gets all links anew from the database, but its chosen ones from the current record
  // keys.
  FillKeyList(p->objects.allKeys);
  p->objects.chosenKeys.Copy(m_aRecordKeys);
  return 1;
}

void CTBPostStekBase::ApplyActiveKeys(TB_ACTIVE_PARAM* p) {
  if (p->showObjects) m_aRecordKeys.Copy(p->objects.chosenKeys);
}

int CTBPostStekBase::GetResultRecordCount() { return (int)(m_aRecordKeys.GetSize() * m_aLoadKeys.GetSize()); }

bool CTBPostStekBase::RecordAt(int n, UINT& nLink, int& nEntry) {
  // This test also guards the division below: without load entries the count is 0 and every n is
  // turned away before L = 0 is used.
  if (n < 1 || n > GetResultRecordCount()) return false;
  const int L = (int)m_aLoadKeys.GetSize();
  // With 3 load entries, record 5 gives (5 - 1) / 3 = 1 and (5 - 1) % 3 = 1: the second link under
  // its second entry.
  nLink = m_aRecordKeys[(n - 1) / L];
  nEntry = (n - 1) % L;
  return true;
}

BOOL CTBPostStekBase::ReadLink(UINT nLink, T_PELNK_D& rec) const {
  CClassPElnk links;
  rec.Initialize();
  return m_pMDBCtrl && links.ConnectToDB(m_pMDBCtrl->GetDBPost()) && links.Get(nLink, rec);
}

void CTBPostStekBase::AddForceFields(int nRecRow, int nFirstCol, const char* const titles[6], bool bTimes) {
  // With times, each force takes two columns: from column 7 the forces stand in 7, 9, up to 17 and
  // their times in 8 to 18.
  const int step = bTimes ? 2 : 1;
  for (int k = 0; k < 6; ++k) {
    const int c = nFirstCol + step * k;
    TBThisResults::AddField(m_pCore, {nRecRow, c, titles[k], 2, T_STEK_D::unit[k]});
    if (bTimes) TBThisResults::AddField(m_pCore, {nRecRow, c + 1, "IDS_TB_IEHG_TIME", 2, DBU_TIME});
  }
}
