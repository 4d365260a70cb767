/*
 * Defines result table 172 for steel beams almost entirely as data. Shared column blocks and the
 * blocks defined here are joined into one column list, and a parallel source list gives one entry
 * for each check field. The constructor passes the descriptor and the sources to
 * CTBPostDgnSteelDS, and this class overrides none of its methods. A change of columns therefore
 * has to be carried through the sources, the check groups and the field range of the layout
 * together.
 */
#include "tables/results/design/CTBPostDgnMaxSteelBeamFactor.h"

#include <iterator>

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

using namespace TBDgnSteelSource;

// Fields 6-19: the stability stress, both shear stresses, the slenderness
// of the first pair, the plates and the haunch.
constexpr TBResultColumn kOwn_DgnMaxSteelBeamFactor[] = {
    {"IDS_TB_POSTDGN_TEMPER_STRESS_F2", 2, DBU_STRESS, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_STRESS_f", 2, DBU_STRESS, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_SHEAR_STRESS_CENTER_F3", 2, DBU_STRESS, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_SHEAR_STRESS_PART_fv", 2, DBU_STRESS, {2, 2, 2, 65}, "IDS_TB_POSTDGN_SHEAR_STRESS_CENTER_fv"},
    {"IDS_TB_POSTDGN_SHEAR_STRESS_PART_F4", 2, DBU_STRESS, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_SHEAR_STRESS_PART_fv", 2, DBU_STRESS, {2, 2, 2, 65}},
    {"IDS_TB_POSTDGN_SJB_RMDB", 2, 0, {2, 2, 2, 75}},
    {"IDS_TB_POSTDGN_SJB_RMDB_max", 2, 0, {2, 2, 2, 75}},
};
// Kept apart from the block above because the shared plate columns go between them, at fields 14
// to 17; these two become fields 18 and 19.
constexpr TBResultColumn kHaunch_DgnMaxSteelBeamFactor[] = {
    {"IDS_TB_POSTDGN_HEIGHT_SONUNG_ShearLen", 2, 0, {2, 2, 2, 75}},
    {"IDS_TB_POSTDGN_HEIGHT_SONUNG_a", 2, 0, {2, 2, 2, 75}},
};
// The order of the blocks sets the field numbers: the lead block is fields 1 to 5, the own block 6
// to 13, then plates, haunch and the sequence number at field 20.
constexpr auto kColumns_DgnMaxSteelBeamFactor =
    TBDgnSteel::Join(TBDgnSteel::kLead, kOwn_DgnMaxSteelBeamFactor, TBDgnSteel::kPlates<75>,
                     kHaunch_DgnMaxSteelBeamFactor, TBDgnSteel::kSeq);
// The first entry belongs to field 4 and the others follow in field order, so the two haunch
// constants at the end serve fields 18 and 19.
constexpr int kSources_DgnMaxSteelBeamFactor[] = {
    8, 16, 32, 40, 56, 64, 80, 88, 152, 160, 184, 192, 200, 208, HAUNCH_SHEAR_LEN, HAUNCH_A};
// The 4 stands for the fields without a source: 1 to 3 and the sequence number. 20 columns
// therefore need 16 sources. This checks the count only; two swapped entries would still compile.
static_assert(std::size(kSources_DgnMaxSteelBeamFactor) == std::size(kColumns_DgnMaxSteelBeamFactor) - 4);

// Each group names its first and last field, its title and its unit. Here every group is one value
// with its limit; the stresses carry a unit and the ratios 0.
const TBDgnCheckGroup kChecks_DgnMaxSteelBeamFactor[] = {
    {4, 5, "IDS_TB_POSTDGN_STRESS", T_RSTL_ELSE::unit[0]},
    {6, 7, "IDS_TB_POSTDGN_TEMPER_STRESS", T_RSTL_ELSE::unit[1]},
    {8, 9, "IDS_TB_POSTDGN_SHEAR_STRESS_CENTER", T_RSTL_ELSE::unit[2]},
    {10, 11, "IDS_TB_POSTDGN_SHEAR_STRESS_PART", T_RSTL_ELSE::unit[3]},
    {12, 13, "IDS_TB_POSTDGN_SJB", 0},
    {14, 15, "IDS_TB_POSTDGN_WIDTH_THICK", 0},
    {16, 17, "IDS_TB_POSTDGN_HEIGHT_THICK", 0},
    {18, 19, "IDS_TB_POSTDGN_HEIGHT_SONUNG", 0},
};
constexpr TBDgnNote kStressNotes_DgnMaxSteelBeamFactor[] = {
    {"IDS_TB_POSTDGN_STRESS", "IDS_TB_POSTDGN_STRESS_Description"},
    {"IDS_TB_POSTDGN_TEMPER_STRESS", "IDS_TB_POSTDGN_TEMPER_STRESS_Description"},
    {"IDS_TB_POSTDGN_SHEAR_STRESS_CENTER", "IDS_TB_POSTDGN_SHEAR_STRESS_CENTER_Description"},
    {"IDS_TB_POSTDGN_SHEAR_STRESS_PART", "IDS_TB_POSTDGN_SHEAR_STRESS_PART_Description"},
    {"IDS_TB_POSTDGN_SJB", "IDS_TB_POSTDGN_SJB_Description"},
};
constexpr TBDgnNote kHaunchNote_DgnMaxSteelBeamFactor[] = {
    {"IDS_TB_POSTDGN_HEIGHT_SONUNG", "IDS_TB_POSTDGN_HEIGHT_SONUNG_Description"}};
// The plate notes are inserted before the haunch note so that the notes follow the order of the
// checks.
constexpr auto kNotes_DgnMaxSteelBeamFactor = TBDgnSteel::JoinNotes(
    kStressNotes_DgnMaxSteelBeamFactor, TBDgnSteel::kPlateNotes, kHaunchNote_DgnMaxSteelBeamFactor);
const TBDgnGroupedLayout kLayout_DgnMaxSteelBeamFactor(kColumns_DgnMaxSteelBeamFactor, kChecks_DgnMaxSteelBeamFactor,
                                                       kNotes_DgnMaxSteelBeamFactor, 4, 19, 2);

void PrefInfo_DgnMaxSteelBeamFactor(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kColumns_DgnMaxSteelBeamFactor, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnMaxSteelBeamFactor, s_reg_DgnMaxSteelBeamFactor, PrefInfo_DgnMaxSteelBeamFactor);
static CTBPostIndexRegistration s_index_DgnMaxSteelBeamFactor({172}, [](int) -> CTBPostDS* {
  return new CTBPostDgnMaxSteelBeamFactor;
});

namespace {
// Three member types share this table, so its rows can mix beams, transfer girders and sub-beams.
constexpr int kTypes_DgnMaxSteelBeamFactor[] = {201, 204, 205};
const CString& Name_DgnMaxSteelBeamFactor() { return s_reg_DgnMaxSteelBeamFactor.GetTableName(); }
// Takes the layout held inside the grouped layout object, which is defined above and so is already
// built at this point. Index 172 must match the registration.
const TBDgnMaxDesc kDesc_DgnMaxSteelBeamFactor = {kLayout_DgnMaxSteelBeamFactor.layout, 172, kTypes_DgnMaxSteelBeamFactor, "S", true, true, Name_DgnMaxSteelBeamFactor};
}  // namespace

CTBPostDgnMaxSteelBeamFactor::CTBPostDgnMaxSteelBeamFactor()
    : CTBPostDgnSteelDS(kDesc_DgnMaxSteelBeamFactor, kSources_DgnMaxSteelBeamFactor) {}
