// CProfiler: a timing scope (source name, line, label). It has no effect.
#pragma once

#include "afxtypes.h"

class CProfiler {
 public:
  CProfiler(LPCSTR, int, LPCSTR) {}
  CProfiler(const CProfiler&) = delete;
  CProfiler& operator=(const CProfiler&) = delete;
};
