/*
 * Base code of the beam and slab deflection tables: it chooses the members, writes the leading
 * cells of a row and turns deflections into span fractions. Initialize fetches the database and
 * design pointers, GetRecordKeys fills the record key list, and ActiveMakeCustom reduces that list
 * to m_aShown, which fixes the number of records. BeginLoad then makes one shown member current,
 * and LeadTexts and SeqOf supply its member and story data. The pointers may be null, so the
 * methods test them before use.
 */
#include "tables/results/design/CTBPostDgnDeflectionDS.h"

#include <algorithm>
#include <cmath>

#include "CClassPMemb.h"
#include "CClassPStor.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMathFunc.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "framework/CTBPostStoryDS.h"
#include "tables/results/TBResultColumns.h"

CTBPostDgnDeflectionDS::CTBPostDgnDeflectionDS(int nIndex, int nRemarkField) : m_nRemarkField(nRemarkField) {
  m_nKind = nIndex;
  m_nKeyType = 3;
  m_bLoadCaseList = 0;
  m_bStepList = 0;
}

int CTBPostDgnDeflectionDS::Initialize(CTBCore* pCore) {
  // The base runs first, because the lines below read the inherited m_pMDBCtrl and m_pDoc.
  const int nResult = CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  m_bNoResult = 0;
  CDataBase* pPost = m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr;
  m_pPMemb = pPost ? pPost->Get<CClassPMemb>() : nullptr;
  m_pPStor = pPost ? pPost->Get<CClassPStor>() : nullptr;
  m_pDgn = m_pDoc && m_pDoc->GetPostCtrl() ? m_pDoc->GetPostCtrl()->GetDgnCtrl() : nullptr;
  return nResult;
}

CString CTBPostDgnDeflectionDS::RelativeFraction(double L, double R) {
  CString s;
  // Guards the division below; a deflection this small has no meaningful fraction and reads "1/0".
  if (std::fabs(R) < 1e-10) {
    s.Format("1/%ld", 0L);
    return s;
  }
  // The sign of the quotient picks the form: L = 6000 with R = -12 gives q = -500 and "1/500",
  // while R = 12 gives "-1/500".
  const long q = (long)CMathFunc::mathRoundOff(L / R, 1);
  // The cap applies to positive quotients alone: L = 6000 with R = 0.1 gives 60000 and reads
  // "-1/9999".
  if (q > 9999) s.Format("-1/%ld", 9999L);
  else if (q > 0) s.Format("-1/%ld", q);
  else s.Format("1/%ld", -q);
  return s;
}

CString CTBPostDgnDeflectionDS::AllowFraction(double L, double D, long nCap) {
  long n = std::fabs(D) < 1e-10 ? 0 : (long)CMathFunc::mathRoundOff(L / D, 1);
  // With L = 6000, D = 10 and nCap = 500, the quotient 600 is cut to 500 and the text is "1/500".
  if (nCap > 0) n = std::min(n, nCap);
  CString s;
  s.Format("1/%ld", n < 0 ? -n : n);
  return s;
}

bool CTBPostDgnDeflectionDS::LeadTexts(UINT nMemb, CString* pTexts) const {
  using namespace TBResultColumns;
  const T_PMEMB_D* pm = m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
  if (!pm || !CDBDoc::m_pDBDoc) return false;
  SetInt(pTexts[0], nMemb);
  // Without a story table the name cell is left untouched and the level is written as 0.
  double dLevel = 0;
  if (m_pPStor) {
    pTexts[1] = m_pPStor->GetNameWithModule(pm->nStorK);
    m_pPStor->GetStorTopLevel(pm->nStorK, dLevel);
  }
  SetReal(pTexts[2], dLevel);
  return true;
}

int CTBPostDgnDeflectionDS::SeqOf(UINT nMemb) const {
  const T_PMEMB_D* pm = m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
  return pm && m_pPStor ? m_pPStor->GetSeqConsiderModule(pm->nStorK) : 0;
}

UINT CTBPostDgnDeflectionDS::BeginLoad(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  m_nCurRec = n;
  // The flag stays set if the load stops half-way; within this class only Initialize clears it. A
  // rejected n returns earlier and leaves the previous record current.
  m_bNoResult = 1;
  return m_aShown[n - 1];
}

void CTBPostDgnDeflectionDS::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  if (!m_pCore || m_pCore->GetRecCtrl()->GetFldID(nRow, nCol) != m_nRemarkField) return;
  // The Remark text as the row shows it (the record's texts: reading the
  // grid cell would ask for this style again).
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  const std::vector<CString>* pTexts = nRec ? m_pCore->GetRecordTexts(nRec) : nullptr;
  if (!pTexts || (int)pTexts->size() < m_nRemarkField) return;
  // The remark is compared with the loaded NG string, so a row's text must come from that same
  // string to be styled as failing.
  TBStoryFrame::RemarkStyle(style, (*pTexts)[(size_t)m_nRemarkField - 1] == CMsgDll::LoadStr("IDS_TB_RESULTVIEW_NG"));
}

void CTBPostDgnDeflectionDS::FillKeyList(CArray<UINT>& keys) {
  keys.RemoveAll();
  if (!m_bDlgOpened || !m_pPMemb) return;
  m_pPMemb->GetKeyList(keys);
  auto& v = keys.vec();
  v.erase(std::remove_if(v.begin(), v.end(),
                         [&](UINT k) {
                           const T_PMEMB_D* pm = m_pPMemb->Find(k);
                           return pm && !(IsOwnType(pm->nType) && Offered(k, pm->nType));
                         }),
          v.end());
}

void CTBPostDgnDeflectionDS::GetRecordKeys(CArray<UINT>& keys) {
  // Once built, the inherited list is handed back as it stands, so a selection stored in it is not
  // overwritten by a fresh scan.
  if (m_bKeyListBuilt) {
    keys.Copy(m_aRecordKeys);
    return;
  }
  keys.RemoveAll();
  if (m_pPMemb) m_pPMemb->GetKeyList(keys);
  auto& v = keys.vec();
  v.erase(std::remove_if(v.begin(), v.end(),
                         [&](UINT k) {
                           const T_PMEMB_D* pm = m_pPMemb->Find(k);
                           return pm && !Offered(k, pm->nType);
                         }),
          v.end());
  m_aRecordKeys.Copy(keys);
  m_bKeyListBuilt = 1;
}

void CTBPostDgnDeflectionDS::ActiveMakeCustom(TB_ACTIVE_PARAM*) {
  m_aShown.RemoveAll();
  // Works from the record key list, which must be filled beforehand; Offered is not asked again
  // here.
  for (int i = 0; i < m_aRecordKeys.GetSize(); ++i) {
    const T_PMEMB_D* pm = m_pPMemb ? m_pPMemb->Find(m_aRecordKeys[i]) : nullptr;
    if (pm && IsOwnType(pm->nType)) m_aShown.Add(m_aRecordKeys[i]);
  }
}
