// The text of a file under tests/fixtures.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string CcxFixtureText(const char* name) {
  std::ifstream in(std::string(ZYN_FIXTURE_DIR "/") + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
