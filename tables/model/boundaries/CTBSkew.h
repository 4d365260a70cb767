// CTBSkew: the node local axes. One row per node with local axes: the node
// (a number beside the hidden key column, deciding the key), the method
// (three angles, three points or two vectors) and the eighteen values of
// the three methods, of which only the chosen method's cells are enabled;
// the others show "0", and the zeros are saved with the row. Rows are kept
// in node-number order.
#pragma once

#include "CClassSkew.h"
#include "framework/CTBNumberKeyTable.h"

class CTBSkew : public CTBNumberKeyTable<CClassSkew, T_SKEW_D> {
  DECLARE_DYNCREATE(CTBSkew)
 public:
  enum {
    ID_KEY = 0, ID_NODE, ID_METHOD,
    ID_ANGLE_X, ID_ANGLE_Y, ID_ANGLE_Z,
    ID_P0_X, ID_P0_Y, ID_P0_Z, ID_P1_X, ID_P1_Y, ID_P1_Z, ID_P2_X, ID_P2_Y, ID_P2_Z,
    ID_V1_X, ID_V1_Y, ID_V1_Z, ID_V2_X, ID_V2_Y, ID_V2_Z,
    ID_COUNT
  };

  CTBSkew();
  ~CTBSkew() override;

 protected:
  void OnInitColumns() override;
};
