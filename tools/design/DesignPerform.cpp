/*
 * Rates members under pushover loading at three earthquake levels by comparing their forces with
 * their resistances and their displacements with their height. Each case's modes give one target
 * displacement per level, and the first point of the case's curve to reach that target names the
 * step whose results are read. Step 0 stands for a target the curve doesn't reach, and it drops
 * that case from that level. Concrete resistances come from the rows of the finished member design
 * and steel members need a row there too, so the design must be computed first. The worst case
 * governs each item, and values are rounded before ratios and levels are taken from them, so that
 * the stored numbers agree with one another.
 */
#include "DesignPerform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "CClassDesignParams.h"
#include "CClassMemb.h"
#include "CClassPfct.h"
#include "CClassPrel.h"
#include "CClassStor.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "CPostStories.h"
#include "CcxModalResponse.h"
#include "CcxSeismic.h"
#include "DesignForces.h"
#include "DesignPair.h"
#include "DesignSrc.h"
#include "DesignSteel.h"
#include "ToolRounding.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

constexpr int kPushover = 17;       // load-type code of the pushover cases
constexpr double kFy = 360000.0;    // bars and stirrups, kN/m2
constexpr double kCover = 0.04;     // as = as' of beams and columns
constexpr double kWallCover = 0.2;  // a wall's end zone: h0 = l - 0.2 m = hw0
constexpr double kShearSteel = 0.24;  // rho_sv = 0.24 ft / fyv

std::string Member(UINT n) { return "member " + std::to_string(n); }

// One pushover case; steps holds a curve step per earthquake level 0 to 2, with 0 where the curve
// ends before the target.
struct PushCase {
  UINT nKey = 0;
  int nDir = 0;  // 0 x, 1 y
  CPostDesignPerform::Steps steps{};
};

// The six station values of a step row: the largest |value| of component
// c over the stations (walls: bottom and top only).
struct StepForces {
  // These maxima are taken separately, so N, My and Vz may come from different stations; combined
  // and stability are instead summed at one station before the largest is kept.
  double N = 0, Vy = 0, Vz = 0, My = 0, Mz = 0;
  // The compression (positive; tension negative) at the station of the
  // largest |My| and of the largest |Mz|, the first of equal ones.
  double CatMy = 0, CatMz = 0;
  double combined = 0, stability = 0;  // steel only
};

// Null means no data: step 0, a step the case lacks, or a key without a row. Callers then skip the
// case for that level and don't treat it as an error. The pointer looks into the results' own
// rows, so it must not outlive them.
const double* StepRow(const CPostResults& res, UINT nCase, int nStep, int nQuantity, UINT nKey) {
  if (nStep <= 0) return nullptr;
  const DBPostCase* pc = res.FindStep(kPushover, nCase, nStep);
  if (!pc) return nullptr;
  const DBPostRows& rows = pc->rows[nQuantity];
  const size_t i = rows.IndexOf(nKey);
  return i == DBPostRows::npos ? nullptr : rows.ValuesAt(i);
}

// Fills f from the member's row, six values per station: p[0] is the axial force (negative in
// compression), p[1] and p[2] the shears, p[4] and p[5] the moments. The maxima build on what f
// already holds, so pass a fresh StepForces. Returns false, with f untouched, when the step has no
// row.
bool Forces(const CPostResults& res, UINT nCase, int nStep, UINT nMemb, bool bWall, const ZynSteelCapacity* steel,
            StepForces& f) {
  const double* v = StepRow(res, nCase, nStep, DBPQ_MEMB, nMemb);
  if (!v) return false;
  for (int s = 0; s < kDBPostStations; ++s) {
    if (bWall && s != 0 && s != kDBPostStations - 1) continue;
    const double* p = v + 6 * s;
    const double N = std::fabs(p[0]), My = std::fabs(p[4]), Mz = std::fabs(p[5]);
    f.N = std::max(f.N, N);
    // Must run before f.My and f.Mz are raised below, since it compares with the largest moment so
    // far. Station 0 is taken unconditionally, so a member without moments still gets its axial
    // force. With p[0] = -500 at the governing station, the compression is 500.
    if (s == 0 || My > f.My) f.CatMy = -p[0];
    if (s == 0 || Mz > f.Mz) f.CatMz = -p[0];
    f.Vy = std::max(f.Vy, std::fabs(p[1]));
    f.Vz = std::max(f.Vz, std::fabs(p[2]));
    f.My = std::max(f.My, My);
    f.Mz = std::max(f.Mz, Mz);
    if (steel) {
      // Compression is a negative axial force; only it buckles.
      const double C = p[0] < 0 ? -p[0] : 0.0;
      // Each term is a stress in kN/m2, so the sum compares directly with the strength f. An axial
      // force of 100 on A = 0.01 adds 10000.
      f.combined = std::max(f.combined, N / steel->A + My / steel->Wx + Mz / steel->Wy);
      f.stability = std::max(f.stability, C / (steel->phi * steel->A) + My / steel->Wx + Mz / steel->Wy);
    }
  }
  return true;
}

// One item's action and resistance.
struct Demand {
  // An action over its resistance. A default Demand gives 0 / 0, a NaN that loses every
  // comparison, so loops looking for the largest ratio must take their first candidate without
  // comparing.
  double a = 0, r = 0;
  double Ratio() const { return a / r; }
};

// The resistances of a concrete member and the items of a step's forces.
struct ConcreteMember {
  // ConcreteOf fills only what Items reads for the kind: a wall gets MrZ and VrY, a beam MrY and
  // VrZ, a column both shears but neither moment resistance.
  bool bWall = false, bColumn = false;
  double A = 0, fc = 0, ft = 0, AsTotal = 0;
  // Per bending axis (y, z): the moment resistance; per shear direction.
  double MrY = 0, MrZ = 0, VrY = 0, VrZ = 0;
  // A column's section and steel per face about y and z: its moment
  // resistances follow the axial force of the step.
  double b = 0, h = 0, AsY = 0, AsZ = 0;
  // Puts the axial force, moment and shear in d[0], d[1] and d[2], the order of the stored items
  // and of the N, M, V targets.
  void Items(const StepForces& f, Demand d[3]) const {
    d[0] = {f.N, ZynConcreteNr(fc, A, kFy, AsTotal)};
    if (bColumn) {
      // Bending about z swaps b and h and takes the compression found at the largest Mz, so each
      // axis is checked with the axial force that acts with its moment.
      const double mrY = ZynColumnStrength(b, h, fc, AsY, f.CatMy), mrZ = ZynColumnStrength(h, b, fc, AsZ, f.CatMz);
      d[1] = {f.My, mrY};
      d[2] = {f.Vz, VrZ};
      const Demand mz{f.Mz, mrZ}, vy{f.Vy, VrY};
      // The axis that uses its resistance more is kept, y bending and z shear staying on a tie;
      // moment and shear choose separately. My 120 of 300 (0.4) against Mz 90 of 150 (0.6) stores
      // 90 and 150.
      if (mz.Ratio() > d[1].Ratio()) d[1] = mz;
      if (vy.Ratio() > d[2].Ratio()) d[2] = vy;
      return;
    }
    if (bWall) {
      // In the wall's plane: Mz and Vy.
      d[1] = {f.Mz, MrZ};
      d[2] = {f.Vy, VrY};
      return;
    }
    d[1] = {f.My, MrY};
    d[2] = {f.Vz, VrZ};
  }
};

// The minimum steel ratio the strong-column-weak-beam check also takes.
double MinRatio(double ft) { return std::max(0.002, 0.45 * ft / kFy); }

// Builds the resistances of one member from its design row and model material. There are three
// outcomes: a text when data is missing or unusable, an empty text with bHas false when the member
// has no row of its kind and is to be skipped, and an empty text with bHas true when c is
// complete.
std::string ConcreteOf(CDataBase* pModel, const CPostDesign& design, UINT nMemb, const T_PMEMB_D& pm,
                       ConcreteMember& c, bool& bHas) {
  bHas = false;
  // Types other than column, wall and wall beam are looked up as beams; TakesType below then turns
  // away those that aren't.
  const int nKind = pm.nType == 101   ? CPostDesign::COLUMN
                    : pm.nType == 209 ? CPostDesign::WALL
                    : pm.nType == 210 ? CPostDesign::WBEAM
                                      : CPostDesign::BEAM;
  const DBDesignRow* row = design.Find(nKind, nMemb);
  if (!row || !CPostDesign::TakesType(nKind, pm.nType)) return std::string();
  const T_MEMB_D* m = nullptr;
  T_MATL_D matl;
  const std::string why = ZynModelMemberMaterial(pModel, nMemb, m, matl);
  if (!why.empty()) return why;
  c.ft = matl.all1.dStrength2;
  // Written as !(x > 0) so that a NaN is refused as well as zero and negative strengths.
  if (!row->Input("fc", c.fc) || !(c.fc > 0) || !(c.ft > 0)) return "no concrete strengths fc and ft";
  // The ft term takes over from 0.002 only above ft = 1600 kN/m2: at 1430 it gives 0.45 * 1430 /
  // 360000 = 0.00179, so 0.002 holds.
  const double rhoMin = MinRatio(c.ft);
  if (nKind == CPostDesign::COLUMN) {
    double b = 0, h = 0;
    // Both sides must exceed twice the cover, or the arm between the steel of opposite faces would
    // be zero or negative.
    if (!row->Input("b", b) || !row->Input("h", h) || !row->Input("area", c.A) || !(b > 2 * kCover) ||
        !(h > 2 * kCover))
      return "its column row names no section";
    c.bColumn = true;
    // One face's steel about each axis: As = Rs,axis b h / 2, at least the
    // column's minimum (the strong-column-weak-beam check's).
    const double rhoCol = ZynColumnMinAxisRatio(ZynSeismicGrade(pModel, nMemb, "C"));
    c.b = b, c.h = h;
    // ZynPutPairs keeps pair k's value at dCheck[2k], so 4 and 6 are the values of pairs 2 and 3,
    // here steel ratios. For b = h = 0.5 and a ratio of 0.01 about both axes, each face has
    // 0.00125 m2 and AsTotal is 0.005.
    c.AsY = std::max(row->dCheck[4], rhoCol) * b * h / 2, c.AsZ = std::max(row->dCheck[6], rhoCol) * b * h / 2;
    c.AsTotal = 2 * c.AsY + 2 * c.AsZ;
    // Shear along z has width b and depth h; along y the two change places.
    c.VrZ = ZynConcreteVr(c.ft, b, h - kCover, kFy);
    c.VrY = ZynConcreteVr(c.ft, h, b - kCover, kFy);
  } else if (nKind == CPostDesign::WALL) {
    double t = 0, l = 0;
    // A length over 0.6 m keeps h0 above 0.4 and the arm between the end zones, h0 - 0.2, above
    // 0.2.
    if (!row->Input("t", t) || !row->Input("l", l) || !(t > 0) || !(l > 3 * kWallCover))
      return "its wall row names no panel longer than its end zones";
    c.bWall = true;
    c.A = t * l;
    const double h0 = l - kWallCover;
    // The ratio applies to t h0. For t = 0.2, l = 3 and a ratio of 0.002, h0 is 2.8 and as 0.00112
    // m2, which gives MrZ = 360000 * 0.00112 * 2.6 = 1048 kN m.
    const double as = std::max(row->dCheck[2], rhoMin) * t * h0;  // each end zone
    c.AsTotal = 2 * as;
    c.MrZ = ZynConcreteMr(kFy, as, h0, kWallCover);
    c.VrY = ZynConcreteVr(c.ft, t, h0, kFy);
  } else {
    double b = 0, h = 0, h0 = 0;
    if (!row->Input("b", b) || !row->Input("h", h) || !row->Input("h0", h0) || !(h0 > kCover))
      return "its beam row names no section";
    c.A = b * h;
    // The two ratios refer to different areas: the design's to b h0, the minimum to the full b h.
    // For b = 0.3, h = 0.6, h0 = 0.56 and a design ratio of 0.01, 0.00168 m2 beats 0.00036.
    c.AsTotal = std::max(row->dCheck[2] * b * h0, rhoMin * b * h);
    c.MrY = ZynConcreteMr(kFy, c.AsTotal, h0, kCover);
    c.VrZ = ZynConcreteVr(c.ft, b, h0, kFy);
  }
  // Set last, so an early return never marks a half-filled member as usable.
  bHas = true;
  return std::string();
}

double Stored(double x, bool bAsPrinted) { return bAsPrinted ? ZynSignificant7(x) : x; }

// An item from its demand (the stored ratio from the stored values).
T_RPF_ITEM Item(double v1, double v2, double ratioOf1, bool bAsPrinted) {
  T_RPF_ITEM it;
  it.dValue1 = Stored(v1, bAsPrinted);
  it.dValue2 = Stored(v2, bAsPrinted);
  // A nonzero ratioOf1 makes the first value the action and the second the resistance; zero
  // reverses them, for the stress items that store the resistance first. The level below follows
  // the rounded ratio, which lets CheckCapacity reproduce it from the stored block.
  const double a = ratioOf1 ? it.dValue1 : it.dValue2, r = ratioOf1 ? it.dValue2 : it.dValue1;
  it.dRatio = Stored(a / r, bAsPrinted);
  it.nLevel = ZynRatioLevel(it.dRatio);
  return it;
}

// Rounding to seven significant digits shifts a value by at most 5e-7 of itself, which the
// relative 1e-6 allows for; the 1e-12 serves values at or near zero.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b)) + 1e-12; }

// The invariants of a capacity block; an empty text when they hold.
template <class Base>
std::string CheckCapacity(const Base& b) {
  // An earthquake level that no case reached has nothing to check and passes.
  if (!b.bValid) return std::string();
  for (int i = 0; i < Base::kItems; ++i) {
    const T_RPF_ITEM& it = b.Item(i);
    const bool bStress = i >= 3;  // fr first, then f
    const double a = bStress ? it.dValue2 : it.dValue1, r = bStress ? it.dValue1 : it.dValue2;
    // Tested before the division below, so a zero or non-finite resistance is reported as such and
    // not as a wrong ratio.
    if (!std::isfinite(a) || !std::isfinite(r) || !(r > 0)) return "item " + std::to_string(i) + " has no resistance";
    if (!Near(it.dRatio, a / r)) return "item " + std::to_string(i) + "'s ratio is not its action over its resistance";
    if (it.nLevel != ZynRatioLevel(it.dRatio)) return "item " + std::to_string(i) + "'s level is not its ratio's band";
  }
  return std::string();
}

// A column's or wall's bottom and top nodes: a column's i and j ends; a
// wall panel's bottom corners i and j and the nodes above them at its
// height (its length).
bool DriftNodes(const CClassPNode* pnode, const std::map<std::tuple<long, long, long>, UINT>& at,
                const T_PMEMB_D& pm, std::vector<UINT>& bottom, std::vector<UINT>& top) {
  // Both lists are filled in step, so bottom[k] and top[k] form a vertical pair. After a false
  // return they may hold only the first pair.
  bottom.clear();
  top.clear();
  if (pm.nType == 101) {
    bottom = {pm.nNodeI};
    top = {pm.nNodeJ};
    return true;
  }
  // Coordinates are rounded to whole millimetres so that floating-point noise doesn't hide a node:
  // 3.0004 m becomes 3000. The node map built in ZynDesignPerform uses the same rounding, and the
  // two must change together.
  auto key = [](double x, double y, double z) {
    return std::make_tuple(std::lround(x * 1000), std::lround(y * 1000), std::lround(z * 1000));
  };
  for (UINT n : {pm.nNodeI, pm.nNodeJ}) {
    const T_PNODE_D* p = pnode->Find(n);
    if (!p) return false;
    auto it = at.find(key(p->dX, p->dY, p->dZ + pm.dLength));
    if (it == at.end()) return false;
    bottom.push_back(n);
    top.push_back(it->second);
  }
  return true;
}

}  // namespace

// Upper bounds belong to the lower band: exactly 1.0 is level 1, and anything above it at least
// level 2. A NaN fails every comparison and ends at 4.
int ZynRatioLevel(double dRatio) {
  if (dRatio <= 0.8) return 0;
  if (dRatio <= 1.0) return 1;
  if (dRatio <= 1.2) return 2;
  if (dRatio <= 1.5) return 3;
  return 4;
}

// Bands of displacement over height, upper bounds included. 0.01 m over 3 m is 1/300, between
// 1/550 and 1/250, so level 1.
int ZynDriftLevel(double dDrift) {
  if (dDrift <= 1.0 / 550) return 0;
  if (dDrift <= 1.0 / 250) return 1;
  if (dDrift <= 1.0 / 120) return 2;
  if (dDrift <= 1.0 / 50) return 3;
  return 4;
}

// Finds the roof displacement for each earthquake level as C0 C1 Sa T^2 / (4 pi^2), from the mode
// with the most mass along nDir. out is reset at once and filled only after all checks pass, so a
// FALSE return leaves it empty and the reason in strError.
BOOL ZynPushTargets(const std::vector<ZynPushMode>& modes, double dIntensity, int nDir, ZynPushTarget& out,
                    CString& strError) {
  out = ZynPushTarget();
  const char axis = nDir ? 'Y' : 'X';
  if (modes.empty()) {
    strError = "the results hold no modes";
    return FALSE;
  }
  if (!(CcxAlphaMaxOf(dIntensity) > 0)) {
    strError.Format("the results state no seismic intensity of the table (%g)", dIntensity);
    return FALSE;
  }
  // The strict comparison keeps the earlier of modes with equal mass.
  const ZynPushMode* push = &modes.front();
  for (const ZynPushMode& m : modes)
    if (m.dMass[nDir] > push->dMass[nDir]) push = &m;
  const double Te = push->dPeriod;
  if (!(Te > 0) || !std::isfinite(Te)) {
    strError.Format("mode %d, the one with the most mass along %c: its period %g s is not positive", push->nMode, axis,
                    Te);
    return FALSE;
  }
  double gamma = 0, roof = 0;
  bool bMass = false;
  // gamma sums mass times ordinate without dividing by the sum of mass times ordinate squared, so
  // it is the participation factor for mass-normalised shapes. The roof is the last story with
  // mass, which relies on the stories running from bottom to top. Two masses of 100 with ordinates
  // 0.06 and 0.08 give gamma 14, roof 0.08 and C0 1.12.
  for (const std::array<double, 3>& s : push->stories) {
    gamma += s[0] * s[1 + nDir];
    if (s[0] > 0) {
      roof = s[1 + nDir];
      bMass = true;
    }
  }
  // A mode shape's sign is arbitrary, but flipping it changes both factors, so the product keeps
  // its sign.
  const double C0 = gamma * roof;
  if (!bMass || !(C0 > 0) || !std::isfinite(C0)) {
    strError.Format("mode %d along %c: its participation factor %g times its roof ordinate %g is not positive",
                    push->nMode, axis, gamma, roof);
    return FALSE;
  }
  // Below Tg the inelastic roof runs past the elastic one: 1.5 at short
  // periods, 1 from Tg on.
  constexpr double kShortPeriod = 0.1, kShortC1 = 1.5;
  const double Tg = CcxSeismicRule::kTg;
  // Linear between the two ends: a period midway between 0.1 s and Tg gives 1.25.
  const double C1 = Te >= Tg ? 1.0 : Te <= kShortPeriod ? kShortC1 : kShortC1 - (kShortC1 - 1) * (Te - kShortPeriod) / (Tg - kShortPeriod);
  out.nMode = push->nMode;
  out.dPeriod = Te;
  out.dC0 = C0;
  out.dC1 = C1;
  for (int lv = 0; lv < 3; ++lv) {
    // The model's spectrum shape at the level's coefficient.
    out.sa[(size_t)lv] = CcxDesignSpectrum::Sa(Te) / CcxDesignSpectrum::kSDS * CcxAlphaMaxOf(dIntensity, lv);
    // T^2 / (4 pi^2) is one over the circular frequency squared and turns an acceleration into a
    // displacement. With C0 C1 = 1.3, sa = 2 and Te = 1 s the target is 2.6 / 39.48 = 0.066.
    out.target[(size_t)lv] = C0 * C1 * out.sa[(size_t)lv] * Te * Te / (4 * M_PI * M_PI);
  }
  return TRUE;
}

// Gathers each mode's period, its masses along x and y, and its stories in the order
// ZynPushTargets needs. A mode without a stored period or masses ends the walk with FALSE, leaving
// the modes before it in the list.
BOOL ZynPushModes(CDBDoc& doc, std::vector<ZynPushMode>& modes, CString& strError) {
  modes.clear();
  CMDBCtrl* mdb = doc.GetMDBCtrl();
  const CPostStories& stories = mdb->GetPostResults()->Stories();
  // The stories by level (a story without a record last, by key).
  std::map<UINT, double> level;
  if (const CClassStor* stor = mdb->GetModelDB()->Get<CClassStor>())
    for (const auto& [nKey, s] : stor->GetRecords()) level[nKey] = s.dLevel;
  CPostCtrl* post = doc.GetPostCtrl();
  for (const auto& [nMode, rows] : stories.GetModes()) {
    ZynPushMode m;
    m.nMode = nMode;
    T_FREQ_D f;
    T_MPAM_D mp;
    if (!post->GetEiFreq(nMode, f) || !post->GetEiMpam(nMode, mp)) {
      strError.Format("mode %d: no period or participating masses stored", nMode);
      return FALSE;
    }
    m.dPeriod = f.dPeriod;
    m.dMass[0] = mp.dMass[0];
    m.dMass[1] = mp.dMass[1];
    std::vector<std::tuple<bool, double, UINT>> order;
    for (const auto& [nStory, v] : rows)
      order.emplace_back(!level.count(nStory), level.count(nStory) ? level[nStory] : 0.0, nStory);
    // Tuples compare from the left and false sorts before true, so stories with a record come
    // first by rising level. Stories at 3 m and 6 m and one without a record sort as 3, 6, none.
    std::sort(order.begin(), order.end());
    for (const auto& [bNone, dLevel, nStory] : order) {
      const std::vector<double>& v = rows.at(nStory);
      m.stories.push_back({v[0], v[3], v[4]});
    }
    modes.push_back(std::move(m));
  }
  return TRUE;
}

// Takes the first point at or past each target, without interpolating. Displacements 0.01, 0.03,
// 0.05 at steps 1, 2, 3 and targets 0.02, 0.05, 0.08 give steps 2, 3 and 0.
CPostDesignPerform::Steps ZynLevelSteps(const std::vector<DBPostCurvePoint>& curve, const std::array<double, 3>& target) {
  CPostDesignPerform::Steps s{};
  for (size_t lv = 0; lv < 3; ++lv)
    for (const DBPostCurvePoint& p : curve)
      if (p.dDisp >= target[lv]) {
        s[lv] = p.nStep;
        break;
      }
  return s;
}

// The level the settings ask of an item under one earthquake, or -1 when there is no record, the
// earthquake is out of range or not set, or no valid level is found.
int ZynPerformTarget(const T_MPFF_D* p, bool bSingleForm, int nQuake, int nItem) {
  if (!p || nQuake < 0 || nQuake > 2) return -1;
  const int set[3] = {p->nFreqSet, p->nMiddSet, p->nScarSet};
  const int single[3] = {p->nFreqLevel, p->nMiddLevel, p->nScarLevel};
  const int byForce[3] = {p->nFreqByForce, p->nMiddByForce, p->nScarByForce};
  const int nmv[3][3] = {{p->nFreqLevelN, p->nFreqLevelM, p->nFreqLevelV},
                         {p->nMiddLevelN, p->nMiddLevelM, p->nMiddLevelV},
                         {p->nScarLevelN, p->nScarLevelM, p->nScarLevelV}};
  // Stored levels outside 0 to 4 count as not given.
  auto level = [](int l) { return l >= 0 && l <= 4 ? l : -1; };
  if (!set[nQuake]) return -1;
  if (bSingleForm || !byForce[nQuake]) return level(single[nQuake]);
  // The strictest of the forces the item adds up.
  const int nForces = nItem <= 2 ? 1 : nItem <= 4 ? 2 : 3;
  const int nFirst = nItem <= 2 ? nItem : 0;
  int best = -1;
  for (int f = nFirst; f < nFirst + nForces; ++f)
    if (const int l = level(nmv[nQuake][f]); l >= 0 && (best < 0 || l < best)) best = l;
  return best;
}

double ZynConcreteNr(double fc, double A, double fy, double As) { return fc * A + fy * As; }
// A steel couple: the yield force of one side's bars times the distance between the two sides'
// bars.
double ZynConcreteMr(double fy, double As, double h0, double as) { return fy * As * (h0 - as); }
// fyv cancels out because the stirrup ratio is defined through it, leaving 0.94 ft b h0. For ft =
// 1430, b = 0.3 and h0 = 0.56 that is 226 kN.
double ZynConcreteVr(double ft, double b, double h0, double fyv) {
  const double rhoSv = kShearSteel * ft / fyv;
  return 0.7 * ft * b * h0 + fyv * rhoSv * b * h0;
}

// Returns the number of records stored, or -1 with strError set. A member can count more than
// once, for instance a concrete column with both a capacity and a drift record. After a failure
// out keeps what was stored before it.
int ZynDesignPerform(CDBDoc& doc, const CPostDesign& design, CPostDesignPerform& out, CString& strError,
                     bool bAsPrinted) {
  CMDBCtrl* mdb = doc.GetMDBCtrl();
  CDataBase* pModel = mdb->GetModelDB();
  CDataBase* pPost = mdb->GetDBPost();
  const CPostResults& res = *mdb->GetPostResults();
  const CClassPPolc* polc = pPost->Get<CClassPPolc>();
  if (!polc || polc->GetRecords().empty()) return 0;
  auto fail = [&](const std::string& why) {
    strError = why.c_str();
    return -1;
  };

  // The cases, their directions and their level steps, from the targets
  // the modes give each direction.
  std::vector<ZynPushMode> modes;
  CString err;
  if (!ZynPushModes(doc, modes, err)) return fail(err.str());
  std::vector<PushCase> cases;
  for (const auto& [nKey, rec] : polc->GetRecords()) {
    const std::string name = rec.strName.str();
    const std::string where = "pushover case " + name;
    PushCase pc;
    pc.nKey = nKey;
    // The direction is read from the case's name: a final capital Y means y, anything else x.
    pc.nDir = !name.empty() && name.back() == 'Y' ? 1 : 0;
    const std::vector<DBPostCurvePoint>* curve = res.Steps().FindCurve(kPushover, nKey);
    if (!curve || curve->empty()) return fail(where + ": no pushover curve");
    // ZynLevelSteps stops at the first point that reaches a target, so the points must be in step
    // order.
    for (size_t i = 1; i < curve->size(); ++i)
      if ((*curve)[i].nStep <= (*curve)[i - 1].nStep) return fail(where + ": its curve's steps do not ascend");
    ZynPushTarget target;
    if (!ZynPushTargets(modes, res.Stories().GetIntensity(), pc.nDir, target, err))
      return fail(where + ": " + err.str());
    // Steps 12, 0, 0 pass the test below; 12, 9, 0 fail at level 1 and 12, 0, 30 at level 2.
    pc.steps = ZynLevelSteps(*curve, target.target);
    // The targets grow with the earthquake: so do their steps, and a level
    // beyond the curve leaves the ones after it beyond it too.
    for (int lv = 1; lv < 3; ++lv)
      if (pc.steps[(size_t)lv] && (!pc.steps[(size_t)lv - 1] || pc.steps[(size_t)lv] < pc.steps[(size_t)lv - 1]))
        return fail(where + ": the step of earthquake level " + std::to_string(lv) + " comes before level " +
                    std::to_string(lv - 1) + "'s");
    out.SetSteps(nKey, pc.steps);
    cases.push_back(pc);
  }

  // One level per earthquake level (the settings' first field 1, also
  // without a settings record) or one per force.
  bool bSingleForm = true;
  if (const CClassPfct* pf = pModel->Get<CClassPfct>(); pf && !pf->GetRecords().empty())
    bSingleForm = pf->GetRecords().begin()->second.nForm == 1;

  int n = 0;
  const CClassPNode* pnode = pPost->Get<CClassPNode>();
  // emplace keeps the first node when several share a rounded position.
  std::map<std::tuple<long, long, long>, UINT> nodeAt;
  for (const auto& [k, p] : pnode->GetRecords())
    nodeAt.emplace(std::make_tuple(std::lround(p.dX * 1000), std::lround(p.dY * 1000), std::lround(p.dZ * 1000)), k);

  for (const auto& [nMemb, pm] : pPost->Get<CClassPMemb>()->GetRecords()) {
    const bool bCon = pm.nType != 301 && CPostDesignPerform::Takes(CPostDesignPerform::CON, pm.nType, pm.strMatlType.GetString());
    const bool bStl = CPostDesignPerform::Takes(CPostDesignPerform::STL, pm.nType, pm.strMatlType.GetString());
    // May be null, in which case ZynPerformTarget answers -1 for each item.
    const T_MPFF_D* target = ZynFirstPartRecord<CClassMpff>(pModel, nMemb);
    if (bCon) {
      ConcreteMember c;
      bool bHas = false;
      const std::string why = ConcreteOf(pModel, design, nMemb, pm, c, bHas);
      if (!why.empty()) return fail(Member(nMemb) + ": " + why);
      if (bHas) {
        T_RPFC_D rec;
        bool bAny = false;
        for (int lv = 0; lv < 3; ++lv) {
          T_RPFC_BASE& b = rec.Block(lv);
          Demand best[3];
          for (const PushCase& pc : cases) {
            StepForces f;
            // A case whose curve ends before this level, or which has no row for the member, is
            // left out; the level stays valid if another case has one.
            if (!Forces(res, pc.nKey, pc.steps[(size_t)lv], nMemb, c.bWall, nullptr, f)) continue;
            Demand d[3];
            c.Items(f, d);
            for (int i = 0; i < 3; ++i)
              if (!b.bValid || d[i].Ratio() > best[i].Ratio()) {
                // Each item keeps its own worst case, but nCase follows item 0 alone after the
                // first case. With N and M ratios of 0.3 and 0.9 in case 1 and 0.4 and 0.6 in case
                // 2, nCase is 2 while the moment stays case 1's.
                best[i] = d[i];
                if (i == 0 || !b.bValid) b.nCase = (int)pc.nKey;
              }
            // Set only after all items are done, because the loop above reads it to recognise the
            // first case.
            b.bValid = 1;
          }
          if (!b.bValid) continue;
          for (int i = 0; i < 3; ++i) {
            b.Item(i) = Item(best[i].a, best[i].r, true, bAsPrinted);
            b.Item(i).nTarget = ZynPerformTarget(target, bSingleForm, lv, i);
          }
          bAny = true;
          const std::string bad = CheckCapacity(b);
          if (!bad.empty()) return fail(Member(nMemb) + ": earthquake level " + std::to_string(lv) + ": " + bad);
        }
        if (bAny) {
          out.SetCon(nMemb, rec);
          ++n;
        }
      }
    }
    if (bStl && design.Steel().Find(nMemb)) {
      ZynSteelCapacity s;
      const std::string why = ZynSteelCapacityOf(pModel, nMemb, s);
      if (!why.empty()) return fail(Member(nMemb) + ": " + why);
      T_RPFS_D rec;
      bool bAny = false;
      for (int lv = 0; lv < 3; ++lv) {
        T_RPFS_BASE& b = rec.Block(lv);
        Demand best[5];
        for (const PushCase& pc : cases) {
          StepForces f;
          if (!Forces(res, pc.nKey, pc.steps[(size_t)lv], nMemb, false, &s, f)) continue;
          const double fv = 0.58 * s.f;
          // Three forces against their resistances, then two stresses against f. The member's y
          // moment goes with the section's x modulus, as in Forces.
          Demand d[5] = {{f.N, s.f * s.A}, {f.My, s.f * s.Zx}, {f.Vz, fv * s.Aw}, {f.combined, s.f}, {f.stability, s.f}};
          // The weak axis where it uses its resistance more.
          const Demand mz{f.Mz, s.f * s.Zy}, vy{f.Vy, fv * s.Aw};
          if (mz.Ratio() > d[1].Ratio()) d[1] = mz;
          if (vy.Ratio() > d[2].Ratio()) d[2] = vy;
          for (int i = 0; i < 5; ++i)
            if (!b.bValid || d[i].Ratio() > best[i].Ratio()) {
              best[i] = d[i];
              if (i == 0 || !b.bValid) b.nCase = (int)pc.nKey;
            }
          b.bValid = 1;
        }
        if (!b.bValid) continue;
        for (int i = 0; i < 5; ++i) {
          // The last two items are stored resistance first, the order CheckCapacity expects from
          // item 3 on.
          b.Item(i) = i < 3 ? Item(best[i].a, best[i].r, true, bAsPrinted) : Item(best[i].r, best[i].a, false, bAsPrinted);
          b.Item(i).nTarget = ZynPerformTarget(target, bSingleForm, lv, i);
        }
        bAny = true;
        const std::string bad = CheckCapacity(b);
        if (!bad.empty()) return fail(Member(nMemb) + ": earthquake level " + std::to_string(lv) + ": " + bad);
      }
      if (bAny) {
        out.SetStl(nMemb, rec);
        ++n;
      }
    }
    if (CPostDesignPerform::TakesDrift(pm.nType)) {
      std::vector<UINT> bottom, top;
      if (!DriftNodes(pnode, nodeAt, pm, bottom, top) || !(pm.dLength > 0))
        return fail(Member(nMemb) + ": no top and bottom nodes at its height");
      T_RPFD_D rec;
      bool bAny = false;
      // Each case's displacement at each level (-1 where its step has none).
      std::vector<std::array<double, 3>> deltas(cases.size(), {-1, -1, -1});
      for (int lv = 0; lv < 3; ++lv) {
        T_RPFD_BASE& b = rec.Block(lv);
        for (size_t c = 0; c < cases.size(); ++c) {
          const PushCase& pc = cases[c];
          const int nStep = pc.steps[(size_t)lv];
          double lo = 0, hi = 0;
          bool bAll = true;
          for (size_t k = 0; k < bottom.size() && bAll; ++k) {
            const double* pb = StepRow(res, pc.nKey, nStep, DBPQ_DISP, bottom[k]);
            const double* pt = StepRow(res, pc.nKey, nStep, DBPQ_DISP, top[k]);
            bAll = pb && pt;
            // Signed displacements are summed before the absolute value is taken, so a wall gets
            // the mean of its two edges: bottoms of 1 and 1 mm with tops of 9 and 11 mm give 9 mm.
            if (bAll) lo += pb[pc.nDir], hi += pt[pc.nDir];
          }
          // Leaves the case's delta at -1, which the comparison between levels further down passes
          // over.
          if (!bAll) continue;
          const double delta = std::fabs(hi - lo) / (double)bottom.size();
          deltas[c][(size_t)lv] = delta;
          if (!b.bValid || delta > b.dDelta) b.dDelta = delta;
          b.bValid = 1;
        }
        if (!b.bValid) continue;
        b.dDelta = Stored(b.dDelta, bAsPrinted);
        b.dHeight = Stored(pm.dLength, bAsPrinted);
        // Derived from the two stored values, so the check at the end can repeat the division
        // within Near's tolerance.
        b.dDrift = Stored(b.dDelta / b.dHeight, bAsPrinted);
        b.nLevel = ZynDriftLevel(b.dDrift);
        b.nTarget = ZynPerformTarget(target, bSingleForm, lv, kZynDriftItem);
        bAny = true;
      }
      // A monotonic push: in each case the drift does not fall from one
      // level to the next. (Across the cases a level beyond one case's
      // curve holds only the others', which may be smaller.)
      for (size_t c = 0; c < cases.size(); ++c)
        for (size_t lv = 1; lv < 3; ++lv)
          if (deltas[c][lv] >= 0 && deltas[c][lv - 1] >= 0 && deltas[c][lv] < deltas[c][lv - 1])
            return fail(Member(nMemb) + ": its drift falls from earthquake level " + std::to_string(lv - 1) + " to " +
                        std::to_string(lv));
      for (int lv = 0; lv < 3; ++lv) {
        const T_RPFD_BASE& b = rec.Block(lv);
        if (b.bValid && (!Near(b.dDrift, b.dDelta / b.dHeight) || b.nLevel != ZynDriftLevel(b.dDrift)))
          return fail(Member(nMemb) + ": its drift or level does not follow its displacements");
      }
      if (bAny) {
        out.SetDrift(nMemb, rec);
        ++n;
      }
    }
  }
  return n;
}
