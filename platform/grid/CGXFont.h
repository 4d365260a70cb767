// The font attribute of a style: size in points, weight, face name, italic.
// Each part is set or unset on its own so override mode merges them.
#pragma once

#include "CString.h"
#include "gxtypes.h"

class CGXFont {
 public:
  CGXFont& SetSize(double dSize) { m_dSize = dSize; m_mask |= fSize; return *this; }
  double GetSize() const { return m_dSize; }
  BOOL GetIncludeSize() const { return (m_mask & fSize) != 0; }
  CGXFont& SetWeight(LONG nWeight) { m_nWeight = nWeight; m_mask |= fWeight; return *this; }
  LONG GetWeight() const { return m_nWeight; }
  BOOL GetIncludeWeight() const { return (m_mask & fWeight) != 0; }
  CGXFont& SetBold(BOOL b) { return SetWeight(b ? FW_BOLD : FW_NORMAL); }
  BOOL GetBold() const { return m_nWeight >= FW_BOLD; }
  CGXFont& SetFaceName(LPCSTR name) { m_strFace = name; m_mask |= fFace; return *this; }
  const CString& GetFaceName() const { return m_strFace; }
  BOOL GetIncludeFaceName() const { return (m_mask & fFace) != 0; }
  CGXFont& SetItalic(BOOL b) { m_bItalic = b; m_mask |= fItalic; return *this; }
  BOOL GetItalic() const { return m_bItalic; }
  BOOL GetIncludeItalic() const { return (m_mask & fItalic) != 0; }

  BOOL IsEmpty() const { return m_mask == 0; }
  void Free() { *this = CGXFont(); }
  // Merges another font by the style modify rules.
  void ChangeFont(const CGXFont& font, GXModifyType mt);
  bool operator==(const CGXFont& o) const;

 private:
  enum { fSize = 1, fWeight = 2, fFace = 4, fItalic = 8 };
  unsigned m_mask = 0;
  double m_dSize = 10.0;
  LONG m_nWeight = FW_NORMAL;
  BOOL m_bItalic = FALSE;
  CString m_strFace;
};

// The interior attribute of a style: a solid colour.
class CGXBrush {
 public:
  CGXBrush() = default;
  CGXBrush(COLORREF color) : m_color(color) {}
  CGXBrush& SetColor(COLORREF color) { m_color = color; return *this; }
  COLORREF GetColor() const { return m_color; }
  bool operator==(const CGXBrush& o) const { return m_color == o.m_color; }

 private:
  COLORREF m_color = RGB(255, 255, 255);
};
