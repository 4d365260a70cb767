// The performance-level tables: the single-level table CTBMpff on
// model_basic.json, and the component pair CTBMpffHan1 / CTBMpffHan2 on
// model_basic_by_force.json (the same model in the force-component form).
// The fixture's records sit on the parts listed in
// test_design_param_tables.cpp; 4001 keeps 7 in the word no table shows.
#include "afxui.h"
#include "tables/model/design_params/CTBMpff.h"
#include "tables/model/design_params/CTBMpffHan1.h"
#include "tables/model/design_params/CTBMpffHan2.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;
using namespace TBPerfLevels;

std::string L(int n) { return CClassMpff::GetLevelString(n).str(); }
const std::string kNone = CClassMpff::GetLevelString(-1).str();
std::string Type(int n) { return CMsgDll::LoadStr(kMemberTypes.items[(size_t)n].pszKey).str(); }

// ---- The pure rules --------------------------------------------------------------

TEST(PerfLevelTexts, LevelsReadAndShowUpToTheTablesHighest) {
  struct ParseCase {
    std::string text;
    int nHighest;
    BOOL ok;
    int nSet, nLevel;
  };
  const ParseCase parses[] = {
      {L(0), 4, TRUE, 1, 0},  {L(4), 4, TRUE, 1, 4},   {L(3), 3, TRUE, 1, 3},
      {L(4), 3, FALSE, 0, 0},   // the component tables stop at 3
      {kNone, 3, TRUE, 0, 0}, {"", 4, FALSE, 0, 0},    {L(1) + " ", 4, FALSE, 0, 0},
      {"Level 1", 4, FALSE, 0, 0},
  };
  for (const ParseCase& c : parses) {
    int nSet = 9, nLevel = 9;
    EXPECT_EQ(ParseLevelText(c.text.c_str(), c.nHighest, nSet, nLevel), c.ok) << c.text;
    EXPECT_EQ(nSet, c.nSet) << c.text;
    EXPECT_EQ(nLevel, c.nLevel) << c.text;
  }
  struct FormatCase {
    int nSet, nLevel, nHighest;
    std::string text;
  };
  const FormatCase formats[] = {
      {1, 2, 4, L(2)}, {0, 2, 4, kNone},   // the switch decides
      {1, 4, 4, L(4)}, {1, 4, 3, kNone}, {1, -1, 4, kNone}, {1, 7, 4, kNone}, {5, 1, 3, L(1)},
  };
  for (const FormatCase& c : formats)
    EXPECT_EQ(FormatLevelText(c.nSet, c.nLevel, c.nHighest).str(), c.text) << c.nSet << " " << c.nLevel;
}

TEST(PerfLevelTexts, MemberTypesReadAndShowTheirFiveTexts) {
  for (int n = 0; n < 5; ++n) {
    int nType = -1;
    EXPECT_TRUE(ParseMemberTypeText(Type(n).c_str(), nType));
    EXPECT_EQ(nType, n);
    EXPECT_EQ(FormatMemberTypeText(n).str(), Type(n));
  }
  int nType = -1;
  EXPECT_FALSE(ParseMemberTypeText("Member type 6", nType));
  EXPECT_FALSE(ParseMemberTypeText("", nType));
  // A stored code outside the five shows as the first.
  EXPECT_EQ(FormatMemberTypeText(7).str(), Type(0));
  EXPECT_EQ(FormatMemberTypeText(-1).str(), Type(0));
}

TEST(PerfLevelTexts, AnEarthquakeLevelGoesByForceWhenItsLevelsDiffer) {
  struct Case {
    int nLevel, n, m, v, nBefore, nAfter;
  };
  const Case cases[] = {
      {2, 2, 2, 2, 1, 0},   // all four agree: the value of a new record
      {0, 0, 0, 0, 0, 0}, {2, 1, 2, 2, 0, 1}, {2, 2, 3, 2, 0, 1}, {2, 2, 2, -1, 0, 1}, {-1, -1, -1, -1, 1, 0},
  };
  for (const Case& c : cases) {
    T_MPFF_D r;
    r.nMiddLevel = c.nLevel;
    r.nMiddLevelN = c.n, r.nMiddLevelM = c.m, r.nMiddLevelV = c.v;
    r.nMiddByForce = c.nBefore;
    r.nFreqByForce = r.nScarByForce = 1;   // levels all 0: agree
    ApplyByForceRule(r);
    EXPECT_EQ(r.nMiddByForce, c.nAfter) << c.nLevel << " " << c.n << c.m << c.v;
    EXPECT_EQ(r.nFreqByForce, 0);
    EXPECT_EQ(r.nScarByForce, 0);
  }
}

// ---- The tables ---------------------------------------------------------------------

// The fields of a record, and which of them a table writes.
using Field = int T_MPFF_D::*;
const Field kAllFields[] = {
    &T_MPFF_D::nFreqSet,    &T_MPFF_D::nMiddSet,    &T_MPFF_D::nScarSet,    &T_MPFF_D::nFreqLevel,
    &T_MPFF_D::nMiddLevel,  &T_MPFF_D::nScarLevel,  &T_MPFF_D::nFreqByForce, &T_MPFF_D::nMiddByForce,
    &T_MPFF_D::nScarByForce, &T_MPFF_D::nFreqLevelN, &T_MPFF_D::nFreqLevelM, &T_MPFF_D::nFreqLevelV,
    &T_MPFF_D::nMiddLevelN, &T_MPFF_D::nMiddLevelM, &T_MPFF_D::nMiddLevelV, &T_MPFF_D::nScarLevelN,
    &T_MPFF_D::nScarLevelM, &T_MPFF_D::nScarLevelV, &T_MPFF_D::nReserve1,   &T_MPFF_D::nReserve2,
    &T_MPFF_D::nMemberType};

template <class TTable>
struct PerfTest : TableTest<TTable> {
  T_MPFF_D Stored(UINT nKey) {
    T_MPFF_D r;
    EXPECT_TRUE(this->template Get<CClassMpff>()->Get(nKey, r)) << nKey;
    return r;
  }
  void Store(UINT nKey, const T_MPFF_D& r) { ASSERT_TRUE(this->template Get<CClassMpff>()->TR_Modify(nKey, r)); }
  ROWCOL Row(UINT nKey) { return this->RowOf(0, std::to_string(nKey)); }
  using TableTest<TTable>::EditRow;
  BOOL EditRow(ROWCOL r, int nColID, const std::string& text) {
    return TableTest<TTable>::EditRow(r, nColID, text.c_str());
  }
  // Every field of after that the table does not write equals before's.
  void ExpectKept(const T_MPFF_D& before, const T_MPFF_D& after, std::initializer_list<Field> written) {
    for (size_t i = 0; i < std::size(kAllFields); ++i) {
      const Field f = kAllFields[i];
      if (std::find(written.begin(), written.end(), f) == written.end()) {
        EXPECT_EQ(after.*f, before.*f) << "field " << i;
      }
    }
  }
  // Several cells of one row edited, then the row saved.
  BOOL EditCells(ROWCOL r, std::initializer_list<std::pair<int, std::string>> cells) {
    for (const auto& [id, text] : cells)
      if (!this->table->SimulateEdit(r, this->Col(id), text.c_str(), FALSE)) return FALSE;
    return this->table->CommitRecordEdit();
  }
  BOOL PasteRow(ROWCOL r, std::initializer_list<std::pair<int, std::string>> cells) {
    std::vector<CString> row = TableHarness::RowCells(*this->table, r);
    for (const auto& [id, text] : cells) row[this->Col(id) - 1] = text.c_str();
    AfxUI::ClearRecords();
    return this->table->PasteTextFromBuffer(TableHarness::TabLine(row), CGXRange(r, 1));
  }
  std::string ChoiceList(int nColID) {
    return this->table->LookupStyleRowCol(1, this->Col(nColID)).GetChoiceList().str();
  }
};

using MpffTest = PerfTest<CTBMpff>;
using Han1Test = PerfTest<CTBMpffHan1>;
using Han2Test = PerfTest<CTBMpffHan2>;

TEST_F(MpffTest, RowsShowTheLevelsTheirSwitchesAllowAndTheMemberType) {
  Open("model_basic.json");
  EXPECT_EQ(table->GetColCount(), (ROWCOL)CTBMpff::ID_COUNT);
  EXPECT_EQ(table->GetRecordCount(), 18);
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBMpff::ID_KEY)));
  // 4001: FREQ on with level -1, MIDD off, SCAR on at 1, type 0.
  ROWCOL r = Row(4001);
  EXPECT_EQ(Cell(r, CTBMpff::ID_MEMBER), "101");
  EXPECT_EQ(Cell(r, CTBMpff::ID_FREQ), kNone);
  EXPECT_EQ(Cell(r, CTBMpff::ID_MIDD), kNone);
  EXPECT_EQ(Cell(r, CTBMpff::ID_SCAR), L(1));
  EXPECT_EQ(Cell(r, CTBMpff::ID_MEMBER_TYPE), Type(0));
  // Level 3 in FREQ shows, though the list offers only level 0; level 4
  // is within this table's highest.
  EXPECT_EQ(Cell(Row(4005), CTBMpff::ID_FREQ), L(3));
  EXPECT_EQ(Cell(Row(4006), CTBMpff::ID_FREQ), L(4));
  EXPECT_EQ(Cell(Row(4005), CTBMpff::ID_MEMBER_TYPE), Type(4));
  // Each column its own list.
  EXPECT_EQ(ChoiceList(CTBMpff::ID_FREQ), L(0) + "\n" + kNone + "\n");
  EXPECT_EQ(ChoiceList(CTBMpff::ID_MIDD), L(0) + "\n" + L(1) + "\n" + L(2) + "\n" + L(3) + "\n" + kNone + "\n");
  EXPECT_EQ(ChoiceList(CTBMpff::ID_SCAR), L(1) + "\n" + L(2) + "\n" + L(3) + "\n" + L(4) + "\n" + kNone + "\n");
  EXPECT_EQ(ChoiceList(CTBMpff::ID_MEMBER_TYPE),
            Type(0) + "\n" + Type(1) + "\n" + Type(2) + "\n" + Type(3) + "\n" + Type(4) + "\n");
}

TEST_F(MpffTest, ASaveKeepsTheComponentFormAndOnlyARowEditClearsTheWord) {
  Open("model_basic.json");
  // 4001 holds component levels, by-force flags and 7 in the last word.
  T_MPFF_D before = Stored(4001);
  ASSERT_TRUE(EditRow(Row(4001), CTBMpff::ID_FREQ, L(3))) << table->GetWarningText().str();
  T_MPFF_D after = Stored(4001);
  EXPECT_EQ(after.nFreqSet, 1);
  EXPECT_EQ(after.nFreqLevel, 3);   // level 3 in FREQ is stored
  ExpectKept(before, after, {&T_MPFF_D::nFreqSet, &T_MPFF_D::nFreqLevel, &T_MPFF_D::nReserve1});

  // A row edit writes 0 into the word beside the levels; a paste of the
  // row does not.
  ASSERT_TRUE(EditRow(Row(4002), CTBMpff::ID_MIDD, kNone));
  EXPECT_EQ(Stored(4002).nReserve1, 0);
  EXPECT_EQ(Stored(4002).nMiddSet, 0);
  ASSERT_EQ(Stored(4003).nReserve1, 2);
  ASSERT_TRUE(PasteRow(Row(4003), {{CTBMpff::ID_SCAR, L(4)}, {CTBMpff::ID_MEMBER_TYPE, Type(1)}}))
      << LastMessage();
  EXPECT_EQ(Stored(4003).nReserve1, 2);
  EXPECT_EQ(Stored(4003).nScarLevel, 4);
  EXPECT_EQ(Stored(4003).nMemberType, 1);

  // A stored member type outside the five shows as TYPE1 and survives a
  // save of another cell.
  T_MPFF_D odd = Stored(4004);
  odd.nMemberType = 7;
  Store(4004, odd);
  EXPECT_EQ(Cell(Row(4004), CTBMpff::ID_MEMBER_TYPE), Type(0));
  ASSERT_TRUE(EditRow(Row(4004), CTBMpff::ID_FREQ, kNone));
  EXPECT_EQ(Stored(4004).nMemberType, 7);
}

TEST_F(Han1Test, ASwitchIsOnWhileAnyOfItsComponentsHasALevel) {
  Open("model_basic_by_force.json");
  // 4009's FREQ components are 1, 2, 3 under a switch that is on; pasted
  // rows in turn.
  struct Case {
    std::string n, m, v;
    int nSet, nN, nM, nV;
  };
  const Case cases[] = {
      {kNone, L(2), kNone, 1, 0, 2, 0}, {kNone, kNone, kNone, 0, 0, 0, 0}, {L(0), kNone, kNone, 1, 0, 0, 0},
      {kNone, kNone, L(3), 1, 0, 0, 3},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(PasteRow(Row(4009), {{CTBMpffHan1::ID_FREQ_N, c.n}, {CTBMpffHan1::ID_FREQ_M, c.m},
                                     {CTBMpffHan1::ID_FREQ_V, c.v}}))
        << LastMessage();
    const T_MPFF_D r = Stored(4009);
    EXPECT_EQ(r.nFreqSet, c.nSet) << c.n << "/" << c.m << "/" << c.v;
    EXPECT_EQ((std::vector<int>{r.nFreqLevelN, r.nFreqLevelM, r.nFreqLevelV}), (std::vector<int>{c.nN, c.nM, c.nV}));
    EXPECT_EQ(Cell(Row(4009), CTBMpffHan1::ID_FREQ_M), c.nSet ? L(c.nM) : kNone);
  }
  // The component lists stop at level 3; a stored 4 shows as no level.
  EXPECT_EQ(ChoiceList(CTBMpffHan1::ID_SCAR_V), L(0) + "\n" + L(1) + "\n" + L(2) + "\n" + L(3) + "\n" + kNone + "\n");
  // 4006's FREQ: 4, -1 and 0 under a switch that is on.
  const ROWCOL r = Row(4006);
  EXPECT_EQ((Texts{Cell(r, CTBMpffHan1::ID_FREQ_N), Cell(r, CTBMpffHan1::ID_FREQ_M), Cell(r, CTBMpffHan1::ID_FREQ_V)}),
            (Texts{kNone, kNone, L(0)}));
  // The only component with a level loses it: the switch goes off, and
  // the cells left alone keep what they hold.
  ASSERT_TRUE(EditRow(r, CTBMpffHan1::ID_FREQ_V, kNone));
  const T_MPFF_D after = Stored(4006);
  EXPECT_EQ(after.nFreqSet, 0);
  EXPECT_EQ(after.nFreqLevelN, 4);
  EXPECT_EQ(after.nFreqLevelM, -1);
}

TEST_F(Han1Test, ASaveHereKeepsWhatTheSingleLevelsShow) {
  Open("model_basic_by_force.json");
  // 4001's FREQ: switch on, components -1, 0, 1; its single level -1.
  const T_MPFF_D before = Stored(4001);
  ASSERT_TRUE(EditRow(Row(4001), CTBMpffHan1::ID_FREQ_V, L(2))) << table->GetWarningText().str();
  const T_MPFF_D after = Stored(4001);
  EXPECT_EQ(after.nFreqLevelV, 2);
  EXPECT_EQ(after.nFreqSet, 1);
  EXPECT_EQ(after.nFreqByForce, 1);   // -1 against -1, 0, 2
  ExpectKept(before, after,
             {&T_MPFF_D::nFreqSet, &T_MPFF_D::nFreqLevelV, &T_MPFF_D::nFreqByForce, &T_MPFF_D::nMiddByForce,
              &T_MPFF_D::nScarByForce});
  EXPECT_EQ(after.nReserve2, 7);
}

TEST_F(Han2Test, ARowEditSetsTheByForceFlagAndAPasteDoesNot) {
  Open("model_basic_by_force.json");
  // 4025's FREQ components made 2, 2, 2 under a by-force flag of 1.
  T_MPFF_D r = Stored(4025);
  r.nFreqLevelN = r.nFreqLevelM = r.nFreqLevelV = 2;
  r.nFreqByForce = 1;
  Store(4025, r);
  struct Case {
    BOOL bPaste;
    std::string text;
    int nByForce;
  };
  const Case cases[] = {
      {FALSE, L(2), 0},   // the four agree: back to a new record's value
      {FALSE, L(1), 1}, {TRUE, L(2), 1},   // a paste leaves the flag
      {FALSE, L(2), 0}, {TRUE, L(3), 0},
  };
  for (const Case& c : cases) {
    if (c.bPaste) ASSERT_TRUE(PasteRow(Row(4025), {{CTBMpffHan2::ID_FREQ, c.text}})) << LastMessage();
    else ASSERT_TRUE(EditRow(Row(4025), CTBMpffHan2::ID_FREQ, c.text)) << table->GetWarningText().str();
    EXPECT_EQ(Stored(4025).nFreqByForce, c.nByForce) << c.bPaste << " " << c.text;
    EXPECT_EQ(Stored(4025).nFreqLevelN, 2);
  }
}

TEST_F(Han2Test, ASaveHereKeepsTheComponentLevelsAndALevelItCannotShow) {
  Open("model_basic_by_force.json");
  // 4004's SCAR level 4 shows as no level here.
  EXPECT_EQ(Cell(Row(4004), CTBMpffHan2::ID_SCAR), kNone);
  EXPECT_EQ(Cell(Row(4004), CTBMpffHan2::ID_MIDD), L(3));
  ASSERT_TRUE(EditRow(Row(4004), CTBMpffHan2::ID_MIDD, L(1)));
  T_MPFF_D r = Stored(4004);
  EXPECT_EQ(r.nScarLevel, 4);
  EXPECT_EQ(r.nScarSet, 1);
  EXPECT_EQ(r.nMiddLevel, 1);

  const T_MPFF_D before = Stored(4001);
  ASSERT_TRUE(EditRow(Row(4001), CTBMpffHan2::ID_MIDD, L(2)));
  const T_MPFF_D after = Stored(4001);
  EXPECT_EQ(after.nMiddSet, 1);
  EXPECT_EQ(after.nMiddLevel, 2);
  EXPECT_EQ(after.nMiddByForce, 1);   // 2 against 0, 1, 2
  ExpectKept(before, after,
             {&T_MPFF_D::nMiddSet, &T_MPFF_D::nMiddLevel, &T_MPFF_D::nFreqByForce, &T_MPFF_D::nMiddByForce,
              &T_MPFF_D::nScarByForce});
}

// Bad input: one message naming the column and the text, and nothing
// stored, by a row edit and by a paste.
class PerfLevelRefusals : public TableHarness {};

TEST_F(PerfLevelRefusals, UnknownTextsAndMembersAreRefusedNamingThem) {
  struct Case {
    const char* table;
    const char* fixture;
    int nColID;
    std::string text;
  };
  const Case cases[] = {
      {"CTBMpff", "model_basic.json", CTBMpff::ID_FREQ, "Level 9"},
      {"CTBMpff", "model_basic.json", CTBMpff::ID_MEMBER_TYPE, "Member type 9"},
      {"CTBMpffHan1", "model_basic_by_force.json", CTBMpffHan1::ID_MIDD_M, L(4)},
      {"CTBMpffHan2", "model_basic_by_force.json", CTBMpffHan2::ID_SCAR, L(4)},
      {"CTBMpff", "model_basic.json", CTBMpff::ID_MEMBER, "9999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + c.text);
    Load(c.fixture);
    CTBCommonWnd* t = OpenClass(c.table, 0);
    ASSERT_NE(t, nullptr);
    const std::string before = CModelFile::Write(*DB(), nullptr).c_str();
    const std::string title = t->GetColTitle(c.nColID).str();
    std::string expected;
    if (c.nColID == CTBMpff::ID_MEMBER) {
      expected = "Member 9999 does not exist in the model.";
    } else {
      CString msg;
      msg.Format(Msg(c.nColID == CTBMpff::ID_MEMBER_TYPE && std::string(c.table) == "CTBMpff"
                         ? "IDS_TB_CHOICE_UNKNOWN"
                         : "IDS_TB_MPFF_LEVEL_UNKNOWN"),
                 title.c_str(), c.text.c_str());
      expected = msg.str();
    }
    t->SetWarningText("");
    EXPECT_FALSE(t->ValidateCellText(c.text.c_str(), c.nColID));
    EXPECT_EQ(t->GetWarningText().str(), expected);
    // Pasted over the first row: refused whole, naming the row.
    std::vector<CString> row = RowCells(*t, 1);
    row[Col(*t, c.nColID) - 1] = c.text.c_str();
    AfxUI::ClearRecords();
    EXPECT_FALSE(t->PasteTextFromBuffer(TabLine(row), CGXRange(1, 1)));
    const std::string shown = LastMessage().empty() ? t->GetWarningText().str() : LastMessage();
    EXPECT_NE(shown.find(expected), std::string::npos) << shown;
    EXPECT_EQ(CModelFile::Write(*DB(), nullptr).c_str(), before);
  }
  // Any member takes performance levels.
  Load("model_basic.json");
  CTBCommonWnd* t = OpenClass("CTBMpff", 0);
  for (const char* no : {"101", "103", "105", "110", "113", "118"}) EXPECT_TRUE(t->ValidateCellText(no, 1)) << no;
}

TEST_F(MpffTest, TheDetailViewShowsOnlyTheSelectedMembersParts) {
  Open("model_basic.json", 2);
  CArray<UINT> membs;
  membs.Add(2002);
  table->PreFilterRecord(membs);
  EXPECT_EQ(ColumnTexts(CTBMpff::ID_KEY), (Texts{"4002", "4003"}));
  membs[0] = 2014;
  table->UpdateSelInDetail(5, membs);
  EXPECT_EQ(ColumnTexts(CTBMpff::ID_KEY), (Texts{"4002", "4003", "4026", "4027"}));
  membs[0] = 2002;
  table->UpdateSelInDetail(6, membs);
  EXPECT_EQ(ColumnTexts(CTBMpff::ID_KEY), (Texts{"4026", "4027"}));
}

}  // namespace
