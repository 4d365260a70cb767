#include "CLoadingStatus.h"

namespace {
// Construct-on-first-use: loading statuses are made by static initialisers.
std::vector<std::string>& Loaded() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

CLoadingStatus::CLoadingStatus(LPCSTR lpszModuleName) : m_name(lpszModuleName ? lpszModuleName : "") {
  Loaded().push_back(m_name);
}

std::vector<std::string> CLoadingStatus::GetLoadedModules() { return Loaded(); }
