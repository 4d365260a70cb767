// CTBPostDisp: nodal displacements, one record per node and chosen load
// case: node, load case, DX..RZ and the hidden load-order key.
#pragma once

#include "CPostCtrl.h"
#include "tables/results/nodes/CTBPostNodeDS.h"
#include "tables/results/TBLoadCaseCache.h"

class CTBPostDisp : public CTBPostNodeDS {
 public:
  CTBPostDisp();

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override;
  int UserDefinedInit() override;
  int GetResultRecordCount() override;
  void GetRecordTexts(CString* pTexts) override;
  int LoadResultRecord(int n) override;
  BOOL GetRecordNumber(int nField, double& d) override;
  void GetRecordNumbers(double* pNumbers, const std::vector<char>& bNumeric, std::vector<char>& bNumber) override;
  void GetRecordTextsBesideNumbers(CString* pTexts, const std::vector<char>& bNumber) override;

  // The current record (1-based, 0 before any) and its displacements.
  int m_nCurRec = 0;
  T_DISP_D m_Disp;

 private:
  // The combination record and display name of each chosen load case,
  // made once per reading of the records.
  TBLoadCaseCache m_cases;
  // During a record pass (m_nHeldPass, TBRecordPass), per chosen load
  // case: whether its rows were asked for, and the rows of a case read as
  // stored (null: each record read through the controller). A pass over
  // one case's records looks the case up once, not once a record.
  struct HeldCase {
    bool bAsked = false;
    TBLoadCaseCache::LoneRows rows;
  };
  std::vector<HeldCase> m_held;
  unsigned m_nHeldPass = 0;

  // The record's texts; with pNumber, those of the fields it flags left out.
  void WriteTexts(CString* pTexts, const std::vector<char>* pNumber);
};
