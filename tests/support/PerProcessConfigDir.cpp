// Every test process keeps its table preferences in a folder of its own, and
// every test case starts with that folder empty. ctest runs many test
// processes side by side; with one shared folder a process could read widths
// another process stored, or lose its own between writing and reading them
// back. A process runs many cases one after another: a case may not see the
// widths an earlier one stored, nor inherit where an earlier one pointed the
// preferences.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct PerProcessConfigDir {
  std::string dir;
  PerProcessConfigDir() {
    std::error_code ec;
    std::string base = std::filesystem::temp_directory_path(ec).string();
    std::string tmpl = (ec ? std::string("/tmp") : base) + "/zyn_tb_test_XXXXXX";
    if (mkdtemp(tmpl.data())) {
      dir = tmpl;
      setenv("ZYN_TB_CONFIG_DIR", dir.c_str(), 1);
    }
  }
  ~PerProcessConfigDir() {
    if (dir.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

PerProcessConfigDir g_configDir;

// Before every case: the folder empty, and the preferences pointed at it.
class FreshConfigDirPerCase : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    if (g_configDir.dir.empty()) return;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(g_configDir.dir, ec))
      std::filesystem::remove_all(e.path(), ec);
    setenv("ZYN_TB_CONFIG_DIR", g_configDir.dir.c_str(), 1);
  }
};

// The listener list owns what it is given.
const bool g_listening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshConfigDirPerCase);
  return true;
}();

}  // namespace
