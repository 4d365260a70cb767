// The linear time-history member-force tables on
// tests/fixtures/results_th_members.json: columns 1 (M_1, no M_2) and 2 (no
// intermediate sections), beam 3, sub-beam 4 (station form), brace 5, wall
// panels 6 (its wall record: M_1 at half its height, no M_2) and 7 (no wall
// record), wall beams 8 and 9 (no wall record). History THX names the
// spectrum case RSX, THY none. Every stored value is a multiple of
// b(m, k, j) = 1 + k/8 + j/16 + (m - 3)/4 (member m, station k, component
// j): THX peaks 10b and -30b, THY 20b and -10b, RSX 100 + 7b.
//
// And the tables on the sample (samples/tower.json).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CClassPMemb.h"
#include "CDBDoc.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "MembForceTables.h"
#include "ResultSelection.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/member_forces/CTBPostTHBeamForce.h"
#include "tables/results/member_forces/CTBPostTHBraceForce.h"
#include "tables/results/member_forces/CTBPostTHColmForce.h"
#include "tables/results/member_forces/CTBPostTHWBeamForce.h"
#include "tables/results/member_forces/CTBPostTHWColmForce.h"
#include "zyn_post.h"

namespace {

std::string Fixture(const char* name) { return std::string(ZYN_FIXTURE_DIR) + "/" + name; }

double B(int m, double k, int j) { return 1 + k / 8 + j / 16.0 + (m - 3) / 4.0; }

constexpr UINT kAvg = 10000;
// Value (nullopt: "-") of text t against what it should show.
void ExpectValue(const std::string& t, std::optional<double> v, const char* what) {
  if (!v) {
    EXPECT_EQ(t, "-") << what;
    return;
  }
  ASSERT_NE(t, "-") << what;
  EXPECT_NEAR(std::atof(t.c_str()), *v, 1e-9 * (1 + std::fabs(*v))) << what;
}

class THMemberForces : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString err;
    ASSERT_TRUE(doc.LoadModel(Fixture("results_th_members.json").c_str(), err)) << err.str();
  }
  template <class T>
  T* Open(CTBCore& core, const std::vector<int>& parts, const std::vector<UINT>& membs, const ChosenCases& cases) {
    T* ds = OpenResultTable<T>(core);
    ChoosePartsObjectsAndCases(ds, parts, membs, cases);
    return ds;
  }
  CDBDoc doc;
};

TEST_F(THMemberForces, LayoutOfTheFiveTables) {
  struct Case {
    CTBPostTHMembForceDS* ds;
    const char* name;
    int nFields, nRecRows, nHeaderCols, nPrefs;
  };
  CTBCore c1, c2, c3, c4, c5;
  const Case cases[] = {
      {OpenResultTable<CTBPostTHBeamForce>(c1), "TBPostTHBeamForce", 102, 10, 16, 15},
      {OpenResultTable<CTBPostTHColmForce>(c2), "TBPostTHColmForce", 67, 5, 18, 17},
      {OpenResultTable<CTBPostTHBraceForce>(c3), "TBPostTHBraceForce", 45, 3, 18, 17},
      {OpenResultTable<CTBPostTHWBeamForce>(c4), "TBPostTHWBeamForce", 102, 10, 16, 15},
      {OpenResultTable<CTBPostTHWColmForce>(c5), "TBPostTHWColmForce", 67, 5, 18, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTBCore* core = c.ds->GetCore();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->GetRecHdr()->GetFieldCount(), c.nFields);
    EXPECT_EQ(c.ds->FieldCount(), c.nFields);
    EXPECT_EQ(core->GetRecRowCount(), c.nRecRows);
    EXPECT_EQ(core->GetColHdr()->GetColCount(), c.nHeaderCols);
    EXPECT_EQ(core->GetHeaderRowCount(), 2);
    EXPECT_EQ(c.ds->GetRegisteredName(), c.name);
    CArray<STBPrefItem>* pItems = CTBGrid::GetPrefInfo(c.name);
    ASSERT_NE(pItems, nullptr);
    EXPECT_EQ(pItems->GetSize(), c.nPrefs);
    // Nothing is chosen until the selection dialog: no records, and the
    // view is told to open it.
    EXPECT_EQ(c.ds->GetResultRecordCount(), 0);
    EXPECT_EQ(c.ds->IsActiveDlgPending(), 1);
  }
}

// Beam 3 at its i end (station 0, b = 1) and its j end (station 8), N and
// V, under each entry: the history's peak beside the spectrum force, "-"
// where the history names no spectrum case and for the average.
TEST_F(THMemberForces, EntriesOfABeamBesideTheirSpectrumCase) {
  struct Case {
    UINT key;
    int vt;
    const char* label;
    const char* spectrum;
    double thI;  // N at i as a multiple of b
    bool bPaired;
  };
  const Case cases[] = {
      {1, 1, "THX (TH max)", "RSX", 10, true},   {1, -1, "THX (TH min)", "RSX", -30, true},
      {1, 0, "THX (TH all)", "RSX", -30, true},  {2, 1, "THY (TH max)", "-", 20, false},
      {2, -1, "THY (TH min)", "-", -10, false},  {2, 0, "THY (TH all)", "-", 20, false},
      {kAvg, 1, "Average (TH max)", "-", 15, false}, {kAvg, -1, "Average (TH min)", "-", -20, false},
      {kAvg, 0, "Average (TH all)", "-", 20, false},
  };
  ChosenCases chosen;
  for (const Case& c : cases) chosen.push_back({c.key, 5, c.vt});
  CTBCore core;
  auto* ds = Open<CTBPostTHBeamForce>(core, {0, 16}, {3}, chosen);
  ASSERT_EQ(ds->GetResultRecordCount(), 9);
  for (int n = 1; n <= 9; ++n) {
    const Case& c = cases[n - 1];
    SCOPED_TRACE(c.label);
    const auto t = RecordTexts(ds, n, 102);
    // Header row: the label under each THLC column, the spectrum case's
    // under each RS column.
    for (int f = 6; f < 14; f += 2) {
      EXPECT_EQ(t[(size_t)f], c.label);
      EXPECT_EQ(t[(size_t)f + 1], c.spectrum);
    }
    EXPECT_EQ(t[14], "3");
    EXPECT_EQ(t[15], "2F");
    EXPECT_EQ(t[17], "6");
    EXPECT_EQ(t[18], "-");
    EXPECT_EQ(t[19], "i");
    EXPECT_EQ(t[28], "j");
    // N and V at i and j; the j end is station 8.
    for (int j : {0, 1})
      for (int comp : {0, 2}) {
        const double k = j == 0 ? 0 : 8;
        const size_t f = 19 + 9 * (size_t)j + (comp == 0 ? 1 : 3);
        ExpectValue(t[f], c.thI * B(3, k, comp), "THLC");
        ExpectValue(t[f + 1], c.bPaired ? std::optional<double>(100 + 7 * B(3, k, comp)) : std::nullopt, "RS");
      }
    EXPECT_EQ(t[100], std::to_string(c.key + 1500000 + (c.vt == -1 ? 100000 : c.vt == 0 ? 200000 : 0)));
    EXPECT_EQ(t[101], "17");
  }
}

// Records run load case major; the header row stands above the first
// member of each entry only; part codes 14 and 16 are segment 7's start
// and end (also in the station form of sub-beam 4); the part order falls
// back when no part is chosen.
TEST_F(THMemberForces, RecordsRowsAndParts) {
  CTBCore core;
  auto* ds = Open<CTBPostTHBeamForce>(core, {14, 16}, {3, 4}, {{1, 5, 1}, {2, 5, 1}});
  ASSERT_EQ(ds->GetResultRecordCount(), 4);
  UINT nMemb = 0;
  int m = 0, i = 0;
  ASSERT_TRUE(ds->RecordAt(4, nMemb, m, i));
  EXPECT_EQ(nMemb, 4u);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(HiddenRows(core, 1, 10), "0001111111");
  EXPECT_EQ(HiddenRows(core, 2, 10), "1001111111");
  EXPECT_EQ(HiddenRows(core, 3, 10), "0001111111");
  const auto t = RecordTexts(ds, 4, 102);
  EXPECT_EQ(t[14], "4");
  EXPECT_EQ(t[6], "THY (TH max)");
  EXPECT_EQ(t[19], "7/8");
  ExpectValue(t[20], 20 * B(4, 7, 0), "7/8 N");
  ExpectValue(t[22], 20 * B(4, 7, 2), "7/8 V");
  ExpectValue(t[24], 20 * B(4, 7, 4), "7/8 M");
  ExpectValue(t[26], 20 * B(4, 7, 3), "7/8 T");
  EXPECT_EQ(t[28], "j");
  ExpectValue(t[29], 20 * B(4, 8, 0), "j N");

  // Without a part: the header row alone, Part_Order 19.
  ChoosePartsObjectsAndCases(ds, {}, {3}, {{1, 5, 1}});
  EXPECT_EQ(HiddenRows(core, 1, 10), "0111111111");
  EXPECT_EQ(RecordTexts(ds, 1, 102)[101], "19");
}

// Columns: Top above Bottom by default, M_1 where the member has it, "-" in
// every value of a section it lacks, also beside a paired spectrum case;
// wall columns by their wall record's heights; braces at both ends.
TEST_F(THMemberForces, ColumnWallColumnAndBraceParts) {
  const std::vector<int> kParts = {1, 3, 2, 0};  // Top, M_2, M_1, Bottom
  auto column = [&](const std::vector<std::string>& t, int nPart, std::optional<double> k, int m, double f) {
    const size_t first = 21 + 11 * (size_t)nPart;
    constexpr int kComp[5] = {0, 1, 2, 4, 5};
    for (int v = 0; v < 5; ++v) {
      ExpectValue(t[first + 1 + 2 * v], k ? std::optional<double>(f * B(m, *k, kComp[v])) : std::nullopt, "THLC");
      ExpectValue(t[first + 2 + 2 * v], k ? std::optional<double>(100 + 7 * B(m, *k, kComp[v])) : std::nullopt, "RS");
    }
  };
  {
    CTBCore core;
    auto* ds = OpenResultTable<CTBPostTHColmForce>(core);
    EXPECT_EQ(std::vector<int>(ds->m_aParts.GetData(), ds->m_aParts.GetData() + ds->m_aParts.GetSize()),
              (std::vector<int>{1, 0}));
    ChoosePartsObjectsAndCases(ds, kParts, {1, 2}, {{1, 5, 1}});
    auto t = RecordTexts(ds, 1, 67);
    EXPECT_EQ(t[21], "Top");
    column(t, 0, 8, 1, 10);
    column(t, 1, std::nullopt, 1, 10);  // no M_2
    column(t, 2, 8.0 / 3, 1, 10);       // M_1 at a third of the height
    column(t, 3, 0, 1, 10);
    EXPECT_EQ(t[66], "0");
    t = RecordTexts(ds, 2, 67);
    column(t, 2, std::nullopt, 2, 10);  // column 2 has no M_1
    column(t, 3, 0, 2, 10);
  }
  {
    CTBCore core;
    auto* ds = Open<CTBPostTHWColmForce>(core, kParts, {6}, {{1, 5, -1}});
    const auto t = RecordTexts(ds, 1, 67);
    column(t, 0, 8, 6, -30);
    column(t, 1, std::nullopt, 6, -30);  // M_2 height 0
    column(t, 2, 4, 6, -30);             // M_1 at half the height
  }
  {
    CTBCore core;
    auto* ds = Open<CTBPostTHBraceForce>(core, {0, 1}, {5}, {{1, 5, 1}});
    const auto t = RecordTexts(ds, 1, 45);
    EXPECT_EQ(HiddenRows(core, 1, 3), "000");
    EXPECT_EQ(t[21], "i");
    EXPECT_EQ(t[32], "j");
    column(t, 0, 0, 5, 10);
    column(t, 1, 8, 5, 10);
    EXPECT_EQ(t[44], "1");
    ChoosePartsObjectsAndCases(ds, {}, {5}, {{1, 5, 1}});
    EXPECT_EQ(RecordTexts(ds, 1, 45)[44], "21");
  }
}

// A wall beam or wall column without its wall record has no record, under
// a history and under the average alike (the average took an initialised
// record's wall key before); those with one read their wall key word.
TEST_F(THMemberForces, WallMembersWithoutTheirWallRecordHaveNoRecord) {
  for (UINT key : {1u, kAvg}) {
    SCOPED_TRACE(key);
    CTBCore c1, c2;
    auto* beams = Open<CTBPostTHWBeamForce>(c1, {0, 16}, {8, 9}, {{key, 5, 1}});
    EXPECT_EQ(beams->LoadResultRecord(1), 1);
    EXPECT_EQ(beams->LoadResultRecord(2), 0);
    const double f = key == kAvg ? 15 : 10;
    ExpectValue(RecordTexts(beams, 1, 102)[29], f * B(8, 8, 0), "wall beam j N");
    auto* panels = Open<CTBPostTHWColmForce>(c2, {1, 0}, {6, 7}, {{key, 5, 1}});
    EXPECT_EQ(panels->LoadResultRecord(1), 1);
    EXPECT_EQ(panels->LoadResultRecord(2), 0);
  }
}

// Band colours by entry, the header row of each entry's first member in
// its own colour and bold.
TEST_F(THMemberForces, HeaderRowAndBandColours) {
  CTBCore core;
  auto* ds = Open<CTBPostTHBraceForce>(core, {0, 1}, {5}, {{1, 5, 1}, {2, 5, 1}});
  ASSERT_EQ(ds->GetResultRecordCount(), 2);
  auto styleOf = [&](int n, int nRecRow) {
    ROWCOL r = 0, c = 0;
    EXPECT_TRUE(core.GetRecCtrl()->GetRecFldRowCol(n, 1, r, c));
    CGXStyle style;
    ds->CustomizeCell(r + (ROWCOL)nRecRow - 1, CTBCore::GridColOf(8), style);
    return style;
  };
  EXPECT_EQ(styleOf(1, 1).GetInteriorColor(), RGB(200, 100, 100));
  EXPECT_EQ(styleOf(1, 1).GetFont().GetWeight(), 700);
  EXPECT_EQ(styleOf(1, 2).GetInteriorColor(), RGB(166, 202, 240));
  EXPECT_EQ(styleOf(2, 3).GetInteriorColor(), RGB(210, 218, 229));
}

// Without a time-history case in the database the average shows zeros.
TEST(THMemberForcesNoHistory, AverageShowsZeros) {
  ASSERT_TRUE(ZYN_tbLoadModule());
  CDBDoc doc;
  CString err;
  ASSERT_TRUE(doc.LoadModel(Fixture("results_columns.json").c_str(), err)) << err.str();
  CTBCore core;
  auto* ds = OpenResultTable<CTBPostTHColmForce>(core);
  ChoosePartsObjectsAndCases(ds, {1, 0}, {101}, {{kAvg, 5, 0}});
  const auto t = RecordTexts(ds, 1, 67);
  for (size_t f = 22; f < 32; f += 2) {
    EXPECT_EQ(t[f], "0");
    EXPECT_EQ(t[f + 1], "-");
  }
}

// ---- The sample -------------------------------------------------------------

class THMemberForcesOnTheSample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(ZYN_tbLoadModule());
    s_doc = new CDBDoc;
    CString err;
    ASSERT_TRUE(s_doc->LoadModel(ZYN_SOURCE_DIR "/samples/tower.json", err)) << err.str();
  }
  static void TearDownTestSuite() {
    delete s_doc;
    s_doc = nullptr;
  }
  static std::vector<UINT> MembersOfType(int nType) {
    CClassPMemb* t = s_doc->GetMDBCtrl()->GetDBPost()->Get<CClassPMemb>();
    CArray<UINT> keys;
    CArray<T_PMEMB_D> recs;
    t->GetList(keys, recs);
    std::vector<UINT> out;
    for (int i = 0; i < keys.GetSize(); ++i)
      if (recs[i].nType == nType) out.push_back(keys[i]);
    return out;
  }
  static CDBDoc* s_doc;
};
CDBDoc* THMemberForcesOnTheSample::s_doc = nullptr;

// Every beam record of THX: the peak shear is the same at i, 4/8 and j,
// the peak moment at 4/8 no larger than the larger at the ends (both
// linear along a beam at every instant), within the shown decimals; every
// RS cell is RSX's stored force of that member and part.
TEST_F(THMemberForcesOnTheSample, BeamPeaksAndTheirSpectrumForces) {
  const std::vector<UINT> beams = MembersOfType(201);
  ASSERT_GT(beams.size(), 100u);
  CTBCore core;
  auto* ds = OpenResultTable<CTBPostTHBeamForce>(core);
  ChoosePartsObjectsAndCases(ds, {0, 8, 16}, beams, {{1, 5, 1}});
  ASSERT_EQ(ds->GetResultRecordCount(), (int)beams.size());
  const CPostResults* res = s_doc->GetMDBCtrl()->GetPostResults();
  ASSERT_NE(res, nullptr);
  const DBPostRows& rsx = res->GetCases().at({4, 1}).rows[DBPQ_MEMB];
  ASSERT_FALSE(rsx.HasPeaks());
  for (int n = 1; n <= (int)beams.size(); ++n) {
    const auto t = RecordTexts(ds, n, 102);
    const UINT nMemb = beams[(size_t)n - 1];
    SCOPED_TRACE(nMemb);
    ASSERT_EQ(t[14], std::to_string(nMemb));
    auto at = [&](int j, int v, int s) { return std::atof(t[20 + 9 * (size_t)j + 2 * (size_t)v + (size_t)s].c_str()); };
    const double dTol = 0.0005 + 1e-9 * std::fabs(at(0, 1, 0));
    EXPECT_NEAR(at(0, 1, 0), at(1, 1, 0), dTol);
    EXPECT_NEAR(at(2, 1, 0), at(1, 1, 0), dTol);
    EXPECT_LE(std::fabs(at(1, 2, 0)), std::max(std::fabs(at(0, 2, 0)), std::fabs(at(2, 2, 0))) + 0.0005);
    // The stored spectrum rows: station 0, 4 and 8, components N, Vz, My, T.
    const size_t r = rsx.IndexOf(nMemb);
    ASSERT_NE(r, DBPostRows::npos);
    const double* sta = rsx.ValuesAt(r);
    constexpr int kComp[4] = {0, 2, 4, 3};
    for (int j = 0; j < 3; ++j)
      for (int v = 0; v < 4; ++v) {
        const std::string& rs = t[20 + 9 * (size_t)j + 2 * (size_t)v + 1];
        ASSERT_NE(rs, "-");
        const double d = sta[6 * 4 * j + kComp[v]];
        EXPECT_NEAR(std::atof(rs.c_str()), d, 1e-12 * std::fabs(d)) << "part " << j << " value " << v;
      }
  }
}

// At a base node that only a column reaches, the column's peak bottom axial
// force under THX has the magnitude of the support's peak vertical
// reaction (the column's axial force is its inner stations' mean).
TEST_F(THMemberForcesOnTheSample, ColumnBottomAxialForceMatchesTheSupport) {
  CClassPMemb* t = s_doc->GetMDBCtrl()->GetDBPost()->Get<CClassPMemb>();
  CArray<UINT> keys;
  CArray<T_PMEMB_D> recs;
  t->GetList(keys, recs);
  std::map<UINT, std::vector<int>> reaching;  // node -> member indexes
  for (int i = 0; i < keys.GetSize(); ++i) {
    reaching[recs[i].nNodeI].push_back(i);
    reaching[recs[i].nNodeJ].push_back(i);
  }
  CPostCtrl* pPost = s_doc->GetPostCtrl();
  T_PLCOM_D comb;
  pPost->MakeLoadComb(5, 1, comb);
  int nChecked = 0;
  for (const auto& [node, membs] : reaching) {
    if (membs.size() != 1 || recs[membs[0]].nType != 101 || recs[membs[0]].nNodeI != node) continue;
    pPost->SelectLoadComb(comb, 0, 0);
    T_REAC_D reac;
    if (!pPost->GetReac(node, nullptr, nullptr, &reac, 0)) continue;  // not a support
    CTBCore core;
    auto* ds = OpenResultTable<CTBPostTHColmForce>(core);
    ChoosePartsObjectsAndCases(ds, {0}, {keys[membs[0]]}, {{1, 5, 0}});
    const double dN = std::atof(RecordTexts(ds, 1, 67)[22].c_str());
    SCOPED_TRACE(node);
    EXPECT_NEAR(std::fabs(dN), std::fabs(reac.FZ), 1e-4 * std::fabs(reac.FZ));
    ++nChecked;
  }
  EXPECT_GE(nChecked, 3);
}

}  // namespace
