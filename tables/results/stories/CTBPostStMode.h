// CTBPostStMode: the story mode shapes: per story record and chosen mode
// the module, the story, its level, the centre X, Y, the mode number and
// the story's six shape components. Its entries are the chosen steps (the
// modes); it has no load-case list. A fill by MakeRecords forgets the
// chosen modes, so the table has rows only once modes are chosen.
#pragma once

#include "CStoryDataCalc.h"
#include "framework/CTBPostStoryDS.h"

class CTBPostStMode : public CTBPostStoryDS<T_STOR_MOD> {
 public:
  CTBPostStMode() {
    m_nKind = 36;
    m_bLoadCaseList = 0;
    m_bStepList = 1;
    m_eEntryKind = BY_STEP;
  }

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void MakeRecords() override;
  void GetRecordTexts(CString* pTexts) override;
  // A unit change does not read again.
  void UpdateUnit() override {}
  void FillKeyList(CArray<UINT>& keys) override;

  CStoryDataCalc m_Reader;

 protected:
  void ReadEntry(int, CArray<T_STOR_MOD>&) override {}
};
