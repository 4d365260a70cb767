// The support table on generated models: opening (MakeItemEx of every
// record) against the floor of formatting the same cells into a plain
// buffer with std::to_chars, and one buffered support modification applied
// to open tables of 10^3 and 10^5 rows (no pass over the rows).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

#include "CDBDoc.h"
#include "CMsgDll.h"
#include "bench/BenchTableSupport.h"
#include "tables/model/boundaries/CTBSpts.h"
#include "zyn_db.h"

namespace {

// A model of n nodes on one story, each with a support: most fixed, every
// fifth free in rotation with springs, every seventh compression-only.
struct Model {
  std::unique_ptr<CDBDoc> doc;
  int n = 0;
  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
  CClassSpts* Spts() { return DB()->Get<CClassSpts>(); }
  CClassPont* Pont() { return DB()->Get<CClassPont>(); }
};

Model& GetModel(int n) {
  static std::map<int, std::unique_ptr<Model>> models;
  auto& m = models[n];
  if (m) {
    CDBDoc::m_pDBDoc = m->doc.get();
    return *m;
  }
  m = std::make_unique<Model>();
  m->n = n;
  m->doc = std::make_unique<CDBDoc>();
  CDataBase* db = m->DB();
  T_STOR_D st;
  st.strName = "B1";
  st.dHeight = 4.0;
  db->Get<CClassStor>()->LoadRecord(1, st);
  for (int i = 0; i < n; ++i) {
    T_PONT_D p;
    p.dX = 0.75 * (i % 100);
    p.dY = 0.6 * (i / 100);
    p.nStorK = 1;
    p.nNo = (UINT)(i + 1);
    m->Pont()->LoadRecord((UINT)(i + 1), p);
    T_SPTS_D s;
    std::copy_n(i % 5 == 0 ? "111000" : "111111", 7, s.szFlag);
    if (i % 5 == 0)
      for (int k = 3; k < 6; ++k) s.dValue[k] = 1000.0 + k + i % 13;
    if (i % 7 == 0) s.nCompType[2] = 1;
    m->Spts()->LoadRecord((UINT)(i + 1), s);
  }
  return *m;
}

void BM_OpenSupportTable(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  zyn_bench::OpenLoop<CTBSpts>(state, m.n);
}

// The floor: the same eleven cells per support formatted with std::to_chars
// (the node number, the flag copied, six "%.15g" reals, the three direction
// texts copied) into a fresh buffer each run.
void BM_SupportFormatFloor(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  const CString dirs[3] = {CMsgDll::LoadStr("IDS_TB_NONE_DIR"), CMsgDll::LoadStr("IDS_TB_POSITIVE_DIR"),
                           CMsgDll::LoadStr("IDS_TB_NEGATIVE_DIR")};
  for (auto _ : state) {
    zyn_bench::FloorBuffer buf;
    for (const auto& kv : m.Spts()->GetRecords()) {
      const T_SPTS_D& s = kv.second;
      buf.PutInt((int)kv.first);
      buf.PutText(std::string_view(s.szFlag, 6));
      for (double d : s.dValue) buf.PutReal(d);
      for (int c : s.nCompType) buf.PutText(dirs[c >= 0 && c < 3 ? c : 0].str());
    }
    benchmark::DoNotOptimize(buf.Data());
  }
  state.SetItemsProcessed(state.iterations() * m.n);
}

// One support's Rz spring changed and back, as the database buffers it (new
// image MFD, then old image MFS), applied to an open table.
void BM_ModifyOneSupport(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  auto t = zyn_bench::OpenTable<CTBSpts>();
  const UINT key = (UINT)(m.n / 2 + 1);
  T_SPTS_D a;
  m.Spts()->Get(key, a);
  T_SPTS_D b = a;
  b.dValue[5] += 1.0;
  zyn_bench::ModifyBackLoop(state, *t, m.DB(), CClassSpts::UR_SPTS_MFD, CClassSpts::UR_SPTS_MFS, key, a, b);
}

}  // namespace

BENCHMARK(BM_SupportFormatFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSupportTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModifyOneSupport)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
