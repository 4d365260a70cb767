// The field walk shared by every record. A record lists its fields once:
//
//   template <class S, class V> static void FieldsOf(S& s, V& v) {
//     v("x", s.dX, unit[0]); v("storKey", s.nStorK); ...
//   }
//
// S is the record or a const record; v receives (name, field reference,
// unit code = 0). A fixed array of reals whose elements differ in unit
// passes the array of their codes instead of one code. Model files, unit
// conversion and record comparison all walk this one list, so a field is
// never described twice.
#pragma once

#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "DBCompactArray.h"
#include "DBKeyList.h"
#include "DBTypes.h"

// The unit of a field: one code, or one code per element of a fixed array.
struct DBUnitArg {
  int nCode = 0;
  const int* pCodes = nullptr;
  DBUnitArg(int n = 0) : nCode(n) {}
  DBUnitArg(const int* p) : pCodes(p) {}
  int At(size_t i) const { return pCodes ? pCodes[i] : nCode; }
};

template <class T, class = void>
struct DBHasFields : std::false_type {};
template <class T>
struct DBHasFields<T, std::void_t<decltype(T::FieldsOf(std::declval<T&>(), std::declval<int&>()))>>
    : std::true_type {};

template <class T>
struct DBIsCArray : std::false_type {};
template <class E, class A>
struct DBIsCArray<CArray<E, A>> : std::true_type {
  using Element = E;
};
// The compact list fields read, write and convert as a CArray does.
template <class E>
struct DBIsCArray<DBCompactArray<E>> : std::true_type {
  using Element = E;
};
template <>
struct DBIsCArray<DBKeyList> : std::true_type {
  using Element = UINT;
};

// Multiplies every dimensioned double of a record by factor(unit code).
template <class F>
struct DBUnitVisitor {
  F& factor;
  template <class T>
  void operator()(const char*, T& field, DBUnitArg u = {}) {
    const int nCode = u.nCode;
    if constexpr (std::is_same_v<T, double>) {
      if (nCode != DBU_NONE) field *= factor(nCode);
    } else if constexpr (std::is_array_v<T>) {
      if constexpr (std::is_same_v<std::remove_extent_t<T>, double>) {
        size_t i = 0;
        for (double& d : field) {
          if (u.At(i) != DBU_NONE) d *= factor(u.At(i));
          ++i;
        }
      } else if constexpr (DBHasFields<std::remove_extent_t<T>>::value) {
        for (auto& e : field) std::remove_extent_t<T>::FieldsOf(e, *this);
      }
    } else if constexpr (DBIsCArray<T>::value) {
      using E = typename DBIsCArray<T>::Element;
      if constexpr (DBHasFields<E>::value) {
        for (E& e : field) E::FieldsOf(e, *this);
      } else if constexpr (std::is_same_v<E, double>) {
        if (nCode != DBU_NONE)
          for (double& d : field) d *= factor(nCode);
      }
    } else if constexpr (DBHasFields<T>::value) {
      T::FieldsOf(field, *this);
    }
  }
};

template <class Rec, class F>
void DBConvertUnits(Rec& rec, F&& factor) {
  DBUnitVisitor<std::remove_reference_t<F>> v{factor};
  Rec::FieldsOf(rec, v);
}


// Whether a field type can hold a real number (so is worth walking).
template <class T>
constexpr bool DBMayHoldReal() {
  if constexpr (std::is_same_v<T, double>) return true;
  else if constexpr (std::is_array_v<T>) return DBMayHoldReal<std::remove_extent_t<T>>();
  else if constexpr (DBIsCArray<T>::value) return DBMayHoldReal<typename DBIsCArray<T>::Element>();
  else return DBHasFields<T>::value;
}

// Names the first real field of a record that is not a finite number
// ("group1.elast", "part1.base1.dim[3]"); empty when every one is finite.
// A model file cannot hold such a value, so it is never stored or saved.
struct DBNonFiniteFinder {
  std::string found;
  template <class T>
  void Visit(const std::string& path, const T& field) {
    if (!found.empty()) return;
    if constexpr (std::is_same_v<T, double>) {
      if (!std::isfinite(field)) found = path;
    } else if constexpr (std::is_array_v<T> || DBIsCArray<T>::value) {
      size_t i = 0;
      for (const auto& e : field) {
        if (!found.empty()) return;
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, double>) {
          if (!std::isfinite(e)) found = path + "[" + std::to_string(i) + "]";
        } else {
          Visit(path + "[" + std::to_string(i) + "]", e);
        }
        ++i;
      }
    } else if constexpr (DBHasFields<T>::value) {
      auto inner = [&](const char* name, const auto& value, DBUnitArg = {}) {
        using F = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<F, double>) {
          if (found.empty() && !std::isfinite(value)) found = path.empty() ? name : path + "." + name;
        } else if constexpr (DBMayHoldReal<F>()) {
          if (found.empty()) Visit(path.empty() ? std::string(name) : path + "." + name, value);
        }
      };
      T::FieldsOf(field, inner);
    }
  }
};

template <class Rec>
std::string DBNonFinitePath(const Rec& rec) {
  DBNonFiniteFinder f;
  f.Visit(std::string(), rec);
  return f.found;
}
