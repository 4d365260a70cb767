// CStatic: a caption or frame; placeholders of dialogs are statics.
#pragma once

#include "CWnd.h"

class CBitmap;

class CStatic : public CWnd {
  DECLARE_DYNCREATE(CStatic)
 public:
  BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
  using CWnd::Create;
  HBITMAP SetBitmap(HBITMAP hBitmap) { HBITMAP old = m_hBitmap; m_hBitmap = hBitmap; return old; }
  HBITMAP GetBitmap() const { return m_hBitmap; }

 private:
  HBITMAP m_hBitmap = nullptr;
};
