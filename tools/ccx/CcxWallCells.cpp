#include "CcxWallCells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// FrShell's Gauss points: (-,-), (+,-), (+,+), (-,+) in its corners' natural
// coordinates, corners anticlockwise from (-1, -1).
constexpr double kXi[4] = {-1, 1, 1, -1};
constexpr double kEta[4] = {-1, -1, 1, 1};

std::string Output(bool bPushover, double at, bool bGravity = false) {
  char b[64];
  if (bGravity)
    std::snprintf(b, sizeof b, "gravity step %ld", std::lround(at));
  else if (bPushover)
    std::snprintf(b, sizeof b, "step %ld", std::lround(at));
  else
    std::snprintf(b, sizeof b, "t = %g s", at);
  return b;
}

// The value of largest size (the first on a tie).
double Largest(const double (&x)[kCcxWallPoints]) {
  double v = x[0];
  for (int g = 1; g < kCcxWallPoints; ++g)
    if (std::fabs(x[g]) > std::fabs(v)) v = x[g];
  return v;
}

}  // namespace

int CcxWallCellState(const double limits[10], int side, double x) {
  int state = 0;
  for (int k = 0; k < 5; ++k)
    if (limits[5 * side + k] > 0 && x >= limits[5 * side + k]) state = k + 1;
  return state;
}

BOOL CcxWallCellsStep::AddWall(UINT nMembK, int nMembNo, const FrWallHinge& h, CString& strError) {
  if (!h.bYields || m_walls.count(nMembK)) {
    strError.Format("wall %d: %s", nMembNo, h.bYields ? "given twice" : "has no wall hinge");
    return FALSE;
  }
  for (int side = 0; side < 2; ++side) {
    double last = 0;
    for (int k = 0; k < 5; ++k) {
      const double l = h.limits[5 * side + k];
      if (l == 0) continue;
      if (!(l > last) || !std::isfinite(l)) {
        strError.Format("wall %d, hinge type \"%s\": its CL%d(%c) %g does not rise past the limits below it", nMembNo,
                        h.strType.c_str(), k + 1, side ? '-' : '+', l);
        return FALSE;
      }
      last = l;
    }
  }
  std::string why;
  std::unique_ptr<FrWallLaw> c = FrMakeConcreteLaw(h.concrete, why), sH, sV, v;
  if (c) sH = FrMakeSteelLaw(h.steelH, why);
  if (sH) sV = FrMakeSteelLaw(h.steelV, why);
  if (sV) v = FrMakeShearLaw(h.shear, why);
  if (!v) {
    strError.Format("wall %d, hinge type \"%s\": %s", nMembNo, h.strType.c_str(), why.c_str());
    return FALSE;
  }
  Wall& w = m_walls[nMembK];
  w.nMembNo = nMembNo;
  w.hinge = h;
  for (int i = 0; i < kCcxWallCells; ++i) {
    w.cells[(size_t)i].values.nMembK = nMembK;
    w.cells[(size_t)i].values.nCell = i;
    for (Point& p : w.cells[(size_t)i].points) {
      p.c[0] = c->Clone();
      p.c[1] = c->Clone();
      p.s[0] = sH->Clone();
      p.s[1] = sV->Clone();
      p.v = v->Clone();
    }
  }
  return TRUE;
}

BOOL CcxWallCellsStep::Offer(UINT nMembK, int nCell, const double* w, double at, CString& strError, bool bGravity) {
  auto it = m_walls.find(nMembK);
  if (it == m_walls.end() || nCell < 0 || nCell >= kCcxWallCells) {
    strError.Format("wall member %u cell %d: no wall hinge's cell", nMembK, nCell);
    return FALSE;
  }
  Wall& wall = it->second;
  Cell& cell = wall.cells[(size_t)nCell];
  const FrWallHinge& h = wall.hinge;
  const double t = h.t, a[2] = {h.aH, h.aV};
  const double tauMax = std::max(h.shear.tau1, h.shear.tau2);
  double x[WC_EC][kCcxWallPoints];
  double ec = 0, et = 0;
  for (int g = 0; g < kCcxWallPoints; ++g) {
    const double* e = w + kCcxWallPointValues * g;
    const double* N = e + 3;
    for (int k = 0; k < kCcxWallPointValues; ++k)
      if (!std::isfinite(e[k])) {
        strError.Format("wall %d cell %d point %d %s: a value that is not finite", wall.nMembNo, nCell, g,
                        Output(m_bPushover, at, bGravity).c_str());
        return FALSE;
      }
    Point& p = cell.points[(size_t)g];
    for (int d = 0; d < 2; ++d) {
      p.c[d]->SetTrial(e[d]);
      p.s[d]->SetTrial(e[d]);
      x[WC_EH + d][g] = e[d];
      x[WC_SCH + d][g] = p.c[d]->Stress();
      x[WC_SSH + d][g] = p.s[d]->Stress();
      ec = std::min(ec, e[d]);
      et = std::max(et, e[d]);
    }
    p.v->SetTrial(e[2]);
    x[WC_GHV][g] = e[2];
    x[WC_TAU][g] = p.v->Stress();
    const double fy[2] = {h.steelH.fy, h.steelV.fy};
    const double miss[3] = {
        std::fabs(t * x[WC_SCH][g] + a[0] * x[WC_SSH][g] - N[0]) / (h.concrete.fck * t + a[0] * fy[0]),
        std::fabs(t * x[WC_SCV][g] + a[1] * x[WC_SSV][g] - N[1]) / (h.concrete.fck * t + a[1] * fy[1]),
        std::fabs(t * x[WC_TAU][g] - N[2]) / (t * tauMax)};
    for (int k = 0; k < 3; ++k) {
      m_dWorst = std::max(m_dWorst, miss[k]);
      if (!(miss[k] <= kCcxWallReplayTol)) {
        static const char* const names[3] = {"Nh", "Nv", "Nhv"};
        const double mine = k == 2 ? t * x[WC_TAU][g] : t * x[WC_SCH + k][g] + a[k] * x[WC_SSH + k][g];
        strError.Format("wall %d cell %d point %d %s: the wall's laws give %s = %g kN/m at its strains, the record %g",
                        wall.nMembNo, nCell, g, Output(m_bPushover, at, bGravity).c_str(), names[k], mine, N[k]);
        return FALSE;
      }
    }
    for (int d = 0; d < 2; ++d) {
      p.c[d]->Commit();
      p.s[d]->Commit();
    }
    p.v->Commit();
  }
  if (bGravity) return TRUE;

  CcxWallCellStep s;
  s.nStep = (int)std::lround(at);
  for (int k = 0; k < WC_EC; ++k) s.v[k] = Largest(x[k]);
  s.v[WC_EC] = ec;
  s.v[WC_ET] = et;
  cell.ec = std::min(cell.ec, ec);
  cell.et = std::max(cell.et, et);
  s.nState[0] = CcxWallCellState(h.limits, 0, -cell.ec);
  s.nState[1] = CcxWallCellState(h.limits, 1, cell.et);
  CcxWallCellValues& v = cell.values;
  if (m_bPushover) {
    v.steps.push_back(s);
    return TRUE;
  }
  for (int k = 0; k < WC_COUNT; ++k) {
    if (cell.bFirst || s.v[k] > v.max[k]) v.max[k] = s.v[k], v.tmax[k] = at;
    if (cell.bFirst || s.v[k] < v.min[k]) v.min[k] = s.v[k], v.tmin[k] = at;
  }
  cell.bFirst = false;
  v.nState[0] = s.nState[0];
  v.nState[1] = s.nState[1];
  return TRUE;
}

BOOL CcxWallCellsStep::Values(std::vector<CcxWallCellValues>& out, CString& strError) const {
  out.clear();
  for (const auto& [key, wall] : m_walls)
    for (const Cell& cell : wall.cells) {
      const CcxWallCellValues& v = cell.values;
      const double* limits = wall.hinge.limits;
      // The states again from what is stored: the extremes of ec and et so far.
      auto refuse = [&](const std::string& at) {
        strError.Format("wall %d cell %d %s: its states do not follow from its stored strains", wall.nMembNo,
                        v.nCell, at.c_str());
        return FALSE;
      };
      if (m_bPushover) {
        double ec = 0, et = 0;
        for (const CcxWallCellStep& s : v.steps) {
          ec = std::min(ec, s.v[WC_EC]);
          et = std::max(et, s.v[WC_ET]);
          if (s.nState[0] != CcxWallCellState(limits, 0, -ec) || s.nState[1] != CcxWallCellState(limits, 1, et))
            return refuse(Output(true, s.nStep));
        }
      } else if (v.nState[0] != CcxWallCellState(limits, 0, -std::min(0.0, v.min[WC_EC])) ||
                 v.nState[1] != CcxWallCellState(limits, 1, std::max(0.0, v.max[WC_ET]))) {
        return refuse("over the history");
      }
      out.push_back(v);
    }
  return TRUE;
}

BOOL CcxWallPanel::Make(int nMembNo, const CString& strStory, const std::array<FrShellData, kCcxWallCells>& cells,
                        CString& strError) {
  m_nMembNo = nMembNo;
  m_strStory = strStory;
  for (int c = 0; c < kCcxWallCells; ++c) {
    std::string why;
    std::shared_ptr<const FrShell> sh = FrMakeShell(cells[(size_t)c], why);
    if (!sh) {
      strError.Format("wall %d cell %d: %s", nMembNo, c, why.c_str());
      return FALSE;
    }
    CellGeometry& g = m_cells[(size_t)c];
    g.R = sh->Axes();
    g.shell = std::move(sh);
    for (int k = 0; k < 4; ++k) g.corners[(size_t)k] = cells[(size_t)c].x[(size_t)k];
  }
  // The wall's axes as its cells' laws take them (FrShell.h): v global Z
  // in the plane, h = v x e3, the normal h x v = e3.
  const Eigen::Vector3d e3 = m_cells[0].R.row(2).transpose();
  m_v = (Eigen::Vector3d::UnitZ() - e3.z() * e3).normalized();
  m_h = m_v.cross(e3);
  m_n = m_h.cross(m_v);
  for (CellGeometry& g : m_cells) {
    const auto& x = g.corners;
    // The cell's height: between the mid-points of its bottom and top edges.
    const double H = (0.5 * (x[2] + x[3]) - 0.5 * (x[0] + x[1])).dot(m_v);
    for (int p = 0; p < kCcxWallPoints; ++p) {
      const double xi = kXi[p] / std::sqrt(3.0), eta = kEta[p] / std::sqrt(3.0);
      Eigen::Vector3d at = Eigen::Vector3d::Zero(), dXi = at, dEta = at;
      for (int k = 0; k < 4; ++k) {
        at += 0.25 * (1 + xi * kXi[k]) * (1 + eta * kEta[k]) * x[(size_t)k];
        dXi += 0.25 * kXi[k] * (1 + eta * kEta[k]) * x[(size_t)k];
        dEta += 0.25 * kEta[k] * (1 + xi * kXi[k]) * x[(size_t)k];
      }
      g.points[(size_t)p] = at;
      g.weight[(size_t)p] = dXi.cross(dEta).norm() / H;   // Gauss weight 1, det J
    }
  }
  for (int row = 0; row < 2; ++row) {
    const auto& i = m_cells[(size_t)(4 * row)].corners;
    const auto& j = m_cells[(size_t)(4 * row + 3)].corners;
    m_centre[(size_t)row] = 0.25 * (i[0] + i[3] + j[1] + j[2]);
  }
  return TRUE;
}

void CcxWallPanel::Cuts(const std::array<const double*, kCcxWallCells>& forces,
                        const std::array<const double*, kCcxWallCells>& w, CcxWallCut cuts[2]) const {
  for (int row = 0; row < 2; ++row) {
    CcxWallCut& cut = cuts[row];
    cut = CcxWallCut();
    const Eigen::Vector3d& o = m_centre[(size_t)row];
    // What the wall above puts on the wall below: the bottom row's cells
    // take it at their bottom nodes (their forces there the negative), the
    // top row's give it at their top nodes.
    const double sign = row == 0 ? -1.0 : 1.0;
    const int nodes[2] = {row == 0 ? 0 : 2, row == 0 ? 1 : 3};
    for (int i = 0; i < 4; ++i) {
      const int c = 4 * row + i;
      const CellGeometry& g = m_cells[(size_t)c];
      for (int p = 0; p < kCcxWallPoints; ++p) {
        const double* e = w[(size_t)c] + kCcxWallPointValues * p;
        const double Nv = e[4], Nhv = e[5], dA = g.weight[(size_t)p];
        const Eigen::Vector3d r = g.points[(size_t)p] - o;
        const double dh = r.dot(m_h), dv = r.dot(m_v);
        cut.cells.V += dA * Nhv;
        cut.cells.N += dA * Nv;
        cut.cells.M += dA * (dh * Nv - dv * Nhv);
        cut.scale.V += dA * std::fabs(Nhv);
        cut.scale.N += dA * std::fabs(Nv);
        cut.scale.M += dA * (std::fabs(dh * Nv) + std::fabs(dv * Nhv));
      }
      // The cells' forces through the element's own statics, and the
      // drilling penalty's force, P = minus the sum of the corners' Mz.
      const double* fc = forces[(size_t)c];
      std::array<Eigen::Vector3d, kCcxWallPoints> N;
      for (int p = 0; p < kCcxWallPoints; ++p) N[(size_t)p] = Eigen::Map<const Eigen::Vector3d>(w[(size_t)c] + 6 * p + 3);
      const Eigen::Matrix<double, 12, 1> fm = g.shell->MembraneNodalForces(N);
      const Eigen::Matrix<double, 1, 12>& b = g.shell->DrillingRow();
      const double P = -(fc[5] + fc[11] + fc[17] + fc[23]);
      // A corner's force and moment (local axes) into a cut's section.
      auto add = [&](CcxWallSection& sec, int k, const Eigen::Vector3d& Fl, const Eigen::Vector3d& ml) {
        const Eigen::Vector3d F = sign * g.R.transpose() * Fl, m = sign * g.R.transpose() * ml;
        sec.V += F.dot(m_h);
        sec.N += F.dot(m_v);
        sec.M += (g.corners[(size_t)k] - o).cross(F).dot(m_n) + m.dot(m_n);
      };
      for (int k : nodes) {
        const double* f = fc + 6 * k;
        add(cut.nodes, k, Eigen::Vector3d(f[0], f[1], f[2]), Eigen::Vector3d(f[3], f[4], f[5]));
        add(cut.membrane, k, Eigen::Vector3d(fm(3 * k), fm(3 * k + 1), 0), Eigen::Vector3d(0, 0, fm(3 * k + 2)));
        add(cut.penalty, k, P * Eigen::Vector3d(b(3 * k), b(3 * k + 1), 0), Eigen::Vector3d(0, 0, P * b(3 * k + 2)));
      }
    }
    cut.scale.V += 0.1 * cut.scale.N;
  }
}

BOOL CcxWallPanel::Check(const std::array<const double*, kCcxWallCells>& forces,
                         const std::array<const double*, kCcxWallCells>& w, const char* at, CString& strError) const {
  CcxWallCut cuts[2];
  Cuts(forces, w, cuts);
  for (int row = 0; row < 2; ++row) {
    const CcxWallCut& c = cuts[row];
    const double got[3] = {c.membrane.V + c.penalty.V, c.membrane.N + c.penalty.N, c.membrane.M + c.penalty.M},
                 want[3] = {c.nodes.V, c.nodes.N, c.nodes.M},
                 tol[3] = {kCcxWallCutTol * c.scale.V, kCcxWallCutTol * c.scale.N, kCcxWallCutTol * c.scale.M};
    for (int k = 0; k < 3; ++k)
      if (!(std::fabs(got[k] - want[k]) <= tol[k])) {
        static const char* const names[3] = {"shear", "axial force", "moment"};
        strError.Format("wall %d, story %s, %s cut, %s: the cells' %s %g (with the drilling penalty's) against the "
                        "shells' %g", m_nMembNo, (LPCSTR)m_strStory, row ? "top" : "bottom", at, names[k], got[k],
                        want[k]);
        return FALSE;
      }
  }
  return TRUE;
}
