/*
 * Defines the columns, two-row header and notes of the wall check table, and turns two result
 * records into its cell values. The constructor hands the static tables to the base class as one
 * description. ReadResult fills the wall record and then the slab record for one member, and
 * CheckValue picks values out of them by field number. Columns, titles, groups and CheckValue must
 * agree on that number, so a column inserted in the middle shifts everything after it.
 */
#include "tables/results/design/CTBPostDgnMaxWColmFactor.h"

#include "CPostCtrl4Dgn.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

// The position gives the field number, counted from 1: V is the eighth entry, so field 8, which
// CheckValue takes from Values()[4]. Some titles stand more than once, so a title does not
// identify a column.
constexpr TBResultColumn kColumns_DgnMaxWColmFactor[] = {
    {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Level", 3, DBU_LENGTH, {3, 0, 0, 70}},
    {"IDS_TB_POSTDGN_NEW_k", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_kmax", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Rs", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Rsmax", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_V", 2, DBU_FORCE, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_V_g", 2, DBU_FORCE, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Q", 2, DBU_FORCE, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Qy", 2, DBU_FORCE, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Vwj", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Vwj_g", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Rs", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Rsmax", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Rs", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_Rsmax", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_B", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_B_g", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_B", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_B_g", 2, 0, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_X", 2, DBU_LENGTH, {2, 2, 2, 60}},
    {"IDS_TB_POSTDGN_NEW_X_g", 2, DBU_LENGTH, {2, 2, 2, 60}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
// Row 1 names a check over its two fields and row 2 gives their symbols. A check's unit, where it
// has one, goes with the row 1 title.
const TBHeaderTitle kTitles_DgnMaxWColmFactor[] = {
    {1, 1, "IDS_TB_POSTDISP_Memb", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Level", DBU_LENGTH},
    {1, 4, "IDS_TB_POSTDGN_AXIAL_COMP_RATIO", 0},
    {1, 6, "IDS_TB_POSTDGN_MAXIMUM_AS_RATE_PER", 0},
    {1, 8, "IDS_TB_POSTDGN_OBLIQUE_SECTION", T_RWAL_ELSE::unit[1]},
    {1, 10, "IDS_TB_POSTDGN_ONJUNGSUNG", T_RWAL_ELSE::unit[3]},
    {1, 12, "IDS_TB_POSTDGN_CONST_JOINT", 0},
    {1, 14, "IDS_TB_POSTDGN_INBANG_MAXIMUM_RATE", 0},
    {1, 16, "IDS_TB_POSTDGN_NONINBANG_MAXIMUM_RATE", 0},
    {1, 18, "IDS_TB_POSTDGN_INBANG_RATIO", 0},
    {1, 20, "IDS_TB_POSTDGN_NONINBANG_RATIO", 0},
    {1, 22, "IDS_TB_POSTDGN_INBANG_LIMIT", T_RSLB_D::unit[13]},
    {2, 4, "IDS_TB_POSTDGN_NEW_k", 0},
    {2, 5, "IDS_TB_POSTDGN_NEW_kmax", 0},
    {2, 6, "IDS_TB_POSTDGN_NEW_Rs", 0},
    {2, 7, "IDS_TB_POSTDGN_NEW_Rsmax", 0},
    {2, 8, "IDS_TB_POSTDGN_NEW_V", 0},
    {2, 9, "IDS_TB_POSTDGN_NEW_V_g", 0},
    {2, 10, "IDS_TB_POSTDGN_NEW_Q", 0},
    {2, 11, "IDS_TB_POSTDGN_NEW_Qy", 0},
    {2, 12, "IDS_TB_POSTDGN_NEW_Vwj", 0},
    {2, 13, "IDS_TB_POSTDGN_NEW_Vwj_g", 0},
    {2, 14, "IDS_TB_POSTDGN_NEW_Rs", 0},
    {2, 15, "IDS_TB_POSTDGN_NEW_Rsmax", 0},
    {2, 16, "IDS_TB_POSTDGN_NEW_Rs", 0},
    {2, 17, "IDS_TB_POSTDGN_NEW_Rsmax", 0},
    {2, 18, "IDS_TB_POSTDGN_NEW_B", 0},
    {2, 19, "IDS_TB_POSTDGN_NEW_B_g", 0},
    {2, 20, "IDS_TB_POSTDGN_NEW_B", 0},
    {2, 21, "IDS_TB_POSTDGN_NEW_B_g", 0},
    {2, 22, "IDS_TB_POSTDGN_NEW_X", 0},
    {2, 23, "IDS_TB_POSTDGN_NEW_X_g", 0},
    {1, 24, "IDS_TB_POSTDISP_Seq_Num", 0},
};
// Each entry is top row, left field, bottom row, right field: {1, 1, 2, 1} joins both header rows
// over field 1, while {1, 4, 1, 5} joins fields 4 and 5 in row 1 and leaves row 2 for the symbols.
constexpr TBHeaderGroup kGroups_DgnMaxWColmFactor[] = {
    {1, 1, 2, 1},   {1, 2, 2, 2},   {1, 3, 2, 3},   {1, 4, 1, 5},   {1, 6, 1, 7},   {1, 8, 1, 9},   {1, 10, 1, 11},
    {1, 12, 1, 13}, {1, 14, 1, 15}, {1, 16, 1, 17}, {1, 18, 1, 19}, {1, 20, 1, 21}, {1, 22, 1, 23}, {1, 24, 2, 24}};
// One entry for each two-field check, in field order: entry i, from 0, belongs to fields 4 + 2i
// and 5 + 2i, so entry 5 explains fields 14 and 15.
constexpr TBDgnNote kNotes_DgnMaxWColmFactor[] = {
    {"IDS_TB_POSTDGN_AXIAL_COMP_RATIO_EXAM", "IDS_TB_POSTDGN_NEW_AXIAL_COMP_RATIO_FORM2"},
    {"IDS_TB_POSTDGN_MAXIMUM_AS_RATE_EXAM", "IDS_TB_POSTDGN_NEW_MAXIMUM_AS_RATE_FORM"},
    {"IDS_TB_POSTDGN_OBLIQUE_SECTION_EXAM", "IDS_TB_POSTDGN_NEW_OBLIQUE_SECTION_FORM"},
    {"IDS_TB_POSTDGN_ONJUNGSUNG_EXAM", "IDS_TB_POSTDGN_NEW_ONJUNGSUNG_FORM"},
    {"IDS_TB_POSTDGN_CONST_JOINT_EXAM", "IDS_TB_POSTDGN_NEW_CONST_JOINT_FORM"},
    {"IDS_TB_POSTDGN_INBANG_MAXIMUM_RATE_CHECK", "IDS_TB_POSTDGN_INBANG_IMGONG_RATIO"},
    {"IDS_TB_POSTDGN_NONINBANG_MAXIMUM_RATE_CHECK", "IDS_TB_POSTDGN_INBANG_IMGONG_RATIO"},
    {"IDS_TB_POSTDGN_INBANG_RATIO", "IDS_TB_POSTDGN_INBANG_IMGONG_RATIO2"},
    {"IDS_TB_POSTDGN_NONINBANG_RATIO", "IDS_TB_POSTDGN_INBANG_IMGONG_RATIO3"},
    {"IDS_TB_POSTDGN_INBANG_LIMIT_CHECK", "IDS_TB_POSTDGN_INBANG_IMGONG_LIMIT"},
};
const TBDgnMaxLayout kLayout_DgnMaxWColmFactor = {kColumns_DgnMaxWColmFactor, kTitles_DgnMaxWColmFactor, kGroups_DgnMaxWColmFactor, 4, 23, kNotes_DgnMaxWColmFactor, 4, 5, 14, 23};

void PrefInfo_DgnMaxWColmFactor(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kColumns_DgnMaxWColmFactor, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnMaxWColmFactor, s_reg_DgnMaxWColmFactor, PrefInfo_DgnMaxWColmFactor);
static CTBPostIndexRegistration s_index_DgnMaxWColmFactor({171}, [](int) -> CTBPostDS* {
  return new CTBPostDgnMaxWColmFactor;
});

namespace {
constexpr int kTypes_DgnMaxWColmFactor[] = {209};
const CString& Name_DgnMaxWColmFactor() { return s_reg_DgnMaxWColmFactor.GetTableName(); }
const TBDgnMaxDesc kDesc_DgnMaxWColmFactor = {
    kLayout_DgnMaxWColmFactor, 171, kTypes_DgnMaxWColmFactor, "C", false, true, Name_DgnMaxWColmFactor};
}  // namespace

CTBPostDgnMaxWColmFactor::CTBPostDgnMaxWColmFactor() : CTBPostDgnMaxDS(kDesc_DgnMaxWColmFactor) {}

// The wall result alone decides whether the member loads. m_slab is a member reused from wall to
// wall and InitResult does not reset it, so the reset after a failed slab read keeps the preceding
// wall's values out of this row. The call's outputs a and b are not used here.
int CTBPostDgnMaxWColmFactor::ReadResult(UINT nMemb) {
  UINT a = 0, b = 0;
  if (!m_pDgn || !m_pDgn->GetMaxWallElseFactors(nMemb, a, b, m_rec, 0)) return 0;
  // Without a wall-slab result the slab record stays initialised; the wall
  // still counts as loaded.
  if (!m_pDgn->ReadConcreteDesignResultWallSlab(nMemb, 0, m_slab)) m_slab.Initialize();
  return 1;
}

// Valid for fields 4 to 23; a smaller number would index before the first value. Reinforcement
// ratios are shown in percent, and value and limit are scaled alike so that they still compare
// correctly: field 14 reads Values()[10], and 0.0025 becomes 0.25.
double CTBPostDgnMaxWColmFactor::CheckValue(int nField) const {
  if (nField <= 17) {
    const double v = m_rec.Values()[nField - 4];
    const bool bRatio = nField == 6 || nField == 7 || nField >= 14;
    return bRatio ? v * 100.0 : v;
  }
  // The slab record's values are returned unscaled; field 23 takes the default branch.
  switch (nField) {
    case 18: return m_slab.B1;
    case 19: return m_slab.B1_g;
    case 20: return m_slab.B2;
    case 21: return m_slab.B2_g;
    case 22: return m_slab.X;
    default: return m_slab.X_g;
  }
}
