// A load combination holding the sample's time history, in the displacement
// table: its maximum and minimum sides as rows of their own, and the
// envelope of the combinations spanning exactly what the rows show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CTBCore.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/nodes/CTBPostDisp.h"
#include "tables/results/nodes/CTBPostThisDisp.h"
#include "zyn_post.h"

namespace {

const std::string kSample = std::string(ZYN_SOURCE_DIR) + "/samples/tower.json";

using Six = std::array<double, 6>;
// Label shown -> node -> the six values shown.
using Shown = std::map<std::string, std::map<UINT, Six>>;
// One load choice for the selection. nType is 1 for the static loads, 5 for the time history and
// 10 for the combinations; nValueType is 1 for the maximum side, -1 for the minimum and 2 for a
// load with a single value.
struct Entry {
  UINT nKey, nType;
  int nValueType;
};

// Both tests share one loaded document, created before the first and deleted after the last, so a
// test must not change the model.
class SampleCombinationSides : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(ZYN_tbLoadModule());
    doc = new CDBDoc;
    CString err;
    ASSERT_TRUE(doc->LoadModel(kSample.c_str(), err)) << err.str();
  }
  static void TearDownTestSuite() {
    delete doc;
    doc = nullptr;
  }
  // The key is looked up by name; a zero key counts as not found, which is why the first test
  // asserts its keys before using them.
  static UINT Comb(const char* name) { return Post()->Get<CClassPLcom>()->GetKey(name); }
  static CDataBase* Post() { return doc->GetMDBCtrl()->GetDBPost(); }

  // Every node under the entries, as a table on a core shows them: the
  // load text and the values at the given fields of the record's texts.
  static Shown Read(CTBDataSrc* pSrc, const std::vector<Entry>& entries, int nTexts, int nFirstValue, int nStride) {
    CTBCore core;
    core.SetDataSrc(pSrc);
    auto* ds = dynamic_cast<CTBPostDS*>(pSrc);
    if (!ds) {
      ADD_FAILURE() << "not a result source";
      return {};
    }
    core.Initialize();
    TB_ACTIVE_PARAM p;
    ds->FillActiveParam(&p);
    // The node list exists only once FillActiveParam has run, so the copy that chooses every node
    // has to follow it.
    p.objects.chosenKeys.Copy(p.objects.allKeys);
    for (const Entry& e : entries) {
      p.loadCases.chosenKeys.Add(e.nKey);
      p.loadCases.chosenTypes.Add(e.nType);
      p.loadCases.chosenValueTypes.Add(e.nValueType);
    }
    ds->ApplyActiveParam(&p);
    Shown shown;
    // GetRecordTexts writes through a bare pointer, so nTexts must cover the table's whole field
    // count: 9 for displacements, 15 for the history.
    std::vector<CString> t((size_t)nTexts);
    for (int n = 1; n <= ds->GetResultRecordCount(); ++n) {
      EXPECT_EQ(ds->LoadResultRecord(n), 1);
      ds->GetRecordTexts(t.data());
      Six v;
      // With first value 2 and stride 1 the values come from texts 2 to 7; with stride 2 from
      // texts 2, 4, 6, 8, 10 and 12, skipping the text between each pair.
      for (int k = 0; k < 6; ++k)
        v[(size_t)k] = std::strtod(t[(size_t)(nFirstValue + k * nStride)].str().c_str(), nullptr);
      shown[t[1].str()][(UINT)std::stoul(t[0].str())] = v;
    }
    return shown;
  }
  static CDBDoc* doc;
};
CDBDoc* SampleCombinationSides::doc = nullptr;

TEST_F(SampleCombinationSides, EachSideIsTheStaticPartPlusTheHistorysPeakOrTrough) {
  // D+0.5L+THX: DL + 0.5 LL + the X history.
  const UINT nComb = Comb("D+0.5L+THX"), nTHX = Post()->Get<CClassPThlc>()->GetKey("THX");
  const UINT nDL = Post()->Get<CClassPStld>()->GetKey("DL"), nLL = Post()->Get<CClassPStld>()->GetKey("LL");
  ASSERT_TRUE(nComb && nTHX && nDL && nLL);
  Shown disp =
      Read(TBNewResult<CTBPostDisp>(), {{nDL, 1, 2}, {nLL, 1, 2}, {nComb, 10, 1}, {nComb, 10, -1}}, 9, 2, 1);
  Shown th = Read(TBNewResult<CTBPostThisDisp>(), {{nTHX, 5, 1}, {nTHX, 5, -1}}, 15, 2, 2);
  // The count is taken before the lookups below, because operator[] on a map would insert an empty
  // entry for a missing label and hide it.
  ASSERT_EQ(disp.size(), 4u);  // DL, LL and the two sides, each labelled
  const auto& dl = disp["DL"];
  const auto& ll = disp["LL"];
  const auto& hi = disp["D+0.5L+THX(max)"];
  const auto& lo = disp["D+0.5L+THX(min)"];
  const auto& peak = th["THX (TH max)"];
  const auto& trough = th["THX (TH min)"];
  ASSERT_EQ(dl.size(), 626u);
  ASSERT_EQ(hi.size(), dl.size());
  ASSERT_EQ(lo.size(), dl.size());
  ASSERT_EQ(peak.size(), dl.size());
  int nApart = 0;
  for (const auto& [node, d] : dl)
    for (size_t k = 0; k < 6; ++k) {
      const double part = d[k] + 0.5 * ll.at(node)[k];
      const double scale = std::fabs(part) + std::fabs(peak.at(node)[k]) + std::fabs(trough.at(node)[k]);
      // The tolerance follows the sizes of the terms, not of their sum, so terms that cancel are
      // not held to a tighter limit than rounding allows. Parts of 5, 3 and -2 give a scale of 10
      // and a tolerance of 1e-11.
      const double tol = 1e-12 * scale + 1e-300;
      EXPECT_NEAR(hi.at(node)[k], part + peak.at(node)[k], tol) << node << " " << k;
      EXPECT_NEAR(lo.at(node)[k], part + trough.at(node)[k], tol) << node << " " << k;
      // Counts components, not nodes: 626 nodes give 3756 candidates. The gap is measured against
      // the static part, so rounding noise on a large static value does not count as movement.
      if (hi.at(node)[k] - lo.at(node)[k] > 1e-6 * std::fabs(part)) ++nApart;
    }
  EXPECT_GT(nApart, 600);  // the sides differ wherever the history moves a node
}

TEST_F(SampleCombinationSides, TheEnvelopeSpansTheRowsShown) {
  const UINT nTH = Comb("D+0.5L+THX"), nEnv = Comb("ENVELOPE");
  const std::vector<std::string> kStatic = {"1.3D+1.5L", "1.2D+1.4L+0.84WX", "1.2D+0.6L+1.3EY"};
  std::vector<Entry> entries;
  for (const std::string& s : kStatic) entries.push_back({Comb(s.c_str()), 10, 2});
  for (const Entry& e : std::vector<Entry>{{nTH, 10, 1}, {nTH, 10, -1}, {nEnv, 10, 1}, {nEnv, 10, -1}})
    entries.push_back(e);
  Shown shown = Read(TBNewResult<CTBPostDisp>(), entries, 9, 2, 1);
  // Three static combinations, two sides of the history combination and two of the envelope.
  ASSERT_EQ(shown.size(), 7u);
  const auto& envMax = shown["ENVELOPE(max)"];
  const auto& envMin = shown["ENVELOPE(min)"];
  ASSERT_EQ(envMax.size(), 626u);
  int nFromTrough = 0;  // envelope minima that only the (min) side shows
  for (const auto& [node, top] : envMax)
    for (size_t k = 0; k < 6; ++k) {
      double hi = shown["D+0.5L+THX(max)"].at(node)[k], lo = shown["D+0.5L+THX(min)"].at(node)[k];
      // Starts from the maximum side, before the loop raises hi, and so gives the minimum the rows
      // would have if the (min) side were left out. With sides 4 and -3 and static values 1, 2 and
      // 3, lo ends at -3 and this at 1.
      double loWithoutTrough = hi;
      for (const std::string& s : kStatic) {
        const double v = shown[s].at(node)[k];
        hi = std::max(hi, v);
        lo = std::min(lo, v);
        loWithoutTrough = std::min(loWithoutTrough, v);
      }
      // Exact equality is meant: an envelope picks one of its members' values and does no
      // arithmetic on it.
      EXPECT_EQ(top[k], hi) << node << " " << k;
      EXPECT_EQ(envMin.at(node)[k], lo) << node << " " << k;
      if (lo < loWithoutTrough) ++nFromTrough;
    }
  // Without at least one such minimum, an envelope that ignored the trough would pass the
  // comparisons above.
  EXPECT_GT(nFromTrough, 0);
}

}  // namespace
