// The frame members as beam-columns: the deck's section in the deck's
// member axes, and the model's releases, stiffness factors and offsets
// (FrFromModel.h states the section's rule).
//
// Releases (`frls`): a flag '1' frees its component (N, Vy, Vz, T, My, Mz
// in the member's axes, end i then end j); a released component with a
// value other than 0 would be a partial fixity, which the element has no
// form for: refused. Stiffness factors (`frsf`): A, Vy, Vz, T, My, Mz scale
// A, Asy, Asz, J, Iy, Iz (the warping factor has nothing to scale); a
// factor not above 0 is refused. Offsets (`offs`; one marked for display
// only changes nothing):
// - by values, a column: its axis moved off the joints' line by the first
//   value along the section's direction 1 (the deck's n1) and the second
//   along direction 2 (n2), a rigid arm at each end;
// - by values, any other frame: rigid end zones, the first i-end value
//   from joint i along the member, the first j-end value (where the record
//   uses its j end) from joint j, and the whole member raised by the
//   vertical offset;
// - by reference members, a column: moved so that its faces lie flush with
//   the reference column's on the sides the direction names (-Y, +Z, ...:
//   Y the section's direction 1, Z its direction 2, as the sample's corner
//   columns name their inward sides), by half the difference of the two
//   sections' sides; the second reference member, where given, for Z;
// - by reference members, any other frame: moved square to it in plan, to
//   the left or right looking from i to j, flush with the reference
//   member's face on that side.
// A reference member that is not a frame of the model is refused.
#include <cmath>
#include <numbers>

#include "FrFromModelBuild.h"
#include "zyn_db.h"

namespace {

std::string Name(const CcxFrame& f) { return "member " + std::to_string(f.nNo); }

// The section's side along a direction square to the member.
double SideAlong(const CcxFrame& f, const FrVec3& u) {
  if (f.strSection == "PIPE") return 2 * f.d1;
  return std::fabs(u.dot(FrVec(f.n1))) >= std::fabs(u.dot(FrVec(f.n2))) ? f.d1 : f.d2;
}

bool SectionOf(FrModelBuild& b, const CcxFrame& f, const FrBeamData& d, FrSection& s) {
  std::string name;
  double E = 0, nu = 0, sigmaY = 0;
  if (!b.deck.FrameMaterial(f, name, E, nu, sigmaY))
    return b.Fail(Name(f) + ": material " + name + " is not the deck's");
  s.E = E;
  s.G = E / (2 * (1 + nu));
  double aboutN1 = 0, aboutN2 = 0, k = 0;
  if (f.strSection == "PIPE") {
    const double r = f.d1, ri = std::max(0.0, f.d1 - f.d2), m = ri / r, m2 = 1 + m * m;
    s.A = std::numbers::pi * (r * r - ri * ri);
    aboutN1 = aboutN2 = std::numbers::pi / 4 * (r * r * r * r - ri * ri * ri * ri);
    s.J = 2 * aboutN1;
    k = 6 * (1 + nu) * m2 * m2 / ((7 + 6 * nu) * m2 * m2 + (20 + 12 * nu) * m * m);
  } else if (f.strSection == "RECT") {
    const double a1 = f.d1, a2 = f.d2, a = std::max(a1, a2), c = std::min(a1, a2), q = c / a;
    s.A = a1 * a2;
    aboutN2 = a2 * a1 * a1 * a1 / 12;
    aboutN1 = a1 * a2 * a2 * a2 / 12;
    s.J = a * c * c * c * (1.0 / 3 - 0.21 * q * (1 - q * q * q * q / 12));
    k = 10 * (1 + nu) / (12 + 11 * nu);
  } else {
    return b.Fail(Name(f) + ": section kind " + f.strSection + " has no form here");
  }
  s.Asy = s.Asz = k * s.A;
  const bool bYAlongN1 = std::fabs(d.ey.dot(FrVec(f.n1))) >= std::fabs(d.ey.dot(FrVec(f.n2)));
  s.Iy = bYAlongN1 ? aboutN1 : aboutN2;
  s.Iz = bYAlongN1 ? aboutN2 : aboutN1;
  s.dMassPerLength = 0;   // the deck's lumped masses hold it
  return true;
}

bool ReleasesOf(FrModelBuild& b, const CcxFrame& f, FrBeamData& d) {
  const CClassFrls* frls = b.db.Get<CClassFrls>();
  const T_FRLS_D* r = frls ? frls->Find(f.nKey) : nullptr;
  if (!r) return true;
  for (int c = 0; c < 12; ++c) {
    if (r->szFlag[c] == '0' || r->szFlag[c] == 0) continue;
    if (r->szFlag[c] != '1') return b.Fail(Name(f) + ": release flags are not 0 or 1");
    if (r->dValue[c] != 0) return b.Fail(Name(f) + ": a partial end release (value " + std::to_string(r->dValue[c]) +
                                         ") has no form here");
    (c < 6 ? d.relI : d.relJ)[(size_t)(c % 6)] = true;
  }
  return true;
}

bool FactorsOf(FrModelBuild& b, const CcxFrame& f, FrBeamData& d) {
  const CClassFrsf* frsf = b.db.Get<CClassFrsf>();
  const T_FRSF_D* r = frsf ? frsf->Find(f.nKey) : nullptr;
  if (!r) return true;
  d.factor = {r->dA, r->dVy, r->dVz, r->dT, r->dMy, r->dMz};
  for (double v : d.factor)
    if (!(v > 0)) return b.Fail(Name(f) + ": a stiffness factor not above 0");
  return true;
}

bool OffsetsOf(FrModelBuild& b, const CcxFrame& f, FrBeamData& d) {
  const CClassOffs* offs = b.db.Get<CClassOffs>();
  const T_OFFS_D* o = offs ? offs->Find(f.nKey) : nullptr;
  if (!o || o->nDisplayOnly) return true;
  const FrVec3 x = FrVec(f.x), n1 = FrVec(f.n1), n2 = FrVec(f.n2);
  const bool bColumn = f.nType == MT_COLUMN;
  if (o->nType == 1) {
    if (bColumn) {
      d.offI = d.offJ = o->dIEnd1 * n1 + o->dIEnd2 * n2;
    } else {
      const FrVec3 up = o->dVertOffset * FrVec3::UnitZ();
      d.offI = o->dIEnd1 * x + up;
      d.offJ = (o->nUseJEnd ? -o->dJEnd1 : 0.0) * x + up;
    }
    return true;
  }
  if (o->nType != 0) return b.Fail(Name(f) + ": offset type " + std::to_string(o->nType) + " is unknown");
  auto reference = [&](UINT key, const CcxFrame*& r) {
    r = b.deck.FrameOf(key);
    if (r) return true;
    const T_MEMB_D* m = b.db.Get<CClassMemb>()->Find(key);
    return b.Fail(Name(f) + ": its offset refers to " +
                  (m ? "member " + std::to_string(m->nNo) + ", which is no frame" : "a member the model does not hold"));
  };
  const CcxFrame* r1 = nullptr;
  if (!reference(o->nRefMemb1, r1)) return false;
  if (bColumn) {
    static const int kSigns[8][2] = {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    if (o->nDirection < 1 || o->nDirection > 8)
      return b.Fail(Name(f) + ": offset direction " + std::to_string(o->nDirection) + " is unknown");
    const CcxFrame* r2 = r1;
    if (o->nRefMemb2 && !reference(o->nRefMemb2, r2)) return false;
    const int* sg = kSigns[o->nDirection - 1];
    const FrVec3 e = sg[0] * (SideAlong(*r1, n1) - SideAlong(f, n1)) / 2 * n1 +
                     sg[1] * (SideAlong(*r2, n2) - SideAlong(f, n2)) / 2 * n2;
    d.offI = d.offJ = e;
    return true;
  }
  FrVec3 left = FrVec3::UnitZ().cross(x);
  if (left.norm() < 1e-9) return b.Fail(Name(f) + ": a vertical member offset to a side has no left or right");
  left.normalize();
  if (o->nDirection != 0 && o->nDirection != 1)
    return b.Fail(Name(f) + ": offset direction " + std::to_string(o->nDirection) + " is unknown");
  const double side = o->nDirection == 0 ? 1.0 : -1.0;
  d.offI = d.offJ = side * (SideAlong(*r1, left) - SideAlong(f, left)) / 2 * left;
  return true;
}

}  // namespace

bool FrAddMembers(FrModelBuild& b) {
  for (const CcxFrame& f : b.deck.Frames()) {
    FrBeamData d;
    d.nKey = (int)f.nKey;
    d.ni = b.Node(f.nodes.front());
    d.nj = b.Node(f.nodes.back());
    if (d.ni < 0 || d.nj < 0) return b.Fail(Name(f) + ": an end node is no node of the structure");
    d.xi = b.s.nodes[(size_t)d.ni].x;
    d.xj = b.s.nodes[(size_t)d.nj].x;
    d.ey = FrVec(f.y);
    d.ez = FrVec(f.z);
    if (!SectionOf(b, f, d, d.section) || !ReleasesOf(b, f, d) || !FactorsOf(b, f, d) || !OffsetsOf(b, f, d))
      return false;
    b.parts.beams.push_back(std::move(d));
    b.map.elements.push_back({FrPartKind::kMember, f.nKey, 0});
  }
  return true;
}
