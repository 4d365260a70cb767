// The K factors by physical member (CTBPKfac) beside the model-side table,
// on model_basic.json with a design database made here: a physical member
// per member that has parts (the part's pmembKey is the member number),
// typed as its member, all "C" but the brace 110 ("S") and the column 119
// ("SRC").
#include "CClassPMemb.h"
#include "afxui.h"
#include "tables/model/design_params/CTBKfac.h"
#include "tables/model/design_params/CTBPKfac.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;

struct PKfacTest : TableTest<CTBPKfac> {
  void OpenWithDesign() {
    Load("model_basic.json");
    CDataBase* post = doc->GetMDBCtrl()->CreateDBPost();
    for (const auto& [k, part] : Get<CClassPrel>()->GetRecords()) {
      const T_MEMB_D* m = Get<CClassMemb>()->Find(part.nMembK);
      T_PMEMB_D pm;
      pm.nType = m->nType;
      pm.nStorK = m->nStorK;
      pm.strMatlType = m->nNo == 110 ? "S" : m->nNo == 119 ? "SRC" : "C";
      post->Get<CClassPMemb>()->LoadRecord(part.nPMembK, pm);
    }
    OpenTable();
  }
};

TEST_F(PKfacTest, RowsNameThePhysicalMemberAndShareEditsWithTheModelTable) {
  OpenWithDesign();
  // One row per part, by physical member then key; no Part column.
  EXPECT_EQ(ColumnTexts(CTBPKfac::ID_MEMBER), (Texts{"101", "102", "102", "103", "104", "104", "104", "105", "108",
                                                     "109", "110", "111", "113", "114", "114", "115", "118", "119"}));
  EXPECT_EQ(table->GetColCount(), (ROWCOL)CTBPKfac::ID_COUNT);
  EXPECT_EQ(Cell(RowOf(CTBPKfac::ID_KEY, "4003"), CTBPKfac::ID_KY), "1.1");

  // An edit here shows in the open model table in the same update, and
  // the reverse.
  auto& kfac = TableHarness::OpenTable<CTBKfac>();
  ASSERT_TRUE(EditRow(RowOf(CTBPKfac::ID_KEY, "4003"), CTBPKfac::ID_KZ, "=3/2"));
  EXPECT_EQ(Get<CClassKfac>()->Find(4003)->dKz, 1.5);
  EXPECT_EQ(TableHarness::Cell(kfac, TableHarness::RowOf(kfac, CTBKfac::ID_KEY, "4003"), CTBKfac::ID_KZ), "1.5");
  const ROWCOL r = TableHarness::RowOf(kfac, CTBKfac::ID_KEY, "4001");
  ASSERT_TRUE(kfac.SimulateEdit(r, TableHarness::Col(kfac, CTBKfac::ID_KY), "2.25", FALSE));
  ASSERT_TRUE(kfac.CommitRecordEdit());
  EXPECT_EQ(Cell(RowOf(CTBPKfac::ID_KEY, "4001"), CTBPKfac::ID_KY), "2.25");

  // A deleted divided column takes its parts' rows from both tables.
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(2002));
  EXPECT_EQ(RowOf(CTBPKfac::ID_KEY, "4002") + RowOf(CTBPKfac::ID_KEY, "4003"), 0u);
  EXPECT_EQ(TableHarness::RowOf(kfac, CTBKfac::ID_KEY, "4002"), 0u);
}

TEST_F(PKfacTest, BadInputAndDeletionAreRefusedWithAMessageAndChangeNothing) {
  OpenWithDesign();
  const std::string before = CModelFile::Write(*DB(), nullptr).c_str();
  struct Case {
    int nColID;
    const char* text;
    std::string message;
  };
  CString unknown;
  unknown.Format(Msg("IDS_TB_PMEMB_UNKNOWN"), 9999);
  const Case cases[] = {
      {CTBPKfac::ID_MEMBER, "9999", unknown.str()},
      {CTBPKfac::ID_MEMBER, "103", Msg("IDS_TB_KFAC_Wrong_MemberType").str()},   // a beam
      {CTBPKfac::ID_KY, "abc", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(table->ValidateCellText(c.text, c.nColID));
    if (!c.message.empty()) EXPECT_EQ(table->GetWarningText().str(), c.message);
  }
  // Deletion names the table where records are deleted.
  CRowColArray rows;
  rows.Add(1);
  EXPECT_FALSE(table->DeleteRecords(rows));
  CString refused;
  refused.Format(Msg("IDS_TB_TWIN_DELETE_REFUSED"), Msg("IDB_TB_PREVIEW_Kfac").GetString());
  EXPECT_EQ(table->GetWarningText(), refused);
  // No row is added: a new row, or rows pasted past the last.
  EXPECT_FALSE(table->AddRecord(table->GetRecordRowCount()));
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_DESIGN_NO_NEW_ROWS"));
  const ROWCOL nLast = table->GetRecordRowCount();
  const CString line = TableHarness::TabLine(TableHarness::RowCells(*table, nLast));
  AfxUI::ClearRecords();
  EXPECT_FALSE(table->PasteTextFromBuffer(line + "\n" + line + "\n", CGXRange(nLast, 1)));
  EXPECT_EQ(CModelFile::Write(*DB(), nullptr).c_str(), before);
  EXPECT_EQ(table->GetRecordRowCount(), nLast);
}

}  // namespace
