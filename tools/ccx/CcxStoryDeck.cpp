/*
 * Gathers a story step's input from the model, the deck and a results entry, and folds the block
 * computed from it back into that entry. CcxAddStories runs the whole path: input, then block,
 * then merge. Within the input, stories, members and masses come first, then per case the
 * stations, loads and reactions that the block's checks weigh against each other. A misfit between
 * entry and deck comes back as FALSE with strError; failed checks and merge conflicts are thrown
 * as std::runtime_error, which CcxAddStories turns into the same FALSE.
 */
#include "CcxStoryDeck.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "CcxSeismic.h"
#include "CcxSpanLoads.h"
#include "zyn_db.h"

using nlohmann::json;

namespace {

// In metres: level plus height is a rounded sum, so a story's top may miss the support level it
// stands on by a last digit.
constexpr double kLevelSlack = 1e-6;

// Local axes as rows of the story step's member.
void SetAxes(CcxStoryInput::Member& m, const CcxVec& x, const CcxVec& y, const CcxVec& z) {
  const CcxVec* a[3] = {&x, &y, &z};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) m.axes[i][k] = (*a[i])[k];
}

}  // namespace

std::set<UINT> CcxBaseStories(DB_CDataBase& db, const CcxDeck& deck) {
  std::set<UINT> out;
  if (deck.Supports().empty()) return out;
  // The highest support decides, even where others lie lower. With supports at 0 and 4.5, a story
  // from 0 to 4.5 is a base story and one from 4.5 to 9 is not.
  double top = -1e300;
  for (const CcxSupport& s : deck.Supports()) top = std::max(top, deck.Positions().at(s.nNode)[2]);
  for (const auto& [key, s] : db.Get<CClassStor>()->GetRecords())
    if (s.dLevel + s.dHeight <= top + kLevelSlack) out.insert(key);
  return out;
}

// in is emptied first and filled as the entry is read, so after FALSE it is only partly filled and
// must not be used.
BOOL CcxStoryInputOf(DB_CDataBase& db, const CcxDeck& deck, const json& entry, CcxStoryInput& in,
                     CString& strError) {
  in = CcxStoryInput();
  in.dIntensity = CcxSeismicRule::kIntensity;
  const std::set<UINT> base = CcxBaseStories(db, deck);
  for (const auto& [key, s] : db.Get<CClassStor>()->GetRecords())
    in.stories.push_back({key, s.dLevel, base.count(key) != 0});

  const auto& pos = deck.Positions();
  const CClassMemb* pMemb = db.Get<CClassMemb>();
  auto storyOf = [&](UINT nKey) {
    const T_MEMB_D* m = pMemb->Find(nKey);
    return m ? m->nStorK : 0u;
  };
  for (const CcxFrame& f : deck.Frames()) {
    CcxStoryInput::Member m;
    // The number that the rows' first value refers to; the model key f.nKey serves only to find
    // the story.
    m.nKey = (unsigned)f.nNo;
    m.nType = f.nType;
    m.nStory = storyOf(f.nKey);
    SetAxes(m, f.x, f.y, f.z);
    m.dZi = pos.at(f.nodes.front())[2];
    m.dZj = pos.at(f.nodes.back())[2];
    in.members.push_back(m);
  }
  // A wall panel is a wall column of the results, x up from its bottom cut.
  for (const CcxWall& w : deck.Walls()) {
    CcxStoryInput::Member m;
    m.nKey = (unsigned)w.nNo;
    m.nType = MT_WALLCOLUMN;
    m.nStory = storyOf(w.nKey);
    SetAxes(m, w.x, w.y, w.z);
    m.dZi = w.dBottom;
    m.dZj = w.dTop;
    in.members.push_back(m);
  }
  // The masses of the free nodes: a held node's goes to the ground.
  std::set<int> held;
  for (const CcxSupport& s : deck.Supports()) held.insert(s.nNode);
  for (const auto& [n, mass] : deck.Masses())
    if (!held.count(n)) in.masses.push_back({(unsigned)n, mass, pos.at(n)[2]});

  if (!entry.contains("cases")) return TRUE;
  const json& cases = entry["cases"];
  for (size_t i = 0; i < cases.size(); ++i) {
    const json& c = cases[i];
    if (c.value("type", 0) != 1 || !c.contains("memb")) continue;
    const UINT nKey = c["key"].get<UINT>();
    const auto dc = std::find_if(deck.StaticCases().begin(), deck.StaticCases().end(),
                                 [&](const CcxStaticCase& s) { return s.nStldKey == nKey; });
    if (dc == deck.StaticCases().end()) {
      strError.Format("results.cases[%zu]: case %u is not among the deck's static cases", i, nKey);
      return FALSE;
    }
    CcxStoryInput::Case& sc = in.cases[nKey];
    for (const json& row : c["memb"]) {
      // The member number, then 9 stations of 6 forces each.
      if (!row.is_array() || row.size() != 55) {
        strError.Format("results.cases[%zu].memb: a row of %zu values, not a member and 54", i, row.size());
        return FALSE;
      }
      CcxStoryInput::Stations& st = sc.forces[row[0].get<unsigned>()];
      // For example k = 13 reads row[14] into station 2, component 1 (Vy).
      for (int k = 0; k < 54; ++k) st[(size_t)k / 6][(size_t)k % 6] = row[(size_t)k + 1].get<double>();
    }
    // Purely vertical loads are left out, as the checks compare X and Y only.
    for (const auto& [n, f] : dc->loads)
      if (f[0] != 0.0 || f[1] != 0.0) sc.loads.push_back({pos.at(n)[2], {f[0], f[1]}});
    // A frame's loads along its span act between its ends, which the
    // stations at its lower end carry: whole at its mid-height in place of
    // their lever-rule forces at its ends.
    for (const auto& [key, span] : dc->spans) {
      const CcxFrame* f = deck.FrameOf(key);
      CcxVec atI, atJ;
      CcxSpanLever(*f, span, atI, atJ);
      if (atI[0] == 0 && atI[1] == 0 && atJ[0] == 0 && atJ[1] == 0) continue;
      const double zi = pos.at(f->nodes.front())[2], zj = pos.at(f->nodes.back())[2];
      if (zi == zj) continue;   // a level member: its ends' level
      // The three entries sum to zero, so the case's total still matches the reactions. A column
      // from 0 to 3 with 10 kN spread evenly has 5 at each end; these add -5 at 0, -5 at 3 and 10
      // at 1.5, so the cut just above 0 sees the full 10 instead of 5.
      sc.loads.push_back({zi, {-atI[0], -atI[1]}});
      sc.loads.push_back({zj, {-atJ[0], -atJ[1]}});
      sc.loads.push_back({(zi + zj) / 2, {atI[0] + atJ[0], atI[1] + atJ[1]}});
    }
    // A wall's bottom cut bears the share of its own weight that the deck
    // puts at its bottom corners: that share counts at its mid-height.
    for (const CcxWall& w : deck.Walls())
      if (const auto* weight = dc->WallWeight(w.nKey)) {
        const CcxVec& f = (*weight)[0];
        if (f[0] == 0 && f[1] == 0) continue;
        // Again a shift that leaves the total alone: a load at the bottom level lies below the
        // cut, one at mid-height above it. Weight acting only vertically was skipped above.
        sc.loads.push_back({w.dBottom, {-f[0], -f[1]}});
        sc.loads.push_back({(w.dBottom + w.dTop) / 2, {f[0], f[1]}});
      }
    if (c.contains("reac"))
      for (const json& row : c["reac"]) {
        sc.reaction[0] += row[1].get<double>();
        sc.reaction[1] += row[2].get<double>();
      }
  }
  return TRUE;
}

// Cases are merged one by one, so after a throw entry may hold part of the block and should be
// discarded.
void CcxMergeStories(json& entry, const json& block) {
  if (!entry.contains("stories")) {
    entry["stories"] = block;
    return;
  }
  json& to = entry["stories"];
  if (block.contains("intensity")) {
    if (to.contains("intensity") && to["intensity"] != block["intensity"])
      throw std::runtime_error("stories.intensity: " + block["intensity"].dump() + " where the block holds " +
                               to["intensity"].dump());
    to["intensity"] = block["intensity"];
  }
  if (block.contains("base")) {
    // Whole JSON values are compared, so a list of the same stories in another order counts as
    // different.
    if (to.contains("base") && to["base"] != block["base"])
      throw std::runtime_error("stories.base: " + block["base"].dump() + " where the block holds " +
                               to["base"].dump());
    to["base"] = block["base"];
  }
  if (!to.contains("cases")) to["cases"] = json::array();
  for (const json& c : block.value("cases", json::array())) {
    // Cases on both sides must carry type and key: operator[] on a const json does not check for a
    // missing key.
    auto same = std::find_if(to["cases"].begin(), to["cases"].end(),
                             [&](const json& t) { return t["type"] == c["type"] && t["key"] == c["key"]; });
    if (same == to["cases"].end()) {
      to["cases"].push_back(c);
      continue;
    }
    for (auto f = c.begin(); f != c.end(); ++f) {
      if (f.key() == "type" || f.key() == "key") continue;
      // Unlike intensity and base, a quantity already there is refused even when the values are
      // equal.
      if (same->contains(f.key()))
        throw std::runtime_error("stories.cases (type " + c["type"].dump() + ", key " + c["key"].dump() + ")." +
                                 f.key() + ": given twice");
      (*same)[f.key()] = f.value();
    }
  }
}

BOOL CcxAddStories(DB_CDataBase& db, const CcxDeck& deck, json& entry, CString& strError) {
  CcxStoryInput in;
  if (!CcxStoryInputOf(db, deck, entry, in, strError)) return FALSE;
  if (in.cases.empty()) return TRUE;
  try {
    // The block is complete, its checks passed, before the merge starts, so a failed check leaves
    // entry as it was.
    CcxMergeStories(entry, CcxStoryBlock(in));
  } catch (const std::runtime_error& e) {
    strError = CString(std::string("stories: ") + e.what());
    return FALSE;
  }
  return TRUE;
}
