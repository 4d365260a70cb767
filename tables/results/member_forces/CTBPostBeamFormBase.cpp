#include "tables/results/member_forces/CTBPostBeamFormBase.h"

#include <cmath>

#include "CClassPLcom.h"
#include "CClassPMemb.h"

namespace {

constexpr TBResultColumn kColumns[] = {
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
constexpr const char* kParts[] = {"i", "1/8", "2/8", "3/8", "4/8", "5/8", "6/8", "7/8", "j", "V1", "V2"};
constexpr int kDefaultParts[] = {0, 8, 16};
constexpr int kJ = 16;
// The static components a part shows, in column order: N, shear z, moment y, torsion.
constexpr int kComp[4] = {0, 2, 4, 3};

const TBMembForceLayout kLayout = {kColumns, 4, 7, kParts, [](int nCode) { return (nCode + 1) / 2; },
                                   kDefaultParts};

}  // namespace

CTBPostBeamFormBase::CTBPostBeamFormBase() : CTBPostMembForceDS(kLayout) { m_Design.Initialize(); }

void CTBPostBeamFormBase::BeamForcePrefItems(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(std::span(kColumns).first(std::size(kColumns) - 1), pItems);
}

BOOL CTBPostBeamFormBase::BeginLoad(int n, UINT& nMemb, int& i) {
  if (!RecordAt(n, nMemb, i)) return FALSE;
  m_nCurRec = n;
  m_Static = T_STRG_D();
  m_Design.Initialize();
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
  T_PLCOM_D comb;
  MakePostLoadComb(m_pDoc, m_aLoadTypes[i], m_aLoadKeys[i], comb);
  const CString strLoad = GetLoadCaseDisplayName(comb, m_aLoadTypes[i], m_aValueTypes[i]);
  const BOOL bComb = IsLoadCombType(m_aLoadTypes[i]);
  const BOOL bDesign = bComb && DesignValid();
  for (int j = 0; j < (int)m_aParts.GetSize() && j < BlockRows(); ++j) {
    const int nCode = m_aParts[j];
    const int p = PartIndexOf(nCode);
    const int f = PartField(j);
    if (bDesign) {
      const T_FBEM_BASE& d = m_Design.aEntries[0].pos[std::min(std::max(p, 0), 10)];
      WritePartHead(pTexts, j, p, strLoad, TypeText(d.nKind));
      const double dM = std::fabs(d.d[4]) > std::fabs(d.d[3]) ? d.d[4] : d.d[3];
      const double v[4] = {d.d[0], d.d[1], dM, d.d[2]};
      for (int c = 0; c < 4; ++c) SetReal(pTexts[f + 3 + c], v[c]);
      continue;
    }
    WritePartHead(pTexts, j, p, strLoad, "-");
    if (bComb || nCode >= 18 || p < 0 || p > 8) {
      for (int c = 0; c < 4; ++c) pTexts[f + 3 + c] = "-";
      continue;
    }
    const double* seg = nCode == kJ ? &m_Static.dSeg[7][6] : &m_Static.dSeg[p][0];
    for (int c = 0; c < 4; ++c) SetReal(pTexts[f + 3 + c], seg[kComp[c]]);
  }
  WriteOrderFields(pTexts, i);
}
