// The module's tables as data: tables/TBTableList.inl expanded into
//   - a declaration of every listed class, with its factory and typed cast
//     (defined in the class's own file by TB_TABLE_REGISTRATION or
//     TB_TABLE_FACTORY, so a listed class without its file does not link);
//   - TBTableOf<Class>: the list's facts of one class, known at compile time
//     (a table file takes its registered name from here);
//   - kTBTables: one entry per line, checked at compile time (names, classes
//     and kinds unique, kinds within 0-149, groups consistent with roles) by
//     tables/TBTableListCheck.cpp.
#pragma once

#include "framework/CTBTableRegistration.h"

class CTBCommonWnd;
class CTBDataSrc;

// How far a listed table is written.
// NAME_FILE: a registered name without a class (its own file registers it);
// PENDING: a name nothing registers yet.
enum class TBTableStatus { WRITTEN, PLACEHOLDER, PLACEHOLDER_FILE, NAME_FILE, PENDING };
// How the model-table view shows a table (PROPERTY: a worksheet of the
// property view, no kind of the model-table view).
enum class TBTableRole { NONE, SINGLE, TAB, HINGE_TAB, PROPERTY };
enum class TBTableSet { MODEL, RESULT };

struct TBTableEntry {
  TBTableStatus status;
  TBTableSet set;
  const char* lpszClass;       // "" when the table has no class yet
  const char* lpszName;        // the registered name, null when none
  TBTableRole role;
  int nKind;                   // the view's kind, -1 when none
  int nPropKind;               // the property view's kind (1-3), -1 when none
  int nSelKind;                // the kind limited to the selected members, or -1
  int nGroup;                  // the group kind of a worksheet, or -1
  const char* lpszCaptionKey;  // the view's title, null when none
  const char* lpszLabelKey;    // the worksheet label, null when none
  CTBCommonWnd* (*pfnCreate)();  // null when the table has no class
};

// Defined for each listed class in its own file.
template <class T>
CTBCommonWnd* TBNewTable();
template <class T>
T* TBTableCast(CTBCommonWnd* pTable);
// The list's facts of a listed class.
template <class T>
struct TBTableOf;
// A written result table's data source, made new (defined in its file).
template <class T>
CTBDataSrc* TBNewResult();

// A model table's class, factory and typed cast, and its list facts.
#define TB_DECLARE_MODEL_TABLE(cls, name, kind, propKind) \
  class cls;                                             \
  template <>                                            \
  CTBCommonWnd* TBNewTable<cls>();                       \
  template <>                                            \
  cls* TBTableCast<cls>(CTBCommonWnd*);                  \
  template <>                                            \
  struct TBTableOf<cls> {                                \
    static constexpr const char* kName = name;           \
    static constexpr int kKind = kind;                   \
    static constexpr int kPropKind = propKind;           \
  };
#define TB_MODEL(status, cls, name, role, kind, selKind, group, caption, label, builder, builderName, opens) \
  TB_DECLARE_MODEL_TABLE(cls, name, kind, -1)
#define TB_RESULT(status, cls, name)            \
  class cls;                                    \
  template <>                                   \
  CTBDataSrc* TBNewResult<cls>();               \
  template <>                                   \
  struct TBTableOf<cls> {                       \
    static constexpr const char* kName = name;  \
    static constexpr int kKind = -1;            \
  };
#define TB_PROP(status, cls, name, kind, caption) TB_DECLARE_MODEL_TABLE(cls, name, -1, kind)
#define TB_NAME(set, name)
#include "tables/TBTableList.inl"
#undef TB_MODEL
#undef TB_RESULT
#undef TB_PROP
#undef TB_NAME
#undef TB_DECLARE_MODEL_TABLE

inline constexpr TBTableEntry kTBTables[] = {
#define TB_MODEL(status, cls, name, role, kind, selKind, group, caption, label, builder, builderName, opens) \
  {TBTableStatus::status, TBTableSet::MODEL, #cls, name, TBTableRole::role, kind, -1, selKind, group,     \
   caption, label, &TBNewTable<cls>},
#define TB_RESULT(status, cls, name) \
  {TBTableStatus::status, TBTableSet::RESULT, #cls, name, TBTableRole::NONE, -1, -1, -1, -1, nullptr, nullptr, nullptr},
#define TB_PROP(status, cls, name, kind, caption)                                                          \
  {TBTableStatus::status, TBTableSet::MODEL, #cls, name, TBTableRole::PROPERTY, -1, kind, -1, -1, caption, \
   caption, &TBNewTable<cls>},
#define TB_NAME(set, name) \
  {TBTableStatus::PENDING, TBTableSet::set, "", name, TBTableRole::NONE, -1, -1, -1, -1, nullptr, nullptr, nullptr},
#define TB_NAME_FILE(set, name) \
  {TBTableStatus::NAME_FILE, TBTableSet::set, "", name, TBTableRole::NONE, -1, -1, -1, -1, nullptr, nullptr, nullptr},
#include "tables/TBTableList.inl"
#undef TB_MODEL
#undef TB_RESULT
#undef TB_PROP
#undef TB_NAME
#undef TB_NAME_FILE
};

namespace TBTableListCheck {
constexpr int kKindCount = 150;

constexpr bool Same(const char* a, const char* b) {
  if (!a || !b) return a == b;
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

constexpr bool NamesAndClassesUnique() {
  for (const TBTableEntry& a : kTBTables)
    for (const TBTableEntry& b : kTBTables) {
      if (&a == &b) continue;
      if (a.lpszName && b.lpszName && Same(a.lpszName, b.lpszName)) return false;
      if (*a.lpszClass && Same(a.lpszClass, b.lpszClass)) return false;
    }
  return true;
}

constexpr bool KindsUniqueAndInRange() {
  int seen[kKindCount] = {};
  for (const TBTableEntry& e : kTBTables)
    for (int k : {e.nKind, e.nSelKind}) {
      if (k == -1) continue;
      if (k < 0 || k >= kKindCount || seen[k]++) return false;
    }
  return true;
}

// A worksheet names a group other than itself; a table without a group
// names none; a model table without a class has no kind (a result table
// has a class and no kind: the result view makes it by its index).
constexpr bool GroupsFollowRoles() {
  for (const TBTableEntry& e : kTBTables) {
    if (e.role == TBTableRole::TAB && (e.nGroup < 0 || e.nGroup >= kKindCount || e.nGroup == e.nKind)) return false;
    if (e.role != TBTableRole::TAB && e.nGroup != -1) return false;
    const bool bViewKind = e.role != TBTableRole::NONE && e.role != TBTableRole::PROPERTY;
    if (bViewKind != (e.nKind != -1)) return false;
    if ((e.role == TBTableRole::PROPERTY) != (e.nPropKind != -1)) return false;
    if (e.nPropKind != -1 && (e.nPropKind < 1 || e.nPropKind > 3)) return false;
    if (e.set == TBTableSet::MODEL && (e.role == TBTableRole::NONE) != !*e.lpszClass) return false;
  }
  return true;
}

// The checks above are asserted once, in tables/TBTableListCheck.cpp: they
// compare every entry with every other, too slow for every including file.

// Whether the list names this as a name its own file registers.
constexpr bool IsNameFile(const char* lpszName) {
  for (const TBTableEntry& e : kTBTables)
    if (e.status == TBTableStatus::NAME_FILE && Same(e.lpszName, lpszName)) return true;
  return false;
}
}  // namespace TBTableListCheck

// The registration line that begins a listed table's source file: defines the
// class's factory and typed cast and registers the list's name for it.
//   TB_TABLE_REGISTRATION(CTBPont, s_reg, CTBPont::PrefInfo, {"0", "", ...});
#define TB_TABLE_FACTORY(cls)                                                              \
  template <>                                                                              \
  CTBCommonWnd* TBNewTable<cls>() {                                                        \
    return new cls;                                                                        \
  }                                                                                        \
  template <>                                                                              \
  cls* TBTableCast<cls>(CTBCommonWnd * pTable) {                                           \
    return dynamic_cast<cls*>(pTable);                                                     \
  }                                                                                        \
  static_assert(true)
// The registration line of a written result table's file: its data-source
// factory and its preferences under the list's name.
#define TB_RESULT_REGISTRATION(cls, var, pfnPrefInfo)                                      \
  template <>                                                                              \
  CTBDataSrc* TBNewResult<cls>() {                                                         \
    return new cls;                                                                        \
  }                                                                                        \
  static CTBTableRegistration var(TBTableOf<cls>::kName, pfnPrefInfo)
#define TB_TABLE_REGISTRATION(cls, var, ...)                                               \
  TB_TABLE_FACTORY(cls);                                                                   \
  static_assert(TBTableOf<cls>::kName != nullptr, "the list gives " #cls " no name");     \
  static CTBTableRegistration var(TBTableOf<cls>::kName, __VA_ARGS__)
