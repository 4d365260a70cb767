// The nodal displacement table over a generated post database of n nodes x
// 10 static cases (n = 10^4 and 10^5, that is 10^5 and 10^6 records):
// opening (ReadRecords, which loads and formats every record once for the
// sort pass, through the first screen drawn) and a re-sort by DX
// descending, each against the floor of formatting every field of every
// record once with std::to_chars (general, precision 15); a screen drawn
// anywhere in the table; and the memory the open table takes per record
// beyond the post database (counter bytes_per_record). The Excel export of
// the open table through CGridExportToExcel, against the same cells with
// the same formats written with libxlsxwriter directly (both in
// constant-memory mode).
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <random>
#include <vector>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "CDBDoc.h"
#include "bench/results/ResultBenchSupport.h"
#include "CGridExportToExcel.h"
#include "CTBCore.h"
#include "framework/TBCellText.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/nodes/CTBPostDisp.h"
#include "zyn_post.h"

namespace {

constexpr int kCases = 10;
constexpr int kScreenRows = 40;

double Value(UINT node, int c, int comp) { return zyn_bench::DispValue(node, c, comp); }

// The post database of n nodes, each with its displacements in every case.
CDBDoc& GetModel(int n) {
  return zyn_bench::CachedPostDoc(n, kCases, [n](CDataBase& db, CPostResults& res) {
    for (int i = 1; i <= n; ++i) {
      T_PNODE_D p;
      p.dX = i % 100;
      p.dY = i / 100;
      db.Get<CClassPNode>()->LoadRecord((UINT)i, p);
    }
    for (int c = 1; c <= kCases; ++c) {
      auto& rows = res.Add(1, (UINT)c).rows[DBPQ_DISP];
      for (int i = 1; i <= n; ++i) {
        DBPostRow r;
        for (int k = 0; k < 6; ++k) r.max[k] = r.min[k] = Value((UINT)i, c, k);
        rows.Add((UINT)i, r);
      }
    }
  });
}

// An open displacement table of every node and the ten cases.
std::unique_ptr<CTBCore> OpenTable() {
  ZYN_tbLoadModule();
  auto core = std::make_unique<CTBCore>();
  auto* ds = dynamic_cast<CTBPostDisp*>(TBNewResult<CTBPostDisp>());
  for (int c = 1; c <= kCases; ++c) {
    ds->m_aLoadKeys.Add((UINT)c);
    ds->m_aLoadTypes.Add(1);
    ds->m_aValueTypes.Add(2);
  }
  core->SetDataSrc(ds);
  core->Initialize();
  core->GetRecCtrl()->ReadRecords();
  return core;
}

// The texts of one screen of rows from a grid row on, as drawn.
size_t DrawScreen(CTBCore& core, ROWCOL nTop) {
  size_t n = 0;
  for (ROWCOL r = nTop; r < nTop + kScreenRows && r <= core.GetRowCount(); ++r)
    for (ROWCOL c = 2; c <= core.GetColCount(); ++c)
      if (!core.IsColHidden(c)) n += core.GetDisplayTextRowCol(r, c).GetLength();
  return n;
}

// The same records made from the generator alone, without the result
// database: what the grid core itself costs.
class SyntheticDisp : public CTBDataSrc {
 public:
  explicit SyntheticDisp(int nNodes) : m_nNodes(nNodes) {}
  void BuildColumnHeader() override {
    m_pCore->GetColHdr()->SetRowColCount(1, 9);
    for (int c = 1; c <= 9; ++c) m_pCore->GetColHdr()->SetTitle(1, c, "T", c >= 3 && c <= 5 ? 1 : 0);
  }
  void DeclareRecordFields() override {
    for (int c = 1; c <= 9; ++c) m_pCore->GetRecHdr()->AddFld(1, c, "T", c == 2 ? 3 : c == 1 || c == 9 ? 1 : 2);
    m_pCore->GetRecHdr()->EndAdd();
  }
  int UserDefinedInit() override {
    m_pCore->GetVisibleCtrl()->HideColsByIntend(10, 10, 1);
    m_pCore->GetSort()->AddSortInfo(9, 1);
    m_pCore->GetSort()->AddSortInfo(1, 1);
    return 1;
  }
  int GetResultRecordCount() override { return m_nNodes * kCases; }
  int LoadResultRecord(int n) override {
    m_nNode = (UINT)((n - 1) / kCases + 1);
    m_nCase = (n - 1) % kCases + 1;
    return 1;
  }
  void GetRecordTexts(CString* t) override {
    TBCellText::Int(t[0].str(), m_nNode);
    t[1].str().assign("LC10");
    for (int k = 0; k < 6; ++k) TBCellText::Real(t[2 + k].str(), Value(m_nNode, m_nCase, k));
    TBCellText::Int(t[8].str(), 300000 + m_nCase);
  }

 private:
  int m_nNodes;
  UINT m_nNode = 0;
  int m_nCase = 0;
};

std::unique_ptr<CTBCore> OpenSynthetic(int nNodes) {
  auto core = std::make_unique<CTBCore>();
  core->SetDataSrc(new SyntheticDisp(nNodes));
  core->Initialize();
  core->GetRecCtrl()->ReadRecords();
  return core;
}

// Opens a table through the first screen drawn; closing is not timed.
template <class Open>
void OpenLoop(benchmark::State& state, Open open) {
  for (auto _ : state) {
    auto core = open();
    benchmark::DoNotOptimize(DrawScreen(*core, core->GetFirstRecordRow()));
    state.PauseTiming();
    core.reset();
    state.ResumeTiming();
  }
}

void BM_OpenCoreOnly(benchmark::State& state) {
  OpenLoop(state, [&] { return OpenSynthetic((int)state.range(0)); });
}

// Re-sorts by DX descending and draws the top, each timed sort from the
// same shuffled order of the records.
void ResortLoop(benchmark::State& state, CTBCore& core) {
  const ROWCOL first = core.GetFirstRecordRow();
  const size_t n = (size_t)core.GetRecordCount();
  std::vector<ROWCOL> shuffled(n);
  for (size_t i = 0; i < n; ++i) shuffled[i] = first + (ROWCOL)i;
  std::mt19937 rng(7);
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  for (auto _ : state) {
    state.PauseTiming();
    // The records in their first order (by record number), then shuffled.
    core.GetSort()->RemoveAll();
    const int* map = core.GetRecNoMap();
    std::vector<ROWCOL> back(n);
    for (size_t p = 0; p < n; ++p) back[(size_t)map[p] - 1] = first + (ROWCOL)p;
    core.PermuteRows(first, back, GX_NOREDRAW);
    core.PermuteRows(first, shuffled, GX_NOREDRAW);
    core.GetSort()->AddSortInfo(3, 0);
    state.ResumeTiming();
    core.SortRecords();
    benchmark::DoNotOptimize(DrawScreen(core, core.GetFirstRecordRow()));
  }
}

// A screen anywhere: positions spread over the table, the row cache
// emptied first so each screen asks the data source again.
void ScreenLoop(benchmark::State& state, CTBCore& core) {
  const ROWCOL first = core.GetFirstRecordRow();
  const ROWCOL nRecords = (ROWCOL)core.GetRecordCount();
  ROWCOL pos = 0;
  for (auto _ : state) {
    core.ClearRowCache();
    benchmark::DoNotOptimize(DrawScreen(core, first + pos));
    pos = (pos + 7919 * kScreenRows) % (nRecords - kScreenRows);
  }
}

void BM_ResortCoreOnly(benchmark::State& state) { ResortLoop(state, *OpenSynthetic((int)state.range(0))); }
void BM_ScreenAnywhereCoreOnly(benchmark::State& state) { ScreenLoop(state, *OpenSynthetic((int)state.range(0))); }

// Every field of every record once, with the table's formatter
// (TBCellText), into a record's nine texts reused from record to record
// as the core's cached row texts are.
void BM_Floor(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n);
  std::string texts[9];
  const std::string name = "LC10";
  for (auto _ : state) {
    size_t total = 0;
    for (int i = 1; i <= n; ++i)
      for (int c = 1; c <= kCases; ++c) {
        TBCellText::Int(texts[0], i);
        texts[1].assign(name);
        for (int k = 0; k < 6; ++k) TBCellText::Real(texts[2 + k], Value((UINT)i, c, k));
        TBCellText::Int(texts[8], (long long)c + 300000);
        for (const std::string& t : texts) total += t.size();
      }
    benchmark::DoNotOptimize(total);
  }
  state.counters["records"] = (double)n * kCases;
}

void BM_Open(benchmark::State& state) {
  GetModel((int)state.range(0));
  OpenLoop(state, OpenTable);
}

void BM_ResortByDXDescending(benchmark::State& state) {
  GetModel((int)state.range(0));
  ResortLoop(state, *OpenTable());
}

void BM_ScreenAnywhere(benchmark::State& state) {
  GetModel((int)state.range(0));
  ScreenLoop(state, *OpenTable());
}

// Peak RSS of the open table (after a re-sort) against the post database
// alone.
void BM_MemoryPerRecord(benchmark::State& state) {
  GetModel((int)state.range(0));
  double perRecord = 0;
  for (auto _ : state) {
    {
      std::ofstream reset("/proc/self/clear_refs");
      reset << "5";
    }
    const long before = zyn_bench::StatusKB("VmRSS:");
    auto core = OpenTable();
    core->GetSort()->RemoveAll();
    core->GetSort()->AddSortInfo(3, 0);
    core->SortRecords();
    DrawScreen(*core, core->GetFirstRecordRow());
    const long peak = zyn_bench::StatusKB("VmHWM:");
    perRecord = (double)(peak - before) * 1024.0 / core->GetRecordCount();
  }
  state.counters["bytes_per_record"] = perRecord;
}

std::string ExportPath() { return "/tmp/zyn_bench_export_" + std::to_string(::getpid()) + ".xlsx"; }

void BM_ExportExcel(benchmark::State& state) {
  GetModel((int)state.range(0));
  auto core = OpenTable();
  const std::string path = ExportPath();
  CGridExportToExcel::SetOutputPath(path.c_str());
  for (auto _ : state) {
    CGridExportToExcel exporter;
    if (!exporter.ExportExcel(core.get(), "Displacements")) state.SkipWithError("export failed");
  }
  state.counters["rows"] = core->GetRecordCount();
  std::remove(path.c_str());
}

// The cells the export writes (titles, node, case name, six components in
// the table's fixed notation), straight from the generator.
void BM_ExportExcelRaw(benchmark::State& state) {
  const int n = (int)state.range(0);
  GetModel(n);
  const std::string path = ExportPath();
  for (auto _ : state)
    if (!zyn_bench::WriteRawDisplacements(path, n, false)) state.SkipWithError("raw export failed");
  state.counters["rows"] = (double)n * kCases;
  std::remove(path.c_str());
}

}  // namespace

BENCHMARK(BM_ExportExcel)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportExcelRaw)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Floor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ResortByDXDescending)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScreenAnywhere)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCoreOnly)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ResortCoreOnly)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScreenAnywhereCoreOnly)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoryPerRecord)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
