// A wall cell's membrane law (FrMembraneLaw, in the wall's axes h along,
// v up): the concrete of the wall's hinge and its smeared bars in each
// direction, its shear on the hinge's shear curve. Per length of wall:
//   Nh  = t sc_h(eh) + aH ss_h(eh),
//   Nv  = t sc_v(ev) + aV ss_v(ev),
//   Nhv = t tau(ghv),
// sc the concrete's law, ss the bars' (FrWallMaterial.h), t the thickness,
// aH and aV the bars' areas per length of wall across each direction. The
// three are kept apart: no Poisson's coupling between h and v, and the
// shear unaffected by the normal strains (a cracked cell still shears on its
// own curve), so that each follows the one curve the wall's hinge gives it.
// The tangent is the diagonal of the three laws' tangents, each at least
// 1e-6 of its initial value in size: a cracked cell without bars across
// would otherwise leave a direction no stiffness holds (a zero pivot) where
// the forces still balance; as with the beams' hinges, it changes only the
// iteration's path, never a state found.
#pragma once

#include <memory>
#include <string>

#include "FrShell.h"
#include "FrWallMaterial.h"

struct FrWallCellData {
  double t = 0;                 // m
  double aH = 0, aV = 0;        // m²/m: bars across a horizontal and a vertical cut, per metre
  std::shared_ptr<const FrWallLaw> concrete, steelH, steelV, shear;
};

class FrWallCell final : public FrMembraneLaw {
 public:
  // Null with the reason where a law is missing or t, aH, aV are not usable.
  static std::unique_ptr<FrWallCell> Make(const FrWallCellData& d, std::string& why);

  std::unique_ptr<FrMembraneLaw> Clone() const override;
  bool SetTrial(const Eigen::Vector3d& eps, Eigen::Vector3d& N, Eigen::Matrix3d& Dt) override;
  void InitialTangent(Eigen::Matrix3d& D) const override;
  void Commit() override;
  void Revert() override;

 private:
  FrWallCell() = default;
  FrWallCell(const FrWallCell& o);   // with laws of its own
  double m_t = 0, m_a[2] = {0, 0};
  std::unique_ptr<FrWallLaw> m_c[2], m_s[2], m_v;   // [0] h, [1] v
};
