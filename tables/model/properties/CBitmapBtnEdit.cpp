#include "tables/model/properties/CBitmapBtnEdit.h"

#include <algorithm>

GRID_IMPLEMENT_CONTROL(CBitmapBtnEdit, CGXEditControl)

namespace {

// Ids 1 to 55 in order: the module's bitmap resource of each and its size.
constexpr SShapePicture kPictures_CBitmapBtnEdit[] = {
    {1, 19110, 19},  {2, 19086, 19},  {3, 19087, 19},  {4, 19088, 19},  {5, 19089, 19},  {6, 19090, 19},
    {7, 19091, 19},  {8, 19092, 19},  {9, 19093, 19},  {10, 19094, 19}, {11, 19095, 19}, {12, 19096, 19},
    {13, 19097, 19}, {14, 19098, 19}, {15, 19099, 19}, {16, 19144, 25}, {17, 19145, 25}, {18, 19146, 25},
    {19, 19148, 25}, {20, 19147, 25}, {21, 19149, 25}, {22, 19150, 25}, {23, 19151, 25}, {24, 19152, 25},
    {25, 19153, 25}, {26, 19108, 19}, {27, 19102, 19}, {28, 19103, 19}, {29, 19104, 19}, {30, 19105, 19},
    {31, 19109, 19}, {32, 19085, 19}, {33, 19112, 19}, {34, 19121, 19}, {35, 19122, 19}, {36, 19113, 19},
    {37, 19114, 19}, {38, 19115, 19}, {39, 19116, 19}, {40, 19117, 19}, {41, 19118, 19}, {42, 19119, 19},
    {43, 19120, 19}, {44, 19132, 19}, {45, 19133, 19}, {46, 19123, 19}, {47, 19124, 19}, {48, 19125, 19},
    {49, 19126, 19}, {50, 19127, 19}, {51, 19128, 19}, {52, 19129, 19}, {53, 19130, 19}, {54, 19131, 19},
    {55, 19164, 19},
};
static_assert(std::size(kPictures_CBitmapBtnEdit) == CBitmapBtnEdit::kLastID);

}  // namespace

CBitmapBtnEdit::CBitmapBtnEdit(CGXGridCore* pGrid, UINT nID) : CGXEditControl(pGrid, nID) {
  m_pButton = new CGXBitmapButtonChild(this);
  AddChild(m_pButton);
  const SShapePicture* p = Picture(nID);
  m_pButton->LoadBitmaps(p ? p->nBitmap : 0, 0, 0);
}

CBitmapBtnEdit::~CBitmapBtnEdit() = default;

const SShapePicture* CBitmapBtnEdit::Picture(UINT nID) {
  return nID >= kFirstID && nID <= kLastID ? &kPictures_CBitmapBtnEdit[nID - kFirstID] : nullptr;
}

CRect CBitmapBtnEdit::ButtonRect(const CRect& cell, int w, int h) {
  const int offset = std::max(0, cell.Height() - h) / 2;
  CRect r(cell.left + kGap, cell.top + offset, cell.left + kGap + w, cell.top + offset + h);
  // Cut to the cell.
  r.left = std::max(r.left, cell.left);
  r.top = std::max(r.top, cell.top);
  r.right = std::min(r.right, cell.right);
  r.bottom = std::min(r.bottom, cell.bottom);
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

CRect CBitmapBtnEdit::TextRect(const CRect& baseText, int w) {
  CRect r = baseText;
  r.left += w + kGap;
  return r;
}

CSize CBitmapBtnEdit::CellSize(CSize base, int w) { return CSize(base.cx + w + kGap, base.cy); }

CRect CBitmapBtnEdit::GetCellRect(ROWCOL nRow, ROWCOL nCol, LPRECT rectItem, const CGXStyle* pStyle) {
  return TextRect(CGXEditControl::GetCellRect(nRow, nCol, rectItem, pStyle), m_nButtonWidth);
}

CSize CBitmapBtnEdit::AddBorders(CSize size, const CGXStyle& style) {
  return CGXEditControl::AddBorders(CellSize(size, m_nButtonWidth), style);
}

void CBitmapBtnEdit::OnInitChildren(ROWCOL, ROWCOL, const CRect& rect) {
  m_pButton->SetRect(ButtonRect(rect, m_nButtonWidth, m_nButtonHeight));
}
