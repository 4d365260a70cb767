// The result view's candidate lists: the builders' entries, labels and
// default sets, the dispatcher per view kind, steps and positions per
// worksheet, and combinations holding seismic components.
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "CClassLcct.h"
#include "CClassPLcom.h"
#include "CPostCtrl.h"
#include "PostViewTestSupport.h"
#include "framework/TB_ACTIVE_PARAM.h"

namespace {

using Entry = std::tuple<UINT, UINT, int>;  // key, load-type code, value type

std::vector<Entry> All(const TB_ACTIVE_PARAM& p) {
  std::vector<Entry> v;
  for (int i = 0; i < p.loadCases.allKeys.GetSize(); ++i)
    v.emplace_back(p.loadCases.allKeys[i], p.loadCases.allTypes[i], p.loadCases.allValueTypes[i]);
  return v;
}
std::vector<Entry> Defaults(const TB_ACTIVE_PARAM& p) {
  std::vector<Entry> v;
  for (int i = 0; i < p.loadCases.defaultKeys.GetSize(); ++i)
    v.emplace_back(p.loadCases.defaultKeys[i], p.loadCases.defaultTypes[i], p.loadCases.defaultValueTypes[i]);
  return v;
}
std::vector<std::string> Strings(const CStringArray& a) {
  std::vector<std::string> v;
  for (int i = 0; i < a.GetSize(); ++i) v.push_back(a[i].str());
  return v;
}
template <class T>
std::vector<int> Ints(const CArray<T>& a) {
  return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}

// The list fixture: static cases of types D, L, W, E, T, CS, EP; spectrum
// cases of kind 2 and performance; combinations of every filtered kind.
class PostListTest : public PostViewTest {
 protected:
  void SetUp() override {
    PostViewTest::SetUp();
    CString strError;
    ASSERT_TRUE(doc.LoadModel(ZYN_FIXTURE_DIR "/results_lists.json", strError)) << strError.str();
    doc.SetModePost();
  }
  TB_ACTIVE_PARAM& Fresh() {
    param.Initialize();
    return param;
  }
  TB_ACTIVE_PARAM param;
};

const std::vector<Entry> kStatic = {{1, 1, 2}, {2, 1, 2}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}, {6, 1, 2}, {9, 1, 2}};

TEST_F(PostListTest, StaticCaseBuildersLeaveOutSpecialTypesAndFilterByType) {
  CTBPostView* pView = Open(2);
  TB_ACTIVE_PARAM& p = Fresh();
  pView->GetAllStld(&doc, 0, &p, 0);
  EXPECT_EQ(All(p), kStatic);  // CS (7) and EP (8) never listed
  EXPECT_EQ(Strings(p.loadCases.labels), (std::vector<std::string>{"DL", "LL", "WX", "EX", "EY", "TMP", "D2"}));
  EXPECT_TRUE(Defaults(p).empty());

  pView->GetPartStld(&doc, 0, &Fresh(), "E", 1);
  EXPECT_EQ(All(param), (std::vector<Entry>{{4, 1, 2}, {5, 1, 2}}));
  EXPECT_EQ(Defaults(param), All(param));
  pView->GetPartStld(&doc, 0, &Fresh(), "CS", 0);
  EXPECT_TRUE(All(param).empty());
  pView->GetAllStldWithoutSType(&doc, 0, &Fresh(), "T", 0);
  EXPECT_EQ(All(param), (std::vector<Entry>{{1, 1, 2}, {2, 1, 2}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}, {9, 1, 2}}));
  pView->GetAllSeisWithoutES(&doc, &Fresh(), 0);  // 5 has an ES record
  EXPECT_EQ(All(param), (std::vector<Entry>{{4, 1, 2}}));
}

TEST_F(PostListTest, OtherBuildersGiveTheirTriplesLabelsAndDefaults) {
  CTBPostView* pView = Open(2);
  const std::string all = Text("IDS_TB_RESULTVIEW__TH_all_"), max = Text("IDS_TB_RESULTVIEW__TH_max_"),
                    min = Text("IDS_TB_RESULTVIEW__TH_min_"), avg = Text("IDS_TB_TH_LCOM_NAME_AVERAGE");
  EXPECT_EQ(avg, "Average");

  pView->GetAllThlcWithAvg(&doc, &Fresh(), 1);
  EXPECT_EQ(All(param), (std::vector<Entry>{{1, 5, 1}, {1, 5, -1}, {1, 5, 0}, {10000, 5, 1}, {10000, 5, -1}, {10000, 5, 0}}));
  EXPECT_EQ(Strings(param.loadCases.labels),
            (std::vector<std::string>{"THX" + max, "THX" + min, "THX" + all, avg + max, avg + min, avg + all}));
  EXPECT_EQ(Defaults(param), All(param));

  pView->GetAllThld(&doc, &Fresh(), 0);
  EXPECT_EQ(All(param), (std::vector<Entry>{{1, 5, 0}, {1, 5, 1}, {1, 5, -1}}));

  // A one-result case: once with value type 0 and its plain name, or skipped.
  pView->GetAllThnc(&doc, &Fresh(), 0, 0);
  EXPECT_EQ(All(param), (std::vector<Entry>{{1, 29, 1}, {1, 29, -1}, {1, 29, 0}, {2, 29, 0}}));
  EXPECT_EQ(Strings(param.loadCases.labels).back(), "ONE");
  pView->GetAllThncWithAvg(&doc, &Fresh(), 0, 1);
  EXPECT_EQ(All(param), (std::vector<Entry>{{1, 29, 1}, {1, 29, -1}, {1, 29, 0}, {10000, 29, 1}, {10000, 29, -1}, {10000, 29, 0}}));

  // Pushover: the default set only for cases whose first setting is 0.
  pView->GetAllPolc(&doc, &Fresh(), 1);
  EXPECT_EQ(All(param), (std::vector<Entry>{{1, 17, 0}, {2, 17, 0}}));
  EXPECT_EQ(Defaults(param), (std::vector<Entry>{{1, 17, 0}}));
  EXPECT_EQ(param.loadCases.useDefault, 1);
  pView->GetMinMaxAllPolc(&doc, &Fresh(), 0);
  EXPECT_EQ(All(param).size(), 6u);
  EXPECT_EQ(param.loadCases.useDefault, 0);

  pView->GetAllSplc(&doc, &Fresh(), 0, 0);  // kind 2 and performance cases out
  EXPECT_EQ(All(param), (std::vector<Entry>{{1, 4, 2}, {4, 4, 2}}));
  pView->GetAllSplcWithoutES(&doc, &Fresh(), 0);  // 4 has an ES record
  EXPECT_EQ(All(param), (std::vector<Entry>{{1, 4, 2}}));
  pView->GetAllEsst(&doc, &Fresh(), 0);
  EXPECT_EQ(Strings(param.loadCases.labels), std::vector<std::string>{"ESY(ELS)"});
  pView->GetESCombinedLcom(&doc, &Fresh(), 0);
  EXPECT_EQ(All(param), (std::vector<Entry>{{1, 30, 2}}));
}

TEST_F(PostListTest, SuffixedLabelsJoinNameAndSuffixTexts) {
  CTBPostView* pView = Open(2);
  using Builder = void (CTBPostView::*)(CDBDoc*, TB_ACTIVE_PARAM*, int);
  struct Case {
    Builder f;
    std::vector<std::string> labels;
  };
  const std::string pt = "PT1(" + Text("IDS_TB_POSTVIEW__PTLC_PT");
  const Case cases[] = {
      {&CTBPostView::GetAllPtlc,
       {pt + Text("IDS_TB_POSTVIEW__all_"), pt + Text("IDS_TB_POSTVIEW__max_"), pt + Text("IDS_TB_POSTVIEW__min_")}},
      {&CTBPostView::GetAllSmlc,
       {"SM1" + Text("IDS_TB_POSTVIEW__SM_all_"), "SM1" + Text("IDS_TB_POSTVIEW__SM_max_"),
        "SM1" + Text("IDS_TB_POSTVIEW__SM_min_")}},
      {&CTBPostView::GetSingleThldMax, {"THD" + Text("IDS_TB_RESULTVIEW__TH_max_")}},
      {&CTBPostView::GetAllEspc, {"ESZ"}},
      {&CTBPostView::GetMinMaxAllPolc,
       {"PO-X" + Text("IDS_TB_RESULTVIEW__PO_all_"), "PO-X" + Text("IDS_TB_RESULTVIEW__PO_max_"),
        "PO-X" + Text("IDS_TB_RESULTVIEW__PO_min_"), "PO-Y" + Text("IDS_TB_RESULTVIEW__PO_all_"),
        "PO-Y" + Text("IDS_TB_RESULTVIEW__PO_max_"), "PO-Y" + Text("IDS_TB_RESULTVIEW__PO_min_")}},
  };
  for (const Case& c : cases) {
    (pView->*c.f)(&doc, &Fresh(), 1);
    EXPECT_EQ(Strings(param.loadCases.labels), c.labels);
    EXPECT_EQ(Defaults(param), All(param));
  }
}

TEST_F(PostListTest, CombinationsAreListedOnlyWithTheSwitchAndMaxMinTwiceOrThrice) {
  CTBPostView* pView = Open(2);
  pView->GetAllLcomWithoutInbang(&doc, &Fresh(), 0);
  EXPECT_EQ(All(param), (std::vector<Entry>{{1, 10, 2}, {2, 10, 1}, {2, 10, -1}, {5, 10, 2}, {6, 10, 2}}));
  EXPECT_EQ(Strings(param.loadCases.labels)[1], "ENV(" + Text("IDS_TB_POSTVIEW__max_"));
  pView->GetAllLcom(&doc, &Fresh(), 0);  // kind 2 too
  EXPECT_EQ(All(param).size(), 6u);
  CArray<int> types;
  types.Add(3);
  pView->GetPartLcom(&doc, &Fresh(), types, 0);
  EXPECT_EQ(All(param), (std::vector<Entry>{{2, 10, 0}, {2, 10, 1}, {2, 10, -1}, {3, 10, 2}}));

  CClassLcct lcct;
  lcct.ConnectToDB(ModelDB());
  CArray<UINT> k;
  k.Add(1);
  lcct.TR_Del(k);
  pView->GetAllLcomWithoutInbang(&doc, &Fresh(), 0);
  EXPECT_TRUE(All(param).empty());
}

TEST_F(PostListTest, TheDispatcherRunsTheKindsBuildersInOrder) {
  struct Case {
    int nKind;
    int nActiveTab;  // for kind 44
    std::vector<Entry> entries;
    int nUseDefault;
    const char* lpszCaption;
  };
  const std::vector<Entry> general = {
      {1, 1, 2},  {2, 1, 2},   {3, 1, 2},   {4, 1, 2},   {5, 1, 2},  {6, 1, 2},  {9, 1, 2},  {5, 26, 2},
      {1, 4, 2},  {2, 4, 2},   {4, 4, 2},   {1, 18, 0},  {1, 18, 1}, {1, 18, -1}, {4, 16, 2}, {1, 9, 0},
      {1, 9, 1},  {1, 9, -1},  {1, 10, 2},  {2, 10, 1},  {2, 10, -1}, {5, 10, 2}, {6, 10, 2}};
  const std::vector<Entry> dlwe = {{1, 1, 2}, {9, 1, 2}, {2, 1, 2}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}};
  const Case cases[] = {
      {2, 0, general, 0, nullptr},
      {44, 1, general, 0, nullptr},  // mass worksheet
      {44, 0, dlwe, 0, "IDS_TB_RESULTVIEW_Static_Load_Cases"},
      {47, 0, dlwe, 0, "IDS_TB_RESULTVIEW_Static_Load_Cases"},
      {15, 0, {{3, 1, 2}, {1, 4, 2}, {4, 4, 2}, {4, 1, 2}, {5, 1, 2}, {5, 10, 2}, {6, 10, 2}}, 1, nullptr},
      {26, 0, {{3, 1, 2}, {1, 30, 2}, {1, 4, 2}, {4, 1, 2}}, 1, nullptr},
      {33, 0, {{1, 4, 2}, {4, 1, 2}, {1, 30, 2}, {5, 10, 2}, {6, 10, 2}}, 1, nullptr},
      {19, 0, {{4, 1, 2}, {5, 1, 2}, {1, 4, 2}, {4, 4, 2}}, 1, nullptr},
      {41, 0, {{1, 1, 2}, {2, 1, 2}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}, {6, 1, 2}, {9, 1, 2}, {1, 4, 2}, {4, 4, 2},
               {1, 10, 2}, {2, 10, 1}, {2, 10, -1}, {5, 10, 2}, {6, 10, 2}}, 0, nullptr},
      {49, 0, {{1, 1, 2}, {2, 1, 2}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}, {9, 1, 2}, {5, 26, 2}, {1, 4, 2}, {2, 4, 2},
               {4, 4, 2}, {1, 18, 0}, {1, 18, 1}, {1, 18, -1}, {4, 16, 2}, {1, 9, 0}, {1, 9, 1}, {1, 9, -1},
               {6, 1, 2}, {1, 10, 2}, {2, 10, 1}, {2, 10, -1}, {5, 10, 2}, {6, 10, 2}}, 0, nullptr},
      {17, 0, {{1, 29, 1}, {1, 29, -1}, {1, 29, 0}, {2, 29, 0}}, 0, "IDS_TB_RESULTVIEW_THNL_Load_Cases"},
      {22, 0, {{1, 29, 1}, {1, 29, -1}, {1, 29, 0}}, 0, "IDS_TB_RESULTVIEW_THNL_Load_Datas"},
      {21, 0, {{1, 5, 0}, {1, 5, 1}, {1, 5, -1}}, 0, "IDS_TB_RESULTVIEW_TimeHistory_Load_Datas"},
      {62, 0, {{1, 5, 1}, {1, 5, -1}, {1, 5, 0}, {10000, 5, 1}, {10000, 5, -1}, {10000, 5, 0}}, 1, nullptr},
      {66, 0, {{1, 17, 0}, {2, 17, 0}}, 0, "IDS_TB_RESULTVIEW_PSOV_Load_Cases"},
      {75, 0, {{1, 17, 0}, {2, 17, 0}}, 1, "IDS_TB_RESULTVIEW_PSOV_Load_Cases"},
      {70, 0, {{1, 17, 0}, {1, 17, 1}, {1, 17, -1}, {2, 17, 0}, {2, 17, 1}, {2, 17, -1}}, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.nKind));
    CTBPostView* pView = Open(c.nKind);
    pView->GetTabWnd()->ActivateTab(c.nActiveTab);
    pView->GetAllLoadcaseForActiveNew(&Fresh());
    EXPECT_EQ(All(param), c.entries);
    EXPECT_EQ(param.loadCases.useDefault, c.nUseDefault);
    EXPECT_EQ(param.loadCases.caption.str(), c.lpszCaption ? Text(c.lpszCaption) : "");
  }
  // Kind 0 (a do-nothing opener) lists nothing.
  CTBPostView* pIdle = NewView();
  pIdle->AddStorVFSView();
  pIdle->GetAllLoadcaseForActiveNew(&Fresh());
  EXPECT_TRUE(All(param).empty());
}

std::vector<Entry> Cat(std::initializer_list<std::vector<Entry>> parts) {
  std::vector<Entry> v;
  for (const auto& part : parts) v.insert(v.end(), part.begin(), part.end());
  return v;
}

TEST_F(PostListTest, EveryKindWithAnOpenerFallsToItsRowOfBuilders) {
  const std::vector<Entry> S = kStatic, E = {{5, 26, 2}}, SpI = {{1, 4, 2}, {2, 4, 2}, {4, 4, 2}},
                           Sp0 = {{1, 4, 2}, {4, 4, 2}}, Pt = {{1, 18, 0}, {1, 18, 1}, {1, 18, -1}},
                           Es = {{4, 16, 2}}, Sm = {{1, 9, 0}, {1, 9, 1}, {1, 9, -1}},
                           L = {{1, 10, 2}, {2, 10, 1}, {2, 10, -1}, {5, 10, 2}, {6, 10, 2}},
                           Th = {{1, 5, 1}, {1, 5, -1}, {1, 5, 0}}, Avg5 = {{10000, 5, 1}, {10000, 5, -1}, {10000, 5, 0}},
                           Td = {{1, 5, 0}, {1, 5, 1}, {1, 5, -1}},
                           Nc = {{1, 29, 1}, {1, 29, -1}, {1, 29, 0}, {2, 29, 0}},
                           Avg29 = {{10000, 29, 1}, {10000, 29, -1}, {10000, 29, 0}}, Po = {{1, 17, 0}, {2, 17, 0}},
                           EStatic = {{4, 1, 2}, {5, 1, 2}};
  std::map<int, std::vector<Entry>> rows;
  for (int k : {1, 2, 3, 4, 5, 6, 10, 24, 25, 45, 46, 50, 51, 52, 53, 54, 92, 93, 94, 95, 96, 97, 98, 99})
    rows[k] = Cat({S, E, SpI, Pt, Es, Sm, L});
  for (int k : {8, 9}) rows[k] = Cat({S, E, SpI, Pt, Es, Sm});
  for (int k : {42, 43}) rows[k] = Cat({S, E, Sp0, Es, L});
  rows[15] = Cat({{{3, 1, 2}}, Sp0, EStatic, {{5, 10, 2}, {6, 10, 2}}});
  rows[26] = {{3, 1, 2}, {1, 30, 2}, {1, 4, 2}, {4, 1, 2}};
  rows[33] = {{1, 4, 2}, {4, 1, 2}, {1, 30, 2}, {5, 10, 2}, {6, 10, 2}};
  for (int k : {19, 27, 34, 36, 37}) rows[k] = Cat({EStatic, Sp0});
  for (int k : {29, 30}) rows[k] = Cat({{{3, 1, 2}}, EStatic, Sp0});
  rows[31] = Sp0;
  rows[41] = Cat({S, Sp0, L});
  for (int k : {44, 47}) rows[k] = {{1, 1, 2}, {9, 1, 2}, {2, 1, 2}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}};
  for (int k : {49, 55})
    rows[k] = Cat({{{1, 1, 2}, {2, 1, 2}, {3, 1, 2}, {4, 1, 2}, {5, 1, 2}, {9, 1, 2}}, E, SpI, Pt, Es, Sm, {{6, 1, 2}}, L});
  rows[16] = rows[58] = Th;
  rows[20] = rows[21] = Td;
  rows[17] = Nc;
  rows[22] = {Nc.begin(), Nc.begin() + 3};
  for (int k : {56, 57, 62, 63}) rows[k] = Cat({Th, Avg5});
  for (int k : {59, 60, 64, 65}) rows[k] = Cat({Nc, Avg29});
  for (int k : {61, 84, 85, 86, 87, 88, 89, 90, 91}) rows[k] = Nc;
  // The hinge yield times, one list whatever the side: each history once.
  rows[83] = {{1, 29, 0}, {2, 29, 0}};
  for (int k : {66, 67, 68, 69, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82}) rows[k] = Po;
  rows[70] = {{1, 17, 0}, {1, 17, 1}, {1, 17, -1}, {2, 17, 0}, {2, 17, 1}, {2, 17, -1}};
  for (int nKind = 1; nKind <= 99; ++nKind) {
    auto it = rows.find(nKind);
    EXPECT_EQ(CTBPostView::HasOpener(nKind), it != rows.end()) << nKind;
    if (it == rows.end()) continue;
    CTBPostView* pView = Open(nKind);
    pView->GetAllLoadcaseForActiveNew(&Fresh());
    EXPECT_EQ(All(param), it->second) << "kind " << nKind;
  }
  // Kind 35 has no opener; a weight check opened under it falls to its row.
  CTBPostView* pView = NewView();
  ASSERT_TRUE(pView->OpenIndex(55, 35));
  pView->GetAllLoadcaseForActiveNew(&Fresh());
  EXPECT_EQ(All(param), Cat({S, E, Sp0, Es, L}));
}

TEST_F(PostListTest, StepsForModePushoverAndHingeTablesAndNoneOutsidePostMode) {
  doc.GetPostCtrl()->m_nPOStepSwitch = 1;
  const int nMax = doc.GetPostCtrl()->GetMaxStep_PO();
  ASSERT_EQ(nMax, 8);
  struct Case {
    int nKind;
    int nTab;
    int nCount, nDefaultMode, nLastCount, nLastOnly;
    std::string first, last;
    int nLastCode;
  };
  // PO-X holds its step 8, PO-Y its step 5: the steps listed; the
  // envelope codes and the further named steps follow the last.
  const Case cases[] = {
      {10, 3, 3, 1, 0, 0, Text("IDS_TB_POSTVIEW_Mode") + " 1", Text("IDS_TB_POSTVIEW_Mode") + " 3", 3},
      {66, 0, 2 + 3, 4, 3, 0, "S5", Text("IDS_TB_abs_max_"), nMax + 3},
      {73, 1, 2, 3, 0, 1, "S5", "S8", nMax},
      {71, 0, 2 + 2, 1, 0, 0, "S5", "PP-Y", nMax + 2},
      {70, 0, 0, 1, 0, 0, "", "", 0},  // index 101: no steps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.nKind));
    CTBPostView* pView = Open(c.nKind);
    pView->GetTabWnd()->ActivateTab(c.nTab);
    TB_ACTIVE_PARAM& p = Fresh();
    p.showSteps = 1;
    pView->GetAllStepForActiveNew(&p);
    ASSERT_EQ(p.steps.all.GetSize(), c.nCount);
    EXPECT_EQ(p.steps.defaultMode, c.nDefaultMode);
    EXPECT_EQ(p.steps.lastCount, c.nLastCount);
    EXPECT_EQ(p.steps.lastOnly, c.nLastOnly);
    if (!c.nCount) continue;
    EXPECT_EQ(p.steps.labels[0].str(), c.first);
    EXPECT_EQ(p.steps.labels[c.nCount - 1].str(), c.last);
    EXPECT_EQ(p.steps.all[c.nCount - 1], c.nLastCode);
  }
  // Pushover steps need the controller's switch.
  doc.GetPostCtrl()->m_nPOStepSwitch = 0;
  CTBPostView* pView = Open(66);
  pView->GetAllStepForActiveNew(&Fresh());
  EXPECT_EQ(param.steps.all.GetSize(), 0);
  // Outside post mode the step pane is hidden.
  doc.SetModePre();
  pView = Open(10);
  pView->GetTabWnd()->ActivateTab(3);
  TB_ACTIVE_PARAM& p = Fresh();
  p.showSteps = 1;
  pView->GetAllStepForActiveNew(&p);
  EXPECT_EQ(p.showSteps, 0);
  EXPECT_EQ(p.steps.all.GetSize(), 0);
}

// A pushover case offers the steps its results hold, whatever count the
// file gives or number the steps carry (the lists are built entry by entry
// from them): a count of 1,000,000 offers what the file with its true
// count offers, and a step numbered 1,000,000 is one entry.
TEST_F(PostListTest, PushoverStepsAreTheStepsTheResultsHold) {
  using Lists = std::vector<std::pair<std::vector<int>, std::vector<std::string>>>;
  auto closeViews = [&] {
    for (HWND h : frames)
      if (::IsWindow(h)) CWnd::FromHandle(h)->DestroyWindow();
    frames.clear();
    AfxQueue::Pump();
  };
  // Every worksheet of the pushover views.
  auto lists = [&] {
    doc.GetPostCtrl()->m_nPOStepSwitch = 1;
    Lists out;
    for (int nKind = 66; nKind <= 81; ++nKind) {
      CTBPostView* pView = Open(nKind);
      if (!pView || !pView->GetTabWnd()) {
        ADD_FAILURE() << "kind " << nKind << " opens no worksheets";
        continue;
      }
      for (int t = 0; t < pView->GetTabWnd()->GetTabCount(); ++t) {
        pView->GetTabWnd()->ActivateTab(t);
        TB_ACTIVE_PARAM& p = Fresh();
        p.showSteps = 1;
        pView->GetAllStepForActiveNew(&p);
        out.emplace_back(Ints(p.steps.all), Strings(p.steps.labels));
      }
    }
    closeViews();
    return out;
  };
  auto load = [&](const std::vector<std::pair<std::string, std::string>>& changes) {
    std::ifstream in(ZYN_FIXTURE_DIR "/results_lists.json", std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    for (const auto& [from, to] : changes) {
      const size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    }
    CString strError;
    ASSERT_TRUE(doc.LoadModelFromText(text, strError)) << strError.str();
    doc.SetModePost();
  };
  const std::vector<std::string> envelopes = {Text("IDS_TB_max_"), Text("IDS_TB_min_"), Text("IDS_TB_abs_max_")};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Lists held = lists();
  ASSERT_FALSE(held.empty());
  // Kind 66: S5 (PO-Y's), S8 (PO-X's) and the envelopes after step 8.
  EXPECT_EQ(held[0].first, (std::vector<int>{5, 8, 9, 10, 11}));
  EXPECT_EQ(held[0].second, with({"S5", "S8"}, envelopes));

  const std::string count = "\"name\": \"PO-X\", \"incStep\": 8";
  load({{count, "\"name\": \"PO-X\", \"incStep\": 1000000"}});
  EXPECT_EQ(doc.GetPostCtrl()->GetMaxStep_PO(), 8);
  EXPECT_EQ(doc.GetPostCtrl()->GetCaseStep_PO(1), 8);
  EXPECT_EQ(lists(), held);

  // A step numbered at the bound is one entry, its envelopes after it.
  load({{count, "\"name\": \"PO-X\", \"incStep\": 1000000"}, {"{\"step\": 8}", "{\"step\": 1000000}"}});
  EXPECT_EQ(doc.GetPostCtrl()->GetMaxStep_PO(), 1000000);
  const Lists far = lists();
  EXPECT_EQ(far[0].first, (std::vector<int>{5, 1000000, 1000001, 1000002, 1000003}));
  EXPECT_EQ(far[0].second, with({"S5", "S1000000"}, envelopes));

  // A case holding fewer steps than its count: those it holds (PO-Y's
  // five are then the most).
  load({{"{\"step\": 8}", "{\"step\": 3}"}});
  EXPECT_EQ(doc.GetPostCtrl()->GetCaseStep_PO(1), 3);
  EXPECT_EQ(doc.GetPostCtrl()->GetMaxStep_PO(), 5);
  const Lists fewer = lists();
  EXPECT_EQ(fewer[0].second, with({"S3", "S5"}, envelopes));
}

TEST_F(PostListTest, PositionsFollowTheActiveWorksheetsIndex) {
  struct Case {
    int nKind, nTab;
    std::vector<int> codes;
    const char* lpszLastKey;
  };
  const Case cases[] = {
      {49, 0, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, "IDS_TB_RESULTVIEW_V2"},
      {49, 1, {1, 3, 2, 0, 4, 5}, "IDS_TB_RESULTVIEW_V2"},
      {49, 2, {0, 1, 2, 3}, "IDS_TB_RESULTVIEW_V2"},
      {56, 0, {0, 2, 4, 6, 8, 10, 12, 14, 16}, "IDS_TB_POSTVIEW_Part___j"},
      {66, 1, {1, 3, 2, 0}, "IDS_TB_POSTVIEW_Bottom"},
      {66, 2, {0, 1}, "IDS_TB_POSTVIEW_Part___j"},
      {93, 0, {0, 4, 7}, "IDS_TB_POSTVIEW_Part___j"},
      {94, 0, {0, 7}, "IDS_TB_POSTDISP_Top"},
      {2, 0, {0, 2, 4, 6, 7}, "IDS_TB_POSTVIEW_Part___j"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.nKind) + " tab " + std::to_string(c.nTab));
    CTBPostView* pView = Open(c.nKind);
    pView->GetTabWnd()->ActivateTab(c.nTab);
    pView->GetAllPartForActiveNew(&Fresh());
    EXPECT_EQ(Ints(param.parts.all), c.codes);
    EXPECT_EQ(Strings(param.parts.labels).back(), Text(c.lpszLastKey));
  }
}

TEST_F(PostListTest, SeismicComponentsAreFoundThroughNestingAndASelfContainingCombinationGivesZero) {
  CClassPLcom* pLcom = PostDB()->Get<CClassPLcom>();
  auto add = [&](UINT nKey, std::vector<std::pair<int, UINT>> comps) {
    T_PLCOM_D rec;
    rec.strName = "X";
    rec.bRek = 1;
    for (auto [kind, key] : comps) {
      T_PLCOM_COMP c;
      c.nKind = kind;
      c.nKey = key;
      rec.aComp.Add(c);
    }
    ASSERT_TRUE(pLcom->LoadRecord(nKey, rec));
  };
  add(10, {{1, 1}, {14, 1}});
  add(11, {{1, 2}, {7, 1}, {8, 10}});
  add(12, {{20, 3}});
  add(13, {{7, 13}});             // itself
  add(14, {{7, 15}});             // a cycle of two
  add(15, {{8, 14}, {1, 1}});
  add(16, {{7, 13}, {7, 12}});    // a cycle first, then a seismic part
  CTBPostView* pView = Open(2);
  struct Case {
    UINT nKey;
    int nExpected;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{10, 1}, Case{11, 1}, Case{12, 1}, Case{13, 0}, Case{14, 0},
                        Case{15, 0}, Case{16, 1}, Case{99, 0}})
    EXPECT_EQ(pView->IsExistES(c.nKey), c.nExpected) << c.nKey;
  // The combined-seismic list leaves out the ones holding seismic parts.
  pView->GetREKCombinedLcomWithoutES(&doc, &Fresh(), 0);
  EXPECT_EQ(All(param), (std::vector<Entry>{{5, 10, 2}, {6, 10, 2}, {13, 10, 2}, {14, 10, 2}, {15, 10, 2}}));
}

TEST_F(PostListTest, SetActiveCheckMarksTheChosenTriples) {
  CTBPostView* pView = Open(2);
  auto* pDS = pView->GetActiveDataSrc();
  ASSERT_NE(pDS, nullptr);
  pDS->m_aLoadKeys.Add(2);
  pDS->m_aLoadTypes.Add(10);
  pDS->m_aValueTypes.Add(-1);
  CArray<UINT> keys, types;
  CArray<int> vts;
  CWordArray checks;
  pView->SetActiveCheck(pDS, keys, types, vts, checks);
  EXPECT_EQ(checks.GetSize(), 0);
  for (auto [k, t, v] : std::vector<Entry>{{2, 10, 1}, {2, 10, -1}, {1, 10, -1}}) {
    keys.Add(k);
    types.Add(t);
    vts.Add(v);
  }
  pView->SetActiveCheck(pDS, keys, types, vts, checks);
  ASSERT_EQ(checks.GetSize(), 3);
  EXPECT_EQ((std::vector<int>{checks[0], checks[1], checks[2]}), (std::vector<int>{0, 1, 0}));
}

}  // namespace
