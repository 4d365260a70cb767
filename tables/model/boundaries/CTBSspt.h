// CTBSspt: the surface and line springs. One row per spring record: the
// member (shown and typed by number, stored by its key), what the spring
// becomes (supports or general links) and how the member is taken (planar,
// or a frame line with a width). Supports take Kx, Ky, Kz; general links a
// direction, a modulus, a link length and a tension-only or
// compression-only flag (never both). Cells that do not apply show and
// store 0.
#pragma once

#include "CClassSspt.h"
#include "tables/model/boundaries/CTBMembBndrTable.h"

class CTBSspt : public CTBMembBndrTable<CClassSspt, T_SSPT_D> {
  DECLARE_DYNCREATE(CTBSspt)
 public:
  enum {
    ID_MEMBER = 0,
    ID_CONV,
    ID_MEM_TYPE,
    ID_WIDTH,
    ID_KX,
    ID_KY,
    ID_KZ,
    ID_DIRECTION,
    ID_MODULUS,
    ID_LINK_LENGTH,
    ID_TENS_ONLY,
    ID_COMP_ONLY,
    ID_COUNT
  };
  enum { CONV_SUPPORT = 0, CONV_GENLINK = 1 };
  static constexpr int kHeaderHeight = 50;

  CTBSspt();
  ~CTBSspt() override;

  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;
  // Ticking one of tension only and compression only clears the other.
  BOOL OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) override;

 protected:
  void OnInitColumns() override;
};
