// CTBRecCtrl: the records of a result grid: reading, displaying and the
// map between grid rows and record numbers.
#pragma once

#include "afx.h"
#include "gxtypes.h"

class CTBCore;

class CTBRecCtrl {
 public:
  explicit CTBRecCtrl(CTBCore* pCore) : m_pCore(pCore) {}
  // MakeRecords, then the display pass.
  int ReadRecords();
  // The display pass alone (MakeRecords is not called, so a narrowed
  // selection survives).
  int DisplayRecords();
  // The field of a grid cell; 0 outside the record fields.
  int GetFldID(ROWCOL nRow, ROWCOL nCol);
  // The record number a grid row shows; 0 for header, pre and post rows.
  int GetRecNo(ROWCOL nRow);
  // The grid cell of a field of a record; FALSE when the record is not
  // shown or the field is not declared.
  BOOL GetRecFldRowCol(int nRec, int nField, ROWCOL& nRow, ROWCOL& nCol);
  // Displayed position (0-based) -> record number, one entry per record.
  int* GetRecNoMapDataPtr();

 private:
  CTBCore* m_pCore;
};
