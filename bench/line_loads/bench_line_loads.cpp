// The beam-load table on generated models: opening (MakeItemEx of every
// record) against the floor of formatting the same cells into a plain
// buffer with std::to_chars, the same open with as many wall loads beside
// (the subset costs only its own records), renaming one load case of an
// open table, and one buffered modification at 10^3 and 10^5 rows.
#include <benchmark/benchmark.h>

#include <memory>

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
// every tenth concentrated), and with bWalls as many wall loads beside.
struct Model {
  std::unique_ptr<CDBDoc> doc;
  int n = 0;
  bool bWalls = false;
  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
  CClassLnld* Lnld() { return DB()->Get<CClassLnld>(); }
};

Model& GetModel(int n, bool bWalls) {
  static std::unique_ptr<Model> model;
  if (model && model->n == n && model->bWalls == bWalls) return *model;
  model.reset();
  model = std::make_unique<Model>();
  model->n = n;
  model->bWalls = bWalls;
  model->doc = std::make_unique<CDBDoc>();
  CDataBase* db = model->DB();
  for (UINT k = 0; k < 3; ++k) {
    T_STLD_D c;
    c.strName = kCases[k];
    c.strType = k == 0 ? "D" : k == 1 ? "L" : "W";
    db->Get<CClassStld>()->LoadRecord(k + 1, c);
  }
  const int nBeams = (n + 1) / 2, nMembers = bWalls ? 2 * nBeams : nBeams;
  zyn_bench::AddTower(db, (nMembers + kMembersPerStory - 1) / kMembersPerStory);
  CClassPont* pont = db->Get<CClassPont>();
  CClassMemb* memb = db->Get<CClassMemb>();
  UINT nodeKey = 0;
  // Beams and walls in rows of 50 bays; each its own nodes (the table
  // never reads them).
  for (int i = 0; i < nMembers; ++i) {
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
  }
  CClassLnld* lnld = db->Get<CClassLnld>();
  const int nLoads = bWalls ? 2 * n : n;
  for (int i = 0; i < nLoads; ++i) {
    T_LNLD_D r;
    r.nMembK = (UINT)(100000000 + i / 2 + 1);
    r.nStldK = i % 2 ? (UINT)(2 + (i / 2) % 2) : 1u;
    r.nLoadType = i % 10 == 9 ? LT_CONC_FORCE : LT_UNIF_FORCE;
    r.nDirection = i >= n ? LD_LOCAL_Z : LD_GLOBAL_Z;
    r.dX[1] = 1.0;
    r.dP[0] = r.dP[1] = -1.5 - (i % 7) * 0.25;
    lnld->LoadRecord((UINT)(i + 1), r);
  }
  return *model;
}

void BM_OpenBeamldTable(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0), state.range(1) != 0);
  zyn_bench::OpenLoop<CTBBeamld>(state, m.n);
}

// The floor: the same seventeen cells per beam load formatted with
// std::to_chars (key, member number, story and case names copied, type,
// direction and projection texts, eight "%.15g" reals, the unit, the
// description) into a fresh buffer each run.
void BM_FormatFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0), false);
  const CClassMemb* memb = m.DB()->Get<CClassMemb>();
  const CClassStld* stld = m.DB()->Get<CClassStld>();
  const CClassStor* stor = m.DB()->Get<CClassStor>();
  CString unit;
  m.doc->GetUnitCtrl()->GetUnitSystem(DBU_FORCE_PER_LENGTH, unit);
  const std::string type = "Uniform loads", dir = "Global Z";
  for (auto _ : state) {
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
  }
  state.SetItemsProcessed(state.iterations() * m.n);
}

// One case renamed in the database and the update applied to the open
// table; the next iteration renames it back.
void BM_RenameCase(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0), false);
  auto t = zyn_bench::OpenTable<CTBBeamld>();
  zyn_bench::RenameCaseLoop(state, *t, m.DB(), 2, "ZZ-LIVE", "LL", m.n);
}

// One load's P1 changed and back, as the database buffers it, applied to an
// open table of n rows.
void BM_UpdateBuffer(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0), false);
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
BENCHMARK(BM_RenameCase)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateBuffer)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
