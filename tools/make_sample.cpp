// zyn-make-sample: writes the sample tower as a model file.
//   zyn-make-sample [--stories N] [--bays-x N] [--bays-y N] [--perf-by-force] [-o FILE]
// --perf-by-force: performance levels are set per force component.
// Without -o the model goes to standard output.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "CModelFile.h"
#include "SampleBuilder.h"

int main(int argc, char** argv) {
  SampleOptions opt;
  const char* out = nullptr;
  for (int i = 1; i < argc; ++i) {
    auto next = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "zyn-make-sample: %s needs a value\n", name);
        std::exit(2);
      }
      return argv[++i];
    };
    auto count = [&](const char* name) {
      int v = std::atoi(next(name));
      if (v < 1) {
        std::fprintf(stderr, "zyn-make-sample: %s must be at least 1\n", name);
        std::exit(2);
      }
      return v;
    };
    if (!std::strcmp(argv[i], "--stories")) opt.nStories = count("--stories");
    else if (!std::strcmp(argv[i], "--bays-x")) opt.nBaysX = count("--bays-x");
    else if (!std::strcmp(argv[i], "--bays-y")) opt.nBaysY = count("--bays-y");
    else if (!std::strcmp(argv[i], "--perf-by-force")) opt.bPerfByForce = true;
    else if (!std::strcmp(argv[i], "-o")) out = next("-o");
    else {
      std::fprintf(stderr, "usage: zyn-make-sample [--stories N] [--bays-x N] [--bays-y N] [--perf-by-force] [-o FILE]\n");
      return 2;
    }
  }
  CDataBase db;
  SampleCounts n = BuildSampleTower(db, opt);
  if (out) {
    CString err;
    if (!CModelFile::Save(out, db, nullptr, err)) {
      std::fprintf(stderr, "zyn-make-sample: %s\n", (LPCSTR)err);
      return 1;
    }
    std::fprintf(stderr, "%s: %d nodes, %d members\n", out, n.nNodes, n.nMembers);
  } else {
    std::cout << CModelFile::Write(db, nullptr);
  }
  return 0;
}
