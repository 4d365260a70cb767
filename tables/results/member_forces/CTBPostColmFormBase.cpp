/*
 * Holds what the column and brace force tables share: the column set, the two part layouts, the
 * start of a load and the writing of a block. A derived load calls BeginLoad, then fills the
 * static or design buffer; GetRecordTexts and PartValue read them back through StaticAt and
 * DesignAt. Derived classes steer the result through ValueShown, PartLacking, StaticTypeText and
 * GetDesignForceIndex.
 */
#include "tables/results/member_forces/CTBPostColmFormBase.h"

#include "CClassPLcom.h"
#include "CClassPMemb.h"
#include "CPostCtrl4Dgn.h"

namespace {

constexpr TBResultColumn kColumns_ColmFormBase[] = {
    {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 2, 60}},
    {"IDS_TB_POSTDISP_Part", 3, 0, {3, 0, 0, 45}},
    {"IDS_TB_POSTDISP_Load", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Type", 3, 0, {3, 0, 0, 90}},
    {"IDS_TB_POSTDISP_N_Axial", 2, T_STRG_D::unit[0], {2, 2, 3, 110}},
    {"IDS_TB_POSTDISP_Vy_Shear", 2, T_STRG_D::unit[1], {2, 2, 3, 110}},
    {"IDS_TB_POSTDISP_Vz_Shear", 2, T_STRG_D::unit[2], {2, 2, 3, 110}},
    {"IDS_TB_POSTDISP_My_Moment", 2, T_STRG_D::unit[4], {2, 2, 3, 110}},
    {"IDS_TB_POSTDISP_Mz_Moment", 2, T_STRG_D::unit[5], {2, 2, 3, 110}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
    {"IDS_TB_POSTDISP_Part_Order", 1, 0, {1, 2, 0, 0}},
};
constexpr int kMemberCols_ColmFormBase = 3, kPartCols_ColmFormBase = 8, kValues_ColmFormBase = 5;
// The six components a value column shows: N, Vy, Vz, My, Mz.
constexpr int kComp_ColmFormBase[kValues_ColmFormBase] = {0, 1, 2, 4, 5};

// By part code: Bottom, Top, M_1, M_2 (message keys), then V1, V2.
constexpr const char* kColumnParts_ColmFormBase[] = {
    "IDS_TB_POSTVIEW_Bottom", "IDS_TB_POSTVIEW_Top", "IDS_TB_POSTVIEW_M_1", "IDS_TB_POSTVIEW_M_2", "V1", "V2"};
constexpr int kColumnDefaults_ColmFormBase[] = {1, 0};  // Top above Bottom
constexpr const char* kBraceParts_ColmFormBase[] = {"i", "j", "V1", "V2"};
constexpr int kBraceDefaults_ColmFormBase[] = {0, 1};

// Part codes here are already the indexes into the part names, so no conversion is needed as it is
// for beams.
int SameCode_ColmFormBase(int nCode) { return nCode; }

// Three member columns, eight part columns (part, load, type and five values) and two order
// columns make up the thirteen.
const TBMembForceLayout kColumnLayout_ColmFormBase = {kColumns_ColmFormBase, kMemberCols_ColmFormBase, kPartCols_ColmFormBase, kColumnParts_ColmFormBase, SameCode_ColmFormBase, kColumnDefaults_ColmFormBase, 0, 4};
const TBMembForceLayout kBraceLayout_ColmFormBase = {kColumns_ColmFormBase, kMemberCols_ColmFormBase, kPartCols_ColmFormBase, kBraceParts_ColmFormBase, SameCode_ColmFormBase, kBraceDefaults_ColmFormBase, 0, 0};

}  // namespace

const TBMembForceLayout& CTBPostColmFormBase::ColumnLayout() { return kColumnLayout_ColmFormBase; }
const TBMembForceLayout& CTBPostColmFormBase::BraceLayout() { return kBraceLayout_ColmFormBase; }

void CTBPostColmFormBase::ColmForcePrefItems(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(std::span(kColumns_ColmFormBase).first(std::size(kColumns_ColmFormBase) - 1),
                                   pItems);
}

// The design record keeps Top after the middle sections, while the part codes put it second: code
// 1 (Top) goes to index 3 and code 2 (M_1) to index 1. A code of 6 or more falls back to index 0,
// Bottom.
int CTBPostColmFormBase::GetDesignForceIndex(UINT nCode) const {
  static constexpr int kIndex[6] = {0, 3, 1, 2, 4, 5};
  return nCode < 6 ? kIndex[nCode] : 0;
}

// Only a record number out of range fails. A missing member or missing extras are noted in m_bMemb
// and m_bExtras and the answer is still TRUE, whereas the beam tables give up without the member.
BOOL CTBPostColmFormBase::BeginLoad(int n, UINT& nMemb, int& i, CPostCtrl*& pPost) {
  if (!RecordAt(n, nMemb, i)) return FALSE;
  m_nCurRec = n;
  ClearBuffers();
  pPost = SelectCase(i);
  // Reset first, so that the flags of the member loaded before cannot decide what this one shows.
  m_Memb = T_PMEMB_D();
  m_bMemb = ReadMember(nMemb, m_Memb);
  m_bExtras = LoadExtras(nMemb);
  return TRUE;
}

BOOL CTBPostColmFormBase::PartValue(int j, int c, double& d) const {
  UINT nMemb = 0;
  int i = 0;
  if (!RecordAt(m_nCurRec, nMemb, i) || j < 0 || j >= (int)m_aParts.GetSize() || j >= BlockRows()) return FALSE;
  const int nCode = m_aParts[j];
  const BOOL bComb = IsLoadCombType(m_aLoadTypes[i]);
  // The range check on c must pass before it is used as an index into kComp_ColmFormBase below.
  if (c < 0 || c >= kValues_ColmFormBase || !ValueShown(c) || PartLacking(nCode, bComb)) return FALSE;
  const double* v = nullptr;
  if (bComb) {
    const T_FCOL_BASE* p = DesignAt(GetDesignForceIndex((UINT)nCode));
    v = p ? p->d : nullptr;
  } else {
    v = StaticAt(nCode);
  }
  if (!v) return FALSE;
  // Static and design values share one component order: c = 3 (My) reads v[4], and component 3 has
  // no column.
  d = v[kComp_ColmFormBase[c]];
  return TRUE;
}

void CTBPostColmFormBase::GetRecordTexts(CString* pTexts) {
  UINT nMemb = 0;
  int i = 0;
  // Before any record is loaded, or without the member's records, there is
  // nothing to write.
  if (!RecordAt(m_nCurRec, nMemb, i) || !LoadExtras(nMemb)) return;
  // Reads the member into m_Memb again, so the flags that PartValue and StaticTypeText go by below
  // belong to the member being written.
  if (!WriteMemberFields(nMemb, pTexts, m_Memb)) return;
  m_bMemb = TRUE;
  const CString strLoad = LoadName(i);
  const BOOL bComb = IsLoadCombType(m_aLoadTypes[i]);
  for (int j = 0; j < (int)m_aParts.GetSize() && j < BlockRows(); ++j) {
    const int nCode = m_aParts[j];
    CString strType = "-";
    if (!bComb) {
      // The type is set without asking PartLacking, so a part whose values all show "-" can still
      // carry its type.
      strType = StaticTypeText();
    } else if (const T_FCOL_BASE* p = DesignAt(GetDesignForceIndex((UINT)nCode))) {
      strType = DesignTypeText(p->nKind);
    }
    WritePartHead(pTexts, j, PartIndexOf(nCode), strLoad, strType);
    const int f = PartField(j);
    for (int c = 0; c < kValues_ColmFormBase; ++c) {
      double d = 0;
      // The five values follow part, load and type, hence f + 3: c = 4 (Mz) goes to field f + 7.
      if (PartValue(j, c, d)) TBResultColumns::SetReal(pTexts[f + 3 + c], d);
      else pTexts[f + 3 + c] = "-";
    }
  }
  WriteOrderFields(pTexts, i);
}

// Without a controller, or with steel design forces disabled, rec is left as the caller had it. A
// failed read still goes through the copy, with the steel record's count set to 0.
void CTBPostColmFormBase::ReadSteelColumn(CPostCtrl4Dgn* pDgn, UINT nMemb, UINT nLoad, int nValueType,
                                          T_FCOL_TEMP_D& rec) {
  if (!pDgn || !pDgn->IsSteelDesignForceEnable()) return;
  T_FSTL_D steel;
  if (!pDgn->GetSteelDesignForce(nMemb, nLoad, nValueType, steel)) steel.nCount = 0;
  CopyColmForceTemp(steel, rec);
}
