// zyn-tb --result 49 / 55: the beam and wall-beam force tables of the
// member-force fixture (tests/fixtures/results_beams.json, its design
// forces written by zyn-design-forces).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "CClassDesignParams.h"
#include "CClassLfbm.h"
#include "CClassMemb.h"
#include "CClassPrel.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "HostTestSupport.h"

namespace {

const std::string kBeams = ZYN_SOURCE_DIR "/tests/fixtures/results_beams.json";

// The factor of a sample member's first part that has a record in Class
// (1 without one).
template <class Class>
double PartFactor(const std::string& m) {
  CDataBase* model = SampleDoc().GetMDBCtrl()->GetModelDB();
  for (UINT part : model->Get<CClassPrel>()->GetKeysOfMemb(
           model->Get<CClassMemb>()->GetMembKeyByNo((UINT)std::atoi(m.c_str()))))
    if (const auto* r = model->Get<Class>()->Find(part)) return r->dFactor > 0 ? r->dFactor : 1.0;
  return 1.0;
}

TEST(HostMemberForces, BeamAndWallBeamTablesPrintAsCsv) {
  HostRun r = Exec({"--model", kBeams, "--result", "49", "--cases", "DL,1.2D+1.4L", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out, "\r\n");
  ASSERT_FALSE(lines.empty());
  // The beam worksheet first: five beams x two cases, three parts each;
  // the SRC beam shows no row under the combination.
  std::vector<std::vector<std::string>> rows;
  bool inBeams = false;
  for (const std::string& l : lines) {
    if (IsCaptionLine(l)) {
      if (inBeams) break;
      inBeams = true;
      continue;
    }
    if (inBeams || !IsCaptionLine(lines[0])) rows.push_back(CsvFields(l));
  }
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Member", "Story", "Level (m)", "Length (m)", "Part", "Load", "Type",
                                                "Axial force N (kN)", "Shear V (kN)", "Moment M (kN*m)", "Torsion T (kN*m)"}));
  EXPECT_EQ(rows.size(), 1u + (5 * 2 - 1) * 3);
  EXPECT_EQ(rows[1][0], "103");
  EXPECT_EQ(rows[1][4], "i");
  EXPECT_EQ(rows[2][0], "");  // member fields on the block's first row only

  r = Exec({"--model", kBeams, "--result", "55", "--cases", "DL", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\r\n112,2F,7.00,2.00,i,DL,-,"), std::string::npos) << r.out.substr(0, 400);
}

// The sample's solver forces as the beam table shows them: under each static
// case a beam carries one shear along it and its end moments differ by
// shear x length (to the shown decimals); a strength combination's values
// are the factored sums of its cases' (1.3 DL + 1.5 LL), times the beam's
// force-adjustment factor and, on a hogging end moment, its moment
// reduction (a sagging end where a sub-beam splits a girder sags by more:
// what the span's ends give up). The wall beams' table shows the coupling
// beams.
TEST(HostMemberForces, TheSamplesBeamsCarryTheSolversForces) {
  const std::string kSample = ZYN_SOURCE_DIR "/samples/tower.json";
  HostRun r = Exec({"--model", kSample, "--result", "49", "--cases", "DL,LL,1.3D+1.5L", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out, "\r\n");
  ASSERT_GT(lines.size(), 2u);
  // (member, case) -> part -> {N, V, M, T}, and each member's length.
  std::map<std::pair<std::string, std::string>, std::map<std::string, std::vector<double>>> at;
  std::map<std::string, double> length;
  std::string member;
  for (size_t i = 2; i < lines.size() && !IsCaptionLine(lines[i]); ++i) {  // the beam worksheet
    std::vector<std::string> f = CsvFields(lines[i]);
    ASSERT_EQ(f.size(), 11u) << lines[i];
    if (!f[0].empty()) member = f[0], length[member] = std::atof(f[3].c_str());
    at[{member, f[5]}][f[4]] = {std::atof(f[7].c_str()), std::atof(f[8].c_str()), std::atof(f[9].c_str()),
                                std::atof(f[10].c_str())};
  }
  ASSERT_GT(length.size(), 100u);
  for (const auto& [m, l] : length) {
    for (const char* c : {"DL", "LL"}) {
      const auto& p = at[{m, c}];
      ASSERT_EQ(p.size(), 3u) << m << " " << c;
      // The loads along the beam make its shear vary: the moment changes by
      // the shear's integral (Simpson's rule over i, 4/8, j: exact for a
      // shear that varies linearly or as a parabola, a few per cent off
      // where a force acts between them). Shown to 3 decimals (M) and 2
      // (the length): the rounding bound.
      const double vi = p.at("i")[1], vm = p.at("4/8")[1], vj = p.at("j")[1];
      const double big = std::max({std::fabs(vi), std::fabs(vm), std::fabs(vj)});
      EXPECT_NEAR(std::fabs(p.at("j")[2] - p.at("i")[2]), std::fabs(l / 6 * (vi + 4 * vm + vj)),
                  1e-3 + 0.0005 * l + 0.05 * big * l)
          << m << " " << c;
    }
    const auto& d = at[{m, "DL"}];
    const auto& lv = at[{m, "LL"}];
    const auto& u = at[{m, "1.3D+1.5L"}];
    if (u.empty()) continue;  // a block the combination hides (no design record)
    const double f = PartFactor<CClassLfbm>(m), mr = PartFactor<CClassMrft>(m);
    for (const char* part : {"i", "j"}) {
      EXPECT_NEAR(u.at(part)[1], f * (1.3 * d.at(part)[1] + 1.5 * lv.at(part)[1]), 2e-3 * f) << m << " " << part;
      const double gravity = 1.3 * d.at(part)[2] + 1.5 * lv.at(part)[2];
      const double sum = f * std::fabs(gravity), shown = std::fabs(u.at(part)[2]);
      // A hogging end keeps its moment or MRFT's share of it; a sagging end
      // (where a sub-beam splits a girder) sags by at least as much: the
      // span's redistribution only adds to it.
      if (gravity < 0)
        EXPECT_GE(shown, sum - 2e-3 * f) << m << " " << part << " " << shown << " " << sum;
      else
        EXPECT_TRUE(std::fabs(shown - sum) <= 2e-3 * f || std::fabs(shown - mr * sum) <= 2e-3 * f)
            << m << " " << part << " " << shown << " " << sum << " " << mr;
    }
  }

  r = Exec({"--model", kSample, "--result", "55", "--cases", "DL", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_GT(Lines(r.out, "\r\n").size(), 3u) << r.out.substr(0, 400);
}

}  // namespace
