// The material table: what a material shows, its dependent cells, and its
// record operations, driven through the property view and the grid.
#include <cstring>

#include "CMatlDB.h"
#include "PropViewHarness.h"

namespace {

using M = CTBMatl;

class MaterialTable : public PropTableTest<CTBMatl, 1> {
 protected:
  ROWCOL Row(UINT nKey) { return RowOf(*t, M::ID_KEY, std::to_string(nKey)); }
  std::string At(UINT nKey, int nColID) { return Cell(*t, Row(nKey), nColID); }
  std::vector<std::string> RowTexts(UINT nKey) {
    std::vector<std::string> v;
    for (int id = M::ID_NAME; id < M::ID_COUNT; ++id) v.push_back(At(nKey, id));
    return v;
  }
  static std::string None() { return Msg("IDS_TB_MATL_None").str(); }
  static std::string K() { return Msg("IDS_TB_MATL_KCI03_RC").str(); }
};

// Every field, doubles bit for bit.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameGroup(const T_MATL_ALL& a, const T_MATL_ALL& b) {
  return a.strCode == b.strCode && a.strGrade == b.strGrade && SameBits(a.dElast, b.dElast) &&
         SameBits(a.dPoisson, b.dPoisson) && SameBits(a.dThermal, b.dThermal) && SameBits(a.dDensity, b.dDensity) &&
         SameBits(a.dStrength1, b.dStrength1) && SameBits(a.dStrength2, b.dStrength2);
}
bool SameButName(const T_MATL_D& a, const T_MATL_D& b) {
  return a.strType == b.strType && SameGroup(a.all1, b.all1) && SameGroup(a.all2, b.all2) &&
         SameBits(a.dDamping, b.dDamping);
}

TEST_F(MaterialTable, RowsShowTypesCodesAndTheSecondGroupOfCompositesOnly) {
  Open("model_properties.json");
  const std::string n = None();
  struct Case {
    UINT key;
    std::vector<std::string> texts;  // name to damping
  } cases[] = {
      {1, {"C30", "RC", "GB50010", "C30", "3.0000e+07", "0.2", "1.0000e-05", "2.5000e+01", "", "", "", "", "", "", "0.05"}},
      {3, {"SRC Q355+C40", "SRC", "GB50017", "Q355", "2.0600e+08", "0.3", "1.2000e-05", "7.8500e+01", "GB50010", "C40",
           "3.2500e+07", "0.2", "1.0000e-05", "2.5000e+01", "0.04"}},
      {4, {"User 1", "User Defined", n, "", "7.0123e+07", "0.333333", "2.3457e-05", "2.6988e+01", "", "", "", "", "", "",
           "0.0312345"}},
      // A steel whose code is a concrete code shows no code and no grade.
      {5, {"Steel, concrete code", "Steel", n, "", "3.0000e+07", "0.2", "1.0000e-05", "2.5000e+01", "", "", "", "", "",
           "", "0.05"}},
      {7, {"Unknown type", Msg("IDS_TB_MATL_Error").str(), n, "", "0.0000e+00", "0", "0.0000e+00", "0.0000e+00", "", "",
           "", "", "", "", "0.05"}},
      // Not composite: the second group stays empty whatever it holds.
      {8, {"Concrete, second group", "RC", "GB50010", "C40", "3.2500e+07", "0.2", "1.0000e-05", "2.5000e+01", "", "",
           "", "", "", "", "0.05"}},
  };
  EXPECT_EQ(ColumnTexts(*t, M::ID_KEY), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  for (const Case& c : cases) EXPECT_EQ(RowTexts(c.key), c.texts) << c.key;

  // A code offers its grade, values come from it; without a code the
  // values are the material's own.
  struct State {
    UINT key;
    bool grade1, elast1, code2;
  } states[] = {{1, true, false, false}, {6, false, true, false}, {5, false, true, false}, {3, true, false, true}};
  for (const State& s : states) {
    EXPECT_EQ(Enabled(*t, Row(s.key), M::ID_GRADE1) != FALSE, s.grade1) << s.key;
    EXPECT_EQ(Enabled(*t, Row(s.key), M::ID_ELAST1) != FALSE, s.elast1) << s.key;
    EXPECT_EQ(Enabled(*t, Row(s.key), M::ID_CODE2) != FALSE, s.code2) << s.key;
  }
}

// A rename used to rebuild every field from the cells: rounded values, an
// emptied code that was shown as None, a zeroed second group.
TEST_F(MaterialTable, ARenameSendsOneModificationThatKeepsEveryOtherField) {
  Open("model_properties.json");
  for (UINT key : {1u, 3u, 4u, 5u, 8u}) {
    const T_MATL_D before = *Get<CClassMatl>()->Find(key);
    DB()->ClearTransactionLog();
    ASSERT_TRUE(t->SimulateEdit(Row(key), Col(*t, M::ID_NAME), "Renamed", FALSE)) << key;
    ASSERT_TRUE(t->CommitRecordEdit()) << key;
    auto calls = CallsOf("TR_Modify", CClassMatl::m_nClassID);
    ASSERT_EQ(calls.size(), 1u) << key;
    EXPECT_EQ(calls[0].keys, std::vector<UINT>{key});
    const T_MATL_D& after = *Get<CClassMatl>()->Find(key);
    EXPECT_EQ(after.strName, "Renamed");
    EXPECT_TRUE(SameButName(before, after)) << key;
    EXPECT_EQ(At(key, M::ID_NAME), "Renamed");
  }
}

TEST_F(MaterialTable, TypeAndCodeChangesSetTheDependentCells) {
  Open("model_properties.json");
  const ROWCOL r = Row(2);
  ASSERT_TRUE(Type(*t, r, M::ID_TYPE, "SRC"));
  // Both groups start from the start code (the first group's list keeps
  // the steel codes); no grade yet, so the library gives nothing.
  for (int g : {1, 2}) {
    const int code = M::GroupColumn(g);
    EXPECT_EQ(Cell(*t, r, code), K()) << g;
    EXPECT_EQ(Cell(*t, r, code + 1), "") << g;
    EXPECT_EQ(Cell(*t, r, code + 2), "0.0000e+00") << g;
    EXPECT_TRUE(Enabled(*t, r, code + 1)) << g;
    EXPECT_FALSE(Enabled(*t, r, code + 2)) << g;
  }
  EXPECT_TRUE(Enabled(*t, r, M::ID_CODE2));
  CGXStyle st;
  t->ComposeStyleRowCol(r, Col(*t, M::ID_CODE1), &st);
  EXPECT_NE(st.GetChoiceList().Find("GB50017"), -1);

  ASSERT_TRUE(Type(*t, r, M::ID_TYPE, "Steel"));
  EXPECT_EQ(Cell(*t, r, M::ID_CODE1), None());
  EXPECT_EQ(Cell(*t, r, M::ID_GRADE1), "");
  EXPECT_EQ(Cell(*t, r, M::ID_CODE2), "");
  EXPECT_EQ(Cell(*t, r, M::ID_GRADE2), None());
  for (int id = M::ID_ELAST2; id <= M::ID_DENSITY2; ++id) EXPECT_EQ(Cell(*t, r, id), "0.0");
  for (int id = M::ID_CODE2; id <= M::ID_DENSITY2; ++id) EXPECT_FALSE(Enabled(*t, r, id)) << id;
  t->CancelRecordEdit();

  // A composite's first code changes its own group only.
  const ROWCOL src = Row(3);
  ASSERT_TRUE(Type(*t, src, M::ID_CODE1, None().c_str()));
  EXPECT_EQ(Cell(*t, src, M::ID_GRADE1), "");
  EXPECT_TRUE(Enabled(*t, src, M::ID_ELAST1));
  EXPECT_TRUE(Enabled(*t, src, M::ID_CODE2));
  EXPECT_EQ(Cell(*t, src, M::ID_CODE2), "GB50010");
  t->CancelRecordEdit();
  EXPECT_TRUE(DB()->GetTransactionLog().empty());
}

TEST_F(MaterialTable, AGradeBringsItsFourValuesFromTheLibraryInTheCurrentUnits) {
  Open("model_properties.json");
  ASSERT_TRUE(Type(*t, Row(1), M::ID_GRADE1, "C50"));
  std::vector<std::string> values;
  for (int id = M::ID_ELAST1; id <= M::ID_DENSITY1; ++id) values.push_back(At(1, id));
  EXPECT_EQ(values, (std::vector<std::string>{"3.4500e+07", "0.2", "1.0000e-05", "2.5000e+01"}));
  EXPECT_EQ(At(1, M::ID_ELAST2), "");
  t->CancelRecordEdit();
  // The second group looks up concrete grades.
  ASSERT_TRUE(Type(*t, Row(3), M::ID_GRADE2, "C60"));
  EXPECT_EQ(At(3, M::ID_ELAST2), "3.6000e+07");
  t->CancelRecordEdit();

  doc->ChangeUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM);
  EXPECT_EQ(At(1, M::ID_ELAST1), "3.0000e+04");
  ASSERT_TRUE(Type(*t, Row(1), M::ID_GRADE1, "C50"));
  EXPECT_EQ(At(1, M::ID_ELAST1), "3.4500e+04");   // N/mm^2
  EXPECT_EQ(At(1, M::ID_DENSITY1), "2.5000e-05");  // N/mm^3
  t->CancelRecordEdit();
  ASSERT_TRUE(Type(*t, Row(2), M::ID_GRADE1, "Q235"));
  EXPECT_EQ(At(2, M::ID_ELAST1), "2.0600e+05");
  EXPECT_EQ(At(2, M::ID_THERMAL1), "1.2000e-05");
  t->CancelRecordEdit();
}

TEST_F(MaterialTable, AModificationMovesItsRowToItsSortedPlace) {
  Open("model_properties.json");
  T_MATL_D rec = *Get<CClassMatl>()->Find(2);
  rec.strName = "Moved";
  ASSERT_TRUE(Get<CClassMatl>()->TR_Modify(2, 20, rec));
  EXPECT_EQ(ColumnTexts(*t, M::ID_KEY), (std::vector<std::string>{"1", "3", "4", "5", "6", "7", "8", "20"}));
  EXPECT_EQ(At(20, M::ID_NAME), "Moved");
  EXPECT_EQ(At(20, M::ID_CODE1), "GB50017");
}

TEST_F(MaterialTable, ANonNumericDampingRatioIsRefused) {
  Open("model_properties.json");
  const ROWCOL r = Row(1);
  CString line = t->GetCopyTextRange(CGXRange(r, 1, r, t->GetColCount()));
  std::vector<std::vector<CString>> rows;
  CGXGridCore::ParseTabText(line, rows);
  ASSERT_EQ(rows.size(), 1u);
  rows[0][Col(*t, M::ID_DAMPING) - 1] = "abc";
  CString text;
  for (size_t i = 0; i < rows[0].size(); ++i) text += (i ? "\t" : "") + rows[0][i];
  AfxUI::ClearRecords();
  EXPECT_FALSE(t->PasteTextFromBuffer(text + "\r\n", CGXRange(r, 1)));
  EXPECT_NE(LastMessage().find(Msg("IDS_TB_INVALID_REAL_NUMBER").str()), std::string::npos) << LastMessage();
  EXPECT_TRUE(DB()->GetTransactionLog().empty());
  EXPECT_DOUBLE_EQ(Get<CClassMatl>()->Find(1)->dDamping, 0.05);
}

TEST_F(MaterialTable, RecordsParsedWithoutKeyGetNewKeysAndLibraryValues) {
  Open("model_properties.json");
  CArray<int> colMap;
  t->GetColumnMap(colMap);
  CPtrArray keys, records;
  for (const char* grade : {"C35", "C45"}) {
    CStringArray texts;
    texts.SetSize((int)t->GetColCount() + 1);
    std::vector<std::vector<CString>> rows;
    CGXGridCore::ParseTabText(t->GetCopyTextRange(CGXRange(Row(1), 1, Row(1), t->GetColCount())), rows);
    for (size_t c = 0; c < rows[0].size(); ++c) texts[(int)c + 1] = rows[0][c];
    texts[(int)Col(*t, M::ID_KEY)] = "";
    texts[(int)Col(*t, M::ID_GRADE1)] = grade;
    ASSERT_TRUE(t->ParseNewRecord(texts, colMap, keys, records));
  }
  EXPECT_TRUE(t->AddRecords(keys, records));
  t->FreeParsedRecords(keys, records);
  auto calls = CallsOf("TR_Add", CClassMatl::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].newKeys, (std::vector<UINT>{9, 10}));
  EXPECT_DOUBLE_EQ(Get<CClassMatl>()->Find(9)->all1.dElast, 3.15e7);
  EXPECT_DOUBLE_EQ(Get<CClassMatl>()->Find(10)->all1.dElast, 3.35e7);
  EXPECT_EQ(t->GetRecordRowCount(), 10u);
}

TEST_F(MaterialTable, ADoubleClickOpensTheEditorWhoseChangesComeBackAsRows) {
  Open("model_properties.json");
  ICmdDialog::ClearRequests();
  ICmdDialog::SetHandler([this](const CString& cls, void* pParam) {
    const UINT key = (UINT)(uintptr_t)pParam;
    T_MATL_D rec = *Get<CClassMatl>()->Find(key);
    rec.strName = "From the editor";
    rec.all1.strGrade = "C50";
    CTBMatl::FillRecordFromMatlDB(rec);
    return cls == "CModelPropMatlDlg" && Get<CClassMatl>()->TR_Modify(key, rec) ? IDOK : IDCANCEL;
  });
  t->SimulateDblClick(Row(1), Col(*t, M::ID_ELAST1));
  ASSERT_EQ(ICmdDialog::GetRequests().size(), 1u);
  EXPECT_EQ(ICmdDialog::GetRequests()[0].strClassName, "CModelPropMatlDlg");
  EXPECT_EQ(ICmdDialog::GetRequests()[0].nParamValue, 1u);
  EXPECT_EQ(At(1, M::ID_NAME), "From the editor");
  EXPECT_EQ(At(1, M::ID_ELAST1), "3.4500e+07");
  // The header opens nothing.
  t->SimulateDblClick(0, Col(*t, M::ID_NAME));
  EXPECT_EQ(ICmdDialog::GetRequests().size(), 1u);
}

TEST_F(MaterialTable, AMaterialInUseCannotBeDeletedOrRekeyed) {
  Open("model_basic.json");
  const int before = Get<CClassMatl>()->GetCount();
  CRowColArray rows;
  rows.Add(Row(51));
  AfxUI::ClearRecords();
  EXPECT_FALSE(t->DeleteRowsByKey(rows));
  EXPECT_NE(LastMessage().find("material 51 is used by"), std::string::npos) << LastMessage();
  EXPECT_EQ(Get<CClassMatl>()->GetCount(), before);
  EXPECT_EQ(t->GetRecordRowCount(), (ROWCOL)before);
  // Re-keying it in the grid is refused as well.
  ASSERT_TRUE(Type(*t, Row(51), M::ID_KEY, "59"));
  EXPECT_FALSE(t->CommitRecordEdit());
  EXPECT_TRUE(Get<CClassMatl>()->Exist(51));
}

}  // namespace
