/*
 * Turns each output state of a nonlinear run into story shears and drifts, and stores them with
 * the post results. CcxNlStoryInputOf comes first: it gathers the stories, members and drift
 * lines, and adds the links cut into one part per story. CcxNlStoriesAt then works out one state
 * from that input, for both kinds of analysis. The histories fold each state into running peaks,
 * which reach the results only when Into is called. The pushovers read their states back from the
 * stored steps, so those steps and their curves must be in the results beforehand.
 */
#include "CcxNlStories.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "CcxHistoryStories.h"
#include "CcxStoryDeck.h"
#include "ToolRounding.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

// Nine stations of six components lie one after another: v[13] becomes st[2][1]. The caller's
// array must hold at least 54 values.
CcxStoryInput::Stations Stations(const double* v) {
  CcxStoryInput::Stations st{};
  for (size_t k = 0; k < 54; ++k) st[k / 6][k % 6] = v[k];
  return st;
}

// The peak row of a story's components: n largest, n smallest, the times
// of the largest, of the smallest; values rounded as the solver prints.
std::vector<double> PeakRow(const CcxNlPeaks& p) {
  // A history's two shear components give a row of 8 values, its four drift components one of 16.
  // The times go in unrounded.
  std::vector<double> row;
  for (const std::vector<double>* v : {&p.max, &p.min})
    for (double d : *v) row.push_back(ZynSignificant7(d));
  for (const std::vector<double>* v : {&p.tmax, &p.tmin}) row.insert(row.end(), v->begin(), v->end());
  return row;
}

std::string Num(double d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", d);
  return buf;
}

// Links take their share of the stories' shears as braces do, keyed apart
// from the members.
constexpr unsigned kLinkKey = 0x80000000u;

}  // namespace

BOOL CcxNlStoryInputOf(DB_CDataBase& db, const CcxDeck& deck, CcxNlStoryInput& in, CString& strError) {
  in = CcxNlStoryInput();
  // With an empty case list the two readers deliver the geometry alone; forces and displacements
  // come later, state by state.
  const nlohmann::json none = {{"cases", nlohmann::json::array()}};
  if (!CcxStoryInputOf(db, deck, none, in.shear, strError)) return FALSE;
  in.drift = CcxDriftInputOf(db, none);
  // The engine's links (the model's dampers run up through stories) carry
  // their share across a story's cut as a brace does: each is a member of
  // every story it runs through, over its part there (the forces along a
  // link are the same everywhere; its part's ends only place it).
  std::vector<CcxNlLink> links;
  if (!CcxNlLinks(db, deck, links, strError)) return FALSE;
  const std::map<double, std::vector<unsigned>> levels = CcxStoryLevels(in.shear);
  for (const CcxNlLink& l : links) {
    const double low = std::min(l.dZi, l.dZj), high = std::max(l.dZi, l.dZj);
    for (auto it = levels.begin(); it != levels.end(); ++it) {
      const auto next = std::next(it);
      // A link from 0 to 7 over levels 0, 3 and 6 gives the parts 0-3, 3-6 and 6-7. Whatever lies
      // below the lowest level belongs to no story and is dropped.
      const double lo = std::max(low, it->first), hi = next == levels.end() ? high : std::min(high, next->first);
      // Passes over stories the link does not reach, and level links altogether. A link left
      // without parts gets no entry in in.links, so its forces are ignored later.
      if (!(hi > lo + kCcxCutAbove)) continue;
      CcxStoryInput::Member m;
      // The part's index sits above bit 16, the post key below it: the second part of link 5 is
      // 0x80010005. The keys stay distinct only while post keys are below 65536. The index is the
      // number of parts stored so far, so the key must be formed before the push_back below.
      m.nKey = kLinkKey | (unsigned)(in.links[l.nPostKey].size() << 16) | l.nPostKey;
      m.nType = 206;
      // Where several stories share a level the part goes to the first alone, so that a sum over
      // the level counts it once.
      m.nStory = it->second.front();
      std::copy(&l.axes[0][0], &l.axes[0][0] + 9, &m.axes[0][0]);
      // The axes run from the i end to the j end, so the part keeps the link's sense: for a link
      // from 7 down to 0, the part 3-6 has its i end at 6.
      m.dZi = l.dZi <= l.dZj ? lo : hi;
      m.dZj = l.dZi <= l.dZj ? hi : lo;
      in.shear.members.push_back(m);
      in.links[l.nPostKey].push_back(m.nKey);
    }
  }
  return TRUE;
}

CcxNlStoryState CcxNlStoriesAt(const CcxNlStoryInput& in, const std::map<unsigned, CcxStoryInput::Stations>& forces,
                               const std::map<unsigned, std::array<double, 2>>& disp, const double reaction[2],
                               const std::string& where) {
  CcxNlStoryState out;
  const CcxStoryCuts cuts = CcxCutStories(in.shear, CcxStoryLevels(in.shear), forces, where);
  // Throws when the cuts do not agree with the supports, before any drift is worked out.
  CcxCheckStoryCuts(cuts, reaction, where);
  out.shear = cuts.shear;
  // Works on a copy, as the input is shared by all states; this state becomes its single case.
  CcxDriftInput drifts = in.drift;
  drifts.cases.clear();
  auto& d = drifts.cases[1];
  // A node without a displacement is left out, not entered as zero, which would pass for a node
  // that did not move.
  for (const CcxDriftInput::Line& l : in.drift.lines)
    for (unsigned n : {l.nBottom, l.nTop})
      if (auto it = disp.find(n); it != disp.end()) d[n] = it->second;
  std::map<unsigned, nlohmann::json> rows;
  try {
    rows = CcxDriftRows(drifts);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(where + ": " + e.what());
  }
  for (const auto& [c, r] : rows)
    for (const nlohmann::json& row : r)
      out.drift[row[0].get<unsigned>()] = {row[1].get<double>(), row[2].get<double>(), row[3].get<double>(),
                                           row[4].get<double>()};
  return out;
}

BOOL CcxNlHistoryStories::OnOutput(const char* pszCase, UINT nKey, double t, const std::vector<CcxFrame>& frames,
                                   const std::vector<CcxStations>& frameStations, const std::vector<CcxWall>& walls,
                                   const std::vector<CcxStations>& wallStations,
                                   const std::map<UINT, std::array<double, 12>>& links,
                                   const std::map<int, std::array<double, 6>>& disp,
                                   const std::map<int, std::array<double, 6>>& reac, CString& strError) {
  std::map<unsigned, CcxStoryInput::Stations> forces;
  // Frames and walls share one map with the stored members, so their numbers must not overlap.
  for (size_t f = 0; f < frames.size() && f < frameStations.size(); ++f)
    forces[(unsigned)frames[f].nNo] = Stations(frameStations[f].data());
  for (size_t w = 0; w < walls.size() && w < wallStations.size(); ++w)
    forces[(unsigned)walls[w].nNo] = Stations(wallStations[w].data());
  for (const auto& [key, row] : links)
    if (auto it = m_in.links.find(key); it != m_in.links.end())
      for (unsigned k : it->second) forces[k] = Stations(CcxNlLinkStations(row.data()).data());
  std::map<unsigned, std::array<double, 2>> u;
  for (const auto& [n, v] : disp) u[(unsigned)n] = {v[0], v[1]};
  double reaction[2] = {0, 0};
  for (const auto& [n, r] : reac)
    for (int d = 0; d < 2; ++d) reaction[d] += r[d];
  try {
    // Evaluated before m_cases is touched, so a refused state leaves no trace in the peaks.
    const CcxNlStoryState s = CcxNlStoriesAt(m_in, forces, u, reaction, std::string("stories: ") + pszCase + ", time " + Num(t));
    Peaks& p = m_cases[nKey];
    for (const auto& [story, v] : s.shear) {
      // Frame, wall and brace shares are added at the same instant, before the peak is taken.
      // Shares of 10 and 2, then 4 and 9, peak at 13, not at 10 + 9 = 19.
      const double xy[2] = {v[0] + v[1] + v[2], v[3] + v[4] + v[5]};
      p.shear[story].Offer(xy, 2, t);
    }
    for (const auto& [story, v] : s.drift) p.drift[story].Offer(v.data(), 4, t);
  } catch (const std::runtime_error& e) {
    strError = e.what();
    return FALSE;
  }
  return TRUE;
}

void CcxNlHistoryStories::Into(CPostResults& results) const {
  for (const auto& [nKey, p] : m_cases) {
    DBStoryCase& sc = results.Stories().Add(29, nKey);
    for (const auto& [story, pk] : p.shear) sc.rows[DBSQ_TH_SHEAR][story] = PeakRow(pk);
    for (const auto& [story, pk] : p.drift) sc.rows[DBSQ_TH_DRIFT][story] = PeakRow(pk);
  }
}

BOOL CcxNlPushoverStories(const CcxNlStoryInput& in, CPostResults& results, CString& strError) {
  std::map<UINT, double> lastDrift;   // per case, the previous step's summed drift along the push
  // Per case, the first step's lowest story shear less its curve's base
  // shear: what the gravity state puts along the push.
  std::map<UINT, double> gravityShear;
  // The checks below compare a step with earlier ones of its case, so they rely on the steps
  // coming in rising order.
  for (const auto& [id, pc] : results.Steps().GetSteps()) {
    const auto [nType, nKey, nStep] = id;
    if (nType != 17) continue;
    const std::string where = "stories: pushover " + std::to_string(nKey) + " step " + std::to_string(nStep);
    std::map<unsigned, CcxStoryInput::Stations> forces;
    const DBPostRows& memb = pc.rows[DBPQ_MEMB];
    DBPostRow row;
    for (size_t i = 0; i < memb.size(); ++i) {
      memb.RowAt(i, row);
      forces[memb.KeyAt(i)] = Stations(row.max);
    }
    const DBPostRows& links = pc.rows[DBPQ_ELNK];
    for (size_t i = 0; i < links.size(); ++i) {
      links.RowAt(i, row);
      if (auto it = in.links.find(links.KeyAt(i)); it != in.links.end())
        for (unsigned k : it->second) forces[k] = Stations(CcxNlLinkStations(row.max).data());
    }
    std::map<unsigned, std::array<double, 2>> u;
    const DBPostRows& disp = pc.rows[DBPQ_DISP];
    for (size_t i = 0; i < disp.size(); ++i) {
      disp.RowAt(i, row);
      u[disp.KeyAt(i)] = {row.max[0], row.max[1]};
    }
    DBPostRow sum;
    if (!DBPostReactionSum(pc, sum)) {
      strError = (where + ": no reactions").c_str();
      return FALSE;
    }
    const double reaction[2] = {sum.max[0], sum.max[1]};
    // The push's direction: that of the base shear, the reactions' opposite.
    const double size = std::hypot(reaction[0], reaction[1]);
    // Without a resultant there is no direction to project on; the negated test also stops a NaN.
    if (!(size > 0)) {
      strError = (where + ": no base shear").c_str();
      return FALSE;
    }
    // Reactions of -300 and -400 have the size 500 and give the direction 0.6, 0.8.
    const double dir[2] = {-reaction[0] / size, -reaction[1] / size};
    CcxNlStoryState s;
    try {
      s = CcxNlStoriesAt(in, forces, u, reaction, where);
    } catch (const std::runtime_error& e) {
      strError = e.what();
      return FALSE;
    }
    // The lowest story's shear along the push against the curve's base
    // shear of the step: the stories carry the whole state, the curve is
    // measured from the gravity state, so the two differ by the same
    // gravity shear at every step.
    const std::map<double, std::vector<unsigned>> levels = CcxStoryLevels(in.shear);
    const std::vector<DBPostCurvePoint>* curve = results.Steps().FindCurve(17, nKey);
    const DBPostCurvePoint* point = nullptr;
    if (curve)
      for (const DBPostCurvePoint& c : *curve)
        if (c.nStep == nStep) point = &c;
    if (!point || levels.empty()) {
      strError = (where + ": no point of the pushover curve").c_str();
      return FALSE;
    }
    double lowest = 0;
    // The map is ordered by elevation, so its first entry holds the lowest stories.
    for (unsigned story : levels.begin()->second)
      if (auto it = s.shear.find(story); it != s.shear.end())
        lowest += dir[0] * (it->second[0] + it->second[1] + it->second[2]) +
                  dir[1] * (it->second[3] + it->second[4] + it->second[5]);
    // emplace keeps the value already there, so the case's first step sets the gravity shear and
    // passes the test below by construction. With 105 against a curve's 100 it is 5; a later 208
    // against 200 is then off by 3, more than the 1 allowed, and is refused.
    const double gravity = gravityShear.emplace(nKey, lowest - point->dShear).first->second;
    if (std::fabs(lowest - gravity - point->dShear) > kCcxNlBaseShearTolerance * std::fabs(point->dShear)) {
      strError = (where + ": the lowest story's shear " + Num(lowest) + " less the gravity state's " +
                  Num(gravity) + " is not the base shear " + Num(point->dShear) + " within " +
                  Num(100 * kCcxNlBaseShearTolerance) + " %")
                     .c_str();
      return FALSE;
    }
    double drift = 0;
    // Only the first form of drift is summed; the second is stored unchecked.
    for (const auto& [story, v] : s.drift) drift += dir[0] * v[0] + dir[1] * v[1];
    // An unchanged sum is refused as well as a smaller one. The first step has nothing to be
    // compared with.
    if (auto it = lastDrift.find(nKey); it != lastDrift.end() && !(drift > it->second)) {
      strError = (where + ": the summed story drift " + Num(drift) + " does not grow (the step before: " +
                  Num(it->second) + ")")
                     .c_str();
      return FALSE;
    }
    lastDrift[nKey] = drift;
    // Reached only once the step has passed every check. When a later step fails, the rows of the
    // steps before it are already in the results.
    DBStoryCase& sc = results.Stories().AddStep(17, nKey, nStep);
    for (const auto& [story, v] : s.shear) {
      std::vector<double>& r = sc.rows[DBSQ_SHEAR][story];
      for (double d : v) r.push_back(ZynSignificant7(d));
    }
    for (const auto& [story, v] : s.drift) {
      std::vector<double>& r = sc.rows[DBSQ_DRIFT][story];
      for (double d : v) r.push_back(ZynSignificant7(d));
    }
  }
  return TRUE;
}
