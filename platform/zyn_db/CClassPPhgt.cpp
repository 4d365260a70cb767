#include "CClassPPhgt.h"

#include <algorithm>
#include <unordered_set>

#include "DBClassIO.inl"
#include "zyn_post.h"

DB_POST_COMPILE(T_PPHGT_D)
DB_POST_COMPILE(T_PIEHP_D)

#define ZYN_HINGE_UNITS(F, M) F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M, M
const int DBHingePointUnits::force[36] = {ZYN_HINGE_UNITS(DBU_FORCE, DBU_MOMENT)};
const int DBHingePointUnits::deform[36] = {ZYN_HINGE_UNITS(DBU_LENGTH, DBU_ROTATION)};
#undef ZYN_HINGE_UNITS

template <class Rec>
std::span<const DBRef<Rec>> CClassPostHingeT<Rec>::References() const {
  static const DBRef<Rec> refs[] = {
      {"memb", [](UINT, const Rec& r) { return r.nMembK; }, CClassPMemb::m_nClassID, "member", true},
      {"story", [](UINT, const Rec& r) { return r.nStorK; }, CClassPStor::m_nClassID, "story"},
  };
  return refs;
}

template <class Rec>
UINT CClassPostHingeT<Rec>::FindHinge(UINT nMembK, int nLoc) const {
  return this->FindKey([&](const Rec& r) { return r.nMembK == nMembK && r.nLoc == nLoc; });
}

template <class Rec>
template <class Take>
void CClassPostHingeT<Rec>::ForEachFiltered(const std::vector<UINT>& stories, const std::vector<UINT>& membs,
                                            Take take) const {
  const std::unordered_set<UINT> st(stories.begin(), stories.end()), mb(membs.begin(), membs.end());
  for (const auto& [k, r] : this->GetRecords())
    if ((st.empty() || st.count(r.nStorK)) && (mb.empty() || mb.count(r.nMembK))) take(k, r);
}

template <class Rec>
std::vector<UINT> CClassPostHingeT<Rec>::Filtered(const std::vector<UINT>& stories,
                                                  const std::vector<UINT>& membs) const {
  std::vector<UINT> out;
  ForEachFiltered(stories, membs, [&](UINT k, const Rec&) { out.push_back(k); });
  return out;
}

template <class Rec>
std::vector<const Rec*> CClassPostHingeT<Rec>::FilteredRecords(const std::vector<UINT>& stories,
                                                               const std::vector<UINT>& membs) const {
  std::vector<const Rec*> out;
  ForEachFiltered(stories, membs, [&](UINT, const Rec& r) { out.push_back(&r); });
  return out;
}

template <class Rec>
void CClassPostHingeT<Rec>::AssignedMembers(const std::vector<int>& types, std::vector<UINT>& out) const {
  out.clear();
  const CClassPMemb* pMemb = this->m_pDB ? this->m_pDB->template Get<CClassPMemb>() : nullptr;
  // A member's hinges mostly follow one another and the members come
  // ascending: the hinge after one of the same member is passed over, and
  // a set of the members met is made only when they come otherwise.
  bool bAny = false, bAscending = true;
  UINT nLast = 0;
  for (const auto& [k, r] : this->GetRecords()) {
    if (bAny && r.nMembK == nLast) continue;
    bAny = true;
    nLast = r.nMembK;
    const T_PMEMB_D* m = pMemb ? pMemb->Find(r.nMembK) : nullptr;
    if (!types.empty() && (!m || std::find(types.begin(), types.end(), m->nType) == types.end())) continue;
    if (!out.empty() && r.nMembK <= out.back()) bAscending = false;
    out.push_back(r.nMembK);
  }
  if (bAscending) return;
  // Each member once, where it first came.
  std::unordered_set<UINT> seen;
  size_t n = 0;
  for (UINT k : out)
    if (seen.insert(k).second) out[n++] = k;
  out.resize(n);
}

template <class Rec>
int CClassPostHingeT<Rec>::FilteredCount(const std::vector<UINT>& stories, const std::vector<UINT>& membs,
                                         int nSelector) const {
  int n = 0;
  ForEachFiltered(stories, membs, [&](UINT, const Rec& r) {
    if (nSelector < 0) ++n;
    else if (nSelector < 6 && r.nComp[nSelector]) ++n;
  });
  return n;
}

template class CClassPostHingeT<T_PPHGT_D>;
template class CClassPostHingeT<T_PIEHP_D>;
