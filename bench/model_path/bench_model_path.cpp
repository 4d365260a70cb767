// What a user with a big model waits for, stage by stage, each against its
// floor in the same run: read the file (floor of everything after it), load
// it (floor: nlohmann's SAX parse of the same file with a handler that only
// counts), open the node table (floor: std::to_chars of its cells into a
// fresh buffer), open the all-members table (floor: the same for its
// numbers), write both as CSV as the host does (ZynHost::WriteCsv, from
// the texts the tables show, into a file stream as the host's standard
// output is one: /dev/null, so the disk is not timed; floor: the two
// formatting floors). Every
// floor allocates as the measured code does: a fresh buffer per run, first
// touched inside it. Counters: milliseconds per stage, the ratios to the
// floors, the all-members table's heap per cell beyond the model, and the
// model database's heap: db_B/record over the records of every table,
// db_B/node+memb the same heap over nodes and members only, and (after the
// CSV stage, untimed) B/member and B/node, the heap freed by emptying the
// member table and then the node table over their counts.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "CDBDoc.h"
#include "HostTables.h"
#include "bench/BenchParseSupport.h"
#include "SampleBuilder.h"
#include "tables/model/nodes_members/CTBMemb.h"
#include "tables/model/nodes_members/CTBPont.h"
#include "zyn_db.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// The generated tower of about n nodes (bays 30 x 30: 1,891 nodes per
// story), written once to a temporary file.
// The file is named after the process, so runs side by side neither share
// nor remove each other's files.
std::string ModelPath(int nNodes) {
  return "/tmp/zyn_bench_model_" + std::to_string((long)getpid()) + "_" + std::to_string(nNodes) + ".json";
}
std::string ModelFile(int nNodes) {
  std::string path = ModelPath(nNodes);
  if (std::ifstream(path).good()) return path;
  SampleOptions o;
  o.nBaysX = o.nBaysY = 30;
  o.nStories = nNodes / 1891;
  CDataBase db;
  BuildSampleTower(db, o);
  CString err;
  if (!CModelFile::Save(path.c_str(), db, nullptr, err)) return {};
  return path;
}

using zyn_bench::CountingSax;

size_t HeapInUse() {
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

void Put(std::string& buf, double d) {
  char tmp[32];
  buf.append(tmp, std::to_chars(tmp, tmp + 32, d, std::chars_format::general, 15).ptr);
  buf.push_back('\t');
}
void Put(std::string& buf, UINT u) {
  char tmp[16];
  buf.append(tmp, std::to_chars(tmp, tmp + 16, u).ptr);
  buf.push_back('\t');
}

// The node table's cells: key, number, story, level, X, Y, Z (absolute),
// an empty name, plan number.
std::string NodeFloor(CDataBase* db) {
  std::string buf;
  const CClassStor* stor = db->Get<CClassStor>();
  for (const auto& kv : db->Get<CClassPont>()->GetRecords()) {
    const T_PONT_D& p = kv.second;
    const T_STOR_D* s = stor->Find(p.nStorK);
    double level = s ? s->dLevel + s->dHeight : 0.0;
    Put(buf, kv.first);
    Put(buf, p.nNo);
    if (s) buf.append(s->strName.str());
    buf.push_back('\t');
    Put(buf, level);
    Put(buf, p.dX);
    Put(buf, p.dY);
    Put(buf, p.dZ + level);
    buf.push_back('\t');
    Put(buf, (UINT)p.nPlanNo);
    buf.push_back('\n');
  }
  return buf;
}

// The all-members table's numbers: key, number, type, story name, node
// numbers, property, material, angle.
std::string MemberFloor(CDataBase* db) {
  std::string buf;
  const CClassStor* stor = db->Get<CClassStor>();
  const CClassPont* pont = db->Get<CClassPont>();
  for (const auto& kv : db->Get<CClassMemb>()->GetRecords()) {
    const T_MEMB_D& m = kv.second;
    Put(buf, kv.first);
    Put(buf, m.nNo);
    Put(buf, (UINT)m.nType);
    if (const T_STOR_D* s = stor->Find(m.nStorK)) buf.append(s->strName.str());
    buf.push_back('\t');
    for (UINT k : m.aNodeK) {
      const T_PONT_D* p = pont->Find(k);
      Put(buf, p ? p->nNo : 0u);
    }
    Put(buf, m.nPropK);
    Put(buf, m.nMatlK);
    Put(buf, m.dBeta);
    buf.push_back('\n');
  }
  return buf;
}

void BM_UserPath(benchmark::State& state) {
  const std::string path = ModelFile((int)state.range(0));
  if (path.empty()) {
    state.SkipWithError("cannot write the model file");
    return;
  }
  for (auto _ : state) {
    auto t0 = Clock::now();
    std::string text;
    {
      std::ifstream in(path, std::ios::binary);
      std::ostringstream ss;
      ss << in.rdbuf();
      text = std::move(ss).str();
    }
    auto t1 = Clock::now();
    CountingSax sax;
    {
      std::ifstream in(path, std::ios::binary);
      nlohmann::json::sax_parse(in, &sax);
    }
    auto t2 = Clock::now();
    text.clear();
    text.shrink_to_fit();
    auto doc = std::make_unique<CDBDoc>();
    CDataBase* db = doc->GetMDBCtrl()->GetModelDB();
    const size_t heap0 = HeapInUse();
    auto t3 = Clock::now();
    CString err;
    if (!CModelFile::Load(path.c_str(), *db, doc->GetUnitCtrl(), err)) {
      state.SkipWithError(err.str().c_str());
      return;
    }
    auto t4 = Clock::now();
    const size_t heap1 = HeapInUse();
    auto nodes = std::make_unique<CTBPont>();
    nodes->InitTable();
    nodes->MakeItemEx(nullptr, -2, 0);
    auto t5 = Clock::now();
    std::string nodeFloor = NodeFloor(db);
    const size_t heap2 = HeapInUse();
    auto t6 = Clock::now();
    auto membs = std::make_unique<CTBMemb>();
    membs->InitTable();
    membs->MakeItemEx(nullptr, -2, 0);
    auto t7 = Clock::now();
    const size_t heap3 = HeapInUse();
    std::string membFloor = MemberFloor(db);
    auto t8 = Clock::now();
    std::ofstream csv("/dev/null", std::ios::binary);
    ZynHost::WriteCsv(nodes.get(), csv);
    ZynHost::WriteCsv(membs.get(), csv);
    csv.flush();
    auto t9 = Clock::now();
    benchmark::DoNotOptimize(nodeFloor.data());
    benchmark::DoNotOptimize(membFloor.data());
    benchmark::DoNotOptimize(csv.tellp());

    const double nPonts = db->Get<CClassPont>()->GetCount();
    const double nMembs = db->Get<CClassMemb>()->GetCount();
    const double records = nPonts + nMembs;
    double allRecords = 0;
    for (const DB_CDataClass* c : db->GetClasses()) allRecords += c->GetCount();
    state.counters["read_ms"] = Ms(t0, t1);
    state.counters["sax_ms"] = Ms(t1, t2);
    state.counters["load_ms"] = Ms(t3, t4);
    state.counters["load/sax"] = Ms(t3, t4) / Ms(t1, t2);
    state.counters["db_B/record"] = (double)(heap1 - heap0) / allRecords;
    state.counters["db_B/node+memb"] = (double)(heap1 - heap0) / records;
    state.counters["nodes_ms"] = Ms(t4, t5);
    state.counters["nodes/floor"] = Ms(t4, t5) / Ms(t5, t6);
    state.counters["membs_ms"] = Ms(t6, t7);
    state.counters["membs/floor"] = Ms(t6, t7) / Ms(t7, t8);
    state.counters["membs_B/cell"] =
        (double)(heap3 - heap2) / ((double)membs->GetRowCount() * (double)membs->GetColCount());
    state.counters["csv_ms"] = Ms(t8, t9);
    state.counters["csv/floor"] = Ms(t8, t9) / (Ms(t5, t6) + Ms(t7, t8));
    state.counters["records"] = records;
    state.PauseTiming();
    membs.reset();
    nodes.reset();
    const size_t heapFull = HeapInUse();
    db->Get<CClassMemb>()->RemoveAllRecords();
    const size_t heapNoMembs = HeapInUse();
    db->Get<CClassPont>()->RemoveAllRecords();
    const size_t heapNoPonts = HeapInUse();
    state.counters["B/member"] = (double)(heapFull - heapNoMembs) / nMembs;
    state.counters["B/node"] = (double)(heapNoMembs - heapNoPonts) / nPonts;
    doc.reset();
    state.ResumeTiming();
  }
}

}  // namespace

// One run per size: the first open after a load is what is measured.
BENCHMARK(BM_UserPath)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The generated files are removed when the program ends.
struct RemoveFiles {
  ~RemoveFiles() {
    std::remove(ModelPath(100000).c_str());
    std::remove(ModelPath(1000000).c_str());
  }
} g_removeFiles;
