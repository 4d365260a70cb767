// CTBPostAFS: the axial force sums: per story and chosen load case the sum
// of the axial forces of the story's vertical members at its bottom and the
// point that sum acts at, as the story reader computes them.
#pragma once

#include "CStoryResult.h"
#include "framework/CTBPostStoryDS.h"

class CTBPostAFS : public CTBPostStoryDS<T_SAFS_D> {
 public:
  CTBPostAFS() { m_nKind = 41; }

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;

  CStoryResult m_Reader;

 protected:
  void ReadEntry(int e, CArray<T_SAFS_D>& out) override;
};
