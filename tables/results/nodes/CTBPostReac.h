// CTBPostReac: support reactions, one record per node and chosen load case
// whose reaction is not zero in every component (node, load case, FX..MZ
// and the hidden load-order key), followed by a summation block: for every
// chosen load case the summed FX, FY, FZ of the whole structure.
#pragma once

#include "CPostCtrl.h"
#include "framework/CTBPostSumBlock.h"
#include "tables/results/nodes/CTBPostNodeDS.h"
#include "tables/results/TBLoadCaseCache.h"

// A shown record: the node and the position of its load case in the
// chosen load-case arrays.
struct T_UINT3 {
  UINT n[2] = {0, 0};
};

class CTBPostReac : public CTBPostNodeDS {
 public:
  CTBPostReac();
  ~CTBPostReac() override;

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override;
  int UserDefinedInit() override;
  int GetResultRecordCount() override;
  void GetRecordTexts(CString* pTexts) override;
  int LoadResultRecord(int n) override;
  // The selection dialog starts from every node the table considered,
  // those without reactions included.
  void GetRecordKeys(CArray<UINT>& keys) override { keys.Copy(m_aAllNodes); }
  void ActiveMakeCustom(TB_ACTIVE_PARAM* p) override;
  void AfterSetRecCount() override;
  void AfterRedrawTable() override;

  // Keeps the nodes of the record-key list that have a reaction in some
  // chosen load case and makes the record pairs.
  void FilterReactionNodes();
  // The reaction of a node (0: the sum over every support) under the
  // chosen load case at position i, by its value type; cleared first.
  int ReadReaction(UINT nNode, int i, T_REAC_D& rec);

  int m_nCurRec = 0;
  T_REAC_D m_Reac;
  CArray<UINT> m_aAllNodes;
  CArray<T_UINT3> m_aPairs;

 private:
  TBLoadCaseCache m_cases;
  CTBPostSumBlock m_block;
};
