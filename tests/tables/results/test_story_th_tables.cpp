// The linear time-history story tables on a small result fixture (three
// stories; histories THX, TH3 paired with RSX, THY with RSY, TH4 with none;
// THY stored for two stories only): the peak shears and their times
// (index 31), the check against the spectrum shear (32) with its running
// sequence numbers and row colours, and the drift tables (20, 21) with the
// reader's check against the limits the table hands it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CGXStyle.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "MembForceTables.h"
#include "ResultSelection.h"
#include "framework/CTBTableRegistration.h"
#include "module/ZYN_tbdll.h"
#include "tables/results/stories/CTBPostStDrftTH.h"
#include "tables/results/stories/CTBPostStDrftTH2.h"
#include "tables/results/stories/CTBPostTHShearForce.h"
#include "tables/results/stories/CTBPostThss.h"
#include "views/TBPostViewIndex.h"

namespace {

using V = std::vector<std::string>;

class StoryHistoryTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString err;
    ASSERT_TRUE(doc.LoadModel(ZYN_FIXTURE_DIR "/results_th_stories.json", err)) << err.str();
    doc.SetModePost();
  }
  void TearDown() override {
    CStoryReaderBase::EnableCallLog(false);
    CStoryReaderBase::ClearCallLog();
  }
  // The index's table as the result view makes it, on a core, read once
  // with nothing chosen.
  template <class T>
  T* Make(int nIndex) {
    auto* p = dynamic_cast<T*>(TBPostViewIndex::MakeDataSource(nIndex));
    EXPECT_NE(p, nullptr) << nIndex;
    return ReadOnCore(core, p);
  }
  // A history's maximum entry, as the selection dialog labels it.
  static std::string Max(const char* name) { return name + CMsgDll::LoadStr("IDS_TB_RESULTVIEW__TH_max_").str(); }
  // Texts 5 to 9 of record n.
  static V Check(CTBPostDS* ds, int n) {
    const V t = RecordTexts(ds, n, 11);
    return V(t.begin() + 4, t.begin() + 9);
  }
  CDBDoc doc;
  CTBCore core;
};

TEST_F(StoryHistoryTable, ShearPeaksShowValuesThenTimesStoryByStory) {
  auto* ds = Make<CTBPostThss>(31);
  EXPECT_EQ(ds->GetKind(), 31);
  EXPECT_EQ(ds->GetResultRecordCount(), 0);
  // THX as max and min: the value type only relabels.
  ChooseObjectsAndCases(ds, {}, {{1, 5, 1}, {1, 5, -1}, {3, 5, 1}});
  ASSERT_EQ(ds->GetResultRecordCount(), 9);
  const V top = RecordTexts(ds, 1, 11);
  EXPECT_EQ(top[0], "3F");
  EXPECT_EQ(top[1], "9");
  EXPECT_EQ(top[2].rfind("THX", 0), 0u) << top[2];
  EXPECT_EQ((V(top.begin() + 3, top.end())), (V{"1250.5", "980", "-1190", "-1010.25", "3.02", "4.1", "2.88", "5.5"}));
  const V min = RecordTexts(ds, 2, 11);
  EXPECT_NE(min[2], top[2]);
  EXPECT_EQ((V(min.begin() + 3, min.end())), (V(top.begin() + 3, top.end())));
  EXPECT_EQ(RecordTexts(ds, 3, 11)[3], "200");
  EXPECT_EQ(RecordTexts(ds, 9, 11), (V{"1F", "3", RecordTexts(ds, 3, 11)[2], "600", "30", "-850", "-30", "1", "1", "2", "2"}));
  EXPECT_EQ(ds->LoadResultRecord(0), 0);
  EXPECT_EQ(ds->LoadResultRecord(10), 0);

  // THY has rows for 3F and 2F only: under the first history's 1F it shows
  // "-", never a row outside its array.
  ChooseObjectsAndCases(ds, {}, {{1, 5, 1}, {2, 5, 1}});
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  EXPECT_EQ(RecordTexts(ds, 6, 11), (V{"1F", "-", Max("THY"), "-", "-", "-", "-", "-", "-", "-", "-"}));
  // With THY first there are two stories.
  ChooseObjectsAndCases(ds, {}, {{2, 5, 1}, {1, 5, 1}});
  EXPECT_EQ(ds->GetResultRecordCount(), 4);

  // Two header rows: the values' and the times' groups.
  EXPECT_EQ(core.GetHeaderRowCount(), 2);
  CArray<STBPrefItem> prefs;
  CTBTableRegistration::Find("TBPostThss")->GetPrefInfoFunc()(&prefs);
  EXPECT_EQ(prefs.GetSize(), 11);
}

TEST_F(StoryHistoryTable, ShearBandsFollowTheOrderCasesAreFormattedAndRestartOnRefill) {
  auto* ds = Make<CTBPostThss>(31);
  ChooseObjectsAndCases(ds, {}, {{1, 5, 1}, {3, 5, 1}});
  core.GetRecCtrl()->ReadRecords();
  const ROWCOL first = core.GetFirstRecordRow();
  // The grid's rows are sorted by level, then load case; band 0 is the
  // history whose row was formatted first.
  std::vector<COLORREF> bands;
  for (ROWCOL r = first; r < first + 6; ++r) {
    CGXStyle st;
    ds->CustomizeCell(r, CTBCore::GridColOf(4), st);
    bands.push_back(st.GetInteriorColor());
  }
  int even = 0;
  for (COLORREF c : bands) {
    EXPECT_TRUE(c == RGB(166, 202, 240) || c == RGB(210, 218, 229)) << c;
    even += c == RGB(166, 202, 240);
  }
  EXPECT_EQ(even, 3);
  // A refill restarts the numbering: the first case formatted is band 0.
  ChooseObjectsAndCases(ds, {}, {{3, 5, 1}, {1, 5, 1}});
  std::vector<CString> t(11);
  ds->LoadResultRecord(1);
  ds->GetRecordTexts(t.data());
  core.GetRecCtrl()->ReadRecords();
  for (ROWCOL r = first; r < first + 6; ++r) {
    const auto* p = core.GetRecordTexts(core.GetRecCtrl()->GetRecNo(r));
    ASSERT_NE(p, nullptr);
    CGXStyle st;
    ds->CustomizeCell(r, CTBCore::GridColOf(4), st);
    EXPECT_EQ(st.GetInteriorColor(), (*p)[2] == t[2] ? RGB(166, 202, 240) : RGB(210, 218, 229)) << r;
  }
}

TEST_F(StoryHistoryTable, TheCheckLaysTheHistoriesBesideTheSpectrumAndJudgesTheBaseShear) {
  auto* ds = Make<CTBPostTHShearForce>(32);
  EXPECT_EQ(ds->GetKind(), 32);
  const std::string OK = CMsgDll::LoadStr("IDS_TB_POSTDISP_OK").str(), NG = CMsgDll::LoadStr("IDS_TB_POSTDISP_NG").str();
  // THX (max): THX and TH3 share RSX. Base shears 700 and 600 against
  // 1000: 70 % passes 65 %, 60 % fails; their mean 650 fails 80 %.
  ChooseObjectsAndCases(ds, {}, {{1, 5, 1}, {1, 5, -1}});
  ASSERT_EQ(ds->GetResultRecordCount(), 10);
  EXPECT_EQ(RecordTexts(ds, 1, 13), (V{"THX", "-", "-", "THX", "TH3", "-", "-", "-", "-", "-", "-", "RSX", "0"}));
  EXPECT_EQ(RecordTexts(ds, 2, 13),
            (V{"THX", "Tower", "3F", "1250.5", "200", "-", "-", "-", "-", "-", "725.25", "300", "1"}));
  EXPECT_EQ(RecordTexts(ds, 4, 13), (V{"THX", "Tower", "1F", "700", "600", "-", "-", "-", "-", "-", "650", "1000", "3"}));
  EXPECT_EQ(RecordTexts(ds, 5, 13), (V{"THX", "Tower", "1F", OK, NG, "-", "-", "-", "-", "-", NG, "-", "4"}));
  // The minimum: sizes 900 and 850, mean 875: all pass. The second case's
  // sequence numbers run on from the first's five rows.
  EXPECT_EQ(RecordTexts(ds, 9, 13), (V{"THX", "Tower", "1F", "900", "850", "-", "-", "-", "-", "-", "875", "1000", "8"}));
  EXPECT_EQ(RecordTexts(ds, 10, 13), (V{"THX", "Tower", "1F", OK, OK, "-", "-", "-", "-", "-", OK, "-", "9"}));
  EXPECT_EQ(ds->GetFirstRows()[0], 0u);
  EXPECT_EQ(ds->GetFirstRows()[1], 5u);
  EXPECT_EQ(ds->GetLastRows()[1], 9u);

  // THY, stored for 3F and 2F only, against RSY in Y: 1F shows the
  // spectrum's shear alone, and without THY's base shear nothing is judged.
  ChooseObjectsAndCases(ds, {}, {{2, 5, 1}});
  ASSERT_EQ(ds->GetResultRecordCount(), 5);
  EXPECT_EQ(RecordTexts(ds, 1, 13), (V{"THY", "-", "-", "THY", "-", "-", "-", "-", "-", "-", "-", "RSY", "0"}));
  EXPECT_EQ(RecordTexts(ds, 3, 13), (V{"THY", "Tower", "2F", "800", "-", "-", "-", "-", "-", "-", "800", "700", "2"}));
  EXPECT_EQ(RecordTexts(ds, 4, 13), (V{"THY", "Tower", "1F", "-", "-", "-", "-", "-", "-", "-", "-", "1000", "3"}));
  EXPECT_EQ(RecordTexts(ds, 5, 13), (V{"THY", "Tower", "1F", "-", "-", "-", "-", "-", "-", "-", "-", "-", "4"}));

  // TH4 has no spectrum case and rows for 3F and 2F: four rows after THX's
  // five. They number on from 5 (not 1 x (4 - 1) = 3); the record count
  // follows THX, and TH4's missing fifth row shows "-".
  ChooseObjectsAndCases(ds, {}, {{1, 5, 1}, {4, 5, 1}});
  ASSERT_EQ(ds->GetResultRecordCount(), 10);
  ASSERT_EQ(ds->GetFirstRows().GetSize(), 2);
  EXPECT_EQ(ds->GetFirstRows()[1], 5u);
  EXPECT_EQ(ds->GetLastRows()[1], 8u);
  EXPECT_EQ(RecordTexts(ds, 6, 13), (V{"TH4", "-", "-", "TH4", "-", "-", "-", "-", "-", "-", "-", "-", "5"}));
  EXPECT_EQ(RecordTexts(ds, 7, 13), (V{"TH4", "Tower", "3F", "100", "-", "-", "-", "-", "-", "-", "100", "-", "6"}));
  EXPECT_EQ(RecordTexts(ds, 9, 13), (V{"TH4", "Tower", "1F", "-", "-", "-", "-", "-", "-", "-", "-", "-", "8"}));
  EXPECT_EQ(RecordTexts(ds, 10, 13), (V{"TH4", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-1"}));
}

TEST_F(StoryHistoryTable, TheCheckColoursFirstAndLastRowsAndTheVerdicts) {
  auto* ds = Make<CTBPostTHShearForce>(32);
  ChooseObjectsAndCases(ds, {}, {{1, 5, 1}, {3, 5, 1}});
  core.GetRecCtrl()->ReadRecords();
  const ROWCOL first = core.GetFirstRecordRow();
  const CString OK = CMsgDll::LoadStr("IDS_TB_POSTDISP_OK"), NG = CMsgDll::LoadStr("IDS_TB_POSTDISP_NG");
  int firsts = 0, lasts = 0;
  for (ROWCOL r = first; r < first + 10; ++r) {
    const auto* p = core.GetRecordTexts(core.GetRecCtrl()->GetRecNo(r));
    ASSERT_NE(p, nullptr);
    const int seq = std::stoi((*p)[12].str());
    CGXStyle st;
    ds->CustomizeCell(r, CTBCore::GridColOf(4), st);
    if (seq == 0 || seq == 5) {
      ++firsts;
      EXPECT_EQ(st.GetInteriorColor(), RGB(0, 0, 255)) << seq;
      EXPECT_EQ(st.GetTextColor(), RGB(255, 255, 0)) << seq;
    } else if (seq == 4 || seq == 9) {
      ++lasts;
      EXPECT_EQ(st.GetInteriorColor(), RGB(247, 252, 184)) << seq;
      // The verdicts bold, OK blue and NG red.
      EXPECT_EQ(st.GetFont().GetWeight(), 700);
      EXPECT_EQ(st.GetTextColor(), (*p)[3] == NG ? RGB(255, 0, 0) : RGB(0, 0, 255));
    } else {
      EXPECT_TRUE(st.GetInteriorColor() == RGB(166, 202, 240) || st.GetInteriorColor() == RGB(210, 218, 229)) << seq;
      EXPECT_FALSE(st.GetIncludeFont()) << seq;
    }
  }
  EXPECT_EQ(firsts, 2);
  EXPECT_EQ(lasts, 2);
  EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(13)));
}

TEST_F(StoryHistoryTable, DriftTablesShowTheReadersCheckAgainstTheTablesLimits) {
  CStoryReaderBase::EnableCallLog(true);
  CStoryReaderBase::ClearCallLog();
  CTBCore core2;
  auto* th = Make<CTBPostStDrftTH>(20);
  auto* th2 = dynamic_cast<CTBPostStDrftTH2*>(TBPostViewIndex::MakeDataSource(21));
  ReadOnCore(core2, th2);
  EXPECT_EQ(th->GetKind(), 20);
  EXPECT_EQ(th2->GetKind(), 21);
  // Both compute the model's elastic limits (a frame: 1/550, frame-supported
  // 1/1000): the ratio table's block is never left unset.
  for (CTBPostStDrftBase* ds : {(CTBPostStDrftBase*)th, (CTBPostStDrftBase*)th2}) {
    T_STOR_DFT_PARAM p;
    ds->GetDriftParam(p);
    EXPECT_EQ(p.dAllowX, 550);
    EXPECT_EQ(p.dTransferAllowX, 1000);
  }
  ChooseObjectsAndCases(th, {}, {{1, 5, 1}, {1, 5, 0}});
  ASSERT_EQ(th->GetResultRecordCount(), 6);
  // 3F: 3 mm over 3 m at 2.1 s against 1/550.
  EXPECT_EQ(RecordTexts(th, 1, 11), (V{"Tower", "3F", "3", Max("THX"), "2.1", "0.003", "1/1000", "1/550", "OK", "1500001", "1"}));
  // The frame-supported 2F is held to 1/1000: 1.5 mm/m fails.
  EXPECT_EQ(Check(th, 3), (V{"2", "0.0045", "1/666", "1/1000", "NG"}));
  // 1F under "all": the minimum is the larger in size.
  EXPECT_EQ(Check(th, 6), (V{"3.3", "-0.0016", "-1/1875", "1/550", "OK"}));

  // The ratio table: the second form, its angle beside the first form's,
  // and its ratio; 2F fails (0.0051 / 3 x 1000 = 1.7).
  ChooseObjectsAndCases(th2, {}, {{1, 5, 1}});
  ASSERT_EQ(th2->GetResultRecordCount(), 3);
  EXPECT_EQ(RecordTexts(th2, 1, 11), (V{"Tower", "3F", "3", Max("THX"), "2.1", "1/833", "1/1000", "OK", "0.66", "1500001", "1"}));
  EXPECT_EQ(RecordTexts(th2, 2, 11)[7], "NG");
  EXPECT_EQ(RecordTexts(th2, 2, 11)[8], "1.7");
  // A changed block reaches the texts at the next fill, through the reader.
  th->SetDriftParam({0.001, 1000, 0.0005, 2000});
  EXPECT_EQ(RecordTexts(th, 1, 11)[7], "1/550");
  ChooseObjectsAndCases(th, {}, {{1, 5, 1}});
  EXPECT_EQ(RecordTexts(th, 1, 11)[7], "1/1000");
  EXPECT_EQ(RecordTexts(th, 2, 11)[7], "1/2000");
  EXPECT_EQ(RecordTexts(th, 2, 11)[8], "NG");
  EXPECT_EQ(CStoryReaderBase::GetCallLog().back().dAllowDriftX, 1000);

  // The remark colours, the description row and the columns.
  core.GetRecCtrl()->ReadRecords();
  EXPECT_EQ(core.GetPreRowCount(), 1);
  EXPECT_EQ(core2.GetPreRowCount(), 0);
  // The load order is hidden; the sequence number only has no width.
  EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(10)));
  EXPECT_EQ(core.GetColWidth(CTBCore::GridColOf(11)), 0);
  for (int f : {8, 10, 11}) EXPECT_TRUE(core2.IsColHidden(CTBCore::GridColOf(f))) << f;
  core2.GetRecCtrl()->ReadRecords();
  const ROWCOL first = core2.GetFirstRecordRow();
  for (ROWCOL r = first; r < first + 3; ++r) {
    const auto* p = core2.GetRecordTexts(core2.GetRecCtrl()->GetRecNo(r));
    ASSERT_NE(p, nullptr);
    CGXStyle st;
    th2->CustomizeCell(r, CTBCore::GridColOf(9), st);
    EXPECT_EQ(st.GetIncludeFont(), (*p)[7] == "NG") << r;
  }
}

}  // namespace
