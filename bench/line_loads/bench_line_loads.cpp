// The beam-load table on generated models: opening (MakeItemEx of every
// record) against the floor of formatting the same cells into a plain
// buffer with std::to_chars, the same open with as many wall loads beside
// (the subset costs only its own records) timed apart and against the open
// alone in turns, renaming one load case of an open table, and one
// buffered modification at 10^3 and 10^5 rows.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <map>
#include <memory>
#include <utility>

#include "CDBDoc.h"
#include "CDBHint.h"
#include "CUnitCtrl.h"
#include "bench/BenchTableSupport.h"
#include "tables/model/loads/CTBBeamld.h"
#include "zyn_db.h"

namespace {

constexpr int kMembersPerStory = 5000;
const char* const kCases[] = {"DL", "LL", "WX"};

// A model of n beam loads (two a beam: a dead load and a live or wind one,
// every tenth concentrated); beside it, as many wall loads on as many walls
// (keys after the beams'), filed after the beam loads (kBeside) or each
// after its beam load (kMixed: the two kinds alternate in memory). The
// beam part is the same in all three: the same keys, members and stories.
enum ModelKind { kAlone = 0, kBeside = 1, kMixed = 2 };

struct Model {
  std::unique_ptr<CDBDoc> doc;
  std::unique_ptr<CTBBeamld> table;  // opened by OpenedTable
  int n = 0;
  double firstOpenMs = 0.0;  // the table's first open, fresh memory and all
  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
  CClassLnld* Lnld() { return DB()->Get<CClassLnld>(); }
};

// Every model is built once and kept for the whole run, and the one asked
// for becomes the current document: no case pays for (or profits from) the
// memory another case's model freed or left behind.
Model& GetModel(int n, int kind) {
  static std::map<std::pair<int, int>, std::unique_ptr<Model>> models;
  auto& model = models[{n, kind}];
  if (model) {
    CDBDoc::m_pDBDoc = model->doc.get();
    return *model;
  }
  model = std::make_unique<Model>();
  model->n = n;
  model->doc = std::make_unique<CDBDoc>();
  CDataBase* db = model->DB();
  for (UINT k = 0; k < 3; ++k) {
    T_STLD_D c;
    c.strName = kCases[k];
    c.strType = k == 0 ? "D" : k == 1 ? "L" : "W";
    db->Get<CClassStld>()->LoadRecord(k + 1, c);
  }
  const bool bWalls = kind != kAlone;
  const int nBeams = (n + 1) / 2, nMembers = bWalls ? 2 * nBeams : nBeams;
  zyn_bench::AddTower(db, (nMembers + kMembersPerStory - 1) / kMembersPerStory);
  CClassPont* pont = db->Get<CClassPont>();
  CClassMemb* memb = db->Get<CClassMemb>();
  UINT nodeKey = 0;
  // Beams and walls in rows of 50 bays; each its own nodes (the table
  // never reads them).
  auto addMember = [&](int i) {
    const bool bWall = i >= nBeams;
    const int s = i / kMembersPerStory, j = i % kMembersPerStory;
    T_MEMB_D m;
    m.nType = bWall ? MT_WALL : MT_BEAM;
    m.nNo = (UINT)(i + 1);
    m.nStorK = (UINT)(s + 1);
    for (int c = 0; c < (bWall ? 4 : 2); ++c) {
      T_PONT_D p;
      p.dX = 6.0 * (j % 50 + (c == 1 || c == 2));
      p.dY = 6.0 * (j / 50);
      p.dZ = c >= 2 ? 0.0 : -3.0;
      p.nStorK = (UINT)(s + 1);
      p.nNo = ++nodeKey;
      pont->LoadRecord(nodeKey, p);
      m.aNodeK.Add(nodeKey);
    }
    memb->LoadRecord((UINT)(100000000 + i + 1), m);
  };
  CClassLnld* lnld = db->Get<CClassLnld>();
  auto addLoad = [&](int i) {
    T_LNLD_D r;
    r.nMembK = (UINT)(100000000 + i / 2 + 1);
    r.nStldK = i % 2 ? (UINT)(2 + (i / 2) % 2) : 1u;
    r.nLoadType = i % 10 == 9 ? LT_CONC_FORCE : LT_UNIF_FORCE;
    r.nDirection = i >= n ? LD_LOCAL_Z : LD_GLOBAL_Z;
    r.dX[1] = 1.0;
    r.dP[0] = r.dP[1] = -1.5 - (i % 7) * 0.25;
    lnld->LoadRecord((UINT)(i + 1), r);
  };
  if (kind == kMixed) {
    for (int i = 0; i < nBeams; ++i) {
      addMember(i);
      addMember(nBeams + i);
    }
    for (int i = 0; i < n; ++i) {
      addLoad(i);
      addLoad(n + i);
    }
  } else {
    for (int i = 0; i < nMembers; ++i) addMember(i);
    for (int i = 0; i < (bWalls ? 2 * n : n); ++i) addLoad(i);
  }
  return *model;
}

long PageFaults() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt + u.ru_majflt;
}

double OpenMs(CTBBeamld& t) {
  const auto t0 = std::chrono::steady_clock::now();
  t.MakeItemEx(nullptr, -2, 0);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The model's beam-load table, built and opened once, then opened again
// until an open takes no fresh memory from the system (at most four
// times). The first opens of a table in a process page in the memory its
// rows grow into, a few times an open's work at 10^5 on a virtual machine,
// and how much of it is fresh depends on what the heap holds from earlier
// cases: averaged into however many iterations a run makes, it made the
// figures swing. It is reported on its own (first_open_ms) instead.
CTBBeamld& OpenedTable(Model& m) {
  if (!m.table) {
    m.table = std::make_unique<CTBBeamld>();
    m.table->InitTable();
    m.firstOpenMs = OpenMs(*m.table);
    for (int i = 0; i < 4; ++i) {
      const long f0 = PageFaults();
      m.table->MakeItemEx(nullptr, -2, 0);
      if (PageFaults() == f0) break;
    }
  }
  return *m.table;
}

// Opens of the table of a model (kAlone or kBeside), once it has opened
// and settled; page_faults counts the fresh pages an open takes (none
// expected).
void BM_OpenBeamldTable(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0), (int)state.range(1));
  CTBBeamld& t = OpenedTable(m);
  const long f0 = PageFaults();
  for (auto _ : state) {
    t.MakeItemEx(nullptr, -2, 0);
    benchmark::DoNotOptimize(t.GetRowCount());
  }
  state.counters["page_faults"] = benchmark::Counter((double)(PageFaults() - f0), benchmark::Counter::kAvgIterations);
  state.counters["first_open_ms"] = m.firstOpenMs;
  state.SetItemsProcessed(state.iterations() * m.n);
}

// The beam-load table opened beside as many wall loads against the same
// table alone, in turns, so that whatever else the machine runs meanwhile
// weighs on both alike: beside_over_alone is the total time of the opens
// beside over that of the opens alone. Arg 1: the wall loads filed after
// the beam loads (1) or each after its beam load (2).
void BM_BesideOverAlone(benchmark::State& state) {
  const int n = (int)state.range(0), kind = (int)state.range(1);
  Model& alone = GetModel(n, kAlone);
  CTBBeamld& a = OpenedTable(alone);
  Model& beside = GetModel(n, kind);
  CTBBeamld& b = OpenedTable(beside);
  double msAlone = 0.0, msBeside = 0.0;
  bool bAloneFirst = true;
  for (auto _ : state) {
    for (int k = 0; k < 2; ++k) {
      const bool bAlone = (k == 0) == bAloneFirst;
      CDBDoc::m_pDBDoc = (bAlone ? alone : beside).doc.get();
      (bAlone ? msAlone : msBeside) += OpenMs(bAlone ? a : b);
    }
    bAloneFirst = !bAloneFirst;
  }
  state.counters["alone_ms"] = msAlone / (double)state.iterations();
  state.counters["beside_ms"] = msBeside / (double)state.iterations();
  state.counters["beside_over_alone"] = msAlone > 0.0 ? msBeside / msAlone : 0.0;
}

// The floor: the same seventeen cells per beam load formatted with
// std::to_chars (key, member number, story and case names copied, type,
// direction and projection texts, eight "%.15g" reals, the unit, the
// description) into a fresh buffer each run; one untimed run first, as the
// table opens before its timing.
void BM_FormatFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0), kAlone);
  const CClassMemb* memb = m.DB()->Get<CClassMemb>();
  const CClassStld* stld = m.DB()->Get<CClassStld>();
  const CClassStor* stor = m.DB()->Get<CClassStor>();
  CString unit;
  m.doc->GetUnitCtrl()->GetUnitSystem(DBU_FORCE_PER_LENGTH, unit);
  const std::string type = "Uniform loads", dir = "Global Z";
  auto format = [&] {
    zyn_bench::FloorBuffer buf;
    for (const auto& kv : m.Lnld()->GetRecords()) {
      const T_LNLD_D& r = kv.second;
      const T_MEMB_D* p = memb->Find(r.nMembK);
      buf.PutInt((int)kv.first);
      buf.PutInt((int)p->nNo);
      buf.PutText(stor->Find(p->nStorK)->strName.str());
      buf.PutText(stld->Find(r.nStldK)->strName.str());
      buf.PutText(type);
      buf.PutText(dir);
      buf.PutText("No");
      for (double x : r.dX) buf.PutReal(x);
      for (double v : r.dP) buf.PutReal(v);
      buf.PutText(unit.str());
      buf.PutEmpty();
    }
    benchmark::DoNotOptimize(buf.Data());
  };
  format();
  for (auto _ : state) format();
  state.SetItemsProcessed(state.iterations() * m.n);
}

// One case renamed in the database and the update applied to the open
// table; the next iteration renames it back. The model keeps its name
// after the run (it is shared with the opens).
void BM_RenameCase(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0), kAlone);
  auto t = zyn_bench::OpenTable<CTBBeamld>();
  zyn_bench::RenameCaseLoop(state, *t, m.DB(), 2, "ZZ-LIVE", "LL", m.n);
  CClassStld* stld = m.DB()->Get<CClassStld>();
  T_STLD_D c;
  stld->Get(2, c);
  if (c.strName != kCases[1]) {
    c.strName = kCases[1];
    stld->TR_Modify(2, c);
  }
}

// One load's P1 changed and back, as the database buffers it, applied to an
// open table of n rows.
void BM_UpdateBuffer(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0), kAlone);
  auto t = zyn_bench::OpenTable<CTBBeamld>();
  const UINT key = (UINT)(m.n / 2 + 1);
  T_LNLD_D oldRec;
  m.Lnld()->Get(key, oldRec);
  T_LNLD_D newRec = oldRec;
  newRec.dP[0] += 0.5;
  zyn_bench::ModifyBackLoop(state, *t, m.DB(), CClassLnld::UR_LNLD_MFD, CClassLnld::UR_LNLD_MFS, key, oldRec,
                            newRec);
}

}  // namespace

BENCHMARK(BM_FormatFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBeamldTable)->Args({10000, 0})->Args({100000, 0})->Args({10000, 1})->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BesideOverAlone)->Args({10000, 1})->Args({100000, 1})->Args({10000, 2})->Args({100000, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameCase)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateBuffer)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
