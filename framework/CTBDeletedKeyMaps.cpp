#include "framework/CTBDeletedKeyMaps.h"

#include "CClassMemb.h"
#include "CClassPont.h"
#include "CViewBuff.h"

namespace {

void Reset(CTBIntMap& map, UINT nBuckets) {
  map.RemoveAll();
  map.InitHashTable(nBuckets);
}

// Calls f(key, image) for every entry of the buffer carrying nCode whose
// image is a Rec.
template <class Rec, class F>
void ForEachEntry(const CViewBuff* pBuff, int nCode, F&& f) {
  if (!pBuff) return;
  for (int i = 0; i < pBuff->GetCount(); ++i) {
    const CViewBuff::Entry& e = pBuff->GetAt(i);
    if (e.nCode != nCode) continue;
    if (const Rec* p = std::any_cast<Rec>(&e.image)) f(e.nKey, *p);
  }
}

}  // namespace

CTBDeletedKeyMaps::CTBDeletedKeyMaps() : m_mapPont(10), m_mapMemb(10), m_mapMbtp(10) {
  m_mapPont.InitHashTable(kInitialBuckets);
  m_mapMemb.InitHashTable(kInitialBuckets);
  m_mapMbtp.InitHashTable(kInitialBuckets);
}

void CTBDeletedKeyMaps::MakeDeletedPontMap(const CViewBuff* pBuff) {
  Reset(m_mapPont, kRebuiltBuckets);
  ForEachEntry<T_PONT_D>(pBuff, CClassPont::UR_PONT_DEL,
                         [this](UINT nKey, const T_PONT_D& r) { m_mapPont[(int)nKey] = (int)r.nNo; });
}

void CTBDeletedKeyMaps::MakeDeletedMembMap(const CViewBuff* pBuff) {
  Reset(m_mapMemb, kRebuiltBuckets);
  Reset(m_mapMbtp, kRebuiltBuckets);
  ForEachEntry<T_MEMB_D>(pBuff, CClassMemb::UR_MEMB_DEL, [this](UINT nKey, const T_MEMB_D& r) {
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
