// CTBPmas: the lumped nodal masses. One row per node that has a mass: the
// node's number (the key column: the record key is the node's key, so an
// edit that names another node moves the mass there) and the masses mX,
// mY, mZ, rmX, rmY, rmZ. A node has one mass at most: a row naming a node
// that has one is refused, naming the node. Rows stand in node-number
// order.
#pragma once

#include "CClassNodeLoads.h"
#include "framework/CTBNodeLoadTable.h"

class CTBPmas : public CTBNodeLoadTable<CClassPmas, T_PMAS_D> {
  DECLARE_DYNCREATE(CTBPmas)
 public:
  enum { ID_POINT = 0, ID_MX, ID_MY, ID_MZ, ID_RMX, ID_RMY, ID_RMZ, ID_COUNT };

  CTBPmas();
  ~CTBPmas() override;

  BOOL AddRecord(ROWCOL nRow) override;
  BOOL ModifyRecord(ROWCOL nRow) override;

 private:
  // Whether the row's Point names a node other than nOwnKey that has a
  // mass (the warning then says so).
  BOOL NamesNodeWithMass(ROWCOL nRow, UINT nOwnKey);
};
