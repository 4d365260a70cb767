// The plastic-hinge tables over a generated post database of 10^4 beam
// hinges (5,000 beams, a trilinear Ry hinge at each end) under two
// pushover cases of 20 output steps and two nonlinear histories: opening
// the pushover D/D1 beam table with every step of both cases chosen
// (4 x 10^5 rows), the history D/D1 beam table (both histories' "all"
// entries, 2 x 10^4 records) and the pushover beam summary's Ry worksheet
// (4 x 10^5 rows), each as the selection dialog's OK opens it (the hinge
// values read, the rows built, every record formatted once for the sort
// pass, a screen drawn), against the floor of formatting the same cells
// once with std::to_chars (general, precision 15; the tables' own
// formatter where they use one: fixed six and three places, "%e", "%15g")
// into texts reused from record to record.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CClassPPhgt.h"
#include "CClassPPolc.h"
#include "CClassPThnc.h"
#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CPostHinges.h"
#include "CTBCore.h"
#include "framework/TB_ACTIVE_PARAM.h"
#include "bench/results/ResultBenchSupport.h"
#include "framework/TBCellText.h"
#include "module/ZYN_tbdll.h"
#include "tables/results/nlth/CTBPostNLTHDuct1Beam.h"
#include "tables/results/nonlinear/CTBPostHingeSummaryDS.h"
#include "tables/results/pushover/CTBPostPOBeamSummary.h"
#include "tables/results/pushover/CTBPostPODuct1Beam.h"
#include "zyn_post.h"

namespace {

constexpr int kBeams = 5000, kHinges = 2 * kBeams, kCases = 2, kSteps = 20, kRy = 4;

// The hinge points of a side: the first break and the yield point.
constexpr double kD1 = 0.002, kD2 = 0.006, kP1 = 300.0, kP2 = 450.0;

// Hinge h's deformation at step s of pushover case c: growing with the
// push, spread over the hinges as a solver's are, past both points for
// some.
double Deform(int h, int c, int s) { return 0.0008 * s * (1.0 + 10.0 * zyn_bench::DispValue((unsigned)h, c, kRy)); }
// A history hinge's peak on side side (0 positive, 1 negative).
double Peak(int h, int c, int side) {
  return (side ? -1.0 : 1.0) * 0.01 * (0.5 + 10.0 * std::fabs(zyn_bench::DispValue((unsigned)h, c + 2, side)));
}
double PeakTime(int h, int c, int side) { return 0.01 * (double)((h * 7 + c * 13 + side * 5) % 1000); }

// The values a hinge shows at deformation d: force, plastic deformation,
// D/D1, D/D2 and the side's state (multi-linear: past point 1, 2).
struct HingeState {
  double v[HV_COUNT];
  int nState;
};
HingeState At(double d) {
  const double a = std::fabs(d), sign = d < 0 ? -1.0 : 1.0;
  HingeState s{};
  s.v[HV_D] = d;
  s.v[HV_F] = sign * (a <= kD1 ? kP1 * a / kD1 : std::min(kP2, kP1 + (kP2 - kP1) * (a - kD1) / (kD2 - kD1)));
  s.v[HV_DP] = sign * std::max(0.0, a - kD2);
  s.v[HV_DD1] = d / kD1;
  s.v[HV_DD2] = d / kD2;
  s.nState = a >= kD2 ? 2 : a >= kD1 ? 1 : 0;
  return s;
}

template <class Rec>
Rec BeamHinge(int h) {
  Rec r;
  r.nMembK = (UINT)(h / 2 + 1);
  r.nLoc = h % 2;
  r.nHingeType = PHINGE_M_THETA;
  r.nModel = PHINGE_MULTI;
  r.strProp = "Beam B350x750 C30";
  r.nComp[kRy] = 1;
  r.nStorK = (UINT)((h / 2 + 1) % 10 + 1);
  r.nElemType = PHINGE_BEAM;
  r.nPoints[kRy] = 2;
  r.nYield[kRy] = 1;
  for (int side = 0; side < 2; ++side) {
    const double sign = side ? -1.0 : 1.0;
    r.dD[DBHingePoint(kRy, side, 0)] = sign * kD1;
    r.dD[DBHingePoint(kRy, side, 1)] = sign * kD2;
    r.dP[DBHingePoint(kRy, side, 0)] = sign * kP1;
    r.dP[DBHingePoint(kRy, side, 1)] = sign * kP2;
  }
  return r;
}

// The beams on ten stories, their hinges and the four cases' hinge values
// (built once).
CDBDoc& GetModel() {
  return zyn_bench::CachedPostDoc(kHinges, 0, [](CDataBase& db, CPostResults& res) {
    zyn_bench::AddTenStoriesOfBeams(db, kBeams);
    for (int h = 0; h < kHinges; ++h) {
      db.Get<CClassPPhgt>()->LoadRecord((UINT)(h + 1), BeamHinge<T_PPHGT_D>(h));
      db.Get<CClassPIehp>()->LoadRecord((UINT)(h + 1), BeamHinge<T_PIEHP_D>(h));
    }
    for (int c = 1; c <= kCases; ++c) {
      zyn_bench::AddPushoverCase(db, res, c, kSteps);
      std::vector<DBHingeValues>& po = res.Hinges().Add(17, (UINT)c);
      T_PTHNC_D tc;
      tc.strName.Format("NTH%d", c);
      tc.nSteps = 1000;
      db.Get<CClassPThnc>()->LoadRecord((UINT)c, tc);
      res.Add(29, (UINT)c);
      std::vector<DBHingeValues>& th = res.Hinges().Add(29, (UINT)c);
      for (int h = 0; h < kHinges; ++h) {
        DBHingeValues v;
        v.nMembK = (UINT)(h / 2 + 1);
        v.nLoc = h % 2;
        v.nComp = kRy;
        int reached[2] = {};
        for (int s = 1; s <= kSteps; ++s) {
          const double d = Deform(h, c, s);
          const HingeState hs = At(d);
          DBHingeStep st;
          st.nStep = s;
          std::memcpy(st.v, hs.v, sizeof st.v);
          int& side = reached[d < 0 ? 1 : 0];
          side = std::max(side, hs.nState);
          st.nState[0] = reached[0];
          st.nState[1] = reached[1];
          v.steps.push_back(st);
        }
        po.push_back(std::move(v));
        DBHingeValues p;
        p.nMembK = (UINT)(h / 2 + 1);
        p.nLoc = h % 2;
        p.nComp = kRy;
        const HingeState hi = At(Peak(h, c, 0)), lo = At(Peak(h, c, 1));
        for (int i = 0; i < HV_COUNT; ++i) {
          p.max[i] = hi.v[i];
          p.min[i] = lo.v[i];
          p.tmax[i] = PeakTime(h, c, 0);
          p.tmin[i] = PeakTime(h, c, 1);
        }
        p.nState[0] = hi.nState;
        p.nState[1] = lo.nState;
        p.yield[0] = hi.nState || lo.nState ? 0.5 : -1.0;
        th.push_back(std::move(p));
      }
    }
  });
}

// The table opened as the view opens it and its selection dialog's OK
// applied: every beam and story, both cases (pushover: every step).
template <class DS>
std::unique_ptr<CTBCore> OpenTable(DS* ds, int nLoadType, int nValueType) {
  auto core = std::make_unique<CTBCore>();
  core->SetDataSrc(ds);
  core->Initialize();
  core->GetRecCtrl()->ReadRecords();
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  ds->FillActiveCustom(&p);
  p.objects.chosenKeys.RemoveAll();
  for (int i = 1; i <= kBeams; ++i) p.objects.chosenKeys.Add((UINT)i);
  p.stories.chosenKeys.RemoveAll();
  for (UINT s = 1; s <= 10; ++s) p.stories.chosenKeys.Add(s);
  p.showLoadCases = 1;
  p.loadCases.chosenKeys.RemoveAll();
  p.loadCases.chosenTypes.RemoveAll();
  p.loadCases.chosenValueTypes.RemoveAll();
  for (int c = 1; c <= kCases; ++c) {
    p.loadCases.chosenKeys.Add((UINT)c);
    p.loadCases.chosenTypes.Add((UINT)nLoadType);
    p.loadCases.chosenValueTypes.Add(nValueType);
  }
  p.steps.chosen.RemoveAll();
  if (nLoadType == 17)
    for (int s = 1; s <= kSteps; ++s) p.steps.chosen.Add(s);
  ds->ApplyActiveParam(&p);
  return core;
}

template <class Make>
void OpenLoop(benchmark::State& state, Make make, double nExpected) {
  ZYN_tbLoadModule();
  GetModel();
  size_t shown = 0;
  int nRecords = 0;
  for (auto _ : state) {
    std::unique_ptr<CTBCore> core = make();
    shown += zyn_bench::DrawScreen(*core, core->GetFirstRecordRow());
    nRecords = core->GetDataSrc()->GetResultRecordCount();
    state.PauseTiming();
    core.reset();
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(shown);
  if (nRecords != (int)nExpected) state.SkipWithError(("unexpected record count " + std::to_string(nRecords)).c_str());
  state.counters["records"] = nRecords;
}

void BM_PODuct1BeamOpen(benchmark::State& state) {
  OpenLoop(state, [] { return OpenTable(new CTBPostPODuct1Beam, 17, 0); }, (double)kHinges * kCases * kSteps);
}
void BM_NLTHDuct1BeamOpen(benchmark::State& state) {
  OpenLoop(state, [] { return OpenTable(new CTBPostNLTHDuct1Beam, 29, 0); }, (double)kHinges * kCases);
}
void BM_POBeamSummaryRyOpen(benchmark::State& state) {
  OpenLoop(state, [] { return OpenTable(new CTBPostPOBeamSummary(kRy), 17, 0); }, (double)kHinges * kCases * kSteps);
}

// ---- The floors: the same cells, formatted once, from values at hand ----

// "%.15g", through the tables' own formatter.
void General(std::string& out, double d) { TBCellText::Real(out, d); }
void Int(std::string& out, int n) {
  char buf[16];
  out.assign(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}
// "%e".
void Exp(std::string& out, double d) {
  char buf[32];
  out.assign(buf, std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, 6).ptr);
}
// "%15g".
void Level(std::string& out, double d) {
  char buf[32];
  const char* e = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 6).ptr;
  const size_t n = (size_t)(e - buf);
  out.assign(n < 15 ? 15 - n : 0, ' ');
  out.append(buf, n);
}

// The hinge's leading cells: story, member, type, location, property and
// case.
struct Lead {
  std::string story[10], type, loc[2], prop = "Beam B350x750 C30", cases[kCases];
  Lead(const char* pszCase) {
    for (int s = 0; s < 10; ++s) story[s] = std::to_string(s + 1) + "F";
    type = CMsgDll::LoadStr("IDS_TB_PO_M_THETA").str();
    loc[0] = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_IEnd").str();
    loc[1] = CMsgDll::LoadStr("IDS_TB_PHGE_PROP_JEnd").str();
    for (int c = 0; c < kCases; ++c) cases[c] = pszCase + std::to_string(c + 1);
  }
  void Write(std::string* t, int h, int c) const {
    t[0].assign(story[(h / 2 + 1) % 10]);
    Int(t[1], h / 2 + 1);
    t[2].assign(type);
    t[3].assign(loc[h % 2]);
    t[4].assign(prop);
    t[5].assign(cases[c - 1]);
  }
};

size_t Total(const std::string* t, int n) {
  size_t total = 0;
  for (int i = 0; i < n; ++i) total += t[i].size();
  return total;
}

// Pushover D/D1: per case, hinge and step, the lead, six value and step
// cells (Ry's value, the others "-"), load order, level, step order.
void BM_PODuct1BeamFloor(benchmark::State& state) {
  ZYN_tbLoadModule();
  GetModel();
  const Lead lead("PO-");
  std::string t[21];
  for (auto _ : state) {
    size_t total = 0;
    for (int c = 1; c <= kCases; ++c)
      for (int h = 0; h < kHinges; ++h)
        for (int s = 1; s <= kSteps; ++s) {
          lead.Write(t, h, c);
          for (int k = 0; k < 6; ++k) {
            if (k == kRy) {
              TBCellText::Fixed(t[6 + 2 * k], Deform(h, c, s) / kD1, 6);
              Int(t[7 + 2 * k], s);
            } else {
              t[6 + 2 * k].assign("-");
              t[7 + 2 * k].assign("-");
            }
          }
          Int(t[18], c);
          Level(t[19], 3.5 * ((h / 2 + 1) % 10));
          Int(t[20], s);
          total += Total(t, 21);
        }
    benchmark::DoNotOptimize(total);
  }
  state.counters["records"] = (double)kHinges * kCases * kSteps;
}

// History D/D1: per entry and hinge, the lead, six peak and time cells,
// load order, level.
void BM_NLTHDuct1BeamFloor(benchmark::State& state) {
  ZYN_tbLoadModule();
  GetModel();
  const Lead lead("NTH");
  std::string t[20];
  for (auto _ : state) {
    size_t total = 0;
    for (int h = 0; h < kHinges; ++h)
      for (int c = 1; c <= kCases; ++c) {
        lead.Write(t, h, c);
        const double hi = Peak(h, c, 0), lo = Peak(h, c, 1);
        const bool bMax = std::fabs(hi) >= std::fabs(lo);
        for (int k = 0; k < 6; ++k) {
          if (k == kRy) {
            TBCellText::Fixed(t[6 + 2 * k], std::fabs(bMax ? hi : lo) / kD1, 6);
            TBCellText::Fixed(t[7 + 2 * k], PeakTime(h, c, bMax ? 0 : 1), 3);
          } else {
            t[6 + 2 * k].assign("-");
            t[7 + 2 * k].assign("-");
          }
        }
        Int(t[18], 8700000 + c);
        Level(t[19], 3.5 * ((h / 2 + 1) % 10));
        total += Total(t, 20);
      }
    benchmark::DoNotOptimize(total);
  }
  state.counters["records"] = (double)kHinges * kCases;
}

// Pushover summary of Ry: per case, hinge and step, the lead, step name,
// deformation ("%e"), force, plastic deformation, stiffness, D/D1 and
// D/D2 ("%e"), the two states, P1, P2, D1, D2, load order, level, step.
void BM_POBeamSummaryRyFloor(benchmark::State& state) {
  ZYN_tbLoadModule();
  GetModel();
  const Lead lead("PO-");
  std::string states[3][2];
  for (int k = 0; k < 3; ++k)
    for (int side = 0; side < 2; ++side) states[k][side] = CTBPostHingeSummaryDS::StateText(k, side == 0).str();
  std::string t[22];
  for (auto _ : state) {
    size_t total = 0;
    for (int c = 1; c <= kCases; ++c)
      for (int h = 0; h < kHinges; ++h) {
        int reached[2] = {};
        for (int s = 1; s <= kSteps; ++s) {
          lead.Write(t, h, c);
          Int(t[6], s);
          const double d = Deform(h, c, s);
          const HingeState hs = At(d);
          reached[d < 0 ? 1 : 0] = std::max(reached[d < 0 ? 1 : 0], hs.nState);
          Exp(t[7], hs.v[HV_D]);
          General(t[8], hs.v[HV_F]);
          General(t[9], hs.v[HV_DP]);
          General(t[10], kP1 / kD1);
          Exp(t[11], hs.v[HV_DD1]);
          Exp(t[12], hs.v[HV_DD2]);
          t[13].assign(states[reached[0]][0]);
          t[14].assign(states[reached[1]][1]);
          General(t[15], kP1);
          General(t[16], kP2);
          General(t[17], kD1);
          General(t[18], kD2);
          Int(t[19], c);
          Level(t[20], 3.5 * ((h / 2 + 1) % 10));
          Int(t[21], s);
          total += Total(t, 22);
        }
      }
    benchmark::DoNotOptimize(total);
  }
  state.counters["records"] = (double)kHinges * kCases * kSteps;
}

}  // namespace

BENCHMARK(BM_PODuct1BeamFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PODuct1BeamOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NLTHDuct1BeamFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NLTHDuct1BeamOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_POBeamSummaryRyFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_POBeamSummaryRyOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
