// Compact storage of the table classes.
//
// DBOrderedSet: ascending 64-bit values in blocks of at most 1,024; a search
// is two binary searches (blocks, then the block), or a probe or two near
// the place found last when values are looked up in order; an insertion or
// erasure moves at most one block's values (a split also moves the list of
// blocks, a pointer per 512 values). Values appended in ascending order fill whole
// blocks. A pair of 32-bit numbers packs into one value (DBPack), so a
// sorted set of pairs costs 8 bytes per entry instead of a tree node.
//
// DBArena: elements in chunks that never move, so a reference to an element
// stays valid while it exists; freed places are reused. A chunk holds about
// 64 KB whatever the element's size (a table of a few big records does not
// pay for a thousand), and an element is constructed when its place is first
// handed out, so a load writes each record once, while it is in the cache.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "DBTypes.h"

inline unsigned long long DBPack(UINT hi, UINT lo) { return ((unsigned long long)hi << 32) | lo; }
inline UINT DBHi(unsigned long long v) { return (UINT)(v >> 32); }
inline UINT DBLo(unsigned long long v) { return (UINT)v; }

class DBOrderedSet {
 public:
  using V = unsigned long long;
  struct Pos {
    size_t b = 0, i = 0;
    bool operator==(const Pos& o) const { return b == o.b && i == o.i; }
  };

  DBOrderedSet() = default;
  DBOrderedSet(const DBOrderedSet& o) : m_blocks(o.m_blocks), m_first(o.m_first), m_n(o.m_n) {}
  DBOrderedSet(DBOrderedSet&& o) noexcept
      : m_blocks(std::move(o.m_blocks)), m_first(std::move(o.m_first)), m_n(o.m_n) {
    o.Clear();
  }
  DBOrderedSet& operator=(const DBOrderedSet& o) {
    if (this != &o) {
      m_blocks = o.m_blocks;
      m_first = o.m_first;
      m_n = o.m_n;
      m_hint.store(0, std::memory_order_relaxed);
    }
    return *this;
  }
  DBOrderedSet& operator=(DBOrderedSet&& o) noexcept {
    if (this != &o) {
      m_blocks = std::move(o.m_blocks);
      m_first = std::move(o.m_first);
      m_n = o.m_n;
      m_hint.store(0, std::memory_order_relaxed);
      o.Clear();
    }
    return *this;
  }

  size_t size() const { return m_n; }
  bool empty() const { return m_n == 0; }
  Pos Begin() const { return {}; }
  Pos End() const { return {m_blocks.size(), 0}; }
  V At(Pos p) const { return m_blocks[p.b][p.i]; }
  V Front() const { return m_blocks.front().front(); }
  V Back() const { return m_blocks.back().back(); }
  void Next(Pos& p) const {
    if (++p.i == m_blocks[p.b].size()) {
      ++p.b;
      p.i = 0;
    }
  }
  void Prev(Pos& p) const {
    if (p.i == 0) p.i = m_blocks[--p.b].size();
    --p.i;
  }
  // The first value not less than v. Searches near the place found last
  // first: a table read in key order finds each next value in a probe or
  // two, where a search from scratch runs through two binary searches.
  Pos LowerBound(V v) const {
    if (m_blocks.empty()) return End();
    const unsigned long long hint = m_hint.load(std::memory_order_relaxed);
    size_t b = (size_t)(hint >> 32), i = (size_t)(hint & 0xffffffffu);
    const bool bNear = b < m_blocks.size() && m_first[b] <= v && (b + 1 == m_blocks.size() || v < m_first[b + 1]);
    if (!bNear) b = BlockOf(v);
    const std::vector<V>& blk = m_blocks[b];
    size_t lo = 0, hi = blk.size();
    if (bNear && i < blk.size()) {
      if (blk[i] < v) {
        // Gallop forward from the last place.
        size_t step = 1;
        lo = i + 1;
        while (lo + step <= blk.size() && blk[lo + step - 1] < v) {
          lo += step;
          step *= 2;
        }
        hi = std::min(blk.size(), lo + step);
      } else if (i == 0 || blk[i - 1] < v) {
        lo = hi = i;  // the same place again (a key looked up twice in a row)
      } else {
        hi = i;
      }
    }
    i = (size_t)(std::lower_bound(blk.begin() + (std::ptrdiff_t)lo, blk.begin() + (std::ptrdiff_t)hi, v) - blk.begin());
    m_hint.store(((unsigned long long)b << 32) | std::min(i, blk.size() - 1), std::memory_order_relaxed);
    if (i == blk.size()) return {b + 1, 0};
    return {b, i};
  }
  bool Contains(V v) const {
    Pos p = LowerBound(v);
    return !(p == End()) && At(p) == v;
  }
  // FALSE when v is there already.
  bool Insert(V v) {
    if (!m_blocks.empty() && v > m_blocks.back().back()) {
      // Past the largest value (a file lists keys in order): no search.
      ++m_n;
      if (m_blocks.back().size() < 2 * kHalf) {
        m_blocks.back().push_back(v);
      } else {
        // The full block stays full; a table this big fills the new one too.
        m_blocks.emplace_back().reserve(2 * kHalf);
        m_blocks.back().push_back(v);
        m_first.push_back(v);
      }
      return true;
    }
    if (m_blocks.empty()) {
      m_blocks.emplace_back(1, v);
      m_first.push_back(v);
      ++m_n;
      return true;
    }
    size_t b = BlockOf(v);
    std::vector<V>& blk = m_blocks[b];
    auto at = std::lower_bound(blk.begin(), blk.end(), v);
    if (at != blk.end() && *at == v) return false;
    ++m_n;
    if (blk.size() < 2 * kHalf) {
      blk.insert(at, v);
      m_first[b] = blk.front();
      return true;
    }
    // A full block. A value past its last one (the next record of one
    // load case in an index by case, say) starts a block of its own, as an
    // append does: such runs fill whole blocks. Else the block splits in
    // halves (the first keeps its room).
    std::vector<V> tail;
    if (at == blk.end()) {
      tail.reserve(2 * kHalf);
      tail.push_back(v);
    } else {
      const size_t i = (size_t)(at - blk.begin());
      tail.assign(blk.begin() + (std::ptrdiff_t)kHalf, blk.end());
      blk.resize(kHalf);
      if (i < kHalf) blk.insert(blk.begin() + (std::ptrdiff_t)i, v);
      else tail.insert(tail.begin() + (std::ptrdiff_t)(i - kHalf), v);
      m_first[b] = blk.front();
    }
    m_first.insert(m_first.begin() + (std::ptrdiff_t)b + 1, tail.front());
    m_blocks.insert(m_blocks.begin() + (std::ptrdiff_t)b + 1, std::move(tail));
    return true;
  }
  // Overwrites the value at p; v must keep the order (a pair set keyed by
  // its high half may change the low half).
  void Replace(Pos p, V v) {
    m_blocks[p.b][p.i] = v;
    if (p.i == 0) m_first[p.b] = v;
  }
  // FALSE when v is not there.
  bool Erase(V v) {
    if (m_blocks.empty()) return false;
    size_t b = BlockOf(v);
    std::vector<V>& blk = m_blocks[b];
    auto at = std::lower_bound(blk.begin(), blk.end(), v);
    if (at == blk.end() || *at != v) return false;
    blk.erase(at);
    --m_n;
    if (blk.empty()) {
      m_blocks.erase(m_blocks.begin() + (std::ptrdiff_t)b);
      m_first.erase(m_first.begin() + (std::ptrdiff_t)b);
    } else {
      m_first[b] = blk.front();
    }
    return true;
  }
  void Clear() {
    m_blocks.clear();
    m_first.clear();
    m_n = 0;
  }

 private:
  static constexpr size_t kHalf = 512;
  // The last block whose first value is not greater than v (or the first).
  size_t BlockOf(V v) const {
    size_t b = (size_t)(std::upper_bound(m_first.begin(), m_first.end(), v) - m_first.begin());
    return b ? b - 1 : 0;
  }
  std::vector<std::vector<V>> m_blocks;
  std::vector<V> m_first;
  size_t m_n = 0;
  // The block and place found last (a hint: checked before it is used, so
  // any value is safe, and readers on several threads race on nothing).
  mutable std::atomic<unsigned long long> m_hint{0};
};

// The low halves of the pairs whose high half is hi, ascending: the
// records filed under one named key in a pair index.
inline std::vector<UINT> DBLowsOf(const DBOrderedSet& set, UINT hi) {
  std::vector<UINT> out;
  for (auto p = set.LowerBound(DBPack(hi, 0)); !(p == set.End()) && DBHi(set.At(p)) == hi; set.Next(p))
    out.push_back(DBLo(set.At(p)));
  return out;
}

template <class T>
class DBArena {
 public:
  DBArena() = default;
  DBArena(const DBArena&) = delete;
  DBArena& operator=(const DBArena&) = delete;
  DBArena(DBArena&& o) noexcept { Take(o); }
  DBArena& operator=(DBArena&& o) noexcept {
    if (this != &o) {
      Clear();
      Take(o);
    }
    return *this;
  }
  ~DBArena() { Clear(); }

  // A place holding T's initial value.
  UINT Alloc() {
    if (!m_free.empty()) {
      UINT s = m_free.back();
      m_free.pop_back();
      return s;
    }
    if (m_nUsed == m_chunks.size() * kChunk)
      m_chunks.push_back(static_cast<T*>(::operator new(kChunk * sizeof(T), std::align_val_t(alignof(T)))));
    ::new (static_cast<void*>(&(*this)[(UINT)m_nUsed])) T();
    return (UINT)m_nUsed++;
  }
  void Free(UINT s) {
    (*this)[s] = T();
    m_free.push_back(s);
  }
  T& operator[](UINT s) { return m_chunks[s / kChunk][s % kChunk]; }
  const T& operator[](UINT s) const { return m_chunks[s / kChunk][s % kChunk]; }
  void Clear() {
    for (size_t s = 0; s < m_nUsed; ++s) (*this)[(UINT)s].~T();
    for (T* c : m_chunks) ::operator delete(c, std::align_val_t(alignof(T)));
    m_chunks.clear();
    m_free.clear();
    m_nUsed = 0;
  }

 private:
  // Elements per chunk: the largest power of two (at most 1,024) whose
  // chunk stays within 64 KB, at least 4.
  static constexpr size_t ChunkSize() {
    size_t n = 1024;
    while (n > 4 && n * sizeof(T) > 65536) n /= 2;
    return n;
  }
  static constexpr size_t kChunk = ChunkSize();
  void Take(DBArena& o) {
    m_chunks = std::move(o.m_chunks);
    m_free = std::move(o.m_free);
    m_nUsed = o.m_nUsed;
    o.m_chunks.clear();
    o.m_free.clear();
    o.m_nUsed = 0;
  }
  std::vector<T*> m_chunks;
  std::vector<UINT> m_free;
  size_t m_nUsed = 0;
};

// Places shared by every key whose record has the same contents, for tables
// where many keys hold equal records (a member type or the stiffness factors
// of each member). A place counts its keys and goes back to the arena with
// the last; places are found by a hash of the record's bytes, so shared
// records must be trivially copyable. Equal means equal bytes: a -0.0 and a
// 0.0 stay apart, so a saved file keeps what was read.
class DBSharedPlaces {
 public:
  template <class T>
  UINT Intern(DBArena<T>& arena, const T& rec) {
    static_assert(std::is_trivially_copyable_v<T>, "shared records are compared by their bytes");
    // A file lists the records of neighbouring members together, mostly
    // equal: the place used last is tried before any hashing.
    if (m_nLast < m_uses.size() && m_uses[m_nLast] && std::memcmp(&arena[m_nLast], &rec, sizeof(T)) == 0) {
      ++m_uses[m_nLast];
      return m_nLast;
    }
    const size_t h = Hash(rec);
    auto range = m_byHash.equal_range(h);
    for (auto it = range.first; it != range.second; ++it)
      if (std::memcmp(&arena[it->second], &rec, sizeof(T)) == 0) {
        ++m_uses[it->second];
        return m_nLast = it->second;
      }
    UINT s = arena.Alloc();
    arena[s] = rec;
    if (m_uses.size() <= s) m_uses.resize((size_t)s + 1, 0);
    m_uses[s] = 1;
    m_byHash.emplace(h, s);
    return m_nLast = s;
  }
  template <class T>
  void Release(DBArena<T>& arena, UINT s) {
    if (--m_uses[s] != 0) return;
    auto range = m_byHash.equal_range(Hash(arena[s]));
    for (auto it = range.first; it != range.second; ++it)
      if (it->second == s) {
        m_byHash.erase(it);
        break;
      }
    arena.Free(s);
  }
  // Places in use, each once.
  template <class F>
  void ForEachPlace(F&& f) const {
    for (size_t s = 0; s < m_uses.size(); ++s)
      if (m_uses[s]) f((UINT)s);
  }
  // After records were changed in place (unit conversion): hashes anew.
  // Two records that became equal stay apart; both are correct.
  template <class T>
  void Rehash(const DBArena<T>& arena) {
    m_byHash.clear();
    ForEachPlace([&](UINT s) { m_byHash.emplace(Hash(arena[s]), s); });
  }
  void Clear() {
    m_uses.clear();
    m_byHash.clear();
  }

 private:
  template <class T>
  static size_t Hash(const T& rec) {
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(&rec), sizeof(T)));
  }
  std::vector<UINT> m_uses;   // per place: the keys holding it
  std::unordered_multimap<size_t, UINT> m_byHash;
  UINT m_nLast = 0;           // the place found or made last
};
