// The stored rows of the result database: the flat row table of a case,
// rows given in any order by a file, and a lone case read straight from its
// rows answering what the evaluation of the combination answers.
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "DBTestSupport.h"
#include "zyn_post.h"

namespace {

DBPostRow Single(double base) {
  DBPostRow r;
  for (int i = 0; i < 6; ++i) r.max[i] = r.min[i] = base + i;
  return r;
}

DBPostRow Peaks(double base) {
  DBPostRow r = Single(base);
  r.min[0] = -base;
  r.tmax[2] = 1.5;
  r.tmin[5] = 2.5;
  return r;
}

// Every key's row and a miss on each side of every key.
void ExpectRows(const DBPostRows& rows, const std::vector<std::pair<UINT, DBPostRow>>& want) {
  ASSERT_EQ(rows.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(rows.KeyAt(i), want[i].first) << i;
    ASSERT_EQ(rows.IndexOf(want[i].first), i) << want[i].first;
    DBPostRow got;
    rows.RowAt(i, got);
    EXPECT_TRUE(got == want[i].second) << want[i].first;
  }
  for (const auto& w : want)
    for (UINT k : {w.first - 1, w.first + 1}) {
      bool isKey = false;
      for (const auto& o : want) isKey |= o.first == k;
      if (!isKey) {
        EXPECT_EQ(rows.IndexOf(k), DBPostRows::npos) << k;
      }
    }
}

TEST(DBPostRows, KeepsKeyOrderAndFindsEveryRowWithOrWithoutGaps) {
  struct Case {
    const char* name;
    std::vector<UINT> order;   // the order rows are added in
  } cases[] = {
      {"contiguous, ascending", {5, 6, 7, 8}},
      {"contiguous, descending", {8, 7, 6, 5}},
      {"gaps, shuffled", {40, 3, 1000, 7, 0xFFFFFFFEu}},
      {"one row", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DBPostRows added(6), appended(6);
    std::vector<std::pair<UINT, DBPostRow>> want;
    for (UINT k : c.order) {
      EXPECT_TRUE(added.Add(k, Single(k)));
      appended.Append(k, Single(k));
      want.emplace_back(k, Single(k));
    }
    appended.Finish();
    std::sort(want.begin(), want.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ExpectRows(added, want);
    EXPECT_TRUE(added == appended);
    EXPECT_FALSE(added.HasPeaks());
    // A key given again is refused and changes nothing.
    DBPostRows before = added;
    EXPECT_FALSE(added.Add(c.order.front(), Single(99)));
    EXPECT_TRUE(added == before);
  }
  EXPECT_EQ(DBPostRows(6).IndexOf(1), DBPostRows::npos);
}

TEST(DBPostRows, ARowWithPeaksWidensTheTableAndKeepsTheSingleRows) {
  DBPostRows rows(6);
  ASSERT_TRUE(rows.Add(2, Single(2)));
  ASSERT_TRUE(rows.Add(4, Single(4)));
  EXPECT_EQ(std::memcmp(rows.ValuesAt(1), Single(4).max, 6 * sizeof(double)), 0);
  ASSERT_TRUE(rows.Add(3, Peaks(3)));   // inserted between, with peaks
  ASSERT_TRUE(rows.Add(9, Single(9)));
  EXPECT_TRUE(rows.HasPeaks());
  ExpectRows(rows, {{2, Single(2)}, {3, Peaks(3)}, {4, Single(4)}, {9, Single(9)}});
  // Twelve components (links): the second end is kept too.
  DBPostRows links(12);
  DBPostRow r;
  for (int i = 0; i < 12; ++i) r.max[i] = r.min[i] = i + 1;
  ASSERT_TRUE(links.Add(1, r));
  r.tmin[11] = 3;
  ASSERT_TRUE(links.Add(2, r));
  ExpectRows(links, {{1, [] {
                        DBPostRow s;
                        for (int i = 0; i < 12; ++i) s.max[i] = s.min[i] = i + 1;
                        return s;
                      }()},
                     {2, r}});
}

// Nodes 1..5, static cases 1 and 2, time history 1; disp rows as given.
std::string ResultsModel(const std::string& disp1, const std::string& more = "") {
  return Wrap(
      ", \"results\": {\"pnode\": [{\"key\": 1}, {\"key\": 2}, {\"key\": 3}, {\"key\": 4}, {\"key\": 5}],"
      " \"pstld\": [{\"key\": 1, \"name\": \"DL\"}, {\"key\": 2, \"name\": \"LL\"}],"
      " \"pthlc\": [{\"key\": 1, \"name\": \"TH\", \"duration\": 10, \"step\": 0.01}],"
      " \"cases\": [{\"type\": 1, \"key\": 1, \"disp\": " +
      disp1 + "}" + more + "]}");
}

TEST(PostRowsFile, RowsOutOfOrderLoadInKeyOrderAndATwiceGivenKeyIsNamed) {
  CDBDoc doc;
  CString err;
  ASSERT_TRUE(doc.LoadModelFromText(
      ResultsModel("[[4, 4, 0, 0, 0, 0, 0], [2, 2, 0, 0, 0, 0, 0], [5, 5, 0, 0, 0, 0, 0], [1, 1, 0, 0, 0, 0, 0]]"),
      err))
      << err.str();
  const DBPostRows& rows = doc.GetMDBCtrl()->GetPostResults()->Find(1, 1)->rows[DBPQ_DISP];
  ASSERT_EQ(rows.size(), 4u);
  for (UINT k : {1u, 2u, 4u, 5u}) {
    ASSERT_NE(rows.IndexOf(k), DBPostRows::npos) << k;
    EXPECT_EQ(rows.ValuesAt(rows.IndexOf(k))[0], (double)k);
  }
  EXPECT_EQ(rows.IndexOf(3), DBPostRows::npos);
  std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_post_rows_order.json";
  ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.str();
  // In key order, each row on a line of its own.
  const std::string saved = ReadText(path);
  EXPECT_NE(saved.find("\"disp\":[\n        [1,1.0,0.0,0.0,0.0,0.0,0.0],\n        [2,2.0,"), std::string::npos)
      << saved;
  std::remove(path.c_str());

  struct Bad {
    const char* disp;
    const char* message;
  } bads[] = {
      {"[[1, 1, 0, 0, 0, 0, 0], [1, 1, 0, 0, 0, 0, 0]]", "results.cases[0].disp[1]: key 1 given twice"},
      {"[[4, 1, 0, 0, 0, 0, 0], [2, 1, 0, 0, 0, 0, 0], [4, 1, 0, 0, 0, 0, 0]]",
       "results.cases[0].disp[2]: key 4 given twice"},
      {"[[4, 1, 0, 0, 0, 0, 0], [2, 1, 0, 0, 0, 0, 0], [3, 1, 0, 0, 0, 0, 0], [2, 1, 0, 0, 0, 0, 0]]",
       "results.cases[0].disp[3]: key 2 given twice"},
      // The first fault in file order is the one named.
      {"[[4, 1, 0, 0, 0, 0, 0], [4, 1, 0, 0, 0, 0, 0], [9, 1, 0, 0, 0, 0, 0]]",
       "results.cases[0].disp[1]: key 4 given twice"},
  };
  for (const Bad& b : bads) {
    SCOPED_TRACE(b.disp);
    CDBDoc other;
    EXPECT_FALSE(other.LoadModelFromText(ResultsModel(b.disp), err));
    EXPECT_NE(err.str().find(b.message), std::string::npos) << err.str();
  }
}

// Bits of every image of a read, or of what the evaluation answers.
std::vector<double> Images(CPostCtrl* post, UINT node, int* nResult) {
  T_DISP_D a, b, c;
  *nResult = post->GetDisp(node, &a, &b, &c);
  return {a.DX, a.DY, a.DZ, a.RX, a.RY, a.RZ, b.DX, b.DY, b.DZ, b.RX, b.RY, b.RZ,
          c.DX, c.DY, c.DZ, c.RX, c.RY, c.RZ};
}

std::vector<double> Evaluated(CPostCtrl* post, UINT node, double lengthFactor, BOOL* ok) {
  CPostCtrl::Image img;
  *ok = post->Evaluate(DBPQ_DISP, node, img);
  std::vector<double> v;
  for (const double* src : {img.row.max, img.row.min, img.env})
    for (int i = 0; i < 6; ++i) v.push_back(i < 3 ? src[i] / lengthFactor : src[i]);
  return v;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST(PostRowsRead, ALoneCaseAnswersWhatItsCombinationEvaluatesTo) {
  CDBDoc doc;
  CString err;
  // Node 1 holds negative zeros; node 2 ordinary values; case 2 has peaks
  // (read through the evaluation); node 3 has no row.
  ASSERT_TRUE(doc.LoadModelFromText(
      ResultsModel("[[1, -0.0, 0, -0.0, 0, -0.0, 0], [2, 0.25, -1.5, 3, -0.001, 0.002, 7]]",
                   ", {\"type\": 1, \"key\": 2, \"disp\": [[2, 1, 2, 3, 4, 5, 6, -1, -2, -3, -4, -5, -6,"
                   " 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]]}"
                   ", {\"type\": 5, \"key\": 1, \"disp\": [[2, 1, 0, 0, 0, 0, 0]]}"),
      err))
      << err.str();
  CPostCtrl* post = doc.GetPostCtrl();
  struct Sel {
    int kind;
    UINT key;
    double factor;
    int maxMin;
  } sels[] = {{1, 1, 1.0, 0}, {1, 1, -1.0, 0}, {1, 1, 0.5, 1}, {1, 1, -2.0, 1},
              {1, 2, 1.0, 0}, {1, 2, -1.0, 1}, {5, 1, 1.5, 0}};
  for (int units = 0; units < 2; ++units) {
    if (units) {
      ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KGF, CUnitCtrl::LENGTH_MM, FALSE));
    }
    const double length = doc.GetUnitCtrl()->GetConvertFactorCurrent(DBU_LENGTH);
    for (const Sel& s : sels) {
      T_PLCOM_D comb;
      comb.strName = "one";
      comb.bMaxMin = s.maxMin;
      comb.aComp.Add(T_PLCOM_COMP{s.kind, s.key, s.factor});
      post->SelectLoadComb(comb, 0, 0);
      for (UINT node : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "units " << units << " kind " << s.kind << " case " << s.key
                                        << " factor " << s.factor << " maxMin " << s.maxMin << " node " << node);
        BOOL ok = FALSE;
        int nResult = -1;
        std::vector<double> want = Evaluated(post, node, length, &ok);
        std::vector<double> got = Images(post, node, &nResult);
        EXPECT_EQ(nResult, ok ? 1 : 0);
        if (ok) {
          EXPECT_TRUE(SameBits(got, want));
        }
      }
    }
  }
  // The sum of a lone case keeps a positive zero: a sum starts from 0.
  T_PLCOM_D comb;
  comb.aComp.Add(T_PLCOM_COMP{1, 1, 1.0});
  post->SelectLoadComb(comb, 0, 0);
  T_DISP_D d;
  ASSERT_EQ(post->GetDisp(1, &d, nullptr, nullptr), 1);
  EXPECT_FALSE(std::signbit(d.DX));
}

}  // namespace
