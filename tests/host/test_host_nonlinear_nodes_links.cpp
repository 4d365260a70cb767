// The sample's nonlinear results as zyn-tb shows them: the time histories'
// node responses (--result 64: displacements, velocities, absolute and
// relative accelerations with their average), support reactions with the
// summation block (--result 65) and link forces (--result 61), and the
// pushovers' link forces (--result 70).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CMDBCtrl.h"
#include "CPostResults.h"
#include "HostTestSupport.h"
#include "zyn_post.h"

namespace {

// The records of a sheet after its two header rows that start with a key
// (a stopped case's note is none).
std::vector<std::vector<std::string>> Records(const CsvSheet& s) {
  std::vector<std::vector<std::string>> out;
  for (size_t i = 2; i < s.rows.size(); ++i)
    if (!s.rows[i].empty() && !s.rows[i][0].empty() && !IsStopNote(s.rows[i])) out.push_back(s.rows[i]);
  return out;
}

TEST(HostNonlinearNodesLinks, NodeResponsesOfEveryNodeWithTheirAverage) {
  const HostRun r = Exec({"--model", SamplePath(), "--result", "64", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 4u);
  std::string path;
  CDBDoc* doc = HostTestDetail::OpenModelFor({"--model", SamplePath()}, path);
  ASSERT_NE(doc, nullptr);
  CArray<UINT> nodes;
  CClassPNode pnode;
  ASSERT_TRUE(pnode.ConnectToDB(doc->GetMDBCtrl()->GetDBPost()));
  pnode.GetKeyList(nodes);
  // The histories that stopped short of the record, each noted once on
  // every sheet.
  std::set<std::string> stopped;
  for (const auto& [id, c] : doc->GetMDBCtrl()->GetPostResults()->GetCases())
    if (id.first == 29 && !c.strStop.empty()) stopped.insert(id.second == 1 ? "NTHX" : "NTHY");
  for (const CsvSheet& s : sheets) {
    SCOPED_TRACE(s.caption);
    std::set<std::string> noted;
    for (const auto& f : s.rows)
      if (IsStopNote(f)) EXPECT_TRUE(noted.insert(f[0].substr(0, f[0].find(' '))).second) << f[0];
    EXPECT_EQ(noted, stopped);
    // (node, entry) -> values and times; every node under the nine entries
    // (maximum, minimum, all of NTHX, NTHY and the average).
    std::map<std::pair<std::string, std::string>, std::vector<double>> rows;
    for (const auto& f : Records(s)) {
      ASSERT_EQ(f.size(), 14u);
      std::vector<double> v;
      for (size_t k = 2; k < 14; ++k) v.push_back(Num(f[k]));
      for (size_t k = 1; k < 12; k += 2) EXPECT_TRUE(v[k] >= 0 && v[k] <= 10) << f[0] << " " << f[1];
      rows[{f[0], f[1]}] = v;
    }
    EXPECT_EQ(rows.size(), (size_t)nodes.GetSize() * 9);
    int nMoving = 0;
    for (UINT n : nodes.vec()) {
      const std::string key = std::to_string(n);
      for (const char* side : {"max", "min"}) {
        const auto& a = rows[{key, std::string("NTHX (TH") + " " + side + ")"}];
        const auto& b = rows[{key, std::string("NTHY (TH") + " " + side + ")"}];
        const auto& avg = rows[{key, std::string("Average (TH") + " " + side + ")"}];
        ASSERT_EQ(avg.size(), 12u) << key;
        for (size_t k = 0; k < 12; ++k) {
          const double lo = std::min(a[k], b[k]), hi = std::max(a[k], b[k]);
          EXPECT_TRUE(avg[k] >= lo - 1e-9 * std::fabs(lo) && avg[k] <= hi + 1e-9 * std::fabs(hi))
              << key << " " << side << " " << k << ": " << avg[k];
        }
        if (a[0] != 0) ++nMoving;
      }
    }
    EXPECT_GT(nMoving, nodes.GetSize());
  }
}

TEST(HostNonlinearNodesLinks, SupportsAndTheSummationBlock) {
  const HostRun r = Exec({"--model", SamplePath(), "--result", "65", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 1u);
  const CsvSheet& s = sheets[0];
  // Records, then the block: its title, two heading rows, one row per entry.
  size_t title = 0;
  for (size_t i = 0; i < s.rows.size(); ++i)
    if (!s.rows[i].empty() && s.rows[i][0].find("Summation") != std::string::npos) title = i;
  ASSERT_GT(title, 2u);
  ASSERT_EQ(s.rows.size(), title + 3 + 9);
  std::map<std::string, double> sumOfPeaks;  // entry -> sum of the supports' FX
  std::set<std::string> supports;
  for (size_t i = 2; i < title; ++i) {
    const auto& f = s.rows[i];
    supports.insert(f[0]);
    sumOfPeaks[f[1]] += Num(f[2]);
  }
  EXPECT_GT(supports.size(), 10u);
  // The histories' stored sums: each extreme's time, as the block shows it.
  std::string path;
  CDBDoc* doc = HostTestDetail::OpenModelFor({"--model", SamplePath()}, path);
  ASSERT_NE(doc, nullptr);
  const CPostResults& res = *doc->GetMDBCtrl()->GetPostResults();
  int nChecked = 0;
  for (size_t i = title + 3; i < s.rows.size(); ++i) {
    const auto& f = s.rows[i];
    ASSERT_GE(f.size(), 8u);
    SCOPED_TRACE(f[1]);
    for (size_t k : {3, 5, 7}) EXPECT_GT(Num(f[k]), 0.0) << k;
    if (f[1].rfind("Average", 0) == 0) continue;
    const UINT key = f[1].rfind("NTHX", 0) == 0 ? 1 : 2;
    const DBPostCase* c = res.Find(29, key);
    ASSERT_TRUE(c && c->bReacSum);
    const DBPostRow& stored = c->reacSum;
    for (int d = 0; d < 3; ++d) {
      const bool bMin = f[1].find("min") != std::string::npos ||
                        (f[1].find("all") != std::string::npos && std::fabs(stored.min[d]) > std::fabs(stored.max[d]));
      EXPECT_EQ(Num(f[2 + 2 * d]), bMin ? stored.min[d] : stored.max[d]) << d;
      // Times show to the hundredth, the record's step.
      EXPECT_NEAR(Num(f[3 + 2 * d]), bMin ? stored.tmin[d] : stored.tmax[d], 0.005) << d;
    }
    const double fx = Num(f[2]);
    // The peak of a sum is no larger than the sum of the peaks (and a
    // trough no lower than the sum of the troughs); 1e-6 for the stored
    // seven digits.
    const double bound = sumOfPeaks[f[1]];
    if (f[1].find("max") != std::string::npos) {
      EXPECT_LE(fx, bound + 1e-6 * std::fabs(bound));
    } else if (f[1].find("min") != std::string::npos) {
      EXPECT_GE(fx, bound - 1e-6 * std::fabs(bound));
    }
    ++nChecked;
  }
  EXPECT_EQ(nChecked, 6);
}

// A link record's two rows: forces at i and j. No load acts between the
// ends: the three forces are equal in size at both.
void ExpectLinkForcesBalance(const CsvSheet& s) {
  int n = 0;
  size_t first = 2;
  while (first < s.rows.size() && IsStopNote(s.rows[first])) ++first;
  for (size_t i = first; i + 1 < s.rows.size(); i += 2) {
    const auto& ri = s.rows[i];
    const auto& rj = s.rows[i + 1];
    ASSERT_FALSE(ri[0].empty());
    ASSERT_TRUE(rj[0].empty());
    for (size_t k : {3, 5, 7}) EXPECT_EQ(std::fabs(Num(ri[k])), std::fabs(Num(rj[k]))) << ri[0] << " " << k;
    ++n;
  }
  EXPECT_GT(n, 0);
}

TEST(HostNonlinearNodesLinks, HistoryLinkForces) {
  const HostRun r = Exec({"--model", SamplePath(), "--result", "61", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 1u);
  ExpectLinkForcesBalance(sheets[0]);
}

TEST(HostNonlinearNodesLinks, PushoverLinkForcesBalanceTheSupportsAtEveryStep) {
  const HostRun r = Exec({"--model", SamplePath(), "--result", "70", "--cases", "PO-X (PO all)", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 1u);
  ExpectLinkForcesBalance(sheets[0]);

  // At every step a link standing alone on a support carries its reaction:
  // the force at that end, turned from the link's own axes (x from i to j,
  // z along global X for a vertical link, else the upward normal in its
  // vertical plane, y = z x x) to global ones, is the reaction's, in size.
  // A support that a member or another link stands on too shares it.
  std::string path;
  CDBDoc* doc = HostTestDetail::OpenModelFor({"--model", SamplePath()}, path);
  ASSERT_NE(doc, nullptr);
  CPostCtrl* post = doc->GetPostCtrl();
  CClassPElnk links;
  ASSERT_TRUE(links.ConnectToDB(doc->GetMDBCtrl()->GetDBPost()));
  CClassPNode nodes;
  ASSERT_TRUE(nodes.ConnectToDB(doc->GetMDBCtrl()->GetDBPost()));
  int nVertical = 0;
  CArray<UINT> keys;
  links.GetKeyList(keys);
  std::map<UINT, int> held;   // node -> the members, elements and links on it
  CDataBase* pPost = doc->GetMDBCtrl()->GetDBPost();
  for (const auto& [k, m] : pPost->Get<CClassPMemb>()->GetRecords()) ++held[m.nNodeI], ++held[m.nNodeJ];
  for (const auto& [k, e] : pPost->Get<CClassPElem>()->GetRecords())
    for (int i = 0; i < e.aNodeK.GetSize(); ++i) ++held[e.aNodeK[i]];
  for (UINT k : keys.vec()) {
    T_PELNK_D l;
    ASSERT_TRUE(links.Get(k, l));
    ++held[l.nNodeI], ++held[l.nNodeJ];
  }
  T_PLCOM_D comb;
  ASSERT_TRUE(post->MakeLoadComb(17, 1, comb));
  const int nSteps = post->GetCaseStep_PO(1);
  ASSERT_GT(nSteps, 0);
  int nChecked = 0;
  for (int step = 1; step <= nSteps; ++step) {
    post->SelectLoadComb(comb, step, 0);
    for (UINT k : keys.vec()) {
      T_PELNK_D l;
      ASSERT_TRUE(links.Get(k, l));
      T_STEK_D f;
      ASSERT_EQ(post->GetElnk(k, &f, nullptr, nullptr), 1) << k;
      for (int end = 0; end < 2; ++end) {
        T_REAC_D re;
        if (held[end ? l.nNodeJ : l.nNodeI] > 1 || !post->GetReac(end ? l.nNodeJ : l.nNodeI, &re, nullptr, nullptr))
          continue;
        const double* v = end ? f.dJ : f.dI;
        const double react[3] = {re.FX, re.FY, re.FZ};
        T_PNODE_D pi, pj;
        ASSERT_TRUE(nodes.Get(l.nNodeI, pi) && nodes.Get(l.nNodeJ, pj));
        double x[3] = {pj.dX - pi.dX, pj.dY - pi.dY, pj.dZ - pi.dZ};
        const double len = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
        for (double& c : x) c /= len;
        double z[3] = {1, 0, 0};
        if (std::fabs(x[2]) < 1 - 1e-9) {
          const double zz[3] = {-x[0] * x[2], -x[1] * x[2], 1 - x[2] * x[2]};
          const double n = std::sqrt(zz[0] * zz[0] + zz[1] * zz[1] + zz[2] * zz[2]);
          for (int d = 0; d < 3; ++d) z[d] = zz[d] / n;
        } else if (step == 1) {
          ++nVertical;
        }
        const double y[3] = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
        for (int d = 0; d < 3; ++d) {
          const double g = v[0] * x[d] + v[1] * y[d] + v[2] * z[d];
          EXPECT_NEAR(std::fabs(g), std::fabs(react[d]), 1e-5 * std::max(1.0, std::fabs(react[d])) + 1e-4)
              << "step " << step << " link " << k << " component " << d;
        }
        ++nChecked;
      }
    }
  }
  EXPECT_GT(nChecked, nSteps);
  EXPECT_GT(nVertical, 0);
}

}  // namespace
