#include "module/TBRegisteredNames.h"

#include <cstring>
#include <map>

#include "framework/CTBTableRegistration.h"
#include "tables/TBTableList.h"

namespace TBRegisteredNames {

namespace {
std::vector<const char*> NamesOf(TBTableSet set) {
  std::vector<const char*> names;
  for (const TBTableEntry& e : kTBTables)
    if (e.set == set && e.lpszName) names.push_back(e.lpszName);
  return names;
}
}  // namespace

const std::vector<const char*>& ModelTables() {
  static const std::vector<const char*> names = NamesOf(TBTableSet::MODEL);
  return names;
}

const std::vector<const char*>& ResultTables() {
  static const std::vector<const char*> names = NamesOf(TBTableSet::RESULT);
  return names;
}

std::vector<const char*> All() {
  std::vector<const char*> all(ModelTables());
  all.insert(all.end(), ResultTables().begin(), ResultTables().end());
  return all;
}

BOOL IsKnown(const char* lpszName) {
  if (!lpszName) return FALSE;
  for (const char* n : ModelTables())
    if (std::strcmp(n, lpszName) == 0) return TRUE;
  for (const char* n : ResultTables())
    if (std::strcmp(n, lpszName) == 0) return TRUE;
  return FALSE;
}

std::vector<std::string> CheckRegistrations() {
  std::vector<std::string> problems;
  std::map<std::string, int> seen;
  for (const CTBTableRegistration* p : CTBTableRegistration::GetAll()) {
    std::string name = p->GetRequestedName();
    if (!IsKnown(name.c_str())) problems.push_back("unknown table name \"" + name + "\"");
    if (++seen[name] == 2) problems.push_back("table name \"" + name + "\" registered twice");
  }
  return problems;
}

std::vector<std::string> Unregistered() {
  std::vector<std::string> missing;
  for (const char* n : All())
    if (!CTBTableRegistration::Find(n)) missing.push_back(n);
  return missing;
}

}  // namespace TBRegisteredNames
