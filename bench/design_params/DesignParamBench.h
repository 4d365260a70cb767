// What the design-parameter table benchmarks share: a generated model of
// n members, each of one part or (every other member) two, on stories of
// 2,000 members, with a physical member per model member in the design
// database, and a record of every design-parameter kind on every part;
// opening a table on it and the floor's part cells. Each table's program
// file adds its open, floor and change timings.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "CClassDesignParams.h"
#include "CClassPMemb.h"
#include "CClassPrel.h"
#include "CDBDoc.h"
#include "CDBHint.h"
#include "bench/BenchTableSupport.h"
#include "zyn_db.h"

namespace zyn_bench::design {

constexpr int kMembersPerStory = 2000;

struct Model {
  std::unique_ptr<CDBDoc> doc;
  int nMembers = 0;
  int nParts = 0;
  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
  template <class C>
  C* Get() {
    return DB()->Get<C>();
  }
};

// Member i (key and number i + 1): columns, beams, walls and sub-beams in
// turn, all "C"; members with an even number have two parts (kinds 1 and
// 2), the others one (kind 0). Part keys run from 1 in member order.
inline void Build(Model& m, int n) {
  m.nMembers = n;
  m.doc = std::make_unique<CDBDoc>();
  CDataBase* db = m.DB();
  AddTower(db, (n + kMembersPerStory - 1) / kMembersPerStory);
  CDataBase* post = m.doc->GetMDBCtrl()->CreateDBPost();
  static const int kTypes[] = {MT_COLUMN, MT_BEAM, MT_WALL, MT_SBEAM};
  CClassMemb* memb = db->Get<CClassMemb>();
  CClassPMemb* pmemb = post->Get<CClassPMemb>();
  CClassPrel* prel = db->Get<CClassPrel>();
  UINT nPart = 0;
  for (int i = 0; i < n; ++i) {
    T_MEMB_D mb;
    mb.nType = kTypes[i % 4];
    mb.nNo = (UINT)(i + 1);
    mb.nStorK = (UINT)(i / kMembersPerStory + 1);
    memb->LoadRecord((UINT)(i + 1), mb);
    T_PMEMB_D pm;
    pm.nType = mb.nType;
    pm.nStorK = mb.nStorK;
    pm.strMatlType = "C";
    pmemb->LoadRecord((UINT)(i + 1), pm);
    const int nOfMemb = (i + 1) % 2 == 0 ? 2 : 1;
    for (int k = 0; k < nOfMemb; ++k) {
      T_PREL_D p;
      p.nKind = nOfMemb == 1 ? 0 : k + 1;
      p.nMembK = (UINT)(i + 1);
      p.nPMembK = (UINT)(i + 1);
      p.dPos = k * 0.5;
      prel->LoadRecord(++nPart, p);
    }
  }
  m.nParts = (int)nPart;
  // A record of every kind on every part, values varying with the key;
  // half the lengths have Lb off, half the directions are User, the
  // performance levels differ by force on every third part.
  for (UINT k = 1; k <= nPart; ++k) {
    const double f = 1.0 + (k % 20) * 0.05;
    T_KFAC_D kf;
    kf.dKy = f;
    kf.dKz = 2.0 - f / 2;
    db->Get<CClassKfac>()->LoadRecord(k, kf);
    T_LENG_D lg;
    lg.dLy = 3.3 * f;
    lg.dLz = 3.3;
    lg.nDnc = (int)(k % 2);
    lg.dLb = 1.65 * f;
    db->Get<CClassLeng>()->LoadRecord(k, lg);
    T_LTSR_D ls;
    ls.dClmt = 150.0 + k % 50;
    db->Get<CClassLtsr>()->LoadRecord(k, ls);
    T_CBFT_D cb;
    cb.dValue = f;
    db->Get<CClassCbft>()->LoadRecord(k, cb);
    T_UCCF_D uc;
    uc.dValue = 1.0 / f;
    db->Get<CClassUccf>()->LoadRecord(k, uc);
    T_SDIR_D sd;
    sd.nType = (int)(k % 2);
    sd.dAngle = sd.nType ? 15.0 * (k % 12) : 0.0;
    db->Get<CClassSdir>()->LoadRecord(k, sd);
    T_MPFF_D mp;
    mp.nFreqSet = mp.nMiddSet = mp.nScarSet = 1;
    mp.nFreqLevel = 1;
    mp.nMiddLevel = 2;
    mp.nScarLevel = 3;
    mp.nFreqLevelN = mp.nFreqLevelM = mp.nFreqLevelV = 1;
    mp.nMiddLevelN = mp.nMiddLevelM = mp.nMiddLevelV = 2;
    mp.nScarLevelN = mp.nScarLevelM = mp.nScarLevelV = 3;
    if (k % 3 == 0) {
      mp.nMiddByForce = 1;
      mp.nMiddLevelV = 1;
    }
    mp.nMemberType = (int)(k % 5);
    db->Get<CClassMpff>()->LoadRecord(k, mp);
    T_MRFT_D mr;
    mr.dFactor = 0.8 + (k % 5) * 0.05;
    db->Get<CClassMrft>()->LoadRecord(k, mr);
    T_TRFT_D tr;
    tr.dFactor = 0.4 + (k % 5) * 0.1;
    db->Get<CClassTrft>()->LoadRecord(k, tr);
    T_SUEQ_D su;
    su.dN = 1.1;
    su.dM = 1.2 + (k % 3) * 0.1;
    su.dV = 1.0 / 3.0;
    db->Get<CClassSueq>()->LoadRecord(k, su);
  }
}

// The model of n members, made once per size for the whole program.
inline Model& GetModel(int n) {
  KeepFreedMemory();
  static std::unique_ptr<Model> model;
  if (model && model->nMembers == n) return *model;
  model.reset();
  model = std::make_unique<Model>();
  Build(*model, n);
  return *model;
}

// Times opening a table on the model of state.range(0) members, and checks
// that every record got its row.
template <class Table>
void BM_Open(benchmark::State& state) {
  Model& m = GetModel((int)state.range(0));
  OpenLoop<Table>(state, m.nParts);
  auto t = OpenTable<Table>();
  if ((long long)t->GetRecordRowCount() != m.nParts) state.SkipWithError("not every record has a row");
}

// The floor's first cells of a part row: its key and its member's number,
// then (bPartText) the part text ("1/2", "2/2", or the whole member's) as
// the table would show it, copied.
inline void PutPartCells(FloorBuffer& buf, Model& m, UINT nKey, BOOL bPartText) {
  const T_PREL_D* p = m.Get<CClassPrel>()->Find(nKey);
  buf.PutInt((int)nKey);
  buf.PutInt((int)m.Get<CClassMemb>()->Find(p->nMembK)->nNo);
  if (bPartText) buf.PutText(p->nKind == 0 ? "1/1" : p->nKind == 1 ? "1/2" : "2/2");
}

// The records of the parts of some members, kept to be put back after
// they were deleted.
class SavedMembers {
 public:
  SavedMembers(Model& m, const CArray<UINT, UINT>& membKeys) : m_m(m) {
    for (UINT k : membKeys) {
      m_membs.emplace_back(k, *m.Get<CClassMemb>()->Find(k));
      for (UINT p : m.Get<CClassPrel>()->GetKeysOfMemb(k)) {
        m_parts.emplace_back(p, *m.Get<CClassPrel>()->Find(p));
        SaveAll(p);
      }
    }
  }
  // Everything loaded back as it was, without a transaction.
  void Restore() {
    for (const auto& [k, r] : m_membs) m_m.Get<CClassMemb>()->LoadRecord(k, r);
    for (const auto& [k, r] : m_parts) m_m.Get<CClassPrel>()->LoadRecord(k, r);
    for (auto& f : m_restore) f();
  }

 private:
  template <class C>
  void Save(UINT p) {
    if (const auto* r = m_m.Get<C>()->Find(p))
      m_restore.push_back([this, p, rec = *r] { m_m.Get<C>()->LoadRecord(p, rec); });
  }
  void SaveAll(UINT p) {
    Save<CClassKfac>(p), Save<CClassLeng>(p), Save<CClassLtsr>(p), Save<CClassCbft>(p), Save<CClassUccf>(p);
    Save<CClassSdir>(p), Save<CClassMpff>(p), Save<CClassMrft>(p), Save<CClassTrft>(p), Save<CClassSueq>(p);
  }
  Model& m_m;
  std::vector<std::pair<UINT, T_MEMB_D>> m_membs;
  std::vector<std::pair<UINT, T_PREL_D>> m_parts;
  std::vector<std::function<void()>> m_restore;
};

// Times deleting 100 members in the middle (their parts and records go
// with them in the same transaction) and the update applied to the open
// table; everything is put back, untimed, for the next run.
template <class Table>
void DeleteMembersLoop(benchmark::State& state, Model& m) {
  auto t = OpenTable<Table>();
  CArray<UINT, UINT> keys;
  const UINT first = (UINT)(m.nMembers / 2 - 50);
  for (UINT k = first; k < first + 100; ++k) keys.Add(k);
  SavedMembers saved(m, keys);
  CDBHint hint(DB_CDataBase::DB_MODEL);
  // The two halves apart: the database's transaction and the table's update.
  using Clock = std::chrono::steady_clock;
  Clock::duration dDb{}, dTable{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    if (!m.Get<CClassMemb>()->TR_Del(keys)) state.SkipWithError("delete refused");
    const auto t1 = Clock::now();
    t->UpdateBuffer(&hint);
    dDb += t1 - t0;
    dTable += Clock::now() - t1;
    state.PauseTiming();
    saved.Restore();
    t->MakeItemEx(nullptr, -2, 0);
    state.ResumeTiming();
  }
  const double n = (double)std::max<benchmark::IterationCount>(state.iterations(), 1);
  state.counters["db_us"] = std::chrono::duration<double, std::micro>(dDb).count() / n;
  state.counters["table_us"] = std::chrono::duration<double, std::micro>(dTable).count() / n;
  state.SetItemsProcessed(state.iterations());
}

}  // namespace zyn_bench::design
