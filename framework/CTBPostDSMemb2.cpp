#include "framework/CTBPostDSMemb2.h"

#include <algorithm>
#include <set>

#include "CCheckerCtrl.h"
#include "CClassPMdul.h"
#include "CClassPMemb.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CTBCore.h"

void CTBPostDSMemb2::OnEvent(T_TB_EVENT_D* pEvent) {
  if (!pEvent || pEvent->nCode != 1 || !m_pCore) return;
  ULONG nFirst, nSecond, nThird, nFourth;
  m_pCore->GetPreRecRange(nFirst, nSecond, nThird, nFourth);
  if (pEvent->nRow != nFirst || pEvent->nCol != nSecond + 5) return;
  const CString name = m_pCore->GetValueRowCol(nFirst, nSecond + 2);
  m_nModuleKey = GetModuleKeyByName(name);
  m_pCore->GetRecCtrl()->ReadRecords();
}

int CTBPostDSMemb2::GetModuleKeyByName(LPCSTR lpszName) {
  CClassPMdul t;
  if (!m_pMDBCtrl || !t.ConnectToDB(m_pMDBCtrl->GetDBPost())) return 0;
  return (int)t.GetKey(lpszName ? lpszName : "");
}

void CTBPostDSMemb2::FillKeyList(CArray<UINT>& keys) {
  keys.RemoveAll();
  CClassPMemb t;
  if (m_pMDBCtrl && t.ConnectToDB(m_pMDBCtrl->GetDBPost())) t.GetKeyList(keys);
  FilterKeyList(&keys);
}

void CTBPostDSMemb2::FilterKeyList(CArray<UINT>* pKeys) {
  if (!pKeys) return;
  std::set<UINT> accepted;
  for (int i = 0; i < m_aMembTypes.GetSize(); ++i) accepted.insert(m_aMembTypes[i]);
  CClassPMemb t;
  const bool bMemb = m_pMDBCtrl && t.ConnectToDB(m_pMDBCtrl->GetDBPost());
  T_PMEMB_D m;
  for (int i = (int)pKeys->GetSize() - 1; i >= 0; --i) {
    if (!bMemb || !t.Get((*pKeys)[i], m)) continue;
    if (accepted.empty() || !accepted.count((UINT)m.nType)) {
      pKeys->RemoveAt(i);
      continue;
    }
    CDBDoc* pDoc = CDBDoc::m_pDBDoc;
    if (!pDoc) return;
    if (!pDoc->IsTracerMode() || pDoc->GetTableID4Checker() != 33789) continue;
    CCheckerCtrl* pChk = pDoc->GetChekCtrl();
    if (!pChk) return;
    if (!pChk->IsTracedMemb((*pKeys)[i])) pKeys->RemoveAt(i);
  }
}

namespace {
// One design-force conversion: the target reset, its two leading integers
// taken, one entry per source entry, and for each entry the working values
// of nPos positions filled from the stations, then copied in.
template <int nPos, class Dst, class Work, class Fill>
void ConvertStations(const T_FSTL_D& src, Dst& dst, Fill fill) {
  // Fill takes a station and the position it becomes.
  dst.Initialize();
  dst.nMemb = src.nMemb;
  dst.nCount = src.nCount;
  Work work[nPos];
  dst.aEntries.SetSize(src.aEntries.GetSize());
  for (int e = 0; e < src.aEntries.GetSize(); ++e) {
    for (int p = 0; p < nPos; ++p) fill(src.aEntries[e].station[p], work[p]);
    std::copy(work, work + nPos, dst.aEntries[e].pos);
  }
}
}  // namespace

void CTBPostDSMemb2::CopyBeamForceTemp(const T_FSTL_D& src, T_FBEM_TEMP_D& dst) {
  // Positions 9 and 10 have no station: they keep their defaults.
  // A station's flag is its design combination kind.
  ConvertStations<9, T_FBEM_TEMP_D, T_FBEM_BASE>(src, dst, [](const T_FSTL_BASE& s, T_FBEM_BASE& out) {
    const double* v = s.d;
    const double five[5] = {v[0], v[2], v[3], v[4], v[5]};
    std::copy(five, five + 5, out.d);
    out.nKind = s.nFlag;
  });
}

void CTBPostDSMemb2::CopyColmForceTemp(const T_FSTL_D& src, T_FCOL_TEMP_D& dst) {
  ConvertStations<6, T_FCOL_TEMP_D, T_FCOL_BASE>(
      src, dst, [](const T_FSTL_BASE& s, T_FCOL_BASE& out) {
        std::copy(s.d, s.d + 6, out.d);
        out.nKind = s.nFlag;
      });
}
