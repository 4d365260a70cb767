// Plastic hinges: the hinge types (properties) of pushover and of nonlinear
// time-history analysis, their assignments to physical members, and the
// alpha preferences by element type, material and component.
//
// An assignment names the member parts of one physical member and one
// hinge type of its element type. The database keeps one assignment per
// physical member (TR_Add_Replace adds or replaces it), refuses to delete a
// hinge type that an assignment names, and drops deleted parts from the
// assignments, deleting an assignment left with none (CascadePartDeletion,
// run after the other part cascades of the same transaction).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "CClassT.h"
#include "DBKeyIndex.h"

class CDBTxn;

// Element types of a hinge.
enum EN_PHGT_MEMB : int { PHGT_MEMB_BC = 0, PHGT_MEMB_WALL = 1, PHGT_MEMB_TRUSS = 2, PHGT_MEMB_GENERAL = 3 };
typedef EN_PHGT_MEMB EN_IEHP_MEMB;
// Materials of a hinge.
enum EN_PHGT_MATL : int { PHGT_MATL_RC = 0, PHGT_MATL_STEEL = 1, PHGT_MATL_MASONRY = 2 };
typedef EN_PHGT_MATL EN_IEHP_MATL;
// Skeleton curves of a pushover component.
enum EN_PHGT_SKCV : int {
  PHGT_SKCV_FEMA = 0,
  PHGT_SKCV_BILINEAR = 1,
  PHGT_SKCV_TRILINEAR = 2,
  PHGT_SKCV_SLIP_BILINEAR = 3,
  PHGT_SKCV_SLIP_TRILINEAR = 4
};
// Hysteresis models of a time-history component (indexes of the model
// list; the indexes without a name of their own are kinematic bilinear).
enum EN_IEHP_SKCV : int {
  IEHP_SKCV_KINEMATIC = 0,
  IEHP_SKCV_NORMAL_TRILINEAR = 1,
  IEHP_SKCV_ORIGIN = 2,
  IEHP_SKCV_PEAK = 3,
  IEHP_SKCV_CLOUGH = 4,
  IEHP_SKCV_DEGRADING = 5,
  IEHP_SKCV_TAKEDA = 6,
  IEHP_SKCV_MOD_TAKEDA = 7,
  IEHP_SKCV_ORIGIN_PEAK = 8,
  IEHP_SKCV_NORMAL_BILINEAR = 11,
  IEHP_SKCV_ELASTIC_BILINEAR = 12,
  IEHP_SKCV_ELASTIC_TRILINEAR = 13,
  IEHP_SKCV_ELASTIC_TETRALINEAR = 14,
  IEHP_SKCV_TAKEDA_TETRALINEAR = 15,
  IEHP_SKCV_MOD_TAKEDA_TETRALINEAR = 16,
  IEHP_SKCV_SLIP_BILINEAR = 31,
  IEHP_SKCV_SLIP_TRILINEAR = 33,
  IEHP_SKCV_COUNT = 34
};
// Components, in record order.
enum { HINGE_FX = 0, HINGE_FY, HINGE_FZ, HINGE_MX, HINGE_MY, HINGE_MZ, HINGE_NCOMP };
// Where a component has its hinge.
enum { HINGE_LOC_I = 0, HINGE_LOC_J = 1, HINGE_LOC_BOTH = 2 };

// The alphas of a curve: a1 (after the first break), a2 (after the second),
// ay (the secant to the yield point), each a ratio to the initial
// stiffness, for the positive, then the negative direction.
enum { ALPHA_A1P = 0, ALPHA_A2P, ALPHA_AYP, ALPHA_A1M, ALPHA_A2M, ALPHA_AYM };

// The multi-linear part of a pushover skeleton curve. The arrays of six
// hold points 1, 2, 3 of the positive direction, then of the negative;
// point 1 is the first break (cracking), point 2 the yield point.
struct T_PHGT_MULT {
  int nPmType = 0;          // 0 symmetric, 1 asymmetric (slip curves: 0 both, 1 tension, 2 compression)
  int nAlphaInput = 0;      // 0 preferences, 1 user, 2 user with the AIJ formula, 3 preferences with it
  double dAlpha[6] = {};    // a1+, a2+, ay+, a1-, a2-, ay-
  int nSpanRatioType = 1;   // nonzero automatic, 0 user
  double dSpanRatio = 0.0;
  double dForceP[6] = {};   // strengths of Fx, Fy, Fz
  double dAxialD[6] = {};   // axial deformations (Fx, moment-rotation definition)
  double dShearD[6] = {};   // shear deformations
  double dMomentP[6] = {};  // strengths of Mx, My, Mz
  double dRotD[6] = {};     // rotations (moment-rotation definition)
  double dCurvD[6] = {};    // curvatures (the other definitions), 1/L
  double dGapP = 0.0, dGapM = 0.0;
  DB_RECORD(T_PHGT_MULT)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("pmType", s.nPmType);
    v("alphaInput", s.nAlphaInput);
    v("alpha", s.dAlpha);
    v("spanRatioType", s.nSpanRatioType);
    v("spanRatio", s.dSpanRatio);
    v("forceP", s.dForceP, DBU_FORCE);
    v("axialD", s.dAxialD, DBU_LENGTH);
    v("shearD", s.dShearD, DBU_LENGTH);
    v("momentP", s.dMomentP, DBU_MOMENT);
    v("rotD", s.dRotD, DBU_ROTATION);
    v("curvD", s.dCurvD);
    v("gapP", s.dGapP, DBU_LENGTH);
    v("gapM", s.dGapM, DBU_LENGTH);
  }
};

// The FEMA part of a skeleton curve: force ratios F/FY and deformation
// ratios D/DY at -E, -D, -C, -B, A, B, C, D, E, the yield strengths and
// the acceptance limits IO+, IO-, LS+, LS-, CP+, CP- (in D/DY).
enum { FEMA_ME = 0, FEMA_MD, FEMA_MC, FEMA_MB, FEMA_A, FEMA_B, FEMA_C, FEMA_D, FEMA_E, FEMA_NPOINT };
struct T_PHGT_FEMA {
  int nPmSym = 1;            // +/- symmetric
  int nUserDefined = 0;
  double dDDY[9] = {};
  double dFFY[9] = {};
  double dFYForce[2] = {};   // +, - of a force component
  double dFYMoment[2] = {};  // +, - of a moment component
  int nUserDY = 0;
  double dDYAxial[2] = {};
  double dDYShear[2] = {};
  double dDYMoment[2] = {};
  double dAccept[6] = {};
  DB_RECORD(T_PHGT_FEMA)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("pmSym", s.nPmSym);
    v("userDefined", s.nUserDefined);
    v("ddy", s.dDDY);
    v("ffy", s.dFFY);
    v("fyForce", s.dFYForce, DBU_FORCE);
    v("fyMoment", s.dFYMoment, DBU_MOMENT);
    v("userDY", s.nUserDY);
    v("dyAxial", s.dDYAxial, DBU_LENGTH);
    v("dyShear", s.dDYShear, DBU_LENGTH);
    v("dyMoment", s.dDYMoment, DBU_ROTATION);
    v("accept", s.dAccept);
  }
};

// Initial stiffness codes.
enum { HINGE_K_6EI = 0, HINGE_K_3EI, HINGE_K_2EI, HINGE_K_USER, HINGE_K_ELASTIC };
// User initial stiffnesses: triples (axial, shear, moment) for the
// moment-rotation definition, for the other definitions, for truss and
// general elements, and three further triples.
struct DBHingeStiffUnits {
  static const int unit[18];
};

// One component's curve at one end.
struct T_PHGT_SKCV {
  T_PHGT_MULT mult;
  T_PHGT_FEMA fema;
  int nInitStiff = HINGE_K_ELASTIC;
  double dStiff[18] = {};
  DB_RECORD(T_PHGT_SKCV)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("mult", s.mult);
    v("fema", s.fema);
    v("initStiff", s.nInitStiff);
    v("stiff", s.dStiff, DBHingeStiffUnits::unit);
  }
};

// The yield moments of one end at zero axial force: for My, then Mz,
// M1(+), M2(+), M1(-), M2(-) (1 the first break, 2 the yield point).
struct T_PHGT_YLDP {
  double dMy[4] = {};
  double dMz[4] = {};
  DB_RECORD(T_PHGT_YLDP)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("my", s.dMy, DBU_MOMENT);
    v("mz", s.dMz, DBU_MOMENT);
  }
};
// The yield surface of a PMM hinge: M/Mp + (N/Ny)^2 = 1 about each axis.
struct T_PHGT_YLDS {
  int nInput = 0;             // 0 automatic, 1 user
  int nReserve = 0;
  T_PHGT_YLDP yldI, yldJ;
  double dNy[2] = {};         // axial yield force in tension, in compression
  DB_RECORD(T_PHGT_YLDS)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("input", s.nInput);
    v("reserve", s.nReserve);
    v("yieldI", s.yldI);
    v("yieldJ", s.yldJ);
    v("ny", s.dNy, DBU_FORCE);
  }
};

// The wall block: cell counts, the concrete curve and the three parts.
struct T_PHGT_WALL_CONC {
  int nInput = 0;  // 0 automatic, else user
  double dFck = 0.0, dEps0 = 0.0, dFtk = 0.0, dEps2 = 0.0;
  double dCL[10] = {};
  DB_RECORD(T_PHGT_WALL_CONC)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("input", s.nInput);
    v("fck", s.dFck, DBU_STRESS);
    v("eps0", s.dEps0);
    v("ftk", s.dFtk, DBU_STRESS);
    v("eps2", s.dEps2);
    v("limits", s.dCL);
  }
};
struct T_PHGT_WALL_STL {
  int nInput = 0;
  double dFyV = 0.0, dEV = 0.0, dAV = 0.0, dFyH = 0.0, dEH = 0.0, dAH = 0.0;
  double dCL[10] = {};
  DB_RECORD(T_PHGT_WALL_STL)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("input", s.nInput);
    v("fyV", s.dFyV, DBU_STRESS);
    v("eV", s.dEV, DBU_STRESS);
    v("aV", s.dAV, DBU_AREA);
    v("fyH", s.dFyH, DBU_STRESS);
    v("eH", s.dEH, DBU_STRESS);
    v("aH", s.dAH, DBU_AREA);
    v("limits", s.dCL);
  }
};
struct T_PHGT_WALL_SHR {
  int nInput = 0;
  double dTau1 = 0.0, dTau2 = 0.0, dGamma1 = 0.0, dGamma2 = 0.0;
  int nSecond = 0;  // 0: no second branch
  double dG1 = 0.0, dG2 = 0.0;
  double dCL[10] = {};
  DB_RECORD(T_PHGT_WALL_SHR)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("input", s.nInput);
    v("tau1", s.dTau1, DBU_STRESS);
    v("tau2", s.dTau2, DBU_STRESS);
    v("gamma1", s.dGamma1);
    v("gamma2", s.dGamma2);
    v("second", s.nSecond);
    v("g1", s.dG1, DBU_STRESS);
    v("g2", s.dG2, DBU_STRESS);
    v("limits", s.dCL);
  }
};
struct T_PHGT_WALL {
  int nVerCell = 0, nHorCell = 0;
  int nConcCurve = 0;
  T_PHGT_WALL_CONC conc;
  T_PHGT_WALL_STL stl;
  T_PHGT_WALL_SHR shr;
  DB_RECORD(T_PHGT_WALL)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("verCells", s.nVerCell);
    v("horCells", s.nHorCell);
    v("concCurve", s.nConcCurve);
    v("concrete", s.conc);
    v("steel", s.stl);
    v("shear", s.shr);
  }
};
typedef T_PHGT_YLDP T_IEHP_YLDP;
typedef T_PHGT_YLDS T_IEHP_YLDS;
typedef T_PHGT_WALL_CONC T_IEHP_WALL_CONC;
typedef T_PHGT_WALL_STL T_IEHP_WALL_STL;
typedef T_PHGT_WALL_SHR T_IEHP_WALL_SHR;
typedef T_PHGT_WALL T_IEHP_WALL;

// A pushover hinge type.
struct T_PHGT_D {
  CString strName;
  CString strDesc;
  int nElemType = PHGT_MEMB_BC;
  int nMatl = PHGT_MATL_RC;
  int nDef = 0;            // 0 M-theta, 1 M-phi over a hinge length, 2 M-phi distributed
  int nInteract = 0;       // 0 none, 1 PMM
  int nActive[6] = {};
  int nLoc[6] = {};
  int nReserve[6] = {};
  int nSkel[6] = {};       // EN_PHGT_SKCV
  int nInput[6] = {};      // 0 automatic, 1 user
  int nIJSym[6] = {};
  int nInputType[6] = {};  // 0 P-alpha, 1 P-deformation
  T_PHGT_SKCV skcvI[6];
  T_PHGT_SKCV skcvJ[6];
  T_PHGT_YLDS ylds;
  T_PHGT_WALL wall;
  DB_RECORD(T_PHGT_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("desc", s.strDesc);
    v("elemType", s.nElemType);
    v("material", s.nMatl);
    v("definition", s.nDef);
    v("interaction", s.nInteract);
    v("active", s.nActive);
    v("location", s.nLoc);
    v("reserve", s.nReserve);
    v("skeleton", s.nSkel);
    v("input", s.nInput);
    v("ijSym", s.nIJSym);
    v("inputType", s.nInputType);
    v("curvesI", s.skcvI);
    v("curvesJ", s.skcvJ);
    v("yieldSurface", s.ylds);
    v("wall", s.wall);
  }
};

// One multi-linear curve of a time-history component. The arrays of eight
// hold points 1 to 4 of the positive direction, then of the negative.
struct T_IEHP_MULT {
  int nPmType = 0;
  int nAlphaInput = 0;
  double dAlpha[6] = {};
  double dForceP[8] = {};
  double dAxialD[8] = {};
  double dShearD[8] = {};
  double dMomentP[8] = {};
  double dRotD[8] = {};
  double dCurvD[8] = {};
  int nInitStiff = HINGE_K_ELASTIC;
  double dStiff[18] = {};
  double dGapP = 0.0, dGapM = 0.0;
  DB_RECORD(T_IEHP_MULT)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("pmType", s.nPmType);
    v("alphaInput", s.nAlphaInput);
    v("alpha", s.dAlpha);
    v("forceP", s.dForceP, DBU_FORCE);
    v("axialD", s.dAxialD, DBU_LENGTH);
    v("shearD", s.dShearD, DBU_LENGTH);
    v("momentP", s.dMomentP, DBU_MOMENT);
    v("rotD", s.dRotD, DBU_ROTATION);
    v("curvD", s.dCurvD);
    v("initStiff", s.nInitStiff);
    v("stiff", s.dStiff, DBHingeStiffUnits::unit);
    v("gapP", s.dGapP, DBU_LENGTH);
    v("gapM", s.dGapM, DBU_LENGTH);
  }
};

// A time-history hinge type.
struct T_IEHP_D {
  int nReserve0 = 0;
  CString strName;
  CString strDesc;
  int nElemType = PHGT_MEMB_BC;
  int nMatl = PHGT_MATL_RC;
  int nDef = 0;
  int nInteract = 0;       // 0 none, 1 P-M, 2 P-M-M
  int nActive[6] = {};
  int nLoc[6] = {};
  int nReserve[6] = {};
  int nHyst[6] = {};       // EN_IEHP_SKCV
  int nInput[6] = {};
  int nInputType[6] = {};
  int nIJSym[6] = {};
  T_IEHP_MULT multI[6];
  T_IEHP_MULT multJ[6];
  T_IEHP_YLDS ylds;
  T_IEHP_WALL wall;
  DB_RECORD(T_IEHP_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("reserve0", s.nReserve0);
    v("name", s.strName);
    v("desc", s.strDesc);
    v("elemType", s.nElemType);
    v("material", s.nMatl);
    v("definition", s.nDef);
    v("interaction", s.nInteract);
    v("active", s.nActive);
    v("location", s.nLoc);
    v("reserve", s.nReserve);
    v("hysteresis", s.nHyst);
    v("input", s.nInput);
    v("inputType", s.nInputType);
    v("ijSym", s.nIJSym);
    v("curvesI", s.multI);
    v("curvesJ", s.multJ);
    v("yieldSurface", s.ylds);
    v("wall", s.wall);
  }
};

// A hinge assignment: the element type, the member parts of one physical
// member (the first stands for the member) and the hinge type. The tag
// keeps the pushover and time-history records apart as types.
template <int Tag>
struct TDBHingeAssign {
  int nElemType = PHGT_MEMB_BC;
  int nReserve = 0;
  CArray<UINT> aPrelK;
  UINT nHingeTypeK = 0;
  DB_RECORD(TDBHingeAssign)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("elemType", s.nElemType);
    v("reserve", s.nReserve);
    v("parts", s.aPrelK);
    v("hingeType", s.nHingeTypeK);
  }
};
typedef TDBHingeAssign<1> T_PHGE_D;
typedef TDBHingeAssign<2> T_IEHE_D;

// The alpha preferences of one element type, material and component.
template <int Tag>
struct TDBHingeAlphaPref {
  int nElemType = PHGT_MEMB_BC;
  int nMatl = PHGT_MATL_RC;
  int nComp = HINGE_MY;
  double dAlpha[6] = {};   // a1+, a2+, ay+, a1-, a2-, ay-
  DB_RECORD(TDBHingeAlphaPref)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("elemType", s.nElemType);
    v("material", s.nMatl);
    v("component", s.nComp);
    v("alpha", s.dAlpha);
  }
};
typedef TDBHingeAlphaPref<1> T_POPF_D;
typedef TDBHingeAlphaPref<2> T_THPF_D;

// The parts an assignment names.
template <class Rec>
struct DBHingeParts {
  template <class F>
  static void Each(const Rec& r, F f) {
    for (UINT k : r.aPrelK) f(k);
  }
};

extern template class CClassT<T_PHGT_D>;
extern template class CClassT<T_IEHP_D>;
extern template class CClassT<T_POPF_D>;
extern template class CClassT<T_THPF_D>;
extern template class CClassT<T_PHGE_D, DBKeyIndex<T_PHGE_D, DBHingeParts<T_PHGE_D>>>;
extern template class CClassT<T_IEHE_D, DBKeyIndex<T_IEHE_D, DBHingeParts<T_IEHE_D>>>;

// The hinge types of one analysis.
template <class Rec>
class CClassHingeTypeT : public CClassT<Rec> {
 public:
  // Keys of the hinge types of an element type, ascending; returns the
  // count.
  int GetKeyList(int nElemType, CArray<UINT>& keys) const {
    keys.RemoveAll();
    for (const auto& kv : this->GetRecords())
      if (kv.second.nElemType == nElemType) keys.Add(kv.first);
    return keys.GetSize();
  }
  using CClassT<Rec>::GetKeyList;
  // The first hinge type of that name (exact comparison); 0 when none.
  UINT GetKey(const CString& name) const {
    return this->FindKey([&](const Rec& r) { return r.strName == name; });
  }
  // The yield moments of a yield surface at zero axial force, at end
  // nEnd (0 I, 1 J): pos = (My, Mz) positive, neg = (My, Mz) negative;
  // nPoint 1 the yield point, 0 the first break. FALSE for another end.
  static BOOL CalcMY0ForYieldSurface(const T_PHGT_YLDS& ylds, int nEnd, double pos[2], double neg[2], int nPoint);
  // The yield moment left at axial force N of a surface M/Mp + (N/Ny)^2 =
  // 1: Mp (1 - (N/Ny)^2), 0 once |N| reaches Ny (Ny the yield force of
  // N's sign).
  static double ReducedYieldMoment(double dMp, double dN, double dNy);
  // Wall hinges (DBWallHinge.h): the concrete part's strains and limits by
  // the code rule of curve 1, and the shear part from the concrete.
  static void FillStrain_WallConc_China(T_PHGT_WALL& wall, double dE);
  static BOOL CalcShearWithConc(int nSecond, double dFck, double dFtk, double dE, double dPoisson,
                                T_PHGT_WALL_SHR& shr);

 protected:
  // A hinge type that assignments name keeps its element type.
  std::string CheckRefs(UINT nKey, const Rec& rec, const CDBTxn* pTxn) const override;
  bool SameRefs(UINT nKey, const Rec& a, const Rec& b) const override {
    return a.nElemType == b.nElemType && CClassT<Rec>::SameRefs(nKey, a, b);
  }
};

class CClassPhgt : public CClassHingeTypeT<T_PHGT_D> {
  DB_CLASS_IDENTITY(PHGT, "phgt", 111)
};
class CClassIehp : public CClassHingeTypeT<T_IEHP_D> {
  DB_CLASS_IDENTITY(IEHP, "iehp", 114)
 public:
  // Whether a hysteresis model has a bilinear (trilinear) skeleton.
  static BOOL IsBilinear(int nHyst);
  static BOOL IsTrilinear(int nHyst);
};

// The assignments of one analysis (PropClass: its hinge types).
template <class Rec, class PropClass>
class CClassHingeAssignT : public CClassT<Rec, DBKeyIndex<Rec, DBHingeParts<Rec>>> {
  using Base = CClassT<Rec, DBKeyIndex<Rec, DBHingeParts<Rec>>>;

 public:
  using PropRec = std::remove_cvref_t<decltype(*std::declval<PropClass>().Find(0))>;
  using Base::GetKeyList;
  // Keys of the assignments of an element type, ascending.
  int GetKeyList(int nElemType, CArray<UINT>& keys) const;
  // The assignments of beam-column and truss elements (nWall 0) or of walls
  // (nWall 1), ordered by story (level, from the lowest), then physical
  // member, then key: stories gets each one's story key, keys the keys,
  // recs the records. Returns the count.
  int GetSortedKeyListByStorMemb(CArray<UINT>& stories, CArray<UINT>& keys, CArray<Rec>& recs, int nWall) const;
  // The physical member of an assignment (its first part's); 0 when none.
  UINT GetAssignedPMembK(UINT nKey) const;
  // The assignments naming a part, ascending.
  std::vector<UINT> GetKeysOfPrel(UINT nPrelK) const { return this->GetIndex().KeysNaming(nPrelK); }
  // The assignment of a physical member (the first naming one of its
  // parts); 0 when none.
  UINT GetKeyOfPMemb(UINT nPMembK) const;

  // One transaction: each physical member gets an assignment of the
  // element type and hinge type that lists all its parts, added under a
  // new key, or replacing its assignment (MFD then MFS, same key).
  // Refused: no members, a member twice, a member without parts, a hinge
  // type that does not exist or is of another element type.
  template <class A>
  BOOL TR_Add_Replace(int nElemType, UINT nHingeTypeK, const CArray<UINT, A>& pmembKeys) {
    return AddReplace(nElemType, nHingeTypeK, pmembKeys.vec());
  }
  BOOL AddReplace(int nElemType, UINT nHingeTypeK, const std::vector<UINT>& pmembKeys);
  // One transaction: a new hinge type (the record, under the next key of
  // its table, its name made unique) and the assignment naming it. The
  // hinge type the assignment leaves stays, with its other assignments.
  BOOL ModifyWithNewProp(UINT nKey, const PropRec& prop);

  // Drops deleted parts from the assignments naming them (MFD then MFS),
  // deleting those left with no part. Called once per transaction that
  // deletes parts, after the other part cascades.
  void CascadePartDeletion(const std::vector<UINT>& parts, CDBTxn& txn);

  DBReferrer ReferrerOf(int nClassID, const std::vector<UINT>& keys, const CDBTxn& txn) const override;

 protected:
  std::span<const DBRef<Rec>> References() const override;
  std::string CheckRefs(UINT nKey, const Rec& rec, const CDBTxn* pTxn) const override;
  bool SameRefs(UINT nKey, const Rec& a, const Rec& b) const override;
};

extern template class CClassHingeTypeT<T_PHGT_D>;
extern template class CClassHingeTypeT<T_IEHP_D>;
extern template class CClassHingeAssignT<T_PHGE_D, CClassPhgt>;
extern template class CClassHingeAssignT<T_IEHE_D, CClassIehp>;

class CClassPhge : public CClassHingeAssignT<T_PHGE_D, CClassPhgt> {
  DB_CLASS_IDENTITY(PHGE, "phge", 112)
 public:
  BOOL TR_ModifyWithNewPhgt(UINT nKey, const T_PHGT_D& prop) { return ModifyWithNewProp(nKey, prop); }
};
class CClassIehe : public CClassHingeAssignT<T_IEHE_D, CClassIehp> {
  DB_CLASS_IDENTITY(IEHE, "iehe", 115)
 public:
  BOOL TR_ModifyWithNewIehp(UINT nKey, const T_IEHP_D& prop) { return ModifyWithNewProp(nKey, prop); }
};

// The alpha preferences of one analysis.
template <class Rec>
class CClassHingePrefT : public CClassT<Rec> {
 public:
  // The alphas for an element type, material and component: the stored
  // preference when there is one, else the built-in defaults
  // (DBHingeDefaultAlpha). Writes them into the curve; TRUE when stored.
  template <class Curve>
  BOOL SetAlphaFromPreference(int nElemType, int nMatl, int nComp, Curve& curve) const {
    double a[6];
    const BOOL bStored = GetAlpha(nElemType, nMatl, nComp, a);
    for (int i = 0; i < 6; ++i) curve.dAlpha[i] = a[i];
    return bStored;
  }
  BOOL GetAlpha(int nElemType, int nMatl, int nComp, double a[6]) const;
};
extern template class CClassHingePrefT<T_POPF_D>;
extern template class CClassHingePrefT<T_THPF_D>;

class CClassPopf : public CClassHingePrefT<T_POPF_D> {
  DB_CLASS_IDENTITY(POPF, "popf", 113)
};
class CClassThpf : public CClassHingePrefT<T_THPF_D> {
  DB_CLASS_IDENTITY(THPF, "thpf", 116)
};

// The built-in alphas (a1+, a2+, ay+, a1-, a2-, ay-) of a material and
// component: the curve stays on the initial stiffness up to yield (a1 = ay
// = 1), then hardens by 1 % (concrete) or 2 % (steel, masonry).
void DBHingeDefaultAlpha(int nElemType, int nMatl, int nComp, double a[6]);

// The cascade of a transaction deleting parts (its DEL steps of member
// parts): every hinge-assignment table in turn.
void DBHingeCascadePartDeletion(DB_CDataBase& db, CDBTxn& txn);

DB_DATA_WRAPPER(Phgt, T_PHGT_D)
DB_DATA_WRAPPER(Phge, T_PHGE_D)
DB_DATA_WRAPPER(Popf, T_POPF_D)
DB_DATA_WRAPPER(Iehp, T_IEHP_D)
DB_DATA_WRAPPER(Iehe, T_IEHE_D)
DB_DATA_WRAPPER(Thpf, T_THPF_D)
