// Compact storage of cell values.
//
// Each row is one packed record of its cells' texts and types (a text or
// a numeric value), carved out of large shared blocks (CGXRowArena):
// filling a table of a million rows makes a few thousand allocations, not
// a million, and touches little more memory than its texts. Rows are
// stored only up to the last row written, so a grid whose values come from
// elsewhere (a virtual result table) costs nothing here. The rows
// themselves are held in blocks of positions (CGXBlockVector), so removing
// a row in the middle moves the rows of its block only.
//
// CGXCellValue is a single value of the text API: 24 bytes, texts up to 22
// bytes inline, longer ones on the heap.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdint>
#include <map>
#include <string>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "CGXBlockVector.h"
#include "CGXCellSource.h"
#include "gxtypes.h"

// n bytes (at most 24) from s to d by a few overlapping fixed-size moves,
// touching nothing outside either range: a table's cells are short, and a
// call to the library's copy for each costs more than the copy.
inline void GXCopyShort(char* d, const char* s, size_t n) {
  if (n >= 8) {
    uint64_t a, b, c;
    std::memcpy(&a, s, 8);
    std::memcpy(&b, s + n - 8, 8);
    if (n > 16) {
      std::memcpy(&c, s + 8, 8);
      std::memcpy(d + 8, &c, 8);
    }
    std::memcpy(d, &a, 8);
    std::memcpy(d + n - 8, &b, 8);
  } else if (n >= 4) {
    uint32_t a, b;
    std::memcpy(&a, s, 4);
    std::memcpy(&b, s + n - 4, 4);
    std::memcpy(d, &a, 4);
    std::memcpy(d + n - 4, &b, 4);
  } else if (n > 0) {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}
// Any n: the short ones as above.
inline void GXCopyBytes(char* d, const char* s, size_t n) {
  if (n <= 24) GXCopyShort(d, s, n);
  else std::memcpy(d, s, n);
}

class CGXCellValue {
 public:
  CGXCellValue() { std::memset(m_b, 0, sizeof m_b); }
  ~CGXCellValue() { Release(); }
  CGXCellValue(const CGXCellValue& o) : CGXCellValue() { Assign(o.View(), o.GetValueType()); m_b[kFlags] = o.m_b[kFlags]; }
  CGXCellValue(CGXCellValue&& o) noexcept { std::memcpy(m_b, o.m_b, sizeof m_b); std::memset(o.m_b, 0, sizeof o.m_b); }
  CGXCellValue& operator=(const CGXCellValue& o) {
    if (this != &o) { Assign(o.View(), o.GetValueType()); m_b[kFlags] = o.m_b[kFlags]; }
    return *this;
  }
  CGXCellValue& operator=(CGXCellValue&& o) noexcept {
    if (this != &o) { Release(); std::memcpy(m_b, o.m_b, sizeof m_b); std::memset(o.m_b, 0, sizeof o.m_b); }
    return *this;
  }

  // Sets the text and type; marks the value as set. A short text into a
  // value without a heap text (nearly every cell a table writes) is copied
  // in place, here.
  void Assign(std::string_view s, WORD nValueType) {
    if (s.size() <= (size_t)kInline && (unsigned char)m_b[kLen] != kHeap) {
      GXCopyShort(m_b, s.data(), s.size());
      m_b[kLen] = (char)s.size();
      m_b[kFlags] = (char)(fSet | (nValueType == GX_VT_NUMERIC ? fNumeric : 0));
      return;
    }
    AssignOther(s, nValueType);
  }
  // Back to "no value".
  void Clear() { Release(); std::memset(m_b, 0, sizeof m_b); }
  BOOL IsSet() const { return (m_b[kFlags] & fSet) != 0; }
  WORD GetValueType() const { return (m_b[kFlags] & fNumeric) ? GX_VT_NUMERIC : GX_VT_STRING; }
  std::string_view View() const {
    if ((unsigned char)m_b[kLen] == kHeap) {
      const char* p; uint32_t n;
      std::memcpy(&p, m_b, sizeof p); std::memcpy(&n, m_b + 8, sizeof n);
      return {p, n};
    }
    return {m_b, (size_t)(unsigned char)m_b[kLen]};
  }

 private:
  static constexpr int kInline = 22, kLen = 22, kFlags = 23;
  static constexpr unsigned char kHeap = 0xff;
  enum : unsigned char { fSet = 1, fNumeric = 2 };
  void AssignOther(std::string_view s, WORD nValueType);
  void Release();
  char m_b[24];
};
static_assert(sizeof(CGXCellValue) == 24, "cell values must stay compact");

// Room for the rows of one store. A row's cells are taken from the end of
// the current block; a block is freed when the last row in it goes (rows
// that grow move on and leave their old room until then). Blocks double
// from 32 KB to 2 MB, so a small grid stays small; they come from the heap,
// so a table filled again reuses warm memory, and the whole 2 MB pages
// inside a large block are advised for huge pages. Rows too large for a
// block get their own allocation.
class CGXRowArena {
 public:
  CGXRowArena() = default;
  CGXRowArena(const CGXRowArena&) = delete;
  CGXRowArena& operator=(const CGXRowArena&) = delete;
  ~CGXRowArena();
  void* Allocate(size_t nBytes);
  void Deallocate(void* p, size_t nBytes);
  // Grows the room last handed out (p, nBytes) to nNewBytes where it
  // stands; false when p is not the last room of the current block or the
  // block has no more.
  bool Extend(void* p, size_t nBytes, size_t nNewBytes);
  size_t BlockCount() const { return m_blocks.size(); }

  static constexpr size_t kFirstBlock = 32 * 1024, kLargestBlock = 2 * 1024 * 1024, kLargestRow = 16 * 1024;

 private:
  struct Block {
    size_t nSize = 0;   // bytes in the block
    size_t nUsed = 0;   // bytes handed out from the start
    size_t nLive = 0;   // rows still in the block
  };
  static char* NewBlock(size_t nSize);
  static void FreeBlock(char* p, size_t nSize);
  std::map<char*, Block> m_blocks;  // by start address
  std::map<char*, Block>::iterator m_lastFreed = m_blocks.end();  // the block a row was last freed from
  char* m_pCur = nullptr;           // the block rows are taken from
  Block* m_pCurBlock = nullptr;     // its entry (map entries stay put)
  size_t m_nNextSize = kFirstBlock;
};

// The values of one row gathered before they are stored together (a
// table writing a row): cells may be set in any order, a cell set twice
// keeps its last text. Reused from row to row, it allocates only while it
// grows.
class CGXRowValues {
 public:
  // Cells 0..nCols, none set.
  void Reset(ROWCOL nCols) {
    m_cells.assign((size_t)nCols + 1, Cell{});
    m_nUsed = m_nText = 0;
    m_nEnd = 0;
    m_bInOrder = true;
  }
  void Set(ROWCOL nCol, std::string_view s, WORD nValueType) {
    if (nCol >= m_cells.size()) m_cells.resize((size_t)nCol + 1);
    if (m_nUsed + s.size() > m_text.size()) GrowText(s);
    Cell& c = m_cells[nCol];
    if (c.bSet) {
      m_nText -= c.nLen;
      m_bInOrder = false;
    } else if (nCol < m_nEnd) {
      m_bInOrder = false;
    }
    GXCopyBytes(m_text.data() + m_nUsed, s.data(), s.size());
    c = Cell{(uint32_t)m_nUsed, (uint32_t)s.size(), true, nValueType == GX_VT_NUMERIC};
    m_nUsed += s.size();
    m_nText += s.size();
    if (nCol >= m_nEnd) m_nEnd = nCol + 1;
  }
  void Unset(ROWCOL nCol) {
    if (nCol >= m_cells.size() || !m_cells[nCol].bSet) return;
    m_nText -= m_cells[nCol].nLen;
    m_cells[nCol] = Cell{};
    m_bInOrder = false;
    while (m_nEnd && !m_cells[m_nEnd - 1].bSet) --m_nEnd;
  }
  // Cells 0..Count()-1 may be set.
  ROWCOL Count() const { return (ROWCOL)m_cells.size(); }
  // One past the last cell set; the bytes of the texts set.
  ROWCOL End() const { return m_nEnd; }
  size_t TextBytes() const { return m_nText; }
  bool IsSet(ROWCOL nCol) const { return nCol < m_cells.size() && m_cells[nCol].bSet; }
  std::string_view View(ROWCOL nCol) const { return {m_text.data() + m_cells[nCol].nOff, m_cells[nCol].nLen}; }
  WORD GetValueType(ROWCOL nCol) const { return m_cells[nCol].bNumeric ? GX_VT_NUMERIC : GX_VT_STRING; }
  // Whether the texts set lie back to back in column order (each cell set
  // once, none before a cell further right, none cleared): a row's texts
  // then copy in one piece, TextBytes() long from TextData().
  bool InColumnOrder() const { return m_bInOrder; }
  const char* TextData() const { return m_text.data(); }

 private:
  // Room for s after the texts; s may be a text of these values, so it is
  // kept across the growth. Apart, so that Set itself stays small enough
  // to be inlined into the writers' loops.
  void GrowText(std::string_view& s) {
    const bool bOwn = !m_text.empty() && s.data() >= m_text.data() && s.data() < m_text.data() + m_text.size();
    const size_t nOff = bOwn ? (size_t)(s.data() - m_text.data()) : 0;
    m_text.resize(std::max(m_nUsed + s.size(), 2 * m_text.size() + 64));
    if (bOwn) s = std::string_view(m_text.data() + nOff, s.size());
  }
  struct Cell {
    uint32_t nOff = 0, nLen = 0;
    bool bSet = false, bNumeric = false;
  };
  ROWCOL m_nEnd = 0;
  std::vector<Cell> m_cells;
  std::string m_text;  // the texts set, one after another, m_nUsed bytes of it
  size_t m_nUsed = 0, m_nText = 0;
  bool m_bInOrder = true;
};

// A row is one packed record carved from the store's arena: a small head,
// a flag byte and an end offset per cell, then the cells' texts back to
// back. A table's row of a dozen short numbers takes about a third of what
// a fixed slot per cell would; the memory a first fill touches is what
// it costs. A cell read hands a view of its text in place; the value
// object of the text API is made on request.
class CGXCellStore final : public CGXCellSource {
 public:
  CGXCellStore() = default;
  CGXCellStore(const CGXCellStore&) = delete;
  CGXCellStore& operator=(const CGXCellStore&) = delete;
  ~CGXCellStore() override { RemoveAll(); }

  // ---- The source interface ---------------------------------------------
  BOOL GetCellData(ROWCOL nRow, ROWCOL nCol, CGXCellData& data) override;
  const CGXCellValue* PeekCell(ROWCOL nRow, ROWCOL nCol) const override { return Get(nRow, nCol); }
  BOOL StoreCell(ROWCOL nRow, ROWCOL nCol, std::string_view text, WORD nValueType, ROWCOL nColsHint) override;
  void ClearCell(ROWCOL nRow, ROWCOL nCol) override { Clear(nRow, nCol); }
  // Moves whole rows (a pointer each), never a value.
  BOOL PermuteRows(ROWCOL nFirst, const std::vector<ROWCOL>& order) override;
  // Repacks each row with its cells in their new columns.
  BOOL PermuteCols(const std::vector<ROWCOL>& newOf) override;

  // ---- Direct access ------------------------------------------------------
  // Value of a cell, nullptr when nothing was stored there. The object is
  // the store's own and holds the value until the next read.
  const CGXCellValue* Get(ROWCOL nRow, ROWCOL nCol) const;
  // The stored text and type of a cell without a copy; FALSE when nothing
  // was stored there. The view lasts until the row changes.
  BOOL View(ROWCOL nRow, ROWCOL nCol, std::string_view& text, WORD& nValueType) const;
  // Stores the cells set in values into row nRow in one piece (the row's
  // other cells keep their values).
  void StoreRow(ROWCOL nRow, const CGXRowValues& values);
  void Clear(ROWCOL nRow, ROWCOL nCol);
  // Inserts nCount empty rows before nRow.
  void InsertRows(ROWCOL nRow, ROWCOL nCount) override;
  // Removes rows nFrom..nTo.
  void RemoveRows(ROWCOL nFrom, ROWCOL nTo) override;
  // Every row below the first listed moves once.
  void RemoveRowSet(const std::vector<ROWCOL>& rows) override;
  void InsertCols(ROWCOL nCol, ROWCOL nCount) override;
  void RemoveCols(ROWCOL nFrom, ROWCOL nTo) override;
  void RemoveAll();
  // Blocks the rows are carved from (tests).
  size_t RowBlockCount() const { return m_pArena->BlockCount(); }

 private:
  // Null: a row with no values.
  using Row = char*;
  void FreeRow(Row& r);
  void FreeRows(size_t nFrom, size_t nTo);
  // Row r's cells into values (cells 0..nCols at least).
  void Unpack(Row r, CGXRowValues& values, ROWCOL nCols) const;
  // values into row r: in place when its room suffices, else in new room
  // (with slack to grow when bSlack: a row written again).
  void Pack(Row& r, const CGXRowValues& values, bool bSlack);
  // Room for nBytes in row r, its texts and cells kept: the room grows
  // where it stands when it is the arena's last, else moves (with slack).
  void Grow(Row& r, size_t nBytes);
  // The row unpacked, changed by edit and packed again.
  template <class Edit>
  void Rebuild(Row& r, ROWCOL nCols, Edit edit) {
    Unpack(r, m_scratch, nCols);
    edit(m_scratch);
    Pack(r, m_scratch, true);
  }

  // Declared before the rows: it outlives them.
  std::unique_ptr<CGXRowArena> m_pArena = std::make_unique<CGXRowArena>();
  CGXBlockVector<Row> m_rows;
  CGXRowValues m_scratch;
  mutable CGXCellValue m_peek;
};
