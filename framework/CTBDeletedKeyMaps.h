// CTBDeletedKeyMaps: the numbers of nodes and members that the last update
// buffer deleted. Once a delete has been applied the database can no longer
// say which number a deleted key had, yet a row that refers to it is shown
// (and sorted) by that number. A table rebuilds the map of its kind from
// every buffer before it applies the buffer, and looks the numbers up here.
//
// A value of -1 counts as absent in every lookup.
#pragma once

#include "CMapEx.h"

class CViewBuff;

typedef CMapEx<int, int, int, int> CTBIntMap;

class CTBDeletedKeyMaps {
 public:
  // Bucket counts: small while unused, large after a rebuild so that a big
  // deletion (whole stories of members) keeps lookups constant-time.
  static constexpr UINT kInitialBuckets = 17;
  static constexpr UINT kRebuiltBuckets = 9199;

  CTBDeletedKeyMaps();

  // node key -> node number of every node delete in the buffer (a later
  // entry for the same key wins).
  void MakeDeletedPontMap(const CViewBuff* pBuff);
  // member key -> member number, and member-type key -> member key, of every
  // member delete in the buffer.
  void MakeDeletedMembMap(const CViewBuff* pBuff);
  void RemoveAllDeletedPontMap();
  void RemoveAllDeletedMembMap();

  BOOL IsDeletedPont(UINT nKey) const { return Holds(m_mapPont, nKey); }
  BOOL IsDeletedMemb(UINT nKey) const { return Holds(m_mapMemb, nKey); }
  // The recorded number; 0 when absent.
  int GetPontNoByDeletedKey(UINT nKey) const { return Lookup(m_mapPont, nKey); }
  int GetMembNoByDeletedKey(UINT nKey) const { return Lookup(m_mapMemb, nKey); }
  // The deleted member that carried a member type; 0 when absent.
  int GetDeletedMembKByMbtpK(UINT nMbtpKey) const { return Lookup(m_mapMbtp, nMbtpKey); }

  const CTBIntMap& PontMap() const { return m_mapPont; }
  const CTBIntMap& MembMap() const { return m_mapMemb; }
  const CTBIntMap& MbtpMap() const { return m_mapMbtp; }

 private:
  // The value, or 0 when the key is absent or recorded as -1.
  static int Lookup(const CTBIntMap& map, UINT nKey);
  // TRUE when the key is present with a value other than -1.
  static BOOL Holds(const CTBIntMap& map, UINT nKey);

  CTBIntMap m_mapPont;
  CTBIntMap m_mapMemb;
  CTBIntMap m_mapMbtp;
};
