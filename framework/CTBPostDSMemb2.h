// CTBPostDSMemb2: records are physical members of a set of member types,
// with a module choice in the table's pre-record row.
#pragma once

#include "TDesignForce.h"
#include "framework/CTBPostDS.h"

class CTBPostDSMemb2 : public CTBPostDS {
 public:
  CTBPostDSMemb2() { m_nKeyType = 3; }
  void AfterSetRecCount() override {}
  void AfterRedrawTable() override {}
  // A change of the module cell (the pre row's cell at column second + 5 of
  // GetPreRecRange, read at column second + 2) rereads every record.
  void OnEvent(T_TB_EVENT_D* pEvent) override;
  void ApplyLoadCaseSelection(void* pSource) override {}
  // Every member of the post database, then the member filter.
  void FillKeyList(CArray<UINT>& keys) override;
  // Members of accepted types; in tracer mode for checker table 33789 only
  // those the checker holds. Without a document (or a checker) the walk
  // stops and the rest stays.
  void FilterKeyList(CArray<UINT>* pKeys) override;
  void GetRecordKeys(CArray<UINT>& keys) override { keys.Copy(m_aRecordKeys); }
  int FillActiveStories(TB_ACTIVE_PARAM* p) override { return FillStoriesOfMembers(p); }
  void ApplyActiveKeys(TB_ACTIVE_PARAM* p) override { ApplyKeysWithStories(p, m_aRecordKeys); }
  int HasModuleSelection() override { return 1; }
  int GetSelectedModule() override { return m_nModuleKey; }
  virtual void ReservedHook() {}
  virtual int ReservedQuery() = 0;

  int GetModuleKeyByName(LPCSTR lpszName);
  // What a member-force table's constructor sets: no accepted member type
  // yet, module 1, the story filter and the part list in use, the
  // selection dialog pending and applied to the worksheets of its kind.
  void SetMemberForceFlags() {
    m_aMembTypes.RemoveAll();
    m_nModuleKey = 1;
    m_bStoryFilter = 1;
    m_bPartList = 1;
    m_bDlgPending = 1;
    m_bSameKindOnly = 1;
  }
  // Steel design forces into the beam form: positions 0..8 take stations
  // 0..8 (values 1, 3, 4, 5, 6; the second is not carried over); positions
  // 9 and 10 have no station and keep their defaults.
  static void CopyBeamForceTemp(const T_FSTL_D& src, T_FBEM_TEMP_D& dst);
  // Into the column form: positions 0..5 take the kind and all six values
  // of stations 0..5; stations 6..8 are not used.
  static void CopyColmForceTemp(const T_FSTL_D& src, T_FCOL_TEMP_D& dst);

  int m_nModuleKey = 1;
  CArray<UINT> m_aMembTypes;
  CArray<UINT> m_aRecordKeys;
  CArray<UINT> m_aKeys2, m_aKeys3;
};
