// CTBPostS02Q: the 0.2Q0 frame-shear adjustment table: per story and chosen
// earthquake case the frames' shear, the two values of the adjustment rule
// the model's control settings select, the smaller of them, the user's
// factor and whether the frame shear needs adjusting, under a description
// row. The result view's adjustment-factor command asks it for the load
// cases it shows and has it reread its records after the dialog's OK.
#pragma once

#include "CStoryResultPost.h"
#include "framework/CTBPostStoryDS.h"

class CTBPostS02Q : public CTBPostStoryDS<T_PS02Q_D> {
 public:
  CTBPostS02Q() { m_nKind = 39; }

  // The data source's own, a fresh cache and band map.
  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  void AfterSetRecCount() override;
  void AfterRedrawTable() override;

  // Empties both arrays, then copies the chosen load-case keys and their
  // load-type codes in the source's order.
  void GetSelLoadCases(CArray<UINT>& keys, CArray<int>& types) const;

  CStoryResultPost m_Reader;

 protected:
  void ReadEntry(int e, CArray<T_PS02Q_D>& out) override;
};
