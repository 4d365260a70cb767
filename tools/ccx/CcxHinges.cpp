/*
 * Builds plastic hinges from the model's assignments and follows what each goes through during an
 * analysis. CcxModelHinges gives the sorted hinges with their curves; a CcxHingeStep made from
 * them takes the engine's outputs through Offer, which must come in rising order, and Values then
 * gives the rounded results. Each hinge component has its own track of peaks, states and yield
 * times, which CcxHingeOffer updates. CcxHingeStep refers to the hinge vector without copying it,
 * so the vector must outlive it and stay unchanged. CcxStoreHinges writes only the hinge records.
 */
#include "CcxHinges.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "CDBDoc.h"
#include "CDbToolPushover.h"
#include "CMDBCtrl.h"
#include "ToolRounding.h"
#include "zyn_db.h"
#include "zyn_post.h"

// A FEMA curve gives 0 below its first point, 4 from there, 5 to 7 from the three acceptance
// limits, 8 from the second point and 9 from the third; the highest reached wins and a limit of 0
// is skipped. With points 0.01, 0.03, 0.05 and limits 0.015, 0.02, 0.025, x = 0.022 gives 6 and x
// = 0.035 gives 8. Other curves give the number of the last point reached.
int CcxHingeState(const CcxHingeCurve& c, int side, double x) {
  int state = 0;
  if (c.nModel == PHINGE_FEMA) {
    if (c.nPoints < 1 || !(x >= c.d[side][0])) return 0;
    state = 4;
    for (int k = 0; k < 3; ++k)
      if (c.accept[side][k] > 0 && x >= c.accept[side][k]) state = std::max(state, 5 + k);
    if (c.nPoints >= 2 && x >= c.d[side][1]) state = std::max(state, 8);
    if (c.nPoints >= 3 && x >= c.d[side][2]) state = std::max(state, 9);
    return state;
  }
  for (int k = 0; k < c.nPoints; ++k)
    if (x >= c.d[side][k]) state = k + 1;
  return state;
}

// Updates the track first and then fills the step from it. A D of 0 counts for the positive side.
// With Dy = D1 = 0.01 and D2 = 0.04, D = -0.02 gives Dp = -0.01, D/D1 = -2 and D/D2 = -0.5.
DBHingeStep CcxHingeOffer(const CcxHingeCurve& c, CcxHingeTrack& t, double D, double F, double at) {
  DBHingeStep s;
  const int side = D >= 0 ? 0 : 1;
  const double x = std::fabs(D);
  t.peak[side] = std::max(t.peak[side], x);
  // The state comes from the peak, not from the present x, so unloading does not lower it.
  t.state[side] = std::max(t.state[side], CcxHingeState(c, side, t.peak[side]));
  // Either side can reach the point first; once set, the time is kept, and -1 means not yet.
  for (int k = 0; k < 3; ++k)
    if (k < c.nPoints && t.yield[k] < 0 && x >= c.d[side][k]) t.yield[k] = at;
  s.nStep = (int)std::lround(at);
  s.v[HV_D] = D;
  s.v[HV_F] = F;
  const double dy = c.Dy(side);
  s.v[HV_DP] = (D < 0 ? -1.0 : 1.0) * std::max(0.0, x - dy);
  // On the negative side the product above is -0.0 before yield; this makes it a plain 0.
  if (x - dy <= 0) s.v[HV_DP] = 0.0;
  for (int k = 0; k < 2; ++k) {
    s.bHas[HV_DD1 + k] = k < c.nPoints && c.d[side][k] > 0;
    // The ratio is one of a curve: the same point whichever side D is on
    // gives the same ratio sign as D.
    s.v[HV_DD1 + k] = s.bHas[HV_DD1 + k] ? D / c.d[side][k] : 0.0;
  }
  s.nState[0] = t.state[0];
  s.nState[1] = t.state[1];
  return s;
}

namespace {

bool IsPushoverBilinear(int skel) { return skel == PHGT_SKCV_BILINEAR || skel == PHGT_SKCV_SLIP_BILINEAR; }

// The points of a multi-linear curve: P and D arrays of 2n (n places a
// side), from place `first` on while the deformation is nonzero.
void MultiPoints(const double* P, const double* D, int n, int first, int nYield, CcxHingeCurve& out) {
  out.nModel = PHINGE_MULTI;
  out.nYield = nYield;
  out.nPoints = 0;
  // With n = 3 and first = 1, places 1 and 2 hold the positive side and 4 and 5 the negative. Only
  // the positive side ends the loop; a 0 on the other is left for CurveUsable to refuse.
  for (int place = first; place < n && out.nPoints < 3; ++place) {
    if (D[place] == 0.0) break;
    for (int s = 0; s < 2; ++s) {
      out.d[s][out.nPoints] = std::fabs(D[s * n + place]);
      out.p[s][out.nPoints] = std::fabs(P[s * n + place]);
    }
    ++out.nPoints;
  }
}

template <class Mult>
void MultiCurve(const Mult& m, int c, int nDef, int n, int first, int nYield, CcxHingeCurve& out) {
  const bool bForce = c < HINGE_MX;
  const double* P = bForce ? m.dForceP : m.dMomentP;
  const double* D = bForce ? (c == HINGE_FX && nDef == 0 ? m.dAxialD : m.dShearD) : (nDef == 0 ? m.dRotD : m.dCurvD);
  MultiPoints(P, D, n, first, nYield, out);
}

// The type stores its points as multiples of the yield values, so a DY of 0.01 and a multiple of 4
// give a deformation of 0.04. The acceptance limits are multiples of DY too.
void FemaCurve(const T_PHGT_SKCV& cv, int c, CcxHingeCurve& out) {
  const T_PHGT_FEMA& f = cv.fema;
  const double* dy = c == HINGE_FX ? f.dDYAxial : c < HINGE_MX ? f.dDYShear : f.dDYMoment;
  const double* fy = c < HINGE_MX ? f.dFYForce : f.dFYMoment;
  out.nModel = PHINGE_FEMA;
  out.nPoints = 3;
  out.nYield = 0;
  const int pts[2][3] = {{FEMA_B, FEMA_C, FEMA_E}, {FEMA_MB, FEMA_MC, FEMA_ME}};
  for (int s = 0; s < 2; ++s) {
    const double DY = std::fabs(dy[s]), FY = std::fabs(fy[s]);
    for (int k = 0; k < 3; ++k) {
      out.d[s][k] = DY * std::fabs(f.dDDY[pts[s][k]]);
      out.p[s][k] = FY * std::fabs(f.dFFY[pts[s][k]]);
      out.accept[s][k] = DY * std::fabs(f.dAccept[2 * k + s]);
    }
  }
}

// Whether component c's curve has what the rules need.
bool CurveUsable(const CcxHingeCurve& c) {
  // The yield point must exist, which also refuses an empty curve. Deformations must be above 0
  // and must not fall from point to point, since states and ratios rest on them; equal neighbours
  // pass.
  if (c.nPoints <= c.nYield) return false;
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < c.nPoints; ++k)
      if (!(c.d[s][k] > 0) || (k > 0 && c.d[s][k] < c.d[s][k - 1])) return false;
  return true;
}

// One pass serves both analyses: the template arguments choose the tables, and the branches on
// Prop the way curves are read. The first assignment that fails ends the whole collection, and out
// may then hold the hinges found before it.
template <class Assign, class Prop, class PropClass>
BOOL Collect(CDBDoc& doc, const CcxDeck& deck, bool bPushover, std::vector<CcxHinge>& out, CString& strError) {
  DB_CDataBase* model = doc.GetMDBCtrl()->GetModelDB();
  CDataBase* post = doc.GetMDBCtrl()->GetDBPost();
  const Assign* pAssign = model->Get<Assign>();
  const CClassPrel* pPrel = model->Get<CClassPrel>();
  const CClassPMemb* pPMemb = post ? post->Get<CClassPMemb>() : nullptr;
  if (!pAssign || !pPrel || !pPMemb) {
    strError = "the model has no hinge assignments or no result members";
    return FALSE;
  }
  std::map<UINT, size_t> frameOf;
  for (size_t i = 0; i < deck.Frames().size(); ++i) frameOf[deck.Frames()[i].nKey] = i;
  const char* what = bPushover ? "pushover" : "time-history";
  CDbToolPushover tool(&doc);
  for (const auto& [key, a] : pAssign->GetRecords()) {
    if (a.nElemType != PHGT_MEMB_BC && a.nElemType != PHGT_MEMB_TRUSS) continue;
    Prop prop;
    if (!model->template Get<PropClass>()->Get(a.nHingeTypeK, prop)) {
      strError.Format("%s hinge assignment %u: hinge type %u cannot be read", what, key, a.nHingeTypeK);
      return FALSE;
    }
    BOOL bOk;
    if constexpr (std::is_same_v<Prop, T_PHGT_D>) {
      bOk = tool.Cal_PmcvPhge(0, 0, key, prop) && tool.CalcGhng(key, prop, prop, 10);
    } else {
      bOk = tool.Cal_PmcvIeheNew(0, 0, key, prop);
    }
    if (!bOk) {
      strError.Format("%s hinge assignment %u: its member cannot be read", what, key);
      return FALSE;
    }
    // The member at each end: the first part's at the I end, the last
    // part's at the J end.
    const UINT membs[2] = {pPrel->GetMembKOfPrel(a.aPrelK[0]), pPrel->GetMembKOfPrel(a.aPrelK[a.aPrelK.GetSize() - 1])};
    CcxHinge ends[2];
    bool bUsed[2] = {false, false};
    for (int c : {HINGE_FX, HINGE_MY, HINGE_MZ}) {
      if (!prop.nActive[c]) continue;
      for (int e = 0; e < 2; ++e) {
        const int loc = prop.nLoc[c];
        // Apart from the code for both ends, nLoc is the end's index itself: 0 for I, 1 for J.
        if (!(loc == HINGE_LOC_BOTH || loc == e)) continue;
        auto fr = frameOf.find(membs[e]);
        if (fr == frameOf.end()) {
          strError.Format("%s hinge assignment %u: member key %u is no frame member of the deck", what, key,
                          membs[e]);
          return FALSE;
        }
        CcxHinge& h = ends[e];
        h.nFrame = fr->second;
        CcxHingeCurve& cv = h.curves[c];
        if constexpr (std::is_same_v<Prop, T_PHGT_D>) {
          const T_PHGT_SKCV& sk = e == 0 ? prop.skcvI[c] : prop.skcvJ[c];
          if (prop.nSkel[c] == PHGT_SKCV_FEMA) FemaCurve(sk, c, cv);
          else {
            // A bilinear curve starts at the second place and yields at its first point kept; the
            // others start at the first place and yield at their second point.
            const bool bBi = IsPushoverBilinear(prop.nSkel[c]);
            MultiCurve(sk.mult, c, prop.nDef, 3, bBi ? 1 : 0, bBi ? 0 : 1, cv);
          }
        } else {
          const T_IEHP_MULT& m = e == 0 ? prop.multI[c] : prop.multJ[c];
          const bool bBi = CClassIehp::IsBilinear(prop.nHyst[c]) != FALSE;
          MultiCurve(m, c, prop.nDef, 4, 0, bBi ? 0 : 1, cv);
        }
        if (!CurveUsable(cv)) {
          strError.Format("%s hinge type \"%s\" (assignment %u): component %d has no usable curve at the %c end",
                          what, prop.strName.GetString(), key, c, e ? 'J' : 'I');
          return FALSE;
        }
        T_PPHGT_D& r = h.rec;
        const CcxFrame& f = deck.Frames()[h.nFrame];
        // The record carries the member's number, not its key; the result record and the engine's
        // reports are looked up by it.
        r.nMembK = (UINT)f.nNo;
        r.nLoc = e;
        r.nHingeType = a.nElemType == PHGT_MEMB_TRUSS ? PHINGE_TRUSS : prop.nDef == 0 ? PHINGE_M_THETA : PHINGE_M_PHI;
        r.strProp = prop.strName;
        r.nComp[c] = 1;
        r.nPoints[c] = cv.nPoints;
        r.nYield[c] = cv.nYield;
        if (!bUsed[e]) r.nModel = cv.nModel;
        for (int s = 0; s < 2; ++s)
          for (int k = 0; k < cv.nPoints; ++k) {
            // Curves hold magnitudes, so the negative side gets its sign back here. Only the
            // record is rounded; states are judged on the curve's own values.
            const double sign = s ? -1.0 : 1.0;
            r.dP[DBHingePoint(c, s, k)] = sign * ZynSignificant7(cv.p[s][k]);
            r.dD[DBHingePoint(c, s, k)] = sign * ZynSignificant7(cv.d[s][k]);
          }
        const T_PMEMB_D* pm = pPMemb->Find(r.nMembK);
        if (!pm) {
          strError.Format("%s hinge assignment %u: member %u has no result record", what, key, r.nMembK);
          return FALSE;
        }
        r.nStorK = pm->nStorK;
        r.nElemType = r.nHingeType == PHINGE_TRUSS ? PHINGE_TRUSS_ELEM
                      : pm->nType == 101            ? PHINGE_COLUMN
                      : pm->nType == 206            ? PHINGE_BRACE
                                                    : PHINGE_BEAM;
        bUsed[e] = true;
      }
    }
    for (int e = 0; e < 2; ++e)
      if (bUsed[e]) out.push_back(ends[e]);
  }
  // Sorting puts hinges at the same member end next to each other, so the loop below need only
  // compare neighbours.
  std::sort(out.begin(), out.end(), [](const CcxHinge& a, const CcxHinge& b) {
    return a.rec.nMembK != b.rec.nMembK ? a.rec.nMembK < b.rec.nMembK : a.rec.nLoc < b.rec.nLoc;
  });
  for (size_t i = 1; i < out.size(); ++i)
    if (out[i].rec.nMembK == out[i - 1].rec.nMembK && out[i].rec.nLoc == out[i - 1].rec.nLoc) {
      strError.Format("%s hinges: member %u carries two hinges at its %c end", what, out[i].rec.nMembK,
                      out[i].rec.nLoc ? 'J' : 'I');
      return FALSE;
    }
  return TRUE;
}

}  // namespace

BOOL CcxModelHinges(CDBDoc& doc, const CcxDeck& deck, bool bPushover, std::vector<CcxHinge>& out,
                    CString& strError) {
  out.clear();
  return bPushover ? Collect<CClassPhge, T_PHGT_D, CClassPhgt>(doc, deck, true, out, strError)
                   : Collect<CClassIehe, T_IEHP_D, CClassIehp>(doc, deck, false, out, strError);
}

CcxHingeStep::CcxHingeStep(const std::vector<CcxHinge>& hinges, bool bPushover)
    : m_hinges(hinges), m_bPushover(bPushover) {
  for (size_t i = 0; i < hinges.size(); ++i)
    for (int c = 0; c < 6; ++c)
      if (hinges[i].rec.nComp[c]) {
        Entry e;
        e.nHinge = i;
        e.nComp = c;
        e.values.nMembK = hinges[i].rec.nMembK;
        e.values.nLoc = hinges[i].rec.nLoc;
        e.values.nComp = c;
        m_entries.push_back(std::move(e));
      }
}

// A pushover keeps every step, a history only extremes and their times. The comparisons are
// strict, so the first of equal peaks keeps its time, and bFirst lets the first output replace the
// initial values.
void CcxHingeStep::Keep(Entry& e, const DBHingeStep& s, double at) {
  DBHingeValues& v = e.values;
  if (m_bPushover) {
    v.steps.push_back(s);
    return;
  }
  for (int k = 0; k < HV_COUNT; ++k) {
    v.bHas[k] = s.bHas[k];
    if (e.bFirst || s.v[k] > v.max[k]) v.max[k] = s.v[k], v.tmax[k] = at;
    if (e.bFirst || s.v[k] < v.min[k]) v.min[k] = s.v[k], v.tmin[k] = at;
  }
  e.bFirst = false;
  v.nState[0] = s.nState[0];
  v.nState[1] = s.nState[1];
  for (int k = 0; k < 3; ++k) v.yield[k] = e.track.yield[k];
}

// Hinges reported beyond the model's are ignored. On FALSE the entries before the missing one have
// already taken this output.
BOOL CcxHingeStep::Offer(const Reported& reported, double at, const char* pszAt, CString& strError) {
  for (Entry& e : m_entries) {
    const CcxHinge& h = m_hinges[e.nHinge];
    auto it = reported.find({h.rec.nMembK, (UINT)h.rec.nLoc, (UINT)e.nComp});
    if (it == reported.end()) {
      strError.Format("%s: the engine reports no hinge of member %u at its %c end, component %d", pszAt,
                      h.rec.nMembK, h.rec.nLoc ? 'J' : 'I', e.nComp);
      return FALSE;
    }
    const auto [D, F] = it->second;
    const DBHingeStep s = CcxHingeOffer(h.curves[e.nComp], e.track, D, F, at);
    Keep(e, s, at);
  }
  return TRUE;
}

BOOL CcxHingeStep::Values(std::vector<DBHingeValues>& out, CString& strError) const {
  out.clear();
  for (const Entry& e : m_entries) {
    DBHingeValues v = e.values;
    const CcxHingeCurve& c = m_hinges[e.nHinge].curves[e.nComp];
    // The lowest state that counts as yielded, in the codes of CcxHingeState: 4 for FEMA, 1 for
    // nYield 0 and 2 for nYield 1.
    const int yielded = c.nModel == PHINGE_FEMA ? 4 : c.nYield + 1;
    auto check = [&](const double* vals, const int* state, const char* at) {
      if (vals[HV_DP] != 0 && state[vals[HV_DP] > 0 ? 0 : 1] < yielded) {
        strError.Format("member %u %c end component %d %s: a plastic deformation before the hinge yielded",
                        v.nMembK, v.nLoc ? 'J' : 'I', v.nComp, at);
        return false;
      }
      return true;
    };
    for (size_t i = 0; i < v.steps.size(); ++i) {
      DBHingeStep& s = v.steps[i];
      const std::string at = "step " + std::to_string(s.nStep);
      if (!check(s.v, s.nState, at.c_str())) return FALSE;
      if (i > 0)
        for (int side = 0; side < 2; ++side)
          if (s.nState[side] < v.steps[i - 1].nState[side]) {
            strError.Format("member %u %c end component %d step %d: the hinge state falls back", v.nMembK,
                            v.nLoc ? 'J' : 'I', v.nComp, s.nStep);
            return FALSE;
          }
      for (double& x : s.v) x = ZynSignificant7(x);
    }
    for (double* a : {v.max, v.min})
      for (int k = 0; k < HV_COUNT; ++k) a[k] = ZynSignificant7(a[k]);
    for (double* a : {v.tmax, v.tmin})
      for (int k = 0; k < HV_COUNT; ++k) a[k] = std::round(a[k] * 1e6) / 1e6;
    // A time of -1 means the point was never reached and must stay as it is.
    for (double& y : v.yield)
      if (y >= 0) y = std::round(y * 1e6) / 1e6;
    out.push_back(std::move(v));
  }
  return TRUE;
}

BOOL CcxStoreHinges(CDBDoc& doc, const std::vector<CcxHinge>& hinges, bool bPushover, CString& strError) {
  CDataBase* post = doc.GetMDBCtrl()->GetDBPost();
  if (!post) {
    strError = "the model has no results";
    return FALSE;
  }
  // Takes out the old records before adding the new under keys 1 to n in the hinges' order; an
  // empty list skips its call. decltype does not evaluate hinges[0], so having no hinges at all is
  // fine and just empties the table.
  auto replace = [&](auto* table, auto make) {
    CArray<UINT> old, keys;
    table->GetKeyList(old);
    using Rec = std::remove_cvref_t<decltype(make(hinges[0].rec))>;
    CArray<Rec> recs;
    for (size_t i = 0; i < hinges.size(); ++i) {
      keys.Add((UINT)(i + 1));
      recs.Add(make(hinges[i].rec));
    }
    return (!old.GetSize() || table->TR_Del(old)) && (!keys.GetSize() || table->TR_Add(keys, recs));
  };
  const BOOL bOk = bPushover ? replace(post->Get<CClassPPhgt>(), [](const T_PPHGT_D& r) { return r; })
                             : replace(post->Get<CClassPIehp>(), [](const T_PPHGT_D& r) { return DBHingeAs<2>(r); });
  if (!bOk) strError = bPushover ? "the pushover hinge records could not be stored"
                                 : "the time-history hinge records could not be stored";
  return bOk;
}
