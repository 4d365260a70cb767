// The eigenvalue tables on a twelve-mode fixture: per-mode texts, the
// marking of the last mode's cumulative participation whatever the sort and
// the analysis kind, the checker's highlight of the base period, and the
// mode shapes in the current length unit once modes are chosen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CClassEigv.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CTBCore.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/modes/CTBPostModeEigenVal.h"
#include "tables/results/modes/CTBPostModeEigenVec.h"
#include "tables/results/modes/CTBPostModeModalDir.h"
#include "tables/results/modes/CTBPostModeModalMas.h"

namespace {

constexpr COLORREF kBlue = 0xff0000, kRed = 0xff;

class ModalTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString err;
    ASSERT_TRUE(doc.LoadModel(ZYN_FIXTURE_DIR "/results_reac_modes.json", err)) << err.str();
  }
  // A core showing a new source of the class, its records read.
  template <class T>
  T* Show(CTBCore& core) {
    auto* ds = dynamic_cast<T*>(TBNewResult<T>());
    EXPECT_NE(ds, nullptr);
    core.SetDataSrc(ds);
    core.Initialize();
    core.GetRecCtrl()->ReadRecords();
    return ds;
  }
  void SetAnalysisKind(int nKind) {
    CClassEigv eigv;
    ASSERT_TRUE(eigv.ConnectToDB(doc.GetMDBCtrl()->GetModelDB()));
    T_EIGV_D rec;
    ASSERT_TRUE(eigv.Get(1, rec));
    rec.nType = nKind;
    ASSERT_TRUE(eigv.TR_Modify(1, rec));
  }
  std::vector<std::string> Row(CTBCore& core, int nPos) {
    std::vector<std::string> out;
    const ROWCOL r = core.GetFirstRecordRow() + (ROWCOL)nPos;
    for (ROWCOL c = 2; c <= core.GetColCount(); ++c) out.push_back(core.GetValueRowCol(r, c).str());
    return out;
  }
  // Grid row showing mode n.
  ROWCOL RowOfMode(CTBCore& core, int nMode) { return core.GetFirstRecordRow() + (ROWCOL)core.PositionOfRecord(nMode); }
  CDBDoc doc;
};

TEST_F(ModalTables, PerModeTablesShowTheirRecordsUnderTwoHeaderRows) {
  CTBCore freq, mass, dir;
  Show<CTBPostModeEigenVal>(freq);
  Show<CTBPostModeModalMas>(mass);
  CTBPostModeModalDir* pDir = Show<CTBPostModeModalDir>(dir);
  for (CTBCore* c : {&freq, &mass, &dir}) {
    EXPECT_EQ(c->GetRecordCount(), 12);
    EXPECT_EQ(c->GetHeaderRowCount(), 2);
    EXPECT_EQ(c->GetRowHeight(1), 32);
  }
  EXPECT_EQ(Row(freq, 1), (std::vector<std::string>{"2", "12.5663706143592", "2", "0.5", "1e-09"}));
  EXPECT_EQ(freq.GetDisplayTextRowCol(freq.GetFirstRecordRow() + 1, 3), "12.56637");
  EXPECT_EQ(freq.GetDisplayTextRowCol(freq.GetFirstRecordRow() + 1, 6), "1.0000e-09");
  EXPECT_EQ(Row(mass, 11), (std::vector<std::string>{"12", "0.5", "92.5", "0.5", "88", "0", "0", "0", "0", "0", "0",
                                                     "10", "120"}));
  EXPECT_EQ(mass.GetValueRowCol(1, 3), "Translation X");
  EXPECT_EQ(mass.GetValueRowCol(2, 3), "Mass(%)");
  EXPECT_EQ(mass.GetValueRowCol(2, 4), "Sum(%)");
  EXPECT_EQ(Row(dir, 0), (std::vector<std::string>{"1", "0.9", "0.1", "0", "0", "0", "0.05"}));
  EXPECT_EQ(dir.GetValueRowCol(1, 8), "Rotation Z");

  // A failed read gives 0 and leaves the values cleared.
  doc.GetPostCtrl()->FailNext("GetEiMdrf");
  EXPECT_EQ(pDir->LoadResultRecord(3), 0);
  EXPECT_EQ(pDir->m_Mdrf.dFactor[0], 0.0);
  EXPECT_EQ(pDir->LoadResultRecord(13), 0);
}

// Twelve modes reaching 92.5 % in TX, 88.0 % in TY and 120 % in RZ.
TEST_F(ModalTables, TheLastModesCumulativeSumsAreMarkedWhateverTheSortAndKind) {
  struct Case {
    int nKind;
    COLORREF tx, ty, rz;
  };
  // Ritz vectors hold the sums against 90; any other kind against the
  // result database's target, 85 in the fixture.
  for (const Case& c : {Case{1, kBlue, kRed, kBlue}, Case{0, kBlue, kBlue, kBlue}, Case{2, kBlue, kBlue, kBlue}}) {
    SCOPED_TRACE(c.nKind);
    SetAnalysisKind(c.nKind);
    CTBCore core;
    auto* ds = Show<CTBPostModeModalMas>(core);
    EXPECT_EQ(ds->m_dTarget, 85.0);
    for (int bAscending : {1, 0}) {
      core.GetSort()->RemoveAll();
      core.GetSort()->AddSortInfo(1, bAscending);
      core.SortRecords();
      const ROWCOL last = RowOfMode(core, 12);
      EXPECT_EQ(last, bAscending ? core.GetFirstRecordRow() + 11 : core.GetFirstRecordRow());
      const std::pair<ROWCOL, COLORREF> marked[] = {{4, c.tx}, {6, c.ty}, {14, c.rz}};
      for (auto [col, color] : marked) {
        const CGXStyle& st = core.LookupStyleRowCol(last, col);
        EXPECT_EQ(st.GetTextColor(), color) << col;
        EXPECT_EQ(st.GetFont().GetWeight(), 700) << col;
      }
      // Other rows and other columns stay as they are.
      EXPECT_NE(core.LookupStyleRowCol(RowOfMode(core, 11), 4).GetFont().GetWeight(), 700);
      EXPECT_NE(core.LookupStyleRowCol(last, 5).GetFont().GetWeight(), 700);
    }
  }
}

TEST_F(ModalTables, ThePeriodIsMarkedOnlyWhileTheCheckerTracesItAndTracingEndsWithTheTable) {
  auto core = std::make_unique<CTBCore>();
  Show<CTBPostModeEigenVal>(*core);
  EXPECT_NE(core->LookupStyleRowCol(3, 5).GetTextColor(), kRed);
  doc.SetCheckMode(57);
  doc.StartTracerMode();
  EXPECT_NE(core->LookupStyleRowCol(3, 5).GetTextColor(), kRed);
  doc.SetCheckMode(CTBPostModeEigenVal::kBaseCycleCheck);
  EXPECT_EQ(core->LookupStyleRowCol(3, 5).GetTextColor(), kRed);
  EXPECT_NE(core->LookupStyleRowCol(4, 5).GetTextColor(), kRed);
  EXPECT_NE(core->LookupStyleRowCol(3, 4).GetTextColor(), kRed);
  const int nEnds = doc.GetTracerEndCount();
  core.reset();
  EXPECT_EQ(doc.GetTracerEndCount(), nEnds + 1);
  EXPECT_FALSE(doc.IsTracerMode());
}

TEST_F(ModalTables, ModeShapesAppearOnceModesAreChosenInTheCurrentLengthUnit) {
  CTBCore core;
  auto* ds = Show<CTBPostModeEigenVec>(core);
  EXPECT_EQ(core.GetRecordCount(), 0);
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  EXPECT_EQ(p.showLoadCases, 0);
  ASSERT_EQ(p.showSteps, 1);
  p.objects.chosenKeys.RemoveAll();
  p.objects.chosenKeys.Add(1);
  p.objects.chosenKeys.Add(2);
  p.steps.chosen.RemoveAll();
  p.steps.chosen.Add(2);
  p.steps.chosen.Add(1);
  ds->ApplyActiveParam(&p);
  ASSERT_EQ(core.GetRecordCount(), 4);
  // Sorted by mode, then node; the mode shows as a whole number.
  EXPECT_EQ(Row(core, 0), (std::vector<std::string>{"1", "1", "0.002", "0.001", "0", "0", "0", "0.0003"}));
  EXPECT_EQ(core.GetDisplayTextRowCol(core.GetFirstRecordRow() + 2, 3), "2");
  EXPECT_EQ(Row(core, 3), (std::vector<std::string>{"2", "2", "0.004", "0", "0", "0.0001", "0", "0"}));

  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  EXPECT_EQ(ds->GetLengthFactor(), 1000.0);
  core.UpdateUnit();
  EXPECT_EQ(core.GetValueRowCol(core.GetFirstRecordRow(), 4), "2");
  EXPECT_EQ(core.GetValueRowCol(core.GetFirstRecordRow(), 9), "0.0003");  // rotations stay
  // A new reading of the records forgets the chosen modes.
  core.GetRecCtrl()->ReadRecords();
  EXPECT_EQ(core.GetRecordCount(), 0);
}

}  // namespace
