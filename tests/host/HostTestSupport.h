// Runs the host's logic as zyn-tb would, collecting what it writes.
#pragma once

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "HostOptions.h"

struct HostRun {
  int code;
  std::string out, err;
};

inline HostRun Exec(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int code = ZynHost::RunHost(args, out, err);
  return {code, out.str(), err.str()};
}

// The lines of a text, each without its end of line (a last line without
// one is left out).
inline std::vector<std::string> Lines(const std::string& text, const char* eol = "\n") {
  std::vector<std::string> lines;
  size_t pos = 0, next;
  while ((next = text.find(eol, pos)) != std::string::npos) {
    lines.push_back(text.substr(pos, next - pos));
    pos = next + std::strlen(eol);
  }
  return lines;
}
