// Open tables against tables opened afresh, on the sample building; and
// every row of each table copied and pasted back, which must leave the
// model file as it was.
#include "CModelFile.h"
#include "TableDifferential.h"

namespace {

// The sample's model: only model tables are opened and edited here.
const std::string kTower = ZYN_SAMPLE_MODEL;

class TableDifferentialTest : public TableDifferential {};

TEST_F(TableDifferentialTest, OpenTablesEqualFreshTablesAfterEveryStep) { Run(kTower, 20261212u, 12); }

class CopyPasteRoundTrip : public TableHarness {};

TEST_F(CopyPasteRoundTrip, PastingEveryRowBackChangesNoField) {
  LoadFile(kTower);
  const std::string before = CModelFile::Write(*DB(), doc->GetUnitCtrl());
  for (const char* cls : {"CTBPont", "CTBMemb", "CTBMbbm", "CTBMtbm", "CTBAwop", "CTBFrsf", "CTBWssf", "CTBSflt",
                          "CTBSfmd", "CTBSfwb"}) {
    SCOPED_TRACE(cls);
    CTBCommonWnd* t = OpenClass(cls, 0);
    ASSERT_NE(t, nullptr);
    ASSERT_GT(t->GetRecordRowCount(), 0u);
    EXPECT_TRUE(t->PasteRecordsText(AllRowsText(*t), 1, 1)) << t->GetWarningText().str();
    EXPECT_EQ(CModelFile::Write(*DB(), doc->GetUnitCtrl()), before);
    CloseViews();
  }
}

}  // namespace
