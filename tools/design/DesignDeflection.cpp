#include "DesignDeflection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CClassArld.h"
#include "CClassLnld.h"
#include "CClassMemb.h"
#include "CClassSect.h"
#include "CClassStik.h"
#include "CClassSwgt.h"
#include "CClassThik.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostDesignDeflection.h"
#include "DesignForces.h"
#include "DesignPair.h"
#include "DesignSteel.h"
#include "ToolRounding.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

constexpr double kCrackedLongTerm = 0.5;  // concrete E I = 0.5 Ec Ig, slab D times 0.5
constexpr double kBeamLimit = 250.0;      // concrete beams L0 / 250
constexpr double kSteelLimit = 400.0;     // steel beams L0 / 400
constexpr double kSlabLimit = 200.0;      // slabs lx / 200
constexpr double kConcreteNu = 0.2;       // when the material gives no Poisson's ratio
constexpr int kStations = CPostDesignDeflection::kStations;

// Plates with four fixed edges: alpha of w = alpha q lx^4 / D by ly / lx.
constexpr double kRatio[] = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0};
constexpr double kAlpha[] = {0.00126, 0.00150, 0.00172, 0.00191, 0.00207, 0.00220,
                             0.00230, 0.00238, 0.00245, 0.00249, 0.00254};
constexpr double kAlphaStrip = 0.00260;  // the infinitely long panel (a fixed-ended strip, 1/384)

std::string Member(UINT n) { return "member " + std::to_string(n); }

using Vec = std::array<double, 3>;
double PlanDistance(const Vec& a, const Vec& b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// Whether p lies on the segment a-b (within 1 mm, at its level).
bool OnSegment(const Vec& p, const Vec& a, const Vec& b) {
  const double len = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
  const double d1 = std::sqrt((p[0] - a[0]) * (p[0] - a[0]) + (p[1] - a[1]) * (p[1] - a[1]) + (p[2] - a[2]) * (p[2] - a[2]));
  const double d2 = std::sqrt((p[0] - b[0]) * (p[0] - b[0]) + (p[1] - b[1]) * (p[1] - b[1]) + (p[2] - b[2]) * (p[2] - b[2]));
  return len > 0 && std::fabs(d1 + d2 - len) <= 1e-3;
}

// The static cases of a combination with their summed factors (nested
// combinations followed; other components carry no gravity).
void Flatten(const CClassPLcom& lcom, UINT nKey, double f, std::map<UINT, double>& out, int nDepth) {
  const T_PLCOM_D* c = lcom.Find(nKey);
  if (!c || nDepth > kLcomMaxDepth) return;
  for (const T_PLCOM_COMP& k : c->aComp) {
    if (T_PLCOM_D::IsCombKind(k.nKind)) Flatten(lcom, k.nKey, f * k.dFactor, out, nDepth + 1);
    else if (k.nKind == 1) out[k.nKey] += f * k.dFactor;
  }
}

// The downward factor of a member's self-weight in each case: minus its
// records' Z factors.
double WeightFactor(const CClassSwgt* swgt, UINT nMembKey, const std::map<UINT, double>& cases) {
  double f = 0;
  if (!swgt) return 0;
  for (UINT k : swgt->GetKeysOfMemb(nMembKey)) {
    const T_SWGT_D* r = swgt->Find(k);
    auto it = r ? cases.find(r->nStldK) : cases.end();
    if (it != cases.end()) f -= it->second * r->dFactor[2];
  }
  return f;
}

struct Slab {
  UINT nMemb = 0;
  Vec c[4];
  double side[2] = {0, 0};  // gross lengths of sides 0-1 and 1-2
  double net[2] = {0, 0};
  double t = 0, E = 0, nu = 0, gamma = 0;
  UINT nModelKey = 0;
  UINT nArea = 0;  // the model area member over it (0 none)
};

struct Beam {
  UINT nMemb = 0;
  const T_PMEMB_D* pm = nullptr;
  Vec a, b;
  double L = 0, L0 = 0, E = 0, I = 0, A = 0, gamma = 0, width = 0;
  bool bSteel = false;
  UINT nModelKey = 0;
};

// A frame's section: area, strong-axis moment of inertia and width; an
// empty text or why it has none.
std::string SectionOf(const T_SECT_D& s, bool bSteel, double& A, double& I, double& width) {
  const double* d = s.part1.base1.dDim;
  const CString& shape = s.part1.strShape;
  if (shape == "SB" && d[0] > 0 && d[1] > 0) {
    A = d[0] * d[1];
    I = d[1] * d[0] * d[0] * d[0] / 12;
    width = d[1];
  } else if (bSteel && (shape == "H" || shape == "B")) {
    const ZynSteelSection z{shape == "B", d[0], d[1], d[2], d[3]};
    A = z.A();
    I = z.Ix();
    width = d[1];
  } else if (bSteel && shape == "P" && d[0] > 0 && d[1] > 0) {
    const double di = d[0] - 2 * d[1];
    A = M_PI / 4 * (d[0] * d[0] - di * di);
    I = M_PI / 64 * (std::pow(d[0], 4) - std::pow(di, 4));
    width = d[0];
  } else {
    return "its section is no solid rectangle" + std::string(bSteel ? ", H, box or pipe" : "");
  }
  if (!(A > 0) || !(I > 0)) return "its section has no area or stiffness";
  return std::string();
}

// The end moments of the selected combination, sagging positive: the
// stored My hogs when positive (tools/ccx/README.md), so its negative.
bool EndMoments(CPostCtrl& post, const T_PMEMB_D& m, UINT nMemb, double& Mi, double& Mj) {
  if (m.nForceForm) {
    T_MBCG_D r;
    if (!post.GetMbcg(nMemb, &r, nullptr, nullptr, 0)) return false;
    Mi = -r.dSta[0][4];
    Mj = -r.dSta[8][4];
    return true;
  }
  T_STRG_D r;
  if (!post.GetMbgd(nMemb, &r, nullptr, nullptr, 0)) return false;
  Mi = -r.dSeg[0][4];
  Mj = -r.dSeg[7][6 + 4];
  return true;
}

// The tributary area of a panel edge of length a whose other side is c:
// the 45-degree lines from the corners give a triangle on the shorter
// side, a trapezoid on the longer.
double Tributary(double a, double c) { return a <= c ? a * a / 4 : c / 2 * (a - c / 2); }

}  // namespace

double ZynBeamDeflection(double x, double L, double Mi, double Mj, double w, double EI) {
  return x * (L - x) * (Mi * (2 * L - x) + Mj * (L + x)) / (6 * EI * L) +
         w * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI);
}

double ZynFixedPanelAlpha(double r) {
  if (r <= kRatio[0]) return kAlpha[0];
  const int n = (int)std::size(kRatio);
  if (r >= kRatio[n - 1]) return kAlphaStrip - (kAlphaStrip - kAlpha[n - 1]) * kRatio[n - 1] / r;
  int k = 0;
  while (r > kRatio[k + 1]) ++k;
  return kAlpha[k] + (kAlpha[k + 1] - kAlpha[k]) * (r - kRatio[k]) / (kRatio[k + 1] - kRatio[k]);
}

double ZynSlabDeflection(double q, double lx, double ly, double t, double E, double nu) {
  const double D = kCrackedLongTerm * E * t * t * t / (12 * (1 - nu * nu));
  return ZynFixedPanelAlpha(ly / lx) * q * lx * lx * lx * lx / D;
}

int ZynDesignDeflections(CDBDoc& doc, CPostDesignDeflection& out, CString& strError, bool bAsPrinted) {
  CMDBCtrl* mdb = doc.GetMDBCtrl();
  CDataBase* pModel = mdb->GetModelDB();
  CDataBase* pPost = mdb->GetDBPost();
  CPostCtrl* post = doc.GetPostCtrl();
  const CClassPLcom* lcom = pPost->Get<CClassPLcom>();
  const CClassPStld* stld = pPost->Get<CClassPStld>();
  const CClassPMemb* pmemb = pPost->Get<CClassPMemb>();
  const CClassPNode* pnode = pPost->Get<CClassPNode>();
  const CClassMemb* memb = pModel->Get<CClassMemb>();
  const CClassSect* sect = pModel->Get<CClassSect>();
  const CClassThik* thik = pModel->Get<CClassThik>();
  const CClassSwgt* swgt = pModel->Get<CClassSwgt>();
  const CClassArld* arld = pModel->Get<CClassArld>();
  const CClassLnld* lnld = pModel->Get<CClassLnld>();
  const CClassPont* pont = pModel->Get<CClassPont>();
  out.Clear();
  auto fail = [&](UINT n, const std::string& why) {
    strError = (Member(n) + ": " + why).c_str();
    return -1;
  };
  auto at = [&](UINT nNode, Vec& v) {
    const T_PNODE_D* p = pnode->Find(nNode);
    if (p) v = {p->dX, p->dY, p->dZ};
    return p != nullptr;
  };

  // Serviceability combinations and their static cases.
  std::vector<std::pair<UINT, std::map<UINT, double>>> combs;
  for (const auto& kv : lcom->GetRecords())
    if (!kv.second.bMaxMin && stld && ZynCombinationKind(*lcom, *stld, kv.first) == 1) {
      std::map<UINT, double> cases;
      Flatten(*lcom, kv.first, 1.0, cases, 0);
      if (!cases.empty()) combs.emplace_back(kv.first, std::move(cases));
    }
  if (combs.empty()) return 0;

  // The model's area members in plan, for the area loads over a slab.
  struct Area {
    UINT nKey;
    std::vector<Vec> poly;
  };
  std::vector<Area> areas;
  for (const auto& [key, m] : memb->GetRecords()) {
    if (m.nType != 300) continue;
    Area a{key, {}};
    for (UINT k : m.aNodeK) {
      Vec v;
      if (k && at(pont->GetPontNoByKey(k), v)) a.poly.push_back(v);
    }
    if (a.poly.size() >= 3) areas.push_back(std::move(a));
  }
  auto inside = [](const std::vector<Vec>& poly, const Vec& p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
      if ((poly[i][1] > p[1]) != (poly[j][1] > p[1]) &&
          p[0] < (poly[j][0] - poly[i][0]) * (p[1] - poly[i][1]) / (poly[j][1] - poly[i][1]) + poly[i][0])
        in = !in;
    return in;
  };

  // Beams and sub-beams of concrete or steel.
  std::vector<Beam> beams;
  for (const auto& [nMemb, pm] : pmemb->GetRecords()) {
    if (pm.nType != 201 && pm.nType != 205) continue;
    const bool bSteel = pm.strMatlType == "S";
    if (!bSteel && pm.strMatlType != "C") continue;
    Beam b;
    b.nMemb = nMemb;
    b.pm = &pm;
    b.bSteel = bSteel;
    if (!at(pm.nNodeI, b.a) || !at(pm.nNodeJ, b.b)) return fail(nMemb, "an end node is not in the results");
    const T_MEMB_D* m = nullptr;
    T_MATL_D matl;
    std::string why = ZynModelMemberMaterial(pModel, nMemb, m, matl);
    if (!why.empty()) return fail(nMemb, why);
    b.nModelKey = memb->GetMembKeyByNo(nMemb);
    const T_SECT_D* s = sect->Find(m->nPropK);
    if (!s) return fail(nMemb, "no section");
    why = SectionOf(*s, bSteel, b.A, b.I, b.width);
    if (!why.empty()) return fail(nMemb, why);
    b.E = matl.all1.dElast;
    b.gamma = matl.all1.dDensity;
    if (!(b.E > 0)) return fail(nMemb, "its material has no modulus");
    double l1 = 0, l2 = 0;
    post->GetMembNetLength(nMemb, l1, l2);
    b.L = pm.dLength;
    b.L0 = l2;
    if (!(b.L > 0) || !(b.L0 > 0)) return fail(nMemb, "no length or no clear span");
    beams.push_back(b);
  }

  // Slabs: corners, spans, thickness, material and the area member over them.
  std::map<UINT, std::vector<UINT>> cornersOf;
  for (const auto& [k, e] : pPost->Get<CClassPElem>()->GetRecords())
    if (e.nType == 301) cornersOf[e.nMembK].assign(e.aNodeK.begin(), e.aNodeK.end());
  std::vector<Slab> slabs;
  for (const auto& [nMemb, pm] : pmemb->GetRecords()) {
    if (pm.nType != 301) continue;
    Slab s;
    s.nMemb = nMemb;
    auto it = cornersOf.find(nMemb);
    if (it == cornersOf.end() || it->second.size() != 4) return fail(nMemb, "a slab needs a plate element of four corners");
    for (int k = 0; k < 4; ++k)
      if (!at(it->second[(size_t)k], s.c[k])) return fail(nMemb, "a corner is not in the results");
    s.side[0] = PlanDistance(s.c[0], s.c[1]);
    s.side[1] = PlanDistance(s.c[1], s.c[2]);
    const T_MEMB_D* m = nullptr;
    T_MATL_D matl;
    const std::string why = ZynModelMemberMaterial(pModel, nMemb, m, matl);
    if (!why.empty()) return fail(nMemb, why);
    s.nModelKey = memb->GetMembKeyByNo(nMemb);
    const T_THIK_D* t = thik->Find(m->nPropK);
    s.t = t ? t->dThik : 0;
    s.E = matl.all1.dElast;
    s.nu = matl.all1.dPoisson > 0 && matl.all1.dPoisson < 0.5 ? matl.all1.dPoisson : kConcreteNu;
    s.gamma = matl.all1.dDensity;
    if (!(s.t > 0) || !(s.E > 0) || !(s.side[0] > 0) || !(s.side[1] > 0))
      return fail(nMemb, "a slab needs a thickness, a modulus and two sides");
    const Vec mid = {(s.c[0][0] + s.c[2][0]) / 2, (s.c[0][1] + s.c[2][1]) / 2, (s.c[0][2] + s.c[2][2]) / 2};
    for (const Area& a : areas)
      if (std::fabs(a.poly[0][2] - mid[2]) < 1e-3 && inside(a.poly, mid)) {
        s.nArea = a.nKey;
        break;
      }
    // Clear spans: each side less half the widths of the beams along the
    // two edges across it.
    double half[4] = {0, 0, 0, 0};
    for (const Beam& b : beams)
      for (int e = 0; e < 4; ++e)
        if (OnSegment(s.c[e], b.a, b.b) && OnSegment(s.c[(e + 1) % 4], b.a, b.b))
          half[e] = std::max(half[e], b.width / 2);
    s.net[0] = s.side[0] - half[1] - half[3];
    s.net[1] = s.side[1] - half[0] - half[2];
    if (!(s.net[0] > 0) || !(s.net[1] > 0)) return fail(nMemb, "its beams leave no clear span");
    slabs.push_back(s);
  }

  // A slab's load under a combination: its area loads and its self-weight
  // (kN/m2, downward).
  auto slabLoad = [&](const Slab& s, const std::map<UINT, double>& cases) {
    double q = s.gamma * s.t * WeightFactor(swgt, s.nModelKey, cases);
    if (s.nArea && arld)
      for (UINT k : arld->GetKeysOfMemb(s.nArea)) {
        const T_ARLD_D* r = arld->Find(k);
        auto it = r ? cases.find(r->nStldK) : cases.end();
        if (it == cases.end()) continue;
        const double w = r->nUniform ? r->dW[0] : (r->dW[0] + r->dW[1] + r->dW[2] + r->dW[3]) / 4;
        q += it->second * w;
      }
    return q;
  };

  int nRows = 0;
  CDataBase* pPostDb = pPost;
  CClassPSlab* pslab = pPostDb->Get<CClassPSlab>();
  // Slabs.
  CArray<UINT> slabKeys;
  CArray<T_PSLAB_D> slabRecs;
  for (const Slab& s : slabs) {
    const double lx = std::min(s.net[0], s.net[1]), ly = std::max(s.net[0], s.net[1]);
    double best = -1, q = 0;
    UINT nComb = 0;
    for (const auto& [key, cases] : combs) {
      const double qc = slabLoad(s, cases);
      const double d = ZynSlabDeflection(qc, lx, ly, s.t, s.E, s.nu);
      if (std::fabs(d) > best) best = std::fabs(d), nComb = key, q = qc;
    }
    T_PSLAB_D rec;
    rec.dNet1 = bAsPrinted ? ZynSignificant7(s.net[0]) : s.net[0];
    rec.dNet2 = bAsPrinted ? ZynSignificant7(s.net[1]) : s.net[1];
    slabKeys.Add(s.nMemb);
    slabRecs.Add(rec);
    if (!nComb) continue;
    DBDeflectionRow row;
    row.comb = {nComb};
    const double d = ZynSlabDeflection(q, lx, ly, s.t, s.E, s.nu);
    row.values = {d, lx / kSlabLimit};
    row.inputs = {{"lx", lx}, {"ly", ly}, {"t", s.t}, {"E", s.E}, {"q", q}, {"alpha", ZynFixedPanelAlpha(ly / lx)},
                  {"nu", s.nu}};
    if (bAsPrinted) {
      for (double& v : row.values) v = ZynSignificant7(v);
      for (auto& kv : row.inputs) kv.second = ZynSignificant7(kv.second);
    }
    const double slx = std::min(rec.dNet1, rec.dNet2);
    if (!std::isfinite(row.values[0]) || !(row.values[1] > 0) ||
        std::fabs(row.values[1] * kSlabLimit - slx) > 1e-6 * slx)
      return fail(s.nMemb, "its allowable deflection is not lx / 200 of its stored spans");
    out.Set(CPostDesignDeflection::SLAB, s.nMemb, std::move(row));
    ++nRows;
  }
  CArray<UINT> oldKeys;
  pslab->GetKeyList(oldKeys);
  if ((oldKeys.GetSize() && !pslab->TR_Del(oldKeys)) || (slabKeys.GetSize() && !pslab->TR_Add(slabKeys, slabRecs))) {
    strError = "the slabs' clear spans could not be stored";
    return -1;
  }

  // Beams: the line loads, self-weight and floor load of each combination.
  for (const Beam& b : beams) {
    const double EI = (b.bSteel ? 1.0 : kCrackedLongTerm) * b.E * b.I;
    const double L = b.L;
    double rel[kStations] = {}, abs[kStations] = {}, w[kStations] = {};
    UINT comb[kStations] = {};
    bool bSet[kStations] = {};
    // Steel: the combination whose largest relative deflection governs.
    double steelBest = -1, steelRel[kStations] = {}, steelAbs[kStations] = {}, steelW = 0;
    UINT steelComb = 0;
    for (const auto& [key, cases] : combs) {
      T_PLCOM_D c;
      post->MakeLoadComb(10, key, c);
      post->SelectLoadComb(c, 0, 0);
      double Mi = 0, Mj = 0;
      if (!EndMoments(*post, *b.pm, b.nMemb, Mi, Mj)) continue;
      T_DISP_D di, dj;
      if (!post->GetDisp(b.pm->nNodeI, &di, nullptr, nullptr) || !post->GetDisp(b.pm->nNodeJ, &dj, nullptr, nullptr))
        return fail(b.nMemb, "its end nodes have no displacements under combination " + std::to_string(key));
      double wc = b.gamma * b.A * WeightFactor(swgt, b.nModelKey, cases);
      if (lnld)
        for (UINT k : lnld->GetKeysOfMemb(b.nModelKey)) {
          const T_LNLD_D* r = lnld->Find(k);
          auto it = r ? cases.find(r->nStldK) : cases.end();
          if (it == cases.end() || (r->nDirection != LD_LOCAL_Z && r->nDirection != LD_GLOBAL_Z)) continue;
          double total = 0;
          if (r->nLoadType == LT_CONC_FORCE) {
            for (int p = 0; p < 4; ++p) total += r->dP[p];
          } else if (r->nLoadType == LT_UNIF_FORCE) {
            for (int p = 0; p + 1 < 4 && r->dX[p + 1] > r->dX[p]; ++p)
              total += L * (r->dX[p + 1] - r->dX[p]) * (r->dP[p] + r->dP[p + 1]) / 2;
          }
          wc -= it->second * total / L;
        }
      for (const Slab& s : slabs)
        for (int e = 0; e < 4; ++e)
          if (OnSegment(s.c[e], b.a, b.b) && OnSegment(s.c[(e + 1) % 4], b.a, b.b))
            wc += slabLoad(s, cases) * Tributary(s.side[e % 2], s.side[1 - e % 2]) / L;
      double r[kStations], a[kStations], best = 0;
      for (int k = 0; k < kStations; ++k) {
        const double x = L * k / (kStations - 1);
        r[k] = 0.0 - ZynBeamDeflection(x, L, Mi, Mj, wc, EI);  // downward negative; the ends +0, not -0
        a[k] = r[k] + di.DZ + (dj.DZ - di.DZ) * x / L;
        best = std::max(best, std::fabs(r[k]));
        if (!bSet[k] || std::fabs(r[k]) > std::fabs(rel[k])) {
          rel[k] = r[k];
          abs[k] = a[k];
          comb[k] = key;
          w[k] = wc;
          bSet[k] = true;
        }
      }
      if (best > steelBest) {
        steelBest = best;
        steelComb = key;
        steelW = wc;
        std::copy(r, r + kStations, steelRel);
        std::copy(a, a + kStations, steelAbs);
      }
      // The formula's own check: equal end moments alone give M L^2 / (8 EI) at midspan.
      const double mid = ZynBeamDeflection(L / 2, L, Mi, Mi, 0, EI), want = Mi * L * L / (8 * EI);
      if (std::fabs(mid - want) > 1e-9 * std::max(std::fabs(want), 1e-12))
        return fail(b.nMemb, "the midspan deflection of equal end moments is not M L^2 / (8 EI)");
    }
    if (!bSet[0]) continue;
    const double allow = b.L0 / (b.bSteel ? kSteelLimit : kBeamLimit);
    DBDeflectionRow row;
    for (int k = 0; k < kStations; ++k) {
      row.comb.push_back(b.bSteel ? steelComb : comb[k]);
      row.values.push_back(b.bSteel ? steelRel[k] : rel[k]);
      row.values.push_back(b.bSteel ? steelAbs[k] : abs[k]);
      row.values.push_back(allow);
    }
    row.inputs = {{"L", L}, {"L0", b.L0}, {"E", b.E}, {"I", b.I}, {"w", b.bSteel ? steelW : w[kStations / 2]}};
    if (bAsPrinted) {
      for (double& v : row.values) v = ZynSignificant7(v);
      for (auto& kv : row.inputs) kv.second = ZynSignificant7(kv.second);
    }
    // Before storing: no relative deflection at the ends; finite values;
    // the allowable deflection is the stated share of the clear span.
    const double div = b.bSteel ? kSteelLimit : kBeamLimit;
    if (row.values[0] != 0 || row.values[3 * (kStations - 1)] != 0)
      return fail(b.nMemb, "its relative deflection at an end is not 0");
    for (int k = 0; k < kStations; ++k) {
      if (!std::isfinite(row.values[3 * k]) || !std::isfinite(row.values[3 * k + 1]))
        return fail(b.nMemb, "a deflection is not finite");
      if (!(row.values[3 * k + 2] > 0) || std::fabs(row.values[3 * k + 2] * div - b.L0) > 1e-6 * b.L0)
        return fail(b.nMemb, "its allowable deflection is not the clear span's stated share");
    }
    out.Set(b.bSteel ? CPostDesignDeflection::STEEL : CPostDesignDeflection::BEAM, b.nMemb, std::move(row));
    ++nRows;
  }
  return nRows;
}
