// Large grids whose rows are inserted, removed and reordered in the middle:
// the block storage of rows and identities, checked against plain vectors.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "CGXBlockVector.h"
#include "gxall.h"

namespace {

// Every operation of the block sequence against std::vector, across many
// blocks, including blocks that split and blocks that empty.
TEST(GridBlockVector, MatchesAPlainVectorUnderRandomEdits) {
  std::mt19937 rng(7);
  CGXBlockVector<int> b;
  std::vector<int> v;
  int next = 0;
  auto pick = [&](size_t n) { return n ? (size_t)(rng() % n) : 0; };
  for (int step = 0; step < 3000; ++step) {
    switch (rng() % 7) {
      case 0:
      case 1: {  // push_back runs
        for (int k = (int)(rng() % 700); k-- > 0;) b.push_back(next), v.push_back(next++);
        break;
      }
      case 2: {  // insert a run in the middle (may split a block in several)
        const size_t at = pick(v.size() + 1), n = 1 + rng() % (rng() % 4 ? 5 : 2500);
        b.insert(at, n, next);
        v.insert(v.begin() + (std::ptrdiff_t)at, n, next++);
        break;
      }
      case 3: {  // erase a range, possibly across blocks
        const size_t from = pick(v.size()), to = std::min(v.size(), from + 1 + pick(rng() % 3 ? 20 : 3000));
        b.erase(from, to);
        v.erase(v.begin() + (std::ptrdiff_t)from, v.begin() + (std::ptrdiff_t)to);
        break;
      }
      case 4: {  // erase a scattered set
        std::vector<unsigned> pos;
        for (size_t i = 0; i < v.size(); ++i)
          if (rng() % 97 == 0) pos.push_back((unsigned)i);
        b.erase_sorted(pos);
        for (auto it = pos.rbegin(); it != pos.rend(); ++it) v.erase(v.begin() + *it);
        break;
      }
      case 5: {  // overwrite and read at random places (the remembered block moves)
        for (int k = 0; k < 20 && !v.empty(); ++k) {
          const size_t i = pick(v.size());
          b[i] = v[i] = next++;
        }
        break;
      }
      default:
        if (!v.empty() && rng() % 2) b.pop_back(), v.pop_back();
        else b.resize(v.size() / 2, -1), v.resize(v.size() / 2, -1);
    }
    ASSERT_EQ(b.size(), v.size()) << step;
    if (step % 50 == 0 || step > 2990) {
      for (size_t i = 0; i < v.size(); ++i) ASSERT_EQ(b[i], v[i]) << step << " at " << i;
      std::vector<int> seen;
      b.ForEach([&](int x) { seen.push_back(x); });
      ASSERT_EQ(seen, v) << step;
    }
  }
  std::vector<int> all = b.TakeAll();
  EXPECT_EQ(all, v);
  EXPECT_TRUE(b.empty());
  b.Assign(std::move(all));
  EXPECT_EQ(b.size(), v.size());
  EXPECT_EQ(b.BlockCount(), (v.size() + CGXBlockVector<int>::kBlock - 1) / CGXBlockVector<int>::kBlock);
}

// A grid of a few thousand rows, each tagged (value, record key and, for
// some, a cell style), edited at random: after every edit each tag is found
// at its row, with its value and style, and each removed tag is not found.
// Long runs of edits make the grid rescan where rows are; sorts reorder.
TEST(GridRows, IdentitiesValuesAndStylesFollowTheirRowsThroughRandomEdits) {
  std::mt19937 rng(11);
  CGXGridCore g;
  g.Initialize();
  g.SetColCount(3);
  std::vector<UINT> model;  // model[r - 1] = tag of row r
  UINT nextTag = 1;
  const COLORREF red = RGB(200, 0, 0);
  auto tagRows = [&](ROWCOL from, ROWCOL n) {
    for (ROWCOL r = from; r < from + n; ++r) {
      const UINT t = nextTag++;
      g.StoreValueRowCol(r, 1, std::to_string(t).c_str());
      g.SetRowRecordKey(r, t);
      if (t % 5 == 0) g.SetStyleRange(CGXRange(r, 2), CGXStyle().SetTextColor(red));
      model.insert(model.begin() + (r - 1), t);
    }
  };
  g.SetRowCount(4000);
  tagRows(1, 4000);
  std::vector<UINT> gone;
  auto check = [&](int step, bool bAll) {
    ASSERT_EQ(g.GetRowCount(), model.size()) << step;
    const size_t n = bAll ? model.size() : std::min<size_t>(40, model.size());
    for (size_t k = 0; k < n; ++k) {
      const size_t i = bAll ? k : rng() % model.size();
      const UINT t = model[i];
      const ROWCOL r = (ROWCOL)i + 1;
      ASSERT_EQ(g.FindRowByRecordKey(t), r) << step << " tag " << t;
      ASSERT_EQ(g.GetRowRecordKey(r), t) << step;
      ASSERT_EQ(std::string(g.GetValueRowCol(r, 1)), std::to_string(t)) << step;
      ASSERT_EQ(g.LookupStyleRowCol(r, 2).GetTextColor() == red, t % 5 == 0) << step << " tag " << t;
      ASSERT_NE(g.LookupStyleRowCol(r, 3).GetTextColor(), red) << step;
    }
    for (size_t k = 0; k < std::min<size_t>(10, gone.size()); ++k)
      ASSERT_EQ(g.FindRowByRecordKey(gone[rng() % gone.size()]), 0u) << step;
  };
  for (int step = 0; step < 400; ++step) {
    const ROWCOL nRows = g.GetRowCount();
    switch (rng() % 5) {
      case 0: {  // a few rows inserted in the middle
        const ROWCOL at = 1 + (ROWCOL)(rng() % (nRows + 1)), n = 1 + (ROWCOL)(rng() % 3);
        ASSERT_TRUE(g.InsertRows(at, n));
        tagRows(at, n);
        break;
      }
      case 1: {  // a short range removed
        if (nRows < 10) break;
        const ROWCOL from = 1 + (ROWCOL)(rng() % (nRows - 5)), to = from + (ROWCOL)(rng() % 3);
        ASSERT_TRUE(g.RemoveRows(from, to));
        for (ROWCOL r = from; r <= to; ++r) gone.push_back(model[r - 1]);
        model.erase(model.begin() + (from - 1), model.begin() + to);
        break;
      }
      case 2: {  // a scattered set removed in one pass
        std::vector<ROWCOL> rows;
        for (ROWCOL r = 1; r <= nRows; ++r)
          if (rng() % 400 == 0) rows.push_back(r);
        if (rows.empty()) break;
        ASSERT_TRUE(g.RemoveRowSet(rows));
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
          gone.push_back(model[*it - 1]);
          model.erase(model.begin() + (*it - 1));
        }
        break;
      }
      case 3: {  // a span reordered, rarely (every place is rescanned after)
        if (rng() % 4 || nRows < 100) break;
        const ROWCOL first = 1 + (ROWCOL)(rng() % (nRows - 50)), n = 50;
        std::vector<ROWCOL> order(n);
        std::iota(order.begin(), order.end(), first);
        std::shuffle(order.begin(), order.end(), rng);
        ASSERT_TRUE(g.PermuteRows(first, order));
        std::vector<UINT> span(n);
        for (ROWCOL i = 0; i < n; ++i) span[i] = model[order[i] - 1];
        std::copy(span.begin(), span.end(), model.begin() + (first - 1));
        break;
      }
      default: {  // rows added at the end
        const ROWCOL n = 1 + (ROWCOL)(rng() % 20);
        ASSERT_TRUE(g.SetRowCount(nRows + n));
        tagRows(nRows + 1, n);
      }
    }
    check(step, step % 100 == 99);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
