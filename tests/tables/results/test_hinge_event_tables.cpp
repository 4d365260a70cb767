// The hinge event tables (the pushover yield steps, the history yield
// times) and the pushover hinge-state counts, on the basic result fixture
// with hinges added here:
//   stories 1F (0 m), 2F (3 m), 3F (6 m); members 3 and 5 beams (201), 9 a
//   transfer girder (204) and 8 a brace (206) on 2F, 1 a column on 1F.
//   Pushover hinges: 3 at I and J, 9 at I (Ry, FEMA, points 0.002, 0.012,
//   0.016); column 1 (Ry, FEMA); brace 8 a truss hinge (Dx, FEMA); beam 5
//   an M-phi hinge at position 3 (Ry, multi-linear).
//   PO-X (key 1, 20 steps) and PO-Y (key 2, 30 steps); NTHX's hinge on
//   beam 3 first yields at 1.25 s.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CClassPPhgt.h"
#include "CClassPoas.h"
#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CNonlinearResult.h"
#include "../../support/HingeFixture.h"
#include "CTBCore.h"
#include "ResultSelection.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/nlth/CTBPostNLTHEventStepBeam.h"
#include "tables/results/pushover/CTBPostPOEventStepBeam.h"
#include "tables/results/pushover/CTBPostPOEventStepBrace.h"
#include "tables/results/pushover/CTBPsovHgst.h"
#include "tables/results/pushover/CTBPsovHgstM.h"

namespace {


void Replace(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

std::string Fixture() {
  std::ifstream in(ZYN_FIXTURE_DIR "/results_basic.json");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string t = ss.str();
  const std::vector<double> fema = {0.002, 0.012, 0.016};
  Replace(t, "\"pstor\": [", "\"pstor\": [{\"key\": 3, \"name\": \"3F\", \"mdulKey\": 1, \"level\": 6, \"height\": 3}, ");
  Replace(t, "\"pmemb\": [",
          "\"pmemb\": [{\"key\": 8, \"type\": 206, \"storKey\": 2, \"nodeI\": 1, \"nodeJ\": 4}, "
          "{\"key\": 9, \"type\": 204, \"storKey\": 2, \"nodeI\": 3, \"nodeJ\": 4}, ");
  Replace(t, R"("ppolc": [{"key": 1, "name": "PO-X", "incStep": 8}, {"key": 2, "name": "PO-Y", "prePolc": "1", "incStep": 5}])",
          R"("ppolc": [{"key": 1, "name": "PO-X", "incStep": 20}, {"key": 2, "name": "PO-Y", "incStep": 30}])");
  const std::string pphgt[] = {HingeRecordJson(1, 3, 0, 0, 0, 4, 2, 0, fema), HingeRecordJson(2, 3, 1, 0, 0, 4, 2, 0, fema),
                               HingeRecordJson(3, 9, 0, 0, 0, 4, 2, 0, fema), HingeRecordJson(4, 1, 0, 0, 0, 4, 1, 1, fema),
                               HingeRecordJson(5, 8, 0, 2, 0, 0, 2, 3, {0.001, 0.003, 0.005}),
                               HingeRecordJson(6, 5, 3, 1, 1, 4, 2, 0, {0.003, 0.006})};
  std::string tables = "\"results\": {\n  \"pphgt\": [";
  for (const std::string& h : pphgt) tables += (&h == pphgt ? "" : ",") + h;
  tables += "],\n  \"piehp\": [" + HingeRecordJson(1, 3, 0, 0, 0, 4, 2, 0, fema) + "],\n";
  Replace(t, "\"results\": {\n", tables);
  Replace(t, "\"cases\": [\n", R"("cases": [
   {"type": 17, "key": 1, "steps": [{"step": 20}], "hinges": [
      {"memb": 3, "loc": 0, "comp": 4, "steps": [[1, 0.001, 50, 0, 0.5, 0.08, 0, 0], [2, 0.0025, 100, 0.0005, 1.25, 0.2, 4, 0],
                                                 [4, 0.013, 100, 0.011, 6.5, 1.08, 5, 0]]},
      {"memb": 3, "loc": 1, "comp": 4, "steps": [[1, 0.0005, 20, 0, 0.25, 0.04, 0, 0]]},
      {"memb": 9, "loc": 0, "comp": 4, "steps": [[3, 0.003, 100, 0.001, 1.5, 0.25, 4, 0]]},
      {"memb": 1, "loc": 0, "comp": 4, "steps": [[5, 0.002, 100, 0, 1, 0.2, 4, 0]]},
      {"memb": 8, "loc": 0, "comp": 0, "steps": [[5, 0.001, 10, 0, 1, 0.2, 4, 0]]},
      {"memb": 5, "loc": 3, "comp": 4, "steps": [[5, 0.004, 80, 0.001, 1.33, 0.67, 1, 0]]}]},
   {"type": 17, "key": 2, "hinges": [
      {"memb": 3, "loc": 0, "comp": 4, "steps": [[5, 0.003, 100, 0.001, 1.5, 0.25, 4, 0], [30, 0.02, 100, 0.018, 10, 1.6, 7, 0]]}]},
   {"type": 29, "key": 1, "hinges": [
      {"memb": 3, "loc": 0, "comp": 4, "max": [0.004, 90, 0.001, 1.333, null], "tmax": [1.2, 1.2, 1.2, 1.2, null],
       "min": [-0.002, -70, 0, -0.667, null], "tmin": [0.6, 0.6, 0, 0.6, null], "state": [1, 0], "yield": [1.25, -1, -1]}]},
)");
  return t;
}

std::string Msg(const char* key) { return CMsgDll::LoadStr(key).str(); }

std::vector<UINT> Keys(const CArray<UINT>& a) { return std::vector<UINT>(a.vec().begin(), a.vec().end()); }

// The selection road: the dialog filled, the stories, cases, steps and
// components replaced (an empty vector leaves the dialog's choice), OK.
struct Choice {
  std::vector<UINT> stories, cases;
  std::vector<int> steps, comps;
  int nType = 17, nValueType = 0;
};
void Choose(CTBPostDS* ds, const Choice& c) {
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  ds->FillActiveCustom(&p);
  p.stories.chosenKeys.RemoveAll();
  for (UINT k : c.stories) p.stories.chosenKeys.Add(k);
  p.loadCases.chosenKeys.RemoveAll();
  p.loadCases.chosenTypes.RemoveAll();
  p.loadCases.chosenValueTypes.RemoveAll();
  for (UINT k : c.cases) {
    p.loadCases.chosenKeys.Add(k);
    p.loadCases.chosenTypes.Add((UINT)c.nType);
    p.loadCases.chosenValueTypes.Add(c.nValueType);
  }
  p.steps.chosen.RemoveAll();
  for (int s : c.steps) p.steps.chosen.Add(s);
  if (!c.comps.empty()) {
    p.custom.chosen.RemoveAll();
    for (int k : c.comps) p.custom.chosen.Add(k);
  }
  ds->ApplyActiveParam(&p);
}

class HingeEventTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString err;
    ASSERT_TRUE(doc.LoadModelFromText(Fixture(), err)) << err.str();
  }
  template <class T>
  T* Open() {
    return ReadOnCore(core, dynamic_cast<T*>(TBNewResult<T>()));
  }
  std::vector<std::string> Texts(CTBPostDS* ds, int n, int nFields) {
    std::vector<CString> cells((size_t)nFields);
    if (!ds->LoadResultRecord(n)) return {};
    ds->GetRecordTexts(cells.data());
    std::vector<std::string> out;
    for (const CString& c : cells) out.push_back(c.str());
    return out;
  }
  CDBDoc doc;
  CTBCore core;
};

// ---- event tables on injected results -------------------------------------

// Exposes the loaded lists, so a record can hold any value.
template <class Base>
struct EventProbe : Base {
  void Inject(const std::vector<std::vector<N_YLST_D>>& lists, int H, const std::vector<UINT>& cases,
              UINT nType = 17, int nValueType = 0) {
    this->m_pCaseYlst = std::make_unique<std::vector<CArray<N_YLST_D>>>();
    for (const auto& l : lists) {
      CArray<N_YLST_D>& a = this->m_pCaseYlst->emplace_back();
      for (const N_YLST_D& y : l) a.Add(y);
    }
    this->m_nHingeCount = H;
    this->m_aStoryKeys.RemoveAll();
    this->m_aStoryKeys.Add(2);
    this->m_aRecordKeys.RemoveAll();
    this->m_aRecordKeys.Add(3);
    for (UINT k : cases) {
      this->m_aLoadKeys.Add(k);
      this->m_aLoadTypes.Add(nType);
      this->m_aValueTypes.Add(nValueType);
    }
  }
};

N_YLST_D Yield(int memb, int type, int loc, double first0, double second4, double third5 = -1) {
  N_YLST_D y;
  y.strLoadName = "L";
  y.strStoryName = "2F";
  y.dLevel = 3.5;
  y.nMembNo = memb;
  y.nHingeType = type;
  y.nLocation = loc;
  y.dFirstYield[0] = first0;
  y.dSecondYield[4] = second4;
  y.dThirdYield[5] = third5;
  return y;
}

TEST_F(HingeEventTables, RecordNumbersMapToCaseWithinHingeAndStepsAreTruncated) {
  EventProbe<CTBPostPOEventStepBeam> ds;
  // Two cases, three hinges: hinge h of case i is member 10 i + h.
  std::vector<std::vector<N_YLST_D>> lists(2);
  for (int i = 0; i < 2; ++i)
    for (int h = 0; h < 3; ++h) lists[(size_t)i].push_back(Yield(10 * i + h, 0, 0, 12.7, -1.0));
  lists[0][1].dFirstYield[0] = -0.5;
  lists[0][2].dFirstYield[0] = 12.0;
  ds.Inject(lists, 3, {7, 9});
  ASSERT_EQ(ds.GetResultRecordCount(), 6);
  const int expected[6] = {0, 10, 1, 11, 2, 12};
  std::vector<CString> cells(19);
  for (int n = 1; n <= 6; ++n) {
    ASSERT_TRUE(ds.LoadResultRecord(n)) << n;
    EXPECT_EQ(ds.GetCurrentHinge().nMembNo, expected[n - 1]) << n;
    EXPECT_EQ(ds.GetCurrentLoadKey(), n % 2 ? 7u : 9u) << n;
  }
  EXPECT_FALSE(ds.LoadResultRecord(0));
  EXPECT_FALSE(ds.LoadResultRecord(7));
  // 12.7 shows 12, exactly -1.0 "-", -0.5 "0", 12.0 "12"; the bare case
  // key as the load order; the level "%15g".
  const std::pair<int, const char*> firstDx[] = {{1, "12"}, {3, "0"}, {5, "12"}};
  for (auto [n, text] : firstDx) {
    ASSERT_TRUE(ds.LoadResultRecord(n));
    ds.GetRecordTexts(cells.data());
    EXPECT_EQ(cells[5].str(), text) << n;
    EXPECT_EQ(cells[15].str(), "-");  // second yield of Ry
    EXPECT_EQ(cells[6].str(), "-");   // Dy never yields
    EXPECT_EQ(cells[17].str(), "7");
    EXPECT_EQ(cells[18].str(), "            3.5");
  }
  EXPECT_EQ(cells[2].str(), Msg("IDS_TB_PO_M_THETA"));
  EXPECT_EQ(cells[3].str(), Msg("IDS_TB_PHGE_PROP_IEnd"));
}

TEST_F(HingeEventTables, AShorterListGivesUnreadableRecordsAndUnknownHingesFreshTexts) {
  EventProbe<CTBPostPOEventStepBeam> ds;
  // The second case lists one hinge of three.
  ds.Inject({{Yield(1, 0, 1, 2, 3), Yield(2, 7, 0, 2, 3), Yield(3, 0, 2, 2, 3)}, {Yield(1, 0, 0, 4, 5)}}, 3, {1, 2});
  EXPECT_TRUE(ds.LoadResultRecord(2));
  EXPECT_FALSE(ds.LoadResultRecord(4));  // hinge 1 of the second case
  EXPECT_FALSE(ds.LoadResultRecord(6));
  EXPECT_EQ(ds.GetCurrentHinge().nMembNo, 1);  // the last record read stays
  std::vector<CString> cells(19);
  ASSERT_TRUE(ds.LoadResultRecord(1));
  ds.GetRecordTexts(cells.data());
  EXPECT_EQ(cells[3].str(), Msg("IDS_TB_PHGE_PROP_JEnd"));
  EXPECT_EQ(cells[4].str(), "L");
  // An unknown type, then an M-theta hinge at location 2: nothing of the
  // record before shows past what they write.
  ASSERT_TRUE(ds.LoadResultRecord(3));
  ds.GetRecordTexts(cells.data());
  EXPECT_EQ(cells[1].str(), "2");
  for (int i = 2; i < 19; ++i) EXPECT_EQ(cells[(size_t)i].str(), "") << i;
  ASSERT_TRUE(ds.LoadResultRecord(1));
  ds.GetRecordTexts(cells.data());
  ASSERT_TRUE(ds.LoadResultRecord(5));
  ds.GetRecordTexts(cells.data());
  EXPECT_EQ(cells[2].str(), Msg("IDS_TB_PO_M_THETA"));
  for (int i = 3; i < 19; ++i) EXPECT_EQ(cells[(size_t)i].str(), "") << i;
  // An empty first list: no record is readable.
  EventProbe<CTBPostPOEventStepBeam> empty;
  empty.Inject({{}, {Yield(1, 0, 0, 4, 5)}}, 1, {1, 2});
  EXPECT_FALSE(empty.LoadResultRecord(2));
}

TEST_F(HingeEventTables, HistoryTimesThreeLevelsAndTheLoadOrderKey) {
  EventProbe<CTBPostNLTHEventStepBeam> ds;
  N_YLST_D y = Yield(3, 1, 3, 1.25, 2.35, 4.5);
  ds.Inject({{y}}, 1, {1}, 29, -1);
  ASSERT_EQ(ds.FieldCount(), 25);
  std::vector<CString> cells(25);
  ASSERT_TRUE(ds.LoadResultRecord(1));
  ds.GetRecordTexts(cells.data());
  EXPECT_EQ(cells[2].str(), Msg("IDS_TB_PO_M_PHI"));
  EXPECT_EQ(cells[3].str(), "3" + Msg("IDS_TB_PO_POS"));
  EXPECT_EQ(cells[5].str(), "1.250000");
  EXPECT_EQ(cells[11].str(), "-");
  EXPECT_EQ(cells[15].str(), "2.350000");
  EXPECT_EQ(cells[22].str(), "4.500000");
  EXPECT_EQ(cells[23].str(), "8800001");  // 1 + 29 x 300000 + 100000 (minimum)
  EXPECT_EQ(cells[24].str(), "            3.5");
}

// ---- event tables on the fixture --------------------------------------------

TEST_F(HingeEventTables, PushoverYieldStepsOfTheFixtureWithTransferGirdersLoadedButNotOffered) {
  auto* ds = Open<CTBPostPOEventStepBeam>();
  EXPECT_EQ(ds->GetKind(), 104);
  EXPECT_EQ(ds->FieldCount(), 19);
  EXPECT_EQ(core.GetRecordCount(), 0);
  // The dialog: beams and sub-beams among all members, no transfer girder;
  // the first chosen list holds every beam-kind member, hinged or not.
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  EXPECT_EQ(Keys(p.objects.allKeys), (std::vector<UINT>{3, 5}));
  EXPECT_EQ(Keys(p.objects.chosenKeys), (std::vector<UINT>{3, 5, 9}));
  ds->FillActiveCustom(&p);
  EXPECT_EQ(p.custom.caption.str(), Msg("IDS_TB_POST_Component"));
  EXPECT_EQ(p.custom.chosen.GetSize(), 3);
  p.stories.chosenKeys.RemoveAll();
  p.stories.chosenKeys.Add(2);
  p.loadCases.chosenKeys.Add(1);
  p.loadCases.chosenTypes.Add(17);
  p.loadCases.chosenValueTypes.Add(0);
  ds->ApplyActiveParam(&p);
  // Beam 3 at I and J, girder 9, the M-phi hinge of beam 5.
  ASSERT_EQ(ds->GetHingeCount(), 4);
  ASSERT_EQ(core.GetRecordCount(), 4);
  std::map<std::string, std::vector<std::string>> byHinge;
  for (int n = 1; n <= 4; ++n) {
    const auto t = Texts(ds, n, 19);
    byHinge[t[1] + "/" + t[3]] = t;
  }
  const auto& i3 = byHinge["3/" + Msg("IDS_TB_PHGE_PROP_IEnd")];
  ASSERT_FALSE(i3.empty());
  EXPECT_EQ(i3[9], "2");   // Ry first yields at step 2 (0.0025 >= 0.002)
  EXPECT_EQ(i3[15], "4");  // and second at step 4
  EXPECT_EQ(i3[4], "PO-X");
  EXPECT_EQ(byHinge["9/" + Msg("IDS_TB_PHGE_PROP_IEnd")][9], "3");
  EXPECT_EQ(byHinge["3/" + Msg("IDS_TB_PHGE_PROP_JEnd")][9], "-");
  // Only Dx, Ry and Rz show, in both yield groups.
  for (int k = 0; k < 6; ++k) {
    const bool hidden = !(k == 0 || k == 4 || k == 5);
    EXPECT_EQ(core.IsColHidden(CTBCore::GridColOf(6 + k)), hidden) << k;
    EXPECT_EQ(core.IsColHidden(CTBCore::GridColOf(12 + k)), hidden) << k;
  }
  // A change of units keeps the component choice and the records.
  Choose(ds, {{2}, {1}, {}, {1}});
  EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(10)));
  EXPECT_FALSE(core.IsColHidden(CTBCore::GridColOf(7)));
  ds->UpdateUnit();
  EXPECT_EQ(ds->m_aCustomChosen.GetSize(), 1);
  EXPECT_EQ(ds->GetResultRecordCount(), 4);
  // A load without stories stops: H and the results stay, no records.
  Choose(ds, {{}, {1}, {}, {}});
  EXPECT_EQ(ds->GetHingeCount(), 4);
  EXPECT_EQ(ds->GetResultRecordCount(), 0);
}

TEST_F(HingeEventTables, BraceTableFindsTheTrussHingeAndTheHistoryHidesThreeGroups) {
  auto* brace = Open<CTBPostPOEventStepBrace>();
  Choose(brace, {{2}, {1, 2}, {}, {}});
  ASSERT_EQ(brace->GetHingeCount(), 1);
  ASSERT_EQ(core.GetRecordCount(), 2);
  auto t = Texts(brace, 1, 19);
  EXPECT_EQ(t[2], Msg("IDS_TB_RESULTVIEW_PO_TRUSS"));
  EXPECT_EQ(t[3], Msg("IDS_TB_PHGE_PROP_Center"));
  EXPECT_EQ(t[5], "5");  // Dx reaches 0.001 at step 5
  EXPECT_EQ(Texts(brace, 2, 19)[5], "-");  // PO-Y has no value of it

  CTBCore history;
  auto* ds = ReadOnCore(history, dynamic_cast<CTBPostNLTHEventStepBeam*>(TBNewResult<CTBPostNLTHEventStepBeam>()));
  EXPECT_EQ(ds->GetKind(), 136);
  // Every time column shows on a fresh table.
  for (int f = 6; f <= 23; ++f) EXPECT_FALSE(history.IsColHidden(CTBCore::GridColOf(f))) << f;
  Choose(ds, {{2}, {1}, {}, {1, 4}, 29, 1});
  ASSERT_EQ(history.GetRecordCount(), 1);
  t = Texts(ds, 1, 25);
  EXPECT_EQ(t[5 + 4], "1.250000");
  EXPECT_EQ(t[11 + 4], "-");
  EXPECT_EQ(t[23], "8700001");  // 1 + 29 x 300000 (maximum)
  for (int k = 0; k < 6; ++k)
    for (int g = 0; g < 3; ++g)
      EXPECT_EQ(history.IsColHidden(7 + 6 * g + k), !(k == 1 || k == 4)) << g << " " << k;
  // A change of units reruns the load and resets the choice to Dx, Ry,
  // Rz; the columns stay until the next selection.
  ds->UpdateUnit();
  EXPECT_EQ(ds->m_aCustomChosen.GetSize(), 3);
  EXPECT_TRUE(history.IsColHidden(7));
}

// ---- hinge-state counts -------------------------------------------------------

// (story, case, step, label, counts...) of one record's grid row t.
std::vector<std::string> GridRow(CTBCore& core, int nRecord, int t, int nCols) {
  std::vector<std::string> out;
  const ROWCOL r = core.GetFirstRecordRow() + (ROWCOL)(4 * nRecord + t);
  for (int c = 1; c <= nCols; ++c) out.push_back(core.GetValueRowCol(r, CTBCore::GridColOf(c)).str());
  return out;
}

TEST_F(HingeEventTables, StateCountsByStoryCaseAndReachedStepFourRowsARecord) {
  auto* ds = Open<CTBPsovHgst>();
  EXPECT_EQ(ds->FieldCount(), 34);
  EXPECT_EQ(core.GetRecRowCount(), 4);
  // Steps 5 and 30: PO-X (20 steps) reaches 5 only, PO-Y both.
  Choose(ds, {{2}, {1, 2}, {5, 30}, {}});
  ASSERT_EQ(core.GetRecordCount(), 3);
  const std::string S5 = CClassPoas::GetStepName(20, 5, 0, 1).str();
  // Story 2F at step 5 of PO-X: the three beam hinges elastic, the truss
  // hinge at B; no column or brace hinge on 2F: "-", the label stays.
  std::vector<std::string> beam = GridRow(core, 0, 0, 10), column = GridRow(core, 0, 1, 10),
                           brace = GridRow(core, 0, 2, 10), truss = GridRow(core, 0, 3, 10);
  EXPECT_EQ(beam, (std::vector<std::string>{"2F", "PO-X", S5, Msg("IDS_TB_HNGE_BEAM"), "3", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(column[3], Msg("IDS_TB_COMMON_Column"));
  EXPECT_EQ(brace, (std::vector<std::string>{"", "", "", Msg("IDS_TB_POSTDISP_Brace"), "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(truss[4], "0");
  EXPECT_EQ(truss[5], "1");
  // PO-Y: step 5 (beam 3 at B), step 30 (at CP).
  EXPECT_EQ(GridRow(core, 1, 0, 10)[5], "1");
  EXPECT_EQ(GridRow(core, 2, 0, 10)[8], "1");
  EXPECT_EQ(GridRow(core, 2, 0, 10)[2], CClassPoas::GetStepName(30, 30, 0, 1).str());
  // No chosen step: no pair, no row.
  Choose(ds, {{2}, {1, 2}, {}, {}});
  EXPECT_EQ(core.GetRecordCount(), 0);
}

TEST_F(HingeEventTables, TwoCasesThreeStoriesTwoStepsAndEachTablesOrder) {
  auto* fema = Open<CTBPsovHgst>();
  Choose(fema, {{1, 2, 3}, {1, 2}, {5, 6}, {}});
  ASSERT_EQ(core.GetRecordCount(), 12);
  EXPECT_EQ(core.GetRowCount(), core.GetFirstRecordRow() - 1 + 48);
  // Cases ascending, stories from the top down, steps ascending.
  std::vector<std::string> order;
  for (int p = 0; p < 12; ++p) {
    const auto r = GridRow(core, p, 0, 3);
    order.push_back(r[1] + " " + r[0]);
  }
  EXPECT_EQ(order[0], "PO-X 3F");
  EXPECT_EQ(order[2], "PO-X 2F");
  EXPECT_EQ(order[4], "PO-X 1F");
  EXPECT_EQ(order[6], "PO-Y 3F");
  CTBCore other;
  auto* multi = ReadOnCore(other, dynamic_cast<CTBPsovHgstM*>(TBNewResult<CTBPsovHgstM>()));
  EXPECT_EQ(multi->FieldCount(), 22);
  Choose(multi, {{1, 2, 3}, {1, 2}, {5, 6}, {}});
  ASSERT_EQ(other.GetRecordCount(), 12);
  // Cases descending, stories from the bottom up; the M-phi hinge of 2F
  // past its first yield at step 5 of PO-X.
  std::vector<std::string> first = GridRow(other, 0, 0, 7);
  EXPECT_EQ(first[0] + " " + first[1], "1F PO-Y");
  bool seen = false;
  for (int p = 0; p < 12; ++p) {
    const auto r = GridRow(other, p, 0, 7);
    if (r[0] == "2F" && r[1] == "PO-X" && r[2] == CClassPoas::GetStepName(20, 5, 0, 1).str()) {
      EXPECT_EQ(r, (std::vector<std::string>{"2F", "PO-X", r[2], Msg("IDS_TB_HNGE_BEAM"), "0", "1", "0"}));
      seen = true;
    }
  }
  EXPECT_TRUE(seen);
}

TEST_F(HingeEventTables, AnUnchangedSelectionKeepsItsStories) {
  auto* ds = Open<CTBPsovHgst>();
  // Steps 1 and 2 are also the keys of two members of 1F: the dialog must
  // not take them for members.
  Choose(ds, {{3}, {1}, {1, 2}, {}});
  EXPECT_EQ(core.GetRecordCount(), 2);
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  ds->FillActiveCustom(&p);
  EXPECT_EQ(Keys(p.stories.chosenKeys), (std::vector<UINT>{3}));
  EXPECT_EQ(p.steps.chosen.GetSize(), 2);
  ds->ApplyActiveParam(&p);
  EXPECT_EQ(Keys(ds->m_aStoryKeys), (std::vector<UINT>{3}));
  EXPECT_TRUE(ds->m_aRecordKeys.IsEmpty());
  EXPECT_EQ(ds->GetPairSteps().GetSize(), 2);
  EXPECT_EQ(core.GetRecordCount(), 2);
}

// Exposes the loaded lists, so a story or a step can be missing.
struct StateProbe : CTBPsovHgst {
  void Drop(size_t nCase, int nStories, int nSteps) {
    CArray<N_SHSS_D>& l = (*m_pCaseShss)[nCase];
    while (l.GetSize() > nStories) l.RemoveAt(l.GetSize() - 1);
    for (int i = 0; i < l.GetSize(); ++i)
      while (l[i].arrStep.GetSize() > nSteps) l[i].arrStep.RemoveAt(l[i].arrStep.GetSize() - 1);
  }
};

TEST_F(HingeEventTables, StoriesAndStepsMissingFromTheListsAreSkipped) {
  auto* ds = ReadOnCore(core, new StateProbe);
  Choose(ds, {{1, 2, 3}, {1, 2}, {5, 6}, {}});
  ASSERT_EQ(ds->GetRows().size(), 12u);
  ds->Drop(1, 1, 1);  // PO-Y: the first story at the first step only
  ds->BuildStateCountRecords();
  EXPECT_EQ(ds->GetRows().size(), 7u);
  ds->Drop(0, 0, 0);  // PO-X empty: nothing is built
  ds->BuildStateCountRecords();
  EXPECT_TRUE(ds->GetRows().empty());
}

}  // namespace
