#include "CcxNlProbes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "CcxDeckNl.h"
#include "CcxMemberForces.h"
#include "DBPlasticMoment.h"
#include "zyn_db.h"

namespace {

// A section card's first two lines, its parameters and its dimensions (a
// probe stands upright, so its direction 1 is its own).
struct Card {
  std::string params, dims;
};
Card SplitCard(const std::string& card) {
  const size_t a = card.find('\n'), b = card.find('\n', a + 1);
  return {card.substr(0, a), card.substr(a + 1, b - a - 1)};
}

// The direction a probe's j end moves along, in the probe's axes
// (upright, its section's direction 1 along x, so direction 2 along y).
CcxVec DriveOf(const CcxFrame& f, int mode) {
  if (mode == 0) return {0, 0, 1};
  const CcxVec& d = mode == 1 ? f.z : f.y;
  return {CcxDot(d, f.n1), CcxDot(d, f.n2), 0};
}

int ProbeNode(size_t k, int station) { return (int)k * 100 + station + 1; }

// The merged elements' nodes (CcxNlSettings::kFrameLayout), as stations.
struct Run {
  int a, mid, b;
  bool bPlastic;
};
std::vector<Run> ProbeRuns() {
  std::vector<Run> out;
  for (const CcxMergedElement& r : CcxNlSettings::kFrameLayout) {
    const int mid = r.nCount % 2 ? 2 * (r.nFirst + r.nCount / 2) + 1 : 2 * (r.nFirst + r.nCount / 2);
    out.push_back({2 * r.nFirst, mid, 2 * (r.nFirst + r.nCount), r.bPlastic});
  }
  return out;
}

// To three significant digits: to the nearest, or up.
double RoundSig3(double v, bool bUp = false) {
  if (!(v > 0)) return v;
  const double scale = std::pow(10.0, 2 - (int)std::floor(std::log10(v)));
  return (bUp ? std::ceil(v * scale) : std::round(v * scale)) / scale;
}

}  // namespace

BOOL CcxNlProbesOf(const CcxDeck& deck, const DB_CDataBase& model, CcxNlProbes& out, CString& strError) {
  out = CcxNlProbes();
  std::map<std::string, size_t> byKey;
  const std::vector<CcxFrame>& frames = deck.Frames();
  out.ofFrame.resize(frames.size());
  for (size_t i = 0; i < frames.size(); ++i) {
    const CcxFrame& f = frames[i];
    if (f.nType == MT_WALLBEAM || f.nType == MT_WALLCOLUMN) continue;
    std::string name;
    double E = 0, nu = 0, sy = 0;
    if (!deck.FrameMaterial(f, name, E, nu, sy) || !(sy > 0)) continue;
    const std::vector<int> modes = f.nType == MT_COLUMN ? std::vector<int>{1, 2}
                                   : f.nType == MT_BRACE ? std::vector<int>{0}
                                                         : std::vector<int>{1};
    DBPlasticMoment pm;
    if (!DBMemberPlasticMoment(model, f.nKey, nullptr, pm)) {
      strError.Format("member %d: its plastic moment cannot be read", f.nNo);
      return FALSE;
    }
    for (int mode : modes) {
      const std::string key = f.strCard + CcxFmt("|%.0f|%d", f.dLength * 1000, mode);
      auto [it, bNew] = byKey.emplace(key, out.probes.size());
      if (bNew) {
        CcxNlProbe s;
        s.nFrame = i;
        s.nMode = mode;
        s.dLength = f.dLength;
        s.dCapacity = mode == 0 ? pm.dArea * pm.dSigmaY : mode == 1 ? pm.dMpY : pm.dMpZ;
        s.dSigmaY = sy;
        s.strCard = f.strCard;
        if (!(s.dCapacity > 0)) {
          strError.Format("member %d: no plastic capacity %s", f.nNo, mode == 0 ? "along it" : "in bending");
          return FALSE;
        }
        out.probes.push_back(s);
      }
      out.ofFrame[i].push_back(it->second);
    }
  }
  return TRUE;
}

std::string CcxNlProbeDeck(const CcxDeck& deck, const CcxNlProbes& s, const std::vector<double>& stress) {
  const bool bCheck = !stress.empty();
  std::string o = "** Plastic-end probes of the sample's frames: each alone, i end held, j end moved.\n"
                  "** Units kN, m, t, s. Written by zyn-ccx; do not edit.\n";
  o += bCheck ? "*HEADING\nsample building, probes at the decks' plastic stress\n"
              : "*HEADING\nsample building, probes at sigma_y\n";
  const std::vector<Run> runs = ProbeRuns();
  std::vector<int> stations;
  for (const Run& r : runs) stations.insert(stations.end(), {r.a, r.mid, r.b});
  std::sort(stations.begin(), stations.end());
  stations.erase(std::unique(stations.begin(), stations.end()), stations.end());
  o += "*NODE, NSET=NPROBE\n";
  for (size_t k = 0; k < s.probes.size(); ++k) {
    for (int st : stations)
      o += CcxFmt("%d, %.9g, 0, %.9g\n", ProbeNode(k, st), 20.0 * (double)k, s.probes[k].dLength * st / 16.0);
  }
  for (size_t k = 0; k < s.probes.size(); ++k)
    for (int part = 0; part < 2; ++part) {
      o += CcxFmt("*ELEMENT, TYPE=B32R, ELSET=S%zu%s\n", k + 1, part ? "E" : "P");
      for (size_t e = 0; e < runs.size(); ++e)
        if (runs[e].bPlastic == (part == 0))
          o += CcxFmt("%zu, %d, %d, %d\n", k * 10 + e + 1, ProbeNode(k, runs[e].a), ProbeNode(k, runs[e].mid),
                   ProbeNode(k, runs[e].b));
    }
  // The elastic materials, and the plastic ones: sigma_y flat (the
  // calibration) or each probe's stress with the decks' hardening.
  std::map<std::string, std::pair<double, double>> elastic;
  std::map<std::string, double> yield;
  for (const CcxNlProbe& sp : s.probes) {
    std::string name;
    double E = 0, nu = 0, sy = 0;
    deck.FrameMaterial(deck.Frames()[sp.nFrame], name, E, nu, sy);
    elastic[name] = {E, nu};
    yield[name] = sy;
  }
  for (const auto& [name, c] : elastic) {
    o += CcxFmt("*MATERIAL, NAME=%s\n*ELASTIC\n%.9g, %.9g\n", name.c_str(), c.first, c.second);
    if (!bCheck) o += CcxFmt("*MATERIAL, NAME=%s_C\n*ELASTIC\n%.9g, %.9g\n*PLASTIC\n%.9g, 0\n", name.c_str(), c.first,
                             c.second, yield[name]);
  }
  for (size_t k = 0; k < s.probes.size(); ++k) {
    const Card c = SplitCard(s.probes[k].strCard);
    const std::string name = CcxCardMaterial(c.params);
    std::string plastic = name + "_C";
    if (bCheck) {
      plastic = CcxFmt("S%zuM", k + 1);
      o += CcxFmt("*MATERIAL, NAME=%s\n*ELASTIC\n%.9g, %.9g\n", plastic.c_str(), elastic[name].first,
               elastic[name].second);
      o += CcxNlPlasticCard(stress[k], elastic[name].first);
    }
    o += CcxFmt("*BEAM SECTION, ELSET=S%zuP, %s\n%s\n1, 0, 0\n", k + 1, CcxCardWithMaterial(c.params, plastic).c_str(), c.dims.c_str());
    o += CcxFmt("*BEAM SECTION, ELSET=S%zuE, %s\n%s\n1, 0, 0\n", k + 1, c.params.c_str(), c.dims.c_str());
  }
  o += "*NSET, NSET=NI\n";
  for (size_t k = 0; k < s.probes.size(); ++k)
    o += CcxFmt("%d%s", ProbeNode(k, 0), k % 8 == 7 || k + 1 == s.probes.size() ? "\n" : ", ");
  o += "*BOUNDARY\nNI, 1, 6\n";
  const int n = kProbeIncrements;
  o += CcxFmt("*STEP, INC=%d\n*STATIC\n%.9g, 1, 1e-06, %.9g\n*BOUNDARY\n", 10 * n, 1.0 / n, 1.0 / n);
  for (size_t k = 0; k < s.probes.size(); ++k) {
    const CcxNlProbe& sp = s.probes[k];
    const CcxVec d = DriveOf(deck.Frames()[sp.nFrame], sp.nMode);
    const double move = sp.nMode == 0 ? kProbeStrain * sp.dLength : kProbeDrift * sp.dLength;
    const int j = ProbeNode(k, 16);
    // Free along the member while it bends.
    for (int dof = 0; dof < (sp.nMode == 0 ? 3 : 2); ++dof)
      o += CcxFmt("%d, %d, %d, %.9g\n", j, dof + 1, dof + 1, move * d[(size_t)dof]);
    o += CcxFmt("%d, 4, 6\n", j);
  }
  o += "*NODE PRINT, NSET=NI\nRF\n*END STEP\n";
  return o;
}

bool CcxNlProbeRatios(const CcxDeck& deck, const CcxNlProbes& s, const CcxDat& run,
                         std::vector<std::array<double, kProbeIncrements>>& out, std::string& why) {
  std::vector<const CcxDat::Block*> forces;
  for (const CcxDat::Block& b : run.blocks)
    if (b.strKind == "forces") forces.push_back(&b);
  if ((int)forces.size() != kProbeIncrements) {
    why = CcxFmt("the probes' run printed %zu increments of %d", forces.size(), kProbeIncrements);
    return false;
  }
  out.assign(s.probes.size(), {});
  for (int i = 0; i < kProbeIncrements; ++i) {
    const CcxDat::Block& b = *forces[(size_t)i];
    if (std::fabs(b.dTime - (i + 1.0) / kProbeIncrements) > 1e-6) {
      why = CcxFmt("the probes' increment %d is printed at time %g", i + 1, b.dTime);
      return false;
    }
    for (size_t k = 0; k < s.probes.size(); ++k) {
      const CcxNlProbe& sp = s.probes[k];
      auto it = b.rows.find(ProbeNode(k, 0));
      if (it == b.rows.end()) {
        why = CcxFmt("probe %zu: no force printed at its held end", k + 1);
        return false;
      }
      // The held end's reaction against the j end's move: the shear, whose
      // moment over the half length each end carries, or the axial force.
      const CcxVec d = DriveOf(deck.Frames()[sp.nFrame], sp.nMode);
      const double F = -CcxDot(it->second, d) / std::sqrt(CcxDot(d, d));
      out[k][(size_t)i] = (sp.nMode == 0 ? F : F * sp.dLength / 2) / sp.dCapacity;
    }
  }
  return true;
}

bool CcxNlOverstrength(const CcxDeck& deck, const CcxNlProbes& s, const CcxDat& run, std::vector<double>& out,
                       std::string& why) {
  std::vector<std::array<double, kProbeIncrements>> ratios;
  if (!CcxNlProbeRatios(deck, s, run, ratios, why)) return false;
  out.clear();
  for (size_t k = 0; k < ratios.size(); ++k) {
    const double last = ratios[k].back(), before = ratios[k][kProbeIncrements * 3 / 4 - 1];
    if (!(last > 0) || std::fabs(last - before) > 0.01 * last) {
      why = CcxFmt("probe %zu (member %d): its ends have not levelled off (%.4g, then %.4g of the capacity)", k + 1,
                   deck.Frames()[s.probes[k].nFrame].nNo, before, last);
      return false;
    }
    out.push_back(last);
  }
  return true;
}

double CcxNlBendingStress(double sigmaY, double kappa) { return RoundSig3(sigmaY / kappa); }

std::vector<CcxNlPlasticRow> CcxNlPlasticRows(const CcxDeck& deck, const CcxNlProbes& s,
                                              const std::vector<double>& over, const std::vector<double>& gravity) {
  std::vector<CcxNlPlasticRow> out;
  for (size_t i = 0; i < deck.Frames().size(); ++i) {
    if (s.ofFrame[i].empty()) continue;
    CcxNlPlasticRow r;
    r.nMemb = deck.Frames()[i].nNo;
    for (size_t sp : s.ofFrame[i]) r.dKappa = std::max(r.dKappa, over[sp]);
    r.dSigmaY = s.probes[s.ofFrame[i][0]].dSigmaY;
    r.dGravity = gravity[i];
    r.dStress = CcxNlBendingStress(r.dSigmaY, r.dKappa);
    if (r.dGravity > kGravityShare * r.dStress) r.dStress = RoundSig3(r.dGravity / kGravityShare, true);
    // A von Mises end at sigma_y / kappa squashes at 1 / kappa of the
    // hinge's A sigma_y. The composite columns carry the building's
    // overturning on top of their gravity, and their ends would crush
    // under it long before they bend as hinges: at sigma_y they squash at
    // the hinge's load (and bend at kappa times its moment).
    const CcxFrame& f = deck.Frames()[i];
    if (f.bComposite && CClassMemb::IsColumn(f.nType)) r.dStress = std::max(r.dStress, r.dSigmaY);
    out.push_back(r);
  }
  return out;
}

std::string CcxNlPlasticText(const std::vector<CcxNlPlasticRow>& rows) {
  std::string o =
      "# The nonlinear decks' plastic ends (zyn-ccx plastic-stress; do not edit), kN/m^2:\n"
      "# member, sigma_y, overstrength of its section, gravity's mean axial stress, the ends' yield stress\n";
  for (const CcxNlPlasticRow& r : rows)
    o += CcxFmt("%d, %.9g, %.6g, %.6g, %.9g\n", r.nMemb, r.dSigmaY, r.dKappa, r.dGravity, r.dStress);
  return o;
}

bool CcxNlReadPlastic(const CcxDeck& deck, const std::string& text, std::vector<CcxNlPlasticRow>& rows,
                      std::vector<double>& stress, std::string& why) {
  std::map<int, size_t> byNo;
  for (size_t i = 0; i < deck.Frames().size(); ++i) byNo[deck.Frames()[i].nNo] = i;
  rows.clear();
  stress.assign(deck.Frames().size(), 0.0);
  size_t from = 0;
  for (int line = 1; from < text.size(); ++line) {
    size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    const std::string l = text.substr(from, to - from);
    from = to + 1;
    if (l.empty() || l[0] == '#') continue;
    CcxNlPlasticRow r;
    char tail = 0;
    if (std::sscanf(l.c_str(), "%d, %lf, %lf, %lf, %lf %c", &r.nMemb, &r.dSigmaY, &r.dKappa, &r.dGravity, &r.dStress,
                    &tail) != 5 ||
        !(r.dStress > 0) || !byNo.count(r.nMemb)) {
      why = CcxFmt("line %d does not give a frame's plastic stress: %s", line, l.c_str());
      return false;
    }
    stress[byNo[r.nMemb]] = r.dStress;
    rows.push_back(r);
  }
  return true;
}

std::vector<double> CcxNlProbeStress(const CcxDeck& deck, const CcxNlProbes& s,
                                        const std::vector<CcxNlPlasticRow>& rows) {
  std::map<int, const CcxNlPlasticRow*> byNo;
  for (const CcxNlPlasticRow& r : rows) byNo[r.nMemb] = &r;
  std::vector<double> out;
  for (const CcxNlProbe& sp : s.probes) {
    auto it = byNo.find(deck.Frames()[sp.nFrame].nNo);
    out.push_back(it == byNo.end() ? sp.dSigmaY : CcxNlBendingStress(it->second->dSigmaY, it->second->dKappa));
  }
  return out;
}

bool CcxNlGravityStress(const CcxDeck& deck, const CcxDat& linear, std::vector<double>& out, std::string& why) {
  const std::vector<CcxStaticCase>& cases = deck.StaticCases();
  out.assign(deck.Frames().size(), 0.0);
  for (size_t c = 0; c < cases.size(); ++c) {
    const double share = CcxNlGravityShare(cases[c]);
    if (share == 0) continue;
    const CcxFrdBlock* block = CcxSectionForces(linear, (int)c + 1, 0);
    if (!block) {
      why = CcxFmt("the linear run's result file has no section forces of case %s", cases[c].strName.GetString());
      return false;
    }
    for (size_t i = 0; i < out.size(); ++i) {
      const CcxFrame& f = deck.Frames()[i];
      const double area = f.SolverArea();
      if (area <= 0) continue;
      CcxStations st;
      CString err;
      if (!CcxFrameStations(f, block->rows, st, err)) {
        why = CcxFmt("case %s: %s", cases[c].strName.GetString(), err.GetString());
        return false;
      }
      out[i] -= share * st[0] / area;
    }
  }
  return true;
}
