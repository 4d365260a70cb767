// The committed sample's model file as JSON, read once: what the sample
// tests check the results tool's output against.
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

inline const nlohmann::json& CcxSampleJson() {
  static const nlohmann::json r = [] {
    std::ifstream in(std::string(ZYN_SOURCE_DIR) + "/samples/tower.json");
    return nlohmann::json::parse(in);
  }();
  return r;
}
