// The committed sample's overturning moments: every static case's stories
// carry them in frames and walls that add up to their members' total, and
// under the side loads of the earthquake cases the lowest story's total is
// the moment of the deck's horizontal loads about the base (within 1 %).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "../support/SampleDoc.h"
#include "CModelFile.h"
#include "CcxDeck.h"
#include "CcxSampleJson.h"
#include "zyn_db.h"

namespace {

using nlohmann::json;

TEST(SampleOverturning, TheLowestStoryCarriesTheMomentOfTheSideLoadsAboutTheBase) {
  CString err;
  CcxDeck deck;
  ASSERT_TRUE(deck.Build(*SampleDoc().GetMDBCtrl()->GetModelDB(), err)) << err.str();
  const json& results = CcxSampleJson()["results"];
  // The lowest story's key and its bottom level.
  UINT nLowest = 0;
  double dBase = 1e300;
  for (const json& s : results.at("pstor")) {
    const double dLevel = s.contains("level") ? s.at("level").get<double>() : 0.0;
    if (dLevel < dBase) {
      dBase = dLevel;
      nLowest = s.at("key").get<UINT>();
    }
  }
  std::map<UINT, const json*> otm;
  for (const json& c : results.at("stories").at("cases"))
    if (c.at("type") == 1 && c.contains("otm")) otm[c.at("key").get<UINT>()] = &c.at("otm");
  ASSERT_EQ(otm.size(), 10u);
  for (const auto& [key, rows] : otm)
    for (const json& r : *rows)
      for (int d = 0; d < 2; ++d) {
        const double frame = r[1 + 3 * d], wall = r[2 + 3 * d], total = r[3 + 3 * d];
        EXPECT_NEAR(frame + wall, total, 1e-3 * std::max(1.0, std::fabs(total))) << key << " " << r[0];
      }
  int nChecked = 0;
  for (const CcxStaticCase& c : deck.StaticCases()) {
    if (c.strName != "EX" && c.strName != "EY") continue;
    double m[2] = {};
    for (const auto& [n, f] : c.loads) {
      const double h = deck.Positions().at(n)[2] - dBase;
      m[0] += f[0] * h;
      m[1] += f[1] * h;
      EXPECT_EQ(f[2], 0) << c.strName.str();  // side loads alone
    }
    const json* pRow = nullptr;
    for (const json& r : *otm.at(c.nStldKey))
      if (r[0] == nLowest) pRow = &r;
    ASSERT_NE(pRow, nullptr) << c.strName.str();
    const int d = c.strName == "EX" ? 0 : 1;
    ASSERT_GT(std::fabs(m[d]), 0);
    // Within 1 %: the walls' moments come from the solver's section prints on
    // their shells (the tool's own check allows kCcxOverturningTolerance);
    // on the sample EX is 0.64 % below.
    EXPECT_NEAR((*pRow)[3 + 3 * d].get<double>(), m[d], 0.01 * std::fabs(m[d])) << c.strName.str();
    ++nChecked;
  }
  EXPECT_EQ(nChecked, 2);
}

}  // namespace
