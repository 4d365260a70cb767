// Model-file writing of CClassT, through each record's field
// list. Included only by the file that instantiates the table classes.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "CClassT.h"

namespace dbio {

using ojson = nlohmann::ordered_json;

template <class T>
ojson ToJson(const T& f) {
  if constexpr (std::is_same_v<T, CString>) {
    return ojson(f.str());
  } else if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_extent_t<T>, char>) {
    size_t n = 0;
    while (n < std::extent_v<T> && f[n]) ++n;
    return ojson(std::string(f, n));
  } else if constexpr (std::is_array_v<T>) {
    ojson a = ojson::array();
    for (const auto& e : f) a.push_back(ToJson(e));
    return a;
  } else if constexpr (DBIsCArray<T>::value) {
    ojson a = ojson::array();
    for (const auto& e : f) a.push_back(ToJson(e));
    return a;
  } else if constexpr (DBHasFields<T>::value) {
    ojson o = ojson::object();
    // Room for every field first: an object's entries hold a const key, so
    // growing it copies every entry written so far instead of moving it.
    size_t n = 0;
    auto counter = [&n](const char*, const auto&, DBUnitArg = {}) { ++n; };
    T::FieldsOf(f, counter);
    o.get_ref<ojson::object_t&>().reserve(n);
    auto writer = [&o](const char* field, const auto& value, DBUnitArg = {}) { o[field] = ToJson(value); };
    T::FieldsOf(f, writer);
    return o;
  } else {
    return ojson(f);
  }
}

}  // namespace dbio

template <class Rec, class Index>
void CClassT<Rec, Index>::WriteArray(std::string& out) const {
  static const dbio::ojson defaults = dbio::ToJson(Rec{});
  out += "[";
  bool first = true;
  for (const auto& kv : this->GetRecords()) {
    dbio::ojson full = dbio::ToJson(kv.second);
    dbio::ojson o = dbio::ojson::object();
    o.get_ref<dbio::ojson::object_t&>().reserve(full.size() + 1);
    o["key"] = kv.first;
    for (auto it = full.begin(); it != full.end(); ++it) {
      auto d = defaults.find(it.key());
      if (d == defaults.end() || *d != it.value()) o[it.key()] = std::move(it.value());
    }
    out += first ? "\n  " : ",\n  ";
    first = false;
    out += o.dump();
  }
  out += first ? "]" : "\n ]";
}
