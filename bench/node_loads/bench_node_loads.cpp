// The nodal-load table on generated models: opening (MakeItemEx of every
// record) against the floor of formatting the same cells into a plain
// buffer with std::to_chars; one buffered modification, and deleting one
// loaded node (the node and its loads in one update), at 10^3 and 10^5
// loads.
#include <benchmark/benchmark.h>

#include <memory>

#include "CDBDoc.h"
#include "CDBHint.h"
#include "tables/model/loads/CTBPtld.h"
#include "bench/BenchTableSupport.h"
#include "zyn_db.h"

namespace {

constexpr int kNodesPerStory = 5000;
const char* const kCases[] = {"DL", "LL", "WX", "EX"};

// A model of n nodal loads: two loads a node (a dead load and one of the
// other cases), nodes on stories of 5,000.
struct Model {
  std::unique_ptr<CDBDoc> doc;
  int n = 0;
  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
  CClassPtld* Ptld() { return DB()->Get<CClassPtld>(); }
};

Model& GetModel(int n) {
  static std::unique_ptr<Model> model;
  if (model && model->n == n) return *model;
  model.reset();
  model = std::make_unique<Model>();
  model->n = n;
  model->doc = std::make_unique<CDBDoc>();
  CDataBase* db = model->DB();
  for (UINT k = 0; k < 4; ++k) {
    T_STLD_D c;
    c.strName = kCases[k];
    c.strType = k == 1 ? "L" : k == 2 ? "W" : k == 3 ? "E" : "D";
    db->Get<CClassStld>()->LoadRecord(k + 1, c);
  }
  const int nNodes = (n + 1) / 2;
  zyn_bench::AddTower(db, (nNodes + kNodesPerStory - 1) / kNodesPerStory);
  CClassPont* pont = db->Get<CClassPont>();
  for (int i = 0; i < nNodes; ++i) {
    T_PONT_D p;
    p.dX = 6.0 * (i % 50);
    p.dY = 6.0 * ((i % kNodesPerStory) / 50);
    p.nStorK = (UINT)(i / kNodesPerStory + 1);
    p.nNo = (UINT)(i + 1);
    pont->LoadRecord((UINT)(i + 1), p);
  }
  CClassPtld* ptld = db->Get<CClassPtld>();
  for (int i = 0; i < n; ++i) {
    T_PTLD_D r;
    r.nPontK = (UINT)(i / 2 + 1);
    r.nStldK = i % 2 ? (UINT)(2 + (i / 2) % 3) : 1u;
    r.dValue[i % 2 ? 0 : 2] = i % 2 ? 2.5 + (i % 7) * 0.25 : -10.0 - (i % 5);
    if (i % 10 == 9) r.dValue[4] = 1.0 / 3.0;
    ptld->LoadRecord((UINT)(i + 1), r);
  }
  return *model;
}

void BM_OpenPtldTable(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  zyn_bench::OpenLoop<CTBPtld>(state, m.n);
}

// The floor: the same ten cells per load formatted with std::to_chars (key,
// node number, story and case names copied, six "%.15g" reals) into a fresh
// buffer each run, as the table's cells are fresh each open.
void BM_FormatFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  const CClassPont* pont = m.DB()->Get<CClassPont>();
  const CClassStor* stor = m.DB()->Get<CClassStor>();
  const CClassStld* stld = m.DB()->Get<CClassStld>();
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    for (const auto& kv : m.Ptld()->GetRecords()) {
      const T_PTLD_D& r = kv.second;
      const T_PONT_D* p = pont->Find(r.nPontK);
      buf.PutInt((int)kv.first);
      buf.PutInt((int)p->nNo);
      buf.PutText(stor->Find(p->nStorK)->strName.str());
      buf.PutText(stld->Find(r.nStldK)->strName.str());
      for (double v : r.dValue) buf.PutReal(v);
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.n);
}

// One load's FX changed and back, as the database buffers it, applied to
// an open table of n rows.
void BM_UpdateBuffer(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  auto t = zyn_bench::OpenTable<CTBPtld>();
  const UINT key = (UINT)(m.n / 2 + 1);
  T_PTLD_D oldRec;
  m.Ptld()->Get(key, oldRec);
  T_PTLD_D newRec = oldRec;
  newRec.dValue[0] += 0.5;
  zyn_bench::ModifyBackLoop(state, *t, m.DB(), CClassPtld::UR_PTLD_MFD, CClassPtld::UR_PTLD_MFS, key, oldRec,
                            newRec);
}

// A loaded node in the middle deleted (its two loads go with it in the
// same transaction) and the update applied to the open table; the node and
// its loads are put back, untimed, for the next run.
void BM_DeleteLoadedNode(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  auto t = zyn_bench::OpenTable<CTBPtld>();
  CClassPont* pont = m.DB()->Get<CClassPont>();
  const UINT node = (UINT)(m.n / 4 + 1);
  T_PONT_D p;
  pont->Get(node, p);
  std::vector<std::pair<UINT, T_PTLD_D>> loads;
  for (UINT k : m.Ptld()->GetKeysOfPont(node)) loads.emplace_back(k, *m.Ptld()->Find(k));
  CDBHint hint(DB_CDataBase::DB_MODEL);
  for (auto _ : state) {
    if (!pont->TR_Del(node)) state.SkipWithError("delete refused");
    t->UpdateBuffer(&hint);
    state.PauseTiming();
    pont->TR_Add(node, p);
    t->UpdateBuffer(&hint);
    CArray<UINT, UINT> keys;
    CArray<T_PTLD_D, const T_PTLD_D&> recs;
    for (const auto& [k, r] : loads) keys.Add(k), recs.Add(r);
    if (!m.Ptld()->TR_Add(keys, recs)) state.SkipWithError("loads not restored");
    t->UpdateBuffer(&hint);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_FormatFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPtldTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateBuffer)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteLoadedNode)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
