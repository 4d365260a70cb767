// Model-file reading and writing of CClassT, through each record's field
// list. Included only by the file that instantiates the table classes.
#pragma once

#include <nlohmann/json.hpp>

#include <climits>
#include <string>
#include <unordered_set>

#include "CClassT.h"

namespace dbio {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

[[noreturn]] inline void Fail(const std::string& where, const char* name, const char* what) {
  std::string place = where;
  if (name && *name) place += std::string(".") + name;
  throw DBFileError{place + ": " + what};
}

struct NameCollector {
  std::unordered_set<std::string>& names;
  template <class T>
  void operator()(const char* name, const T&, int = 0) { names.insert(name); }
};

template <class T>
const std::unordered_set<std::string>& FieldNames() {
  static const std::unordered_set<std::string> names = [] {
    std::unordered_set<std::string> n;
    NameCollector c{n};
    T t{};
    T::FieldsOf(t, c);
    return n;
  }();
  return names;
}

template <class T>
void ReadValue(const json& j, T& f, const std::string& where, const char* name);

template <class T>
void ReadObject(const json& j, T& rec, const std::string& where, const char* name,
                bool bAllowKey) {
  if (!j.is_object()) Fail(where, name, "expected an object");
  const auto& known = FieldNames<T>();
  std::string inner = where;
  if (name && *name) inner += std::string(".") + name;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (bAllowKey && it.key() == "key") continue;
    if (!known.count(it.key())) Fail(inner, it.key().c_str(), "unknown field");
  }
  auto reader = [&](const char* field, auto& value, int = 0) {
    auto it = j.find(field);
    if (it != j.end()) ReadValue(*it, value, inner, field);
  };
  T::FieldsOf(rec, reader);
}

template <class T>
void ReadValue(const json& j, T& f, const std::string& where, const char* name) {
  if constexpr (std::is_same_v<T, double>) {
    if (!j.is_number()) Fail(where, name, "expected a number");
    f = j.get<double>();
  } else if constexpr (std::is_same_v<T, int>) {
    if (!j.is_number_integer()) Fail(where, name, "expected an integer");
    if (j.is_number_unsigned()) {
      auto v = j.get<unsigned long long>();
      if (v > (unsigned long long)INT_MAX) Fail(where, name, "integer out of range");
      f = (int)v;
    } else {
      long long v = j.get<long long>();
      if (v < INT_MIN || v > INT_MAX) Fail(where, name, "integer out of range");
      f = (int)v;
    }
  } else if constexpr (std::is_same_v<T, UINT>) {
    if (!j.is_number_integer()) Fail(where, name, "expected an unsigned integer");
    if (!j.is_number_unsigned()) Fail(where, name, "expected an unsigned integer");
    auto v = j.get<unsigned long long>();
    if (v > 0xFFFFFFFFull) Fail(where, name, "integer out of range");
    f = (UINT)v;
  } else if constexpr (std::is_same_v<T, CString>) {
    if (!j.is_string()) Fail(where, name, "expected a string");
    f = CString(j.get_ref<const std::string&>());
  } else if constexpr (std::is_array_v<T>) {
    constexpr size_t N = std::extent_v<T>;
    if (!j.is_array()) Fail(where, name, "expected an array");
    if (j.size() > N) Fail(where, name, "too many values");
    for (size_t i = 0; i < j.size(); ++i)
      ReadValue(j[i], f[i], where, (std::string(name) + "[" + std::to_string(i) + "]").c_str());
  } else if constexpr (DBIsCArray<T>::value) {
    using E = typename DBIsCArray<T>::Element;
    if (!j.is_array()) Fail(where, name, "expected an array");
    f.RemoveAll();
    f.vec().resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      std::string item = std::string(name) + "[" + std::to_string(i) + "]";
      if constexpr (DBHasFields<E>::value) ReadObject(j[i], f.vec()[i], where, item.c_str(), false);
      else ReadValue(j[i], f.vec()[i], where, item.c_str());
    }
  } else {
    static_assert(DBHasFields<T>::value, "field type without a model-file form");
    ReadObject(j, f, where, name, false);
  }
}

template <class T>
ojson ToJson(const T& f) {
  if constexpr (std::is_same_v<T, CString>) {
    return ojson(f.str());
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
    auto writer = [&o](const char* field, const auto& value, int = 0) { o[field] = ToJson(value); };
    T::FieldsOf(f, writer);
    return o;
  } else {
    return ojson(f);
  }
}

}  // namespace dbio

template <class Rec, class Index>
void CClassT<Rec, Index>::ReadElement(const nlohmann::json& elem, const std::string& where) {
  if (!elem.is_object()) dbio::Fail(where, "", "expected an object");
  auto k = elem.find("key");
  if (k == elem.end()) dbio::Fail(where, "", "missing key");
  UINT nKey = 0;
  dbio::ReadValue(*k, nKey, where, "key");
  if (nKey == 0) dbio::Fail(where, "key", "key 0 is not a key");
  std::string place = where + " (key " + std::to_string(nKey) + ")";
  Rec rec{};
  dbio::ReadObject(elem, rec, place, "", true);
  if (!LoadRecord(nKey, std::move(rec))) dbio::Fail(place, "", "duplicate key");
}

template <class Rec, class Index>
void CClassT<Rec, Index>::WriteArray(std::string& out) const {
  static const dbio::ojson defaults = dbio::ToJson(Rec{});
  out += "[";
  bool first = true;
  for (const auto& kv : m_s->recs) {
    dbio::ojson full = dbio::ToJson(kv.second);
    dbio::ojson o = dbio::ojson::object();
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
