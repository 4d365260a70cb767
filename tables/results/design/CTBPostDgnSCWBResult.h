// CTBPostDgnSCWBResult: the strong-column-weak-beam check (result-table
// index 187). Two rows per joint node with a result, the column's local
// axis y then z: the governing load combination, the columns' strength,
// the beams' strength and the ratio clockwise and counter-clockwise, the
// smaller ratio, the allowable ratio and the remark (OK, NG; "-" for no
// verdict). One note row above the records states the allowable ratio and
// the beam reinforcement the check takes.
#pragma once

#include "TDesignSrc.h"
#include "framework/CTBPostDS1.h"

class CClassPLcom;
class CClassPNode;
class CClassPStor;
class CPostCtrl4ScwbRatio;

class CTBPostDgnSCWBResult : public CTBPostDS1 {
 public:
  CTBPostDgnSCWBResult();

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  void MakeRecords() override { MakeRecordsPlain(); }
  int UserDefinedInit() override;
  int GetResultRecordCount() override { return 2 * m_aShown.GetSize(); }
  int LoadResultRecord(int n) override;
  void GetRecordTexts(CString* pTexts) override;
  BOOL GetRecordNumber(int nField, double& d) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  void AfterSetRecCount() override;
  void AfterRedrawTable() override;
  void FillKeyList(CArray<UINT>& keys) override;
  void GetRecordKeys(CArray<UINT>& keys) override;
  void ActiveMakeCustom(TB_ACTIVE_PARAM* p) override;

  const CArray<UINT>& GetShownNodes() const { return m_aShown; }
  // The allowable-ratio line of the note: the value put into the text's
  // first "%g" (a "%%" reads as "%"), or appended after a space when the
  // text has none; any other conversion stays as it is written.
  static CString AllowRatioText(const CString& text, double dEta);

 private:
  bool HasResult(UINT nNode);
  int m_nCurRec = 0;
  int m_bKeyListBuilt = 0;
  CArray<UINT> m_aShown;
  T_RCBC_D m_rec;
  CClassPNode* m_pPNode = nullptr;
  CClassPStor* m_pPStor = nullptr;
  CClassPLcom* m_pPLcom = nullptr;
  CPostCtrl4ScwbRatio* m_pScwb = nullptr;
};
