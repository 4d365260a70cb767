/*
 * Matches the loads typed in a row to a slab-load type. Resolve reads both loads against the named
 * type, searches the stored and the newly made types, and appends a new type when no pair is
 * equal. The rows of one paste must pass through the same resolver, and NewTypes is read after the
 * last of them.
 */
#include "tables/model/loads/TBSlabLoadTypes.h"

#include <cstdlib>
#include <set>

#include "framework/TBCellText.h"

namespace TBSlabLoadTypes {

CString LoadText(double d) {
  std::string s;
  TBCellText::Real(s, d);
  return CString(s);
}

CString ChosenLoadText(double d) {
  CString s;
  s.Format("%.13g", d);
  return s;
}

double ReadLoad(const CString& text, const double* pNamedValue) {
  // Resolve compares doubles exactly, and a shortened text can read as a different double: a
  // stored 1.0/3 shown as 0.3333333333333 would miss its own type.
  if (pNamedValue && (text == LoadText(*pNamedValue) || text == ChosenLoadText(*pNamedValue))) return *pNamedValue;
  return std::atof(text);
}

CString NewTypeName(const CString& base, const std::vector<STBSlabLoadType>& types) {
  // Only the numbers 1..count can be taken, so the answer is at most
  // count + 1.
  std::set<long> taken;
  const int nBase = base.GetLength();
  for (const STBSlabLoadType& t : types) {
    if (t.strName.GetLength() <= nBase || t.strName.Left(nBase) != base) continue;
    const CString tail = t.strName.Mid(nBase);
    // A tail starting with 0, a sign or a blank is no generated number: with base "S", the name
    // "S02" does not block "S2".
    if (tail[0] < '1' || tail[0] > '9') continue;
    char* end = nullptr;
    const long n = std::strtol(tail, &end, 10);
    if (end && *end == '\0' && n >= 1 && (size_t)n <= types.size()) taken.insert(n);
  }
  long n = 1;
  while (taken.count(n)) ++n;
  CString name;
  name.Format("%s%ld", base.GetString(), n);
  return name;
}

}  // namespace TBSlabLoadTypes

CTBSlabLoadTypeResolver::CTBSlabLoadTypeResolver(std::vector<STBSlabLoadType> types, UINT nNewKey, CString base)
    : m_types(std::move(types)), m_nStored(m_types.size()), m_nNewKey(nNewKey), m_base(std::move(base)) {}

CTBSlabLoadTypeResolver::Result CTBSlabLoadTypeResolver::Resolve(const CString& strName, const CString& strDL,
                                                                 const CString& strLL) {
  const STBSlabLoadType* pNamed = nullptr;
  for (const STBSlabLoadType& t : m_types)
    if (t.strName == strName) {
      pNamed = &t;
      break;
    }
  Result r;
  r.dDL = TBSlabLoadTypes::ReadLoad(strDL, pNamed ? &pNamed->dDL : nullptr);
  r.dLL = TBSlabLoadTypes::ReadLoad(strLL, pNamed ? &pNamed->dLL : nullptr);
  // There is no break, so a later equal type replaces an earlier match.
  for (size_t i = 0; i < m_types.size(); ++i)
    if (m_types[i].dDL == r.dDL && m_types[i].dLL == r.dLL) {
      r.nKey = m_types[i].nKey;
      r.bNew = i >= m_nStored;
    }
  if (r.nKey) return r;
  STBSlabLoadType t;
  // With next key 8 and two types already made, this one gets 10.
  t.nKey = m_nNewKey + (UINT)(m_types.size() - m_nStored);
  t.strName = TBSlabLoadTypes::NewTypeName(m_base, m_types);
  t.dDL = r.dDL;
  t.dLL = r.dLL;
  m_types.push_back(t);
  r.nKey = t.nKey;
  r.bNew = TRUE;
  return r;
}

std::vector<STBSlabLoadType> CTBSlabLoadTypeResolver::NewTypes() const {
  return std::vector<STBSlabLoadType>(m_types.begin() + (std::ptrdiff_t)m_nStored, m_types.end());
}
