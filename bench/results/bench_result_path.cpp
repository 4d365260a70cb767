// The result path a user waits for, on a generated model file whose
// "results" hold n nodes x 10 static cases of displacements (n = 10^4 and
// 10^5: 10^5 and 10^6 records), each measure against a floor doing the
// same work in the same run, on the same file and the same stream:
// - BM_Load: CDBDoc::LoadModel of the file; floor BM_LoadFloor: nlohmann's
//   SAX parse of the same file with a handler that only counts.
// - BM_ResultCsv: `zyn-tb --result 2 --csv` (ZynHost::ShowResultView into
//   a file stream on /dev/null, as the host writes its standard output);
//   floor BM_ResultCsvFloor: a minimal writer of the same bytes: the same
//   SAX parse keeping the displacement rows and case names, then every
//   row formatted with TBCellText (the table's own formatter) into 64 KB
//   blocks written to the stream. BM_CheckSameBytes fails unless both
//   write the same bytes.
// - BM_TableCsv: the CSV of the open displacement table
//   (ZynHost::WriteCoreCsv); floor BM_TableCsvFloor: the writer's rows
//   formatted from the loaded post database into the same blocks.
// - BM_ResultXlsx: `zyn-tb --result 2 --xlsx`; floor BM_ResultXlsxFloor:
//   the command's work done minimally: the same SAX parse keeping the rows
//   as BM_ResultCsvFloor's, then libxlsxwriter in constant-memory mode
//   writing the same cells (titles, node, case name, six components with
//   the table's number format). BM_XlsxFloor writes those cells alone,
//   from values computed in memory (no file read): the raw writer's line.
// - BM_PeakMemory: in child processes, the peak resident memory that
//   `--result 2 --csv` adds over the memory the loaded post database
//   keeps (counters csv_MB, db_MB, ratio).
// - BM_PrintPeakMemory: in a child process, the peak resident memory a PDF
//   print of the open table adds, at 10^4 and 10^5 records (print_MB).
// Files go to /tmp under the process's id and are removed at exit.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "bench/BenchParseSupport.h"
#include "bench/results/ResultBenchSupport.h"
#include "CMDBCtrl.h"
#include "CTBCore.h"
#include "CTBPrintPreview.h"
#include "HostOptions.h"
#include "HostTables.h"
#include "framework/TBCellText.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/nodes/CTBPostDisp.h"

namespace {

using ZynHost::HostOptions;

constexpr int kCases = zyn_bench::kResultCases;

using zyn_bench::DispValue;
using zyn_bench::StatusKB;
using zyn_bench::CountingSax;

struct Files {
  std::vector<std::string> paths;
  ~Files() {
    for (const std::string& p : paths) std::remove(p.c_str());
  }
};
Files& TempFiles() {
  static Files f;
  return f;
}

std::string TempPath(const std::string& what) {
  std::string p = "/tmp/zyn_bench_results_" + std::to_string((long)::getpid()) + "_" + what;
  TempFiles().paths.push_back(p);
  return p;
}

void AppendNumber(std::string& out, double d) {
  char buf[32];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, d).ptr);
}

// The model file of n nodes: post nodes, ten static cases, their rows.
const std::string& ModelFile(int n) {
  static std::map<int, std::string> files;
  auto it = files.find(n);
  if (it != files.end()) return it->second;
  const std::string path = TempPath(std::to_string(n) + ".json");
  std::ofstream out(path, std::ios::binary);
  std::string s = "{\"format\": \"zyn-model\", \"version\": 1, \"units\": {\"force\": \"kN\", \"length\": \"m\"},\n"
                  "\"results\": {\n\"pnode\": [";
  for (int i = 1; i <= n; ++i) {
    s += i > 1 ? ",\n{\"key\": " : "\n{\"key\": ";
    s += std::to_string(i) + ", \"x\": " + std::to_string(i % 100) + ", \"y\": " + std::to_string(i / 100) + "}";
  }
  s += "],\n\"pstld\": [";
  for (int c = 1; c <= kCases; ++c)
    s += std::string(c > 1 ? ", " : "") + "{\"key\": " + std::to_string(c) + ", \"name\": \"LC" + std::to_string(c) +
         "\", \"type\": \"D\"}";
  s += "],\n\"cases\": [";
  for (int c = 1; c <= kCases; ++c) {
    s += std::string(c > 1 ? ",\n" : "\n") + "{\"type\": 1, \"key\": " + std::to_string(c) + ", \"disp\": [";
    for (int i = 1; i <= n; ++i) {
      s += i > 1 ? ",\n[" : "\n[";
      s += std::to_string(i);
      for (int k = 0; k < 6; ++k) {
        s += ", ";
        AppendNumber(s, DispValue((unsigned)i, c, k));
      }
      s += ']';
      if (s.size() > (1u << 20)) {
        out << s;
        s.clear();
      }
    }
    s += "]}";
  }
  s += "]}}\n";
  out << s;
  return files[n] = path;
}

// The minimal reader of the file: case names by key, and each case's rows
// (node, six values) as they come.
struct Rows {
  std::map<unsigned, std::string> names;
  struct Case {
    std::vector<unsigned> nodes;
    std::vector<double> values;
  };
  std::map<unsigned, Case> cases;
};

struct RowsSax {
  Rows& rows;
  int depth = 0;
  std::string key2, key4;   // the names last met at depths 2 and 4
  unsigned recKey = 0;
  std::string recName;
  Rows::Case* pCase = nullptr;
  std::vector<double> pending;   // rows of a case whose key is not read yet
  int nInRow = 0;

  void Number(double d, bool bWhole, unsigned long long u) {
    if (depth == 4) {
      if (key4 == "key") {
        recKey = (unsigned)u;
        if (key2 == "cases") pCase = &rows.cases[recKey];
      }
    } else if (depth == 6 && key2 == "cases" && pCase) {
      if (nInRow++ == 0) pCase->nodes.push_back((unsigned)u);
      else pCase->values.push_back(d);
    }
    (void)bWhole;
  }
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(nlohmann::json::number_integer_t i) {
    Number((double)i, true, (unsigned long long)i);
    return true;
  }
  bool number_unsigned(nlohmann::json::number_unsigned_t u) {
    Number((double)u, true, u);
    return true;
  }
  bool number_float(nlohmann::json::number_float_t d, const std::string&) {
    Number(d, false, 0);
    return true;
  }
  bool string(std::string& s) {
    if (depth == 4 && key2 == "pstld" && key4 == "name") recName = s;
    return true;
  }
  bool binary(nlohmann::json::binary_t&) { return true; }
  bool start_object(std::size_t) {
    ++depth;
    if (depth == 4) pCase = nullptr;
    return true;
  }
  bool key(std::string& k) {
    if (depth == 2) key2 = k;
    else if (depth == 4) key4 = k;
    return true;
  }
  bool end_object() {
    if (depth == 4 && key2 == "pstld") rows.names[recKey] = recName;
    --depth;
    return true;
  }
  bool start_array(std::size_t) {
    ++depth;
    nInRow = 0;
    return true;
  }
  bool end_array() {
    --depth;
    return true;
  }
  template <class E>
  bool parse_error(std::size_t, const std::string&, const E&) {
    return false;
  }
};

void ReadRows(const std::string& path, Rows& rows) {
  std::ifstream in(path, std::ios::binary);
  RowsSax sax{rows};
  nlohmann::json::sax_parse(in, &sax);
}

// The bytes the table writes above its rows, taken once from its own
// output: the label line and the header rows.
const std::string& HeaderText(int n) {
  static std::map<int, std::string> heads;
  auto it = heads.find(n);
  if (it != heads.end()) return it->second;
  // A model of one node gives the same header.
  const std::string path = TempPath("head.json");
  {
    std::ofstream out(path, std::ios::binary);
    out << "{\"format\": \"zyn-model\", \"results\": {\"pnode\": [{\"key\": 1}], \"pstld\": [";
    for (int c = 1; c <= kCases; ++c) out << (c > 1 ? ", " : "") << "{\"key\": " << c << ", \"name\": \"LC" << c << "\"}";
    out << "], \"cases\": [{\"type\": 1, \"key\": 1, \"disp\": [[1, 0, 0, 0, 0, 0, 0]]}]}}\n";
  }
  HostOptions o;
  o.modelFile = path;
  o.resultKind = "2";
  o.csv = true;
  std::ostringstream out, err;
  ZynHost::ShowResultView(o, out, err);
  const std::string text = out.str();
  size_t end = 0;
  for (int line = 0; line < 2 && end != std::string::npos; ++line) end = text.find("\r\n", end) + 2;
  return heads[n] = text.substr(0, end);
}

// Writes the rows as the table shows them: cases in key order, nodes
// ascending; node, case name, six components with five decimals.
void WriteRows(const Rows& rows, const std::string& head, std::ostream& out) {
  std::string buf = head;
  std::string num;
  for (const auto& [key, c] : rows.cases) {
    const std::string& name = rows.names.at(key);
    for (size_t r = 0; r < c.nodes.size(); ++r) {
      TBCellText::AppendInt(buf, c.nodes[r]);
      buf += ',';
      buf += name;
      for (int k = 0; k < 6; ++k) {
        buf += ',';
        TBCellText::Fixed(num, c.values[r * 6 + (size_t)k], 5);
        buf += num;
      }
      buf += "\r\n";
      if (buf.size() >= 65536) {
        out.write(buf.data(), (std::streamsize)buf.size());
        buf.clear();
      }
    }
  }
  out.write(buf.data(), (std::streamsize)buf.size());
}

HostOptions ResultOptions(int n) {
  HostOptions o;
  o.modelFile = ModelFile(n);
  o.resultKind = "2";
  return o;
}

void BM_Load(benchmark::State& state) {
  const std::string& path = ModelFile((int)state.range(0));
  ZYN_tbLoadModule();
  for (auto _ : state) {
    auto doc = std::make_unique<CDBDoc>();
    CString err;
    if (!doc->LoadModel(path.c_str(), err)) state.SkipWithError(err.str().c_str());
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  state.counters["records"] = (double)state.range(0) * kCases;
}

void BM_LoadFloor(benchmark::State& state) {
  const std::string& path = ModelFile((int)state.range(0));
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    CountingSax sax;
    nlohmann::json::sax_parse(in, &sax);
    benchmark::DoNotOptimize(sax.n);
  }
}

void BM_ResultCsv(benchmark::State& state) {
  const HostOptions o = [&] {
    HostOptions x = ResultOptions((int)state.range(0));
    x.csv = true;
    return x;
  }();
  std::ofstream out("/dev/null", std::ios::binary);
  std::ostringstream err;
  for (auto _ : state)
    if (ZynHost::ShowResultView(o, out, err) != 0) state.SkipWithError(err.str().c_str());
}

void BM_ResultCsvFloor(benchmark::State& state) {
  const int n = (int)state.range(0);
  const std::string& path = ModelFile(n);
  const std::string& head = HeaderText(n);
  std::ofstream out("/dev/null", std::ios::binary);
  for (auto _ : state) {
    Rows rows;
    ReadRows(path, rows);
    WriteRows(rows, head, out);
  }
}

// Both writers' bytes compared once (not timed for a figure).
void BM_CheckSameBytes(benchmark::State& state) {
  const int n = (int)state.range(0);
  HostOptions o = ResultOptions(n);
  o.csv = true;
  for (auto _ : state) {
    std::ostringstream table, floor, err;
    ZynHost::ShowResultView(o, table, err);
    Rows rows;
    ReadRows(o.modelFile, rows);
    WriteRows(rows, HeaderText(n), floor);
    if (table.str() != floor.str()) state.SkipWithError("the floor writes other bytes than the table");
    state.counters["bytes"] = (double)table.str().size();
  }
}

struct OpenDisp {
  CDBDoc doc;
  std::unique_ptr<CTBCore> core;
};

std::unique_ptr<OpenDisp> OpenFromFile(int n) {
  ZYN_tbLoadModule();
  auto t = std::make_unique<OpenDisp>();
  CString err;
  if (!t->doc.LoadModel(ModelFile(n).c_str(), err)) return nullptr;
  t->doc.SetModePost();
  t->doc.SetExcuted(TRUE);
  t->core = std::make_unique<CTBCore>();
  auto* ds = dynamic_cast<CTBPostDisp*>(TBNewResult<CTBPostDisp>());
  for (int c = 1; c <= kCases; ++c) {
    ds->m_aLoadKeys.Add((UINT)c);
    ds->m_aLoadTypes.Add(1);
    ds->m_aValueTypes.Add(2);
  }
  t->core->SetDataSrc(ds);
  t->core->Initialize();
  t->core->ApplyPreference();
  t->core->GetRecCtrl()->ReadRecords();
  return t;
}

void BM_TableCsv(benchmark::State& state) {
  auto t = OpenFromFile((int)state.range(0));
  if (!t) {
    state.SkipWithError("cannot load");
    return;
  }
  std::ofstream out("/dev/null", std::ios::binary);
  for (auto _ : state) ZynHost::WriteCoreCsv(t->core.get(), out);
}

void BM_TableCsvFloor(benchmark::State& state) {
  const int n = (int)state.range(0);
  Rows rows;
  ReadRows(ModelFile(n), rows);
  std::ofstream out("/dev/null", std::ios::binary);
  for (auto _ : state) WriteRows(rows, HeaderText(n), out);
}

void BM_ResultXlsx(benchmark::State& state) {
  HostOptions o = ResultOptions((int)state.range(0));
  o.xlsxFile = TempPath("table.xlsx");
  std::ostringstream out, err;
  for (auto _ : state)
    if (ZynHost::ShowResultView(o, out, err) != 0) state.SkipWithError(err.str().c_str());
  std::remove(o.xlsxFile.c_str());
}

// The cells of the table's workbook from rows in memory: the title row,
// then per row the node, the case name and the six components in the
// table's number format, in libxlsxwriter's constant-memory mode.
bool WriteRowsXlsx(const Rows& rows, const std::string& path) {
  const zyn_bench::DisplacementBook b = zyn_bench::StartDisplacementBook(path);
  if (!b.wb) return false;
  lxw_worksheet* ws = b.ws;
  lxw_format* fixed = b.fixed;
  lxw_row_t r = 1;
  for (const auto& [key, c] : rows.cases) {
    const char* name = rows.names.at(key).c_str();
    for (size_t i = 0; i < c.nodes.size(); ++i, ++r) {
      worksheet_write_number(ws, r, 0, c.nodes[i], nullptr);
      worksheet_write_string(ws, r, 1, name, nullptr);
      for (int k = 0; k < 6; ++k) worksheet_write_number(ws, r, (lxw_col_t)(2 + k), c.values[i * 6 + (size_t)k], fixed);
    }
  }
  return workbook_close(b.wb) == LXW_NO_ERROR;
}

// The whole command's work done minimally: the file parsed keeping the
// rows (as BM_ResultCsvFloor), then the same cells written.
void BM_ResultXlsxFloor(benchmark::State& state) {
  const std::string& path = ModelFile((int)state.range(0));
  const std::string out = TempPath("rows.xlsx");
  for (auto _ : state) {
    Rows rows;
    ReadRows(path, rows);
    if (!WriteRowsXlsx(rows, out)) state.SkipWithError("floor export failed");
  }
  std::remove(out.c_str());
}

void BM_XlsxFloor(benchmark::State& state) {
  const std::string path = TempPath("floor.xlsx");
  for (auto _ : state)
    if (!zyn_bench::WriteRawDisplacements(path, (int)state.range(0), true)) state.SkipWithError("floor export failed");
  std::remove(path.c_str());
}

// Runs f in a child process from a reset high-water mark (after setup,
// when given, which is not counted); the memory it added, in MB: the peak
// (bPeak) or what it keeps at its end.
double ChildMB(const std::function<void()>& f, bool bPeak, const std::function<void()>& setup = nullptr) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    if (setup) setup();
    {
      std::ofstream reset("/proc/self/clear_refs");
      reset << "5";
    }
    const long before = StatusKB("VmRSS:");
    f();
    const long after = StatusKB(bPeak ? "VmHWM:" : "VmRSS:");
    const double mb = (double)(after - before) / 1024.0;
    (void)!::write(fds[1], &mb, sizeof mb);
    ::_exit(0);
  }
  ::close(fds[1]);
  double mb = -1;
  if (::read(fds[0], &mb, sizeof mb) != (ssize_t)sizeof mb) mb = -1;
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return mb;
}

void BM_PeakMemory(benchmark::State& state) {
  const int n = (int)state.range(0);
  const std::string path = ModelFile(n);
  ZYN_tbLoadModule();
  HostOptions o = ResultOptions(n);
  o.csv = true;
  const std::string& head = HeaderText(n);   // made here: a child's files would stay
  double csv = 0, db = 0, floor = 0;
  for (auto _ : state) {
    csv = ChildMB([&] {
      std::ofstream out("/dev/null", std::ios::binary);
      std::ostringstream err;
      ZynHost::ShowResultView(o, out, err);
    }, true);
    db = ChildMB([&] {
      static CDBDoc* keep = new CDBDoc;   // kept: its memory is what is measured
      CString err;
      keep->LoadModel(path.c_str(), err);
    }, false);
    floor = ChildMB([&] {
      Rows rows;
      ReadRows(path, rows);
      std::ofstream out("/dev/null", std::ios::binary);
      WriteRows(rows, head, out);
    }, true);
  }
  state.counters["csv_MB"] = csv;
  state.counters["db_MB"] = db;
  state.counters["floor_MB"] = floor;
  state.counters["csv_over_db"] = db > 0 ? csv / db : 0;
}

// The peak memory a print of the open displacement table adds (counter
// print_MB; the open table's own memory not counted): a result grid's rows
// are made again for the layout and for the pages, one page's rows held,
// so it stays the same from 10^4 to 10^5 records.
void BM_PrintPeakMemory(benchmark::State& state) {
  const int n = (int)state.range(0);
  ModelFile(n);  // made here: a child's files would stay
  double mb = 0;
  int nPages = 0;
  for (auto _ : state) {
    std::unique_ptr<OpenDisp> t;
    int fds[2] = {-1, -1};
    (void)!::pipe(fds);
    mb = ChildMB([&] {
      const int pages = CTBPrintPreview::PrintGrid(t->core.get(), "/dev/null");
      (void)!::write(fds[1], &pages, sizeof pages);
    }, true, [&] { t = OpenFromFile(n); });
    ::close(fds[1]);
    if (::read(fds[0], &nPages, sizeof nPages) != (ssize_t)sizeof nPages) nPages = 0;
    ::close(fds[0]);
  }
  if (nPages <= 0) state.SkipWithError("nothing was printed");
  state.counters["print_MB"] = mb;
  state.counters["pages"] = nPages;
  state.counters["records"] = (double)n * kCases;
}

}  // namespace

BENCHMARK(BM_PrintPeakMemory)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckSameBytes)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultCsv)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultCsvFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableCsv)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableCsvFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultXlsx)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ResultXlsxFloor)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_XlsxFloor)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
