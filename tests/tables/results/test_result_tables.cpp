// The result data-source bases and the nodal displacement table on the
// result fixture: load-case rows, selections, load-order keys, units, and
// the member bases' story and module rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "CCheckerCtrl.h"
#include "CDBDoc.h"
#include "CTBCore.h"
#include "CTBPrintPreview.h"
#include "ResultSelection.h"
#include "framework/CTBPostDS2.h"
#include "framework/CTBPostDSMemb2.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/nodes/CTBPostDisp.h"
#include "zyn_post.h"

namespace {

std::string Fixture(const char* name) { return std::string(ZYN_FIXTURE_DIR) + "/" + name; }

template <class T>
std::vector<T> Vec(const CArray<T>& a) {
  return std::vector<T>(a.GetData(), a.GetData() + a.GetSize());
}

// A document with the fixture's results and a displacement table on a core.
class DispTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString err;
    ASSERT_TRUE(doc.LoadModel(Fixture("results_basic.json").c_str(), err)) << err.str();
    ds = dynamic_cast<CTBPostDisp*>(TBNewResult<CTBPostDisp>());
    ASSERT_NE(ds, nullptr);
    core.SetDataSrc(ds);
    core.Initialize();
    ASSERT_TRUE(core.IsCoreInitialized());
    core.GetRecCtrl()->ReadRecords();
  }
  // Nodes 1-3 and two cases through the selection road.
  void Choose(std::vector<UINT> nodes, ChosenCases cases) { ChooseObjectsAndCases(ds, nodes, cases); }
  std::vector<std::string> Texts(int n) {
    std::vector<CString> t(9);
    EXPECT_EQ(ds->LoadResultRecord(n), 1);
    ds->GetRecordTexts(t.data());
    std::vector<std::string> out;
    for (const CString& s : t) out.push_back(s.str());
    return out;
  }
  CDBDoc doc;
  CTBCore core;
  CTBPostDisp* ds = nullptr;
};

TEST_F(DispTable, TwoCasesAndThreeNodesGiveSixRecordsSortedByLoadOrderThenNode) {
  EXPECT_EQ(ds->GetKind(), 1);
  EXPECT_EQ(ds->GetKeyType(), 1);
  EXPECT_EQ(ds->GetResultRecordCount(), 0);  // no load case chosen yet
  EXPECT_EQ(core.GetRecordCount(), 0);
  Choose({3, 4, 1}, {{2, 1, 2}, {1, 1, -1}});
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  EXPECT_EQ(ds->LoadResultRecord(0), 0);
  EXPECT_EQ(ds->LoadResultRecord(7), 0);
  // Record 3: the second node with the first case; 4: with the second.
  EXPECT_EQ(Texts(3), (std::vector<std::string>{"4", "LL", "0", "0", "0", "0", "0", "0", "300002"}));
  EXPECT_EQ(Texts(4), (std::vector<std::string>{"4", "DLmin", "1", "0", "-3", "0", "0", "0", "400001"}));
  EXPECT_EQ(Texts(1), (std::vector<std::string>{"3", "LL", "0.5", "0", "-1", "0", "0.25", "0", "300002"}));
  // A node without results for a case shows zeros; out of range changes nothing.
  EXPECT_EQ(ds->LoadResultRecord(99), 0);
  EXPECT_EQ(ds->m_nCurRec, 1);

  // Shown: load order ascending (LL single 300002, DL min 400001), then node.
  ASSERT_EQ(core.GetRecordCount(), 6);
  std::vector<std::pair<std::string, std::string>> shown;
  for (ROWCOL r = core.GetFirstRecordRow(); r <= core.GetRowCount(); ++r) {
    std::string node = core.GetValueRowCol(r, CTBCore::GridColOf(1)).str();
    shown.push_back({node, core.GetValueRowCol(r, CTBCore::GridColOf(2)).str()});
  }
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{
                       {"1", "LL"}, {"3", "LL"}, {"4", "LL"}, {"1", "DLmin"}, {"3", "DLmin"}, {"4", "DLmin"}}));
  // A redisplay keeps the narrowed node list: it never makes the records again.
  core.GetRecCtrl()->DisplayRecords();
  EXPECT_EQ(core.GetRecordCount(), 6);
  core.GetRecCtrl()->ReadRecords();  // a reread takes every node again
  EXPECT_EQ(core.GetRecordCount(), 8);
}

TEST_F(DispTable, TheValueTypePicksTheImageAndTheLoadOrder) {
  CPostCtrl* post = doc.GetPostCtrl();
  struct Case {
    int nValueType;
    int nSlots;  // bit 0 first image, 1 second, 2 third
    const char* order;
    const char* name;
  };
  for (const Case& c : {Case{0, 4, "500001", "DLall"}, Case{1, 1, "300001", "DLmax"}, Case{-1, 2, "400001", "DLmin"},
                        Case{2, 1, "300001", "DL"}, Case{5, 1, "0", "DL"}}) {
    SCOPED_TRACE(c.nValueType);
    Choose({3}, {{1, 1, c.nValueType}});
    post->EnableCallLog(TRUE);
    post->ClearCallLog();
    std::vector<std::string> t = Texts(1);
    post->EnableCallLog(FALSE);
    EXPECT_EQ(t[8], c.order);
    EXPECT_EQ(t[1], c.name);
    int nReads = 0;
    for (const CPostCall& call : post->GetCallLog())
      if (call.strCall == "GetDisp") {
        ++nReads;
        EXPECT_EQ(call.nSlots, c.nSlots);
        EXPECT_TRUE(call.bSelected);
        EXPECT_EQ(call.strComb, "DL");
      }
    EXPECT_EQ(nReads, 1);
  }
}

TEST_F(DispTable, ValuesShowFiveDecimalsAndFollowAUnitChange) {
  Choose({3}, {{1, 1, 2}});
  const ROWCOL row = core.GetFirstRecordRow(), dx = CTBCore::GridColOf(3), dz = CTBCore::GridColOf(5);
  EXPECT_EQ(core.GetColHdr()->GetTitleString(1, 3), "DX (m)");
  EXPECT_EQ(core.GetValueRowCol(1, dx), "DX (m)");
  EXPECT_EQ(core.GetColHdr()->GetTitleString(1, 6), "RX (rad)");
  EXPECT_EQ(core.GetDisplayTextRowCol(row, dx), "1.00000");
  EXPECT_EQ(core.GetDisplayTextRowCol(row, dz), "-2.00000");
  EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(9)));
  EXPECT_EQ(core.GetValueRowCol(row, CTBCore::GridColOf(9)), "300001");

  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  core.UpdateUnit();
  EXPECT_EQ(core.GetValueRowCol(1, dx), "DX (mm)");
  EXPECT_EQ(core.GetDisplayTextRowCol(row, dx), "1000.00000");
  EXPECT_EQ(core.GetDisplayTextRowCol(row, dz), "-2000.00000");
  EXPECT_EQ(core.GetRecordCount(), 1);  // the selection stays

  TBPrintTable pt;
  CTBPrintPreview::BuildPrintTable(&core, pt);
  ASSERT_EQ(pt.columns.size(), 8u);  // the load order is not printed
  EXPECT_EQ(pt.columns[2].strTitle, "DX (mm)");
  ASSERT_EQ(pt.rows.size(), 1u);
  EXPECT_EQ(pt.rows[0][2], "1000.00000");
}

// An output pass reads a lone case's rows once for its run of records: it
// writes what the cells show (read record by record through the result
// controller), a node missing from a case's rows included, and what it
// held does not outlive it: the next pass follows a change of units.
TEST_F(DispTable, AnOutputPassWritesWhatTheCellsShowAndHoldsNothingPastItsEnd) {
  Choose({3, 4}, {{2, 1, 2}, {1, 1, -1}});
  ASSERT_EQ(core.GetRecordCount(), 4);
  const std::vector<ROWCOL> cols = core.GetOutputColumns();
  auto shown = [&] {
    std::vector<std::vector<std::string>> rows;
    for (ROWCOL r = core.GetFirstRecordRow(); r <= core.GetRowCount(); ++r) {
      rows.emplace_back();
      for (ROWCOL c : cols) rows.back().push_back(core.GetDisplayTextRowCol(r, c).str());
    }
    return rows;
  };
  auto written = [&] {
    std::vector<std::vector<std::string>> rows;
    core.ForEachOutputRow(cols, [&](const std::vector<std::string_view>& texts) {
      rows.emplace_back(texts.begin(), texts.end());
    });
    return rows;
  };
  const auto cells = shown();
  EXPECT_EQ(written(), cells);
  EXPECT_EQ(cells[0][2], "0.50000");
  EXPECT_EQ(cells[1][2], "0.00000");  // node 4 has no LL row
  EXPECT_EQ(cells[3][4], "-3.00000");
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  core.UpdateUnit();
  const auto millimetres = written();
  EXPECT_EQ(millimetres, shown());
  EXPECT_EQ(millimetres[3][4], "-3000.00000");
}

// The sample's solver results: the node with the largest sway under the
// first static case shows five decimals, in metres and then in millimetres.
TEST(DispTableOnTheSample, ShowsTheSolversValuesWithFiveDecimalsInTheCurrentUnits) {
  ASSERT_TRUE(ZYN_tbLoadModule());
  CDBDoc doc;
  CString err;
  ASSERT_TRUE(doc.LoadModel(ZYN_SOURCE_DIR "/samples/tower.json", err)) << err.str();
  CPostCtrl* post = doc.GetPostCtrl();
  ASSERT_NE(post, nullptr);
  const CClassPStld* cases = doc.GetMDBCtrl()->GetDBPost()->Get<CClassPStld>();
  ASSERT_GT(cases->GetCount(), 0);
  const UINT nCase = cases->GetRecords().begin()->first;
  T_PLCOM_D comb;
  ASSERT_TRUE(post->MakeLoadComb(1, nCase, comb));
  post->SelectLoadComb(comb, 0, 0);
  UINT nNode = 0;
  double dMax = -1;
  for (const auto& kv : doc.GetMDBCtrl()->GetDBPost()->Get<CClassPNode>()->GetRecords()) {
    T_DISP_D d;
    if (post->GetDisp(kv.first, &d, nullptr, nullptr) && std::fabs(d.DX) > dMax) {
      dMax = std::fabs(d.DX);
      nNode = kv.first;
    }
  }
  ASSERT_GT(dMax, 0.0);

  auto* ds = dynamic_cast<CTBPostDisp*>(TBNewResult<CTBPostDisp>());
  ASSERT_NE(ds, nullptr);
  CTBCore core;
  core.SetDataSrc(ds);
  core.Initialize();
  core.GetRecCtrl()->ReadRecords();
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  p.objects.chosenKeys.RemoveAll();
  p.objects.chosenKeys.Add(nNode);
  p.loadCases.chosenKeys.RemoveAll();
  p.loadCases.chosenTypes.RemoveAll();
  p.loadCases.chosenValueTypes.RemoveAll();
  p.loadCases.chosenKeys.Add(nCase);
  p.loadCases.chosenTypes.Add(1);
  p.loadCases.chosenValueTypes.Add(2);
  ds->ApplyActiveParam(&p);
  ASSERT_EQ(core.GetRecordCount(), 1);
  const ROWCOL row = core.GetFirstRecordRow(), dx = CTBCore::GridColOf(3);
  post->SelectLoadComb(comb, 0, 0);
  T_DISP_D d;
  ASSERT_TRUE(post->GetDisp(nNode, &d, nullptr, nullptr));
  char want[64];
  std::snprintf(want, sizeof want, "%.5f", d.DX);
  EXPECT_EQ(core.GetDisplayTextRowCol(row, dx), want);

  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  core.UpdateUnit();
  EXPECT_NE(core.GetValueRowCol(1, dx).str().find("(mm)"), std::string::npos);
  post->SelectLoadComb(comb, 0, 0);
  ASSERT_TRUE(post->GetDisp(nNode, &d, nullptr, nullptr));
  std::snprintf(want, sizeof want, "%.5f", d.DX);
  EXPECT_EQ(core.GetDisplayTextRowCol(row, dx), want);
  EXPECT_GT(std::fabs(d.DX), 100 * dMax);  // millimetres now
}

// Printing and CSV take the displacements as numbers and format each once:
// every text of every record of the sample's solver results, in metres and
// in millimetres, is the one its cell shows (made from the record's texts).
TEST(DispTableOnTheSample, OutputRowsFormatTheNumbersAsTheCellsShowThem) {
  ASSERT_TRUE(ZYN_tbLoadModule());
  CDBDoc doc;
  CString err;
  ASSERT_TRUE(doc.LoadModel(ZYN_SOURCE_DIR "/samples/tower.json", err)) << err.str();
  auto* ds = dynamic_cast<CTBPostDisp*>(TBNewResult<CTBPostDisp>());
  ASSERT_NE(ds, nullptr);
  CTBCore core;
  core.SetDataSrc(ds);
  core.Initialize();
  core.GetRecCtrl()->ReadRecords();
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  p.objects.chosenKeys.Copy(p.objects.allKeys);
  p.loadCases.chosenKeys.RemoveAll();
  p.loadCases.chosenTypes.RemoveAll();
  p.loadCases.chosenValueTypes.RemoveAll();
  for (const auto& kv : doc.GetMDBCtrl()->GetDBPost()->Get<CClassPStld>()->GetRecords()) {
    p.loadCases.chosenKeys.Add(kv.first);
    p.loadCases.chosenTypes.Add(1);
    p.loadCases.chosenValueTypes.Add(2);
  }
  ds->ApplyActiveParam(&p);
  ASSERT_GT(core.GetRecordCount(), 100);
  const std::vector<ROWCOL> cols = core.GetOutputColumns();
  ASSERT_EQ(cols.size(), 8u);
  for (bool bMillimetres : {false, true}) {
    SCOPED_TRACE(bMillimetres);
    if (bMillimetres) {
      ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
      core.UpdateUnit();
    }
    ROWCOL r = core.GetFirstRecordRow();
    size_t nRows = 0, nWrong = 0;
    core.ForEachOutputRow(cols, [&](const std::vector<std::string_view>& texts) {
      for (size_t k = 0; k < cols.size(); ++k)
        if (texts[k] != core.GetDisplayTextRowCol(r, cols[k]).str() && ++nWrong <= 5)
          ADD_FAILURE() << "row " << r << " column " << cols[k] << ": " << texts[k];
      ++r;
      ++nRows;
    });
    EXPECT_EQ(nRows, (size_t)core.GetRecordCount());
    EXPECT_EQ(nWrong, 0u);
  }
}

// A model without results: nothing to list, and the selection road still
// works.
TEST(DispTableWithoutResults, ShowsAnEmptyTable) {
  ASSERT_TRUE(ZYN_tbLoadModule());
  CDBDoc doc;
  CString err;
  ASSERT_TRUE(doc.LoadModel(Fixture("model_basic.json").c_str(), err)) << err.str();
  ASSERT_EQ(doc.GetMDBCtrl()->GetDBPost(), nullptr);
  CTBCore core;
  auto* ds = dynamic_cast<CTBPostDisp*>(TBNewResult<CTBPostDisp>());
  core.SetDataSrc(ds);
  core.Initialize();
  core.GetRecCtrl()->ReadRecords();
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  EXPECT_TRUE(p.objects.allKeys.IsEmpty());
  p.loadCases.chosenKeys.Add(1);
  p.loadCases.chosenTypes.Add(1);
  p.loadCases.chosenValueTypes.Add(2);
  ds->ApplyActiveParam(&p);
  EXPECT_EQ(core.GetRecordCount(), 0);
  EXPECT_EQ(core.GetRowCount(), 1u);  // the header row alone
  T_PLCOM_D comb;
  EXPECT_EQ(MakePostLoadComb(&doc, 1, 1, comb), 0);
}

// ---- The bases -------------------------------------------------------------

TEST(PostDS, ResultKeysAreSixtyFourBitsAndLabelsFollowTheValueType) {
  ASSERT_TRUE(ZYN_tbLoadModule());
  struct Case {
    int first, second, vt;
    int64_t key;
  };
  for (const Case& c : {Case{7, 3, 0, 7 + 900000 + 200000}, Case{7, 3, -1, 7 + 900000 + 100000},
                        Case{7, 3, 1, 7 + 900000}, Case{7, 3, 2, 7 + 900000}, Case{7, 3, 5, 0},
                        Case{7, 10000, 1, 7 + 3000000000LL}, Case{99999, 10000, 0, 99999 + 3000200000LL}})
    EXPECT_EQ(CTBPostDS::MakeResultKey(c.first, c.second, c.vt), c.key) << c.first << " " << c.second << " " << c.vt;
  CTBPostDisp loadsTheLabels;  // every construction loads the value-type labels
  T_PLCOM_D dl;
  dl.strName = "DL";
  EXPECT_EQ(CTBPostDS::GetLoadCaseDisplayName(dl, 1, -1), "DLmin");
  EXPECT_EQ(CTBPostDS::GetLoadCaseDisplayName(dl, 1, 2), "DL");
  // A combination's sides are spelt as the selection dialog offers them.
  T_PLCOM_D env;
  env.strName = "ENV";
  struct Side {
    UINT nType;
    int nValueType;
    const char* name;
  };
  for (const Side& s : {Side{10, 1, "ENV(max)"}, Side{10, -1, "ENV(min)"}, Side{11, 0, "ENV(all)"}, Side{10, 2, "ENV"},
                        Side{10, 5, "ENV"}})
    EXPECT_EQ(CTBPostDS::GetLoadCaseDisplayName(env, s.nType, s.nValueType), s.name) << s.nType << " " << s.nValueType;
  EXPECT_EQ(CTBPostDS::GetValueTypeLabel(0), "all");
  EXPECT_EQ(CTBPostDS::GetValueTypeLabel(1), "max");
  EXPECT_TRUE(CTBPostDS::IsLoadCombType(10) && CTBPostDS::IsLoadCombType(11) && !CTBPostDS::IsLoadCombType(1));
}

TEST(PostDS, LoadStepPairsFollowTheFlags) {
  CTBPostDisp ds;
  auto pairs = [&] {
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < ds.m_aLoadSteps.GetSize(); ++i) v.push_back({ds.m_aLoadSteps[i].nLcIx, ds.m_aLoadSteps[i].nStep});
    return v;
  };
  // No chosen case: no pairs, steps {0}.
  ds.m_aSteps.Add(4);
  ds.MakeLoadStepList();
  EXPECT_TRUE(pairs().empty());
  EXPECT_EQ(Vec(ds.m_aSteps), std::vector<int>({0}));
  // Neither step flag: one (i, 0) per case; a pushover case too.
  for (UINT t : {1u, 17u, 10u}) {
    ds.m_aLoadKeys.Add(t);
    ds.m_aLoadTypes.Add(t);
    ds.m_aValueTypes.Add(2);
  }
  ds.m_aSteps.Add(5);
  ds.MakeLoadStepList();
  EXPECT_EQ(pairs(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(Vec(ds.m_aSteps), std::vector<int>({0}));
  // Pushover steps: only code 17 gets steps; with the extra-steps flag a
  // step above the maximum is taken as it is.
  ds.m_bPOSteps = 1;
  ds.m_bExtraSteps = 1;
  ds.m_aSteps.RemoveAll();
  ds.m_aSteps.Add(1);
  ds.m_aSteps.Add(9);
  ds.MakeLoadStepList();
  EXPECT_EQ(pairs(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {1, 9}, {2, 0}}));
  // All steps: every case with every step.
  ds.m_bAllSteps = 1;
  ds.MakeLoadStepList();
  EXPECT_EQ(pairs().size(), 6u);
  // Without the load-case list nothing changes.
  ds.m_bLoadCaseList = 0;
  ds.m_aLoadKeys.RemoveAll();
  ds.MakeLoadStepList();
  EXPECT_EQ(pairs().size(), 6u);
  EXPECT_EQ(Vec(ds.m_aSteps), std::vector<int>({1, 9}));
}

TEST(PostDS, TheSelectionRecordResetsAndTheApplyingFollowsItsFlags) {
  TB_ACTIVE_PARAM p;
  EXPECT_EQ(p.steps.defaultMode, 1);
  p.showObjects = p.showCustom = 1;
  p.stories.defaultMode = 4;
  p.objects.chosenKeys.Add(3);
  p.loadCases.labels.Add("x");
  p.steps.defaultMode = 3;
  p.Initialize();
  EXPECT_EQ(p.showObjects + p.showMembNames + p.showStories + p.showLoadCases + p.showParts + p.showSteps +
                p.showCustom,
            0);
  EXPECT_EQ(p.stories.defaultMode, 0);
  EXPECT_EQ(p.steps.defaultMode, 1);
  EXPECT_EQ(p.objects.chosenKeys.GetSize() + p.loadCases.labels.GetSize(), 0);

  // Neither load cases nor steps applied: the pairs are not rebuilt.
  CTBPostDisp ds;
  ds.m_aLoadSteps.Add(T_LCIX_STEP{4, 4});
  ds.m_aParts.Add(7);
  ds.ApplyActiveParam(&p);
  EXPECT_EQ(ds.m_aLoadSteps.GetSize(), 1);
  EXPECT_EQ(Vec(ds.m_aParts), std::vector<int>({7}));
  EXPECT_EQ(ds.DisplayRecords(), 0);  // no core
  // A table without object keys offers no objects.
  ds.m_nKeyType = 0;
  p.showObjects = p.showStories = 1;
  EXPECT_EQ(ds.FillActiveParam(&p), 1);
  EXPECT_EQ(p.showObjects, 0);
  EXPECT_EQ(p.showStories, 0);
  EXPECT_EQ(p.showLoadCases, 1);
}

// ---- Element-node and member bases ------------------------------------------------

class TestElemNodes : public CTBPostDS2 {
 public:
  void BuildColumnHeader() override {}
  void DeclareRecordFields() override {}
  int GetResultRecordCount() override { return 0; }
  void GetRecordTexts(CString*) override {}
  int LoadResultRecord(int) override { return 0; }
  void FillKeyList(CArray<UINT>&) override {}
  void ExpandElemNodes(CArray<UINT>& elems) override {
    for (int i = 0; i < elems.GetSize(); ++i) m_aElemNodes.Add(T_PELNO_K{elems[i], 100 + elems[i], 0});
  }
};

TEST(PostDS2, RecordKeysAreTheRunsOfElements) {
  TestElemNodes ds;
  for (auto [e, n] : {std::pair{5u, 1u}, {5u, 2u}, {7u, 3u}, {5u, 4u}}) ds.m_aElemNodes.Add(T_PELNO_K{e, n, 0});
  CArray<UINT> keys;
  ds.GetRecordKeys(keys);
  EXPECT_EQ(Vec(keys), std::vector<UINT>({5, 7, 5}));
  TB_ACTIVE_PARAM p;
  p.objects.chosenKeys.Add(9);
  ds.ApplyActiveKeys(&p);  // objects not shown: nothing changes
  EXPECT_EQ(ds.m_aElemNodes.GetSize(), 4);
  p.showObjects = 1;
  ds.ApplyActiveKeys(&p);
  ASSERT_EQ(ds.m_aElemNodes.GetSize(), 1);
  EXPECT_EQ(ds.m_aElemNodes[0].nNode, 109u);
}

class TestMembers : public CTBPostDSMemb2 {
 public:
  TestMembers() { m_aMembTypes.Add(101); }
  void BuildColumnHeader() override { m_pCore->GetColHdr()->SetRowColCount(1, 8); }
  void DeclareRecordFields() override {}
  void MakeRecords() override {
    ++nMade;
    FillKeyList(m_aRecordKeys);
  }
  int GetResultRecordCount() override { return (int)m_aRecordKeys.GetSize(); }
  void GetRecordTexts(CString*) override {}
  int LoadResultRecord(int n) override { return n >= 1 && n <= GetResultRecordCount(); }
  void AfterSetRecCount() override { m_pCore->InsertPrePostRows(1, 0); }
  int ReservedQuery() override { return 1; }
  int nMade = 0;
};

class MemberBases : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString err;
    ASSERT_TRUE(doc.LoadModel(Fixture("results_basic.json").c_str(), err)) << err.str();
    ds = new TestMembers;
    core.SetDataSrc(ds);
    core.Initialize();
    core.GetRecCtrl()->ReadRecords();
  }
  CDBDoc doc;
  CTBCore core;
  TestMembers* ds = nullptr;
};

TEST_F(MemberBases, StoriesOfListedMembersAndTheStoryFilter) {
  // Members 1 and 2 are columns (type 101) on story 1; member 3 a beam.
  EXPECT_EQ(Vec(ds->m_aRecordKeys), std::vector<UINT>({1, 2}));
  EXPECT_EQ(ds->HasModuleSelection(), 1);
  EXPECT_EQ(ds->GetSelectedModule(), 1);
  TB_ACTIVE_PARAM p;
  ds->m_bStoryFilter = 1;
  ASSERT_EQ(ds->FillActiveParam(&p), 1);
  EXPECT_EQ(p.showStories, 1);
  EXPECT_EQ(p.objects.kind, 3);
  EXPECT_EQ(Vec(p.objects.allKeys), std::vector<UINT>({1, 2}));
  ASSERT_EQ(p.stories.labels.GetSize(), 1);
  EXPECT_EQ(p.stories.labels[0], "Tower : 1F");
  EXPECT_EQ(Vec(p.stories.chosenKeys), std::vector<UINT>({1}));

  // Stories shown, objects not: every accepted member on the chosen stories.
  p.showObjects = 0;
  p.stories.chosenKeys.RemoveAll();
  p.stories.chosenKeys.Add(2);
  ds->ApplyActiveKeys(&p);
  EXPECT_TRUE(ds->m_aRecordKeys.IsEmpty());
  p.stories.chosenKeys.Add(1);
  ds->ApplyActiveKeys(&p);
  EXPECT_EQ(Vec(ds->m_aRecordKeys), std::vector<UINT>({1, 2}));
  // Objects shown with none chosen: none.
  p.showObjects = 1;
  p.objects.chosenKeys.RemoveAll();
  ds->ApplyActiveKeys(&p);
  EXPECT_TRUE(ds->m_aRecordKeys.IsEmpty());
}

TEST_F(MemberBases, StoriesAreListedBottomUpAndUnreadableOnesStayUnlabelled) {
  // Member 8 on story 2; member 9 on a story 3 whose module 9 is missing.
  CDataBase* db = doc.GetMDBCtrl()->GetDBPost();
  T_PSTOR_D st;
  st.strName = "3F";
  st.nMdulK = 9;
  st.dLevel = 6;
  st.dHeight = 3;
  ASSERT_TRUE(db->Get<CClassPStor>()->LoadRecord(3, st));
  for (auto [key, story] : {std::pair{8u, 2u}, {9u, 3u}}) {
    T_PMEMB_D m;
    m.nType = 101;
    m.nStorK = story;
    ASSERT_TRUE(db->Get<CClassPMemb>()->LoadRecord(key, m));
  }
  ds->m_aRecordKeys.RemoveAll();
  ds->m_aRecordKeys.Add(1);
  ds->m_aRecordKeys.Add(9);
  TB_ACTIVE_PARAM p;
  ds->FillActiveStories(&p);
  ASSERT_EQ(p.stories.labels.GetSize(), 2);
  EXPECT_EQ(p.stories.labels[0], "Tower : 1F");
  EXPECT_EQ(p.stories.labels[1], "Tower : 2F");
  EXPECT_EQ(Vec(p.stories.allKeys), std::vector<UINT>({1, 2}));
  EXPECT_EQ(Vec(p.stories.chosenKeys), std::vector<UINT>({1, 3}));
}

TEST_F(MemberBases, TheCheckerNarrowsMembersOnlyInTracerModeForItsTable) {
  CArray<UINT> keys;
  doc.SetTableID4Checker(33789);
  doc.GetChekCtrl()->AddTracedMemb(2);
  ds->FillKeyList(keys);
  EXPECT_EQ(Vec(keys), std::vector<UINT>({1, 2}));  // not in tracer mode
  doc.StartTracerMode();
  ds->FillKeyList(keys);
  EXPECT_EQ(Vec(keys), std::vector<UINT>({2}));
  doc.EnableChecker(FALSE);  // no checker: the walk stops, the rest stays
  ds->FillKeyList(keys);
  EXPECT_EQ(Vec(keys), std::vector<UINT>({1, 2}));
}

TEST_F(MemberBases, OnlyTheModuleCellRereadsTheRecords) {
  ULONG tt, ll, bb, rr;
  core.GetPreRecRange(tt, ll, bb, rr);
  const ROWCOL t = (ROWCOL)tt, l = (ROWCOL)ll;
  ASSERT_EQ(t, 2u);
  BOOL old = core.GetParam()->SetLockReadOnly(FALSE);
  core.SetValueRange(CGXRange(t, l + 2), "Tower");
  core.GetParam()->SetLockReadOnly(old);
  const int nMade = ds->nMade;
  for (auto [row, col] : {std::pair<ROWCOL, ROWCOL>{t, l + 2}, {t + 1, l + 5}, {t, l + 4}}) {
    T_TB_EVENT_D ev{1, row, col, nullptr};
    ds->OnEvent(&ev);
  }
  T_TB_EVENT_D style{2, t, l + 5, nullptr};
  ds->OnEvent(&style);
  EXPECT_EQ(ds->nMade, nMade);
  ds->m_nModuleKey = 0;
  T_TB_EVENT_D ev{1, t, l + 5, nullptr};
  ds->OnEvent(&ev);
  EXPECT_EQ(ds->nMade, nMade + 1);
  EXPECT_EQ(ds->m_nModuleKey, 1);
}

}  // namespace

namespace {

TEST(PostDSMemb2, SteelForcesBecomeBeamAndColumnForms) {
  T_FSTL_D src;
  src.nMemb = 12;
  src.nCount = 1;
  src.aEntries.SetSize(2);
  for (int e = 0; e < 2; ++e)
    for (int s = 0; s < 9; ++s)
      for (int k = 0; k < 6; ++k) src.aEntries[e].station[s].d[k] = 100 * e + 10 * s + k;
  src.aEntries[1].station[8].nFlag = 13;  // the design kind goes with its values
  src.aEntries[1].station[5].nFlag = 12;
  T_FBEM_TEMP_D beam;
  beam.aEntries.SetSize(5);
  beam.aEntries[0].pos[10].d[0] = 99;  // stale content goes with the reset
  CTBPostDSMemb2::CopyBeamForceTemp(src, beam);
  EXPECT_EQ(beam.nMemb, 12);
  ASSERT_EQ(beam.aEntries.GetSize(), 2);
  const double* p = beam.aEntries[1].pos[8].d;
  EXPECT_EQ(std::vector<double>(p, p + 5), std::vector<double>({180, 182, 183, 184, 185}));
  EXPECT_EQ(beam.aEntries[1].pos[8].nKind, 13);
  for (int pos : {9, 10}) {
    for (double v : beam.aEntries[0].pos[pos].d) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(beam.aEntries[0].pos[pos].nKind, 0);
  }

  T_FCOL_TEMP_D col;
  CTBPostDSMemb2::CopyColmForceTemp(src, col);
  ASSERT_EQ(col.aEntries.GetSize(), 2);
  p = col.aEntries[1].pos[5].d;
  EXPECT_EQ(std::vector<double>(p, p + 6), std::vector<double>({150, 151, 152, 153, 154, 155}));
  EXPECT_EQ(col.aEntries[1].pos[5].nKind, 12);
}

}  // namespace
