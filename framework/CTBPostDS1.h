// CTBPostDS1: result tables with one record key per object (node, link,
// story, mode, member ...).
#pragma once

#include "framework/CTBPostDS.h"

class CTBPostDS1 : public CTBPostDS {
 public:
  void ApplyLoadCaseSelection(void* pSource) override {}
  void GetRecordKeys(CArray<UINT>& keys) override { keys.Copy(m_aRecordKeys); }
  int FillActiveStories(TB_ACTIVE_PARAM* p) override { return FillStoriesOfMembers(p); }
  void ApplyActiveKeys(TB_ACTIVE_PARAM* p) override { ApplyKeysWithStories(p, m_aRecordKeys); }

  // Fields, in order.
  CArray<UINT> m_aRecordKeys;
  CArray<UINT> m_aStoryKeys;      // the hinge tables' own story choice
  CArray<UINT> m_aFurtherKeys;
  CStringArray m_aCustomLabels;   // component names
  CArray<int> m_aCustomAll;       // component indexes offered
  CArray<int> m_aCustomChosen;    // components shown
  int m_bKeyCache = 0;
  int m_nSpare = 0;
  CArray<UINT> m_aMembTypes;      // member types the member-keyed tables accept
};
