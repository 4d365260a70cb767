// Model database benchmarks: loading generated towers of about 10^5 and
// 10^6 nodes (against the JSON parser alone on the same text), and
// modifications of 1 and 1,000 members in the 10^6-node model; deleting a
// story or a material in the 10^5-node model, which passes once over the
// tables that may name it.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>

#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

// Bays 30 x 30 give 1,891 nodes per story.
SampleOptions Size(int nNodes) {
  SampleOptions o;
  o.nBaysX = o.nBaysY = 30;
  // Integer division rounds down to whole stories: 100,000 gives 52 stories (98,332 nodes) and
  // 1,000,000 gives 528 (998,448 nodes). A request below 1,891 would give zero stories.
  o.nStories = nNodes / 1891;
  return o;
}

// Builds and serialises the tower on the first request for a size, then hands back the cached
// text. Callers may hold the reference because std::map entries do not move when other sizes are
// added.
const std::string& ModelText(int nNodes) {
  static std::map<int, std::string> cache;
  auto it = cache.find(nNodes);
  if (it == cache.end()) {
    CDataBase db;
    BuildSampleTower(db, Size(nNodes));
    it = cache.emplace(nNodes, CModelFile::Write(db, nullptr)).first;
  }
  return it->second;
}

// Accepts each parse event and stores nothing, so a run with it costs tokenising and callbacks but
// no tree. Returning true tells the parser to go on; false from parse_error ends the parse.
struct NullSax : nlohmann::json_sax<nlohmann::json> {
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

void BM_ParseOnly(benchmark::State& state) {
  const std::string& text = ModelText((int)state.range(0));
  for (auto _ : state) {
    NullSax sax;
    benchmark::DoNotOptimize(nlohmann::json::sax_parse(text, &sax));
  }
  state.counters["MB"] = text.size() / 1e6;
}

void BM_ParseDom(benchmark::State& state) {
  const std::string& text = ModelText((int)state.range(0));
  // The parsed tree is a temporary destroyed at the end of this statement, so the time covers
  // freeing it as well as building it.
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text).size());
}

void BM_LoadModel(benchmark::State& state) {
  const std::string& text = ModelText((int)state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<CDataBase>();
    state.ResumeTiming();
    CString err;
    if (!CModelFile::Read(text, *db, nullptr, err)) state.SkipWithError(err.str().c_str());
    state.counters["nodes"] = db->Get<CClassPont>()->GetCount();
    state.counters["members"] = db->Get<CClassMemb>()->GetCount();
    state.PauseTiming();
    // Destroyed explicitly while the clock is stopped; left to the end of the scope, the teardown
    // would run after ResumeTiming and be counted as loading.
    db.reset();
    state.ResumeTiming();
  }
}

// One document per model size, built once.
CDBDoc& DocOf(int nNodes) {
  static std::map<int, std::unique_ptr<CDBDoc>> docs;
  std::unique_ptr<CDBDoc>& d = docs[nNodes];
  if (!d) {
    d = std::make_unique<CDBDoc>();
    BuildSampleTower(*d->GetMDBCtrl()->GetModelDB(), Size(nNodes));
  }
  return *d;
}
// Both modify benchmarks share this document and do not undo their edits, so later runs start from
// the values left by earlier ones.
CDBDoc& BigDoc() { return DocOf(1000000); }

void BM_ModifyMembers(benchmark::State& state) {
  CClassMemb* memb = BigDoc().GetMDBCtrl()->GetModelDB()->Get<CClassMemb>();
  const int n = (int)state.range(0);
  CArray<UINT, UINT> keys;
  CArray<T_MEMB_D> recs;
  // Starts half the record count past the first key, and the loop below takes n consecutive keys
  // from there.
  UINT key = memb->GetRecords().begin()->first + (UINT)memb->GetCount() / 2;
  for (int i = 0; i < n; ++i, ++key) {
    T_MEMB_D r;
    memb->Get(key, r);
    keys.Add(key);
    recs.Add(r);
  }
  double beta = 0.0;
  for (auto _ : state) {
    // A new angle each pass makes the written value differ from the previous iteration's. Filling
    // it into the records is inside the timed region.
    beta += 1.0;
    for (T_MEMB_D& r : recs) r.dBeta = beta;
    // One member goes through the single-record overload, more through the array overload as one
    // call.
    BOOL ok = n == 1 ? memb->TR_Modify(keys[0], keys[0], recs[0], 1) : memb->TR_Modify(keys, keys, recs, 1);
    if (!ok) state.SkipWithError("refused");
  }
  state.counters["records"] = memb->GetCount();
}

void BM_ModifyNode(benchmark::State& state) {
  CClassPont* pont = BigDoc().GetMDBCtrl()->GetModelDB()->Get<CClassPont>();
  UINT key = pont->GetRecords().begin()->first + (UINT)pont->GetCount() / 2;
  T_PONT_D r;
  pont->Get(key, r);
  for (auto _ : state) {
    // The shift accumulates in r, so each call submits a position different from the last.
    r.dX += 0.001;
    if (!pont->TR_Modify(key, r)) state.SkipWithError("refused");
  }
  state.counters["records"] = pont->GetCount();
}


// Deleting a record nothing names (added back between iterations): the
// worst case, every table that may name it passed over to the end.
template <class C>
void BM_DeleteUnused(benchmark::State& state) {
  C* cls = DocOf(100000).GetMDBCtrl()->GetModelDB()->template Get<C>();
  const UINT key = cls->GetNewKey();
  typename C::RecordType rec;
  // The record added is a copy of the first existing one, stored under a fresh key.
  cls->Get(cls->GetRecords().begin()->first, rec);
  for (auto _ : state) {
    state.PauseTiming();
    // Each timed delete needs the record present again, so it is put back with the clock stopped.
    // After a completed iteration the record count is back where it began, which lets the story
    // and material runs share one model.
    if (!cls->TR_Add(key, rec)) state.SkipWithError("add refused");
    state.ResumeTiming();
    if (!cls->TR_Del(key)) state.SkipWithError("delete refused");
  }
  state.counters["nodes"] = DocOf(100000).GetMDBCtrl()->GetModelDB()->Get<CClassPont>()->GetCount();
}
void BM_DeleteUnusedStory(benchmark::State& state) { BM_DeleteUnused<CClassStor>(state); }
void BM_DeleteUnusedMaterial(benchmark::State& state) { BM_DeleteUnused<CClassMatl>(state); }

}  // namespace

BENCHMARK(BM_ParseOnly)->Arg(100000)->Arg(1000000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDom)->Arg(100000)->Iterations(2)->Unit(benchmark::kMillisecond);
// The fixed iteration count keeps the library from repeating these long runs to calibrate itself.
BENCHMARK(BM_LoadModel)->Arg(100000)->Arg(1000000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModifyNode)->Unit(benchmark::kMicrosecond);
// The argument here is the number of members changed per call; the model size is fixed by BigDoc.
BENCHMARK(BM_ModifyMembers)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteUnusedStory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteUnusedMaterial)->Unit(benchmark::kMillisecond);
