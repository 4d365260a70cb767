/*
 * Registers CStatic for dynamic creation and creates its window under the "Static" class name.
 */
#include "CStatic.h"

IMPLEMENT_DYNCREATE(CStatic, CWnd)

BOOL CStatic::Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
}
