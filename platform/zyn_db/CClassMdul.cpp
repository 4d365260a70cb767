#include "CClassMdul.h"

#include <algorithm>
#include <tuple>

std::vector<UINT> CClassMdul::ByLevel() const {
  std::vector<std::tuple<double, UINT>> v;
  for (const auto& kv : GetRecords()) v.emplace_back(kv.second.dBaseLevel, kv.first);
  std::sort(v.begin(), v.end());
  std::vector<UINT> keys;
  for (const auto& t : v) keys.push_back(std::get<1>(t));
  return keys;
}
