#include "tables/results/modes/CTBPostModeModalDir.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

#define TB_MODAL_DIR_COLUMN(dir) {"IDS_TB_POSTDISP_Value", 2, T_MODE_D::unit[0], {2, 2, 2, 80}, dir}
constexpr TBResultColumn kColumns_ModeModalDir[] = {
    {"IDS_TB_POSTDISP_Mode_nNo", 1, 0, {1, 0, 0, 45}},
    TB_MODAL_DIR_COLUMN("IDS_TB_POSTDISP_TRAN_X"),
    TB_MODAL_DIR_COLUMN("IDS_TB_POSTDISP_TRAN_Y"),
    TB_MODAL_DIR_COLUMN("IDS_TB_POSTDISP_TRAN_Z"),
    TB_MODAL_DIR_COLUMN("IDS_TB_POSTDISP_ROTN_X"),
    TB_MODAL_DIR_COLUMN("IDS_TB_POSTDISP_ROTN_Y"),
    TB_MODAL_DIR_COLUMN("IDS_TB_POSTDISP_ROTN_Z"),
};
#undef TB_MODAL_DIR_COLUMN

}  // namespace

TB_RESULT_REGISTRATION(CTBPostModeModalDir, s_reg_ModeModalDir, TBResultColumns::PrefInfoOf<kColumns_ModeModalDir>);
static CTBPostIndexRegistration s_index_ModeModalDir({16}, [](int) -> CTBPostDS* { return new CTBPostModeModalDir; });

CTBPostModeModalDir::CTBPostModeModalDir() { m_nKind = 16; }

std::span<const TBResultColumn> CTBPostModeModalDir::Columns() const { return kColumns_ModeModalDir; }
CString CTBPostModeModalDir::GetTableName() const { return s_reg_ModeModalDir.GetTableName(); }

void CTBPostModeModalDir::BuildColumnHeader() {
  std::vector<TBHeaderTitle> titles = {{1, 1, "IDS_TB_POSTDISP_Mode_nNo", 0}};
  for (int c = 2; c <= 7; ++c) {
    titles.push_back({1, c, kColumns_ModeModalDir[c - 1].pszStyleKey, 0});
    titles.push_back({2, c, "IDS_TB_POSTDISP_Value", T_MODE_D::unit[0]});
  }
  const TBHeaderGroup groups[] = {{1, 1, 2, 1}};
  TBResultColumns::BuildHeader(m_pCore, 2, 7, titles, groups);
}

int CTBPostModeModalDir::ReadMode(CPostCtrl& post, int nMode) {
  m_Mdrf = T_MDRF_D();
  return post.GetEiMdrf(nMode, m_Mdrf) ? 1 : 0;
}
