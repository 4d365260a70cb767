/*
 * Stands in for a drawing surface by keeping selected objects, colours and the pen position, and
 * by logging drawing calls as records. Drawing methods work out a rectangle and colour and pass
 * them to Record, which stores them only while recording is on. Text measurement and device
 * capabilities are fixed values, so layouts come out the same on every machine.
 */
#include "CDC.h"

#include <string>

IMPLEMENT_DYNCREATE(CDC, CObject)

namespace {
// One switch for all device contexts; turning it off keeps records already stored.
bool g_bRecording = false;
}  // namespace

void CDC::EnableRecording(BOOL bEnable) { g_bRecording = bEnable != FALSE; }

void CDC::Record(const char* op, const CRect& r, LPCSTR text, COLORREF c) {
  if (!g_bRecording) return;
  AfxDrawRecord rec;
  rec.strOp = op;
  rec.rect = r;
  if (text) rec.strText = text;
  rec.color = c;
  m_records.push_back(rec);
}

CGdiObject* CDC::SelectObject(CGdiObject* p) {
  // Picks the typed overload by runtime class. An object of another class changes nothing and
  // returns null.
  if (CFont* f = DYNAMIC_DOWNCAST(CFont, p)) return SelectObject(f);
  if (CPen* pen = DYNAMIC_DOWNCAST(CPen, p)) return SelectObject(pen);
  if (CBrush* b = DYNAMIC_DOWNCAST(CBrush, p)) return SelectObject(b);
  if (CBitmap* bm = DYNAMIC_DOWNCAST(CBitmap, p)) return SelectObject(bm);
  return nullptr;
}

CFont* CDC::SelectObject(CFont* p) {
  CFont* o = m_pFont;
  m_pFont = p;
  Record("SelectObject", CRect(), "font");
  return o;
}
CPen* CDC::SelectObject(CPen* p) { CPen* o = m_pPen; m_pPen = p; return o; }
CBrush* CDC::SelectObject(CBrush* p) { CBrush* o = m_pBrush; m_pBrush = p; return o; }
CBitmap* CDC::SelectObject(CBitmap* p) { CBitmap* o = m_pBitmap; m_pBitmap = p; return o; }

int CDC::GetDeviceCaps(int n) const {
  switch (n) {
    case LOGPIXELSX:
    case LOGPIXELSY: return m_bPrinting ? 600 : 96;
    case HORZRES: return m_bPrinting ? 4960 : 1920;
    case VERTRES: return m_bPrinting ? 7016 : 1080;
    default: return 0;
  }
}

BOOL CDC::TextOut(int x, int y, LPCSTR s, int n) {
  // A negative count takes the string up to its terminator; otherwise exactly n bytes are copied,
  // so s must hold that many. Null text becomes empty.
  std::string t = s ? (n < 0 ? std::string(s) : std::string(s, (size_t)n)) : std::string();
  CSize sz = GetTextExtent(t.c_str());
  Record("TextOut", CRect(x, y, x + sz.cx, y + sz.cy), t.c_str(), m_text);
  return TRUE;
}

int CDC::DrawText(LPCSTR s, int n, LPRECT r, UINT fmt) {
  std::string t = s ? (n < 0 ? std::string(s) : std::string(s, (size_t)n)) : std::string();
  CSize sz = GetTextExtent(t.c_str());
  // With DT_CALCRECT the rectangle is resized to fit the text and nothing is recorded.
  if (r && (fmt & DT_CALCRECT)) {
    r->right = r->left + sz.cx;
    r->bottom = r->top + sz.cy;
    return sz.cy;
  }
  Record("DrawText", r ? CRect(*r) : CRect(), t.c_str(), m_text);
  return sz.cy;
}

CSize CDC::GetTextExtent(LPCSTR s, int n) const {
  int len = s ? (n < 0 ? (int)std::string(s).size() : n) : 0;
  // Five bytes measure 35 by 16. Line breaks do not add height.
  return CSize(7 * len, 16);
}

void CDC::FillSolidRect(LPCRECT r, COLORREF c) {
  if (r) Record("FillSolidRect", CRect(*r), nullptr, c);
}

void CDC::FillRect(LPCRECT r, CBrush* b) {
  if (r) Record("FillRect", CRect(*r), nullptr, b ? b->m_color : 0);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
  Record("Rectangle", CRect(x1, y1, x2, y2), nullptr, m_pPen ? m_pPen->m_color : 0);
  return TRUE;
}

CPoint CDC::MoveTo(int x, int y) {
  CPoint o = m_pos;
  m_pos = CPoint(x, y);
  return o;
}

BOOL CDC::LineTo(int x, int y) {
  // Left and top hold the start point, right and bottom the end, so a line drawn leftwards has
  // right below left.
  Record("LineTo", CRect(m_pos.x, m_pos.y, x, y), nullptr, m_pPen ? m_pPen->m_color : 0);
  m_pos = CPoint(x, y);
  return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int w, int h, CDC*, int, int, DWORD) {
  Record("BitBlt", CRect(x, y, x + w, y + h));
  return TRUE;
}
