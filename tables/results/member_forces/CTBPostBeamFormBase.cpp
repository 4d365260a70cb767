/*
 * Turns the buffers filled by a derived table's load into the texts of one member block. BeginLoad
 * prepares the state, the derived load fills m_Static or m_Design, and GetRecordTexts then writes
 * the member fields once and a row for each chosen part, asking PartValue for the numbers. Both
 * work on m_nCurRec, so they describe the record loaded last.
 */
#include "tables/results/member_forces/CTBPostBeamFormBase.h"

#include <algorithm>
#include <cmath>

#include "CClassPLcom.h"
#include "CClassPMemb.h"

namespace {

constexpr TBResultColumn kColumns_BeamFormBase[] = {
    {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 2, 60}},
    {"IDS_TB_POSTDISP_Length", 2, DBU_LENGTH, {2, 2, 2, 60}},
    {"IDS_TB_POSTDISP_Part", 3, 0, {3, 0, 0, 45}},
    {"IDS_TB_POSTDISP_Load", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Type", 3, 0, {3, 0, 0, 90}},
    {"IDS_TB_POSTDISP_N_Axial", 2, T_STRG_D::unit[0], {2, 2, 3, 110}},
    {"IDS_TB_POSTDISP_V_Shear", 2, T_STRG_D::unit[2], {2, 2, 3, 110}},
    {"IDS_TB_POSTDISP_M_Moment", 2, T_STRG_D::unit[4], {2, 2, 3, 110}},
    {"IDS_TB_POSTDISP_T_Torsion", 2, T_STRG_D::unit[3], {2, 2, 3, 110}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Part_Order", 1, 0, {1, 2, 0, 0}},
};
constexpr const char* kParts_BeamFormBase[] = {"i", "1/8", "2/8", "3/8", "4/8", "5/8", "6/8", "7/8", "j", "V1", "V2"};
constexpr int kDefaultParts_BeamFormBase[] = {0, 8, 16};
constexpr int kJ_BeamFormBase = 16;
// The static components a part shows, in column order: N, shear z, moment y, torsion.
constexpr int kComp_BeamFormBase[4] = {0, 2, 4, 3};

// The layout counts 4 member columns and 7 part columns, with the two order columns after them. A
// part code becomes a name index by (nCode + 1) / 2: 0 gives i, 8 gives 4/8, 16 gives j and 18
// gives V1. The default codes therefore show both ends and the middle.
const TBMembForceLayout kLayout_BeamFormBase = {
    kColumns_BeamFormBase,     4, 7, kParts_BeamFormBase, [](int nCode) { return (nCode + 1) / 2; },
    kDefaultParts_BeamFormBase};

}  // namespace

CTBPostBeamFormBase::CTBPostBeamFormBase() : CTBPostMembForceDS(kLayout_BeamFormBase) { m_Design.Initialize(); }

void CTBPostBeamFormBase::BeamForcePrefItems(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(std::span(kColumns_BeamFormBase).first(std::size(kColumns_BeamFormBase) - 1),
                                   pItems);
}

BOOL CTBPostBeamFormBase::BeginLoad(int n, UINT& nMemb, int& i, T_PMEMB_D& memb, CPostCtrl*& pPost) {
  if (!RecordAt(n, nMemb, i)) return FALSE;
  m_nCurRec = n;
  // Cleared before the member is read, so that a load failing there leaves no forces of the
  // earlier record behind.
  m_Static = T_STRG_D();
  m_Design.Initialize();
  pPost = SelectCase(i);
  return ReadMember(nMemb, memb);
}

BOOL CTBPostBeamFormBase::PartValue(int j, int c, double& d) const {
  UINT nMemb = 0;
  int i = 0;
  if (!RecordAt(m_nCurRec, nMemb, i) || j < 0 || j >= (int)m_aParts.GetSize() || j >= BlockRows()) return FALSE;
  const int nCode = m_aParts[j];
  const int p = PartIndexOf(nCode);
  if (IsLoadCombType(m_aLoadTypes[i])) {
    if (!DesignValid() || p < 0 || p > 10) return FALSE;
    const T_FBEM_BASE& b = m_Design.aEntries[0].pos[p];
    // The larger design moment, the first on a tie.
    const double dM = std::fabs(b.d[4]) > std::fabs(b.d[3]) ? b.d[4] : b.d[3];
    // The design entry holds torsion at d[2], ahead of its two moments, so the values are put into
    // column order here. The chosen moment keeps its sign: -50 in d[3] and 30 in d[4] show -50.
    const double v[4] = {b.d[0], b.d[1], dM, b.d[2]};
    d = v[c];
    return TRUE;
  }
  if (nCode >= 18 || p < 0 || p > 8) return FALSE;
  // Code 8 has part index 4 and reads dSeg[4][0]. The end j has index 8, one past the last
  // segment, so it reads segment 7 from offset 6.
  const double* seg = nCode == kJ_BeamFormBase ? &m_Static.dSeg[7][6] : &m_Static.dSeg[p][0];
  d = seg[kComp_BeamFormBase[c]];
  return TRUE;
}

void CTBPostBeamFormBase::GetRecordTexts(CString* pTexts) {
  UINT nMemb = 0;
  int i = 0;
  // Before any record is loaded there is nothing to write.
  if (!RecordAt(m_nCurRec, nMemb, i)) return;
  T_PMEMB_D memb;
  if (!WriteMemberFields(nMemb, pTexts, memb)) return;
  using namespace TBResultColumns;
  SetReal(pTexts[3], memb.dLength);
  const CString strLoad = LoadName(i);
  const BOOL bDesign = IsLoadCombType(m_aLoadTypes[i]) && DesignValid();
  for (int j = 0; j < (int)m_aParts.GetSize() && j < BlockRows(); ++j) {
    const int p = PartIndexOf(m_aParts[j]);
    const int f = PartField(j);
    // The clamp keeps the array access within the eleven positions even if the part index lies
    // outside them.
    WritePartHead(pTexts, j, p, strLoad, bDesign ? TypeText(m_Design.aEntries[0].pos[std::clamp(p, 0, 10)].nKind) : "-");
    for (int c = 0; c < 4; ++c) {
      double d = 0;
      // Part, load and type take the first three fields of the row, so the values start at f + 3.
      if (PartValue(j, c, d)) SetReal(pTexts[f + 3 + c], d);
      else pTexts[f + 3 + c] = "-";
    }
  }
  WriteOrderFields(pTexts, i);
}
