// CTBPostSsrt: the story shear ratio table: per story and chosen load case
// the shares of the story shear that frames, braces, walls and slabs carry,
// the story shear itself and, for model type 8, the wall coefficient with
// its OK/NG remark (shown plain). Its rows are read when a selection is
// applied or the units change, not when the grid first reads its records.
#pragma once

#include "CStoryResultPost.h"
#include "framework/CTBPostStoryDS.h"

class CTBPostSsrt : public CTBPostStoryDS<T_PSSFR_D> {
 public:
  CTBPostSsrt() { m_nKind = 38; }

  // The data source's own, a fresh cache and band map.
  int Initialize(CTBCore* pCore) override;
  // Reads nothing: the selection dialog brings the first rows.
  void MakeRecords() override {}
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;

  CStoryResultPost m_Reader;

 protected:
  void ReadEntry(int e, CArray<T_PSSFR_D>& out) override;
};
