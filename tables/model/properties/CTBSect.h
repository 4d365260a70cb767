// CTBSect: the section table, the second worksheet of the property view.
// One row per section: id, name, type, shape picture, description and the
// eighteen properties the database keeps with the section. Sections are
// made and changed in the section editor (a double-click on a row opens
// it); here the user renames and deletes them. The derived columns (Type to
// Perimeter in) are read-only, and a new row is refused.
#pragma once

#include "CSectUtil.h"
#include "framework/CTBRecordTable.h"

class CTBSect : public CTBRecordTable<CClassSect, T_SECT_D> {
  DECLARE_DYNCREATE(CTBSect)
 public:
  enum {
    ID_KEY = 0, ID_NAME, ID_TYPE, ID_SHAPE, ID_DESC, ID_AREA, ID_ASY, ID_ASZ, ID_EY, ID_EZ, ID_WEY, ID_WEZ,
    ID_WPY, ID_WPZ, ID_IX, ID_IY, ID_IZ, ID_CWP, ID_IY_R, ID_IZ_R, ID_IP, ID_PERI_OUT, ID_PERI_IN, ID_COUNT
  };

  CTBSect();
  ~CTBSect() override;

  static void PrefInfo(CArray<STBPrefItem>* pItems);

  // The shape control id a section's Shape cell names: 1 (no picture) for
  // a shape its list does not hold.
  static UINT ShapeControlOf(const T_SECT_D& rec);
  // Index-to-id maps of the three shape lists; 1 outside a map.
  static UINT RegularShapeControl(int nIndex);
  static UINT SrcShapeControl(int nIndex);
  static UINT CombinedShapeControl(int nIndex);

  // The Shape cell of a row: its control and the shape name. The caller's
  // redraw lock is left as it was.
  void SetShapeCell(ROWCOL nRow, const T_SECT_D& rec);
  // The 55 shape controls under the ids 1 to 55 (the grid owns them).
  void RegisterShapeControls();

  BOOL AddRecord(ROWCOL nRow) override;
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override;
  // A paste that reaches below the last section would add sections: it is
  // refused whole, with the message.
  BOOL PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) override;
  BOOL ValidateCellText(const CString& strText, int nColID) override;
  BOOL ReconvertRowUnits(ROWCOL nRow, CStringArray& texts) override;
  BOOL OnLButtonDblClkRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) override;

 protected:
  void OnInitColumns() override;
  void OnRecordRowWritten(ROWCOL nRow, UINT nKey, const T_SECT_D& rec) override { SetShapeCell(nRow, rec); }
  BOOL PastedRecordsKeepTheirKeys() override { return FALSE; }
};
