// CTBFrls: the beam end releases. One row per release record: the member
// (shown and typed by number, stored by its key), its story, the release
// type, and for each end six flag characters and six values. A value cell is
// open only while its flag character is '1'; a closed one is set to 0.
#pragma once

#include "CClassFrls.h"
#include "tables/model/boundaries/CTBMembBndrTable.h"

class CTBFrls : public CTBMembBndrTable<CClassFrls, T_FRLS_D> {
  DECLARE_DYNCREATE(CTBFrls)
 public:
  enum {
    ID_MEMBER = 0,
    ID_STORY,
    ID_TYPE,
    ID_FLAG_I,
    ID_VALUE_I,                // six values, Fx to Mz
    ID_FLAG_J = ID_VALUE_I + 6,
    ID_VALUE_J,
    ID_COUNT = ID_VALUE_J + 6
  };

  CTBFrls();
  ~CTBFrls() override;

  // Its own line for a required cell left empty.
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;
};
