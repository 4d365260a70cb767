/*
 * Defines result table 173 for steel columns through constant tables that CTBPostDgnSteelDS works
 * from. Shared column blocks are joined with a local one for the axial ratio, and the sources and
 * check groups follow the same field order. The constructor passes on the descriptor and the
 * sources, and no method is overridden here. Field positions are the one link between the lists,
 * so a new column affects all of them.
 */
#include "tables/results/design/CTBPostDgnMaxSteelColmFactor.h"

#include <iterator>

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

using namespace TBDgnSteelSource;

// Each field carries its header's title (the stability stress, the shear
// stress and their limits under the stability group); the axial ratio's
// fields are named Uc and its limit.
constexpr TBResultColumn kAxialRatio_DgnMaxSteelColmFactor[] = {
    {"IDS_TB_POSTDGN_NEW_k", 2, 0, {2, 2, 2, 65}, nullptr, nullptr, "IDS_TB_POSTDGN_Uc"},
    {"IDS_TB_POSTDGN_NEW_kmax", 2, 0, {2, 2, 2, 65}, nullptr, nullptr, "IDS_TB_POSTDGN_Ucf2"},
};
// The axial ratio goes between the shear stress and the slenderness, at fields 10 and 11. That
// moves the slenderness to 12 and 13 and the plates to 14 to 17, and leaves the sequence number at
// 18.
constexpr auto kColumns_DgnMaxSteelColmFactor =
    TBDgnSteel::Join(TBDgnSteel::kLead, TBDgnSteel::kStabilityShear, kAxialRatio_DgnMaxSteelColmFactor,
                     TBDgnSteel::kGoverningSlenderness, TBDgnSteel::kPlates<70>, TBDgnSteel::kSeq);
// The first entry serves field 4. 228 and 236 stand seventh and eighth and so belong to the axial
// ratio at fields 10 and 11, ahead of the governing slenderness.
constexpr int kSources_DgnMaxSteelColmFactor[] = {8,   16,  32,  40, 56, 64, 228, 236, GOVERNING_VALUE, GOVERNING_LIMIT,
                                                  184, 192, 200, 208};
// 18 columns less fields 1 to 3 and the sequence number leave 14 sources. A missing or extra entry
// stops the build, but a wrong order does not.
static_assert(std::size(kSources_DgnMaxSteelColmFactor) == std::size(kColumns_DgnMaxSteelColmFactor) - 4);

// Seven checks fall into six groups, since fields 6 to 9 hold both the stability and the shear
// pair under one title.
const TBDgnCheckGroup kChecks_DgnMaxSteelColmFactor[] = {
    {4, 5, "IDS_TB_POSTDGN_STRESS", T_RSTL_ELSE::unit[0]},
    {6, 9, "IDS_TB_POSTDGN_TEMPER_STRESS", T_RSTL_ELSE::unit[1]},
    {10, 11, "IDS_TB_POSTDGN_AXIAL_COMP_RATIO_EXAM", 0},
    {12, 13, "IDS_TB_POSTDGN_SJB2", 0},
    {14, 15, "IDS_TB_POSTDGN_WIDTH_THICK", 0},
    {16, 17, "IDS_TB_POSTDGN_HEIGHT_THICK", 0},
};
constexpr TBDgnNote kOwnNotes_DgnMaxSteelColmFactor[] = {
    {"IDS_TB_POSTDGN_STRESS", "IDS_TB_POSTDGN_STRESS_Description2"},
    {"IDS_TB_POSTDGN_TEMPER_STRESS", "IDS_TB_POSTDGN_TEMPER_STRESS_Description2"},
    {"IDS_TB_POSTDGN_AXIAL_COMP_RATIO_EXAM", "IDS_TB_POSTDGN_AXIAL_COMP_RATIO_EXAM_Description"},
    {"IDS_TB_POSTDGN_SJB2", "IDS_TB_POSTDGN_SJB2_Description2"},
};
constexpr auto kNotes_DgnMaxSteelColmFactor =
    TBDgnSteel::JoinNotes(kOwnNotes_DgnMaxSteelColmFactor, TBDgnSteel::kPlateNotes);
// The eighth flag paints the hidden sequence field (18).
const TBDgnGroupedLayout kLayout_DgnMaxSteelColmFactor(kColumns_DgnMaxSteelColmFactor, kChecks_DgnMaxSteelColmFactor,
                                                       kNotes_DgnMaxSteelColmFactor, 4, 17, 2, 18);

// Uses the joined list, so changes to the shared column blocks reach the preferences of this table
// as well.
void PrefInfo_DgnMaxSteelColmFactor(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kColumns_DgnMaxSteelColmFactor, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnMaxSteelColmFactor, s_reg_DgnMaxSteelColmFactor, PrefInfo_DgnMaxSteelColmFactor);
static CTBPostIndexRegistration s_index_DgnMaxSteelColmFactor({173}, [](int) -> CTBPostDS* {
  return new CTBPostDgnMaxSteelColmFactor;
});

namespace {
constexpr int kTypes_DgnMaxSteelColmFactor[] = {101};
const CString& Name_DgnMaxSteelColmFactor() { return s_reg_DgnMaxSteelColmFactor.GetTableName(); }
// Type 101 is also used by other column tables; the material "S" marks this one as the steel
// table. Index 173 must equal the registered one.
const TBDgnMaxDesc kDesc_DgnMaxSteelColmFactor = {kLayout_DgnMaxSteelColmFactor.layout, 173, kTypes_DgnMaxSteelColmFactor, "S", true, true, Name_DgnMaxSteelColmFactor};
}  // namespace

CTBPostDgnMaxSteelColmFactor::CTBPostDgnMaxSteelColmFactor()
    : CTBPostDgnSteelDS(kDesc_DgnMaxSteelColmFactor, kSources_DgnMaxSteelColmFactor) {}
