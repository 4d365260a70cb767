// CTBBmla: beam-load types on members. One row per assignment, several per
// member allowed: the record key (hidden; the database gives it), the
// member by its number, the beam-load type by name (matched ignoring the
// case of ASCII letters; a name that is no type is refused, naming it),
// whether the height is found automatically (a check box) and the height,
// enabled only while it is entered. Rows in (Member, type name) order.
#pragma once

#include "CClassLoadAssign.h"
#include "framework/CTBMemberLoadTable.h"
#include "tables/model/loads/CTBTypeListed.h"

class CTBBmla : public CTBTypeListed<CTBMemberLoadTable<CClassBmla, T_BMLA_D, &T_BMLA_D::nMembK>, CClassBltp> {
  DECLARE_DYNCREATE(CTBBmla)
 public:
  enum { ID_KEY = 0, ID_MEMBER, ID_TYPE, ID_AUTOHEIGHT, ID_HEIGHT, ID_COUNT };

  CTBBmla();
  ~CTBBmla() override;

  // The Height cell is enabled exactly while the AutoHeight text is "0".
  static uint64_t AutoHeightRule(const CString* texts);

  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;
  BOOL OnCanceledModify() override;

 protected:
  void OnInitColumns() override;
};
