// CTBPostStMass: the story mass table: per story record the translational
// masses, the rotational mass and the centre of mass, then a Total row
// with the sums of the translational masses over every story. It reads no
// load case.
#pragma once

#include "CStoryResult.h"
#include "framework/CTBPostStoryListDS.h"
#include "framework/CTBPostSumBlock.h"

class CTBPostStMass : public CTBPostStoryListDS<T_TSMS_D> {
 public:
  CTBPostStMass() {
    m_bLoadCaseList = 0;
    m_nKind = 62;
  }

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override { MakeRecordsForgettingCases(); }
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void AfterSetRecCount() override;
  void AfterRedrawTable() override;
  void UpdateUnit() override;

  CStoryResult m_Reader;

 protected:
  int Read(CArray<T_TSMS_D>& out) override { return m_Reader.GetSMS(out); }

 private:
  CTBPostSumBlock m_block;
};
