// CTBPostStoryDS<Rec>: the frame every story result table derives from.
// A story table reads each chosen load entry once per fill into a cache
// (one array of story records per entry) and serves its rows from it:
// K x L records, story-major (record n is entry (n - 1) % L at cache
// position (n - 1) / L), K the records the FIRST entry returned. An entry is
// a chosen load case, a (load case, step) pair or a chosen step, as the
// table says. Every read of the cache goes through CachedRecord, which is
// bounds-guarded: a later entry that returned fewer records than the first
// leaves the current record marked missing, and the table shows "-" in its
// values.
//
// A table gives its getter (ReadEntry), its column table and its texts;
// the frame gives the cache, the numbering, LoadResultRecord, the load-case
// text and load order, the band and remark colours (CustomizeStoryCell),
// the shared UpdateUnit and ActiveMakeCustom, and the style spans of the
// story tables' UserDefinedInit.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "CClassPLcom.h"
#include "CMapEx.h"
#include "CTBCore.h"
#include "afxui.h"
#include "framework/CTBPostDS1.h"

// The styles of a run of story-table fields (1-based, inclusive).
struct TBStoryStyleSpan {
  enum Kind {
    TEXT,      // left aligned, text value type
    NUMBER,    // right aligned, numeric, fixed point with nPlaces decimals
    REMARK,    // centred, text value type
    ORDER,     // right aligned, numeric, fixed point, 0 decimals, hidden
    EXPONENT,  // right aligned, numeric, exponent form with nPlaces decimals
    HIDDEN,    // as NUMBER, hidden
  };
  int nFirst, nLast;
  Kind kind;
  int nPlaces = 4;
};

namespace TBStoryFrame {
// Background of the rows of an even and an odd load-case band, of the
// current cell's row, and the remark colours.
constexpr COLORREF kBandEven = RGB(166, 202, 240);
constexpr COLORREF kBandOdd = RGB(210, 218, 229);
constexpr COLORREF kCurrentRow = RGB(192, 220, 192);
constexpr COLORREF kRemarkFail = RGB(255, 0, 0);
constexpr COLORREF kRemarkPass = RGB(0, 0, 255);

// Header height (header rows nFirstHeaderRow on; the rows above keep the
// grid's); the static-text control, vertically centred, over every field;
// each span's style; the ORDER and HIDDEN spans hidden.
void ApplyStyles(CTBCore* pCore, int nHeaderHeight, int nFields, std::span<const TBStoryStyleSpan> spans,
                 int nFirstHeaderRow = 1);
// Remark colours of a cell's text (bFail: bold red, else normal blue).
void RemarkStyle(CGXStyle& style, bool bFail);
// The names of a record's module and (pStorName given) story in the post
// database of pMDB; false when a lookup fails.
bool PostNames(CMDBCtrl* pMDB, UINT nMdulK, UINT nStorK, CString& strMdulName, CString* pStorName);
// The module-wide master table of a class (a worksheet whose fresh cache
// the second worksheet of its view may take over): set by the master's
// construction (the latest wins), cleared only by the destruction of the
// table it names, so closing an older view leaves a newer one's master in
// place. Keyed by the class's type (the same class seen from another
// library compares equal).
void SetMaster(const std::type_info& cls, CTBPostDS1* pTable);
void ClearMaster(const std::type_info& cls, const CTBPostDS1* pTable);
CTBPostDS1* MasterOf(const std::type_info& cls);
// Description row nIndex (0 the first) of the rows before the records: one
// cell covering the row, the key's text left aligned (and vertically
// centred), nHeight high; bScreenOnly for a text that speaks to the user
// at the screen (what a click does), which no output carries.
void DrawDescriptionRow(CTBCore* pCore, ULONG nIndex, LPCSTR pszKey, int nHeight, bool bVCenter,
                        bool bScreenOnly = false);
// The same with a text of its own (a string value).
void DrawDescriptionText(CTBCore* pCore, ULONG nIndex, const CString& text, int nHeight, bool bVCenter);
}  // namespace TBStoryFrame

// Base: CTBPostDS1 or a base of a table family on it (the drift tables'
// CTBPostStDrftBase).
template <class Rec, class Base = CTBPostDS1>
class CTBPostStoryDS : public Base {
 public:
  using Base::m_aLoadKeys, Base::m_aLoadSteps, Base::m_aLoadTypes, Base::m_aRecordKeys, Base::m_aSteps,
      Base::m_aValueTypes, Base::m_nKeyType, Base::m_pDoc;

  // What an entry of the cache is.
  enum EntryKind { BY_LOAD_CASE, BY_LOAD_STEP, BY_STEP };

  CTBPostStoryDS() {
    m_nKeyType = 0;
    m_BandMap.InitHashTable(101);
  }
  ~CTBPostStoryDS() override { FreeCache(); }

  int Initialize(CTBCore* pCore) override { return InitializeCheckTable(pCore); }
  // The Initialize the check tables share (stability, yield strength,
  // overturning moment, the regularity checks): the data source's own, no
  // current record, the cache freed (a table initialised again keeps no
  // records of its last fill); the band map stays. Returns 1.
  int InitializeCheckTable(CTBCore* pCore) {
    this->CTBPostDS::Initialize(pCore);
    m_nCurRec = 0;
    FreeCache();
    return 1;
  }
  void MakeRecords() override {
    CWaitCursor wait;
    FillKeyList(m_aRecordKeys);
  }
  int GetResultRecordCount() override { return m_aRecordKeys.GetSize() * EntryCount(); }
  int LoadResultRecord(int n) override {
    if (n < 1 || n > GetResultRecordCount()) return 0;
    m_nCurRec = n;
    const Rec* p = CachedRecord(CurrentEntry(), (int)m_aRecordKeys[(n - 1) / EntryCount()]);
    m_bCurMissing = p == nullptr;
    if (p) m_CurRec = *p;
    else m_CurRec = Rec();
    return 1;
  }
  // Reads every chosen entry into a new cache; the record key list holds
  // the positions of the first entry's records.
  void FillKeyList(CArray<UINT>& keys) override {
    keys.SetSize(0);
    m_BandMap.RemoveAll();
    FreeCache();
    const int L = EntryCount();
    if (L < 1) return;
    m_pCache = std::make_unique<CArray<Rec>[]>((size_t)L);
    m_nCacheCount = L;
    BeforeRead();
    const CTBPostStoryDS* pFrom = nullptr;
    // A worksheet opened alone (its result index) has no live master to
    // copy from: it reads, so that it shows what the view's worksheet shows.
    if (TakesOver(pFrom) && pFrom && pFrom != this) {
      // Each array a copy of the source's same array; none past its own.
      for (int e = 0; e < L; ++e) {
        const CArray<Rec>* a = pFrom->GetCache(e);
        if (a) m_pCache[(size_t)e].Copy(*a);
      }
    } else {
      for (int e = 0; e < L; ++e) ReadEntry(e, m_pCache[(size_t)e]);
    }
    SetPositions(keys);
  }
  void UpdateUnit() override {
    m_aRecordKeys.RemoveAll();
    FillKeyList(m_aRecordKeys);
  }
  void ActiveMakeCustom(TB_ACTIVE_PARAM*) override {
    CWaitCursor wait;
    m_aRecordKeys.SetSize(0);
    FillKeyList(m_aRecordKeys);
  }

  // The cache as tests and the drift tables' siblings see it.
  int GetCacheCount() const { return m_nCacheCount; }
  const CArray<Rec>* GetCache(int e) const { return e >= 0 && e < m_nCacheCount ? &m_pCache[(size_t)e] : nullptr; }

  // Fields after those of CTBPostDS1.
  int m_nCurRec = 0;
  Rec m_CurRec;

 protected:
  // The table's getter: the records of entry e (a chosen load case, pair
  // or step, as EntryKind says) into out.
  virtual void ReadEntry(int e, CArray<Rec>& out) = 0;
  // Called once per fill, before the first read (a table hands its
  // settings to the reader here).
  virtual void BeforeRead() {}
  // Whether this fill takes the cache over instead of reading (a second
  // worksheet's first fill), and from which table (null: no source, so the
  // fill reads after all). The table says; by default it reads.
  virtual bool TakesOver(const CTBPostStoryDS*& pFrom) const { return false; }

  // Entries: chosen load cases, (load case, step) pairs or chosen steps.
  EntryKind m_eEntryKind = BY_LOAD_CASE;
  int EntryCount() const {
    switch (m_eEntryKind) {
      case BY_LOAD_STEP: return m_aLoadSteps.GetSize();
      case BY_STEP: return m_aSteps.GetSize();
      default: return m_aLoadKeys.GetSize();
    }
  }
  int CurrentEntry() const { return m_nCurRec >= 1 && EntryCount() ? (m_nCurRec - 1) % EntryCount() : 0; }
  // The chosen load case of the current record (-1 for a chosen step).
  int CurrentLoadIndex() const { return LoadIndexOf(CurrentEntry()); }
  // The chosen load case of an entry; -1 for a chosen step.
  int LoadIndexOf(int e) const {
    if (m_eEntryKind == BY_LOAD_STEP) return e >= 0 && e < m_aLoadSteps.GetSize() ? m_aLoadSteps[e].nLcIx : -1;
    if (m_eEntryKind == BY_STEP) return -1;
    return e;
  }
  // The cached record of entry e at position nPos; null outside the cache.
  const Rec* CachedRecord(int e, int nPos) const {
    if (!m_pCache || e < 0 || e >= m_nCacheCount) return nullptr;
    const CArray<Rec>& a = m_pCache[(size_t)e];
    return nPos >= 0 && nPos < a.GetSize() ? &a[nPos] : nullptr;
  }
  // Whether the current record's entry had no record at its position.
  bool CurrentMissing() const { return m_bCurMissing; }

  // The combination record of chosen load case i.
  void MakeComb(int i, T_PLCOM_D& comb) const {
    comb.Initialize();
    if (i >= 0 && i < m_aLoadKeys.GetSize()) MakePostLoadComb(m_pDoc, m_aLoadTypes[i], m_aLoadKeys[i], comb);
  }
  // Its display text and its load order (load key, load-type code, value
  // type).
  // Outside the chosen load cases: empty, and 0.
  CString LoadCaseText(int i, const T_PLCOM_D& comb) const {
    return i >= 0 && i < m_aLoadKeys.GetSize()
               ? CTBPostDS::GetLoadCaseDisplayName(comb, m_aLoadTypes[i], m_aValueTypes[i])
               : CString();
  }
  int64_t LoadOrder(int i) const {
    return i >= 0 && i < m_aLoadKeys.GetSize()
               ? CTBPostDS::MakeResultKey((int)m_aLoadKeys[i], (int)m_aLoadTypes[i], m_aValueTypes[i])
               : 0;
  }
  // Enters a load-case text into the band map when it is new, with the
  // number of texts entered before it.
  void EnterBand(const CString& text) {
    int n = 0;
    if (!m_BandMap.Lookup(text, n)) m_BandMap.SetAt(text, m_BandMap.GetCount());
  }
  // The cell hook of the tables with bands: the remark colours on the
  // remark field (0: none), the fail text bold red, others blue (with a
  // pass text given, only that one: other texts keep the default); then,
  // unless the cell is the current cell, the current row's green or the
  // band of the row's load-case text.
  void CustomizeStoryCell(ULONG nRow, ULONG nCol, CGXStyle& style, int nLoadField, int nRemarkField,
                          const CString& strFail, const CString& strPass = CString()) {
    if (!m_pCore) return;
    // The row's texts as the source wrote them (a cell's value would ask
    // for its style again).
    const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
    const std::vector<CString>* pTexts = nRec ? m_pCore->GetRecordTexts(nRec) : nullptr;
    if (!pTexts) return;
    auto text = [&](int nField) { return nField >= 1 && nField <= (int)pTexts->size() ? (*pTexts)[nField - 1] : CString(); };
    if (nRemarkField && m_pCore->GetRecCtrl()->GetFldID(nRow, nCol) == nRemarkField) {
      const CString remark = text(nRemarkField);
      if (strPass.IsEmpty() || remark == strFail || remark == strPass)
        TBStoryFrame::RemarkStyle(style, remark == strFail);
    }
    ROWCOL r = 0, c = 0;
    const BOOL bCur = m_pCore->GetCurrentCell(r, c);
    if (bCur && r == nRow && c == nCol) return;
    int nBand = 0;
    if (!m_BandMap.Lookup(text(nLoadField), nBand)) return;
    if (bCur && r == nRow) style.SetInterior(TBStoryFrame::kCurrentRow);
    else style.SetInterior(nBand % 2 == 0 ? TBStoryFrame::kBandEven : TBStoryFrame::kBandOdd);
  }
  // Reads every entry again into the arrays of the last fill (the band map
  // and the reader's settings stay); a changed entry count fills anew.
  void RereadCache() {
    const int L = EntryCount();
    if (L < 1) return;
    if (L != m_nCacheCount) {
      FillKeyList(m_aRecordKeys);
      return;
    }
    for (int e = 0; e < L; ++e) ReadEntry(e, m_pCache[(size_t)e]);
    SetPositions(m_aRecordKeys);
  }

  CMapEx<CString, LPCSTR, int, int> m_BandMap{10};
  using Base::m_pCore;

 private:
  std::unique_ptr<CArray<Rec>[]> m_pCache;
  int m_nCacheCount = 0;
  bool m_bCurMissing = false;

  void FreeCache() {
    m_pCache.reset();
    m_nCacheCount = 0;
  }
  void SetPositions(CArray<UINT>& keys) {
    const int m = m_nCacheCount ? m_pCache[0].GetSize() : 0;
    keys.SetSize(m);
    for (int k = 0; k < m; ++k) keys[k] = (UINT)k;
  }
};
