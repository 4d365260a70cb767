// What the table benchmarks share: a module of stories to hang a generated
// model on, opening a table as the view opens it, timing the open of every
// record, the plain-buffer floor the open is measured against, and timing
// one buffered modification.
#pragma once

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <charconv>
#include <memory>
#include <string>
#include <string_view>

#include "framework/TBCellText.h"
#include "CDBHint.h"
#include "zyn_db.h"

namespace zyn_bench {

// Module 1 ("Tower") with stories 1..nStories named "1F", "2F", ..., each
// 3.3 high, stacked from level 0.
inline void AddTower(CDataBase* db, int nStories) {
  T_MDUL_D md;
  md.strName = "Tower";
  db->Get<CClassMdul>()->LoadRecord(1, md);
  for (int s = 0; s < nStories; ++s) {
    T_STOR_D st;
    st.strName.Format("%dF", s + 1);
    st.nMdulK = 1;
    st.dLevel = 3.3 * s;
    st.dHeight = 3.3;
    db->Get<CClassStor>()->LoadRecord((UINT)(s + 1), st);
  }
}

// Large blocks taken from the heap and kept by the process when freed, as
// the grid keeps its row blocks: a floor's fresh buffer then costs what a
// table's fresh rows cost. Left to itself, the allocator maps each large
// buffer anew or not depending on what was freed before, and on a virtual
// machine a page touched for the first time costs many times its writing,
// so a floor's figure swung two- to six-fold with the benchmarks run
// before it.
inline void KeepFreedMemory() {
  static const bool bDone = [] {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    return true;
  }();
  (void)bDone;
}

// A table built, filled and opened, ready to take buffered updates.
template <class Table>
std::unique_ptr<Table> OpenTable() {
  auto t = std::make_unique<Table>();
  t->InitTable();
  t->MakeItemEx(nullptr, -2, 0);
  t->OnAfterOpen();
  return t;
}

// Times MakeItemEx of every record on a table built once; nRows items per
// iteration.
template <class Table>
void OpenLoop(benchmark::State& state, int nRows) {
  auto t = std::make_unique<Table>();
  t->InitTable();
  for (auto _ : state) {
    t->MakeItemEx(nullptr, -2, 0);
    benchmark::DoNotOptimize(t->GetRowCount());
  }
  state.SetItemsProcessed(state.iterations() * nRows);
}

// The floor the open is held against: each cell formatted with the
// tables' own formatter (TBCellText: "%d", and reals as "%.15g" through
// TBRealText) or copied, tab after tab, into one growing string. Make a
// fresh one each iteration, as the table's cells are fresh memory each
// open.
class FloorBuffer {
 public:
  void PutInt(int v) {
    TBCellText::AppendInt(m_buf, v);
    m_buf.push_back('\t');
  }
  void PutReal(double d) {
    TBCellText::Real(m_real, d);
    PutText(m_real);
  }
  void PutText(std::string_view s) {
    m_buf.append(s);
    m_buf.push_back('\t');
  }
  void PutEmpty() { m_buf.push_back('\t'); }
  const char* Data() const { return m_buf.data(); }

 private:

  std::string m_buf;
  std::string m_real;
};

// Times one record changed from a to b and back, as the database buffers
// it (new image under nModified, then old image under nModifiedFrom),
// applied to an open table. Filling the buffer is left out of the timing.
template <class Table, class Rec>
void ModifyBackLoop(benchmark::State& state, Table& t, CDataBase* db, int nModified, int nModifiedFrom,
                    UINT nKey, const Rec& a, const Rec& b) {
  CViewBuff there, back;
  there.Add(nModified, nKey, b);
  there.Add(nModifiedFrom, nKey, a);
  back.Add(nModified, nKey, a);
  back.Add(nModifiedFrom, nKey, b);
  CViewBuff* pBuff = db->GetViewBuff();
  CDBHint hint(DB_CDataBase::DB_MODEL);
  bool bThere = true;
  for (auto _ : state) {
    state.PauseTiming();
    *pBuff = bThere ? there : back;
    state.ResumeTiming();
    t.UpdateBuffer(&hint);
    bThere = !bThere;
  }
  state.SetItemsProcessed(state.iterations());
}

// Times one load case renamed (a, then b, then a, ...) in the database and
// the update applied to an open table of nRows rows.
template <class Table>
void RenameCaseLoop(benchmark::State& state, Table& t, CDataBase* db, UINT nCase, const char* a, const char* b,
                    int nRows) {
  CClassStld* stld = db->Get<CClassStld>();
  CDBHint hint(DB_CDataBase::DB_MODEL);
  bool flip = false;
  for (auto _ : state) {
    T_STLD_D c;
    stld->Get(nCase, c);
    c.strName = (flip = !flip) ? a : b;
    if (!stld->TR_Modify(nCase, c)) state.SkipWithError("rename refused");
    t.UpdateBuffer(&hint);
  }
  state.SetItemsProcessed(state.iterations() * nRows);
}

}  // namespace zyn_bench
