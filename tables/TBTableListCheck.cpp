// The table list's compile-time checks. They compare every entry with every
// other, so they are asserted in this one file rather than in every file that
// includes the list; the tables library does not build while one fails.
#include "tables/TBTableList.h"

namespace TBTableListCheck {
static_assert(NamesAndClassesUnique(), "a registered name or class is listed twice");
static_assert(KindsUniqueAndInRange(), "a kind is listed twice or lies outside 0-149");
static_assert(GroupsFollowRoles(), "a table's group does not fit its role");
}  // namespace TBTableListCheck
