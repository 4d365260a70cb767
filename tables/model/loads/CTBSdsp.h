// CTBSdsp: the imposed (specified) displacements. One row per record: the
// node (shown and typed by its number), its story (shown), the static load
// case (the cases of types D, L, W, E and EV, or the none text for none),
// the six-place flag of the components imposed (Dx, Dy, Dz, Rx, Ry, Rz, a
// check-list) and the six values. A value cell is enabled while its
// component is imposed; a disabled one keeps, and saves, the value it
// shows. Rows stand in node-number order, displacements of one node in key
// order. Also a worksheet of the node detail view.
#pragma once

#include "CClassNodeLoads.h"
#include "framework/CTBNodeLoadTable.h"

class CTBSdsp : public CTBNodeLoadTable<CClassSdsp, T_SDSP_D, &T_SDSP_D::nPontK> {
  DECLARE_DYNCREATE(CTBSdsp)
 public:
  enum { ID_KEY = 0, ID_POINT, ID_STORY, ID_LOADCASE, ID_FLAG, ID_DX, ID_DY, ID_DZ, ID_RX, ID_RY, ID_RZ, ID_COUNT };

  CTBSdsp();
  ~CTBSdsp() override;

  // A typed or pasted flag as stored: decimal digits '0' and '1' only; the
  // leading zeros dropped, then padded to six with zeros in front, or the
  // first six kept ("1" -> "000001", "1010001" -> "101000", empty ->
  // "000000"). FALSE for any other text.
  static BOOL NormalizeFlag(const CString& strText, char (&flag)[6]);
  // The enabled value cells of a flag text (bit i: component i imposed).
  static uint64_t ImposedRule(const CString* texts);
};
