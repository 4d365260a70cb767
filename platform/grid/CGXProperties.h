// Print and display settings of a grid (recorded; the table framework's
// printing renders pages from them).
#pragma once

#include "CString.h"
#include "gxtypes.h"

class CGXProperties {
 public:
  // Margins in the grid's field order: top, left, bottom, right.
  void SetMargins(int nTop, int nLeft, int nBottom, int nRight) {
    m_nTop = nTop; m_nLeft = nLeft; m_nBottom = nBottom; m_nRight = nRight;
  }
  void GetMargins(int& nTop, int& nLeft, int& nBottom, int& nRight) const {
    nTop = m_nTop; nLeft = m_nLeft; nBottom = m_nBottom; nRight = m_nRight;
  }
  void SetDisplayHorzLines(BOOL b) { m_bDisplayHorzLines = b; }
  BOOL GetDisplayHorzLines() const { return m_bDisplayHorzLines; }
  void SetDisplayVertLines(BOOL b) { m_bDisplayVertLines = b; }
  BOOL GetDisplayVertLines() const { return m_bDisplayVertLines; }
  void SetPrintHorzLines(BOOL b) { m_bPrintHorzLines = b; }
  BOOL GetPrintHorzLines() const { return m_bPrintHorzLines; }
  void SetPrintVertLines(BOOL b) { m_bPrintVertLines = b; }
  BOOL GetPrintVertLines() const { return m_bPrintVertLines; }
  void SetBlackWhite(BOOL b) { m_bBlackWhite = b; }
  BOOL GetBlackWhite() const { return m_bBlackWhite; }
  void SetPrintRowHeaders(BOOL b) { m_bPrintRowHeaders = b; }
  BOOL GetPrintRowHeaders() const { return m_bPrintRowHeaders; }
  void SetPrintColHeaders(BOOL b) { m_bPrintColHeaders = b; }
  BOOL GetPrintColHeaders() const { return m_bPrintColHeaders; }
  void SetCenterHorizontal(BOOL b) { m_bCenterHorz = b; }
  BOOL GetCenterHorizontal() const { return m_bCenterHorz; }

 private:
  int m_nTop = 72, m_nLeft = 72, m_nBottom = 72, m_nRight = 72;
  BOOL m_bDisplayHorzLines = TRUE, m_bDisplayVertLines = TRUE;
  BOOL m_bPrintHorzLines = TRUE, m_bPrintVertLines = TRUE;
  BOOL m_bBlackWhite = FALSE, m_bPrintRowHeaders = TRUE, m_bPrintColHeaders = TRUE;
  BOOL m_bCenterHorz = FALSE;
};
