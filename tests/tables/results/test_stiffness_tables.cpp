// The stiffness irregularity tables (SIC, SIA, SIG) on fixture readers that
// hand out the records each load case is given, and the shear-stiffness
// tables (SIB, SIT, SIT2) on fixture lists of check records and values, on
// the hand-made tower of the story check tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CGXStyle.h"
#include "MembForceTables.h"
#include "StoryCheckFixture.h"
#include "tables/results/regularity/CTBPostSIA.h"
#include "tables/results/regularity/CTBPostSIB.h"
#include "tables/results/regularity/CTBPostSIC.h"
#include "tables/results/regularity/CTBPostSIG.h"
#include "tables/results/regularity/CTBPostSIT2.h"
#include "zyn_db.h"

namespace {

using V = std::vector<std::string>;
using SicFixture = StoryFixtureTable<CTBPostSIC, T_PSSIC_D>;
using SiaFixture = StoryFixtureTable<CTBPostSIA, T_PSSIC_D>;
using SigFixture = StoryFixtureTable<CTBPostSIG, T_PSSIC_D>;

// The fixture tower: stories 2 (1F), 3 (2F), 4 (3F) of module 1 "Tower".
T_PSSIC_D Sic(int nSeq, UINT nStory, int nStatus, int bHighlight = 0) {
  // The numbers agree with each other where the tables show them side by side: 300 / 0.002 gives
  // the stiffness 150000, which over 200000 and 250000 gives the ratios 0.75 and 0.6. The texts
  // expected below repeat these values, so a change here must be carried into them.
  T_PSSIC_D r;
  r.nSeq = nSeq;
  r.nMdulK = 1;
  r.nStorK = nStory;
  r.bHighlight = bHighlight;
  r.dLevel = 6;
  r.dDrift = 0.002;
  r.dShear = 300;
  r.dStiff = 150000;
  r.dKU1 = 200000;
  r.dKU123 = 250000;
  r.dRatio1 = 0.75;
  r.dRatio2 = 0.6;
  // One status fills all three status fields, so the same record can drive SIC, SIG and SIA, each
  // with its own remark.
  r.nStatus = nStatus;
  r.dTheta = 0.002;
  r.dThetaStiff1 = 1e6;
  r.dThetaStiff123 = 2e6;
  r.dThetaRatio1 = 0.5;
  r.dThetaRatio2 = 0.25;
  r.nThetaStatus = nStatus;
  r.dAngle = 0.0005;
  r.dAngleShear = 300;
  r.dAngleStiff = 150000;
  r.dStiffAbove = 100000;
  r.dAngleRatio = 1.5;
  r.nAngleStatus = nStatus;
  return r;
}

class StiffnessTable : public StoryCheckTest {
 protected:
  std::string Reg() const { return Msg("IDS_TB_RESULTVIEW_REGULARITY"); }
  std::string Irr() const { return Msg("IDS_TB_RESULTVIEW_IRREGULARITY"); }
};

TEST_F(StiffnessTable, StatusesBlankDriftAndShearAndFlagsBlankTheirValues) {
  // Statuses 0 and 1 give the two remarks and keep the values. From 2 on the remark is a dash, and
  // 3, 4 and 5 blank the drift, the shear or both. The flags blank a stiffness along with the
  // ratio taken from it: in the last row bNoKU1 removes 200000 and 0.75 but leaves 250000 and 0.6.
  struct Case {
    int status;
    int bNoStiff, bNoKU1, bNoKU123;
    V sic;  // fields 5-12
    V sia;  // fields 5-10
  } cases[] = {
      {0, 0, 0, 0, {"0.002", "300", "150000", "200000", "250000", "0.75", "0.6", "reg"},
       {"0.0005", "300", "150000", "100000", "1.5", "reg"}},
      {1, 0, 0, 0, {"0.002", "300", "150000", "200000", "250000", "0.75", "0.6", "irr"},
       {"0.0005", "300", "150000", "100000", "1.5", "irr"}},
      {2, 0, 1, 1, {"0.002", "300", "150000", "-", "-", "-", "-", "-"},
       {"0.0005", "300", "150000", "100000", "1.5", "-"}},
      {3, 1, 0, 0, {"-", "300", "-", "200000", "250000", "-", "-", "-"}, {"-", "300", "-", "-", "-", "-"}},
      {4, 1, 0, 0, {"-", "-", "-", "200000", "250000", "-", "-", "-"}, {"-", "-", "-", "-", "-", "-"}},
      {5, 1, 0, 1, {"0.002", "-", "-", "200000", "-", "-", "-", "-"}, {"0.0005", "-", "-", "-", "-", "-"}},
      {0, 0, 1, 0, {"0.002", "300", "150000", "-", "250000", "-", "0.6", "reg"},
       {"0.0005", "300", "150000", "100000", "1.5", "reg"}},
  };
  auto* sic = Make(new SicFixture);
  // The second table needs a core of its own, since the fixture's core already holds the SIC
  // table.
  CTBCore core2;
  auto* sia = ReadOnCore(core2, new SiaFixture);
  EXPECT_EQ(sic->GetKind(), 50);
  EXPECT_EQ(sia->GetKind(), 51);
  // The remark texts come from the message table, so the cases hold the short marks "reg" and
  // "irr" and this swaps them in; a dash passes through unchanged.
  auto remark = [&](std::string s) { return s == "reg" ? Reg() : s == "irr" ? Irr() : s; };
  for (size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(k);
    T_PSSIC_D r = Sic(3, 3, c.status);
    r.bNoStiff = c.bNoStiff;
    r.bNoKU1 = c.bNoKU1;
    r.bNoKU123 = c.bNoKU123;
    // SIA has its own flag for a missing stiffness. It follows bNoStiff here, so one case row
    // describes both tables.
    r.bNoAngleStiff = c.bNoStiff;
    // The records are keyed by load case, and key 1 is the case shown as EX. They are replaced on
    // each pass, so the case is chosen again before the texts are read.
    sic->records[1] = sia->records[1] = {r};
    ChooseObjectsAndCases(sic, {}, {{1, 1, 2}});
    ChooseObjectsAndCases(sia, {}, {{1, 1, 2}});
    // A copy, because the case is const and its last text, the remark, has to be replaced.
    V want = c.sic;
    want.back() = remark(want.back());
    EXPECT_EQ(RecordTexts(sic, 1, 14), (V{"Tower", "2F", "6", "EX", want[0], want[1], want[2], want[3], want[4],
                                          want[5], want[6], want[7], "300001", "3"}));
    want = c.sia;
    want.back() = remark(want.back());
    EXPECT_EQ(RecordTexts(sia, 1, 12),
              (V{"Tower", "2F", "6", "EX", want[0], want[1], want[2], want[3], want[4], want[5], "300001", "3"}));
  }
}

TEST_F(StiffnessTable, TheAngleReadsOneOverN) {
  struct Case {
    // The denominator is cut, not rounded: 1 / 0.0026 is 384.6 and reads 1/384. An angle as small
    // as 1e-11 reads as a plain 0 instead of a huge denominator. Status 3 or the flag alone is
    // enough for a dash, while status 1 still shows the angle.
    double theta;
    int status, bNo;
    const char* text;
  } cases[] = {
      {0.002, 0, 0, "1/500"}, {-0.004, 0, 0, "-1/250"}, {0, 0, 0, "0"},     {0.8, 0, 0, "0"},
      {-0.8, 0, 0, "-1/1"},   {0.002, 3, 0, "-"},       {0.002, 0, 1, "-"}, {1e-11, 0, 0, "0"},
      {0.0026, 1, 0, "1/384"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CTBPostStiffnessDS::AngleText(c.theta, c.status, c.bNo).str(), c.text) << c.theta << " " << c.status;

  // In the table, with the theta stiffnesses, their ratios and flags.
  auto* sig = Make(new SigFixture);
  EXPECT_EQ(sig->GetKind(), 52);
  T_PSSIC_D r = Sic(1, 4, 0);
  sig->records[1] = {r};
  // The record for case 1 was stored as a copy, so these changes reach case 4 alone. The flag must
  // blank the second stiffness and its ratio 0.25, and leave 1000000 and 0.5 standing.
  r.bNoThetaStiff123 = 1;
  r.nThetaStatus = 1;
  sig->records[4] = {r};
  ChooseObjectsAndCases(sig, {}, {{1, 1, 2}, {4, 1, 2}});
  EXPECT_EQ(RecordTexts(sig, 1, 12), (V{"Tower", "3F", "6", "EX", "1/500", "1000000", "2000000", "0.5", "0.25", Reg(),
                                        "300001", "1"}));
  EXPECT_EQ(RecordTexts(sig, 2, 12),
            (V{"Tower", "3F", "6", "EY", "1/500", "1000000", "-", "0.5", "-", Irr(), "300004", "1"}));
  // Hidden columns still carry text, which is why the rows above could be compared over all 12
  // fields.
  for (int f : {6, 7, 11, 12}) EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(f))) << f;
}

TEST_F(StiffnessTable, AHighlightedStoryIsPaleGreenInAllItsRows) {
  auto* sic = Make(new SicFixture);
  // 2F highlighted under EY only: its last formatted record decides.
  sic->records[1] = {Sic(1, 4, 0), Sic(2, 3, 0)};
  sic->records[4] = {Sic(1, 4, 0), Sic(2, 3, 1, 1)};
  ChooseObjectsAndCases(sic, {}, {{1, 1, 2}, {4, 1, 2}});
  // The rows have to be formatted before any colour is asked for, because the highlight of a story
  // is taken from its formatted records.
  core.GetRecCtrl()->DisplayRecords();
  const ROWCOL first = core.GetFirstRecordRow();
  // Each call starts from a fresh style, so the colour returned is what CustomizeCell put there
  // and not a leftover of an earlier cell.
  auto bg = [&](ROWCOL r, int f) {
    CGXStyle st;
    sic->CustomizeCell(r, CTBCore::GridColOf(f), st);
    return st.GetInteriorColor();
  };
  // Two stories under two cases make four rows. They are sorted by the story name they show, so
  // the test does not depend on the order of rows.
  std::vector<ROWCOL> rows2F, rows3F;
  for (ROWCOL r = first; r < first + 4; ++r)
    (core.GetValueRowCol(r, CTBCore::GridColOf(2)).str() == "2F" ? rows2F : rows3F).push_back(r);
  // Both rows are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(rows2F.size(), 2u);
  for (ROWCOL r : rows2F) EXPECT_EQ(bg(r, 5), CTBPostStiffnessDS::kHighlight) << r;
  for (ROWCOL r : rows3F) EXPECT_NE(bg(r, 5), CTBPostStiffnessDS::kHighlight) << r;
  // The current cell's row turns light green; the current cell keeps its own.
  ASSERT_TRUE(core.SetCurrentCell(rows2F[0], CTBCore::GridColOf(6)));
  // The colour of the current row wins over the highlight, but on that row alone: the other row of
  // 2F stays pale green.
  EXPECT_EQ(bg(rows2F[0], 5), RGB(192, 220, 192));
  EXPECT_EQ(bg(rows2F[1], 5), CTBPostStiffnessDS::kHighlight);
  CGXStyle cur;
  sic->CustomizeCell(rows2F[0], CTBCore::GridColOf(6), cur);
  EXPECT_FALSE(cur.GetIncludeInterior());
  // The remark of the irregular story is bold red.
  CGXStyle st;
  sic->CustomizeCell(rows2F[1], CTBCore::GridColOf(12), st);
  // 2F is regular under EX and irregular under EY. The expected colour follows the text of the
  // row: red for the irregular remark, blue for the regular one.
  const bool bIrr = core.GetValueRowCol(rows2F[1], CTBCore::GridColOf(12)).str() == Irr();
  EXPECT_EQ(st.GetTextColor(), bIrr ? RGB(255, 0, 0) : RGB(0, 0, 255));
}

TEST_F(StiffnessTable, AShorterLaterCaseShowsDashes) {
  auto* sia = Make(new SiaFixture);
  sia->records[1] = {Sic(1, 4, 0), Sic(2, 3, 0)};
  // EY has one record against two under EX. The first case sets the rows per case, so the table
  // has 2 x 2 = 4 rows and the last has no record behind it.
  sia->records[4] = {Sic(1, 4, 0)};
  ChooseObjectsAndCases(sia, {}, {{1, 1, 2}, {4, 1, 2}});
  ASSERT_EQ(sia->GetResultRecordCount(), 4);
  // The load case name and its key still show in the row without a record; the module and story
  // are empty and the rest are dashes.
  EXPECT_EQ(RecordTexts(sia, 4, 12), (V{"", "", "-", "EY", "-", "-", "-", "-", "-", "-", "300004", "-"}));
}

TEST_F(StiffnessTable, TheStiffnessGroupTitleTakesItsUnitAfterARedraw) {
  Make(new CTBPostSIC);
  EXPECT_EQ(core.GetColHdr()->GetRowCount(), 2);
  EXPECT_EQ(core.GetRecHdr()->GetFieldCount(), 14);
  for (int f : {13, 14}) EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(f))) << f;
  // The header as built names no unit over KU1 and KU123; a redraw gives it.
  core.GetDataSrc()->BuildColumnHeader();
  // Building the header again puts it back to its first state, so the unit found after the redraw
  // can only come from AfterRedrawTable.
  EXPECT_EQ(core.GetColHdr()->GetUnit(1, 8), 0);
  core.GetDataSrc()->AfterRedrawTable();
  EXPECT_EQ(core.GetColHdr()->GetTitle(1, 8).str(), Msg("IDS_TB_POSTDISP_StoryStiff"));
  EXPECT_EQ(core.GetColHdr()->GetUnit(1, 8), DBU_FORCE_PER_LENGTH);
}

// ---- Shear stiffness --------------------------------------------------------------

// The lists of a fill as a test gives them.
template <class Table>
class ListFixture : public Table {
 public:
  // The two lists are matched by position: checks[i] says which story and cases values[i] belongs
  // to.
  std::vector<_TRST_STLD_BN> values;
  std::vector<T_PSICT_D> checks;
  bool bLists = true;

 protected:
  bool ReadLists(CArray<_TRST_STLD_BN>& v, CArray<T_PSICT_D>& c) override {
    for (const auto& x : values) v.Add(x);
    for (const auto& x : checks) c.Add(x);
    // The lists are filled even when the result is false, so a test can show that the result
    // decides and not an empty list.
    return bLists;
  }
};
using SibFixture = ListFixture<CTBPostSIB>;
using SitFixture = ListFixture<CTBPostSIT>;
using Sit2Fixture = ListFixture<CTBPostSIT2>;

// Kind and variant pick the table that shows a record: in these tests SIB takes kind 1, SIT kind 0
// with variant 0, and SIT2 kind 0 with variant 2. A record may name two load cases; with the
// second left at 0 it names one.
T_PSICT_D Check(int nKind, int nVariant, UINT nStory, UINT nLoad1, UINT nLoad2 = 0) {
  T_PSICT_D c;
  c.nKind = nKind;
  c.nVariant = nVariant;
  c.nStorK = nStory;
  c.nLoadK1 = nLoad1;
  c.nLoadK2 = nLoad2;
  return c;
}

class ShearStiffTable : public StiffnessTable {
 protected:
  // The load-control record and the settings it selects.
  void Settings(int nSelector, int b1, int b2) {
    CDataBase* model = doc.GetMDBCtrl()->GetModelDB();
    T_LDCT_D l;
    l.nSettings = nSelector;
    Put<CClassLdct>(model, CClassLdct::RECORD_KEY, l);
    T_SPCH_D p;
    // The switches go into the record the selector points to and the other is cleared. A table
    // that read the wrong record would see both switches clear and apply limit 3 instead of 2.
    p.bSeismic = nSelector ? b1 : 0;
    p.bTransfer = nSelector ? b2 : 0;
    Put<CClassSpch>(model, CClassSpch::RECORD_KEY, p);
    T_SSCH_D s;
    s.bSeismic = nSelector ? 0 : b1;
    s.bTransfer = nSelector ? 0 : b2;
    Put<CClassSsch>(model, CClassSsch::RECORD_KEY, s);
  }
  template <class C, class R>
  void Put(CDataBase* db, UINT key, const R& r) {
    C* t = db->Get<C>();
    // Settings is called several times in one test, so a record that exists is modified and
    // otherwise added. A failed assertion leaves just this helper, and the test goes on.
    ASSERT_TRUE(t->Exist(key) ? t->TR_Modify(key, r) : t->TR_Add(key, r));
  }
  std::vector<UINT> ChosenKeys(CTBPostDS* ds) {
    std::vector<UINT> keys;
    for (int i = 0; i < ds->m_aLoadKeys.GetSize(); ++i) keys.push_back(ds->m_aLoadKeys[i]);
    return keys;
  }
};

TEST_F(ShearStiffTable, TheRatioIsValuePerHeightOverValuePerHeight) {
  struct Case {
    // For example 75 over a height of 3 is 25, and 10 over a height of 1 is 10, so the ratio is
    // 2.5. A zero second value or a zero first height gives 0 rather than a division by zero.
    double v1, v2, h1, h2, r;
  } cases[] = {{10, 20, 3, 3, 0.5}, {75, 10, 3, 1, 2.5}, {1, 0, 3, 3, 0}, {1, 1, 0, 3, 0}, {-4, 2, 1, 1, -2}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(CTBPostShearStiffDS::Ratio(c.v1, c.v2, c.h1, c.h2), c.r) << c.v1;
  struct Red {
    const char* text;
    bool bRed;
  } reds[] = {{"0.5", true}, {"2", true}, {"2.00001", false}, {"0", true}, {"3", false}, {"-1", true}};
  for (const Red& c : reds) EXPECT_EQ(CTBPostSIB::IsRedRatio(c.text), c.bRed) << c.text;
  // The red test works on the text, so the rounding counts: 2.0000001 is written as "2", which is
  // red.
  EXPECT_EQ(CTBPostShearStiffDS::G(2.0000001).str(), "2");
  struct Remark {
    // A ratio must exceed the limit to be irregular, and by more than rounding noise: 2 + 1e-11
    // against 2 is still regular.
    double r, limit;
    const char* key;
  } remarks[] = {{2.5, 2, "IDS_TB_RESULTVIEW_IRREGULARITY"}, {2.5, 3, "IDS_TB_RESULTVIEW_REGULARITY"},
                 {2 + 1e-11, 2, "IDS_TB_RESULTVIEW_REGULARITY"}, {0, 2, "IDS_TB_RESULTVIEW_REGULARITY"}};
  for (const Remark& c : remarks) EXPECT_STREQ(CTBPostSIT::RemarkKey(c.r, c.limit), c.key) << c.r << " " << c.limit;
}

TEST_F(ShearStiffTable, RowsFollowTheCheckRecordsAndTheirSettings) {
  Settings(1, 1, 0);
  auto* sib = Make(new SibFixture);
  CTBCore core2, core3;
  auto* sit = ReadOnCore(core2, new SitFixture);
  auto* sit2 = ReadOnCore(core3, new Sit2Fixture);
  EXPECT_EQ(sib->GetKind(), 60);
  EXPECT_EQ(sit->GetKind(), 53);
  EXPECT_EQ(sit2->GetKind(), 54);
  // Record i pairs with value i.
  for (auto* t : std::initializer_list<CTBPostShearStiffDS*>{sib, sit, sit2}) {
    // The lists are members of three separate fixture types with no common base that holds them,
    // hence a generic lambda and the choice by pointer below.
    auto set = [&](auto* f) {
      // Each table finds its one record at a different position, so a table that paired its row
      // with the first value instead of the matching one would show 10 and 20.
      f->values = {{10, 20, 3, 3}, {75, 10, 3, 1}, {0.002, 0.001, 3, 3}};
      f->checks = {Check(1, 0, 2, 1), Check(0, 0, 3, 1), Check(0, 2, 3, 1)};
    };
    if (t == sib) set(sib);
    else if (t == sit) set(sit);
    else set(sit2);
    ChooseObjectsAndCases(t, {}, {{1, 1, 2}});
    ASSERT_EQ(t->GetResultRecordCount(), 1);
  }
  EXPECT_EQ(RecordTexts(sib, 1, 8), (V{"Tower", "1F", "EX", "10", "20", "3", "3", "0.5"}));
  EXPECT_EQ(RecordTexts(sit, 1, 9), (V{"Tower", "2F", "EX", "75", "10", "3", "1", "2.5", Irr()}));
  // The ratio 0.002 / 0.001 is exactly the limit 2, which still counts as regular.
  EXPECT_EQ(RecordTexts(sit2, 1, 9), (V{"Tower", "2F", "EX", "0.002", "0.001", "3", "3", "2", Reg()}));
  // Limit 3: both switches clear, in either settings record.
  for (int nSelector : {1, 0}) {
    // The cases are not chosen again after the settings change, so the remark has to be worked out
    // when the text is read. The ratio 2.5 is regular under limit 3, and the transfer switch alone
    // brings back limit 2.
    Settings(nSelector, 0, 0);
    EXPECT_EQ(RecordTexts(sit, 1, 9)[8], Reg()) << nSelector;
    Settings(nSelector, 0, 1);
    EXPECT_EQ(RecordTexts(sit, 1, 9)[8], Irr()) << nSelector;
  }
  // SIB paints its ratio red at 2 or less; SIT's remark colours.
  core.GetRecCtrl()->DisplayRecords();
  CGXStyle st;
  sib->CustomizeCell(core.GetFirstRecordRow(), CTBCore::GridColOf(8), st);
  EXPECT_EQ(st.GetTextColor(), RGB(255, 0, 0));
  CGXStyle other;
  sib->CustomizeCell(core.GetFirstRecordRow(), CTBCore::GridColOf(4), other);
  EXPECT_FALSE(other.GetIncludeTextColor());
  core2.GetRecCtrl()->DisplayRecords();
  CGXStyle remark;
  sit->CustomizeCell(core2.GetFirstRecordRow(), CTBCore::GridColOf(9), remark);
  // The last settings of the loop above left limit 2 in force, so 2.5 is irregular and its remark
  // red.
  EXPECT_EQ(remark.GetTextColor(), RGB(255, 0, 0));
  EXPECT_FALSE(remark.GetIncludeInterior());
  // Without the load-control record SIT writes no text; SIB needs none.
  ASSERT_TRUE(doc.GetMDBCtrl()->GetModelDB()->Get<CClassLdct>()->TR_Del(CClassLdct::RECORD_KEY));
  EXPECT_EQ(RecordTexts(sit, 1, 9), V(9, ""));
  EXPECT_EQ(RecordTexts(sib, 1, 8)[7], "0.5");
}

TEST_F(ShearStiffTable, TheChosenCasesNarrowToThoseTheRecordsName) {
  Settings(1, 1, 0);
  auto* sit = Make(new SitFixture);
  // Cases 1, 2, 4 chosen; records name 1 (and 2 at its second key) and 4.
  sit->values = {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}};
  // The third record is of a kind SIT does not show. The first gives 1F under both its cases, and
  // the second gives 2F under case 4.
  sit->checks = {Check(0, 0, 2, 1, 2), Check(0, 0, 3, 4), Check(1, 0, 4, 4)};
  ChooseObjectsAndCases(sit, {}, {{1, 1, 2}, {2, 1, 2}, {4, 1, 2}});
  EXPECT_EQ(ChosenKeys(sit), (std::vector<UINT>{1, 2, 4}));
  ASSERT_EQ(sit->GetResultRecordCount(), 3);
  EXPECT_EQ(RecordTexts(sit, 1, 9)[1], "1F");
  EXPECT_EQ(RecordTexts(sit, 1, 9)[2], "EX");
  EXPECT_EQ(RecordTexts(sit, 2, 9)[1], "1F");
  EXPECT_EQ(RecordTexts(sit, 2, 9)[2], "WX");
  EXPECT_EQ(RecordTexts(sit, 3, 9)[1], "2F");
  EXPECT_EQ(RecordTexts(sit, 3, 9)[2], "EY");
  // Only 1 and 4 named: 2 leaves the choice.
  sit->checks = {Check(0, 0, 2, 1), Check(0, 0, 3, 4), Check(1, 0, 4, 4)};
  ChooseObjectsAndCases(sit, {}, {{1, 1, 2}, {2, 1, 2}, {4, 1, 2}});
  EXPECT_EQ(ChosenKeys(sit), (std::vector<UINT>{1, 4}));
  // The value types run parallel to the load keys, so dropping case 2 must shorten both arrays.
  EXPECT_EQ(sit->m_aValueTypes.GetSize(), 2);
  ASSERT_EQ(sit->GetResultRecordCount(), 2);
  // A case named only by a record SIT does not show stays chosen; first,
  // it leaves the table without rows.
  sit->checks = {Check(1, 0, 2, 4), Check(0, 0, 3, 1)};
  ChooseObjectsAndCases(sit, {}, {{4, 1, 2}, {1, 1, 2}});
  EXPECT_EQ(ChosenKeys(sit), (std::vector<UINT>{4, 1}));
  EXPECT_EQ(sit->GetResultRecordCount(), 0);
  // A later case with fewer rows than the first shows dashes.
  sit->checks = {Check(0, 0, 2, 1), Check(0, 0, 3, 1, 4)};
  ChooseObjectsAndCases(sit, {}, {{1, 1, 2}, {4, 1, 2}});
  ASSERT_EQ(sit->GetResultRecordCount(), 4);
  EXPECT_EQ(RecordTexts(sit, 4, 9), (V{"", "", "EY", "-", "-", "-", "-", "-", "-"}));
  // No lists (no check-record table): no rows, the choice kept.
  sit->bLists = false;
  ChooseObjectsAndCases(sit, {}, {{1, 1, 2}, {2, 1, 2}});
  EXPECT_EQ(sit->GetResultRecordCount(), 0);
  // The records still name 1 and 4 but not 2, so keeping case 2 shows that nothing is narrowed
  // when the lists cannot be read.
  EXPECT_EQ(ChosenKeys(sit), (std::vector<UINT>{1, 2}));
}

TEST_F(ShearStiffTable, ValuesAndHeightsTakeTheCurrentUnitsAlike) {
  Settings(1, 1, 0);
  ASSERT_TRUE(doc.ChangeUnit(0, 2));   // N and mm: 1000 of each per stored unit
  auto* sib = Make(new SibFixture);
  CTBCore core2;
  auto* sit2 = ReadOnCore(core2, new Sit2Fixture);
  // The second pair has different heights: 0.002 / 3 equals 0.001 / 1.5, so SIT2 must show the
  // ratio 1. Scaling forces and heights by 1000 changes the values shown but not the ratios.
  sib->values = sit2->values = {{10, 20, 3, 3}, {0.002, 0.001, 3, 1.5}};
  sib->checks = sit2->checks = {Check(1, 0, 2, 1), Check(0, 2, 3, 1)};
  ChooseObjectsAndCases(sib, {}, {{1, 1, 2}});
  ChooseObjectsAndCases(sit2, {}, {{1, 1, 2}});
  EXPECT_EQ(RecordTexts(sib, 1, 8), (V{"Tower", "1F", "EX", "10000", "20000", "3000", "3000", "0.5"}));
  EXPECT_EQ(RecordTexts(sit2, 1, 9), (V{"Tower", "2F", "EX", "2", "1", "3000", "1500", "1", Reg()}));
  // A story the model lacks: empty names, the values as given.
  sib->checks = {Check(1, 0, 77, 1)};
  ChooseObjectsAndCases(sib, {}, {{1, 1, 2}});
  // The values stay 10, 20, 3 and 3 although N and mm are in force, and the ratio is the same as
  // for a known story.
  EXPECT_EQ(RecordTexts(sib, 1, 8), (V{"", "", "EX", "10", "20", "3", "3", "0.5"}));
}

}  // namespace
