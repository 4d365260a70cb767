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

class PerProcessConfigDir : public testing::EmptyTestEventListener {
 public:
  PerProcessConfigDir() {
    std::error_code ec;
    std::string base = std::filesystem::temp_directory_path(ec).string();
    std::string tmpl = (ec ? std::string("/tmp") : base) + "/zyn_tb_test_XXXXXX";
    if (mkdtemp(tmpl.data())) {
      m_dir = tmpl;
      setenv("ZYN_TB_CONFIG_DIR", m_dir.c_str(), 1);
    }
  }
  ~PerProcessConfigDir() override { Remove(); }

  void OnTestStart(const testing::TestInfo&) override {
    if (m_dir.empty()) return;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(m_dir, ec)) std::filesystem::remove_all(e.path(), ec);
    setenv("ZYN_TB_CONFIG_DIR", m_dir.c_str(), 1);
  }
  // The listener list may outlive main: the folder goes when the cases end.
  void OnTestProgramEnd(const testing::UnitTest&) override { Remove(); }

 private:
  void Remove() {
    if (m_dir.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
    m_dir.clear();
  }
  std::string m_dir;
};

// The listener list owns and deletes what it is given.
const bool g_registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new PerProcessConfigDir);
  return true;
}();

}  // namespace
