#include "SampleCommand.h"

#include <charconv>
#include <cstdio>
#include <ostream>
#include <string>

#include "CModelFile.h"
#include "DBFileIO.h"
#include "SampleBuilder.h"

const char kMakeSampleArgs[] = "[--stories N] [--bays-x N] [--bays-y N] [--perf-by-force] [-o FILE]";

std::string SampleTooLarge(const SampleOptions& opt) {
  const double n = SampleNodeCount(opt);
  if (n <= SampleOptions::kMaxNodes) return std::string();
  char count[64];
  std::snprintf(count, sizeof count, n < 1e15 ? "%.0f" : "%.3g", n);
  return std::to_string(opt.nStories) + (opt.nStories == 1 ? " story of " : " stories of ") + std::to_string(opt.nBaysX) + " x " +
         std::to_string(opt.nBaysY) + " bays would make " + count +
         " nodes, more than the generator writes (10^7); ask for fewer stories or bays";
}

int RunMakeSample(const std::vector<std::string>& args, const std::string& program, std::ostream& out,
                  std::ostream& err) {
  SampleOptions opt;
  std::string path;
  auto bad = [&](const std::string& why) {
    err << program << ": " << why << "\n";
    return 2;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--perf-by-force") {
      opt.bPerfByForce = true;
      continue;
    }
    int* pCount = a == "--stories" ? &opt.nStories : a == "--bays-x" ? &opt.nBaysX : a == "--bays-y" ? &opt.nBaysY : nullptr;
    if (!pCount && a != "-o") return bad("unknown argument " + a + "; usage: " + program + " " + kMakeSampleArgs);
    if (i + 1 >= args.size()) return bad(a + " needs a value");
    const std::string& v = args[++i];
    if (!pCount) {
      if (v.empty()) return bad("-o needs a file name, not an empty one");
      path = v;
      continue;
    }
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), *pCount);
    if (ec != std::errc() || end != v.data() + v.size() || *pCount < 1)
      return bad(a + " must be a whole number of at least 1, not '" + v + "'");
  }
  // Bounded by what it would write, before anything is built.
  if (const std::string why = SampleTooLarge(opt); !why.empty()) return bad(why);
  if (!path.empty()) {
    if (const std::string why = DBCheckReplaceable(path); !why.empty()) {
      err << program << ": " << path << ": " << why << "\n";
      return 1;
    }
  }
  CDataBase db;
  const SampleCounts n = BuildSampleTower(db, opt);
  if (path.empty()) {
    out << CModelFile::Write(db, nullptr);
    return 0;
  }
  CString why;
  if (!CModelFile::Save(path.c_str(), db, nullptr, why)) {
    err << program << ": " << why.str() << "\n";
    return 1;
  }
  err << path << ": " << n.nNodes << " nodes, " << n.nMembers << " members\n";
  return 0;
}
