// The sample's pushover member forces as zyn-tb shows them (--result 66:
// beams, columns, braces; --result 67: wall beams and wall panels) with the
// steps the selection dialog ticks when none is chosen: the maximum, the
// minimum and the absolute maximum over the case.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "CMsgDll.h"
#include "HostTestSupport.h"

namespace {

// A record's rows: the first names the member; each row its part.
struct PartRow {
  std::string member, part;
  std::vector<std::string> f;
};
std::vector<PartRow> PartRows(const CsvSheet& s) {
  std::vector<PartRow> out;
  std::string member;
  for (size_t i = 2; i < s.rows.size(); ++i) {
    const std::vector<std::string>& f = s.rows[i];
    if (IsStopNote(f)) continue;
    EXPECT_EQ(f.size(), 18u);
    if (f.size() != 18u) continue;
    if (!f[0].empty()) member = f[0];
    out.push_back({member, f[5], f});
  }
  return out;
}

TEST(HostPushoverForces, FrameMembersAtTheEnvelopeSteps) {
  const HostRun r = Exec({"--model", SamplePath(), "--result", "66", "--cases", "PO-X", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 3u);
  const std::string prefixes[] = {CMsgDll::LoadStr("IDS_TB_max_").str(), CMsgDll::LoadStr("IDS_TB_min_").str(),
                                  CMsgDll::LoadStr("IDS_TB_abs_max_").str()};
  for (const CsvSheet& s : sheets) {
    SCOPED_TRACE(s.caption);
    const std::vector<PartRow> rows = PartRows(s);
    ASSERT_GT(rows.size(), 0u);
    // Every record is one of the three envelope steps, in their order.
    int n = 0;
    for (const PartRow& p : rows) {
      if (!p.f[0].empty()) ++n;
      EXPECT_EQ(p.f[4].empty() ? "PO-X" : p.f[4], "PO-X");
      EXPECT_EQ(p.f[7].rfind(prefixes[(n - 1) % 3], 0), 0u) << p.member << " " << p.f[7];
    }
  }
  // Beams at the maximum step: the shears at i and j are one, at one step
  // (no load acts between the ends at any step).
  std::map<std::string, std::vector<std::string>> atI;
  int nChecked = 0, nRecord = 0;
  for (const PartRow& p : PartRows(sheets[0])) {
    if (!p.f[0].empty()) ++nRecord;
    if ((nRecord - 1) % 3 != 0) continue;
    if (p.part == "i") atI[p.member] = p.f;
    if (p.part != "j" || !atI.count(p.member)) continue;
    const std::vector<std::string>& i = atI[p.member];
    for (size_t k : {8, 10}) {
      SCOPED_TRACE(p.member + " column " + std::to_string(k));
      EXPECT_LE(std::fabs(std::atof(i[k].c_str()) - std::atof(p.f[k].c_str())), 0.0015);
      EXPECT_EQ(i[k + 1], p.f[k + 1]);
    }
    ++nChecked;
  }
  EXPECT_GT(nChecked, 100);
}

TEST(HostPushoverForces, WallBeamsAndWallPanels) {
  const HostRun r = Exec({"--model", SamplePath(), "--result", "67", "--cases", "PO-X", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 2u);
  for (const CsvSheet& s : sheets) {
    SCOPED_TRACE(s.caption);
    const std::vector<PartRow> rows = PartRows(s);
    ASSERT_GT(rows.size(), 6u);
    for (const PartRow& p : rows) EXPECT_NE(p.f[6], "-") << p.member << " " << p.part;
  }
  // The panels' default parts: Top above Bottom.
  const std::vector<PartRow> panels = PartRows(sheets[1]);
  EXPECT_EQ(panels[0].part, CMsgDll::LoadStr("IDS_TB_POSTVIEW_Top").str());
  EXPECT_EQ(panels[1].part, CMsgDll::LoadStr("IDS_TB_POSTVIEW_Bottom").str());
}

}  // namespace
