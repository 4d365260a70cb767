// CTBPostModeBase: the eigenvalue tables with one record per mode (mode
// number, then one record of reals read from the result controller). The
// mode count is read once, when the table is initialised; a new analysis
// reaches the table when its worksheet is built again.
#pragma once

#include <span>

#include "CPostCtrl.h"
#include "framework/CTBPostDS1.h"
#include "tables/results/TBResultColumns.h"

class CTBPostModeBase : public CTBPostDS1 {
 public:
  CTBPostModeBase();

  int Initialize(CTBCore* pCore) override;
  void DeclareRecordFields() override;
  void MakeRecords() override {}
  void FillKeyList(CArray<UINT>& keys) override {}
  int UserDefinedInit() override;
  int GetResultRecordCount() override { return m_nModeCount; }
  // 0 out of range or when the mode's record cannot be read (its values
  // then stay cleared).
  int LoadResultRecord(int n) override;
  void GetRecordTexts(CString* pTexts) override;

  int m_nCurMode = 0;
  int m_nModeCount = 0;

 protected:
  // The table's columns (mode first) and registered name.
  virtual std::span<const TBResultColumn> Columns() const = 0;
  virtual CString GetTableName() const = 0;
  // Clears the current values, then reads mode n; 1 when read.
  virtual int ReadMode(CPostCtrl& post, int nMode) = 0;
  // The current values, in column order after the mode.
  virtual std::span<const double> Values() const = 0;
  CPostCtrl* Post() const;
};
