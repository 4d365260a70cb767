// zyn-tb --result 49 / 55: the beam and wall-beam force tables of the
// member-force fixture (tests/fixtures/results_beams.json, its design
// forces written by zyn-design-forces).
#include <gtest/gtest.h>

#include "HostTestSupport.h"

namespace {

const std::string kBeams = ZYN_SOURCE_DIR "/tests/fixtures/results_beams.json";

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
    if (l.rfind("# ", 0) == 0) {
      if (inBeams) break;
      inBeams = true;
      continue;
    }
    if (inBeams || lines[0].rfind("# ", 0) != 0) rows.push_back(CsvFields(l));
  }
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Member", "Story", "Level (m)", "Length (m)", "Part", "Load", "Type",
                                                "N axial (kN)", "V shear (kN)", "M moment (kN*m)", "T torsion (kN*m)"}));
  EXPECT_EQ(rows.size(), 1u + (5 * 2 - 1) * 3);
  EXPECT_EQ(rows[1][0], "103");
  EXPECT_EQ(rows[1][4], "i");
  EXPECT_EQ(rows[2][0], "");  // member fields on the block's first row only

  r = Exec({"--model", kBeams, "--result", "55", "--cases", "DL", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\r\n112,2F,7.00,2.00,i,DL,-,"), std::string::npos) << r.out.substr(0, 400);
}

}  // namespace
