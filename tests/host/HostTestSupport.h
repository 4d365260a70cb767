// Runs the host's logic as zyn-tb would, collecting what it writes.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The real program run by the shell (bounded in time) in a folder of the
// test's, its standard output and error read back from files there.
inline HostRun ExecProgram(const std::vector<std::string>& args, const std::filesystem::path& dir) {
  const std::filesystem::path out = dir / "stdout.txt", err = dir / "stderr.txt";
  // A sanitized build's leak checker would add its summary of suppressions.
  std::string cmd = std::string("LSAN_OPTIONS=print_suppressions=0 timeout 120 '") + ZYN_TB_EXE + "'";
  for (const std::string& a : args) cmd += " '" + a + "'";
  cmd += " >'" + out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(cmd.c_str());
  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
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

// The CSV rows of a view's first worksheet after its caption and titles
// (and nSkip description rows), up to the next worksheet's caption.
inline std::vector<std::vector<std::string>> CsvRows(const HostRun& r, size_t nSkip = 0) {
  std::vector<std::vector<std::string>> rows;
  const std::vector<std::string> lines = Lines(r.out, "\r\n");
  for (size_t i = 2 + nSkip; i < lines.size() && lines[i].rfind("# ", 0) != 0; ++i) rows.push_back(CsvFields(lines[i]));
  return rows;
}

// The worksheets of a CSV output: each "# caption" line starts one; its
// first row is the header (a single table, without a caption, is one
// worksheet with an empty caption).
struct CsvSheet {
  std::string caption;
  std::vector<std::vector<std::string>> rows;
};
inline std::vector<CsvSheet> CsvSheets(const std::string& out) {
  std::vector<CsvSheet> sheets;
  for (const std::string& l : Lines(out, "\r\n")) {
    if (l.rfind("# ", 0) == 0) sheets.push_back({l.substr(2), {}});
    else if (sheets.empty()) sheets.push_back({"", {CsvFields(l)}});
    else sheets.back().rows.push_back(CsvFields(l));
  }
  return sheets;
}
