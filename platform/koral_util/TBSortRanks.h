// TBSortRanks: the leading keys of a sort over many records packed into
// one integer a record. Each key's values are replaced by their dense
// ranks (equal values one rank, numbers before texts, a descending key's
// ranks reversed) and the ranks of successive keys laid side by side,
// the record's position in the lowest bits; sorting the integers then
// orders the records exactly as comparing key by key, position last,
// would. A result table's keys mostly take few values each (cases,
// stories, members, steps), so their ranks fit in one word, and a sort
// of plain integers has neither a comparator to call nor the later keys'
// values to fetch from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace TBSortRanks {

// One key's values over the records: record i's number at num + i *
// numStride bytes (num null: every number 0) and its text rank at text +
// i * textStride (text null: numbers only; a rank 0 means the record gives
// a number, ranks 1..T order the key's texts, after every number).
struct Key {
  const double* num = nullptr;
  size_t numStride = sizeof(double);
  const uint32_t* text = nullptr;
  size_t textStride = sizeof(uint32_t);
  bool bAscending = true;
};

// At most this many distinct numbers a key, and at most one in 16 of its
// records (16 at least), to be ranked through its distinct values. A key
// with more is still packed when its numbers are whole and span at most
// 4n + 1024 (node or member numbers): ranked by their distance from the
// least.
inline constexpr size_t kMaxDistinct = size_t{1} << 14;

// Packs keys[0..m) for n records into packed (one integer a record,
// position in the lowest idxBits bits), m the longest run of leading keys
// whose ranks fit beside the position: a key that can be ranked neither
// way above, or holds a NaN (which orders against nothing), ends the run.
// Returns m; with 0 packed is left empty. onPacked(k), when given, is told
// as soon as key k is packed and no longer read, so that the caller may
// free its values before the next key's ranks are made.
size_t PackLeadingKeys(size_t n, const Key* keys, size_t nKeys, std::vector<uint64_t>& packed, unsigned& idxBits,
                       const std::function<void(size_t)>& onPacked = {});

}  // namespace TBSortRanks
