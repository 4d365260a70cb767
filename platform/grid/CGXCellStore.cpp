#include "CGXCellStore.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

#include <sys/mman.h>

void CGXCellValue::Release() {
  if ((unsigned char)m_b[kLen] == kHeap) {
    char* p;
    std::memcpy(&p, m_b, sizeof p);
    std::free(p);
    m_b[kLen] = 0;
  }
}

void CGXCellValue::AssignOther(std::string_view s, WORD nValueType) {
  unsigned char flags = fSet | (nValueType == GX_VT_NUMERIC ? fNumeric : 0);
  if (s.size() <= (size_t)kInline) {
    Release();
    std::memcpy(m_b, s.data(), s.size());
    m_b[kLen] = (char)s.size();
  } else {
    // Reuse a heap block that is large enough.
    if ((unsigned char)m_b[kLen] == kHeap) {
      char* p; uint32_t cap;
      std::memcpy(&p, m_b, sizeof p);
      std::memcpy(&cap, m_b + 12, sizeof cap);
      if (cap < s.size()) {
        std::free(p);
        p = nullptr;
      }
      if (!p) {
        cap = (uint32_t)s.size();
        p = (char*)std::malloc(cap);
      }
      std::memcpy(p, s.data(), s.size());
      uint32_t n = (uint32_t)s.size();
      std::memcpy(m_b, &p, sizeof p);
      std::memcpy(m_b + 8, &n, sizeof n);
      std::memcpy(m_b + 12, &cap, sizeof cap);
    } else {
      char* p = (char*)std::malloc(s.size());
      std::memcpy(p, s.data(), s.size());
      uint32_t n = (uint32_t)s.size();
      std::memcpy(m_b, &p, sizeof p);
      std::memcpy(m_b + 8, &n, sizeof n);
      std::memcpy(m_b + 12, &n, sizeof n);
      m_b[kLen] = (char)kHeap;
    }
  }
  m_b[kFlags] = (char)flags;
}

namespace {

// Largest blocks freed by one table and taken again by the next fill (a
// table refilled, or another opened): memory the process has touched
// already, where a block given back to the system would have to be faulted
// in page by page again. Bounded, so a closed large table keeps at most
// this much.
class SpareBlocks {
 public:
  static constexpr size_t kMaxBlocks = 32;   // 64 MB of 2 MB blocks
  char* Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_blocks.empty()) return nullptr;
    char* p = m_blocks.back();
    m_blocks.pop_back();
    return p;
  }
  bool Keep(char* p) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_blocks.size() >= kMaxBlocks) return false;
    m_blocks.push_back(p);
    return true;
  }
 private:
  std::mutex m_mutex;
  std::vector<char*> m_blocks;
};

// Never destroyed: grids held by static objects free their rows after
// every function-local static is gone.
SpareBlocks& Spares() {
  static SpareBlocks* s = new SpareBlocks;
  return *s;
}

}  // namespace

char* CGXRowArena::NewBlock(size_t nSize) {
  if (nSize == kLargestBlock)
    if (char* p = Spares().Take()) return p;
  // From the heap, so a table filled again reuses warm memory.
  if (nSize < kLargestBlock) return static_cast<char*>(::operator new(nSize));
  char* p = static_cast<char*>(::operator new(nSize, std::align_val_t(kLargestBlock)));
#ifdef MADV_HUGEPAGE
  madvise(p, nSize, MADV_HUGEPAGE);
#endif
  return p;
}

void CGXRowArena::FreeBlock(char* p, size_t nSize) {
  if (nSize == kLargestBlock && Spares().Keep(p)) return;
  if (nSize < kLargestBlock) ::operator delete(p);
  else ::operator delete(p, std::align_val_t(kLargestBlock));
}

CGXRowArena::~CGXRowArena() {
  for (auto& b : m_blocks) FreeBlock(b.first, b.second.nSize);
}

void* CGXRowArena::Allocate(size_t nBytes) {
  nBytes = (nBytes + 15) & ~(size_t)15;
  if (nBytes > kLargestRow) return ::operator new(nBytes);
  if (!m_pCur || m_pCurBlock->nUsed + nBytes > m_pCurBlock->nSize) {
    m_pCur = NewBlock(m_nNextSize);
    m_pCurBlock = &m_blocks.emplace(m_pCur, Block{m_nNextSize, 0, 0}).first->second;
    m_nNextSize = std::min(m_nNextSize * 2, kLargestBlock);
  }
  void* p = m_pCur + m_pCurBlock->nUsed;
  m_pCurBlock->nUsed += nBytes;
  ++m_pCurBlock->nLive;
  return p;
}

void CGXRowArena::Deallocate(void* p, size_t nBytes) {
  nBytes = (nBytes + 15) & ~(size_t)15;
  if (nBytes > kLargestRow) {
    ::operator delete(p);
    return;
  }
  char* c = static_cast<char*>(p);
  // Rows go in the order they were made, mostly: the block of the last
  // row freed is tried first.
  auto it = m_lastFreed;
  if (it == m_blocks.end() || c < it->first || c >= it->first + it->second.nSize) {
    it = m_blocks.upper_bound(c);
    // The block that starts at or before c holds it.
    if (it == m_blocks.begin() || c >= std::prev(it)->first + std::prev(it)->second.nSize) {
      ::operator delete(p);  // not carved here (cannot happen through the allocator)
      return;
    }
    --it;
  }
  m_lastFreed = it;
  if (--it->second.nLive) return;
  if (it->first == m_pCur) {
    it->second.nUsed = 0;  // the current block starts over
    return;
  }
  FreeBlock(it->first, it->second.nSize);
  m_blocks.erase(it);
  m_lastFreed = m_blocks.end();
}

bool CGXRowArena::Extend(void* p, size_t nBytes, size_t nNewBytes) {
  nBytes = (nBytes + 15) & ~(size_t)15;
  nNewBytes = (nNewBytes + 15) & ~(size_t)15;
  char* c = static_cast<char*>(p);
  if (!m_pCur || c < m_pCur || c + nBytes != m_pCur + m_pCurBlock->nUsed) return false;
  if (m_pCurBlock->nUsed - nBytes + nNewBytes > m_pCurBlock->nSize || nNewBytes > kLargestRow) return false;
  m_pCurBlock->nUsed = m_pCurBlock->nUsed - nBytes + nNewBytes;
  return true;
}

// ---- Packed rows ---------------------------------------------------------
//
// Head: room (bytes), text bytes, cell count, entry width. The texts follow
// the head, back to back; each cell's entry (its text's end offset and its
// flags) stands at the far end of the room, cell 0 last, so a cell appended
// to a row (a row written cell by cell, column after column) moves nothing
// when the room has space. Entries are 3 bytes (2-byte ends), or 5 when
// the texts pass 64 KB.

namespace {

struct RowHead {
  uint32_t nRoom;
  uint32_t nText;
  uint16_t nCells;
  uint8_t bWide;
  uint8_t pad;
};
static_assert(sizeof(RowHead) == 12);

enum : uint8_t { kSet = 1, kNumeric = 2 };
constexpr size_t kMaxNarrowText = 0xffff;

inline RowHead Head(const char* r) {
  RowHead h;
  std::memcpy(&h, r, sizeof h);
  return h;
}
inline void SetHead(char* r, const RowHead& h) { std::memcpy(r, &h, sizeof h); }
inline size_t EntryBytes(bool bWide) { return bWide ? 5 : 3; }
inline char* Texts(char* r) { return r + sizeof(RowHead); }
inline const char* Texts(const char* r) { return r + sizeof(RowHead); }
inline size_t RowBytes(size_t nCells, size_t nText, bool bWide) {
  return sizeof(RowHead) + nText + nCells * EntryBytes(bWide);
}
inline const char* EntryAt(const char* r, const RowHead& h, size_t c) {
  return r + h.nRoom - (c + 1) * EntryBytes(h.bWide);
}
inline uint32_t EndOf(const char* r, const RowHead& h, size_t c) {
  const char* e = EntryAt(r, h, c);
  if (h.bWide) {
    uint32_t v;
    std::memcpy(&v, e, 4);
    return v;
  }
  uint16_t v;
  std::memcpy(&v, e, 2);
  return v;
}
inline uint8_t FlagsOf(const char* r, const RowHead& h, size_t c) {
  return (uint8_t)EntryAt(r, h, c)[h.bWide ? 4 : 2];
}
inline void SetEntry(char* r, const RowHead& h, size_t c, uint32_t nEnd, uint8_t flags) {
  char* e = r + h.nRoom - (c + 1) * EntryBytes(h.bWide);
  if (h.bWide) {
    std::memcpy(e, &nEnd, 4);
    e[4] = (char)flags;
  } else {
    const uint16_t v = (uint16_t)nEnd;
    std::memcpy(e, &v, 2);
    e[2] = (char)flags;
  }
}
inline uint8_t FlagsFor(WORD nValueType) { return kSet | (nValueType == GX_VT_NUMERIC ? kNumeric : 0); }

// The cell's text and flags; false when the row holds no value there.
inline bool CellOf(const char* r, ROWCOL nCol, std::string_view& text, uint8_t& flags) {
  if (!r) return false;
  const RowHead h = Head(r);
  if (nCol >= h.nCells) return false;
  flags = FlagsOf(r, h, nCol);
  if (!(flags & kSet)) return false;
  const uint32_t b = nCol ? EndOf(r, h, nCol - 1) : 0, e = EndOf(r, h, nCol);
  text = std::string_view(Texts(r) + b, e - b);
  return true;
}

}  // namespace

void CGXCellStore::FreeRow(Row& r) {
  if (!r) return;
  m_pArena->Deallocate(r, Head(r).nRoom);
  r = nullptr;
}

void CGXCellStore::FreeRows(size_t nFrom, size_t nTo) {
  for (size_t i = nFrom; i < nTo && i < m_rows.size(); ++i) FreeRow(m_rows[i]);
}

void CGXCellStore::Unpack(Row r, CGXRowValues& values, ROWCOL nCols) const {
  const RowHead h = r ? Head(r) : RowHead{};
  values.Reset(std::max<ROWCOL>(nCols, h.nCells ? (ROWCOL)h.nCells - 1 : 0));
  if (!r) return;
  const char* texts = Texts(r);
  uint32_t b = 0;
  for (size_t c = 0; c < h.nCells; ++c) {
    const uint32_t e = EndOf(r, h, c);
    const uint8_t f = FlagsOf(r, h, c);
    if (f & kSet) values.Set((ROWCOL)c, std::string_view(texts + b, e - b), (f & kNumeric) ? GX_VT_NUMERIC : GX_VT_STRING);
    b = e;
  }
}

void CGXCellStore::Pack(Row& r, const CGXRowValues& values, bool bSlack) {
  const size_t nCells = values.End();
  if (nCells == 0) {
    FreeRow(r);
    return;
  }
  const size_t nText = values.TextBytes();
  if (nCells > 0xffff || nText > 0x7fffffffu) throw std::length_error("grid row too large");
  const bool bWide = nText > kMaxNarrowText;
  const size_t nBytes = RowBytes(nCells, nText, bWide);
  uint32_t nRoom = r ? Head(r).nRoom : 0;
  if (nRoom < nBytes) {
    if (!r || !m_pArena->Extend(r, nRoom, nBytes)) {
      FreeRow(r);
      size_t room = bSlack ? nBytes + nBytes / 2 : nBytes;
      room = (room + 15) & ~(size_t)15;  // what the arena hands out anyway
      r = static_cast<char*>(m_pArena->Allocate(room));
      nRoom = (uint32_t)room;
    } else {
      nRoom = (uint32_t)((nBytes + 15) & ~(size_t)15);
    }
  }
  const RowHead h{nRoom, (uint32_t)nText, (uint16_t)nCells, (uint8_t)bWide, 0};
  SetHead(r, h);
  char* texts = Texts(r);
  uint32_t e = 0;
  if (values.InColumnOrder()) {
    // The texts are already in the row's order: one copy, then the ends.
    if (nText) std::memcpy(texts, values.TextData(), nText);
    for (size_t c = 0; c < nCells; ++c) {
      uint8_t f = 0;
      if (values.IsSet((ROWCOL)c)) {
        e += (uint32_t)values.View((ROWCOL)c).size();
        f = FlagsFor(values.GetValueType((ROWCOL)c));
      }
      SetEntry(r, h, c, e, f);
    }
    return;
  }
  for (size_t c = 0; c < nCells; ++c) {
    uint8_t f = 0;
    if (values.IsSet((ROWCOL)c)) {
      const std::string_view s = values.View((ROWCOL)c);
      GXCopyBytes(texts + e, s.data(), s.size());
      e += (uint32_t)s.size();
      f = FlagsFor(values.GetValueType((ROWCOL)c));
    }
    SetEntry(r, h, c, e, f);
  }
}

void CGXCellStore::Grow(Row& r, size_t nBytes) {
  RowHead h = Head(r);
  const size_t nEntries = h.nCells * EntryBytes(h.bWide);
  size_t room = (nBytes + 15) & ~(size_t)15;
  char* p = r;
  if (!m_pArena->Extend(r, h.nRoom, room)) {
    room = (nBytes + nBytes / 2 + 15) & ~(size_t)15;
    p = static_cast<char*>(m_pArena->Allocate(room));
    std::memcpy(p, r, sizeof(RowHead) + h.nText);
    std::memcpy(p + room - nEntries, r + h.nRoom - nEntries, nEntries);
    FreeRow(r);
  } else {
    std::memmove(p + room - nEntries, p + h.nRoom - nEntries, nEntries);
  }
  h.nRoom = (uint32_t)room;
  SetHead(p, h);
  r = p;
}

const CGXCellValue* CGXCellStore::Get(ROWCOL nRow, ROWCOL nCol) const {
  std::string_view text;
  WORD nType;
  if (!View(nRow, nCol, text, nType)) return nullptr;
  m_peek.Assign(text, nType);
  return &m_peek;
}

BOOL CGXCellStore::View(ROWCOL nRow, ROWCOL nCol, std::string_view& text, WORD& nValueType) const {
  if (nRow >= m_rows.size()) return FALSE;
  uint8_t flags;
  if (!CellOf(m_rows[nRow], nCol, text, flags)) return FALSE;
  nValueType = (flags & kNumeric) ? GX_VT_NUMERIC : GX_VT_STRING;
  return TRUE;
}

BOOL CGXCellStore::StoreCell(ROWCOL nRow, ROWCOL nCol, std::string_view text, WORD nValueType, ROWCOL nColsHint) {
  if (nRow >= m_rows.size()) m_rows.resize((size_t)nRow + 1, nullptr);
  Row& r = m_rows[nRow];
  if (nCol >= 0xffff) throw std::length_error("grid row too large");
  if (!r) {
    const size_t room = (RowBytes((size_t)nCol + 1, text.size(), text.size() > kMaxNarrowText) + 15) & ~(size_t)15;
    r = static_cast<char*>(m_pArena->Allocate(room));
    SetHead(r, RowHead{(uint32_t)room, 0, 0, (uint8_t)(text.size() > kMaxNarrowText), 0});
  }
  RowHead h = Head(r);
  // A text taken from this row is copied before the row moves under it.
  std::string own;
  if (text.data() >= r && text.data() < r + h.nRoom) {
    own.assign(text);
    text = own;
  }
  const uint32_t b = nCol < h.nCells ? (nCol ? EndOf(r, h, nCol - 1) : 0) : h.nText;
  const uint32_t e = nCol < h.nCells ? EndOf(r, h, nCol) : h.nText;
  const size_t nText = h.nText - (e - b) + text.size();
  if ((nText > kMaxNarrowText) != (bool)h.bWide) {
    // The entries change width: the row is packed again.
    Rebuild(r, std::max(nCol, nColsHint), [&](CGXRowValues& v) { v.Set(nCol, text, nValueType); });
    return TRUE;
  }
  const size_t nCells = std::max<size_t>(h.nCells, (size_t)nCol + 1);
  const size_t nBytes = RowBytes(nCells, nText, h.bWide);
  if (nBytes > h.nRoom) {
    Grow(r, nBytes);
    h = Head(r);
  }
  char* texts = Texts(r);
  if (nCol >= h.nCells) {
    // Appended: the cells between stay empty.
    std::memcpy(texts + h.nText, text.data(), text.size());
    for (size_t c = h.nCells; c < nCol; ++c) SetEntry(r, h, c, h.nText, 0);
    SetEntry(r, h, nCol, h.nText + (uint32_t)text.size(), FlagsFor(nValueType));
  } else {
    // Replaced: the texts after it move, and their ends with them.
    std::memmove(texts + b + text.size(), texts + e, h.nText - e);
    std::memcpy(texts + b, text.data(), text.size());
    const int64_t delta = (int64_t)text.size() - (int64_t)(e - b);
    SetEntry(r, h, nCol, b + (uint32_t)text.size(), FlagsFor(nValueType));
    for (size_t c = (size_t)nCol + 1; c < h.nCells; ++c)
      SetEntry(r, h, c, (uint32_t)((int64_t)EndOf(r, h, c) + delta), FlagsOf(r, h, c));
  }
  h.nText = (uint32_t)nText;
  h.nCells = (uint16_t)nCells;
  SetHead(r, h);
  return TRUE;
}

void CGXCellStore::StoreRow(ROWCOL nRow, const CGXRowValues& values) {
  if (nRow >= m_rows.size()) m_rows.resize((size_t)nRow + 1, nullptr);
  Row& r = m_rows[nRow];
  if (!r) {
    Pack(r, values, false);
    return;
  }
  Rebuild(r, values.Count(), [&](CGXRowValues& v) {
    for (ROWCOL c = 0; c < values.Count(); ++c)
      if (values.IsSet(c)) v.Set(c, values.View(c), values.GetValueType(c));
  });
}

void CGXCellStore::Clear(ROWCOL nRow, ROWCOL nCol) {
  if (nRow >= m_rows.size()) return;
  Row& r = m_rows[nRow];
  std::string_view text;
  uint8_t flags;
  if (!CellOf(r, nCol, text, flags)) return;
  Rebuild(r, 0, [&](CGXRowValues& v) { v.Unset(nCol); });
}

void CGXCellStore::RemoveAll() {
  FreeRows(0, m_rows.size());
  m_rows.clear();
}

void CGXCellStore::InsertRows(ROWCOL nRow, ROWCOL nCount) {
  if (nRow >= m_rows.size() || nCount == 0) return;
  m_rows.insert(nRow, nCount, nullptr);
}

void CGXCellStore::RemoveRowSet(const std::vector<ROWCOL>& rows) {
  if (rows.empty() || rows.front() >= m_rows.size()) return;
  // Rows past the stored ones hold nothing to remove.
  auto end = std::lower_bound(rows.begin(), rows.end(), (ROWCOL)m_rows.size());
  for (auto it = rows.begin(); it != end; ++it) FreeRow(m_rows[*it]);
  if (end == rows.end()) {
    m_rows.erase_sorted(rows);
  } else {
    m_rows.erase_sorted(std::vector<ROWCOL>(rows.begin(), end));
  }
}

void CGXCellStore::RemoveRows(ROWCOL nFrom, ROWCOL nTo) {
  if (nFrom >= m_rows.size() || nTo < nFrom) return;
  FreeRows(nFrom, (size_t)nTo + 1);
  m_rows.erase(nFrom, (size_t)nTo + 1);
}

void CGXCellStore::InsertCols(ROWCOL nCol, ROWCOL nCount) {
  if (nCount == 0) return;
  m_rows.ForEach([&](Row& r) {
    if (!r || nCol >= Head(r).nCells) return;
    Rebuild(r, 0, [&](CGXRowValues& v) {
      CGXRowValues moved;
      moved.Reset(v.Count() + nCount);
      for (ROWCOL c = 0; c < v.Count(); ++c)
        if (v.IsSet(c)) moved.Set(c < nCol ? c : c + nCount, v.View(c), v.GetValueType(c));
      v = std::move(moved);
    });
  });
}

void CGXCellStore::RemoveCols(ROWCOL nFrom, ROWCOL nTo) {
  if (nTo < nFrom) return;
  m_rows.ForEach([&](Row& r) {
    if (!r || nFrom >= Head(r).nCells) return;
    Rebuild(r, 0, [&](CGXRowValues& v) {
      CGXRowValues kept;
      kept.Reset(0);
      for (ROWCOL c = 0; c < v.Count(); ++c) {
        if (!v.IsSet(c) || (c >= nFrom && c <= nTo)) continue;
        kept.Set(c < nFrom ? c : c - (nTo - nFrom + 1), v.View(c), v.GetValueType(c));
      }
      v = std::move(kept);
    });
  });
}

BOOL CGXCellStore::GetCellData(ROWCOL nRow, ROWCOL nCol, CGXCellData& data) {
  data = CGXCellData();
  WORD nType;
  if (!View(nRow, nCol, data.text, nType)) return FALSE;
  data.nKind = CGXCellData::kText;
  data.bNumeric = nType == GX_VT_NUMERIC;
  return TRUE;
}

BOOL CGXCellStore::PermuteRows(ROWCOL nFirst, const std::vector<ROWCOL>& order) {
  if (order.empty()) return TRUE;
  const size_t last = (size_t)nFirst + order.size();
  // Rows past the stored ones are empty; room for them makes the moves plain.
  if (m_rows.size() < last) m_rows.resize(last, nullptr);
  // The span's rows in their new order, then written back in place: a
  // pointer per row.
  std::vector<Row> span(order.size());
  for (size_t i = 0; i < order.size(); ++i) span[i] = m_rows[order[i]];
  for (size_t i = 0; i < order.size(); ++i) m_rows[nFirst + i] = span[i];
  // Trailing empty rows stored only for the move go again.
  size_t n = m_rows.size();
  while (n && !m_rows[n - 1]) --n;
  if (n < m_rows.size()) m_rows.erase(n, m_rows.size());
  return TRUE;
}

BOOL CGXCellStore::PermuteCols(const std::vector<ROWCOL>& newOf) {
  const size_t n = newOf.size();
  m_rows.ForEach([&](Row& r) {
    if (!r) return;
    Rebuild(r, 0, [&](CGXRowValues& v) {
      CGXRowValues moved;
      moved.Reset(std::max<ROWCOL>((ROWCOL)n, v.Count()) - 1);
      for (ROWCOL c = 0; c < v.Count(); ++c)
        if (v.IsSet(c)) moved.Set(c < n ? newOf[c] : c, v.View(c), v.GetValueType(c));
      v = std::move(moved);
    });
  });
  return TRUE;
}
