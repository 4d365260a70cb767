// Runs the host's logic as zyn-tb would, collecting what it writes.
#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CMsgDll.h"
#include "HostOptions.h"
#include "../support/SampleDoc.h"

struct HostRun {
  int code;
  std::string out, err;
};

namespace HostTestDetail {

// A large model file read once per test program: reading it under the
// sanitizers takes seconds, and most host tests run on the sample. The
// sample is the program's shared document (SampleDoc), which the tests'
// own checks read too; another large file (a test's changed copy of the
// sample) is kept open while it lasts, beside the sample.
constexpr std::uintmax_t kKeepOpenFrom = 4u << 20;

struct OpenModel {
  std::string path;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time;
  std::unique_ptr<CDBDoc> pDoc;
};

// The open document of the model file that args name, read now when it is
// large and not open yet (or changed since); null for a small or unreadable
// file, which the run reads itself.
inline CDBDoc* OpenModelFor(const std::vector<std::string>& args, std::string& path) {
  static OpenModel s_open;
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--model") path = args[i + 1];
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return nullptr;
  if (path == SamplePath()) {
    CDBDoc& doc = SampleDoc();
    doc.SetPathName(path.c_str());  // printed pages name the file
    return &doc;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  const auto time = std::filesystem::last_write_time(path, ec);
  if (ec || size < kKeepOpenFrom) return nullptr;
  if (!s_open.pDoc || s_open.path != path || s_open.size != size || s_open.time != time) {
    std::ostringstream err;
    s_open = {path, size, time, ZynHost::OpenModelDocument(path, err)};
  }
  return s_open.pDoc.get();
}

inline std::string ReadAll(int fd) {
  std::string text;
  ::lseek(fd, 0, SEEK_SET);
  char buf[1 << 16];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  ::close(fd);
  return text;
}

inline void WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
}

}  // namespace HostTestDetail

// Runs the host's logic in this process as zyn-tb would. On a large model
// file the run shows the document read once for the whole program, in a
// child process of its own, so that whatever the run changes in it (the
// result mode, selections, edits) is gone with the child and every run
// starts from the file's contents.
inline HostRun Exec(const std::vector<std::string>& args) {
  std::string path;
  CDBDoc* pDoc = HostTestDetail::OpenModelFor(args, path);
  if (!pDoc) {
    std::ostringstream out, err;
    int code = ZynHost::RunHost(args, out, err);
    return {code, out.str(), err.str()};
  }
  const int fdOut = ::memfd_create("host-out", 0), fdErr = ::memfd_create("host-err", 0);
  if (fdOut < 0 || fdErr < 0) return {-1, "", "memfd_create failed\n"};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::ostringstream out, err;
    const int code = ZynHost::RunHostOn(*pDoc, path, args, out, err);
    HostTestDetail::WriteAll(fdOut, out.str());
    HostTestDetail::WriteAll(fdErr, err.str());
    // The child leaves without the parent's exit handlers, and without a
    // leak check: scanning the parent's documents costs seconds a run (the
    // tables' own tests and the host's runs on small model files, in this
    // process, still end with one).
    ::_exit(code);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) status = -1;
  std::string out = HostTestDetail::ReadAll(fdOut), err = HostTestDetail::ReadAll(fdErr);
  return {pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(out), std::move(err)};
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

// The --steps value of steps first..last: "1,2,3".
inline std::string HostStepList(int first, int last) {
  std::string s;
  for (int i = first; i <= last; ++i) s += (i > first ? "," : "") + std::to_string(i);
  return s;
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

// Whether a CSV line is a worksheet's "# caption" line (quoted where the
// caption needs it).
inline bool IsCaptionLine(const std::string& line) { return line.rfind("# ", 0) == 0 || line.rfind("\"# ", 0) == 0; }
// The caption of a caption line.
inline std::string CaptionOf(const std::string& line) { return CsvFields(line)[0].substr(2); }

// The CSV rows of a view's first worksheet after its caption and titles
// (and nSkip description rows), up to the next worksheet's caption.
inline std::vector<std::vector<std::string>> CsvRows(const HostRun& r, size_t nSkip = 0) {
  std::vector<std::vector<std::string>> rows;
  const std::vector<std::string> lines = Lines(r.out, "\r\n");
  for (size_t i = 2 + nSkip; i < lines.size() && !IsCaptionLine(lines[i]); ++i) rows.push_back(CsvFields(lines[i]));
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
    if (IsCaptionLine(l)) sheets.push_back({CaptionOf(l), {}});
    else if (sheets.empty()) sheets.push_back({"", {CsvFields(l)}});
    else sheets.back().rows.push_back(CsvFields(l));
  }
  return sheets;
}

// What the host tests share, defined once so that their files can share a
// unit of a unity build: the basic result fixture, the sample's pushover
// steps, a field's number and a message text.
inline const std::string& BasicResultsPath() {
  static const std::string path = std::string(ZYN_FIXTURE_DIR) + "/results_basic.json";
  return path;
}
// PO-X's steps as the sample holds them: the push ends where the structure
// gives way, and the results' pushover case keeps how far it got.
inline int PushoverSteps() {
  static const int n = [] {
    for (const nlohmann::json& c : SampleJson()["results"]["ppolc"])
      if (c["name"] == "PO-X") return c["incStep"].get<int>();
    return 0;
  }();
  return n;
}
// A field's number, 0 for a text that is none.
inline double Num(const std::string& s) { return std::atof(s.c_str()); }
// A field's number; a text that is none throws.
inline double Number(const std::string& s) { return std::stod(s); }
inline std::string Text(const char* key) { return CMsgDll::LoadStr(key).str(); }
// A table's note that a case it shows ended before its target
// (CTBPostDS::GetStopNote): the note in the first field, the others empty.
inline bool IsStopNote(const std::vector<std::string>& f) {
  static const std::string middle = [] {
    const std::string s = Text("IDS_TB_POSTVIEW_CASE_STOPPED");  // "%s <middle> %s"
    return s.substr(2, s.rfind("%s") - 2);
  }();
  if (f.empty() || f[0].find(middle) == std::string::npos) return false;
  for (size_t i = 1; i < f.size(); ++i)
    if (!f[i].empty()) return false;
  return true;
}
