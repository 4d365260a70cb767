// DBKeyList: a record's short list of keys (a member's or an element's
// nodes) in 16 bytes. The first four bytes hold the count; up to three keys
// sit in place after it, so columns, beams and braces (two nodes) and
// triangles need no heap block at all. A longer list lives in one heap
// block: the in-place bytes then hold its capacity and its address.
//
// The list is on the heap exactly when it holds more than three keys, so
// shrinking to three or fewer brings the keys back in place and frees the
// block. Copies are deep; a moved-from list is empty. It offers the CArray
// calls records use (GetSize, Add, InsertAt, SetAt, SetSize, ...), bounds
// checked as a CArray's are, and plain iteration over contiguous keys.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "afx.h"

class DBKeyList {
 public:
  static constexpr int kInPlace = 3;

  DBKeyList() = default;
  DBKeyList(std::initializer_list<UINT> keys) { Assign(keys.begin(), keys.size()); }
  explicit DBKeyList(const std::vector<UINT>& keys) { Assign(keys.data(), keys.size()); }
  DBKeyList(const DBKeyList& o) { Assign(o.data(), o.size()); }
  DBKeyList(DBKeyList&& o) noexcept { Steal(o); }
  ~DBKeyList() { Free(); }

  DBKeyList& operator=(const DBKeyList& o) {
    if (this != &o) {
      DBKeyList copy(o);
      Free();
      Steal(copy);
    }
    return *this;
  }
  DBKeyList& operator=(DBKeyList&& o) noexcept {
    if (this != &o) {
      Free();
      Steal(o);
    }
    return *this;
  }
  DBKeyList& operator=(std::initializer_list<UINT> keys) { return *this = DBKeyList(keys); }
  DBKeyList& operator=(const std::vector<UINT>& keys) { return *this = DBKeyList(keys); }

  friend bool operator==(const DBKeyList& a, const DBKeyList& b) {
    return a.m_n == b.m_n && std::equal(a.begin(), a.end(), b.begin());
  }
  friend bool operator!=(const DBKeyList& a, const DBKeyList& b) { return !(a == b); }

  // Whether the keys are in a heap block (more than three of them).
  bool OnHeap() const { return m_n > (UINT)kInPlace; }
  // Keys the list holds without growing its block.
  size_t capacity() const { return OnHeap() ? m_w[0] : (size_t)kInPlace; }

  size_t size() const { return m_n; }
  bool empty() const { return m_n == 0; }
  const UINT* data() const { return OnHeap() ? HeapPtr() : m_w; }
  UINT* data() { return OnHeap() ? HeapPtr() : m_w; }
  const UINT* begin() const { return data(); }
  const UINT* end() const { return data() + m_n; }
  UINT* begin() { return data(); }
  UINT* end() { return data() + m_n; }
  std::vector<UINT> ToVector() const { return std::vector<UINT>(begin(), end()); }

  int GetSize() const { return (int)m_n; }
  int GetCount() const { return (int)m_n; }
  int GetUpperBound() const { return (int)m_n - 1; }
  BOOL IsEmpty() const { return m_n == 0; }

  UINT& operator[](int i) { return data()[Checked(i)]; }
  const UINT& operator[](int i) const { return data()[Checked(i)]; }
  UINT GetAt(int i) const { return (*this)[i]; }
  UINT& ElementAt(int i) { return (*this)[i]; }
  void SetAt(int i, UINT v) { (*this)[i] = v; }
  const UINT* GetData() const { return data(); }
  UINT* GetData() { return data(); }

  int Add(UINT v) {
    AppendNew() = v;
    return (int)m_n - 1;
  }
  // Adds a zero key and returns it (the model-file reader fills it in).
  // The reference holds until the list next changes size.
  UINT& AppendNew() {
    Resize(m_n + 1);
    return data()[m_n - 1];
  }
  // New keys are zero; surplus keys are dropped.
  void SetSize(int nNewSize, int nGrowBy = -1) {
    (void)nGrowBy;
    Resize(nNewSize < 0 ? 0 : (size_t)nNewSize);
  }
  void SetAtGrow(int i, UINT v) {
    if (i < 0) throw std::out_of_range("DBKeyList::SetAtGrow");
    if ((size_t)i >= m_n) Resize((size_t)i + 1);
    data()[i] = v;
  }
  // nCount copies of v at i; a place past the end first grows the list
  // with zeros up to it.
  void InsertAt(int i, UINT v, int nCount = 1) {
    if (i < 0) throw std::out_of_range("DBKeyList::InsertAt");
    if (nCount <= 0) {
      if ((size_t)i > m_n) Resize((size_t)i);
      return;
    }
    const size_t nOld = std::max(m_n, (UINT)i);
    Resize(nOld + (size_t)nCount);
    UINT* p = data();
    std::memmove(p + i + nCount, p + i, (nOld - (size_t)i) * sizeof(UINT));
    std::fill(p + i, p + i + nCount, v);
  }
  void RemoveAt(int i, int nCount = 1) {
    if (i < 0 || nCount < 0 || (size_t)i + (size_t)nCount > m_n) throw std::out_of_range("DBKeyList::RemoveAt");
    UINT* p = data();
    std::memmove(p + i, p + i + nCount, (m_n - (size_t)i - (size_t)nCount) * sizeof(UINT));
    Resize(m_n - (size_t)nCount);
  }
  void RemoveAll() {
    Free();
    m_n = 0;
  }

 private:
  // m_w: the keys in place, or [capacity, address bytes]. The address is
  // copied in and out with memcpy: the words are never read as a pointer.
  UINT m_n = 0;
  UINT m_w[kInPlace] = {};
  static_assert(sizeof(UINT*) <= 2 * sizeof(UINT), "the address must fit in two in-place keys");

  UINT* HeapPtr() const {
    UINT* p;
    std::memcpy(&p, &m_w[1], sizeof p);
    return p;
  }
  void SetHeap(UINT* p, size_t nCap) {
    m_w[0] = (UINT)nCap;
    std::memcpy(&m_w[1], &p, sizeof p);
  }
  size_t Checked(int i) const {
    if (i < 0 || (size_t)i >= m_n) throw std::out_of_range("DBKeyList index");
    return (size_t)i;
  }
  void Free() {
    if (OnHeap()) delete[] HeapPtr();
  }
  // Takes o's keys (its block, if any) and leaves o empty.
  void Steal(DBKeyList& o) {
    m_n = o.m_n;
    std::memcpy(m_w, o.m_w, sizeof m_w);
    o.m_n = 0;
  }
  void Assign(const UINT* p, size_t n) {
    Resize(n);
    if (n) std::memcpy(data(), p, n * sizeof(UINT));
  }
  // Sets the count to n, keeping the first keys and zeroing new ones.
  void Resize(size_t n) {
    if (n > 0xFFFFFFFFu) throw std::length_error("DBKeyList");
    const size_t nOld = m_n;
    if (n <= (size_t)kInPlace) {
      if (OnHeap()) {
        UINT* p = HeapPtr();
        std::memcpy(m_w, p, n * sizeof(UINT));
        delete[] p;
      } else if (n > nOld) {
        std::fill(m_w + nOld, m_w + n, 0u);
      }
      m_n = (UINT)n;
      return;
    }
    if (n > capacity()) {
      // From in place: exactly the keys asked for (a wall's four nodes
      // take one block of four); on the heap: at least double.
      const size_t nCap = OnHeap() ? std::max(n, 2 * capacity()) : n;
      UINT* p = new UINT[nCap];
      std::memcpy(p, data(), nOld * sizeof(UINT));
      Free();
      SetHeap(p, nCap);
    }
    m_n = (UINT)n;
    if (n > nOld) std::fill(data() + nOld, data() + n, 0u);
  }
};

static_assert(sizeof(DBKeyList) == 16, "a key list is 16 bytes");
