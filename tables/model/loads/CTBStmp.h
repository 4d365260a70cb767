// CTBStmp: the system temperatures, one per static load case. One row per
// record: the load case, which is the record's key (choosing another case
// moves the temperature there; a case has at most one, so a row naming a
// case that has one already is refused, naming it), and the temperature.
// The hidden key column holds the case's key; rows go in its order. A case
// renamed shows its new name at once. No detail view shows the table; its
// detail filters take load-case keys.
#pragma once

#include "CClassStmp.h"
#include "framework/CTBRecordTable.h"

class CTBStmp : public CTBRecordTable<CClassStmp, T_STMP_D> {
  DECLARE_DYNCREATE(CTBStmp)
 public:
  enum { ID_KEY = 0, ID_LOADCASE, ID_TEMPERATURE, ID_COUNT };

  CTBStmp();
  ~CTBStmp() override;

  BOOL AddRecord(ROWCOL nRow) override;
  BOOL ModifyRecord(ROWCOL nRow) override;

 private:
  // Whether the row's LoadCase names a case other than nOwnKey's that has a
  // temperature already (the warning then says so).
  BOOL NamesCaseWithTemperature(ROWCOL nRow, UINT nOwnKey);
};
