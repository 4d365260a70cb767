// CTBCommonWnd: the base of every model table. It fixes the record
// operations that the framework calls and adds what many tables share: the
// run mode, a current-cell setter that survives a shrinking table, the
// common unit-change handling, the model-view selection, the column
// services (drop-down columns and name/key lookups) and the deleted-key
// maps with the number conversion.
//
// A model table never writes its own rows when the user edits: it turns
// the edited row into a database record, sends it as a transaction and lets
// the rows change when the database's update buffer comes back
// (UpdateBuffer). The record mechanics themselves are written once, in
// CTBRecordTable<TClass, TRecord>; see README-tables.md.
#pragma once

#include "CTBCommon.h"
#include "framework/CTBColumnServices.h"
#include "framework/CTBDeletedKeyMaps.h"

class CDataBase;
class CView;
class CViewBuff;

class CTBCommonWnd : public CTBCommon {
  DECLARE_DYNAMIC(CTBCommonWnd)
 public:
  CTBCommonWnd();
  ~CTBCommonWnd() override;

  // ---- Run mode ---------------------------------------------------------
  // 0 single table, 1 in a workbook, 2 in a node or member detail view.
  // Only 2 changes behaviour: no append row, no insertion by key, and buffer
  // additions only for what the model view shows.
  void SetTableRunMode(int nMode) { m_nTableRunMode = nMode; }
  int GetTableRunMode() const { return m_nTableRunMode; }

  // ---- Opening ----------------------------------------------------------
  // Binds the table to the database and sets up its grid; the view calls
  // it once after the grid exists. The base only runs the framework set-up.
  virtual void InitTable(CView* pView = nullptr) { CTBCommon::Initialize(); }
  void OnAfterOpen() override;
  // The framework's setter; beyond the last row it retries on the last row,
  // then on the nearest valid cell to the left, then to the right.
  BOOL SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW) override;

  // The model database of the current document; null without a document.
  static CDataBase* GetDB();
  // The document's active database (the one the model view selects in).
  static CDataBase* GetActiveDB();

  // ---- Selection ----------------------------------------------------------
  // Replaces the selected-key array with the given keys.
  void OnChangedSelectionPublic(UINT* pKeys, int nCount) override;
  // A copy of the selected-key array; returns its size.
  int GetSelectedKeys(CArray<UINT>& keys) override;
  // Appends the selected keys to keys, in order.
  void AppendSelectionKeys(CArray<UINT>& keys) const;
  const CArray<UINT>& GetSelectionKeys() const { return m_arrSelKeys; }
  // Shows only the rows of these records.
  virtual void PreFilterRecord(CArray<UINT>& keys);
  // Detail views: hint 5 adds the rows of the keys, hint 6 removes them.
  virtual void UpdateSelInDetail(int nHint, CArray<UINT>& keys) {}

  // ---- Updates -------------------------------------------------------------
  // Applies the update buffer of the database the hint names.
  virtual void UpdateBuffer(CObject* pHint) {}
  // Titles with the new unit labels, every row reread in the new units.
  virtual void UnitChanged();

  // ---- Shared operation bodies -----------------------------------------------
  // A table without cell checks accepts every text.
  BOOL AcceptAnyCellText(const CString& strText, int nColID) { return TRUE; }
  // A table whose rows carry nothing to parse accepts every row.
  BOOL AcceptAnyRowTexts(CStringArray& texts, CArray<int>& colMap, CPtrArray& keys, CPtrArray& records) {
    return TRUE;
  }
  // Cell-edit notifications: the framework's handling, nothing more. A table
  // with dependent cells overrides these and calls them first.
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  void OnEditNotify(ROWCOL nRow, ROWCOL nCol) override { PassGridCellEvent(nRow, nCol); }
  virtual void PassGridCellEvent(ROWCOL nRow, ROWCOL nCol);

  // ---- Sorting ----------------------------------------------------------------
  // A refill that already wrote its rows in the criteria's order is not
  // sorted a second time.
  void MakeItemEx(UINT* pKeys, int nCount, int nFlag) override;
  BOOL SortTable(const CTBSortInfoArray& sortInfo) override;

  // ---- Column services (model database of the current document) --------------
  void SetYesNoColumn(ROWCOL nCol) { CTBColumnServices::SetYesNoColumn(*this, nCol); }
  void SetStorColumn(ROWCOL nCol) { CTBColumnServices::SetStorColumn(*this, GetDB(), nCol); }
  void SetPontNameColumn(ROWCOL nCol) { CTBColumnServices::SetPontNameColumn(*this, GetDB(), nCol); }
  void SetMembNameColumn(ROWCOL nRow, ROWCOL nCol, int nNameType) {
    CTBColumnServices::SetMembNameColumn(*this, GetDB(), nRow, nCol, nNameType);
  }
  void SetStldNameColumn(ROWCOL nCol) { CTBColumnServices::SetStldNameColumn(*this, GetDB(), nCol); }
  void SetPartialStldNameColumn(ROWCOL nCol, int nMask) {
    CTBColumnServices::SetPartialStldNameColumn(*this, GetDB(), nCol, nMask);
  }
  void SetMatlColumn(ROWCOL nCol) { CTBColumnServices::SetMatlColumn(*this, GetDB(), nCol); }
  void SetSectColumn(ROWCOL nCol) { CTBColumnServices::SetSectColumn(*this, GetDB(), nCol); }
  void SetThikColumn(ROWCOL nCol) { CTBColumnServices::SetThikColumn(*this, GetDB(), nCol); }

  static BOOL GetYesNo(LPCSTR pszText) { return CTBColumnServices::GetYesNo(pszText); }
  static CString GetYesNoName(BOOL bFlag) { return CTBColumnServices::GetYesNoName(bFlag); }
  UINT GetStorKey(LPCSTR pszText) { return CTBColumnServices::GetStorKey(GetActiveDB(), pszText); }
  CString GetStorName(UINT nStorKey) { return CTBColumnServices::GetStorName(GetDB(), nStorKey); }
  UINT GetPontNameKey(LPCSTR pszText) {
    return CTBColumnServices::GetNameKey(GetDB(), pszText, CTBColumnServices::kPontNameType);
  }
  CString GetPontNameName(UINT nKey) { return CTBColumnServices::GetNameName(GetDB(), nKey); }
  UINT GetMembNameKey(LPCSTR pszText, int nNameType) {
    return CTBColumnServices::GetNameKey(GetDB(), pszText, nNameType);
  }
  CString GetMembNameName(UINT nKey) { return CTBColumnServices::GetNameName(GetDB(), nKey); }
  UINT GetStldKey(LPCSTR pszText) { return CTBColumnServices::GetStldKey(GetDB(), pszText); }
  CString GetStldName(UINT nKey) { return CTBColumnServices::GetStldName(GetDB(), nKey); }
  UINT GetMatlKey(LPCSTR pszText) { return CTBColumnServices::GetMatlKey(GetDB(), pszText); }
  UINT GetSectKey(LPCSTR pszText) { return CTBColumnServices::GetSectKey(GetDB(), pszText); }
  UINT GetThikKey(LPCSTR pszText) { return CTBColumnServices::GetThikKey(GetDB(), pszText); }
  CString GetMatlName(UINT nKey) { return CTBColumnServices::GetMatlName(GetDB(), nKey); }
  CString GetSectName(UINT nKey) { return CTBColumnServices::GetSectName(GetDB(), nKey); }
  CString GetThikName(UINT nKey) { return CTBColumnServices::GetThikName(GetDB(), nKey); }

  // ---- Deleted-key maps and number conversion -------------------------------
  void MakeDeletedPontMap(const CViewBuff* pBuff) { m_DeletedMaps.MakeDeletedPontMap(pBuff); }
  void MakeDeletedMembMap(const CViewBuff* pBuff) { m_DeletedMaps.MakeDeletedMembMap(pBuff); }
  void RemoveAllDeletedPontMap() { m_DeletedMaps.RemoveAllDeletedPontMap(); }
  void RemoveAllDeletedMembMap() { m_DeletedMaps.RemoveAllDeletedMembMap(); }
  BOOL IsDeletedPont(UINT nKey) const { return m_DeletedMaps.IsDeletedPont(nKey); }
  BOOL IsDeletedMemb(UINT nKey) const { return m_DeletedMaps.IsDeletedMemb(nKey); }
  int GetPontNoByDeletedKey(UINT nKey) const { return m_DeletedMaps.GetPontNoByDeletedKey(nKey); }
  int GetMembNoByDeletedKey(UINT nKey) const { return m_DeletedMaps.GetMembNoByDeletedKey(nKey); }
  int GetDeletedMembKByMbtpK(UINT nMbtpKey) const { return m_DeletedMaps.GetDeletedMembKByMbtpK(nMbtpKey); }
  // A member key as a member-number cell shows it: the member's number, the
  // number the deleted maps keep for a member that has just gone, else "0";
  // empty for key 0.
  CString MembNoText(UINT nMembKey);
  // Its number (never empty) added to out.
  void AppendMembNo(UINT nMembKey, std::string& out);
  // The same for a node key and a node-number cell.
  CString PontNoText(UINT nPontKey);
  // A whole number's text, as "%d" writes it.
  static CString NumberText(int n);
  const CTBDeletedKeyMaps& GetDeletedMaps() const { return m_DeletedMaps; }
  // Rewrites node numbers of a renumbering in the given column (and the
  // second one unless it is -1); FALSE when the buffer renumbers nothing.
  BOOL ConvOldPontNo2NewPontNo(const CViewBuff* pBuff, int nColID, int nColID2 = -1);
  BOOL ConvOldMembNo2NewMembNo(const CViewBuff* pBuff, int nColID);

 protected:
  // Redraw lock held over a bulk change: restores the lock and redraws once
  // when it was clear before.
  class CBulkChange {
   public:
    explicit CBulkChange(CGXGridCore& grid) : m_grid(grid), m_bOld(grid.LockUpdate(TRUE)) {}
    ~CBulkChange() {
      m_grid.LockUpdate(m_bOld);
      if (!m_bOld) m_grid.Redraw();
    }
    CBulkChange(const CBulkChange&) = delete;
    CBulkChange& operator=(const CBulkChange&) = delete;

   private:
    CGXGridCore& m_grid;
    BOOL m_bOld;
  };

  // Set by a loader that wrote the rows already sorted by these criteria.
  void NoteRowsLoadedInOrder(const CTBSortInfoArray& crit);

  int m_nTableRunMode = 0;
  CTBDeletedKeyMaps m_DeletedMaps;
  // Keys of the records selected in the model view.
  CArray<UINT> m_arrSelKeys;

 private:
  BOOL m_bLoadedInOrder = FALSE;
  CTBSortInfoArray m_loadedOrder;
};
