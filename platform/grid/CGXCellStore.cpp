#include "CGXCellStore.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <new>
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
  char* p = static_cast<char*>(::operator new(nSize));
#ifdef MADV_HUGEPAGE
  // The whole 2 MB pages inside a large block may become huge pages (a hint).
  if (nSize >= kLargestBlock) {
    const uintptr_t a = ((uintptr_t)p + kLargestBlock - 1) & ~(uintptr_t)(kLargestBlock - 1);
    if (a + kLargestBlock <= (uintptr_t)p + nSize) madvise((void*)a, kLargestBlock, MADV_HUGEPAGE);
  }
#endif
  return p;
}

void CGXRowArena::FreeBlock(char* p, size_t nSize) {
  if (nSize == kLargestBlock && Spares().Keep(p)) return;
  ::operator delete(p);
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

void CGXCellStore::InsertRows(ROWCOL nRow, ROWCOL nCount) {
  if (nRow >= m_rows.size() || nCount == 0) return;
  m_rows.insert(nRow, nCount, Row(RowAlloc()));
}

void CGXCellStore::RemoveRowSet(const std::vector<ROWCOL>& rows) {
  if (rows.empty() || rows.front() >= m_rows.size()) return;
  // Rows past the stored ones hold nothing to remove.
  auto end = std::lower_bound(rows.begin(), rows.end(), (ROWCOL)m_rows.size());
  if (end == rows.end()) {
    m_rows.erase_sorted(rows);
  } else {
    m_rows.erase_sorted(std::vector<ROWCOL>(rows.begin(), end));
  }
}

void CGXCellStore::RemoveRows(ROWCOL nFrom, ROWCOL nTo) {
  if (nFrom >= m_rows.size() || nTo < nFrom) return;
  m_rows.erase(nFrom, (size_t)nTo + 1);
}

void CGXCellStore::InsertCols(ROWCOL nCol, ROWCOL nCount) {
  if (nCount == 0) return;
  m_rows.ForEach([&](Row& r) {
    if (nCol < r.size()) r.insert(r.begin() + nCol, nCount, CGXCellValue());
  });
}

void CGXCellStore::RemoveCols(ROWCOL nFrom, ROWCOL nTo) {
  if (nTo < nFrom) return;
  m_rows.ForEach([&](Row& r) {
    if (nFrom >= r.size()) return;
    size_t end = std::min<size_t>((size_t)nTo + 1, r.size());
    r.erase(r.begin() + nFrom, r.begin() + (ptrdiff_t)end);
  });
}

void CGXCellStore::Truncate(ROWCOL nRowCount, ROWCOL nColCount) {
  if (m_rows.size() > (size_t)nRowCount + 1) m_rows.erase((size_t)nRowCount + 1, m_rows.size());
  m_rows.ForEach([&](Row& r) {
    if (r.size() > (size_t)nColCount + 1) r.resize((size_t)nColCount + 1);
  });
}

BOOL CGXCellStore::GetCellData(ROWCOL nRow, ROWCOL nCol, CGXCellData& data) {
  data = CGXCellData();
  const CGXCellValue* v = Get(nRow, nCol);
  if (!v) return FALSE;
  data.nKind = CGXCellData::kText;
  data.text = v->View();
  data.bNumeric = v->GetValueType() == GX_VT_NUMERIC;
  return TRUE;
}

BOOL CGXCellStore::PermuteRows(ROWCOL nFirst, const std::vector<ROWCOL>& order) {
  if (order.empty()) return TRUE;
  const size_t last = (size_t)nFirst + order.size();
  // Rows past the stored ones are empty; room for them makes the moves plain.
  if (m_rows.size() < last) m_rows.resize(last, Row(RowAlloc()));
  // One pass: the span is rebuilt from the old rows, each moved whole.
  std::vector<Row> old = m_rows.TakeAll(), out;
  out.reserve(old.size());
  for (size_t r = 0; r < nFirst; ++r) out.push_back(std::move(old[r]));
  for (ROWCOL r : order) out.push_back(std::move(old[r]));
  for (size_t r = last; r < old.size(); ++r) out.push_back(std::move(old[r]));
  old.clear();
  // Trailing empty rows stored only for the move go again.
  while (!out.empty() && out.back().empty()) out.pop_back();
  m_rows.Assign(std::move(out));
  return TRUE;
}

BOOL CGXCellStore::PermuteCols(const std::vector<ROWCOL>& newOf) {
  const size_t n = newOf.size();
  std::vector<CGXCellValue> tmp(n);
  m_rows.ForEach([&](Row& r) {
    if (r.empty()) return;
    if (r.size() < n) r.resize(n);
    for (size_t c = 0; c < n; ++c) tmp[newOf[c]] = std::move(r[c]);
    for (size_t c = 0; c < n; ++c) r[c] = std::move(tmp[c]);
  });
  return TRUE;
}
