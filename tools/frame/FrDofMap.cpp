/*
 * Turns a structure's supports, rigid links and nodes into the sparse matrix T that maps free
 * coordinates to six global displacements per node, and lays out the matrix pattern for those
 * coordinates. Build checks the structure, records links and held directions per node, picks the
 * nodes' own coordinates and then has BuildT write T. Renumber permutes the coordinates and writes
 * T again, so lists and slots taken before it no longer apply. Restrict's ascending lists are in
 * the order that FrPattern's Slots needs.
 */
#include "FrDofMap.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kDofName[6] = {"ux", "uy", "uz", "rx", "ry", "rz"};

// Gives the model's node id, not the index, and indexes without a check, so callers test the range
// first.
std::string NodeName(const FrStructure& s, int n) { return "node " + std::to_string(s.nodes[n].nId); }

}  // namespace

FrMatrix6 FrDofMap::SupportRotation(int node) const {
  FrMatrix6 R = FrMatrix6::Identity();
  const int k = m_node[node].nSupport;
  if (k >= 0) {
    const Eigen::Matrix3d& A = m_s->supports[k].axes;
    R.topLeftCorner<3, 3>() = A;
    R.bottomRightCorner<3, 3>() = A;
  }
  return R;
}

// The order of the passes matters: node references, then links, then held directions (which read
// the links' flags), then use, then numbering. After a false return the map is partly filled and
// not fit for use.
bool FrDofMap::Build(const FrStructure& s, std::string& err) {
  m_s = &s;
  const int nn = (int)s.nodes.size();
  m_node.assign(nn, Node());
  m_dof.clear();
  m_nFree = 0;
  auto bad = [&](int n) { return n < 0 || n >= nn; };

  // Every reference to a node first, so that the rest may index freely.
  for (size_t k = 0; k < s.supports.size(); ++k) {
    const FrSupport& sp = s.supports[k];
    if (bad(sp.node)) {
      err = "support " + std::to_string(k) + ": node index " + std::to_string(sp.node) + " out of range";
      return false;
    }
    // Line by line, nSupport is filled at the end of this loop's body, so a second support at the
    // same node is caught here.
    if (m_node[sp.node].nSupport >= 0) {
      err = "support " + std::to_string(k) + ": " + NodeName(s, sp.node) + " has a support already";
      return false;
    }
    const double dev = (sp.axes * sp.axes.transpose() - Eigen::Matrix3d::Identity()).cwiseAbs().maxCoeff();
    // Written as a negated <= so that a NaN deviation is refused too. The determinant rejects a
    // mirrored set, which is orthonormal but left-handed.
    if (!(dev <= 1e-6) || sp.axes.determinant() < 0) {
      err = "support at " + NodeName(s, sp.node) + ": its axes are not a right-handed orthonormal set";
      return false;
    }
    for (int c = 0; c < 6; ++c)
      if (!std::isfinite(sp.spring[c]) || sp.spring[c] < 0) {
        err = "support at " + NodeName(s, sp.node) + ": spring " + kDofName[c] + " is negative or not finite";
        return false;
      }
    m_node[sp.node].nSupport = (int)k;
  }
  for (size_t e = 0; e < s.elements.size(); ++e) {
    if (!s.elements[e]) {
      err = "element " + std::to_string(e) + ": missing";
      return false;
    }
    for (int n : s.elements[e]->Nodes())
      if (bad(n)) {
        err = "element " + std::to_string(e) + " (" + s.elements[e]->Kind() + " " +
              std::to_string(s.elements[e]->ModelKey()) + "): node index " + std::to_string(n) + " out of range";
        return false;
      }
  }
  if (!s.mass.empty() && (int)s.mass.size() != nn) {
    err = "masses: " + std::to_string(s.mass.size()) + " given for " + std::to_string(nn) + " nodes";
    return false;
  }
  for (const FrLoadPattern& p : s.patterns) {
    for (const auto& [n, f] : p.nodal)
      if (bad(n)) {
        err = "load pattern '" + p.strName + "': node index " + std::to_string(n) + " out of range";
        return false;
      }
    for (const auto& [e, l] : p.span)
      if (e < 0 || e >= (int)s.elements.size()) {
        err = "load pattern '" + p.strName + "': element index " + std::to_string(e) + " out of range";
        return false;
      }
  }

  // Rigid links: no chains, no slave twice, no master among its slaves.
  std::vector<int> masterOf(nn, -1);   // a link whose master the node is
  // Masters are collected over the whole list before slaves are looked at, so a chain is found
  // whichever link comes first. A node that is master of several links keeps the last one here,
  // which serves the message below.
  for (size_t k = 0; k < s.rigid.size(); ++k) {
    const FrRigidLink& l = s.rigid[k];
    const std::string name = "rigid link " + std::to_string(l.nId);
    if (bad(l.master)) {
      err = name + ": master node index " + std::to_string(l.master) + " out of range";
      return false;
    }
    for (int sl : l.slaves)
      if (bad(sl)) {
        err = name + ": slave node index " + std::to_string(sl) + " out of range";
        return false;
      }
    masterOf[l.master] = (int)k;
  }
  for (size_t k = 0; k < s.rigid.size(); ++k) {
    const FrRigidLink& l = s.rigid[k];
    const std::string name = "rigid link " + std::to_string(l.nId);
    bool any = false;
    for (int c = 0; c < 6; ++c) any = any || l.dofs[c];
    for (int sl : l.slaves) {
      // Tested before the chain check, which would also be true for this node and give a
      // misleading reason.
      if (sl == l.master) {
        err = name + ": " + NodeName(s, sl) + " is its own master";
        return false;
      }
      if (masterOf[sl] >= 0) {
        err = name + ": slave " + NodeName(s, sl) + " is the master of rigid link " +
              std::to_string(s.rigid[masterOf[sl]].nId) + " (chained links)";
        return false;
      }
      if (m_node[sl].nLink >= 0) {
        err = name + ": slave " + NodeName(s, sl) + " is a slave of rigid link " +
              std::to_string(s.rigid[m_node[sl].nLink].nId) + " too";
        return false;
      }
      // A link that flags no component ties nothing: its slave keeps all its own coordinates and
      // may still be the slave of another link.
      if (!any) continue;
      Node& nd = m_node[sl];
      nd.nLink = (int)k;
      nd.nMaster = l.master;
      nd.flagged = l.dofs;
      const FrVec3 r = s.nodes[sl].x - s.nodes[l.master].x;
      // u_s = u_m + theta_m x r; theta_s = theta_m.
      FrMatrix6 B = FrMatrix6::Identity();
      // The entries are the cross product theta x r written as a matrix. With r = (2, 0, 0) and a
      // master rotation rz = 0.1, row 1 gives uy = 2 * 0.1 = 0.2 on top of the master's own uy.
      B(0, 4) = r.z();
      B(0, 5) = -r.y();
      B(1, 3) = -r.z();
      B(1, 5) = r.x();
      B(2, 3) = r.y();
      B(2, 4) = -r.x();
      for (int c = 0; c < 6; ++c)
        if (!l.dofs[c]) B.row(c).setZero();
      nd.B = B;
    }
  }

  // Held directions, and a slave held along a direction its link moves.
  for (int n = 0; n < nn; ++n) {
    Node& nd = m_node[n];
    if (nd.nSupport < 0) continue;
    const FrSupport& sp = s.supports[nd.nSupport];
    for (int j = 0; j < 6; ++j) {
      // j counts support axes while held and flagged count global components, so one held axis can
      // mark several. An x' axis of (0.866, 0.5, 0) marks both ux and uy, and a link flagging
      // either one is refused. The tolerance keeps rounding in the axes from marking a component.
      if (!sp.held[j]) continue;
      const int b = j / 3;
      for (int c = 0; c < 3; ++c) {
        if (std::abs(sp.axes(j % 3, c)) <= 1e-9) continue;
        nd.held[3 * b + c] = true;
        if (nd.flagged[3 * b + c]) {
          err = "rigid link " + std::to_string(s.rigid[nd.nLink].nId) + ": slave " + NodeName(s, n) +
                " is held by its support on " + kDofName[j] + (sp.axes.isIdentity(1e-12) ? "" : "'") +
                ", which the link moves";
          return false;
        }
      }
    }
  }

  // Nodes in use.
  for (const auto& e : s.elements)
    for (int n : e->Nodes()) m_node[n].bInUse = true;
  // Link nodes count as in use even if the link flags nothing. By contrast, a support that only
  // holds directions, without a spring, does not bring its node into use.
  for (const FrRigidLink& l : s.rigid) {
    m_node[l.master].bInUse = true;
    for (int sl : l.slaves) m_node[sl].bInUse = true;
  }
  for (const FrSupport& sp : s.supports)
    for (int c = 0; c < 6; ++c)
      if (sp.spring[c] > 0) m_node[sp.node].bInUse = true;
  for (int n = 0; n < (int)s.mass.size(); ++n)
    for (int c = 0; c < 6; ++c)
      if (s.mass[n][c] != 0) m_node[n].bInUse = true;
  for (const FrLoadPattern& p : s.patterns)
    for (const auto& [n, f] : p.nodal)
      for (int c = 0; c < 6; ++c)
        if (f[c] != 0) m_node[n].bInUse = true;
  for (int n = 0; n < (int)s.mass.size(); ++n)
    for (int c = 0; c < 6; ++c)
      if (!std::isfinite(s.mass[n][c]) || s.mass[n][c] < 0) {
        err = NodeName(s, n) + ": mass " + kDofName[c] + " is negative or not finite";
        return false;
      }

  // Each node's own coordinates, block by block (translations, rotations).
  for (int n = 0; n < nn; ++n) {
    Node& nd = m_node[n];
    if (!nd.bInUse) continue;
    const FrSupport* sp = nd.nSupport >= 0 ? &s.supports[nd.nSupport] : nullptr;
    const Eigen::Matrix3d A = sp ? sp->axes : Eigen::Matrix3d::Identity();
    const bool skew = sp && !sp->axes.isIdentity(1e-12);
    // Translations and rotations are treated apart, so a link that flags only translations leaves
    // the rotations on the support's axes.
    for (int b = 0; b < 2; ++b) {
      bool flaggedAny = false;
      for (int c = 0; c < 3; ++c) flaggedAny = flaggedAny || nd.flagged[3 * b + c];
      std::vector<Dof> mine;
      if (!flaggedAny) {
        for (int j = 0; j < 3; ++j) {
          if (sp && sp->held[3 * b + j]) continue;
          Dof d;
          d.nNode = n;
          d.v.segment<3>(3 * b) = A.row(j).transpose();
          d.nLabel = 3 * b + j;
          d.bSupportAxis = skew;
          mine.push_back(d);
        }
      } else {
        // What the link leaves free, less the directions the support holds
        // (those lie among the unflagged components: checked above).
        for (int c = 0; c < 3; ++c) {
          // Gram-Schmidt over the unflagged components. Say uz is flagged and the support holds
          // (0.866, 0.5, 0). Component x leaves (0.25, -0.433, 0), normalised to (0.5, -0.866, 0).
          // Component y then reduces to zero and is dropped, so one coordinate remains.
          if (nd.flagged[3 * b + c]) continue;
          Eigen::Vector3d v = Eigen::Vector3d::Unit(c);
          for (int j = 0; j < 3; ++j)
            if (sp && sp->held[3 * b + j]) v -= A.row(j).dot(v) * A.row(j).transpose();
          for (const Dof& w : mine) v -= w.v.segment<3>(3 * b).dot(v) * w.v.segment<3>(3 * b);
          if (v.norm() <= 1e-6) continue;
          Dof d;
          d.nNode = n;
          d.v.segment<3>(3 * b) = v.normalized();
          d.nLabel = 3 * b + c;
          // True when the direction is not along its global axis, so DofName writes it with a
          // prime.
          d.bSupportAxis = std::abs(std::abs(v.normalized()(c)) - 1) > 1e-12;
          mine.push_back(d);
        }
      }
      for (const Dof& d : mine) {
        nd.own.push_back((int)m_dof.size());
        m_dof.push_back(d);
      }
    }
  }
  m_nFree = (int)m_dof.size();
  BuildT();
  return true;
}

void FrDofMap::BuildT() {
  const int nn = (int)m_node.size();
  std::vector<Eigen::Triplet<double>> trip;
  trip.reserve(6 * (size_t)nn * 2);
  // Adds node n's component i, times scale, to a row of T in terms of that node's own coordinates.
  // A held component or a node out of use adds nothing, which leaves the row empty.
  auto ownRow = [&](int n, int i, double scale, int row) {
    for (int k : m_node[n].own) {
      const double v = m_dof[k].v(i);
      if (v != 0) trip.emplace_back(row, k, scale * v);
    }
  };
  for (int n = 0; n < nn; ++n) {
    const Node& nd = m_node[n];
    for (int i = 0; i < 6; ++i) {
      const int row = 6 * n + i;
      // A flagged component is written through the master's own coordinates. One substitution is
      // enough because Build refuses a master that is itself a slave.
      if (nd.nMaster >= 0 && nd.flagged[i]) {
        for (int c = 0; c < 6; ++c)
          if (nd.B(i, c) != 0) ownRow(nd.nMaster, c, nd.B(i, c), row);
      } else {
        ownRow(n, i, 1.0, row);
      }
    }
  }
  m_T.resize(6 * nn, m_nFree);
  // Several master components can share one coordinate, for example under a skewed support, and so
  // give the same row and column more than once; setFromTriplets sums them.
  m_T.setFromTriplets(trip.begin(), trip.end());
  m_T.makeCompressed();
}

// eqToFree must be a permutation of 0 to m_nFree - 1. With {2, 0, 1}, new 0 is old 2 and the
// inverse is {1, 2, 0}, so a node that owned coordinate 2 now owns 0.
void FrDofMap::Renumber(const std::vector<int>& eqToFree) {
  std::vector<int> freeToEq(m_nFree);
  for (int k = 0; k < m_nFree; ++k) freeToEq[eqToFree[k]] = k;
  std::vector<Dof> dof(m_nFree);
  for (int k = 0; k < m_nFree; ++k) dof[k] = m_dof[eqToFree[k]];
  m_dof.swap(dof);
  for (Node& nd : m_node)
    for (int& k : nd.own) k = freeToEq[k];
  BuildT();
}

// The first pass gathers the columns that the nodes' rows touch, and the second fills Te. T is
// stored by rows, which is what lets the iterator walk one node component at a time.
void FrDofMap::Restrict(const std::vector<int>& nodes, std::vector<int>& dofs, Eigen::MatrixXd& Te) const {
  dofs.clear();
  for (int n : nodes)
    for (int i = 0; i < 6; ++i)
      for (Eigen::SparseMatrix<double, Eigen::RowMajor>::InnerIterator it(m_T, 6 * n + i); it; ++it)
        dofs.push_back((int)it.col());
  std::sort(dofs.begin(), dofs.end());
  dofs.erase(std::unique(dofs.begin(), dofs.end()), dofs.end());
  Te.setZero(6 * (Eigen::Index)nodes.size(), (Eigen::Index)dofs.size());
  for (size_t a = 0; a < nodes.size(); ++a)
    for (int i = 0; i < 6; ++i)
      for (Eigen::SparseMatrix<double, Eigen::RowMajor>::InnerIterator it(m_T, 6 * nodes[a] + i); it; ++it) {
        // The search finds its column, since dofs was gathered from these same rows.
        const auto pos = std::lower_bound(dofs.begin(), dofs.end(), (int)it.col()) - dofs.begin();
        Te(6 * (Eigen::Index)a + i, pos) += it.value();
      }
}

void FrDofMap::Row(int node, int comp, std::vector<std::pair<int, double>>& row) const {
  row.clear();
  for (Eigen::SparseMatrix<double, Eigen::RowMajor>::InnerIterator it(m_T, 6 * node + comp); it; ++it)
    row.emplace_back((int)it.col(), it.value());
}

// Rotational coordinates get zero, as their directions have no translational part. A coordinate
// along (0.5, -0.866, 0) gets 0.5 for d = 0.
void FrDofMap::RigidTranslation(int d, Eigen::VectorXd& iota) const {
  iota.setZero(m_nFree);
  for (int k = 0; k < m_nFree; ++k) iota(k) = m_dof[k].v(d);
}

std::string FrDofMap::DofName(int k) const {
  if (k < 0 || k >= m_nFree) return "degree of freedom " + std::to_string(k);
  const Dof& d = m_dof[k];
  std::string s = NodeName(*m_s, d.nNode) + " ";
  if (d.bSupportAxis) {
    static const char* const kAxis[6] = {"x'", "y'", "z'", "rx'", "ry'", "rz'"};
    return s + "support " + kAxis[d.nLabel];
  }
  return s + kDofName[d.nLabel];
}

void FrPattern::Build(int n, const std::vector<const std::vector<int>*>& groups) {
  std::vector<Eigen::Triplet<double>> trip;
  size_t count = (size_t)n;
  // An upper bound for the reserve: pairs shared by several groups are counted repeatedly here but
  // merge into one entry.
  for (const auto* g : groups) count += g->size() * (g->size() + 1) / 2;
  trip.reserve(count);
  // Every diagonal entry is added, even where no group touches it, so the Slot(i, i) calls below
  // find one.
  for (int i = 0; i < n; ++i) trip.emplace_back(i, i, 0.0);
  for (const auto* g : groups)
    for (size_t a = 0; a < g->size(); ++a)
      for (size_t b = a + 1; b < g->size(); ++b) {
        // Ordering the pair puts it in the upper triangle, so groups need not be sorted here.
        const int i = (*g)[a], j = (*g)[b];
        trip.emplace_back(std::min(i, j), std::max(i, j), 0.0);
      }
  m_shape.resize(n, n);
  m_shape.setFromTriplets(trip.begin(), trip.end());
  m_shape.makeCompressed();
  m_shape.coeffs().setZero();
  m_diag.resize(n);
  for (int i = 0; i < n; ++i) m_diag[i] = Slot(i, i);
}

// Binary search for row i in column j's sorted range. If the column starts at slot 7 with rows 0,
// 2 and 5, i = 2 gives 8 and i = 3 gives -1. A pair with i > j also gives -1, as the lower
// triangle is not stored.
int FrPattern::Slot(int i, int j) const {
  const int* inner = m_shape.innerIndexPtr();
  const int* outer = m_shape.outerIndexPtr();
  const int* p = std::lower_bound(inner + outer[j], inner + outer[j + 1], i);
  return (p != inner + outer[j + 1] && *p == i) ? (int)(p - inner) : -1;
}

// The list {3, 7, 9} gives slots for (3,3), (3,7), (3,9), (7,7), (7,9), (9,9), and code that adds
// values must walk the pairs in this order. A descending pair, or one no group couples, yields -1.
void FrPattern::Slots(const std::vector<int>& dofs, std::vector<int>& slots) const {
  slots.clear();
  slots.reserve(dofs.size() * (dofs.size() + 1) / 2);
  for (size_t a = 0; a < dofs.size(); ++a)
    for (size_t b = a; b < dofs.size(); ++b) slots.push_back(Slot(dofs[a], dofs[b]));
}
