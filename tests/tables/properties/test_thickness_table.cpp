// The thickness table: texts, edits, pastes and its record operations,
// driven through the property view and the grid.
#include "PropViewHarness.h"

namespace {

using H = CTBThik;

class ThicknessTable : public PropTableTest<CTBThik, 3> {
 protected:
  ROWCOL Row(const char* name) { return RowOf(*t, H::ID_NAME, name); }
  // Texts (by grid column, as the framework hands them) of a new row.
  CStringArray NewTexts(const char* name, const char* thik) {
    CStringArray texts;
    texts.SetSize((int)t->GetColCount() + 1);
    texts[(int)Col(*t, H::ID_NAME)] = name;
    texts[(int)Col(*t, H::ID_THICKNESS)] = thik;
    return texts;
  }
};

TEST_F(ThicknessTable, ShowsNameAndThicknessWithTheKeyHidden) {
  Open("model_properties.json");
  EXPECT_TRUE(t->IsColHidden(Col(*t, H::ID_KEY)));
  EXPECT_EQ(ColumnTexts(*t, H::ID_NAME), (std::vector<std::string>{"T250", "Third", "W300 sandwich"}));
  EXPECT_EQ(ColumnTexts(*t, H::ID_THICKNESS), (std::vector<std::string>{"0.25", "0.333333333333333", "0.3"}));
  // Four new-row texts for the two columns after the key.
  ASSERT_EQ(t->GetDefaultColTexts()->GetSize(), 4);
  EXPECT_EQ(t->GetDefaultColText(1), Msg("IDS_TB_THIK_INOUT_SAME"));
}

TEST_F(ThicknessTable, ARenameKeepsTheFieldsTheTableDoesNotShow) {
  Open("model_properties.json");
  ASSERT_TRUE(t->SimulateEdit(Row("W300 sandwich"), Col(*t, H::ID_NAME), "W300", FALSE));
  ASSERT_TRUE(t->CommitRecordEdit());
  const T_THIK_D& r = *Get<CClassThik>()->Find(3);
  EXPECT_EQ(r.strName, "W300");
  EXPECT_EQ(r.nInOut, 1);
  EXPECT_EQ(r.dThikIn, 0.1);
  EXPECT_EQ(r.dThikOut, 0.2);
  EXPECT_EQ(r.dThik, 0.3);
  // A third is kept exactly although the cell shows 15 digits.
  ASSERT_TRUE(t->SimulateEdit(Row("Third"), Col(*t, H::ID_NAME), "One third", FALSE));
  ASSERT_TRUE(t->CommitRecordEdit());
  EXPECT_EQ(Get<CClassThik>()->Find(2)->dThik, 0.3333333333333333);
  EXPECT_EQ(Get<CClassThik>()->Find(2)->nType, 1);
}

// Records without a key (the key column is hidden) used to go to the
// database as key 0 and be refused.
TEST_F(ThicknessTable, RecordsWithoutKeyGetConsecutiveNewKeys) {
  Open("model_properties.json");
  CArray<int> colMap;
  t->GetColumnMap(colMap);
  CPtrArray keys, records;
  CStringArray a = NewTexts("S100", "0.1"), b = NewTexts("S110", "0.11");
  ASSERT_TRUE(t->ParseNewRecord(a, colMap, keys, records));
  ASSERT_TRUE(t->ParseNewRecord(b, colMap, keys, records));
  EXPECT_TRUE(t->AddRecords(keys, records));
  t->FreeParsedRecords(keys, records);
  auto calls = CallsOf("TR_Add", CClassThik::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].newKeys, (std::vector<UINT>{4, 5}));
  EXPECT_EQ(ColumnTexts(*t, H::ID_NAME), (std::vector<std::string>{"T250", "Third", "W300 sandwich", "S100", "S110"}));
}

TEST_F(ThicknessTable, ARowWithoutNameAndThicknessGetsOneLinePerColumn) {
  Open("model_properties.json");
  CArray<int> colMap;
  t->GetColumnMap(colMap);
  CPtrArray keys, records;
  CStringArray texts = NewTexts("", "");
  EXPECT_FALSE(t->ParseNewRecord(texts, colMap, keys, records));
  t->FreeParsedRecords(keys, records);
  keys.RemoveAll();
  records.RemoveAll();
  const CString miss = Msg("IDS_TB_has_not_been_entered");
  EXPECT_EQ(t->GetWarningText(), Msg("IDS_TB_THIK_NAME") + ": " + miss + "\n" + Msg("IDS_TB_THIK_Thickness") + ": " + miss);
  CStringArray bad = NewTexts("S1", "thin");
  EXPECT_FALSE(t->ParseNewRecord(bad, colMap, keys, records));
  t->FreeParsedRecords(keys, records);
  EXPECT_EQ(t->GetWarningText(), Msg("IDS_TB_INVALID_REAL_NUMBER"));
}

TEST_F(ThicknessTable, AThicknessInUseCannotBeDeleted) {
  Open("model_basic.json");
  CRowColArray rows;
  rows.Add(Row("W200"));
  AfxUI::ClearRecords();
  EXPECT_FALSE(t->DeleteRowsByKey(rows));
  EXPECT_NE(LastMessage().find("thickness 71 is used by"), std::string::npos) << LastMessage();
  EXPECT_TRUE(Get<CClassThik>()->Exist(71));
  EXPECT_EQ(t->GetRecordRowCount(), 3u);
}

TEST_F(ThicknessTable, ADoubleClickOpensTheThicknessEditor) {
  Open("model_properties.json");
  ICmdDialog::ClearRequests();
  t->SimulateDblClick(Row("Third"), Col(*t, H::ID_THICKNESS));
  ASSERT_EQ(ICmdDialog::GetRequests().size(), 1u);
  EXPECT_EQ(ICmdDialog::GetRequests()[0].strClassName, "CModelPropThikDlg");
  EXPECT_EQ(ICmdDialog::GetRequests()[0].nParamValue, 2u);
  ICmdDialog::ClearRequests();
}

}  // namespace
