// Compact storage of cell values.
//
// A value is 24 bytes: texts up to 22 bytes (every "%.15g" number) live
// inline, longer ones on the heap. Each value carries its type (text or
// numeric). Rows are stored only up to the last row written, so a grid whose
// values come from elsewhere (a virtual result table) costs nothing here.
// Rows are carved out of large shared blocks (CGXRowArena): filling a
// table of a million rows makes a few thousand allocations, not a million.
// The rows themselves are held in blocks of positions (CGXBlockVector), so
// removing a row in the middle moves the rows of its block only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "CGXBlockVector.h"
#include "CGXCellSource.h"
#include "gxtypes.h"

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
      CopyShort(m_b, s.data(), s.size());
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
  // n <= kInline bytes by a few overlapping fixed-size moves: a table's
  // cells are short, and a call to the library's copy for each costs more
  // than the copy.
  static void CopyShort(char* d, const char* s, size_t n) {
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

// A row's allocator: its arena's blocks, or the heap for a row made
// without one. Moves and swaps carry it along with the row it allocated.
template <class T>
struct CGXRowAllocator {
  using value_type = T;
  using propagate_on_container_copy_assignment = std::true_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  using is_always_equal = std::false_type;
  CGXRowArena* pArena = nullptr;
  CGXRowAllocator() = default;
  explicit CGXRowAllocator(CGXRowArena* p) : pArena(p) {}
  template <class U>
  CGXRowAllocator(const CGXRowAllocator<U>& o) : pArena(o.pArena) {}
  T* allocate(size_t n) {
    return pArena ? static_cast<T*>(pArena->Allocate(n * sizeof(T))) : std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, size_t n) {
    if (pArena) pArena->Deallocate(p, n * sizeof(T));
    else std::allocator<T>().deallocate(p, n);
  }
  template <class U>
  bool operator==(const CGXRowAllocator<U>& o) const { return pArena == o.pArena; }
};

class CGXCellStore final : public CGXCellSource {
 public:
  // ---- The source interface ---------------------------------------------
  BOOL GetCellData(ROWCOL nRow, ROWCOL nCol, CGXCellData& data) override;
  const CGXCellValue* PeekCell(ROWCOL nRow, ROWCOL nCol) const override { return Get(nRow, nCol); }
  BOOL StoreCell(ROWCOL nRow, ROWCOL nCol, std::string_view text, WORD nValueType, ROWCOL nColsHint) override {
    At(nRow, nCol, nColsHint).Assign(text, nValueType);
    return TRUE;
  }
  void ClearCell(ROWCOL nRow, ROWCOL nCol) override { Clear(nRow, nCol); }
  // Moves whole rows (their vectors), never a value.
  BOOL PermuteRows(ROWCOL nFirst, const std::vector<ROWCOL>& order) override;
  // Moves the values within each row (24-byte moves, texts stay put).
  BOOL PermuteCols(const std::vector<ROWCOL>& newOf) override;

  // ---- Direct access ------------------------------------------------------
  // Value of a cell, nullptr when nothing was stored there.
  const CGXCellValue* Get(ROWCOL nRow, ROWCOL nCol) const {
    if (nRow >= m_rows.size()) return nullptr;
    const auto& r = m_rows[nRow];
    if (nCol >= r.size() || !r[nCol].IsSet()) return nullptr;
    return &r[nCol];
  }
  // The slot of a cell, created on demand; nColsHint sizes a new row.
  CGXCellValue& At(ROWCOL nRow, ROWCOL nCol, ROWCOL nColsHint) {
    if (nRow >= m_rows.size()) m_rows.resize((size_t)nRow + 1, Row(RowAlloc()));
    auto& r = m_rows[nRow];
    if (nCol >= r.size()) {
      size_t n = (size_t)(nCol >= nColsHint ? nCol : nColsHint) + 1;
      if (r.capacity() < n) r.reserve(n);
      r.resize(n);
    }
    return r[nCol];
  }
  // The slots of a whole row, columns 0..nCols, created on demand: a
  // writer of every cell of a row looks the row up once.
  CGXCellValue* RowSlots(ROWCOL nRow, ROWCOL nCols) { return &At(nRow, nCols, nCols) - nCols; }
  void Clear(ROWCOL nRow, ROWCOL nCol) {
    if (nRow >= m_rows.size()) return;
    auto& r = m_rows[nRow];
    if (nCol < r.size()) r[nCol].Clear();
  }
  // Inserts nCount empty rows before nRow.
  void InsertRows(ROWCOL nRow, ROWCOL nCount) override;
  // Removes rows nFrom..nTo.
  void RemoveRows(ROWCOL nFrom, ROWCOL nTo) override;
  // Every row below the first listed moves once.
  void RemoveRowSet(const std::vector<ROWCOL>& rows) override;
  void InsertCols(ROWCOL nCol, ROWCOL nCount) override;
  void RemoveCols(ROWCOL nFrom, ROWCOL nTo) override;
  // Drops rows beyond nRowCount and columns beyond nColCount.
  void Truncate(ROWCOL nRowCount, ROWCOL nColCount);
  void RemoveAll() { m_rows.clear(); }
  size_t StoredRowCount() const { return m_rows.size(); }
  // Blocks the rows are carved from (tests).
  size_t RowBlockCount() const { return m_pArena->BlockCount(); }

 private:
  using Row = std::vector<CGXCellValue, CGXRowAllocator<CGXCellValue>>;
  CGXRowAllocator<CGXCellValue> RowAlloc() const { return CGXRowAllocator<CGXCellValue>(m_pArena.get()); }
  // Declared before the rows: it outlives them.
  std::unique_ptr<CGXRowArena> m_pArena = std::make_unique<CGXRowArena>();
  CGXBlockVector<Row> m_rows;
};
