// CTBPostDgnMaxSteelJointFactor: the steel joints that fail a joint check
// (result-table index 175), one row per steel column for the joint at its
// top node: the plastic capacities of columns and beams per axis, the
// panel's yield and elastic values against their limits, and the web's
// and flange's thickness against their needs. Each value has a flag of its
// own (CPostCtrl4Dgn::GetStlNodeElseFactors) and turns red alone. The
// table has no checker-tracer filter and makes no steel test as a row
// loads: the member lists hold steel columns only.
#pragma once

#include "tables/results/design/CTBPostDgnMaxDS.h"
#include "TDesignSteel.h"

class CTBPostDgnMaxSteelJointFactor : public CTBPostDgnMaxDS {
 public:
  CTBPostDgnMaxSteelJointFactor();

  int LoadResultRecord(int n) override;
  void GetRecordTexts(CString* pTexts) override;
  BOOL GetRecordNumber(int nField, double& d) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  // Empties the list; once the dialog has been opened, fills it with the
  // chosen members' failing joints (the record key list is copied first,
  // so a rebuild keeps them).
  void FillKeyList(CArray<UINT>& keys) override;
  void GetRecordKeys(CArray<UINT>& keys) override;
  void ActiveMakeCustom(TB_ACTIVE_PARAM* p) override;

  // The top node of a steel column with at least two nodes; 0 for any
  // other member or one that cannot be read.
  UINT GetSteelJointNode(UINT nMemb) const;
  // Keeps, in order, the members whose joint node has a result and, with
  // bNGOnly, at least one failed value.
  void FilterSteelJointMembers(CArray<UINT>& keys, int bNGOnly);
  const double* GetValues() const { return m_dValues; }

 protected:
  int ReadResult(UINT) override { return 0; }
  void InitResult() override {}
  double CheckValue(int nField) const override { return m_dValues[nField - 5]; }

 private:
  int ReadJoint(UINT nNode, UINT nMemb, int* pFlags, double* pValues);
  int m_nFlags[T_RSND_D::kValues + 1] = {};
  double m_dValues[T_RSND_D::kValues] = {};
};
