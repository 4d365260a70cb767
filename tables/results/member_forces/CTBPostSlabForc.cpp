/*
 * Lists the forces at the nodes of plate elements, one record per node and chosen load case.
 * MakeRecords expands the elements into element-node entries, and RecordAt splits a record number
 * into such an entry and a load index. LoadResultRecord reads the forces of the whole element into
 * m_Forces and remembers the record in m_nCurRec. GetRecordTexts and GetRecordNumber then pick out
 * the node's six values, so a record has to be loaded before either is asked for it.
 */
#include "tables/results/member_forces/CTBPostSlabForc.h"

#include "CClassPElem.h"
#include "CClassPLcom.h"
#include "CClassPStor.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_SlabForc[] = {
    {"IDS_TB_POSTDISP_Elem", 3, 0, {1, 0, 0, 60}, "IDS_TB_POSTDISP_Memb"},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 2, 80}},
    {"IDS_TB_POSTDISP_Load", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Node", 3, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Fx", 2, T_STRP_DL::unit[0], {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Fy", 2, T_STRP_DL::unit[1], {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Fz", 2, T_STRP_DL::unit[2], {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Mx", 2, T_STRP_DL::unit[3], {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_My", 2, T_STRP_DL::unit[4], {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Mz", 2, T_STRP_DL::unit[5], {2, 2, 3, 80}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
};
// Columns count from 1 here, while kColumns_SlabForc and the text array count from 0, so Fx is
// column 6 but text 5. Moving a column means changing these numbers, the text indices and the sort
// columns together.
constexpr int kElemCol_SlabForc = 1, kLevelCol_SlabForc = 3, kLoadCol_SlabForc = 4, kNodeCol_SlabForc = 5,
              kFirstForceCol_SlabForc = 6, kLastForceCol_SlabForc = 11, kOrderCol_SlabForc = 12;

}  // namespace

TB_RESULT_REGISTRATION(CTBPostSlabForc, s_reg_SlabForc, CTBPostSlabForc::SlabForcePrefItems);
static CTBPostIndexRegistration s_index_SlabForc({12}, [](int) -> CTBPostDS* { return new CTBPostSlabForc; });

// The last column, Load_Order, is left out because it is hidden and has nothing for the user to
// set.
void CTBPostSlabForc::SlabForcePrefItems(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(std::span(kColumns_SlabForc).first(std::size(kColumns_SlabForc) - 1), pItems);
}

CTBPostSlabForc::CTBPostSlabForc() {
  m_nKind = 12;
  m_nKeyType = 2;
}

int CTBPostSlabForc::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  return 1;
}

void CTBPostSlabForc::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_SlabForc); }

void CTBPostSlabForc::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_SlabForc, 0);
  // The format dialog's columns: the node column counts as a whole number.
  for (int c = 1; c < kOrderCol_SlabForc; ++c) {
    // A column's own style key, where it has one, names it in the dialog in place of its title.
    const TBResultColumn& col = kColumns_SlabForc[c - 1];
    const char* pszTitle = col.pszStyleKey ? col.pszStyleKey : col.pszTitleKey;
    m_pCore->GetStyleCtrl()->AddCol(CMsgDll::LoadStr(pszTitle), c == kNodeCol_SlabForc ? 1 : col.nKind,
                                    CTBCore::GridColOf(c));
  }
}

int CTBPostSlabForc::UserDefinedInit() {
  using namespace TBResultColumns;
  SetHeaderHeight(m_pCore, 36);
  ApplyCellStyles(m_pCore, {1, kOrderCol_SlabForc, kElemCol_SlabForc, kLoadCol_SlabForc, kFirstForceCol_SlabForc,
                            kLastForceCol_SlabForc});
  ApplyCellStyles(m_pCore, {0, -1, kNodeCol_SlabForc, 2, kLevelCol_SlabForc, kLevelCol_SlabForc});
  HideLoadOrderColumn(m_pCore, kOrderCol_SlabForc);
  ApplyTablePreference(m_pCore, s_reg_SlabForc.GetTableName());
  m_pCore->GetSort()->AddSortInfo(1, 1);
  m_pCore->GetSort()->AddSortInfo(3, 0);
  m_pCore->GetSort()->AddSortInfo(12, 1);
  return 1;
}

// The list is emptied before the database is tried, so a failed connection leaves no keys from an
// earlier call.
void CTBPostSlabForc::FillKeyList(CArray<UINT>& keys) {
  keys.RemoveAll();
  CClassPElem t;
  if (!m_pMDBCtrl || !t.ConnectToDB(m_pMDBCtrl->GetDBPost())) return;
  CArray<UINT> all;
  t.GetKeyList(all);
  T_PELEM_D e;
  for (int i = 0; i < all.GetSize(); ++i)
    if (t.Get(all[i], e) && e.nType == 301) keys.Add(all[i]);
}

void CTBPostSlabForc::ExpandElemNodes(CArray<UINT>& elemKeys) {
  CClassPElem t;
  if (!m_pMDBCtrl || !t.ConnectToDB(m_pMDBCtrl->GetDBPost())) return;
  T_PELEM_D e;
  for (int i = 0; i < elemKeys.GetSize(); ++i) {
    if (!t.Get(elemKeys[i], e) || e.nType != 301) continue;
    // The position restarts at 0 for each element and follows the order of its node list.
    // NodeForces uses it, not the node key, to choose the row of forces.
    UINT nPos = 0;
    for (UINT nNode : e.aNodeK) {
      T_PELNO_K k;
      k.nElem = elemKeys[i];
      k.nNode = nNode;
      k.nPos = nPos++;
      m_aElemNodes.Add(k);
    }
  }
}

void CTBPostSlabForc::MakeRecords() {
  // ExpandElemNodes appends, so without this a second call would list the nodes twice.
  m_aElemNodes.RemoveAll();
  CArray<UINT> keys;
  FillKeyList(keys);
  ExpandElemNodes(keys);
}

int CTBPostSlabForc::GetResultRecordCount() {
  return (int)m_aElemNodes.GetSize() * (int)m_aLoadKeys.GetSize();
}

// The load case runs fastest. With 3 load cases, record 5 gives entry 4 / 3 = 1 and case 4 % 3 =
// 1, the second node under the second case. The test for no load cases also keeps the division
// from a zero divisor. The entry returned points into m_aElemNodes and holds until that list
// changes.
BOOL CTBPostSlabForc::RecordAt(int n, const T_PELNO_K*& pEntry, int& nCase) const {
  const int L = (int)m_aLoadKeys.GetSize();
  if (n < 1 || L == 0 || n > (int)m_aElemNodes.GetSize() * L) return FALSE;
  pEntry = &m_aElemNodes[(n - 1) / L];
  nCase = (n - 1) % L;
  return TRUE;
}

int CTBPostSlabForc::LoadResultRecord(int n) {
  const T_PELNO_K* e = nullptr;
  int i = 0;
  if (!RecordAt(n, e, i)) return 0;
  m_nCurRec = n;
  // Cleared before the read, so that a record without a post control still loads but shows zeros
  // instead of the previous record's forces.
  m_Forces = T_STRP_DL();
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  if (!pPost) return 1;
  T_PLCOM_D comb;
  MakePostLoadComb(m_pDoc, m_aLoadTypes[i], m_aLoadKeys[i], comb);
  pPost->SelectLoadComb(comb, 0, 0);
  const int vt = m_aValueTypes[i];
  T_STRP_DL* p[3] = {};
  // One of the three slots is set and the others stay null: value type -1 takes the second, 0 the
  // third and any other the first.
  p[vt == -1 ? 1 : vt == 0 ? 2 : 0] = &m_Forces;
  pPost->GetStrp_L(e->nElem, p[0], p[1], p[2], 0);
  return 1;
}

void CTBPostSlabForc::GetRecordTexts(CString* pTexts) {
  const T_PELNO_K* e = nullptr;
  int i = 0;
  // Before any record is loaded, or once the list no longer holds it,
  // there is nothing to write.
  if (!RecordAt(m_nCurRec, e, i) || !m_pMDBCtrl) return;
  CClassPElem elems;
  CClassPStor stors;
  T_PELEM_D elem;
  T_PSTOR_D stor;
  // A missing element or story record leaves the whole row unwritten, since all the texts come
  // after this test.
  if (!elems.ConnectToDB(m_pMDBCtrl->GetDBPost()) || !elems.Get(e->nElem, elem) ||
      !stors.ConnectToDB(m_pMDBCtrl->GetDBPost()) || !stors.Get(elem.nStorK, stor))
    return;
  using namespace TBResultColumns;
  SetInt(pTexts[0], (int)e->nElem);
  pTexts[1] = stor.strName;
  double dLevel = 0;
  stors.GetStorTopLevel(elem.nStorK, dLevel);
  SetReal(pTexts[2], dLevel);
  T_PLCOM_D comb;
  MakePostLoadComb(m_pDoc, m_aLoadTypes[i], m_aLoadKeys[i], comb);
  pTexts[3] = GetLoadCaseDisplayName(comb, m_aLoadTypes[i], m_aValueTypes[i]);
  SetInt(pTexts[4], (int)e->nNode);
  const double* f = NodeForces(*e);
  for (int c = 0; c < 6; ++c) SetReal(pTexts[5 + c], f ? f[c] : 0.0);
  SetInt(pTexts[11], MakeResultKey((int)m_aLoadKeys[i], (int)m_aLoadTypes[i], m_aValueTypes[i]));
}

BOOL CTBPostSlabForc::GetRecordNumber(int nField, double& d) {
  const T_PELNO_K* e = nullptr;
  int i = 0;
  if (!RecordAt(m_nCurRec, e, i)) return FALSE;
  const int f = nField - 1;  // field ids count from 1, texts from 0
  // Fields 6 to 11 become f = 5 to 10 and so force components 0 to 5; field 8, for instance, reads
  // component 2, Fz.
  if (f >= 5 && f <= 10) d = NodeForces(*e) ? NodeForces(*e)[f - 5] : 0.0;
  else if (f == 11) d = (double)MakeResultKey((int)m_aLoadKeys[i], (int)m_aLoadTypes[i], m_aValueTypes[i]);
  else return FALSE;
  return TRUE;
}
