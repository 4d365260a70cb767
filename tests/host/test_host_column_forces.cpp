// The sample's columns, braces, wall columns and plates as zyn-tb shows
// them (--result 49, 55, 8): the solver's forces, and the design forces
// zyn-design-forces derived from them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "CClassElnk.h"
#include "CClassLfcw.h"
#include "CClassLfeg.h"
#include "CClassLffd.h"
#include "CClassMemb.h"
#include "CClassPont.h"
#include "CClassPrel.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "HostTestSupport.h"
#include "zyn_post.h"

namespace {

// A column-shaped worksheet: (member, load) -> part -> N, Vy, Vz, My, Mz
// ("-" read as NaN), and each member's level.
struct ColumnRows {
  std::map<std::pair<std::string, std::string>, std::map<std::string, std::vector<double>>> at;
  std::map<std::string, double> level;
  std::map<std::string, std::string> story;
};
std::set<std::string> MembersListed(const ColumnRows& c) {
  std::set<std::string> out;
  for (const auto& [m, l] : c.level) out.insert(m);
  return out;
}
ColumnRows ReadColumns(const CsvSheet& s) {
  ColumnRows c;
  std::string member;
  for (size_t i = 1; i < s.rows.size(); ++i) {
    const std::vector<std::string>& f = s.rows[i];
    EXPECT_EQ(f.size(), 11u);
    if (f.size() != 11u) continue;
    if (!f[0].empty()) member = f[0], c.level[member] = std::atof(f[2].c_str()), c.story[member] = f[1];
    std::vector<double> v;
    for (size_t k = 6; k < 11; ++k) v.push_back(f[k] == "-" ? NAN : std::atof(f[k].c_str()));
    c.at[{member, f[4]}][f[3]] = v;
  }
  return c;
}

std::set<std::string> MembersOfType(int nType) {
  std::set<std::string> out;
  for (const auto& [k, m] : SampleDoc().GetMDBCtrl()->GetDBPost()->Get<CClassPMemb>()->GetRecords())
    if (m.nType == nType) out.insert(std::to_string(k));
  return out;
}

constexpr const char* kTop = "Top";
constexpr const char* kBottom = "Bottom";
enum { N = 0, VY = 1, VZ = 2, MY = 3, MZ = 4 };

// Under WX every column carries one pair of shears over its height and its
// moments change by shear x height (dMy/dx = Vz, dMz/dx = -Vy), the height
// its story's from the model's levels; at a base node that only a column
// reaches of the analysis' members (slabs and area members are none; WX
// loads no base node) the support's vertical reaction balances the
// column's bottom axial force. Braces carry one axial force end to end.
TEST(HostColumnForces, TheSamplesColumnsAndBracesCarryTheSolversForces) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "49", "--cases", "DL,WX", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 3u);
  ASSERT_FALSE(sheets[1].rows.empty());
  EXPECT_EQ(sheets[1].rows[0], (std::vector<std::string>{"Member", "Story", "Level (m)", "Part", "Load", "Type",
                                                          "Axial force N (kN)", "Shear Vy (kN)", "Shear Vz (kN)",
                                                          "Moment MY (kN*m)", "Moment MZ (kN*m)"}));
  const ColumnRows cols = ReadColumns(sheets[1]);
  const std::set<std::string> listed = MembersListed(cols);
  EXPECT_EQ(listed, MembersOfType(101));

  CDataBase* post = SampleDoc().GetMDBCtrl()->GetDBPost();
  const CClassPStor* stor = post->Get<CClassPStor>();
  std::map<std::string, double> height;
  for (const auto& [k, s] : stor->GetRecords()) height[s.strName.str()] = s.dHeight;
  for (const std::string& m : listed) {
    SCOPED_TRACE(m);
    ASSERT_EQ(cols.at.count({m, "WX"}), 1u);
    const auto& p = cols.at.at({m, "WX"});
    ASSERT_EQ(p.size(), 2u);  // the default parts: Top, Bottom
    const std::vector<double>&top = p.at(kTop), &bot = p.at(kBottom);
    const double h = height.at(cols.story.at(m));
    ASSERT_GT(h, 0);
    // The facade's wind acts along these columns, uniform over each: the
    // moments change by the mean of the end shears times the height.
    // Shown to 3 decimals: the rounding bound.
    const double tol = 1e-3 + 0.0005 * h;
    EXPECT_NEAR(std::fabs(top[MZ] - bot[MZ]), std::fabs(bot[VY] + top[VY]) / 2 * h, tol);
    EXPECT_NEAR(std::fabs(top[MY] - bot[MY]), std::fabs(bot[VZ] + top[VZ]) / 2 * h, tol);
  }

  // Base nodes that only one column reaches: no other frame, wall or link.
  std::map<UINT, std::vector<UINT>> reaching;
  for (const auto& [k, m] : post->Get<CClassPMemb>()->GetRecords())
    if (m.nType < 300)
      for (UINT n : {m.nNodeI, m.nNodeJ}) reaching[n].push_back(k);
  CDataBase* model = SampleDoc().GetMDBCtrl()->GetModelDB();
  const CClassPont* pont = model->Get<CClassPont>();
  for (const auto& [k, l] : model->Get<CClassElnk>()->GetRecords())
    for (UINT n : {l.nPont1, l.nPont2}) reaching[pont->GetPontNoByKey(n)].push_back(0);
  r = Exec({"--model", SamplePath(), "--result", "3", "--cases", "WX", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  int checked = 0;
  for (const std::string& l : Lines(r.out, "\r\n")) {
    const std::vector<std::string> f = CsvFields(l);
    if (f.size() < 5 || f[1] != "WX") continue;
    const UINT node = (UINT)std::atoi(f[0].c_str());
    const auto it = reaching.find(node);
    if (it == reaching.end() || it->second.size() != 1) continue;
    const std::string m = std::to_string(it->second[0]);
    if (!listed.count(m)) continue;
    SCOPED_TRACE(m);
    // The reaction is the solver's printed support force; the column's N
    // the mean of its printed inner sections (within 1e-4 of each other).
    const double n = cols.at.at({m, "WX"}).at(kBottom)[N];
    EXPECT_NEAR(std::atof(f[4].c_str()), -n, 2e-3 + 1e-4 * std::fabs(n));
    ++checked;
  }
  EXPECT_GT(checked, 4);

  // The braces: N only (general braces), at its two ends apart by no more
  // than the component along it of its own weight, which acts along it (a
  // P273x12 of at most 9.2 m at 78.5 kN/m^3).
  const ColumnRows braces = ReadColumns(sheets[2]);
  EXPECT_EQ(braces.level.size(), 12u);
  const double weight = 0.25 * M_PI * (0.273 * 0.273 - 0.249 * 0.249) * 9.2 * 78.5;
  for (const auto& [key, p] : braces.at) {
    SCOPED_TRACE(key.first + " " + key.second);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p.at("i")[N], p.at("j")[N], weight + 1e-3);
    EXPECT_TRUE(std::isnan(p.at("i")[VY]));
  }
}

// Under 1.2D+0.6L+1.3EY a column of seismic grade 1 shows design shears
// 1.4 times the combination's analysis shears (the factored sum of its
// cases'); one of another grade its grade's factor; each times the shear
// factors of its part's force-adjustment records.
TEST(HostColumnForces, GradeOneColumnsShowAmplifiedDesignShears) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "49", "--cases", "DL,LL,EY,1.2D+0.6L+1.3EY", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 3u);
  const ColumnRows cols = ReadColumns(sheets[1]);
  CDataBase* model = SampleDoc().GetMDBCtrl()->GetModelDB();
  const CClassMemb* memb = model->Get<CClassMemb>();
  const CClassPrel* prel = model->Get<CClassPrel>();
  const CClassLfeg* lfeg = model->Get<CClassLfeg>();
  auto grade = [&](const std::string& m) {
    for (UINT part : prel->GetKeysOfMemb(memb->GetMembKeyByNo((UINT)std::atoi(m.c_str()))))
      if (const T_LFEG_D* g = lfeg->Find(part)) return g->nStructC;
    return 0;
  };
  auto shearFactor = [&](const std::string& m) {
    double f = 1;
    auto first = [&](auto* table) {
      for (UINT part : prel->GetKeysOfMemb(memb->GetMembKeyByNo((UINT)std::atoi(m.c_str()))))
        if (const auto* r = table->Find(part)) {
          if (r->nAll || r->nShear) f *= r->dFactor;
          return;
        }
    };
    first(model->Get<CClassLfcw>());
    first(model->Get<CClassLffd>());
    return f;
  };
  int gradeOne = 0;
  for (const auto& [m, l] : cols.level) {
    SCOPED_TRACE(m);
    const int g = grade(m);
    const double grade1 = g == 301 || g == 101 ? 1.4 : g == 302 ? 1.2 : g == 303 ? 1.1 : 1.0;
    gradeOne += grade1 == 1.4;
    const double eta = grade1 * shearFactor(m);
    const auto& d = cols.at.at({m, "1.2D+0.6L+1.3EY"});
    for (const char* part : {kTop, kBottom}) {
      EXPECT_EQ(d.count(part), 1u);
      for (int v : {VY, VZ}) {
        const double a = 1.2 * cols.at.at({m, "DL"}).at(part)[v] + 0.6 * cols.at.at({m, "LL"}).at(part)[v] +
                         1.3 * cols.at.at({m, "EY"}).at(part)[v];
        EXPECT_NEAR(d.at(part)[v], eta * a, 5e-3 * (1 + eta)) << part << " " << v;
      }
    }
  }
  EXPECT_GT(gradeOne, 0);
}

// Every wall panel is a wall column; every slab element's nodes carry Fz
// only in DL (their weight, down).
TEST(HostColumnForces, WallPanelsAndPlateNodes) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "55", "--cases", "DL,EX", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(MembersListed(ReadColumns(sheets[1])), MembersOfType(209));

  r = Exec({"--model", SamplePath(), "--result", "8", "--cases", "DL", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 1u);
  std::map<std::string, int> nodesOf;
  for (size_t i = 1; i < sheets[0].rows.size(); ++i) {
    const std::vector<std::string>& f = sheets[0].rows[i];
    ASSERT_EQ(f.size(), 11u);
    ++nodesOf[f[0]];
    EXPECT_EQ(f[3], "DL");
    for (size_t k : {5u, 6u, 8u, 9u, 10u}) EXPECT_EQ(std::atof(f[k].c_str()), 0.0) << f[0];
    EXPECT_LE(std::atof(f[7].c_str()), 0.0) << f[0];
  }
  EXPECT_EQ(nodesOf.size(), MembersOfType(301).size());
  for (const auto& [e, n] : nodesOf) EXPECT_EQ(n, 4) << e;
}

}  // namespace
