#include "TBSortRanks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>

namespace TBSortRanks {

namespace {

// The distinct numbers of one key, each given an id in order of first
// appearance: an open-addressing table over the numbers' bits (0 and -0
// one number, as they compare equal).
class NumberIds {
 public:
  NumberIds() { Resize(kFirstSlots); }
  void Clear() {
    std::fill(m_slotKey.begin(), m_slotKey.end(), kEmpty);
    m_values.clear();
  }
  // The number's id; false past nMax numbers.
  bool Id(double v, size_t nMax, uint32_t& id) {
    const uint64_t b = Bits(v);
    for (size_t h = Slot(b);; h = (h + 1) & (m_slotKey.size() - 1)) {
      if (m_slotKey[h] == b) {
        id = m_slotId[h];
        return true;
      }
      if (m_slotKey[h] == kEmpty) {
        if (m_values.size() >= nMax) return false;
        id = (uint32_t)m_values.size();
        m_values.push_back(v);
        // At most half full: a key's few values keep a small table, a
        // spread key grows it as its values come.
        if (2 * m_values.size() > m_slotKey.size()) {
          Resize(2 * m_slotKey.size());
          for (uint32_t j = 0; j < m_values.size(); ++j) Put(Bits(m_values[j]), j);
        } else {
          m_slotKey[h] = b;
          m_slotId[h] = id;
        }
        return true;
      }
    }
  }
  const std::vector<double>& Values() const { return m_values; }

 private:
  // A NaN's bits: never a key, since a key with a NaN is not packed.
  static constexpr uint64_t kEmpty = 0x7ff8dead0000beefull;
  static constexpr size_t kFirstSlots = 256;

  static uint64_t Bits(double v) {
    uint64_t b = 0;
    if (v != 0) std::memcpy(&b, &v, sizeof b);
    return b;
  }
  size_t Slot(uint64_t b) const { return (size_t)((b * 0x9E3779B97F4A7C15ull) >> m_nShift); }
  void Resize(size_t nSlots) {
    m_nShift = 64 - (unsigned)std::bit_width(nSlots - 1);
    m_slotKey.assign(nSlots, kEmpty);
    m_slotId.resize(nSlots);
  }
  void Put(uint64_t b, uint32_t id) {
    size_t h = Slot(b);
    while (m_slotKey[h] != kEmpty) h = (h + 1) & (m_slotKey.size() - 1);
    m_slotKey[h] = b;
    m_slotId[h] = id;
  }

  unsigned m_nShift = 0;
  std::vector<uint64_t> m_slotKey;
  std::vector<uint32_t> m_slotId;
  std::vector<double> m_values;
};

constexpr uint32_t kTextBit = 0x80000000u;

// Record i's text rank under key k (0 when it gives a number), and its
// number (read only where it has no text rank).
uint32_t TextRankOf(const Key& k, size_t i) {
  uint32_t t = 0;
  if (k.text) std::memcpy(&t, reinterpret_cast<const char*>(k.text) + i * k.textStride, sizeof t);
  return t;
}
double NumberOf(const Key& k, size_t i) {
  if (!k.num) return 0.0;
  double v;
  std::memcpy(&v, reinterpret_cast<const char*>(k.num) + i * k.numStride, sizeof v);
  return v;
}

// The distinct numbers a key of n records may have to be packed: a key
// whose values are mostly distinct leaves few ties for the later keys, and
// its records sort as fast by the key compared directly as ranked first.
size_t MaxDistinct(size_t n) { return std::min(kMaxDistinct, std::max<size_t>(n / 16, 16)); }

// Record i's id under key k: a number's id, or kTextBit | its text rank.
// false when the key cannot be packed.
bool IdsOf(size_t n, const Key& k, NumberIds& numbers, uint32_t* ids, uint32_t& nTexts) {
  numbers.Clear();
  const size_t nMax = MaxDistinct(n);
  nTexts = 0;
  // Neighbouring records mostly share a key's value: the last id is kept.
  double last = 0;
  uint32_t lastId = UINT32_MAX;
  for (size_t i = 0; i < n; ++i) {
    const uint32_t t = TextRankOf(k, i);
    if (t) {
      if (t >= kTextBit) return false;
      nTexts = std::max(nTexts, t);
      ids[i] = kTextBit | t;
      continue;
    }
    const double v = NumberOf(k, i);
    if (lastId != UINT32_MAX && v == last) {
      ids[i] = lastId;
      continue;
    }
    if (std::isnan(v) || !numbers.Id(v, nMax, ids[i])) return false;
    last = v;
    lastId = ids[i];
  }
  return true;
}

// A key's ranks through its distinct numbers (IdsOf), written over the
// ids: D the number of ranks. false when the key cannot be ranked so.
bool DenseRanks(size_t n, const Key& k, NumberIds& numbers, uint32_t* ids, uint64_t& D,
                std::vector<uint32_t>& order, std::vector<uint32_t>& rankOf) {
  uint32_t nTexts = 0;
  if (!IdsOf(n, k, numbers, ids, nTexts)) return false;
  // The numbers' ranks by value (equal values were given one id), the
  // texts' after them.
  const std::vector<double>& values = numbers.Values();
  order.resize(values.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return values[a] < values[b]; });
  rankOf.resize(values.size());
  for (uint32_t r = 0; r < order.size(); ++r) rankOf[order[r]] = r;
  const uint32_t nNumbers = (uint32_t)values.size();
  for (size_t i = 0; i < n; ++i) {
    const uint32_t id = ids[i];
    ids[i] = (id & kTextBit) ? nNumbers + (id & ~kTextBit) - 1 : rankOf[id];
  }
  D = (uint64_t)nNumbers + nTexts;
  return true;
}

// A key of whole numbers over a range not much wider than the records
// (node or member numbers, say: too many distinct values to rank through
// a table of them): each number's rank is its distance from the least,
// which keeps equal numbers equal and the order of the others; the texts
// rank after the range. false when a number is not whole (or NaN) or the
// range is too wide.
bool WholeNumberRanks(size_t n, const Key& k, uint32_t* ranks, uint64_t& D) {
  double lo = 0, hi = -1;
  uint32_t nTexts = 0;
  bool bAny = false;
  for (size_t i = 0; i < n; ++i) {
    const uint32_t t = TextRankOf(k, i);
    if (t) {
      if (t >= kTextBit) return false;
      nTexts = std::max(nTexts, t);
      continue;
    }
    const double v = NumberOf(k, i);
    if (!(std::fabs(v) < 0x1p52) || v != std::trunc(v)) return false;
    if (!bAny || v < lo) lo = v;
    if (!bAny || v > hi) hi = v;
    bAny = true;
  }
  const double span = bAny ? hi - lo + 1 : 0;
  if (span > 4.0 * (double)n + 1024) return false;
  const uint32_t nSpan = (uint32_t)span;
  for (size_t i = 0; i < n; ++i) {
    const uint32_t t = TextRankOf(k, i);
    if (t) {
      ranks[i] = nSpan + t - 1;
      continue;
    }
    const double v = NumberOf(k, i);
    ranks[i] = (uint32_t)(v - lo);
  }
  D = (uint64_t)nSpan + nTexts;
  return true;
}

}  // namespace

size_t PackLeadingKeys(size_t n, const Key* keys, size_t nKeys, std::vector<uint64_t>& packed, unsigned& idxBits,
                       const std::function<void(size_t)>& onPacked) {
  packed.clear();
  idxBits = (unsigned)std::max(1, (int)std::bit_width(n > 0 ? n - 1 : 0));
  if (n == 0 || nKeys == 0 || idxBits >= 64) return 0;
  const unsigned budget = 64 - idxBits;
  unsigned used = 0;
  NumberIds numbers;
  // Every slot is written before it is read: not zeroed.
  const std::unique_ptr<uint32_t[]> ranks(new uint32_t[n]);
  std::vector<uint32_t> rankOf, order;
  size_t m = 0;
  for (; m < nKeys; ++m) {
    uint64_t D = 0;
    if (!DenseRanks(n, keys[m], numbers, ranks.get(), D, order, rankOf) &&
        !WholeNumberRanks(n, keys[m], ranks.get(), D))
      break;
    const unsigned bits = D > 1 ? (unsigned)std::bit_width(D - 1) : 0;
    if (used + bits > budget) break;
    const bool bAsc = keys[m].bAscending;
    auto rank = [&](size_t i) -> uint64_t { return bAsc ? ranks[i] : D - 1 - ranks[i]; };
    // The key's ranks are made: its values may go before the packed
    // integers are made.
    if (onPacked) onPacked(m);
    if (m == 0) {
      packed.reserve(n);
      for (size_t i = 0; i < n; ++i) packed.push_back(rank(i));
    } else if (bits) {
      for (size_t i = 0; i < n; ++i) packed[i] = (packed[i] << bits) | rank(i);
    }
    used += bits;
  }
  if (m == 0) {
    packed.clear();
    return 0;
  }
  for (size_t i = 0; i < n; ++i) packed[i] = (packed[i] << idxBits) | i;
  return m;
}

}  // namespace TBSortRanks
