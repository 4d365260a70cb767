/*
 * Edits nine component levels, where three columns at a time share one earthquake switch. When a
 * row is saved or parsed, the base calls BeginRowRead, then the column readers, which fill the
 * record and note in m_quakes what they read, then EndRowRead, which settles the switches. The
 * order matters, because m_quakes holds the state of one row only.
 */
#include "tables/model/design_params/CTBMpffHan1.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMpffHan1, CTBCommonWnd)

namespace {

using H_MpffHan1 = CTBMpffHan1;
namespace C_MpffHan1 = TBPerfLevelColumns;

template <int E, int K>
constexpr H_MpffHan1::Column Component_MpffHan1(const char* pszTitle) {
  // Reader and writer must take the same E and K: <1, 2> is nMiddLevelV under the switch nMiddSet.
  return {pszTitle, TBKind::Text, nullptr, C_MpffHan1::kFlags, C_MpffHan1::kComponentPref, "0", H_MpffHan1::ReadComponent<E, K>,
          C_MpffHan1::WriteLevel<H_MpffHan1::kSet[E], H_MpffHan1::kLevel[E][K], H_MpffHan1::kHighest>, TBPerfLevels::LevelChoices<0, 1, 2, 3>};
}

constexpr auto kColumns_MpffHan1 = CTBPerfLevelTable::WithKeyAndMember(std::array{
    Component_MpffHan1<0, 0>("IDS_TB_MPFF_FREQ_N"), Component_MpffHan1<0, 1>("IDS_TB_MPFF_FREQ_M"),
    Component_MpffHan1<0, 2>("IDS_TB_MPFF_FREQ_V"), Component_MpffHan1<1, 0>("IDS_TB_MPFF_MIDD_N"),
    Component_MpffHan1<1, 1>("IDS_TB_MPFF_MIDD_M"), Component_MpffHan1<1, 2>("IDS_TB_MPFF_MIDD_V"),
    Component_MpffHan1<2, 0>("IDS_TB_MPFF_SCAR_N"), Component_MpffHan1<2, 1>("IDS_TB_MPFF_SCAR_M"),
    Component_MpffHan1<2, 2>("IDS_TB_MPFF_SCAR_V")});
static_assert(kColumns_MpffHan1.size() == CTBMpffHan1::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBMpffHan1, s_reg_MpffHan1, CTBMpffHan1::TableBase::PrefInfoOf<kColumns_MpffHan1>,
                      CTBMpffHan1::PartDefaultTexts(kColumns_MpffHan1));

CTBMpffHan1::CTBMpffHan1() : CTBPerfLevelTable(&s_reg_MpffHan1, kColumns_MpffHan1, kHighest, -1) {}

// Marks left from the previous row would keep ReadComponent from saving this record's own switch
// in nStoredSet.
void CTBMpffHan1::BeginRowRead() {
  for (Quake& q : m_quakes) q = Quake();
}

// Components left alone were not read: they count with what their cells
// show (a level while the stored switch is on), so leaving a cell alone
// never changes the switch it shares.
void CTBMpffHan1::EndRowRead(T_MPFF_D& rec) {
  for (int e = 0; e < 3; ++e) {
    const Quake& q = m_quakes[e];
    if (!q.bRead) continue;
    BOOL bAny = FALSE;
    for (int c = 0; c < 3; ++c) {
      if (q.nRead & (1u << c)) bAny |= (q.nHas >> c) & 1u;
      else bAny |= TBPerfLevels::ShownLevel(q.nStoredSet, rec.*kLevel[e][c], kHighest) != TBPerfLevels::kNoLevel;
    }
    // Take a stored switch that is on, levels N 1, M 2, V 3, and only N read, as no level: M and V
    // still show levels, so the switch ends at 1 although ReadComponent had set it to 0.
    rec.*kSet[e] = bAny ? 1 : 0;
  }
}
