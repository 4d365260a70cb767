// The second column and wall factor table and the physical-member twins of
// the three force-adjustment factor tables. member_parts_design.json:
// model_basic.json's parts and factors (column and wall factors on 4001
// "111", 4002 "110", 4003 "001", 4004 all-forces; beam factors on 4005,
// 4006, 4007, 4008 (the three parts of beam 104) and 4009), second factors
// on 4001 "010", 4002 "110", 4003 (all-forces flag alone) and 4004 "001",
// and design results keyed by member number: 101, 102 columns, 103, 104
// beams, 105, 106 walls, 109 a sub-beam, 113 a slab.
#include "afxui.h"
#include "tables/model/factors/CTBLffd.h"
#include "tables/model/factors/CTBPLfbm.h"
#include "tables/model/factors/CTBPLfcw.h"
#include "tables/model/factors/CTBPLffd.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;

// Fixture shared by the model-side factor table and the three physical-member twins. The base
// class depends on TTable, so inherited names have to be reached through this-> and member
// templates through this->template, or they are not found.
template <class TTable>
struct FactorTest : TableTest<TTable> {
  BOOL Enabled(ROWCOL r, int nColID) { return this->table->LookupStyleRowCol(r, this->Col(nColID)).GetEnabled(); }
  // The stored record of a part in the table's database class.
  template <class TClass>
  auto Record(UINT nKey) {
    // EXPECT is used because a fatal assertion returns nothing and cannot stand in a function with
    // a result. For a missing key the test is marked failed and the record comes back as Get left
    // it.
    typename TClass::RecordType rec;
    EXPECT_TRUE(this->template Get<TClass>()->Get(nKey, rec));
    return rec;
  }
};

using LffdTest = FactorTest<CTBLffd>;
using PLfcwTest = FactorTest<CTBPLfcw>;
using PLfbmTest = FactorTest<CTBPLfbm>;
using PLffdTest = FactorTest<CTBPLffd>;

TEST_F(LffdTest, RowsShowEachPartsSecondFactorAndOnlyColumnsAndWallsAreTaken) {
  Open("member_parts_design.json");
  EXPECT_EQ(ColumnTexts(CTBLffd::ID_MEMBER), (Texts{"101", "102 - 1/2", "102 - 2/2", "105"}));
  EXPECT_EQ(ColumnTexts(CTBLffd::ID_FACTOR), (Texts{"1.15", "1.2", "1.3", "0.85"}));
  // The characters are axial, moment and shear in that order. Part 4003 reads "111" from the
  // all-forces flag alone.
  EXPECT_EQ(ColumnTexts(CTBLffd::ID_FORCE), (Texts{"010", "110", "111", "001"}));
  EXPECT_FALSE(Enabled(1, CTBLffd::ID_KEY));
  EXPECT_FALSE(Enabled(1, CTBLffd::ID_MEMBER));
  EXPECT_FALSE(Enabled(1, CTBLffd::ID_PART));
  EXPECT_TRUE(Enabled(1, CTBLffd::ID_FACTOR));
  EXPECT_EQ(table->LookupStyleRowCol(1, Col(CTBLffd::ID_FORCE)).GetChoiceList(),
            TBForceFactor::ChoiceList("IDS_TB_LFFD_"));
  // Default texts are indexed from the column after the first, so a column's entry is its id minus
  // one.
  EXPECT_EQ(table->GetDefaultColText(CTBLffd::ID_FORCE - 1), "111");

  // A beam is refused with this table's message; the Part text is any text.
  EXPECT_FALSE(table->ValidateCellText("103", CTBLffd::ID_MEMBER));
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_LFFD_Wrong_MemberType"));
  EXPECT_TRUE(table->ValidateCellText("1/2", CTBLffd::ID_PART));
  EXPECT_FALSE(table->ValidateCellText("9999", CTBLffd::ID_KEY));
  EXPECT_EQ(table->GetWarningText(), "Part 9999 does not exist in the model.");

  // Deleting rows here deletes their records.
  CRowColArray rows;
  rows.Add(RowOf(CTBLffd::ID_KEY, "4004"));
  ASSERT_TRUE(table->DeleteRecords(rows));
  EXPECT_FALSE(Get<CClassLffd>()->Exist(4004));
  EXPECT_EQ(ColumnTexts(CTBLffd::ID_KEY), (Texts{"4001", "4002", "4003"}));
}

TEST_F(PLfcwTest, RowsShowThePhysicalMemberAndTheForceTextsRoundTrip) {
  Open("member_parts_design.json");
  // Both parts of column 102 show the bare member number here, where the model-side table shows
  // "102 - 1/2" and "102 - 2/2"; the hidden key tells the rows apart.
  EXPECT_EQ(ColumnTexts(CTBPLfcw::ID_MEMBER), (Texts{"101", "102", "102", "105"}));
  EXPECT_EQ(ColumnTexts(CTBPLfcw::ID_KEY), (Texts{"4001", "4002", "4003", "4004"}));
  EXPECT_EQ(ColumnTexts(CTBPLfcw::ID_FORCE), (Texts{"111", "110", "001", "111"}));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBPLfcw::ID_KEY)));
  EXPECT_FALSE(table->IsHiddenByIntend(Col(CTBPLfcw::ID_MEMBER)));
  EXPECT_FALSE(Enabled(1, CTBPLfcw::ID_KEY));
  EXPECT_FALSE(Enabled(1, CTBPLfcw::ID_MEMBER));
  EXPECT_TRUE(Enabled(1, CTBPLfcw::ID_FACTOR));
  EXPECT_TRUE(Enabled(1, CTBPLfcw::ID_FORCE));
  EXPECT_EQ(table->LookupStyleRowCol(1, Col(CTBPLfcw::ID_FORCE)).GetChoiceList(),
            TBForceFactor::ChoiceList("IDS_TB_LFCW_"));
  EXPECT_EQ(table->GetDefaultColText(CTBPLfcw::ID_FACTOR - 1), "0.0");
  EXPECT_EQ(table->GetDefaultColText(CTBPLfcw::ID_FORCE - 1), "111");
  EXPECT_EQ(table->GetDefaultColText(CTBPLfcw::ID_FORCE), "");

  ASSERT_TRUE(EditRow(RowOf(CTBPLfcw::ID_KEY, "4002"), CTBPLfcw::ID_FORCE, "011"));
  const T_LFCW_D rec = Record<CClassLfcw>(4002);
  // Replacing "110" by "011" clears axial, keeps moment and sets shear. The all-forces flag stays
  // 0, as it is set by "111" and not by two forces out of three.
  EXPECT_EQ(std::vector<int>({rec.nAll, rec.nAxial, rec.nMoment, rec.nShear}), (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(rec.dFactor, 1.2);
  EXPECT_EQ(Cell(RowOf(CTBPLfcw::ID_KEY, "4002"), CTBPLfcw::ID_FORCE), "011");
}

TEST_F(PLfcwTest, TheChecksSayWhichPartOrMemberIsWrong) {
  Open("member_parts_design.json");
  const struct {
    int column;
    const char* text;
    std::string warning;
  } cases[] = {
      {CTBPLfcw::ID_MEMBER, "103", Msg("IDS_TB_LFCW_Wrong_MemberType").str()},
      {CTBPLfcw::ID_MEMBER, "106", ""},
      {CTBPLfcw::ID_MEMBER, "9999", "Physical member 9999 does not exist in the design results."},
      {CTBPLfcw::ID_KEY, "9999", "Part 9999 does not exist in the model."},
      {CTBPLfcw::ID_FACTOR, "x", Msg("IDS_TB_INVALID_REAL_NUMBER").str()},
      {CTBPLfcw::ID_FORCE, "abc", ""},
  };
  // An empty warning stands for an accepted text. "abc" is accepted as a force because a character
  // other than '1' counts as a cleared flag, and wall 106 passes although it has no factor, as the
  // check looks at the member and not at the factor records.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A warning left by the previous case would otherwise show up in an accepted one.
    table->SetWarningText("");
    EXPECT_EQ(table->ValidateCellText(c.text, c.column), c.warning.empty());
    EXPECT_EQ(table->GetWarningText().str(), c.warning);
  }
  // A pasted row naming part 9999 changes nothing.
  const ROWCOL r = RowOf(CTBPLfcw::ID_KEY, "4001");
  std::vector<CString> cells = TableHarness::RowCells(*table, r);
  cells[Col(CTBPLfcw::ID_KEY) - 1] = "9999";
  EXPECT_FALSE(table->PasteTextFromBuffer(TableHarness::TabLine(cells), CGXRange(r, 1)));
  EXPECT_NE(table->GetWarningText().Find("Part 9999"), -1) << table->GetWarningText().str();
  // An empty log also rules out a partial write of the row's other, valid cells.
  EXPECT_TRUE(DB()->GetTransactionLog().empty());
}

TEST_F(PLfbmTest, KeyAndMemberAreEnabledAndTheMemberIsCheckedButNeverStored) {
  Open("member_parts_design.json");
  // The three parts of beam 104 under one physical member, by part key.
  EXPECT_EQ(ColumnTexts(CTBPLfbm::ID_MEMBER), (Texts{"103", "104", "104", "104", "109"}));
  EXPECT_EQ(ColumnTexts(CTBPLfbm::ID_KEY), (Texts{"4005", "4006", "4007", "4008", "4009"}));
  EXPECT_TRUE(Enabled(1, CTBPLfbm::ID_KEY));
  EXPECT_TRUE(Enabled(1, CTBPLfbm::ID_MEMBER));
  CArray<STBPrefItem> prefs;
  PFactorPrefItems(&prefs);
  // Three items, for Key, Member and the factor. Copying into std::vector gives an
  // element-by-element comparison.
  EXPECT_EQ(std::vector<STBPrefItem>(prefs.begin(), prefs.end()),
            (std::vector<STBPrefItem>{{1, 2, 0, 0}, {1, 2, 0, 70}, {3, 2, 3, 385}}));

  EXPECT_FALSE(table->ValidateCellText("101", CTBPLfbm::ID_MEMBER));
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_LFBM_Wrong_MemberType"));
  EXPECT_TRUE(table->ValidateCellText("109", CTBPLfbm::ID_MEMBER));

  // Sub-beam 109 is an acceptable member, so the edit goes through as one modification, but
  // nothing of the member is stored. Part 4005 keeps its key and its factor 1.05, and the cell
  // goes back to 103, the member the part belongs to.
  ASSERT_TRUE(EditRow(RowOf(CTBPLfbm::ID_KEY, "4005"), CTBPLfbm::ID_MEMBER, "109"));
  std::vector<DBTrCall> calls = CallsOf("TR_Modify", CClassLfbm::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].newKeys, std::vector<UINT>{4005});
  EXPECT_EQ(Record<CClassLfbm>(4005).dFactor, 1.05);
  EXPECT_EQ(Cell(RowOf(CTBPLfbm::ID_KEY, "4005"), CTBPLfbm::ID_MEMBER), "103");

  // The single-factor converters, as the table itself uses them.
  CStringArray texts;
  table->FormatPFactorRow(4007, Record<CClassLfbm>(4007), texts);
  // The row gives the member first, then the part key, and leaves the factor out.
  EXPECT_EQ(Texts(texts.begin(), texts.end()), (Texts{"104", "4007"}));
}

TEST_F(PLffdTest, AFactorEditedInEitherTableShowsInBothAndDeletingHereIsRefused) {
  Open("member_parts_design.json");
  CTBLffd& model = TableHarness::OpenTable<CTBLffd>();
  // The fixture's own Cell and RowOf work on its table, so the second open table is read through
  // the harness functions that take a table.
  auto modelCell = [&](const char* key, int nColID) {
    return TableHarness::Cell(model, TableHarness::RowOf(model, CTBLffd::ID_KEY, key), nColID);
  };
  ASSERT_TRUE(EditRow(RowOf(CTBPLffd::ID_KEY, "4003"), CTBPLffd::ID_FACTOR, "1.45"));
  EXPECT_EQ(modelCell("4003", CTBLffd::ID_FACTOR), "1.45");
  EXPECT_EQ(modelCell("4003", CTBLffd::ID_FORCE), "111");
  // The reverse direction goes through the database and not a grid: part 4001 starts as "010",
  // moment alone, and setting shear turns it into "011".
  T_LFFD_D f = Record<CClassLffd>(4001);
  f.nShear = 1;
  ASSERT_TRUE(Get<CClassLffd>()->TR_Modify(4001, f));
  EXPECT_EQ(Cell(RowOf(CTBPLffd::ID_KEY, "4001"), CTBPLffd::ID_FORCE), "011");

  CRowColArray rows;
  rows.Add(RowOf(CTBPLffd::ID_KEY, "4001"));
  EXPECT_FALSE(table->DeleteRecords(rows));
  CString want;
  // The message names the model-side table as the place to delete. GetString supplies the plain
  // character pointer that a printf-style argument needs.
  want.Format(Msg("IDS_TB_TWIN_DELETE_REFUSED"), Msg("IDB_TB_PREVIEW_Lffd").GetString());
  EXPECT_EQ(table->GetWarningText(), want);
  EXPECT_TRUE(Get<CClassLffd>()->Exist(4001));
  EXPECT_FALSE(table->ValidateCellText("103", CTBPLffd::ID_MEMBER));
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_LFFD_Wrong_MemberType"));

  // A part deleted with its member: its row goes here too, found by the
  // texts it showed.
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(2002));
  // Member 2002 is column 102, whose parts 4002 and 4003 go with it, so both tables lose the same
  // two rows.
  EXPECT_EQ(ColumnTexts(CTBPLffd::ID_KEY), (Texts{"4001", "4004"}));
  EXPECT_EQ(TableHarness::ColumnTexts(model, CTBLffd::ID_KEY), (Texts{"4001", "4004"}));
}

// A twin of Key, Member and a factor on another record, as the design
// parameter twins are made: the converters read and write its cells.
class CTBPFactorProbe : public CTBPhysPartTable<CClassLfcw, T_LFCW_D> {
 public:
  // A static function can be called before the base class is constructed, which the constructor
  // below needs. The array is static as well, because the span refers to it without owning it.
  static std::span<const Column> Cols() {
    static const Column cols[] = {KeyColumn(TBC_DISABLED), MemberColumn(TBC_DISABLED),
                                  PFactorColumn("IDS_TB_LFCW_Factor", {TBKind::Text, 2, 3, 385})};
    return cols;
  }
  CTBPFactorProbe() : CTBPhysPartTable(PartSetup(nullptr, Cols()), kRule) {}
  static constexpr STBPhysPartRule kRule = {TBForceFactor::AcceptsColumnOrWall, "IDS_TB_LFCW_Wrong_MemberType",
                                            "IDB_TB_PREVIEW_Lfcw"};
};

using Converters = TableTest<CTBPLfcw>;

TEST_F(Converters, TheSingleFactorConvertersServeAnyTwinOfKeyMemberAndFactor) {
  Open("member_parts_design.json");
  // The probe is not opened as a grid. The converters are called on it directly, so what they
  // return cannot come from a row.
  CTBPFactorProbe probe;
  std::string text;
  const T_LFCW_D rec = [&] {
    T_LFCW_D r;
    Get<CClassLfcw>()->Get(4003, r);
    return r;
  }();
  const struct {
    int id;
    UINT key;
    const char* shown;
  } cells[] = {{0, 4003, "4003"}, {0, 0, ""}, {1, 4003, "102"}, {1, 0, ""}, {2, 4003, "1.3"}, {3, 4003, ""}};
  // One string is reused through the loop, so the cases with an empty result also prove that the
  // converter clears what the case before left there. Key 0 gives no text for the key or the
  // member, and id 3 lies past the probe's three columns.
  for (const auto& c : cells) {
    probe.FormatPFactorCell(c.id, c.key, rec, text);
    EXPECT_EQ(text, c.shown) << c.id << " " << c.key;
  }
  CStringArray texts;
  texts.Add("4002");
  texts.Add("102");
  texts.Add("2.5");
  CArray<int> colMap;
  for (int i : {0, 1, 2}) colMap.Add(i);   // the text of each column id
  UINT nKey = 0;
  T_LFCW_D parsed;
  ASSERT_TRUE(probe.ParsePFactorRow(texts, colMap, nKey, parsed)) << probe.GetWarningText().str();
  EXPECT_EQ(nKey, 4002u);
  EXPECT_EQ(parsed.dFactor, 2.5);
  texts[0] = "";
  // The same row without a key text is refused, since the key is what names the part to change.
  EXPECT_FALSE(probe.ParsePFactorRow(texts, colMap, nKey, parsed));

  CArray<STBPrefItem> prefs;
  PForceFactorPrefItems(&prefs);
  EXPECT_EQ(std::vector<STBPrefItem>(prefs.begin(), prefs.end()),
            (std::vector<STBPrefItem>{{1, 2, 0, 0}, {1, 2, 0, 70}, {3, 2, 3, 150}, {3, 2, 0, 150}}));
}

}  // namespace
