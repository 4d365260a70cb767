// A record's field list as a table, built once per record type from its
// FieldsOf walk: name, place in the record and kind of every field. The
// model-file reader writes each value straight into its field through it,
// without a document per element or a lookup by name in one.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "DBRecordVisit.h"

// Chars: a char array holding a text of at most its size (a flag such as
// "110000"), written to model files as a string.
enum class DBFieldKind : unsigned char { Double, Int, Uint, String, Object, Fixed, List, Chars };

struct DBFieldTable;

struct DBFieldDesc {
  const char* name = "";
  size_t nNameLen = 0;
  size_t nOffset = 0;                  // from the start of the enclosing record
  DBFieldKind kind = DBFieldKind::Double;
  DBFieldKind elemKind = DBFieldKind::Double;   // Fixed and List: their elements
  const DBFieldTable* pNested = nullptr;        // Object, or elements that are records
  size_t nFixed = 0;                   // Fixed: the number of elements; Chars: the size
  size_t nElemSize = 0;                // Fixed: the size of one element
  void (*clear)(void* list) = nullptr;          // List: empties it
  void* (*append)(void* list) = nullptr;        // List: adds an initial element, returns it
};

struct DBFieldTable {
  std::vector<DBFieldDesc> fields;
  // Index of the field named name (len bytes), -1 when there is none. A file
  // lists fields in this order, so the search starts after the last match.
  int Find(const char* name, size_t len, int nAfter) const {
    const int n = (int)fields.size();
    for (int i = 0; i < n; ++i) {
      int j = nAfter + 1 + i;
      if (j >= n) j -= n;
      const DBFieldDesc& f = fields[(size_t)j];
      if (f.nNameLen == len && std::memcmp(f.name, name, len) == 0) return j;
    }
    return -1;
  }
};

template <class T>
const DBFieldTable& DBFieldTableOf();

template <class F>
constexpr DBFieldKind DBScalarKind() {
  if constexpr (std::is_same_v<F, double>) return DBFieldKind::Double;
  else if constexpr (std::is_same_v<F, int>) return DBFieldKind::Int;
  else if constexpr (std::is_same_v<F, UINT>) return DBFieldKind::Uint;
  else if constexpr (std::is_same_v<F, CString>) return DBFieldKind::String;
  else {
    static_assert(DBHasFields<F>::value, "field type without a model-file form");
    return DBFieldKind::Object;
  }
}

template <class F>
const DBFieldTable* DBNestedTable() {
  if constexpr (DBHasFields<F>::value) return &DBFieldTableOf<F>();
  else return nullptr;
}

template <class T>
struct DBFieldTableBuilder {
  const T* pBase;
  DBFieldTable& table;
  template <class F>
  void operator()(const char* name, const F& field, DBUnitArg = {}) {
    DBFieldDesc d;
    d.name = name;
    d.nNameLen = std::strlen(name);
    d.nOffset = (size_t)((const char*)&field - (const char*)pBase);
    if constexpr (std::is_array_v<F> && std::is_same_v<std::remove_extent_t<F>, char>) {
      d.kind = DBFieldKind::Chars;
      d.nFixed = std::extent_v<F>;
    } else if constexpr (std::is_array_v<F>) {
      using E = std::remove_extent_t<F>;
      d.kind = DBFieldKind::Fixed;
      d.elemKind = DBScalarKind<E>();
      d.pNested = DBNestedTable<E>();
      d.nFixed = std::extent_v<F>;
      d.nElemSize = sizeof(E);
    } else if constexpr (DBIsCArray<F>::value) {
      using E = typename DBIsCArray<F>::Element;
      d.kind = DBFieldKind::List;
      d.elemKind = DBScalarKind<E>();
      d.pNested = DBNestedTable<E>();
      d.clear = [](void* p) { static_cast<F*>(p)->RemoveAll(); };
      if constexpr (std::is_same_v<F, DBKeyList>) {
        d.append = [](void* p) -> void* { return &static_cast<F*>(p)->AppendNew(); };
      } else {
        // Room for four at the first element: one allocation for a short
        // outline instead of one per doubling.
        d.append = [](void* p) -> void* {
          auto& v = static_cast<F*>(p)->vec();
          if (v.capacity() == 0) v.reserve(4);
          return &v.emplace_back();
        };
      }
    } else {
      d.kind = DBScalarKind<F>();
      d.pNested = DBNestedTable<F>();
    }
    table.fields.push_back(d);
  }
};

template <class T>
const DBFieldTable& DBFieldTableOf() {
  static const DBFieldTable table = [] {
    DBFieldTable t;
    const T probe{};
    DBFieldTableBuilder<T> b{&probe, t};
    T::FieldsOf(probe, b);
    // The reader keeps one bit per field to find a name given twice.
    if (t.fields.size() > 64) std::abort();
    return t;
  }();
  return table;
}
