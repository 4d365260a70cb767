// The committed sample's solver deck and results, checked without the
// solver: the model part is still the generator's, the deck still what the
// writer makes of it, and the results hold together.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "CModelFile.h"
#include "CcxDeck.h"
#include "CcxResults.h"
#include "SampleBuilder.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

const std::string kSample = std::string(ZYN_SOURCE_DIR) + "/samples/tower.json";

using Six = std::array<double, 6>;
Six Of(const T_DISP_D& d) { return {d.DX, d.DY, d.DZ, d.RX, d.RY, d.RZ}; }
Six Of(const T_REAC_D& r) { return {r.FX, r.FY, r.FZ, r.MX, r.MY, r.MZ}; }

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// One load of the committed sample for the whole suite: its model alone,
// the deck built from it, and a document holding its results.
class SampleResults : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    CString err;
    model = new CDataBase;
    ASSERT_TRUE(CModelFile::Load(kSample.c_str(), *model, nullptr, err)) << err.str();
    deck = new CcxDeck;
    ASSERT_TRUE(deck->Build(*model, err)) << err.str();
    doc = new CDBDoc;
    ASSERT_TRUE(doc->LoadModel(kSample.c_str(), err)) << err.str();
  }
  static void TearDownTestSuite() {
    delete doc;
    delete deck;
    delete model;
  }
  static CPostCtrl* Post() { return doc->GetPostCtrl(); }
  static CDataBase* model;
  static CcxDeck* deck;
  static CDBDoc* doc;
};
CDataBase* SampleResults::model = nullptr;
CcxDeck* SampleResults::deck = nullptr;
CDBDoc* SampleResults::doc = nullptr;

TEST_F(SampleResults, DeckIsWhatTheWriterMakesOfTheSample) {
  // A changed sample or deck writer calls for tools/ccx/run.sh.
  EXPECT_EQ(deck->Write(), ReadText(std::string(ZYN_SOURCE_DIR) + "/samples/tower.inp"));
  // The results name the program that computed them.
  const CPostResults& res = *doc->GetMDBCtrl()->GetPostResults();
  EXPECT_EQ(res.GetSolverName(), "CalculiX ccx");
  EXPECT_FALSE(res.GetSolverVersion().empty());
}

TEST_F(SampleResults, EveryStaticCaseHasReactionsThatBalanceTheDecksLoads) {
  ASSERT_EQ(deck->StaticCases().size(), 10u);
  for (const CcxStaticCase& c : deck->StaticCases()) {
    T_PLCOM_D comb;
    ASSERT_TRUE(Post()->MakeLoadComb(1, c.nStldKey, comb)) << c.strName.str();
    Post()->SelectLoadComb(comb, 0, 0);
    double load[3] = {}, scale[3] = {};
    for (const auto& [n, f] : c.loads)
      for (int d = 0; d < 3; ++d) {
        load[d] += f[d];
        scale[d] += std::fabs(f[d]);
      }
    // Each support's forces are read from three printed rows of seven
    // digits (the pin and two stubs, which carry its moments over 1 m).
    for (const CcxSupport& s : deck->Supports()) {
      T_REAC_D r;
      ASSERT_EQ(Post()->GetReac((UINT)s.nNode, &r, nullptr, nullptr), 1) << s.nNode;
      const double m = std::fabs(r.MX) + std::fabs(r.MY) + std::fabs(r.MZ);
      scale[0] += std::fabs(r.FX) + m;
      scale[1] += std::fabs(r.FY) + m;
      scale[2] += std::fabs(r.FZ) + m;
    }
    T_REAC_D sum;
    ASSERT_EQ(Post()->GetReac(0, &sum, nullptr, nullptr), 1);
    const double got[3] = {sum.FX, sum.FY, sum.FZ};
    for (int d = 0; d < 3; ++d)
      EXPECT_NEAR(got[d], -load[d], 1e-6 * scale[d] + 1e-9) << c.strName.str() << " direction " << d;
  }
}

TEST_F(SampleResults, CumulativeModalMassRisesAndStaysWithinTheTotal) {
  const int n = Post()->GetNumMode();
  ASSERT_EQ(n, CcxDeck::kModes);
  double prev[6] = {}, period = 1e300;
  for (int mode = 1; mode <= n; ++mode) {
    T_MPAM_D m;
    ASSERT_EQ(Post()->GetEiMpam(mode, m), 1) << mode;
    for (int d = 0; d < 6; ++d) {
      EXPECT_GE(m.dMass[d], 0) << mode;
      EXPECT_NEAR(m.dSum[d], prev[d] + m.dMass[d], 1e-9) << mode;
      EXPECT_LE(m.dSum[d], 100 + 1e-9) << mode;
      prev[d] = m.dSum[d];
    }
    T_FREQ_D f;
    ASSERT_EQ(Post()->GetEiFreq(mode, f), 1);
    EXPECT_LE(f.dPeriod, period) << mode;
    EXPECT_NEAR(f.dPeriod * f.dFreq, 1, 1e-12);
    period = f.dPeriod;
  }
  // The lowest modes sway the building: most of its mass in each plan
  // direction takes part.
  EXPECT_GT(prev[0], 80);
  EXPECT_GT(prev[1], 80);
}

TEST_F(SampleResults, EveryPeakTimeLiesInsideTheRecord) {
  CClassPThlc* thlc = doc->GetMDBCtrl()->GetDBPost()->Get<CClassPThlc>();
  ASSERT_EQ(thlc->GetCount(), 2);
  using Reader = int (CThisInfo::*)(UINT, T_DISP_D*, T_DISP_D*, T_DISP_D*, T_DISP_D*, T_DISP_D*, T_DISP_D*);
  const Reader nodeReaders[] = {&CThisInfo::GetDispWithTime, &CThisInfo::GetVeloWithTime,
                                &CThisInfo::GetAcclWithTime, &CThisInfo::GetRAcclWithTime};
  for (const auto& entry : thlc->GetRecords()) {
    // Named, not bound: the lambda below captures it.
    const auto& rec = entry.second;
    Post()->SelectThlc(entry.first);
    CThisInfo* th = Post()->GetThisInfo();
    int nRows = 0;
    auto inside = [&](const Six& mx, const Six& mn, const Six& tmx, const Six& tmn, UINT node) {
      ++nRows;
      for (int c = 0; c < 6; ++c) {
        EXPECT_GE(mx[c], mn[c]) << rec.strName.str() << " node " << node;
        for (double t : {tmx[c], tmn[c]}) {
          EXPECT_GE(t, 0) << rec.strName.str() << " node " << node;
          EXPECT_LE(t, rec.dDuration + 1e-9) << rec.strName.str() << " node " << node;
        }
      }
    };
    for (const auto& [node, p] : doc->GetMDBCtrl()->GetDBPost()->Get<CClassPNode>()->GetRecords()) {
      for (Reader r : nodeReaders) {
        T_DISP_D mx, mn, tmx, tmn;
        if ((th->*r)(node, &mx, &mn, nullptr, &tmx, &tmn, nullptr))
          inside(Of(mx), Of(mn), Of(tmx), Of(tmn), node);
      }
      T_REAC_D mx, mn, tmx, tmn;
      if (th->GetReacWithTime(node, &mx, &mn, nullptr, &tmx, &tmn, nullptr))
        inside(Of(mx), Of(mn), Of(tmx), Of(tmn), node);
    }
    EXPECT_EQ(nRows, (int)(4 * deck->ModelNodes().size() + deck->Supports().size())) << rec.strName.str();
  }
}

// The seismic-grade twin enables the grades of a physical member by its
// material type, which the results carry from the model member's applied
// material.
TEST_F(SampleResults, EveryPhysicalMemberCarriesItsAppliedMaterialsType) {
  const CClassMemb* memb = model->Get<CClassMemb>();
  CClassPMemb* pmemb = doc->GetMDBCtrl()->GetDBPost()->Get<CClassPMemb>();
  ASSERT_EQ(pmemb->GetCount(), memb->GetCount());
  std::map<std::string, int> types;
  int nWrong = 0;
  std::string firstWrong;
  for (const auto& [key, m] : memb->GetRecords()) {
    UINT nMatlKey = 0;
    int nFromStory = 0;
    T_MATL_D matl;
    ASSERT_TRUE(memb->GetAppliedMatlKey(key, nMatlKey, nFromStory, nullptr, nullptr,
                                        static_cast<const T_MCTL_D*>(nullptr), nullptr));
    const std::string want = model->Get<CClassMatl>()->Get(nMatlKey, matl) ? matl.strType.str() : "";
    if (pmemb->GetMatlType(m.nNo).str() != want && nWrong++ == 0)
      firstWrong = "member " + std::to_string(m.nNo) + " shows \"" + pmemb->GetMatlType(m.nNo).str() + "\", not \"" +
                   want + "\"";
    ++types[want];
  }
  EXPECT_EQ(nWrong, 0) << firstWrong;
  EXPECT_GT(types["C"], 0);
  EXPECT_GT(types["S"], 0);   // the braces
}

}  // namespace
