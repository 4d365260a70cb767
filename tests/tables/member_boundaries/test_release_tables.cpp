// The beam end and plate edge release tables, driven through the grid's
// events and the database. model_basic.json: columns 101 (key 2001), 102;
// beams 103 (2003), 104 (2004); sub-beam 109 (2009); slabs 113 (2013), 114.
#include <cstring>

#include "afxui.h"
#include "tables/model/boundaries/CTBFrls.h"
#include "tables/model/boundaries/CTBSrls.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;

// The array size is taken from the argument, so the same helper fills the twelve beam flags and
// the three plate flags. Longer text is cut at N, shorter text leaves nulls behind it, and text of
// full length leaves no terminating null.
template <size_t N>
void SetFlag(char (&f)[N], const char* text) {
  std::memset(f, 0, N);
  std::memcpy(f, text, std::min(N, std::strlen(text)));
}

T_FRLS_D Release(const char* flag) {
  T_FRLS_D r;
  SetFlag(r.szFlag, flag);
  // Values 1 to 12 are all different and none is 0, so a shown value tells which index it came
  // from, and a 0 can only mean a closed cell.
  for (int k = 0; k < 12; ++k) r.dValue[k] = k + 1;
  return r;
}

// The length is given because the flags may have no terminating null.
std::string FlagOf(const T_FRLS_D& r) { return std::string(r.szFlag, 12); }

struct FrlsTest : TableTest<CTBFrls> {
  CClassFrls* Frls() { return Get<CClassFrls>(); }
  // model_basic.json with releases at beams 104 and 103.
  void OpenWithReleases(int nRunMode = 0) {
    Load("model_basic.json");
    // Beam 104 is loaded before 103, so the expected order 103, 104 cannot come from the order of
    // loading.
    ASSERT_TRUE(Frls()->LoadRecord(2004, Release("110000000001")));
    ASSERT_TRUE(Frls()->LoadRecord(2003, Release("000000111111")));
    OpenTable(nRunMode);
  }
  BOOL Enabled(ROWCOL r, int id) { return table->IsEnabledRowCol(r, Col(id)); }
};

TEST_F(FrlsTest, RowsInNumberOrderWithValueCellsOpenWhereTheFlagIsSet) {
  OpenWithReleases();
  EXPECT_EQ(ColumnTexts(CTBFrls::ID_MEMBER), (Texts{"103", "104"}));
  const ROWCOL r = RowOf(CTBFrls::ID_MEMBER, "104");
  EXPECT_EQ(Cell(r, CTBFrls::ID_FLAG_I), "110000");
  EXPECT_EQ(Cell(r, CTBFrls::ID_FLAG_J), "000001");
  EXPECT_EQ(Cell(r, CTBFrls::ID_TYPE), Msg("IDS_TB_FRLS_RELATIVE").str());
  EXPECT_FALSE(Cell(r, CTBFrls::ID_STORY).empty());
  // Fx, Fy at i and Mz at j keep their values; every other value is 0.
  const char* shown[] = {"1", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "12"};
  for (int k = 0; k < 12; ++k) {
    const int id = k < 6 ? CTBFrls::ID_VALUE_I + k : CTBFrls::ID_VALUE_J + k - 6;
    EXPECT_EQ(Cell(r, id), shown[k]) << k;
    // The expected text also tells whether the cell is open, which works because no loaded value
    // is 0.
    EXPECT_EQ(Enabled(r, id), std::strcmp(shown[k], "0") != 0) << k;
  }

  // Clearing a flag closes its value cell and sets it to 0; setting it
  // again opens the cell and leaves the 0.
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBFrls::ID_FLAG_I), "010000", FALSE));
  EXPECT_FALSE(Enabled(r, CTBFrls::ID_VALUE_I));
  EXPECT_EQ(Cell(r, CTBFrls::ID_VALUE_I), "0");
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBFrls::ID_FLAG_I), "110000", FALSE));
  EXPECT_TRUE(Enabled(r, CTBFrls::ID_VALUE_I));
  EXPECT_EQ(Cell(r, CTBFrls::ID_VALUE_I), "0");
  // Until the row's modification is cancelled.
  table->SimulateCancel();
  table->SimulateCancel();
  // The 1 comes back from the record, which these edits never reached because the row was not
  // committed.
  EXPECT_EQ(Cell(RowOf(CTBFrls::ID_MEMBER, "104"), CTBFrls::ID_VALUE_I), "1");
}

TEST_F(FrlsTest, FlagTextsAreNormalisedAndOnlyDigitsZeroAndOneAreTaken) {
  // Short text is filled with zeros on the left and long text is cut after six characters: "1"
  // becomes 000001, "1000000" becomes 100000, and empty text counts as no release. The stored text
  // goes on with the J flags, 111111, which the edit must not touch.
  struct Case {
    const char* text;
    const char* stored;  // null: refused
  } cases[] = {
      {"1", "000001111111"},       {"1000000", "100000111111"}, {"", "000000111111"},
      {"011", "000011111111"},     {"-1", nullptr},             {"abc", nullptr},
      {"12", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Reopened for each case, so that every text is applied to the flags 000000 and 111111 and not
    // to the result of the case before.
    OpenWithReleases();
    AfxUI::ClearRecords();
    const BOOL ok = EditRow(RowOf(CTBFrls::ID_MEMBER, "103"), CTBFrls::ID_FLAG_I, c.text);
    T_FRLS_D r;
    ASSERT_TRUE(Frls()->Get(2003, r));
    if (c.stored) {
      EXPECT_TRUE(ok) << table->GetWarningText().str();
      EXPECT_EQ(FlagOf(r), c.stored);
    } else {
      EXPECT_FALSE(ok);
      EXPECT_EQ(FlagOf(r), "000000111111");
      EXPECT_NE(table->GetWarningText().Find(c.text), -1) << table->GetWarningText().str();
      // The bad text must be caught before a modification is sent, not sent and then turned down
      // by the database.
      EXPECT_EQ(Calls("TR_Modify", CClassFrls::m_nClassID), 0u);
    }
  }
}

TEST_F(FrlsTest, BadRowsGetOneMessageAndChangeNothing) {
  OpenWithReleases();
  const std::string before = CModelFile::Write(*DB(), nullptr);
  // A member that names no member, typed into the append row.
  EXPECT_FALSE(table->SimulateEdit(table->GetAppendRow(), Col(CTBFrls::ID_MEMBER), "9999", TRUE) &&
               table->CommitRecordEdit());
  EXPECT_NE(table->GetWarningText().Find("9999"), -1) << table->GetWarningText().str();
  table->SimulateCancel();
  // A pasted row without a member: the table's own missing-entry line.
  EXPECT_FALSE(table->PasteRecordsText("\t\t" + Msg("IDS_TB_FRLS_VALUE") + "\t111111\t1\t2\t3\t4\t5\t6",
                                       table->GetAppendRow(), 1));
  EXPECT_NE(LastMessage().find(Msg("IDS_TB_FRLS__has_not_been_entered_").str()), std::string::npos) << LastMessage();
  // A pasted type that is neither item.
  EXPECT_FALSE(table->PasteRecordsText("109\t\tMiddle\t111111\t1\t2\t3\t4\t5\t6", table->GetAppendRow(), 1));
  EXPECT_NE(LastMessage().find("Middle"), std::string::npos) << LastMessage();
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr), before);
  // An unchanged model could also follow from a record added and taken out again; the call counts
  // rule that out.
  EXPECT_EQ(Calls("TR_Add", CClassFrls::m_nClassID) + Calls("TR_Apply", CClassFrls::m_nClassID), 0u);
}

TEST_F(FrlsTest, AMemberDeletedInAnUpdateTakesItsRowAndRenumberingsResort) {
  OpenWithReleases();
  T_MEMB_D m;
  ASSERT_TRUE(Get<CClassMemb>()->Get(2003, m));
  // 300 sorts after 104, so the row of key 2003 has to move from first to last although its
  // release did not change.
  m.nNo = 300;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(2003, m));
  EXPECT_EQ(ColumnTexts(CTBFrls::ID_MEMBER), (Texts{"104", "300"}));
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(2004));
  EXPECT_EQ(ColumnTexts(CTBFrls::ID_MEMBER), (Texts{"300"}));
  // The release record itself goes with the member, not just its row.
  EXPECT_FALSE(Frls()->Exist(2004));
}

TEST_F(FrlsTest, InTheMemberDetailViewSelectionHintsAddAndRemoveRows) {
  OpenWithReleases(2);
  CArray<UINT> keys;
  keys.Add(2003);
  // Narrows the table to the given keys, so 104 has no row at first although its release is
  // loaded.
  table->PreFilterRecord(keys);
  EXPECT_EQ(ColumnTexts(CTBFrls::ID_MEMBER), (Texts{"103"}));
  keys.RemoveAll();
  keys.Add(2004);
  keys.Add(2009);   // no release: no row
  // Hint 5 adds rows for the keys to those already shown, and 103 stays.
  table->UpdateSelInDetail(5, keys);
  EXPECT_EQ(ColumnTexts(CTBFrls::ID_MEMBER), (Texts{"103", "104"}));
  // Hint 6 takes away the rows of the same keys. Key 2009 never had a row, and asking to remove it
  // does no harm.
  table->UpdateSelInDetail(6, keys);
  EXPECT_EQ(ColumnTexts(CTBFrls::ID_MEMBER), (Texts{"103"}));
}

struct SrlsTest : TableTest<CTBSrls> {
  CClassSrls* Srls() { return Get<CClassSrls>(); }
  void OpenWithRelease() {
    Load("model_basic.json");
    T_SRLS_D r;
    SetFlag(r.szFlag, "101");
    r.nSide = 1;
    ASSERT_TRUE(Srls()->LoadRecord(2013, r));
    OpenTable();
  }
};

TEST_F(SrlsTest, FlagsAreNormalisedToThreeAndEveryCellIsRequired) {
  // Filled and cut as for beams, but to three characters: "1" becomes 001 and "1000" becomes 100.
  // Empty text is refused here, whereas a beam flag takes it as all zeros.
  struct Case {
    const char* text;
    const char* stored;  // null: refused
  } cases[] = {{"1", "001"}, {"1000", "100"}, {"abc", nullptr}, {"", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    OpenWithRelease();
    const BOOL ok = EditRow(RowOf(CTBSrls::ID_MEMBER, "113"), CTBSrls::ID_RELEASE, c.text);
    T_SRLS_D r;
    ASSERT_TRUE(Srls()->Get(2013, r));
    EXPECT_EQ(ok, c.stored != nullptr) << table->GetWarningText().str();
    EXPECT_EQ(std::string(r.szFlag, 3), c.stored ? c.stored : "101");
  }
  // This reads the warning of the last case, the empty text, so that case has to stay at the end
  // of the list.
  EXPECT_NE(table->GetWarningText().Find(Msg("IDS_TB_has_not_been_entered")), -1);
}

TEST_F(SrlsTest, APasteOverARowKeepsItsMemberAndAnUnknownSideIsRefused) {
  OpenWithRelease();
  const ROWCOL r = RowOf(CTBSrls::ID_MEMBER, "113");
  // The pasted member number is not used: the row's record changes.
  ASSERT_TRUE(table->PasteRecordsText("114\t011\t" + Msg("IDS_TB_SRLS_Right"), r, 1)) << LastMessage();
  T_SRLS_D rec;
  // Key 2013 is member 113, the row pasted over. Its flags and side are the pasted ones, and no
  // record appears for the pasted number 114.
  ASSERT_TRUE(Srls()->Get(2013, rec));
  EXPECT_EQ(std::string(rec.szFlag, 3), "011");
  EXPECT_EQ(rec.nSide, 2);
  EXPECT_FALSE(Srls()->Exist(2014));

  AfxUI::ClearRecords();
  // Member and flags are valid and equal to what the row holds, so the side is the only reason
  // left for the refusal.
  EXPECT_FALSE(table->PasteRecordsText("113\t011\tMiddle", r, 1));
  EXPECT_NE(LastMessage().find("Middle"), std::string::npos) << LastMessage();
  ASSERT_TRUE(Srls()->Get(2013, rec));
  // Still 2, the side stored by the first paste.
  EXPECT_EQ(rec.nSide, 2);
}

}  // namespace
