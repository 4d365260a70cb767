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

// The fields of one CSV line (quoted fields may hold commas and quotes).
inline std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}
