// The design tests' fixture: tests/fixtures/design_two_bay.json, a two-bay
// frame of C30 (fc 14.3 MPa, ft 1.43 MPa) with given design forces:
// columns 1-3; B300x600 beams 4 (passes), 5 (its moment leaves no root:
// compression zone and ratio fail), 10 (compression zone alone fails),
// transfer girder 6 (shear fails), wall beam 8 (length 1.5; shear-torsion
// fails), concrete beam 9 without design forces; steel sub-beam 7 and
// steel beam 11. Combinations 1 and 2 and the envelope 3.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "CDBDoc.h"
#include "DesignResults.h"

inline std::string DesignFixture() { return std::string(ZYN_FIXTURE_DIR) + "/design_two_bay.json"; }

// The fixture loaded and designed by the tool.
inline void LoadDesignedFixture(CDBDoc& doc) {
  CString err;
  ASSERT_TRUE(doc.LoadModel(DesignFixture().c_str(), err)) << err.str();
  ASSERT_EQ(ZynComputeDesignResults(doc, err), 5) << err.str();
}

// The fixture changed by change, loaded into doc; the file's error text
// (empty on success).
inline std::string LoadChangedFixture(CDBDoc& doc, const std::function<void(nlohmann::json&)>& change) {
  std::ifstream in(DesignFixture());
  nlohmann::json model = nlohmann::json::parse(in);
  change(model);
  const auto dir = std::filesystem::temp_directory_path() / ("zyn-design-fixture-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / "m.json";
  std::ofstream(path) << model.dump();
  CString err;
  const BOOL ok = doc.LoadModel(path.string().c_str(), err);
  std::filesystem::remove_all(dir);
  return ok ? std::string() : err.str() + " ";
}
