// The plastic hinges of the sample: pushover and time-history hinge types
// per member kind, section (walls: thickness) and material, and one
// assignment on every column, frame beam, sub-beam, brace and wall.
//
//   frame beams   beam-column, My at both ends, FEMA skeleton
//   sub-beams     beam-column, My at both ends, bilinear
//   columns       beam-column, My and Mz at both ends, trilinear, PMM
//   braces        truss, Fx, FEMA
//   walls         wall hinges: cell counts and the concrete curve
// A hinge is left off an end the member releases (My at the i end only:
// the j end alone). The time-history types carry the same components with
// a degrading trilinear model for concrete and a kinematic bilinear one
// for steel. Hinge types take automatic values, except one frame-beam
// and one column type: those hold the automatic values of their members
// (all of one section, material and length) rounded to three significant
// digits. Members are found by type, never by number; only new model
// arrays are written, so the solver's deck does not change.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "CDbToolPushover.h"
#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

enum Kind { K_COLUMN, K_BEAM, K_SBEAM, K_BRACE, K_WALL };
const char* const kKindName[] = {"Column", "Beam", "Sub-beam", "Brace", "Wall"};

double Round3(double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", x);
  return std::strtod(text, nullptr);
}
template <size_t N>
void Round3(double (&a)[N]) {
  for (double& d : a) d = Round3(d);
}

// A member's group: one hinge type per group and analysis.
struct Group {
  Kind kind;
  UINT nProp;      // section or thickness
  UINT nMatl;
  int nLoc;        // where its moment hinges sit
  bool bUser;
  bool operator<(const Group& o) const {
    return std::tie(kind, nProp, nMatl, nLoc, bUser) < std::tie(o.kind, o.nProp, o.nMatl, o.nLoc, o.bUser);
  }
};

bool Released(const T_FRLS_D* r, int end) {
  return r && r->szFlag[end * 6 + HINGE_MY] == '1';
}

// Where the moment hinges of a member sit, after its end releases.
int LocationOf(const T_FRLS_D* r) {
  const bool i = Released(r, 0), j = Released(r, 1);
  if (i && !j) return HINGE_LOC_J;
  if (j && !i) return HINGE_LOC_I;
  return HINGE_LOC_BOTH;
}

template <class Prop>
void SetComponents(Prop& p, const Group& g, int nMatl) {
  p.nMatl = nMatl;
  auto on = [&](int c, int loc) {
    p.nActive[c] = 1;
    p.nLoc[c] = loc;
  };
  switch (g.kind) {
    case K_COLUMN:
      p.nElemType = PHGT_MEMB_BC;
      p.nInteract = 1;
      on(HINGE_MY, HINGE_LOC_BOTH);
      on(HINGE_MZ, HINGE_LOC_BOTH);
      break;
    case K_BEAM:
    case K_SBEAM:
      p.nElemType = PHGT_MEMB_BC;
      on(HINGE_MY, g.nLoc);
      break;
    case K_BRACE:
      p.nElemType = PHGT_MEMB_TRUSS;
      on(HINGE_FX, HINGE_LOC_I);
      break;
    case K_WALL:
      p.nElemType = PHGT_MEMB_WALL;
      p.wall.nVerCell = 4;
      p.wall.nHorCell = 2;
      p.wall.nConcCurve = 1;
      break;
  }
}

void SetWall(T_PHGT_WALL& w, const T_MATL_D& m) {
  w.conc.dFck = m.all1.dStrength1;
  w.conc.dFtk = kDBHingeConcreteTension * m.all1.dStrength1;
}

T_PHGT_D PushoverType(const Group& g, const CString& name, int nMatl) {
  T_PHGT_D p;
  p.strName = name;
  SetComponents(p, g, nMatl);
  for (int c = 0; c < HINGE_NCOMP; ++c)
    p.nSkel[c] = g.kind == K_COLUMN ? PHGT_SKCV_TRILINEAR : g.kind == K_SBEAM ? PHGT_SKCV_BILINEAR : PHGT_SKCV_FEMA;
  return p;
}

T_IEHP_D HistoryType(const Group& g, const CString& name, int nMatl) {
  T_IEHP_D p;
  p.strName = name;
  SetComponents(p, g, nMatl);
  for (int c = 0; c < HINGE_NCOMP; ++c)
    p.nHyst[c] = nMatl == PHGT_MATL_RC ? IEHP_SKCV_DEGRADING : IEHP_SKCV_KINEMATIC;
  return p;
}

// A yield surface of user values, rounded.
void RoundSurface(T_PHGT_YLDS& y) {
  y.nInput = 1;
  for (T_PHGT_YLDP* e : {&y.yldI, &y.yldJ}) {
    Round3(e->dMy);
    Round3(e->dMz);
  }
  Round3(y.dNy);
}

// The automatic values of a member, rounded and kept as user values.
void MakeUser(const DBHingeMember& m, T_PHGT_D& p) {
  CDbToolPushover::FillPhgt(m, p, nullptr);
  CDbToolPushover::FillFema(p, 10);
  for (int c = 0; c < HINGE_NCOMP; ++c) {
    if (!p.nActive[c]) continue;
    p.nInput[c] = 1;
    for (T_PHGT_SKCV* cv : {&p.skcvI[c], &p.skcvJ[c]}) {
      Round3(cv->mult.dForceP);
      Round3(cv->mult.dAxialD);
      Round3(cv->mult.dMomentP);
      Round3(cv->mult.dRotD);
      Round3(cv->mult.dCurvD);
      Round3(cv->fema.dFYForce);
      Round3(cv->fema.dFYMoment);
      Round3(cv->fema.dDYAxial);
      Round3(cv->fema.dDYMoment);
    }
  }
  if (p.nInteract) RoundSurface(p.ylds);
}
void MakeUser(const DBHingeMember& m, T_IEHP_D& p) {
  CDbToolPushover::FillIehp(m, p, nullptr);
  for (int c = 0; c < HINGE_NCOMP; ++c) {
    if (!p.nActive[c]) continue;
    p.nInput[c] = 1;
    for (T_IEHP_MULT* cv : {&p.multI[c], &p.multJ[c]}) {
      Round3(cv->dForceP);
      Round3(cv->dAxialD);
      Round3(cv->dMomentP);
      Round3(cv->dRotD);
      Round3(cv->dCurvD);
    }
  }
  if (p.nInteract) RoundSurface(p.ylds);
}

}  // namespace

void AddSampleHinges(DB_CDataBase& db) {
  const CClassMemb& memb = *db.Get<CClassMemb>();
  const CClassPrel& prel = *db.Get<CClassPrel>();
  const CClassMatl& matl = *db.Get<CClassMatl>();
  const CClassFrls& frls = *db.Get<CClassFrls>();

  struct Member {
    UINT nKey;
    Group g;
    long nLengthMm;
    DBHingeMember values;
  };
  std::vector<Member> members;
  for (const auto& [key, m] : memb.GetRecords()) {
    Kind kind;
    switch (m.nType) {
      case MT_COLUMN: kind = K_COLUMN; break;
      case MT_BEAM: kind = K_BEAM; break;
      case MT_SBEAM: kind = K_SBEAM; break;
      case MT_BRACE: kind = K_BRACE; break;
      case MT_WALL: kind = K_WALL; break;
      default: continue;
    }
    if (prel.GetKeysOfMemb(key).empty()) continue;
    UINT nMatl = 0;
    int nFromStory = 0;
    memb.GetAppliedMatlKey(key, nMatl, nFromStory, nullptr, nullptr, (const T_MCTL_D*)nullptr, nullptr);
    Member x{key, {kind, m.nPropK, nMatl, LocationOf(frls.Find(key)), false}, 0, {}};
    if (kind != K_WALL) {
      CArray<UINT> parts;
      for (UINT p : prel.GetKeysOfMemb(key)) parts.Add(p);
      DBHingeMemberOf(db, nullptr, parts, x.values);
      x.nLengthMm = std::lround(x.values.dL * 1000.0);
    }
    members.push_back(x);
  }
  // The user types: the frame beams and the columns of the most common
  // section, material and length of their kind.
  for (Kind kind : {K_BEAM, K_COLUMN}) {
    std::map<std::tuple<UINT, UINT, long>, int> count;
    for (const Member& x : members)
      if (x.g.kind == kind && x.g.nLoc == HINGE_LOC_BOTH) ++count[{x.g.nProp, x.g.nMatl, x.nLengthMm}];
    const std::tuple<UINT, UINT, long>* best = nullptr;
    int nBest = 0;
    for (const auto& kv : count)
      if (kv.second > nBest) {
        best = &kv.first;
        nBest = kv.second;
      }
    if (!best) continue;
    for (Member& x : members)
      if (x.g.kind == kind && x.g.nLoc == HINGE_LOC_BOTH && std::make_tuple(x.g.nProp, x.g.nMatl, x.nLengthMm) == *best)
        x.g.bUser = true;
  }

  CClassPhgt& phgt = *db.Get<CClassPhgt>();
  CClassIehp& iehp = *db.Get<CClassIehp>();
  CClassPhge& phge = *db.Get<CClassPhge>();
  CClassIehe& iehe = *db.Get<CClassIehe>();
  std::map<Group, UINT> types;   // the pushover and time-history types share their keys
  for (const Member& x : members) {
    if (types.count(x.g)) continue;
    const UINT k = phgt.GetNewKey();
    T_MATL_D mat;
    matl.Get(x.g.nMatl, mat);
    const int nMatl = mat.strType == "S" || mat.strType == "U" ? PHGT_MATL_STEEL : PHGT_MATL_RC;
    CString propName;
    if (x.g.kind == K_WALL) {
      T_THIK_D t;
      if (db.Get<CClassThik>()->Get(x.g.nProp, t)) propName = t.strName;
    } else {
      T_SECT_D s;
      if (db.Get<CClassSect>()->Get(x.g.nProp, s)) propName = s.strName;
    }
    CString name;
    name.Format("%s %s %s", kKindName[x.g.kind], propName.GetString(), mat.strName.GetString());
    if (x.g.nLoc == HINGE_LOC_J) name += " J";
    if (x.g.nLoc == HINGE_LOC_I) name += " I";
    if (x.g.bUser) name += " user";
    T_PHGT_D p = PushoverType(x.g, name, nMatl);
    T_IEHP_D h = HistoryType(x.g, name, nMatl);
    if (x.g.kind == K_WALL) {
      SetWall(p.wall, mat);
      SetWall(h.wall, mat);
    }
    if (x.g.bUser) {
      MakeUser(x.values, p);
      MakeUser(x.values, h);
    }
    phgt.LoadRecord(k, p);
    iehp.LoadRecord(k, h);
    types[x.g] = k;
  }
  UINT next = 1;
  for (const Member& x : members) {
    const T_MEMB_D& m = *memb.Find(x.nKey);
    T_PHGE_D a;
    a.nElemType = x.g.kind == K_WALL ? PHGT_MEMB_WALL : x.g.kind == K_BRACE && !m.bConsiderBending ? PHGT_MEMB_TRUSS
                                                                                                    : PHGT_MEMB_BC;
    for (UINT p : prel.GetKeysOfMemb(x.nKey)) a.aPrelK.Add(p);
    a.nHingeTypeK = types[x.g];
    T_IEHE_D b;
    b.nElemType = a.nElemType;
    b.aPrelK = a.aPrelK;
    b.nHingeTypeK = a.nHingeTypeK;
    phge.LoadRecord(next, a);
    iehe.LoadRecord(next, b);
    ++next;
  }
  // The alpha preferences the types use, stated once.
  UINT nPref = 1;
  for (int nMatl : {PHGT_MATL_RC, PHGT_MATL_STEEL})
    for (int c : {HINGE_FX, HINGE_MY, HINGE_MZ}) {
      const int nElem = c == HINGE_FX ? PHGT_MEMB_TRUSS : PHGT_MEMB_BC;
      T_POPF_D p;
      p.nElemType = nElem;
      p.nMatl = nMatl;
      p.nComp = c;
      DBHingeDefaultAlpha(nElem, nMatl, c, p.dAlpha);
      T_THPF_D t;
      t.nElemType = nElem;
      t.nMatl = nMatl;
      t.nComp = c;
      DBHingeDefaultAlpha(nElem, nMatl, c, t.dAlpha);
      db.Get<CClassPopf>()->LoadRecord(nPref, p);
      db.Get<CClassThpf>()->LoadRecord(nPref, t);
      ++nPref;
    }
}
