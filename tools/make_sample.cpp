// zyn-make-sample: writes the sample tower as a model file.
//   zyn-make-sample [--stories N] [--bays-x N] [--bays-y N] [--perf-by-force] [-o FILE]
// --perf-by-force: performance levels are set per force component.
// Without -o the model goes to standard output.
#include <iostream>

#include "SampleCommand.h"

int main(int argc, char** argv) {
  const int code = RunMakeSample(std::vector<std::string>(argv + 1, argv + argc), "zyn-make-sample", std::cout, std::cerr);
  if (!std::cout.flush()) {
    std::cerr << "zyn-make-sample: write error on standard output\n";
    return 1;
  }
  return code;
}
