// Filling a grid with numbers the way a model table writes its rows: the
// direct store of "%.15g" texts, then reading every cell back. The floor is
// formatting the same numbers into a plain buffer. Memory per cell is the
// heap growth of the filled grid (glibc mallinfo2), reported as counters.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <charconv>
#include <memory>
#include <vector>

#include "CGXGridCore.h"

namespace {

constexpr ROWCOL kCols = 10;

inline double Number(ROWCOL r, ROWCOL c) { return (double)r * 1.2345678901234567 + (double)c / 7.0; }

size_t HeapInUse() { return mallinfo2().uordblks + mallinfo2().hblkhd; }

void BM_FormatIntoBuffer(benchmark::State& state) {
  const ROWCOL rows = (ROWCOL)state.range(0);
  // A fresh buffer of fixed-width slots each run, as the grid's cells are
  // fresh memory each fill; it is first touched inside the run.
  for (auto _ : state) {
    std::unique_ptr<char[]> buf(new char[(size_t)rows * kCols * 24]);
    char* p = buf.get();
    for (ROWCOL r = 1; r <= rows; ++r)
      for (ROWCOL c = 1; c <= kCols; ++c, p += 24)
        std::to_chars(p, p + 24, Number(r, c), std::chars_format::general, 15);
    benchmark::DoNotOptimize(buf.get());
  }
  state.counters["cells"] = (double)rows * kCols;
  state.SetItemsProcessed(state.iterations() * rows * kCols);
}

void BM_FillGrid(benchmark::State& state) {
  const ROWCOL rows = (ROWCOL)state.range(0);
  double bytesPerCell = 0;
  for (auto _ : state) {
    state.PauseTiming();
    size_t before = HeapInUse();
    auto* g = new CGXGridCore;
    g->SetColCount(kCols);
    g->SetRowCount(rows);
    state.ResumeTiming();
    for (ROWCOL r = 1; r <= rows; ++r)
      for (ROWCOL c = 1; c <= kCols; ++c) g->StoreValueRowCol(r, c, Number(r, c));
    state.PauseTiming();
    bytesPerCell = (double)(HeapInUse() - before) / ((double)rows * kCols);
    delete g;
    state.ResumeTiming();
  }
  state.counters["bytes_per_cell"] = bytesPerCell;
  state.SetItemsProcessed(state.iterations() * rows * kCols);
}

void BM_ReadBack(benchmark::State& state) {
  const ROWCOL rows = (ROWCOL)state.range(0);
  CGXGridCore g;
  g.SetColCount(kCols);
  g.SetRowCount(rows);
  for (ROWCOL r = 1; r <= rows; ++r)
    for (ROWCOL c = 1; c <= kCols; ++c) g.StoreValueRowCol(r, c, Number(r, c));
  for (auto _ : state) {
    size_t total = 0;
    for (ROWCOL r = 1; r <= rows; ++r)
      for (ROWCOL c = 1; c <= kCols; ++c) total += g.GetValueRowCol(r, c).GetLength();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * rows * kCols);
}

// The styled path (SetValueRange with its read-only check), for comparison.
void BM_FillGridStyled(benchmark::State& state) {
  const ROWCOL rows = (ROWCOL)state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    auto* g = new CGXGridCore;
    g->SetColCount(kCols);
    g->SetRowCount(rows);
    BOOL old = g->LockUpdate(TRUE);
    state.ResumeTiming();
    for (ROWCOL r = 1; r <= rows; ++r)
      for (ROWCOL c = 1; c <= kCols; ++c) g->SetValueRange(CGXRange(r, c), Number(r, c));
    state.PauseTiming();
    g->LockUpdate(old);
    delete g;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * rows * kCols);
}

}  // namespace

BENCHMARK(BM_FormatIntoBuffer)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillGrid)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBack)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillGridStyled)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
