// The sample's initial member forces: every brace is pretensioned (a truss
// record, 150 kN axial at both ends), one floor beam starts from a hogging
// moment (a beam record), and every general link, the dampers of the
// braced bay, starts from a small axial preload. The solver's linear cases
// do not use them.
#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "SampleBuilder.h"
#include "CClassInmf.h"
#include "zyn_db.h"

namespace {

constexpr double kPretension = 150.0;   // kN
constexpr double kLinkPreload = 40.0;   // kN
// The beam: shear (kN) and moment (kN*m) at end i; end j mirrors them.
constexpr double kBeamShear = 20.0, kBeamMoment = -30.0;

}  // namespace

void AddSampleInitialForces(DB_CDataBase& db) {
  auto* memb = db.Get<CClassMemb>();
  auto* pont = db.Get<CClassPont>();
  auto* stor = db.Get<CClassStor>();
  auto* nlnk = db.Get<CClassNlnk>();
  auto* inmf = db.Get<CClassInmf>();
  UINT key = inmf->GetNewKey();
  // Values by (component, end i, end j), the components N, Vy, Vz, T, My, Mz.
  auto add = [&](int type, UINT elem, std::initializer_list<std::tuple<int, double, double>> values) {
    T_INMF_D r;
    r.nType = type;
    r.nElemK = elem;
    for (const auto& [c, vi, vj] : values) {
      r.dForce[c] = vi;
      r.dForce[6 + c] = vj;
    }
    inmf->LoadRecord(key++, r);
  };

  for (const auto& [k, m] : memb->GetRecords())
    if (m.nType == MT_BRACE) add(INMF_TRUSS, k, {{0, kPretension, kPretension}});

  // The floor beam: the lowest beam of the lowest story above the base,
  // nearest the grid origin by its middle.
  std::tuple<double, double, double, UINT> best{0, 0, 0, 0};
  for (const auto& [k, m] : memb->GetRecords()) {
    if (m.nType != MT_BEAM || m.aNodeK.GetSize() < 2) continue;
    const T_STOR_D* s = stor->Find(m.nStorK);
    const T_PONT_D* a = pont->Find(m.aNodeK[0]);
    const T_PONT_D* b = pont->Find(m.aNodeK[1]);
    if (!s || s->nBaseFlag || !a || !b) continue;
    std::tuple<double, double, double, UINT> here{s->dLevel, (a->dX + b->dX) / 2, (a->dY + b->dY) / 2, k};
    if (std::get<3>(best) == 0 || here < best) best = here;
  }
  if (const UINT beam = std::get<3>(best))
    add(INMF_BEAM, beam, {{2, kBeamShear, -kBeamShear}, {4, kBeamMoment, -kBeamMoment}});

  for (const auto& [k, l] : nlnk->GetRecords()) add(INMF_NLNK, k, {{0, kLinkPreload, kLinkPreload}});
}
