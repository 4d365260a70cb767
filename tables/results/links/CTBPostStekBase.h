// CTBPostStekBase: what the elastic-link force tables share. The record keys
// are the result database's link keys (key type 0: the selection dialog gets
// the links from the table). With L chosen load entries there are keys x L
// records; record n is link keys[(n - 1) / L] under the chosen load entry
// (n - 1) % L, both when its results are read and when its texts are made.
#pragma once

#include "CClassPElnk.h"
#include "CPostCtrl.h"
#include "framework/CTBPostDS1.h"

class CTBPostStekBase : public CTBPostDS1 {
 public:
  CTBPostStekBase(int nKind);

  int Initialize(CTBCore* pCore) override;
  void MakeRecords() override;
  int GetResultRecordCount() override;
  void FillKeyList(CArray<UINT>& keys) override;
  int FillActiveObjects(TB_ACTIVE_PARAM* p) override;
  void ApplyActiveKeys(TB_ACTIVE_PARAM* p) override;

  // The current record (1-based, 0 before any).
  int m_nCurRec = 0;

 protected:
  // The link and the load-entry position of record n; false outside
  // 1..count.
  bool RecordAt(int n, UINT& nLink, int& nEntry);
  // The link record from the result database; FALSE (the record
  // initialised) when it cannot be read.
  BOOL ReadLink(UINT nLink, T_PELNK_D& rec) const;
  // Six force fields (and with bTimes a time field after each) in one
  // record row from header column nFirstCol on.
  void AddForceFields(int nRecRow, int nFirstCol, const char* const titles[6], bool bTimes);
  // The i-end titles and the j-end titles of the force fields.
  static const char* const kForceI[6];
  static const char* const kForceJ[6];
};
