// CTBRecordTable<TClass, TRecord>: the record mechanics of a model table,
// written once. A concrete table gives a column table (one row per column:
// title, value kind, unit, flags, default preference, default text of a new
// row, reader, writer, choice list) and a few settings; this template turns
// them into every operation the framework calls: reading and writing rows,
// the add / modify / delete / paste transactions, row and cell validation,
// filling, unit reconversion, the update-buffer walk and the detail-view
// selection. A family of tables (the member tables, the member-type tables)
// narrows the records through two hooks of the Setup: a membership test and
// a key-list provider; loading and the buffer walk then serve it unchanged.
//
// The template is a thin typed layer: what does not depend on the record
// type (rows, pastes, sorting, dependent cells, story cells) is compiled
// once in CTBRecordTableCore, which reaches a record through the column
// table's readers and writers and a few typed operations given here.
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
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "CClassPont.h"
#include "CClassStld.h"
#include "CClassStor.h"
#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CViewBuffDecoder.h"
#include "framework/CTBCommonWnd.h"
#include "framework/CTBRecordTableCore.h"
#include "framework/CTBTableRegistration.h"
#include "DB_CDataBase.h"
#include "framework/TBCellText.h"
#include "framework/TBColumnDef.h"
#include "framework/TBColumnHelpers.h"
#include "CTBCheckListComboBox.h"
#include "ICmdDialog.h"
#include "TBTextUtil.h"

template <class TClass, class TRecord>
class CTBRecordTable : public CTBRecordTableCore {
 public:
  typedef CTBRecordTable<TClass, TRecord> TableBase;
  typedef TRecord Record;

  // Reader: parses one cell text (a formula already turned into its value)
  // into the key or a field. Writer: the text of one cell (empty buffer in).
  typedef void (*Reader)(TableBase& t, const CString& strText, UINT& nKey, TRecord& rec);
  typedef void (*Writer)(TableBase& t, UINT nKey, const TRecord& rec, std::string& out);
  // Membership test and key-list provider of a family of tables.
  typedef BOOL (*MemberTest)(TableBase& t, UINT nKey, const TRecord& rec);
  typedef int (*KeyLister)(TableBase& t, CArray<UINT, UINT>& keys);

  struct Column {
    const char* pszTitle;  // message key, or the text with TBC_TITLE_TEXT
    TBKind nKind;
    const int* pUnit;      // unit code (of the record's unit descriptor), null for none
    unsigned nFlags;       // TBC_...
    STBColPref pref;
    const char* pszDefault;  // text of the column in a new row (the key column's is unused)
    Reader pfnRead;        // null: the column is not read back
    Writer pfnWrite;
    ChoiceList pfnChoices = nullptr;  // a drop-down list of these texts; null for none
    int nFormat = -1;      // grid number format at start, -1 none
    int nPlaces = -1;      // decimal places at start, -1 none
    // The field pfnWrite shows through "%.15g" (WriteReal's), given where
    // a sort by the column may take the field instead of the text; null
    // for none.
    double (*pfnField)(const TRecord& rec) = nullptr;
  };

  // A table's settings, given with designated initialisers; what is left
  // out takes the value below.
  struct Setup {
    CTBTableRegistration* pReg = nullptr;  // registered name and default cell texts
    std::span<const Column> cols;
    std::span<const STBSortDef> sort;
    int nHeaderHeight = 0;       // height of row 0, 0 to keep the default
    BOOL bAppendRow = FALSE;
    BOOL bInsertByKey = FALSE;
    ViewKey nViewKey = VIEW_ANY;
    NewKey nNewKey = NEWKEY_OWN;
    // The family hooks. Null: every record of the class belongs.
    MemberTest pfnIsIn = nullptr;  // whether a record belongs (loading and buffer walk)
    KeyLister pfnKeyList = nullptr;  // the keys of the listed records, ascending
    // The command dialog that edits one record (its key as the parameter),
    // opened by a double-click on a record row; null for none.
    const char* pszEditor = nullptr;
    // Cells enabled by other cells of their row (TBColumnHelpers.h); null
    // for none.
    const STBDependentCells* pDependent = nullptr;
    // New records take their keys from the database (the keyless TR_Add),
    // whatever key a new row shows.
    BOOL bKeylessAdd = FALSE;
    // The membership test is asked of new images only: an old or deleted
    // image removes the row that shows it, whatever the test would say of
    // it now (its member may be gone in the same update).
    BOOL bTestNewImagesOnly = FALSE;
    // The load-case column, and the reload of every row on a load-case
    // change (TBColumnDef.h); null for none.
    const STBCaseColumn* pCases = nullptr;
    // The records come from elsewhere (the model's parts): a new row, and a
    // paste reaching past the last row, are refused whole with this message
    // key before anything is sent. Null: new rows add records.
    const char* pszNoNewRows = nullptr;
  };

  explicit CTBRecordTable(const Setup& setup)
      : CTBRecordTableCore(SettingsOf(setup), ColumnInfoOf(setup.cols)), m_setup(setup) {}

  // The preference callback body: one item per column.
  static void AppendPrefItems(std::span<const Column> cols, CArray<STBPrefItem>* pItems) {
    for (size_t i = 0; pItems && i < cols.size(); ++i) pItems->Add(cols[i].pref.Item());
  }
  // The preference callback a table registers, made from its column table.
  template <const auto& Cols>
  static void PrefInfoOf(CArray<STBPrefItem>* pItems) {
    AppendPrefItems(Cols, pItems);
  }
  // The default cell texts a table registers: column ids 1 to n - 1.
  static std::vector<const char*> DefaultTexts(std::span<const Column> cols) {
    std::vector<const char*> texts;
    for (size_t i = 1; i < cols.size(); ++i) texts.push_back(cols[i].pszDefault ? cols[i].pszDefault : "");
    return texts;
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
  const Column& GetColumnDef(int nColID) const { return m_setup.cols[(size_t)nColID]; }
  int GetColumnDefCount() const { return NCols(); }

  // ---- Family hooks -------------------------------------------------------
  // Whether a record belongs to the table.
  BOOL IsInTable(UINT nKey, const TRecord& rec) { return !m_setup.pfnIsIn || m_setup.pfnIsIn(*this, nKey, rec); }
  // The keys of the table's records, ascending.
  int GetTableKeyList(CArray<UINT, UINT>& keys) {
    keys.RemoveAll();
    if (!Class()) return 0;
    if (m_setup.pfnKeyList) return m_setup.pfnKeyList(*this, keys);
    for (const auto& kv : Class()->GetRecords())
      if (IsInTable(kv.first, kv.second)) keys.Add(kv.first);
    return keys.GetSize();
  }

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
  // The field WriteReal<M> shows (a column's pfnField).
  template <auto M>
  static double RealField(const TRecord& r) {
    return r.*M;
  }
  // Element I of an array field of reals (arrays of arrays counted row by
  // row).
  template <auto M, int I>
  static void ReadRealAt(TableBase&, const CString& s, UINT&, TRecord& r) {
    double& d = ElementAt<double, I>(r.*M);
    if (TBCellText::Shows(s.str(), d)) return;
    d = std::atof(s);
  }
  template <auto M, int I>
  static void WriteRealAt(TableBase&, UINT, const TRecord& r, std::string& out) {
    TBCellText::Real(out, ElementAt<double, I>(r.*M));
  }
  template <class E, int I, class A>
  static auto& ElementAt(A& a) {
    using Elem = std::conditional_t<std::is_const_v<std::remove_all_extents_t<A>>, const E, E>;
    static_assert(std::is_same_v<std::remove_cv_t<std::remove_all_extents_t<A>>, E>);
    static_assert(I >= 0 && (size_t)I < sizeof(A) / sizeof(E));
    return reinterpret_cast<Elem*>(&a)[I];
  }
  template <auto M>
  static void ReadStory(TableBase& t, const CString& s, UINT&, TRecord& r) {
    r.*M = t.GetStorKey(s);
    // A name that names no story is refused by the row parse, not stored
    // as story 0.
    if (r.*M == 0 && !s.IsEmpty() && t.m_strReadRefusal.IsEmpty())
      t.m_strReadRefusal.Format(CMsgDll::LoadStr("IDS_TB_STORY_UNKNOWN"), s.GetString());
  }
  template <auto M>
  static void WriteStory(TableBase& t, UINT, const TRecord& r, std::string& out) {
    out = t.StoryName(r.*M).str();
  }
  template <auto M>
  static void WriteStoryLevel(TableBase& t, UINT, const TRecord& r, std::string& out) {
    TBCellText::Real(out, t.StoryTopLevel(r.*M));
  }
  // A choice column (TBColumnHelpers.h): the text of the field's code, and
  // the code of a typed text by the list's case rule; a text that names no
  // item gives the list's unmatched code or, where the list says so, is
  // refused. ChoiceItems<L> is the column's drop-down list.
  template <auto M, const STBChoiceList& L>
  static void ReadChoice(TableBase& t, const CString& s, UINT&, TRecord& r) {
    int nCode = L.nUnmatched;
    if (!TBChoices::CodeOf(L, s, nCode)) {
      nCode = L.nUnmatched;
      if (L.bRefuse && !s.IsEmpty()) t.RefuseNamedText("IDS_TB_CHOICE_UNKNOWN", s);
    }
    r.*M = static_cast<std::remove_reference_t<decltype(r.*M)>>(nCode);
  }
  template <auto M, const STBChoiceList& L>
  static void WriteChoice(TableBase& t, UINT, const TRecord& r, std::string& out) {
    out = t.ChoiceText(L, (int)(r.*M));
  }
  // The same for element I of an array field of ints.
  template <auto M, int I, const STBChoiceList& L>
  static void ReadChoiceAt(TableBase& t, const CString& s, UINT&, TRecord& r) {
    int nCode = L.nUnmatched;
    if (!TBChoices::CodeOf(L, s, nCode)) {
      nCode = L.nUnmatched;
      if (L.bRefuse && !s.IsEmpty()) t.RefuseNamedText("IDS_TB_CHOICE_UNKNOWN", s);
    }
    ElementAt<int, I>(r.*M) = nCode;
  }
  template <auto M, int I, const STBChoiceList& L>
  static void WriteChoiceAt(TableBase& t, UINT, const TRecord& r, std::string& out) {
    out = t.ChoiceText(L, ElementAt<int, I>(r.*M));
  }
  template <const STBChoiceList& L>
  static CString ChoiceItems() {
    return TBChoices::Items(L);
  }
  // A flag column of N characters '0'/'1' in a char array field (with or
  // without a terminator after them). A text of N such characters is
  // stored as it is; any other text is refused when bRefuse, else its
  // characters are taken as far as they go and the rest are '0'.
  template <auto M, int N, bool bRefuse>
  static void ReadFlag(TableBase& t, const CString& s, UINT&, TRecord& r) {
    char* p = r.*M;
    if (CTBCheckListComboBox::IsFlagText(s, N)) {
      std::memcpy(p, s.GetString(), (size_t)N);
      return;
    }
    if (bRefuse) {
      t.RefuseNamedText("IDS_TB_FLAG_INVALID", s, N);
      return;
    }
    for (int k = 0; k < N; ++k) p[k] = k < s.GetLength() ? s[k] : '0';
  }
  template <auto M, int N>
  static void WriteFlag(TableBase&, UINT, const TRecord& r, std::string& out) {
    const char* p = r.*M;
    size_t n = 0;
    while (n < (size_t)N && p[n]) ++n;
    out.assign(p, n);
  }
  // A field that holds a node key, shown and typed as the node's number
  // (a node deleted by the update being applied keeps its number, an
  // unknown key shows "0", key 0 an empty cell). A number that names no
  // node is refused, naming it.
  template <auto M>
  static void ReadNode(TableBase& t, const CString& s, UINT&, TRecord& r) {
    r.*M = t.NodeKeyOfNumber(s);
  }
  template <auto M>
  static void WriteNode(TableBase& t, UINT, const TRecord& r, std::string& out) {
    out = t.PontNoText(r.*M).str();
  }

  // A field holding a load-case key, shown and typed as the case's name
  // (the table's STBCaseColumn says whether the none text is case 0). A
  // name that names no case is refused, naming it; so is an empty cell
  // where case 0 is not taken.
  template <auto M>
  static void ReadCase(TableBase& t, const CString& s, UINT&, TRecord& r) {
    const BOOL bNone = t.m_setup.pCases && t.m_setup.pCases->bNoneIsCase0;
    r.*M = 0;
    if (s.IsEmpty() || (bNone && CTBColumnServices::IsNoneText(s))) {
      if (!bNone) t.RefuseText(t.ReadingColumnTitle() + ": " + CMsgDll::LoadStr("IDS_TB_has_not_been_entered"));
      return;
    }
    CDataBase* pDB = GetDB();
    const CClassStld* pStld = pDB ? pDB->Get<CClassStld>() : nullptr;
    r.*M = pStld ? pStld->GetKey(s) : 0;
    if (r.*M == 0) t.RefuseNamedText("IDS_TB_STLD_UNKNOWN", s);
  }
  template <auto M>
  static void WriteCase(TableBase& t, UINT, const TRecord& r, std::string& out) {
    const UINT k = r.*M;
    if (k == 0) {
      if (t.m_setup.pCases && t.m_setup.pCases->bNoneIsCase0) out = CTBColumnServices::NoneText().str();
      return;
    }
    CDataBase* pDB = GetDB();
    const CClassStld* pStld = pDB ? pDB->Get<CClassStld>() : nullptr;
    if (const T_STLD_D* p = pStld ? pStld->Find(k) : nullptr) out = p->strName.str();
  }
  // ---- Rows ---------------------------------------------------------------------
  // Reads a grid row into key and record (formulas turned into values).
  // The record starts as pBase (the stored record of key nBaseKey that a
  // modification replaces, so fields that no column shows are kept), else
  // initialised.
  void ReadRecordRow(ROWCOL nRow, UINT& nKey, TRecord& rec, const TRecord* pBase = nullptr, UINT nBaseKey = 0) {
    nKey = 0;
    m_strRefusal.Empty();
    if (pBase) rec = *pBase;
    else rec.Initialize();
    for (int id = 0; id < NCols(); ++id) {
      const Column& c = m_setup.cols[(size_t)id];
      ROWCOL col;
      if (!c.pfnRead || !GetColumnNoFor(id, col)) continue;
      CString text = GetValueRowCol(nRow, col);
      ConvertFormulaToValue(text);
      if (pBase && ShowsStored(id, text, nBaseKey, *pBase)) continue;
      m_nReadingCol = id;
      c.pfnRead(*this, text, nKey, rec);
    }
    m_nReadingCol = -1;
  }
  // The typed faces of the shared row operations (CTBRecordTableCore.h).
  BOOL ShowsStored(int nColID, const CString& text, UINT nStoredKey, const TRecord& stored) {
    return CTBRecordTableCore::ShowsStored(nColID, text, nStoredKey, &stored);
  }
  void WriteRecordRow(ROWCOL nRow, UINT nKey, const TRecord& rec) {
    CTBRecordTableCore::WriteRecordRow(nRow, nKey, &rec);
  }
  void GetRecordSortTexts(UINT nKey, const TRecord& rec, CStringArray& out) {
    CTBRecordTableCore::GetRecordSortTexts(nKey, &rec, out);
  }
  ROWCOL InsertRecordRow(UINT nKey, const TRecord& rec) { return CTBRecordTableCore::InsertRecordRow(nKey, &rec); }
  ROWCOL FindRecordRow(UINT nKey, const TRecord& rec) { return CTBRecordTableCore::FindRecordRow(nKey, &rec); }
  BOOL RemoveRecordRow(UINT nKey, const TRecord& rec) { return CTBRecordTableCore::RemoveRecordRow(nKey, &rec); }
  void ReplaceRecordRow(UINT nOldKey, const TRecord& oldRec, UINT nNewKey, const TRecord& newRec, BOOL bShowNew,
                        BOOL bOldShown = TRUE) {
    CTBRecordTableCore::ReplaceRecordRow(nOldKey, &oldRec, nNewKey, &newRec, bShowNew, bOldShown);
  }

  // ---- Record operations ------------------------------------------------------------
  BOOL AddRecord(ROWCOL nRow) override {
    if (m_setup.pszNoNewRows) {
      SetWarningText(CMsgDll::LoadStr(m_setup.pszNoNewRows));
      return FALSE;
    }
    if (!CanSaveData() || !Class()) return FALSE;
    UINT nKey;
    TRecord rec;
    ReadRecordRow(nRow, nKey, rec);
    if (RowRefused()) return FALSE;
    if (m_setup.bKeylessAdd) return Class()->TR_Add(rec);
    return Class()->TR_Add(nKey, rec);
  }
  // The record of the row's key before the edit takes the row's texts,
  // under the key they name now.
  BOOL ModifyRecord(ROWCOL nRow) override {
    if (!CanSaveData() || !Class()) return FALSE;
    UINT nOldKey = RowKeyBeforeEdit(nRow);
    UINT nKey;
    TRecord rec;
    ReadRecordRow(nRow, nKey, rec, Class()->Find(nOldKey), nOldKey);
    if (RowRefused()) return FALSE;
    return KeyRefusalShown(Class()->TR_Modify(nOldKey, nKey, rec));
  }
  // Deleting one row deletes the record of its key before the edit, as
  // deleting several does.
  BOOL DeleteRecordOfRow(ROWCOL nRow) override {
    if (!Class()) return FALSE;
    return DeleteRefusalShown(Class()->TR_Del(RowKeyBeforeEdit(nRow)), {nRow});
  }
  BOOL DeleteRecords(CRowColArray& rows) override {
    if (rows.GetSize() == 0) return TRUE;
    if (!Class()) return FALSE;
    CArray<UINT, UINT> keys;
    for (ROWCOL r : rows) keys.Add(RowKeyBeforeEdit(r));
    return DeleteRefusalShown(Class()->TR_Del(keys), rows.vec());
  }
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override {
    if (m_setup.pszNoNewRows && keys.GetSize() > 0) {
      SetWarningText(CMsgDll::LoadStr(m_setup.pszNoNewRows));
      return FALSE;
    }
    if (!Class()) return FALSE;
    for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i) {
      if (m_setup.bKeylessAdd) m_pasted.AddNew(*static_cast<TRecord*>(records[i]));
      else m_pasted.Add(*static_cast<UINT*>(keys[i]), *static_cast<TRecord*>(records[i]));
    }
    return PastedRowsTaken();
  }
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override {
    if (!Class()) return FALSE;
    for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i)
      m_pasted.Modify(i < oldKeyTexts.GetSize() ? KeyOfKeyText(oldKeyTexts[i]) : 0, *static_cast<UINT*>(keys[i]),
                      *static_cast<TRecord*>(records[i]));
    return KeyRefusalShown(PastedRowsTaken());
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

  BOOL ParseNewRecord(CStringArray& texts, CArray<int>& colMap, CPtrArray& keys, CPtrArray& records) override {
    UINT* pKey = new UINT(0);
    TRecord* pRec = new TRecord();
    pRec->Initialize();
    keys.Add(pKey);
    records.Add(pRec);
    m_strReadRefusal.Empty();
    m_strRefusal.Empty();
    BOOL ok = ParseRowTexts(texts, colMap, *pKey, *pRec);
    m_nReadingCol = -1;
    if (ok && !m_strReadRefusal.IsEmpty() && StoresPastedStory(ParsingNewPastedRow())) {
      SetWarningText(m_strReadRefusal);
      ok = FALSE;
    }
    if (ok && RowRefused()) ok = FALSE;
    return m_pPaste ? OnPastedRowParsed(ok, *pKey) : ok;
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
    const TRecord* pStored = nullptr;
    UINT nStoredKey = 0;
    if (NCols() > 0 && m_setup.cols[0].pfnRead && Class()) {
      CString keyText = TextAt(texts, colMap, 0);
      ConvertFormulaToValue(keyText);
      UINT nStored = 0;
      m_nReadingCol = 0;
      m_setup.cols[0].pfnRead(*this, keyText, nStored, rec);
      m_strRefusal.Empty();
      pStored = Class()->Find(nStored);
      if (pStored) {
        rec = *pStored;
        nStoredKey = nStored;
      }
    }
    for (int id = 0; id < NCols(); ++id) {
      const Column& c = m_setup.cols[(size_t)id];
      if (!c.pfnRead) continue;
      CString text = TextAt(texts, colMap, id);
      ConvertFormulaToValue(text);
      if (pStored && id < colMap.GetSize() && colMap[id] >= 0 && ShowsStored(id, text, nStoredKey, *pStored)) continue;
      m_nReadingCol = id;
      c.pfnRead(*this, text, nKey, rec);
    }
    m_nReadingCol = -1;
    return TRUE;
  }

  // ---- Filling -------------------------------------------------------------------------
  int GetRecordCount() override {
    if (!Class()) return 0;
    if (!m_setup.pfnIsIn && !m_setup.pfnKeyList) return Class()->GetCount();
    CArray<UINT, UINT> keys;
    return GetTableKeyList(keys);
  }

  // Every record, in key order, then placed in the order of the sort
  // criteria: the sort texts are taken while the rows are written, and only
  // a table whose key order is not already its sort order reorders its rows
  // (a permutation, no text written twice). The framework's sort then has
  // nothing left to do.
  void LoadAllRecords(int nCount, CArray<int>& colMap) override {
    TClass* pClass = Class();
    if (!pClass) return;
    BulkScope bulk(*this, TRUE);
    std::vector<std::pair<UINT, const void*>> items;
    if (!m_setup.pfnIsIn && !m_setup.pfnKeyList) {
      items.reserve(pClass->GetRecords().size());
      for (const auto& kv : pClass->GetRecords()) items.emplace_back(kv.first, &kv.second);
    } else {
      CArray<UINT, UINT> keys;
      GetTableKeyList(keys);
      for (UINT k : keys)
        if (const TRecord* p = pClass->Find(k)) items.emplace_back(k, p);
    }
    if ((int)items.size() > nCount) items.resize((size_t)std::max(0, nCount));
    LoadRows(items, colMap);
  }
  // texts are indexed by column id: read, converted from the previous unit
  // system, written back.
  BOOL ReconvertRowUnits(ROWCOL nRow, CStringArray& texts) override {
    UINT nKey = 0;
    CDataT<TRecord> data;
    data.m_Data.Initialize();
    for (int id = 0; id < NCols() && id < texts.GetSize(); ++id) {
      if (!m_setup.cols[(size_t)id].pfnRead) continue;
      CString text = texts[id];
      ConvertFormulaToValue(text);
      m_setup.cols[(size_t)id].pfnRead(*this, text, nKey, data.m_Data);
    }
    m_strRefusal.Empty();
    CDBDoc* pDoc = CDBDoc::m_pDBDoc;
    if (pDoc) data.ConvertUnitPrev(pDoc->GetUnitCtrl());
    WriteRecordRow(nRow, nKey, data.m_Data);
    return TRUE;
  }

  // ---- Updates ---------------------------------------------------------------------------
  // The buffer's events of the table's class: a record that enters the
  // table gets its row, one that leaves it loses its row, one that stays
  // is rewritten (in place when its order allows).
  void UpdateBuffer(CObject* pHint) override {
    if (!pHint || !CDBDoc::m_pDBDoc) return;
    CDataBase* pDB = CDBDoc::m_pDBDoc->GetMDBCtrl()->GetDB(pHint);
    if (!pDB) return;
    CViewBuff* pBuff = pDB->GetViewBuff();
    CViewCtrl* pView = pDB->GetViewCtrl();
    if (!pBuff || pBuff->IsEmpty(pView)) return;
    CBulkChange lock(*this);
    BulkScope bulk(*this, FALSE);
    const BOOL bCases = m_setup.pCases && CViewBuffDecoder::HasClass(pBuff, CClassStld::m_nClassID);
    if (bCases) ApplyCaseList();
    OnBufferArrived(pBuff);
    typedef TViewBuffEvent<TRecord> Event;
    BOOL bChanged = FALSE;
    const std::unordered_set<UINT> removed = RemoveRowsOfDeletedRecords(pBuff, bChanged);
    CViewBuffDecoder::ForEach<TRecord>(pBuff, TClass::m_nClassID, [&](const Event& ev) {
      if (ev.nKind == Event::REMOVED && removed.count(ev.nOldKey)) return;
      switch (ev.nKind) {
        case Event::ADDED:
          if (IsInTable(ev.nNewKey, *ev.pNew) && IsShown(pView, ev.nNewKey, *ev.pNew) &&
              InsertRecordRow(ev.nNewKey, *ev.pNew))
            bChanged = TRUE;
          break;
        case Event::REMOVED:
          if (m_setup.bTestNewImagesOnly) {
            if (RemoveRecordRow(ev.nOldKey, *ev.pOld)) bChanged = TRUE;
          } else if (IsInTable(ev.nOldKey, *ev.pOld)) {
            RemoveRecordRow(ev.nOldKey, *ev.pOld);
            bChanged = TRUE;
          }
          break;
        case Event::CHANGED: {
          bChanged = TRUE;
          const BOOL bOldIn = m_setup.bTestNewImagesOnly || IsInTable(ev.nOldKey, *ev.pOld);
          const BOOL bNewIn = IsInTable(ev.nNewKey, *ev.pNew);
          if (!bOldIn && !bNewIn) break;
          ReplaceRecordRow(ev.nOldKey, *ev.pOld, ev.nNewKey, *ev.pNew,
                           bNewIn && IsShown(pView, ev.nNewKey, *ev.pNew), bOldIn);
          break;
        }
      }
    });
    OnBufferWalked(pBuff);
    if (bCases && ReloadRecordRows()) bChanged = TRUE;
    if (CViewBuffDecoder::HasClass(pBuff, CClassStor::m_nClassID) && RefreshStoryCells()) bChanged = TRUE;
    if (bChanged) ShowSelected();
    AdjustAppendRowNo(0);
  }
  // Records deleted by the update and named by no other change of it (a
  // member's parts and their records, a node's loads) lose their rows in
  // one pass before the update is walked, so each row below moves once
  // rather than once per deleted row. The keys whose rows were handled
  // here; empty when fewer than two would be.
  std::unordered_set<UINT> RemoveRowsOfDeletedRecords(CViewBuff* pBuff, BOOL& bChanged) {
    typedef TViewBuffEvent<TRecord> Event;
    std::unordered_set<UINT> named;
    std::vector<Event> events;
    CViewBuffDecoder::ForEach<TRecord>(pBuff, TClass::m_nClassID, [&](const Event& ev) {
      if (ev.nKind == Event::REMOVED) {
        events.push_back(ev);
      } else {
        if (ev.pOld) named.insert(ev.nOldKey);
        if (ev.pNew) named.insert(ev.nNewKey);
      }
    });
    std::unordered_set<UINT> keys;
    if (events.size() < 2) return keys;
    std::vector<ROWCOL> rows;
    for (const Event& ev : events) {
      if (named.count(ev.nOldKey) || !keys.insert(ev.nOldKey).second) continue;
      if (!m_setup.bTestNewImagesOnly && !IsInTable(ev.nOldKey, *ev.pOld)) continue;
      if (!m_setup.bTestNewImagesOnly) bChanged = TRUE;
      if (ROWCOL r = FindRecordRow(ev.nOldKey, *ev.pOld)) {
        rows.push_back(r);
        bChanged = TRUE;
      }
    }
    if (keys.size() < 2) {
      keys.clear();   // the walk removes the one row as usual
      return keys;
    }
    DeleteRecordRows(std::move(rows));
    return keys;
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
  // A paste's rows (ModifyRecords, AddRecords and a table's overrides of
  // them) go into PastedChanges(), and those operations end with
  // `return PastedRowsTaken();`. Inside a paste the changes wait for the
  // paste's other rows, and the paste sends them all as one transaction;
  // called on their own, they are sent at once.
  DBChangeSet<TRecord>& PastedChanges() { return m_pasted; }
  // Sends the gathered changes as one transaction (TRUE when there are none).
  BOOL SendPastedChanges() override {
    DBChangeSet<TRecord> changes;
    std::swap(changes, m_pasted);
    if (changes.empty()) return TRUE;
    return Class() && Class()->TR_Apply(changes);
  }

  // A row just written from a record (cell states that follow the row);
  // whether the model view shows a record (run mode 2).
  virtual void OnRecordRowWritten(ROWCOL nRow, UINT nKey, const TRecord& rec) { OnRowWritten(nRow); }
  virtual BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const TRecord& rec) {
    if (m_setup.nViewKey == VIEW_NODE) return pView->IsExistPont(nKey);
    if (m_setup.nViewKey == VIEW_MEMBER) return pView->IsExistMemb(nKey);
    return TRUE;
  }

  // The new records of a paste for a table that numbers records itself: a
  // record parsed without a key (its key column hidden or left empty) is
  // added under the next new key, several such consecutively; the others
  // keep their keys. adjust(rec) completes each record first.
  template <class Adjust>
  BOOL AddPastedRecordsNumbered(CPtrArray& keys, CPtrArray& records, Adjust adjust) {
    if (!Class()) return FALSE;
    for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i) {
      const UINT nKey = *static_cast<UINT*>(keys[i]);
      TRecord rec = *static_cast<TRecord*>(records[i]);
      adjust(rec);
      if (nKey) m_pasted.Add(nKey, rec);
      else m_pasted.AddNew(rec);
    }
    return PastedRowsTaken();
  }

  // A paste that rewrites the records of the rows it covers: each record
  // stays under the overwritten row's key (the pasted key where the row
  // shows none) after adjust(nKey, rec), which may refuse the whole paste.
  template <class Adjust>
  BOOL ModifyPastedInPlace(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records, Adjust adjust) {
    if (!Class()) return FALSE;
    for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i) {
      UINT nKey = i < oldKeyTexts.GetSize() ? (UINT)std::atol(oldKeyTexts[i]) : 0;
      if (nKey == 0) nKey = *static_cast<UINT*>(keys[i]);
      TRecord rec = *static_cast<TRecord*>(records[i]);
      if (!adjust(nKey, rec)) {
        m_pasted.clear();
        return FALSE;
      }
      m_pasted.Modify(nKey, nKey, rec);
    }
    return PastedRowsTaken();
  }

  // ---- The typed operations the shared part asks for ----------------------------
  void WriteColumn(int nColID, UINT nKey, const void* pRec, std::string& out) override {
    m_setup.cols[(size_t)nColID].pfnWrite(*this, nKey, *static_cast<const TRecord*>(pRec), out);
  }
  const void* FindStored(UINT nKey) override { return Class() ? Class()->Find(nKey) : nullptr; }
  size_t StoredCount() override { return Class() ? Class()->GetRecords().size() : 0; }
  void VisitStored(void (*pfnVisit)(void*, UINT, const void*), void* pCtx) override {
    if (TClass* pClass = Class())
      for (const auto& kv : pClass->GetRecords()) pfnVisit(pCtx, kv.first, &kv.second);
  }
  BOOL ColumnField(int nColID, const void* pRec, double& value) override {
    const auto pfn = m_setup.cols[(size_t)nColID].pfnField;
    if (!pfn) return FALSE;
    value = pfn(*static_cast<const TRecord*>(pRec));
    return TRUE;
  }
  BOOL RecordExists(UINT nKey) override { return Class() && Class()->Exist(nKey); }
  BOOL HasRecordClass() override { return Class() != nullptr; }
  void RecordRowWritten(ROWCOL nRow, UINT nKey, const void* pRec) override {
    OnRecordRowWritten(nRow, nKey, *static_cast<const TRecord*>(pRec));
  }
  void ClearPastedChanges() override { m_pasted.clear(); }

  Setup m_setup;

 private:
  // Tables write Setup with designated initialisers, which cannot name the
  // fields of a base struct: so Setup keeps its own fields and the core
  // gets its copy of the ones it uses here, once, at construction.
  static Settings SettingsOf(const Setup& s) {
    Settings r;
    r.pReg = s.pReg;
    r.sort = s.sort;
    r.nHeaderHeight = s.nHeaderHeight;
    r.bAppendRow = s.bAppendRow;
    r.bInsertByKey = s.bInsertByKey;
    r.nViewKey = s.nViewKey;
    r.pszEditor = s.pszEditor;
    r.pDependent = s.pDependent;
    r.bKeylessAdd = s.bKeylessAdd;
    r.bTestNewImagesOnly = s.bTestNewImagesOnly;
    r.pCases = s.pCases;
    r.pszNoNewRows = s.pszNoNewRows;
    return r;
  }
  static std::vector<ColumnInfo> ColumnInfoOf(std::span<const Column> cols) {
    std::vector<ColumnInfo> info;
    info.reserve(cols.size());
    for (const Column& c : cols)
      info.push_back({c.pszTitle, c.pUnit ? *c.pUnit : 0, c.nKind, c.nFlags, c.pfnChoices, c.nFormat, c.nPlaces,
                      c.pfnRead != nullptr, c.pfnWrite != nullptr});
    return info;
  }
  BOOL IsShown(CViewCtrl* pView, UINT nKey, const TRecord& rec) {
    return m_nTableRunMode != 2 || IsShownInView(pView, nKey, rec);
  }

  // The changes of the paste being made (PastedChanges).
  DBChangeSet<TRecord> m_pasted;
  TClass* m_pClass = nullptr;
  CDataBase* m_pBoundDB = nullptr;
};
