// CCheckerCtrl: the model checker's state that tables read: the tracer flag
// (set while a finding is followed into the tables), the traced member keys
// and the traced story keys.
#pragma once

#include "DBTypes.h"

class CCheckerCtrl {
 public:
  int GetTracerFlag() const { return m_nTracerFlag; }
  void SetTracerFlag(int nFlag) { m_nTracerFlag = nFlag; }

  // Traced member keys (value unused, 1 by convention).
  BOOL IsTracedMemb(UINT nKey) const { int v; return m_mapMembKey.Lookup(nKey, v); }
  void AddTracedMemb(UINT nKey) { m_mapMembKey.SetAt(nKey, 1); }
  BOOL IsTracedStor(UINT nKey) const { int v; return m_mapStorKey.Lookup(nKey, v); }
  void AddTracedStor(UINT nKey) { m_mapStorKey.SetAt(nKey, 1); }
  void ClearTraced() { m_mapMembKey.RemoveAll(); m_mapStorKey.RemoveAll(); }

  // Public as the tables read them directly.
  int m_nTracerFlag = 0;
  CMap<UINT, UINT, int, int> m_mapMembKey;
  CMap<UINT, UINT, int, int> m_mapStorKey;
};
