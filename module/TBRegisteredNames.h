// The table names the module registers with the table framework, exactly
// as they are stored (misspellings and the names that keep their leading
// "C" included): 99 model tables and 140 result tables, in the order of
// their lines in tables/TBTableList.inl. Preferences and column widths are
// kept under these names, so they must never change. The model checker's
// table registers no name.
//
// Tests compare the module's registrations with this list.
#pragma once

#include <string>
#include <vector>

#include "afxtypes.h"

namespace TBRegisteredNames {
const std::vector<const char*>& ModelTables();
const std::vector<const char*>& ResultTables();
// Both lists, model tables first.
std::vector<const char*> All();
BOOL IsKnown(const char* lpszName);

// Problems of the module's registrations against the list: a name that is
// not in the list, or a name registered by more than one object. Empty
// when every registration is correct.
std::vector<std::string> CheckRegistrations();
// Names of the list that no registration of the module asks for yet.
std::vector<std::string> Unregistered();
}  // namespace TBRegisteredNames
