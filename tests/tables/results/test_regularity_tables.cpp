// The story regularity checks: torsion (X and Y), weight (X and Y) and
// shear strength. Texts, remarks, colours, numbering, the description row
// and the weight tables' copy run on fixture readers handing out the
// records each load case is given, on the hand-made tower of the story
// check tables.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CClassDctl.h"
#include "CDBDoc.h"
#include "CGXStyle.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "MembForceTables.h"
#include "ResultSelection.h"
#include "StoryCheckFixture.h"
#include "module/ZYN_tbdll.h"
#include "tables/results/regularity/CTBPostCIC.h"
#include "tables/results/regularity/CTBPostTIC2.h"
#include "tables/results/regularity/CTBPostWIC.h"

namespace {

using TicFixture = StoryFixtureTable<CTBPostTIC, T_PSTIC_D>;
using Tic2Fixture = StoryFixtureTable<CTBPostTIC2, T_PSTIC_D>;
using CicFixture = StoryFixtureTable<CTBPostCIC, T_PSCIC_D>;

// The weight table reads through its copy rule; its reader is replaced.
class WicFixture : public CTBPostWIC {
 public:
  using CTBPostWIC::CTBPostWIC;
  // By load-case name.
  std::map<std::string, std::vector<T_STOR_WIC>> records;
  // Counts the table's reads through ReadWIC. The copy test needs it: 0 proves the rows came from
  // the X table, 1 that the table read for itself.
  int nReads = 0;

 protected:
  // Appends to the given array and reports success even for a case without fixture records: the
  // map's operator[] then makes an empty list, so the table gets no rows rather than an error.
  int ReadWIC(const T_PLCOM_D& comb, CArray<T_STOR_WIC>& out) override {
    ++nReads;
    for (const T_STOR_WIC& r : records[comb.strName.str()]) out.Add(r);
    return 1;
  }
};

// The two sets hold different drifts and displacements, so a text shows which set a table took:
// the average drift is 1 in set 0 and 2 in set 1, the largest displacement 13 and 14. Both ratios
// are the same in the two sets.
T_PSTIC_D Tic(int nSeq, UINT nStory, int nStatus, int nDispStatus = 0) {
  T_PSTIC_D r;
  r.nSeq = nSeq;
  r.nMdulK = 1;
  r.nStorK = nStory;
  r.dHeight = 3;
  for (int s = 0; s < 2; ++s) {
    T_PSTIC_D::Set& v = r.set[s];
    v.dAvgDrift = 1 + s;
    v.dMaxDrift = 1.25 * (1 + s);
    v.dDriftRatio = 1.25;
    v.dAvgDisp = 10 + s;
    v.dMaxDisp = 13 + s;
    v.dDispRatio = 1.3;
    v.nStatus = nStatus;
    v.nDispStatus = nDispStatus;
  }
  return r;
}

// The ratio is passed in and not worked out from the strengths. The defaults agree (700 / 1000 =
// 0.7), but a test may give a ratio that does not, to show that the table prints the stored value.
T_PSCIC_D Cic(int nSeq, UINT nStory, int nStatus, double dRatio = 0.7, int bNoCompare = 0, double dAbove = 1000) {
  T_PSCIC_D r;
  r.nSeq = nSeq;
  r.nMdulK = 1;
  r.nStorK = nStory;
  r.dStrength = 700;
  r.dStrengthAbove = dAbove;
  r.dRatio = dRatio;
  r.dCoeff = 1.25;
  r.nStatus = nStatus;
  r.bNoCompare = bNoCompare;
  return r;
}

// Only the weight and the irregularity value differ by direction. Direction 0 gets 0.0 and
// direction 1 gets 0.5, so one record reads as regular in the X table and irregular in the Y
// table.
T_STOR_WIC Wic(const char* story, double dWeightX, double dWeightY) {
  T_STOR_WIC r;
  r.strMdulName = "Tower";
  r.strStorName = story;
  r.dLevel = 9;
  r.dHeight = 3;
  r.dir[0].dWeight = dWeightX;
  r.dir[1].dWeight = dWeightY;
  for (int d = 0; d < 2; ++d) {
    r.dir[d].dWeightUp = 100;
    r.dir[d].dWeightDown = 200;
    r.dir[d].dWeightRatio = -1.25;
    r.dir[d].dDriftRatio = 1.5;
    r.dir[d].dIrregular = d ? 0.5 : 0.0;
  }
  return r;
}

class RegularityTable : public StoryCheckTest {
 protected:
  // The design control's member-force switch.
  void SetSwitch(int bOn) {
    // The record may or may not exist already, so it is modified in the first case and added in
    // the second. This lets a test call the helper repeatedly on the same document.
    CClassDctl t;
    ASSERT_TRUE(t.ConnectToDB(doc.GetMDBCtrl()->GetModelDB()));
    T_DCTL_D r;
    r.bMembForceCtrl = bOn;
    ASSERT_TRUE(t.Exist(CClassDctl::RECORD_KEY) ? t.TR_Modify(CClassDctl::RECORD_KEY, r)
                                                : t.TR_Add(CClassDctl::RECORD_KEY, r));
  }
};

TEST_F(RegularityTable, RecordsRunStoryMajorOverTheFirstCasesPositions) {
  auto* ds = Make(new TicFixture);
  EXPECT_EQ(ds->GetKind(), 58);
  // No case chosen: no records.
  EXPECT_EQ(ds->GetResultRecordCount(), 0);
  EXPECT_EQ(ds->LoadResultRecord(1), 0);
  // Both cases get five records numbered 1 to 5, with stories running 4, 3, 2, 4, 3. The sequence
  // number, unlike the story, is unique within a case and so identifies the position a row came
  // from.
  for (UINT key : {1u, 4u})
    for (int k = 0; k < 5; ++k) ds->records[key].push_back(Tic(k + 1, 4 - (k % 3), 0));
  // A triple is the case key, its type and its value type. Keys 1 and 4 are the fixture's cases EX
  // and EY, the same keys the records are filed under.
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}, {4, 1, 2}});
  ASSERT_EQ(ds->GetResultRecordCount(), 10);
  // With two cases, odd records belong to the first and even ones to the second, and the position
  // moves on after both. Record 5 is therefore EX at position (5 + 1) / 2 = 3, and record 6 is EY
  // at the same position.
  for (int n = 1; n <= 10; ++n) {
    std::vector<std::string> t = RecordTexts(ds, n, 13);
    EXPECT_EQ(t[3], n % 2 ? "EX" : "EY") << n;
    EXPECT_EQ(t[12], std::to_string((n + 1) / 2)) << n;
  }
  for (int n : {0, 11}) EXPECT_EQ(ds->LoadResultRecord(n), 0) << n;

  // A later case with fewer records: its rows stay empty, nothing is read
  // past its array.
  ds->records[4].resize(2);
  // Makes the table take the changed fixture records; the selection itself stays as it was.
  ds->ActiveMakeCustom(nullptr);
  ASSERT_EQ(ds->GetResultRecordCount(), 10);
  // Record 4 is EY at position 2, the last one its shortened list still has. Record 6 is EY at
  // position 3, beyond the list, so even its load case name is blank.
  EXPECT_EQ(RecordTexts(ds, 4, 13)[3], "EY");
  for (const std::string& s : RecordTexts(ds, 6, 13)) EXPECT_EQ(s, "");
  // The first case decides the count.
  ds->records[1].clear();
  ds->ActiveMakeCustom(nullptr);
  EXPECT_EQ(ds->GetResultRecordCount(), 0);
}

TEST_F(RegularityTable, TheLoadOrderComposesKeyTypeAndValueType) {
  auto* ds = Make(new CicFixture);
  ds->records[7] = {Cic(1, 4, 0)};
  ChooseObjectsAndCases(ds, {}, {{7, 1, 0}});
  // Value type 0 puts 500000 in front of the case key: 500000 + 7. The other tests choose value
  // type 2 with case 1 and get 300001.
  EXPECT_EQ(RecordTexts(ds, 1, 10)[8], "500007");
}

TEST_F(RegularityTable, TorsionRemarksFollowTheDecidingStatus) {
  using V = std::vector<std::string>;
  const std::string reg = Msg("IDS_TB_RESULTVIEW_REGULARITY"), irr = Msg("IDS_TB_RESULTVIEW_IRREGULARITY"),
                    ng = Msg("IDS_TB_RESULTVIEW_NG");
  // The drift status decides the remark, and the displacement status counts only when the drift
  // status is 4: 0 with 2 stays regular, while 4 with 1 becomes irregular. Status 4 also replaces
  // the drift texts with dashes.
  struct Case {
    int status, dispStatus;
    const char* remark;  // nullptr: no text set
    bool bDriftShown;
  } cases[] = {
      {0, 2, "reg", true}, {1, 0, "irr", true}, {2, 0, "ng", true}, {3, 0, "-", true},
      {4, 1, "irr", false}, {4, 0, "reg", false}, {4, 4, nullptr, false}, {5, 0, nullptr, true},
  };
  auto* ds = Make(new TicFixture);
  CTBCore core2;
  auto* ds2 = ReadOnCore(core2, new Tic2Fixture);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + "/" + std::to_string(c.dispStatus));
    // The null entry stands for the Y table, so both directions run through the same checks. The
    // two fixtures are different classes, hence the common table pointer and the separate
    // reference to the records.
    for (TicFixture* t : {ds, (TicFixture*)nullptr}) {
      CTBPostTIC* table = t ? (CTBPostTIC*)t : (CTBPostTIC*)ds2;
      auto& recs = t ? t->records : ds2->records;
      recs[1] = {Tic(1, 3, c.status, c.dispStatus)};
      ChooseObjectsAndCases(table, {}, {{1, 1, 2}});
      const V v = RecordTexts(table, 1, 13);
      const int s = t ? 0 : 1;
      EXPECT_EQ(v[0], "Tower");
      EXPECT_EQ(v[1], "2F");
      EXPECT_EQ(v[2], "3");
      if (c.bDriftShown) {
        // Texts 4 to 9 alternate drift and displacement: average, largest, then ratio. The Y table
        // must show set 1, so its averages are 2 and 11 where the X table has 1 and 10.
        EXPECT_EQ(V(v.begin() + 4, v.begin() + 10),
                  s ? (V{"2", "11", "2.5", "14", "1.25", "1.3"}) : (V{"1", "10", "1.25", "13", "1.25", "1.3"}));
      } else {
        EXPECT_EQ(V(v.begin() + 4, v.begin() + 10),
                  s ? (V{"-", "11", "-", "14", "-", "1.3"}) : (V{"-", "10", "-", "13", "-", "1.3"}));
      }
      // A case without a remark expects an empty text, which is not the same as the dash that
      // status 3 sets.
      const std::string want = !c.remark ? "" : std::string(c.remark) == "reg" ? reg
                                          : std::string(c.remark) == "irr"   ? irr
                                          : std::string(c.remark) == "ng"    ? ng
                                                                             : "-";
      EXPECT_EQ(v[10], want);
      EXPECT_EQ(v[11], "300001");
    }
  }
  EXPECT_EQ(ds2->GetKind(), 58);
}

TEST_F(RegularityTable, TheTorsionAlarmIsTheNGTextAsLoadedAndRowsCarryBands) {
  auto* ds = Make(new TicFixture);
  ds->records[1] = {Tic(1, 4, 2), Tic(2, 3, 1)};
  ds->records[4] = {Tic(1, 4, 0), Tic(2, 3, 0)};
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}, {4, 1, 2}});
  core.GetRecCtrl()->ReadRecords();
  ASSERT_EQ(core.GetPreRowCount(), 1);
  const ROWCOL first = core.GetFirstRecordRow();
  // Per row: its load case, remark and the remark cell's style.
  std::map<std::string, CGXStyle> byRemark;
  std::map<std::string, COLORREF> band;
  // Rows are found by their load case and remark rather than by row number, so the check does not
  // depend on the order in which the table sorts them.
  for (ROWCOL r = first; r < first + 4; ++r) {
    CGXStyle st;
    // Grid columns count from 1 and record texts from 0: column 11 is the remark that other tests
    // read as text 10.
    ds->CustomizeCell(r, CTBCore::GridColOf(11), st);
    const std::string load = core.GetValueRowCol(r, CTBCore::GridColOf(4)).str();
    byRemark[load + core.GetValueRowCol(r, CTBCore::GridColOf(11)).str()] = st;
    band[load] = st.GetInteriorColor();
  }
  const CGXStyle& ngStyle = byRemark["EX" + Msg("IDS_TB_RESULTVIEW_NG")];
  const CGXStyle& irrStyle = byRemark["EX" + Msg("IDS_TB_RESULTVIEW_IRREGULARITY")];
  const CGXStyle& regStyle = byRemark["EY" + Msg("IDS_TB_RESULTVIEW_REGULARITY")];
  // Four rows give three keys, because both EY rows are regular and share one. The EX rows differ:
  // one is NG, the other irregular.
  ASSERT_EQ(byRemark.size(), 3u);
  EXPECT_EQ(ngStyle.GetTextColor(), RGB(255, 0, 0));
  EXPECT_EQ(ngStyle.GetFont().GetWeight(), 700);
  EXPECT_EQ(irrStyle.GetTextColor(), RGB(0, 0, 255));
  EXPECT_EQ(irrStyle.GetFont().GetWeight(), 400);
  EXPECT_EQ(regStyle.GetTextColor(), RGB(0, 0, 255));
  ASSERT_EQ(band.size(), 2u);
  EXPECT_NE(band["EX"], band["EY"]);
}

TEST_F(RegularityTable, TheDescriptionRowReportsThePeriodCheckInOneCoveredCell) {
  auto* ds = Make(new TicFixture);
  ds->records[1] = {Tic(1, 4, 0)};
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
  core.GetRecCtrl()->ReadRecords();
  ASSERT_EQ(core.GetPreRowCount(), 1);
  ULONG top = 0, left = 0, bottom = 0, right = 0;
  core.GetPreRecRange(top, left, bottom, right);
  CGXRange covered;
  ASSERT_NE(core.GetCoveredCellsRowCol(top, left, covered), nullptr);
  EXPECT_EQ(covered.left, left);
  EXPECT_EQ(covered.right, right);
  EXPECT_EQ(covered.top, covered.bottom);
  EXPECT_EQ(core.GetRowHeight(top), 46);
  // The fixture has no modes: no period check.
  const std::string text = core.GetValueRowCol(top, left).str();
  // A search that may only match at position 0 is a prefix test: the title line and its line break
  // must open the cell's text.
  EXPECT_EQ(text.rfind(CTBPostTIC::TitleLine(0).str() + "\r\n", 0), 0u) << text;
  EXPECT_EQ(text.back(), '-');
  // The twins say which direction each checks.
  EXPECT_NE(CTBPostTIC::TitleLine(0).str().find(" X:"), std::string::npos) << CTBPostTIC::TitleLine(0).str();
  EXPECT_NE(CTBPostTIC::TitleLine(1).str().find(" Y:"), std::string::npos) << CTBPostTIC::TitleLine(1).str();

  struct Case {
    int status;
    std::string tail;
  } cases[] = {{0, Msg("IDS_TB_RESULTVIEW_REGULARITY")}, {1, Msg("IDS_TB_RESULTVIEW_IRREGULARITY")}, {2, "-"}};
  for (const Case& c : cases) {
    // The ratio is handed over with the two periods (0.9 / 1.2 = 0.75) and must appear in the
    // line. The status codes differ from the torsion ones: here 2 gives a dash, not NG.
    const std::string line = CTBPostTIC::PeriodLine(1.2, 0.9, 0.75, c.status).str();
    EXPECT_EQ(line.substr(line.size() - c.tail.size()), c.tail) << c.status;
    EXPECT_NE(line.find("0.75"), std::string::npos) << line;
  }
}

TEST_F(RegularityTable, TheTorsionTablesAreDeclaredAsTheirColumnTablesSay) {
  Make(new CTBPostTIC);
  EXPECT_EQ(core.GetRecHdr()->GetFieldCount(), 13);
  EXPECT_EQ(core.GetColHdr()->GetRowCount(), 2);
  std::vector<int> kinds;
  for (const auto& c : core.GetStyleCtrl()->GetCols()) kinds.push_back(c.nKind);
  // Eleven kinds for thirteen fields: the last two, the load order and the sequence number, are
  // the hidden columns checked next.
  EXPECT_EQ(kinds, (std::vector<int>{3, 3, 2, 3, 2, 2, 2, 2, 2, 2, 3}));
  for (int f : {12, 13}) EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(f))) << f;
  EXPECT_EQ(core.GetRowHeight(1), 18);
  EXPECT_EQ(core.GetRowHeight(2), 54);
  CTBCore core2;
  auto* y = ReadOnCore(core2, new CTBPostTIC2);
  EXPECT_EQ(y->GetKind(), 58);
  EXPECT_EQ(core2.GetRecHdr()->GetFieldCount(), 13);
}

TEST_F(RegularityTable, StrengthTextsFollowStatusComparisonAndTheSwitch) {
  using V = std::vector<std::string>;
  const std::string reg = Msg("IDS_TB_RESULTVIEW_REGULARITY"), irr = Msg("IDS_TB_RESULTVIEW_IRREGULARITY"),
                    ng = Msg("IDS_TB_RESULTVIEW_NG"), user = Msg("IDS_TB_RESULTVIEW_IRREGULARITY_USER");
  // The ratio is shown without its sign, so -0.7 reads 0.7. Status 4 blanks the strength, ratio
  // and remark; the no-compare flag blanks the strength above, the ratio and the coefficient. A
  // strength above of 0 turns even status 2 into a dash without alarm. The switch affects only the
  // coefficient.
  struct Case {
    T_PSCIC_D rec;
    V on, off;   // texts 3-7 with the switch on and off
    bool bAlarm;
  } cases[] = {
      {Cic(1, 4, 0, 0.9), {"700", "1000", "0.9", "1.25", reg}, {"700", "1000", "0.9", "-", reg}, false},
      {Cic(1, 4, 1, -0.7), {"700", "1000", "0.7", "1.25", irr}, {"700", "1000", "0.7", "-", irr}, true},
      {Cic(1, 4, 2, 0.5), {"700", "1000", "0.5", "1.25", ng}, {"700", "1000", "0.5", "-", ng}, true},
      {Cic(1, 4, 3), {"700", "1000", "0.7", "1.25", user}, {"700", "1000", "0.7", "-", user}, true},
      {Cic(1, 4, 4), {"-", "1000", "-", "1.25", "-"}, {"-", "1000", "-", "-", "-"}, false},
      {Cic(1, 4, 4, 0, 1, 0), {"-", "-", "-", "-", "-"}, {"-", "-", "-", "-", "-"}, false},
      {Cic(1, 4, 1, 0.7, 1), {"700", "-", "-", "-", irr}, {"700", "-", "-", "-", irr}, true},
      {Cic(1, 4, 2, 0.7, 0, 0), {"700", "0", "0.7", "1.25", "-"}, {"700", "0", "0.7", "-", "-"}, false},
  };
  auto* ds = Make(new CicFixture);
  EXPECT_EQ(ds->GetKind(), 57);
  for (int k = 0; k < (int)std::size(cases); ++k) {
    for (int bOn : {1, 0}) {
      SetSwitch(bOn);
      ds->records[1] = {cases[k].rec};
      ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
      const V v = RecordTexts(ds, 1, 10);
      EXPECT_EQ(V(v.begin() + 3, v.begin() + 8), bOn ? cases[k].on : cases[k].off) << k << " switch " << bOn;
      EXPECT_EQ(v[1], "EX");
      EXPECT_EQ(v[9], "1");
    }
  }
  // A coefficient of 0 shows "-" with the switch on.
  T_PSCIC_D zero = Cic(1, 4, 1);
  zero.dCoeff = 0;
  ds->records[1] = {zero};
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
  // The loop above leaves the switch off, which would give the dash by itself. Only with the
  // switch on does this show that the zero coefficient causes it.
  SetSwitch(1);
  EXPECT_EQ(RecordTexts(ds, 1, 10)[6], "-");

  // Alarm colours: every irregular text bold red.
  for (int k = 0; k < (int)std::size(cases); ++k) {
    ds->records[1] = {cases[k].rec};
    ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
    core.GetRecCtrl()->DisplayRecords();
    CGXStyle st;
    ds->CustomizeCell(core.GetFirstRecordRow(), CTBCore::GridColOf(8), st);
    // Everything that is not an alarm is blue, the dash included.
    EXPECT_EQ(st.GetTextColor(), cases[k].bAlarm ? RGB(255, 0, 0) : RGB(0, 0, 255)) << k;
  }
}

TEST_F(RegularityTable, TheDriftMethodSetsItsOneFlag) {
  struct Case {
    int method;
    int word;  // -1: none
  } cases[] = {{2, 0}, {0, 1}, {1, 6}, {3, -1}};
  for (const Case& c : cases) {
    const T_DRIFT_METHOD m = CTBPostWIC::MakeDriftMethod(c.method);
    // Checks all eight words, so a method that set a second flag would fail too. Method 3 must
    // leave every word at 0.
    for (int w = 0; w < 8; ++w) EXPECT_EQ(m.nFlag[w], w == c.word ? 1 : 0) << c.method << " word " << w;
    EXPECT_EQ(m.nOption[0] + m.nOption[1] + m.nOption2[0] + m.nOption2[1], 4);
    EXPECT_EQ(m.aKeys[0].GetSize() + m.aKeys[1].GetSize() + m.aKeys[2].GetSize(), 0);
  }
}

TEST_F(RegularityTable, WeightTextsShowSizesAndTheRemarkWithoutColours) {
  auto* ds = Make(new WicFixture(0));
  EXPECT_EQ(ds->GetKind(), 55);
  // The fixture's reader looks records up by load case name, so they are filed under EX, the name
  // of case 1.
  ds->records["EX"] = {Wic("3F", 120, 130)};
  ChooseObjectsAndCases(ds, {}, {{1, 1, 2}});
  using V = std::vector<std::string>;
  EXPECT_EQ(RecordTexts(ds, 1, 12), (V{"Tower", "EX", "3F", "9", "3", "120", "100", "200", "1.25", "1.5",
                                       Msg("IDS_TB_RESULTVIEW_REGULARITY"), "300001"}));
  CTBCore core2;
  auto* y = ReadOnCore(core2, new WicFixture(1));
  EXPECT_EQ(y->GetKind(), 56);
  y->records["EX"] = ds->records["EX"];
  // With refresh set, the Y table reads its own records. Otherwise its first fill could copy them
  // from the X table that is still alive on the other core.
  y->m_bRefresh = 1;
  ChooseObjectsAndCases(y, {}, {{1, 1, 2}});
  const V t = RecordTexts(y, 1, 12);
  EXPECT_EQ(t[5], "130");
  EXPECT_EQ(t[10], Msg("IDS_TB_RESULTVIEW_IRREGULARITY"));
  // Column set-up: the level hidden with width 0, the load order hidden,
  // one registered name for both directions.
  EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(4)));
  EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(12)));
  EXPECT_EQ(core.CTBGrid::GetTableName().str(), "TBPostWIC");
  EXPECT_EQ(core2.CTBGrid::GetTableName().str(), "TBPostWIC");
  core.GetRecCtrl()->DisplayRecords();
  CGXStyle st;
  ds->CustomizeCell(core.GetFirstRecordRow(), CTBCore::GridColOf(11), st);
  EXPECT_FALSE(st.GetIncludeTextColor());
}

TEST_F(RegularityTable, TheYTableCopiesTheXTableOfItsOwnViewOnItsFirstFill) {
  // Two views, each building X then Y; each core owns its table.
  CTBCore cores[4];
  WicFixture* t[4];
  for (int i = 0; i < 4; ++i) {
    // Even places are X tables and odd ones Y tables. The index is part of every weight, so a
    // shown value names its source: 202 is the Y weight of table 2's records, 203 that of table
    // 3's own.
    t[i] = ReadOnCore(cores[i], new WicFixture(i % 2));
    t[i]->records["EX"] = {Wic("3F", 100 + i, 200 + i), Wic("2F", 110 + i, 210 + i)};
  }
  WicFixture *y1 = t[1], *x2 = t[2], *y2 = t[3];
  EXPECT_EQ(CTBPostWIC::GetXInstance(), x2);
  // The first view's X table goes first: the newer view's stays registered.
  cores[0].SetDataSrc(nullptr);
  EXPECT_EQ(CTBPostWIC::GetXInstance(), x2);
  ChooseObjectsAndCases(x2, {}, {{1, 1, 2}});
  // The selection applied to Y (refresh still 0): it copies X2's records
  // and shows them with its own direction's values, reading nothing.
  ChooseObjectsAndCases(y2, {}, {{1, 1, 2}});
  EXPECT_EQ(y2->nReads, 0);
  ASSERT_EQ(y2->GetResultRecordCount(), 2);
  EXPECT_EQ(RecordTexts(y2, 1, 12)[2], "3F");
  // 202 comes from X2's records, read in the Y direction. Y2's own would have given 203.
  EXPECT_EQ(RecordTexts(y2, 1, 12)[5], "202");
  EXPECT_EQ(RecordTexts(y2, 2, 12)[5], "212");
  // Y1's X is gone: nothing to copy, so it reads by itself (a Y table
  // opened alone shows its rows).
  ChooseObjectsAndCases(y1, {}, {{1, 1, 2}});
  EXPECT_EQ(y1->nReads, 1);
  ASSERT_EQ(y1->GetResultRecordCount(), 2);
  EXPECT_EQ(RecordTexts(y1, 1, 12)[5], "201");
  // Once a selection was applied it reads by itself.
  y2->m_bRefresh = 1;
  // A unit change fills the table again. As refresh is now 1 it reads instead of copying, and its
  // own 203 replaces the copied 202.
  y2->UpdateUnit();
  EXPECT_EQ(y2->nReads, 1);
  EXPECT_EQ(RecordTexts(y2, 1, 12)[5], "203");
  cores[2].SetDataSrc(nullptr);
  EXPECT_EQ(CTBPostWIC::GetXInstance(), nullptr);
}

}  // namespace
