/*
 * Defines the column table of result index 169: its columns, two-row header, notes and descriptor,
 * and the reading of a column's factors and of its joint. The base load calls InitResult and then
 * ReadResult, which fill m_rec and the section shape. The joint is read separately in
 * GetRecordTexts, before the base turns the values of CheckValue into cells; afterwards the cells
 * without a value are overwritten with "-". Joint values therefore belong to the record whose
 * texts were asked last.
 */
#include "tables/results/design/CTBPostDgnMaxColmFactor.h"

#include <cmath>
#include <limits>

#include "CClassPMemb.h"
#include "CMsgDll.h"
#include "CPostCtrl4Dgn.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

// A field number is the position in this list counted from 1. The titles, the groups, the layout's
// check range and the field numbers in CheckValue all rely on it, so inserting or moving a column
// means changing them together.
constexpr TBResultColumn kColumns_DgnMaxColmFactor[] = {
    {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Level", 3, DBU_LENGTH, {3, 0, 0, 70}},
    {"IDS_TB_POSTDGN_NEW_k", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_kmax", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Rs", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Rsmax", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Rsy", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Rsymax", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Rsz", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Rszmax", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Vy", 2, DBU_FORCE, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Vy_g", 2, DBU_FORCE, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Vz", 2, DBU_FORCE, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Vz_g", 2, DBU_FORCE, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Vjy", 2, DBU_FORCE, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Fvjy", 2, DBU_FORCE, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Vjz", 2, DBU_FORCE, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Fvjz", 2, DBU_FORCE, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_Joint_Center_Line", 3, 0, {3, 0, 0, 90}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
// Each entry starts with header row and column. For the shears the unit stands with the group
// title in row 1, and the titles below it in row 2 carry none.
const TBHeaderTitle kTitles_DgnMaxColmFactor[] = {
    {1, 1, "IDS_TB_POSTDISP_Memb", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Level", DBU_LENGTH},
    {1, 4, "IDS_TB_POSTDGN_AXIAL_COMP_RATIO", 0},
    {1, 6, "IDS_TB_POSTDGN_MAXIMUM_AS_RATE_PER", 0},
    {1, 12, "IDS_TB_POSTDGN_OBLIQUE_SECTION", T_RCOL_ELSE::unit[1]},
    {1, 16, "IDS_TB_POSTDGN_Joint_Section", T_RNOD_D::unit[0]},
    {1, 20, "IDS_TB_POSTDGN_Joint_Center_Line", 0},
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
    {2, 16, "IDS_TB_POSTDGN_NEW_Vjy", 0},
    {2, 17, "IDS_TB_POSTDGN_NEW_Fvjy", 0},
    {2, 18, "IDS_TB_POSTDGN_NEW_Vjz", 0},
    {2, 19, "IDS_TB_POSTDGN_NEW_Fvjz", 0},
    {1, 21, "IDS_TB_POSTDISP_Seq_Num", 0},
};
// Each group is top row, left column, bottom row, right column: {1, 4, 1, 5} joins two columns
// under one title, while {1, 1, 2, 1} joins both header rows of a single column.
constexpr TBHeaderGroup kGroups_DgnMaxColmFactor[] = {{1, 1, 2, 1},   {1, 2, 2, 2},   {1, 3, 2, 3},
                                                      {1, 4, 1, 5},   {1, 6, 1, 11},  {1, 12, 1, 15},
                                                      {1, 16, 1, 19}, {1, 20, 2, 20}, {1, 21, 2, 21}};
// Five notes and the closing band make six reserved rows above the records.
constexpr TBDgnNote kNotes_DgnMaxColmFactor[] = {
    {"IDS_TB_POSTDGN_AXIAL_COMP_RATIO_EXAM", "IDS_TB_POSTDGN_NEW_AXIAL_COMP_RATIO_FORM"},
    {"IDS_TB_POSTDGN_MAXIMUM_AS_RATE_EXAM", "IDS_TB_POSTDGN_NEW_MAXIMUM_AS_RATE_FORM2"},
    {"IDS_TB_POSTDGN_OBLIQUE_SECTION_EXAM", "IDS_TB_POSTDGN_NEW_OBLIQUE_SECTION_FORM2"},
    {"IDS_TB_POSTDGN_Joint_Section_EXAM", "IDS_TB_POSTDGN_NEW_Joint_Section_FORM"},
    {"IDS_TB_POSTDGN_Joint_CenterLine_EXAM", "IDS_TB_POSTDGN_NEW_Joint_CenterLine_FORM"},
};
// Checks run from field 4 to 20, and the last is a text, so number style ends at 19. The zeros
// mean no extended notes or columns and no separate paint limit, so painting reaches field 20.
const TBDgnMaxLayout kLayout_DgnMaxColmFactor = {kColumns_DgnMaxColmFactor, kTitles_DgnMaxColmFactor, kGroups_DgnMaxColmFactor, 4, 20, kNotes_DgnMaxColmFactor, 4, 0, 0, 0, 0, 1, true};

void PrefInfo_DgnMaxColmFactor(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kColumns_DgnMaxColmFactor, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnMaxColmFactor, s_reg_DgnMaxColmFactor, PrefInfo_DgnMaxColmFactor);
static CTBPostIndexRegistration s_index_DgnMaxColmFactor({169},
                                                         [](int) -> CTBPostDS* { return new CTBPostDgnMaxColmFactor; });

namespace {
constexpr int kTypes_DgnMaxColmFactor[] = {101};
const CString& Name_DgnMaxColmFactor() { return s_reg_DgnMaxColmFactor.GetTableName(); }
// The tracer filter does not narrow the offered members here, though the base load still applies
// it to each record. The descriptor refers to the layout by reference; both live at namespace
// scope and so outlast the tables.
const TBDgnMaxDesc kDesc_DgnMaxColmFactor = {kLayout_DgnMaxColmFactor, 169, kTypes_DgnMaxColmFactor, "C", false, true,
                                             Name_DgnMaxColmFactor};
}  // namespace

CTBPostDgnMaxColmFactor::CTBPostDgnMaxColmFactor() : CTBPostDgnMaxDS(kDesc_DgnMaxColmFactor) {}

void CTBPostDgnMaxColmFactor::InitResult() {
  m_rec.Initialize();
  // Cleared so that a member that cannot be found does not inherit the shape of the column loaded
  // before it. The joint is reset in GetRecordTexts instead.
  m_strShape.Empty();
}

int CTBPostDgnMaxColmFactor::ReadResult(UINT nMemb) {
  UINT a = 0, b = 0, c = 0;
  // The variables a, b and c only complete the call; their contents are not used.
  if (!m_pDgn || !m_pDgn->GetMaxColmElseFactors(nMemb, a, b, c, m_rec, 0)) return 0;
  // The section's shape, read from the member; unreadable, it stays empty
  // and the direction ratios show.
  const T_PMEMB_D* pm = m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
  if (pm) m_strShape = pm->strSectShape;
  return 1;
}

double CTBPostDgnMaxColmFactor::CheckValue(int nField) const {
  // NaN stands for "no value": the base's GetRecordNumber tests for a finite number and then
  // answers FALSE.
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  if (nField <= 15) {
    // Only the ratios about y and z are blanked; the total ratio in fields 6 and 7 remains for
    // every shape.
    if (nField >= 8 && nField <= 11 && BlanksDirections(m_strShape)) return kNone;
    // Field 4 reads index 0 and field 15 index 11, so the order of Values() must match the
    // columns. Fields 6 to 11 become percentages: a stored 0.025 is shown as 2.5.
    const double v = m_rec.Values()[nField - 4];
    return nField >= 6 && nField <= 11 ? v * 100.0 : v;
  }
  // From here on the fields belong to the joint, which is there only after GetRecordTexts has read
  // it for the current record.
  if (!m_bNode) return kNone;
  switch (nField) {
    case 16: return m_node.Vjy;
    case 17: return m_node.Fvjy;
    case 18: return m_node.Vjz;
    case 19: return m_node.Fvjz;
    default: return kNone;
  }
}

void CTBPostDgnMaxColmFactor::GetRecordTexts(CString* pTexts) {
  // Reset first, so that a record without a joint result cannot show the joint of the previous
  // one.
  m_node.Initialize();
  m_bNode = 0;
  const bool bRec = m_nCurRec >= 1 && m_nCurRec <= GetResultRecordCount();
  if (bRec && !m_bNoResult && m_pDgn) {
    double a = 0, b = 0;
    // The call takes both shears before both capacities, whereas the columns alternate shear and
    // capacity; swapping arguments to match the columns would mix up fields 17 and 18.
    m_bNode = m_pDgn->GetMaxNodeElseFactors(m_aShown[m_nCurRec - 1], a, b, m_node.bCorrespond, m_node.Vjy,
                                            m_node.Vjz, m_node.Fvjy, m_node.Fvjz);
  }
  // Has to follow the joint read, because the base asks CheckValue for fields 16 to 19.
  CTBPostDgnMaxDS::GetRecordTexts(pTexts);
  // In these cases the base has written nothing or has already put "-" in the check cells, so
  // there is nothing to correct.
  if (!bRec || !m_pPMemb || !m_pPMemb->Find(m_aShown[m_nCurRec - 1]) || m_bNoResult) return;
  if (BlanksDirections(m_strShape))
    for (int f = 8; f <= 11; ++f) pTexts[f - 1] = "-";
  if (!m_bNode) {
    // Includes field 20, the text on the centre lines, which also comes from the joint result.
    for (int f = 16; f <= 20; ++f) pTexts[f - 1] = "-";
    return;
  }
  // Replaces what the base wrote for field 20, since CheckValue has no number for it.
  pTexts[19] = CMsgDll::LoadStr(m_node.bCorrespond ? "IDS_TB_POSTDGN_CORRESPOND" : "IDS_TB_POSTDGN_NOT_CORRESPOND");
}

BOOL CTBPostDgnMaxColmFactor::GetRecordNumber(int nField, double& d) {
  if (nField == 20) return FALSE;
  return CTBPostDgnMaxDS::GetRecordNumber(nField, d);
}

void CTBPostDgnMaxColmFactor::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  if (!m_pCore) return;
  // A cell without a value stays as it is.
  const int nField = m_pCore->GetRecCtrl()->GetFldID(nRow, nCol);
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  const std::vector<CString>* pTexts = nRec ? m_pCore->GetRecordTexts(nRec) : nullptr;
  // The base colours by the verdict's flag without looking at the text, so "-" cells have to be
  // stopped here.
  if (pTexts && nField >= 1 && nField <= (int)pTexts->size() && (*pTexts)[nField - 1] == "-") return;
  CTBPostDgnMaxDS::CustomizeCell(nRow, nCol, style);
}
