#include "tables/results/stories/CTBPostAFS.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_AFS[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 50}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 4, 60}},
    {"IDS_TB_POSTDISP_VFS_VERT_ELEM", 2, DBU_FORCE, {2, 2, 6, 125}},
    {"IDS_TB_POSTDISP_X_Coordinate", 2, DBU_LENGTH, {2, 2, 4, 100}},
    {"IDS_TB_POSTDISP_Y_Coordinate", 2, DBU_LENGTH, {2, 2, 4, 100}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}},
};
constexpr int kFields_AFS = 8, kStyled_AFS = 7, kLevelField_AFS = 4, kOrderField_AFS = 8;
constexpr TBHeaderTitle kTitles_AFS[] = {
    {1, 1, "IDS_TB_POSTDISP_Module", 0},
    {1, 2, "IDS_TB_POSTDISP_Load_Case", 0},
    {1, 3, "IDS_TB_POSTDISP_Story", 0},
    {1, 4, "IDS_TB_POSTDISP_Level", DBU_LENGTH},
    {1, 5, "IDS_TB_POSTDISP_VFS_VERT_ELEM", DBU_FORCE},
    {1, 6, "IDS_TB_POSTDISP_VFS_CENT_FORCE", 0},
    {2, 6, "IDS_TB_POSTDISP_X_Coordinate", DBU_LENGTH},
    {2, 7, "IDS_TB_POSTDISP_Y_Coordinate", DBU_LENGTH},
    {1, 8, "IDS_TB_POSTDISP_Load_Order", 0},
};
constexpr TBHeaderGroup kGroups_AFS[] = {
    {1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 2, 3}, {1, 4, 2, 4}, {1, 5, 2, 5}, {1, 6, 1, 7}, {1, 8, 2, 8},
};
// Every field right aligned and numeric first; the texts left aligned; the
// level with 4 decimals, the sum and the centre with 2 (the centre's Y as
// its X).
constexpr TBStoryStyleSpan kStyles_AFS[] = {
    {1, 8, TBStoryStyleSpan::NUMBER, 4},
    {1, 3, TBStoryStyleSpan::TEXT},
    {5, 7, TBStoryStyleSpan::NUMBER, 2},
    {8, 8, TBStoryStyleSpan::ORDER},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostAFS, s_reg_AFS, TBResultColumns::PrefInfoOf<kColumns_AFS>);
static CTBPostIndexRegistration s_index_AFS({41}, [](int) -> CTBPostDS* { return new CTBPostAFS; });

void CTBPostAFS::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 2, kFields_AFS, kTitles_AFS, kGroups_AFS);
}

void CTBPostAFS::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_AFS, kStyled_AFS); }

int CTBPostAFS::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 40, kFields_AFS, kStyles_AFS);
  // The first header row is lower than the second.
  m_pCore->SetRowHeight(1, 1, 20, nullptr, GX_NOREDRAW);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_AFS.GetTableName());
  // Stories from the top down (by their level: their names sort as text).
  m_pCore->GetSort()->AddSortInfo(1, 0);
  m_pCore->GetSort()->AddSortInfo(kLevelField_AFS, 0);
  m_pCore->GetSort()->AddSortInfo(kOrderField_AFS, 1);
  return 1;
}

void CTBPostAFS::ReadEntry(int e, CArray<T_SAFS_D>& out) {
  T_PLCOM_D comb;
  MakeComb(LoadIndexOf(e), comb);
  m_Reader.GetAFS(comb, out);
}

void CTBPostAFS::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_SAFS_D& r = m_CurRec;
  pTexts[0] = r.strMdulName;
  pTexts[1] = LoadCaseText(i, comb);
  pTexts[2] = r.strStorName;
  const double values[] = {r.dLevel, r.dSum, r.dX, r.dY};
  for (int k = 0; k < 4; ++k) {
    if (CurrentMissing()) pTexts[3 + k] = "-";
    else SetReal(pTexts[3 + k], values[k]);
  }
  SetInt(pTexts[7], LoadOrder(i));
}
