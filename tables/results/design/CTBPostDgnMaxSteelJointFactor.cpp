/*
 * Registers result table 175, which lists steel columns whose joint at the top node fails a check.
 * GetRecordKeys collects and caches the columns that have a joint result, and ActiveMakeCustom
 * narrows that cached list to the failing ones in m_aShown, so the cache must be filled first.
 * LoadResultRecord then reads one row's flags and values into members, from which GetRecordTexts
 * and GetRecordNumber answer. Filtering and painting read the joint again into local arrays and
 * leave the loaded record alone. All of these reads go through ReadJoint.
 */
#include "tables/results/design/CTBPostDgnMaxSteelJointFactor.h"

#include <cmath>

#include "CClassPMemb.h"
#include "CClassPStor.h"
#include "CClassStor.h"
#include "CGXStyle.h"
#include "CPostCtrl4Dgn.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/design/CTBPostDgnSteelDS.h"

namespace {

// Fields count from 1. Fields 5 to 18 show the joint values in the order ReadJoint delivers them,
// so field f takes value f - 5: field 5 is value 0 and field 18 is value 13. Reordering these
// columns would put values under the wrong titles.
constexpr TBResultColumn kColumns_DgnMaxSteelJointFactor[] = {
    {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 55}},
    {"IDS_TB_POSTDISP_Node", 1, 0, {1, 0, 0, 55}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Level", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDGN_STL_NODE_PLASTIC_CAPACITY_Mpcy", 2, DBU_MOMENT, {2, 2, 2, 90}},
    {"IDS_TB_POSTDGN_STL_NODE_PLASTIC_CAPACITY_Mpby", 2, DBU_MOMENT, {2, 2, 2, 90}},
    {"IDS_TB_POSTDGN_STL_NODE_PLASTIC_CAPACITY_Mpcz", 2, DBU_MOMENT, {2, 2, 2, 90}},
    {"IDS_TB_POSTDGN_STL_NODE_PLASTIC_CAPACITY_Mpbz", 2, DBU_MOMENT, {2, 2, 2, 90}},
    {"IDS_TB_POSTDGN_STL_NODE_YIELD_CAPACITY_Mpby_Vp", 2, DBU_STRESS, {2, 2, 2, 90}},
    {"IDS_TB_POSTDGN_STL_NODE_YIELD_CAPACITY_Mpbz_Vp", 2, DBU_STRESS, {2, 2, 2, 90}},
    {"IDS_TB_POSTDGN_STL_NODE_YIELD_CAPACITY_Fyv", 2, DBU_STRESS, {2, 2, 2, 90}},
    {"IDS_TB_POSTDGN_STL_NODE_I_B_SECT_ELASTIC_CAPACITY_Mby_Vp", 2, DBU_STRESS, {2, 2, 2, 90}},
    {"IDS_TB_POSTDGN_STL_NODE_I_B_SECT_ELASTIC_CAPACITY_Mbz_Vp", 2, DBU_STRESS, {2, 2, 2, 90}},
    {"IDS_TB_POSTDGN_STL_NODE_I_B_SECT_ELASTIC_CAPACITY_fv_", 2, DBU_STRESS, {2, 2, 2, 90}},
    {"IDS_TB_POSTDGN_STL_NODE_I_B_SECT_tw", 2, DBU_LENGTH, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_STL_NODE_I_B_SECT_tw_lim", 2, DBU_LENGTH, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_STL_NODE_I_B_SECT_tf", 2, DBU_LENGTH, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_STL_NODE_I_B_SECT_tf_lim", 2, DBU_LENGTH, {2, 2, 2, 65}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};

// The groups differ in width because these checks are not simple pairs: {9, 11}, for example, sets
// two stresses, one per axis, beside one limit.
const TBDgnCheckGroup kChecks_DgnMaxSteelJointFactor[] = {
    {5, 8, "IDS_TB_POSTDGN_STL_NODE_PLASTIC_CAPACITY", T_RSND_D::unit[0]},
    {9, 11, "IDS_TB_POSTDGN_STL_NODE_YIELD_CAPACITY", T_RSND_D::unit[2]},
    {12, 14, "IDS_TB_POSTDGN_STL_NODE_I_B_SECT_ELASTIC_CAPACITY", T_RSND_D::unit[6]},
    {15, 18, "IDS_TB_POSTDGN_STL_NODE_I_B_SECT_CHK", T_RSND_D::unit[4]},
};
constexpr TBDgnNote kNotes_DgnMaxSteelJointFactor[] = {
    {"IDS_TB_POSTDGN_STL_NODE_PLASTIC_CAPACITY_CHK", "IDS_TB_POSTDGN_STL_NODE_PLASTIC_CAPACITY_CHK_DESC"},
    {"IDS_TB_POSTDGN_STL_NODE_YIELD_CAPACITY_CHK", "IDS_TB_POSTDGN_STL_NODE_YIELD_CAPACITY_CHK_DESC"},
    {"IDS_TB_POSTDGN_STL_NODE_I_B_SECT_ELASTIC_CAPACITY_CHK",
     "IDS_TB_POSTDGN_STL_NODE_I_B_SECT_ELASTIC_CAPACITY_CHK_DESC"},
    {"IDS_TB_POSTDGN_STL_NODE_I_B_SECT_CHK", "IDS_TB_POSTDGN_STL_NODE_I_B_SECT_CHK_DESC"},
};
// 5 and 18 bound the check fields. They start one field later than in a table without a node
// column, since the node takes field 2.
const TBDgnGroupedLayout kLayout_DgnMaxSteelJointFactor(kColumns_DgnMaxSteelJointFactor, kChecks_DgnMaxSteelJointFactor,
                                                        kNotes_DgnMaxSteelJointFactor, 5, 18, 3, 0, 2);

void PrefInfo_DgnMaxSteelJointFactor(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kColumns_DgnMaxSteelJointFactor, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnMaxSteelJointFactor, s_reg_DgnMaxSteelJointFactor, PrefInfo_DgnMaxSteelJointFactor);
static CTBPostIndexRegistration s_index_DgnMaxSteelJointFactor({175}, [](int) -> CTBPostDS* {
  return new CTBPostDgnMaxSteelJointFactor;
});

namespace {
constexpr int kTypes_DgnMaxSteelJointFactor[] = {101};
const CString& Name_DgnMaxSteelJointFactor() { return s_reg_DgnMaxSteelJointFactor.GetTableName(); }
const TBDgnMaxDesc kDesc_DgnMaxSteelJointFactor = {kLayout_DgnMaxSteelJointFactor.layout, 175, kTypes_DgnMaxSteelJointFactor, "S", false, false, Name_DgnMaxSteelJointFactor};
}  // namespace

CTBPostDgnMaxSteelJointFactor::CTBPostDgnMaxSteelJointFactor() : CTBPostDgnMaxDS(kDesc_DgnMaxSteelJointFactor) {}

// Returns the column's upper node, or 0 when the member is missing, is not of type 101, is not
// steel or lacks one of its nodes. Callers use 0 as "no joint", so the type and material tests
// need not be repeated in the filter.
UINT CTBPostDgnMaxSteelJointFactor::GetSteelJointNode(UINT nMemb) const {
  const T_PMEMB_D* pm = m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
  if (!pm || pm->nType != 101 || !CTBPostDgnSteelDS::IsSteelMember(m_pPMemb, nMemb)) return 0;
  // The member's nodes run from its bottom to its top; a column without a
  // second node has no joint.
  return pm->nNodeI && pm->nNodeJ ? pm->nNodeJ : 0;
}

// pFlags must have room for kValues + 1 entries and pValues for kValues, as the callers here
// allocate them. The text and the number d are required by the call and dropped. Without a design
// object the result is 0 and both arrays stay untouched.
int CTBPostDgnMaxSteelJointFactor::ReadJoint(UINT nNode, UINT nMemb, int* pFlags, double* pValues) {
  if (!m_pDgn) return 0;
  CString text;
  double d = 0.0;
  return m_pDgn->GetStlNodeElseFactors(nNode, nMemb, text, d, pFlags, pValues);
}

// Keeps the columns whose joint can be read; with bNGOnly set, one of the checks must also have
// failed. A flag of 0 means failed, so a joint with flags 1, 1, 0 and the rest 1 is kept and one
// with all flags set is dropped.
void CTBPostDgnMaxSteelJointFactor::FilterSteelJointMembers(CArray<UINT>& keys, int bNGOnly) {
  KeepKeys(keys, [&](UINT k) {
    const UINT nNode = GetSteelJointNode(k);
    int flags[T_RSND_D::kValues + 1] = {};
    double values[T_RSND_D::kValues] = {};
    if (!nNode || !ReadJoint(nNode, k, flags, values)) return false;
    if (!bNGOnly) return true;
    // The flag array has one entry more than there are values. That last entry belongs to no
    // single value and is left out of the test.
    for (int i = 0; i < T_RSND_D::kValues; ++i)
      if (!flags[i]) return true;
    return false;
  });
}

void CTBPostDgnMaxSteelJointFactor::GetRecordKeys(CArray<UINT>& keys) {
  keys.RemoveAll();
  if (m_bKeyListBuilt) {
    keys.Copy(m_aRecordKeys);
    return;
  }
  if (m_pPMemb) m_pPMemb->GetKeyList(keys);
  // Returning here leaves the list unmarked, so a later call tries again once there are members. A
  // list that becomes empty through the filter below is cached like any other.
  if (keys.GetSize() == 0) return;
  FilterSteelJointMembers(keys, 0);
  m_aRecordKeys.Copy(keys);
  m_bKeyListBuilt = 1;
}

void CTBPostDgnMaxSteelJointFactor::FillKeyList(CArray<UINT>& keys) {
  // The list may be the record key list itself: filter a copy of it.
  CArray<UINT> chosen;
  chosen.Copy(m_aRecordKeys);
  keys.RemoveAll();
  // Without an open dialog the caller gets an empty list, not the unfiltered one.
  if (!m_bDlgOpened) return;
  keys.Copy(chosen);
  FilterSteelJointMembers(keys, 1);
}

// m_aShown defines the rows of the table: record n is m_aShown[n - 1]. The copy keeps
// m_aRecordKeys whole, so the passing joints remain in the cached list.
void CTBPostDgnMaxSteelJointFactor::ActiveMakeCustom(TB_ACTIVE_PARAM*) {
  m_aShown.Copy(m_aRecordKeys);
  FilterSteelJointMembers(m_aShown, 1);
}

int CTBPostDgnMaxSteelJointFactor::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  m_nCurRec = n;
  const UINT nMemb = m_aShown[n - 1];
  const T_PMEMB_D* pm = m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
  if (!pm) return 0;
  // Set before the read so that a failed read leaves the record marked as having no result.
  // GetRecordTexts then writes "-" in place of whatever the arrays hold.
  m_bNoResult = 1;
  if (!ReadJoint(pm->nNodeJ, nMemb, m_nFlags, m_dValues)) return 0;
  m_bNoResult = 0;
  return 1;
}

// Fills 19 texts, indexed from 0: member, node, story and level at 0 to 3, the joint values from 4
// on, and the sequence number at 18. If the record number is out of range or the member is
// missing, the texts are left as they were passed in.
void CTBPostDgnMaxSteelJointFactor::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  if (m_nCurRec < 1 || m_nCurRec > GetResultRecordCount() || !m_pPMemb) return;
  const UINT nMemb = m_aShown[m_nCurRec - 1];
  const T_PMEMB_D* pm = m_pPMemb->Find(nMemb);
  if (!pm) return;
  SetInt(pTexts[0], nMemb);
  SetInt(pTexts[1], pm->nNodeJ);
  // Stays 0 when there is no story data, so the level is still written as a number.
  double dLevel = 0;
  if (m_pPStor) {
    pTexts[2] = m_pPStor->GetNameWithModule(pm->nStorK);
    m_pPStor->GetStorTopLevel(pm->nStorK, dLevel);
  }
  SetReal(pTexts[3], dLevel);
  for (int i = 0; i < T_RSND_D::kValues; ++i) {
    // A value this small is no capacity or stress the check found.
    if (m_bNoResult || std::fabs(m_dValues[i]) < 1e-10) pTexts[4 + i] = "-";
    else SetReal(pTexts[4 + i], m_dValues[i]);
  }
  SetInt(pTexts[18], m_pPStor ? m_pPStor->GetSeqConsiderModule(pm->nStorK) : 0);
}

BOOL CTBPostDgnMaxSteelJointFactor::GetRecordNumber(int nField, double& d) {
  // The node is answered here because it is this table's own field 2.
  if (nField == 2) {
    if (m_nCurRec < 1 || m_nCurRec > GetResultRecordCount() || !m_pPMemb) return FALSE;
    const T_PMEMB_D* pm = m_pPMemb->Find(m_aShown[m_nCurRec - 1]);
    if (!pm) return FALSE;
    d = pm->nNodeJ;
    return TRUE;
  }
  // Uses the same threshold as GetRecordTexts, so a cell that shows "-" for a tiny value also
  // reports that it has no number.
  if (nField >= 5 && nField <= 18 && std::fabs(m_dValues[nField - 5]) < 1e-10) return FALSE;
  return CTBPostDgnMaxDS::GetRecordNumber(nField, d);
}

void CTBPostDgnMaxSteelJointFactor::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  if (!m_pCore) return;
  const int nField = m_pCore->GetRecCtrl()->GetFldID(nRow, nCol);
  if (nField < 5 || nField > 18) return;
  // The cell being styled may belong to any row, so its member is found from the row and not from
  // m_nCurRec.
  const UINT nMemb = RowMember(nRow);
  const T_PMEMB_D* pm = nMemb && m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
  if (!pm) return;
  int flags[T_RSND_D::kValues + 1] = {};
  double values[T_RSND_D::kValues] = {};
  if (!ReadJoint(pm->nNodeJ, nMemb, flags, values)) return;
  // Flags share the index of the values: field 9 looks at flags[4]. A cell turns red when its own
  // flag is 0, so one row can mix red and plain cells. The base class painting is not called.
  if (!flags[nField - 5]) style.SetTextColor(RGB(255, 0, 0));
}
