// The sample's pushover support reactions and node displacements by step
// as zyn-tb shows them (--result 69 and 68), and the reaction table's
// summation block: the base forces of the case at each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CClassPNode.h"
#include "CDBDoc.h"
#include "CMsgDll.h"
#include "../support/CommandOutput.h"
#include "HostTestSupport.h"

namespace {

// The record rows and the block's rows (after its title and heading) of a
// reaction sheet; the header rows are those before the first node number.
struct Sheet {
  std::vector<std::vector<std::string>> records, block;
};
Sheet Split(const CsvSheet& s) {
  Sheet out;
  const std::string title = CMsgDll::LoadStr("IDS_TB_POSTDISP_SUMMATION_OF_REACTION_FORCES_PRINTO").str();
  size_t i = 0;
  while (i < s.rows.size() && (s.rows[i].empty() || s.rows[i][0].empty() || !std::isdigit((unsigned char)s.rows[i][0][0])))
    ++i;
  for (; i < s.rows.size() && (s.rows[i].empty() || s.rows[i][0] != title); ++i)
    if (!s.rows[i].empty()) out.records.push_back(s.rows[i]);
  for (i += 3; i < s.rows.size(); ++i) out.block.push_back(s.rows[i]);
  return out;
}

// The reactions at every step of PO-X: per step, the records' FX summed,
// and the block's FX.
TEST(HostPushoverNodes, TheBlockIsTheSumOfTheSupportsAtEveryStepAndGrows) {
  const HostRun r = Exec({"--model", SamplePath(), "--result", "69", "--cases", "PO-X", "--steps",
                          HostStepList(1, PushoverSteps()), "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<CsvSheet> sheets = CsvSheets(r.out);
  ASSERT_EQ(sheets.size(), 1u);
  const Sheet s = Split(sheets[0]);
  ASSERT_FALSE(s.records.empty()) << r.out.substr(0, 2000);
  // Node, load, six (value, step): the order columns stay hidden.
  std::map<int, double> sum;
  std::map<int, int> supports;
  for (const auto& f : s.records) {
    ASSERT_EQ(f.size(), 14u);
    EXPECT_EQ(f[1], "PO-X");
    const int step = std::atoi(f[3].c_str());
    ASSERT_GE(step, 1);
    ASSERT_LE(step, PushoverSteps());
    EXPECT_EQ(f[5], f[3]);   // one step for every component of a row
    sum[step] += Num(f[2]);
    ++supports[step];
  }
  ASSERT_EQ(sum.size(), (size_t)PushoverSteps());
  for (const auto& [step, n] : supports) EXPECT_EQ(n, supports.begin()->second) << step;
  // One block row per step, in order; the moment columns empty.
  ASSERT_EQ(s.block.size(), (size_t)PushoverSteps());
  double last = 0;
  const double places = 0.0005 * (supports.begin()->second + 1);
  for (int i = 0; i < PushoverSteps(); ++i) {
    const auto& f = s.block[(size_t)i];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(f[1], "PO-X");
    EXPECT_EQ(std::atoi(f[3].c_str()), i + 1);
    EXPECT_NEAR(Num(f[2]), sum[i + 1], places + 1e-7 * std::fabs(sum[i + 1]));
    EXPECT_TRUE(f[8].empty() && f[10].empty() && f[12].empty());
    // The push grows from step to step: so does the base shear.
    EXPECT_GT(std::fabs(Num(f[2])), last);
    last = std::fabs(Num(f[2]));
  }

  // The envelopes: each extreme names the step at which it occurs.
  const HostRun e = Exec({"--model", SamplePath(), "--result", "69", "--cases", "PO-X", "--steps",
                          HostStepList(PushoverSteps() + 1, PushoverSteps() + 3), "--csv"});
  ASSERT_EQ(e.code, 0) << e.err;
  const Sheet env = Split(CsvSheets(e.out).at(0));
  ASSERT_EQ(env.block.size(), 3u);
  const char* keys[3] = {"IDS_TB_max_", "IDS_TB_min_", "IDS_TB_abs_max_"};
  for (int k = 0; k < 3; ++k) {
    const std::string label = CMsgDll::LoadStr(keys[k]).str();
    const auto& f = env.block[(size_t)k];
    // "Maximum (S16)".
    ASSERT_EQ(f[3].rfind(label + " (S", 0), 0u) << f[3];
    const int step = std::atoi(f[3].c_str() + label.size() + 3);
    ASSERT_GE(step, 1);
    ASSERT_LE(step, PushoverSteps());
    const double atStep = Num(s.block[(size_t)step - 1][2]);
    EXPECT_NEAR(Num(f[2]), k == 2 ? std::fabs(atStep) : atStep, 1e-6 * std::fabs(atStep)) << label;
  }
  // Every support under each envelope, labelled with its kind.
  ASSERT_EQ(env.records.size(), 3 * (size_t)supports.begin()->second);
  for (const auto& f : env.records) {
    bool bLabelled = false;
    for (const char* key : keys) bLabelled = bLabelled || f[3].rfind(CMsgDll::LoadStr(key).str(), 0) == 0;
    EXPECT_TRUE(bLabelled) << f[3];
  }
}

TEST(HostPushoverNodes, TheRoofMovesFurtherAtEveryStep) {
  std::string path;
  CDBDoc* pDoc = HostTestDetail::OpenModelFor({"--model", SamplePath()}, path);
  ASSERT_NE(pDoc, nullptr);
  CClassPNode nodes;
  ASSERT_TRUE(nodes.ConnectToDB(pDoc->GetMDBCtrl()->GetDBPost()));
  CArray<UINT> keys;
  nodes.GetKeyList(keys);
  double top = -1e300;
  std::map<UINT, double> z;
  for (int i = 0; i < keys.GetSize(); ++i) {
    T_PNODE_D n;
    ASSERT_TRUE(nodes.Get(keys[i], n));
    z[keys[i]] = n.dZ;
    top = std::max(top, n.dZ);
  }
  const HostRun r = Exec({"--model", SamplePath(), "--result", "68", "--cases", "PO-X", "--steps",
                          HostStepList(1, PushoverSteps()), "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const Sheet s = Split(CsvSheets(r.out).at(0));
  EXPECT_TRUE(s.block.empty());
  std::map<UINT, std::vector<double>> roof;
  for (const auto& f : s.records) {
    const UINT node = (UINT)std::atoi(f[0].c_str());
    if (std::fabs(z[node] - top) < 1e-6) roof[node].push_back(Num(f[2]));
  }
  ASSERT_FALSE(roof.empty());
  for (const auto& [node, dx] : roof) {
    ASSERT_EQ(dx.size(), (size_t)PushoverSteps()) << node;
    for (int i = 1; i < PushoverSteps(); ++i) EXPECT_GT(dx[(size_t)i], dx[(size_t)i - 1]) << node << " step " << i + 1;
  }
}

TEST(HostPushoverNodes, TheWorkbookKeepsTheBlock) {
  ScratchDir scratch;
  const std::filesystem::path xlsx = scratch.path / "reac.xlsx";
  const HostRun r = Exec({"--model", SamplePath(), "--result", "69", "--cases", "PO-X", "--steps",
                          HostStepList(1, PushoverSteps()), "--xlsx", xlsx.string()});
  ASSERT_EQ(r.code, 0) << r.err;
  // The title's row, then the rows after it.
  const std::string out = CommandOutput(
      "/usr/bin/python3 -c \"import sys, openpyxl; ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]; "
      "rows = [[c for c in r] for r in ws.iter_rows(values_only=True)]; "
      "t = [i for i, r in enumerate(rows) if sys.argv[2] in r]; "
      "print(len(t), len(rows) - t[0] - 1 if t else -1)\" " +
      xlsx.string() + " '" + CMsgDll::LoadStr("IDS_TB_POSTDISP_SUMMATION_OF_REACTION_FORCES_PRINTO").str() + "'");
  EXPECT_EQ(out, "1 " + std::to_string(2 + PushoverSteps()) + "\n");
}

}  // namespace
