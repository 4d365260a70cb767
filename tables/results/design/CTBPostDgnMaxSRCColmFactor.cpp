/*
 * Registers result table 176 and supplies the row test and cell values for the encased SRC columns
 * it lists. The arrays at the top describe columns, headers and notes. They are bundled into a
 * layout and then a descriptor, which the constructor hands to CTBPostDgnMaxDS. For a record,
 * InitResult clears m_rec and m_strShape, ReadResult fills them, and CheckValue answers field by
 * field from those two members. A value that does not apply travels as NaN from CheckValue to
 * GetRecordTexts, which writes "-", and CustomizeCell then recognises the cell by that text.
 */
#include "tables/results/design/CTBPostDgnMaxSRCColmFactor.h"

#include <cmath>
#include <limits>

#include "CClassPMemb.h"
#include "CPostCtrl4Dgn.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

constexpr STBPrefItem kRatio_DgnMaxSRCColmFactor{2, 2, 2, 65};
constexpr STBPrefItem kShare_DgnMaxSRCColmFactor{2, 2, 2, 70};
// A column's place in this array, counted from 1, is its field number: k is field 4 and the last
// plate limit is field 23. The header titles, the header groups and the cases of CheckValue use
// the same numbers, so inserting or moving a column means renumbering all of them.
const TBResultColumn kColumns_DgnMaxSRCColmFactor[] = {
    {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Level", 3, DBU_LENGTH, {3, 0, 0, 70}},
    {"IDS_TB_POSTDGN_NEW_k", 2, 0, kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_NEW_kmax", 2, 0, kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_NEW_Rs", 2, 0, kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_NEW_Rsmax", 2, 0, kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_NEW_Rsy", 2, 0, kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_NEW_Rsymax", 2, 0, kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_NEW_Rsz", 2, 0, kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_NEW_Rszmax", 2, 0, kRatio_DgnMaxSRCColmFactor},
    // The shears carry the unit their group title shows, so that a unit
    // change converts them with it.
    {"IDS_TB_POSTDGN_NEW_Vy", 2, T_RSRC_ELSE::unit[1], kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_NEW_Vy_g", 2, T_RSRC_ELSE::unit[1], kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_NEW_Vz", 2, T_RSRC_ELSE::unit[1], kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_NEW_Vz_g", 2, T_RSRC_ELSE::unit[1], kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_SRC_CONCRETE_SCy", 2, 0, kShare_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_SRC_CONCRETE_SCy_min", 2, 0, kShare_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_SRC_CONCRETE_SCz", 2, 0, kShare_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_SRC_CONCRETE_SCz_min", 2, 0, kShare_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_WIDTH_THICK_B_Tf", 2, 0, kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_WIDTH_THICK_B_Tf_max", 2, 0, kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_HEIGHT_THICK_H_Tw", 2, 0, kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDGN_HEIGHT_THICK_H_Tw_max", 2, 0, kRatio_DgnMaxSRCColmFactor},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
// Each entry gives header row, field, text and unit. A group title stands at the first field of
// its span in row 1, with the field names below it in row 2. The unit is given on the group title,
// as for the shears at field 12, and the names under it carry 0.
const TBHeaderTitle kTitles_DgnMaxSRCColmFactor[] = {
    {1, 1, "IDS_TB_POSTDISP_Memb", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Level", DBU_LENGTH},
    {1, 4, "IDS_TB_POSTDGN_AXIAL_COMP_RATIO", 0},
    {1, 6, "IDS_TB_POSTDGN_MAXIMUM_AS_RATE_PER", 0},
    {1, 12, "IDS_TB_POSTDGN_OBLIQUE_SECTION", T_RSRC_ELSE::unit[1]},
    {1, 16, "IDS_TB_POSTDGN_SRC_CONCRETE", 0},
    {1, 20, "IDS_TB_POSTDGN_WIDTH_THICK", 0},
    {1, 22, "IDS_TB_POSTDGN_HEIGHT_THICK", 0},
    {2, 4, "IDS_TB_POSTDGN_NEW_k", 0},
    {2, 5, "IDS_TB_POSTDGN_NEW_kmax", 0},
    {2, 6, "IDS_TB_POSTDGN_NEW_Rs", 0},
    {2, 7, "IDS_TB_POSTDGN_NEW_Rsmax", 0},
    {2, 8, "IDS_TB_POSTDGN_NEW_Rsy", 0},
    {2, 9, "IDS_TB_POSTDGN_NEW_Rsymax", 0},
    {2, 10, "IDS_TB_POSTDGN_NEW_Rsz", 0},
    {2, 11, "IDS_TB_POSTDGN_NEW_Rszmax", 0},
    {2, 12, "IDS_TB_POSTDGN_NEW_Vy", 0},
    {2, 13, "IDS_TB_POSTDGN_NEW_Vy_g", 0},
    {2, 14, "IDS_TB_POSTDGN_NEW_Vz", 0},
    {2, 15, "IDS_TB_POSTDGN_NEW_Vz_g", 0},
    {2, 16, "IDS_TB_POSTDGN_SRC_CONCRETE_SCy", 0},
    {2, 17, "IDS_TB_POSTDGN_SRC_CONCRETE_SCy_min", 0},
    {2, 18, "IDS_TB_POSTDGN_SRC_CONCRETE_SCz", 0},
    {2, 19, "IDS_TB_POSTDGN_SRC_CONCRETE_SCz_min", 0},
    {2, 20, "IDS_TB_POSTDGN_WIDTH_THICK_B_Tf", 0},
    {2, 21, "IDS_TB_POSTDGN_WIDTH_THICK_B_Tf_max", 0},
    {2, 22, "IDS_TB_POSTDGN_HEIGHT_THICK_H_Tw", 0},
    {2, 23, "IDS_TB_POSTDGN_HEIGHT_THICK_H_Tw_max", 0},
    {1, 24, "IDS_TB_POSTDISP_Seq_Num", 0},
};
// Each entry reads top row, left field, bottom row, right field. {1, 4, 1, 5} joins the title over
// fields 4 and 5, while {1, 1, 2, 1} joins both header rows of a column that has no group. The
// spans must start at the fields where row 1 has its titles.
constexpr TBHeaderGroup kGroups_DgnMaxSRCColmFactor[] = {{1, 1, 2, 1},   {1, 2, 2, 2},   {1, 3, 2, 3},   {1, 4, 1, 5},
                                                         {1, 6, 1, 11},  {1, 12, 1, 15}, {1, 16, 1, 19}, {1, 20, 1, 21},
                                                         {1, 22, 1, 23}, {1, 24, 2, 24}};
constexpr TBDgnNote kNotes_DgnMaxSRCColmFactor[] = {
    {"IDS_TB_POSTDGN_AXIAL_COMP_RATIO_EXAM", "IDS_TB_POSTDGN_AXIAL_COMP_RATIO_EXAM_Description1"},
    {"IDS_TB_POSTDGN_MAXIMUM_AS_RATE_EXAM", "IDS_TB_POSTDGN_NEW_MAXIMUM_AS_RATE_FORM3"},
    {"IDS_TB_POSTDGN_OBLIQUE_SECTION_EXAM", "IDS_TB_POSTDGN_NEW_OBLIQUE_SECTION_FORM3"},
    {"IDS_TB_POSTDGN_SRC_CONCRETE", "IDS_TB_POSTDGN_SRC_CONCRETE_Description"},
};
// 4 and 23 are the first and last check fields, the same range that CheckValue answers and
// GetRecordTexts scans for missing values.
const TBDgnMaxLayout kLayout_DgnMaxSRCColmFactor = {kColumns_DgnMaxSRCColmFactor, kTitles_DgnMaxSRCColmFactor, kGroups_DgnMaxSRCColmFactor, 4, 23, kNotes_DgnMaxSRCColmFactor, 2, 0, 0, 0};

void PrefInfo_DgnMaxSRCColmFactor(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kColumns_DgnMaxSRCColmFactor, pItems);
}

// Sections for which the ratios about y and z are not shown. An empty shape, which is what remains
// when the member is not found, does not count as one of them, so the ratios are then shown as
// read.
bool Blank_DgnMaxSRCColmFactor(const CString& shape) { return shape == "P" || shape == "SR"; }

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnMaxSRCColmFactor, s_reg_DgnMaxSRCColmFactor, PrefInfo_DgnMaxSRCColmFactor);
// The factory ignores its index argument because 176 is the one index registered here. Each call
// returns a newly allocated table as a raw pointer.
static CTBPostIndexRegistration s_index_DgnMaxSRCColmFactor({176}, [](int) -> CTBPostDS* {
  return new CTBPostDgnMaxSRCColmFactor;
});

namespace {
constexpr int kTypes_DgnMaxSRCColmFactor[] = {101};
// The descriptor stores this function and not the text, so the table name is fetched from the
// registration object when it is asked for.
const CString& Name_DgnMaxSRCColmFactor() { return s_reg_DgnMaxSRCColmFactor.GetTableName(); }
// The 176 here has to agree with the index registered above. The layout is defined earlier in the
// file, and objects of one file are initialised in order of definition, so it is ready when this
// descriptor is built.
const TBDgnMaxDesc kDesc_DgnMaxSRCColmFactor = {
    kLayout_DgnMaxSRCColmFactor, 176, kTypes_DgnMaxSRCColmFactor, "SRC", false, false, Name_DgnMaxSRCColmFactor};
}  // namespace

CTBPostDgnMaxSRCColmFactor::CTBPostDgnMaxSRCColmFactor() : CTBPostDgnMaxDS(kDesc_DgnMaxSRCColmFactor) {}

// Tests material and shape but not the member type; type 101 is stated in the descriptor. The test
// for key 0 and for a null m_pPMemb comes before the lookup, so Find is not reached in either
// case.
bool CTBPostDgnMaxSRCColmFactor::IsSRCColumn(UINT nMemb) const {
  const T_PMEMB_D* pm = nMemb && m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
  return pm && pm->strMatlType == "SRC" && pm->strSectShape != "EBC" && pm->strSectShape != "EPC";
}

// The shape has to be cleared along with the record, because ReadResult sets it only when the
// member is found. A "P" left from an earlier column would otherwise blank the direction ratios of
// the next one.
void CTBPostDgnMaxSRCColmFactor::InitResult() {
  m_rec.Initialize();
  m_strShape.Empty();
}

int CTBPostDgnMaxSRCColmFactor::ReadResult(UINT nMemb) {
  // The call needs these three outputs, but the table does not use them.
  UINT a = 0, b = 0, c = 0;
  if (!m_pDgn || !m_pDgn->GetMaxSrcColmElseFactors(nMemb, a, b, c, m_rec, 0)) return 0;
  const T_PMEMB_D* pm = m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
  // The shape is kept beside the factors because CheckValue gets no member key and needs it for
  // fields 8 to 11. A missing member does not make the read fail; the shape just stays as it was.
  if (pm) m_strShape = pm->strSectShape;
  return 1;
}

double CTBPostDgnMaxSRCColmFactor::CheckValue(int nField) const {
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  const T_RSRC_ELSE& r = m_rec;
  // One nonzero ratio is enough to show all four plate fields. With BTf 0 and HTw 45, field 20
  // gives 0 and field 22 gives 45; with both at 0, the limits are withheld too. The tolerance
  // treats rounding residue as 0.
  const bool bPlates = std::fabs(r.BTf) > 1e-10 || std::fabs(r.HTw) > 1e-10;
  switch (nField) {
    case 4: return r.k;
    case 5: return r.kmax;
    // The reinforcement ratios are held as fractions and shown in per cent, so 0.012 becomes 1.2.
    // Value and limit are scaled alike, which keeps them comparable.
    case 6: return r.Rs * 100.0;
    case 7: return r.Rsmax * 100.0;
    case 8: return Blank_DgnMaxSRCColmFactor(m_strShape) ? kNone : r.Rsy * 100.0;
    case 9: return Blank_DgnMaxSRCColmFactor(m_strShape) ? kNone : r.Rsymax * 100.0;
    case 10: return Blank_DgnMaxSRCColmFactor(m_strShape) ? kNone : r.Rsz * 100.0;
    case 11: return Blank_DgnMaxSRCColmFactor(m_strShape) ? kNone : r.Rszmax * 100.0;
    case 12: return r.Vy;
    case 13: return r.Vy_g;
    case 14: return r.Vz;
    case 15: return r.Vz_g;
    case 16: return r.SCy;
    // Both axes share one minimum, so field 19 returns the same SC_min.
    case 17: return r.SC_min;
    case 18: return r.SCz;
    case 19: return r.SC_min;
    case 20: return bPlates ? r.BTf : kNone;
    case 21: return bPlates ? r.BTf_max : kNone;
    case 22: return bPlates ? r.HTw : kNone;
    case 23: return bPlates ? r.HTw_max : kNone;
    default: return kNone;
  }
}

void CTBPostDgnMaxSRCColmFactor::GetRecordTexts(CString* pTexts) {
  // The base fills the texts first; the dashes below must come afterwards to replace what it
  // wrote.
  CTBPostDgnMaxDS::GetRecordTexts(pTexts);
  if (m_nCurRec < 1 || m_nCurRec > GetResultRecordCount() || m_bNoResult || !m_pPMemb ||
      !m_pPMemb->Find(m_aShown[m_nCurRec - 1]))
    return;
  // Texts are indexed from 0 and fields from 1. For a "P" section, fields 8 to 11 are NaN, so
  // pTexts[7] to pTexts[10] become "-".
  for (int f = 4; f <= 23; ++f)
    if (!std::isfinite(CheckValue(f))) pTexts[f - 1] = "-";
}

void CTBPostDgnMaxSRCColmFactor::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  if (!m_pCore) return;
  // A cell without a value stays as it is.
  const int nField = m_pCore->GetRecCtrl()->GetFldID(nRow, nCol);
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  // Record number 0 has no texts to look up. The pointer then stays null and the cell goes on to
  // the base painting.
  const std::vector<CString>* pTexts = nRec ? m_pCore->GetRecordTexts(nRec) : nullptr;
  if (pTexts && nField >= 1 && nField <= (int)pTexts->size() && (*pTexts)[nField - 1] == "-") return;
  CTBPostDgnMaxDS::CustomizeCell(nRow, nCol, style);
}
