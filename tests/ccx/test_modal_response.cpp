// The response-spectrum cases: the design spectrum, the CQC correlation,
// and a two-mass shear frame whose modes are known in closed form, combined
// into displacements, member forces, support reactions, story inertia
// forces and shears and the accidental eccentricity; the refusals; the results entry's parts.
#include <gtest/gtest.h>

#include <cmath>

#include "CcxModalResponse.h"

namespace {

constexpr double g = CcxDesignSpectrum::kG;

TEST(SpectrumCases, TheDesignSpectrumAndTheCorrelationFollowTheirFormulas) {
  struct Case {
    double T, sa;
  } cases[] = {{0.0, 0.096 * g}, {0.06, 0.168 * g}, {0.12, 0.24 * g}, {0.6, 0.24 * g},
               {1.2, 0.12 * g},  {6.0, 0.024 * g},  {8.0, 0.144 * 6 / 64 * g}};
  for (const Case& c : cases) EXPECT_NEAR(CcxDesignSpectrum::Sa(c.T), c.sa, 1e-12) << c.T;
  EXPECT_NEAR(CcxCqcCorrelation(10, 10, 0.05), 1.0, 1e-15);
  EXPECT_NEAR(CcxCqcCorrelation(10, 12, 0.05), CcxCqcCorrelation(12, 10, 0.05), 1e-15);
  // Well separated modes hardly correlate; close ones strongly.
  EXPECT_LT(CcxCqcCorrelation(10, 30, 0.05), 0.01);
  EXPECT_GT(CcxCqcCorrelation(10, 10.5, 0.05), 0.8);
}

// Two unit masses (t) on springs of k = 1000 kN/m, at levels 3 and 6;
// node 3, massless, widens the first story's plan.
struct TwoMassFrame {
  CcxSpectrumInput in;
  double w[2], phi[2][2];
  TwoMassFrame() {
    const double k = 1000, s5 = std::sqrt(5.0);
    const double lam[2] = {k * (3 - s5) / 2, k * (3 + s5) / 2};
    const double ratio[2] = {(1 + s5) / 2, (1 - s5) / 2};
    for (int m = 0; m < 2; ++m) {
      w[m] = std::sqrt(lam[m]);
      const double norm = std::sqrt(1 + ratio[m] * ratio[m]);
      phi[m][0] = 1 / norm;
      phi[m][1] = ratio[m] / norm;
      CcxSpectrumInput::Mode md;
      md.dOmega = w[m];
      md.part[0] = phi[m][0] + phi[m][1];
      md.shape[1] = {phi[m][0], 0, 0};
      md.shape[2] = {phi[m][1], 0, 0};
      md.shape[3] = {0, 0, 0};
      md.memb[5] = {m == 0 ? 2.0 : 0.5, m == 0 ? -1.0 : 3.0};
      // The ground spring's force on support 0 holds the inertia forces
      // w^2 (phi1 + phi2) = k phi1; a moment about it at 3 m lever.
      md.reac[0] = {-k * phi[m][0], 0, 0, 0, -3 * k * phi[m][0], 0};
      in.modes.push_back(md);
    }
    in.mass = {{1, 1.0}, {2, 1.0}};
    in.pos = {{1, {0, 0, 3}}, {2, {0, 0, 6}}, {3, {10, 4, 3}}};
    in.storyOf = {{1, 1}, {2, 2}, {3, 1}};
    in.bottom = {{1, 0.0}, {2, 3.0}};
  }
  double Y(int m) const {
    return in.modes[m].part[0] * CcxDesignSpectrum::Sa(2 * M_PI / w[m]) / (w[m] * w[m]);
  }
  double Cqc(double a, double b) const {
    const double r = CcxCqcCorrelation(w[0], w[1], 0.05);
    return std::sqrt(a * a + b * b + 2 * r * a * b);
  }
};

TEST(SpectrumCases, ATwoMassFrameCombinesItsModesByCqc) {
  TwoMassFrame f;
  CcxSpectrumResult r;
  CString err;
  ASSERT_TRUE(CcxSpectrumCases(f.in, r, err)) << err.str();
  const CcxSpectrumResult::Case& x = r.cases[0];
  const double y0 = f.Y(0), y1 = f.Y(1);
  EXPECT_NEAR(x.disp.at(2)[0], f.Cqc(y0 * f.phi[0][1], y1 * f.phi[1][1]), 1e-12);
  EXPECT_NEAR(x.disp.at(1)[0], f.Cqc(y0 * f.phi[0][0], y1 * f.phi[1][0]), 1e-12);
  EXPECT_EQ(x.disp.at(2)[1], 0.0);
  EXPECT_NEAR(x.memb.at(5)[0], f.Cqc(2 * y0, 0.5 * y1), 1e-12);
  EXPECT_NEAR(x.memb.at(5)[1], f.Cqc(-y0, 3 * y1), 1e-12);
  // Base shear: each mode's is its effective mass times its spectral
  // acceleration; never above their sum.
  const double g0 = f.in.modes[0].part[0], g1 = f.in.modes[1].part[0];
  const double v0 = g0 * g0 * CcxDesignSpectrum::Sa(2 * M_PI / f.w[0]);
  const double v1 = g1 * g1 * CcxDesignSpectrum::Sa(2 * M_PI / f.w[1]);
  EXPECT_NEAR(x.shear.at(1)[2], f.Cqc(v0, v1), 1e-9);
  EXPECT_LE(x.shear.at(1)[2], std::fabs(v0) + std::fabs(v1));
  // The top story: its own inertia force is its shear.
  const double top0 = f.w[0] * f.w[0] * y0 * f.phi[0][1], top1 = f.w[1] * f.w[1] * y1 * f.phi[1][1];
  EXPECT_NEAR(x.shear.at(2)[2], f.Cqc(top0, top1), 1e-9);
  EXPECT_NEAR(x.shear.at(2)[0], x.shear.at(2)[2], 1e-9);
  EXPECT_NEAR(x.shear.at(1)[0], f.Cqc(f.w[0] * f.w[0] * y0 * f.phi[0][0], f.w[1] * f.w[1] * y1 * f.phi[1][0]), 1e-9);
  // Never a sum of combined story forces.
  EXPECT_LT(x.shear.at(1)[2], x.shear.at(1)[0] + x.shear.at(2)[0]);
  // The supports: each mode's reaction combined by CQC; the whole
  // structure's is the CQC of the modes' summed reactions, the base shear.
  EXPECT_NEAR(x.reac.at(0)[0], f.Cqc(-1000 * f.phi[0][0] * y0, -1000 * f.phi[1][0] * y1), 1e-9);
  EXPECT_NEAR(x.reac.at(0)[4], 3 * x.reac.at(0)[0], 1e-9);
  EXPECT_NEAR(x.reacSum[0], x.shear.at(1)[2], 1e-9);
  EXPECT_GT(x.reacSum[0], 0.0);
  EXPECT_EQ(r.cases[1].reacSum[1], 0.0);
  EXPECT_NEAR(x.ecc.at(1), 0.05 * 4, 1e-15);
  EXPECT_NEAR(r.cases[1].ecc.at(1), 0.05 * 10, 1e-15);
  EXPECT_EQ(x.ecc.at(2), 0.0);   // one node: no plan size
  // Y excitation: the modes do not participate.
  EXPECT_EQ(r.cases[1].shear.at(1)[3], 0.0);
  EXPECT_EQ(r.cases[1].disp.at(2)[0], 0.0);
  // The modes' story rows: mass, centre, mass-weighted shape.
  ASSERT_EQ(r.modes.size(), 2u);
  EXPECT_EQ(r.modes[0].at(1)[0], 1.0);
  EXPECT_EQ(r.modes[0].at(1)[1], 0.0);   // the massless node does not move the centre
  EXPECT_NEAR(r.modes[1].at(2)[3], f.phi[1][1], 1e-15);
}

TEST(SpectrumCases, AStorysModeRowHoldsItsFloorsTurnAboutItsCentreOfMass) {
  // Two unit masses 4 m apart turning by 0.01 about their centre, which
  // also moves 0.03 along X.
  CcxSpectrumInput in;
  CcxSpectrumInput::Mode md;
  md.dOmega = 10;
  md.part[0] = 0.06;
  md.shape[1] = {0.03, 0.02, 0};
  md.shape[2] = {0.03, -0.02, 0};
  in.modes.push_back(md);
  in.mass = {{1, 1.0}, {2, 1.0}};
  in.pos = {{1, {3, 1, 3}}, {2, {-1, 1, 3}}};
  in.storyOf = {{1, 1}, {2, 1}};
  in.bottom = {{1, 0.0}};
  CcxSpectrumResult r;
  CString err;
  ASSERT_TRUE(CcxSpectrumCases(in, r, err)) << err.str();
  const auto& row = r.modes[0].at(1);
  EXPECT_NEAR(row[1], 1.0, 1e-15);
  EXPECT_NEAR(row[3], 0.03, 1e-15);
  EXPECT_NEAR(row[8], 0.01, 1e-15);
}

TEST(SpectrumCases, RefusesInputThatBreaksAnInvariantNamingThePlace) {
  struct Case {
    const char* what;
    void (*spoil)(CcxSpectrumInput&);
  } cases[] = {
      {"mode 2 has no positive frequency", [](CcxSpectrumInput& in) { in.modes[1].dOmega = 0; }},
      {"node 1: mass -1 is not a mass", [](CcxSpectrumInput& in) { in.mass[1] = -1; }},
      {"node 7 carries mass but belongs to no known story", [](CcxSpectrumInput& in) { in.mass[7] = 1; }},
      {"mode 1: the masses times the shape", [](CcxSpectrumInput& in) { in.modes[0].part[0] *= 1.01; }},
      {"mode 2, member 5: its forces do not match", [](CcxSpectrumInput& in) { in.modes[1].memb[5].push_back(1); }},
      {"mode 2 has forces of 2 members", [](CcxSpectrumInput& in) { in.modes[1].memb[6] = {1, 1}; }},
      {"mode 2 has reactions of 2 supports", [](CcxSpectrumInput& in) { in.modes[1].reac[9] = {}; }},
      {"mode 1: the supports' reactions sum to", [](CcxSpectrumInput& in) { in.modes[0].reac[0][0] *= 1.01; }},
  };
  for (const Case& c : cases) {
    TwoMassFrame f;
    c.spoil(f.in);
    CcxSpectrumResult r;
    CString err;
    EXPECT_FALSE(CcxSpectrumCases(f.in, r, err)) << c.what;
    EXPECT_NE(err.str().find(c.what), std::string::npos) << err.str();
  }
}

TEST(SpectrumCases, TheEntryGetsTheCasesTheirStoryRowsAndTheHistoriesPairs) {
  TwoMassFrame f;
  CcxSpectrumResult r;
  CString err;
  ASSERT_TRUE(CcxSpectrumCases(f.in, r, err)) << err.str();
  nlohmann::json entry = {{"pthlc", {{{"key", 1}, {"name", "THX"}}, {{"key", 2}, {"name", "THY"}}}},
                          {"cases", nlohmann::json::array()}};
  CcxAddSpectrumEntry(r, entry);
  EXPECT_EQ(entry["psplc"][0]["name"], "RSX");
  EXPECT_EQ(entry["psplc"][1]["key"], 2);
  EXPECT_EQ(entry["pthlc"][0]["psplcKey"], 1);
  EXPECT_EQ(entry["pthlc"][1]["psplcKey"], 2);
  ASSERT_EQ(entry["cases"].size(), 2u);
  EXPECT_EQ(entry["cases"][1]["type"], 4);
  EXPECT_EQ(entry["cases"][1]["key"], 2);
  EXPECT_EQ(entry["cases"][0]["memb"][0][0], 5);
  EXPECT_EQ(entry["cases"][0]["reac"][0].size(), 7u);
  EXPECT_EQ(entry["cases"][0]["reacSum"][0], r.cases[0].reacSum[0]);
  const nlohmann::json& st = entry["stories"];
  ASSERT_EQ(st["cases"].size(), 2u);
  EXPECT_EQ(st["cases"][0]["spectrum"][0].size(), 5u);
  EXPECT_EQ(st["cases"][0]["eccentricity"][0][0], 1);
  ASSERT_EQ(st["modes"].size(), 2u);
  EXPECT_EQ(st["modes"][1]["mode"], 2);
  EXPECT_EQ(st["modes"][1]["rows"][0].size(), 10u);
}

}  // namespace
