// The free degrees of freedom of an FrStructure and the sparse pattern the
// analyses assemble into.
//
// Numbering. Each node's six global components (ux uy uz rx ry rz) are
// written u_node = N q_node + B u_master, where q_node are the node's own
// coordinates:
//  - a node without a support owns its six global components (N = I);
//  - a supported node owns the components its support leaves free, in the
//    support's axes (the rows of FrSupport::axes): N holds those rows as
//    columns, so a skewed support's held components are removed exactly;
//  - a rigid link's slave does not own its flagged components: for them B
//    is the rigid-body map of the master's six, u_s = u_m + theta_m x
//    (x_s - x_m) for translations and theta_s = theta_m for rotations, and
//    N spans what is left (the unflagged components minus any direction its
//    support holds).
// Collecting every node gives u_full = T u_free (T sparse, 6 per node by
// the free count). An element's stiffness enters the free system as
// T_e' K_e T_e, T_e the rows of T at its nodes: the constraint is exact,
// with no penalty stiffness. Forces go back by f_free = T' f_full;
// reactions and the links' forces are recovered from full vectors.
//
// Refused, each with a one-line reason naming the place: a node index out
// of range (supports, links, elements, masses, loads), two supports at a
// node, a support whose axes are not orthonormal, a slave held by its
// support along a direction the link moves, a slave that is a master or a
// slave of another link (chains), a master among its own slaves.
//
// A node nothing touches (no element, link, spring, mass or load) is left
// out of the numbering: it cannot move and carries nothing.
//
// The free degrees of freedom are numbered node by node, then renumbered
// once by the analyses to the fill-reducing order of the stiffness (Eigen's
// approximate minimum degree), so the factorisation works on the stored
// matrix in place and the numbering never changes within an analysis.
#pragma once

#include <Eigen/Dense>
#include <Eigen/Sparse>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "FrModel.h"

using FrMatrix6 = Eigen::Matrix<double, 6, 6>;
using FrVector6 = Eigen::Matrix<double, 6, 1>;

class FrDofMap {
 public:
  // Numbers the free degrees of freedom of s; false with the reason. The
  // structure must outlive the map (its nodes and links are read later).
  bool Build(const FrStructure& s, std::string& err);

  int Free() const { return m_nFree; }
  int Nodes() const { return (int)m_node.size(); }
  bool InUse(int node) const { return m_node[node].bInUse; }
  int SupportOf(int node) const { return m_node[node].nSupport; }
  int LinkOf(int node) const { return m_node[node].nLink; }   // the link whose slave it is; -1
  // The global components on which the node's support holds something
  // (a held direction with a non-zero entry there).
  const std::array<bool, 6>& HeldMask(int node) const { return m_node[node].held; }
  // The rigid-body map of a slave's six from its master's six (rows of
  // unflagged components zero).
  const FrMatrix6& LinkMatrix(int slave) const { return m_node[slave].B; }
  // The support's rotation of a node's six (rows: the support's axes), the
  // identity for a node without a support.
  FrMatrix6 SupportRotation(int node) const;

  // u_full (6 per node, global) = T u_free; f_free = T' f_full.
  void Expand(const Eigen::VectorXd& uFree, Eigen::VectorXd& uFull) const { uFull.noalias() = m_T * uFree; }
  void Reduce(const Eigen::VectorXd& fFull, Eigen::VectorXd& fFree) const { fFree.noalias() = m_T.transpose() * fFull; }
  const Eigen::SparseMatrix<double, Eigen::RowMajor>& T() const { return m_T; }

  // The rows of T at the given nodes: the free degrees of freedom they
  // touch (ascending) and T restricted to them (6 per node by dofs).
  void Restrict(const std::vector<int>& nodes, std::vector<int>& dofs, Eigen::MatrixXd& Te) const;
  // The row of T at one node's component.
  void Row(int node, int comp, std::vector<std::pair<int, double>>& row) const;

  // A rigid translation of the whole structure along global axis d (0 X,
  // 1 Y, 2 Z) in free coordinates: each free coordinate's own projection.
  void RigidTranslation(int d, Eigen::VectorXd& iota) const;

  // "node 105 ux", "node 105 support y'" (a skewed support's axis).
  std::string DofName(int k) const;
  int DofNode(int k) const { return m_dof[k].nNode; }
  bool IsRotation(int k) const { return m_dof[k].nLabel >= 3; }

  // Renumbers the free degrees of freedom: new number k is old eqToFree[k].
  void Renumber(const std::vector<int>& eqToFree);

 private:
  struct Node {
    bool bInUse = false;
    int nSupport = -1, nLink = -1, nMaster = -1;
    std::array<bool, 6> flagged{};   // components that follow a master
    std::array<bool, 6> held{};
    FrMatrix6 B = FrMatrix6::Zero();
    std::vector<int> own;            // its own free coordinates
  };
  struct Dof {
    int nNode = 0;
    FrVector6 v = FrVector6::Zero();   // the coordinate's direction (global)
    int nLabel = 0;                    // component 0..5
    bool bSupportAxis = false;         // a skewed support's axis
  };
  void BuildT();

  const FrStructure* m_s = nullptr;
  int m_nFree = 0;
  std::vector<Node> m_node;
  std::vector<Dof> m_dof;
  Eigen::SparseMatrix<double, Eigen::RowMajor> m_T;
};

// The upper triangle's pattern of a symmetric matrix over the free degrees
// of freedom (compressed columns, Eigen's layout): every group's degrees of
// freedom coupled with each other, and the whole diagonal. Values are
// filled in place through slots, never reallocated.
class FrPattern {
 public:
  void Build(int n, const std::vector<const std::vector<int>*>& groups);
  // The value slot of each pair a <= b of an ascending list of degrees of
  // freedom, row by row (a, then b from a).
  void Slots(const std::vector<int>& dofs, std::vector<int>& slots) const;
  int Slot(int i, int j) const;   // i <= j, in the pattern
  const std::vector<int>& DiagonalSlots() const { return m_diag; }
  // A matrix of this pattern with zero values.
  Eigen::SparseMatrix<double> Matrix() const { return m_shape; }
  long NonZeros() const { return (long)m_shape.nonZeros(); }

 private:
  Eigen::SparseMatrix<double> m_shape;
  std::vector<int> m_diag;
};
