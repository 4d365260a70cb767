#include "DesignForces.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CClassLfeg.h"
#include "CClassMemb.h"
#include "CClassPWall.h"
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

int KindCode(const Lateral& l) {
  if (l.bAllOne && !l.bQuake && !l.bWind) return 1;
  return l.bQuake ? 13 : l.bWind ? 12 : 11;
}

// eta_vb of the structural seismic grade of the member's material.
double ShearFactor(CDataBase* pModel, UINT nMembNo, const CString& strMatl) {
  const CClassMemb* memb = pModel ? pModel->Get<CClassMemb>() : nullptr;
  const CClassPrel* prel = pModel ? pModel->Get<CClassPrel>() : nullptr;
  const CClassLfeg* lfeg = pModel ? pModel->Get<CClassLfeg>() : nullptr;
  if (!memb || !prel || !lfeg) return 1.0;
  const UINT nKey = memb->GetMembKeyByNo(nMembNo);
  if (!nKey) return 1.0;
  for (UINT nPart : prel->GetKeysOfMemb(nKey)) {
    const T_LFEG_D* g = lfeg->Find(nPart);
    if (!g) continue;
    switch (strMatl == "S" ? g->nStructS : g->nStructC) {
      case 101:  // special grade 1 takes grade 1's factor
      case 301: return 1.3;
      case 302: return 1.2;
      case 303: return 1.1;
      default: return 1.0;
    }
  }
  return 1.0;
}

// The design values of one station from the images a value type reads.
void DesignStation(const Stations* imgs[2], int nImgs, const Stations& nvt, int k, double dEta, T_PDSGN_POS& p) {
  p.dN = nvt.v[k][N];
  p.dT = nvt.v[k][T];
  p.dVz = dEta * nvt.v[k][VZ];
  p.dVy = nvt.v[k][VY];
  p.dM1 = p.dM2 = 0;
  for (int i = 0; i < nImgs; ++i) {
    const double m = imgs[i]->v[k][MY];
    if (m < p.dM1) p.dM1 = m;
    if (m > p.dM2) p.dM2 = m;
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
    if (p.dM1 > 0 || p.dM2 < 0) return at + "M1 is not hogging or M2 not sagging";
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

}  // namespace

int ZynComputeDesignForces(CDBDoc& doc, CString& strError) {
  CMDBCtrl* mdb = doc.GetMDBCtrl();
  CDataBase* pPost = mdb->GetDBPost();
  CPostCtrl* post = doc.GetPostCtrl();
  if (!pPost || !post) {
    strError = "the model has no results";
    return -1;
  }
  CClassPMemb* pmemb = pPost->Get<CClassPMemb>();
  CClassPLcom* lcom = pPost->Get<CClassPLcom>();
  CClassPStld* stld = pPost->Get<CClassPStld>();
  CClassPWall* pwall = pPost->Get<CClassPWall>();
  CClassPDsgn* dsgn = pPost->Get<CClassPDsgn>();
  CArray<UINT> keys;
  CArray<T_PDSGN_D> recs;
  for (const auto& mv : pmemb->GetRecords()) {
    const UINT nMemb = mv.first;
    const T_PMEMB_D& m = mv.second;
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
    for (const auto& cv : lcom->GetRecords()) {
      Lateral lat;
      Classify(*lcom, *stld, cv.second, lat, 0);
      const int nKind = KindCode(lat);
      const double dEta = nKind == 13 && !bSteel ? ShearFactor(mdb->GetModelDB(), nMemb, m.strMatlType) : 1.0;
      T_PLCOM_D comb;
      post->MakeLoadComb(10, cv.first, comb);
      post->SelectLoadComb(comb, 0, 0);
      Stations img[3];
      bool have[3];
      for (int s = 0; s < 3; ++s) have[s] = ReadImage(*post, nMemb, m, nWallKey, s, img[s]);
      const bool bSides = lcom->HasMaxMinSides(cv.first);
      for (int vt : bSides ? std::vector<int>{1, -1, 0} : std::vector<int>{1}) {
        const Stations* imgs[2] = {&img[vt == -1 ? 1 : 0], &img[1]};
        const int nImgs = vt == 0 ? 2 : 1;
        const Stations& nvt = vt == 0 ? img[2] : *imgs[0];
        if (!have[vt == 0 ? 2 : vt == -1 ? 1 : 0] || (vt == 0 && !(have[0] && have[1]))) continue;
        T_PDSGN_D r;
        r.nMembK = nMemb;
        r.nLoadK = cv.first;
        r.nValueType = vt;
        r.nForm = nForm;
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
        const std::string why = Check(r, imgs, nImgs, nvt, dEta, nKind);
        if (!why.empty()) {
          strError = (Where(nMemb, cv.first, vt) + ": " + why).c_str();
          return -1;
        }
        keys.Add((UINT)keys.GetSize() + 1);
        recs.Add(r);
      }
    }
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
  const char* in = nullptr;
  const char* out = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "-o") && i + 1 < argc) out = argv[++i];
    else if (!in && argv[i][0] != '-') in = argv[i];
    else {
      std::fprintf(stderr, "usage: zyn-design-forces MODEL.json [-o OUT.json]\n");
      return 2;
    }
  }
  if (!in) {
    std::fprintf(stderr, "usage: zyn-design-forces MODEL.json [-o OUT.json]\n");
    return 2;
  }
  CDBDoc doc;
  CString err;
  if (!doc.LoadModel(in, err)) {
    std::fprintf(stderr, "zyn-design-forces: %s\n", (const char*)err);
    return 1;
  }
  const int n = ZynComputeDesignForces(doc, err);
  if (n < 0) {
    std::fprintf(stderr, "zyn-design-forces: %s: %s\n", in, (const char*)err);
    return 1;
  }
  if (!doc.SaveModel(out ? out : in, err)) {
    std::fprintf(stderr, "zyn-design-forces: %s\n", (const char*)err);
    return 1;
  }
  std::printf("zyn-design-forces: %d design records\n", n);
  return 0;
}
