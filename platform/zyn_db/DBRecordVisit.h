// The field walk shared by every record. A record lists its fields once:
//
//   template <class S, class V> static void FieldsOf(S& s, V& v) {
//     v("x", s.dX, unit[0]); v("storKey", s.nStorK); ...
//   }
//
// S is the record or a const record; v receives (name, field reference,
// unit code = 0). Model files, unit conversion and record comparison all walk
// this one list, so a field is never described twice.
#pragma once

#include <type_traits>
#include <utility>

#include "DBTypes.h"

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

// Multiplies every dimensioned double of a record by factor(unit code).
template <class F>
struct DBUnitVisitor {
  F& factor;
  template <class T>
  void operator()(const char*, T& field, int nCode = 0) {
    if constexpr (std::is_same_v<T, double>) {
      if (nCode != DBU_NONE) field *= factor(nCode);
    } else if constexpr (std::is_array_v<T>) {
      if constexpr (std::is_same_v<std::remove_extent_t<T>, double>) {
        if (nCode != DBU_NONE)
          for (double& d : field) d *= factor(nCode);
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

