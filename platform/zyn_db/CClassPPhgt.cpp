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
  std::unordered_set<UINT> seen;
  for (const auto& [k, r] : this->GetRecords()) {
    if (seen.count(r.nMembK)) continue;
    const T_PMEMB_D* m = pMemb ? pMemb->Find(r.nMembK) : nullptr;
    if (!types.empty() && (!m || std::find(types.begin(), types.end(), m->nType) == types.end())) continue;
    seen.insert(r.nMembK);
    out.push_back(r.nMembK);
  }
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
