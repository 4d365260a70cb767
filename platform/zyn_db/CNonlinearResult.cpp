/*
 * Turns the stored hinge values of one pushover or history case into the records of the result
 * tables. A getter empties its list and opens a source, which gathers the selected hinges, an
 * index of their values by place, and the unit factors. It then walks the hinges, looks up their
 * components and writes steps, envelopes or peaks in current units. The selections must be set
 * before a getter runs, as the source is built afresh from them in that call. The block form of
 * the peaks shares texts and packs values, so its hinges, texts and peaks refer to one another by
 * index and must be filled and cleared together.
 */
#include "CNonlinearResult.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>
#include <type_traits>
#include <unordered_set>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CUnitCtrl.h"
#include "zyn_post.h"

namespace {

// What a getter reads: the case's hinge records (Hinge: T_PPHGT_D or
// T_PIEHP_D, read where they are kept) and values, in current units.
template <class Hinge>
struct Source {
  const CDataBase* post = nullptr;
  const CClassPStor* stories = nullptr;
  const CClassPMemb* members = nullptr;
  // Borrowed, as are the pointers in index and hinges: the source must not outlive the results and
  // the post database it was opened on.
  const std::vector<DBHingeValues>* values = nullptr;
  // The case's values by member, location and component, sorted: one
  // array rather than a tree node per hinge, as a case holds tens of
  // thousands.
  using Place = std::tuple<UINT, int, int>;
  std::vector<std::pair<Place, const DBHingeValues*>> index;
  std::vector<const Hinge*> hinges;   // the selected hinges, key order
  CString strCase;
  int nLast = 0;      // the case's last step (pushover)
  int nMax = 0;       // the last step over all pushover cases
  double dUnit[6][HV_COUNT] = {};   // stored to current units, per component and value

  const DBHingeValues* Find(UINT m, int loc, int c) const {
    const Place key{m, loc, c};
    // The upper bound lands just past the last entry with this key, so one step back gives the
    // later of two equal places. With entries A, B, B, C, a search for B lands on C and steps back
    // to the second B.
    auto it = std::upper_bound(index.begin(), index.end(), key,
                               [](const Place& k, const std::pair<Place, const DBHingeValues*>& e) { return k < e.first; });
    // The begin test must come first: stepping back from the first entry would leave the array.
    if (it == index.begin() || (--it)->first != key) return nullptr;
    return it->second;
  }
  // The story of a hinge: the hinges of a story mostly follow one
  // another, so the last one found is kept.
  const T_PSTOR_D* Story(UINT k) const {
    // A story that was not found is kept as null too, so a run of its hinges costs one search. The
    // cache is mutable because the getters hold the source as const.
    if (k != nStory) nStory = k, pStory = stories->Find(k);
    return pStory;
  }
  mutable UINT nStory = 0;
  mutable const T_PSTOR_D* pStory = nullptr;
};

// Components 0 to 2 are translations, carrying force and length, and 3 to 5 rotations, carrying
// moment and angle. The other values have no unit.
int ValueUnit(int c, int i) {
  if (i == HV_F) return c < 3 ? DBU_FORCE : DBU_MOMENT;
  if (i == HV_D || i == HV_DP) return c < 3 ? DBU_LENGTH : DBU_ROTATION;
  return DBU_NONE;
}

// An unknown kind matches no member, so a wrong qualifier gives an empty list rather than the
// hinges of another kind.
bool KindOf(int nMembType, int nKind) {
  switch (nKind) {
    case PHINGE_KIND_BEAM:
      return nMembType == 201 || nMembType == 204 || nMembType == 205;
    case PHINGE_KIND_COLUMN:
      return nMembType == 101;
    case PHINGE_KIND_BRACE:
      return nMembType == 206;
    default:
      return false;
  }
}

// The step entries a chosen code stands for: a step of the case (>= 1), an
// envelope (-1, -2, -3), or none (0).
int StepOf(int nCode, int nLast, int nMax) {
  // With nLast 10 and nMax 20, code 7 is step 7, code 15 is none (another case went that far), and
  // 21, 22 and 23 become -1, -2 and -3. Envelope codes count from nMax, not nLast, so they mean
  // the same for every case of a table.
  if (nCode >= 1 && nCode <= nLast) return nCode;
  if (nCode < 0 && nCode >= -3) return nCode;
  if (nCode > nMax && nCode <= nMax + 3) return nMax - nCode;
  return 0;
}

// The case's step entries for the chosen codes, in their order, each once:
// a table passes the steps of every (case, step) pair it chose, so a step
// chosen for several cases comes once per case, and M + 1 names the same
// envelope as -1.
std::vector<int> CaseSteps(const std::vector<int>& codes, int nLast, int nMax) {
  std::vector<int> out;
  for (int code : codes) {
    const int st = StepOf(code, nLast, nMax);
    // Codes are compared after StepOf, so that two codes of the same envelope fall together; the
    // first one sets the place in the order.
    if (st != 0 && std::find(out.begin(), out.end(), st) == out.end()) out.push_back(st);
  }
  return out;
}

// The envelope e (-1 maximum, -2 minimum, -3 absolute maximum) of value i
// over a hinge's steps; false when no step has it.
bool Envelope(const DBHingeValues& h, int i, int e, double& v, int& nStep) {
  // When no step has the value, v and nStep are left as the caller set them.
  bool any = false;
  for (const DBHingeStep& s : h.steps) {
    if (!s.bHas[i]) continue;
    const double x = e == -3 ? std::fabs(s.v[i]) : s.v[i];
    // The strict comparisons keep the earliest of equal steps. For -3 the sign is lost: values 3,
    // -5, 5 at steps 1, 2, 3 give 5 at step 2.
    if (!any || (e == -2 ? x < v : x > v)) v = x, nStep = s.nStep;
    any = true;
  }
  return any;
}

const DBHingeStep* StepAt(const DBHingeValues& h, int nStep) {
  // A hinge that reached every step holds step s at s - 1.
  if (nStep >= 1 && (size_t)nStep <= h.steps.size() && h.steps[(size_t)nStep - 1].nStep == nStep)
    return &h.steps[(size_t)nStep - 1];
  // Reached when the entries have gaps: with steps 1, 2 and 4 held, step 4 stands at index 2, so
  // the direct look at index 3 misses it.
  for (const DBHingeStep& s : h.steps)
    if (s.nStep == nStep) return &s;
  return nullptr;
}

// The peak of value i that a history's value type asks for, with its time.
bool Peak(const DBHingeValues& h, int i, int nValueType, double& v, double& t) {
  // On false v and t are not written, so callers must test the result before reading them.
  if (!h.bHas[i]) return false;
  // A value type other than 1 or -1 asks for the absolute maximum. A maximum of 3 at 2.0 s and a
  // minimum of -5 at 4.5 s give 5 at 4.5 s; on a tie the time of the maximum is taken.
  if (nValueType == 1) v = h.max[i], t = h.tmax[i];
  else if (nValueType == -1) v = h.min[i], t = h.tmin[i];
  else if (std::fabs(h.max[i]) >= std::fabs(h.min[i])) v = std::fabs(h.max[i]), t = h.tmax[i];
  else v = std::fabs(h.min[i]), t = h.tmin[i];
  return true;
}

// Opens the case: FALSE without a document, results or hinge values.
template <class Hinge>
bool Open(int nType, UINT nKey, const std::vector<UINT>& stories, const std::vector<UINT>* membs, Source<Hinge>& s) {
  CDBDoc* doc = CDBDoc::m_pDBDoc;
  // A null membs means that no member selection was made, while a selection that is set but empty
  // matches nothing and ends here.
  if (!doc || (nType != 17 && nType != 29) || stories.empty() || (membs && membs->empty())) return false;
  CMDBCtrl* mdb = doc->GetMDBCtrl();
  const CDataBase* post = mdb ? mdb->GetDBPost() : nullptr;
  s.post = post;
  const CPostResults* res = mdb ? mdb->GetPostResults() : nullptr;
  if (!post || !res) return false;
  s.stories = post->Get<CClassPStor>();
  s.members = post->Get<CClassPMemb>();
  s.values = res->Hinges().Find(nType, nKey);
  if (!s.values) return false;
  s.index.reserve(s.values->size());
  // The index points into the value vector instead of copying its entries, which hold whole step
  // lists.
  for (const DBHingeValues& h : *s.values) s.index.push_back({{h.nMembK, h.nLoc, h.nComp}, &h});
  // The file gives each place once; should two share one, the later wins
  // (Find takes the last of equals). Values mostly come in that order
  // already.
  auto byPlace = [](const auto& a, const auto& b) { return a.first < b.first; };
  // The sort must be stable: Find's rule that the later of two equal places wins depends on equal
  // keys keeping their order.
  if (!std::is_sorted(s.index.begin(), s.index.end(), byPlace))
    std::stable_sort(s.index.begin(), s.index.end(), byPlace);
  s.strCase = DBPostCaseName(post, nType, nKey);
  // For a history both step counts stay 0, as its entries are peaks over time and not steps.
  if (nType == 17)
    if (const CPostCtrl* ctrl = doc->GetPostCtrl()) {
      s.nMax = ctrl->GetMaxStep_PO();
      s.nLast = ctrl->GetCaseStep_PO(nKey);
    }
  // An empty list passed on from here stands for no selection, since a set but empty one has
  // already returned false.
  const std::vector<UINT> none;
  const std::vector<UINT>& m = membs ? *membs : none;
  // The choice is made at compile time because s.hinges holds pointers of one hinge type; the
  // other branch would not compile for it.
  if constexpr (std::is_same_v<Hinge, T_PPHGT_D>) s.hinges = post->Get<CClassPPhgt>()->FilteredRecords(stories, m);
  else s.hinges = post->Get<CClassPIehp>()->FilteredRecords(stories, m);
  const CUnitCtrl* u = doc->GetUnitCtrl();
  const int f = u ? u->GetForceUnit() : CUnitCtrl::STORED_FORCE, l = u ? u->GetLengthUnit() : CUnitCtrl::STORED_LENGTH;
  // The factors are worked out once per case, which leaves one multiplication per value in the
  // getters.
  for (int c = 0; c < 6; ++c)
    for (int i = 0; i < HV_COUNT; ++i)
      s.dUnit[c][i] = CUnitCtrl::GetFactor(ValueUnit(c, i), CUnitCtrl::STORED_FORCE, CUnitCtrl::STORED_LENGTH, f, l);
  return true;
}

// The hinge's head fields of a record.
template <class Hinge, class Rec>
void Head(const Source<Hinge>& s, const Hinge& h, Rec& r) {
  r.strLoadName = s.strCase;
  // Without a story the record keeps its empty name and level 0, and the hinge is still listed.
  if (const T_PSTOR_D* st = s.Story(h.nStorK)) {
    r.strStoryName = st->strName;
    r.dLevel = st->dLevel;
  }
  r.nMembNo = (int)h.nMembK;
  r.nHingeType = h.nHingeType;
  r.nLocation = h.nLoc;
  // N_YLST_D has no property field, and this test lets it share the function with the other
  // records.
  if constexpr (requires { r.strHingeProp; }) r.strHingeProp = h.strProp;
}

template <class Hinge>
bool MemberOfKind(const Source<Hinge>& s, const Hinge& h, int nKind) {
  const T_PMEMB_D* m = s.members->Find(h.nMembK);
  // A hinge whose member is not in the database is of no kind and drops out of the lists that
  // filter by kind.
  return m && KindOf(m->nType, nKind);
}

// A state's count group.
int GroupOf(int nModel, int nState) {
  // State numbers mean different things in the two models, so the model must be that of the hinge.
  // Under FEMA a 5 is IO; under multi-linear it counts as second yield, like any state above 1.
  if (nModel == PHINGE_FEMA) {
    switch (nState) {
      case 0: return SHSS_ELASTIC;
      case 4: return SHSS_B;
      case 5: return SHSS_IO;
      case 6: return SHSS_LS;
      case 7: return SHSS_CP;
      case 8:
      case 9: return SHSS_FAILURE;
      default: return SHSS_ELASTIC;
    }
  }
  return nState <= 0 ? SHSS_ELASTIC : nState == 1 ? SHSS_FIRST : SHSS_SECOND;
}

// The entries of a hinge's components in the case, null where it has none.
template <class Hinge>
void Components(const Source<Hinge>& s, const Hinge& h, const DBHingeValues* comp[6]) {
  // The hinge record's own flag is asked first, so values stored for a component the hinge does
  // not have are ignored.
  for (int c = 0; c < 6; ++c) comp[c] = h.nComp[c] ? s.Find(h.nMembK, h.nLoc, c) : nullptr;
}

// A history hinge's one entry: per component the peak of value nValue that
// the value type asks for, in current units, with its time.
template <class Hinge>
void PeakEntry(const Source<Hinge>& s, const DBHingeValues* const comp[6], int nValue, int nValueType, N_FORC_STP& e) {
  for (int c = 0; c < 6; ++c) {
    double v, t;
    if (comp[c] && Peak(*comp[c], nValue, nValueType, v, t)) {
      e.bHasValue[c] = 1;
      e.dValue[c] = v * s.dUnit[c][nValue];
      e.dAux[c] = t;
    }
  }
}

// Opens the case nType's hinges are read from, f(source) then; 0 when it
// cannot be opened.
template <class F>
int WithSource(int nType, UINT nKey, const std::vector<UINT>& stories, const std::vector<UINT>* membs, F f) {
  // The callback is instantiated for both hinge types, so its body must compile for either one,
  // even where it branches on the case type at run time.
  if (nType == 29) {
    Source<T_PIEHP_D> s;
    return Open(nType, nKey, stories, membs, s) ? f(s) : 0;
  }
  Source<T_PPHGT_D> s;
  return Open(nType, nKey, stories, membs, s) ? f(s) : 0;
}

}  // namespace

int CNonlinearResult::Forces(const char* call, int nValue, CArray<N_FORC_D>& out) {
  Log(call);
  out.RemoveAll();
  return WithSource(m_nType, m_nKey, m_stories, m_bMembs ? &m_membs : nullptr, [&](const auto& s) {
    const std::vector<int> steps = CaseSteps(m_steps, s.nLast, s.nMax);
    for (const auto* pHinge : s.hinges) {
      const auto& h = *pHinge;
      if (!MemberOfKind(s, h, m_nQualifier)) continue;
      N_FORC_D r;
      Head(s, h, r);
      const DBHingeValues* comp[6] = {};
      Components(s, h, comp);
      if (m_nType == 29) {
        // The entry is added even when no component has a peak, so a history hinge has exactly
        // one.
        PeakEntry(s, comp, nValue, m_nValueType, r.arrStep.vec().emplace_back());
      } else {
        for (int st : steps) {
          N_FORC_STP e;
          e.nStep = st;
          for (int c = 0; c < 6; ++c) {
            if (!comp[c]) continue;
            if (st > 0) {
              const DBHingeStep* p = StepAt(*comp[c], st);
              // A component without this step leaves its flag at 0, but the entry is still added
              // below. Entry n of a hinge is thus the nth of steps for all hinges of the case.
              if (!p || !p->bHas[nValue]) continue;
              e.bHasValue[c] = 1;
              e.dValue[c] = p->v[nValue] * s.dUnit[c][nValue];
              e.dAux[c] = st;
            } else {
              double v = 0;
              int at = 0;
              if (!Envelope(*comp[c], nValue, st, v, at)) continue;
              e.bHasValue[c] = 1;
              e.dValue[c] = v * s.dUnit[c][nValue];
              // The step where this component reached its envelope; the components of one entry
              // can have different ones.
              e.dAux[c] = at;
            }
          }
          r.arrStep.Add(e);
        }
      }
      out.Add(r);
    }
    return out.GetSize();
  });
}

int CNonlinearResult::Peaks(const char* call, int nValue, N_PEAK_CASE& out) {
  Log(call);
  out.Clear();
  // The block form holds one peak per component and has no room for steps, so a pushover leaves it
  // empty.
  if (m_nType != 29 || nValue < 0 || nValue >= HV_COUNT) return 0;
  Source<T_PIEHP_D> s;
  if (!Open(m_nType, m_nKey, m_stories, m_bMembs ? &m_membs : nullptr, s)) return 0;
  const int nLoad = out.Intern(s.strCase.str());
  out.hinges.reserve(s.hinges.size());
  // Mostly one component a hinge.
  out.peaks.reserve(s.hinges.size());
  // The stories met with their texts' indexes (a few); the story and the
  // property of the hinge before.
  std::vector<std::pair<const T_PSTOR_D*, int>> stories;
  int nLastStory = -1, nLastProp = -1;   // places in stories and texts
  for (const T_PIEHP_D* pHinge : s.hinges) {
    const T_PIEHP_D& h = *pHinge;
    if (!MemberOfKind(s, h, m_nQualifier)) continue;
    N_PEAK_HINGE& r = out.hinges.emplace_back();
    r.nLoad = nLoad;
    if (const T_PSTOR_D* st = s.Story(h.nStorK)) {
      // Stories are compared by record pointer, which is cheaper than comparing names. Only a
      // change of story searches the short list, and only a story not met before reaches Intern.
      if (nLastStory < 0 || stories[(size_t)nLastStory].first != st) {
        auto it = std::find_if(stories.begin(), stories.end(), [&](const auto& e) { return e.first == st; });
        if (it == stories.end()) it = stories.insert(it, {st, out.Intern(st->strName.str())});
        nLastStory = (int)(it - stories.begin());
      }
      r.nStory = stories[(size_t)nLastStory].second;
      r.dLevel = st->dLevel;
    }
    // Compared here rather than left to Intern's own shortcut, because a story name added in
    // between would be the last text. The kept index stays good, as texts only grows during the
    // loop.
    if (nLastProp < 0 || out.texts[(size_t)nLastProp].str() != h.strProp.str()) nLastProp = out.Intern(h.strProp.str());
    r.nProp = nLastProp;
    r.nMembNo = (int)h.nMembK;
    r.nHingeType = h.nHingeType;
    r.nLocation = h.nLoc;
    const DBHingeValues* comp[6] = {};
    Components(s, h, comp);
    r.nFirst = (int)out.peaks.size();
    for (int c = 0; c < 6; ++c) {
      double v, t;
      if (!comp[c] || !Peak(*comp[c], nValue, m_nValueType, v, t)) continue;
      // Bits and peaks must be written together and in ascending component order, because PeakOf
      // finds a peak by counting the lower bits. Components 0 and 4 give nHas 17 and two peaks, at
      // nFirst and nFirst + 1.
      r.nHas |= (unsigned char)(1u << c);
      out.peaks.push_back({v * s.dUnit[c][nValue], t});
    }
  }
  return (int)out.hinges.size();
}

const CString& N_PEAK_CASE::Text(int i) const {
  // Static, so that the reference returned for a missing text stays valid. A reference into texts
  // holds only until a text is added or the block is cleared.
  static const CString empty;
  return i >= 0 && (size_t)i < texts.size() ? texts[(size_t)i] : empty;
}

int N_PEAK_CASE::Intern(std::string_view s) {
  if (!texts.empty() && texts.back().str() == s) return (int)texts.size() - 1;
  auto it = std::lower_bound(m_index.begin(), m_index.end(), s,
                             [](const std::pair<std::string, int>& e, std::string_view k) { return e.first < k; });
  if (it != m_index.end() && it->first == s) return it->second;
  const int n = (int)texts.size();
  texts.emplace_back(s);
  // Inserting at the lower bound keeps the index sorted for the next search. The numbers already
  // given out do not change, since new texts go to the end of texts.
  m_index.insert(it, {std::string(s), n});
  return n;
}

void N_PEAK_CASE::Add(const N_FORC_D& h) {
  N_PEAK_HINGE& r = hinges.emplace_back();
  r.nLoad = Intern(h.strLoadName.str());
  r.nStory = Intern(h.strStoryName.str());
  r.nProp = Intern(h.strHingeProp.str());
  r.dLevel = h.dLevel;
  r.nMembNo = h.nMembNo;
  r.nHingeType = h.nHingeType;
  r.nLocation = h.nLocation;
  r.bPeak = h.arrStep.GetSize() > 0;
  // Only the first entry is taken, so a list with several steps per hinge would lose the rest. The
  // reference r is still valid here: Intern and SetPeaks grow texts and peaks, not hinges.
  if (r.bPeak) SetPeaks(r, h.arrStep[0]);
}

void N_PEAK_CASE::SetPeaks(N_PEAK_HINGE& h, const N_FORC_STP& e) {
  // The peaks go to the end of the shared array, so a hinge's peaks lie together as long as no
  // other hinge is filled in between.
  h.nFirst = (int)peaks.size();
  h.nHas = 0;
  for (int c = 0; c < 6; ++c) {
    if (!e.bHasValue[c]) continue;
    h.nHas |= (unsigned char)(1u << c);
    peaks.push_back({e.dValue[c], e.dAux[c]});
  }
}

const N_PEAK_VALUE* N_PEAK_CASE::PeakOf(const N_PEAK_HINGE& h, int k) const {
  if (k < 0 || k > 5 || !(h.nHas & (1u << k))) return nullptr;
  // Counts the flagged components below k. With components 0, 2 and 4 flagged, k = 4 masks nHas 21
  // with 15, leaving 5, which has two bits: the peak is at nFirst + 2.
  const size_t i = (size_t)h.nFirst + (size_t)std::popcount((unsigned)(h.nHas & ((1u << k) - 1u)));
  return i < peaks.size() ? &peaks[i] : nullptr;
}

void N_PEAK_CASE::Clear() {
  texts.clear();
  hinges.clear();
  peaks.clear();
  // Must go with texts: an index kept from before would make Intern return places that no longer
  // exist.
  m_index.clear();
}

int CNonlinearResult::GetSUMR(CArray<N_SUMR_D>& out) {
  Log("GetSUMR");
  out.RemoveAll();
  return WithSource(m_nType, m_nKey, m_stories, m_bMembs ? &m_membs : nullptr, [&](const auto& s) {
    const std::vector<int> steps = CaseSteps(m_steps, s.nLast, s.nMax);
    const int c = m_nQualifier;
    // The qualifier is a component here and indexes the arrays below. Members are not filtered by
    // kind in this getter.
    if (c < 0 || c > 5) return 0;
    for (const auto* pHinge : s.hinges) {
      const auto& h = *pHinge;
      const DBHingeValues* v = h.nComp[c] ? s.Find(h.nMembK, h.nLoc, c) : nullptr;
      if (!v) continue;
      N_SUMR_D r;
      Head(s, h, r);
      N_SUMR_STP base;
      for (int k = 0; k < 3; ++k) {
        if (k >= h.nPoints[c]) continue;
        base.bHasP[k] = base.bHasD[k] = 1;
        // Points of side 0, the one used for deformations of zero and above. They are copied
        // without a factor, as the hinge record holds them in current units already.
        base.dP[k] = h.dP[DBHingePoint(c, 0, k)];
        base.dD[k] = h.dD[DBHingePoint(c, 0, k)];
      }
      // The slope to the first point, so P 200 at D 0.004 gives 50000. It stays 0 without points
      // or where that point has no deformation.
      if (h.nPoints[c] > 0 && base.dD[0] != 0) base.dInitStiff = base.dP[0] / base.dD[0];
      auto fill = [&](N_SUMR_STP& e, const double* vals, const bool* has, const int* states) {
        e.dDeform = vals[HV_D] * s.dUnit[c][HV_D];
        e.dForce = vals[HV_F] * s.dUnit[c][HV_F];
        e.dPlasticDeform = vals[HV_DP] * s.dUnit[c][HV_DP];
        e.bHasDD1 = has[HV_DD1];
        e.bHasDD2 = has[HV_DD2];
        e.dDD1 = has[HV_DD1] ? vals[HV_DD1] : 0;
        e.dDD2 = has[HV_DD2] ? vals[HV_DD2] : 0;
        e.nStatePlus = states[0];
        e.nStateMinus = states[1];
      };
      if (m_nType == 29) {
        N_SUMR_STP e = base;
        double vals[HV_COUNT] = {}, t = 0;
        bool has[HV_COUNT] = {};
        // Each value takes its own peak, so force and deformation in this entry may come from
        // different times. Only the time of the deformation is kept, in dAux.
        for (int i = 0; i < HV_COUNT; ++i) has[i] = Peak(*v, i, m_nValueType, vals[i], i == HV_D ? e.dAux : t);
        fill(e, vals, has, v->nState);
        r.arrStep.Add(e);
      } else {
        for (int st : steps) {
          N_SUMR_STP e = base;
          e.nStep = st;
          if (st > 0) {
            const DBHingeStep* p = StepAt(*v, st);
            // Unlike in Forces, a step the hinge does not hold gives no entry, so entries must be
            // matched by nStep and not by position.
            if (!p) continue;
            e.dAux = st;
            fill(e, p->v, p->bHas, p->nState);
          } else {
            double vals[HV_COUNT] = {};
            bool has[HV_COUNT] = {};
            int at = 0;
            for (int i = 0; i < HV_COUNT; ++i) {
              int a = 0;
              has[i] = Envelope(*v, i, st, vals[i], a);
              if (i == HV_D) at = a;
            }
            // States have no envelope of their own: the ones of the last step held are given, or 0
            // without steps.
            const int states[2] = {v->steps.empty() ? 0 : v->steps.back().nState[0],
                                   v->steps.empty() ? 0 : v->steps.back().nState[1]};
            e.dAux = at;
            fill(e, vals, has, states);
          }
          r.arrStep.Add(e);
        }
      }
      out.Add(r);
    }
    return out.GetSize();
  });
}

int CNonlinearResult::GetYLST(CArray<N_YLST_D>& out) {
  Log("GetYLST");
  out.RemoveAll();
  return WithSource(m_nType, m_nKey, m_stories, m_bMembs ? &m_membs : nullptr, [&](const auto& s) {
    for (const auto* pHinge : s.hinges) {
      const auto& h = *pHinge;
      if (!MemberOfKind(s, h, m_nQualifier)) continue;
      N_YLST_D r;
      Head(s, h, r);
      // One row per yield, so that k picks the array to write. What is not written keeps the -1 of
      // the record.
      double* yields[3] = {r.dFirstYield, r.dSecondYield, r.dThirdYield};
      for (int c = 0; c < 6; ++c) {
        const DBHingeValues* v = h.nComp[c] ? s.Find(h.nMembK, h.nLoc, c) : nullptr;
        if (!v) continue;
        for (int k = 0; k < 3; ++k) {
          if (m_nType == 29) {
            yields[k][c] = v->yield[k];
            continue;
          }
          if (k >= h.nPoints[c]) continue;
          // The first step whose |D| reaches the point of D's side.
          for (const DBHingeStep& st : v->steps) {
            // The point is in current units and the steps in stored ones, so it is divided by the
            // factor: a point at 12 with a factor of 1000 is compared as 0.012. The sign of the
            // step's deformation picks the side, so a loading that reverses is measured against
            // both.
            const double dk = std::fabs(h.dD[DBHingePoint(c, st.v[HV_D] >= 0 ? 0 : 1, k)]) / s.dUnit[c][HV_D];
            // A point at zero deformation is passed over, as the very first step would otherwise
            // count as reaching it.
            if (dk > 0 && std::fabs(st.v[HV_D]) >= dk) {
              yields[k][c] = st.nStep;
              break;
            }
          }
        }
      }
      out.Add(r);
    }
    return out.GetSize();
  });
}

int CNonlinearResult::GetSHSS(CArray<N_SHSS_D>& out) {
  Log("GetSHSS");
  out.RemoveAll();
  // Null members on purpose of the table's scope: counts are per story, whatever members are
  // selected.
  return WithSource(m_nType, m_nKey, m_stories, nullptr, [&](const auto& s) {
    const int nModel = m_nQualifier == 0 ? PHINGE_FEMA : PHINGE_MULTI;
    for (UINT story : m_stories) {
      N_SHSS_D r;
      r.strLoadName = s.strCase;
      if (const T_PSTOR_D* st = s.Story(story)) {
        r.strStoryName = st->strName;
        r.dLevel = st->dLevel;
      }
      std::vector<typename std::remove_cvref_t<decltype(s.hinges)>::value_type> mine;
      // The model must match because GroupOf reads states by model, and the element type becomes
      // an array index below, hence its range test.
      for (const auto* h : s.hinges)
        if (h->nStorK == story && h->nModel == nModel && h->nElemType >= 0 && h->nElemType < PHINGE_NELEM)
          mine.push_back(h);
      // The codes are taken as chosen, without CaseSteps: a repeated code gives a repeated entry,
      // and an envelope code or a step past the pushover's last gives one with types flagged and
      // counts of 0.
      for (int code : m_steps) {
        N_SHSS_STP e;
        e.nStep = code;
        for (const auto* h : mine) e.bHasType[h->nElemType] = 1;
        const bool bStep = m_nType == 29 || (code >= 1 && code <= s.nLast);
        if (bStep)
          for (const auto* h : mine) {
            int state = 0;
            for (int c = 0; c < 6; ++c) {
              const DBHingeValues* v = h->nComp[c] ? s.Find(h->nMembK, h->nLoc, c) : nullptr;
              if (!v) continue;
              const int* st = v->nState;
              if (m_nType == 17) {
                const DBHingeStep* p = StepAt(*v, code);
                st = p ? p->nState : nullptr;
              }
              // The highest state over components and both sides stands for the hinge, so it is
              // counted once: states 1, 0 and 0, 2 give 2. A hinge without values stays at 0 and
              // counts as elastic.
              if (st) state = std::max({state, st[0], st[1]});
            }
            ++e.nStateCount[GroupOf(nModel, state)][h->nElemType];
          }
        r.arrStep.Add(e);
      }
      out.Add(r);
    }
    return out.GetSize();
  });
}
