// The frame engine's beam-column: one elastic 3D element between a member's
// end joints (shear deformation by the section's shear areas), with rigid end
// zones, end releases, stiffness factors, P-Delta, its own span loads, and
// zero-length hinges in series at its flexible ends, condensed inside the
// element.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "FrElement.h"
#include "FrHinge.h"
#include "FrModel.h"

// The section and material in the member's axes: x from end i to end j,
// y and z as the project's rule orients them (given).
struct FrSection {
  double E = 0, G = 0;
  double A = 0;
  double Asy = 0, Asz = 0;     // shear areas along y and z; 0: no shear deformation
  double J = 0, Iy = 0, Iz = 0;
  double dMassPerLength = 0;   // t/m (the analyses lump it at the ends)
};

// A hinge component at an end of the member: its rule (cloned into the
// element) and, for a PMM column's moments, the squash load that scales its
// yield moment with the member's axial force.
struct FrHingeDef {
  int nEnd = 0;                // 0 i, 1 j
  int nComp = 0;               // 0 N, 1 Vy, 2 Vz, 3 T, 4 My, 5 Mz
  std::shared_ptr<const FrHingeRule> rule;
  bool bPmm = false;
  double dNy = 0;              // kN, tension and compression alike
};

struct FrBeamData {
  int nKey = 0;                          // the project's member key
  int ni = 0, nj = 0;                    // joint node indices
  FrVec3 xi = FrVec3::Zero(), xj = FrVec3::Zero();   // joint positions
  FrVec3 ey = FrVec3::UnitY(), ez = FrVec3::UnitZ(); // member axes y, z (unit, global)
  FrSection section;
  // Rigid end zones: from the joint to the flexible end (global, m).
  FrVec3 offI = FrVec3::Zero(), offJ = FrVec3::Zero();
  // Released components at each end (member axes, N Vy Vz T My Mz): carry nothing.
  std::array<bool, 6> relI{}, relJ{};
  // Stiffness factors on A, Asy, Asz, J, Iy, Iz.
  std::array<double, 6> factor{1, 1, 1, 1, 1, 1};
  std::vector<FrHingeDef> hinges;
};

// The beam-column element of a member (FrBeam.cpp states its formulation).
// Built by Make, which refuses data it cannot analyse with a one-line reason.
class FrBeam : public FrElement {
 public:
  using Vec12 = Eigen::Matrix<double, 12, 1>;
  using Mat12 = Eigen::Matrix<double, 12, 12>;

  static std::unique_ptr<FrBeam> Make(const FrBeamData& data, std::string& why);

  const std::vector<int>& Nodes() const override { return m_nodes; }
  bool Trial(const Eigen::VectorXd& u, Eigen::VectorXd& f, Eigen::MatrixXd* K) override;
  void Commit() override;
  void Revert() override;
  void InitialStiffness(Eigen::MatrixXd& K) const override;
  void SetLoads(const std::vector<FrSpanLoad>& loads) override;
  void SetLoadFactor(double factor) override { m_factor = factor; }
  void LoadResultant(Eigen::VectorXd& p) const override;
  void SetPDelta(bool on) override;
  void BeginStep() override;
  void SetDropEvents(bool on) override;
  double DropShare() const override;
  void Hinges(std::vector<FrHingeReport>& out) const override;
  double HingeEnergy() const override;
  bool HingesOnCurves(double tol, std::string& why) const override;
  bool WithinSmallRotations(double limit, std::string& why) const override;
  int ModelKey() const override { return m_data.nKey; }
  const char* Kind() const override { return "beam"; }

  // Committed axial force of the span (kN, tension positive; the mean of its
  // two ends' where span loads act along it).
  double AxialForce() const { return m_nC; }
  // Committed forces the flexible ends put on the span (member axes; i then
  // j, N Vy Vz T My Mz each).
  const Vec12& EndForces() const { return m_fsC; }
  // Committed internal forces at distance x from the flexible i end: what
  // the part towards j puts on the part towards i (member axes, N tension
  // positive, then Vy Vz T My Mz), the span loads included by statics.
  void StationForces(double x, double out[6]) const;
  // The same for end forces fs as EndForces gives them, recorded at a step
  // whose span loads stood at `factor` (the results tool, reading the
  // engine's output): the statics from end i, and the axial force's moment
  // on the deflected chord, a line along the span, taken as the line that
  // closes the bending moments on end j's.
  void StationForces(const Vec12& fs, double factor, double x, double out[6]) const;
  // Rows: the member's x, y, z (global).
  const Eigen::Matrix3d& Axes() const { return m_R; }
  double Length() const { return m_L; }   // the flexible span
  const FrBeamData& Data() const { return m_data; }

 private:
  struct Hinge {
    int k = 0;           // 6 * end + component
    double sign = 1;     // +1 at end i, -1 at end j: span end = face + sign * s
    double k0 = 0;       // the rule's initial stiffness (the larger side's)
    double k0p = 0, k0n = 0;   // each side's first slope
    bool bPmm = false;
    double dNy = 0;
    std::unique_ptr<FrHingeRule> rule;
    double dC = 0, dT = 0;                   // curve deformation, committed and trial
    double forceC = 0, defC = 0;             // committed report
    int stateC = 0;
    FrHingeWork work;                        // on s = d - F/k0, from the step's start
    double SeriesDeformation() const;        // s at the rule's present state
  };
  struct Piece {         // a span load on the flexible span, member axes
    double a = 0, b = 0; // from the flexible i end; a == b: concentrated
    Eigen::Vector3d qa = Eigen::Vector3d::Zero(), qb = Eigen::Vector3d::Zero();
  };

  FrBeam() = default;
  bool Condense(Mat12& K, Vec12& f) const;
  // The resultant of the span loads between lo and hi (a concentrated one at
  // lo or hi counted when that end is closed) and its moment about the
  // station `about` (member axes: force, then moment).
  void Loads(double lo, double hi, double about, bool bClosedLo, bool bClosedHi,
             Eigen::Matrix<double, 6, 1>& s) const;
  // The forces at x by statics from end i alone (end forces fs, span loads
  // at factor), without the chord's P-Delta moment.
  void Statics(const Vec12& fs, double factor, double x, Eigen::Vector3d& F, Eigen::Vector3d& M) const;

  FrBeamData m_data;
  std::vector<int> m_nodes;
  Eigen::Matrix3d m_R = Eigen::Matrix3d::Identity();
  double m_L = 0, m_lI = 0, m_lJ = 0;
  Mat12 m_T = Mat12::Identity();        // joints (global) -> flexible ends (member axes)
  Mat12 m_Ke = Mat12::Zero();           // the span's elastic stiffness, member axes
  Mat12 m_Kc0 = Mat12::Zero();          // the same with the releases condensed
  std::array<bool, 12> m_rel{};         // released span components
  bool m_anyRel = false;
  double m_flex[6] = {0, 0, 0, 0, 0, 0}; // section flexibilities 1/EA 1/GAsy 1/GAsz 1/GJ 1/EIy 1/EIz
  std::vector<Hinge> m_hinges;
  bool m_pdelta = false;

  std::vector<Piece> m_pieces;
  Vec12 m_f0 = Vec12::Zero();           // fixed-end forces on the span at factor 1
  Vec12 m_fc0 = Vec12::Zero();          // the same with the releases condensed
  Vec12 m_rz = Vec12::Zero();           // resisting forces of the rigid zones' loads at factor 1 (global)
  double m_factor = 0, m_factorC = 0;

  Vec12 m_fsT = Vec12::Zero(), m_fsC = Vec12::Zero();   // span end forces
  Vec12 m_usT = Vec12::Zero(), m_usC = Vec12::Zero();   // span end displacements
  double m_nT = 0, m_nC = 0;
  // The axial force P-Delta takes within the step (the committed one at the
  // step's start), and the one the committed state was found with.
  double m_nStep = 0, m_nStepC = 0;
  // The span's condensed stiffness and fixed-end forces within the step
  // (StepStiffness); m_stepOk false where the releases leave no stiffness.
  Mat12 m_KcStep = Mat12::Zero();
  Vec12 m_fcStep = Vec12::Zero();
  bool m_stepOk = true;
  void StepStiffness();
};
