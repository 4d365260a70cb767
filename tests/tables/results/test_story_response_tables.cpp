// The story response tables on a small result fixture: story displacements
// (indexes 25, 26, 27), the spectrum story shears (28), the story mode
// shapes (36) and the axial force sums (41): their texts, numbering, hidden
// columns and the mended combined displacement view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "ResultSelection.h"
#include "module/ZYN_tbdll.h"
#include "tables/results/stories/CTBPostAFS.h"
#include "tables/results/stories/CTBPostStDisp.h"
#include "tables/results/stories/CTBPostStMode.h"
#include "tables/results/stories/CTBPostStsr.h"
#include "views/TBPostViewIndex.h"

namespace {

class StoryDynamicTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString err;
    ASSERT_TRUE(doc.LoadModel(ZYN_FIXTURE_DIR "/results_story_response.json", err)) << err.str();
    doc.SetModePost();
  }
  // The index's table as the result view makes it, on a core, read once
  // with nothing chosen.
  template <class T>
  T* Make(CTBCore& core, int nIndex) {
    auto* p = dynamic_cast<T*>(TBPostViewIndex::MakeDataSource(nIndex));
    EXPECT_NE(p, nullptr) << nIndex;
    core.SetDataSrc(p);
    core.Initialize();
    core.GetRecCtrl()->ReadRecords();
    return p;
  }
  template <class T>
  static std::vector<std::string> Texts(T* ds, int n, int nFields) {
    std::vector<CString> t(nFields);
    EXPECT_EQ(ds->LoadResultRecord(n), 1) << n;
    ds->GetRecordTexts(t.data());
    std::vector<std::string> out;
    for (const CString& s : t) out.push_back(s.str());
    return out;
  }
  static void ChooseModes(CTBPostDS* ds, std::vector<int> modes) {
    TB_ACTIVE_PARAM p;
    ds->FillActiveParam(&p);
    p.showSteps = 1;
    p.steps.chosen.RemoveAll();
    for (int m : modes) p.steps.chosen.Add(m);
    ds->ApplyActiveParam(&p);
  }
  CDBDoc doc;
};

TEST_F(StoryDynamicTable, DisplacementVariantsDifferOnlyInTheirGroup) {
  CTBCore c25, c26, c27;
  auto* x = Make<CTBPostStDisp>(c25, 25);
  auto* y = Make<CTBPostStDisp>(c26, 26);
  auto* both = Make<CTBPostStDisp>(c27, 27);
  EXPECT_EQ(x->GetKind(), 25);
  EXPECT_EQ(y->GetKind(), 26);
  EXPECT_EQ(both->GetKind(), 0);
  // DL with the maximum label: load order 1 + 300000.
  for (CTBPostDS* ds : {(CTBPostDS*)x, (CTBPostDS*)y, (CTBPostDS*)both}) ChooseObjectsAndCases(ds, {}, {{1, 1, 1}});
  ASSERT_EQ(x->GetResultRecordCount(), 3);
  for (int n = 1; n <= 3; ++n) {
    std::vector<std::string> tx = Texts(x, n, 10), ty = Texts(y, n, 10), tb = Texts(both, n, 10);
    for (int k : {0, 1, 3, 4, 5, 8, 9}) EXPECT_EQ(tx[k], ty[k]) << n << " " << k;
    // The combined view shows the X group, never unset memory.
    EXPECT_EQ(tb, tx) << n;
  }
  std::vector<std::string> tx = Texts(x, 3, 10), ty = Texts(y, 3, 10);
  EXPECT_EQ(tx[1], "DL" + CMsgDll::LoadStr("IDS_TB_POSTDISP_max").str());
  EXPECT_EQ(tx[3], "1F");
  EXPECT_EQ(tx[4], "3");
  EXPECT_EQ(tx[2], "4");
  EXPECT_EQ(tx[6], "0.004");
  EXPECT_EQ(ty[6], "0.003");
  EXPECT_EQ(tx[8], "300001");
  EXPECT_EQ(tx[9], "");  // the level order stays empty
  // Hidden: the load order and the level order.
  EXPECT_TRUE(c25.IsColHidden(CTBCore::GridColOf(9)));
  EXPECT_TRUE(c25.IsColHidden(CTBCore::GridColOf(10)));
  EXPECT_FALSE(c25.IsColHidden(CTBCore::GridColOf(8)));
}

TEST_F(StoryDynamicTable, SpectrumShearsShowOneRowPerStoryAndHideTheEccentricityWithoutIt) {
  struct Case {
    int nFlag;
    bool bHidden;
  } cases[] = {{1, false}, {0, true}};
  for (const Case& c : cases) {
    doc.GetPostCtrl()->m_nEccentricityResult = c.nFlag;
    CTBCore core;
    auto* ds = Make<CTBPostStsr>(core, 28);
    EXPECT_EQ(ds->GetKind(), 28);
    ChooseObjectsAndCases(ds, {}, {{1, 4, 2}});
    ASSERT_EQ(ds->GetResultRecordCount(), 2);
    std::vector<std::string> t = Texts(ds, 2, 15);
    EXPECT_EQ(t[1], "1F");
    EXPECT_EQ(t[3], "RSX");
    EXPECT_EQ(t[4], "100");
    EXPECT_EQ(t[8], "300");
    EXPECT_EQ(t[10], "300");
    EXPECT_EQ(t[6], "0");
    // Formatted whether shown or not.
    EXPECT_EQ(t[12], "0.3");
    EXPECT_EQ(t[14], "30");
    for (int f = 13; f <= 15; ++f) EXPECT_EQ(core.IsColHidden(CTBCore::GridColOf(f)), c.bHidden) << f;
  }
  // Both cases, story-major over RSX's two stories; RSY's one row stands
  // at the first position, its second is missing.
  CTBCore core;
  auto* ds = Make<CTBPostStsr>(core, 28);
  ChooseObjectsAndCases(ds, {}, {{1, 4, 2}, {2, 4, 2}});
  EXPECT_EQ(ds->GetResultRecordCount(), 4);
  std::vector<std::string> t2 = Texts(ds, 2, 15), t4 = Texts(ds, 4, 15);
  EXPECT_EQ(t2[3], "RSY");
  EXPECT_EQ(t2[5], "90");
  EXPECT_EQ(t4[3], "RSY");
  for (int k : {2, 4, 14}) EXPECT_EQ(t4[k], "-") << k;
}

TEST_F(StoryDynamicTable, ModeShapesAreStoryTimesChosenModeAndEmptyUntilModesAreChosen) {
  CTBCore core;
  auto* ds = Make<CTBPostStMode>(core, 36);
  EXPECT_EQ(ds->GetResultRecordCount(), 0);
  ChooseModes(ds, {1, 3});
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  std::vector<std::string> r1 = Texts(ds, 1, 12), r2 = Texts(ds, 2, 12);
  EXPECT_EQ(r1[1], "3F");
  EXPECT_EQ(r1[5], "1");
  EXPECT_EQ(r2[5], "3");
  // 3F has no rows: its level, the rest "-".
  EXPECT_EQ(r1[2], "9");
  for (int k : {3, 4, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(r1[k], "-") << k;
  std::vector<std::string> r6 = Texts(ds, 6, 12);
  EXPECT_EQ(r6[1], "1F");
  EXPECT_EQ(r6[6], "-0.3");
  EXPECT_EQ(r6[8], "0.001");
  // MakeRecords forgets the modes again.
  ds->MakeRecords();
  EXPECT_EQ(ds->GetResultRecordCount(), 0);
  EXPECT_EQ(ds->m_aSteps.GetSize(), 0);
}

TEST_F(StoryDynamicTable, AxialSumsShowTheSumAndItsCentreInOrder) {
  CTBCore core;
  auto* ds = Make<CTBPostAFS>(core, 41);
  EXPECT_EQ(ds->GetKind(), 41);
  ChooseObjectsAndCases(ds, {}, {{1, 1, 0}, {1, 10, 2}});
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  std::vector<std::string> t = Texts(ds, 5, 8);
  EXPECT_EQ(t[0], "Tower");
  EXPECT_EQ(t[1], "DL" + CMsgDll::LoadStr("IDS_TB_POSTDISP_all").str());
  EXPECT_EQ(t[2], "1F");
  EXPECT_EQ(t[3], "3");
  EXPECT_EQ(t[4], "600");
  EXPECT_EQ(t[5], "4");
  EXPECT_EQ(t[6], "2");
  EXPECT_EQ(t[7], std::to_string(1 + 300000 + 200000));
  EXPECT_EQ(Texts(ds, 6, 8)[4], "900");
  EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(8)));
  for (int n : {0, 7}) EXPECT_EQ(ds->LoadResultRecord(n), 0) << n;
}

// The axial sum table's texts of one record as the Part's example gives it.
class FixtureAFS : public CTBPostAFS {
 protected:
  void ReadEntry(int, CArray<T_SAFS_D>& out) override {
    T_SAFS_D r;
    r.strMdulName = "Tower";
    r.strStorName = "4F";
    r.dLevel = 12.6;
    r.dSum = 15320.125;
    r.dX = 8.25;
    r.dY = -3.5;
    out.RemoveAll();
    out.Add(r);
  }
};

TEST_F(StoryDynamicTable, AxialSumTextsFollowTheRecordsOrder) {
  CTBCore core;
  auto* ds = new FixtureAFS;
  core.SetDataSrc(ds);
  core.Initialize();
  core.GetRecCtrl()->ReadRecords();
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
  std::vector<std::string> t = Texts(ds, 1, 8);
  EXPECT_EQ(std::vector<std::string>(t.begin() + 3, t.begin() + 7),
            (std::vector<std::string>{"12.6", "15320.125", "8.25", "-3.5"}));
  EXPECT_EQ(t[7], "300001");
}

}  // namespace
