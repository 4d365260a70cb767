// The story check tables: the two stability checks, the yield strength
// check and the story stiffness table. Texts, colours, numbering and rows
// run on fixture readers handing out the records each load case is given;
// one case each reads the real reader on the hand-made tower (the records'
// numbers are test_zyn_db's).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CGXStyle.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "MembForceTables.h"
#include "ResultSelection.h"
#include "StoryCheckFixture.h"
#include "module/ZYN_tbdll.h"
#include "tables/results/stories/CTBPostStStiff.h"
#include "tables/results/stories/CTBPostStabChk_FrmSt.h"
#include "tables/results/stories/CTBPostStabChk_NorSt.h"
#include "tables/results/stories/CTBPostYieldStrenFctChk.h"

namespace {

using FrameFixture = StoryFixtureTable<CTBPostStabChk_FrmSt, T_PSTC_D>;
using NormalFixture = StoryFixtureTable<CTBPostStabChk_NorSt, T_PSTC_D>;
using YieldFixture = StoryFixtureTable<CTBPostYieldStrenFctChk, T_PSYSC_D>;
using StiffFixture = StoryFixtureTable<CTBPostStStiff, T_STOR_DFT>;

T_PSTC_D Stc(int nSeq, UINT nStory, int nStable, int nPDelta, double dStiff = 1e5) {
  T_PSTC_D r;
  r.nSeq = nSeq;
  r.nMdulK = 1;
  r.nStorK = nStory;
  r.dStiff = dStiff;
  r.dHeight = 3;
  r.dSumG = 1000;
  r.dRatio = 300;
  r.nStable = nStable;
  r.nPDelta = nPDelta;
  return r;
}

T_PSYSC_D Ysc(int nSeq, UINT nStory, int nStatus) {
  T_PSYSC_D r;
  r.nSeq = nSeq;
  r.nMdulK = 1;
  r.nStorK = nStory;
  r.dYieldShear = 600;
  r.dEqShear = 200;
  r.dRatio = 3;
  r.nStatus = nStatus;
  return r;
}

class StoryCheckTable : public StoryCheckTest {
 protected:
  std::string Cell(ROWCOL r, int nField) { return core.GetValueRowCol(r, CTBCore::GridColOf(nField)).str(); }
};

TEST_F(StoryCheckTable, StabilityVerdictsGiveTheirTextsInTheirColoursAndNoBold) {
  auto* ds = Make<FrameFixture>();
  struct Case {
    int stable, pdelta;
    const char* stableKey;
    const char* pdeltaKey;
    COLORREF stableColour, pdeltaColour;  // 0: none
  } cases[] = {
      {1, 0, "IDS_TB_POSTDISP_Stble", "IDS_TB_POSTDISP_YSC_Not_Required", RGB(0, 0, 255), RGB(0, 0, 255)},
      {0, 1, "IDS_TB_POSTDISP_Unstble", "IDS_TB_POSTDISP_YSC_Required", RGB(255, 0, 0), RGB(255, 0, 0)},
      {2, 2, nullptr, nullptr, 0, 0},
  };
  for (int k = 0; k < 3; ++k) ds->records[1].push_back(Stc(k + 1, 4 - k, cases[k].stable, cases[k].pdelta));
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
  core.GetRecCtrl()->DisplayRecords();
  const ROWCOL first = core.GetFirstRecordRow();
  for (int k = 0; k < 3; ++k) {
    const Case& c = cases[k];
    const ROWCOL r = first + (ROWCOL)k;
    EXPECT_EQ(Cell(r, 8), c.stableKey ? Msg(c.stableKey) : "-") << k;
    EXPECT_EQ(Cell(r, 9), c.pdeltaKey ? Msg(c.pdeltaKey) : "-") << k;
    for (int f : {8, 9}) {
      CGXStyle st;
      ds->CustomizeCell(r, CTBCore::GridColOf(f), st);
      const COLORREF want = f == 8 ? c.stableColour : c.pdeltaColour;
      EXPECT_EQ(st.GetIncludeTextColor(), want != 0) << k << " " << f;
      if (want) {
        EXPECT_EQ(st.GetTextColor(), want) << k << " " << f;
      }
      EXPECT_FALSE(st.GetIncludeFont()) << k << " " << f;
    }
  }
  // The current cell keeps its own style, verdict included.
  ASSERT_TRUE(core.SetCurrentCell(first, CTBCore::GridColOf(8)));
  CGXStyle current;
  ds->CustomizeCell(first, CTBCore::GridColOf(8), current);
  EXPECT_TRUE(current.IsEmpty());
}

TEST_F(StoryCheckTable, StabilityRowsAreStoryMajorWithTheirTextsAndBands) {
  auto* ds = Make<FrameFixture>();
  for (UINT key : {1u, 2u}) {
    ds->records[key] = {Stc(1, 4, 1, 0), Stc(2, 3, 1, 0, -1), Stc(3, 2, 0, 1)};
  }
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}, {2, 1, 2}});
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  const char* stories[] = {"3F", "3F", "2F", "2F", "1F", "1F"};
  const char* loads[] = {"EX", "WX", "EX", "WX", "EX", "WX"};
  for (int n = 1; n <= 6; ++n) {
    std::vector<std::string> t = RecordTexts(ds, n, 11);
    EXPECT_EQ(t[0], loads[n - 1]) << n;
    EXPECT_EQ(t[1], "Tower");
    EXPECT_EQ(t[2], stories[n - 1]) << n;
  }
  using V = std::vector<std::string>;
  EXPECT_EQ(RecordTexts(ds, 1, 11), (V{"EX", "Tower", "3F", "100000", "3", "1000", "300", Msg("IDS_TB_POSTDISP_Stble"),
                                 Msg("IDS_TB_POSTDISP_YSC_Not_Required"), "300001", "1"}));
  EXPECT_EQ(RecordTexts(ds, 4, 11)[3], "-");  // a stiffness of -1
  for (int n : {0, 7}) EXPECT_EQ(ds->LoadResultRecord(n), 0) << n;
  EXPECT_EQ(ds->m_nCurRec, 4);

  // A record naming no story of the post database writes nothing.
  ds->records[1][0].nStorK = 77;
  ds->ActiveMakeCustom(nullptr);
  std::vector<std::string> none = RecordTexts(ds, 1, 11);
  for (const std::string& s : none) EXPECT_EQ(s, "");

  // Bands by load case in the order met; the current row green.
  core.GetRecCtrl()->DisplayRecords();
  const ROWCOL first = core.GetFirstRecordRow();
  std::map<std::string, COLORREF> band;
  for (ROWCOL r = first; r < first + 6; ++r) {
    if (Cell(r, 1).empty()) continue;
    CGXStyle st;
    ds->CustomizeCell(r, CTBCore::GridColOf(5), st);
    ASSERT_TRUE(st.GetIncludeInterior()) << r;
    band[Cell(r, 1)] = st.GetInteriorColor();
  }
  EXPECT_EQ(band.size(), 2u);
  EXPECT_NE(band["EX"], band["WX"]);
  ASSERT_TRUE(core.SetCurrentCell(first + 2, CTBCore::GridColOf(6)));
  CGXStyle same;
  ds->CustomizeCell(first + 2, CTBCore::GridColOf(5), same);
  EXPECT_EQ(same.GetInteriorColor(), RGB(192, 220, 192));
}

TEST_F(StoryCheckTable, TheLoadOrderFollowsTheValueType) {
  auto* ds = Make<NormalFixture>();
  ds->records[1] = {Stc(1, 0, 1, 0)};
  ds->records[4] = {Stc(1, 0, 1, 0)};
  struct Case {
    UINT key, type;
    int vt;
    const char* order;
  } cases[] = {{1, 1, 0, "500001"}, {1, 1, -1, "400001"}, {1, 1, 1, "300001"}, {1, 1, 2, "300001"},
               {1, 1, 3, "0"},      {4, 4, 1, "1200004"}};
  for (const Case& c : cases) {
    ChooseObjectsAndCases(ds, {}, {{c.key, c.type, c.vt}});
    std::vector<std::string> t = RecordTexts(ds, 1, 9);
    EXPECT_EQ(t[8], c.order) << c.key << " " << c.type << " " << c.vt;
    EXPECT_EQ(t[1], "Tower");
  }
  CTBCore core2;
  auto* ys = ReadOnCore(core2, new YieldFixture);
  ys->records[7] = {Ysc(1, 4, 1)};
  ChooseObjectsAndCases(ys, {}, {{7, 4, 1}});
  EXPECT_EQ(RecordTexts(ys, 1, 10)[7], "1200007");
}

TEST_F(StoryCheckTable, TheVariantsAreDeclaredAsTheirColumnTablesSay) {
  auto* frame = Make<CTBPostStabChk_FrmSt>();
  EXPECT_EQ(frame->GetKind(), 48);
  EXPECT_EQ(core.GetRecHdr()->GetFieldCount(), 11);
  EXPECT_EQ(core.GetColHdr()->GetTitleString(1, 4), "Story lateral stiffness Di (kN/m)");
  std::vector<int> kinds;
  for (const auto& c : core.GetStyleCtrl()->GetCols()) kinds.push_back(c.nKind);
  EXPECT_EQ(kinds, (std::vector<int>{3, 3, 3, 2, 2, 2, 2, 2, 2}));
  EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(11)));

  CTBCore core2;
  auto* normal = ReadOnCore(core2, new CTBPostStabChk_NorSt);
  EXPECT_EQ(normal->GetKind(), 47);
  EXPECT_EQ(core2.GetRecHdr()->GetFieldCount(), 9);
  EXPECT_EQ(core2.GetColHdr()->GetTitleString(1, 4), "Structure height (m)");
  EXPECT_TRUE(core2.IsColHidden(CTBCore::GridColOf(9)));

  CTBCore core3;
  ReadOnCore(core3, new CTBPostYieldStrenFctChk);
  kinds.clear();
  for (const auto& c : core3.GetStyleCtrl()->GetCols()) kinds.push_back(c.nKind);
  EXPECT_EQ(kinds, (std::vector<int>{3, 3, 2, 2, 2, 2, 3}));
  for (int f : {8, 9, 10}) EXPECT_TRUE(core3.IsColHidden(CTBCore::GridColOf(f))) << f;
}

// A table initialised again drops the records of its last fill (the
// sanitizer build sees nothing leak).
TEST_F(StoryCheckTable, InitialisingAFilledTableAgainFreesItsCache) {
  auto* ds = Make<FrameFixture>();
  ds->records[1] = {Stc(1, 4, 1, 0), Stc(2, 3, 1, 0)};
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
  ASSERT_EQ(ds->GetCacheCount(), 1);
  ASSERT_EQ(ds->LoadResultRecord(2), 1);
  EXPECT_EQ(ds->Initialize(&core), 1);
  EXPECT_EQ(ds->GetCacheCount(), 0);
  EXPECT_EQ(ds->m_nCurRec, 0);
  EXPECT_EQ(ds->GetCache(0), nullptr);
}

TEST_F(StoryCheckTable, YieldStatusesDecideTheValuesAndTheVerdictUnderTwoDescriptionRows) {
  auto* ds = Make<YieldFixture>();
  ds->records[1] = {Ysc(1, 4, 0), Ysc(2, 3, 1), Ysc(3, 2, 2)};
  ds->records[4] = {Ysc(1, 4, 3), Ysc(2, 3, 3), Ysc(3, 2, 3)};
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}, {4, 1, 2}});
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  using V = std::vector<std::string>;
  const std::string req = Msg("IDS_TB_POSTDISP_YSC_Required"), notReq = Msg("IDS_TB_POSTDISP_YSC_Not_Required");
  EXPECT_EQ(RecordTexts(ds, 1, 10), (V{"Tower", "3F", "EX", "600", "200", "3", req, "300001", "1", ""}));
  EXPECT_EQ(RecordTexts(ds, 2, 10), (V{"Tower", "3F", "EY", "-", "200", "-", "-", "300004", "1", ""}));
  EXPECT_EQ(RecordTexts(ds, 3, 10)[6], notReq);
  EXPECT_EQ(RecordTexts(ds, 5, 10), (V{"Tower", "1F", "EX", "600", "200", "3", "-", "300001", "3", ""}));

  core.GetRecCtrl()->ReadRecords();
  ASSERT_EQ(core.GetPreRowCount(), 2);
  EXPECT_EQ(core.GetRecordCount(), 6);
  const ROWCOL top = (ROWCOL)core.GetHeaderRowCount() + 1;
  const char* keys[] = {"IDS_TB_POSTDISP_YieldShearStrength_DISC1", "IDS_TB_POSTDISP_YieldShearStrength_DISC2"};
  for (ROWCOL k = 0; k < 2; ++k) {
    CGXRange covered;
    ASSERT_NE(core.GetCoveredCellsRowCol(top + k, CTBCore::GridColOf(1), covered), nullptr) << k;
    EXPECT_EQ(covered.left, CTBCore::GridColOf(1));
    EXPECT_EQ(covered.right, CTBCore::GridColOf(10));
    EXPECT_EQ(core.GetRowHeight(top + k), 25);
    EXPECT_EQ(core.GetValueRowCol(top + k, CTBCore::GridColOf(1)).str(), Msg(keys[k]));
  }
  EXPECT_EQ(core.GetFirstRecordRow(), top + 2);
  // The verdict keeps the default colour; rows carry their bands.
  CGXStyle verdict;
  ds->CustomizeCell(top + 2, CTBCore::GridColOf(7), verdict);
  EXPECT_FALSE(verdict.GetIncludeTextColor());
  EXPECT_TRUE(verdict.GetIncludeInterior());
}

TEST_F(StoryCheckTable, TheStiffnessTableReadsEachStorysShearOverItsDrift) {
  auto* ds = Make<CTBPostStStiff>();
  EXPECT_EQ(ds->GetKind(), 42);
  EXPECT_EQ(ds->GetBaseLevel(), -3);  // B1's bottom
  EXPECT_EQ(core.GetColHdr()->GetColCount(), 9);
  EXPECT_EQ(core.GetColHdr()->GetTitleString(1, 4), "Level (m)");
  EXPECT_EQ(core.GetColHdr()->GetTitleString(1, 9), "Stiffness Y (kN/m)");
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}, {2, 1, 2}});
  EXPECT_EQ(ds->GetCacheCount(), 2);
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  // Each case's stories top down: EX's 3F 700 kN over 0.001 m; no drift
  // in Y, so no stiffness there.
  using V = std::vector<std::string>;
  EXPECT_EQ(RecordTexts(ds, 1, 9), (V{"Tower", "EX", "3F", "9", "3", "0.001", "0", "700000", "N/A"}));
  EXPECT_EQ(RecordTexts(ds, 4, 9)[1], "WX");

  // Records handed in: "0" for a story whose top does not rise above the
  // base level, "N/A" for -1.
  CTBCore core2;
  auto* fx = ReadOnCore(core2, new StiffFixture);
  T_STOR_DFT below, above;
  below.nMdulK = 1;
  below.strStorName = "B2";
  below.dLevel = -3;
  below.dHeight = 3;
  above = below;
  above.strStorName = "B1";
  above.dLevel = 0;
  above.dStiffX = 2500;
  fx->records[1] = {below, above};
  ChooseObjectsAndCases(fx, {}, {{1, 1, 2}});
  EXPECT_EQ(RecordTexts(fx, 1, 9), (V{"Tower", "EX", "B2", "-3", "3", "0", "0", "0", "0"}));
  EXPECT_EQ(RecordTexts(fx, 2, 9), (V{"Tower", "EX", "B1", "0", "3", "0", "0", "2500", "N/A"}));
}

// The real reader on the hand-made tower.
TEST_F(StoryCheckTable, TheFrameVariantReadsEveryStoryOfEachCase) {
  auto* ds = Make<CTBPostStabChk_FrmSt>();
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}, {2, 1, 2}});
  ASSERT_EQ(core.GetRecordCount(), 6);
  std::vector<std::string> t = RecordTexts(ds, 6, 11);
  EXPECT_EQ(t[0], "WX");
  EXPECT_EQ(t[2], "1F");
  EXPECT_EQ(t[6], "3");
  EXPECT_EQ(t[7], Msg("IDS_TB_POSTDISP_Unstble"));
}

}  // namespace
