// The force-adjustment factor tables of member parts, driven through the
// grid and the database. model_basic.json: column 101 (key 2001) kept whole
// (part 4001), column 102 (2002) in parts 4002 and 4003, walls 105 (4004)
// and 106 (4010, no factor), beam 103 (4005), beam 104 (2004) in parts
// 4006, 4007 and 4008, sub-beam 109 (4009). Column and wall factors on 4001
// ("111"), 4002 ("110"), 4003 ("001") and 4004 (the all-forces flag alone);
// beam factors on 4005, 4006, 4007 and 4009.
#include "afxui.h"
#include "framework/CTBRecordTable.h"
#include "tables/model/factors/CTBLfbm.h"
#include "tables/model/factors/CTBLfcw.h"
#include "tables/model/factors/TBForceFactor.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;

template <class TTable>
struct PartTableTest : TableTest<TTable> {
  CClassMemb* Memb() { return this->template Get<CClassMemb>(); }
  CClassPrel* Prel() { return this->template Get<CClassPrel>(); }
  BOOL Enabled(ROWCOL r, int nColID) { return this->table->LookupStyleRowCol(r, this->Col(nColID)).GetEnabled(); }
  void Renumber(UINT nKey, UINT nNo) {
    T_MEMB_D m;
    ASSERT_TRUE(Memb()->Get(nKey, m));
    m.nNo = nNo;
    ASSERT_TRUE(Memb()->TR_Modify(nKey, m));
  }
  // The rows' cells of the grid columns from nCol on, one row a line, as a
  // paste carries them.
  CString Lines(std::initializer_list<std::vector<std::string>> rows) {
    std::string text;
    for (const auto& cells : rows) {
      for (size_t i = 0; i < cells.size(); ++i) text += (i ? "\t" : "") + cells[i];
      text += "\n";
    }
    return CString(text.c_str());
  }
};

using LfcwTest = PartTableTest<CTBLfcw>;
using LfbmTest = PartTableTest<CTBLfbm>;

TEST_F(LfcwTest, RowsShowEachPartsMemberFactorAndForces) {
  Open("model_basic.json");
  // Rows in (Member, Key) order, the Member text compared as the framework
  // compares sort texts: a member's parts by its number, then the part.
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_MEMBER), (Texts{"101", "102 - 1/2", "102 - 2/2", "105"}));
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_KEY), (Texts{"4001", "4002", "4003", "4004"}));
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_PART), (Texts{"-", "1/2", "2/2", "-"}));
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_FACTOR), (Texts{"1.1", "1.2", "1.3", "0.9"}));
  // The all-forces flag reads "111" whatever the three flags hold.
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_FORCE), (Texts{"111", "110", "001", "111"}));
  EXPECT_EQ(table->GetRecordCount(), 4);

  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBLfcw::ID_KEY)));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBLfcw::ID_PART)));
  EXPECT_FALSE(table->HasAppendRow());
  EXPECT_FALSE(Enabled(1, CTBLfcw::ID_KEY));
  EXPECT_FALSE(Enabled(1, CTBLfcw::ID_MEMBER));
  EXPECT_TRUE(Enabled(1, CTBLfcw::ID_FACTOR));
  EXPECT_TRUE(Enabled(1, CTBLfcw::ID_FORCE));
  const CGXStyle& force = table->LookupStyleRowCol(1, Col(CTBLfcw::ID_FORCE));
  EXPECT_EQ(force.GetControl(), GX_IDS_CTRL_CBS_DROPDOWNLIST);
  EXPECT_EQ(force.GetChoiceList(), "\n" + Msg("IDS_TB_LFCW_SELFORCE_AXI") + "\n" + Msg("IDS_TB_LFCW_SELFORCE_MOM") +
                                       "\n" + Msg("IDS_TB_LFCW_SELFORCE_SHE"));
  EXPECT_EQ(TBForceFactor::ChoiceList("IDS_TB_LFFD_").Left(1), "\n");

  // The registered texts begin with the column after Member; a new row's
  // column id i + 1 takes entry i of the table's answer.
  ASSERT_NE(table->GetDefaultColTexts(), nullptr);
  const CStringArray& defaults = *table->GetDefaultColTexts();
  EXPECT_EQ(Texts(defaults.begin(), defaults.end()), (Texts{"", "0.0", "111"}));
  EXPECT_EQ(table->GetDefaultColText(CTBLfcw::ID_MEMBER - 1), "");
  EXPECT_EQ(table->GetDefaultColText(CTBLfcw::ID_FACTOR - 1), "0.0");
  EXPECT_EQ(table->GetDefaultColText(CTBLfcw::ID_FORCE - 1), "111");
  EXPECT_EQ(table->GetNewKeyText(), "");
}

TEST_F(LfbmTest, RowsShowTheMemberAloneAndKeyAndMemberAreEnabled) {
  Open("model_basic.json");
  EXPECT_EQ(ColumnTexts(CTBLfbm::ID_MEMBER), (Texts{"103", "104", "104", "109"}));
  EXPECT_EQ(ColumnTexts(CTBLfbm::ID_KEY), (Texts{"4005", "4006", "4007", "4009"}));
  EXPECT_EQ(ColumnTexts(CTBLfbm::ID_PART), (Texts{"1/1", "1/3", "2/3", "1/1"}));
  EXPECT_EQ(ColumnTexts(CTBLfbm::ID_FACTOR), (Texts{"1.05", "1.1", "1.2", "0.95"}));
  EXPECT_TRUE(Enabled(1, CTBLfbm::ID_KEY));
  EXPECT_TRUE(Enabled(1, CTBLfbm::ID_MEMBER));
  EXPECT_FALSE(table->HasAppendRow());
  EXPECT_EQ(table->GetDefaultColText(CTBLfbm::ID_FACTOR - 1), "0.0");

  // An edited Member cell is checked, and nothing of it is stored.
  ROWCOL r = RowOf(CTBLfbm::ID_KEY, "4005");
  ASSERT_TRUE(EditRow(r, CTBLfbm::ID_MEMBER, "109"));
  std::vector<DBTrCall> calls = CallsOf("TR_Modify", CClassLfbm::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].keys, std::vector<UINT>{4005});
  EXPECT_EQ(calls[0].newKeys, std::vector<UINT>{4005});
  EXPECT_EQ(Cell(RowOf(CTBLfbm::ID_KEY, "4005"), CTBLfbm::ID_MEMBER), "103");
  // Another member type stores nothing either: the row shows its own again.
  ASSERT_TRUE(EditRow(RowOf(CTBLfbm::ID_KEY, "4005"), CTBLfbm::ID_MEMBER, "101"));
  EXPECT_EQ(Cell(RowOf(CTBLfbm::ID_KEY, "4005"), CTBLfbm::ID_MEMBER), "103");
  EXPECT_EQ(Prel()->GetMembKOfPrel(4005), 2003u);
}

TEST_F(LfcwTest, AnyForceTextIsTakenCharacterByCharacter) {
  Open("model_basic.json");
  const struct {
    const char* text;
    int all, axial, moment, shear;
    const char* shown;
  } cases[] = {
      {"110", 0, 1, 1, 0, "110"}, {"111", 1, 1, 1, 1, "111"}, {"1", 0, 1, 0, 0, "100"},
      {"x11", 0, 0, 1, 1, "011"}, {"abc", 0, 0, 0, 0, "000"}, {"0111", 0, 0, 1, 1, "011"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(table->ValidateCellText(c.text, CTBLfcw::ID_FORCE));
    ASSERT_TRUE(EditRow(RowOf(CTBLfcw::ID_KEY, "4002"), CTBLfcw::ID_FORCE, c.text));
    T_LFCW_D rec;
    ASSERT_TRUE(Get<CClassLfcw>()->Get(4002, rec));
    EXPECT_EQ(rec.nAll, c.all);
    EXPECT_EQ(rec.nAxial, c.axial);
    EXPECT_EQ(rec.nMoment, c.moment);
    EXPECT_EQ(rec.nShear, c.shear);
    EXPECT_EQ(rec.dFactor, 1.2);
    EXPECT_EQ(Cell(RowOf(CTBLfcw::ID_KEY, "4002"), CTBLfcw::ID_FORCE), c.shown);
  }
}

TEST_F(LfcwTest, CellChecksSayWhatIsWrong) {
  const struct {
    const char* fixture;
    int column;
    const char* text;
    std::string warning;   // empty: accepted
  } cases[] = {
      {"model_basic.json", CTBLfcw::ID_MEMBER, "103", Msg("IDS_TB_LFCW_Wrong_MemberType").str()},   // beam
      {"model_basic.json", CTBLfcw::ID_MEMBER, "105", ""},                                           // wall
      {"model_basic.json", CTBLfcw::ID_MEMBER, "102 - 1/2", ""},   // the number before " -"
      {"model_basic.json", CTBLfcw::ID_MEMBER, "999", "Member 999 does not exist in the model."},
      {"model_basic.json", CTBLfcw::ID_MEMBER, "1x", Msg("IDS_TB_INVALID_INTEGER_NUMBER").str()},
      {"nodes_small.json", CTBLfcw::ID_MEMBER, "1", Msg("IDS_TB_NO_EXIST_MEMB_ERROR").str()},
      {"model_basic.json", CTBLfcw::ID_KEY, "9999", "Part 9999 does not exist in the model."},
      {"model_basic.json", CTBLfcw::ID_KEY, "4010", ""},
      {"model_basic.json", CTBLfcw::ID_PART, "-", ""},
      {"model_basic.json", CTBLfcw::ID_FACTOR, "abc", Msg("IDS_TB_INVALID_REAL_NUMBER").str()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Open(c.fixture);
    table->SetWarningText("");
    EXPECT_EQ(table->ValidateCellText(c.text, c.column), c.warning.empty());
    EXPECT_EQ(table->GetWarningText().str(), c.warning);
  }
}

TEST_F(LfbmTest, TheMemberCheckTakesBeamsAndSubBeamsByTheWholeText) {
  Open("model_basic.json");
  EXPECT_TRUE(table->ValidateCellText("109", CTBLfbm::ID_MEMBER));
  EXPECT_FALSE(table->ValidateCellText("101", CTBLfbm::ID_MEMBER));
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_LFBM_Wrong_MemberType"));
  EXPECT_FALSE(table->ValidateCellText("104 - 1/3", CTBLfbm::ID_MEMBER));
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_INVALID_INTEGER_NUMBER"));
}

// Every paste carries the hidden Part text of the rows it covers.
TEST_F(LfcwTest, FactorsPastedOntoRowsAreSavedWithOneModification) {
  Open("model_basic.json");
  ASSERT_TRUE(table->PasteTextFromBuffer(Lines({{"2.5"}, {"2.6"}}), CGXRange(3, Col(CTBLfcw::ID_FACTOR))))
      << table->GetWarningText().str();
  std::vector<DBTrCall> calls = CallsOf("TR_Modify", CClassLfcw::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].keys, (std::vector<UINT>{4003, 4004}));
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_FACTOR), (Texts{"1.1", "1.2", "2.5", "2.6"}));
  T_LFCW_D rec;
  ASSERT_TRUE(Get<CClassLfcw>()->Get(4004, rec));
  EXPECT_EQ(rec.nAll, 1);

  // Rows copied whole and pasted back, with a new factor in one.
  DB()->ClearTransactionLog();
  const ROWCOL r = RowOf(CTBLfcw::ID_KEY, "4003");
  std::vector<std::string> row;
  for (ROWCOL c = 1; c <= table->GetColCount(); ++c) row.push_back(table->GetValueRowCol(r, c).str());
  row[Col(CTBLfcw::ID_FACTOR) - 1] = "0.75";
  ASSERT_TRUE(table->PasteTextFromBuffer(Lines({row}), CGXRange(r, 1))) << table->GetWarningText().str();
  EXPECT_EQ(CallsOf("TR_Modify", CClassLfcw::m_nClassID).size(), 1u);
  ASSERT_TRUE(Get<CClassLfcw>()->Get(4003, rec));
  EXPECT_EQ(rec.dFactor, 0.75);
  EXPECT_EQ(rec.nShear, 1);

  // A pasted row must give its hidden Key and Part: one line each.
  DB()->ClearTransactionLog();
  AfxUI::ClearRecords();
  row[Col(CTBLfcw::ID_KEY) - 1] = "";
  row[Col(CTBLfcw::ID_PART) - 1] = "";
  EXPECT_FALSE(table->PasteTextFromBuffer(Lines({row}), CGXRange(r, 1)));
  const std::string lines = table->GetWarningText().str();
  EXPECT_NE(lines.find(Msg("IDS_TB_Key").str() + ": " + Msg("IDS_TB_has_not_been_entered").str() + "\n" +
                       Msg("IDS_TB_POSTDISP_Part").str() + ": " + Msg("IDS_TB_has_not_been_entered").str()),
            std::string::npos)
      << lines;
  EXPECT_EQ(CallsOf("TR_Modify", CClassLfcw::m_nClassID).size(), 0u);
}

TEST_F(LfcwTest, DeletingRowsDeletesExactlyTheirParts) {
  Open("model_basic.json");
  CRowColArray rows;
  rows.Add(RowOf(CTBLfcw::ID_KEY, "4004"));
  rows.Add(RowOf(CTBLfcw::ID_KEY, "4003"));
  ASSERT_TRUE(table->DeleteRecords(rows));
  std::vector<DBTrCall> calls = CallsOf("TR_Del", CClassLfcw::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].keys, (std::vector<UINT>{4004, 4003}));
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_KEY), (Texts{"4001", "4002"}));
  EXPECT_TRUE(Prel()->Exist(4003));   // the part stays
}

TEST_F(LfcwTest, RowsFollowPartsMembersAndTheirNumbers) {
  Open("model_basic.json");
  // A record arriving in an update is placed by its Member text, then its key.
  T_LFCW_D f;
  f.dFactor = 1.5;
  ASSERT_TRUE(Get<CClassLfcw>()->TR_Add(4010, f));
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_MEMBER), (Texts{"101", "102 - 1/2", "102 - 2/2", "105", "106"}));
  EXPECT_EQ(Cell(5, CTBLfcw::ID_FORCE), "000");

  // Renumbered members show their new numbers at once, with the part's
  // text, in order; the keys stay.
  Renumber(2002, 150);
  Renumber(2005, 90);
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_MEMBER), (Texts{"90", "101", "106", "150 - 1/2", "150 - 2/2"}));
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_KEY), (Texts{"4004", "4001", "4010", "4002", "4003"}));
  // Later updates still find the rows.
  ASSERT_TRUE(Get<CClassLfcw>()->Get(4003, f));
  f.dFactor = 0.8;
  ASSERT_TRUE(Get<CClassLfcw>()->TR_Modify(4003, f));
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_FACTOR), (Texts{"0.9", "1.1", "1.5", "1.2", "0.8"}));

  // A member divided further: every row of it shows the new part texts.
  T_PREL_D p;
  p.nKind = 2;
  p.nMembK = 2002;
  p.dPos = 0.25;
  ASSERT_TRUE(Prel()->TR_Add(4020, p));
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_MEMBER), (Texts{"90", "101", "106", "150 - 1/3", "150 - 3/3"}));
  EXPECT_EQ(Cell(5, CTBLfcw::ID_PART), "3/3");
  // A part taken away with its factor: its row goes, the other's texts follow.
  ASSERT_TRUE(Prel()->TR_Del(4020));
  ASSERT_TRUE(Prel()->TR_Del(4002));
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_MEMBER), (Texts{"90", "101", "106", "150"}));
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_KEY), (Texts{"4004", "4001", "4010", "4003"}));
}

TEST_F(LfcwTest, AMemberDeletedWithItsPartsAndFactorsLosesItsRowsInOneUpdate) {
  Open("model_basic.json");
  const int nMarked = table->GetShowSelectedCount();
  ASSERT_TRUE(Memb()->TR_Del(2002));
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_KEY), (Texts{"4001", "4004"}));
  EXPECT_EQ(table->GetShowSelectedCount(), nMarked + 1);
}

TEST_F(LfbmTest, AMemberDeletedWithItsPartsAndFactorsLosesItsRowsInOneUpdate) {
  Open("model_basic.json");
  Renumber(2004, 100);
  EXPECT_EQ(ColumnTexts(CTBLfbm::ID_MEMBER), (Texts{"100", "100", "103", "109"}));
  EXPECT_EQ(ColumnTexts(CTBLfbm::ID_KEY), (Texts{"4006", "4007", "4005", "4009"}));
  ASSERT_TRUE(Memb()->TR_Del(2004));
  EXPECT_EQ(ColumnTexts(CTBLfbm::ID_KEY), (Texts{"4005", "4009"}));
}

TEST_F(LfcwTest, TheDetailViewShowsThePartsOfTheMembersItIsGiven) {
  Open("model_basic.json", 2);
  CArray<UINT> membs;
  membs.Add(2002);
  table->PreFilterRecord(membs);
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_KEY), (Texts{"4002", "4003"}));
  membs.RemoveAll();
  membs.Add(2001);
  table->UpdateSelInDetail(5, membs);
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_KEY), (Texts{"4001", "4002", "4003"}));
  membs[0] = 2002;
  table->UpdateSelInDetail(6, membs);
  EXPECT_EQ(ColumnTexts(CTBLfcw::ID_KEY), Texts{"4001"});

  // An added record gets a row only when the model view shows its member.
  CArray<UINT, UINT> shown;
  shown.Add(2001);
  DB()->GetViewCtrl()->SetShownMembs(shown);
  ASSERT_TRUE(Get<CClassLfcw>()->TR_Add(4010, T_LFCW_D()));
  EXPECT_EQ(RowOf(CTBLfcw::ID_KEY, "4010"), 0u);
  ASSERT_TRUE(Get<CClassLfcw>()->TR_Del(4010));
  shown.Add(2006);
  DB()->GetViewCtrl()->SetShownMembs(shown);
  ASSERT_TRUE(Get<CClassLfcw>()->TR_Add(4010, T_LFCW_D()));
  EXPECT_NE(RowOf(CTBLfcw::ID_KEY, "4010"), 0u);
}

TEST(ForceFactors, ThePreferencesAreThoseOfTheFiveColumns) {
  CArray<STBPrefItem> items;
  ForceFactorPrefItems(&items);
  EXPECT_EQ(std::vector<STBPrefItem>(items.begin(), items.end()),
            (std::vector<STBPrefItem>{{1, 2, 0, 0}, {1, 2, 0, 70}, {3, 2, 0, 100}, {3, 2, 3, 150}, {3, 2, 0, 150}}));
}

// A table on the same records as CTBLfcw whose rows parse otherwise, as a
// physical-member twin's do.
class CTBLfcwTwinProbe : public CTBRecordTable<CClassLfcw, T_LFCW_D> {
 public:
  CTBLfcwTwinProbe() : TableBase(Setup{.pReg = nullptr, .cols = Cols(), .sort = {}}) {}
  static std::span<const Column> Cols() {
    static const Column cols[] = {{"IDS_TB_Key", TBKind::Int, nullptr, 0, {TBKind::Int, 2, 0, 0}, "", ReadKey, WriteKey}};
    return cols;
  }
  BOOL ParseRowTexts(CStringArray& texts, CArray<int>&, UINT& nKey, T_LFCW_D& rec) override {
    ++nParsed;
    nKey = 4003;
    rec.dFactor = 7.0;
    return texts.GetSize() > 0;
  }
  int nParsed = 0;
};

using SharedBodies = TableTest<CTBLfcw>;

TEST_F(SharedBodies, ParseNewRecordAndTheCountServeEveryTableOfTheSameRecords) {
  Open("model_basic.json");
  CTBLfcwTwinProbe twin;
  // Both tables' operation is the record template's own.
  static_assert(std::is_same_v<decltype(&CTBLfcw::ParseNewRecord), decltype(&CTBLfcwTwinProbe::ParseNewRecord)>);
  CStringArray texts;
  texts.Add("x");
  CArray<int> colMap;
  CPtrArray keys, recs;
  EXPECT_TRUE(twin.ParseNewRecord(texts, colMap, keys, recs));
  EXPECT_EQ(twin.nParsed, 1);
  ASSERT_EQ(keys.GetSize(), 1);
  EXPECT_EQ(*static_cast<UINT*>(keys[0]), 4003u);
  EXPECT_EQ(static_cast<T_LFCW_D*>(recs[0])->dFactor, 7.0);
  EXPECT_EQ(twin.FreeParsedRecords(keys, recs), 1);
  EXPECT_EQ(twin.GetRecordCount(), table->GetRecordCount());
  EXPECT_EQ(twin.GetRecordCount(), Get<CClassLfcw>()->GetCount());
}

}  // namespace
