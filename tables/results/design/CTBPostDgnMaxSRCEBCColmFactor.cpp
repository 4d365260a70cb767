/*
 * Registers result table 177 and supplies the row test and cell values for SRC columns with a
 * filled section. The column, header and note arrays go through a layout and a descriptor to the
 * base class CTBPostDgnMaxDS, which is given them in the constructor. IsSRCEBCColumn decides
 * whether a member belongs in the table, ReadResult loads its factors into m_rec, and CheckValue
 * picks one factor out of m_rec by field number. m_rec is the one piece of state added here, and
 * InitResult resets it.
 */
#include "tables/results/design/CTBPostDgnMaxSRCEBCColmFactor.h"

#include <algorithm>
#include <limits>

#include "CClassPMemb.h"
#include "CPostCtrl4Dgn.h"
#include "CPostDesignSrc.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

constexpr STBPrefItem kStress_DgnMaxSRCEBCColmFactor{2, 2, 2, 65};
constexpr STBPrefItem kRatio_DgnMaxSRCEBCColmFactor{2, 2, 2, 70};
// The order of entries defines the fields, counted from 1. Fields 4 to 19 are eight pairs of a
// value followed by its limit, in the same order as the array in CheckValue. The three stress
// limits at fields 5, 7 and 9 share one title string, so their position is what tells them apart.
constexpr TBResultColumn kColumns_DgnMaxSRCEBCColmFactor[] = {
    {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Level", 3, DBU_LENGTH, {3, 0, 0, 70}},
    {"IDS_TB_POSTDGN_STRESS_F1", 2, 0, kStress_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_STRESS_f", 2, 0, kStress_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_SHEAR_STRESS_CENTER_F3", 2, 0, kStress_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_STRESS_f", 2, 0, kStress_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_SHEAR_STRESS_PART_F4", 2, 0, kStress_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_STRESS_f", 2, 0, kStress_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_Uc", 2, 0, kStress_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_Ucf2", 2, 0, kStress_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_SJB_RMD", 2, 0, kRatio_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_SJB_RMD_max", 2, 0, kRatio_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_WIDTH_THICK_B_Tf", 2, 0, kRatio_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_WIDTH_THICK_B_Tf_max", 2, 0, kRatio_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_HEIGHT_THICK_H_Tw", 2, 0, kRatio_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_HEIGHT_THICK_H_Tw_max", 2, 0, kRatio_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_CONCRETE_ARFc", 2, 0, kRatio_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDGN_CONCRETE_ARFc_min", 2, 0, kRatio_DgnMaxSRCEBCColmFactor},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 0}},
};
// Entries are header row, field, text and unit. The title at field 6 serves two pairs, the shear
// stresses at fields 6 to 9, which is why the next group title comes at field 10.
const TBHeaderTitle kTitles_DgnMaxSRCEBCColmFactor[] = {
    {1, 1, "IDS_TB_POSTDISP_Memb", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Level", DBU_LENGTH},
    {1, 4, "IDS_TB_POSTDGN_STRESS", DBU_STRESS},
    {1, 6, "IDS_TB_POSTDGN_TEMPER_STRESS", DBU_STRESS},
    {1, 10, "IDS_TB_POSTDGN_AXIAL_COMP_RATIO_EXAM", 0},
    {1, 12, "IDS_TB_POSTDGN_SJB2", 0},
    {1, 14, "IDS_TB_POSTDGN_WIDTH_THICK", 0},
    {1, 16, "IDS_TB_POSTDGN_HEIGHT_THICK", 0},
    {1, 18, "IDS_TB_POSTDGN_CONCRETE", 0},
    {2, 4, "IDS_TB_POSTDGN_STRESS_F1", 0},
    {2, 5, "IDS_TB_POSTDGN_STRESS_f", 0},
    {2, 6, "IDS_TB_POSTDGN_SHEAR_STRESS_CENTER_F3", 0},
    {2, 7, "IDS_TB_POSTDGN_STRESS_f", 0},
    {2, 8, "IDS_TB_POSTDGN_SHEAR_STRESS_PART_F4", 0},
    {2, 9, "IDS_TB_POSTDGN_STRESS_f", 0},
    {2, 10, "IDS_TB_POSTDGN_Uc", 0},
    {2, 11, "IDS_TB_POSTDGN_Ucf2", 0},
    {2, 12, "IDS_TB_POSTDGN_SJB_RMD", 0},
    {2, 13, "IDS_TB_POSTDGN_SJB_RMD_max", 0},
    {2, 14, "IDS_TB_POSTDGN_WIDTH_THICK_B_Tf", 0},
    {2, 15, "IDS_TB_POSTDGN_WIDTH_THICK_B_Tf_max", 0},
    {2, 16, "IDS_TB_POSTDGN_HEIGHT_THICK_H_Tw", 0},
    {2, 17, "IDS_TB_POSTDGN_HEIGHT_THICK_H_Tw_max", 0},
    {2, 18, "IDS_TB_POSTDGN_CONCRETE_ARFc", 0},
    {2, 19, "IDS_TB_POSTDGN_CONCRETE_ARFc_min", 0},
    {1, 20, "IDS_TB_POSTDISP_Seq_Num", 0},
};
// Top row, left field, bottom row, right field. {1, 6, 1, 9} is wider than the other groups
// because it covers both shear pairs; fields 1 to 3 and 20 span the two header rows instead.
constexpr TBHeaderGroup kGroups_DgnMaxSRCEBCColmFactor[] = {
    {1, 1, 2, 1},   {1, 2, 2, 2},   {1, 3, 2, 3},   {1, 4, 1, 5},   {1, 6, 1, 9},  {1, 10, 1, 11},
    {1, 12, 1, 13}, {1, 14, 1, 15}, {1, 16, 1, 17}, {1, 18, 1, 19}, {1, 20, 2, 20}};
constexpr TBDgnNote kNotes_DgnMaxSRCEBCColmFactor[] = {
    {"IDS_TB_POSTDGN_STRESS", "IDS_TB_POSTDGN_STRESS_Description2"},
    {"IDS_TB_POSTDGN_TEMPER_STRESS", "IDS_TB_POSTDGN_TEMPER_STRESS_Description2"},
    {"IDS_TB_POSTDGN_AXIAL_COMP_RATIO_EXAM", "IDS_TB_POSTDGN_AXIAL_COMP_RATIO_EXAM_Description2"},
    {"IDS_TB_POSTDGN_SJB2", "IDS_TB_POSTDGN_SJB2_Description2"},
    {"IDS_TB_POSTDGN_WIDTH_THICK", "IDS_TB_POSTDGN_WIDTH_THICK_Description"},
    {"IDS_TB_POSTDGN_HEIGHT_THICK", "IDS_TB_POSTDGN_HEIGHT_THICK_Description"},
    {"IDS_TB_POSTDGN_CONCRETE", "IDS_TB_POSTDGN_CONCRETE_Description"},
};
// Only the pairs up to the width-thickness ratio are painted.
const TBDgnMaxLayout kLayout_DgnMaxSRCEBCColmFactor = {kColumns_DgnMaxSRCEBCColmFactor, kTitles_DgnMaxSRCEBCColmFactor, kGroups_DgnMaxSRCEBCColmFactor, 4, 19, kNotes_DgnMaxSRCEBCColmFactor, 2, 0, 0, 0, 15};

// The preference items are taken from the same array that defines the columns, so a column added
// there reaches the preferences without a second list to maintain.
void PrefInfo_DgnMaxSRCEBCColmFactor(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kColumns_DgnMaxSRCEBCColmFactor, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnMaxSRCEBCColmFactor, s_reg_DgnMaxSRCEBCColmFactor, PrefInfo_DgnMaxSRCEBCColmFactor);
// Index 177 leads to a newly allocated table, returned as a raw pointer. The lambda needs no look
// at its argument, since a single index is registered.
static CTBPostIndexRegistration s_index_DgnMaxSRCEBCColmFactor({177}, [](int) -> CTBPostDS* {
  return new CTBPostDgnMaxSRCEBCColmFactor;
});

namespace {
constexpr int kTypes_DgnMaxSRCEBCColmFactor[] = {101};
// Passed to the descriptor as a function, so the registration object is asked for the name at the
// time of the call.
const CString& Name_DgnMaxSRCEBCColmFactor() { return s_reg_DgnMaxSRCEBCColmFactor.GetTableName(); }
// Index 177 is repeated from the registration and must stay equal to it. Type 101 and "SRC" are
// shared with the table of encased columns; the section shape, tested in IsSRCEBCColumn, is what
// separates the two.
const TBDgnMaxDesc kDesc_DgnMaxSRCEBCColmFactor = {
    kLayout_DgnMaxSRCEBCColmFactor, 177, kTypes_DgnMaxSRCEBCColmFactor, "SRC", true, true, Name_DgnMaxSRCEBCColmFactor};
}  // namespace

CTBPostDgnMaxSRCEBCColmFactor::CTBPostDgnMaxSRCEBCColmFactor() : CTBPostDgnMaxDS(kDesc_DgnMaxSRCEBCColmFactor) {}

// Which shapes count as filled is decided by CPostDesignSrc::IsFilledShape, so a change there
// changes the rows of this table. The member type is not tested here.
bool CTBPostDgnMaxSRCEBCColmFactor::IsSRCEBCColumn(UINT nMemb) const {
  const T_PMEMB_D* pm = nMemb && m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
  // A filled tube, box or pipe: both are checked by their steel stresses.
  return pm && pm->strMatlType == "SRC" && CPostDesignSrc::IsFilledShape(pm->strSectShape);
}

// Returns 1 when the factors were read into m_rec, and 0 when they were not or when there is no
// design object. The outputs a, b and c are required by the call and then dropped. The shape is
// not stored, since no field of this table depends on it.
int CTBPostDgnMaxSRCEBCColmFactor::ReadResult(UINT nMemb) {
  UINT a = 0, b = 0, c = 0;
  return m_pDgn && m_pDgn->GetMaxSrcColmElseFactors(nMemb, a, b, c, m_rec, 0) ? 1 : 0;
}

double CTBPostDgnMaxSRCEBCColmFactor::CheckValue(int nField) const {
  const T_RSRC_ELSE& r = m_rec;
  // The index is the field number less 4. Field 12 reads v[8], the larger of the two slenderness
  // ratios, so slendernesses of 40 and 55 show 55, and field 13 reads v[9], their common limit. An
  // entry moved here without moving its column puts a value under the wrong title.
  const double v[16] = {r.F1,   r.F1_f,    r.F3,  r.F3_f,    r.F4,  r.F4_f,    r.k,    r.kmax,
                        std::max(r.SJB1, r.SJB2), r.SJB_max, r.BTf, r.BTf_max, r.HTw, r.HTw_max, r.ARFc, r.ARFc_min};
  // The range is tested before the array is indexed: 19 - 4 = 15 is the last valid entry. Fields
  // outside it, such as the member key or the sequence number, give NaN. A factor of 0 is returned
  // as 0 and not treated as missing.
  return nField >= 4 && nField <= 19 ? v[nField - 4] : std::numeric_limits<double>::quiet_NaN();
}
