// CTBPostStEccent: the story eccentricity table: per story of every module
// the centres of weight and stiffness, the eccentric distances, the
// torsional stiffness, the elastic radii and the eccentricity ratios, as
// the database computed them. It reads no load case: applying a selection
// reads the same records again.
#pragma once

#include "CStoryResultPost.h"
#include "framework/CTBPostStoryListDS.h"

class CTBPostStEccent : public CTBPostStoryListDS<T_PSECC_D> {
 public:
  CTBPostStEccent() { m_nKind = 37; }

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void ActiveMakeCustom(TB_ACTIVE_PARAM* p) override;

  CStoryResultPost m_Reader;

 protected:
  int Read(CArray<T_PSECC_D>& out) override { return m_Reader.GetECC(out); }
};
