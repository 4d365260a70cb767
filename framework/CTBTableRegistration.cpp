#include "framework/CTBTableRegistration.h"

#include <algorithm>
#include <cstring>

#include "CTBGrid.h"

namespace {
// Set while the module is loaded: registrations made from then on go to the
// framework at once.
bool& ListRegistered() {
  static bool b = false;
  return b;
}
}  // namespace

std::vector<CTBTableRegistration*>& CTBTableRegistration::List() {
  static std::vector<CTBTableRegistration*> list;
  return list;
}

CTBTableRegistration::CTBTableRegistration(LPCSTR lpszName, PFN_TBPREFINFO pfnPrefInfo,
                                           std::initializer_list<const char*> defaultTexts)
    : CTBTableRegistration(lpszName, pfnPrefInfo, std::vector<const char*>(defaultTexts)) {}

CTBTableRegistration::CTBTableRegistration(LPCSTR lpszName, PFN_TBPREFINFO pfnPrefInfo,
                                           const std::vector<const char*>& defaultTexts)
    : m_lpszName(lpszName ? lpszName : ""), m_pfnPrefInfo(pfnPrefInfo) {
  for (const char* t : defaultTexts) m_defaultTexts.Add(CString(t ? t : ""));
  List().push_back(this);
  if (ListRegistered()) Register();
}

CTBTableRegistration::~CTBTableRegistration() {
  auto& list = List();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

CString CTBTableRegistration::GetDefaultColText(int nIndex) const {
  if (nIndex < 0 || nIndex >= m_defaultTexts.GetSize()) return CString();
  return m_defaultTexts[nIndex];
}

void CTBTableRegistration::Register() {
  if (m_bRegistered) return;
  ++m_nRegisterCalls;
  m_strTableName = CTBGrid::RegisterTable(m_lpszName, m_pfnPrefInfo);
  m_bRegistered = TRUE;
}

const std::vector<CTBTableRegistration*>& CTBTableRegistration::GetAll() { return List(); }

CTBTableRegistration* CTBTableRegistration::Find(LPCSTR lpszName) {
  if (!lpszName) return nullptr;
  for (CTBTableRegistration* p : List())
    if (std::strcmp(p->m_lpszName, lpszName) == 0) return p;
  return nullptr;
}

int CTBTableRegistration::RegisterAll() {
  int n = 0;
  for (CTBTableRegistration* p : List()) {
    if (p->m_bRegistered) continue;
    p->Register();
    ++n;
  }
  ListRegistered() = true;
  return n;
}

void CTBTableRegistration::ReleaseAll() {
  for (CTBTableRegistration* p : List()) {
    p->m_strTableName.Empty();
    p->m_bRegistered = FALSE;
  }
  ListRegistered() = false;
}

BOOL CTBTableRegistration::IsListRegistered() { return ListRegistered() ? TRUE : FALSE; }
