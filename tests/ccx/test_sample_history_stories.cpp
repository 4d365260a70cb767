// The committed sample's time-history story results, read from the file as
// it stands: for each history the lowest story's shear peaks are the
// opposite of the summed reactions' peaks, the shear envelope of the
// history's direction never grows upward, every peak time lies within the
// record, and no story's line drift envelope is below its mean drift's.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

#include "CcxSampleJson.h"

namespace {

using nlohmann::json;

TEST(SampleHistoryStories, ShearsMeetTheReactionsAndDriftsStayWithinTheRecord) {
  const json& results = CcxSampleJson()["results"];
  ASSERT_TRUE(results.contains("stories"));
  std::map<unsigned, double> bottom;
  for (const json& s : results["pstor"]) bottom[s["key"].get<unsigned>()] = s.value("level", 0.0);
  std::map<unsigned, double> duration;
  for (const json& c : results["pthlc"]) duration[c["key"].get<unsigned>()] = c["duration"].get<double>();
  // The ground motions are the load data, keyed and named as their cases.
  ASSERT_TRUE(results.contains("pthld"));
  ASSERT_EQ(results["pthld"].size(), results["pthlc"].size());
  for (size_t i = 0; i < results["pthld"].size(); ++i) {
    EXPECT_EQ(results["pthld"][i]["key"], results["pthlc"][i]["key"]);
    EXPECT_EQ(results["pthld"][i]["name"], results["pthlc"][i]["name"]);
  }
  int nHistories = 0;
  for (const json& c : results["stories"]["cases"]) {
    if (c["type"] != 5) continue;
    ++nHistories;
    const unsigned key = c["key"];
    const int dir = (int)key - 1;   // THX along X, THY along Y
    const double T = duration.at(key);
    const json* reac = nullptr;
    for (const json& rc : results["cases"])
      if (rc["type"] == 5 && rc["key"] == key) reac = &rc["reacSum"];
    ASSERT_NE(reac, nullptr) << key;
    // By bottom level, from the lowest: the largest size in the direction.
    std::map<double, double> envelope;
    for (const json& row : c["thShear"]) {
      const double mx = row[1 + dir].get<double>(), mn = row[3 + dir].get<double>();
      envelope[bottom.at(row[0].get<unsigned>())] = std::max(std::fabs(mx), std::fabs(mn));
      for (int k = 5; k <= 8; ++k) {
        EXPECT_GE(row[k].get<double>(), 0.0) << key;
        EXPECT_LE(row[k].get<double>(), T) << key;
      }
    }
    ASSERT_FALSE(envelope.empty()) << key;
    // The lowest story's: the opposite of the supports' summed forces
    // (reacSum: 6 maxima, 6 minima, then their times).
    const json& lowest = *std::min_element(c["thShear"].begin(), c["thShear"].end(), [&](const json& a, const json& b) {
      return bottom.at(a[0].get<unsigned>()) < bottom.at(b[0].get<unsigned>());
    });
    const double rmax = (*reac)[dir].get<double>(), rmin = (*reac)[6 + dir].get<double>();
    const double tol = 0.02 * std::max(std::fabs(rmax), std::fabs(rmin));
    EXPECT_NEAR(lowest[1 + dir].get<double>(), -rmin, tol) << key;
    EXPECT_NEAR(lowest[3 + dir].get<double>(), -rmax, tol) << key;
    // The envelope never grows upward by more than 2 %.
    double below = -1;
    for (const auto& [level, v] : envelope) {
      if (below >= 0) {
        EXPECT_LE(v, 1.02 * below) << key << " at " << level;
      }
      below = v;
    }
    for (const json& row : c["thDrift"]) {
      for (int k = 9; k <= 16; ++k) EXPECT_LE(row[k].get<double>(), T) << key;
      const double first = std::max(std::fabs(row[1 + dir].get<double>()), std::fabs(row[5 + dir].get<double>()));
      const double second = std::max(std::fabs(row[3 + dir].get<double>()), std::fabs(row[7 + dir].get<double>()));
      EXPECT_GE(second, first) << key << " story " << row[0];
    }
  }
  EXPECT_EQ(nHistories, 2);
}

}  // namespace
