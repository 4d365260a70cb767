// CTBPostStoryListDS<Rec>: the base of the story tables that read no load
// case: one array of story records (the cache), read in one call of the
// table's getter, and a record key list of cache positions. Record n shows
// the cache entry at key-list position n - 1; there are as many records as
// keys, whatever load cases are chosen.
//
// A table gives its getter (Read), header, fields, texts and styles, and
// picks its MakeRecords body (CTBPostDS1). Sums over the stories (SumOf)
// take every cache entry the key list names, in cache order, whatever the
// grid's sort.
#pragma once

#include "afxui.h"
#include "framework/CTBPostDS1.h"

template <class Rec>
class CTBPostStoryListDS : public CTBPostDS1 {
 public:
  CTBPostStoryListDS() { m_nKeyType = 0; }

  // The frame's initialisation and record number 0; the cache stays (a
  // table that empties it says so).
  int Initialize(CTBCore* pCore) override {
    CTBPostDS::Initialize(pCore);
    m_nCurRec = 0;
    return 1;
  }
  int GetResultRecordCount() override { return m_aRecordKeys.GetSize(); }
  int LoadResultRecord(int n) override {
    if (n < 1 || n > GetResultRecordCount()) return 0;
    m_nCurRec = n;
    const int k = (int)m_aRecordKeys[n - 1];
    m_CurRec = k >= 0 && k < m_aCache.GetSize() ? m_aCache[k] : Rec();
    return 1;
  }
  // Empties the list and the cache, reads, and lists the positions 0 ..
  // n - 1 (none when the getter returns less than 1).
  void FillKeyList(CArray<UINT>& keys) override {
    keys.RemoveAll();
    m_aCache.RemoveAll();
    if (Read(m_aCache) < 1) return;
    keys.SetSize(m_aCache.GetSize());
    for (int k = 0; k < m_aCache.GetSize(); ++k) keys[k] = (UINT)k;
    keys.FreeExtra();
  }
  void UpdateUnit() override {
    m_aRecordKeys.RemoveAll();
    FillKeyList(m_aRecordKeys);
  }

  const CArray<Rec>& GetCache() const { return m_aCache; }

  int m_nCurRec = 0;
  Rec m_CurRec;

 protected:
  // The table's getter; its result (the count) decides whether any key is
  // listed.
  virtual int Read(CArray<Rec>& out) = 0;
  // Empties the cache (destroying its records).
  void EmptyCache() { m_aCache.RemoveAll(); }
  // The sum of a value over the cache entries 0 .. m - 1, m the number of
  // keys listed.
  template <class F>
  double SumOf(F value) const {
    double d = 0.0;
    const int m = m_aRecordKeys.GetSize() < m_aCache.GetSize() ? m_aRecordKeys.GetSize() : m_aCache.GetSize();
    for (int k = 0; k < m; ++k) d += value(m_aCache[k]);
    return d;
  }

  CArray<Rec> m_aCache;
};
