// CTBPostStWgt: the story member weight table: per story record the own
// weight of its columns, beams, braces, walls and slabs and their sum as
// the database delivers it, then three summation rows (a title, the column
// titles, the sums over every story). It reads no load case.
#pragma once

#include "CStoryResult.h"
#include "framework/CTBPostStoryListDS.h"
#include "framework/CTBPostSumBlock.h"

class CTBPostStWgt : public CTBPostStoryListDS<T_TSWT_D> {
 public:
  CTBPostStWgt() {
    m_bLoadCaseList = 0;
    m_nKind = 63;
  }

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override { MakeRecordsPlain(); }
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void AfterSetRecCount() override;
  void AfterRedrawTable() override;
  // Fills the record keys again (as MakeRecords does).
  void RefillRecordKeys() { FillKeyList(m_aRecordKeys); }

  CStoryResult m_Reader;

 protected:
  int Read(CArray<T_TSWT_D>& out) override { return m_Reader.GetSWT(out); }

 private:
  CTBPostSumBlock m_block;
};
