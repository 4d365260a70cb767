// The automatic values of plastic hinges: a hinge type's strengths,
// deformations, FEMA curve, yield surface and alphas, computed for the
// member of one assignment from its section, material and length.
//
//   yield moment       My = Zp sigma_y   (DBMemberPlasticMoment)
//   yield rotation     theta_y = My L / (6 E I)
//   yield curvature    phi_y = My / (E I)   (definitions 1 and 2)
//   axial yield        Py = A sigma_y,  delta_y = sigma_y L / E
//   first break (RC)   M1 = ft S, ft = kDBHingeConcreteTension fc, S the
//                      elastic modulus; P1 = ft A; on the initial stiffness
//   yield surface      M/Mp + (N/Ny)^2 = 1, Ny = A sigma_y; My0 = Mp
//   FEMA curve         B at (1, 1), flat to C, then the residual strength
//                      to E (DBHingeFemaShape), acceptance IO, LS, CP
//
// Components an automatic hinge type computes: Fx, My and Mz; Fy, Fz and
// Mx keep what they hold. A user component (or a user yield surface) keeps
// its values.
#pragma once

#include "CClassHinges.h"

class CDBDoc;
class CUnitCtrl;

// Concrete cracks in tension at this fraction of its compressive strength.
constexpr double kDBHingeConcreteTension = 0.1;

// What the automatic values of a member come from, in current units.
struct DBHingeMember {
  UINT nMembK = 0;
  int nMatl = PHGT_MATL_RC;       // EN_PHGT_MATL of the material that applies
  double dL = 0.0;                // length of the physical member (its members' lengths)
  double dE = 0.0;                // elastic modulus (an SRC outline's transformed one, CSectUtil::CalcSrcTransformed)
  double dA = 0.0;                // section area
  double dIy = 0.0, dIz = 0.0;    // second moments
  double dSy = 0.0, dSz = 0.0;    // elastic moduli
  double dZpY = 0.0, dZpZ = 0.0;  // plastic moduli
  double dSigmaY = 0.0;           // equivalent yield stress
  double dFt = 0.0;               // tensile strength of concrete (0 for other materials)
};

// The member of a list of parts (the first part's member; the length sums
// the distinct members the parts name). FALSE when the member, its section
// or material is missing, or it has no section (walls, slabs).
BOOL DBHingeMemberOf(const DB_CDataBase& model, const CUnitCtrl* pUnit, const CArray<UINT>& parts, DBHingeMember& out);

// The FEMA curve of a material and element type, in multiples of the yield
// deformation: C (end of the flat part), the residual force ratio of D and
// E, E, and the acceptance limits IO, LS, CP.
struct DBFemaShape {
  double dC, dResidual, dE, dIO, dLS, dCP;
};
const DBFemaShape& DBHingeFemaShape(int nMatl, int nElemType);

// The yield strength (+) and deformation (+) of component c at the yield
// point (nPoint 1) or the first break (nPoint 0); the deformation is a
// rotation for moments unless bCurvature. FALSE for Fy, Fz and Mx.
BOOL DBHingeYieldPoint(const DBHingeMember& m, int c, int nPoint, BOOL bCurvature, double& dP, double& dD);

class CDbToolPushover {
 public:
  // The document whose model the assignments belong to (null: the current).
  explicit CDbToolPushover(CDBDoc* pDoc = nullptr);

  // The automatic values of a pushover hinge type for the member of
  // assignment nAssignKey, in place: strengths and deformations of the
  // multi-linear and FEMA parts, the yield surface, the alphas. The
  // buffers, when given, get the member's (My, Mz) yield moments (2
  // doubles) and the yield moments and rotations of the I and J ends (2 x
  // 2 each). FALSE (prop unchanged) when the assignment or its member
  // cannot be read.
  BOOL Cal_PmcvPhge(int n1, int n2, UINT nAssignKey, T_PHGT_D& prop, double* pMy = nullptr,
                    double* pEndsM = nullptr, double* pEndsD = nullptr);
  // The FEMA curves of the automatic components: points and acceptance
  // limits of the material's shape, no point beyond nMaxRatio times the
  // yield deformation.
  BOOL CalcGhng(UINT nAssignKey, const T_PHGT_D& in, T_PHGT_D& out, int nMaxRatio);
  // The same for a time-history hinge type (its multi-linear curves by the
  // class of each hysteresis model).
  BOOL Cal_PmcvIeheNew(int n1, int n2, UINT nAssignKey, T_IEHP_D& prop, double* pMy = nullptr,
                       double* pEndsM = nullptr, double* pEndsD = nullptr);

  // The computations on a member's values (no database).
  static void FillPhgt(const DBHingeMember& m, T_PHGT_D& prop, const CClassPopf* pPref);
  static void FillIehp(const DBHingeMember& m, T_IEHP_D& prop, const CClassThpf* pPref);
  static void FillFema(T_PHGT_D& prop, int nMaxRatio);

 private:
  CDBDoc* m_pDoc;
  template <class Assign, class Rec>
  BOOL MemberOfAssignment(UINT nAssignKey, DBHingeMember& m);
  template <class Assign, class Rec, class PrefClass, class Prop, class Fill>
  BOOL Compute(UINT nAssignKey, Prop& prop, double* pMy, double* pEndsM, double* pEndsD, Fill fill);
};
