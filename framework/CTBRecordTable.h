// CTBRecordTable<TClass, TRecord>: the record mechanics of a model table,
// written once. A concrete table gives a column table (one row per column:
// title, value kind, unit, flags, default preference, reader, writer) and a
// few settings; this template turns them into every operation the framework
// calls: reading and writing rows, the add / modify / delete / paste
// transactions, row and cell validation, filling, unit reconversion, the
// update-buffer walk and the detail-view selection.
//
// Rows are kept in the order of the table's sort criteria. A record's row is
// found by the texts its writer makes for the sort columns, so every writer
// reads the database's current values (see README-tables.md).
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "CClassStor.h"
#include "CDBDoc.h"
#include "CMsgDll.h"
#include "framework/CTBCommonWnd.h"
#include "framework/CTBTableRegistration.h"
#include "DB_CDataBase.h"
#include "framework/TBCellText.h"
#include "framework/TBColumnDef.h"
#include "TBTextUtil.h"

template <class TClass, class TRecord>
class CTBRecordTable : public CTBCommonWnd {
 public:
  typedef CTBRecordTable<TClass, TRecord> TableBase;
  typedef TRecord Record;

  // Reader: parses one cell text (a formula already turned into its value)
  // into the key or a field. Writer: the text of one cell (empty buffer in).
  typedef void (*Reader)(TableBase& t, const CString& strText, UINT& nKey, TRecord& rec);
  typedef void (*Writer)(TableBase& t, UINT nKey, const TRecord& rec, std::string& out);

  struct Column {
    const char* pszTitle;  // message key, or the text with TBC_TITLE_TEXT
    int nKind;             // 1 integer, 2 real, 3 text
    const int* pUnit;      // unit code (of the record's unit descriptor), null for none
    unsigned nFlags;       // TBC_...
    STBColPref pref;
    Reader pfnRead;        // null: the column is not read back
    Writer pfnWrite;
    int nFormat = -1;      // grid number format at start, -1 none
    int nPlaces = -1;      // decimal places at start, -1 none
  };

  // What the model view must show for a buffer addition to appear in run
  // mode 2.
  enum ViewKey { VIEW_ANY = 0, VIEW_NODE = 1, VIEW_MEMBER = 2 };
  enum NewKey { NEWKEY_OWN = 0, NEWKEY_NONE = 1 };

  struct Setup {
    CTBTableRegistration* pReg;  // registered name and default cell texts
    const Column* pCols;
    int nCols;
    const STBSortDef* pSort;
    int nSort;
    int nHeaderHeight;           // height of row 0, 0 to keep the default
    BOOL bAppendRow;
    BOOL bInsertByKey;
    ViewKey nViewKey;
    NewKey nNewKey;
  };

  explicit CTBRecordTable(const Setup& setup) : m_setup(setup) {
    for (int id = 0; id < m_setup.nCols; ++id) {
      const Column& c = m_setup.pCols[id];
      CString title = (c.nFlags & TBC_TITLE_TEXT) ? CString(c.pszTitle) : CMsgDll::LoadStr(c.pszTitle);
      AddColInfo(title, c.nKind, c.pUnit ? *c.pUnit : 0);
    }
    AddKeyColID(0);
  }

  // The preference callback body: one item per column.
  static void AppendPrefItems(const Column* pCols, int nCols, CArray<STBPrefItem>* pItems) {
    for (int i = 0; pItems && i < nCols; ++i) pItems->Add(pCols[i].pref.Item());
  }

  // ---- Database ---------------------------------------------------------
  // The table object of the current document's model database.
  TClass* Class() {
    CDataBase* pDB = GetDB();
    if (pDB != m_pBoundDB) {
      m_pBoundDB = pDB;
      m_pClass = pDB ? dynamic_cast<TClass*>(pDB->GetClass(TClass::m_nClassID)) : nullptr;
    }
    return m_pClass;
  }
  const Column& GetColumnDef(int nColID) const { return m_setup.pCols[nColID]; }
  int GetColumnDefCount() const { return m_setup.nCols; }

  // ---- Values the writers share --------------------------------------------
  // Story name and top level, remembered while a bulk write is under way.
  const CString& StoryName(UINT nStorKey) {
    if (!m_bBulk) return m_strStoryTmp = GetStorName(nStorKey);
    return Story(nStorKey).name;
  }
  double StoryTopLevel(UINT nStorKey) {
    if (!m_bBulk) return TopLevelOf(nStorKey);
    return Story(nStorKey).level;
  }
  // TRUE while the rows being written come straight from the database (a
  // full load): writers may use the record instead of reading it again.
  BOOL IsWritingStored() const { return m_bWritingStored; }

  // ---- Column helpers for the column tables ---------------------------------
  static void ReadKey(TableBase&, const CString& s, UINT& nKey, TRecord&) { nKey = (UINT)std::atol(s); }
  // "%d" of the key; empty for key 0.
  static void WriteKey(TableBase&, UINT nKey, const TRecord&, std::string& out) {
    if (nKey) TBCellText::Int32(out, (int)nKey);
  }
  template <auto M>
  static void ReadInt(TableBase&, const CString& s, UINT&, TRecord& r) {
    r.*M = static_cast<std::remove_reference_t<decltype(r.*M)>>(std::atol(s));
  }
  template <auto M>
  static void WriteInt(TableBase&, UINT, const TRecord& r, std::string& out) {
    TBCellText::Int32(out, (int)(r.*M));
  }
  // A cell that still shows the text of the value the record already holds
  // keeps that value: "%.15g" does not round-trip every double, and an edit
  // of one column must not nudge the others.
  template <auto M>
  static void ReadReal(TableBase&, const CString& s, UINT&, TRecord& r) {
    if (TBCellText::Shows(s.str(), r.*M)) return;
    r.*M = std::atof(s);
  }
  template <auto M>
  static void WriteReal(TableBase&, UINT, const TRecord& r, std::string& out) {
    TBCellText::Real(out, r.*M);
  }
  template <auto M>
  static void ReadStory(TableBase& t, const CString& s, UINT&, TRecord& r) {
    r.*M = t.GetStorKey(s);
  }
  template <auto M>
  static void WriteStory(TableBase& t, UINT, const TRecord& r, std::string& out) {
    out = t.StoryName(r.*M).str();
  }
  template <auto M>
  static void WriteStoryLevel(TableBase& t, UINT, const TRecord& r, std::string& out) {
    TBCellText::Real(out, t.StoryTopLevel(r.*M));
  }

  // ---- Opening ----------------------------------------------------------------
  void InitTable(CView* pView = nullptr) override {
    Class();
    CTBCommon::Initialize();
    CBulkChange bulk(*this);
    BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
    CGXStyle standard;
    standard.SetFont(CGXFont().SetSize(10));
    ChangeStandardStyle(standard, gxOverride, GX_NOREDRAW);
    if (m_setup.nHeaderHeight > 0) SetRowHeight(0, 0, m_setup.nHeaderHeight, nullptr, GX_NOREDRAW);
    ApplyColumnStyles();
    OnInitColumns();
    EnableInsertRowByPressingKey(m_setup.bInsertByKey);
    EnableAppendRow(m_setup.bAppendRow);
    ClearSortInfo();
    for (int i = 0; i < m_setup.nSort; ++i)
      AddSortInfo(m_setup.pSort[i].nColID, m_setup.pSort[i].nSortType, m_setup.pSort[i].nSortOrder);
    SetTableName(RegisteredName());
    ApplyPreference();
    GetParam()->SetLockReadOnly(bOldRO);
  }
  CString RegisteredName() const {
    if (!m_setup.pReg) return CString();
    if (!m_setup.pReg->GetTableName().IsEmpty()) return m_setup.pReg->GetTableName();
    return m_setup.pReg->GetRequestedName();
  }

  // ---- Rows ---------------------------------------------------------------------
  // Reads a grid row into key and record (formulas turned into values).
  // The record starts as pBase (the stored record a modification replaces,
  // so fields that no column shows are kept), else initialised.
  void ReadRecordRow(ROWCOL nRow, UINT& nKey, TRecord& rec, const TRecord* pBase = nullptr) {
    nKey = 0;
    if (pBase) rec = *pBase;
    else rec.Initialize();
    for (int id = 0; id < m_setup.nCols; ++id) {
      const Column& c = m_setup.pCols[id];
      ROWCOL col;
      if (!c.pfnRead || !GetColumnNoFor(id, col)) continue;
      CString text = GetValueRowCol(nRow, col);
      ConvertFormulaToValue(text);
      c.pfnRead(*this, text, nKey, rec);
    }
  }
  // Writes a record into a grid row: numbers as numbers, texts as texts.
  void WriteRecordRow(ROWCOL nRow, UINT nKey, const TRecord& rec) {
    for (int id = 0; id < m_setup.nCols; ++id) {
      ROWCOL col;
      if (GetColumnNoFor(id, col)) WriteCell(nRow, col, id, nKey, rec);
    }
  }
  // The writer's texts of the record for the table's sort criteria.
  void GetRecordSortTexts(UINT nKey, const TRecord& rec, CStringArray& out) {
    CTBSortInfoArray crit;
    GetEffectiveSortInfo(crit);
    out.RemoveAll();
    for (const CTBSortInfo& si : crit) {
      m_buf.clear();
      if (si.m_nColID >= 0 && si.m_nColID < m_setup.nCols && m_setup.pCols[si.m_nColID].pfnWrite)
        m_setup.pCols[si.m_nColID].pfnWrite(*this, nKey, rec, m_buf);
      out.Add(CString(m_buf));
    }
  }
  // Inserts the record's row at its sorted place.
  // A key has one row at most: a record already shown is not added again
  // (a selection hint repeated for a listed node, say).
  void InsertRecordRow(UINT nKey, const TRecord& rec) {
    CStringArray texts;
    GetRecordSortTexts(nKey, rec, texts);
    ROWCOL nRow = 0;
    BOOL bKeyShown = FALSE;
    FindRowOf(nKey, texts, nRow, &bKeyShown);
    if (bKeyShown) return;
    if (InsertRecord(nRow)) WriteRecordRow(nRow, nKey, rec);
  }
  // The rows of selected records found through their sort texts, so marking
  // a selection costs a search per selected key instead of a pass over every
  // row. While a row is in edit its texts may not be in order: walk then.
  BOOL FindRowsOfKeys(const CArray<UINT>& keys, std::vector<ROWCOL>& rows) override {
    if (!Class() || IsRowInEdit()) return FALSE;
    rows.clear();
    CTBSortInfoArray crit;
    GetEffectiveSortInfo(crit);
    const ROWCOL nLast = GetRecordRowCount();
    CStringArray texts;
    std::vector<CString> want, got;
    for (UINT nKey : keys) {
      const TRecord* p = Class()->Find(nKey);
      if (!p) continue;
      GetRecordSortTexts(nKey, *p, texts);
      ROWCOL nRow = 0;
      if (!FindRecordByKey(texts, nRow)) continue;
      // Records that sort alike stand side by side; the key tells them apart.
      want.assign(texts.begin(), texts.end());
      std::string key;
      TBCellText::Int32(key, (int)nKey);
      for (ROWCOL r = nRow; r <= nLast; ++r) {
        GetSortTextsOfRow(r, crit, got);
        if (CompareSortTexts(got, want, crit) != 0) break;
        if (GetKeyStringBeforeEdit(r).str() == key) {
          rows.push_back(r);
          break;
        }
      }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return TRUE;
  }

  // Removes the record's row; nothing when it is not shown.
  void RemoveRecordRow(UINT nKey, const TRecord& rec) {
    CStringArray texts;
    GetRecordSortTexts(nKey, rec, texts);
    ROWCOL nRow = 0;
    if (FindRowOf(nKey, texts, nRow)) DeleteRecord(nRow);
  }
  // The row of the old image takes the new image: rewritten in place when
  // the new image sorts to the same place, else removed and inserted anew.
  void ReplaceRecordRow(UINT nOldKey, const TRecord& oldRec, UINT nNewKey, const TRecord& newRec, BOOL bShowNew) {
    CStringArray oldTexts;
    GetRecordSortTexts(nOldKey, oldRec, oldTexts);
    ROWCOL nRow = 0;
    BOOL bFound = FindRowOf(nOldKey, oldTexts, nRow);
    if (!bShowNew) {
      if (bFound) DeleteRecord(nRow);
      return;
    }
    CStringArray newTexts;
    GetRecordSortTexts(nNewKey, newRec, newTexts);
    if (bFound && FitsAt(nRow, newTexts)) {
      WriteRecordRow(nRow, nNewKey, newRec);
      return;
    }
    if (bFound) DeleteRecord(nRow);
    InsertRecordRow(nNewKey, newRec);
  }

  // ---- Record operations ------------------------------------------------------------
  BOOL AddRecord(ROWCOL nRow) override {
    if (!CanSaveData() || !Class()) return FALSE;
    UINT nKey;
    TRecord rec;
    ReadRecordRow(nRow, nKey, rec);
    return Class()->TR_Add(nKey, rec);
  }
  BOOL ModifyRecord(ROWCOL nRow) override {
    if (!CanSaveData() || !Class()) return FALSE;
    UINT nOldKey = (UINT)std::atol(GetKeyTextBeforeEdit(nRow));
    UINT nKey;
    TRecord rec;
    ReadRecordRow(nRow, nKey, rec, Class()->Find(nOldKey));
    return Class()->TR_Modify(nOldKey, nKey, rec);
  }
  BOOL DeleteRecordOfRow(ROWCOL nRow) override {
    if (!Class()) return FALSE;
    UINT nKey;
    TRecord rec;
    ReadRecordRow(nRow, nKey, rec);
    return Class()->TR_Del(nKey);
  }
  BOOL DeleteRecords(CRowColArray& rows) override {
    if (rows.GetSize() == 0) return TRUE;
    if (!Class()) return FALSE;
    CArray<UINT, UINT> keys;
    for (ROWCOL r : rows) keys.Add((UINT)std::atol(GetKeyTextBeforeEdit(r)));
    return Class()->TR_Del(keys);
  }
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override {
    if (!Class()) return FALSE;
    CArray<UINT, UINT> k;
    CArray<TRecord> r;
    for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i) {
      k.Add(*static_cast<UINT*>(keys[i]));
      r.Add(*static_cast<TRecord*>(records[i]));
    }
    return Class()->TR_Add(k, r);
  }
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override {
    if (!Class()) return FALSE;
    CArray<UINT, UINT> olds, news;
    CArray<TRecord> r;
    for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i) {
      olds.Add(i < oldKeyTexts.GetSize() ? (UINT)std::atol(oldKeyTexts[i]) : 0);
      news.Add(*static_cast<UINT*>(keys[i]));
      r.Add(*static_cast<TRecord*>(records[i]));
    }
    return Class()->TR_Modify(olds, news, r);
  }
  CString GetNewKeyText() override {
    CString s;
    if (m_setup.nNewKey == NEWKEY_OWN && Class()) s.Format("%d", (int)Class()->GetNewKey());
    return s;
  }
  // Element i of the default texts; a table that numbers its own records
  // gets the next free number for the number column (i = 0).
  CString GetDefaultColText(int nIndex) override {
    if constexpr (requires(TClass& c) { c.GetNewNo(); }) {
      if (nIndex == 0 && Class()) {
        CString s;
        s.Format("%d", (int)Class()->GetNewNo());
        return s;
      }
    }
    return m_setup.pReg ? m_setup.pReg->GetDefaultColText(nIndex) : CString();
  }
  CStringArray* GetDefaultColTexts() override { return m_setup.pReg ? m_setup.pReg->GetDefaultColTexts() : nullptr; }

  BOOL ParseNewRecord(CStringArray& texts, CArray<int>& colMap, CPtrArray& keys, CPtrArray& records) override {
    UINT* pKey = new UINT(0);
    TRecord* pRec = new TRecord();
    pRec->Initialize();
    keys.Add(pKey);
    records.Add(pRec);
    return ParseRowTexts(texts, colMap, *pKey, *pRec);
  }
  int FreeParsedRecords(CPtrArray& keys, CPtrArray& records) override {
    for (void* p : keys) delete static_cast<UINT*>(p);
    for (void* p : records) delete static_cast<TRecord*>(p);
    return keys.GetSize();
  }
  // Validates the texts, then runs every reader in column-id order. A row
  // naming a stored record starts from it, so unshown fields are kept.
  virtual BOOL ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, TRecord& rec) {
    if (!ValidateRowTexts(texts, colMap)) return FALSE;
    if (m_setup.nCols > 0 && m_setup.pCols[0].pfnRead && Class()) {
      CString keyText = TextAt(texts, colMap, 0);
      ConvertFormulaToValue(keyText);
      UINT nStored = 0;
      m_setup.pCols[0].pfnRead(*this, keyText, nStored, rec);
      if (const TRecord* p = Class()->Find(nStored)) rec = *p;
    }
    for (int id = 0; id < m_setup.nCols; ++id) {
      const Column& c = m_setup.pCols[id];
      if (!c.pfnRead) continue;
      CString text = TextAt(texts, colMap, id);
      ConvertFormulaToValue(text);
      c.pfnRead(*this, text, nKey, rec);
    }
    return TRUE;
  }
  // Every required column must have a text (one line per empty column:
  // its title and the not-entered text); given texts must pass the cell
  // check.
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override {
    return CheckRowTexts(texts, colMap, m_setup.nCols, [this](int id) {
      return (m_setup.pCols[id].nFlags & TBC_REQUIRED) ? TextCheck::Required : TextCheck::Skip;
    });
  }
  BOOL ValidateCellText(const CString& strText, int nColID) override {
    if (nColID < 0 || nColID >= m_setup.nCols) return FALSE;
    unsigned f = m_setup.pCols[nColID].nFlags;
    if (!(f & (TBC_CHECK_LONG | TBC_CHECK_DOUBLE))) return TRUE;
    CString text = strText;
    ConvertFormulaToValue(text);
    int nErr = 0;
    if (f & TBC_CHECK_LONG) return IsValidLongNumber(text, nErr) ? TRUE : InvalidLongNumber(nErr);
    return IsValidDoubleNumber(text, nErr) ? TRUE : InvalidDoubleNumber(nErr);
  }

  // ---- Filling -------------------------------------------------------------------------
  int GetRecordCount() override { return Class() ? Class()->GetCount() : 0; }

  // Every record, in key order, then placed in the order of the sort
  // criteria: the sort texts are taken while the rows are written, and only
  // a table whose key order is not already its sort order writes its rows a
  // second time. The framework's sort then has nothing left to do.
  void LoadAllRecords(int nCount, CArray<int>& colMap) override {
    TClass* pClass = Class();
    if (!pClass) return;
    BulkScope bulk(*this, TRUE);
    const auto& recs = pClass->GetRecords();
    std::vector<const typename std::decay_t<decltype(recs)>::value_type*> items;
    items.reserve(recs.size());
    for (const auto& kv : recs) items.push_back(&kv);
    if ((int)items.size() > nCount) items.resize((size_t)std::max(0, nCount));
    std::vector<ROWCOL> cols = GridColumns(colMap);
    SortKeys keys(m_SortInfo, m_setup.nCols, items.size());
    ROWCOL nRow = 0;
    for (const auto* p : items) {
      ++nRow;
      for (int id = 0; id < m_setup.nCols; ++id) {
        if (!cols[(size_t)id]) continue;
        WriteCell(nRow, cols[(size_t)id], id, p->first, p->second);
        keys.Capture(nRow - 1, id, m_buf);
      }
    }
    if (m_SortInfo.IsEmpty()) return;
    std::vector<size_t> order;
    if (keys.Order(order)) {
      nRow = 0;
      for (size_t i : order) {
        ++nRow;
        for (int id = 0; id < m_setup.nCols; ++id)
          if (cols[(size_t)id]) WriteCell(nRow, cols[(size_t)id], id, items[i]->first, items[i]->second);
      }
    }
    NoteRowsLoadedInOrder(m_SortInfo);
  }
  // The records of the keys, in the given order; a key that no longer
  // exists is skipped (its row is not made).
  void LoadRecordsByKeys(int nCount, UINT* pKeys, CArray<int>& colMap) override {
    TClass* pClass = Class();
    if (!pClass) return;
    BulkScope bulk(*this, TRUE);
    std::vector<ROWCOL> cols = GridColumns(colMap);
    ROWCOL nRow = 0;
    for (int i = 0; i < nCount; ++i) {
      const TRecord* p = pClass->Find(pKeys[i]);
      if (!p) continue;
      ++nRow;
      for (int id = 0; id < m_setup.nCols; ++id)
        if (cols[(size_t)id]) WriteCell(nRow, cols[(size_t)id], id, pKeys[i], *p);
    }
    ROWCOL nRecords = GetRecordRowCount();
    if (nRow < nRecords) RemoveRows(nRow + 1, nRecords, GX_NOREDRAW);
  }
  // texts are indexed by column id: read, converted from the previous unit
  // system, written back.
  BOOL ReconvertRowUnits(ROWCOL nRow, CStringArray& texts) override {
    UINT nKey = 0;
    CDataT<TRecord> data;
    data.m_Data.Initialize();
    for (int id = 0; id < m_setup.nCols && id < texts.GetSize(); ++id) {
      if (!m_setup.pCols[id].pfnRead) continue;
      CString text = texts[id];
      ConvertFormulaToValue(text);
      m_setup.pCols[id].pfnRead(*this, text, nKey, data.m_Data);
    }
    CDBDoc* pDoc = CDBDoc::m_pDBDoc;
    if (pDoc) data.ConvertUnitPrev(pDoc->GetUnitCtrl());
    WriteRecordRow(nRow, nKey, data.m_Data);
    return TRUE;
  }

  // ---- Updates ---------------------------------------------------------------------------
  void UpdateBuffer(CObject* pHint) override {
    if (!pHint || !CDBDoc::m_pDBDoc) return;
    CDataBase* pDB = CDBDoc::m_pDBDoc->GetMDBCtrl()->GetDB(pHint);
    if (!pDB) return;
    CViewBuff* pBuff = pDB->GetViewBuff();
    CViewCtrl* pView = pDB->GetViewCtrl();
    if (pBuff->IsEmpty(pView)) return;
    CBulkChange lock(*this);
    BulkScope bulk(*this, FALSE);
    OnBufferArrived(pBuff);
    const int nBase = TClass::m_nClassID * 10;
    BOOL bAdded = FALSE, bRemoved = FALSE;
    UINT nHeldKey = 0;
    TRecord held;
    for (int i = 0; i < pBuff->GetCount(); ++i) {
      const CViewBuff::Entry& e = pBuff->GetAt(i);
      const TRecord* pImage = std::any_cast<TRecord>(&e.image);
      if (!pImage || e.nCode <= nBase || e.nCode > nBase + DBUR_MFS) continue;
      switch (e.nCode - nBase) {
        case DBUR_ADD:
          if (IsShown(pView, e.nKey, *pImage)) {
            InsertRecordRow(e.nKey, *pImage);
            bAdded = TRUE;
          }
          break;
        case DBUR_DEL:
          RemoveRecordRow(e.nKey, *pImage);
          bRemoved = TRUE;
          break;
        case DBUR_MFD:
          nHeldKey = e.nKey;
          held = *pImage;
          bAdded = TRUE;
          break;
        case DBUR_MFS:
          ReplaceRecordRow(e.nKey, *pImage, nHeldKey, held, IsShown(pView, nHeldKey, held));
          bRemoved = TRUE;
          break;
      }
    }
    if (bAdded || bRemoved) ShowSelected();
    AdjustAppendRowNo(0);
  }
  void UpdateSelInDetail(int nHint, CArray<UINT>& keys) override {
    if ((nHint != 5 && nHint != 6) || !Class()) return;
    CBulkChange lock(*this);
    BulkScope bulk(*this, FALSE);
    for (UINT k : keys) {
      const TRecord* p = Class()->Find(k);
      if (!p) continue;
      if (nHint == 5) InsertRecordRow(k, *p);
      else RemoveRecordRow(k, *p);
    }
  }

 protected:
  // Table hooks: drop-down columns and other styles after the column table
  // is applied; work before a buffer is walked (deleted maps, renumbering);
  // whether the model view shows a record (run mode 2).
  virtual void OnInitColumns() {}
  virtual void OnBufferArrived(CViewBuff* pBuff) {}
  virtual BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const TRecord& rec) {
    if (m_setup.nViewKey == VIEW_NODE) return pView->IsExistPont(nKey);
    if (m_setup.nViewKey == VIEW_MEMBER) return pView->IsExistMemb(nKey);
    return TRUE;
  }

  // Column styles of the column table: all right-aligned unless TBC_LEFT,
  // then read-only, disabled, formats; hidden columns on purpose.
  void ApplyColumnStyles() {
    for (int id = 0; id < m_setup.nCols; ++id) {
      const Column& c = m_setup.pCols[id];
      ROWCOL col;
      if (!GetColumnNoFor(id, col)) continue;
      CGXStyle st;
      st.SetHorizontalAlignment((c.nFlags & TBC_LEFT) ? DT_LEFT : DT_RIGHT);
      if (c.nFlags & TBC_READONLY) st.SetReadOnly(TRUE);
      if (c.nFlags & TBC_DISABLED) st.SetEnabled(FALSE);
      if (c.nFormat >= 0) st.SetFormat(c.nFormat);
      if (c.nPlaces >= 0) st.SetPlaces(c.nPlaces);
      SetStyleRange(CGXRange().SetCols(col), st, gxOverride, 0, GX_NOREDRAW);
      if (c.nFlags & TBC_HIDDEN) HideColsByIntend(col, col, TRUE);
    }
  }

  Setup m_setup;

 private:
  struct StoryInfo {
    CString name;
    double level = 0.0;
  };
  // Caches of a bulk write; cleared when the next one begins.
  class BulkScope {
   public:
    BulkScope(TableBase& t, BOOL bStored) : m_t(t), m_bOldBulk(t.m_bBulk), m_bOldStored(t.m_bWritingStored) {
      if (!t.m_bBulk) t.m_stories.clear();
      t.m_bBulk = TRUE;
      t.m_bWritingStored = bStored;
    }
    ~BulkScope() {
      m_t.m_bBulk = m_bOldBulk;
      m_t.m_bWritingStored = m_bOldStored;
    }

   private:
    TableBase& m_t;
    BOOL m_bOldBulk, m_bOldStored;
  };

  const StoryInfo& Story(UINT nStorKey) {
    auto it = m_stories.find(nStorKey);
    if (it != m_stories.end()) return it->second;
    StoryInfo& s = m_stories[nStorKey];
    s.name = GetStorName(nStorKey);
    s.level = TopLevelOf(nStorKey);
    return s;
  }
  static double TopLevelOf(UINT nStorKey) {
    CDataBase* pDB = GetDB();
    CClassStor* pStor = pDB ? pDB->Get<CClassStor>() : nullptr;
    return pStor ? pStor->GetStorTopLevel(nStorKey) : 0.0;
  }

  BOOL IsShown(CViewCtrl* pView, UINT nKey, const TRecord& rec) {
    return m_nTableRunMode != 2 || IsShownInView(pView, nKey, rec);
  }

  void WriteCell(ROWCOL nRow, ROWCOL nCol, int nColID, UINT nKey, const TRecord& rec) {
    const Column& c = m_setup.pCols[nColID];
    m_buf.clear();
    if (c.pfnWrite) c.pfnWrite(*this, nKey, rec, m_buf);
    StoreValueRowCol(nRow, nCol, std::string_view(m_buf),
                     c.nKind != 3 && !m_buf.empty() ? GX_VT_NUMERIC : GX_VT_STRING);
  }

  std::vector<ROWCOL> GridColumns(const CArray<int>& colMap) {
    std::vector<ROWCOL> cols((size_t)m_setup.nCols, 0);
    for (int id = 0; id < m_setup.nCols; ++id) {
      ROWCOL c = id < colMap.GetSize() ? (ROWCOL)colMap[id] : 0;
      if (c < 1 || c > GetColCount()) c = 0;
      cols[(size_t)id] = c;
    }
    return cols;
  }

  CString GetKeyTextBeforeEdit(ROWCOL nRow) {
    ROWCOL col;
    return GetColumnNoFor(0, col) ? GetValueRowColBeforeEdit(nRow, col) : CString();
  }

 protected:
  // The text of a column id among a row's texts; empty when the column is
  // not among them.
  static CString TextAt(const CStringArray& texts, const CArray<int>& colMap, int nColID) {
    if (nColID >= colMap.GetSize()) return CString();
    int i = colMap[nColID];
    return i >= 0 && i < texts.GetSize() ? texts[i] : CString();
  }

  // The row showing the record: the row with its sort texts, among equal
  // texts the one showing its key. Otherwise nRow is where the record would
  // stand. *pbKeyShown tells whether a row shows the key.
  BOOL FindRowOf(UINT nKey, const CStringArray& texts, ROWCOL& nRow, BOOL* pbKeyShown = nullptr) {
    if (pbKeyShown) *pbKeyShown = FALSE;
    if (!FindRecordByKey(texts, nRow)) return FALSE;
    ROWCOL keyCol;
    if (!GetColumnNoFor(0, keyCol)) return TRUE;
    CTBSortInfoArray crit;
    GetEffectiveSortInfo(crit);
    std::vector<CString> want(texts.begin(), texts.end()), got;
    std::string key;
    TBCellText::Int32(key, (int)nKey);
    const ROWCOL nLast = GetRecordRowCount();
    for (ROWCOL r = nRow; r <= nLast; ++r) {
      GetSortTextsOfRow(r, crit, got);
      if (CompareSortTexts(got, want, crit) != 0) break;
      if (GetValueRowColBeforeEdit(r, keyCol).str() == key) {
        nRow = r;
        if (pbKeyShown) *pbKeyShown = TRUE;
        return TRUE;
      }
    }
    return TRUE;
  }

  // How a row check treats a column: not at all, checked when given, or
  // checked and required.
  enum class TextCheck { Skip, Optional, Required };
  // Columns 0..nIds-1 as checkOf(id) says: every empty required column adds
  // one line (its title and the not-entered text) to a single warning; a
  // given text must pass the cell check.
  template <class CheckOf>
  BOOL CheckRowTexts(const CStringArray& texts, const CArray<int>& colMap, int nIds, CheckOf checkOf) {
    CString msg;
    for (int id = 0; id < nIds; ++id) {
      const TextCheck check = checkOf(id);
      if (check == TextCheck::Skip) continue;
      CString text = TextAt(texts, colMap, id);
      if (text.IsEmpty()) {
        if (check != TextCheck::Required) continue;
        if (!msg.IsEmpty()) msg += "\n";
        msg += GetColTitle(id) + ": " + CMsgDll::LoadStr("IDS_TB_has_not_been_entered");
      } else if (!ValidateCellText(text, id)) {
        return FALSE;
      }
    }
    if (msg.IsEmpty()) return TRUE;
    SetWarningText(msg);
    return FALSE;
  }

  // A paste that rewrites the records of the rows it covers: each record
  // stays under the overwritten row's key (the pasted key where the row
  // shows none) after adjust(nKey, rec), which may refuse the whole paste.
  template <class Adjust>
  BOOL ModifyPastedInPlace(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records, Adjust adjust) {
    if (!Class()) return FALSE;
    CArray<UINT, UINT> k;
    CArray<TRecord> recs;
    for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i) {
      UINT nKey = i < oldKeyTexts.GetSize() ? (UINT)std::atol(oldKeyTexts[i]) : 0;
      if (nKey == 0) nKey = *static_cast<UINT*>(keys[i]);
      TRecord rec = *static_cast<TRecord*>(records[i]);
      if (!adjust(nKey, rec)) return FALSE;
      k.Add(nKey);
      recs.Add(rec);
    }
    return Class()->TR_Modify(k, recs);
  }

  // Whether a record with these sort texts would be inserted at nRow once
  // the row there is removed. Derived tables that keep rows in sorted place
  // themselves use it too.
  BOOL FitsAt(ROWCOL nRow, const CStringArray& texts) {
    if (IsRowInEdit() && (GetEditRow() == nRow || m_bEditIsInserted)) return FALSE;
    CTBSortInfoArray crit;
    GetEffectiveSortInfo(crit);
    std::vector<CString> want(texts.begin(), texts.end()), got;
    if (nRow > 1) {
      GetSortTextsOfRow(nRow - 1, crit, got);
      if (CompareSortTexts(got, want, crit) >= 0) return FALSE;
    }
    if (nRow < GetRecordRowCount()) {
      GetSortTextsOfRow(nRow + 1, crit, got);
      if (CompareSortTexts(got, want, crit) < 0) return FALSE;
    }
    return TRUE;
  }

 private:

  // The sort texts of the rows of a load, compared as the framework
  // compares sort texts (numeric criteria: numbers first, by value; texts
  // after them by bytes).
  class SortKeys {
   public:
    SortKeys(const CTBSortInfoArray& crit, int nCols, size_t nRows)
        : m_crit(crit), m_nCrit((size_t)crit.GetSize()), m_vals(nRows * (size_t)crit.GetSize()) {
      m_critOfCol.assign((size_t)std::max(0, nCols), std::vector<size_t>());
      for (size_t k = 0; k < m_nCrit; ++k) {
        int id = crit[(int)k].m_nColID;
        if (id >= 0 && id < nCols) m_critOfCol[(size_t)id].push_back(k);
      }
    }
    void Capture(size_t nRow, int nColID, const std::string& text) {
      for (size_t k : m_critOfCol[(size_t)nColID]) {
        Value& v = m_vals[nRow * m_nCrit + k];
        v.bNum = false;
        if (m_crit[(int)k].m_nSortType == 0) {
          const char* b = text.data();
          const char* e = b + text.size();
          auto res = std::from_chars(b, e, v.d);
          if (!text.empty() && res.ec == std::errc() && res.ptr == e && std::isfinite(v.d)) v.bNum = true;
          else v.bNum = TBText::ParseNumber(text.c_str(), v.d);
        }
        if (!v.bNum) {
          v.nStr = (int)m_strs.size();
          m_strs.push_back(text);
        }
      }
    }
    // FALSE when the rows are in order already; else the stable order.
    bool Order(std::vector<size_t>& order) const {
      const size_t n = m_nCrit ? m_vals.size() / m_nCrit : 0;
      order.resize(n);
      for (size_t i = 0; i < n; ++i) order[i] = i;
      auto less = [this](size_t a, size_t b) { return Compare(a, b) < 0; };
      if (std::is_sorted(order.begin(), order.end(), less)) return false;
      std::stable_sort(order.begin(), order.end(), less);
      return true;
    }

   private:
    struct Value {
      double d = 0.0;
      int nStr = -1;  // index into m_strs when not a number
      bool bNum = false;
    };
    int Compare(size_t a, size_t b) const {
      for (size_t k = 0; k < m_nCrit; ++k) {
        const Value& x = m_vals[a * m_nCrit + k];
        const Value& y = m_vals[b * m_nCrit + k];
        int c;
        if (x.bNum && y.bNum) c = x.d < y.d ? -1 : (x.d > y.d ? 1 : 0);
        else if (x.bNum != y.bNum) c = x.bNum ? -1 : 1;
        else c = std::strcmp(Str(x), Str(y));
        if (m_crit[(int)k].m_nSortOrder != 0) c = -c;
        if (c) return c;
      }
      return 0;
    }
    const char* Str(const Value& v) const { return v.nStr >= 0 ? m_strs[(size_t)v.nStr].c_str() : ""; }

    const CTBSortInfoArray& m_crit;
    size_t m_nCrit;
    std::vector<Value> m_vals;
    std::vector<std::string> m_strs;
    std::vector<std::vector<size_t>> m_critOfCol;
  };

  TClass* m_pClass = nullptr;
  CDataBase* m_pBoundDB = nullptr;
  std::string m_buf;
  BOOL m_bBulk = FALSE;
  BOOL m_bWritingStored = FALSE;
  std::unordered_map<UINT, StoryInfo> m_stories;
  CString m_strStoryTmp;
};
