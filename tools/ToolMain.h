// The programs that rewrite a model file's results in place:
// NAME MODEL.json [-o OUT.json]. The model is loaded, compute(doc, error)
// stores what it makes (a count, or -1 with the error naming the place) and
// the model is saved; 0 on success, 1 on a failure, 2 on a wrong call.
#pragma once

#include <cstdio>
#include <cstring>

#include "CDBDoc.h"
#include "CString.h"

template <class Compute>
int ZynRunModelTool(int argc, char** argv, const char* pszName, const char* pszWhat, Compute compute) {
  const char* in = nullptr;
  const char* out = nullptr;
  bool bUsage = false;
  for (int i = 1; i < argc && !bUsage; ++i) {
    if (!std::strcmp(argv[i], "-o") && i + 1 < argc) out = argv[++i];
    else if (!in && argv[i][0] != '-') in = argv[i];
    else bUsage = true;
  }
  if (!in || bUsage) {
    std::fprintf(stderr, "usage: %s MODEL.json [-o OUT.json]\n", pszName);
    return 2;
  }
  CDBDoc doc;
  CString err;
  if (!doc.LoadModel(in, err)) {
    std::fprintf(stderr, "%s: %s\n", pszName, (const char*)err);
    return 1;
  }
  const int n = compute(doc, err);
  if (n < 0) {
    std::fprintf(stderr, "%s: %s: %s\n", pszName, in, (const char*)err);
    return 1;
  }
  if (!doc.SaveModel(out ? out : in, err)) {
    std::fprintf(stderr, "%s: %s\n", pszName, (const char*)err);
    return 1;
  }
  std::printf("%s: %d %s\n", pszName, n, pszWhat);
  return 0;
}
