// The standard output of a shell command (tests read files back with
// outside tools: a spreadsheet reader, pdftotext, unzip).
#pragma once

#include <cstdio>
#include <string>

inline std::string CommandOutput(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}
