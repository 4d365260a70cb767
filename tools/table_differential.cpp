// zyn-table-differential [seed] [steps] [model]: the differential run of
// open model tables against freshly opened ones, for longer runs than the
// test suite makes (defaults: a seed from the clock, 500 steps, the sample
// building).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "TableDifferential.h"

namespace {

unsigned g_nSeed = 0;
int g_nSteps = 500;
std::string g_strModel = std::string(ZYN_SOURCE_DIR) + "/samples/tower.json";

class LongRun : public TableDifferential {};

TEST_F(LongRun, OpenTablesEqualFreshTables) {
  std::printf("seed %u, %d steps, %s\n", g_nSeed, g_nSteps, g_strModel.c_str());
  Run(g_strModel, g_nSeed, g_nSteps);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_nSeed = argc > 1 ? (unsigned)std::strtoul(argv[1], nullptr, 10)
                     : (unsigned)std::chrono::steady_clock::now().time_since_epoch().count();
  if (argc > 2) g_nSteps = std::atoi(argv[2]);
  if (argc > 3) g_strModel = argv[3];
  return RUN_ALL_TESTS();
}
