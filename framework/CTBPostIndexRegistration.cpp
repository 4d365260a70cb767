#include "framework/CTBPostIndexRegistration.h"

namespace {
CTBPostIndexRegistration::Maker* Makers() {
  static CTBPostIndexRegistration::Maker s_makers[CTBPostIndexRegistration::kIndexCount] = {};
  return s_makers;
}
bool InRange(int nIndex) { return nIndex >= 0 && nIndex < CTBPostIndexRegistration::kIndexCount; }
}  // namespace

CTBPostIndexRegistration::CTBPostIndexRegistration(const std::vector<int>& indexes, Maker pfnMake)
    : m_pfnMake(pfnMake) {
  for (int nIndex : indexes) {
    if (!InRange(nIndex)) continue;
    m_slots.push_back({nIndex, Makers()[nIndex]});
    Makers()[nIndex] = pfnMake;
  }
}

CTBPostIndexRegistration::~CTBPostIndexRegistration() {
  // Latest first, so an index registered twice by one object ends as before.
  for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it)
    if (Makers()[it->nIndex] == m_pfnMake) Makers()[it->nIndex] = it->pfnBefore;
}

CTBPostIndexRegistration::Maker CTBPostIndexRegistration::Find(int nIndex) {
  return InRange(nIndex) ? Makers()[nIndex] : nullptr;
}
