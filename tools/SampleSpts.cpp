// The basement of the sample tower and what holds it: story B1 gets columns
// from new basement-floor nodes up to the ground nodes, four perimeter
// walls, a bottom slab per bay and the slabs over the basement. Every base
// node is supported ("111111") but those of one corner bay, which stand on
// rigid elastic links to ground nodes below that carry the supports; three
// of those ground nodes have local axes, one by each method.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

class Basement {
 public:
  Basement(DB_CDataBase& db, const SampleOptions& o) : db_(db), o_(o) {}

  void Run(SampleCounts& counts) {
    auto* stor = db_.Get<CClassStor>();
    b1_ = DBKeyByName(*stor, "B1");
    const T_STOR_D* pB1 = stor->Find(b1_);
    if (!pB1) return;
    depth_ = pB1->dHeight;
    FindGround();
    for (int j = 0; j < NY(); ++j)
      for (int i = 0; i < NX(); ++i) floor_[{i, j}] = NewNode(i * o_.dSpanX, j * o_.dSpanY, -depth_);
    Members();
    Supports();
    counts.nNodes = (int)db_.Get<CClassPont>()->GetCount();
    counts.nMembers = (int)db_.Get<CClassMemb>()->GetCount();
  }

 private:
  using Grid = std::pair<int, int>;
  int NX() const { return o_.nBaysX + 1; }
  int NY() const { return o_.nBaysY + 1; }

  // The ground nodes of B1 (on the grid and at the beam midpoints), by
  // position in half-spans along x.
  void FindGround() {
    for (const auto& [key, p] : db_.Get<CClassPont>()->GetRecords()) {
      if (p.nStorK != b1_ || std::fabs(p.dZ) > 1e-9) continue;
      const double hx = p.dX / (o_.dSpanX / 2), y = p.dY / o_.dSpanY;
      ground_[{(int)std::lround(hx), (int)std::lround(y)}] = key;
    }
  }
  UINT Ground(int i, int j) const { return ground_.at({2 * i, j}); }

  UINT NewNode(double x, double y, double z) {
    auto* pont = db_.Get<CClassPont>();
    T_PONT_D p;
    p.dX = x;
    p.dY = y;
    p.dZ = z;
    p.nStorK = b1_;
    p.nPlanNo = 1;
    p.nNo = pont->GetNewNo();
    const UINT key = pont->GetNewKey();
    pont->LoadRecord(key, p);
    return key;
  }
  UINT Member(int type, std::vector<UINT> nodes, UINT prop, UINT matl) {
    auto* memb = db_.Get<CClassMemb>();
    T_MEMB_D m;
    m.nType = type;
    m.nNo = memb->GetNewNo();
    m.nStorK = b1_;
    m.nPropK = prop;
    m.nMatlK = matl;
    m.nPlanNo = 1;
    m.aNodeK = nodes;
    const UINT key = memb->GetNewKey();
    memb->LoadRecord(key, m);
    return key;
  }

  void Members() {
    const UINT col = DBKeyByName(*db_.Get<CClassSect>(), "C800x800");
    const UINT wallThik = DBKeyByName(*db_.Get<CClassThik>(), "W300");
    const UINT slabThik = DBKeyByName(*db_.Get<CClassThik>(), "S180");
    auto* matl = db_.Get<CClassMatl>();
    const UINT c50 = DBKeyByName(*matl, "C50"), c40 = DBKeyByName(*matl, "C40"), c30 = DBKeyByName(*matl, "C30");
    for (int j = 0; j < NY(); ++j)
      for (int i = 0; i < NX(); ++i) {
        UINT sect = col, matl = c50;
        SampleSrcColumn(db_, "B1", i, j, NX(), NY(), sect, matl);
        Member(MT_COLUMN, {floor_.at({i, j}), Ground(i, j)}, sect, matl);
      }
    // The perimeter walls, corner to corner: south, north, west, east.
    const int xe = NX() - 1, yn = NY() - 1;
    for (auto [a, b] : {std::pair<Grid, Grid>{{0, 0}, {xe, 0}}, {{0, yn}, {xe, yn}}, {{0, 0}, {0, yn}}, {{xe, 0}, {xe, yn}}})
      Member(MT_WALL, {floor_.at(a), floor_.at(b), Ground(b.first, b.second), Ground(a.first, a.second)}, wallThik, c40);
    // The bottom slab of each bay; the floor over the basement, one slab
    // per bay but in the core.
    for (int j = 0; j < o_.nBaysY; ++j)
      for (int i = 0; i < o_.nBaysX; ++i) {
        Member(MT_SLAB, {floor_.at({i, j}), floor_.at({i + 1, j}), floor_.at({i + 1, j + 1}), floor_.at({i, j + 1})},
               slabThik, c30);
        if (i == o_.nBaysX / 2 && j == o_.nBaysY / 2) continue;
        Member(MT_SLAB, {Ground(i, j), Ground(i + 1, j), Ground(i + 1, j + 1), Ground(i, j + 1)}, slabThik, c30);
      }
  }

  // Supports at the base; the last bay's corners on rigid links.
  void Supports() {
    auto* spts = db_.Get<CClassSpts>();
    auto* elnk = db_.Get<CClassElnk>();
    auto* skew = db_.Get<CClassSkew>();
    const int bi = o_.nBaysX - 1, bj = o_.nBaysY - 1;
    const Grid linked[] = {{bi, bj}, {bi + 1, bj}, {bi + 1, bj + 1}, {bi, bj + 1}};
    T_SPTS_D fixed;
    std::copy_n("111111", 7, fixed.szFlag);
    std::vector<UINT> below;
    for (int j = 0; j < NY(); ++j)
      for (int i = 0; i < NX(); ++i) {
        const UINT base = floor_.at({i, j});
        if (std::find(std::begin(linked), std::end(linked), Grid{i, j}) == std::end(linked)) {
          spts->LoadRecord(base, fixed);
          continue;
        }
        const UINT soil = NewNode(i * o_.dSpanX, j * o_.dSpanY, -depth_ - kLinkLength);
        spts->LoadRecord(soil, fixed);
        T_ELNK_D link;
        link.nPont1 = base;
        link.nPont2 = soil;
        link.nType = 1;
        elnk->LoadRecord(elnk->GetNewKey(), link);
        below.push_back(soil);
      }
    // Local axes of the ground nodes below the links, one per method.
    const T_PONT_D p0 = db_.Get<CClassPont>()->Get3DPos(below[0]);
    T_SKEW_D angles;
    angles.nMethod = 1;
    angles.dAngle[2] = 30.0;
    skew->LoadRecord(below[0], angles);
    T_SKEW_D points;
    points.nMethod = 2;
    const double pts[3][3] = {{p0.dX, p0.dY, p0.dZ}, {p0.dX + 1, p0.dY + 1, p0.dZ}, {p0.dX - 1, p0.dY + 1, p0.dZ}};
    std::copy(&pts[0][0], &pts[0][0] + 9, &points.dPoint[0][0]);
    skew->LoadRecord(below[1], points);
    T_SKEW_D vectors;
    vectors.nMethod = 3;
    const double v[2][3] = {{1, -1, 0}, {1, 1, 0}};
    std::copy(&v[0][0], &v[0][0] + 6, &vectors.dVector[0][0]);
    skew->LoadRecord(below[2], vectors);
  }

  static constexpr double kLinkLength = 1.0;

  DB_CDataBase& db_;
  SampleOptions o_;
  UINT b1_ = 0;
  double depth_ = 0.0;
  std::map<Grid, UINT> ground_, floor_;
};

}  // namespace

void AddSampleSupports(DB_CDataBase& db, const SampleOptions& opt, SampleCounts& counts) {
  Basement(db, opt).Run(counts);
}
