// The result view: every opener's worksheets, the index's captions, data
// sources and construction settings, the conditional indexes, and when the
// selection command is posted.
#include <algorithm>
#include <map>
#include <memory>

#include "CClassDctl.h"
#include "CClassMctl.h"
#include "CStoryResultPost.h"
#include "PostViewTestSupport.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/results/nodes/CTBPostDisp.h"
#include "views/TBPostViewIndex.h"

namespace {

std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// Every kind with an opener and the indexes a host call opens (force and
// stress 1, the design-ratio kinds with a non-steel code).
const std::map<int, std::vector<int>>& OpenedIndexes() {
  static const std::map<int, std::vector<int>> m = {
      {1, {0}}, {2, {1}}, {3, {2}}, {4, {3, 4}}, {5, {5, 6}}, {6, {7, 8}}, {8, {12}}, {9, {13}},
      {10, {14, 15, 16, 17}}, {15, {18, 19}}, {16, {20, 21}}, {17, {22, 23}}, {19, {30}}, {20, {31}},
      {21, {32}}, {22, {33, 34}}, {24, {37}}, {25, {29}}, {26, {38}}, {27, {39}}, {29, {40}}, {30, {48}},
      {31, {49}}, {33, {58, 59}}, {34, {50, 52, 53, 54}}, {36, {57}}, {37, {60}}, {41, {42}}, {42, {43}},
      {43, {45, 46}}, {44, {61, 62, 63}}, {45, {62}}, {46, {63}}, {47, {61}}, {49, {67, 68, 69}},
      {50, {167, 169, 170, 171, 172, 173, 174, 176, 177}}, {51, {167, 169, 170, 171, 172, 173, 174, 176, 177}},
      {52, {167, 169, 170, 171, 172, 173, 174, 176, 177}}, {53, {167, 169, 170, 171, 172, 173, 174, 176, 177}},
      {54, {167, 169, 170, 171, 172, 173, 174, 176, 177}}, {55, {70, 71}}, {56, {72, 73, 74}}, {57, {75, 76}},
      {58, {77}}, {59, {78, 79, 80}}, {60, {81, 82}}, {61, {83}}, {62, {85, 86, 87, 88}}, {63, {84}},
      {64, {90, 91, 92, 93}}, {65, {89}}, {66, {94, 95, 96}}, {67, {97, 98}}, {68, {100}}, {69, {99}},
      {70, {101}}, {71, {24}}, {72, {35}}, {73, {102, 103}}, {74, {104, 105, 106}}, {75, Range(107, 112)},
      {76, Range(113, 118)}, {77, {119}}, {78, {120, 121, 122}}, {79, {123, 124, 125}}, {80, {126, 127, 128}},
      {81, {129, 130, 131}}, {82, {132, 133, 134}}, {83, {136, 137, 138}}, {84, Range(139, 144)},
      {85, Range(145, 150)}, {86, {151}}, {87, {152, 153, 154}}, {88, {155, 156, 157}}, {89, {158, 159, 160}},
      {90, {161, 162, 163}}, {91, {164, 165, 166}}, {92, {180}}, {93, {181}}, {94, {182}}, {95, {183}},
      {96, {178, 179}}, {97, {9}}, {98, {184, 185, 186}}, {99, {187}}};
  return m;
}

// Each index's data source as the tests see it.
CTBPostDS1* SourceOf(CTBPostView* pView, int nIndex) {
  CTBCore* pCore = pView->GetGrid(nIndex);
  return pCore ? dynamic_cast<CTBPostDS1*>(pCore->GetDataSrc()) : nullptr;
}

TEST_F(PostViewTest, EveryOpenerShowsItsIndexesInTabOrderUnderTheirCaptionsFirstOneActive) {
  for (int nKind = 1; nKind <= 99; ++nKind) {
    SCOPED_TRACE("view kind " + std::to_string(nKind));
    auto it = OpenedIndexes().find(nKind);
    EXPECT_EQ(CTBPostView::HasOpener(nKind), it != OpenedIndexes().end());
    if (it == OpenedIndexes().end()) continue;
    CTBPostView* pView = Open(nKind);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetViewKind(), nKind);
    EXPECT_EQ(Indexes(pView), it->second);
    std::vector<std::string> captions;
    for (int i : it->second) captions.push_back(TBPostViewIndex::CaptionOf(i).str());
    EXPECT_EQ(Labels(pView), captions);
    EXPECT_EQ(pView->GetTabWnd()->GetActiveTab(), 0);
    // A worksheet has a data source exactly when a table registered its
    // index; the others are empty grids.
    for (int i : it->second)
      EXPECT_EQ(pView->GetGrid(i)->GetDataSrc() != nullptr, CTBPostIndexRegistration::Find(i) != nullptr)
          << "index " << i;
  }
}

TEST_F(PostViewTest, EachIndexIsShownUnderTheKindOfAnOpenerThatOpensIt) {
  // Every index an opener opens names a kind that opens it, of several the
  // one that opens fewest; the first of equals.
  for (int nIndex = 0; nIndex < CTBPostView::GetAllTableNum(); ++nIndex) {
    size_t nFewest = 0;
    int nWant = 0;
    for (const auto& [nKind, indexes] : OpenedIndexes())
      if (std::count(indexes.begin(), indexes.end(), nIndex) && (!nWant || indexes.size() < nFewest))
        nWant = nKind, nFewest = indexes.size();
    if (nWant) EXPECT_EQ(CTBPostView::ViewKindOfIndex(nIndex), nWant) << "index " << nIndex;
  }
  const std::pair<int, int> cases[] = {{72, 56}, {76, 57}, {78, 59}, {84, 63}, {94, 66}, {152, 87}, {61, 47},
                                       {62, 45}, {63, 46}, {167, 50}, {47, 30}, {51, 34}, {175, 50}, {104, 74},
                                       // Named by a kind without opener; named by none.
                                       {55, 35}, {56, 35}, {25, 0}, {28, 0}, {36, 0}, {135, 0}, {-1, 0}, {188, 0}};
  for (const auto& [nIndex, nKind] : cases) EXPECT_EQ(CTBPostView::ViewKindOfIndex(nIndex), nKind) << nIndex;
}

TEST_F(PostViewTest, AnIndexOpenedAloneTakesItsKindsSetUp) {
  // The pushover event steps hand 3 to their selection as their opener's
  // view does; another kind opened after them hands 0 again.
  CTBPostView* pView = NewView();
  ASSERT_TRUE(pView->OpenIndex(105, 74));
  EXPECT_EQ(pView->GetViewKind(), 74);
  EXPECT_EQ(Indexes(pView), std::vector<int>{105});
  EXPECT_EQ(pView->GetDlgArg(), 3);
  ASSERT_TRUE(pView->OpenIndex(72, 56));
  EXPECT_EQ(pView->GetDlgArg(), 0);
  // The weight checks' opener does nothing at all.
  CTBPostView* pWic = NewView();
  pWic->AddStorWICView();
  EXPECT_EQ(pWic->GetViewKind(), 0);
  EXPECT_EQ(pWic->GetTabWnd(), nullptr);
  EXPECT_FALSE(CTBPostView::HasOpener(35));
}

TEST_F(PostViewTest, CaptionsFollowTheIndexTable) {
  struct Case {
    int nIndex;
    const char* lpszKey;  // null: empty
  };
  const Case cases[] = {{0, "IDS_TB_POSTVIEW_Test"},
                        {10, nullptr},
                        {44, nullptr},
                        {135, nullptr},
                        {29, "IDS_TB_RESULTVIEW_Story_Adjacent_Weight_Ratio"},
                        {51, "IDS_TB_RESULTVIEW_Story_SIC"},
                        {71, "IDS_TB_POSTVIEW_Wall_Member_Force_Wall_Colm"},
                        {112, "IDS_TB_Rz"},
                        {119, "IDS_TB_Dx"},
                        // The hinge tables name the hinges of a member kind.
                        {134, "IDS_TB_POSTVIEW_Hinges_Brace"},
                        {152, "IDS_TB_POSTVIEW_Hinges_Beam"},
                        // The hinge event tables name what they list.
                        {104, "IDS_TB_PSOV_YIELD_STEP_Beam"},
                        {105, "IDS_TB_PSOV_YIELD_STEP_Colm"},
                        {106, "IDS_TB_PSOV_YIELD_STEP_Brace"},
                        {136, "IDS_TB_NLTH_EVENT_STEP_Beam"},
                        {137, "IDS_TB_NLTH_EVENT_STEP_Colm"},
                        {138, "IDS_TB_NLTH_EVENT_STEP_Brace"},
                        {168, "IDS_TB_RESULTVIEW_DGN_MAXFCT_BRTR"},
                        {175, "IDS_TB_RESULTVIEW_DGN_MAXFCT_STEEL_NODE"},
                        {187, "IDS_TB_POSTDGN_SCWB_RESULT"}};
  for (const Case& c : cases)
    EXPECT_EQ(TBPostViewIndex::CaptionOf(c.nIndex).str(), c.lpszKey ? Text(c.lpszKey) : "") << c.nIndex;
  // Index 40 asks the design code each time.
  T_MCTL_D mctl;
  mctl.nCodeType = 1;
  PutModelRecord<CClassMctl>(CClassMctl::RECORD_KEY, mctl);
  EXPECT_EQ(TBPostViewIndex::CaptionOf(40).str(), Text("IDS_TB_POSTDISP_OverturnMoment"));
  mctl.nCodeType = 2;
  PutModelRecord<CClassMctl>(CClassMctl::RECORD_KEY, mctl);
  EXPECT_EQ(TBPostViewIndex::CaptionOf(40).str(), Text("IDS_TB_POSTDISP_OverturnMomentMajorMode_old"));
}

// A worksheet's caption is its workbook tab's name whole: at most 31
// characters, none that a tab name cannot hold, so that no tab is cut or
// cleaned into something else.
TEST_F(PostViewTest, EveryCaptionFitsAWorkbookTab) {
  for (int n = 0; n < TBPostViewIndex::kCount; ++n) {
    const std::string c = TBPostViewIndex::CaptionOf(n).str();
    EXPECT_LE(c.size(), 31u) << n << " \"" << c << "\"";
    EXPECT_EQ(c.find_first_of("[]:*?/\\"), std::string::npos) << n << " \"" << c << "\"";
  }
}

TEST_F(PostViewTest, TheDisplacementViewShowsItsTableOfKindOneAndPostsTheSelection) {
  for (int nKind : {1, 2}) {
    StartLog();
    CTBPostView* pView = Open(nKind);
    const int nIndex = nKind - 1;
    EXPECT_EQ(Labels(pView), std::vector<std::string>{Text(nIndex ? "IDS_TB_POSTVIEW_Displacements" : "IDS_TB_POSTVIEW_Test")});
    auto* pDS = dynamic_cast<CTBPostDisp*>(pView->GetGrid(nIndex)->GetDataSrc());
    ASSERT_NE(pDS, nullptr);
    EXPECT_EQ(pDS->GetKind(), 1);
    EXPECT_EQ(pDS->GetKeyType(), 1);
    EXPECT_TRUE(pView->GetGrid(nIndex)->IsCoreInitialized());
    EXPECT_TRUE(SelectionPosted(pView));
  }
}

// Every index gets a probe source: kinds, arguments and settings of each.
class PostViewProbed : public PostViewTest {
 protected:
  CTBPostIndexRegistration probes{Range(0, 187), [](int n) -> CTBPostDS* { return new ProbePostSource(n); }};
};

TEST_F(PostViewProbed, ARegisteredSourceGetsTheStoredKindArgumentAndSettings) {
  using namespace TBPostViewIndex;
  struct Case {
    int nIndex, nKind, nArg, nKeyType;
    unsigned nFlags;
    std::vector<UINT> types;
  };
  const unsigned PO = kPOSteps, ST = kStepList, DP = kDlgPending, SK = kSameKindOnly, EX = kExtraSteps, NL = kNLSteps;
  const Case cases[] = {
      {0, 1, 0, 1, 0, {}},         {1, 1, 0, 1, 0, {}},       {2, 2, 0, 1, 0, {}},
      {12, 12, 0, 0, 0, {}},       {13, 13, 0, 0, 0, {}},     {17, 17, 0, 1, ST | DP | SK, {}},
      {23, 23, 1, 0, 0, {}},       {26, 26, 1, 0, 0, {}},     {27, 0, 2, 0, 0, {}},
      {29, 37, 0, 0, 0, {}},       {34, 34, 1, 0, 0, {}},     {56, 56, 1, 0, 0, {}},
      {59, 58, 0, 0, 0, {}},       {88, 88, 0, 1, 0, {}},     {99, 99, 0, 1, PO | ST | DP, {}},
      {101, 101, 0, 0, PO, {}},    {103, 103, 0, 0, PO | ST, {}},
      {104, 104, 0, 3, PO | DP | SK, {201, 205}},             {105, 105, 0, 3, PO | DP | SK, {101}},
      {106, 106, 0, 3, PO | DP | SK, {206}},                  {110, 110, 3, 3, PO | ST | EX, {201, 205, 204}},
      {118, 118, 5, 3, PO | ST | EX, {101}},                  {119, 119, 0, 3, PO | ST | EX, {206}},
      {124, 124, 0, 3, PO | ST | EX | DP | SK, {101}},        {134, 134, 0, 3, PO | ST | EX | DP | SK, {206}},
      {136, 136, 0, 3, NL | DP | SK, {201, 205}},             {143, 143, 4, 0, 0, {}},
      {151, 151, 0, 0, 0, {}},     {187, 187, 0, 0, 0, {}},
  };
  CTBPostView* pView = NewView();
  int flags[188] = {};
  for (const Case& c : cases) flags[c.nIndex] = 1;
  pView->BuildWorkbook();
  pView->InitComponentTables();
  pView->AddnDelView(flags);
  for (const Case& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.nIndex));
    auto* pDS = dynamic_cast<ProbePostSource*>(SourceOf(pView, c.nIndex));
    ASSERT_NE(pDS, nullptr);
    EXPECT_EQ(pDS->GetKind(), c.nKind);
    EXPECT_EQ(pDS->m_nArg, c.nArg);
    EXPECT_EQ(pDS->GetKeyType(), c.nKeyType);
    EXPECT_EQ(pDS->m_bPOSteps, (c.nFlags & PO) != 0);
    EXPECT_EQ(pDS->m_bStepList, (c.nFlags & ST) != 0);
    EXPECT_EQ(pDS->m_bDlgPending, (c.nFlags & DP) != 0);
    EXPECT_EQ(pDS->m_bSameKindOnly, (c.nFlags & SK) != 0);
    EXPECT_EQ(pDS->m_bExtraSteps, (c.nFlags & EX) != 0);
    EXPECT_EQ(pDS->m_bNLSteps, (c.nFlags & NL) != 0);
    EXPECT_EQ(pDS->m_bLoadCaseList, c.nIndex == 17 ? 0 : 1);
    EXPECT_EQ(std::vector<UINT>(pDS->m_aMembTypes.GetData(), pDS->m_aMembTypes.GetData() + pDS->m_aMembTypes.GetSize()),
              c.types);
    EXPECT_TRUE(pView->GetGrid(c.nIndex)->IsCoreInitialized());
  }
}

TEST_F(PostViewProbed, ConditionalIndexesFollowTheModelControlTheStoryReaderAndTheSteelJointSwitch) {
  struct Case {
    int nKind;
    int nModelType, nCodeType, bSteelJoint, nSicAnswer;
    std::vector<int> indexes;
  };
  const std::vector<int> dgn = {167, 169, 170, 171, 172, 173, 174, 176, 177};
  std::vector<int> dgnSteel = dgn;
  dgnSteel.insert(dgnSteel.begin() + 7, 175);
  const Case cases[] = {
      {30, 0, 0, 0, 1, {48}},           {30, 201, 0, 0, 1, {48}},      {30, 5, 0, 0, 1, {47}},
      {34, 0, 0, 0, 1, {50, 52, 53, 54}}, {34, 0, 0, 0, 0, {51, 52, 53, 54}},
      {50, 0, 1, 1, 1, dgnSteel},       {53, 0, 1, 1, 1, dgnSteel},     {50, 0, 1, 0, 1, dgn},
      {50, 0, 2, 1, 1, dgn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.nKind) + " model type " + std::to_string(c.nModelType));
    T_MCTL_D mctl;
    mctl.nModelType = c.nModelType;
    mctl.nCodeType = c.nCodeType;
    PutModelRecord<CClassMctl>(CClassMctl::RECORD_KEY, mctl);
    T_DCTL_D dctl;
    dctl.bSteelJoint = c.bSteelJoint;
    PutModelRecord<CClassDctl>(CClassDctl::RECORD_KEY, dctl);
    CStoryResultPost::SetFrameStructAnswer(c.nSicAnswer);
    CTBPostView* pView = Open(c.nKind);
    EXPECT_EQ(Indexes(pView), c.indexes);
    EXPECT_EQ(pView->GetViewKind(), c.nKind);
  }
  CStoryResultPost::SetFrameStructAnswer(-1);
}

TEST_F(PostViewProbed, ForceAndStressArgumentsChooseTheWorksheets) {
  CTBPostView* pView = NewView();
  pView->AddColmView(1, 0);
  EXPECT_EQ(Indexes(pView), std::vector<int>{3});
  EXPECT_EQ(pView->GetWindowTitleName().str(), Text("IDS_TB_POSTVIEW_Column_Force"));
  pView = NewView();
  pView->AddColmView(0, 0);
  EXPECT_EQ(pView->GetViewKind(), 4);
  ASSERT_NE(pView->GetTabWnd(), nullptr);  // a workbook without worksheets
  EXPECT_EQ(pView->GetGrid(3), nullptr);
  EXPECT_EQ(pView->GetGrid(4), nullptr);
  pView = NewView();
  pView->AddTGView(0, 1);
  EXPECT_EQ(pView->GetGrid(9), nullptr);
  pView = NewView();
  pView->AddDgnMaxFctView(CTBPostView::TB_KIND_NONE);
  EXPECT_EQ(pView->GetViewKind(), 50);
  pView = NewView();
  pView->AddDgnMaxFctView(static_cast<CTBPostView::enTableKind>(52));
  EXPECT_EQ(pView->GetViewKind(), 52);
  EXPECT_EQ(Indexes(pView).size(), 9u);
}

TEST_F(PostViewTest, OpenersThatDoNothingLeaveAnEmptyViewOfKindZero) {
  using Opener = void (CTBPostView::*)();
  for (Opener f : {&CTBPostView::AddDgnForceView, &CTBPostView::AddStorDispView, &CTBPostView::AddStorDrftFctView,
                   &CTBPostView::AddStorDrftView, &CTBPostView::AddStorModeView, &CTBPostView::AddStorVFSView}) {
    CTBPostView* pView = NewView();
    (pView->*f)();
    EXPECT_EQ(pView->GetViewKind(), 0);
    EXPECT_EQ(pView->GetTabWnd(), nullptr);
  }
}

TEST_F(PostViewTest, TitlesAndKindQueries) {
  EXPECT_EQ(CTBPostView::GetTableName(1).str(), "");
  EXPECT_EQ(CTBPostView::GetTableName(51).str(), "");
  EXPECT_EQ(CTBPostView::GetTableName(0).str(), "");
  EXPECT_EQ(CTBPostView::GetTableName(100).str(), "");
  EXPECT_EQ(CTBPostView::GetTableName(-3).str(), "");
  EXPECT_EQ(CTBPostView::GetTableName(50).str(), Text("IDS_TB_POSTVIEW_DGN_MAXFCT"));
  EXPECT_EQ(CTBPostView::GetTableName(20).str(), CTBPostView::GetTableName(21).str());
  EXPECT_EQ(CTBPostView::GetTableName(7).str(), Text("IDS_TB_POSTVIEW_Force_Wall"));  // kept without an opener
  // The title a view shows: a kind without one of its own shows that of
  // the kind whose opener it shares, else its worksheets' captions; a kind
  // without opener shows none.
  struct TitleCase {
    int nKind;
    std::string title;
  } titles[] = {
      {1, Text("IDS_TB_POSTVIEW_Test")},
      {2, Text("IDS_TB_POSTVIEW_DISP")},
      {4, Text("IDS_TB_POSTVIEW_Column_Force") + " / " + Text("IDS_TB_POSTVIEW_Column_Stress")},
      {41, Text("IDS_TB_RESULTVIEW_Stiffness_Ratio")},
      {51, Text("IDS_TB_POSTVIEW_DGN_MAXFCT")},
      {97, Text("IDS_TB_POSTVIEW_TG_Force")},
      {7, ""},
      {35, ""},
      {0, ""},
      {100, ""},
  };
  for (const TitleCase& c : titles) EXPECT_EQ(CTBPostView::GetViewTitle(c.nKind).str(), c.title) << c.nKind;
  EXPECT_EQ(CTBPostView::GetAllTableNum(), 188);
  for (int i = 0; i < 188; ++i) {
    const bool bCustom = i == 24 || i == 35 || (i >= 94 && i <= 100) || (i >= 102 && i <= 134) || (i >= 136 && i <= 166);
    EXPECT_EQ(CTBPostView::IsPOResTableForActiveEtc(i), bCustom ? 1 : 0) << i;
  }
  CTBPostView* pView = Open(92);
  EXPECT_EQ(pView->IsDgnForceTable(), 1);
  EXPECT_EQ(pView->IsQueryTable(), 0);
  EXPECT_EQ(Open(96)->IsDgnForceTable(), 0);
  // The pushover event-step view hands 3 to its selection command, others 0.
  EXPECT_EQ(Open(74)->GetDlgArg(), 3);
  EXPECT_EQ(Open(83)->GetDlgArg(), 0);
}

TEST_F(PostViewTest, MaxFactorTabActivatesOnlyTabsZeroToThree) {
  CTBPostView* pView = Open(50);
  CMyGXTabWnd* pTabs = pView->GetTabWnd();
  pView->ActiveMaxFctTab(2);
  EXPECT_EQ(pTabs->GetActiveTab(), 2);
  for (int nTab : {4, -1}) {
    pView->ActiveMaxFctTab(nTab);
    EXPECT_EQ(pTabs->GetActiveTab(), 2);
  }
  CTBPostView* pEmpty = NewView();
  pEmpty->ActiveMaxFctTab(1);  // no workbook: nothing
  EXPECT_EQ(pEmpty->GetTabWnd(), nullptr);
}

TEST_F(PostViewProbed, TheSelectionCommandIsPostedByKindAndActiveWorksheet) {
  struct Case {
    int nKind;
    bool bPosted;
  };
  for (const Case& c : {Case{24, false}, Case{25, false}, Case{45, false}, Case{46, false}, Case{10, false},
                        Case{2, true}, Case{44, true}, Case{49, true}, Case{66, true}}) {
    StartLog();
    CTBPostView* pView = Open(c.nKind);
    EXPECT_EQ(SelectionPosted(pView), c.bPosted) << "kind " << c.nKind;
  }
  // Kind 10 with the eigenvector worksheet active: the others removed.
  CTBPostView* pView = Open(10);
  StartLog();
  int flags[188] = {};
  flags[17] = 1;
  pView->AddnDelView(flags);
  EXPECT_EQ(Indexes(pView), std::vector<int>{17});
  EXPECT_TRUE(SelectionPosted(pView));
}

TEST_F(PostViewTest, TracerModeActivatesTheKindsWorksheetBeforePosting) {
  struct Case {
    int nKind;
    int nActive;
  };
  doc.StartTracerMode();
  for (const Case& c : {Case{49, 1}, Case{52, 2}, Case{53, 1}, Case{54, 3}, Case{50, 0}}) {
    StartLog();
    CTBPostView* pView = Open(c.nKind);
    EXPECT_EQ(pView->GetTabWnd()->GetActiveTab(), c.nActive) << "kind " << c.nKind;
    EXPECT_TRUE(SelectionPosted(pView));
  }
  doc.EndTracerMode();
  // Without a document nothing is posted for those kinds.
  CTBPostView* pView = NewView();
  StartLog();
  CDBDoc* pSaved = CDBDoc::m_pDBDoc;
  CDBDoc::m_pDBDoc = nullptr;
  pView->AddMembForceView();
  CDBDoc::m_pDBDoc = pSaved;
  EXPECT_FALSE(SelectionPosted(pView));
  EXPECT_EQ(Indexes(pView), (std::vector<int>{67, 68, 69}));
}

TEST_F(PostViewProbed, AddAndRemoveKeepExistingGridsAndTheLastWorksheet) {
  CTBPostView* pView = Open(43);  // indexes 45 and 46
  CTBCore* p45 = pView->GetGrid(45);
  CTBCore* p46 = pView->GetGrid(46);
  CTBPostDS* pDS45 = dynamic_cast<CTBPostDS*>(p45->GetDataSrc());
  int flags[188] = {};
  flags[45] = flags[46] = 1;
  pView->AddnDelView(flags);
  EXPECT_EQ(pView->GetGrid(45), p45);
  EXPECT_EQ(p45->GetDataSrc(), pDS45);
  EXPECT_EQ(Indexes(pView), (std::vector<int>{45, 46}));

  std::fill(std::begin(flags), std::end(flags), 0);
  pView->AddnDelView(flags);
  EXPECT_EQ(pView->GetGrid(45), nullptr);
  EXPECT_EQ(pView->GetGrid(46), p46);
  EXPECT_EQ(Indexes(pView), std::vector<int>{46});
}

// A source that tells when it is destroyed.
class WatchedSource : public TestPostSource<> {
 public:
  explicit WatchedSource(bool* pGone) : m_pGone(pGone) {}
  ~WatchedSource() override { *m_pGone = true; }
  bool* m_pGone;
};

TEST_F(PostViewTest, ASecondOpenerReleasesTheEarlierWorksheetsFirst) {
  static bool s_gone = false;
  s_gone = false;
  CTBPostIndexRegistration reg({2}, [](int) -> CTBPostDS* { return new WatchedSource(&s_gone); });
  CTBPostView* pView = Open(3);
  CMyGXTabWnd* pFirstTabs = pView->GetTabWnd();
  ASSERT_NE(pView->GetGrid(2), nullptr);
  EXPECT_FALSE(s_gone);
  pView->AddDispView();
  EXPECT_TRUE(s_gone);
  EXPECT_EQ(pView->GetViewKind(), 2);
  EXPECT_EQ(pView->GetGrid(2), nullptr);
  EXPECT_EQ(Indexes(pView), std::vector<int>{1});
  EXPECT_EQ(Labels(pView), std::vector<std::string>{Text("IDS_TB_POSTVIEW_Displacements")});
  (void)pFirstTabs;
}

}  // namespace
