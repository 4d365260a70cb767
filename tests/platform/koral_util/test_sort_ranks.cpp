// The packed ranks of a sort's leading keys order records exactly as the
// keys compared one by one (position last) do, and leave unpacked the keys
// that cannot be ranked or do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "TBSortRanks.h"

namespace {

struct KeyData {
  std::vector<double> num;     // empty: every number 0
  std::vector<uint32_t> text;  // empty: numbers only
  bool bAscending = true;

  int Compare(size_t a, size_t b) const {
    const uint32_t at = text.empty() ? 0 : text[a], bt = text.empty() ? 0 : text[b];
    int c = 0;
    const double an = num.empty() ? 0.0 : num[a], bn = num.empty() ? 0.0 : num[b];
    if (at == 0 && bt == 0) c = an < bn ? -1 : bn < an ? 1 : 0;
    else if (at == 0 || bt == 0) c = at == 0 ? -1 : 1;
    else c = at < bt ? -1 : at > bt ? 1 : 0;
    return bAscending ? c : -c;
  }
};

std::vector<TBSortRanks::Key> Views(const std::vector<KeyData>& keys) {
  std::vector<TBSortRanks::Key> v;
  for (const KeyData& k : keys)
    v.push_back({k.num.empty() ? nullptr : k.num.data(), sizeof(double), k.text.empty() ? nullptr : k.text.data(), sizeof(uint32_t),
                 k.bAscending});
  return v;
}

// The positions in key order, comparing key by key.
std::vector<size_t> Expected(const std::vector<KeyData>& keys, size_t n) {
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    for (const KeyData& k : keys)
      if (int c = k.Compare(a, b)) return c < 0;
    return a < b;
  });
  return order;
}

TEST(SortRanks, PackedKeysOrderAsTheKeysCompared) {
  // Cases, stories (a level of 0 and -0 alike, descending), members, a
  // location given as text or as a number, steps, and nodes (too many to
  // rank through their distinct values: ranked by distance from the least,
  // descending, some given as text): the shapes of a result table's keys,
  // in scrambled record order.
  const size_t n = 2000;
  std::vector<KeyData> keys(6);
  keys[1].bAscending = false;
  keys[3].text.assign(n, 0);
  keys[5].text.assign(n, 0);
  keys[5].bAscending = false;
  for (size_t i = 0; i < n; ++i) {
    const size_t r = (i * 7919) % n;
    keys[0].num.push_back(8700000.0 + (double)(r % 2));
    keys[1].num.push_back(r % 7 == 0 ? (r % 2 ? -0.0 : 0.0) : 3.5 * (double)(r % 5) - 4.0);
    keys[2].num.push_back((double)(r % 97));
    keys[3].num.push_back(r % 3 == 0 ? 2.0 : 0.0);
    if (r % 3) keys[3].text[i] = (uint32_t)(r % 3);  // ranks 1, 2 after the number
    keys[4].num.push_back((double)(r % 20 + 1));
    keys[5].num.push_back(r % 11 == 0 ? -0.0 : (double)((r * 13) % 1999) - 500.0);
    if (r % 101 == 0) keys[5].text[i] = (uint32_t)(r % 2 + 1);
  }
  std::vector<uint64_t> packed;
  unsigned idxBits = 0;
  const std::vector<TBSortRanks::Key> views = Views(keys);
  ASSERT_EQ(TBSortRanks::PackLeadingKeys(n, views.data(), views.size(), packed, idxBits), 6u);
  ASSERT_EQ(packed.size(), n);
  std::sort(packed.begin(), packed.end());
  std::vector<size_t> got;
  for (uint64_t p : packed) got.push_back((size_t)(p & ((uint64_t{1} << idxBits) - 1)));
  EXPECT_EQ(got, Expected(keys, n));
}

TEST(SortRanks, PackingStopsAtAKeyThatCannotBeRankedOrDoesNotFit) {
  struct Case {
    const char* name;
    size_t n;
    std::vector<KeyData> keys;
    size_t nPacked;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // nDistinct values, whole numbers with step 1 (their range as wide as
  // their count), else a quarter apart.
  auto spread = [](size_t n, size_t nDistinct, double step = 0.25) {
    KeyData k;
    for (size_t i = 0; i < n; ++i) k.num.push_back(step * (double)((i * 40503) % nDistinct));
    return k;
  };
  auto few = [](size_t n) {
    KeyData k;
    for (size_t i = 0; i < n; ++i) k.num.push_back((double)(i % 3));
    return k;
  };
  // Texts only (no numbers held), ranks 1..4.
  auto texts = [](size_t n) {
    KeyData k;
    for (size_t i = 0; i < n; ++i) k.text.push_back((uint32_t)((i * 7) % 4 + 1));
    return k;
  };
  const size_t big = size_t{1} << 17;
  KeyData withNan = few(50);
  withNan.num[17] = nan;
  std::vector<Case> cases = {
      {"NaN first", 50, {withNan, few(50)}, 0},
      {"NaN second", 50, {few(50), withNan}, 1},
      {"a key of texts alone", 50, {few(50), texts(50), few(50)}, 3},
      // 100 distinct values in 1,700 records pack, 113 do not (one in 16
      // at most).
      {"mostly distinct", 1700, {few(1700), spread(1700, 100), spread(1700, 113)}, 2},
      {"too many distinct numbers", big, {few(big), spread(big, big), few(big)}, 1},
      // Whole numbers rank by their distance from the least while their
      // range is at most four times the records (and 1,024) wide.
      {"whole numbers over a narrow range", big, {few(big), spread(big, big, 1.0), few(big)}, 3},
      {"whole numbers over a wide range", 1700, {few(1700), spread(1700, 1700, 5.0), few(1700)}, 1},
      {"whole and not", 1700, {spread(1700, 1700, 1.0), spread(1700, 1700, 1.5)}, 1},
      // 13 bits a key beside 17 of position: three keys fit, not four.
      {"out of bits", big, {spread(big, 8192), spread(big, 8192), spread(big, 8192), spread(big, 8192)}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint64_t> packed;
    unsigned idxBits = 0;
    // A key is freed as soon as it is told packed, as the sort pass frees
    // it: a packed key read again would be read after it is freed.
    std::vector<KeyData> held = c.keys;
    const std::vector<TBSortRanks::Key> views = Views(held);
    std::vector<size_t> told;
    const size_t nPacked = TBSortRanks::PackLeadingKeys(c.n, views.data(), views.size(), packed, idxBits,
                                                        [&](size_t k) {
                                                          told.push_back(k);
                                                          held[k] = KeyData();
                                                        });
    EXPECT_EQ(nPacked, c.nPacked);
    std::vector<size_t> expectTold(c.nPacked);
    std::iota(expectTold.begin(), expectTold.end(), size_t{0});
    EXPECT_EQ(told, expectTold);
    EXPECT_EQ(packed.size(), c.nPacked ? c.n : 0u);
    if (!c.nPacked) continue;
    // The packed keys alone order the records as those keys compared do.
    const std::vector<KeyData> lead(c.keys.begin(), c.keys.begin() + (long)c.nPacked);
    std::sort(packed.begin(), packed.end());
    std::vector<size_t> got;
    for (uint64_t p : packed) got.push_back((size_t)(p & ((uint64_t{1} << idxBits) - 1)));
    EXPECT_EQ(got, Expected(lead, c.n));
  }
}

}  // namespace
