// CTBPostSlabForc: nodal forces of plate elements (element type 301): one
// record, one grid row, per node of every plate element and chosen load
// case, the load cases of one node following each other: element, story,
// level, load, node, Fx, Fy, Fz, Mx, My, Mz and the hidden Load_Order. A
// node beyond the fourth has no forces of its own and shows 0.
#pragma once

#include "TMembForce.h"
#include "framework/CTBPostDS2.h"
#include "STBPrefItem.h"

class CTBPostSlabForc : public CTBPostDS2 {
 public:
  CTBPostSlabForc();

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  // Every node of every plate element; replaces an element choice.
  void MakeRecords() override;
  int UserDefinedInit() override;
  int GetResultRecordCount() override;
  void GetRecordTexts(CString* pTexts) override;
  int LoadResultRecord(int n) override;
  // The six forces and Load_Order as numbers.
  BOOL GetRecordNumber(int nField, double& d) override;
  // Every element of type 301 of the result database, in its order.
  void FillKeyList(CArray<UINT>& keys) override;
  // One record per node of each plate element among the keys, appended.
  void ExpandElemNodes(CArray<UINT>& elemKeys) override;
  virtual int ReservedQuery() { return 1; }

  static void SlabForcePrefItems(CArray<STBPrefItem>* pItems);

  int m_nCurRec = 0;
  // The element forces of the record loaded last.
  T_STRP_DL m_Forces;

 private:
  // Record n's element-node entry and load-case index; FALSE when there is
  // no such record.
  BOOL RecordAt(int n, const T_PELNO_K*& pEntry, int& nCase) const;
  // The forces of the current record's node (null beyond the fourth).
  const double* NodeForces(const T_PELNO_K& e) const {
    return e.nPos < 4 ? m_Forces.dNode[e.nPos] : nullptr;
  }
};
