#include "tables/results/design/CTBPostDgnBeamKindDS.h"

namespace TBDgnBeamKind {

namespace {

// Row 1 names a check (with the unit of its values), row 2 its value and
// limit; member, story, level and the sequence cover both rows. (The unit
// codes are the record's unit table, constant-initialised where it is
// defined.)
const TBHeaderTitle kTitles[] = {
    {1, 1, "IDS_TB_POSTDISP_Memb", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Level", DBU_LENGTH},
    {1, 4, "IDS_TB_POSTDGN_COMP_ZONE_HEIGHT_LIMIT", T_RBEM_ELSE::unit[0]},
    {1, 6, "IDS_TB_POSTDGN_MAXIMUM_AS_RATE_PER", 0},
    {1, 8, "IDS_TB_POSTDGN_OBLIQUE_SECTION", T_RBEM_ELSE::unit[2]},
    {1, 10, "IDS_TB_POSTDGN_SHEAR", T_RBEM_ELSE::unit[5]},
    {1, 12, "IDS_TB_POSTDGN_BEAM_RATIO", 0},
    {2, 4, "IDS_TB_POSTDGN_NEW_X", 0},
    {2, 5, "IDS_TB_POSTDGN_NEW_X_g", 0},
    {2, 6, "IDS_TB_POSTDGN_NEW_Rs", 0},
    {2, 7, "IDS_TB_POSTDGN_NEW_Rsmax", 0},
    {2, 8, "IDS_TB_POSTDGN_NEW_V", 0},
    {2, 9, "IDS_TB_POSTDGN_NEW_V_g", 0},
    {2, 10, "IDS_TB_POSTDGN_NEW_v_t", 0},
    {2, 11, "IDS_TB_POSTDGN_NEW_v_t_g", 0},
    {2, 12, "IDS_TB_POSTDGN_NEW_B", 0},
    {2, 13, "IDS_TB_POSTDGN_NEW_B_g", 0},
    {1, 14, "IDS_TB_POSTDISP_Seq_Num", 0},
};
constexpr TBHeaderGroup kGroups[] = {{1, 1, 2, 1}, {1, 2, 2, 2},   {1, 3, 2, 3},   {1, 4, 1, 5},
                                     {1, 6, 1, 7}, {1, 8, 1, 9},   {1, 10, 1, 11}, {1, 12, 1, 13},
                                     {1, 14, 2, 14}};
constexpr TBDgnNote kNotes[] = {
    {"IDS_TB_POSTDGN_COMP_ZONE_HEIGHT_LIMIT_EXAM", "IDS_TB_POSTDGN_NEW_COMP_ZONE_HEIGHT_LIMIT_FORM"},
    {"IDS_TB_POSTDGN_MAXIMUM_AS_RATE_EXAM", "IDS_TB_POSTDGN_NEW_MAXIMUM_AS_RATE_FORM"},
    {"IDS_TB_POSTDGN_OBLIQUE_SECTION_EXAM", "IDS_TB_POSTDGN_NEW_OBLIQUE_SECTION_FORM"},
    {"IDS_TB_POSTDGN_SHEAR_EXAM", "IDS_TB_POSTDGN_NEW_SHEAR_FORM"},
    {"IDS_TB_POSTDGN_BEAM_RATIO_EXAM", "IDS_TB_POSTDGN_NEW_BEAM_RATIO_FORM"},
};

}  // namespace

const TBDgnMaxLayout kLayout = {kColumns, kTitles, kGroups, 4, 13, kNotes, 2, 1, 12, 13};

void PrefInfo(CArray<STBPrefItem>* pItems) { TBResultColumns::AppendPrefItems(kColumns, pItems); }

}  // namespace TBDgnBeamKind

double CTBPostDgnBeamKindDS::CheckValue(int nField) const {
  const double v = m_rec.Values()[nField - 4];
  // Reinforcement ratios in per cent.
  return nField == 6 || nField == 7 ? v * 100.0 : v;
}
