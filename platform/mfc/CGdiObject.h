// Drawing objects: fonts, bitmaps, pens and brushes. Nothing is drawn; a
// font keeps its LOGFONT, a bitmap its resource id and size, so tests can
// read them back. Creations and deletions are counted.
#pragma once

#include "CObject.h"

class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)
 public:
  ~CGdiObject() override;
  HANDLE m_hObject = nullptr;
  // Called on an object: a null `this` is undefined behaviour, which an
  // optimiser may assume away, so the null test belongs to the caller.
  HANDLE GetSafeHandle() const { return m_hObject; }
  BOOL DeleteObject();

  // Objects created and not yet deleted, over the process.
  static int LiveCount();
  static int CreatedCount();

 protected:
  CGdiObject() = default;
  void AttachNew();
};

class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)
 public:
  // The face name is cut to 31 characters.
  BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
  // nPointSize in tenths of a point.
  BOOL CreatePointFont(int nPointSize, LPCSTR lpszFaceName, class CDC* pDC = nullptr);
  int GetLogFont(LOGFONT* pLogFont) const;
  operator HFONT() const { return (HFONT)m_hObject; }

 private:
  LOGFONT m_lf{};
};

class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)
 public:
  BOOL LoadBitmap(UINT nIDResource);
  BOOL CreateCompatibleBitmap(class CDC* pDC, int nWidth, int nHeight);
  UINT GetResourceID() const { return m_nID; }
  CSize GetBitmapDimension() const { return m_size; }
  operator HBITMAP() const { return (HBITMAP)m_hObject; }

 private:
  UINT m_nID = 0;
  CSize m_size;
};

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)
 public:
  CPen() = default;
  CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
  int m_nStyle = 0;
  int m_nWidth = 0;
  COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)
 public:
  CBrush() = default;
  explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
  BOOL CreateSolidBrush(COLORREF crColor);
  COLORREF m_color = 0;
};

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
