// CBitmapBtnEdit: the Shape cell's control. An edit control with a small
// picture button at the cell's left; the cell's value, the shape name, is
// drawn to the right of the picture. One control per picture: the section
// table registers the 55 of them under the control ids 1 to 55. There are no
// bitmap files here, so the button records the bitmap resource it shows.
#pragma once

#include "gxall.h"

// The pictures: control id -> bitmap resource and its size in pixels.
struct SShapePicture {
  UINT nID;
  UINT nBitmap;
  int nSize;
};

class CBitmapBtnEdit : public CGXEditControl {
  GRID_DECLARE_CONTROL(CBitmapBtnEdit)
 public:
  static constexpr int kButtonWidth = 19;
  static constexpr int kButtonHeight = 19;
  static constexpr int kGap = 3;  // between the cell's left edge and the picture
  static constexpr UINT kFirstID = 1, kLastID = 55;

  CBitmapBtnEdit(CGXGridCore* pGrid, UINT nID);
  ~CBitmapBtnEdit() override;

  // The picture of a control id (null outside 1..55).
  static const SShapePicture* Picture(UINT nID);

  // Layout, as pure functions of the cell rectangle.
  static CRect ButtonRect(const CRect& cell, int w = kButtonWidth, int h = kButtonHeight);
  static CRect TextRect(const CRect& baseText, int w = kButtonWidth);
  static CSize CellSize(CSize base, int w = kButtonWidth);

  CGXBitmapButtonChild* GetButton() const { return m_pButton; }
  int GetButtonWidth() const { return m_nButtonWidth; }
  int GetButtonHeight() const { return m_nButtonHeight; }

  CRect GetCellRect(ROWCOL nRow, ROWCOL nCol, LPRECT rectItem = nullptr, const CGXStyle* pStyle = nullptr) override;
  CSize AddBorders(CSize size, const CGXStyle& style) override;
  void OnInitChildren(ROWCOL nRow, ROWCOL nCol, const CRect& rect) override;
  // The cell only shows its shape: it is never edited in place and a
  // click on the picture does nothing.
  BOOL CanEdit() const override { return FALSE; }
  BOOL OnValidate() override { return TRUE; }
  void OnClickedButton(CGXChild* pChild) override {}

 private:
  CGXBitmapButtonChild* m_pButton = nullptr;  // owned through the children list
  int m_nButtonWidth = kButtonWidth;
  int m_nButtonHeight = kButtonHeight;
};
