// CTBPostDgnDeflectionDS: what the beam and slab deflection tables share.
// One row per chosen member of the table's own types, read one at a time
// through the design reader; the span fractions ("1/n", "-1/n") and the
// OK/NG remark, bold red for NG and blue for OK, on the Remark field.
//
// Member lists: on its first call GetRecordKeys offers (and keeps as the
// record key list) every beam and sub-beam not of "SRC" and every slab;
// later calls give the record key list as it then stands. FillKeyList,
// once the selection dialog has been opened, gives the table's own
// members; ActiveMakeCustom keeps those of the record key list that read
// and are of the table's types, in order. A member that cannot be read is
// kept by the first two and dropped by the last.
#pragma once

#include "framework/CTBPostDS1.h"

class CClassPMemb;
class CClassPStor;
class CPostCtrl4Dgn;

class CTBPostDgnDeflectionDS : public CTBPostDS1 {
 public:
  CTBPostDgnDeflectionDS(int nIndex, int nRemarkField);

  int Initialize(CTBCore* pCore) override;
  int GetResultRecordCount() override { return m_aShown.GetSize(); }
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  void FillKeyList(CArray<UINT>& keys) override;
  void GetRecordKeys(CArray<UINT>& keys) override;
  void ActiveMakeCustom(TB_ACTIVE_PARAM* p) override;

  const CArray<UINT>& GetShownMembers() const { return m_aShown; }

  // The relative deflection R (as stored: downward negative) as a fraction
  // of the span L: "1/0" when |R| < 1e-10; else q = L / R rounded
  // (CMathFunc::mathRoundOff at 1) and truncated: "-1/q" for 0 < q, at
  // most 9999; "1/|q|" for q <= 0, uncapped.
  static CString RelativeFraction(double L, double R);
  // The allowable deflection D as a fraction of the span L: "1/|n|", n the
  // rounded L / D truncated (0 when |D| < 1e-10), at most nCap when nCap
  // is above 0.
  static CString AllowFraction(double L, double D, long nCap = 0);

 protected:
  // Whether a member type is one of the table's own.
  virtual bool IsOwnType(int nType) const = 0;
  // Whether the first call of GetRecordKeys offers the member.
  virtual bool Offered(UINT nMemb, int nType) const = 0;
  // The shared cells of a row: member, story name and top level; false
  // (nothing written) when the member cannot be read.
  bool LeadTexts(UINT nMemb, CString* pTexts) const;
  // The story sequence number of the member (0 when it cannot be read).
  int SeqOf(UINT nMemb) const;
  // Starts a load: record n current, the no-result flag set, the member;
  // 0 outside the shown members.
  UINT BeginLoad(int n);

  int m_nCurRec = 0;
  int m_bNoResult = 0;
  int m_bKeyListBuilt = 0;
  const int m_nRemarkField;
  CArray<UINT> m_aShown;
  CClassPMemb* m_pPMemb = nullptr;
  CClassPStor* m_pPStor = nullptr;
  CPostCtrl4Dgn* m_pDgn = nullptr;
};
