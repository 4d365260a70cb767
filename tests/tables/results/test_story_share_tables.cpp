// The story shear ratio, 0.2Q0 adjustment and overturning moment tables:
// texts, remark colours, hidden columns and titles on fixture readers
// handing out the records each load case is given, over the hand-made
// tower of the story checks (its model type and control flags set per
// case); one case each reads the real reader.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CScriptedUIDriver.h"
#include "CGXStyle.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "MembForceTables.h"
#include "ResultSelection.h"
#include "afxui.h"
#include "dialogs/CTBQ0FDlg.h"
#include "dialogs/CTBQ0Grid.h"
#include "module/ZYN_tbdll.h"
#include "tables/results/stories/CTBPostOTM.h"
#include "tables/results/stories/CTBPostS02Q.h"
#include "tables/results/stories/CTBPostSsrt.h"

namespace {

template <class Table, class Rec>
class Fixture : public Table {
 public:
  std::map<UINT, std::vector<Rec>> records;

 protected:
  void ReadEntry(int e, CArray<Rec>& out) override {
    out.RemoveAll();
    for (const Rec& r : records[this->m_aLoadKeys[this->LoadIndexOf(e)]]) out.Add(r);
  }
};
using SsrtFixture = Fixture<CTBPostSsrt, T_PSSFR_D>;
using S02QFixture = Fixture<CTBPostS02Q, T_PS02Q_D>;
using OtmFixture = Fixture<CTBPostOTM, T_PSOTM_D>;

T_PSSFR_D Sfr(UINT nStory, double dCoef, int nSystem = DBSS_FRAME_WALL) {
  T_PSSFR_D r;
  r.nSeq = (int)(5 - nStory);
  r.nMdulK = 1;
  r.nStorK = nStory;
  r.dLevel = 3.0 * nStory - 3;
  r.dFrameShare = 0.6;
  r.dBraceShare = 0.1;
  r.dWallShare = 0.4;
  r.dShear = 250;
  r.nSystem = nSystem;
  r.dWallCoef = dCoef;
  return r;
}

T_PS02Q_D Q02(UINT nStory, int nRemark, double dVmax = 1050, int nNoResult = 0) {
  T_PS02Q_D r;
  r.nSeq = (int)(5 - nStory);
  r.nMdulK = 1;
  r.nStorK = nStory;
  r.nNoResult = nNoResult;
  r.dFrameShear = 50;
  r.dQ = 60;
  r.dVmax = dVmax;
  r.dMin = 60;
  r.dUserFactor = nStory == 3 ? 1.3 : 0;
  r.nRemark = nRemark;
  return r;
}

T_PSOTM_D Otm(UINT nStory, int nKind, int nCheck) {
  T_PSOTM_D r;
  r.nSeq = (int)(5 - nStory);
  r.nMdulK = 1;
  r.nStorK = nStory;
  r.dLevel = 3;
  r.dFrame = 300;
  r.dWall = 500;
  r.dSum = 800;
  r.dColumnRatio = 0.375;
  r.d05Ratio = 0.75;
  r.nCheck = nCheck;
  r.nSystemKind = nKind;
  return r;
}

std::string Msg(const char* key) { return CMsgDll::pfuncLoadStr(key, 0); }

class StoryShareTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    Load(0);
  }
  // The fixture with the model type and control flags given.
  void Load(int nModelType, int b015 = 0, int b025 = 0, int nCode = 0) {
    std::ifstream in(ZYN_FIXTURE_DIR "/results_story_checks.json");
    nlohmann::json model = nlohmann::json::parse(in);
    model["mctl"][0]["modelType"] = nModelType;
    model["mctl"][0]["apply015Q0Max"] = b015;
    model["mctl"][0]["apply025Q0_18Vfmax"] = b025;
    model["mctl"][0]["codeType"] = nCode;
    CString err;
    ASSERT_TRUE(doc.LoadModelFromText(model.dump(), err)) << err.str();
  }
  std::string Cell(CTBCore& c, ROWCOL r, int nField) { return c.GetValueRowCol(r, CTBCore::GridColOf(nField)).str(); }
  CDBDoc doc;
  CTBCore core;
};

TEST_F(StoryShareTable, TheShearRatiosShowFrameLessBraceAndTheWallCoefficientMustBeOne) {
  auto* ds = ReadOnCore(core, new SsrtFixture);
  EXPECT_EQ(ds->GetKind(), 38);
  ds->records[1] = {Sfr(4, 1.0), Sfr(3, 1.00000005), Sfr(2, 1.05), Sfr(1, 0.95)};
  // The grid's first read reads nothing; the selection brings the rows.
  EXPECT_EQ(ds->GetCacheCount(), 0);
  core.GetRecCtrl()->ReadRecords();
  EXPECT_EQ(ds->GetCacheCount(), 0);
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
  ASSERT_EQ(ds->GetResultRecordCount(), 4);
  using V = std::vector<std::string>;
  const std::string ok = Msg("IDS_TB_POSTDISP_OK"), ng = Msg("IDS_TB_POSTDISP_NG");
  EXPECT_EQ(RecordTexts(ds, 1, 13), (V{"Tower", "3F", "EX", "0.5", "0.1", "0.4", "0", "250", "300001", "1", "9", "-", ok}));
  EXPECT_EQ(RecordTexts(ds, 2, 13)[11], "-");
  EXPECT_EQ(RecordTexts(ds, 2, 13)[12], ok);
  const char* coef[] = {"1.05", "0.95"};
  for (int n : {3, 4}) {
    const V t = RecordTexts(ds, n, 13);
    EXPECT_EQ(t[11], coef[n - 3]);
    EXPECT_EQ(t[12], ng);
  }
  // Not a building: no ratios and no shear; the wall check stays.
  ds->records[1] = {Sfr(4, 1.05, DBSS_NONE)};
  ds->ActiveMakeCustom(nullptr);
  EXPECT_EQ(RecordTexts(ds, 1, 13), (V{"Tower", "3F", "EX", "-", "-", "-", "-", "", "300001", "1", "9", "1.05", ng}));
  // The NG remark is plain; rows carry their band.
  core.GetRecCtrl()->DisplayRecords();
  const ROWCOL first = core.GetFirstRecordRow();
  CGXStyle st;
  ds->CustomizeCell(first, CTBCore::GridColOf(13), st);
  EXPECT_FALSE(st.GetIncludeTextColor());
  EXPECT_FALSE(st.GetIncludeFont());
  EXPECT_TRUE(st.GetIncludeInterior());
  // Model type 0: the wall columns hidden, the level and order columns too.
  for (int f : {9, 10, 11, 12, 13}) EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(f))) << f;
  EXPECT_FALSE(core.IsColHidden(CTBCore::GridColOf(8)));
  std::vector<int> kinds;
  for (const auto& c : core.GetStyleCtrl()->GetCols()) kinds.push_back(c.nKind);
  EXPECT_EQ(kinds, (std::vector<int>{3, 3, 3, 2, 2, 2, 2, 2, 2, 3}));
  EXPECT_EQ(core.GetColHdr()->GetTitleString(1, 4), Msg("IDS_TB_POSTDISP_Frame_Ratio"));
}

TEST_F(StoryShareTable, ModelType8ShowsTheWallColumns) {
  Load(8);
  ReadOnCore(core, new CTBPostSsrt);
  for (int f : {12, 13}) EXPECT_FALSE(core.IsColHidden(CTBCore::GridColOf(f))) << f;
}

TEST_F(StoryShareTable, TheAdjustmentShowsPositiveValuesAndColoursOnlyItsTwoRemarks) {
  auto* ds = ReadOnCore(core, new S02QFixture);
  EXPECT_EQ(ds->GetKind(), 39);
  ds->records[1] = {Q02(4, 0), Q02(3, 1, 0), Q02(2, 2, -5), Q02(1, 0, 1050, 1)};
  ds->records[1][2].dQ = 0;
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
  using V = std::vector<std::string>;
  const std::string ok = Msg("IDS_TB_SSFC_REMARK_OK"), need = Msg("IDS_TB_SSFC_REMARK_CONTROL_NEED");
  EXPECT_EQ(RecordTexts(ds, 1, 11), (V{"Tower", "3F", "EX", "50", "60", "1050", "60", "-", ok, "300001", "1"}));
  EXPECT_EQ(RecordTexts(ds, 2, 11), (V{"Tower", "2F", "EX", "50", "60", "-", "60", "1.3", need, "300001", "2"}));
  EXPECT_EQ(RecordTexts(ds, 3, 11), (V{"Tower", "1F", "EX", "50", "0", "-", "60", "-", "-", "300001", "3"}));
  EXPECT_EQ(RecordTexts(ds, 4, 11), (V{"Tower", "B1", "EX", "-", "-", "-", "-", "-", "-", "300001", "4"}));

  core.GetRecCtrl()->ReadRecords();
  ASSERT_EQ(core.GetPreRowCount(), 1);
  const ROWCOL top = (ROWCOL)core.GetHeaderRowCount() + 1;
  CGXRange covered;
  ASSERT_NE(core.GetCoveredCellsRowCol(top, CTBCore::GridColOf(1), covered), nullptr);
  EXPECT_EQ(covered.right, CTBCore::GridColOf(11));
  EXPECT_EQ(core.GetRowHeight(top), 30);
  EXPECT_EQ(Cell(core, top, 1), Msg("IDS_TB_POSTDISP_0_2Q_UserDefinedFactor_Descri"));
  struct Want {
    bool bColour;
    COLORREF colour;
  } wants[] = {{true, RGB(0, 0, 255)}, {true, RGB(255, 0, 0)}, {false, 0}, {false, 0}};
  for (ROWCOL k = 0; k < 4; ++k) {
    CGXStyle st;
    ds->CustomizeCell(top + 1 + k, CTBCore::GridColOf(9), st);
    EXPECT_EQ(st.GetIncludeTextColor(), wants[k].bColour) << k;
    if (wants[k].bColour) {
      EXPECT_EQ(st.GetTextColor(), wants[k].colour) << k;
    }
  }
  for (int f : {10, 11}) EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(f))) << f;
}

TEST_F(StoryShareTable, TheRuleTitlesFollowTheControlFlagsAndTheStyleTitlesThe025FlagAlone) {
  struct Case {
    int type, b015, b025;
    const char *head5, *head7, *style5, *style7;
  } cases[] = {
      {0, 0, 0, "IDS_TB_POSTDISP_0_2Q", "IDS_TB_POSTDISP_MIN_0_2Q_n_1_5_Vmax", "IDS_TB_POSTDISP_0_2Q",
       "IDS_TB_POSTDISP_MIN_0_2Q_n_1_5_Vmax"},
      {0, 1, 1, "IDS_TB_POSTDISP_0_2Q", "IDS_TB_POSTDISP_MIN_0_2Q_n_1_5_Vmax_0_15Q", "IDS_TB_POSTDISP_0_25Q",
       "IDS_TB_POSTDISP_MIN_0_25Q_n_1_8_Vmax"},
      {0, 0, 1, "IDS_TB_POSTDISP_0_25Q", "IDS_TB_POSTDISP_MIN_0_25Q_n_1_8_Vmax", "IDS_TB_POSTDISP_0_25Q",
       "IDS_TB_POSTDISP_MIN_0_25Q_n_1_8_Vmax"},
      {8, 0, 0, "IDS_TB_POSTDISP_0_2QI", "IDS_TB_POSTDISP_MIN_0_2QI_n_1_5_Vmax", "IDS_TB_POSTDISP_0_2Q",
       "IDS_TB_POSTDISP_MIN_0_2Q_n_1_5_Vmax"},
  };
  for (const Case& c : cases) {
    Load(c.type, c.b015, c.b025);
    CTBCore grid;
    ReadOnCore(grid, new CTBPostS02Q);
    const std::string at = std::to_string(c.type) + " " + std::to_string(c.b015) + std::to_string(c.b025);
    EXPECT_EQ(grid.GetColHdr()->GetTitleString(1, 5).str().rfind(Msg(c.head5), 0), 0u) << at;
    EXPECT_EQ(grid.GetColHdr()->GetTitleString(1, 7).str(), Msg(c.head7)) << at;
    const auto& cols = grid.GetStyleCtrl()->GetCols();
    ASSERT_EQ(cols.size(), 9u);
    EXPECT_EQ(cols[4].strTitle.str(), Msg(c.style5)) << at;
    EXPECT_EQ(cols[6].strTitle.str(), Msg(c.style7)) << at;
  }
}

TEST_F(StoryShareTable, TheSystemKindDecidesWhichMomentsRatiosAndRemarksShow) {
  auto* ds = ReadOnCore(core, new OtmFixture);
  EXPECT_EQ(ds->GetKind(), 40);
  const std::string ok = Msg("IDS_TB_POSTDISP_OK"), ng = Msg("IDS_TB_POSTDISP_NG");
  using V = std::vector<std::string>;
  const V all = {"300", "0", "500", "0", "800", "0.375", "0", "0.75"};
  for (int kind : {0, 1, 2, 3})
    for (int check : {0, 1, 2}) {
      ds->records[1] = {Otm(4, kind, check)};
      ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
      const V t = RecordTexts(ds, 1, 15);
      V want = {"Tower", "EX", "3F", "3"};
      for (const std::string& s : all) want.push_back(kind == 2 ? "-" : s);
      want.push_back(kind == 2 || check == 2 ? "-" : check == 1 ? ok : ng);
      if (kind == 0) want[4] = "-";
      if (kind == 1)
        for (int k : {5, 6, 11, 12}) want[(size_t)k] = "-";
      want.push_back("300001");
      want.push_back("1");
      EXPECT_EQ(t, want) << kind << " " << check;
    }
  // The load order of a minimum row of a combination.
  ds->records[5] = {Otm(4, 3, 1)};
  ChooseObjectsAndCases(ds, {}, {{5, 10, -1}});
  EXPECT_EQ(RecordTexts(ds, 1, 15)[13], "3100005");

  // Remark colours: OK blue, NG bold red, "-" plain.
  ds->records[1] = {Otm(4, 3, 1), Otm(3, 3, 0), Otm(2, 3, 2)};
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
  core.GetRecCtrl()->DisplayRecords();
  const ROWCOL first = core.GetFirstRecordRow();
  const COLORREF colours[] = {RGB(0, 0, 255), RGB(255, 0, 0), 0};
  for (ROWCOL k = 0; k < 3; ++k) {
    CGXStyle st;
    ds->CustomizeCell(first + k, CTBCore::GridColOf(13), st);
    EXPECT_EQ(st.GetIncludeTextColor(), colours[k] != 0) << k;
    if (colours[k]) {
      EXPECT_EQ(st.GetTextColor(), colours[k]) << k;
    }
  }
  for (int f : {14, 15}) EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(f))) << f;
  EXPECT_EQ(core.GetColHdr()->GetRowCount(), 2u);
  EXPECT_EQ(core.GetColHdr()->GetTitleString(2, 5), Msg("IDS_TB_POSTDISP_Frame"));
}

TEST_F(StoryShareTable, OnlyTheMomentGroupTitleFollowsTheDesignCode) {
  std::vector<std::vector<std::string>> titles;
  for (int code : {0, 1}) {
    Load(0, 0, 0, code);
    CTBCore grid;
    ReadOnCore(grid, new CTBPostOTM);
    std::vector<std::string> t;
    for (ROWCOL r = 1; r <= 2; ++r)
      for (ROWCOL c = 1; c <= 15; ++c) t.push_back(grid.GetColHdr()->GetTitleString(r, c).str());
    titles.push_back(t);
  }
  const std::string old = Msg("IDS_TB_POSTDISP_OverturnMomentMajorMode_old");
  EXPECT_EQ(titles[0][4].rfind(old, 0), 0u) << titles[0][4];
  EXPECT_EQ(titles[1][4].rfind(Msg("IDS_TB_POSTDISP_OverturnMomentMajorMode"), 0), 0u) << titles[1][4];
  EXPECT_NE(titles[1][4].rfind(old, 0), 0u) << titles[1][4];
  titles[0][4] = titles[1][4] = "";
  EXPECT_EQ(titles[0], titles[1]);
}

// The real readers on the hand-made tower.
TEST_F(StoryShareTable, TheTablesReadTheStoryReader) {
  auto* ds = ReadOnCore(core, new CTBPostSsrt);
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
  ASSERT_EQ(ds->GetResultRecordCount(), 3);
  std::vector<std::string> t = RecordTexts(ds, 3, 13);
  EXPECT_EQ(t[1], "1F");
  EXPECT_EQ(t[7], "300");
  CTBCore core2;
  auto* q = ReadOnCore(core2, new CTBPostS02Q);
  ChooseObjectsAndCases(q, {}, {{1, 1, 2}});
  ASSERT_EQ(q->GetResultRecordCount(), 3);
  EXPECT_EQ(RecordTexts(q, 3, 11)[4], "60");  // 0.2 x 300
}

// The factor command's road: the dialog over the table's load cases saves a
// changed factor, the reader is asked to rebuild once, and the table's
// reread shows the factor.
TEST_F(StoryShareTable, AFactorSavedInTheDialogShowsAfterTheReread) {
  auto* ds = ReadOnCore(core, new CTBPostS02Q);
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
  ASSERT_EQ(ds->GetResultRecordCount(), 3);
  EXPECT_EQ(RecordTexts(ds, 2, 11)[7], "-");  // 2F
  CArray<UINT> keys;
  CArray<int> types;
  ds->GetSelLoadCases(keys, types);
  ASSERT_EQ(CTBQ0FDlg::SetLoadCase(keys, types), 1);
  CScriptedUIDriver driver;
  AfxUI::SetDriver(&driver);
  driver.QueueDialog(CTBQ0FDlg::IDD, [&](CDialog* pDlg) {
    CTBQ0Grid* g = static_cast<CTBQ0FDlg*>(pDlg)->GetGrid();
    for (ROWCOL r = 2; r <= g->GetRowCount(); ++r)
      if (g->GetValueRowCol(r, CTBQ0Grid::COL_STORY_KEY).str() == "3") {
        g->SimulateCheckBoxClick(r, CTBQ0Grid::COL_USE);
        g->SimulateEdit(r, CTBQ0Grid::COL_FACTOR, "1.25", TRUE);
      }
    return IDOK;
  });
  const int nRemakes = CStoryResultPost::GetRemake02Q0Count();
  CTBQ0FDlg dlg(nullptr);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  AfxUI::SetDriver(nullptr);
  EXPECT_EQ(CStoryResultPost::GetRemake02Q0Count(), nRemakes + 1);
  core.GetRecCtrl()->ReadRecords();
  EXPECT_EQ(RecordTexts(ds, 2, 11)[7], "1.25");
  EXPECT_EQ(RecordTexts(ds, 1, 11)[7], "-");
}

}  // namespace
