#include "DesignForces.h"
#include "ToolMain.h"
#include "ToolRounding.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CClassDesignParams.h"
#include "CClassLfbm.h"
#include "CClassLfcw.h"
#include "CClassLfeg.h"
#include "CClassLffd.h"
#include "CClassMemb.h"
#include "CClassPNode.h"
#include "CClassPWall.h"
#include "CClassPont.h"
#include "CClassSpts.h"
#include "CClassPrel.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "zyn_post.h"

namespace {

// Nine stations of six components: N, Vy, Vz, T, My, Mz.
struct Stations {
  double v[9][6] = {};
};
enum { N = 0, VY = 1, VZ = 2, T = 3, MY = 4 };

void FromSegments(const T_STRG_D& s, Stations& out) {
  for (int k = 0; k < 8; ++k)
    for (int c = 0; c < 6; ++c) out.v[k][c] = s.dSeg[k][c];
  for (int c = 0; c < 6; ++c) out.v[8][c] = s.dSeg[7][6 + c];
}

template <class Rec>
void FromStations(const Rec& r, Stations& out) {
  for (int k = 0; k < 9; ++k)
    for (int c = 0; c < 6; ++c) out.v[k][c] = r.dSta[k][c];
}

// One image (0 maximum, 1 minimum, 2 envelope) of the selected
// combination for the member, by the reader its type and force form name.
template <class Rec, class Reader, class Into>
bool ReadInto(CPostCtrl& post, Reader reader, UINT nKey, int nImage, Into into, Stations& out) {
  Rec r, *q[3] = {};
  q[nImage] = &r;
  if (!(post.*reader)(nKey, q[0], q[1], q[2], 0)) return false;
  into(r, out);
  return true;
}

bool ReadImage(CPostCtrl& post, UINT nMemb, const T_PMEMB_D& m, UINT nWallKey, int nImage, Stations& out) {
  if (m.nType == 204) return ReadInto<T_MBWG_D>(post, &CPostCtrl::GetStwt, nWallKey, nImage, FromStations<T_MBWG_D>, out);
  if (m.nType == 210) return ReadInto<T_STRG_D>(post, &CPostCtrl::GetMbwg, nWallKey, nImage, FromSegments, out);
  if (m.nForceForm) return ReadInto<T_MBCG_D>(post, &CPostCtrl::GetMbcg, nMemb, nImage, FromStations<T_MBCG_D>, out);
  return ReadInto<T_STRG_D>(post, &CPostCtrl::GetMbgd, nMemb, nImage, FromSegments, out);
}

struct Lateral {
  bool bQuake = false, bWind = false, bAllOne = true;
};

void Classify(const CClassPLcom& lcom, const CClassPStld& stld, const T_PLCOM_D& c, Lateral& l, int nDepth) {
  if (nDepth > 64) return;  // the loader refuses cycles; this only bounds a changed database
  for (const T_PLCOM_COMP& k : c.aComp) {
    if (k.dFactor != 1.0) l.bAllOne = false;
    if (T_PLCOM_D::IsCombKind(k.nKind)) {
      if (const T_PLCOM_D* p = lcom.Find(k.nKey)) Classify(lcom, stld, *p, l, nDepth + 1);
    } else if (k.nKind == 1) {
      const T_PSTLD_D* s = stld.Find(k.nKey);
      const CString type = s ? s->strType : CString();
      if (type == "E" || type == "EV") l.bQuake = true;
      if (type == "W") l.bWind = true;
    } else if (k.nKind == 4 || k.nKind == 5 || k.nKind == 28 || k.nKind == 29) {
      l.bQuake = true;  // a spectrum or a time history
    }
  }
}

}  // namespace

bool ZynIsQuakeComb(CDataBase* pPost, UINT nComb) {
  const CClassPLcom* lcom = pPost ? pPost->Get<CClassPLcom>() : nullptr;
  const CClassPStld* stld = pPost ? pPost->Get<CClassPStld>() : nullptr;
  const T_PLCOM_D* c = lcom ? lcom->Find(nComb) : nullptr;
  if (!c || !stld) return false;
  Lateral l;
  Classify(*lcom, *stld, *c, l, 0);
  return l.bQuake;
}

namespace {

int KindCode(const Lateral& l) {
  if (l.bAllOne && !l.bQuake && !l.bWind) return 1;
  return l.bQuake ? 13 : l.bWind ? 12 : 11;
}

// A factor of grades 1, 2, 3 (1.0 without a grade).
double ByGrade(int nGrade, const double (&eta)[3]) { return nGrade >= 1 && nGrade <= 3 ? eta[nGrade - 1] : 1.0; }
constexpr double kEtaVb[3] = {1.3, 1.2, 1.1};  // beams' shears
constexpr double kEtaC[3] = {1.4, 1.2, 1.1};   // columns' moments and shears
constexpr double kEtaVw[3] = {1.6, 1.4, 1.2};  // walls' shears

// eta_vb of the structural seismic grade of the member's material.
double ShearFactor(CDataBase* pModel, UINT nMembNo, const CString& strMatl) {
  return ByGrade(ZynSeismicGrade(pModel, nMembNo, strMatl), kEtaVb);
}

// A factor of the design parameters: one not above 0 (a record left at its
// initial 0) changes nothing.
double Factor(double d) { return d > 0 ? d : 1.0; }

// The design parameters that scale a member's design forces, each 1 where
// none applies: the torsion reduction (TRFT), the beam force-adjustment
// factor on moments and shears, and the column and wall factors (both
// tables multiplied) on the axial force, the moments and the shears they
// name. The redistribution of a concrete beam's gravity moments (MRFT)
// acts before the combination's shares are added (BeamRecords below).
struct ForceFactors {
  double dRedistribute = 1, dTorsion = 1, dAxial = 1, dMoment = 1, dShear = 1;
  bool Any() const { return dTorsion != 1 || dAxial != 1 || dMoment != 1 || dShear != 1; }
};

template <class Rec>
void AddColumnFactor(const Rec* r, ForceFactors& f) {
  if (!r) return;
  const double d = Factor(r->dFactor);
  if (r->nAll || r->nAxial) f.dAxial *= d;
  if (r->nAll || r->nMoment) f.dMoment *= d;
  if (r->nAll || r->nShear) f.dShear *= d;
}

ForceFactors FactorsOf(CDataBase* pModel, UINT nMemb, const T_PMEMB_D& m) {
  ForceFactors f;
  if (m.nType == 101 || m.nType == 209) {
    AddColumnFactor(ZynFirstPartRecord<CClassLfcw>(pModel, nMemb), f);
    AddColumnFactor(ZynFirstPartRecord<CClassLffd>(pModel, nMemb), f);
    return f;
  }
  if (m.nType != 201 && m.nType != 204 && m.nType != 205) return f;
  if (const T_LFBM_D* r = ZynFirstPartRecord<CClassLfbm>(pModel, nMemb)) f.dMoment = f.dShear = Factor(r->dFactor);
  if ((m.nType == 201 || m.nType == 205) && m.strMatlType == "C") {
    if (const T_MRFT_D* r = ZynFirstPartRecord<CClassMrft>(pModel, nMemb)) f.dRedistribute = Factor(r->dFactor);
    if (const T_TRFT_D* r = ZynFirstPartRecord<CClassTrft>(pModel, nMemb)) f.dTorsion = Factor(r->dFactor);
  }
  return f;
}

// The factors applied to a record made (and checked) from the analysis
// forces: N, the moments M1, M2 and the shears of every position and the
// torsion; a column-form record's end shears V1, V2 follow their
// positions.
void ApplyFactors(const ForceFactors& f, T_PDSGN_D& r) {
  for (int k = 0; k < r.aPos.GetSize(); ++k) {
    T_PDSGN_POS& p = r.aPos[k];
    p.dN *= f.dAxial;
    p.dT *= f.dTorsion;
    p.dVy *= f.dShear;
    p.dVz *= f.dShear;
    p.dM1 *= f.dMoment;
    p.dM2 *= f.dMoment;
  }
}

// Applies the factors to a record checked against the analysis forces and
// checks the result: every value its factors times the checked one and
// finite; empty when it holds.
std::string Adjusted(const ForceFactors& f, T_PDSGN_D& r) {
  const T_PDSGN_D before = r;
  ApplyFactors(f, r);
  for (int k = 0; k < r.aPos.GetSize(); ++k) {
    const T_PDSGN_POS &a = r.aPos[k], &b = before.aPos[k];
    if (a.dN != b.dN * f.dAxial || a.dT != b.dT * f.dTorsion || a.dVy != b.dVy * f.dShear ||
        a.dVz != b.dVz * f.dShear || a.dM1 != b.dM1 * f.dMoment || a.dM2 != b.dM2 * f.dMoment ||
        !std::isfinite(a.dM1 + a.dM2 + a.dN + a.dT + a.dVy + a.dVz))
      return "position " + std::to_string(k) + ": a value is not its design parameters' factors times its force";
  }
  return {};
}

// The design values of one station from the images a value type reads.
void DesignStation(const Stations* imgs[2], int nImgs, const Stations& nvt, int k, double dEta, T_PDSGN_POS& p) {
  p.dN = nvt.v[k][N];
  p.dT = nvt.v[k][T];
  p.dVz = dEta * nvt.v[k][VZ];
  p.dVy = nvt.v[k][VY];
  // My > 0 hogs (tools/ccx/README.md): M1 the largest, M2 the most negative.
  p.dM1 = p.dM2 = 0;
  for (int i = 0; i < nImgs; ++i) {
    const double m = imgs[i]->v[k][MY];
    if (m > p.dM1) p.dM1 = m;
    if (m < p.dM2) p.dM2 = m;
  }
}

std::string Where(UINT nMemb, UINT nComb, int vt) {
  return "member " + std::to_string(nMemb) + ", combination " + std::to_string(nComb) + ", value type " +
         std::to_string(vt);
}

// The record against the forces it came from; empty when it holds.
std::string Check(const T_PDSGN_D& r, const Stations* imgs[2], int nImgs, const Stations& nvt, double dEta,
                  int nKind) {
  const int nSta = r.nForm == T_PDSGN_D::FORM_STEEL ? 9 : 11;
  if (r.aPos.GetSize() != nSta) return "holds " + std::to_string(r.aPos.GetSize()) + " positions";
  if (nKind != 13 && dEta != 1.0) return "amplifies the shear outside an earthquake combination";
  for (int k = 0; k < nSta; ++k) {
    const T_PDSGN_POS& p = r.aPos[k];
    const std::string at = "position " + std::to_string(k) + ": ";
    for (double d : {p.dN, p.dVy, p.dVz, p.dT, p.dM1, p.dM2})
      if (!std::isfinite(d)) return at + "a value that is not finite";
    if (p.nKind != nKind) return at + "kind " + std::to_string(p.nKind) + " is not " + std::to_string(nKind);
    if (p.dM1 < 0 || p.dM2 > 0) return at + "M1 is not hogging or M2 not sagging";
    if (k > 8) {
      const double dEnd = std::fabs(r.aPos[k == 9 ? 0 : 8].dVz);
      if (p.dVz != dEnd) return at + "the end shear is not |V| at its end";
      continue;
    }
    if (p.dN != nvt.v[k][N] || p.dT != nvt.v[k][T]) return at + "N or T is not the analysis value";
    if (p.dVz != dEta * nvt.v[k][VZ]) return at + "V is not eta_vb times the analysis shear";
    bool bM1 = p.dM1 == 0, bM2 = p.dM2 == 0;
    for (int i = 0; i < nImgs; ++i) {
      bM1 = bM1 || p.dM1 == imgs[i]->v[k][MY];
      bM2 = bM2 || p.dM2 == imgs[i]->v[k][MY];
    }
    if (!bM1 || !bM2) return at + "a design moment is no analysis moment";
  }
  return {};
}

// ---- The column forms: columns, wall panels, braces -------------------------

// Six positions of six components: Bottom, M_1, M_2, Top (a brace's i end
// at Bottom, its j end at Top), then the end shears V1 (Bottom) and V2 (Top).
struct Positions {
  double v[6][6] = {};
};
enum { BOTTOM = 0, POS_M1 = 1, POS_M2 = 2, TOP = 3, V1 = 4, V2 = 5 };

// One image of the selected combination in the column form; the
// intermediate sections only where the member has them.
bool ReadColumnImage(CPostCtrl& post, UINT nMemb, const T_PMEMB_D& m, const T_PWALL_D* w, int nImage,
                     Positions& out) {
  out = Positions();
  auto copy = [](const double* src, double* dst) { std::copy(src, src + 6, dst); };
  if (m.nType == 206) {
    T_MBBR_D r, *q[3] = {};
    q[nImage] = &r;
    if (!post.GetMbbr(nMemb, q[0], q[1], q[2], 0)) return false;
    copy(r.dEnd[0], out.v[BOTTOM]);
    copy(r.dEnd[1], out.v[TOP]);
    return true;
  }
  T_MBCL_D r, *q[3] = {};
  q[nImage] = &r;
  const bool bWall = m.nType == 209;
  if (!(bWall ? post.GetMbwc(w->nWallKey, q[0], q[1], q[2], 0) : post.GetMbcl(nMemb, q[0], q[1], q[2], 0)))
    return false;
  copy(r.dPos[T_MBCL_D::BOTTOM], out.v[BOTTOM]);
  copy(r.dPos[T_MBCL_D::TOP], out.v[TOP]);
  if (bWall ? w->dM1 != 0 : m.bM1 != 0) copy(r.dPos[T_MBCL_D::M_1], out.v[POS_M1]);
  if (bWall ? w->dM2 != 0 : m.bM2 != 0) copy(r.dPos[T_MBCL_D::M_2], out.v[POS_M2]);
  return true;
}

// The design values of a column-form member: N and T as analysed, the
// shears times dEtaV and the moments times dEtaM at Bottom, M_1, M_2 and
// Top; V1 and V2 the amplified end shears |Vy|, |Vz| at Bottom and at Top.
void DesignColumn(const Positions& a, double dEtaV, double dEtaM, int nKind, int nPos, T_PDSGN_D& r) {
  r.aPos.SetSize(nPos);
  for (int k = 0; k < nPos; ++k) r.aPos[k].nKind = nKind;
  for (int k = BOTTOM; k <= TOP; ++k) {
    T_PDSGN_POS& p = r.aPos[k];
    p.dN = a.v[k][N];
    p.dT = a.v[k][T];
    p.dVy = dEtaV * a.v[k][VY];
    p.dVz = dEtaV * a.v[k][VZ];
    p.dM1 = dEtaM * a.v[k][MY];
    p.dM2 = dEtaM * a.v[k][MY + 1];
  }
  for (int e = 0; e < 2; ++e) {
    T_PDSGN_POS& p = r.aPos[V1 + e];
    p.dVy = std::fabs(r.aPos[e ? TOP : BOTTOM].dVy);
    p.dVz = std::fabs(r.aPos[e ? TOP : BOTTOM].dVz);
  }
}

// A column-form record against the analysis forces it came from; empty
// when it holds.
std::string CheckColumn(const T_PDSGN_D& r, const Positions& a, double dEtaV, double dEtaM, int nKind, int nPos) {
  if (r.aPos.GetSize() != nPos) return "holds " + std::to_string(r.aPos.GetSize()) + " positions";
  if (nKind != 13 && (dEtaV != 1.0 || dEtaM != 1.0)) return "amplifies forces outside an earthquake combination";
  for (int k = 0; k < nPos; ++k) {
    const T_PDSGN_POS& p = r.aPos[k];
    const std::string at = "position " + std::to_string(k) + ": ";
    for (double d : {p.dN, p.dVy, p.dVz, p.dT, p.dM1, p.dM2})
      if (!std::isfinite(d)) return at + "a value that is not finite";
    if (p.nKind != nKind) return at + "kind " + std::to_string(p.nKind) + " is not " + std::to_string(nKind);
    if (k == V1 || k == V2) {
      const T_PDSGN_POS& end = r.aPos[k == V1 ? BOTTOM : TOP];
      if (p.dVy != std::fabs(end.dVy) || p.dVz != std::fabs(end.dVz) || p.dN || p.dT || p.dM1 || p.dM2)
        return at + "the end shears are not |V| at its end";
      continue;
    }
    if (k > TOP) {
      if (p.dN || p.dVy || p.dVz || p.dT || p.dM1 || p.dM2) return at + "values past the column positions";
      continue;
    }
    if (p.dN != a.v[k][N] || p.dT != a.v[k][T]) return at + "N or T is not the analysis value";
    if (p.dVy != dEtaV * a.v[k][VY] || p.dVz != dEtaV * a.v[k][VZ]) return at + "a shear is not eta times the analysis shear";
    if (p.dM1 != dEtaM * a.v[k][MY] || p.dM2 != dEtaM * a.v[k][MY + 1])
      return at + "a moment is not eta times the analysis moment";
  }
  return {};
}

// The form of a column-form member's records; 0 for none.
int ColumnFormOf(const T_PMEMB_D& m) {
  const CString& s = m.strMatlType;
  if (m.nType == 101) return s == "C" ? T_PDSGN_D::FORM_COLM : s == "SRC" ? T_PDSGN_D::FORM_SRCCOLM : s == "S" ? T_PDSGN_D::FORM_STEEL : 0;
  if (m.nType == 209) return m.nWallCode == 4 || m.nWallCode == 5 ? 0 : T_PDSGN_D::FORM_WALL;
  if (m.nType == 206) return s == "C" ? T_PDSGN_D::FORM_BRCE : s == "S" ? T_PDSGN_D::FORM_STEEL : 0;
  return 0;
}

// The factors on the shears and the moments under kind 13: columns eta_c
// on both (steel none), walls eta_vw on the shears, braces none.
void ColumnFactors(CDataBase* pModel, UINT nMemb, const T_PMEMB_D& m, int nKind, double& dEtaV, double& dEtaM) {
  dEtaV = dEtaM = 1.0;
  if (nKind != 13) return;
  if (m.nType == 101 && m.strMatlType != "S") dEtaV = dEtaM = ByGrade(ZynSeismicGrade(pModel, nMemb, m.strMatlType), kEtaC);
  if (m.nType == 209) dEtaV = ByGrade(ZynSeismicGrade(pModel, nMemb, "C"), kEtaVw);
}

// A new record of member nMemb under combination nComb, value type vt and
// design form nForm, its positions still to be made.
T_PDSGN_D NewRecord(UINT nMemb, UINT nComb, int vt, int nForm) {
  T_PDSGN_D r;
  r.nMembK = nMemb;
  r.nLoadK = nComb;
  r.nValueType = vt;
  r.nForm = nForm;
  return r;
}

// Keeps a record that passed its check against the analysis forces (why
// empty) once its design parameters' factors are applied and checked;
// false with strError naming the place otherwise.
bool KeepAdjusted(T_PDSGN_D& r, std::string why, const ForceFactors& factors, std::vector<T_PDSGN_D>& out,
                  CString& strError) {
  if (why.empty() && factors.Any()) why = Adjusted(factors, r);
  if (!why.empty()) {
    strError = (Where(r.nMembK, r.nLoadK, r.nValueType) + ": " + why).c_str();
    return false;
  }
  out.push_back(r);
  return true;
}

// The records of one column, wall panel or brace under the selected
// combination (its kind nKind, bSides: whether it has a maximum and a
// minimum side); false with strError naming the place when one fails its
// check.
bool ColumnRecords(CDBDoc& doc, UINT nMemb, const T_PMEMB_D& m, UINT nComb, int nKind, bool bSides,
                   std::vector<T_PDSGN_D>& out, CString& strError) {
  const int nForm = ColumnFormOf(m);
  CMDBCtrl* mdb = doc.GetMDBCtrl();
  CPostCtrl* post = doc.GetPostCtrl();
  const CClassPWall* pwall = mdb->GetDBPost()->Get<CClassPWall>();
  const T_PWALL_D* w = m.nType == 209 && pwall ? pwall->Find(nMemb) : nullptr;
  const int nPos = nForm == T_PDSGN_D::FORM_STEEL ? 9 : 6;
  double dEtaV = 1.0, dEtaM = 1.0;
  ColumnFactors(mdb->GetModelDB(), nMemb, m, nKind, dEtaV, dEtaM);
  const ForceFactors factors = FactorsOf(mdb->GetModelDB(), nMemb, m);
  for (int vt : bSides ? std::vector<int>{1, -1, 0} : std::vector<int>{1}) {
    // The image the value type reads: maximum, minimum or envelope.
    Positions a;
    if (!ReadColumnImage(*post, nMemb, m, w, vt == 0 ? 2 : vt == -1 ? 1 : 0, a)) continue;
    T_PDSGN_D r = NewRecord(nMemb, nComb, vt, nForm);
    DesignColumn(a, dEtaV, dEtaM, nKind, nPos, r);
    if (!KeepAdjusted(r, CheckColumn(r, a, dEtaV, dEtaM, nKind, nPos), factors, out, strError)) return false;
  }
  return true;
}

// ---- Redistribution of a concrete beam's gravity moments (MRFT) -----------

// The gravity share of a combination: its static cases of type D and L with
// their factors, those of the combinations it names followed (times the
// naming factor). A named envelope has no one gravity share and adds none;
// lateral cases, spectra and histories are no gravity.
void AddGravityShare(const CClassPLcom& lcom, const CClassPStld& stld, const T_PLCOM_D& c, double dFactor,
                     T_PLCOM_D& out, int nDepth) {
  if (nDepth > 64) return;  // the loader refuses cycles; this only bounds a changed database
  for (const T_PLCOM_COMP& k : c.aComp) {
    if (T_PLCOM_D::IsCombKind(k.nKind)) {
      const T_PLCOM_D* p = lcom.Find(k.nKey);
      if (p && !p->bMaxMin) AddGravityShare(lcom, stld, *p, dFactor * k.dFactor, out, nDepth + 1);
    } else if (k.nKind == 1) {
      const T_PSTLD_D* st = stld.Find(k.nKey);
      if (st && (st->strType == "D" || st->strType == "L")) {
        T_PLCOM_COMP g = k;
        g.dFactor = dFactor * k.dFactor;
        out.aComp.Add(g);
      }
    }
  }
}

// The end moments a beam gives up and the line they shift its moments by:
// at each end (1 - beta) of the gravity share's hogging moment (none where
// the gravity share sags there), and at station k (of 0 ... 8) the line
// between them, which is what the span's statics add to its sagging
// moments (the loads unchanged, end moments lower by dMi and dMj lower the
// moment everywhere by dMi (1 - k/8) + dMj k/8).
struct Redistribution {
  double dMi = 0, dMj = 0;
  double At(int k) const { return dMi * (8 - k) / 8.0 + dMj * k / 8.0; }
};

// A beam line's span between the supports it really has: a girder split
// into two members where a sub-beam frames in is one span over both, so
// that what its ends give up reaches the sagging at the split, where the
// span's statics put it. Members in order from end A to end B, each with
// where it begins along the span and whether its i end is on A's side.
struct SpanMember {
  UINT nMemb = 0;
  double dFrom = 0, dLength = 0;
  bool bForward = true;
};
struct Span {
  std::vector<SpanMember> members;
  double dLength = 0;
};

// The line of one member of a span: the span's ends give up dA and dB, and
// the line between them, taken at the member's ends, is what the span's
// statics add there.
Redistribution SpanLineAt(const Span& span, const SpanMember& m, double dA, double dB) {
  auto at = [&](double x) { return dA * (1 - x / span.dLength) + dB * x / span.dLength; };
  const double x0 = m.dFrom, x1 = m.dFrom + m.dLength;
  Redistribution r;
  r.dMi = at(m.bForward ? x0 : x1);
  r.dMj = at(m.bForward ? x1 : x0);
  return r;
}

// The spans of the concrete beams and sub-beams (201, 205) of the post
// database that run over more than one member, by member. A node is inside
// a span where exactly two members of the line's type meet there in line,
// and every other member there is a slab or, on a girder, a sub-beam, and
// the node has no support: nothing there holds the line up.
std::map<UINT, std::shared_ptr<const Span>> SpansOf(CDataBase* pPost, CDataBase* pModel) {
  std::map<UINT, std::shared_ptr<const Span>> out;
  const CClassPMemb* pmemb = pPost ? pPost->Get<CClassPMemb>() : nullptr;
  const CClassPNode* pnode = pPost ? pPost->Get<CClassPNode>() : nullptr;
  if (!pmemb || !pnode) return out;
  const CClassPont* pont = pModel ? pModel->Get<CClassPont>() : nullptr;
  const CClassSpts* spts = pModel ? pModel->Get<CClassSpts>() : nullptr;
  std::map<UINT, std::vector<UINT>> atNode;
  for (const auto& [nMemb, m] : pmemb->GetRecords()) {
    atNode[m.nNodeI].push_back(nMemb);
    if (m.nNodeJ != m.nNodeI) atNode[m.nNodeJ].push_back(nMemb);
  }
  auto isLine = [](const T_PMEMB_D& m) { return (m.nType == 201 || m.nType == 205) && m.strMatlType == "C"; };
  auto otherEnd = [](const T_PMEMB_D& m, UINT nNode) { return m.nNodeI == nNode ? m.nNodeJ : m.nNodeI; };
  auto supported = [&](UINT nNode) {
    const UINT nKey = pont ? pont->GetPontKeyByNo(nNode) : 0;
    return nKey && spts && spts->Find(nKey);
  };
  // The member that carries the line of nMemb's type on past nNode; 0 where
  // the node holds the line up.
  auto carriedOn = [&](UINT nMemb, UINT nNode) -> UINT {
    const T_PMEMB_D& m = *pmemb->Find(nMemb);
    if (supported(nNode)) return 0;
    UINT nNext = 0;
    for (UINT k : atNode[nNode]) {
      if (k == nMemb) continue;
      const T_PMEMB_D& o = *pmemb->Find(k);
      if (o.nType == 301 || o.nType == 302 || (m.nType == 201 && o.nType == 205)) continue;
      if (o.nType != m.nType || !isLine(o) || nNext) return 0;
      nNext = k;
    }
    if (!nNext) return 0;
    const T_PMEMB_D& o = *pmemb->Find(nNext);
    const T_PNODE_D *p = pnode->Find(nNode), *a = pnode->Find(otherEnd(m, nNode)), *b = pnode->Find(otherEnd(o, nNode));
    if (!p || !a || !b) return 0;
    const double u[3] = {a->dX - p->dX, a->dY - p->dY, a->dZ - p->dZ};
    const double v[3] = {b->dX - p->dX, b->dY - p->dY, b->dZ - p->dZ};
    const double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
    const double cx = u[1] * v[2] - u[2] * v[1], cy = u[2] * v[0] - u[0] * v[2], cz = u[0] * v[1] - u[1] * v[0];
    const double uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2], vv = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    const bool bInLine = dot < 0 && cx * cx + cy * cy + cz * cz <= 1e-12 * uu * vv;
    return bInLine ? nNext : 0;
  };
  const size_t nMax = pmemb->GetRecords().size();
  for (const auto& [nFirst, first] : pmemb->GetRecords()) {
    if (!isLine(first) || out.count(nFirst)) continue;
    // Back to the line's end A through its i end, then on to B.
    UINT nMemb = nFirst, nNode = first.nNodeI;
    for (size_t n = 0; n <= nMax; ++n) {
      const UINT nPrev = carriedOn(nMemb, nNode);
      if (!nPrev) break;
      nMemb = nPrev;
      nNode = otherEnd(*pmemb->Find(nMemb), nNode);
    }
    auto span = std::make_shared<Span>();
    for (size_t n = 0; n <= nMax && nMemb; ++n) {
      const T_PMEMB_D& m = *pmemb->Find(nMemb);
      SpanMember sm;
      sm.nMemb = nMemb;
      sm.bForward = m.nNodeI == nNode;
      sm.dFrom = span->dLength;
      sm.dLength = m.dLength;
      span->members.push_back(sm);
      span->dLength += m.dLength;
      nNode = otherEnd(m, nNode);
      nMemb = carriedOn(nMemb, nNode);
      if (nMemb == span->members.front().nMemb) break;   // a ring rests on nothing: no span
    }
    if (nMemb || span->members.size() < 2 || !(span->dLength > 0)) {
      out[nFirst] = nullptr;   // one member, or a line that closes on itself
      continue;
    }
    for (const SpanMember& sm : span->members) out[sm.nMemb] = span;
  }
  for (auto it = out.begin(); it != out.end();) it = it->second ? std::next(it) : out.erase(it);
  return out;
}

// Whether an image is its analysis image less the redistribution line; a
// check of what Redistribute did.
bool FollowsRedistribution(const Stations& before, const Stations& after, const Redistribution& r) {
  for (int k = 0; k < 9; ++k) {
    const double d = before.v[k][MY] - after.v[k][MY], want = r.At(k);
    if (!(std::fabs(d - want) <= 1e-9 * std::max({std::fabs(before.v[k][MY]), std::fabs(want), 1.0}))) return false;
    for (int c = 0; c < 6; ++c)
      if (c != MY && before.v[k][c] != after.v[k][c]) return false;
  }
  return true;
}

// The records of one beam, sub-beam or wall beam under the selected
// combination (its kind nKind, bSides: whether it has a maximum and a
// minimum side); false with strError naming the place when one fails its
// check.
bool BeamRecords(CDBDoc& doc, UINT nMemb, const T_PMEMB_D& m, UINT nWallKey, int nForm, UINT nComb, int nKind,
                 bool bSides, const T_PLCOM_D& selected, const Span* pSpan, std::vector<T_PDSGN_D>& out,
                 CString& strError) {
  const bool bSteel = nForm == T_PDSGN_D::FORM_STEEL;
  const double dEta =
      nKind == 13 && !bSteel ? ShearFactor(doc.GetMDBCtrl()->GetModelDB(), nMemb, m.strMatlType) : 1.0;
  const ForceFactors factors = FactorsOf(doc.GetMDBCtrl()->GetModelDB(), nMemb, m);
  CPostCtrl& post = *doc.GetPostCtrl();
  Stations img[3];
  bool have[3];
  for (int s = 0; s < 3; ++s) have[s] = ReadImage(post, nMemb, m, nWallKey, s, img[s]);
  // MRFT redistributes the gravity share's moments before the lateral
  // shares are added unreduced: every image (both sides hold the same
  // gravity share) shifts by the line of what the ends give up, the ends
  // of the member or, on a span over several members, of the span (each
  // end by its own member's factor).
  CDataBase* pModel = doc.GetMDBCtrl()->GetModelDB();
  const CClassPMemb& pmemb = *doc.GetMDBCtrl()->GetDBPost()->Get<CClassPMemb>();
  const SpanMember* pHere = nullptr;
  if (pSpan)
    for (const SpanMember& sm : pSpan->members)
      if (sm.nMemb == nMemb) pHere = &sm;
  const SpanMember* ends[2] = {pHere ? &pSpan->members.front() : nullptr, pHere ? &pSpan->members.back() : nullptr};
  double dBeta[2] = {factors.dRedistribute, factors.dRedistribute};
  for (int e = 0; e < 2 && pHere; ++e)
    dBeta[e] = FactorsOf(pModel, ends[e]->nMemb, *pmemb.Find(ends[e]->nMemb)).dRedistribute;
  if (dBeta[0] != 1.0 || dBeta[1] != 1.0) {
    const CClassPLcom& lcom = *doc.GetMDBCtrl()->GetDBPost()->Get<CClassPLcom>();
    const CClassPStld& stld = *doc.GetMDBCtrl()->GetDBPost()->Get<CClassPStld>();
    T_PLCOM_D gravity;
    gravity.nNo = selected.nNo;
    AddGravityShare(lcom, stld, selected, 1.0, gravity, 0);
    // The gravity share's moment at the span's ends A and B.
    double dEnd[2] = {0, 0};
    bool bGravity = false;
    if (gravity.aComp.GetSize()) {
      post.SelectLoadComb(gravity, 0, 0);
      Stations g;
      if (!pHere) {
        bGravity = ReadImage(post, nMemb, m, nWallKey, 0, g);
        dEnd[0] = g.v[0][MY];
        dEnd[1] = g.v[8][MY];
      } else {
        bGravity = true;
        for (int e = 0; e < 2 && bGravity; ++e) {
          bGravity = ReadImage(post, ends[e]->nMemb, *pmemb.Find(ends[e]->nMemb), 0, 0, g);
          // End A is the first member's start, B the last one's end.
          const bool bAtI = ends[e]->bForward == (e == 0);
          dEnd[e] = g.v[bAtI ? 0 : 8][MY];
        }
      }
      post.SelectLoadComb(selected, 0, 0);
    }
    if (bGravity) {
      const double dA = (1 - dBeta[0]) * std::max(dEnd[0], 0.0), dB = (1 - dBeta[1]) * std::max(dEnd[1], 0.0);
      Redistribution r;
      if (pHere) {
        r = SpanLineAt(*pSpan, *pHere, dA, dB);
      } else {
        r.dMi = dA;
        r.dMj = dB;
      }
      for (int s = 0; s < 3; ++s) {
        if (!have[s]) continue;
        const Stations before = img[s];
        for (int k = 0; k < 9; ++k) img[s].v[k][MY] -= r.At(k);
        if (!FollowsRedistribution(before, img[s], r)) {
          strError = (Where(nMemb, nComb, 1) + ": the redistributed moments are not the analysis moments less " +
                      "the line of the gravity share's reduced end moments").c_str();
          return false;
        }
      }
    }
  }
  for (int vt : bSides ? std::vector<int>{1, -1, 0} : std::vector<int>{1}) {
    const Stations* imgs[2] = {&img[vt == -1 ? 1 : 0], &img[1]};
    const int nImgs = vt == 0 ? 2 : 1;
    const Stations& nvt = vt == 0 ? img[2] : *imgs[0];
    if (!have[vt == 0 ? 2 : vt == -1 ? 1 : 0] || (vt == 0 && !(have[0] && have[1]))) continue;
    T_PDSGN_D r = NewRecord(nMemb, nComb, vt, nForm);
    r.aPos.SetSize(bSteel ? 9 : 11);
    for (int k = 0; k < 9; ++k) {
      r.aPos[k].nKind = nKind;
      DesignStation(imgs, nImgs, nvt, k, dEta, r.aPos[k]);
    }
    if (!bSteel)
      for (int e = 0; e < 2; ++e) {
        T_PDSGN_POS& p = r.aPos[9 + e];
        p.nKind = nKind;
        p.dVz = std::fabs(r.aPos[e ? 8 : 0].dVz);
      }
    if (!KeepAdjusted(r, Check(r, imgs, nImgs, nvt, dEta, nKind), factors, out, strError)) return false;
  }
  return true;
}

// The value of a record's field f (0 N, 1 Vy, 2 Vz, 3 T, 4 M1, 5 M2).
double& Field(T_PDSGN_POS& p, int f) {
  double* const v[6] = {&p.dN, &p.dVy, &p.dVz, &p.dT, &p.dM1, &p.dM2};
  return *v[f];
}
double Field(const T_PDSGN_POS& p, int f) { return Field(const_cast<T_PDSGN_POS&>(p), f); }

// Whether a is the value a value type keeps over b: the larger (1), the
// smaller (-1) or the one of the larger magnitude (0).
bool Keeps(int vt, double a, double b) { return vt == 1 ? a > b : vt == -1 ? a < b : std::fabs(a) > std::fabs(b); }

// An envelope's record of value type vt from its components' records (each
// the record of that value type, or the one record of a component without
// sides): every value the one the value type keeps over the components'
// (the envelope of their design forces, each amplified as its own kind
// asks), the end shears |V| of the end positions (bColumn: the column
// form's). False when no component has one; the kind the envelope's own.
bool EnvelopeRecord(const std::vector<std::vector<T_PDSGN_D>>& comps, int vt, int nKind, bool bColumn,
                    T_PDSGN_D& r) {
  bool bAny = false;
  for (const auto& recs : comps) {
    const T_PDSGN_D* c = nullptr;
    for (const T_PDSGN_D& x : recs)
      if (x.nValueType == vt || (recs.size() == 1 && x.nValueType == 1)) c = &x;
    if (!c) continue;
    if (!bAny) {
      r = *c;
      r.nValueType = vt;
      bAny = true;
      continue;
    }
    for (int k = 0; k < r.aPos.GetSize() && k < c->aPos.GetSize(); ++k)
      for (int f = 0; f < 6; ++f) {
        const double v = Field(c->aPos[k], f);
        if (Keeps(vt, v, Field(r.aPos[k], f))) Field(r.aPos[k], f) = v;
      }
  }
  if (!bAny) return false;
  for (int k = 0; k < r.aPos.GetSize(); ++k) r.aPos[k].nKind = nKind;
  // The end shears: a column form's V1, V2 (4, 5) of Bottom and Top, a
  // concrete beam's (9, 10) of its ends; a steel beam has none.
  for (int e = 0; e < 2; ++e) {
    if (bColumn) {
      T_PDSGN_POS& p = r.aPos[V1 + e];
      p.dN = p.dT = p.dM1 = p.dM2 = 0;
      p.dVy = std::fabs(r.aPos[e ? TOP : BOTTOM].dVy);
      p.dVz = std::fabs(r.aPos[e ? TOP : BOTTOM].dVz);
    } else if (r.aPos.GetSize() == 11) {
      T_PDSGN_POS& p = r.aPos[9 + e];
      p.dN = p.dVy = p.dT = p.dM1 = p.dM2 = 0;
      p.dVz = std::fabs(r.aPos[e ? 8 : 0].dVz);
    }
  }
  return true;
}

// The records of one member under every combination, make(combination key,
// kind, has sides, the selected combination, records) making those of the
// selected combination. An
// envelope's are the envelope of its components' design forces (each
// component selected alone, under its own kind); its kind stays its own.
template <class Make>
bool AddRecords(CDBDoc& doc, bool bColumn, Make make, CArray<UINT>& keys, CArray<T_PDSGN_D>& recs) {
  CPostCtrl* post = doc.GetPostCtrl();
  const CClassPLcom* lcom = doc.GetMDBCtrl()->GetDBPost()->Get<CClassPLcom>();
  const CClassPStld* stld = doc.GetMDBCtrl()->GetDBPost()->Get<CClassPStld>();
  auto kindOf = [&](const T_PLCOM_D& c) {
    Lateral lat;
    Classify(*lcom, *stld, c, lat, 0);
    return KindCode(lat);
  };
  for (const auto& [nKey, rec] : lcom->GetRecords()) {
    const int nKind = kindOf(rec);
    std::vector<T_PDSGN_D> out;
    if (!rec.bMaxMin) {
      T_PLCOM_D comb;
      post->MakeLoadComb(10, nKey, comb);
      post->SelectLoadComb(comb, 0, 0);
      if (!make(nKey, nKind, lcom->HasMaxMinSides(nKey) != FALSE, comb, out)) return false;
    } else {
      std::vector<std::vector<T_PDSGN_D>> comps;
      for (const T_PLCOM_COMP& c : rec.aComp) {
        // A combination named as it stands is selected as its own records
        // select it; any other component alone, times its factor.
        T_PLCOM_D one;
        bool bSides = c.nKind == 5 || c.nKind == 28 || c.nKind == 29;
        if (T_PLCOM_D::IsCombKind(c.nKind) && c.dFactor == 1.0 && post->MakeLoadComb(10, c.nKey, one)) {
          bSides = lcom->HasMaxMinSides(c.nKey) != FALSE;
        } else {
          one = T_PLCOM_D();
          one.nNo = rec.nNo;
          one.aComp.Add(c);
          if (T_PLCOM_D::IsCombKind(c.nKind)) bSides = lcom->HasMaxMinSides(c.nKey) != FALSE;
        }
        post->SelectLoadComb(one, 0, 0);
        comps.emplace_back();
        if (!make(nKey, kindOf(one), bSides, one, comps.back())) return false;
      }
      for (int vt : {1, -1, 0}) {
        T_PDSGN_D r;
        if (EnvelopeRecord(comps, vt, nKind, bColumn, r)) out.push_back(r);
      }
    }
    for (const T_PDSGN_D& r : out) {
      keys.Add((UINT)keys.GetSize() + 1);
      recs.Add(r);
    }
  }
  return true;
}

}  // namespace

int ZynCombinationKind(const CClassPLcom& lcom, const CClassPStld& stld, UINT nKey) {
  const T_PLCOM_D* c = lcom.Find(nKey);
  if (!c) return 0;
  Lateral lat;
  Classify(lcom, stld, *c, lat, 0);
  return KindCode(lat);
}

int ZynSeismicGrade(CDataBase* pModel, UINT nMembNo, const CString& strMatl) {
  const T_LFEG_D* g = ZynFirstPartRecord<CClassLfeg>(pModel, nMembNo);
  if (!g) return 0;
  switch (strMatl == "S" ? g->nStructS : strMatl == "SRC" ? g->nStructSRC : g->nStructC) {
    case 101:
    case 301: return 1;
    case 302: return 2;
    case 303: return 3;
    case 304: return 4;
    default: return 0;
  }
}

int ZynComputeDesignForces(CDBDoc& doc, CString& strError, bool bAsPrinted) {
  CMDBCtrl* mdb = doc.GetMDBCtrl();
  CDataBase* pPost = mdb->GetDBPost();
  CPostCtrl* post = doc.GetPostCtrl();
  if (!pPost || !post) {
    strError = "the model has no results";
    return -1;
  }
  CClassPMemb* pmemb = pPost->Get<CClassPMemb>();
  CClassPWall* pwall = pPost->Get<CClassPWall>();
  CClassPDsgn* dsgn = pPost->Get<CClassPDsgn>();
  CArray<UINT> keys;
  CArray<T_PDSGN_D> recs;
  const auto spans = SpansOf(pPost, mdb->GetModelDB());
  for (const auto& mv : pmemb->GetRecords()) {
    const UINT nMemb = mv.first;
    const T_PMEMB_D& m = mv.second;
    if (m.nType == 101 || m.nType == 209 || m.nType == 206) {
      if (!ColumnFormOf(m)) continue;
      if (m.nType == 209 && !(pwall && pwall->Find(nMemb))) continue;   // a panel without its wall record has no forces
      auto make = [&](UINT nComb, int nKind, bool bSides, const T_PLCOM_D&, std::vector<T_PDSGN_D>& out) {
        return ColumnRecords(doc, nMemb, m, nComb, nKind, bSides, out, strError);
      };
      if (!AddRecords(doc, true, make, keys, recs)) return -1;
      continue;
    }
    if (m.nType != 201 && m.nType != 204 && m.nType != 205 && m.nType != 210) continue;
    if (m.strMatlType != "C" && m.strMatlType != "S") continue;  // SRC and others have none
    if (m.nType == 210 && (m.nWallCode == 4 || m.nWallCode == 5)) continue;
    UINT nWallKey = 0;
    if (m.nType == 204 || m.nType == 210) {
      const T_PWALL_D* w = pwall ? pwall->Find(nMemb) : nullptr;
      if (!w) continue;
      nWallKey = w->nWallKey;
    }
    const bool bSteel = m.strMatlType == "S";
    const int nForm = bSteel ? T_PDSGN_D::FORM_STEEL : m.nType == 210 ? T_PDSGN_D::FORM_WBEAM : T_PDSGN_D::FORM_BEAM;
    const auto span = spans.find(nMemb);
    const Span* pSpan = span != spans.end() ? span->second.get() : nullptr;
    auto make = [&](UINT nComb, int nKind, bool bSides, const T_PLCOM_D& selected, std::vector<T_PDSGN_D>& out) {
      return BeamRecords(doc, nMemb, m, nWallKey, nForm, nComb, nKind, bSides, selected, pSpan, out, strError);
    };
    if (!AddRecords(doc, false, make, keys, recs)) return -1;
  }
  // Checked against the forces they came from; for the sample file, stored
  // as the solver prints.
  for (int i = 0; bAsPrinted && i < recs.GetSize(); ++i)
    for (int k = 0; k < recs[i].aPos.GetSize(); ++k) {
      T_PDSGN_POS& p = recs[i].aPos[k];
      for (double* d : {&p.dN, &p.dVy, &p.dVz, &p.dT, &p.dM1, &p.dM2}) *d = ZynSignificant7(*d);
    }
  CArray<UINT> old;
  dsgn->GetKeyList(old);
  if ((old.GetSize() && !dsgn->TR_Del(old)) || (keys.GetSize() && !dsgn->TR_Add(keys, recs))) {
    strError = "the design records could not be stored";
    return -1;
  }
  return (int)keys.GetSize();
}

int ZynDesignForcesMain(int argc, char** argv) {
  return ZynRunModelTool(argc, argv, "zyn-design-forces", "design records",
                         [](CDBDoc& doc, CString& err) { return ZynComputeDesignForces(doc, err, true); });
}
