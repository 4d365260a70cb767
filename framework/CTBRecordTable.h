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
// Rows are kept in the order of the table's sort criteria. A record's row is
// found by the texts its writer makes for the sort columns, so every writer
// reads the database's current values (see README-tables.md).
#pragma once

#include <algorithm>
#include <bit>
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
#include "framework/CTBTableRegistration.h"
#include "DB_CDataBase.h"
#include "framework/TBCellText.h"
#include "framework/TBColumnDef.h"
#include "framework/TBColumnHelpers.h"
#include "CTBCheckListComboBox.h"
#include "ICmdDialog.h"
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
  // The items of a drop-down column, each followed by "\n".
  typedef CString (*ChoiceList)();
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
  };

  // What the model view must show for a buffer addition to appear in run
  // mode 2.
  enum ViewKey { VIEW_ANY = 0, VIEW_NODE = 1, VIEW_MEMBER = 2 };
  enum NewKey { NEWKEY_OWN = 0, NEWKEY_NONE = 1 };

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

  explicit CTBRecordTable(const Setup& setup) : m_setup(setup) {
    for (const Column& c : m_setup.cols) {
      CString title = (c.nFlags & TBC_TITLE_TEXT) ? CString(c.pszTitle) : CMsgDll::LoadStr(c.pszTitle);
      AddColInfo(title, (int)c.nKind, c.pUnit ? *c.pUnit : 0);
    }
    AddKeyColID(0);
    if (m_setup.pDependent) {
      m_depOf.assign(m_setup.cols.size(), -1);
      m_controlOf.assign(m_setup.cols.size(), 0);
      for (size_t i = 0; i < m_setup.pDependent->dependents.size(); ++i) {
        const int id = m_setup.pDependent->dependents[i];
        if (id >= 0 && (size_t)id < m_depOf.size()) m_depOf[(size_t)id] = (int)i;
      }
      const auto& controls = m_setup.pDependent->controls;
      for (size_t k = 0; k < controls.size(); ++k)
        if (controls[k] >= 0 && (size_t)controls[k] < m_controlOf.size() && !m_controlOf[(size_t)controls[k]])
          m_controlOf[(size_t)controls[k]] = (int)k + 1;
    }
  }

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
  // Choice lists bound to the current document.
  static CString StoryChoices() { return CTBColumnServices::StoryListText(GetDB()); }
  static CString PontNameChoices() { return CTBColumnServices::PontNameListText(GetDB()); }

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
  // The text of a code of a list (TBChoices::TextOf); a bulk write looks
  // each list's texts up once, not once a row.
  const std::string& ChoiceText(const STBChoiceList& L, int nCode) {
    if (!m_bBulk) return m_choiceTmp = TBChoices::TextOf(L, nCode).str();
    // A row asks the same list again and again: the last one is tried first.
    if (m_nLastChoice >= m_choiceTexts.size() || m_choiceTexts[m_nLastChoice].first != &L) {
      auto it = std::find_if(m_choiceTexts.begin(), m_choiceTexts.end(), [&](const auto& e) { return e.first == &L; });
      if (it == m_choiceTexts.end()) {
        std::vector<std::string> texts;
        for (const STBChoice& c : L.items) texts.push_back(TBChoices::TextOf(L, c.nCode).str());
        texts.push_back(L.pszOutside ? CMsgDll::LoadStr(L.pszOutside).str() : std::string());
        m_choiceTexts.emplace_back(&L, std::move(texts));
        it = std::prev(m_choiceTexts.end());
      }
      m_nLastChoice = (size_t)(it - m_choiceTexts.begin());
    }
    const std::vector<std::string>& texts = m_choiceTexts[m_nLastChoice].second;
    // Most lists number their items 0, 1, 2...: the code is the place, with
    // no search whose branch would follow the record's value.
    if ((size_t)nCode < L.items.size() && L.items[(size_t)nCode].nCode == nCode) return texts[(size_t)nCode];
    size_t i = 0;
    while (i < L.items.size() && L.items[i].nCode != nCode) ++i;
    return texts[i];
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

  // ---- Refusals of readers --------------------------------------------------
  // A reader that cannot take its text refuses the row: the first refusal
  // is shown and nothing reaches the database.
  void RefuseText(const CString& strReason) {
    if (m_strRefusal.IsEmpty()) m_strRefusal = strReason;
  }
  // A refusal made from a format with the column's title and the text
  // (%s, %s), and one number after them when given.
  void RefuseNamedText(const char* pszFormatKey, const CString& s, int n = 0) {
    CString msg;
    msg.Format(CMsgDll::LoadStr(pszFormatKey), ReadingColumnTitle().GetString(), s.GetString(), n);
    RefuseText(msg);
  }
  // The title of the column being read (empty outside a read).
  CString ReadingColumnTitle() { return m_nReadingCol >= 0 ? GetColTitle(m_nReadingCol) : CString(); }
  // The node key of a typed number; a number that names no node (or an
  // empty text) is refused with a message naming it.
  UINT NodeKeyOfNumber(const CString& s) {
    CDataBase* pDB = GetDB();
    CClassPont* pPont = pDB ? pDB->Get<CClassPont>() : nullptr;
    const UINT nKey = pPont && !s.IsEmpty() ? pPont->GetPontKeyByNo((UINT)std::atol(s)) : 0;
    if (nKey == 0) {
      if (s.IsEmpty()) RefuseText(ReadingColumnTitle() + ": " + CMsgDll::LoadStr("IDS_TB_has_not_been_entered"));
      else {
        CString msg;
        msg.Format(CMsgDll::LoadStr("IDS_TB_NODE_UNKNOWN"), s.GetString());
        RefuseText(msg);
      }
    }
    return nKey;
  }
  // The refusal a reader made while the row was read; empty when none.
  const CString& ReadRefusal() const { return m_strRefusal; }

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
    for (const STBSortDef& d : m_setup.sort) AddSortInfo(d.nColID, d.nSortType, d.nSortOrder);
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
  // After a row was read for a transaction: a reader's refusal becomes the
  // warning text and TRUE is returned (the row is not sent).
  BOOL RowRefused() {
    if (m_strRefusal.IsEmpty()) return FALSE;
    SetWarningText(m_strRefusal);
    return TRUE;
  }
  // Whether a cell still shows what the table shows for the stored record.
  // Such a cell keeps the stored field: a shown value may be derived (the
  // material that applies, a slab type taken from the plan) or rounded, and
  // only a cell the user changed is stored as it reads. The key column is
  // always read.
  BOOL ShowsStored(int nColID, const CString& text, UINT nStoredKey, const TRecord& stored) {
    const Column& c = m_setup.cols[(size_t)nColID];
    if (nColID == 0 || !c.pfnWrite) return FALSE;
    m_buf.clear();
    c.pfnWrite(*this, nStoredKey, stored, m_buf);
    return m_buf == text.str();
  }
  // Writes a record into a grid row (numbers as numbers, texts as texts),
  // tags the row with its key so FindRowOf finds it again, then runs the
  // row hook.
  void WriteRecordRow(ROWCOL nRow, UINT nKey, const TRecord& rec) {
    for (int id = 0; id < NCols(); ++id) {
      ROWCOL col;
      if (GetColumnNoFor(id, col)) WriteCell(nRow, col, id, nKey, rec);
    }
    ResetDisabledCells(nRow);
    SetRowRecordKey(nRow, nKey);
    OnRecordRowWritten(nRow, nKey, rec);
  }
  // The writer's texts of the record for the table's sort criteria.
  void GetRecordSortTexts(UINT nKey, const TRecord& rec, CStringArray& out) {
    CTBSortInfoArray crit;
    GetEffectiveSortInfo(crit);
    out.RemoveAll();
    for (const CTBSortInfo& si : crit) {
      m_buf.clear();
      if (si.m_nColID >= 0 && si.m_nColID < NCols() && m_setup.cols[(size_t)si.m_nColID].pfnWrite)
        m_setup.cols[(size_t)si.m_nColID].pfnWrite(*this, nKey, rec, m_buf);
      out.Add(CString(m_buf));
    }
  }
  // Inserts the record's row at its sorted place; the row, 0 when none.
  // A key has one row at most: a record already shown is not added again
  // (a selection hint repeated for a listed node, say); its row is returned.
  ROWCOL InsertRecordRow(UINT nKey, const TRecord& rec) {
    CStringArray texts;
    GetRecordSortTexts(nKey, rec, texts);
    ROWCOL nRow = 0;
    BOOL bKeyShown = FALSE;
    FindRowOf(nKey, texts, nRow, &bKeyShown);
    if (bKeyShown) return nRow;
    nRow = AfterEqualsOfLowerKeys(nRow, texts, nKey);
    if (!InsertRecord(nRow)) return 0;
    WriteRecordRow(nRow, nKey, rec);
    return nRow;
  }
  // Records that sort alike stand in key order, as a full load puts them:
  // the place past the rows of equal sort texts and lower keys.
  ROWCOL AfterEqualsOfLowerKeys(ROWCOL nRow, const CStringArray& texts, UINT nKey) {
    CTBSortInfoArray crit;
    GetEffectiveSortInfo(crit);
    std::vector<CString> want(texts.begin(), texts.end()), got;
    for (const ROWCOL nLast = GetRecordRowCount(); nRow <= nLast; ++nRow) {
      const UINT k = GetRowRecordKey(nRow);
      if (k == 0 || k > nKey) break;
      GetSortTextsOfRow(nRow, crit, got);
      if (CompareSortTexts(got, want, crit) != 0) break;
    }
    return nRow;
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

  // The row showing the record (found by its sort texts, then by its
  // key); 0 when it has none.
  ROWCOL FindRecordRow(UINT nKey, const TRecord& rec) {
    CStringArray texts;
    GetRecordSortTexts(nKey, rec, texts);
    ROWCOL nRow = 0;
    return FindRowOf(nKey, texts, nRow) ? nRow : 0;
  }
  // Removes the rows of records in one pass (the rows below move once);
  // the append row and rows out of range are left.
  void DeleteRecordRows(std::vector<ROWCOL> rows) {
    const ROWCOL nRecords = GetRecordRowCount();
    std::erase_if(rows, [&](ROWCOL r) { return r < 1 || r > nRecords || IsAppendRow(r); });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    RemoveRowSet(rows, GX_NOREDRAW);
  }
  // Removes the record's row; FALSE when it is not shown.
  BOOL RemoveRecordRow(UINT nKey, const TRecord& rec) {
    ROWCOL nRow = FindRecordRow(nKey, rec);
    return nRow ? DeleteRecord(nRow) : FALSE;
  }
  // The row of the old image takes the new image: rewritten in place when
  // the new image sorts to the same place, else removed and inserted anew.
  // bOldShown FALSE: the old image has no row to look for.
  void ReplaceRecordRow(UINT nOldKey, const TRecord& oldRec, UINT nNewKey, const TRecord& newRec, BOOL bShowNew,
                        BOOL bOldShown = TRUE) {
    ROWCOL nRow = bOldShown ? FindRecordRow(nOldKey, oldRec) : 0;
    BOOL bFound = nRow != 0;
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

  // A double-click on the row of a stored record opens the table's editor
  // with the record's key, and the grid's own handling does not run; a
  // double-click anywhere else is the grid's.
  BOOL OnLButtonDblClkRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) override {
    if (m_setup.pszEditor && nRow >= 1 && nRow <= GetRecordRowCount() && Class()) {
      const UINT nKey = RowKeyBeforeEdit(nRow);
      if (nKey && Class()->Exist(nKey)) {
        ICmdDialog::DoModal(m_setup.pszEditor, reinterpret_cast<void*>((uintptr_t)nKey));
        return TRUE;
      }
    }
    return CTBCommonWnd::OnLButtonDblClkRowCol(nRow, nCol, nFlags, pt);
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
  CStringArray* GetDefaultColTexts() override { return m_setup.pReg ? m_setup.pReg->GetDefaultColTexts() : nullptr; }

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
    const BOOL bNew = m_pPaste && m_pPaste->nTop + m_pPaste->nParsed > m_pPaste->nRecords;
    if (ok && !m_strReadRefusal.IsEmpty() && StoresPastedStory(bNew)) {
      SetWarningText(m_strReadRefusal);
      ok = FALSE;
    }
    if (ok && RowRefused()) ok = FALSE;
    return m_pPaste ? OnPastedRowParsed(ok, *pKey) : ok;
  }

  // ---- Pastes ---------------------------------------------------------------------------
  // A paste changes the model wholly or not at all, and a refusal shows one
  // message naming the row and the reason. Every row is parsed and checked
  // first in a dry run (which stops the framework before it hands over any
  // row); a paste that passes is made: the framework hands over the
  // overwritten rows and then the new rows, and all of them are sent as one
  // transaction.
  BOOL PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) override {
    if (m_pPaste || m_nLockEdit) return CTBCommonWnd::PasteTextFromBuffer(text, rgTarget);
    PasteRun run;
    run.nTop = std::max<ROWCOL>(1, rgTarget.top);
    run.nRecords = GetRecordRowCount();
    std::vector<std::vector<CString>> lines;
    ParseTabText(text, lines);
    const ROWCOL nLines = (ROWCOL)lines.size();
    if (m_setup.pszNoNewRows && nLines > 0 && run.nTop + nLines - 1 > run.nRecords)
      return PasteRefused(RowMessage(std::max(run.nTop, run.nRecords + 1), CMsgDll::LoadStr(m_setup.pszNoNewRows)));
    if (m_bAppendRow || m_bInsertByKey)
      run.nExpected = nLines;
    else
      run.nExpected = run.nTop <= run.nRecords ? std::min(nLines, run.nRecords - run.nTop + 1) : 0;
    if (run.nExpected == 0 || rgTarget.left > GetColCount()) return CTBCommonWnd::PasteTextFromBuffer(text, rgTarget);
    m_pPaste = &run;
    m_pasted.clear();
    CTBCommonWnd::PasteTextFromBuffer(text, rgTarget);  // the dry run: parses, shows a parse refusal
    m_pasted.clear();
    if (!run.bComplete) {
      m_pPaste = nullptr;
      return FALSE;
    }
    CString strRefusal;
    if (!CheckPastedRows(run, strRefusal)) {
      m_pPaste = nullptr;
      return PasteRefused(strRefusal);
    }
    run.bDry = FALSE;
    run.nParsed = 0;
    BOOL ok = CTBCommonWnd::PasteTextFromBuffer(text, rgTarget);  // gathers every row's change
    m_pPaste = nullptr;
    if (!ok) {
      m_pasted.clear();
      if (GetWarningText().IsEmpty()) PasteRefused(RowMessage(run.nTop, CMsgDll::LoadStr("IDS_TB_PASTE_ROW_INVALID")));
      return FALSE;
    }
    if (SendPastedChanges()) return TRUE;
    return PasteRefused(RefusalOfPaste(run));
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
  // Every required column must have a text (one line per empty column:
  // its title and the not-entered text); given texts must pass the cell
  // check.
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override {
    return CheckRowTexts(texts, colMap, NCols(), [this](int id) {
      return (m_setup.cols[(size_t)id].nFlags & TBC_REQUIRED) ? TextCheck::Required : TextCheck::Skip;
    });
  }
  BOOL ValidateCellText(const CString& strText, int nColID) override {
    if (nColID < 0 || nColID >= NCols()) return FALSE;
    unsigned f = m_setup.cols[(size_t)nColID].nFlags;
    if (!(f & (TBC_CHECK_LONG | TBC_CHECK_DOUBLE))) return TRUE;
    CString text = strText;
    ConvertFormulaToValue(text);
    int nErr = 0;
    if (f & TBC_CHECK_LONG) return IsValidLongNumber(text, nErr) ? TRUE : InvalidLongNumber(nErr);
    return IsValidDoubleNumber(text, nErr) ? TRUE : InvalidDoubleNumber(nErr);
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
    std::vector<std::pair<UINT, const TRecord*>> items;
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
    std::vector<ROWCOL> cols = GridColumns(colMap);
    SortKeys keys(m_SortInfo, NCols(), items.size());
    ROWCOL nRow = 0;
    for (const auto& it : items) {
      ++nRow;
      WriteRowCells(nRow, cols, it.first, *it.second, &keys);
      keys.RowDone(nRow - 1);
      SetRowRecordKey(nRow, it.first);
      OnRecordRowWritten(nRow, it.first, *it.second);
    }
    if (m_SortInfo.IsEmpty()) return;
    // A single numeric criterion's numbers, read as the rows were written,
    // serve later sorts by that column.
    std::vector<double> numbers;
    if (m_SortInfo.GetSize() == 1 && m_SortInfo[0].m_nSortType == 0 && keys.Numbers(numbers))
      KeepColumnNumbers(m_SortInfo[0].m_nColID, numbers);
    std::vector<size_t> order;
    if (keys.Order(order)) {
      std::vector<ROWCOL> rows(order.size());
      for (size_t i = 0; i < order.size(); ++i) rows[i] = (ROWCOL)order[i] + 1;
      PermuteRows(1, rows, GX_NOREDRAW);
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
      WriteRowCells(nRow, cols, pKeys[i], *p, nullptr);
      SetRowRecordKey(nRow, pKeys[i]);
      OnRecordRowWritten(nRow, pKeys[i], *p);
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
  // After a story update: the cells of the columns that show a value of the
  // record's story are written again from each row's record (a cell being
  // edited keeps the user's text), then the rows are sorted again when the
  // order depends on them. FALSE when the table has no such column.
  BOOL RefreshStoryCells() {
    std::vector<std::pair<int, ROWCOL>> cols;
    for (int id = 0; id < NCols(); ++id) {
      ROWCOL c;
      if ((m_setup.cols[(size_t)id].nFlags & TBC_FROM_STORY) && GetColumnNoFor(id, c)) cols.emplace_back(id, c);
    }
    if (cols.empty() || !Class()) return FALSE;
    const BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
    const ROWCOL nRows = GetRecordRowCount(), editRow = IsRowInEdit() ? GetEditRow() : 0;
    for (ROWCOL r = 1; r <= nRows; ++r) {
      const UINT nKey = GetRowRecordKey(r);
      const TRecord* p = nKey ? Class()->Find(nKey) : nullptr;
      if (!p) continue;
      for (const auto& [id, c] : cols)
        if (r != editRow || GetValueRowCol(r, c) == GetValueRowColBeforeEdit(r, c)) WriteCell(r, c, id, nKey, *p);
    }
    GetParam()->SetLockReadOnly(bOldRO);
    BOOL bSortsByStory = FALSE;
    for (const CTBSortInfo& si : m_SortInfo)
      if (si.m_nColID >= 0 && si.m_nColID < NCols() && (m_setup.cols[(size_t)si.m_nColID].nFlags & TBC_FROM_STORY))
        bSortsByStory = TRUE;
    if (bSortsByStory && !editRow) {
      CTBSortInfoArray sortInfo;
      sortInfo.Copy(m_SortInfo);
      SortTable(sortInfo);
    }
    return TRUE;
  }

  // After a load-case change every row is loaded again (a case renamed
  // shows its new name, the rows of a removed case have gone with it). In
  // a detail view, or while a row is edited, the rows shown are written
  // again from their records instead and put in order again: the view
  // keeps its filter, the row being edited the user's texts. FALSE when
  // there is no row.
  BOOL ReloadRecordRows() {
    if (!Class()) return FALSE;
    if (m_nTableRunMode != 2 && !IsRowInEdit()) {
      MakeItemEx(nullptr, -2, 0);
      return TRUE;
    }
    const ROWCOL nRows = GetRecordRowCount(), editRow = IsRowInEdit() ? GetEditRow() : 0;
    if (nRows == 0) return FALSE;
    const BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
    std::vector<ROWCOL> gone;
    for (ROWCOL r = 1; r <= nRows; ++r) {
      if (r == editRow) continue;
      const UINT nKey = GetRowRecordKey(r);
      if (const TRecord* p = nKey ? Class()->Find(nKey) : nullptr) WriteRecordRow(r, nKey, *p);
      else if (nKey) gone.push_back(r);
    }
    DeleteRecordRows(std::move(gone));
    GetParam()->SetLockReadOnly(bOldRO);
    if (!editRow && !m_SortInfo.IsEmpty()) {
      CTBSortInfoArray sortInfo;
      sortInfo.Copy(m_SortInfo);
      SortTable(sortInfo);
    }
    return TRUE;
  }
  // The story cells (TBC_FROM_STORY) of the rows of these records written
  // again: their node or member moved to another story.
  void RewriteStoryCellsOfKeys(const std::vector<UINT>& keys) {
    if (!Class()) return;
    const ROWCOL editRow = IsRowInEdit() ? GetEditRow() : 0;
    for (UINT k : keys) {
      const ROWCOL r = FindRowByRecordKey(k);
      const TRecord* p = r && r != editRow && r <= GetRecordRowCount() ? Class()->Find(k) : nullptr;
      if (!p) continue;
      for (int id = 0; id < NCols(); ++id) {
        ROWCOL c;
        if ((m_setup.cols[(size_t)id].nFlags & TBC_FROM_STORY) && GetColumnNoFor(id, c)) WriteCell(r, c, id, k, *p);
      }
    }
  }
  // The load-case column's list, from the cases the model holds now.
  void ApplyCaseList() {
    ROWCOL c;
    if (!m_setup.pCases || m_setup.pCases->nColID < 0 || !GetColumnNoFor(m_setup.pCases->nColID, c)) return;
    if (m_setup.pCases->nMask < 0) SetStldNameColumn(c);
    else SetPartialStldNameColumn(c, m_setup.pCases->nMask);
  }

  // ---- Dependent cells ----------------------------------------------------------
  // A dependent cell's enabled state comes from its row's controlling
  // texts whenever its style is asked for.
  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override {
    BOOL bFound = CTBCommonWnd::GetStyleRowCol(nRow, nCol, style, mt, nType);
    if (!m_setup.pDependent || m_bComposingDependent || nType != 0 || nRow == 0 || nCol == 0 || nRow > GetRowCount())
      return bFound;
    int nColID;
    if (!GetColumnIDFor(nCol, nColID) || nColID < 0 || (size_t)nColID >= m_depOf.size() || m_depOf[(size_t)nColID] < 0)
      return bFound;
    if (mt == gxApplyNew && style.GetIncludeEnabled()) return TRUE;
    style.SetEnabled((DependentMask(nRow) >> m_depOf[(size_t)nColID]) & 1 ? TRUE : FALSE);
    return TRUE;
  }
  // Bit i set when dependents[i] of the row is enabled (all set for a
  // table without dependent cells).
  uint64_t DependentMask(ROWCOL nRow) {
    if (!m_setup.pDependent) return ~uint64_t(0);
    const STBDependentCells& d = *m_setup.pDependent;
    const BOOL bOld = m_bComposingDependent;
    m_bComposingDependent = TRUE;
    std::vector<CString> texts(d.controls.size());
    for (size_t k = 0; k < d.controls.size(); ++k) texts[k] = ControlText(nRow, d.controls[k]);
    m_bComposingDependent = bOld;
    return d.pfnRule(texts.data());
  }
  // The text a controlling cell gives the rule: the pending text of its
  // control while it is being edited, else its value.
  CString ControlText(ROWCOL nRow, int nColID) {
    ROWCOL col;
    if (!GetColumnNoFor(nColID, col)) return CString();
    CString text;
    if (IsCurrentCell(nRow, col) && IsActiveCurrentCell() && GetCurrentCellText(text)) return text;
    const CGXCellValue* p = PeekValueRowCol(nRow, col);
    return p ? CString(p->View()) : CString();
  }
  // The grid's editing notifications of a controlling cell: the states
  // follow at once (they are composed from the pending text); a table that
  // resets disabled cells writes their zeros into the row in edit.
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override {
    BOOL ok = CTBCommonWnd::OnStartEditing(nRow, nCol);
    OnControlEvent(nRow, nCol);
    return ok;
  }
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override {
    CTBCommonWnd::OnModifyCell(nRow, nCol);
    OnControlEvent(nRow, nCol);
  }
  void OnEditNotify(ROWCOL nRow, ROWCOL nCol) override {
    CTBCommonWnd::OnEditNotify(nRow, nCol);
    OnControlEvent(nRow, nCol);
  }
  // A check box stores its new value before this notification.
  BOOL OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) override {
    BOOL b = CTBCommonWnd::OnClickedButtonRowCol(nRow, nCol);
    OnControlEvent(nRow, nCol);
    return b;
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
  // The record key a row's key text names (a table whose key column shows
  // something else, such as a member number, converts it).
  virtual UINT KeyOfKeyText(const CString& strKeyText) { return (UINT)std::atol(strKeyText); }
  // Whether a pasted row's story is stored (a name that names no story is
  // then refused); bNewRecord: the row adds a record (known in a paste).
  virtual BOOL StoresPastedStory(BOOL bNewRecord) { return TRUE; }
  // Whether pasted new records are added under the keys they were parsed
  // with (a table that numbers them itself answers FALSE).
  virtual BOOL PastedRecordsKeepTheirKeys() { return !m_setup.bKeylessAdd; }
  // The record key of a row as it was before the row's edit.
  UINT RowKeyBeforeEdit(ROWCOL nRow) { return KeyOfKeyText(GetKeyStringBeforeEdit(nRow)); }

  // A modification the database refused because other records name the
  // record whose key it changes shows why. bDone passes.
  BOOL KeyRefusalShown(BOOL bDone) {
    CDataBase* pDB = GetDB();
    if (bDone || !pDB || pDB->GetTransactionLog().empty()) return bDone;
    if (IsKeyInUse(pDB->GetTransactionLog().back())) SetWarningText(CMsgDll::LoadStr("IDS_TB_KEY_IN_USE"));
    return FALSE;
  }
  // A deletion the database refused (a record others name, say) shows why,
  // naming the row of the refused record; rows: the rows deleted, in the
  // order of their keys in the call. bDone passes.
  BOOL DeleteRefusalShown(BOOL bDone, const std::vector<ROWCOL>& rows) {
    CDataBase* pDB = GetDB();
    if (bDone || !pDB || pDB->GetTransactionLog().empty()) return bDone;
    const DBTrCall& call = pDB->GetTransactionLog().back();
    if (call.bResult) return FALSE;
    CString reason;
    reason.Format(CMsgDll::LoadStr("IDS_TB_DELETE_REFUSED"), call.strRefusal.c_str());
    const int n = call.nRefusedItem;
    SetWarningText(n >= 0 && (size_t)n < rows.size() ? RowMessage(rows[(size_t)n], reason) : reason);
    return FALSE;
  }
  static bool IsKeyInUse(const DBTrCall& call) {
    return !call.bResult && call.strRefusal.rfind("key in use", 0) == 0;
  }

  // A paste's rows (ModifyRecords, AddRecords and a table's overrides of
  // them) go into PastedChanges(), and those operations end with
  // `return PastedRowsTaken();`. Inside a paste the changes wait for the
  // paste's other rows, and the paste sends them all as one transaction;
  // called on their own, they are sent at once.
  DBChangeSet<TRecord>& PastedChanges() { return m_pasted; }
  BOOL PastedRowsTaken() { return m_pPaste ? TRUE : SendPastedChanges(); }
  // Sends the gathered changes as one transaction (TRUE when there are none).
  BOOL SendPastedChanges() {
    DBChangeSet<TRecord> changes;
    std::swap(changes, m_pasted);
    if (changes.empty()) return TRUE;
    return Class() && Class()->TR_Apply(changes);
  }

  // Table hooks: drop-down columns and other styles after the column table
  // is applied; work before a buffer is walked (deleted maps, renumbering,
  // list rebuilds) and after it (inside the same bulk change); a row just
  // written from a record (cell states that follow the row); whether the
  // model view shows a record (run mode 2).
  virtual void OnInitColumns() {}
  virtual void OnBufferArrived(CViewBuff* pBuff) {}
  virtual void OnBufferWalked(CViewBuff* pBuff) {}
  virtual void OnRowWritten(ROWCOL nRow) {}
  // The same, with the record the row was written from.
  virtual void OnRecordRowWritten(ROWCOL nRow, UINT nKey, const TRecord& rec) { OnRowWritten(nRow); }
  virtual BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const TRecord& rec) {
    if (m_setup.nViewKey == VIEW_NODE) return pView->IsExistPont(nKey);
    if (m_setup.nViewKey == VIEW_MEMBER) return pView->IsExistMemb(nKey);
    return TRUE;
  }

  // Column styles of the column table: all right-aligned unless TBC_LEFT
  // or TBC_CENTER, then read-only, disabled, formats, drop-down lists;
  // hidden columns on purpose.
  void ApplyColumnStyles() {
    for (int id = 0; id < NCols(); ++id) {
      const Column& c = m_setup.cols[(size_t)id];
      ROWCOL col;
      if (!GetColumnNoFor(id, col)) continue;
      CGXStyle st;
      st.SetHorizontalAlignment((c.nFlags & TBC_LEFT) ? DT_LEFT : (c.nFlags & TBC_CENTER) ? DT_CENTER : DT_RIGHT);
      if (c.nFlags & TBC_READONLY) st.SetReadOnly(TRUE);
      if (c.nFlags & TBC_DISABLED) st.SetEnabled(FALSE);
      if (c.nFormat >= 0) st.SetFormat(c.nFormat);
      if (c.nPlaces >= 0) st.SetPlaces(c.nPlaces);
      SetStyleRange(CGXRange().SetCols(col), st, gxOverride, 0, GX_NOREDRAW);
      if (c.pfnChoices && (c.nFlags & TBC_CHECKLIST))
        SetStyleRangeCheckListComboBox(CGXRange().SetCols(col), c.pfnChoices());
      else if (c.pfnChoices)
        CTBColumnServices::ApplyList(*this, 0, col, c.pfnChoices(), "0", "0", "1", nullptr, TRUE);
      if (c.nFlags & TBC_HIDDEN) HideColsByIntend(col, col, TRUE);
    }
    ApplyCaseList();
  }

  int NCols() const { return (int)m_setup.cols.size(); }

  // Where the table resets disabled dependent cells: each disabled number
  // cell of the row that does not show "0" is given "0".
  void ResetDisabledCells(ROWCOL nRow) {
    if (!m_setup.pDependent || !m_setup.pDependent->bResetDisabled) return;
    const uint64_t mask = DependentMask(nRow);
    const auto& deps = m_setup.pDependent->dependents;
    for (size_t i = 0; i < deps.size(); ++i) {
      ROWCOL col;
      if (((mask >> i) & 1) || !GetColumnNoFor(deps[i], col)) continue;
      // A disabled text cell (a choice set aside) keeps its text.
      if (deps[i] >= 0 && deps[i] < NCols() && m_setup.cols[(size_t)deps[i]].nKind == TBKind::Text) continue;
      const CGXCellValue* p = PeekValueRowCol(nRow, col);
      if (p && p->View() == std::string_view("0")) continue;
      StoreValueRowCol(nRow, col, std::string_view("0"), GX_VT_NUMERIC);
    }
  }
  void OnControlEvent(ROWCOL nRow, ROWCOL nCol) {
    int nColID;
    if (!m_setup.pDependent || !GetColumnIDFor(nCol, nColID) || nColID < 0 || (size_t)nColID >= m_controlOf.size() ||
        !m_controlOf[(size_t)nColID])
      return;
    if (IsRowInEdit() && GetEditRow() == nRow) ResetDisabledCells(nRow);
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
      if (!t.m_bBulk) {
        t.m_stories.clear();
        t.m_choiceTexts.clear();
      }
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

  // The writer's text of the column into m_buf; its value type (numbers
  // as numbers, texts as texts).
  WORD MakeCellText(int nColID, UINT nKey, const TRecord& rec) {
    const Column& c = m_setup.cols[(size_t)nColID];
    m_buf.clear();
    if (c.pfnWrite) c.pfnWrite(*this, nKey, rec, m_buf);
    return c.nKind != TBKind::Text && !m_buf.empty() ? GX_VT_NUMERIC : GX_VT_STRING;
  }
  void WriteCell(ROWCOL nRow, ROWCOL nCol, int nColID, UINT nKey, const TRecord& rec) {
    const WORD nType = MakeCellText(nColID, nKey, rec);
    StoreValueRowCol(nRow, nCol, std::string_view(m_buf), nType);
  }

  class SortKeys;
  // A stored record's cells in a new row (cols: the grid column of each
  // column id, 0 where it is not shown), with keys (when given) taking the
  // sort texts. Where the table resets disabled number cells to "0", the
  // controlling cells are written first and a disabled cell gets its "0"
  // straight away, its value never made (as ResetDisabledCells would leave
  // it, and sorted as it shows).
  // The writers only read the database: the row's cells are gathered (in
  // column order, so that they store in one copy) and stored in one piece
  // at the end.
  void WriteRowCells(ROWCOL nRow, const std::vector<ROWCOL>& cols, UINT nKey, const TRecord& rec, SortKeys* keys) {
    CGXRowValues& values = m_rowValues;
    values.Reset(GetColCount());
    const STBDependentCells* d = m_setup.pDependent;
    const bool bReset = d && d->bResetDisabled;
    uint64_t mask = ~uint64_t(0);
    if (bReset) {
      // The controlling texts first, for the rule; stored when their
      // column comes.
      m_controlTexts.resize(d->controls.size());
      m_controlTypes.resize(d->controls.size());
      for (size_t k = 0; k < d->controls.size(); ++k) {
        const int id = d->controls[k];
        m_controlTexts[k].Empty();
        if (id < 0 || id >= NCols() || !cols[(size_t)id]) continue;
        m_controlTypes[k] = MakeCellText(id, nKey, rec);
        m_controlTexts[k].str().swap(m_buf);  // no copy: the next writer clears m_buf anyway
      }
      mask = d->pfnRule(m_controlTexts.data());
    }
    // One place stores a cell (kept inline: a row is a handful of short
    // texts, and a call per cell would cost as much as the copy).
    for (int id = 0; id < NCols(); ++id) {
      const ROWCOL col = cols[(size_t)id];
      if (!col) continue;
      std::string_view text;
      WORD nType;
      const int k = bReset ? m_controlOf[(size_t)id] : 0;
      const int dep = bReset ? m_depOf[(size_t)id] : -1;
      if (k) {
        text = m_controlTexts[(size_t)k - 1].str();
        nType = m_controlTypes[(size_t)k - 1];
      } else if (dep >= 0 && !((mask >> dep) & 1) && m_setup.cols[(size_t)id].nKind != TBKind::Text) {
        text = "0";
        nType = GX_VT_NUMERIC;
      } else {
        nType = MakeCellText(id, nKey, rec);
        text = m_buf;
      }
      values.Set(col, text, nType);
      if (keys && keys->Sorts(id)) keys->Capture(nRow - 1, id, text);
    }
    StoreRowValues(nRow, values);
  }

  std::vector<ROWCOL> GridColumns(const CArray<int>& colMap) {
    std::vector<ROWCOL> cols((size_t)NCols(), 0);
    for (int id = 0; id < NCols(); ++id) {
      ROWCOL c = id < colMap.GetSize() ? (ROWCOL)colMap[id] : 0;
      if (c < 1 || c > GetColCount()) c = 0;
      cols[(size_t)id] = c;
    }
    return cols;
  }


 protected:
  // The text of a column id among a row's texts; empty when the column is
  // not among them.
  static CString TextAt(const CStringArray& texts, const CArray<int>& colMap, int nColID) {
    if (nColID >= colMap.GetSize()) return CString();
    int i = colMap[nColID];
    return i >= 0 && i < texts.GetSize() ? texts[i] : CString();
  }

  // The row showing the record: the row the record was written to while
  // it still shows the record's sort texts, else the row with its sort
  // texts that shows its key. FALSE when no row shows the record (nRow is
  // then where the texts belong). *pbKeyShown (when given) tells the same
  // as the answer, for callers that keep the row either way.
  BOOL FindRowOf(UINT nKey, const CStringArray& texts, ROWCOL& nRow, BOOL* pbKeyShown = nullptr) {
    if (pbKeyShown) *pbKeyShown = FALSE;
    CTBSortInfoArray crit;
    GetEffectiveSortInfo(crit);
    std::vector<CString> want(texts.begin(), texts.end()), got;
    const ROWCOL nLast = GetRecordRowCount();
    const ROWCOL tagged = FindRowByRecordKey(nKey);
    if (tagged && tagged <= nLast && !(IsRowInEdit() && m_bEditIsInserted && GetEditRow() == tagged)) {
      GetSortTextsOfRow(tagged, crit, got);
      if (CompareSortTexts(got, want, crit) == 0) {
        nRow = tagged;
        if (pbKeyShown) *pbKeyShown = TRUE;
        return TRUE;
      }
    }
    if (!FindRecordByKey(texts, nRow)) return FALSE;
    std::string key;
    TBCellText::Int32(key, (int)nKey);
    for (ROWCOL r = nRow; r <= nLast; ++r) {
      GetSortTextsOfRow(r, crit, got);
      if (CompareSortTexts(got, want, crit) != 0) break;
      if (GetKeyStringBeforeEdit(r).str() == key) {
        nRow = r;
        if (pbKeyShown) *pbKeyShown = TRUE;
        return TRUE;
      }
    }
    return FALSE;
  }

  // How a row check treats a column: not at all, checked when given, or
  // checked and required.
  enum class TextCheck { Skip, Optional, Required };
  // Columns 0..nIds-1 as checkOf(id) says: every empty required column adds
  // one line (its title and the not-entered text, the text of
  // pszNotEntered) to a single warning; a given text must pass the cell
  // check.
  template <class CheckOf>
  BOOL CheckRowTexts(const CStringArray& texts, const CArray<int>& colMap, int nIds, CheckOf checkOf,
                     const char* pszNotEntered = "IDS_TB_has_not_been_entered") {
    CString msg;
    for (int id = 0; id < nIds; ++id) {
      const TextCheck check = checkOf(id);
      if (check == TextCheck::Skip) continue;
      CString text = TextAt(texts, colMap, id);
      if (text.IsEmpty()) {
        if (check != TextCheck::Required) continue;
        if (!msg.IsEmpty()) msg += "\n";
        msg += GetColTitle(id) + ": " + CMsgDll::LoadStr(pszNotEntered);
      } else if (!ValidateCellText(text, id)) {
        return FALSE;
      }
    }
    if (msg.IsEmpty()) return TRUE;
    SetWarningText(msg);
    return FALSE;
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
        : m_nCrit((size_t)crit.GetSize()), m_vals(nRows * (size_t)crit.GetSize()) {
      m_critOfCol.assign((size_t)std::max(0, nCols), std::vector<size_t>());
      m_sorts.assign((size_t)std::max(0, nCols), 0);
      for (size_t k = 0; k < m_nCrit; ++k) {
        const CTBSortInfo& c = crit[(int)k];
        m_numeric.push_back(c.m_nSortType == 0);
        m_desc.push_back(c.m_nSortOrder != 0);
        if (c.m_nColID >= 0 && c.m_nColID < nCols) {
          m_critOfCol[(size_t)c.m_nColID].push_back(k);
          m_sorts[(size_t)c.m_nColID] = 1;
        }
      }
    }
    // Whether the column is among the criteria.
    bool Sorts(int nColID) const { return m_sorts[(size_t)nColID] != 0; }
    // Out of line: only the sorted columns' cells come here.
    [[gnu::noinline]] void Capture(size_t nRow, int nColID, std::string_view text) {
      for (size_t k : m_critOfCol[(size_t)nColID]) {
        Value& v = m_vals[nRow * m_nCrit + k];
        const uint64_t nZero = 0;
        std::memcpy(v.s, &nZero, sizeof v.s);  // the text and the flags
        std::string_view suffix;
        const bool bNum = m_numeric[k] && (TBText::ParseWholeSortNumber(text, v.d, suffix) ||
                                           TBText::ParseSortNumberWithSuffix(text, v.d, suffix));
        if (bNum) v.s[7] = kNum;
        // A text, or a number's " - " suffix (a member's part), kept to
        // order equal numbers as CompareSortText does.
        if (!bNum || !suffix.empty()) Keep(v, bNum ? suffix : std::string_view(text));
      }
    }
    // After a row's values are all captured: compared with the row before
    // while both are still in the cache, so rows written in their order
    // need no second pass.
    void RowDone(size_t nRow) {
      if (m_bOutOfOrder || nRow != m_nInOrder || !m_nCrit) return;
      if (nRow > 0 && Compare(nRow - 1, nRow) > 0) m_bOutOfOrder = true;
      else m_nInOrder = nRow + 1;
    }
    // The numbers of a single criterion, one a row; FALSE unless every
    // row holds a plain number there (no text, no suffix).
    bool Numbers(std::vector<double>& out) const {
      if (m_nCrit != 1) return false;
      out.resize(m_vals.size());
      for (size_t i = 0; i < m_vals.size(); ++i) {
        const Value& v = m_vals[i];
        if (v.s[7] != kNum || v.s[0] != 0) return false;
        out[i] = v.d;
      }
      return true;
    }
    // FALSE when the rows are in order already; else the stable order.
    bool Order(std::vector<size_t>& order) const {
      const size_t n = m_nCrit ? m_vals.size() / m_nCrit : 0;
      if (!m_bOutOfOrder && m_nInOrder == n) return false;
      order.resize(n);
      for (size_t i = 0; i < n; ++i) order[i] = i;
      auto less = [this](size_t a, size_t b) { return Compare(a, b) < 0; };
      if (std::is_sorted(order.begin(), order.end(), less)) return false;
      std::stable_sort(order.begin(), order.end(), less);
      return true;
    }

   private:
    // 16 bytes: the number, then either a text of up to 6 bytes in place
    // (a part's " - 1/2", zero-padded, so it is kept and compared with no
    // copy to the pool) or the offset of a longer one in m_strs.
    struct Value {
      double d = 0.0;
      char s[8] = {};  // the text or its offset; s[7]: the flags
    };
    static constexpr char kNum = 1, kPooled = 2;
    static constexpr size_t kShort = 6;  // the longest text kept in place
    static bool IsNum(const Value& v) { return v.s[7] & kNum; }
    static bool IsPooled(const Value& v) { return v.s[7] & kPooled; }
    // A short text's bytes in the order strcmp gives them (the flags byte,
    // read along, masked off).
    static uint64_t ShortKey(const Value& v) {
      uint64_t n;
      std::memcpy(&n, v.s, 8);
      if constexpr (std::endian::native == std::endian::little) n = __builtin_bswap64(n);
      return n & ~uint64_t(0xff);
    }
    int CompareTexts(const Value& x, const Value& y) const {
      if (!IsPooled(x) && !IsPooled(y)) {
        const uint64_t a = ShortKey(x), b = ShortKey(y);
        return a < b ? -1 : (a > b ? 1 : 0);
      }
      return std::strcmp(Str(x), Str(y));
    }
    int Compare(size_t a, size_t b) const {
      for (size_t k = 0; k < m_nCrit; ++k) {
        const Value& x = m_vals[a * m_nCrit + k];
        const Value& y = m_vals[b * m_nCrit + k];
        int c;
        if (IsNum(x) && IsNum(y)) c = x.d < y.d ? -1 : (x.d > y.d ? 1 : CompareTexts(x, y));
        else if (IsNum(x) != IsNum(y)) c = IsNum(x) ? -1 : 1;
        else c = CompareTexts(x, y);
        if (m_desc[k]) c = -c;
        if (c) return c;
      }
      return 0;
    }
    const char* Str(const Value& v) const {
      if (!IsPooled(v)) return v.s;
      uint32_t nOff;
      std::memcpy(&nOff, v.s, sizeof nOff);
      return m_strs.data() + nOff;
    }
    // The text kept for the value: in place when short and free of zero
    // bytes, else in the pool, ended by a zero byte among the others.
    void Keep(Value& v, std::string_view text) {
      if (text.size() <= kShort) {
        size_t i = 0;
        while (i < text.size() && text[i] != '\0') {
          v.s[i] = text[i];
          ++i;
        }
        if (i == text.size()) return;
      }
      const uint32_t nOff = (uint32_t)m_strs.size();
      std::memset(v.s, 0, 7);
      std::memcpy(v.s, &nOff, sizeof nOff);
      v.s[7] |= kPooled;
      m_strs.append(text);
      m_strs.push_back('\0');
    }

    size_t m_nCrit;
    std::vector<char> m_numeric, m_desc;  // by criterion: a numeric order; descending
    std::vector<Value> m_vals;
    std::string m_strs;  // the texts kept, one after another
    size_t m_nInOrder = 0;       // rows 0.. this known to be in order
    bool m_bOutOfOrder = false;  // a row found before the one above it
    std::vector<std::vector<size_t>> m_critOfCol;
    std::vector<unsigned char> m_sorts;  // by column id: 1 where a criterion sorts it
  };

  // ---- Pastes ---------------------------------------------------------------------------
  struct PastedRow {
    ROWCOL nRow;
    UINT nKey;
    BOOL bNew;  // a new record (below the record rows), else an overwritten row
  };
  struct PasteRun {
    ROWCOL nTop = 1, nRecords = 0, nExpected = 0, nParsed = 0;
    BOOL bDry = TRUE, bComplete = FALSE;
    std::vector<PastedRow> rows;
  };
  // A refused paste's one message, shown and kept as the warning text.
  BOOL PasteRefused(const CString& strMessage) {
    SetWarningText(strMessage);
    AfxMessageBox(strMessage, MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  static CString RowMessage(ROWCOL nRow, const CString& strReason) {
    CString msg;
    msg.Format(CMsgDll::LoadStr("IDS_TB_PASTE_ROW"), (int)nRow, strReason.GetString());
    return msg;
  }
  // Each parsed row of a paste: a refusal names its row; the dry run keeps
  // the row and stops the framework after the last one, before it sends
  // anything.
  BOOL OnPastedRowParsed(BOOL ok, UINT nKey) {
    PasteRun& run = *m_pPaste;
    const ROWCOL nRow = run.nTop + run.nParsed++;
    if (!ok) {
      CString reason = GetWarningText();
      if (reason.IsEmpty()) reason = CMsgDll::LoadStr("IDS_TB_PASTE_ROW_INVALID");
      SetWarningText(RowMessage(nRow, reason));
      return FALSE;
    }
    if (!run.bDry) return TRUE;
    run.rows.push_back({nRow, nKey, nRow > run.nRecords});
    if (run.nParsed < run.nExpected) return TRUE;
    run.bComplete = TRUE;
    SetWarningText("");
    return FALSE;
  }
  // What the model would refuse of the new records of a mixed paste, told
  // in the table's words before anything is sent: a key in use that no
  // overwritten row gives up, or two pasted records under one key.
  BOOL CheckPastedRows(const PasteRun& run, CString& strRefusal) {
    const bool bMods = std::any_of(run.rows.begin(), run.rows.end(), [](const PastedRow& r) { return !r.bNew; });
    const bool bAdds = std::any_of(run.rows.begin(), run.rows.end(), [](const PastedRow& r) { return r.bNew; });
    if (!Class() || !bMods || !bAdds || !PastedRecordsKeepTheirKeys()) return TRUE;
    std::unordered_map<UINT, ROWCOL> taken;
    std::unordered_map<UINT, UINT> vacated;  // old key -> new key of overwritten rows
    for (const PastedRow& r : run.rows) {
      if (r.bNew) continue;
      const UINT nOld = KeyOfKeyText(GetKeyString(r.nRow));
      if (nOld && r.nKey && nOld != r.nKey) vacated[nOld] = r.nKey;
      if (r.nKey) taken[r.nKey] = r.nRow;
    }
    for (const PastedRow& r : run.rows) {
      if (!r.bNew || r.nKey == 0) continue;
      const bool bInUse = Class()->Exist(r.nKey) && !vacated.count(r.nKey);
      if (bInUse || !taken.emplace(r.nKey, r.nRow).second) {
        CString reason;
        reason.Format(CMsgDll::LoadStr("IDS_TB_PASTE_KEY_USED"), (unsigned)r.nKey);
        strRefusal = RowMessage(r.nRow, reason);
        return FALSE;
      }
    }
    return TRUE;
  }
  // The message of a paste the model refused. The transaction's changes are
  // the overwritten rows, then the new rows, each in row order: a refused
  // change names its row; a refusal of none in particular names the
  // paste's first row.
  CString RefusalOfPaste(const PasteRun& run) {
    CDataBase* pDB = GetDB();
    const DBTrCall* pCall = pDB && !pDB->GetTransactionLog().empty() ? &pDB->GetTransactionLog().back() : nullptr;
    if (!pCall || pCall->bResult || run.rows.empty())
      return RowMessage(run.nTop, CMsgDll::LoadStr("IDS_TB_PASTE_ROW_INVALID"));
    std::vector<ROWCOL> rowOfChange;
    for (const BOOL bNew : {FALSE, TRUE})
      for (const PastedRow& r : run.rows)
        if (r.bNew == bNew) rowOfChange.push_back(r.nRow);
    const int n = pCall->nRefusedItem;
    CString reason;
    if (n >= 0 && (size_t)n < rowOfChange.size()) {
      if (IsKeyInUse(*pCall)) reason = CMsgDll::LoadStr("IDS_TB_KEY_IN_USE");
      else reason.Format(CMsgDll::LoadStr("IDS_TB_PASTE_REFUSED"), pCall->strRefusal.c_str());
      return RowMessage(rowOfChange[(size_t)n], reason);
    }
    reason.Format(CMsgDll::LoadStr("IDS_TB_PASTE_ALL_REFUSED"), pCall->strRefusal.c_str());
    return RowMessage(rowOfChange.front(), reason);
  }

  PasteRun* m_pPaste = nullptr;
  // The changes of the paste being made (PastedChanges).
  DBChangeSet<TRecord> m_pasted;
  // Set by a reader that cannot take its text (an unknown story name).
  CString m_strReadRefusal;
  // Set by a reader that refuses its text whatever the row (RefuseText).
  CString m_strRefusal;
  int m_nReadingCol = -1;
  // Dependent cells: column id -> index among the dependents (-1 none),
  // column id -> controlling.
  std::vector<int> m_depOf;
  std::vector<int> m_controlOf;  // per column id: 1 + its place among the controls, or 0
  std::vector<CString> m_controlTexts;  // a row's controlling texts being written
  std::vector<WORD> m_controlTypes;     // and their value types
  CGXRowValues m_rowValues;             // the cells of the row being written
  BOOL m_bComposingDependent = FALSE;

  TClass* m_pClass = nullptr;
  CDataBase* m_pBoundDB = nullptr;
  std::string m_buf;
  BOOL m_bBulk = FALSE;
  BOOL m_bWritingStored = FALSE;
  std::unordered_map<UINT, StoryInfo> m_stories;
  CString m_strStoryTmp;
  // Each choice list's texts during a bulk write (the outside text last).
  std::vector<std::pair<const STBChoiceList*, std::vector<std::string>>> m_choiceTexts;
  std::string m_choiceTmp;
  size_t m_nLastChoice = 0;  // the entry of m_choiceTexts asked for last
};
