#include "CClassNodeLoads.h"

#include "CClassPont.h"
#include "CClassStld.h"

template <class Rec, class Index>
bool CClassNodeCaseLoadT<Rec, Index>::KeysNaming(const DBRef<Rec>& r, UINT k, std::vector<UINT>& keys) const {
  if (r.nClassID == CClassPont::m_nClassID) keys = GetKeysOfPont(k);
  else if (r.nClassID == CClassStld::m_nClassID) keys = GetKeysOfStld(k);
  else return CClassT<Rec, Index>::KeysNaming(r, k, keys);
  return true;
}

template class CClassNodeCaseLoadT<T_PTLD_D, DBPtldIndex>;
template class CClassNodeCaseLoadT<T_SDSP_D, DBSdspIndex>;

std::span<const DBRef<T_PTLD_D>> CClassPtld::References() const {
  static const DBRef<T_PTLD_D> refs[] = {
      {"node", [](UINT, const T_PTLD_D& r) { return r.nPontK; }, CClassPont::m_nClassID, "node", true},
      {"stldKey", [](UINT, const T_PTLD_D& r) { return r.nStldK; }, CClassStld::m_nClassID, "load case", true},
  };
  return refs;
}

bool CClassSdsp::IsFlag(const char (&f)[6]) {
  for (char c : f)
    if (c != '0' && c != '1') return false;
  return true;
}

BOOL CClassSdsp::CheckRecord(UINT nKey, const T_SDSP_D& rec, CDBTxn& txn) const {
  if (IsFlag(rec.szFlag)) return TRUE;
  return txn.Refuse("sdsp " + std::to_string(nKey) + ": flag: expected six characters '0' or '1'");
}

std::span<const DBRef<T_SDSP_D>> CClassSdsp::References() const {
  static const DBRef<T_SDSP_D> refs[] = {
      {"node", [](UINT, const T_SDSP_D& r) { return r.nPontK; }, CClassPont::m_nClassID, "node", true},
      {"stldKey", [](UINT, const T_SDSP_D& r) { return r.nStldK; }, CClassStld::m_nClassID, "load case"},
  };
  return refs;
}

std::string CClassSdsp::CheckRefs(UINT nKey, const T_SDSP_D& rec, const CDBTxn* pTxn) const {
  std::string why = CClassNodeCaseLoadT::CheckRefs(nKey, rec, pTxn);
  if (why.empty() && !IsFlag(rec.szFlag)) why = ".flag: expected six characters '0' or '1'";
  return why;
}

std::span<const DBRef<T_PMAS_D>> CClassPmas::References() const {
  static const DBRef<T_PMAS_D> refs[] = {
      {"", [](UINT nKey, const T_PMAS_D&) { return nKey; }, CClassPont::m_nClassID, "node", true}};
  return refs;
}
