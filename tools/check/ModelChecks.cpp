/*
 * Runs a fixed set of design checks on a model that already holds its analysis results, and stores
 * what they find as check records in the document's results. ZynComputeChecks gathers the model's
 * tables and its members sorted by key into a Ctx, passes that to one function per item or group
 * of items, and then tests the records' completeness. Each item collects its findings and hands
 * them to Emit, which writes them out or writes one flagged pass record in their place. The member
 * list must be sorted before the column checks, which look members up by binary search.
 * ZynCheckMain puts the records into the results once the whole computation has succeeded.
 */
#include "ModelChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "CClassLoadAssign.h"
#include "CClassMatl.h"
#include "CClassMdul.h"
#include "CClassMemb.h"
#include "CClassPThlc.h"
#include "CClassSect.h"
#include "CClassStld.h"
#include "CClassStor.h"
#include "CClassThik.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CStoryResultPost.h"
#include "ToolMain.h"

namespace {

// Limits of the items (kN, m).
constexpr double kMinFloorLiveLoad = 2.0;   // kN/m2
// In percent, as the modes' cumulative values are, so it is compared with them directly and not as
// a fraction.
constexpr double kRequiredModalMass = 90.0; // percent, cumulative
constexpr double kMinConcreteGrade = 25.0;  // C25
constexpr double kMinBeamWidth = 0.2;
constexpr double kMinColumnSide = 0.3;
constexpr double kMinSlabThickness = 0.1;
// The denominator of the allowed ratio, so a larger number is a stricter limit. Drifts applies it
// to all four of its load cases, along X and Y alike.
constexpr double kAllowDriftX = 800.0;      // 1/800
constexpr double kMaxTorsionRatio = 0.9;
constexpr double kMinHistoryPeriods = 5.0;
// Slack in each compared quantity's own unit, there so that a value equal to its limit but for
// rounding still passes.
constexpr double kTol = 1e-9;

// Member type codes, compared with a member's nType; IsBeam below holds those taken as beams.
constexpr int kColumn = 101, kSlab = 301;
bool IsBeam(int nType) { return nType == 201 || nType == 204 || nType == 205; }

// What the item functions share for one run. The pointers belong to the document's database and
// are not freed here. ZynComputeChecks guarantees pDB, pMemb and pStor; pSect, pMatl and pThik may
// be null and are tested where they are used. MemberOf relies on the key order of members.
struct Ctx {
  CDataBase* pDB = nullptr;
  CClassMemb* pMemb = nullptr;
  CClassSect* pSect = nullptr;
  CClassMatl* pMatl = nullptr;
  CClassThik* pThik = nullptr;
  CClassStor* pStor = nullptr;
  std::vector<std::pair<UINT, T_MEMB_D>> members;  // key order
};

// The arguments are doubles, so a format must use floating conversions even for whole numbers
// (%.0f, not %d). Arguments beyond those the format names are ignored, and text past 255
// characters is cut off.
std::string Fmt(const char* fmt, double a, double b = 0.0, double c = 0.0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, a, b, c);
  return buf;
}

// The scope says what nKey refers to: 1 a story, 2 a member. Scope 0 is for the model as a whole,
// with key 0 or, for a time history, that history's key.
DBCheckRecord Finding(int nType, int nScope, UINT nKey, std::string text) {
  DBCheckRecord r;
  r.nType = nType;
  r.nCode = nType;
  r.nScope = nScope;
  r.nKey = nKey;
  r.texts.push_back(std::move(text));
  return r;
}

// The item's findings, or its one flagged pass record.
void Emit(int nType, std::vector<DBCheckRecord>&& found, const std::string& passText, DBCheckRecords& out) {
  if (found.empty()) {
    // The flag of 1 set here is what tells a pass record from a finding of the same type, since
    // both carry a text.
    DBCheckRecord r = Finding(nType, 0, 0, passText);
    r.nFlag = 1;
    out.push_back(std::move(r));
    return;
  }
  for (DBCheckRecord& r : found) out.push_back(std::move(r));
}

// The two sides of a member's section (m): circular shapes their diameter
// twice, the others H and B; false for a section the model lacks.
bool SectionSides(const Ctx& c, UINT nSect, double& h, double& b) {
  T_SECT_D s;
  if (!c.pSect || !c.pSect->Get(nSect, s)) return false;
  const CString& shape = s.part1.strShape;
  h = s.part1.base1.dDim[0];
  // A round section gets its diameter as both sides, so callers can take the width or the smaller
  // side without asking for the shape.
  b = (shape == "SR" || shape == "P" || shape == "FP") ? h : s.part1.base1.dDim[1];
  return true;
}

// The grade number of a member's concrete ("C30" -> 30): the material's own
// for a concrete, the concrete part's for SRC; 0 for no concrete.
int ConcreteGrade(const Ctx& c, UINT nMatl) {
  T_MATL_D m;
  if (!c.pMatl || !c.pMatl->Get(nMatl, m)) return 0;
  const CString* pGrade = m.strType == "C" ? &m.all1.strGrade : m.strType == "SRC" ? &m.all2.strGrade : nullptr;
  // Grades that do not begin with C, or have nothing after it, count as no concrete.
  if (!pGrade || pGrade->GetLength() < 2 || (*pGrade)[0] != 'C') return 0;
  // atoi stops at the first character that is no digit and gives 0 if there is none, so a
  // malformed grade also ends as no concrete.
  return std::atoi(pGrade->str().c_str() + 1);
}

// Falls back to the story's key as text, so that a finding can still name its place.
std::string StoryName(const Ctx& c, UINT nStor) {
  T_STOR_D s;
  return c.pStor && c.pStor->Get(nStor, s) ? s.strName.str() : std::to_string(nStor);
}

// The top story of each module (the roof): the highest story by level.
std::set<UINT> TopStories(const Ctx& c) {
  // Module key to the level and key of its highest story so far.
  std::map<UINT, std::pair<double, UINT>> top;
  CArray<UINT> keys;
  c.pStor->GetKeyList(keys);
  for (UINT k : keys) {
    T_STOR_D s;
    c.pStor->Get(k, s);
    auto it = top.find(s.nMdulK);
    // The comparison is strict, so of two stories at the same level the first in the key list
    // stays.
    if (it == top.end() || s.dLevel > it->second.first) top[s.nMdulK] = {s.dLevel, k};
  }
  std::set<UINT> out;
  for (const auto& [m, v] : top) out.insert(v.second);
  return out;
}

void LiveLoads(const Ctx& c, DBCheckRecords& out) {
  std::vector<DBCheckRecord> found;
  const std::set<UINT> roofs = TopStories(c);
  CClassSbla* pSbla = c.pDB->Get<CClassSbla>();
  for (const auto& [k, m] : c.members) {
    T_SBLA_D a;
    // Roof slabs are exempt from this floor limit, and a slab without a live load record yields no
    // finding.
    if (m.nType != kSlab || roofs.count(m.nStorK) || !pSbla || !pSbla->Get(k, a)) continue;
    if (a.dLL < kMinFloorLiveLoad - kTol)
      found.push_back(Finding(3, 2, k, Fmt("Floor live load %.2f kN/m2 < %.1f kN/m2", a.dLL, kMinFloorLiveLoad)));
  }
  Emit(3, std::move(found), "Every floor's live load is at least 2.0 kN/m2", out);
}

void ModalMass(CDBDoc& doc, DBCheckRecords& out) {
  const auto& modes = doc.GetMDBCtrl()->GetPostResults()->GetModes();
  std::vector<DBCheckRecord> found;
  if (!modes.empty()) {
    // The masses are cumulative, so the last mode alone states the total: index 6 is X and 7 is Y.
    const DBPostMode& last = modes.rbegin()->second;
    const char* dirs[2] = {"X", "Y"};
    for (int d = 0; d < 2; ++d)
      if (last.mpam[6 + d] < kRequiredModalMass - kTol)
        found.push_back(Finding(8, 0, 0,
                                std::string("Cumulative effective mass in ") + dirs[d] +
                                    Fmt(" of %.0f modes %.2f%% < %.0f%%", (double)modes.size(), last.mpam[6 + d],
                                        kRequiredModalMass)));
  }
  Emit(8, std::move(found), "The computed modes carry at least 90% of the mass in X and Y", out);
}

void StoryColumnGrades(const Ctx& c, DBCheckRecords& out) {
  std::map<UINT, std::set<int>> grades;
  // A grade of 0 (no concrete) is left out, so a steel column beside concrete ones does not count
  // as a second grade.
  for (const auto& [k, m] : c.members)
    if (m.nType == kColumn)
      if (int g = ConcreteGrade(c, m.nMatlK)) grades[m.nStorK].insert(g);
  std::vector<DBCheckRecord> found;
  for (const auto& [s, g] : grades) {
    if (g.size() < 2) continue;
    std::string list;
    // The set is in ascending order without repeats, so columns of C40, C30 and C40 are listed as
    // "C30, C40".
    for (int x : g) list += (list.empty() ? "C" : ", C") + std::to_string(x);
    found.push_back(Finding(18, 1, s, "Columns of story " + StoryName(c, s) + " in " + list));
  }
  Emit(18, std::move(found), "The columns of every story are of one concrete grade", out);
}

// A member finding wherever value(member, v) gives a value below the
// limit; the text shows both times scale.
template <class Value>
void MemberBelow(const Ctx& c, int nType, double dLimit, double dScale, const char* fmt, const char* pass,
                 Value value, DBCheckRecords& out) {
  std::vector<DBCheckRecord> found;
  for (const auto& [k, m] : c.members) {
    double v = 0.0;
    // A value function returns false for members the item does not concern, and v is then ignored.
    // The comparison uses the model's units and the scale affects the text alone: a width of 0.18
    // against 0.2 is shown as 180 mm < 200 mm.
    if (value(m, v) && v < dLimit - kTol) found.push_back(Finding(nType, 2, k, Fmt(fmt, v * dScale, dLimit * dScale)));
  }
  Emit(nType, std::move(found), pass, out);
}

void MemberMinimums(const Ctx& c, DBCheckRecords& out) {
  // Members without a concrete grade give 0 and are passed over, not reported as weaker than C25.
  MemberBelow(c, 27, kMinConcreteGrade, 1.0, "Concrete C%.0f below C%.0f", "Every concrete is C25 or stronger",
              [&](const T_MEMB_D& m, double& v) { return (v = ConcreteGrade(c, m.nMatlK)) > 0; }, out);
  MemberBelow(c, 28, kMinBeamWidth, 1000.0, "Beam width %.0f mm < %.0f mm", "Every beam is at least 200 mm wide",
              [&](const T_MEMB_D& m, double& v) {
                double h;
                // The width is the section's second side, written straight into v; the height h is
                // needed for the call alone.
                return IsBeam(m.nType) && SectionSides(c, m.nPropK, h, v);
              },
              out);
  MemberBelow(c, 29, kMinColumnSide, 1000.0, "Column side %.0f mm < %.0f mm",
              "Every column's sides are at least 300 mm",
              [&](const T_MEMB_D& m, double& v) {
                double h, b;
                if (m.nType != kColumn || !SectionSides(c, m.nPropK, h, b)) return false;
                // The smaller side governs: a 0.25 by 0.6 column is judged by 0.25 and reported as
                // 250 mm.
                v = std::min(h, b);
                return true;
              },
              out);
  MemberBelow(c, 31, kMinSlabThickness, 1000.0, "Slab thickness %.0f mm < %.0f mm",
              "Every slab is at least 100 mm thick",
              [&](const T_MEMB_D& m, double& v) {
                T_THIK_D t;
                // A slab's nPropK is a key of the thickness table, whereas for beams and columns
                // it is a key of the sections.
                if (m.nType != kSlab || !c.pThik || !c.pThik->Get(m.nPropK, t)) return false;
                v = t.dThik;
                return true;
              },
              out);
}

// The column below each column: the one whose top node is its bottom node.
std::map<UINT, UINT> ColumnsBelow(const Ctx& c) {
  std::map<UINT, UINT> byTop;
  // Node 0 is taken as a column's bottom and node 1 as its top. Where several columns end at one
  // node, the one with the highest key stays, since members run in key order.
  for (const auto& [k, m] : c.members)
    if (m.nType == kColumn && m.aNodeK.GetSize() >= 2) byTop[m.aNodeK[1]] = k;
  std::map<UINT, UINT> below;
  for (const auto& [k, m] : c.members) {
    if (m.nType != kColumn || m.aNodeK.GetSize() < 2) continue;
    auto it = byTop.find(m.aNodeK[0]);
    // A column with none beneath it gets no entry, so the checks that walk this map skip it.
    if (it != byTop.end()) below[k] = it->second;
  }
  return below;
}

// A binary search, valid only while members is sorted by key. It gives null for an unknown key;
// the column checks use the result untested because their keys were taken from this same list.
const T_MEMB_D* MemberOf(const Ctx& c, UINT nKey) {
  auto it = std::lower_bound(c.members.begin(), c.members.end(), nKey,
                             [](const std::pair<UINT, T_MEMB_D>& p, UINT k) { return p.first < k; });
  return it != c.members.end() && it->first == nKey ? &it->second : nullptr;
}

void UpperColumns(const Ctx& c, const std::map<UINT, UINT>& below, DBCheckRecords& out) {
  std::vector<DBCheckRecord> found;
  for (const auto& [k, kb] : below) {
    double h, b, hb, bb;
    if (!SectionSides(c, MemberOf(c, k)->nPropK, h, b) || !SectionSides(c, MemberOf(c, kb)->nPropK, hb, bb)) continue;
    // Sides are compared like with like, h to h and b to b, not by area: a 400x600 column above a
    // 600x400 one is found because its b is larger.
    if (h > hb + kTol || b > bb + kTol)
      found.push_back(Finding(32, 2, k,
                              Fmt("Column %.0fx%.0f mm above a column of ", h * 1000, b * 1000) +
                                  Fmt("%.0fx%.0f mm", hb * 1000, bb * 1000)));
  }
  Emit(32, std::move(found), "No column is larger than the column below it", out);
}

void SectionAndGradeChanges(const Ctx& c, const std::map<UINT, UINT>& below, DBCheckRecords& out) {
  std::vector<DBCheckRecord> found;
  for (const auto& [k, kb] : below) {
    const T_MEMB_D* m = MemberOf(c, k);
    const T_MEMB_D* mb = MemberOf(c, kb);
    const int g = ConcreteGrade(c, m->nMatlK), gb = ConcreteGrade(c, mb->nMatlK);
    // Sections are compared by key, so two keys with equal dimensions still count as a change.
    // Both grades must be known, and a change of section alone or of grade alone is no finding.
    // The text gives the lower column's grade first.
    if (m->nPropK != mb->nPropK && g != gb && g > 0 && gb > 0)
      found.push_back(Finding(36, 2, k,
                              "Section and concrete change together at story " + StoryName(c, m->nStorK) +
                                  Fmt(" (C%.0f to C%.0f)", gb, g)));
  }
  Emit(36, std::move(found), "No column line changes section and concrete grade at the same story", out);
}

// Static load keys of the sample's cases by name.
UINT StaticCaseKey(CDBDoc& doc, const char* name) {
  CDataBase* pDB = doc.GetMDBCtrl()->GetModelDB();
  CClassStld* pStld = pDB ? pDB->Get<CClassStld>() : nullptr;
  if (!pStld) return 0;
  CArray<UINT> keys;
  pStld->GetKeyList(keys);
  for (UINT k : keys) {
    T_STLD_D s;
    if (pStld->Get(k, s) && s.strName == name) return k;
  }
  // 0 stands for no case of that name, and callers test for it before using the key.
  return 0;
}

// Unlike the other items this one can fail: it returns false with a reason when the results give
// no limit or a row matches no story, and the whole run then stops.
bool ShearWeight(CDBDoc& doc, const Ctx& c, DBCheckRecords& out, std::string& error) {
  std::vector<DBCheckRecord> found;
  const UINT nEX = StaticCaseKey(doc, "EX");
  T_PLCOM_D comb;
  // The limit is the shear-weight table's automatic allowable ratio: the
  // minimum shear coefficient of the intensity the results were computed
  // for, at the first mode's period.
  double limit = 0.0;
  if (nEX && doc.GetPostCtrl()->MakeLoadComb(1, nEX, comb)) {
    CStoryResultPost reader;
    if (!reader.GetAllowShearWeightRatio(limit, 0, 1, 0, 0)) {
      error = "the shear-weight check: the results state no seismic intensity or first period";
      return false;
    }
    CArray<T_SSFC_D> rows;
    reader.GetSFC(comb, rows);
    // Each row names its module and story.
    CClassMdul* pMdul = c.pDB->Get<CClassMdul>();
    CArray<UINT> stories;
    c.pStor->GetKeyList(stories);
    for (int i = 0; i < rows.GetSize(); ++i) {
      // Matched by story and module name together, since modules may use the same story names. Key
      // 0 means nothing matched.
      UINT nStor = 0;
      for (UINT s : stories) {
        T_STOR_D st;
        T_MDUL_D md;
        c.pStor->Get(s, st);
        if (st.strName == rows[i].strStorName && pMdul && pMdul->Get(st.nMdulK, md) &&
            md.strName == rows[i].strMdulName)
          nStor = s;
      }
      // Stopping here keeps a record from being written with key 0, which a story record must not
      // have.
      if (!nStor) {
        error = "story shear row " + std::to_string(i + 1) + " (" + rows[i].strMdulName.str() + " " +
                rows[i].strStorName.str() + ") names no story of the model";
        return false;
      }
      // Rows without weight are skipped, as their ratio says nothing. With a limit of 0.016, a
      // ratio of 0.0150 is found and one of 0.0160 passes.
      if (rows[i].dWeight > 0 && rows[i].dRatio < limit - kTol)
        found.push_back(Finding(49, 1, nStor, Fmt("EX shear/weight %.4f < %.3f", rows[i].dRatio, limit)));
    }
  }
  Emit(49, std::move(found), Fmt("Every story's shear under EX is at least %.3f of the weight above", limit), out);
  return true;
}

void Drifts(CDBDoc& doc, DBCheckRecords& out) {
  std::vector<DBCheckRecord> found;
  CStoryResultPost reader;
  for (const char* name : {"EX", "EY", "WX", "WY"}) {
    const UINT nKey = StaticCaseKey(doc, name);
    if (!nKey) continue;
    CArray<T_PDFT_D> rows;
    reader.GetDFT(1, nKey, rows);
    // dAngle is the drift ratio itself, possibly signed, and the text shows its reciprocal: 0.002
    // reads 1/500, which is more than 1/800 = 0.00125.
    for (const T_PDFT_D& r : rows)
      if (r.bHasData && DBDriftExceeds(r.dAngle, kAllowDriftX))
        found.push_back(Finding(51, 1, r.nStorK,
                                std::string(name) + Fmt(" drift ratio 1/%.0f > 1/%.0f", 1.0 / std::fabs(r.dAngle),
                                                        kAllowDriftX)));
  }
  Emit(51, std::move(found), "Every story's drift ratio under EX, EY, WX and WY is within 1/800", out);
}

void TorsionPeriods(DBCheckRecords& out) {
  std::vector<DBCheckRecord> found;
  CStoryResultPost reader;
  double t1 = 0, tt = 0, ratio = 0;
  // Status 2 is read as having no pair of periods to compare. Starting from it means that a reader
  // which leaves the status alone produces neither a finding nor a ratio in the pass text.
  int status = 2;
  reader.GetT1Tt(t1, tt, ratio, status);
  // For example Tt = 1.9 s and T1 = 2.0 s give 0.95, above 0.9.
  if (status != 2 && ratio > kMaxTorsionRatio + kTol)
    found.push_back(Finding(55, 0, 0, Fmt("Tt/T1 = %.3f/%.3f = %.3f", tt, t1, ratio) + Fmt(" > %.1f", kMaxTorsionRatio)));
  Emit(55, std::move(found),
       status == 2 ? "No torsional and translational periods to compare"
                   : Fmt("Tt/T1 = %.3f within %.1f", ratio, kMaxTorsionRatio),
       out);
}

void HistoryDurations(CDBDoc& doc, DBCheckRecords& out) {
  std::vector<DBCheckRecord> found;
  const auto& modes = doc.GetMDBCtrl()->GetPostResults()->GetModes();
  // The first mode's entry 2 is used as its period in seconds.
  const double t1 = modes.empty() ? 0.0 : modes.begin()->second.freq[2];
  CDataBase* pPost = doc.GetMDBCtrl()->GetDBPost();
  CClassPThlc* pThlc = pPost ? pPost->Get<CClassPThlc>() : nullptr;
  if (pThlc && t1 > 0) {
    CArray<UINT> keys;
    pThlc->GetKeyList(keys);
    for (UINT k : keys) {
      T_PTHLC_D h;
      pThlc->Get(k, h);
      // With T1 = 1.2 s a history must last 6 s, so one of 5 s is found. The record carries the
      // history's key under scope 0.
      if (h.dDuration < kMinHistoryPeriods * t1 - kTol)
        found.push_back(Finding(66, 0, k,
                                h.strName.str() + Fmt(" lasts %.2f s < 5 x T1 = %.2f s", h.dDuration,
                                                      kMinHistoryPeriods * t1)));
    }
  }
  Emit(66, std::move(found),
       Fmt("Every time history lasts at least five first periods (5 x %.3f s)", t1), out);
}

}  // namespace

// Fills out from scratch. When it returns false, out may already hold some items' records, so a
// caller should use them only after true.
bool ZynComputeChecks(CDBDoc& doc, DBCheckRecords& out, std::string& error) {
  out.clear();
  Ctx c;
  c.pDB = doc.GetMDBCtrl()->GetModelDB();
  // The item functions use the results and the story table without testing them again, so these
  // checks must come before any of them runs.
  if (!c.pDB || !doc.GetMDBCtrl()->GetPostResults() || !doc.GetPostCtrl()) {
    error = "the model holds no results";
    return false;
  }
  c.pMemb = c.pDB->Get<CClassMemb>();
  c.pSect = c.pDB->Get<CClassSect>();
  c.pMatl = c.pDB->Get<CClassMatl>();
  c.pThik = c.pDB->Get<CClassThik>();
  c.pStor = c.pDB->Get<CClassStor>();
  if (!c.pMemb || !c.pStor) {
    error = "the model has no members or stories";
    return false;
  }
  CArray<UINT> keys;
  c.pMemb->GetKeyList(keys);
  // MemberOf's binary search needs this order, and it also makes the findings come out by member
  // key.
  std::sort(keys.begin(), keys.end());
  for (UINT k : keys) {
    T_MEMB_D m;
    c.pMemb->Get(k, m);
    c.members.emplace_back(k, m);
  }
  const std::map<UINT, UINT> below = ColumnsBelow(c);
  LiveLoads(c, out);
  ModalMass(doc, out);
  StoryColumnGrades(c, out);
  MemberMinimums(c, out);
  UpperColumns(c, below, out);
  SectionAndGradeChanges(c, below, out);
  if (!ShearWeight(doc, c, out, error)) return false;
  Drifts(doc, out);
  TorsionPeriods(out);
  HistoryDurations(doc, out);
  // What the checker needs of every record: a known type, a text, a key
  // for story and member records.
  for (size_t i = 0; i < out.size(); ++i) {
    // A single incomplete record fails the whole run, so a new item's type must be in
    // kZynCheckTypes and its story or member findings need a nonzero key.
    const DBCheckRecord& r = out[i];
    if (r.texts.empty() || r.texts[0].empty() || ((r.nScope == 1 || r.nScope == 2) && r.nKey == 0) ||
        std::find(std::begin(kZynCheckTypes), std::end(kZynCheckTypes), r.nType) == std::end(kZynCheckTypes)) {
      error = "check record " + std::to_string(i) + " (type " + std::to_string(r.nType) + ") is incomplete";
      return false;
    }
  }
  return true;
}

int ZynCheckMain(int argc, char** argv) {
  // The callback's result is the number of records, or -1 with err set; on failure the document's
  // existing checks are left untouched.
  return ZynRunModelTool(argc, argv, "zyn-check", "check records", [](CDBDoc& doc, CString& err) {
    DBCheckRecords records;
    std::string why;
    if (!ZynComputeChecks(doc, records, why)) {
      err = CString(why);
      return -1;
    }
    // Counted before the move below, after which the size of records can no longer be relied on.
    const int n = (int)records.size();
    doc.GetMDBCtrl()->GetPostResults()->Checks() = std::move(records);
    return n;
  });
}
