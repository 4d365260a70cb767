/*
 * Defines result table 174 for steel braces as a set of constant tables and leaves the work to
 * CTBPostDgnSteelDS. Column blocks are joined into fields, a source list gives each check field
 * its entry, and check groups supply the header titles and units. The constructor hands the
 * descriptor and the sources to the base class. These lists are tied together by field position
 * alone, so they have to be changed together.
 */
#include "tables/results/design/CTBPostDgnMaxSteelBraceFactor.h"

#include <iterator>

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

using namespace TBDgnSteelSource;

// Two pairs of load values, for compression and for axial load. They come after the plate ratios
// and so become fields 16 to 19.
constexpr TBResultColumn kLoads_DgnMaxSteelBraceFactor[] = {
    {"IDS_TB_POSTDGN_COMP_LOAD_VAR1", 2, 0, {2, 2, 2, 70}},
    {"IDS_TB_POSTDGN_COMP_LOAD_VAR2", 2, 0, {2, 2, 2, 70}},
    {"IDS_TB_POSTDGN_AXIS_LOAD_VAR1", 2, 0, {2, 2, 2, 70}},
    {"IDS_TB_POSTDGN_AXIS_LOAD_VAR2", 2, 0, {2, 2, 2, 70}},
};
constexpr auto kColumns_DgnMaxSteelBraceFactor =
    TBDgnSteel::Join(TBDgnSteel::kLead, TBDgnSteel::kStabilityShear, TBDgnSteel::kGoverningSlenderness,
                     TBDgnSteel::kPlates<70>, kLoads_DgnMaxSteelBraceFactor, TBDgnSteel::kSeq);
// Entries run from field 4 to field 19. The slenderness at fields 10 and 11 uses the two GOVERNING
// constants in place of a plain number, and the load pairs use four named constants at the end.
constexpr int kSources_DgnMaxSteelBraceFactor[] = {
    8,   16,  32,  40,  56,         64,         GOVERNING_VALUE, GOVERNING_LIMIT,
    184, 192, 200, 208, COMP_LOAD1, COMP_LOAD2, AXIS_LOAD1,      AXIS_LOAD2};
// Fields 1 to 3 and the sequence number have no source, hence the 4: 20 columns and 16 sources.
// The order of the entries is not checked.
static_assert(std::size(kSources_DgnMaxSteelBraceFactor) == std::size(kColumns_DgnMaxSteelBraceFactor) - 4);

// Eight pairs of fields make seven groups, because {6, 9} puts the stability and the shear stress
// under one title. The groups must cover fields 4 to 19 without gaps to give each pair a title.
const TBDgnCheckGroup kChecks_DgnMaxSteelBraceFactor[] = {
    {4, 5, "IDS_TB_POSTDGN_STRESS", T_RSTL_ELSE::unit[0]},
    {6, 9, "IDS_TB_POSTDGN_TEMPER_STRESS", T_RSTL_ELSE::unit[1]},
    {10, 11, "IDS_TB_POSTDGN_SJB2", 0},
    {12, 13, "IDS_TB_POSTDGN_WIDTH_THICK", 0},
    {14, 15, "IDS_TB_POSTDGN_HEIGHT_THICK", 0},
    {16, 17, "IDS_TB_POSTDGN_COMP_LOAD", DBU_FORCE},
    {18, 19, "IDS_TB_POSTDGN_AXIS_LOAD", DBU_FORCE},
};
constexpr TBDgnNote kOwnNotes_DgnMaxSteelBraceFactor[] = {
    {"IDS_TB_POSTDGN_STRESS", "IDS_TB_POSTDGN_STRESS_Description3"},
    {"IDS_TB_POSTDGN_TEMPER_STRESS", "IDS_TB_POSTDGN_TEMPER_STRESS_Description3"},
    {"IDS_TB_POSTDGN_SJB2", "IDS_TB_POSTDGN_SJB2_Description2"},
};
constexpr TBDgnNote kLoadNotes_DgnMaxSteelBraceFactor[] = {
    {"IDS_TB_POSTDGN_COMP_LOAD", "IDS_TB_POSTDGN_COMP_LOAD_Description"},
    {"IDS_TB_POSTDGN_AXIS_LOAD", "IDS_TB_POSTDGN_AXIS_LOAD_Description"},
};
// Joined in the order of the check groups, with the shared plate notes between the notes for
// stress and slenderness and those for the loads.
constexpr auto kNotes_DgnMaxSteelBraceFactor =
    TBDgnSteel::JoinNotes(kOwnNotes_DgnMaxSteelBraceFactor, TBDgnSteel::kPlateNotes, kLoadNotes_DgnMaxSteelBraceFactor);
const TBDgnGroupedLayout kLayout_DgnMaxSteelBraceFactor(kColumns_DgnMaxSteelBraceFactor, kChecks_DgnMaxSteelBraceFactor,
                                                        kNotes_DgnMaxSteelBraceFactor, 4, 19, 2);

void PrefInfo_DgnMaxSteelBraceFactor(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(kColumns_DgnMaxSteelBraceFactor, pItems);
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostDgnMaxSteelBraceFactor, s_reg_DgnMaxSteelBraceFactor, PrefInfo_DgnMaxSteelBraceFactor);
static CTBPostIndexRegistration s_index_DgnMaxSteelBraceFactor({174}, [](int) -> CTBPostDS* {
  return new CTBPostDgnMaxSteelBraceFactor;
});

namespace {
constexpr int kTypes_DgnMaxSteelBraceFactor[] = {206};
const CString& Name_DgnMaxSteelBraceFactor() { return s_reg_DgnMaxSteelBraceFactor.GetTableName(); }
// Type 206 limits the table to braces. Index 174 is repeated from the registration above and has
// to change with it.
const TBDgnMaxDesc kDesc_DgnMaxSteelBraceFactor = {kLayout_DgnMaxSteelBraceFactor.layout, 174, kTypes_DgnMaxSteelBraceFactor, "S", true, true, Name_DgnMaxSteelBraceFactor};
}  // namespace

CTBPostDgnMaxSteelBraceFactor::CTBPostDgnMaxSteelBraceFactor()
    : CTBPostDgnSteelDS(kDesc_DgnMaxSteelBraceFactor, kSources_DgnMaxSteelBraceFactor) {}
