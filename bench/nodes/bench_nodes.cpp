// The node table on generated models: opening (MakeItemEx of every record)
// against the floor of formatting the same cells into a plain buffer with
// std::to_chars, buffered modifications on an open 10^6-node table, a
// paste of 10,000 rows, and sorting the open table by another column (a
// re-sort, and the first sort after an open) against the floor of sorting
// as many doubles and formatting one screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CScriptedUIDriver.h"
#include "bench/BenchTableSupport.h"
#include "tables/model/nodes_members/CTBPont.h"
#include "zyn_db.h"

namespace {

constexpr int kNodesPerStory = 10000;

// A model of n nodes: one module, stories of 10,000 nodes on a grid.
struct Model {
  std::unique_ptr<CDBDoc> doc;
  int n = 0;
  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
  CClassPont* Pont() { return DB()->Get<CClassPont>(); }
};

// X spread as a real column's: the grid place plus up to a millimetre,
// every node its own (a column of 100 distinct numbers sorts in a few
// radix passes and flatters a sort).
double SpreadX(int i) { return 0.75 * (i % 100) + 0.125 + (double)((unsigned)i * 2654435761u % 1000000u) * 1e-9; }

// bSpreadX: the model of the sort, X spread.
Model& GetModel(int n, bool bSpreadX = false) {
  static std::unique_ptr<Model> models[2];
  std::unique_ptr<Model>& model = models[bSpreadX ? 1 : 0];
  if (model && model->n == n) {
    // Tables open on the current document: this model's, whichever was
    // made last (benchmarks of both models run interleaved).
    CDBDoc::m_pDBDoc = model->doc.get();
    return *model;
  }
  model.reset();
  model = std::make_unique<Model>();
  model->n = n;
  model->doc = std::make_unique<CDBDoc>();
  CDataBase* db = model->DB();
  zyn_bench::AddTower(db, (n + kNodesPerStory - 1) / kNodesPerStory);
  CClassPont* pont = db->Get<CClassPont>();
  for (int i = 0; i < n; ++i) {
    T_PONT_D p;
    int s = i / kNodesPerStory, j = i % kNodesPerStory;
    p.dX = bSpreadX ? SpreadX(i) : 0.75 * (j % 100) + 0.125;
    p.dY = 0.6 * (j / 100) + 1.0 / 3.0;
    p.dZ = (j % 7 == 0) ? -0.35 : 0.0;
    p.nStorK = (UINT)(s + 1);
    p.nNo = (UINT)(i + 1);
    p.nPlanNo = s + 1;
    pont->LoadRecord((UINT)(i + 1), p);
  }
  return *model;
}

void BM_OpenNodeTable(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  zyn_bench::OpenLoop<CTBPont>(state, m.n);
}

// The floor: the same nine cells per node formatted with std::to_chars
// (integers, "%.15g" reals, the story name copied) into a fresh buffer each
// run, as the table's cells are fresh memory each open.
void BM_FormatFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  const CClassStor* stor = m.DB()->Get<CClassStor>();
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    for (const auto& kv : m.Pont()->GetRecords()) {
      const T_PONT_D& p = kv.second;
      const T_STOR_D* s = stor->Find(p.nStorK);
      double level = s->dLevel + s->dHeight;
      buf.PutInt((int)kv.first);
      buf.PutInt((int)p.nNo);
      buf.PutText(s->strName.str());
      buf.PutReal(level);
      buf.PutReal(p.dX);
      buf.PutReal(p.dY);
      buf.PutReal(p.dZ + level);
      buf.PutEmpty();
      buf.PutInt(p.nPlanNo);
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.n);
}

// Buffers that move nCount nodes' X to a and back, as the database fills
// them (new image MFD, then old image MFS).
void FillBuffer(CViewBuff& b, Model& m, int nCount, double dFrom, double dTo) {
  b.RemoveAll();
  for (int i = 0; i < nCount; ++i) {
    UINT key = (UINT)(1 + (long)i * 997 % m.n);
    T_PONT_D oldRec;
    m.Pont()->Get(key, oldRec);
    T_PONT_D newRec = oldRec;
    oldRec.dX = dFrom;
    newRec.dX = dTo;
    b.Add(CClassPont::UR_PONT_MFD, key, newRec);
    b.Add(CClassPont::UR_PONT_MFS, key, oldRec);
  }
}

void BM_UpdateBuffer(benchmark::State& state) {
  Model& m = GetModel(1000000);
  static std::unique_ptr<CTBPont> t;
  if (!t) t = zyn_bench::OpenTable<CTBPont>();
  const int nCount = (int)state.range(0);
  // A model-view selection makes every buffer mark the selected rows again.
  std::vector<UINT> sel;
  for (long i = 0; i < state.range(2); ++i) sel.push_back((UINT)(1 + i * 7919 % m.n));
  t->OnChangedSelectionPublic(sel.data(), (int)sel.size());
  CViewBuff there, back;
  CViewBuff* pBuff = m.DB()->GetViewBuff();
  CDBHint hint(DB_CDataBase::DB_MODEL);
  // Each iteration applies one buffer; the next one undoes it.
  FillBuffer(there, m, nCount, 0.0, 1.5);
  FillBuffer(back, m, nCount, 1.5, 0.0);
  bool bThere = true;
  for (auto _ : state) {
    state.PauseTiming();
    *pBuff = bThere ? there : back;
    state.ResumeTiming();
    t->UpdateBuffer(&hint);
    bThere = !bThere;
  }
  state.SetItemsProcessed(state.iterations() * nCount);
  if (state.range(1)) t.reset();
}

void BM_Paste10000Rows(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  CScriptedUIDriver driver;
  CUIDriverScope scope(&driver);
  auto t = zyn_bench::OpenTable<CTBPont>();
  const ROWCOL nCols = t->GetColCount();
  ROWCOL xCol = 0;
  t->GetColumnNoFor(CTBPont::ID_X, xCol);
  std::vector<std::vector<CString>> rows;
  CGXGridCore::ParseTabText(t->GetCopyTextRange(CGXRange(1, 1, 10000, nCols)), rows);
  int flip = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CString text;
    for (auto& row : rows) {
      row[xCol - 1].Format("%.15g", 0.5 * (++flip % 3));
      for (size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i];
      text += "\r\n";
    }
    state.ResumeTiming();
    if (!t->PasteRecordsText(text, 1, 1)) state.SkipWithError("paste refused");
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  benchmark::DoNotOptimize(m.n);
}

// The same shuffled order of n items every time.
std::vector<ROWCOL> Shuffled(size_t n) {
  std::vector<ROWCOL> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = (ROWCOL)i + 1;
  std::mt19937 rng(7);
  std::shuffle(order.begin(), order.end(), rng);
  return order;
}

// Sorting the open table by X (a row permutation; no cell text is
// written), each timed sort from the same shuffled order of the rows.
void BM_SortNodeTable(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0), true);
  auto t = zyn_bench::OpenTable<CTBPont>();
  const ROWCOL n = (ROWCOL)m.n;
  const std::vector<ROWCOL> shuffled = Shuffled(n);
  CTBSortInfoArray crit;
  crit.Add(CTBSortInfo(CTBPont::ID_X, 0, 0));
  for (auto _ : state) {
    state.PauseTiming();
    // The rows by key, then shuffled.
    std::vector<ROWCOL> byKey(n);
    for (ROWCOL r = 1; r <= n; ++r) byKey[t->GetRowRecordKey(r) - 1] = r;
    t->PermuteRows(1, byKey, GX_NOREDRAW);
    t->PermuteRows(1, shuffled, GX_NOREDRAW);
    state.ResumeTiming();
    if (!t->SortTable(crit)) state.SkipWithError("sort refused");
    benchmark::DoNotOptimize(t->GetValueRowCol(1, 1));
  }
  state.SetItemsProcessed(state.iterations() * m.n);
}

// The first sort after an open: before each timed sort the table is
// opened again (every row written afresh from the records, so nothing a
// sort kept survives) and its rows put in the same shuffled order; the
// sort by X then finds no numbers of an earlier sort.
void BM_FirstSortNodeTable(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0), true);
  auto t = zyn_bench::OpenTable<CTBPont>();
  const std::vector<ROWCOL> shuffled = Shuffled((size_t)m.n);
  CTBSortInfoArray crit;
  crit.Add(CTBSortInfo(CTBPont::ID_X, 0, 0));
  for (auto _ : state) {
    state.PauseTiming();
    t->MakeItemEx(nullptr, -2, 0);
    t->PermuteRows(1, shuffled, GX_NOREDRAW);
    state.ResumeTiming();
    if (!t->SortTable(crit)) state.SkipWithError("sort refused");
    benchmark::DoNotOptimize(t->GetValueRowCol(1, 1));
  }
  state.SetItemsProcessed(state.iterations() * m.n);
}

// The floor: std::sort of the same doubles (X of every node, in the same
// shuffled order) plus formatting one screen (40 rows of nine cells).
void BM_SortFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0), true);
  std::vector<double> byKey;
  for (const auto& kv : m.Pont()->GetRecords()) byKey.push_back(kv.second.dX);
  const std::vector<ROWCOL> shuffled = Shuffled(byKey.size());
  std::vector<double> xs(byKey.size());
  for (size_t i = 0; i < xs.size(); ++i) xs[i] = byKey[shuffled[i] - 1];
  std::vector<double> v;
  std::string screen;
  for (auto _ : state) {
    state.PauseTiming();
    v = xs;
    state.ResumeTiming();
    std::sort(v.begin(), v.end());
    screen.clear();
    char tmp[32];
    for (size_t r = 0; r < 40 && r < v.size(); ++r)
      for (int c = 0; c < 9; ++c) {
        screen.append(tmp, std::to_chars(tmp, tmp + 32, v[r], std::chars_format::general, 15).ptr);
        screen.push_back('\t');
      }
    benchmark::DoNotOptimize(screen.data());
  }
  state.SetItemsProcessed(state.iterations() * m.n);
}

}  // namespace

BENCHMARK(BM_FormatFloor)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenNodeTable)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateBuffer)
    ->Args({1, 0, 0})
    ->Args({1, 0, 100})
    ->Args({1000, 1, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paste10000Rows)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortFloor)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortNodeTable)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSortNodeTable)->Arg(1000000)->Unit(benchmark::kMillisecond);
