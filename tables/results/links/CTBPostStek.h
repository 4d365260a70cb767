// CTBPostStek: elastic-link forces under static load cases and
// combinations: one record of two grid rows per link and chosen load case,
// the first with the link, the load case, node i and the six forces at the
// i end, the second with node j and the forces at the j end.
#pragma once

#include "tables/results/links/CTBPostStekBase.h"

class CTBPostStek : public CTBPostStekBase {
 public:
  CTBPostStek();

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  int LoadResultRecord(int n) override;

  // The forces of the current record.
  T_STEK_D m_Forces;
};
