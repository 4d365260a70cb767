// The reaction table: rows only where a support reacts, the summation block
// after the records (its look, its sums, its place after the rows move), and
// on the sample, sums that balance the loads the solver deck applies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "CDBDoc.h"
#include "CTBCore.h"
#include "CcxDeck.h"
#include "ResultSelection.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/nodes/CTBPostReac.h"
#include "zyn_post.h"

namespace {

using Cases = ChosenCases;

// Node 1 reacts in DL, LL and WX; node 2 only in WX; nodes 3 and 4 never.
class ReacTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString err;
    ASSERT_TRUE(doc.LoadModel(ZYN_FIXTURE_DIR "/results_reac_modes.json", err)) << err.str();
    ds = dynamic_cast<CTBPostReac*>(TBNewResult<CTBPostReac>());
    ASSERT_NE(ds, nullptr);
    core.SetDataSrc(ds);
    core.Initialize();
    core.GetRecCtrl()->ReadRecords();
  }
  void Choose(const std::vector<UINT>& nodes, const Cases& cases) { ChooseObjectsAndCases(ds, nodes, cases); }
  std::string Cell(ROWCOL r, ROWCOL c) { return core.GetValueRowCol(r, c).str(); }
  // Shown (node, load case) of the record rows.
  std::vector<std::pair<std::string, std::string>> Rows() {
    std::vector<std::pair<std::string, std::string>> out;
    for (int p = 0; p < core.GetRecordCount(); ++p) {
      const ROWCOL r = core.GetFirstRecordRow() + (ROWCOL)p;
      out.push_back({Cell(r, CTBCore::GridColOf(1)), Cell(r, CTBCore::GridColOf(2))});
    }
    return out;
  }
  CDBDoc doc;
  CTBCore core;
  CTBPostReac* ds = nullptr;
  const Cases kThree = {{1, 1, 2}, {2, 1, 2}, {3, 1, 2}};
};

TEST_F(ReacTable, OnlyNodesWithAReactionShowAndOnlyInTheCasesTheyReactIn) {
  EXPECT_EQ(ds->GetKind(), 2);
  EXPECT_EQ(ds->GetKeyType(), 1);
  Choose({1, 2, 3, 4}, kThree);
  // Node 2 reacts in WX alone: one row. Load order first, then node.
  EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, std::string>>{{"1", "DL"}, {"1", "LL"}, {"1", "WX"}, {"2", "WX"}}));
  EXPECT_EQ(core.GetValueRowCol(core.GetFirstRecordRow() + 3, CTBCore::GridColOf(3)), "-6");
  EXPECT_EQ(core.GetDisplayTextRowCol(core.GetFirstRecordRow() + 3, CTBCore::GridColOf(7)), "1.500");
  EXPECT_EQ(ds->LoadResultRecord(0), 0);
  EXPECT_EQ(ds->LoadResultRecord(5), 0);
  EXPECT_EQ(core.GetColHdr()->GetTitleString(1, 3), "FX (kN)");
  EXPECT_EQ(core.GetColHdr()->GetTitleString(1, 6), "MX (kN*m)");
}

TEST_F(ReacTable, TheBlockHasATitleAHeadingAndOneSumPerCase) {
  ASSERT_TRUE(core.GetParam()->IsLockReadOnly());
  Choose({1, 2, 3, 4}, kThree);
  ULONG top, left, bottom, right;
  core.GetPostRecRange(top, left, bottom, right);
  ASSERT_EQ(bottom - top + 1, 5u);
  EXPECT_EQ(top, core.GetFirstRecordRow() + 4);
  EXPECT_EQ(bottom, core.GetRowCount());
  EXPECT_TRUE(core.GetParam()->IsLockReadOnly());  // put back as it was

  CGXRange covered;
  ASSERT_NE(core.GetCoveredCellsRowCol(top, left, covered), nullptr);
  EXPECT_EQ(covered.left, left);
  EXPECT_EQ(covered.right, right);
  EXPECT_EQ(covered.bottom, top);
  const CGXStyle& title = core.LookupStyleRowCol(top, left);
  EXPECT_EQ(title.GetValue(), "Summation of reaction forces");
  EXPECT_EQ(title.GetInteriorColor(), 0xff0000u);
  EXPECT_EQ(title.GetTextColor(), 0xffffu);

  EXPECT_EQ(core.GetRowHeight(top + 1), 32);
  EXPECT_EQ(Cell(top + 1, left + 1), "Load");
  EXPECT_EQ(Cell(top + 1, left + 2), "FX (kN)");
  EXPECT_EQ(Cell(top + 1, left + 4), "FZ (kN)");
  // Sums over every support (node 0), whatever rows are shown.
  const std::vector<std::vector<std::string>> sums = {
      {"DL", "0", "0", "40"}, {"LL", "0", "0", "15"}, {"WX", "-10", "0", "0"}};
  for (int j = 0; j < 3; ++j)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(Cell(top + 2 + j, left + 1 + c), sums[j][c]) << j << " " << c;
  for (ROWCOL r = top + 1; r <= bottom; ++r) EXPECT_EQ(core.LookupStyleRowCol(r, left + 2).GetTextColor(), 0xff0000u) << r;

  // An unlocked grid stays unlocked after the block is written.
  core.GetParam()->SetLockReadOnly(FALSE);
  core.Redraw();
  EXPECT_FALSE(core.GetParam()->IsLockReadOnly());
}

TEST_F(ReacTable, NarrowingToNodesWithoutSupportsKeepsTheBlockAndTheDialogsChoice) {
  Choose({3, 4}, kThree);
  EXPECT_EQ(core.GetRecordCount(), 0);
  ULONG top, left, bottom, right;
  core.GetPostRecRange(top, left, bottom, right);
  ASSERT_EQ(bottom - top + 1, 5u);
  EXPECT_EQ(Cell(top + 2, left + 1), "DL");
  EXPECT_EQ(Cell(top + 4, left + 1), "WX");
  EXPECT_EQ(Cell(top + 4, left + 2), "-10");
  // The dialog opens on the nodes the table was given, not the shown ones.
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  EXPECT_EQ(std::vector<UINT>(p.objects.chosenKeys.GetData(), p.objects.chosenKeys.GetData() + 2),
            (std::vector<UINT>{3, 4}));
  ASSERT_EQ(p.objects.chosenKeys.GetSize(), 2);

  // Widening again: the records take the rows the block stood on, and
  // none of its look stays on them.
  const ROWCOL oldTop = (ROWCOL)top;
  Choose({1, 2, 3, 4}, kThree);
  ASSERT_EQ(core.GetRecordCount(), 4);
  for (ROWCOL r = oldTop; r < oldTop + 4; ++r) {
    CGXRange covered;
    EXPECT_EQ(core.GetCoveredCellsRowCol(r, CTBCore::GridColOf(2), covered), nullptr) << r;
    EXPECT_NE(core.LookupStyleRowCol(r, CTBCore::GridColOf(3)).GetTextColor(), 0xff0000u) << r;
    EXPECT_NE(core.GetRowHeight(r), 32) << r;
  }
  EXPECT_EQ(Cell(oldTop, CTBCore::GridColOf(1)), "1");
  core.GetPostRecRange(top, left, bottom, right);
  EXPECT_EQ(Cell(top, left), "Summation of reaction forces");
}

TEST_F(ReacTable, WithoutLoadCasesOnlyTitleAndHeadingShow) {
  Choose({1, 2}, {});
  EXPECT_EQ(core.GetRecordCount(), 0);
  ULONG top, left, bottom, right;
  core.GetPostRecRange(top, left, bottom, right);
  EXPECT_EQ(bottom - top + 1, 2u);
  EXPECT_EQ(Cell(top + 1, left + 2), "FX (kN)");
}

// A failed sum read shows zeros; the value type picks the image of the sum.
TEST_F(ReacTable, SumsFollowTheValueTypeAndAFailedReadShowsZeros) {
  Choose({1, 2}, {{1, 1, 2}, {1, 1, -1}});
  ULONG top, left, bottom, right;
  core.GetPostRecRange(top, left, bottom, right);
  EXPECT_EQ(Cell(top + 3, left + 1), "DLmin");
  EXPECT_EQ(Cell(top + 3, left + 4), "40");
  doc.GetPostCtrl()->FailNext("GetReac", 2);
  core.Redraw();
  EXPECT_EQ(Cell(top + 2, left + 4), "0");
  EXPECT_EQ(Cell(top + 3, left + 4), "0");
}

// The sample: for every static case of the solver deck the block's sums
// are the reactions that balance the deck's loads.
TEST(ReacTableOnTheSample, TheBlockBalancesEveryStaticCaseOfTheDeck) {
  ASSERT_TRUE(ZYN_tbLoadModule());
  const char* kSample = ZYN_SOURCE_DIR "/samples/tower.json";
  CString err;
  CDBDoc doc;
  ASSERT_TRUE(doc.LoadModel(kSample, err)) << err.str();
  // The deck of the document's model (only read), as the solver tool
  // builds it from the same file.
  CcxDeck deck;
  ASSERT_TRUE(deck.Build(*doc.GetMDBCtrl()->GetModelDB(), err)) << err.str();

  auto* ds = dynamic_cast<CTBPostReac*>(TBNewResult<CTBPostReac>());
  CTBCore core;
  core.SetDataSrc(ds);
  core.Initialize();
  core.GetRecCtrl()->ReadRecords();
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  p.loadCases.chosenKeys.RemoveAll();
  p.loadCases.chosenTypes.RemoveAll();
  p.loadCases.chosenValueTypes.RemoveAll();
  for (const CcxStaticCase& c : deck.StaticCases()) {
    p.loadCases.chosenKeys.Add((UINT)c.nStldKey);
    p.loadCases.chosenTypes.Add(1);
    p.loadCases.chosenValueTypes.Add(2);
  }
  ds->ApplyActiveParam(&p);
  ASSERT_GT(core.GetRecordCount(), 0);
  ULONG top, left, bottom, right;
  core.GetPostRecRange(top, left, bottom, right);
  ASSERT_EQ(bottom - top + 1, deck.StaticCases().size() + 2);
  for (size_t j = 0; j < deck.StaticCases().size(); ++j) {
    const CcxStaticCase& c = deck.StaticCases()[j];
    // The solver prints seven digits: the balance holds to the size of
    // the loads and the support forces.
    double load[3] = {}, scale = 1e-9;
    for (const auto& [n, f] : c.loads)
      for (int d = 0; d < 3; ++d) {
        load[d] += f[d];
        scale += std::fabs(f[d]);
      }
    T_PLCOM_D comb;
    ASSERT_TRUE(doc.GetPostCtrl()->MakeLoadComb(1, c.nStldKey, comb));
    doc.GetPostCtrl()->SelectLoadComb(comb, 0, 0);
    for (const CcxSupport& s : deck.Supports()) {
      T_REAC_D r;
      if (doc.GetPostCtrl()->GetReac((UINT)s.nNode, &r, nullptr, nullptr))
        scale += std::fabs(r.FX) + std::fabs(r.FY) + std::fabs(r.FZ) + std::fabs(r.MX) + std::fabs(r.MY) +
                 std::fabs(r.MZ);
    }
    EXPECT_EQ(core.GetValueRowCol(top + 2 + (ROWCOL)j, left + 1), c.strName);
    for (int d = 0; d < 3; ++d) {
      const double sum = std::stod(core.GetValueRowCol(top + 2 + (ROWCOL)j, left + 2 + (ROWCOL)d).str());
      EXPECT_NEAR(sum, -load[d], 1e-6 * scale) << c.strName.str() << " direction " << d;
    }
  }
}

}  // namespace
