// A sequence indexed by position, kept in blocks of at most 1,024
// elements, so that inserting or removing in the middle of a large grid
// moves one block's elements and a start per block, not everything below.
//
// Reading by position costs one comparison while it stays in the block read
// last (a fill, a scan or a screen of rows), otherwise a division while every
// block but the last is full (a grid filled from the top) and a binary search
// over the blocks' starts after rows were inserted or removed in the middle.
// That remembered block makes even const reads change state: one grid is
// used by one thread at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class CGXBlockVector {
 public:
  static constexpr size_t kBlock = 1024;

  size_t size() const { return m_n; }
  bool empty() const { return m_n == 0; }

  T& operator[](size_t i) {
    Locate(i);
    return m_blocks[m_cacheBlock][i - m_cacheStart];
  }
  const T& operator[](size_t i) const {
    Locate(i);
    return m_blocks[m_cacheBlock][i - m_cacheStart];
  }
  T& back() { return m_blocks.back().back(); }

  void push_back(T v) {
    if (m_blocks.empty() || m_blocks.back().size() >= kBlock) {
      m_start.push_back(m_n);
      m_blocks.emplace_back().reserve(kBlock);
    } else if (m_cacheSize && m_cacheBlock + 1 == m_blocks.size()) {
      ++m_cacheSize;  // the block read last grows
    }
    m_blocks.back().push_back(std::move(v));
    ++m_n;
  }
  void pop_back() {
    m_blocks.back().pop_back();
    --m_n;
    if (m_blocks.back().empty()) {
      m_blocks.pop_back();
      m_start.pop_back();
    }
    Forget();
  }
  // Grows with copies of v, or drops the elements from n on.
  void resize(size_t n, const T& v) {
    if (n < m_n) {
      erase(n, m_n);
      return;
    }
    while (m_n < n) push_back(v);
  }
  void clear() {
    m_blocks.clear();
    m_start.clear();
    m_n = 0;
    m_bUniform = true;
    Forget();
  }

  // Inserts nCount copies of v before position i (i <= size()).
  void insert(size_t i, size_t nCount, const T& v) {
    if (nCount == 0) return;
    if (i >= m_n) {
      for (size_t k = 0; k < nCount; ++k) push_back(v);
      return;
    }
    const size_t b = BlockOf(i);
    std::vector<T>& blk = m_blocks[b];
    blk.insert(blk.begin() + (std::ptrdiff_t)(i - m_start[b]), nCount, v);
    m_n += nCount;
    if (blk.size() > kBlock) Split(b);
    Restart(b);
  }
  // Removes positions [from, to).
  void erase(size_t from, size_t to) {
    to = std::min(to, m_n);
    if (from >= to) return;
    // Positions as they were before this call: the starts change only after.
    const size_t first = BlockOf(from);
    for (size_t b = first; b < m_blocks.size() && m_start[b] < to; ++b) {
      std::vector<T>& blk = m_blocks[b];
      const size_t off = std::max(from, m_start[b]) - m_start[b];
      const size_t end = std::min(blk.size(), to - m_start[b]);
      blk.erase(blk.begin() + (std::ptrdiff_t)off, blk.begin() + (std::ptrdiff_t)end);
      m_n -= end - off;
    }
    DropEmpty(first);
    Restart(first);
  }
  // Removes the positions listed (ascending, distinct, each < size()):
  // each block they fall in is compacted once.
  template <class Index>
  void erase_sorted(const std::vector<Index>& pos) {
    if (pos.empty()) return;
    const size_t first = BlockOf((size_t)pos.front());
    size_t k = 0;
    for (size_t b = first; b < m_blocks.size() && k < pos.size(); ++b) {
      std::vector<T>& blk = m_blocks[b];
      const size_t s = m_start[b], e = s + blk.size();
      if ((size_t)pos[k] >= e) continue;
      size_t out = (size_t)pos[k] - s;
      for (size_t i = out; i < blk.size(); ++i) {
        if (k < pos.size() && (size_t)pos[k] == s + i) {
          ++k;
          continue;
        }
        if (out != i) blk[out] = std::move(blk[i]);
        ++out;
      }
      m_n -= blk.size() - out;
      blk.erase(blk.begin() + (std::ptrdiff_t)out, blk.end());
    }
    DropEmpty(first);
    Restart(first);
  }

  // Every element, in order.
  template <class F>
  void ForEach(F&& f) {
    for (auto& blk : m_blocks)
      for (T& v : blk) f(v);
  }
  // Moves every element out, in order, leaving the sequence empty.
  std::vector<T> TakeAll() {
    std::vector<T> out;
    out.reserve(m_n);
    for (auto& blk : m_blocks)
      for (T& v : blk) out.push_back(std::move(v));
    clear();
    return out;
  }
  // Takes the elements of v, in order, into full blocks.
  void Assign(std::vector<T>&& v) {
    clear();
    for (T& x : v) push_back(std::move(x));
    v.clear();
  }
  size_t BlockCount() const { return m_blocks.size(); }

 private:
  void Forget() const { m_cacheSize = 0; }
  // The block holding position i (< size()).
  size_t BlockOf(size_t i) const {
    if (m_bUniform) return i / kBlock;
    return (size_t)(std::upper_bound(m_start.begin(), m_start.end(), i) - m_start.begin()) - 1;
  }
  void Locate(size_t i) const {
    if (i - m_cacheStart < m_cacheSize) return;
    m_cacheBlock = BlockOf(i);
    m_cacheStart = m_start[m_cacheBlock];
    m_cacheSize = m_blocks[m_cacheBlock].size();
  }
  // A block grown past the limit becomes blocks of about equal size.
  void Split(size_t b) {
    std::vector<T> all = std::move(m_blocks[b]);
    const size_t nParts = (all.size() + kBlock - 1) / kBlock, each = (all.size() + nParts - 1) / nParts;
    std::vector<std::vector<T>> parts;
    for (size_t s = 0; s < all.size(); s += each) {
      auto& p = parts.emplace_back();
      p.reserve(kBlock);
      for (size_t i = s; i < std::min(all.size(), s + each); ++i) p.push_back(std::move(all[i]));
    }
    m_blocks.erase(m_blocks.begin() + (std::ptrdiff_t)b);
    m_blocks.insert(m_blocks.begin() + (std::ptrdiff_t)b, std::make_move_iterator(parts.begin()),
                    std::make_move_iterator(parts.end()));
  }
  void DropEmpty(size_t from) {
    auto it = std::remove_if(m_blocks.begin() + (std::ptrdiff_t)from, m_blocks.end(),
                             [](const std::vector<T>& blk) { return blk.empty(); });
    m_blocks.erase(it, m_blocks.end());
  }
  // Starts again from block b on, after a change there.
  void Restart(size_t b) {
    m_start.resize(m_blocks.size());
    b = std::min(b, m_blocks.size());
    size_t s = b ? m_start[b - 1] + m_blocks[b - 1].size() : 0;
    for (size_t k = b; k < m_blocks.size(); ++k) {
      m_start[k] = s;
      s += m_blocks[k].size();
    }
    m_bUniform = true;
    for (size_t k = 0; k + 1 < m_blocks.size(); ++k)
      if (m_blocks[k].size() != kBlock) {
        m_bUniform = false;
        break;
      }
    Forget();
  }

  std::vector<std::vector<T>> m_blocks;
  std::vector<size_t> m_start;  // position of each block's first element
  size_t m_n = 0;
  bool m_bUniform = true;  // every block but the last is full
  mutable size_t m_cacheBlock = 0, m_cacheStart = 0, m_cacheSize = 0;
};
