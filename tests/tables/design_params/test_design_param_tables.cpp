// The design-parameter tables of member parts, through grid events and the
// database. model_basic.json has a record of each kind on the parts of
// columns 101 (part 4001), 102 (4002, 4003), beam 103 (4005), beam 104
// (4006-4008), wall 105 (4004), transfer beam 108 (4021), sub-beam 109
// (4009), brace 110 (4022), wall column 111 (4023), slabs 113 (4025) and 114
// (4026, 4027), opening slab 115 (4028), line 118 (4029) and SRC column 119
// (4030); wall 106 (4010) and wall beam 112 (4024) have parts without
// records. Ky of the i-th of these parts in key order is 1 + 0.05 i.
#include "afxui.h"
#include "tables/model/design_params/CTBCbft.h"
#include "tables/model/design_params/CTBKfac.h"
#include "tables/model/design_params/CTBLtsr.h"
#include "tables/model/design_params/CTBUccf.h"
#include "DesignTableTest.h"

namespace {

using Texts = std::vector<std::string>;

using KfacTest = DesignTableTest<CTBKfac>;
using CbftTest = DesignTableTest<CTBCbft>;
using UccfTest = DesignTableTest<CTBUccf>;
using LtsrTest = DesignTableTest<CTBLtsr>;

TEST_F(KfacTest, EveryRecordHasARowInMemberThenKeyOrder) {
  Open("model_basic.json");
  // Every record shows, whatever its member's type; the Member text is
  // the number alone.
  EXPECT_EQ(ColumnTexts(CTBKfac::ID_MEMBER), (Texts{"101", "102", "102", "103", "104", "104", "104", "105", "108",
                                                    "109", "110", "111", "113", "114", "114", "115", "118", "119"}));
  EXPECT_EQ(ColumnTexts(CTBKfac::ID_KEY)[3], "4005");
  EXPECT_EQ(ColumnTexts(CTBKfac::ID_PART)[2], "2/2");
  EXPECT_EQ(Cell(RowOf(CTBKfac::ID_KEY, "4003"), CTBKfac::ID_KY), "1.1");
  EXPECT_EQ(Cell(RowOf(CTBKfac::ID_KEY, "4003"), CTBKfac::ID_KZ), "0.7");
  EXPECT_EQ(table->GetRecordCount(), 18);

  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBKfac::ID_KEY)));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBKfac::ID_PART)));
  EXPECT_FALSE(table->IsHiddenByIntend(Col(CTBKfac::ID_KY)));
  EXPECT_FALSE(Enabled(1, CTBKfac::ID_KEY));
  EXPECT_FALSE(Enabled(1, CTBKfac::ID_MEMBER));
  EXPECT_TRUE(Enabled(1, CTBKfac::ID_KZ));
  // Records come with the parts: no append row, no insert by key.
  EXPECT_FALSE(table->HasAppendRow());
  EXPECT_FALSE(table->CanInsertRowByPressingKey());
  EXPECT_EQ(table->GetNewKeyText(), "");
  EXPECT_EQ(table->GetDefaultColText(CTBKfac::ID_KY - 1), "1.0");
}

TEST_F(LtsrTest, TablesWithoutAPartColumnShowTheirValuesAfterMember) {
  Open("model_basic.json");
  EXPECT_EQ(table->GetColCount(), 4u);   // Key, Member, CLMT, TLMT
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBLtsr::ID_KEY)));
  EXPECT_FALSE(table->IsHiddenByIntend(Col(CTBLtsr::ID_CLMT)));
  const ROWCOL r = RowOf(CTBLtsr::ID_KEY, "4022");
  EXPECT_EQ(Cell(r, CTBLtsr::ID_MEMBER), "110");
  EXPECT_EQ(Cell(r, CTBLtsr::ID_CLMT), "200");
  EXPECT_EQ(Cell(r, CTBLtsr::ID_TLMT), "300");
  EXPECT_EQ(table->GetDefaultColText(CTBLtsr::ID_CLMT - 1), "200.0");
  // The first value column is checked as a real, not taken as a Part.
  EXPECT_FALSE(table->ValidateCellText("abc", CTBLtsr::ID_CLMT));
  // No range: what the real check takes is stored.
  ASSERT_TRUE(EditRow(r, CTBLtsr::ID_TLMT, "-250"));
  T_LTSR_D t;
  ASSERT_TRUE(Get<CClassLtsr>()->Get(4022, t));
  EXPECT_EQ(t.dTlmt, -250.0);
}

// The member-type rules and the checks of Key and Member, table by table.
class DesignParamChecks : public TableHarness {};

TEST_F(DesignParamChecks, KeyAndMemberNameAnExistingPartAndMemberOfATakenType) {
  struct Case {
    const char* table;
    const char* fixture;
    int nColID;
    const char* text;
    std::string warning;   // empty: accepted
  };
  auto msg = [](const char* key) { return CMsgDll::LoadStr(key).str(); };
  const Case cases[] = {
      {"CTBKfac", "model_basic.json", 1, "101", ""},
      {"CTBKfac", "model_basic.json", 1, "105", ""},
      {"CTBKfac", "model_basic.json", 1, "119", ""},
      {"CTBKfac", "model_basic.json", 1, "103", msg("IDS_TB_KFAC_Wrong_MemberType")},
      {"CTBKfac", "model_basic.json", 1, "9999", "Member 9999 does not exist in the model."},
      {"CTBKfac", "model_basic.json", 1, "1x", msg("IDS_TB_INVALID_INTEGER_NUMBER")},
      {"CTBKfac", "nodes_small.json", 1, "1", msg("IDS_TB_NO_EXIST_MEMB_ERROR")},
      {"CTBKfac", "model_basic.json", 0, "9999", "Part 9999 does not exist in the model."},
      {"CTBKfac", "model_basic.json", 0, "4024", ""},
      {"CTBKfac", "model_basic.json", 2, "-", ""},   // the Part text: any text
      {"CTBKfac", "model_basic.json", 3, "abc", msg("IDS_TB_INVALID_REAL_NUMBER")},
      {"CTBKfac", "model_basic.json", 3, "=3/2", ""},
      {"CTBLtsr", "model_basic.json", 1, "110", ""},
      {"CTBLtsr", "model_basic.json", 1, "118", ""},
      {"CTBLtsr", "model_basic.json", 1, "113", msg("IDS_TB_LENG_Wrong_MemberType")},
      {"CTBLtsr", "model_basic.json", 1, "105", msg("IDS_TB_LENG_Wrong_MemberType")},
      {"CTBCbft", "model_basic.json", 1, "109", ""},
      {"CTBCbft", "model_basic.json", 1, "101", ""},
      {"CTBCbft", "model_basic.json", 1, "113", msg("IDS_TB_CBFT_Wrong_MemberType")},
      {"CTBCbft", "model_basic.json", 1, "110", msg("IDS_TB_CBFT_Wrong_MemberType")},
      {"CTBCbft", "model_basic.json", 2, "-0.5", ""},
      {"CTBUccf", "model_basic.json", 1, "113", ""},
      {"CTBUccf", "model_basic.json", 1, "9999", "Member 9999 does not exist in the model."},
      {"CTBUccf", "nodes_small.json", 1, "1", msg("IDS_TB_NO_EXIST_MEMB_ERROR")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " " + c.text);
    Load(c.fixture);
    CTBCommonWnd* t = OpenClass(c.table, 0);
    ASSERT_NE(t, nullptr);
    t->SetWarningText("");
    EXPECT_EQ(t->ValidateCellText(c.text, c.nColID), c.warning.empty());
    EXPECT_EQ(t->GetWarningText().str(), c.warning);
  }
}

TEST_F(KfacTest, AnEditIsStoredThroughTheDatabaseAndBadTextChangesNothing) {
  Open("model_basic.json");
  const ROWCOL r = RowOf(CTBKfac::ID_KEY, "4004");
  ASSERT_TRUE(EditRow(r, CTBKfac::ID_KY, "=3/2"));
  std::vector<DBTrCall> calls = CallsOf("TR_Modify", CClassKfac::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].keys, std::vector<UINT>{4004});
  T_KFAC_D k;
  ASSERT_TRUE(Get<CClassKfac>()->Get(4004, k));
  EXPECT_EQ(k.dKy, 1.5);
  EXPECT_EQ(Cell(RowOf(CTBKfac::ID_KEY, "4004"), CTBKfac::ID_KY), "1.5");

  DB()->ClearTransactionLog();
  EXPECT_FALSE(table->ValidateCellText("abc", CTBKfac::ID_KY));
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_INVALID_REAL_NUMBER"));
  EXPECT_EQ(Calls("TR_Modify", CClassKfac::m_nClassID), 0u);
}

TEST_F(KfacTest, EmptyCellsGiveOneLineEachUnlessABadValueSpeaksFirst) {
  Open("model_basic.json");
  const ROWCOL r = RowOf(CTBKfac::ID_KEY, "4001");
  std::vector<std::string> row = RowTexts(r);
  row[Col(CTBKfac::ID_KY) - 1] = "";
  row[Col(CTBKfac::ID_KZ) - 1] = "";
  EXPECT_FALSE(table->PasteTextFromBuffer(Lines({row}), CGXRange(r, 1)));
  const std::string notEntered = Msg("IDS_TB_has_not_been_entered").str();
  EXPECT_NE(table->GetWarningText().str().find(Msg("IDS_TB_KFAC_Ky").str() + ": " + notEntered + "\n" +
                                               Msg("IDS_TB_KFAC_Kz").str() + ": " + notEntered),
            std::string::npos)
      << table->GetWarningText().str();
  row[Col(CTBKfac::ID_KZ) - 1] = "abc";
  EXPECT_FALSE(table->PasteTextFromBuffer(Lines({row}), CGXRange(r, 1)));
  EXPECT_EQ(table->GetWarningText().str().find(notEntered), std::string::npos);
  EXPECT_NE(table->GetWarningText().str().find(Msg("IDS_TB_INVALID_REAL_NUMBER").str()), std::string::npos);
  EXPECT_EQ(Calls("TR_Modify", CClassKfac::m_nClassID), 0u);
}

TEST_F(CbftTest, NoRowIsEverAddedAndAPastePastTheEndIsRefusedWhole) {
  Open("model_basic.json");
  const std::string before = CModelFile::Write(*DB(), nullptr).c_str();
  const ROWCOL nLast = table->GetRecordRowCount();
  // The last row and one more: nothing is sent, one message names the
  // first row past the end.
  AfxUI::ClearRecords();
  std::vector<std::string> last = RowTexts(nLast), extra = last;
  last[Col(CTBCbft::ID_VALUE) - 1] = "2";
  extra[Col(CTBCbft::ID_KEY) - 1] = "4024";
  EXPECT_FALSE(table->PasteTextFromBuffer(Lines({last, extra}), CGXRange(nLast, 1)));
  EXPECT_EQ(Calls("TR_Modify", CClassCbft::m_nClassID) + Calls("TR_Add", CClassCbft::m_nClassID) +
                Calls("TR_Apply", CClassCbft::m_nClassID),
            0u);
  CString expected;
  expected.Format(Msg("IDS_TB_PASTE_ROW"), (int)nLast + 1, Msg("IDS_TB_DESIGN_NO_NEW_ROWS").GetString());
  EXPECT_EQ(LastMessage(), expected.str());
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr).c_str(), before);
  // A row given to the table as new is refused with the same words.
  EXPECT_FALSE(table->AddRecord(nLast));
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_DESIGN_NO_NEW_ROWS"));
}

TEST_F(CbftTest, APastedRowGoesByThePartItsKeyNames) {
  Open("model_basic.json");
  const ROWCOL r = RowOf(CTBCbft::ID_KEY, "4005");   // beam 103
  std::vector<std::string> row = RowTexts(r);
  // Onto another part that has a record: the model refuses the key.
  row[Col(CTBCbft::ID_KEY) - 1] = "4001";
  AfxUI::ClearRecords();
  EXPECT_FALSE(table->PasteTextFromBuffer(Lines({row}), CGXRange(r, 1)));
  EXPECT_FALSE(LastMessage().empty() && table->GetWarningText().IsEmpty());
  // A wall's part for a Cb factor, whatever the Member text says.
  row[Col(CTBCbft::ID_KEY) - 1] = "4010";
  EXPECT_FALSE(table->PasteTextFromBuffer(Lines({row}), CGXRange(r, 1)));
  EXPECT_NE(table->GetWarningText().str().find(Msg("IDS_TB_CBFT_Wrong_MemberType").str()), std::string::npos)
      << table->GetWarningText().str();
  EXPECT_TRUE(Get<CClassCbft>()->Exist(4005));
  EXPECT_FALSE(Get<CClassCbft>()->Exist(4010));
  // The record moves to a beam's part with one modification, and its row
  // moves where the new part sorts.
  row[Col(CTBCbft::ID_KEY) - 1] = "4024";
  row[Col(CTBCbft::ID_VALUE) - 1] = "1.75";
  ASSERT_TRUE(table->PasteTextFromBuffer(Lines({row}), CGXRange(r, 1))) << table->GetWarningText().str();
  EXPECT_FALSE(Get<CClassCbft>()->Exist(4005));
  const ROWCOL moved = RowOf(CTBCbft::ID_KEY, "4024");
  ASSERT_NE(moved, 0u);
  EXPECT_EQ(Cell(moved, CTBCbft::ID_MEMBER), "112");
  EXPECT_EQ(Cell(moved, CTBCbft::ID_VALUE), "1.75");
  EXPECT_EQ(Cell(moved - 1, CTBCbft::ID_MEMBER), "111");
}

TEST_F(UccfTest, RenumberingRewritesEveryMemberCellTheLastRowToo) {
  Open("model_basic.json");
  // The last row's member, 119, becomes 100; 102 becomes 130.
  Renumber(2019, 100);
  Renumber(2002, 130);
  const Texts members = ColumnTexts(CTBUccf::ID_MEMBER);
  EXPECT_EQ(members.front(), "100");
  EXPECT_EQ(members.back(), "130");
  EXPECT_EQ(Cell(1, CTBUccf::ID_KEY), "4030");
  EXPECT_EQ(ColumnTexts(CTBUccf::ID_KEY).back(), "4003");
  EXPECT_TRUE(std::is_sorted(members.begin(), members.end(),
                             [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); }));
}

TEST_F(KfacTest, ADeletedDividedMemberLeavesEveryOpenDesignTableInOneUpdate) {
  Open("model_basic.json");
  CTBCommonWnd* pCbft = OpenClass("CTBCbft", 0);
  ASSERT_NE(pCbft, nullptr);
  const size_t nKfac = ColumnTexts(CTBKfac::ID_KEY).size();
  const size_t nCbft = TableHarness::ColumnTexts(*pCbft, 0).size();
  ASSERT_TRUE(Memb()->TR_Del(2002));
  EXPECT_EQ(ColumnTexts(CTBKfac::ID_KEY).size(), nKfac - 2);
  EXPECT_EQ(RowOf(CTBKfac::ID_KEY, "4002") + RowOf(CTBKfac::ID_KEY, "4003"), 0u);
  EXPECT_EQ(TableHarness::ColumnTexts(*pCbft, 0).size(), nCbft - 2);
  EXPECT_EQ(TableHarness::RowOf(*pCbft, 0, "4003"), 0u);

  // Deleting rows deletes exactly their records; the parts stay.
  DB()->ClearTransactionLog();
  CRowColArray rows;
  rows.Add(RowOf(CTBKfac::ID_KEY, "4030"));
  rows.Add(RowOf(CTBKfac::ID_KEY, "4005"));
  ASSERT_TRUE(table->DeleteRecords(rows));
  std::vector<DBTrCall> calls = CallsOf("TR_Del", CClassKfac::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].keys, (std::vector<UINT>{4030, 4005}));
  EXPECT_TRUE(Get<CClassPrel>()->Exist(4030));
  EXPECT_EQ(RowOf(CTBKfac::ID_KEY, "4030"), 0u);
}

TEST_F(KfacTest, TheDetailViewShowsOnlyTheSelectedMembersParts) {
  Open("model_basic.json", 2);
  CArray<UINT> membs;
  membs.Add(2002);
  table->PreFilterRecord(membs);
  EXPECT_EQ(ColumnTexts(CTBKfac::ID_KEY), (Texts{"4002", "4003"}));
  membs[0] = 2014;
  table->UpdateSelInDetail(5, membs);
  EXPECT_EQ(ColumnTexts(CTBKfac::ID_KEY), (Texts{"4002", "4003", "4026", "4027"}));
  membs[0] = 2002;
  table->UpdateSelInDetail(6, membs);
  EXPECT_EQ(ColumnTexts(CTBKfac::ID_KEY), (Texts{"4026", "4027"}));
  // A record arriving for a member the model view does not show gets no
  // row; the view is asked about the part's member.
  CArray<UINT, UINT> shown;
  shown.Add(2014);
  DB()->GetViewCtrl()->SetShownMembs(shown);
  ASSERT_TRUE(Get<CClassKfac>()->TR_Add(4010, T_KFAC_D()));
  EXPECT_EQ(RowOf(CTBKfac::ID_KEY, "4010"), 0u);
  shown.Add(2006);
  DB()->GetViewCtrl()->SetShownMembs(shown);
  ASSERT_TRUE(Get<CClassKfac>()->TR_Del(4010));
  ASSERT_TRUE(Get<CClassKfac>()->TR_Add(4010, T_KFAC_D()));
  EXPECT_NE(RowOf(CTBKfac::ID_KEY, "4010"), 0u);
}

}  // namespace
