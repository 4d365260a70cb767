#include "DesignResults.h"
#include "DesignSteel.h"

#include <algorithm>
#include <set>
#include <cmath>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "DesignConcrete.h"
#include "DesignDeflection.h"
#include "DesignForces.h"
#include "DesignPair.h"
#include "DesignPerform.h"
#include "DesignSrc.h"
#include "ToolMain.h"
#include "ToolRounding.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

constexpr double kCover = 0.04;     // h0 = h - 0.04 m
constexpr double kFy = 360000.0;    // 360 MPa in kN/m2
constexpr double kAlpha1 = 1.0;
constexpr double kXiB = 0.518;
constexpr double kRsMax = 0.025;
constexpr double kSpanRatio = 20.0;
// A wall beam no longer than 2.5 times its depth is a deep coupling beam:
// under earthquake its section shear is held to 0.15 fc b h0 / gamma_RE.
constexpr double kCouplingSpan = 2.5;
constexpr double kCouplingShear = 0.15 / 0.85;

struct Section {
  double b = 0, h = 0, h0 = 0, fc = 0, ft = 0, L = 0;
};

std::string Member(UINT nMemb) { return "member " + std::to_string(nMemb); }

// The section and strengths of a concrete beam; an empty text, or why it
// cannot be designed.
std::string SectionOf(CDataBase* pModel, UINT nMemb, const T_PMEMB_D& pm, Section& s) {
  const T_MEMB_D* m = nullptr;
  T_MATL_D matl;
  const std::string why = ZynModelMemberMaterial(pModel, nMemb, m, matl);
  if (!why.empty()) return why;
  const T_SECT_D* sect = pModel->Get<CClassSect>()->Find(m->nPropK);
  if (!sect || sect->part1.strShape != "SB" || sect->part1.base1.dDim[0] <= kCover || sect->part1.base1.dDim[1] <= 0)
    return "its section is not a solid rectangle deeper than the cover";
  s.h = sect->part1.base1.dDim[0];
  s.b = sect->part1.base1.dDim[1];
  s.h0 = s.h - kCover;
  s.fc = matl.all1.dStrength1;
  s.ft = matl.all1.dStrength2;
  if (!(s.fc > 0) || !(s.ft > 0)) return "its material has no concrete strengths fc and ft";
  s.L = pm.dLength;
  if (!(s.L > 0)) return "no length";
  return std::string();
}

// The invariants of a stored row; an empty text when it holds.
std::string CheckRow(const DBDesignRow& r, const Section& s, bool bCoupling) {
  const double* c = r.dCheck;
  for (int k = 0; k < DBDesignRow::kValues; ++k)
    if (!std::isfinite(c[k])) return "check value " + std::to_string(k) + " is not finite";
  auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b)); };
  if (!near(c[1], kXiB * s.h0)) return "X_g is not 0.518 h0";
  if (c[0] < 0 || c[0] > s.h0 * (1 + 1e-9)) return "X is not between 0 and h0";
  if (!near(c[2] * kFy * s.h0, kAlpha1 * s.fc * c[0])) return "Rs fy h0 is not alpha1 fc X";
  if (c[3] != kRsMax) return "Rsmax is not 0.025";
  if (!near(c[5], 0.25 * s.fc * s.b * s.h0) && !(bCoupling && near(c[5], kCouplingShear * s.fc * s.b * s.h0)))
    return bCoupling ? "V_g is neither 0.25 fc b h0 nor 0.15 fc b h0 / 0.85" : "V_g is not 0.25 fc b h0";
  if (!near(c[7], 0.25 * s.fc)) return "v_t_g is not 0.25 fc";
  if (c[9] != kSpanRatio) return "B_g is not 20";
  for (int k = 0; k < DBDesignRow::kValues; ++k) {
    const int want = k < DBDesignRow::kPairs ? (c[2 * k] > c[2 * k + 1] ? 0 : 1) : 1;
    if (r.nFlag[k] != want) return "flag " + std::to_string(k) + " does not follow its pair";
  }
  return std::string();
}

}  // namespace

std::string ZynModelMemberMaterial(CDataBase* pModel, UINT nMemb, const T_MEMB_D*& m, T_MATL_D& matl) {
  const CClassMemb* memb = pModel->Get<CClassMemb>();
  const UINT nKey = memb->GetMembKeyByNo(nMemb);
  m = nKey ? memb->Find(nKey) : nullptr;
  if (!m) return "not in the model";
  if (!ZynAppliedMaterial(pModel, nKey, matl)) return "no applied material";
  return std::string();
}

bool ZynAppliedMaterial(CDataBase* pModel, UINT nKey, T_MATL_D& matl) {
  UINT nMatl = 0;
  int nFromStory = 0;
  return pModel->Get<CClassMemb>()->GetAppliedMatlKey(nKey, nMatl, nFromStory, nullptr, nullptr,
                                                      static_cast<const T_MCTL_D*>(nullptr), nullptr) &&
         pModel->Get<CClassMatl>()->Get(nMatl, matl);
}

ZynBeamCheck ZynCheckBeamSection(double b, double h, double fc, double M, double V, double T) {
  ZynBeamCheck c;
  const double h0 = h - kCover;
  const double root = h0 * h0 - 2 * std::fabs(M) / (kAlpha1 * fc * b);
  c.x = root < 0 ? h0 : h0 - std::sqrt(root);
  c.x_g = kXiB * h0;
  c.rs = kAlpha1 * fc * c.x / (kFy * h0);
  c.rs_max = kRsMax;
  c.v_g = 0.25 * fc * b * h0;
  const double Wt = b * b * (3 * h - b) / 6;
  c.v_t = std::fabs(V) / (b * h0) + std::fabs(T) / (0.8 * Wt);
  c.v_t_g = 0.25 * fc;
  return c;
}

int ZynComputeDesignResults(CDBDoc& doc, CString& strError, bool bAsPrinted) {
  CMDBCtrl* mdb = doc.GetMDBCtrl();
  CDataBase* pModel = mdb->GetModelDB();
  CDataBase* pPost = mdb->GetDBPost();
  CPostResults* res = mdb->GetPostResults();
  CPostCtrl* post = doc.GetPostCtrl();
  if (!pModel || !pPost || !res || !post) {
    strError = "the model has no results";
    return -1;
  }
  CPostCtrl4Dgn* dgn = post->GetDgnCtrl();
  const CClassPLcom* lcom = pPost->Get<CClassPLcom>();
  // Every combination but envelopes, key order.
  std::vector<UINT> combs;
  for (const auto& kv : lcom->GetRecords())
    if (!kv.second.bMaxMin) combs.push_back(kv.first);
  std::set<UINT> quakes;
  for (UINT c : combs)
    if (ZynIsQuakeComb(pPost, c)) quakes.insert(c);

  CPostDesign out;
  for (const auto& [nMemb, pm] : pPost->Get<CClassPMemb>()->GetRecords()) {
    const int nKind = CPostDesign::TakesType(CPostDesign::BEAM, pm.nType)    ? CPostDesign::BEAM
                      : CPostDesign::TakesType(CPostDesign::WBEAM, pm.nType) ? CPostDesign::WBEAM
                                                                             : -1;
    if (nKind < 0 || pm.strMatlType != "C") continue;
    ZynDesignPair pair[DBDesignRow::kPairs];
    Section s;
    std::string why;
    bool bForces = false;
    for (UINT nComb : combs)
      for (int vt : {1, -1}) {
        T_FBEM_TEMP_D rec;
        const int ok = nKind == CPostDesign::BEAM ? dgn->GetBeamDesignForce(nMemb, nComb, vt, rec)
                                                  : dgn->GetWBemDesignForce(nMemb, nComb, vt, rec);
        if (!ok || rec.aEntries.GetSize() == 0) continue;
        if (!bForces) {
          why = SectionOf(pModel, nMemb, pm, s);
          if (!why.empty()) {
            strError = (Member(nMemb) + ": " + why).c_str();
            return -1;
          }
          bForces = true;
        }
        const bool bCoupling = nKind == CPostDesign::WBEAM && s.L <= kCouplingSpan * s.h;
        const double vLimitFactor = bCoupling && quakes.count(nComb) ? kCouplingShear / 0.25 : 1.0;
        // Stations i, 1/8 ... 7/8, j take the moments; they and the two
        // end shears V1, V2 the shear and torsion.
        for (int k = 0; k < 11; ++k) {
          const T_FBEM_BASE& p = rec.aEntries[0].pos[k];
          const double M = k < 9 ? std::max(std::fabs(p.d[3]), std::fabs(p.d[4])) : 0.0;
          const ZynBeamCheck c = ZynCheckBeamSection(s.b, s.h, s.fc, M, p.d[1], p.d[2]);
          if (k < 9) {
            pair[0].Offer(c.x, c.x_g, nComb);
            pair[1].Offer(c.rs, c.rs_max, nComb);
          }
          pair[2].Offer(std::fabs(p.d[1]), vLimitFactor * c.v_g, nComb);
          pair[3].Offer(c.v_t, c.v_t_g, nComb);
        }
      }
    if (!bForces) continue;
    DBDesignRow row;
    for (int k = 0; k < 4; ++k) {
      row.dCheck[2 * k] = pair[k].dValue;
      row.dCheck[2 * k + 1] = pair[k].dLimit;
      row.nComb[k] = pair[k].nComb;
    }
    row.dCheck[8] = s.L / s.h;
    row.dCheck[9] = kSpanRatio;
    if (bAsPrinted)
      for (double& d : row.dCheck) d = ZynSignificant7(d);
    for (int k = 0; k < DBDesignRow::kPairs; ++k) row.nFlag[k] = row.dCheck[2 * k] > row.dCheck[2 * k + 1] ? 0 : 1;
    row.inputs = {{"b", s.b}, {"h", s.h}, {"h0", s.h0}, {"fc", s.fc}, {"ft", s.ft}, {"fy", kFy}, {"length", s.L}};
    if (bAsPrinted)
      for (auto& kv : row.inputs) kv.second = ZynSignificant7(kv.second);
    why = CheckRow(row, s, nKind == CPostDesign::WBEAM && s.L <= kCouplingSpan * s.h);
    if (!why.empty()) {
      strError = (Member(nMemb) + ": " + why).c_str();
      return -1;
    }
    out.Set(nKind, nMemb, std::move(row));
  }
  if (ZynDesignColumns(doc, combs, out, strError, bAsPrinted) < 0 || ZynDesignWalls(doc, combs, out, strError, bAsPrinted) < 0)
    return -1;
  if (ZynDesignSrcColumns(doc, combs, out, strError, bAsPrinted) < 0 || ZynDesignScwb(doc, combs, out, strError, bAsPrinted) < 0)
    return -1;
  const int nSteel = ZynComputeSteelDesign(doc, out.Steel(), strError, bAsPrinted);
  if (nSteel < 0) return -1;
  const int nDefl = ZynDesignDeflections(doc, out.Deflection(), strError, bAsPrinted);
  if (nDefl < 0) return -1;
  // The performance rows read the reinforcement and steel rows above.
  const int nPerform = ZynDesignPerform(doc, out, out.Perform(), strError, bAsPrinted);
  if (nPerform < 0) return -1;
  int n = nSteel + nDefl + nPerform;
  for (int k = 0; k < CPostDesign::KIND_COUNT; ++k) n += (int)out.Rows(k).size();
  n += (int)(out.Src().Rows().size() + out.Src().Scwb().size());
  res->Design() = std::move(out);
  return n;
}

int ZynDesignMain(int argc, char** argv) {
  return ZynRunModelTool(argc, argv, "zyn-design", "design rows",
                         [](CDBDoc& doc, CString& err) { return ZynComputeDesignResults(doc, err, true); });
}
