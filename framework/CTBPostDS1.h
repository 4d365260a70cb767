// CTBPostDS1: result tables with one record key per object (node, link,
// story, mode, member ...).
#pragma once

#include "framework/CTBPostDS.h"

class CTBPostDS1 : public CTBPostDS {
 public:
  void ApplyLoadCaseSelection(void* pSource) override {}
  void GetRecordKeys(CArray<UINT>& keys) override { keys.Copy(m_aRecordKeys); }
  int FillActiveStories(TB_ACTIVE_PARAM* p) override { return FillStoriesOfMembers(p); }

  // MakeRecords bodies that tables share. The plain one fills the record
  // keys, without a wait cursor (the member weight table and the design
  // result tables). The other then forgets the chosen load cases, so that
  // a table that lists them shows none until a selection is applied (the
  // story mass and load tables).
  void MakeRecordsPlain() { FillKeyList(m_aRecordKeys); }
  void MakeRecordsForgettingCases() {
    FillKeyList(m_aRecordKeys);
    m_aLoadKeys.RemoveAll();
    m_aLoadTypes.RemoveAll();
    m_aValueTypes.RemoveAll();
  }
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
