// The nonlinear time-history member-force tables on the model of
// tests/fixtures/results_th_members.json (columns 1 with M_1 and 2, beam 3,
// sub-beam 4 in the station form, brace 5, wall panels 6 with a wall
// record of M_1 at half height and 7 without one, wall beams 8 with a wall
// record and 9 without) under nonlinear cases written here: case c peaks
// at hi_c * b and lo_c * b at times tHi_c and tLo_c, where
// b(m, k, j) = 1 + k/8 + j/16 + (m - 3)/4 (member m, station k, component j).
//
// And the tables on the sample (samples/tower.json), when it holds
// nonlinear cases.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CClassPMemb.h"
#include "CClassPThnc.h"
#include "CDBDoc.h"
#include "CPostCtrl.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "MembForceTables.h"
#include "NLForceTableChecks.h"
#include "ResultSelection.h"
#include "framework/CTBPostStoryDS.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/member_forces/CTBPostTHNLBeamForce.h"
#include "tables/results/member_forces/CTBPostTHNLBraceForce.h"
#include "tables/results/member_forces/CTBPostTHNLColmForce.h"
#include "tables/results/member_forces/CTBPostTHNLWBeamForce.h"
#include "tables/results/member_forces/CTBPostTHNLWColmForce.h"
#include "zyn_post.h"

namespace {

constexpr UINT kAvg = 10000;
double B(int m, double k, int j) { return 1 + k / 8 + j / 16.0 + (m - 3) / 4.0; }

struct NLCase {
  UINT key;
  const char* name;
  double hi, lo, tHi, tLo;
};

// The fixture's model with the given nonlinear cases in place of its
// linear results.
std::string ModelWith(const std::vector<NLCase>& cases) {
  std::ifstream in(std::string(ZYN_FIXTURE_DIR) + "/results_th_members.json");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  text.erase(text.find("\"psplc\""));
  std::ostringstream o;
  o.precision(17);
  o << "\"pthnc\": [";
  for (size_t c = 0; c < cases.size(); ++c)
    o << (c ? ", " : "") << "{\"key\": " << cases[c].key << ", \"name\": \"" << cases[c].name << "\", \"steps\": 10}";
  o << "],\n\"cases\": [";
  for (size_t c = 0; c < cases.size(); ++c) {
    o << (c ? ", " : "") << "{\"type\": 29, \"key\": " << cases[c].key << ", \"memb\": [";
    for (int m = 1; m <= 9; ++m) {
      o << (m > 1 ? ", " : "") << "[" << m;
      for (int side = 0; side < 4; ++side)
        for (int k = 0; k <= 8; ++k)
          for (int j = 0; j < 6; ++j) {
            const NLCase& e = cases[c];
            const double v = side == 0 ? e.hi * B(m, k, j) : side == 1 ? e.lo * B(m, k, j) : side == 2 ? e.tHi : e.tLo;
            o << ", " << v;
          }
      o << "]";
    }
    o << "]}";
  }
  o << "]\n }\n}\n";
  return text + o.str();
}

const std::vector<NLCase> kTwoCases = {{1, "NTHX", 10, -50, 1.0, 2.0}, {3, "EQ1", 30, -10, 3.0, 6.0}};

std::string Msg(const char* key) { return CMsgDll::LoadStr(key).str(); }
// The dialog's label of a time-history entry: the name, then the suffix as it stands.
std::string Label(const std::string& name, const char* suffix) { return name + Msg(suffix); }

class THNLMemberForces : public NLForceTableTest {
 protected:
  void Load(const std::vector<NLCase>& cases) { LoadText(ModelWith(cases)); }
  void SetUp() override { Load(kTwoCases); }
  template <class T>
  T* Open(CTBCore& core, const std::vector<int>& parts, const std::vector<UINT>& membs, const ChosenCases& cases) {
    T* ds = OpenResultTable<T>(core);
    ChoosePartsObjectsAndCases(ds, parts, membs, cases);
    return ds;
  }
};

TEST_F(THNLMemberForces, LayoutOfTheFiveTables) {
  ExpectFamilyLayout<CTBPostTHNLBeamForce, CTBPostTHNLColmForce, CTBPostTHNLBraceForce, CTBPostTHNLWBeamForce,
                     CTBPostTHNLWColmForce>(
      "TBPostTHNL", STBPrefItem(2, 2, 3, 100), STBPrefItem(2, 2, 3, 70));
}

// Records run load entry major; labels, Load_Order and the colour of each
// entry's block; the values and times of a case's side and of the average.
TEST_F(THNLMemberForces, EntriesLabelsOrdersAndColours) {
  CTBCore core;
  auto* ds = Open<CTBPostTHNLBeamForce>(core, {0, 8, 16}, {3, 4}, {{3, 29, -1}, {kAvg, 29, 1}, {kAvg, 29, 0}});
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  struct Case {
    UINT memb;
    std::string label;
    long long order;
    double value, time;  // N at i as a multiple of b, its time
  };
  const Case cases[] = {
      {3, Label("EQ1", "IDS_TB_RESULTVIEW__TH_min_"), 3 + 300000LL * 29 + 100000, -10, 6.0},
      {4, Label("EQ1", "IDS_TB_RESULTVIEW__TH_min_"), 3 + 300000LL * 29 + 100000, -10, 6.0},
      {3, Label(Msg("IDS_TB_TH_LCOM_NAME_AVERAGE"), "IDS_TB_RESULTVIEW__TH_max_"), 10000 + 300000LL * 29, 20, 2.0},
      {4, Label(Msg("IDS_TB_TH_LCOM_NAME_AVERAGE"), "IDS_TB_RESULTVIEW__TH_max_"), 10000 + 300000LL * 29, 20, 2.0},
      // mean maximum 20, mean minimum -30: the minimum's magnitude at the
      // minima's mean time
      {3, Label(Msg("IDS_TB_TH_LCOM_NAME_AVERAGE"), "IDS_TB_RESULTVIEW__TH_all_"), 10000 + 300000LL * 29 + 200000, 30,
       4.0},
      {4, Label(Msg("IDS_TB_TH_LCOM_NAME_AVERAGE"), "IDS_TB_RESULTVIEW__TH_all_"), 10000 + 300000LL * 29 + 200000, 30,
       4.0},
  };
  for (int n = 1; n <= 6; ++n) {
    const Case& c = cases[n - 1];
    SCOPED_TRACE(n);
    const auto t = RecordTexts(ds, n, 124);
    EXPECT_EQ(t[0], std::to_string(c.memb));
    EXPECT_EQ(t[1], "2F");
    EXPECT_EQ(t[3], "6");
    EXPECT_EQ(t[4], c.label);
    EXPECT_EQ(t[5], "i");
    EXPECT_NEAR(At(t, 6), c.value * B((int)c.memb, 0, 0), 1e-9);
    EXPECT_NEAR(At(t, 7), c.time, 1e-12);
    EXPECT_EQ(t[18], "4/8");
    EXPECT_NEAR(At(t, 18 + 1 + 2 * 4), c.value * B((int)c.memb, 4, 4), 1e-9);  // My at 4/8
    EXPECT_EQ(t[31], "j");
    EXPECT_NEAR(At(t, 32), c.value * B((int)c.memb, 8, 0), 1e-9);
    EXPECT_EQ(t[122], std::to_string(c.order));
    EXPECT_EQ(t[123], "17");
    EXPECT_EQ(HiddenRows(core, n, 9), "000111111");
  }
  // Blocks of two records alternate colours; the current cell keeps its own.
  const COLORREF even = TBStoryFrame::kBandEven, odd = TBStoryFrame::kBandOdd;
  const COLORREF expected[] = {even, even, odd, odd, even};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(BandColour(core, ds, n, 1), expected[n - 1]) << n;
  ExpectCurrentCellKeepsItsStyle(core, ds, 1);
}

// The average's tie: equal magnitudes take the maximum and its time.
TEST_F(THNLMemberForces, AverageTieTakesTheMaximum) {
  Load({{1, "NTHX", 10, -30, 1.0, 2.0}, {2, "NTHY", 30, -10, 3.0, 6.0}});
  CTBCore core;
  auto* ds = Open<CTBPostTHNLBeamForce>(core, {0}, {3}, {{kAvg, 29, 0}});
  const auto t = RecordTexts(ds, 1, 124);
  EXPECT_EQ(t[6], "20");
  EXPECT_EQ(t[7], "2");
}

// Parts in the chosen order, part orders, "-" rules and time texts of the
// four sister tables.
TEST_F(THNLMemberForces, PartsDashesAndTimesOfTheSisters) {
  Load({{1, "NTHX", 10, -50, 2.5, 2.0}});
  {
    CTBCore core;
    auto* ds = Open<CTBPostTHNLBeamForce>(core, {16, 0}, {3}, {{1, 29, 1}});
    const auto t = RecordTexts(ds, 1, 124);
    EXPECT_EQ(t[5], "j");
    EXPECT_EQ(t[18], "i");
    EXPECT_NEAR(At(t, 6), 10 * B(3, 8, 0), 1e-9);
    EXPECT_EQ(t[7], "2.5");
    EXPECT_EQ(t[123], "1");
    EXPECT_EQ(HiddenRows(core, 1, 9), "001111111");
  }
  {
    // Column 1 has M_1, not M_2; Top, M_2, M_1, Bottom.
    CTBCore core;
    auto* ds = Open<CTBPostTHNLColmForce>(core, {1, 3, 2, 0}, {1}, {{1, 29, 1}});
    const auto t = RecordTexts(ds, 1, 59);
    EXPECT_EQ(t[5], Msg("IDS_TB_POSTVIEW_Top"));
    EXPECT_EQ(t[7], "2.500000");
    EXPECT_EQ(t[18], Msg("IDS_TB_POSTVIEW_M_2"));
    for (size_t f = 19; f < 31; ++f) EXPECT_EQ(t[f], "-") << f;
    EXPECT_EQ(t[31], Msg("IDS_TB_POSTVIEW_M_1"));
    EXPECT_NE(t[32], "-");
    EXPECT_EQ(t[58], "0");
    EXPECT_EQ(HiddenRows(core, 1, 4), "0000");
  }
  {
    CTBCore core;
    auto* ds = Open<CTBPostTHNLBraceForce>(core, {0, 1}, {5}, {{1, 29, -1}});
    const auto t = RecordTexts(ds, 1, 33);
    EXPECT_EQ(t[5], "i");
    EXPECT_NEAR(At(t, 6), -50 * B(5, 0, 0), 1e-9);
    EXPECT_EQ(t[7], "2.000000");
    for (size_t f = 8; f < 18; ++f) EXPECT_EQ(t[f], "-") << f;
    EXPECT_EQ(t[18], "j");
    EXPECT_EQ(t[32], "1");
  }
  {
    // Wall panel 6: M_1 at half height, no M_2; panel 7 has no wall record.
    CTBCore core;
    auto* ds = Open<CTBPostTHNLWColmForce>(core, {2, 3}, {6, 7}, {{1, 29, 1}});
    const auto t = RecordTexts(ds, 1, 59);
    EXPECT_EQ(t[0], "6");
    EXPECT_NE(t[6], "-");
    EXPECT_EQ(t[7], "2.500000");
    for (size_t f = 19; f < 31; ++f) EXPECT_EQ(t[f], "-") << f;
    EXPECT_EQ(t[58], "3");
    const auto none = RecordTexts(ds, 2, 59, 0);
    EXPECT_EQ(none[0], "");
  }
  {
    // Wall beam 8 reads its wall key word; 9 has no wall record.
    CTBCore core;
    auto* ds = Open<CTBPostTHNLWBeamForce>(core, {0, 16}, {8, 9}, {{1, 29, 1}});
    const auto t = RecordTexts(ds, 1, 124);
    EXPECT_NEAR(At(t, 6), 10 * B(8, 0, 0), 1e-9);
    EXPECT_EQ(t[7], "2.500000");
    EXPECT_EQ(t[123], "17");
    EXPECT_EQ(ds->LoadResultRecord(2), 0);
  }
}

// Records name their members by position, whatever order they are asked
// in and whichever fail: a missing member in the middle shifts nothing.
TEST_F(THNLMemberForces, RecordsKeepTheirMembersPastAFailedOne) {
  CTBCore core;
  auto* ds = Open<CTBPostTHNLBeamForce>(core, {0}, {3, 4}, {{1, 29, 1}, {3, 29, 1}});
  // A member the database lost between the selection and the display.
  ds->m_aKeys2.InsertAt(1, 77u);
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  const int order[] = {6, 1, 2, 5, 3, 4};
  for (int n : order) {
    SCOPED_TRACE(n);
    const bool bMissing = (n - 1) % 3 == 1;
    const auto t = RecordTexts(ds, n, 124, bMissing ? 0 : 1);
    if (bMissing) continue;
    EXPECT_EQ(t[0], n % 3 == 1 ? "3" : "4");
    EXPECT_NEAR(At(t, 6), (n <= 3 ? 10 : 30) * B(n % 3 == 1 ? 3 : 4, 0, 0), 1e-9);
  }
}

// A change of units keeps the member choice: one of the two beams chosen,
// the member key list rebuilt with both, the one still shown.
TEST_F(THNLMemberForces, UnitChangeKeepsTheChosenMembers) {
  CTBCore core;
  auto* ds = Open<CTBPostTHNLBeamForce>(core, {0}, {4}, {{1, 29, 1}, {3, 29, 1}});
  ASSERT_EQ(ds->GetResultRecordCount(), 2);
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KGF, CUnitCtrl::LENGTH_MM, FALSE));
  core.UpdateUnit();
  EXPECT_EQ(ds->m_aRecordKeys.GetSize(), 2);
  ASSERT_EQ(ds->GetResultRecordCount(), 2);
  EXPECT_EQ(RecordTexts(ds, 1, 124)[0], "4");
  EXPECT_EQ(RecordTexts(ds, 2, 124)[0], "4");
}

// Guards: texts and colours before a record is loaded or without members.
TEST_F(THNLMemberForces, NothingLoadedWritesAndColoursNothing) {
  CTBCore core;
  auto* ds = OpenResultTable<CTBPostTHNLBeamForce>(core);
  std::vector<CString> t(124);
  ds->GetRecordTexts(t.data());
  EXPECT_EQ(t[0], "");
  CGXStyle style;
  ds->CustomizeCell(core.GetFirstRecordRow(), CTBCore::GridColOf(8), style);
  EXPECT_FALSE(style.GetIncludeInterior());
}

// Every nonlinear selection, the average's included, is made with the
// nonlinear-result flag set.
TEST_F(THNLMemberForces, EveryNonlinearReadHasTheFlagSet) {
  CTBCore core;
  auto* ds = Open<CTBPostTHNLColmForce>(core, {1}, {1}, {{1, 29, 1}, {kAvg, 29, 0}});
  CPostCtrl* post = doc.GetPostCtrl();
  post->EnableCallLog(TRUE);
  post->m_nNonlinearResult = 0;
  RecordTexts(ds, 1, 59);
  RecordTexts(ds, 2, 59);
  int nReads = 0;
  for (const CPostCall& c : post->GetCallLog())
    if (c.strCall.find("MinMaxNL") != std::string::npos) {
      ++nReads;
      EXPECT_EQ(c.nNonlinear, 1) << c.strCall;
    }
  EXPECT_EQ(nReads, 3);  // the case, then each case once for the average
}

TEST(THNLMemberForcesNoCase, AverageShowsZeros) {
  ASSERT_TRUE(ZYN_tbLoadModule());
  CDBDoc doc;
  CString err;
  ASSERT_TRUE(doc.LoadModelFromText(ModelWith({}), err)) << err.str();
  CTBCore core;
  auto* ds = OpenResultTable<CTBPostTHNLBeamForce>(core);
  ChoosePartsObjectsAndCases(ds, {0, 16}, {3}, {{kAvg, 29, 0}});
  const auto t = RecordTexts(ds, 1, 124);
  for (size_t f = 6; f < 18; ++f) EXPECT_EQ(t[f], "0") << f;
}

// ---- The sample -------------------------------------------------------------

// Every beam record of each nonlinear case, maximum and minimum: the peak
// shears at i and j come at the same time and differ by the same amount in
// both records (the gravity's loads along the span, constant through the
// history; nothing else acts between the ends).
TEST(THNLMemberForcesOnTheSample, BeamShearsDifferByTheSpanLoadAlone) {
  ASSERT_TRUE(ZYN_tbLoadModule());
  CDBDoc doc;
  CString err;
  ASSERT_TRUE(doc.LoadModel(ZYN_SOURCE_DIR "/samples/tower.json", err)) << err.str();
  CDataBase* db = doc.GetMDBCtrl()->GetDBPost();
  CArray<UINT> cases;
  db->Get<CClassPThnc>()->GetKeyList(cases);
  if (cases.GetSize() == 0) GTEST_SKIP() << "the sample holds no nonlinear time history";
  CArray<UINT> keys;
  CArray<T_PMEMB_D> recs;
  db->Get<CClassPMemb>()->GetList(keys, recs);
  std::vector<UINT> beams;
  for (int i = 0; i < keys.GetSize(); ++i)
    if (recs[i].nType == 201) beams.push_back(keys[i]);
  ASSERT_GT(beams.size(), 50u);
  ChosenCases chosen;
  for (int c = 0; c < cases.GetSize(); ++c)
    for (int vt : {1, -1}) chosen.push_back({cases[c], 29, vt});
  CTBCore core;
  auto* ds = OpenResultTable<CTBPostTHNLBeamForce>(core);
  ChoosePartsObjectsAndCases(ds, {0, 16}, beams, chosen);
  ASSERT_EQ(ds->GetResultRecordCount(), (int)(beams.size() * chosen.size()));
  auto shown = [](const std::string& t) { return std::round(std::atof(t.c_str()) * 1000); };
  // (member, case without its max/min mark, shear) -> i less j, per record
  std::map<std::tuple<std::string, std::string, int>, std::vector<double>> offsets;
  int nLoaded = 0;
  for (int n = 1; n <= ds->GetResultRecordCount(); ++n) {
    const auto t = RecordTexts(ds, n, 124);
    for (int k : {1, 2}) {
      SCOPED_TRACE("record " + std::to_string(n) + " member " + t[0] + " shear " + std::to_string(k));
      const size_t fi = 6 + 2 * (size_t)k, fj = 19 + 2 * (size_t)k;
      EXPECT_EQ(t[fi + 1], t[fj + 1]);
      offsets[{t[0], t[4].substr(0, t[4].find('(')), k}].push_back(shown(t[fi]) - shown(t[fj]));
    }
  }
  for (const auto& [key, v] : offsets) {
    ASSERT_EQ(v.size(), 2u) << std::get<0>(key) << " " << std::get<1>(key);
    EXPECT_LE(std::fabs(v[0] - v[1]), 2) << std::get<0>(key) << " " << std::get<1>(key) << " shear " << std::get<2>(key);
    nLoaded += std::fabs(v[0]) > 1000;
  }
  EXPECT_GT(nLoaded, 50);
}

}  // namespace
