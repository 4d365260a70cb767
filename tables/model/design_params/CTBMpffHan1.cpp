#include "tables/model/design_params/CTBMpffHan1.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMpffHan1, CTBCommonWnd)

namespace {

using H = CTBMpffHan1;
namespace C = TBPerfLevelColumns;

template <int E, int K>
constexpr H::Column Component(const char* pszTitle) {
  return {pszTitle, TBKind::Text, nullptr, C::kFlags, C::kComponentPref, "0", H::ReadComponent<E, K>,
          C::WriteLevel<H::kSet[E], H::kLevel[E][K], H::kHighest>, TBPerfLevels::LevelChoices<0, 1, 2, 3>};
}

constexpr auto kColumns = CTBPerfLevelTable::WithKeyAndMember(std::array{
    Component<0, 0>("IDS_TB_MPFF_FREQ_N"), Component<0, 1>("IDS_TB_MPFF_FREQ_M"),
    Component<0, 2>("IDS_TB_MPFF_FREQ_V"), Component<1, 0>("IDS_TB_MPFF_MIDD_N"),
    Component<1, 1>("IDS_TB_MPFF_MIDD_M"), Component<1, 2>("IDS_TB_MPFF_MIDD_V"),
    Component<2, 0>("IDS_TB_MPFF_SCAR_N"), Component<2, 1>("IDS_TB_MPFF_SCAR_M"),
    Component<2, 2>("IDS_TB_MPFF_SCAR_V")});
static_assert(kColumns.size() == CTBMpffHan1::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBMpffHan1, s_reg, CTBMpffHan1::TableBase::PrefInfoOf<kColumns>,
                      CTBMpffHan1::PartDefaultTexts(kColumns));

CTBMpffHan1::CTBMpffHan1() : CTBPerfLevelTable(&s_reg, kColumns, kHighest, -1) {}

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
    rec.*kSet[e] = bAny ? 1 : 0;
  }
}
