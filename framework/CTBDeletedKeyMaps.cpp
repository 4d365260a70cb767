#include "framework/CTBDeletedKeyMaps.h"

#include "CClassMemb.h"
#include "CClassPont.h"
#include "CViewBuffDecoder.h"

namespace {

void Reset(CTBIntMap& map, UINT nBuckets) {
  map.RemoveAll();
  map.InitHashTable(nBuckets);
}

// Calls f(key, image) for every removal of class nClassID in the buffer.
template <class Rec, class F>
void ForEachRemoval(const CViewBuff* pBuff, int nClassID, F&& f) {
  CViewBuffDecoder::ForEach<Rec>(pBuff, nClassID, [&f](const TViewBuffEvent<Rec>& ev) {
    if (ev.nKind == TViewBuffEvent<Rec>::REMOVED) f(ev.nOldKey, *ev.pOld);
  });
}

}  // namespace

CTBDeletedKeyMaps::CTBDeletedKeyMaps() : m_mapPont(10), m_mapMemb(10), m_mapMbtp(10) {
  m_mapPont.InitHashTable(kInitialBuckets);
  m_mapMemb.InitHashTable(kInitialBuckets);
  m_mapMbtp.InitHashTable(kInitialBuckets);
}

void CTBDeletedKeyMaps::MakeDeletedPontMap(const CViewBuff* pBuff) {
  Reset(m_mapPont, kRebuiltBuckets);
  ForEachRemoval<T_PONT_D>(pBuff, CClassPont::m_nClassID,
                         [this](UINT nKey, const T_PONT_D& r) { m_mapPont[(int)nKey] = (int)r.nNo; });
}

void CTBDeletedKeyMaps::MakeDeletedMembMap(const CViewBuff* pBuff) {
  Reset(m_mapMemb, kRebuiltBuckets);
  Reset(m_mapMbtp, kRebuiltBuckets);
  ForEachRemoval<T_MEMB_D>(pBuff, CClassMemb::m_nClassID, [this](UINT nKey, const T_MEMB_D& r) {
    m_mapMemb[(int)nKey] = (int)r.nNo;
    m_mapMbtp[(int)r.nMbtpK] = (int)nKey;
  });
}

void CTBDeletedKeyMaps::RemoveAllDeletedPontMap() { m_mapPont.RemoveAll(); }

void CTBDeletedKeyMaps::RemoveAllDeletedMembMap() {
  m_mapMemb.RemoveAll();
  m_mapMbtp.RemoveAll();
}

int CTBDeletedKeyMaps::Lookup(const CTBIntMap& map, UINT nKey) {
  int n = 0;
  if (!map.Lookup((int)nKey, n) || n == -1) return 0;
  return n;
}

BOOL CTBDeletedKeyMaps::Holds(const CTBIntMap& map, UINT nKey) {
  int n = 0;
  return map.Lookup((int)nKey, n) && n != -1;
}
