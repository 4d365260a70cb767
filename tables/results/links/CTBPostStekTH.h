// CTBPostStekTH: elastic-link forces under linear time-history load entries
// (maximum, minimum or all of a case): one record of two grid rows per link
// and load entry, each force with the time of its peak. The first row also
// names the story and level of node i and the link's length (hidden
// columns).
#pragma once

#include "tables/results/links/CTBPostStekBase.h"

class CTBPostStekTH : public CTBPostStekBase {
 public:
  CTBPostStekTH();

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  int LoadResultRecord(int n) override;

  // The peak forces of the current record and their times.
  T_STEK_D m_Values;
  T_STEK_D m_Times;
};
