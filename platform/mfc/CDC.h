// CDC: a device context that records what is drawn on it (one entry per
// call, while recording is switched on: tests only) instead of drawing. A printing DC answers IsPrinting; the print
// layers render pages themselves.
#pragma once

#include <vector>

#include "CGdiObject.h"

struct AfxDrawRecord {
  CString strOp;  // "TextOut", "FillSolidRect", "Rectangle", "MoveTo", "LineTo", "SelectObject", ...
  CRect rect;     // the rectangle or point (left, top) involved
  CString strText;
  COLORREF color = 0;
};

class CDC : public CObject {
  DECLARE_DYNCREATE(CDC)
 public:
  CDC() = default;
  HANDLE m_hDC = nullptr;
  HANDLE m_hAttribDC = nullptr;

  BOOL IsPrinting() const { return m_bPrinting; }
  void SetPrinting(BOOL bPrinting) { m_bPrinting = bPrinting; }
  BOOL CreateCompatibleDC(CDC*) { return TRUE; }
  BOOL DeleteDC() { return TRUE; }

  CGdiObject* SelectObject(CGdiObject* pObject);
  CFont* SelectObject(CFont* pFont);
  CPen* SelectObject(CPen* pPen);
  CBrush* SelectObject(CBrush* pBrush);
  CBitmap* SelectObject(CBitmap* pBitmap);
  CFont* GetCurrentFont() const { return m_pFont; }

  COLORREF SetTextColor(COLORREF c) { COLORREF o = m_text; m_text = c; return o; }
  COLORREF GetTextColor() const { return m_text; }
  COLORREF SetBkColor(COLORREF c) { COLORREF o = m_bk; m_bk = c; return o; }
  COLORREF GetBkColor() const { return m_bk; }
  int SetBkMode(int n) { int o = m_bkMode; m_bkMode = n; return o; }
  int SetMapMode(int n) { int o = m_mapMode; m_mapMode = n; return o; }
  int GetMapMode() const { return m_mapMode; }
  int SaveDC() { return ++m_saved; }
  BOOL RestoreDC(int) { return TRUE; }
  int GetDeviceCaps(int nIndex) const;

  BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount = -1);
  int DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
  int DrawText(const CString& str, LPRECT lpRect, UINT nFormat) { return DrawText(str, -1, lpRect, nFormat); }
  // Text extent with fixed cell metrics: 7 pixels per byte, 16 high.
  CSize GetTextExtent(LPCSTR lpszString, int nCount = -1) const;
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);
  void FillRect(LPCRECT lpRect, CBrush* pBrush);
  BOOL Rectangle(int x1, int y1, int x2, int y2);
  BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
  CPoint MoveTo(int x, int y);
  BOOL LineTo(int x, int y);
  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);

  // Recording of every DC, off by default: a DC kept for a window's life
  // would otherwise grow with every paint.
  static void EnableRecording(BOOL bEnable);
  const std::vector<AfxDrawRecord>& GetRecords() const { return m_records; }
  void ClearRecords() { m_records.clear(); }

 private:
  void Record(const char* op, const CRect& r, LPCSTR text = nullptr, COLORREF c = 0);
  BOOL m_bPrinting = FALSE;
  CFont* m_pFont = nullptr;
  CPen* m_pPen = nullptr;
  CBrush* m_pBrush = nullptr;
  CBitmap* m_pBitmap = nullptr;
  COLORREF m_text = 0;
  COLORREF m_bk = RGB(255, 255, 255);
  int m_bkMode = 2;
  int m_mapMode = 1;
  int m_saved = 0;
  CPoint m_pos;
  std::vector<AfxDrawRecord> m_records;
};

#define TRANSPARENT 1
#define OPAQUE 2
#define MM_TEXT 1
#define SRCCOPY 0x00CC0020
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_SINGLELINE 0x0020
#define DT_CALCRECT 0x0400
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define HORZRES 8
#define VERTRES 10

// Print state handed through the view's printing calls.
class CPrintInfo {
 public:
  BOOL m_bPreview = FALSE;     // TRUE in print preview, FALSE for a real print
  BOOL m_bDirect = FALSE;      // printing without the print dialog
  BOOL m_bContinuePrinting = TRUE;
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 1;
  CString m_strPageDesc;
  LPVOID m_lpUserData = nullptr;
  CRect m_rectDraw;

  void SetMinPage(UINT n) { m_nMinPage = n; }
  void SetMaxPage(UINT n) { m_nMaxPage = n; }
  UINT GetMinPage() const { return m_nMinPage; }
  UINT GetMaxPage() const { return m_nMaxPage; }
  UINT GetFromPage() const { return m_nMinPage; }
  UINT GetToPage() const { return m_nMaxPage; }

 private:
  UINT m_nMinPage = 1;
  UINT m_nMaxPage = 0xffff;
};
