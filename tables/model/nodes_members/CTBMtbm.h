// CTBMtbm: the beam-type table. For every beam that carries a member type of
// the beam category: frame kind, cantilever, BJPB, middle-beam kind,
// transfer, protect and, under a design code of type ST, SONUNG.
#pragma once

#include "tables/model/nodes_members/CTBMbtpBase.h"

class CTBMtbm : public CTBMbtpBase {
  DECLARE_DYNCREATE(CTBMtbm)
 public:
  enum { ID_FRAME = 2, ID_CANTILEVER, ID_BJPB, ID_MIDDLE, ID_TRANSFER, ID_PROTECT, ID_SONUNG, ID_COUNT };
  static constexpr int kCategory = 2;

  CTBMtbm();

  void InitTable(CView* pView = nullptr) override;
  // Set when the table was made: the SONUNG column is shown only then.
  BOOL IsCodeTypeST() const { return m_bCodeST; }

 private:
  BOOL m_bCodeST;
};
