// Every test process keeps its table preferences in a folder of its own.
// ctest runs many test processes side by side; with one shared folder a
// process could read widths another process stored, or lose its own between
// writing and reading them back.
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

}  // namespace
