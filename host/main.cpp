// zyn-tb: the demo host. The work is in HostOptions.cpp.
#include <iostream>

#include "HostOptions.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return ZynHost::RunHost(args, std::cout, std::cerr);
}
