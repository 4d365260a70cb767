// CMap: a hash map with POSITION iteration. It grows its bucket table as it
// fills, so the bucket count given to InitHashTable affects speed only.
// Subclassable; a POSITION is null after the last entry.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "CString.h"

// Maps keys to values with chained buckets: a key is hashed by AfxHashKey, the hash modulo the
// table size picks a chain, and each entry keeps its full hash. Lookups and removals compare that
// hash before the key, and Rehash uses it to move entries without hashing again. Insertion goes
// through operator[], which SetAt and copying also use. Entries are separate allocations, so
// growing the table relinks them and leaves their addresses unchanged.
template <class ARG_KEY>
inline size_t AfxHashKey(ARG_KEY key) {
  return std::hash<std::decay_t<ARG_KEY>>()(key);
}
template <>
inline size_t AfxHashKey<const char*>(const char* key) {
  return std::hash<std::string_view>()(key ? key : "");
}
template <>
inline size_t AfxHashKey<const CString&>(const CString& key) {
  return std::hash<std::string>()(key.str());
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap {
 public:
  struct CAssoc {
    CAssoc* pNext = nullptr;
    size_t nHash = 0;
    KEY key{};
    VALUE value{};
  };

  CMap() = default;
  explicit CMap(int nBlockSize) { (void)nBlockSize; }
  virtual ~CMap() { RemoveAll(); }
  CMap(const CMap& o) { CopyFrom(o); }
  CMap& operator=(const CMap& o) {
    if (this != &o) { RemoveAll(); CopyFrom(o); }
    return *this;
  }

  int GetCount() const { return (int)m_nCount; }
  int GetSize() const { return (int)m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }
  UINT GetHashTableSize() const { return (UINT)m_buckets.size(); }

  void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE) {
    (void)bAllocNow;
    // A size of 0 would make the modulo in Rehash divide by zero. Existing entries are kept and
    // redistributed.
    if (nHashSize < 1) nHashSize = 1;
    Rehash(nHashSize);
  }

  BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
    const CAssoc* a = Find(key);
    if (!a) return FALSE;
    rValue = a->value;
    return TRUE;
  }
  const CAssoc* PLookup(ARG_KEY key) const { return Find(key); }
  CAssoc* PLookup(ARG_KEY key) { return const_cast<CAssoc*>(Find(key)); }

  // Inserts a default value when the key is absent, so use Lookup or PLookup for a plain test. The
  // reference stays valid while the table grows, until the entry is removed.
  VALUE& operator[](ARG_KEY key) {
    if (CAssoc* a = const_cast<CAssoc*>(Find(key))) return a->value;
    // Growth comes before the bucket is computed, because the bucket depends on the table size.
    // The table starts at 17, and the 18th entry takes it to 35.
    if (m_buckets.empty()) Rehash(17);
    else if (m_nCount + 1 > m_buckets.size()) Rehash(m_buckets.size() * 2 + 1);
    size_t h = AfxHashKey<ARG_KEY>(key);
    CAssoc* a = new CAssoc;
    a->nHash = h;
    a->key = key;
    size_t b = h % m_buckets.size();
    a->pNext = m_buckets[b];
    m_buckets[b] = a;
    ++m_nCount;
    return a->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }

  BOOL RemoveKey(ARG_KEY key) {
    if (m_buckets.empty()) return FALSE;
    size_t h = AfxHashKey<ARG_KEY>(key);
    CAssoc** pp = &m_buckets[h % m_buckets.size()];
    // pp is the link that points at a, either the bucket head or the previous entry's pNext, so
    // unlinking needs no special case for the first entry.
    for (CAssoc* a = *pp; a; pp = &a->pNext, a = a->pNext) {
      if (a->nHash == h && a->key == key) {
        *pp = a->pNext;
        delete a;
        --m_nCount;
        return TRUE;
      }
    }
    return FALSE;
  }

  void RemoveAll() {
    for (CAssoc*& head : m_buckets) {
      while (head) { CAssoc* n = head->pNext; delete head; head = n; }
    }
    m_nCount = 0;
  }

  POSITION GetStartPosition() const {
    for (CAssoc* head : m_buckets) if (head) return (POSITION)head;
    return nullptr;
  }

  // rPos must not be null. It already holds the next entry on return, so the one just read may be
  // removed. Inserting during a walk may rehash and change the order, so entries can be missed or
  // seen twice.
  void GetNextAssoc(POSITION& rPos, KEY& rKey, VALUE& rValue) const {
    CAssoc* a = (CAssoc*)rPos;
    rKey = a->key;
    rValue = a->value;
    rPos = (POSITION)NextOf(a);
  }

 private:
  const CAssoc* Find(ARG_KEY key) const {
    if (m_buckets.empty()) return nullptr;
    size_t h = AfxHashKey<ARG_KEY>(key);
    for (CAssoc* a = m_buckets[h % m_buckets.size()]; a; a = a->pNext)
      if (a->nHash == h && a->key == key) return a;
    return nullptr;
  }

  CAssoc* NextOf(CAssoc* a) const {
    if (a->pNext) return a->pNext;
    // At the end of a chain, the stored hash gives the current bucket and the scan goes on from
    // the one after it.
    for (size_t b = a->nHash % m_buckets.size() + 1; b < m_buckets.size(); ++b)
      if (m_buckets[b]) return m_buckets[b];
    return nullptr;
  }

  void Rehash(size_t n) {
    std::vector<CAssoc*> nb(n, nullptr);
    for (CAssoc* head : m_buckets) {
      while (head) {
        CAssoc* next = head->pNext;
        size_t b = head->nHash % n;
        head->pNext = nb[b];
        nb[b] = head;
        head = next;
      }
    }
    m_buckets.swap(nb);
  }

  void CopyFrom(const CMap& o) {
    for (POSITION p = o.GetStartPosition(); p;) {
      KEY k{};
      VALUE v{};
      o.GetNextAssoc(p, k, v);
      (*this)[k] = v;
    }
  }

  std::vector<CAssoc*> m_buckets;
  size_t m_nCount = 0;
};

class CMapStringToString : public CMap<CString, const CString&, CString, const CString&> {};
class CMapStringToPtr : public CMap<CString, const CString&, void*, void*> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {};
