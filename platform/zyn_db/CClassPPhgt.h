// Result hinges: one record per plastic hinge of the analysed model (a
// member end, or a position along the member, carrying a hinge of an
// assignment), pushover hinges in "pphgt", time-history hinges in "piehp".
// The cases' hinge values (CPostHinges.h) name a hinge by its member and
// location; the records say what the hinge is: its type, its property's
// points and where it stands.
#pragma once

#include <span>
#include <vector>

#include "CArray.h"
#include "CClassPostT.h"

// Hinge kinds of a result hinge.
enum { PHINGE_M_THETA = 0, PHINGE_M_PHI = 1, PHINGE_TRUSS = 2 };
// Skeleton families: the FEMA curve, or a multi-linear curve.
enum { PHINGE_FEMA = 0, PHINGE_MULTI = 1 };
// Element types of the state counts: beam, column, brace (a brace member
// whose hinge bends), truss (a truss hinge).
enum { PHINGE_BEAM = 0, PHINGE_COLUMN = 1, PHINGE_BRACE = 2, PHINGE_TRUSS_ELEM = 3, PHINGE_NELEM = 4 };
// Member kinds the result services select by (the member's type): beams
// (201, 204, 205), columns (101), braces (206).
enum { PHINGE_KIND_BEAM = 0, PHINGE_KIND_COLUMN = 1, PHINGE_KIND_BRACE = 2 };

// The index of point k (0..2) of side s (0 positive, 1 negative) of
// component c in the point arrays.
constexpr int DBHingePoint(int c, int s, int k) { return 6 * c + 3 * s + k; }

struct DBHingePointUnits {
  static const int force[36];   // P: forces for Fx..Fz, moments for Mx..Mz
  static const int deform[36];  // D: lengths for Fx..Fz, rotations for Mx..Mz
};

template <int Tag>
struct TDBPostHinge {
  UINT nMembK = 0;        // the post member
  int nLoc = 0;           // 0 I end, 1 J end; an M-phi hinge its position number
  int nHingeType = PHINGE_M_THETA;
  int nModel = PHINGE_FEMA;
  CString strProp;        // the hinge type's name
  int nComp[6] = {};      // nonzero: the component is assigned (Dx, Dy, Dz, Rx, Ry, Rz)
  UINT nStorK = 0;        // the member's story
  int nElemType = PHINGE_BEAM;
  // Points 1 to 3 of each component and side (DBHingePoint; the negative
  // side's negative); nPoints the
  // number the curve has (FEMA: DY, C, E; bilinear: the yield point;
  // trilinear: the first break and the yield point), the rest 0.
  int nPoints[6] = {};
  int nYield[6] = {};     // which point is the yield point: 0 (FEMA DY, bilinear) or 1 (trilinear)
  double dP[36] = {};
  double dD[36] = {};
  DB_RECORD(TDBPostHinge)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("memb", s.nMembK);
    v("loc", s.nLoc);
    v("hingeType", s.nHingeType);
    v("model", s.nModel);
    v("prop", s.strProp);
    v("comps", s.nComp);
    v("story", s.nStorK);
    v("elemType", s.nElemType);
    v("points", s.nPoints);
    v("yield", s.nYield);
    v("p", s.dP, DBHingePointUnits::force);
    v("d", s.dD, DBHingePointUnits::deform);
  }
  // The yield deformation of component c on side s (positive for either
  // side; 0 without one): DY of a FEMA curve, D1 of a bilinear, D2 of a
  // trilinear curve.
  double YieldDeform(int c, int s) const {
    if (nYield[c] >= nPoints[c]) return 0.0;
    const double d = dD[DBHingePoint(c, s, nYield[c])];
    return d < 0 ? -d : d;
  }
};
typedef TDBPostHinge<1> T_PPHGT_D;
typedef TDBPostHinge<2> T_PIEHP_D;

DB_POST_COMPILED_ONCE(T_PPHGT_D)
DB_POST_COMPILED_ONCE(T_PIEHP_D)

// The hinge records of one analysis.
template <class Rec>
class CClassPostHingeT : public CClassPostT<Rec> {
 public:
  // Keeps in membKeys the members of the member types given (the types of
  // T_PMEMB_D, e.g. 101 columns) that carry hinges, in their order, each
  // once; all such members when types is empty. Returns their number.
  template <class A, class B>
  int GetAssignedMembList(const CArray<int, A>& types, CArray<UINT, B>& membKeys) const {
    std::vector<UINT> keys;
    AssignedMembers(types.vec(), keys);
    membKeys.RemoveAll();
    for (UINT k : keys) membKeys.Add(k);
    return membKeys.GetSize();
  }
  // The number of hinge values the readers give for stories, members and
  // a selector (-1 every hinge, 0..5 the hinges with that component): one
  // per hinge and assigned component (per hinge with -1).
  template <class A, class B>
  int GetFilteredHingeCount(const CArray<UINT, A>& stories, const CArray<UINT, B>& membs, int nSelector) const {
    return FilteredCount(stories.vec(), membs.vec(), nSelector);
  }
  // The hinge of a member at a location; 0 when none.
  UINT FindHinge(UINT nMembK, int nLoc) const;
  // The hinges of the members given (all when empty) in the stories given
  // (all when empty), in key order.
  std::vector<UINT> Filtered(const std::vector<UINT>& stories, const std::vector<UINT>& membs) const;
  // The same hinges' records, in key order (valid while the table is
  // unchanged).
  std::vector<const Rec*> FilteredRecords(const std::vector<UINT>& stories, const std::vector<UINT>& membs) const;

 protected:
  std::span<const DBRef<Rec>> References() const override;

 private:
  void AssignedMembers(const std::vector<int>& types, std::vector<UINT>& out) const;
  template <class Take>
  void ForEachFiltered(const std::vector<UINT>& stories, const std::vector<UINT>& membs, Take take) const;
  int FilteredCount(const std::vector<UINT>& stories, const std::vector<UINT>& membs, int nSelector) const;
};

extern template class CClassPostHingeT<T_PPHGT_D>;
extern template class CClassPostHingeT<T_PIEHP_D>;

class CClassPPhgt : public CClassPostHingeT<T_PPHGT_D> {
  DB_CLASS_IDENTITY(PPHGT, "pphgt", 148)
};
class CClassPIehp : public CClassPostHingeT<T_PIEHP_D> {
  DB_CLASS_IDENTITY(PIEHP, "piehp", 149)
};

DB_DATA_WRAPPER(PPhgt, T_PPHGT_D)
DB_DATA_WRAPPER(PIehp, T_PIEHP_D)

// The same hinge as a record of the other table.
template <int To, int From>
TDBPostHinge<To> DBHingeAs(const TDBPostHinge<From>& r) {
  TDBPostHinge<To> o;
  o.nMembK = r.nMembK;
  o.nLoc = r.nLoc;
  o.nHingeType = r.nHingeType;
  o.nModel = r.nModel;
  o.strProp = r.strProp;
  o.nStorK = r.nStorK;
  o.nElemType = r.nElemType;
  for (int c = 0; c < 6; ++c) {
    o.nComp[c] = r.nComp[c];
    o.nPoints[c] = r.nPoints[c];
    o.nYield[c] = r.nYield[c];
  }
  for (int i = 0; i < 36; ++i) {
    o.dP[i] = r.dP[i];
    o.dD[i] = r.dD[i];
  }
  return o;
}
