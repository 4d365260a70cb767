// The plastic ends' probes of the sample, checked without the solver:
// their decks are what the writer makes of the sample and its committed
// plastic stresses; the calibration run's overstrength gives those
// stresses; at them, the check run's ends carry their hinges' capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "../support/SampleDoc.h"
#include "CcxDeckNl.h"
#include "CMDBCtrl.h"
#include "CcxDeck.h"
#include "CcxHinges.h"
#include "CcxSampleJson.h"
#include "CcxSamplePlastic.h"
#include "zyn_db.h"

namespace {

std::string ProbeFile(const std::string& path) {
  std::ifstream in(std::string(ZYN_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Sample {
  CcxDeck deck;
  CcxNlProbes probes;
  std::vector<CcxNlPlasticRow> rows;
  std::vector<double> stress;
};

const Sample& TheSample() {
  static const Sample s = [] {
    Sample out;
    CString err;
    DB_CDataBase& model = *SampleDoc().GetMDBCtrl()->GetModelDB();
    EXPECT_TRUE(out.deck.Build(model, err)) << err.str();
    EXPECT_TRUE(CcxNlProbesOf(out.deck, model, out.probes, err)) << err.str();
    std::string why;
    EXPECT_TRUE(CcxSamplePlastic(out.deck, out.rows, out.stress, why)) << why;
    return out;
  }();
  return s;
}

CcxDat ProbeRun(const std::string& path) {
  CcxDat dat;
  CString err;
  std::istringstream in(ProbeFile(path));
  EXPECT_TRUE(CcxReadDat(in, dat, err)) << path << ": " << err.str();
  return dat;
}

TEST(SampleProbes, TheDecksAreWhatTheWriterMakesOfTheSample) {
  const Sample& s = TheSample();
  // A changed sample or writer calls for tools/ccx/run.sh.
  EXPECT_EQ(CcxNlProbeDeck(s.deck, s.probes), ProbeFile("samples/tower-probes.inp"));
  EXPECT_EQ(CcxNlProbeDeck(s.deck, s.probes, CcxNlProbeStress(s.deck, s.probes, s.rows)),
            ProbeFile("samples/tower-probes-check.inp"));
  // One probe per section, length and mode; every plastic frame has
  // its row.
  EXPECT_EQ(s.probes.probes.size(), 22u);
  size_t plastic = 0;
  for (const auto& of : s.probes.ofFrame) plastic += !of.empty();
  EXPECT_EQ(s.rows.size(), plastic);
}

// The solid the solver expands a beam into carries far more bending than
// Zp sigma_y (the reason the decks lower their ends' stress), and the
// plastic stresses are sigma_y over it, raised above gravity's stress, and
// at least sigma_y on a composite column.
TEST(SampleProbes, TheCalibrationsOverstrengthGivesThePlasticStresses) {
  const Sample& s = TheSample();
  std::vector<double> over;
  std::string why;
  ASSERT_TRUE(CcxNlOverstrength(s.deck, s.probes, ProbeRun("tests/fixtures/probes.dat"), over, why)) << why;
  double lo = 1e9, hi = 0, axial = 0;
  for (size_t k = 0; k < over.size(); ++k)
    if (s.probes.probes[k].nMode != 0) lo = std::min(lo, over[k]), hi = std::max(hi, over[k]);
    else axial = over[k];
  EXPECT_NEAR(lo, 1.24, 0.005);
  EXPECT_NEAR(hi, 1.59, 0.005);
  EXPECT_NEAR(axial, 0.943, 0.0005);
  // The gravity stresses come from the linear run, which is not committed:
  // take the file's own.
  std::map<int, double> gravityOf;
  for (const CcxNlPlasticRow& r : s.rows) gravityOf[r.nMemb] = r.dGravity;
  std::vector<double> gravity;
  for (const CcxFrame& f : s.deck.Frames()) gravity.push_back(gravityOf.count(f.nNo) ? gravityOf[f.nNo] : 0.0);
  EXPECT_EQ(CcxNlPlasticText(CcxNlPlasticRows(s.deck, s.probes, over, gravity)),
            ProbeFile("samples/tower-plastic.txt"));
  std::map<int, const CcxFrame*> frameOf;
  for (const CcxFrame& f : s.deck.Frames()) frameOf[f.nNo] = &f;
  int raised = 0, pastYield = 0, composite = 0;
  for (const CcxNlPlasticRow& r : s.rows) {
    const double bending = CcxNlBendingStress(r.dSigmaY, r.dKappa);
    EXPECT_GE(r.dStress, bending) << r.nMemb;
    EXPECT_LE(r.dGravity, kGravityShare * r.dStress * (1 + 1e-9)) << r.nMemb;
    raised += r.dStress > bending;
    pastYield += r.dStress > bending && r.dStress > r.dSigmaY;
    // A composite column's ends squash at no less than its hinge's
    // A sigma_y: the overturning's compression crushed a corner one's
    // base end at 1 / kappa of it.
    const CcxFrame& f = *frameOf.at(r.nMemb);
    if (f.bComposite && CClassMemb::IsColumn(f.nType)) {
      ++composite;
      EXPECT_GE(r.dStress, r.dSigmaY) << r.nMemb;
    }
  }
  EXPECT_EQ(composite, 18);
  EXPECT_EQ(raised, 51);
  EXPECT_EQ(pastYield, 9);
}

// The stress each frame's ends hold under the decks' gravity is the axial
// force the linear results store for the dead and live cases (stations'
// mean) over the solver's section; the support settlement, a case typed
// as dead, is no weight (it put corner column 1 in tension and halved its
// stress).
TEST(SampleProbes, GravityIsTheStoredDeadAndLiveAxialForceOverTheSection) {
  const Sample& s = TheSample();
  std::map<int, double> gravity;
  int cases = 0;
  for (const CcxStaticCase& c : s.deck.StaticCases()) {
    const double share = CcxNlGravityShare(c);
    if (share == 0) continue;
    ++cases;
    for (const nlohmann::json& sc : CcxSampleJson()["results"]["cases"])
      if (sc["type"] == 1 && sc["key"] == c.nStldKey)
        for (const nlohmann::json& row : sc["memb"]) {
          double n = 0;
          for (int k = 0; k < 9; ++k) n += row[1 + 6 * k].get<double>() / 9;
          gravity[row[0].get<int>()] -= share * n;
        }
  }
  EXPECT_EQ(cases, 2);
  for (const CcxNlPlasticRow& r : s.rows) {
    const auto f = std::find_if(s.deck.Frames().begin(), s.deck.Frames().end(),
                                [&](const CcxFrame& x) { return x.nNo == r.nMemb; });
    ASSERT_NE(f, s.deck.Frames().end()) << r.nMemb;
    const double expected = gravity[r.nMemb] / f->SolverArea();
    EXPECT_NEAR(r.dGravity, expected, 1e-4 * std::fabs(expected) + 0.5) << "member " << r.nMemb;
  }
}

// At the decks' stresses and hardening, every probe's ends carry at
// most kHingeOverstrengthLimit of their hinges' capacity, and those whose
// overstrength set their frame's stress (a column's larger one) reach it.
TEST(SampleProbes, AtThoseStressesTheEndsCarryTheirHingesCapacity) {
  const Sample& s = TheSample();
  std::vector<std::array<double, kProbeIncrements>> ratios;
  std::vector<double> over;
  std::string why;
  ASSERT_TRUE(CcxNlProbeRatios(s.deck, s.probes, ProbeRun("tests/fixtures/probes-check.dat"), ratios, why)) << why;
  ASSERT_TRUE(CcxNlOverstrength(s.deck, s.probes, ProbeRun("tests/fixtures/probes.dat"), over, why)) << why;
  int setting = 0;
  double lo = 1e9, hi = 0;
  for (size_t k = 0; k < ratios.size(); ++k) {
    SCOPED_TRACE("probe " + std::to_string(k + 1));
    for (double r : ratios[k]) EXPECT_LE(r, kHingeOverstrengthLimit);
    double kappa = 0;
    for (size_t o : s.probes.ofFrame[s.probes.probes[k].nFrame]) kappa = std::max(kappa, over[o]);
    if (over[k] < kappa) continue;
    ++setting;
    lo = std::min(lo, ratios[k].back());
    hi = std::max(hi, ratios[k].back());
  }
  EXPECT_GE(setting, 15);
  EXPECT_NEAR(lo, 1.027, 5e-4);
  EXPECT_NEAR(hi, 1.088, 5e-4);
}

}  // namespace
