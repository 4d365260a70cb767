// CTBPostTHShearForce: the check of the time-history story shears against
// the response-spectrum shear of their direction. Per chosen history the
// reader gives a row of column names (LC1 to LC7, Mean, RS), a row of
// shears per story and a verdict row; the table shows them load case by
// load case (record n is row (n - 1) % m of history (n - 1) / m, m the
// first history's rows), the first row of each history yellow on blue, its
// last on pale yellow, and the verdicts bold in their colours. The rule of
// the verdicts is the reader's.
#pragma once

#include "CStoryResult.h"
#include "framework/CTBPostStoryDS.h"

class CTBPostTHShearForce : public CTBPostStoryDS<T_SFTR_D> {
 public:
  CTBPostTHShearForce() { m_nKind = 32; }

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  int LoadResultRecord(int n) override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  // Reads each chosen history with the first sequence number after the
  // rows of those read before it, and lists each one's first and last
  // sequence numbers. With no chosen history the record key list stays.
  void FillKeyList(CArray<UINT>& keys) override;

  // The first and last sequence numbers of each history that has rows.
  const CArray<UINT>& GetFirstRows() const { return m_aFirstRows; }
  const CArray<UINT>& GetLastRows() const { return m_aLastRows; }

  CStoryResult m_Reader;

 protected:
  void ReadEntry(int e, CArray<T_SFTR_D>& out) override;

 private:
  CArray<UINT> m_aFirstRows, m_aLastRows;
};
