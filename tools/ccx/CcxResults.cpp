#include "CcxResults.h"
#include "CcxWallBars.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "CModelFile.h"
#include "CModelFileResults.h"
#include "CcxHistory.h"
#include "CcxHistoryStories.h"
#include "CcxMemberForces.h"
#include "CcxModalForces.h"
#include "CcxModalResponse.h"
#include "CcxSeismic.h"
#include "ToolRounding.h"
#include "zyn_db.h"

using nlohmann::json;

namespace {

// The numbers of a line; FALSE when a word is not one.
bool Numbers(const std::string& line, std::vector<double>& out) {
  out.clear();
  std::istringstream in(line);
  std::string w;
  while (in >> w) {
    char* end = nullptr;
    double v = std::strtod(w.c_str(), &end);
    if (end == w.c_str() || *end) return false;
    out.push_back(v);
  }
  return !out.empty();
}

bool Contains(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

// Lines of the output with one line of look-back.
class Lines {
 public:
  explicit Lines(std::istream& in) : m_in(in) {}
  bool Get(std::string& line) {
    if (m_bBack) {
      m_bBack = false;
      line = m_back;
      return true;
    }
    if (!std::getline(m_in, line)) return false;
    ++m_nNo;
    return true;
  }
  void Unget(const std::string& line) {
    m_back = line;
    m_bBack = true;
  }
  int No() const { return m_nNo; }

 private:
  std::istream& m_in;
  std::string m_back;
  bool m_bBack = false;
  int m_nNo = 0;
};

// The rows of a printed table: blank and heading lines first, then number
// lines up to the next blank line or text (a "TOTAL" line too, when asked).
// pLast: the number of the last row's line.
std::vector<std::vector<double>> Table(Lines& in, bool bTotalLine = false, int* pLast = nullptr) {
  std::vector<std::vector<double>> rows;
  std::string line;
  std::vector<double> v;
  while (in.Get(line)) {
    if (bTotalLine && line.rfind("TOTAL", 0) == 0) break;
    if (Numbers(line, v)) {
      rows.push_back(v);
      if (pLast) *pLast = in.No();
    } else if (!rows.empty()) {
      if (line.find_first_not_of(" \t\r") != std::string::npos) in.Unget(line);
      break;
    }
  }
  return rows;
}

// Peaks as the model file holds them: 6 maxima, 6 minima, their times.
json PeakValues(const CcxPeaks& p) {
  json row = json::array();
  for (const double* part : {p.max, p.min, p.tmax, p.tmin})
    for (int c = 0; c < 6; ++c) row.push_back(part[c]);
  return row;
}

json Row(int key, const std::array<double, 6>& v) {
  json row = json::array({key});
  for (double x : v) row.push_back(x);
  return row;
}

}  // namespace

BOOL CcxSupportReactions(const CcxDeck& deck, const CcxDat::Block& rf, const std::map<int, CcxVec>* loads,
                         std::map<int, std::array<double, 6>>& out) {
  const auto& pos = deck.Positions();
  for (const CcxSupport& s : deck.Supports()) {
    if (!rf.rows.count(s.nNode) || !rf.rows.count(s.nStubV) || !rf.rows.count(s.nStubH)) return FALSE;
    std::array<double, 6> r{};
    const CcxVec& p = pos.at(s.nNode);
    for (int stub : {s.nNode, s.nStubV, s.nStubH}) {
      const CcxVec& f = rf.rows.at(stub);
      const CcxVec& q = pos.at(stub);
      const CcxVec a{q[0] - p[0], q[1] - p[1], q[2] - p[2]};
      for (int d = 0; d < 3; ++d) r[d] += f[d];
      r[3] += a[1] * f[2] - a[2] * f[1];
      r[4] += a[2] * f[0] - a[0] * f[2];
      r[5] += a[0] * f[1] - a[1] * f[0];
    }
    if (loads && loads->count(s.nNode))
      for (int d = 0; d < 3; ++d) r[d] -= loads->at(s.nNode)[d];
    out[s.nNode] = r;
  }
  return TRUE;
}

BOOL CcxReadDat(std::istream& stream, CcxDat& dat, CString& strError) {
  Lines in(stream);
  std::string line;
  int shapeOf = 0;   // the mode whose shape the next displacements are
  int reacOf = 0;    // the mode whose support forces the next forces are
  double dShapeTime = 0;   // the time its shape printed at
  while (in.Get(line)) {
    if (Contains(line, "E I G E N V A L U E   O U T P U T")) {
      for (const auto& r : Table(in)) {
        if (r.size() != 5 || r[0] != (double)(dat.modes.size() + 1)) {
          strError.Format("line %d: an eigenvalue row out of order", in.No());
          return FALSE;
        }
        CcxDat::Mode m;
        m.dEigen = r[1];
        m.dOmega = r[2];
        m.dFreq = r[3];
        dat.modes.push_back(m);
      }
    } else if (Contains(line, "P A R T I C I P A T I O N   F A C T O R S") ||
               Contains(line, "E F F E C T I V E   M O D A L   M A S S")) {
      const bool bMass = Contains(line, "M O D A L   M A S S");
      for (const auto& r : Table(in, true)) {
        const size_t m = (size_t)r[0];
        if (r.size() != 7 || m < 1 || m > dat.modes.size()) {
          strError.Format("line %d: a modal row of no mode", in.No());
          return FALSE;
        }
        std::copy(r.begin() + 1, r.end(), bMass ? dat.modes[m - 1].mass : dat.modes[m - 1].part);
      }
    } else if (Contains(line, "T O T A L   E F F E C T I V E   M A S S")) {
      auto rows = Table(in);
      if (rows.size() != 1 || rows[0].size() != 6) {
        strError.Format("line %d: the total mass is not six numbers", in.No());
        return FALSE;
      }
      std::copy(rows[0].begin(), rows[0].end(), dat.total);
    } else if (Contains(line, "E I G E N V A L U E    N U M B E R")) {
      std::vector<double> v;
      Numbers(line.substr(line.rfind('R') + 1), v);
      shapeOf = v.empty() ? 0 : (int)v[0];
      reacOf = 0;
    } else if (Contains(line, " for set ") && Contains(line, " and time ")) {
      std::istringstream words(line);
      CcxDat::Block b;
      words >> b.strKind;
      // Energy totals ("total internal energy for set ..."): not results.
      if (b.strKind == "total") {
        Table(in);
        continue;
      }
      b.dTime = std::strtod(line.substr(line.rfind(' ') + 1).c_str(), nullptr);
      if (b.strKind == "stresses") {
        // A set's blocks at one time (the solver prints a set at a time)
        // make one.
        if (dat.stresses.empty() || dat.stresses.back().dTime != b.dTime) dat.stresses.push_back({b.dTime, {}});
        auto& elems = dat.stresses.back().elems;
        for (const auto& r : Table(in)) {
          std::vector<std::array<double, 6>>& points = elems[(int)r[0]];
          if (r.size() != 8 || r[1] != (double)(points.size() + 1)) {
            strError.Format("line %d: expected an element, its next integration point and six stresses", in.No());
            return FALSE;
          }
          points.push_back({r[2], r[3], r[4], r[5], r[6], r[7]});
        }
        continue;
      }
      b.nFirstLine = b.nLastLine = in.No();
      for (const auto& r : Table(in, false, &b.nLastLine)) {
        if (r.size() != 4) {
          strError.Format("line %d: expected a node and three values", in.No());
          return FALSE;
        }
        b.rows[(int)r[0]] = {r[1], r[2], r[3]};
      }
      if (shapeOf && b.strKind == "displacements") {
        if (shapeOf < 1 || shapeOf > (int)dat.modes.size()) {
          strError.Format("line %d: the shape of an unknown mode %d", in.No(), shapeOf);
          return FALSE;
        }
        dat.modes[shapeOf - 1].shape = std::move(b.rows);
        reacOf = shapeOf;
        dShapeTime = b.dTime;
        shapeOf = 0;
      } else if (reacOf && b.strKind == "forces" && b.dTime == dShapeTime) {
        // A mode's support forces follow its shape at its time.
        dat.modes[reacOf - 1].reac = std::move(b.rows);
        reacOf = 0;
      } else {
        dat.blocks.push_back(std::move(b));
      }
    }
  }
  return TRUE;
}

namespace {

// Frames and walls taller than this (m) have intermediate sections.
constexpr double kSectionHeight = 4.0;

// How far the printed shears may stray from the slope of the moments, as a
// share of the member's largest force or moment.
constexpr double kShearSlack = 0.01;

// How far the members' end forces may miss a joint's load, as a share of
// the largest end force or moment there. The solver's printed torsion of
// the deep composite columns is what strays most: it drifts by up to 9 %
// along a column that carries no torque, and where a lateral load enters a
// joint it steps by about the load times a third of a metre between the
// column below and the one above (0.8 % of the joint's moment scale under
// the sample's EY at the ground floor).
constexpr double kJointShare = 0.01;

bool SameMode(const CcxDat::Mode& a, const CcxDat::Mode& b) {
  return a.dEigen == b.dEigen && std::equal(a.part, a.part + 6, b.part) && std::equal(a.mass, a.mass + 6, b.mass) &&
         a.shape == b.shape && a.reac == b.reac;
}

}  // namespace

const CcxFrdBlock* CcxSectionForces(const CcxDat& run, int nStep, int nMode) {
  for (const CcxFrdBlock& b : run.frd)
    if (b.strName == "STRESS" && (nMode ? b.nMode == nMode : b.nMode == 0 && b.nStep == nStep)) return &b;
  return nullptr;
}

void CcxPostModelTables(const DB_CDataBase& db, json& r) {
  json pmdul = json::array(), pstor = json::array(), pnode = json::array(), pmemb = json::array();
  for (const auto& [key, m] : db.Get<CClassMdul>()->GetRecords()) pmdul.push_back({{"key", key}, {"name", m.strName.str()}});
  for (const auto& [key, s] : db.Get<CClassStor>()->GetRecords())
    pstor.push_back({{"key", key}, {"name", s.strName.str()}, {"mdulKey", s.nMdulK}, {"level", s.dLevel},
                     {"height", s.dHeight}});
  auto* pont = db.Get<CClassPont>();
  std::map<UINT, UINT> numberOf;
  for (const auto& [key, p] : pont->GetRecords()) {
    numberOf[key] = p.nNo;
    T_PONT_D a = pont->Get3DPos(key);
    pnode.push_back({{"key", p.nNo}, {"x", a.dX}, {"y", a.dY}, {"z", a.dZ}, {"storKey", p.nStorK}});
  }
  // The tallest opening of each wall.
  std::map<UINT, double> openings;
  for (const auto& [k, a] : db.Get<CClassAwop>()->GetRecords())
    for (int i = 0; i < a.aOpen.GetSize(); ++i)
      if (const T_TWOP_D* t = db.Get<CClassTwop>()->Find(a.aOpen[i].nTwopK))
        openings[a.nMembK] = std::max(openings[a.nMembK], t->dH);
  json pwall = json::array(), pelem = json::array();
  bool bForceForm = false;
  // Each member with the type of the material that applies to it.
  const CClassMemb* pMemb = db.Get<CClassMemb>();
  for (const auto& [key, m] : pMemb->GetRecords()) {
    const auto& nodes = m.aNodeK;
    UINT nMatlKey = 0;
    int nFromStory = 0;
    T_MATL_D matl;
    const bool bMatl = pMemb->GetAppliedMatlKey(key, nMatlKey, nFromStory, nullptr, nullptr,
                                                static_cast<const T_MCTL_D*>(nullptr), nullptr) &&
                       db.Get<CClassMatl>()->Get(nMatlKey, matl);
    // A wall is one wall panel of the results.
    const bool bWall = CClassMemb::IsWall(m.nType);
    json rec = {{"key", m.nNo}, {"type", bWall ? (int)MT_WALLCOLUMN : m.nType}, {"storKey", m.nStorK},
                {"nodeI", nodes.size() > 0 ? numberOf[nodes[0]] : 0},
                {"nodeJ", nodes.size() > 1 ? numberOf[nodes[1]] : 0}};
    if (bMatl) rec["matlType"] = matl.strType.str();
    // The shape of a frame member's section, as its design reads it.
    if (CClassMemb::HasSection(m.nType) && !bWall)
      if (const T_SECT_D* sect = db.Get<CClassSect>()->Find(m.nPropK); sect && !sect->part1.strShape.IsEmpty())
        rec["sectShape"] = CSectUtil::GetPostSectShape(*sect).str();
    // Length: a frame's between its ends, a wall's height.
    double length = 0;
    if (CClassMemb::IsFrameType(m.nType) && nodes.size() == 2) {
      const T_PONT_D a = pont->Get3DPos(nodes[0]), b = pont->Get3DPos(nodes[1]);
      length = std::sqrt((b.dX - a.dX) * (b.dX - a.dX) + (b.dY - a.dY) * (b.dY - a.dY) + (b.dZ - a.dZ) * (b.dZ - a.dZ));
    } else if (bWall && nodes.size() == 4) {
      length = pont->Get3DPos(nodes[3]).dZ - pont->Get3DPos(nodes[0]).dZ;
    }
    if (length > 0) rec["length"] = length;
    // One sub-beam, the first, is read in the second force form, so that
    // the sample shows both.
    if (m.nType == MT_SBEAM && !bForceForm) {
      rec["forceForm"] = 1;
      bForceForm = true;
    }
    // Columns taller than a typical story have sections at their thirds.
    if (m.nType == MT_COLUMN && length > kSectionHeight) rec["m1"] = rec["m2"] = 1;
    if (m.bConsiderBending) rec["bending"] = 1;
    if (m.bTensionOnly) rec["tensionOnly"] = 1;
    // Wall-member codes: 1 a core wall, 4 a wall of no wall line (the
    // basement's, kept out of design forces), 2 a wall beam.
    if (bWall) rec["wallCode"] = m.nWallID ? 1 : 4;
    if (m.nType == MT_WALLBEAM) rec["wallCode"] = 2;
    pmemb.push_back(std::move(rec));
    // The wall record: its key word and the heights of its intermediate
    // sections as parts of its height - the head of its tallest opening, or
    // the thirds of a panel taller than a typical story; none otherwise. The
    // readers sum every member of one key word, and two piers or coupling
    // beams of one wall line in one story are separate members with their
    // own cut centres: each member is its own word, its number.
    if (bWall || m.nType == MT_WALLBEAM) {
      double m1 = 0, m2 = 0, opening = 0;
      if (auto it = openings.find(key); it != openings.end()) opening = it->second;
      if (bWall && opening > 0 && opening < length) m1 = opening / length;
      else if (bWall && length > kSectionHeight) m1 = 1.0 / 3, m2 = 2.0 / 3;
      // The model gives walls no reinforcement: the record holds the
      // distributed reinforcement assumed for every wall (README).
      pwall.push_back({{"key", m.nNo}, {"wallKey", m.nNo}, {"m1", m1}, {"m2", m2}, {"rhoV", kCcxWallRho},
                       {"rhoH", kCcxWallRho}, {"barFy", kCcxWallBarFy}, {"barE", kCcxWallBarE}});
    }
    // A slab is a plate element on its corners.
    if (m.nType == MT_SLAB && nodes.size() == 4) {
      json corners = json::array();
      for (UINT k : nodes) corners.push_back(numberOf[k]);
      pelem.push_back(
          {{"key", m.nNo}, {"type", MT_SLAB}, {"membKey", m.nNo}, {"nodes", corners}, {"storKey", m.nStorK}});
    }
  }
  r["pmdul"] = pmdul;
  r["pstor"] = pstor;
  r["pnode"] = pnode;
  r["pmemb"] = pmemb;
  r["pwall"] = pwall;
  r["pelem"] = pelem;
}

BOOL CcxResultsEntry(DB_CDataBase& db, const CcxDeck& deck, const CcxRuns& runs, json& entry, CString& strError,
                     CcxHistoryRuns* pHistories) {
  const auto& cases = deck.StaticCases();
  const int nSteps = CcxGroundMotion::Count();
  const size_t nStatic = cases.size() * 2, expected = nStatic + (size_t)nSteps * 3;
  for (int h = 0; h < CcxDeck::kHistories; ++h) {
    const CcxDat& dat = runs[h];
    const char* name = CcxDeck::HistoryName(h);
    if (dat.blocks.size() != expected) {
      strError.Format("the %s run's output has %zu printed blocks; its deck prints %zu", name, dat.blocks.size(),
                      expected);
      return FALSE;
    }
    if ((int)dat.modes.size() != CcxDeck::kModes) {
      strError.Format("the %s run's output has %zu modes; the deck asks %d", name, dat.modes.size(), CcxDeck::kModes);
      return FALSE;
    }
    // The runs differ only in their time history: what they share, they
    // must have computed alike.
    for (size_t i = 0; i < nStatic; ++i)
      if (dat.blocks[i].rows != runs[0].blocks[i].rows) {
        strError.Format("the %s run's %s of case %s differ from the %s run's", name, dat.blocks[i].strKind.c_str(),
                        cases[i / 2].strName.GetString(), CcxDeck::HistoryName(0));
        return FALSE;
      }
    for (size_t m = 0; m < dat.modes.size(); ++m)
      if (!SameMode(dat.modes[m], runs[0].modes[m])) {
        strError.Format("the %s run's mode %zu differs from the %s run's", name, m + 1, CcxDeck::HistoryName(0));
        return FALSE;
      }
    if (!std::equal(dat.total, dat.total + 6, runs[0].total)) {
      strError.Format("the %s run's total mass differs from the %s run's", name, CcxDeck::HistoryName(0));
      return FALSE;
    }
    if (dat.frd.size() != runs[0].frd.size()) {
      strError.Format("the %s run's result file has %zu blocks of section forces; the %s run's %zu", name,
                      dat.frd.size(), CcxDeck::HistoryName(0), runs[0].frd.size());
      return FALSE;
    }
    for (size_t i = 0; i < dat.frd.size(); ++i)
      if (dat.frd[i].rows != runs[0].frd[i].rows) {
        strError.Format("the %s run's section forces of step %d (mode %d) differ from the %s run's", name,
                        dat.frd[i].nStep, dat.frd[i].nMode, CcxDeck::HistoryName(0));
        return FALSE;
      }
  }
  const CcxDat& dat = runs[0];
  const auto& pos = deck.Positions();
  // Reactions of every support from the printed forces of its pin and
  // stubs, less the load the case puts on the pin.
  auto reactions = [&](const CcxDat::Block& rf, const std::map<int, CcxVec>* loads,
                       std::map<int, std::array<double, 6>>& out) -> bool {
    return CcxSupportReactions(deck, rf, loads, out);
  };
  auto check = [&](const CcxDat::Block& b, const char* kind) {
    if (b.strKind == kind) return true;
    strError.Format("printed %s where the deck prints %s (time %g)", b.strKind.c_str(), kind, b.dTime);
    return false;
  };

  // Frame forces at the nine stations of every frame, from a block of the
  // result file; as rows of the results entry.
  // Runs without section forces (output read without its result file)
  // give the nodes' results alone.
  static const std::vector<CcxFrame> kNoFrames;
  const bool bForces = !dat.frd.empty();
  const std::vector<CcxFrame>& frames = bForces ? deck.Frames() : kNoFrames;
  // c: the static case of the block (its loads along the spans), or none.
  auto stationsOf = [&](const CcxFrdBlock& b, std::vector<CcxStations>& st, const CcxStaticCase* c = nullptr) {
    st.resize(frames.size());
    std::vector<double> off(frames.size()), big(frames.size());
    double caseBig = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
      const std::vector<CcxSpanLoad>* span = nullptr;
      if (c)
        if (auto it = c->spans.find(frames[i].nKey); it != c->spans.end()) span = &it->second;
      if (!CcxFrameStations(frames[i], b.rows, st[i], strError, &off[i], span)) return false;
      for (double v : st[i]) big[i] = std::max(big[i], std::fabs(v));
      caseBig = std::max(caseBig, big[i]);
    }
    // The printed shears may stray from the moments' slope a little near
    // the ends; much more means the axes are not the member's. Members the
    // step hardly loads carry the solver's noise only.
    for (size_t i = 0; i < frames.size(); ++i)
      if (off[i] > kShearSlack * std::max(big[i], 1e-4 * caseBig)) {
        strError.Format("step %d%s%.0d, member %d: the printed shears differ by %.6g from the slope of the moments "
                        "(largest force %.6g)",
                        b.nStep, b.nMode ? ", mode " : "", b.nMode, frames[i].nNo, off[i], big[i]);
        return false;
      }
    return true;
  };
  auto membRows = [&](const std::vector<CcxStations>& st) {
    json rows = json::array();
    for (size_t i = 0; i < frames.size(); ++i) {
      json row = json::array({frames[i].nNo});
      for (double v : st[i]) row.push_back(v);
      rows.push_back(std::move(row));
    }
    return rows;
  };
  const std::set<int> nonFrame = deck.NonFrameNodes();
  // Wall forces from the section prints of step nStep (nMode 0) or mode
  // nMode, by surface; the walls' own weights of static case c.
  const std::vector<CcxWall>& walls = deck.Walls();
  auto wallsOf = [&](int nStep, int nMode, std::vector<CcxStations>& st, const CcxStaticCase* c = nullptr) {
    std::map<std::string, const CcxSection*> byName;
    for (const CcxSection& x : dat.sections)
      if (nMode ? x.nMode == nMode : x.nMode == 0 && x.nStep == nStep) byName[x.strSurface] = &x;
    st.resize(walls.size());
    for (size_t i = 0; i < walls.size(); ++i) {
      auto mid = byName.find(walls[i].MidSurface());
      if (mid == byName.end()) {
        strError.Format("step %d%s%.0d: no section print of wall %d", nStep, nMode ? ", mode " : "", nMode,
                        walls[i].nNo);
        return false;
      }
      CcxWallStations(walls[i], *mid->second, st[i], c ? c->WallWeight(walls[i].nKey) : nullptr);
    }
    return true;
  };
  auto wallRows = [&](const std::vector<CcxStations>& st, json& rows) {
    for (size_t i = 0; i < walls.size(); ++i) {
      json row = json::array({walls[i].nNo});
      for (double v : st[i]) row.push_back(v);
      rows.push_back(std::move(row));
    }
  };
  // The modes' frame forces, for the histories.
  std::vector<std::map<UINT, std::vector<double>>> modeMemb(dat.modes.size());
  for (size_t m = 0; m < dat.modes.size(); ++m) {
    if (frames.empty()) break;
    const CcxFrdBlock* b = CcxSectionForces(dat, 0, (int)m + 1);
    std::vector<CcxStations> st;
    if (!b) {
      strError.Format("mode %zu: no section forces in the result file", m + 1);
      return FALSE;
    }
    if (!stationsOf(*b, st)) return FALSE;
    for (size_t i = 0; i < frames.size(); ++i) modeMemb[m][(UINT)frames[i].nNo].assign(st[i].begin(), st[i].end());
    if (!wallsOf(0, (int)m + 1, st)) return FALSE;
    for (size_t i = 0; i < walls.size(); ++i) modeMemb[m][(UINT)walls[i].nNo].assign(st[i].begin(), st[i].end());
  }
  const std::vector<std::pair<double, double>> spans = deck.LinkSpans();

  json out = json::array();
  size_t at = 0;
  for (const CcxStaticCase& c : cases) {
    const CcxDat::Block& u = dat.blocks[at++];
    const CcxDat::Block& rf = dat.blocks[at++];
    if (!check(u, "displacements") || !check(rf, "forces")) return FALSE;
    json disp = json::array(), reac = json::array();
    for (const auto& [n, key] : deck.ModelNodes()) {
      if (!u.rows.count(n)) continue;
      const CcxVec& d = u.rows.at(n);
      disp.push_back(Row(n, {d[0], d[1], d[2], 0, 0, 0}));
    }
    std::map<int, std::array<double, 6>> r;
    const std::map<int, CcxVec> applied = deck.DeckLoads(c);
    if (!reactions(rf, &applied, r)) {
      strError.Format("case %s: a support without printed forces", c.strName.GetString());
      return FALSE;
    }
    for (const auto& [n, v] : r) reac.push_back(Row(n, v));
    json sc = {{"type", 1}, {"key", c.nStldKey}, {"disp", disp}, {"reac", reac}};
    if (!frames.empty()) {
      const int nStep = (int)(&c - cases.data()) + 1;
      const CcxFrdBlock* b = CcxSectionForces(dat, nStep, 0);
      if (!b) {
        strError.Format("case %s: no section forces in the result file", c.strName.GetString());
        return FALSE;
      }
      std::vector<CcxStations> st, ws;
      if (!stationsOf(*b, st, &c) || !CcxCheckJoints(frames, st, c, nonFrame, strError, kJointShare) || !wallsOf(nStep, 0, ws, &c) ||
          !CcxCheckStories(frames, st, walls, ws, c, pos, spans, strError))
        return FALSE;
      sc["memb"] = membRows(st);
      wallRows(ws, sc["memb"]);
    }
    // Slabs: the loads each brings to its corners, in the corners' order.
    json plate = json::array();
    for (const auto& [key, m] : db.Get<CClassMemb>()->GetRecords()) {
      if (m.nType != MT_SLAB || m.aNodeK.size() != 4) continue;
      json row = json::array({m.nNo});
      const auto it = c.slabLoads.find(key);
      for (UINT k : m.aNodeK) {
        CcxVec f{0, 0, 0};
        if (it != c.slabLoads.end())
          if (auto n = it->second.find((int)db.Get<CClassPont>()->GetPontNoByKey(k)); n != it->second.end()) f = n->second;
        for (double v : {f[0], f[1], f[2], 0.0, 0.0, 0.0}) row.push_back(v);
      }
      plate.push_back(std::move(row));
    }
    if (!plate.empty()) sc["plate"] = std::move(plate);
    if (sc.contains("memb"))
      std::sort(sc["memb"].begin(), sc["memb"].end(), [](const json& a, const json& b) { return a[0] < b[0]; });
    out.push_back(std::move(sc));
  }
  const double dt = CcxGroundMotion::kStep;
  // The solver's clock: each static step lasts 1, the frequency step
  // nothing; output k of the history prints at that plus k steps.
  const double dStart = (double)cases.size();
  const std::set<int> shellOnly = deck.ShellOnlyNodes();
  std::set<int> held;
  for (const CcxSupport& s : deck.Supports()) held.insert(s.nNode);
  for (int dir = 0; dir < CcxDeck::kHistories; ++dir) {
    const CcxDat& run = runs[dir];
    const char* name = CcxDeck::HistoryName(dir);
    // Samples from rest at time 0, then one per increment.
    std::map<int, CcxSeries> u, v, rr;
    for (const auto& [n, key] : deck.ModelNodes()) {
      u[n].assign(nSteps + 1, {});
      v[n].assign(nSteps + 1, {});
    }
    for (const CcxSupport& s : deck.Supports()) rr[s.nNode].assign(nSteps + 1, {});
    at = nStatic;
    for (int k = 1; k <= nSteps; ++k) {
      const CcxDat::Block& bu = run.blocks[at++];
      const CcxDat::Block& bv = run.blocks[at++];
      const CcxDat::Block& rf = run.blocks[at++];
      if (!check(bu, "displacements") || !check(bv, "velocities") || !check(rf, "forces")) return FALSE;
      const double t = dStart + k * dt;
      for (const CcxDat::Block* b : {&bu, &bv, &rf})
        if (std::fabs(b->dTime - t) > 1e-6 * t) {
          strError.Format("%s: output %d printed at time %g, where the record's step puts it at %g", name, k,
                          b->dTime, t);
          return FALSE;
        }
      for (auto& [n, s] : u)
        if (bu.rows.count(n)) std::copy(bu.rows.at(n).begin(), bu.rows.at(n).end(), s[k].begin());
      for (auto& [n, s] : v)
        if (bv.rows.count(n)) std::copy(bv.rows.at(n).begin(), bv.rows.at(n).end(), s[k].begin());
      std::map<int, std::array<double, 6>> r;
      if (!reactions(rf, nullptr, r)) {
        strError.Format("%s: a support without printed forces", name);
        return FALSE;
      }
      for (const auto& [n, x] : r) rr[n][k] = x;
    }
    // A history the solver printed itself may hold no velocities where only
    // shells reach: there they come from the displacements (the modes' sum
    // gives every node its own). No other node may move without them.
    CcxFillVelocities(u, v, shellOnly, dt);
    for (const auto& [n, s] : u)
      if (!held.count(n) && CcxMoves(s) && !CcxMoves(v[n])) {
        strError.Format("%s node %d: moves, but its velocities are 0 at every output time", name, n);
        return FALSE;
      }
    // Relative accelerations from the velocities; absolute ones with the
    // ground's.
    std::map<int, CcxSeries> rel, abs;
    for (const auto& [n, s] : v) {
      rel[n] = CcxRate(s, dt);
      abs[n] = rel[n];
      for (int k = 0; k <= nSteps; ++k) abs[n][k][dir] += CcxGroundMotion::At(k);
    }
    json c = {{"type", 5}, {"key", dir + 1}};
    auto peaks = [&](const char* quantity, const std::map<int, CcxSeries>& m) {
      json rows = json::array();
      for (const auto& [n, s] : m) {
        const CcxPeaks p = CcxPeaksOf(s, dt);
        const std::string why = CcxCheckPeaks(p);
        if (!why.empty()) {
          strError.Format("%s %s node %d: %s", name, quantity, n, why.c_str());
          return false;
        }
        json row = PeakValues(p);
        row.insert(row.begin(), n);
        rows.push_back(std::move(row));
      }
      c[quantity] = std::move(rows);
      return true;
    };
    if (!peaks("disp", u) || !peaks("reac", rr) || !peaks("velo", v) || !peaks("accl", abs) || !peaks("raccl", rel))
      return FALSE;
    // The reaction of the whole structure at every output time: its peaks
    // are the case's sum row.
    const CcxPeaks total = CcxPeaksOf(CcxTotal(rr), dt);
    if (const std::string why = CcxCheckPeaks(total); !why.empty()) {
      strError.Format("%s reacSum: %s", name, why.c_str());
      return FALSE;
    }
    c["reacSum"] = PeakValues(total);
    // Frame forces: the modes' weighted by the modal coordinates that fit
    // the printed translations at every output time.
    if (!frames.empty()) {
      std::vector<const std::map<int, CcxVec>*> shapes, disps;
      for (const CcxDat::Mode& m : run.modes) shapes.push_back(&m.shape);
      std::map<int, CcxVec> rest;
      for (const auto& [n, x] : run.blocks[nStatic].rows) rest[n] = {0, 0, 0};
      disps.push_back(&rest);
      for (int k = 1; k <= nSteps; ++k) disps.push_back(&run.blocks[nStatic + 3 * (size_t)(k - 1)].rows);
      std::vector<std::vector<double>> q;
      std::vector<const std::map<UINT, std::vector<double>>*> rows;
      for (const auto& m : modeMemb) rows.push_back(&m);
      std::map<UINT, std::vector<double>> peaks;
      if (!CcxModalHistory(name, shapes, disps, dt, q, strError)) return FALSE;
      if (!CcxModalPeaks(rows, q, dt, peaks, strError)) {
        strError = CString(name) + " memb: " + strError;
        return FALSE;
      }
      if (pHistories) {
        CcxHistoryRuns::Run& kept = pHistories->runs[dir];
        kept.dStep = dt;
        kept.q = std::move(q);
        kept.reaction = CcxTotal(rr);
        kept.disp = std::move(u);
        pHistories->modeMemb = modeMemb;
      }
      json memb = json::array();
      for (const auto& [key, v] : peaks) {
        json row = json::array({key});
        for (double x : v) row.push_back(x);
        memb.push_back(std::move(row));
      }
      c["memb"] = std::move(memb);
    }
    out.push_back(std::move(c));
  }

  // The post tables: the model's modules, stories, nodes and members by
  // number (CcxPostModelTables), the analysed cases and the combinations.
  json r = json::object();
  CcxPostModelTables(db, r);
  auto* pont = db.Get<CClassPont>();
  T_EIGV_D eigv;
  db.Get<CClassEigv>()->Get(CClassEigv::RECORD_KEY, eigv);
  json pstld = json::array();
  std::map<std::string, UINT> caseKey;
  for (const CcxStaticCase& c : cases) {
    T_STLD_D s;
    db.Get<CClassStld>()->Get(c.nStldKey, s);
    pstld.push_back({{"key", c.nStldKey}, {"name", s.strName.str()}, {"type", s.strType.str()}, {"desc", s.strDesc.str()}});
    caseKey[s.strName.str()] = c.nStldKey;
  }
  json pthlc = json::array(), pthld = json::array();
  for (int dir = 0; dir < 2; ++dir)
    pthlc.push_back({{"key", dir + 1}, {"name", CcxDeck::HistoryName(dir)}, {"duration", CcxGroundMotion::kDuration},
                     {"step", dt}});
  // The ground motions as the time-history load data, named and keyed as
  // the cases they drive.
  for (int dir = 0; dir < 2; ++dir)
    pthld.push_back({{"key", dir + 1}, {"name", CcxDeck::HistoryName(dir)},
                     {"desc", dir == 0 ? "ground acceleration along X" : "ground acceleration along Y"}});
  // Combinations: three design sums, gravity with the X history, and the
  // envelope of all four.
  struct Part { int kind; const char* name; double factor; };
  struct Comb { const char* name; const char* desc; std::vector<Part> parts; };
  const Comb combs[] = {
      {"1.3D+1.5L", "gravity", {{1, "DL", 1.3}, {1, "LL", 1.5}}},
      {"1.2D+1.4L+0.84WX", "gravity and wind in X", {{1, "DL", 1.2}, {1, "LL", 1.4}, {1, "WX", 0.84}}},
      {"1.2D+0.6L+1.3EY", "gravity and earthquake in Y", {{1, "DL", 1.2}, {1, "LL", 0.6}, {1, "EY", 1.3}}},
      {"D+0.5L+THX", "gravity and the X history", {{1, "DL", 1.0}, {1, "LL", 0.5}, {5, "THX", 1.0}}},
  };
  json plcom = json::array();
  UINT no = 0;
  for (const Comb& cb : combs) {
    json comps = json::array();
    for (const Part& p : cb.parts) {
      UINT key = p.kind == 5 ? 1 : caseKey.count(p.name) ? caseKey[p.name] : 0;
      if (!key) break;
      comps.push_back({{"kind", p.kind}, {"key", key}, {"factor", p.factor}});
    }
    if (comps.size() != cb.parts.size()) continue;
    ++no;
    plcom.push_back({{"key", no}, {"name", cb.name}, {"desc", cb.desc}, {"no", no}, {"components", comps}});
  }
  json env = json::array();
  for (UINT k = 1; k <= no; ++k) env.push_back({{"kind", 7}, {"key", k}});
  ++no;
  plcom.push_back({{"key", no}, {"name", "ENVELOPE"}, {"desc", "maximum and minimum of the combinations"},
                   {"no", no}, {"maxMin", 1}, {"components", env}});
  // The serviceability combination the deflection checks read, after the
  // envelope so that it stays out of it.
  if (caseKey.count("DL") && caseKey.count("LL")) {
    ++no;
    plcom.push_back({{"key", no}, {"name", "D+L"}, {"desc", "serviceability"}, {"no", no},
                     {"components", json::array({{{"kind", 1}, {"key", caseKey["DL"]}, {"factor", 1.0}},
                                                 {{"kind", 1}, {"key", caseKey["LL"]}, {"factor", 1.0}}})}});
  }

  r["peigv"] = json::array({{{"key", 1}, {"numEigv", (int)dat.modes.size()}, {"target", eigv.dStandard},
                             {"type", eigv.nType}}});
  r["pstld"] = pstld;
  r["pthlc"] = pthlc;
  r["pthld"] = pthld;
  r["plcom"] = plcom;
  r["cases"] = out;
  // Modes: frequencies, effective masses as shares of the total (and their
  // running sums), direction factors and the printed shapes.
  json modes = json::array();
  double sum[6] = {};
  for (size_t i = 0; i < dat.modes.size(); ++i) {
    const CcxDat::Mode& m = dat.modes[i];
    json mpam = json::array(), cum = json::array(), mdrf = json::array();
    for (int d = 0; d < 6; ++d) {
      const double pct = dat.total[d] > 0 ? 100 * m.mass[d] / dat.total[d] : 0.0;
      sum[d] += pct;
      mpam.push_back(pct);
      cum.push_back(sum[d]);
    }
    for (int half = 0; half < 2; ++half) {
      double all = 0;
      for (int d = 0; d < 3; ++d) all += m.mass[3 * half + d];
      for (int d = 0; d < 3; ++d) mdrf.push_back(all > 0 ? 100 * m.mass[3 * half + d] / all : 0.0);
    }
    for (const auto& c : cum) mpam.push_back(c);
    json shape = json::array();
    for (const auto& [n, key] : deck.ModelNodes())
      if (m.shape.count(n)) {
        const CcxVec& u = m.shape.at(n);
        shape.push_back(Row(n, {u[0], u[1], u[2], 0, 0, 0}));
      }
    modes.push_back({{"mode", i + 1},
                     {"freq", {m.dOmega, m.dFreq, m.dFreq > 0 ? 1 / m.dFreq : 0.0, 0.0}},
                     {"mpam", mpam},
                     {"mdrf", mdrf},
                     {"shape", shape}});
  }
  r["modes"] = modes;
  // The earthquake cases' forces rest on stated first periods: the modes
  // must agree with them.
  if (!deck.QuakeBaseShears().empty() && !CcxCheckFirstPeriods(modes, strError)) return FALSE;
  // The response-spectrum cases from the modes, their shapes, the lumped
  // masses and the modes' member forces.
  CcxSpectrumInput spectrum;
  for (size_t m = 0; m < dat.modes.size(); ++m) {
    CcxSpectrumInput::Mode sm;
    sm.dOmega = dat.modes[m].dOmega;
    std::copy(dat.modes[m].part, dat.modes[m].part + 3, sm.part);
    sm.shape = dat.modes[m].shape;
    sm.memb = modeMemb[m];
    // Its support reactions, from the forces printed at the pins and stubs.
    CcxDat::Block rf;
    rf.rows = dat.modes[m].reac;
    if (!CcxSupportReactions(deck, rf, nullptr, sm.reac)) {
      strError.Format("mode %zu: a support without printed forces", m + 1);
      return FALSE;
    }
    spectrum.modes.push_back(std::move(sm));
  }
  spectrum.mass = deck.Masses();
  spectrum.pos = pos;
  for (const auto& [key, p] : pont->GetRecords()) spectrum.storyOf[(int)p.nNo] = p.nStorK;
  for (const auto& [key, s] : db.Get<CClassStor>()->GetRecords()) spectrum.bottom[key] = s.dLevel;
  CcxSpectrumResult spectra;
  if (!CcxSpectrumCases(spectrum, spectra, strError)) return FALSE;
  if (pHistories) pHistories->spectrum = spectrum;
  CcxAddSpectrumEntry(spectra, r);
  entry = std::move(r);
  return TRUE;
}

std::string CcxModelWithResults(const DB_CDataBase& db, const json& entryIn) {
  // Member forces are lines fitted through the solver's printed section
  // forces; digits past the printed ones say nothing and would make them
  // most of the file, so they are stored as the solver prints.
  json entry = entryIn;
  if (entry.contains("cases"))
    for (json& c : entry["cases"])
      if (c.contains("memb"))
        for (json& row : c["memb"])
          for (size_t i = 1; i < row.size(); ++i)
            if (row[i].is_number_float()) row[i] = ZynSignificant7(row[i].get<double>());
  std::string text = CModelFile::Write(db, nullptr);
  const size_t end = text.rfind('}');
  text.erase(end);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  text += ",\n \"results\": ";
  DBAppendJsonByRows(entry, text, 1);
  text += "\n}\n";
  return text;
}
