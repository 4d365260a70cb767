// Cell controls. One control object per control id serves every cell whose
// composed style names that id; the grid binds it to the current cell with
// Init. While the current cell is being edited the control holds the
// pending text, which reaches the cell only when the edit is stored.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CObject.h"
#include "CString.h"
#include "gxtypes.h"

class CGXGridCore;
class CGXStyle;
class CGXControl;
class CDC;

// Control-class records are runtime classes.
#define GRID_DECLARE_CONTROL(class_name) DECLARE_DYNAMIC(class_name)
#define GRID_IMPLEMENT_CONTROL(class_name, base_class_name) IMPLEMENT_DYNAMIC(class_name, base_class_name)

// A child of a control (a small button drawn inside the cell).
class CGXChild {
 public:
  explicit CGXChild(CGXControl* pComposite) : m_pComposite(pComposite) {}
  virtual ~CGXChild() = default;
  CGXControl* GetComposite() const { return m_pComposite; }
  virtual void SetRect(const CRect& rect) { m_rect = rect; }
  const CRect& GetRect() const { return m_rect; }
  virtual void Draw(CDC* pDC, BOOL bActive) {}

 protected:
  CGXControl* m_pComposite;
  CRect m_rect;
};

// A child button showing a bitmap resource (recorded by id).
class CGXBitmapButtonChild : public CGXChild {
 public:
  using CGXChild::CGXChild;
  BOOL LoadBitmaps(UINT nIDBitmap, UINT nIDBitmapSel = 0, UINT nIDBitmapFocus = 0) {
    m_nIDBitmap = nIDBitmap; m_nIDBitmapSel = nIDBitmapSel; m_nIDBitmapFocus = nIDBitmapFocus;
    return TRUE;
  }
  UINT GetBitmapID() const { return m_nIDBitmap; }
  UINT m_nIDBitmap = 0, m_nIDBitmapSel = 0, m_nIDBitmapFocus = 0;
};

class CGXControl : public CObject {
  GRID_DECLARE_CONTROL(CGXControl)
 public:
  // What a control does with input; the grid's event order depends on it.
  enum Kind { kindStatic, kindEdit, kindList, kindCheckBox, kindPushButton };

  CGXControl(CGXGridCore* pGrid, UINT nID = 0);
  ~CGXControl() override;
  CGXControl(const CGXControl&) = delete;
  CGXControl& operator=(const CGXControl&) = delete;

  CGXGridCore* Grid() const { return m_pGrid; }
  CGXGridCore* GetGrid() const { return m_pGrid; }
  UINT GetID() const { return m_nID; }
  virtual Kind GetKind() const { return kindStatic; }
  // Whether the user can change the cell through this control.
  virtual BOOL CanEdit() const { return GetKind() != kindStatic && GetKind() != kindPushButton; }

  // Binding to a cell: loads the stored text, inactive, unmodified.
  virtual void Init(ROWCOL nRow, ROWCOL nCol);
  BOOL IsInit() const { return m_nRow != 0 || m_nCol != 0; }
  BOOL IsInit(ROWCOL nRow, ROWCOL nCol) const { return m_nRow == nRow && m_nCol == nCol && IsInit(); }
  void Unbind() { m_nRow = m_nCol = 0; m_bActive = m_bModify = FALSE; m_strText.Empty(); }
  ROWCOL m_nRow = 0, m_nCol = 0;

  // Active: an edit is under way on the bound cell.
  virtual BOOL IsActive() { return m_bActive; }
  virtual void SetActive(BOOL bActive) { m_bActive = bActive; }
  virtual BOOL GetModify() { return m_bModify; }
  virtual void SetModify(BOOL bModified) { m_bModify = bModified; }

  // The control's text (the pending text while editing).
  virtual void SetValue(LPCSTR pszRawValue) { m_strText = pszRawValue ? pszRawValue : ""; }
  virtual BOOL GetValue(CString& strResult) { strResult = m_strText; return TRUE; }
  virtual BOOL GetCurrentText(CString& strResult) { strResult = m_strText; return TRUE; }
  virtual void SetCurrentText(const CString& str) { m_strText = str; }
  const CString& GetText() const { return m_strText; }
  // Reloads the text from the bound cell and ends the edit.
  virtual void Reset();
  // Writes the pending text into the bound cell; FALSE when refused.
  virtual BOOL Store();
  // Yes/no query of the control interface: whether the pending text is
  // acceptable.
  virtual BOOL OnValidate() { return TRUE; }

  // The displayed text of a value under this control and style.
  virtual BOOL GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCSTR pszRawValue,
                              const CGXStyle& style);
  // The same text of the value raw, appended to out: printing and export
  // make every cell's text into one buffer. A control that overrides
  // GetControlText overrides this too.
  virtual void AppendControlText(std::string& out, ROWCOL nRow, ROWCOL nCol, std::string_view raw,
                                 const CGXStyle& style);
  // Whether the text of a value under style follows from its number alone
  // (its "%.15g" text formatted): then AppendControlNumber writes it from
  // the number. A control that overrides AppendControlText answers FALSE.
  virtual BOOL TakesNumbers(const CGXStyle& style);
  // What AppendControlText appends for the "%.15g" text of d, made from d
  // (GXAppendFormattedNumber); FALSE, with nothing appended, when the
  // caller must format the text instead.
  static BOOL AppendControlNumber(std::string& out, double d, const CGXStyle& style);

  // Layout. The text rectangle of a cell, the cell size with borders and the
  // placement of the children.
  virtual CRect GetCellRect(ROWCOL nRow, ROWCOL nCol, LPRECT rectItem = nullptr, const CGXStyle* pStyle = nullptr);
  virtual CSize AddBorders(CSize size, const CGXStyle& style) { return size; }
  virtual void OnInitChildren(ROWCOL nRow, ROWCOL nCol, const CRect& rect) {}
  // Notification of a child button click.
  virtual void OnClickedButton(CGXChild* pChild) {}
  virtual void Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
                    const CGXStyle* pStandardStyle) {}

  // Children are owned by the control.
  void AddChild(CGXChild* pChild) { m_children.push_back(pChild); }
  int GetCount() const { return (int)m_children.size(); }
  CGXChild* GetChild(int i) const { return m_children.at((size_t)i); }

 protected:
  CGXGridCore* m_pGrid;
  UINT m_nID;
  BOOL m_bActive = FALSE;
  BOOL m_bModify = FALSE;
  CString m_strText;
  std::vector<CGXChild*> m_children;
};

// Static text (52513): shown, never edited.
class CGXStatic : public CGXControl {
  GRID_DECLARE_CONTROL(CGXStatic)
 public:
  CGXStatic(CGXGridCore* pGrid, UINT nID = GX_IDS_CTRL_STATIC) : CGXControl(pGrid, nID) {}
};

// Header cells (52520): static.
class CGXHeader : public CGXStatic {
  GRID_DECLARE_CONTROL(CGXHeader)
 public:
  CGXHeader(CGXGridCore* pGrid, UINT nID = GX_IDS_CTRL_HEADER) : CGXStatic(pGrid, nID) {}
};

// Edit cell (52512).
class CGXEditControl : public CGXStatic {
  GRID_DECLARE_CONTROL(CGXEditControl)
 public:
  CGXEditControl(CGXGridCore* pGrid, UINT nID = GX_IDS_CTRL_EDIT) : CGXStatic(pGrid, nID) {}
  Kind GetKind() const override { return kindEdit; }
};

// Drop-down list without free text (52541). The choice list holds one item
// per line ("\n" separated, an empty trailing item ignored); an item may
// hold tab-separated columns. With user attribute 51028 (key column) and
// 51029 (text column) the cell stores the key column and shows the text
// column of the item whose key equals the value.
class CGXComboBox : public CGXEditControl {
  GRID_DECLARE_CONTROL(CGXComboBox)
 public:
  CGXComboBox(CGXGridCore* pGrid, UINT nID = GX_IDS_CTRL_CBS_DROPDOWNLIST) : CGXEditControl(pGrid, nID) {}
  Kind GetKind() const override { return kindList; }
  BOOL GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCSTR pszRawValue,
                      const CGXStyle& style) override;
  void AppendControlText(std::string& out, ROWCOL nRow, ROWCOL nCol, std::string_view raw,
                         const CGXStyle& style) override;
  BOOL TakesNumbers(const CGXStyle&) override { return FALSE; }
  // The value a choice of item i stores (the key column, or the whole item).
  static CString GetItemValue(const CGXStyle& style, int nItem);
  // Splits a choice list into items.
  static void SplitChoiceList(const CString& list, std::vector<CString>& items);
  // Column nCol (0-based) of a tab-separated item.
  static CString GetItemColumn(const CString& item, int nCol);

 private:
  // The shown column of the first item whose key column reads key (key
  // itself when none does). Long lists are looked up through an index made
  // once per shared list text and pair of columns, so showing a column of
  // cells that share a list of thousands of items stays linear.
  std::string_view ShownText(const CGXStyle& style, std::string_view key, int keyCol, int textCol);
  // The text shown for raw under the style's list columns.
  std::string_view Shown(const CGXStyle& style, std::string_view raw);
  struct ListIndex {
    std::shared_ptr<const CString> pList;
    int keyCol = -1, textCol = -1;
    std::unordered_map<std::string_view, std::string_view> textOf;
  };
  ListIndex m_index[4];
  size_t m_nNextIndex = 0;
};

// Check box (52523): values "1" and "0".
class CGXCheckBox : public CGXControl {
  GRID_DECLARE_CONTROL(CGXCheckBox)
 public:
  CGXCheckBox(CGXGridCore* pGrid, UINT nID = GX_IDS_CTRL_CHECKBOX) : CGXControl(pGrid, nID) {}
  Kind GetKind() const override { return kindCheckBox; }
};

// Push button (52514): the caption is the style's choice list; a click
// raises the grid's button notification and changes nothing.
class CGXPushbutton : public CGXControl {
  GRID_DECLARE_CONTROL(CGXPushbutton)
 public:
  CGXPushbutton(CGXGridCore* pGrid, UINT nID = GX_IDS_CTRL_PUSHBTN) : CGXControl(pGrid, nID) {}
  Kind GetKind() const override { return kindPushButton; }
  BOOL GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCSTR pszRawValue,
                      const CGXStyle& style) override;
  void AppendControlText(std::string& out, ROWCOL nRow, ROWCOL nCol, std::string_view raw,
                         const CGXStyle& style) override;
  BOOL TakesNumbers(const CGXStyle&) override { return FALSE; }
};
