// The results tool's torsion step on a two-story frame of four corner
// columns (and one inner column below) under a floor twist: the largest and
// smallest line drifts and top displacements, the drift at the centre of
// mass from the levels' rigid fits, the floor's end lines, the refusals and
// the rows merged into the "stories" block.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "CcxTorsion.h"

namespace {

// Corners (0, 0), (6, 0), (0, 4), (6, 4) at levels 0 (nodes 1-4), 3 (5-8)
// and 6 (9-12); an inner column (3, 2) from node 13 to 14 in story 1.
// Level 3 moves by 10 mm along X and turns 1e-3 about (3, 2); level 6 by
// 25 mm and 2e-3: u = a - t (y - 2), v = t (x - 3).
CcxTorsionInput Twisted() {
  CcxTorsionInput in;
  CcxDriftInput& d = in.drift;
  d.stories = {{1, 1, 0.0, 3.0}, {2, 1, 3.0, 3.0}};
  const double xs[] = {0, 6, 0, 6}, ys[] = {0, 0, 4, 4};
  for (unsigned k = 0; k < 4; ++k) {
    d.lines.push_back({1, 1 + k, 5 + k});
    d.lines.push_back({2, 5 + k, 9 + k});
    for (unsigned l = 0; l < 3; ++l) {
      d.levels[1 + k + 4 * l] = 3.0 * l;
      d.plan[1 + k + 4 * l] = {xs[k], ys[k]};
    }
  }
  d.lines.push_back({1, 13, 14});
  d.levels[13] = 0, d.levels[14] = 3;
  d.plan[13] = d.plan[14] = {3, 2};
  auto& u = d.cases[1];
  const double a[] = {0, 0.01, 0.025}, t[] = {0, 0.001, 0.002};
  for (unsigned l = 0; l < 3; ++l)
    for (unsigned k = 0; k < 4; ++k) u[1 + k + 4 * l] = {a[l] - t[l] * (ys[k] - 2), t[l] * (xs[k] - 3)};
  u[13] = {0, 0};
  u[14] = {0.01, 0};
  in.centre = {{1, {4, 2}}, {2, {4, 2}}};
  return in;
}

void ExpectRow(const nlohmann::json& row, unsigned nStory, std::array<double, 12> v) {
  ASSERT_EQ(row.size(), 13u);
  EXPECT_EQ(row[0], nStory);
  for (size_t k = 0; k < 12; ++k) EXPECT_NEAR(row[k + 1].get<double>(), v[k], 1e-12) << nStory << " " << k;
}

TEST(StoryTorsion, LinesTopNodesAndTheMassCentreOfEachStory) {
  const auto rows = CcxTorsionRows(Twisted());
  ASSERT_EQ(rows.size(), 1u);
  const nlohmann::json& r = rows.at(1);
  ASSERT_EQ(r.size(), 2u);
  // Story 1: X lines 12 mm (y = 0), 8 mm (y = 4), 10 mm inside; at the
  // centre (4, 2) 10 mm. Y: 3 mm at both ends, 0 inside; 1 mm at the centre.
  ExpectRow(r[0], 1, {0.012, 0.008, 0.012, 0.008, 0.01, 0.012, 0.003, 0, 0.003, 0, 0.001, 0.003});
  // Story 2: X 17 and 13 mm, displacements 29 and 21 mm, 15 mm at the
  // centre; Y 3 mm everywhere, 1 mm at the centre.
  ExpectRow(r[1], 2, {0.017, 0.013, 0.029, 0.021, 0.015, 0.017, 0.003, 0.003, 0.006, 0.006, 0.001, 0.003});
}

TEST(StoryTorsion, TheEndLinesAreThoseAtTheFloorsEdgesAcrossTheDirection) {
  CcxTorsionInput in = Twisted();
  // The inner column's top runs ahead: the largest line drift is inside.
  in.drift.cases[1][14] = {0.02, 0};
  const auto rows = CcxTorsionRows(in);
  const nlohmann::json& r = rows.at(1)[0];
  EXPECT_NEAR(r[1].get<double>(), 0.02, 1e-15);   // largest line
  EXPECT_NEAR(r[6].get<double>(), 0.012, 1e-15);  // largest at the ends
  EXPECT_NEAR(r[3].get<double>(), 0.02, 1e-15);   // largest top displacement
}

TEST(StoryTorsion, RefusesWhatItCannotComputeNamingThePlace) {
  struct Case {
    const char* what;
    void (*edit)(CcxTorsionInput&);
    const char* where;
  } cases[] = {
      {"no centre", [](CcxTorsionInput& in) { in.centre.erase(2); }, "cases[1].story 2"},
      {"no plan position", [](CcxTorsionInput& in) { in.drift.plan.erase(9); }, "node 9"},
      {"no displacement", [](CcxTorsionInput& in) { in.drift.cases[1].erase(10); }, "node 10"},
  };
  for (const Case& c : cases) {
    CcxTorsionInput in = Twisted();
    c.edit(in);
    try {
      CcxTorsionRows(in);
      ADD_FAILURE() << c.what;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// A spectrum case of two modes shaped as the static twist, the second twice
// the first, correlated by 0.25: every size is sqrt(1 + 4 + 2 x 2 x 0.25)
// = sqrt(6) times the static one.
TEST(StoryTorsion, SpectrumSizesAreTheModesCombinedAndCheckedAgainstTheStoredDisplacements) {
  CcxTorsionInput in = Twisted();
  const auto& field = in.drift.cases[1];
  CcxTorsionInput::Spectrum& sp = in.spectra[1];
  sp.modes.resize(2);
  for (const auto& [n, v] : field) {
    sp.modes[0][n] = v;
    sp.modes[1][n] = {2 * v[0], 2 * v[1]};
    sp.disp[n] = {std::sqrt(6.0) * std::fabs(v[0]), std::sqrt(6.0) * std::fabs(v[1])};
  }
  sp.rho = {{1, 0.25}, {0.25, 1}};
  const nlohmann::json stat = CcxTorsionRows(in).at(1);
  const nlohmann::json spectrum = CcxSpectrumTorsionRows(in).at(1);
  ASSERT_EQ(spectrum.size(), stat.size());
  for (size_t r = 0; r < spectrum.size(); ++r)
    for (size_t k = 1; k < 13; ++k)
      EXPECT_NEAR(spectrum[r][k].get<double>(), std::sqrt(6.0) * stat[r][k].get<double>(), 1e-12) << r << " " << k;
  // A stored displacement the modes do not give.
  sp.disp[6][0] *= 1.01;
  try {
    CcxSpectrumTorsionRows(in);
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("spectrum cases[1].story 1: node 6"), std::string::npos) << e.what();
  }
}

TEST(StoryTorsion, RowsGoIntoTheStoriesBlockBesideTheOtherQuantities) {
  nlohmann::json entry = {{"stories", {{"cases", {{{"type", 1}, {"key", 1}, {"drift", {{1, 0, 0, 0, 0}}}}}}}}};
  CcxMergeStoryRows(entry, "torsion", CcxTorsionRows(Twisted()));
  const nlohmann::json& c = entry["stories"]["cases"][0];
  EXPECT_TRUE(c.contains("drift"));
  ASSERT_TRUE(c.contains("torsion"));
  EXPECT_EQ(c["torsion"].size(), 2u);
  // Spectrum rows go to the spectrum case.
  CcxMergeStoryRows(entry, "torsion", CcxTorsionRows(Twisted()), 4);
  ASSERT_EQ(entry["stories"]["cases"].size(), 2u);
  EXPECT_EQ(entry["stories"]["cases"][1]["type"], 4);
}

}  // namespace
