// The committed sample's solver deck and results, checked without the
// solver: the model part is still the generator's, the deck still what the
// writer makes of it, and the results hold together.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "CcxFixtureText.h"
#include "../support/SampleDoc.h"
#include "CModelFile.h"
#include "CNonlinearResult.h"
#include "CcxDeck.h"
#include "CcxResults.h"
#include "CcxSeismic.h"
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

// The committed sample for the whole suite: its model (the program's shared
// document's, only read), the deck built from it, and a document of the
// suite's own holding its results, whose load combinations the cases
// select.
class SampleResults : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    CString err;
    model = SampleDoc().GetMDBCtrl()->GetModelDB();
    deck = new CcxDeck;
    ASSERT_TRUE(deck->Build(*model, err)) << err.str();
    doc = new CDBDoc;
    ASSERT_TRUE(doc->LoadModel(kSample.c_str(), err)) << err.str();
  }
  static void TearDownTestSuite() {
    delete doc;
    delete deck;
    model = nullptr;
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
  EXPECT_TRUE(CcxSameText(deck->Write(), ReadText(std::string(ZYN_SOURCE_DIR) + "/samples/tower.inp")));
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

// The plates' nodal forces of every static case sum to the slab loads the
// deck applies in it (each slab's weight at the corners an element reaches).
TEST_F(SampleResults, PlateForcesSumToTheDecksSlabLoads) {
  const CClassPElem* elems = doc->GetMDBCtrl()->GetDBPost()->Get<CClassPElem>();
  ASSERT_GT(elems->GetCount(), 0);
  int loaded = 0;
  for (const CcxStaticCase& c : deck->StaticCases()) {
    SCOPED_TRACE(c.strName.str());
    double applied[3] = {}, scale = 0;
    for (const auto& [slab, nodes] : c.slabLoads)
      for (const auto& [n, f] : nodes)
        for (int d = 0; d < 3; ++d) {
          applied[d] += f[d];
          scale += std::fabs(f[d]);
        }
    T_PLCOM_D comb;
    ASSERT_TRUE(Post()->MakeLoadComb(1, c.nStldKey, comb));
    Post()->SelectLoadComb(comb, 0, 0);
    double stored[3] = {};
    for (const auto& [k, e] : elems->GetRecords()) {
      T_STRP_DL r;
      ASSERT_EQ(Post()->GetStrp_L(k, &r, nullptr, nullptr), 1) << k;
      for (int n = 0; n < 4; ++n)
        for (int d = 0; d < 3; ++d) stored[d] += r.dNode[n][d];
    }
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(stored[d], applied[d], 1e-9 * scale + 1e-9) << d;
    loaded += applied[2] != 0;
  }
  EXPECT_GE(loaded, 2);  // the dead load and the vertical earthquake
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

TEST_F(SampleResults, EveryPeakLiesInsideTheRecordAndOffTheRestState) {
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
        // Time 0 is the rest the record starts from: a peak there is 0.
        if (tmx[c] == 0) {
          EXPECT_EQ(mx[c], 0) << rec.strName.str() << " node " << node << " component " << c;
        }
        if (tmn[c] == 0) {
          EXPECT_EQ(mn[c], 0) << rec.strName.str() << " node " << node << " component " << c;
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

// Every node that moves in a history has velocities and accelerations, the
// nodes that only shells reach (whose velocities the solver does not
// print) too.
TEST_F(SampleResults, EveryNodeThatMovesHasVelocitiesAndAccelerations) {
  CDataBase* db = doc->GetMDBCtrl()->GetDBPost();
  std::set<UINT> held;
  for (const CcxSupport& s : deck->Supports()) held.insert((UINT)s.nNode);
  ASSERT_FALSE(deck->ShellOnlyNodes().empty());
  auto moves = [](const T_DISP_D& mx, const T_DISP_D& mn) {
    for (int c = 0; c < 3; ++c)
      if (Of(mx)[c] != 0 || Of(mn)[c] != 0) return true;
    return false;
  };
  for (const auto& [key, rec] : db->Get<CClassPThlc>()->GetRecords()) {
    Post()->SelectThlc(key);
    CThisInfo* th = Post()->GetThisInfo();
    int nStill = 0;
    std::string first;
    for (const auto& [node, p] : db->Get<CClassPNode>()->GetRecords()) {
      T_DISP_D mx, mn;
      if (held.count(node) || !th->GetDispWithTime(node, &mx, &mn, nullptr, nullptr, nullptr, nullptr) || !moves(mx, mn))
        continue;
      for (auto r : {&CThisInfo::GetVeloWithTime, &CThisInfo::GetAcclWithTime, &CThisInfo::GetRAcclWithTime})
        if (!(th->*r)(node, &mx, &mn, nullptr, nullptr, nullptr, nullptr) || !moves(mx, mn)) {
          if (nStill++ == 0) first = rec.strName.str() + " node " + std::to_string(node);
          break;
        }
    }
    EXPECT_EQ(nStill, 0) << first << " moves without velocities or accelerations";
  }
}

// The printed-output extract of a history (tests/fixtures), as the results
// tool reads output, and the output (1..n) of a printed time: the history
// starts after the static steps, one unit of the solver's clock each.
CcxDat ReadExtract(int h) {
  std::ifstream in(std::string(ZYN_FIXTURE_DIR) + "/tower-extract-" + CcxDeck::HistoryName(h) + ".dat");
  CcxDat dat;
  CString err;
  EXPECT_TRUE(in && CcxReadDat(in, dat, err)) << err.str();
  return dat;
}
int OutputOf(double t, size_t nStaticCases) {
  return (int)std::lround((t - (double)nStaticCases) / CcxGroundMotion::kStep);
}

// The relative accelerations are the central differences of the solver's
// velocities (from rest), the absolute ones those plus the ground's, each
// read where the reader of its name looks.
TEST_F(SampleResults, AccelerationPeaksAreRatesOfThePrintedVelocities) {
  const double dt = CcxGroundMotion::kStep;
  const int n = CcxGroundMotion::Count();
  for (int h = 0; h < CcxDeck::kHistories; ++h) {
    SCOPED_TRACE(CcxDeck::HistoryName(h));
    std::map<int, double> v;   // along the ground motion, by output
    std::set<int> nodes;
    for (const CcxDat::Block& b : ReadExtract(h).blocks)
      if (b.strKind == "velocities")
        for (const auto& [node, x] : b.rows) {
          nodes.insert(node);
          v[OutputOf(b.dTime, deck->StaticCases().size())] = x[h];
        }
    ASSERT_EQ(nodes.size(), 1u);
    const UINT node = (UINT)*nodes.begin();
    auto at = [&](int k) {
      if (k <= 0) return 0.0;   // at rest
      EXPECT_TRUE(v.count(k)) << "the extract lacks output " << k;
      return v.count(k) ? v.at(k) : 0.0;
    };
    auto rate = [&](int k) { return k == n ? (at(k) - at(k - 1)) / dt : (at(k + 1) - at(k - 1)) / (2 * dt); };
    Post()->SelectThlc((UINT)h + 1);
    CThisInfo* th = Post()->GetThisInfo();
    struct Reader {
      int (CThisInfo::*read)(UINT, T_DISP_D*, T_DISP_D*, T_DISP_D*, T_DISP_D*, T_DISP_D*, T_DISP_D*);
      bool bGround;
    } readers[] = {{&CThisInfo::GetRAcclWithTime, false}, {&CThisInfo::GetAcclWithTime, true}};
    for (const Reader& r : readers) {
      T_DISP_D mx, mn, tmx, tmn;
      ASSERT_EQ((th->*r.read)(node, &mx, &mn, nullptr, &tmx, &tmn, nullptr), 1);
      for (auto [value, t] : {std::pair{Of(mx)[h], Of(tmx)[h]}, std::pair{Of(mn)[h], Of(tmn)[h]}}) {
        const int k = (int)std::lround(t / dt);
        const double want = rate(k) + (r.bGround ? CcxGroundMotion::At(k) : 0.0);
        EXPECT_NEAR(value, want, 1e-9 * std::fabs(want)) << "node " << node << " at " << t << " s, ground "
                                                         << r.bGround;
      }
    }
  }
}

// Each history's stored sum row is the peak over time of the total of the
// printed support forces: the extract holds the forces at the output of
// each peak, and no total there passes a peak of its direction.
TEST_F(SampleResults, TheSumRowIsThePeakOfTheTotalOfThePrintedSupportForces) {
  const double dt = CcxGroundMotion::kStep;
  const CPostResults& res = *doc->GetMDBCtrl()->GetPostResults();
  for (int h = 0; h < CcxDeck::kHistories; ++h) {
    SCOPED_TRACE(CcxDeck::HistoryName(h));
    const DBPostCase* c = res.Find(5, (UINT)h + 1);
    ASSERT_TRUE(c && c->bReacSum);
    std::map<int, std::array<double, 3>> total, scale;   // by output
    for (const CcxDat::Block& b : ReadExtract(h).blocks)
      if (b.strKind == "forces") {
        auto& t = total[OutputOf(b.dTime, deck->StaticCases().size())];
        auto& s = scale[OutputOf(b.dTime, deck->StaticCases().size())];
        for (const auto& [node, f] : b.rows)
          for (int d = 0; d < 3; ++d) {
            t[d] += f[d];
            s[d] += std::fabs(f[d]);
          }
      }
    ASSERT_FALSE(total.empty());
    const DBPostRow& sum = c->reacSum;
    for (int d = 0; d < 3; ++d) {
      for (auto [value, t] : {std::pair{sum.max[d], sum.tmax[d]}, std::pair{sum.min[d], sum.tmin[d]}}) {
        const int k = (int)std::lround(t / dt);
        ASSERT_TRUE(total.count(k)) << "direction " << d << ": the extract lacks output " << k;
        EXPECT_NEAR(value, total[k][d], 1e-9 * scale[k][d]) << "direction " << d << " at " << t << " s";
      }
      for (const auto& [k, t] : total) {
        EXPECT_LE(t[d], sum.max[d] + 1e-9 * scale[k][d]) << "direction " << d << " output " << k;
        EXPECT_GE(t[d], sum.min[d] - 1e-9 * scale[k][d]) << "direction " << d << " output " << k;
      }
    }
  }
}

// Runs of the sample's decks that print every result 0 at the times the
// decks ask for: the support forces in every block, no node rows.
CcxRuns QuietRuns(const CcxDeck& deck) {
  CcxDat dat;
  std::map<int, CcxVec> forces;
  for (const CcxSupport& s : deck.Supports())
    for (int n : {s.nNode, s.nStubV, s.nStubH}) forces[n] = {};
  auto block = [&](const char* kind, double t, bool bForces) {
    CcxDat::Block b;
    b.strKind = kind;
    b.dTime = t;
    if (bForces) b.rows = forces;
    dat.blocks.push_back(std::move(b));
  };
  const size_t nCases = deck.StaticCases().size();
  for (size_t c = 1; c <= nCases; ++c) {
    block("displacements", (double)c, false);
    block("forces", (double)c, true);
  }
  dat.modes.resize(CcxDeck::kModes);
  // Each mode a frequency of its own (the spectrum cases need one) and
  // forces at every support's pin and stubs.
  for (size_t m = 0; m < dat.modes.size(); ++m) {
    dat.modes[m].dOmega = 10.0 * (double)(m + 1);
    dat.modes[m].reac = forces;
  }
  // The first two modes carry the mass along Y and X at the first periods
  // the earthquake cases were written with.
  for (int d = 0; d < 2; ++d) {
    CcxDat::Mode& m = dat.modes[(size_t)(1 - d)];
    m.dFreq = 1 / CcxSeismicRule::kFirstPeriod[d];
    m.dOmega = 2 * M_PI * m.dFreq;
    m.dEigen = m.dOmega * m.dOmega;
    m.mass[d] = 1;
    dat.total[d] = 1;
  }
  for (int k = 1; k <= CcxGroundMotion::Count(); ++k) {
    const double t = (double)nCases + k * CcxGroundMotion::kStep;
    block("displacements", t, false);
    block("velocities", t, false);
    block("forces", t, true);
  }
  return {dat, dat};
}

// The results tool refuses runs that disagree, print at other times, leave
// a moving node without velocities or put a peak on the rest state,
// naming the place.
TEST_F(SampleResults, TheResultsToolRefusesRunsThatFailItsChecks) {
  const size_t nStatic = deck->StaticCases().size() * 2;
  int node = 0;   // a model node that is no support and not only on shells
  for (const auto& [n, key] : deck->ModelNodes())
    if (!node && !deck->ShellOnlyNodes().count(n) &&
        std::none_of(deck->Supports().begin(), deck->Supports().end(), [n = n](const CcxSupport& s) { return s.nNode == n; }))
      node = n;
  ASSERT_NE(node, 0);
  const std::string at = "node " + std::to_string(node);
  // The block of output k's kind (0 displacements, 1 velocities, 2 forces).
  auto output = [&](CcxDat& d, int k, int kind) -> CcxDat::Block& { return d.blocks[nStatic + (k - 1) * 3 + kind]; };
  struct Case {
    std::function<void(CcxRuns&)> spoil;
    std::string why;
  } cases[] = {
      {[](CcxRuns&) {}, ""},
      {[&](CcxRuns& r) { r[1].blocks[0].rows[node] = {1e-3, 0, 0}; },
       "the THY run's displacements of case " + deck->StaticCases()[0].strName.str() + " differ from the THX run's"},
      {[&](CcxRuns& r) { r[1].modes[2].dEigen = 1; }, "the THY run's mode 3 differs from the THX run's"},
      {[&](CcxRuns& r) { r[0].modes[4].reac.clear(), r[1].modes[4].reac.clear(); },
       "mode 5: a support without printed forces"},
      {[&](CcxRuns& r) { output(r[1], 7, 1).dTime += 0.01; }, "THY: output 7 printed at time"},
      {[&](CcxRuns& r) { output(r[0], 5, 0).rows[node] = {1e-3, 0, 0}; },
       "THX " + at + ": moves, but its velocities are 0 at every output time"},
      // A velocity at the first output alone: the relative acceleration
      // at time 0, taken from rest, is the largest.
      {[&](CcxRuns& r) { output(r[0], 1, 1).rows[node] = {1, 0, 0}; },
       "THX accl " + at + ": X: the maximum 25 is at time 0, where the record starts at rest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CcxRuns runs = QuietRuns(*deck);
    c.spoil(runs);
    nlohmann::json entry;
    CString err;
    EXPECT_EQ(CcxResultsEntry(*model, *deck, runs, entry, err), c.why.empty());
    if (!c.why.empty()) {
      EXPECT_NE(err.str().find(c.why), std::string::npos) << err.str();
    }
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

// The hinge results of the nonlinear cases (tools/ccx/README.md, "The
// sample's hinge results"): every hinge the model assigns, every step or
// its peaks, by the step's rules.
TEST_F(SampleResults, EveryAssignedHingeHasItsValuesByTheRules) {
  CDataBase* post = doc->GetMDBCtrl()->GetDBPost();
  const CPostResults& res = *doc->GetMDBCtrl()->GetPostResults();
  CArray<UINT> po, th;
  post->Get<CClassPPolc>()->GetKeyList(po);
  post->Get<CClassPThnc>()->GetKeyList(th);
  if (!po.GetSize() && !th.GetSize()) GTEST_SKIP() << "the sample holds no nonlinear case";
  ASSERT_EQ(po.GetSize(), 2);
  ASSERT_EQ(th.GetSize(), 2);
  // What the assignments ask for: a (member end, component) per active Dx,
  // Ry, Rz and end of the location.
  auto expected = [&](auto* assign, auto* types) {
    size_t n = 0;
    for (const auto& [k, a] : assign->GetRecords()) {
      if (a.nElemType != PHGT_MEMB_BC && a.nElemType != PHGT_MEMB_TRUSS) continue;
      const auto* t = types->Find(a.nHingeTypeK);
      for (int c : {HINGE_FX, HINGE_MY, HINGE_MZ})
        if (t && t->nActive[c]) n += t->nLoc[c] == HINGE_LOC_BOTH ? 2 : 1;
    }
    return n;
  };
  const size_t nPush = expected(model->Get<CClassPhge>(), model->Get<CClassPhgt>());
  const size_t nHist = expected(model->Get<CClassIehe>(), model->Get<CClassIehp>());
  ASSERT_GT(nPush, 100u);
  const CClassPPhgt* ph = post->Get<CClassPPhgt>();
  for (UINT key : po) {
    SCOPED_TRACE("pushover " + std::to_string(key));
    const std::vector<DBHingeValues>* v = res.Hinges().Find(17, key);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->size(), nPush);
    const int nSteps = post->Get<CClassPPolc>()->GetIncStep(key);
    ASSERT_GT(nSteps, 0);
    // The yield steps as the services give them.
    std::map<std::pair<UINT, int>, N_YLST_D> yields;
    for (int kind = 0; kind < 3; ++kind) {
      CNonlinearResult r;
      CArray<UINT> stories, membs;
      post->Get<CClassPStor>()->GetKeyList(stories);
      r.SetSelectedStor(stories);
      r.SetSelectedLC(17, key, 0);
      r.SetParam(2, kind);
      CArray<N_YLST_D> y;
      r.GetYLST(y);
      for (const N_YLST_D& e : y) yields[{(UINT)e.nMembNo, e.nLocation}] = e;
    }
    int nYielded = 0;
    for (const DBHingeValues& h : *v) {
      const T_PPHGT_D* rec = ph->Find(ph->FindHinge(h.nMembK, h.nLoc));
      ASSERT_NE(rec, nullptr) << "member " << h.nMembK;
      const std::string at = "member " + std::to_string(h.nMembK) + " loc " + std::to_string(h.nLoc) + " comp " +
                             std::to_string(h.nComp);
      ASSERT_EQ((int)h.steps.size(), nSteps) << at;
      const int yielded = rec->nModel == PHINGE_FEMA ? 4 : rec->nYield[h.nComp] + 1;
      int firstYield = -1;
      bool bPlastic = false;
      for (size_t i = 0; i < h.steps.size(); ++i) {
        const DBHingeStep& s = h.steps[i];
        EXPECT_EQ(s.nStep, (int)i + 1) << at;
        if (i > 0)
          for (int side = 0; side < 2; ++side) EXPECT_GE(s.nState[side], h.steps[i - 1].nState[side]) << at;
        const int side = s.v[HV_D] >= 0 ? 0 : 1;
        if (s.bHas[HV_DD1] && std::fabs(s.v[HV_D]) > 1e-9) {
          const double d1 = std::fabs(rec->dD[DBHingePoint(h.nComp, side, 0)]);
          // The ratio takes D's sign: D over it is the size of its side's point.
          EXPECT_NEAR(s.v[HV_D] / s.v[HV_DD1], d1, 2e-6 * d1) << at << " step " << s.nStep;
        }
        bPlastic |= s.v[HV_DP] != 0;
        if (s.v[HV_DP] != 0) EXPECT_GE(s.nState[s.v[HV_DP] > 0 ? 0 : 1], yielded) << at << " step " << s.nStep;
        if (firstYield < 0 && std::fabs(s.v[HV_DD1]) >= 1) firstYield = s.nStep;
      }
      const N_YLST_D& y = yields[{h.nMembK, h.nLoc}];
      EXPECT_EQ(y.dFirstYield[h.nComp], (double)firstYield) << at;
      nYielded += bPlastic;
    }
    EXPECT_GT(nYielded, 0);
    EXPECT_LT(nYielded, (int)v->size());
  }
  for (UINT key : th) {
    SCOPED_TRACE("history " + std::to_string(key));
    const std::vector<DBHingeValues>* v = res.Hinges().Find(29, key);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->size(), nHist);
    int nYielded = 0;
    auto onGrid = [](double t) { return std::fabs(t / 0.02 - std::round(t / 0.02)) < 1e-6; };
    for (const DBHingeValues& h : *v) {
      for (int k = 0; k < HV_COUNT; ++k) {
        if (!h.bHas[k]) continue;
        EXPECT_TRUE(onGrid(h.tmax[k]) && onGrid(h.tmin[k])) << "member " << h.nMembK << " value " << k;
      }
      // A yield time is on the record's grid, or -1 for never; 0 is the rest
      // the record starts from, which gravity alone may carry past a point
      // (the sample's beams and columns crack under it).
      for (double y : h.yield) EXPECT_TRUE(y == -1.0 || (y >= 0 && onGrid(y))) << "member " << h.nMembK;
      nYielded += h.max[HV_DP] != 0 || h.min[HV_DP] != 0;
    }
    EXPECT_GT(nYielded, 0);
    EXPECT_LT(nYielded, (int)v->size());
  }
}

}  // namespace
