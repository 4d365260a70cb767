// The plastic ends' specimens of the sample, checked without the solver:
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
#include "CMDBCtrl.h"
#include "CcxDeck.h"
#include "CcxHinges.h"
#include "CcxNlSpecimens.h"
#include "zyn_db.h"

namespace {

std::string SpecimenFile(const std::string& path) {
  std::ifstream in(std::string(ZYN_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Sample {
  CcxDeck deck;
  CcxNlSpecimens specimens;
  std::vector<CcxNlPlasticRow> rows;
  std::vector<double> stress;
};

const Sample& TheSample() {
  static const Sample s = [] {
    Sample out;
    CString err;
    DB_CDataBase& model = *SampleDoc().GetMDBCtrl()->GetModelDB();
    EXPECT_TRUE(out.deck.Build(model, err)) << err.str();
    EXPECT_TRUE(CcxNlSpecimensOf(out.deck, model, out.specimens, err)) << err.str();
    std::string why;
    EXPECT_TRUE(CcxNlReadPlastic(out.deck, SpecimenFile("samples/tower-plastic.txt"), out.rows, out.stress, why)) << why;
    return out;
  }();
  return s;
}

CcxDat SpecimenRun(const std::string& path) {
  CcxDat dat;
  CString err;
  std::istringstream in(SpecimenFile(path));
  EXPECT_TRUE(CcxReadDat(in, dat, err)) << path << ": " << err.str();
  return dat;
}

TEST(SampleSpecimens, TheDecksAreWhatTheWriterMakesOfTheSample) {
  const Sample& s = TheSample();
  // A changed sample or writer calls for tools/ccx/run.sh.
  EXPECT_EQ(CcxNlSpecimenDeck(s.deck, s.specimens), SpecimenFile("samples/tower-specimens.inp"));
  EXPECT_EQ(CcxNlSpecimenDeck(s.deck, s.specimens, CcxNlSpecimenStress(s.deck, s.specimens, s.rows)),
            SpecimenFile("samples/tower-specimens-check.inp"));
  // One specimen per section, length and mode; every plastic frame has
  // its row.
  EXPECT_EQ(s.specimens.specimens.size(), 22u);
  size_t plastic = 0;
  for (const auto& of : s.specimens.ofFrame) plastic += !of.empty();
  EXPECT_EQ(s.rows.size(), plastic);
}

// The solid the solver expands a beam into carries far more bending than
// Zp sigma_y (the reason the decks lower their ends' stress), and the
// plastic stresses are sigma_y over it, or raised above gravity's stress.
TEST(SampleSpecimens, TheCalibrationsOverstrengthGivesThePlasticStresses) {
  const Sample& s = TheSample();
  std::vector<double> over;
  std::string why;
  ASSERT_TRUE(CcxNlOverstrength(s.deck, s.specimens, SpecimenRun("tests/fixtures/specimens.dat"), over, why)) << why;
  double lo = 1e9, hi = 0, axial = 0;
  for (size_t k = 0; k < over.size(); ++k)
    if (s.specimens.specimens[k].nMode != 0) lo = std::min(lo, over[k]), hi = std::max(hi, over[k]);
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
  EXPECT_EQ(CcxNlPlasticText(CcxNlPlasticRows(s.deck, s.specimens, over, gravity)),
            SpecimenFile("samples/tower-plastic.txt"));
  int raised = 0, pastYield = 0;
  for (const CcxNlPlasticRow& r : s.rows) {
    const double bending = CcxNlBendingStress(r.dSigmaY, r.dKappa);
    EXPECT_GE(r.dStress, bending) << r.nMemb;
    EXPECT_LE(r.dGravity, kGravityShare * r.dStress * (1 + 1e-9)) << r.nMemb;
    raised += r.dStress > bending;
    pastYield += r.dStress > bending && r.dStress > r.dSigmaY;
  }
  EXPECT_EQ(raised, 46);
  EXPECT_EQ(pastYield, 8);
}

// At the decks' stresses and hardening, every specimen's ends carry at
// most kHingeOverstrengthLimit of their hinges' capacity, and those whose
// overstrength set their frame's stress (a column's larger one) reach it.
TEST(SampleSpecimens, AtThoseStressesTheEndsCarryTheirHingesCapacity) {
  const Sample& s = TheSample();
  std::vector<std::array<double, kSpecimenIncrements>> ratios;
  std::vector<double> over;
  std::string why;
  ASSERT_TRUE(CcxNlSpecimenRatios(s.deck, s.specimens, SpecimenRun("tests/fixtures/specimens-check.dat"), ratios, why)) << why;
  ASSERT_TRUE(CcxNlOverstrength(s.deck, s.specimens, SpecimenRun("tests/fixtures/specimens.dat"), over, why)) << why;
  int setting = 0;
  double lo = 1e9, hi = 0;
  for (size_t k = 0; k < ratios.size(); ++k) {
    SCOPED_TRACE("specimen " + std::to_string(k + 1));
    for (double r : ratios[k]) EXPECT_LE(r, kHingeOverstrengthLimit);
    double kappa = 0;
    for (size_t o : s.specimens.ofFrame[s.specimens.specimens[k].nFrame]) kappa = std::max(kappa, over[o]);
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
