// CTBPostDS2: records are element-node pairs of plate elements.
#pragma once

#include "framework/CTBPostDS.h"

// One element-node record: element key, node key, position.
struct T_PELNO_K {
  UINT nElem = 0;
  UINT nNode = 0;
  UINT nPos = 0;
};

class CTBPostDS2 : public CTBPostDS {
 public:
  void ApplyLoadCaseSelection(void* pSource) override {}
  // The element keys in record order, each run of one element once.
  void GetRecordKeys(CArray<UINT>& keys) override;
  void ApplyActiveKeys(TB_ACTIVE_PARAM* p) override;
  // Element keys -> element-node records.
  virtual void ExpandElemNodes(CArray<UINT>& elemKeys) = 0;
  virtual void GetElemNodeRecords(CArray<T_PELNO_K>& recs) { recs.Copy(m_aElemNodes); }

  CArray<T_PELNO_K> m_aElemNodes;
};
