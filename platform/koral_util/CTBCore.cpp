#include "CTBCore.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <numeric>

#include "CGXClipboard.h"
#include "CGXRangeList.h"
#include "GXDigits15.h"
#include "TBPageRenderer.h"
#include "TBRecordPass.h"
#include "TBSortRanks.h"
#include "TBTextUtil.h"

IMPLEMENT_DYNAMIC(CTBCore, CTBGrid)

// The core's cell source: header and pre rows come from one store (by grid
// row), post rows from another (by row after the records), record rows
// from the data source through the row cache. Only header, pre and post
// cells can be written.
class CTBCore::Source final : public CGXCellSource {
 public:
  explicit Source(CTBCore* pCore) : m_pCore(pCore) {}

  // Where a grid row's cells are stored: the head store, the post store
  // (row index returned) or neither (a record row).
  CGXCellStore* StoreOf(ROWCOL nRow, ROWCOL& nStoreRow) {
    const ROWCOL first = m_pCore->GetFirstRecordRow();
    if (nRow < first) {
      nStoreRow = nRow;
      return &m_head;
    }
    const ROWCOL firstPost = m_pCore->GetFirstPostRow();
    if (nRow >= firstPost) {
      nStoreRow = nRow - firstPost + 1;
      return &m_post;
    }
    return nullptr;
  }

  BOOL GetCellData(ROWCOL nRow, ROWCOL nCol, CGXCellData& data) override {
    ROWCOL sr = 0;
    if (CGXCellStore* s = StoreOf(nRow, sr)) return s->GetCellData(sr, nCol, data);
    int nRecRow = 0;
    const int p = m_pCore->PositionOfRow(nRow, &nRecRow);
    if (p < 0) return FALSE;
    if (nCol == 1) {
      if (nRecRow != 1) return FALSE;
      data.nKind = CGXCellData::kNumber;
      data.dValue = p + 1;
      return TRUE;
    }
    const int nField = m_pCore->m_RecHdr.FieldAt(nRecRow, nCol);
    if (nField == 0) return FALSE;
    const std::vector<CString>* pTexts = m_pCore->GetRecordTexts(m_pCore->m_map[(size_t)p]);
    if (!pTexts) return FALSE;
    const CString& s = (*pTexts)[(size_t)nField - 1];
    if (s.IsEmpty()) return FALSE;
    data.nKind = CGXCellData::kText;
    data.text = s.str();
    const int nKind = m_pCore->m_RecHdr.GetField(nField)->nKind;
    data.bNumeric = nKind == 1 || nKind == 2;
    return TRUE;
  }

  BOOL GetCellAttributes(ROWCOL nRow, ROWCOL nCol, CGXStyle& style) override {
    CTBDataSrc* ds = m_pCore->m_pDataSrc;
    if (!ds || nRow == 0 || m_pCore->m_bInPass) return FALSE;
    if (m_pCore->IsPrePostRow(nRow)) {
      T_TB_EVENT_D ev{2, nRow, nCol, &style};
      ds->OnEvent(&ev);
    } else if (m_pCore->PositionOfRow(nRow) >= 0) {
      ds->CustomizeCell(nRow, nCol, style);
    } else {
      return FALSE;
    }
    return !style.IsEmpty();
  }

  BOOL StoreCell(ROWCOL nRow, ROWCOL nCol, std::string_view text, WORD nValueType, ROWCOL nColsHint) override {
    ROWCOL sr = 0;
    CGXCellStore* s = StoreOf(nRow, sr);
    return s ? s->StoreCell(sr, nCol, text, nValueType, nColsHint) : FALSE;
  }
  void ClearCell(ROWCOL nRow, ROWCOL nCol) override {
    ROWCOL sr = 0;
    if (CGXCellStore* s = StoreOf(nRow, sr)) s->ClearCell(sr, nCol);
  }

  // The core lays its rows out itself; the grid's structure calls change
  // nothing here but column moves.
  BOOL PermuteRows(ROWCOL nFirst, const std::vector<ROWCOL>& order) override {
    return m_pCore->ApplyRowOrder(nFirst, order);
  }
  BOOL PermuteCols(const std::vector<ROWCOL>& newOf) override { return FALSE; }

  CGXCellStore m_head, m_post;

 private:
  CTBCore* m_pCore;
};

CTBCore::CTBCore() : m_pSource(std::make_unique<Source>(this)) {
  SetCellSource(m_pSource.get());
  m_StyleCtrl.SetGrid(this);
  // Result cells are read-only; tables lift the lock to write pre and post
  // rows and give those cells controls of their own.
  StandardStyle().SetReadOnly(TRUE).SetControl(GX_IDS_CTRL_STATIC);
}

CTBCore::~CTBCore() {
  SetCellSource(nullptr);
  delete m_pDataSrc;
}

void CTBCore::SetDataSrc(CTBDataSrc* pSrc) {
  if (pSrc == m_pDataSrc) return;
  delete m_pDataSrc;
  m_pDataSrc = pSrc;
}

void CTBCore::Initialize() {
  if (m_bCoreInitialized || !m_pDataSrc) return;
  CTBGrid::Initialize();
  BOOL bOld = LockUpdate(TRUE);
  SetRowHeight(0, 0, 0, nullptr, GX_NOREDRAW);
  SetColWidth(0, 0, 0, nullptr, GX_NOREDRAW);
  BOOL bOk = m_pDataSrc->Initialize(this) != 0;
  if (bOk) {
    m_pDataSrc->BuildColumnHeader();
    m_pDataSrc->DeclareRecordFields();
    m_pDataSrc->UserDefinedInit();
    m_bCoreInitialized = TRUE;
  }
  LockUpdate(bOld);
}

void CTBCore::ApplyPreference() {
  CArray<STBPrefItem>* pStored = GetPrefInfo(GetTableName());
  if (!pStored) return;
  CArray<STBPrefItem> items;
  items.Copy(*pStored);
  if (m_pDataSrc) m_pDataSrc->AdjustDynPreference(&items);
  BOOL bOldLock = LockUpdate(TRUE);
  for (int i = 0; i < items.GetSize(); ++i) {
    const ROWCOL c = GridColOf(i + 1);
    if (c > GetColCount()) break;
    const STBPrefItem& it = items[i];
    SetColWidth(c, c, std::max(0, it.m_nWidth), nullptr, GX_NOREDRAW);
    if (it.m_nValueKind == 1 || it.m_nValueKind == 2) {
      const int fmt = it.m_nNotation == 1   ? GX_FMT_SCIENTIFIC
                      : it.m_nNotation == 2 ? GX_FMT_FIXED
                      : it.m_nNotation == 3 ? GX_FMT_GEN
                                            : GX_FMT_DEFAULT;
      CGXStyle st;
      st.SetFormat(fmt).SetPlaces(std::clamp(it.m_nDecimals, 0, 15));
      SetStyleRange(CGXRange().SetCols(c), st, gxOverride, 0, GX_NOREDRAW);
    }
  }
  LockUpdate(bOldLock);
  if (!bOldLock) Redraw();
}

void CTBCore::InsertPrePostRows(int nPre, int nPost) {
  m_nOwnPre = std::max(0, nPre);
  m_nPre = m_nOwnPre + (int)m_notes.size();
  m_nPost = std::max(0, nPost);
  m_screenOnlyPre.clear();
  // Inside a display pass the rows are laid out right after; otherwise
  // the records keep their order.
  if (!m_bInPass) {
    const ROWCOL total = GetFirstPostRow() + (ROWCOL)m_nPost - 1;
    SetRowCount(total, IsLockUpdate() ? GX_NOREDRAW : GX_UPDATENOW);
    m_posOfRec.clear();
  }
}

void CTBCore::GetPreRecRange(ULONG& nTop, ULONG& nLeft, ULONG& nBottom, ULONG& nRight) {
  nTop = nLeft = nBottom = nRight = 0;
  if (m_nPre <= 0) return;
  nTop = (ULONG)m_ColHdr.GetRowCount() + 1;
  nBottom = (ULONG)(m_ColHdr.GetRowCount() + m_nPre);
  nLeft = GridColOf(1);
  nRight = GridColOf(std::max(1, m_ColHdr.GetColCount()));
}

void CTBCore::GetPostRecRange(ULONG& nTop, ULONG& nLeft, ULONG& nBottom, ULONG& nRight) {
  nTop = nLeft = nBottom = nRight = 0;
  if (m_nPost <= 0) return;
  nTop = GetFirstPostRow();
  nBottom = nTop + (ULONG)m_nPost - 1;
  nLeft = GridColOf(1);
  nRight = GridColOf(std::max(1, m_ColHdr.GetColCount()));
}

void CTBCore::UpdateUnit() {
  if (!m_pDataSrc) return;
  m_pDataSrc->UpdateUnit();
  m_ColHdr.SetColHdrTitle();
  DisplayRecords();
}

// ---- Records ---------------------------------------------------------------

int CTBCore::ReadRecords() {
  if (!m_pDataSrc || !m_bCoreInitialized) return 0;
  m_pDataSrc->MakeRecords();
  DisplayPass();
  return 1;
}

int CTBCore::DisplayRecords() {
  if (!m_pDataSrc || !m_bCoreInitialized) return 0;
  DisplayPass();
  return 1;
}

void CTBCore::DisplayPass() {
  m_bInPass = TRUE;
  ++m_nDisplayPasses;
  const BOOL bOld = LockUpdate(TRUE);
  ClearCache();
  m_map.resize((size_t)std::max(0, m_pDataSrc->GetResultRecordCount()));
  std::iota(m_map.begin(), m_map.end(), 1);
  m_posOfRec.clear();
  ClearNotes();
  m_notes = m_pDataSrc->GetNotes();
  m_nPre = m_nOwnPre + (int)m_notes.size();
  m_pDataSrc->AfterSetRecCount();
  LayOutRows();
  SortPass();
  m_pDataSrc->BeforeRedrawTable();
  LockUpdate(bOld);
  m_bInPass = FALSE;
  Redraw();
}

void CTBCore::LayOutRows() {
  const ROWCOL first = GetFirstRecordRow();
  const ROWCOL firstPost = GetFirstPostRow();
  SetRowCount(firstPost + (ROWCOL)m_nPost - 1, GX_NOREDRAW);
  // Rows a record hid in an earlier pass are shown again.
  if (firstPost > first) HideRows(first, firstPost - 1, FALSE, nullptr, GX_NOREDRAW);
}

namespace {

// One record's place in a sort: its first key's value (a number, or with
// text != 0 the rank of a text among the key's texts; numbers sort before
// texts) and its position.
struct SortItem {
  double num;
  uint32_t text;
  uint32_t idx;
};

int CompareKey(double an, uint32_t at, double bn, uint32_t bt) {
  if (at == 0 && bt == 0) return an < bn ? -1 : bn < an ? 1 : 0;
  if (at == 0 || bt == 0) return at == 0 ? -1 : 1;
  return at < bt ? -1 : at > bt ? 1 : 0;
}

// One sort key over every record: its numbers once a record gives one
// other than 0, its texts once a record gives one (a source that gives
// numbers needs no texts, a text key no numbers): a sort of a million
// records holds no more than its keys take.
struct TypedKey {
  int nField = 0;
  bool bNumeric = false;
  bool bAscending = true;
  std::vector<double> num;      // empty: every number 0
  std::vector<uint32_t> text;  // empty: numbers only; 0: a number; else 1 + index into strings, later 1 + rank
  std::unordered_map<std::string, uint32_t> ids;
  std::vector<std::string> strings;

  // The text's number, or its interned id into textOut.
  void TakeText(double& numOut, uint32_t& textOut, const CString& s) {
    double v = 0;
    if (bNumeric && TBText::ParseSortNumber(s.str(), v)) {
      numOut = v;
      return;
    }
    auto [it, bNew] = ids.try_emplace(s.str(), (uint32_t)strings.size() + 1);
    if (bNew) strings.push_back(s.str());
    textOut = it->second;
  }
  // Record i's number. The array is made at the first number other than
  // 0; a 0 (or -0, which compares equal) before it needs no slot.
  void PutNumber(size_t i, size_t n, double v) {
    if (v == 0 && num.empty()) return;
    if (num.empty()) num.assign(n, 0.0);
    num[i] = v;
  }
  double NumberAt(size_t i) const { return num.empty() ? 0.0 : num[i]; }
  uint32_t TextOf(size_t i) const { return text.empty() ? 0u : text[i]; }
  uint32_t& TextAt(size_t i, size_t n) {
    if (text.empty()) text.assign(n, 0u);
    return text[i];
  }
  // Interned ids become ranks in byte order, in every slot of texts.
  template <class ForEachText>
  void Rank(ForEachText forEach) {
    if (strings.empty()) return;
    std::vector<uint32_t> idx(strings.size());
    std::iota(idx.begin(), idx.end(), 0u);
    std::sort(idx.begin(), idx.end(), [&](uint32_t a, uint32_t b) { return strings[a] < strings[b]; });
    std::vector<uint32_t> rank(strings.size());
    for (uint32_t r = 0; r < idx.size(); ++r) rank[idx[r]] = r + 1;
    forEach([&](uint32_t& t) {
      if (t) t = rank[t - 1];
    });
    ids.clear();
    strings.clear();
  }
  int Compare(size_t a, size_t b) const {
    const int c = CompareKey(NumberAt(a), TextOf(a), NumberAt(b), TextOf(b));
    return bAscending ? c : -c;
  }
  TBSortRanks::Key View() const {
    return {num.empty() ? nullptr : num.data(), sizeof(double), text.empty() ? nullptr : text.data(),
            sizeof(uint32_t), bAscending};
  }
};

}  // namespace

void CTBCore::SortPass() {
  m_Sort.ClearIgnored();
  const size_t n = m_map.size();
  std::vector<TypedKey> keys;
  for (const CTBSort::Key& k : m_Sort.GetKeys()) {
    const CTBRecHdr::Field* f = m_RecHdr.GetField(k.nField);
    if (!f) {
      m_Sort.NoteIgnored(k.nField);
      continue;
    }
    TypedKey t;
    t.nField = k.nField;
    t.bNumeric = f->nKind == 1 || f->nKind == 2;
    t.bAscending = k.bAscending != 0;
    keys.push_back(std::move(t));
  }
  if (keys.empty() || n < 1) return;
  // Every record once, in ascending order; only the key fields are kept.
  // A numeric key the source gives as a number is taken as it is; the
  // record's texts are made only for a key it does not give.
  m_scratch.resize((size_t)m_RecHdr.GetFieldCount());
  // Where texts are needed, only the key fields' are: the source may leave
  // the others empty.
  std::vector<char> bNotKey(m_scratch.size(), 1);
  for (const TypedKey& t : keys) bNotKey[(size_t)t.nField - 1] = 0;
  for (size_t i = 0; i < n; ++i) {
    const int nRec = m_map[i];
    const bool bLoaded = m_pDataSrc->LoadResultRecord(nRec) == 1;
    bool bTexts = false;
    for (size_t k = 0; k < keys.size(); ++k) {
      TypedKey& t = keys[k];
      double d;
      if (bLoaded && t.bNumeric && m_pDataSrc->GetRecordNumber(t.nField, d)) {
        t.PutNumber(i, n, d);
        continue;
      }
      if (!bTexts) {
        for (CString& s : m_scratch) s.Empty();
        if (bLoaded && !m_scratch.empty()) m_pDataSrc->GetRecordTextsBesideNumbers(m_scratch.data(), bNotKey);
        bTexts = true;
      }
      uint32_t textId = 0;
      double num = 0;
      t.TakeText(num, textId, m_scratch[(size_t)t.nField - 1]);
      t.PutNumber(i, n, num);
      if (textId) t.TextAt(i, n) = textId;
    }
  }
  for (TypedKey& key : keys)
    key.Rank([&](auto rank) {
      for (uint32_t& t : key.text) rank(t);
    });
  // Where the leading keys take few values, their ranks and the position
  // are packed into one integer a record (TBSortRanks) and the integers
  // sorted; keys that do not fit are compared on ties of the packed ones.
  std::vector<uint64_t> packed;
  unsigned idxBits = 0;
  size_t nPacked = 0;
  {
    std::vector<TBSortRanks::Key> views;
    for (const TypedKey& key : keys) views.push_back(key.View());
    // A packed key is compared no more: its values go as soon as it is
    // ranked, so that no more than two keys' values and the packed
    // integers are held at once.
    nPacked = TBSortRanks::PackLeadingKeys(n, views.data(), views.size(), packed, idxBits, [&](size_t k) {
      std::vector<double>().swap(keys[k].num);
      std::vector<uint32_t>().swap(keys[k].text);
    });
  }
  std::vector<SortItem> items;
  if (nPacked > 0) {
    const uint64_t idxMask = (uint64_t{1} << idxBits) - 1;
    if (nPacked == keys.size()) {
      std::sort(packed.begin(), packed.end());
    } else {
      std::sort(packed.begin(), packed.end(), [&](uint64_t a, uint64_t b) {
        if ((a >> idxBits) != (b >> idxBits)) return a < b;
        for (size_t k = nPacked; k < keys.size(); ++k)
          if (int ck = keys[k].Compare((size_t)(a & idxMask), (size_t)(b & idxMask))) return ck < 0;
        return a < b;
      });
    }
    for (size_t i = 0; i < n; ++i) packed[i] &= idxMask;
  } else {
    // The first key travels with its record (one contiguous array to
    // sort); the others are looked up on ties only, and the position last,
    // which keeps the sort stable without the buffer of a stable sort.
    items.resize(n);
    for (size_t i = 0; i < n; ++i) items[i] = {keys[0].NumberAt(i), keys[0].TextOf(i), (uint32_t)i};
    std::vector<double>().swap(keys[0].num);
    std::vector<uint32_t>().swap(keys[0].text);
    const int sign0 = keys.front().bAscending ? 1 : -1;
    std::sort(items.begin(), items.end(), [&](const SortItem& a, const SortItem& b) {
      if (int c = CompareKey(a.num, a.text, b.num, b.text)) return c * sign0 < 0;
      for (size_t k = 1; k < keys.size(); ++k)
        if (int ck = keys[k].Compare(a.idx, b.idx)) return ck < 0;
      return a.idx < b.idx;
    });
  }
  keys.clear();
  keys.shrink_to_fit();
  // The new order as grid rows: each record's block moves whole.
  const ROWCOL first = GetFirstRecordRow();
  const ROWCOL R = (ROWCOL)m_RecHdr.GetRecRowCount();
  std::vector<ROWCOL> order;
  order.reserve(n * R);
  for (size_t i = 0; i < n; ++i) {
    const size_t idx = nPacked > 0 ? (size_t)packed[i] : items[i].idx;
    for (ROWCOL r = 0; r < R; ++r) order.push_back(first + (ROWCOL)idx * R + r);
  }
  std::vector<uint64_t>().swap(packed);
  std::vector<SortItem>().swap(items);
  PermuteRows(first, order, GX_NOREDRAW);
}

BOOL CTBCore::SortRecords() {
  if (!m_pDataSrc || !m_bCoreInitialized) return FALSE;
  const BOOL bOld = LockUpdate(TRUE);
  m_bInPass = TRUE;
  SortPass();
  m_bInPass = FALSE;
  LockUpdate(bOld);
  Redraw();
  return TRUE;
}

BOOL CTBCore::ApplyRowOrder(ROWCOL nFirst, const std::vector<ROWCOL>& order) {
  const ROWCOL first = GetFirstRecordRow();
  const size_t R = (size_t)m_RecHdr.GetRecRowCount();
  if (nFirst != first || order.size() != m_map.size() * R) return FALSE;
  std::vector<int> map(m_map.size());
  for (size_t p = 0; p < map.size(); ++p) {
    const ROWCOL r0 = order[p * R];
    if ((r0 - first) % R != 0) return FALSE;
    for (size_t k = 1; k < R; ++k)
      if (order[p * R + k] != r0 + k) return FALSE;
    map[p] = m_map[(r0 - first) / R];
  }
  m_map.swap(map);
  m_posOfRec.clear();
  return TRUE;
}

int CTBCore::PositionOfRow(ROWCOL nRow, int* pRecRow) const {
  const ROWCOL first = GetFirstRecordRow();
  if (nRow < first) return -1;
  const ROWCOL R = (ROWCOL)m_RecHdr.GetRecRowCount();
  const ROWCOL off = nRow - first;
  const size_t p = off / R;
  if (p >= m_map.size()) return -1;
  if (pRecRow) *pRecRow = (int)(off % R) + 1;
  return (int)p;
}

int CTBCore::PositionOfRecord(int nRec) {
  if (m_posOfRec.empty() && !m_map.empty()) {
    m_posOfRec.assign((size_t)*std::max_element(m_map.begin(), m_map.end()) + 1, 0);
    for (size_t p = 0; p < m_map.size(); ++p)
      if (m_map[p] > 0) m_posOfRec[(size_t)m_map[p]] = (int)p + 1;
  }
  return nRec > 0 && (size_t)nRec < m_posOfRec.size() ? m_posOfRec[(size_t)nRec] - 1 : -1;
}

void CTBCore::ClearCache() {
  m_cacheOf.clear();
  for (CacheSlot& s : m_cache) s.nRec = 0;
  m_nNextSlot = 0;
  if (m_pExportRec) m_pExportRec->nPass = 0;
}

const std::vector<CString>* CTBCore::GetRecordTexts(int nRec) {
  if (!m_pDataSrc) return nullptr;
  auto it = m_cacheOf.find(nRec);
  if (it != m_cacheOf.end()) {
    const CacheSlot& s = m_cache[it->second];
    return s.bLoaded ? &s.texts : nullptr;
  }
  if (m_cache.empty()) m_cache.resize(kRowCacheSize);
  const size_t slot = m_nNextSlot;
  m_nNextSlot = (m_nNextSlot + 1) % m_cache.size();
  CacheSlot& s = m_cache[slot];
  if (s.nRec) m_cacheOf.erase(s.nRec);
  s.nRec = nRec;
  s.texts.resize((size_t)m_RecHdr.GetFieldCount());
  for (CString& t : s.texts) t.Empty();
  s.bLoaded = m_pDataSrc->LoadResultRecord(nRec) == 1;
  if (s.bLoaded && !s.texts.empty()) m_pDataSrc->GetRecordTexts(s.texts.data());
  m_cacheOf[nRec] = slot;
  return s.bLoaded ? &s.texts : nullptr;
}

BOOL CTBCore::IsPrePostRow(ROWCOL nRow) const {
  const ROWCOL H = (ROWCOL)m_ColHdr.GetRowCount();
  if (nRow > H && nRow < GetFirstRecordRow()) return TRUE;
  const ROWCOL firstPost = GetFirstPostRow();
  return nRow >= firstPost && nRow < firstPost + (ROWCOL)m_nPost;
}

// ---- Grid behaviour ----------------------------------------------------------

void CTBCore::Redraw(UINT flags, BOOL bCreateHint) {
  CTBGrid::Redraw(flags, bCreateHint);
  if (!m_pDataSrc || !m_bCoreInitialized || m_bInAfterRedraw || m_bInPass) return;
  m_bInAfterRedraw = TRUE;
  m_pDataSrc->AfterRedrawTable();
  DrawNotes();
  m_bInAfterRedraw = FALSE;
}

void CTBCore::DrawNotes() {
  if (m_notes.empty()) return;
  const ROWCOL nTop = (ROWCOL)m_ColHdr.GetRowCount() + 1 + (ROWCOL)m_nOwnPre;
  const ROWCOL nLeft = GridColOf(1), nRight = GridColOf(std::max(1, m_ColHdr.GetColCount()));
  const BOOL bOldLock = GetParam()->SetLockReadOnly(FALSE);
  for (size_t i = 0; i < m_notes.size(); ++i) {
    const ROWCOL nRow = nTop + (ROWCOL)i;
    SetCoveredCellsRowCol(nRow, nLeft, nRow, nRight, GX_NOREDRAW);
    CGXStyle style;
    style.SetHorizontalAlignment(DT_LEFT).SetValueType(GX_VT_STRING).SetValue(m_notes[i]);
    SetStyleRange(CGXRange(nRow, nLeft), style, gxOverride, 0, GX_NOREDRAW);
  }
  GetParam()->SetLockReadOnly(bOldLock);
  m_nNotesTop = nTop;
  m_nNotesDrawn = m_notes.size();
}

void CTBCore::ClearNotes() {
  const ROWCOL nLeft = GridColOf(1);
  for (size_t i = 0; i < m_nNotesDrawn; ++i) {
    const ROWCOL nRow = m_nNotesTop + (ROWCOL)i;
    SetCoveredCellsRowCol(nRow, nLeft, nRow, nLeft, GX_NOREDRAW);
    ClearCells(CGXRange(nRow, nLeft), FALSE, GX_NOREDRAW);
  }
  m_nNotesTop = 0;
  m_nNotesDrawn = 0;
}

void CTBCore::NotifyUserAction(ROWCOL nRow, ROWCOL nCol) {
  if (!m_pDataSrc || !IsPrePostRow(nRow)) return;
  CGXStyle style = LookupStyleRowCol(nRow, nCol);
  T_TB_EVENT_D ev{1, nRow, nCol, &style};
  m_pDataSrc->OnEvent(&ev);
}

BOOL CTBCore::OnEndEditing(ROWCOL nRow, ROWCOL nCol) {
  BOOL b = CTBGrid::OnEndEditing(nRow, nCol);
  NotifyUserAction(nRow, nCol);
  return b;
}

BOOL CTBCore::OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) {
  BOOL b = CTBGrid::OnClickedButtonRowCol(nRow, nCol);
  NotifyUserAction(nRow, nCol);
  return b;
}

BOOL CTBCore::OnDeleteKey() { return m_KeyCtrl.IsDeleteKeyEnabled() ? CTBGrid::OnDeleteKey() : FALSE; }

CString CTBCore::GetCopyTextRange(const CGXRange& range) {
  CGXRange r;
  if (!GetCopyCells(range, r)) return CString();
  std::string out;
  for (ROWCOL row = r.top; row <= r.bottom; ++row) {
    if (IsRowHidden(row)) continue;
    bool bFirst = true;
    for (ROWCOL col = r.left; col <= r.right; ++col) {
      if (IsColHidden(col)) continue;
      if (!bFirst) out += '\t';
      bFirst = false;
      out += GetDisplayTextRowCol(row, col).str();
    }
    out += "\r\n";
  }
  return CString(std::move(out));
}

BOOL CTBCore::Copy() {
  if (m_pDataSrc && !m_pDataSrc->OnBeforeCopy()) return FALSE;
  return CTBGrid::Copy();
}

CString CTBCore::HeaderTextOf(ROWCOL nCol) {
  CString title;
  CString last;
  for (ROWCOL r = 1; r <= (ROWCOL)m_ColHdr.GetRowCount(); ++r) {
    ROWCOL rr = r, cc = nCol;
    CGXRange cov;
    if (GetCoveredCellsRowCol(r, nCol, cov)) {
      rr = cov.top;
      cc = cov.left;
    }
    CString t = GetDisplayTextRowCol(rr, cc);
    if (t.IsEmpty() || (rr != r && t == last)) continue;
    if (!title.IsEmpty()) title += " ";
    title += t;
    last = t;
  }
  return title;
}

CString CTBCore::GetColumnTitleForOutput(ROWCOL nCol) { return HeaderTextOf(nCol); }

std::vector<ROWCOL> CTBCore::GetOutputColumns() {
  std::vector<ROWCOL> cols;
  for (ROWCOL c = (ROWCOL)kColOffset + 1; c <= GetColCount(); ++c)
    if (!IsColHidden(c) && GetColWidth(c) > 0) cols.push_back(c);
  return cols;
}

void CTBCore::ForEachOutputRow(const std::vector<ROWCOL>& cols,
                               const std::function<void(const std::vector<std::string_view>&)>& f) {
  std::string buf;
  std::vector<std::string_view> texts(cols.size());
  AppendOutputRows(cols, buf, '\0', [&](std::string& row, const OutputRow& line) {
    size_t begin = line.nBegin;
    for (size_t i = 0; i < texts.size(); ++i) {
      texts[i] = std::string_view(row).substr(begin, line.ends[i] - begin);
      begin = line.ends[i];
    }
    f(texts);
    row.clear();
  });
}

void CTBCore::AppendOutputRows(const std::vector<ROWCOL>& cols, std::string& out, char sep,
                               const std::function<void(std::string&, const OutputRow&)>& f) {
  std::vector<TextColumn> textCols;
  PrepareTextColumns(cols, textCols);
  const bool bCellStyles = !m_pDataSrc || m_pDataSrc->CustomizesCellText();
  // The columns whose control writes a value from its number; a numeric
  // field shown in one is taken as a number when the source gives it.
  std::vector<char> takesNumbers(textCols.size());
  for (size_t i = 0; i < textCols.size(); ++i)
    takesNumbers[i] = textCols[i].text.pControl->TakesNumbers(textCols[i].text.style) ? 1 : 0;
  const size_t nFields = (size_t)m_RecHdr.GetFieldCount();
  std::vector<char> bNumeric(nFields), bNumber(nFields);
  for (size_t k = 0; k < nFields; ++k) {
    const int nKind = m_RecHdr.GetField((int)k + 1)->nKind;
    bNumeric[k] = nKind == 1 || nKind == 2;
  }
  // The record of the rows being written: loaded once for its R rows, not
  // through the row cache (a pass over every record would only churn it),
  // numbers where the source gives them, texts of the other fields.
  OutputRecord rec(m_pDataSrc, nFields);
  std::vector<size_t> ends(cols.size());
  std::vector<char> fromNumber(cols.size());
  OutputRow line{0, ends, fromNumber};
  // What stays the same from row to row, found once: the field of each
  // record row and column, each column's number format, where the records
  // lie; a row's position and record row follow from the last row's.
  const int R = std::max(1, m_RecHdr.GetRecRowCount());
  std::vector<int> fieldOf((size_t)R * textCols.size());
  for (int rr = 1; rr <= R; ++rr)
    for (size_t i = 0; i < textCols.size(); ++i)
      fieldOf[(size_t)(rr - 1) * textCols.size() + i] = m_RecHdr.FieldAt(rr, textCols[i].nCol);
  // A field no column shows (a hidden order, a key) is not asked for.
  rec.bUnshown.assign(nFields, 1);
  rec.bLeave.assign(nFields, 0);
  for (int nField : fieldOf)
    if (nField > 0) rec.bUnshown[(size_t)nField - 1] = 0;
  for (size_t k = 0; k < nFields; ++k)
    if (rec.bUnshown[k]) bNumeric[k] = 0;
  struct NumberFormat {
    int nFormat, nPlaces;
  };
  std::vector<NumberFormat> formats(textCols.size());
  for (size_t i = 0; i < textCols.size(); ++i) {
    const CGXStyle& st = textCols[i].text.style;
    formats[i] = {st.GetIncludeFormat() ? st.GetFormat() : GX_FMT_DEFAULT, st.GetIncludePlaces() ? st.GetPlaces() : -1};
  }
  const ROWCOL firstRec = GetFirstRecordRow(), firstPost = GetFirstPostRow();
  const bool bAnyRowStyle = !m_rowStyles.empty(), bAnyCellStyle = !m_cellStyles.empty();
  // The source may hold what its records read until the pass ends.
  const TBRecordPass pass(m_pDataSrc);
  std::string rowBuf(1024, '\0'), text;
  // Rows hide by their flag or a height of 0; a table that hides none asks
  // no row.
  const bool bAnyHidden = m_nHiddenRows > 0 || !m_rowHeights.empty();
  const ROWCOL nRows = GetRowCount();
  size_t nPos = 0;
  int nRecRow = 1;
  for (ROWCOL r = (ROWCOL)m_ColHdr.GetRowCount() + 1; r <= nRows; ++r) {
    const bool bRecordRow = r >= firstRec && r < firstPost;
    const size_t p = nPos;
    const int nThisRecRow = nRecRow;
    if (bRecordRow && ++nRecRow > R) {
      nRecRow = 1;
      ++nPos;
    }
    if (bAnyHidden && IsRowHidden(r)) continue;
    if (IsScreenOnlyRow(r)) continue;
    line.nBegin = out.size();
    if (bRecordRow && !bCellStyles && m_map[p] != rec.nRec) rec.Load(m_map[p], bNumeric, bNumber);
    const bool bRowStyle = bAnyRowStyle && m_rowStyles.count(r);
    const int* fields = bRecordRow ? &fieldOf[(size_t)(nThisRecRow - 1) * textCols.size()] : nullptr;
    // The row is composed in rowBuf through a plain pointer and joins out
    // in one piece: a string's append per field costs more than the digits.
    size_t n = 0;
    auto room = [&](size_t nMore) {
      if (n + nMore > rowBuf.size()) rowBuf.resize(2 * (n + nMore));
    };
    auto put = [&](std::string_view t) {
      room(t.size() + 1);
      std::memcpy(rowBuf.data() + n, t.data(), t.size());
      n += t.size();
    };
    for (size_t i = 0; i < textCols.size(); ++i) {
      if (i && sep) {
        room(1);
        rowBuf[n++] = sep;
      }
      fromNumber[i] = 0;
      TextColumn& tc = textCols[i];
      const ROWCOL c = tc.nCol;
      if (!bRecordRow || bCellStyles || bRowStyle || (bAnyCellStyle && m_cellStyles.count(CellKey(StyleRowKey(r), c)))) {
        put(GetDisplayTextRowCol(r, c).str());
      } else {
        const int nField = fields[i];
        const size_t k = (size_t)nField - 1;
        if (nField > 0 && rec.bLoaded && bNumber[k]) {
          room(kGXNumberTextMax);
          if (takesNumbers[i]) {
            if (char* e = GXFormatNumber(rowBuf.data() + n, rec.numbers[k], formats[i].nFormat, formats[i].nPlaces)) {
              n = (size_t)(e - rowBuf.data());
              fromNumber[i] = 1;
              ends[i] = line.nBegin + n;
              continue;
            }
          }
          rec.TakeAllTexts(bNumber);
        }
        std::string_view raw;
        if (rec.bLoaded && nField > 0) raw = rec.texts[k].str();
        if (raw.empty() && tc.text.style.GetIncludeValue()) raw = tc.text.style.GetValue().str();
        text.clear();
        tc.text.pControl->AppendControlText(text, r, c, raw, tc.text.style);
        put(text);
      }
      ends[i] = line.nBegin + n;
    }
    out.append(rowBuf.data(), n);
    f(out, line);
  }
}

BOOL CTBCore::GetExportCellData(ROWCOL nRow, ROWCOL nCol, CGXCellData& data) {
  const unsigned nPass = TBRecordPass::CurrentFor(m_pDataSrc);
  int nRecRow = 0;
  const int p = nPass && nCol != 1 ? PositionOfRow(nRow, &nRecRow) : -1;
  if (p < 0) return GetCellDataRowCol(nRow, nCol, data);
  const int nField = m_RecHdr.FieldAt(nRecRow, nCol);
  if (nField == 0) return FALSE;
  if (!m_pExportRec) m_pExportRec = std::make_unique<ExportRecord>();
  ExportRecord& x = *m_pExportRec;
  const int nRec = m_map[(size_t)p];
  if (x.nPass != nPass || x.rec.nRec != nRec) {
    const size_t nFields = (size_t)m_RecHdr.GetFieldCount();
    if (x.nPass != nPass || x.bNumeric.size() != nFields) {
      x.rec = OutputRecord(m_pDataSrc, nFields);
      x.bNumeric.assign(nFields, 0);
      x.bNumber.assign(nFields, 0);
      for (size_t k = 0; k < nFields; ++k) {
        const int nKind = m_RecHdr.GetField((int)k + 1)->nKind;
        x.bNumeric[k] = nKind == 1 || nKind == 2;
      }
      x.nPass = nPass;
    }
    x.rec.pSrc = m_pDataSrc;
    x.rec.Load(nRec, x.bNumeric, x.bNumber);
  }
  if (!x.rec.bLoaded) return FALSE;
  const size_t k = (size_t)nField - 1;
  if (x.bNumber[k]) {
    // The number the field's text reads as; the text itself when the
    // digits take the general path (rare magnitudes, exact halves).
    double v = 0;
    if (!GXDigits15::TextValue(x.rec.numbers[k], v)) {
      char buf[32];
      const auto r = std::to_chars(buf, buf + sizeof buf, x.rec.numbers[k], std::chars_format::general, 15);
      std::from_chars(buf, r.ptr, v);
    }
    data.nKind = CGXCellData::kNumber;
    data.dValue = v;
    return TRUE;
  }
  const CString& s = x.rec.texts[k];
  if (s.IsEmpty()) return FALSE;
  data.nKind = CGXCellData::kText;
  data.text = s.str();
  data.bNumeric = x.bNumeric[k] != 0;
  return TRUE;
}

void CTBCore::OutputRecord::Load(int n, const std::vector<char>& bNumeric, std::vector<char>& bNumber) {
  nRec = n;
  for (CString& t : texts) t.Empty();
  std::fill(bNumber.begin(), bNumber.end(), 0);
  bLoaded = pSrc->LoadResultRecord(n) == 1;
  if (!bLoaded || texts.empty()) return;
  pSrc->GetRecordNumbers(numbers.data(), bNumeric, bNumber);
  if (bUnshown.empty()) {
    pSrc->GetRecordTextsBesideNumbers(texts.data(), bNumber);
    return;
  }
  for (size_t k = 0; k < bLeave.size(); ++k) bLeave[k] = bNumber[k] | bUnshown[k];
  pSrc->GetRecordTextsBesideNumbers(texts.data(), bLeave);
}

void CTBCore::OutputRecord::TakeAllTexts(std::vector<char>& bNumber) {
  // The record is still the source's current one: nothing else was
  // loaded while its row was written.
  for (CString& t : texts) t.Empty();
  pSrc->GetRecordTexts(texts.data());
  std::fill(bNumber.begin(), bNumber.end(), 0);
}

BOOL CTBCore::BuildOwnPrintTable(TBPrintTable& table) {
  table.columns.clear();
  table.rows.clear();
  table.spans.clear();
  const std::vector<ROWCOL> cols = GetOutputColumns();
  const ROWCOL first = GetFirstRecordRow();
  for (ROWCOL c : cols) {
    TBPrintColumn pc;
    pc.strTitle = HeaderTextOf(c);
    pc.nWidthPx = GetColWidth(c);
    const ROWCOL sample = GetRowCount() >= first ? first : 0;
    pc.bRightAlign = (LookupStyleRowCol(sample, c).GetHorizontalAlignment() & DT_RIGHT) != 0;
    table.columns.push_back(pc);
  }
  // Cells covered into one across printed columns (the titles of pre and
  // post rows) print as one, as the screen shows them, with the first
  // cell's text, printed or not. They are few: found before the rows, by
  // their printed row (hidden and screen-only rows left out).
  const ROWCOL nFirstRow = (ROWCOL)m_ColHdr.GetRowCount() + 1;
  std::vector<CGXRange> covered;
  for (const CGXRange& rg : GetCoveredRanges())
    if (rg.top >= nFirstRow) covered.push_back(rg);
  std::sort(covered.begin(), covered.end(),
            [](const CGXRange& a, const CGXRange& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
  auto spanTexts = std::make_shared<std::vector<std::pair<size_t, CString>>>();  // by span
  size_t nPrinted = 0;
  ROWCOL r = nFirstRow;
  auto printed = [this](ROWCOL row) { return !IsRowHidden(row) && !IsScreenOnlyRow(row); };
  for (const CGXRange& rg : covered) {
    for (; r < rg.top; ++r) nPrinted += printed(r);
    if (!printed(rg.top)) continue;
    auto firstCol = std::lower_bound(cols.begin(), cols.end(), rg.left);
    auto lastCol = std::upper_bound(cols.begin(), cols.end(), rg.right);
    if (lastCol - firstCol < 2) continue;
    TBPrintSpan sp;
    sp.nRow = nPrinted;
    sp.nFirst = (size_t)(firstCol - cols.begin());
    sp.nLast = (size_t)(lastCol - cols.begin()) - 1;
    sp.bCenter = (LookupStyleRowCol(rg.top, rg.left).GetHorizontalAlignment() & DT_CENTER) != 0;
    table.spans.push_back(sp);
    spanTexts->emplace_back(sp.nFirst, GetDisplayTextRowCol(rg.top, rg.left));
  }
  // The rows are made from the source on every walk, never held.
  table.walkRows = [this, cols, spans = table.spans, spanTexts](
                       const std::function<void(const std::vector<std::string_view>&)>& f) {
    size_t nRow = 0, k = 0;
    std::vector<std::string_view> texts;
    ForEachOutputRow(cols, [&](const std::vector<std::string_view>& row) {
      if (k < spans.size() && spans[k].nRow == nRow) {
        texts = row;
        for (; k < spans.size() && spans[k].nRow == nRow; ++k) texts[(*spanTexts)[k].first] = (*spanTexts)[k].second.str();
        f(texts);
      } else {
        f(row);
      }
      ++nRow;
    });
  };
  return TRUE;
}

// ---- Controls ------------------------------------------------------------------

void CTBColHdr::SetRowColCount(int nRows, int nCols) {
  nRows = std::max(0, nRows);
  nCols = std::max(0, nCols);
  std::vector<Cell> cells((size_t)nRows * (size_t)nCols);
  for (int r = 1; r <= std::min(nRows, m_nRows); ++r)
    for (int c = 1; c <= std::min(nCols, m_nCols); ++c)
      cells[(size_t)(r - 1) * nCols + (c - 1)] = m_cells[(size_t)(r - 1) * m_nCols + (c - 1)];
  m_cells.swap(cells);
  m_nRows = nRows;
  m_nCols = nCols;
  CTBCore* g = m_pCore;
  g->SetColCount(CTBCore::GridColOf(nCols), GX_NOREDRAW);
  if ((ROWCOL)nRows > g->GetRowCount()) g->SetRowCount((ROWCOL)nRows, GX_NOREDRAW);
  if (nRows > 0) {
    CGXStyle header;
    header.SetControl(GX_IDS_CTRL_STATIC)
        .SetHorizontalAlignment(DT_CENTER)
        .SetVerticalAlignment(DT_VCENTER)
        .SetWrapText(TRUE)
        .SetInterior(RGB(192, 192, 192));
    g->SetStyleRange(CGXRange().SetRows(1, (ROWCOL)nRows), header, gxOverride, 0, GX_NOREDRAW);
  }
}

const CTBColHdr::Cell* CTBColHdr::At(int nRow, int nCol) const {
  if (nRow < 1 || nRow > m_nRows || nCol < 1 || nCol > m_nCols) return nullptr;
  return &m_cells[(size_t)(nRow - 1) * m_nCols + (nCol - 1)];
}

void CTBColHdr::SetTitle(int nRow, int nCol, LPCSTR lpszTitle, int nUnit) {
  if (!At(nRow, nCol)) return;
  Cell& cell = m_cells[(size_t)(nRow - 1) * m_nCols + (nCol - 1)];
  cell.strTitle = lpszTitle ? lpszTitle : "";
  cell.nUnit = nUnit;
  m_pCore->StoreValueRowCol((ROWCOL)nRow, CTBCore::GridColOf(nCol), GetTitleString(nRow, nCol));
}

void CTBColHdr::SetGroup(int nRow1, int nCol1, int nRow2, int nCol2) {
  if (!At(nRow1, nCol1) || !At(nRow2, nCol2) || nRow2 < nRow1 || nCol2 < nCol1) return;
  m_groups.push_back({nRow1, nCol1, nRow2, nCol2});
  m_pCore->SetCoveredCellsRowCol((ROWCOL)nRow1, CTBCore::GridColOf(nCol1), (ROWCOL)nRow2, CTBCore::GridColOf(nCol2),
                                 GX_NOREDRAW);
}

CString CTBColHdr::GetTitle(int nRow, int nCol) const {
  const Cell* c = At(nRow, nCol);
  return c ? c->strTitle : CString();
}

int CTBColHdr::GetUnit(int nRow, int nCol) const {
  const Cell* c = At(nRow, nCol);
  return c ? c->nUnit : 0;
}

CString CTBColHdr::GetTitleString(int nRow, int nCol) const {
  const Cell* c = At(nRow, nCol);
  if (!c) return CString();
  CString s = c->strTitle;
  CString unit = CTBGrid::UnitLabelOf(c->nUnit);
  if (!unit.IsEmpty()) s += " (" + unit + ")";
  return s;
}

void CTBColHdr::SetColHdrTitle() {
  for (int r = 1; r <= m_nRows; ++r)
    for (int c = 1; c <= m_nCols; ++c)
      m_pCore->StoreValueRowCol((ROWCOL)r, CTBCore::GridColOf(c), GetTitleString(r, c));
}

void CTBRecHdr::AddFld(int nRecRow, int nCol, LPCSTR lpszTitle, int nKind, int nUnit) {
  Field f;
  f.nRecRow = std::max(1, nRecRow);
  f.nCol = std::max(1, nCol);
  f.strTitle = lpszTitle ? lpszTitle : "";
  f.nKind = nKind;
  f.nUnit = nUnit;
  m_fields.push_back(std::move(f));
}

void CTBRecHdr::EndAdd() {
  m_nRecRows = 1;
  m_nGridCols = 0;
  for (const Field& f : m_fields) {
    m_nRecRows = std::max(m_nRecRows, f.nRecRow);
    m_nGridCols = std::max(m_nGridCols, CTBCore::GridColOf(f.nCol));
  }
  m_fieldAt.assign((size_t)m_nRecRows * (m_nGridCols + 1), 0);
  // The first field declared for a cell is the one it shows.
  for (size_t i = 0; i < m_fields.size(); ++i) {
    int& slot = m_fieldAt[(size_t)(m_fields[i].nRecRow - 1) * (m_nGridCols + 1) + CTBCore::GridColOf(m_fields[i].nCol)];
    if (!slot) slot = (int)i + 1;
  }
}

void CTBRecHdr::RemoveAll() {
  m_fields.clear();
  m_fieldAt.clear();
  m_nRecRows = 1;
  m_nGridCols = 0;
}

int CTBRecHdr::FieldAt(int nRecRow, ROWCOL nGridCol) const {
  if (nRecRow < 1 || nRecRow > m_nRecRows || nGridCol > m_nGridCols || m_fieldAt.empty()) return 0;
  return m_fieldAt[(size_t)(nRecRow - 1) * (m_nGridCols + 1) + nGridCol];
}

void CTBSort::AddSortInfo(int nField, int bAscending) { m_keys.push_back({nField, bAscending ? 1 : 0}); }

BOOL CTBSort::ShowSortDlg() {
  CTBSortDlg dlg(nullptr);
  const CTBRecHdr* pFields = m_pCore->GetRecHdr();
  for (int n = 1; n <= pFields->GetFieldCount(); ++n) {
    dlg.m_aColIDs.Add(n);
    dlg.m_aColTitles.Add(pFields->GetField(n)->strTitle);
  }
  for (const Key& k : m_keys) dlg.m_SortInfo.Add(CTBSortInfo(k.nField, 0, k.bAscending ? 0 : 1));
  if (dlg.DoModal() != IDOK) return FALSE;
  m_keys.clear();
  for (int i = 0; i < dlg.m_SortInfo.GetSize(); ++i)
    AddSortInfo(dlg.m_SortInfo[i].m_nColID, dlg.m_SortInfo[i].m_nSortOrder == 0);
  return m_pCore->SortRecords();
}

BOOL CTBVisibleCtrl::HideColsByIntend(ROWCOL nFirst, ROWCOL nLast, int nFlag) {
  if (nLast < nFirst) return FALSE;
  for (ROWCOL c = nFirst; c <= nLast; ++c) {
    if (nFlag)
      m_pCore->m_hiddenByIntend.insert(c);
    else
      m_pCore->m_hiddenByIntend.erase(c);
  }
  return m_pCore->HideCols(nFirst, nLast, nFlag ? TRUE : FALSE, nullptr,
                           m_pCore->IsLockUpdate() ? GX_NOREDRAW : GX_UPDATENOW);
}

int CTBRecCtrl::ReadRecords() { return m_pCore->ReadRecords(); }
int CTBRecCtrl::DisplayRecords() { return m_pCore->DisplayRecords(); }

int CTBRecCtrl::GetFldID(ROWCOL nRow, ROWCOL nCol) {
  int nRecRow = 0;
  if (m_pCore->PositionOfRow(nRow, &nRecRow) < 0) return 0;
  return m_pCore->GetRecHdr()->FieldAt(nRecRow, nCol);
}

int CTBRecCtrl::GetRecNo(ROWCOL nRow) {
  const int p = m_pCore->PositionOfRow(nRow);
  return p < 0 ? 0 : m_pCore->GetRecordAt(p);
}

BOOL CTBRecCtrl::GetRecFldRowCol(int nRec, int nField, ROWCOL& nRow, ROWCOL& nCol) {
  const CTBRecHdr::Field* f = m_pCore->GetRecHdr()->GetField(nField);
  const int p = m_pCore->PositionOfRecord(nRec);
  if (!f || p < 0) return FALSE;
  nRow = m_pCore->GetFirstRecordRow() + (ROWCOL)p * (ROWCOL)m_pCore->GetRecRowCount() + (ROWCOL)f->nRecRow - 1;
  nCol = CTBCore::GridColOf(f->nCol);
  return TRUE;
}

int* CTBRecCtrl::GetRecNoMapDataPtr() { return m_pCore->GetRecNoMap(); }
