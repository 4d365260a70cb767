// Runs the host's logic as zyn-tb would, collecting what it writes.
#pragma once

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
