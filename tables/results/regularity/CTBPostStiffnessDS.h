// CTBPostStiffnessDS: the base of the three stiffness irregularity tables
// (CTBPostSIC, CTBPostSIA, CTBPostSIG). All three read the same records
// (CStoryResultPost::GetSIC) and each shows one of its sets; the remark is
// regular for status 0, irregular (the alarm) for 1 and "-" for any other.
// SIC and SIA also keep the story highlight map: a story whose last
// formatted record carries the highlight flag is painted pale green in
// all its rows (light green in the current cell's row) in place of its
// load-case band.
#pragma once

#include "CMapEx.h"
#include "CStoryResultPost.h"
#include "tables/results/regularity/CTBPostRegularityDS.h"

class CTBPostStiffnessDS : public CTBPostRegularityDS<T_PSSIC_D> {
 public:
  void FillKeyList(CArray<UINT>& keys) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;
  void AfterRedrawTable() override {}

  // The angle of a drift-angle column: "-" for status 3 or a flagged
  // angle, else 1/n of n = the reciprocal rounded to one digit and
  // truncated ("-1/n" below 0); "%ld" of the truncated angle for an angle of
  // size 1e-10 or less and where n is 0 or 1.
  static CString AngleText(double dTheta, int nStatus, int bNoTheta);

  // Whether a story (sequence number) is highlighted; false when unknown.
  bool IsHighlighted(int nSeq) const;

  CStoryResultPost m_Reader;

  static constexpr COLORREF kHighlight = RGB(210, 255, 233);

 protected:
  // nSeqField: the sequence field of the highlight (0: no highlight map).
  CTBPostStiffnessDS(int nKind, int nLoadField, int nRemarkField, int nSeqField);
  void ReadEntry(int e, CArray<T_PSSIC_D>& out) override;
  // The texts every set starts with (module, story, level, load case) and
  // ends with (remark, load order, sequence at nFields - 3 ...); false (no
  // text written) when the record's names are not found. A record past a
  // shorter case's end shows its load case and "-" in every value.
  bool BeginTexts(CString* pTexts, int nFields, int& i);
  void EndTexts(CString* pTexts, int nFields, int nStatus, int i);

  static void SetValue(CString& out, double d, bool bDash);
  // The column set-up of the three: header rows nHeaderHeight high, the
  // styles, the preferences saved under strName, the sort by load order
  // (the field before the sequence), load case and sequence (the last).
  void SetUpColumns(int nHeaderHeight, int nFields, std::span<const TBStoryStyleSpan> styles, const CString& strName);

 private:
  int m_nLoadField, m_nRemarkField, m_nSeqField;
  CMapEx<UINT, UINT, int, int> m_Highlight{10};
};
