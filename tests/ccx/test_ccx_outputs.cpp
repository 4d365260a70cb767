// The solver tool's own output files: written through the one file writer,
// so a pipe or a device at the path is refused before any work and left as
// it is, as are a folder and a folder no file can be made in, and a deck is
// replaced whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/CommandOutput.h"
#include "../support/PipeAndDevice.h"

namespace fs = std::filesystem;

namespace {

struct CcxRun {
  int code;
  std::string out, err;
};

// zyn-ccx with args, its standard output and error apart.
CcxRun Ccx(const std::string& args, const fs::path& dir) {
  const fs::path err = dir / "stderr.txt";
  CcxRun r;
  r.out = CommandOutput(std::string(ZYN_CCX_EXE) + " " + args + " 2>" + err.string() + "; echo \"exit $?\"");
  const size_t at = r.out.rfind("exit ");
  r.code = std::atoi(r.out.c_str() + at + 5);
  r.out.erase(at);
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  r.err = text.str();
  return r;
}

const std::string kModel = ZYN_SAMPLE_MODEL;

}  // namespace

TEST(CcxOutputs, APipeOrADeviceAtAnOutputIsRefusedBeforeAnyWorkAndLeftAsItIs) {
  ScratchDir scratch;
  std::string why;
  const std::vector<PipeOrDevice> nodes = MakePipeAndDevice(scratch.path, why);
  ASSERT_FALSE(nodes.empty()) << "no pipe can be made in " << scratch.path;
  const PipeDrain drain(nodes[0].path);
  for (const PipeOrDevice& node : nodes) {
    // A deck, and a command that would first read files that are not there:
    // the refusal comes before them.
    for (const std::string& args : {"deck " + kModel + " -o " + node.path,
                                    "results " + kModel + " none.dat -o " + node.path}) {
      SCOPED_TRACE(args);
      const CcxRun r = Ccx(args, scratch.path);
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(r.err, "zyn-ccx: " + node.path + ": is " + node.what + ", not a file; nothing was written to it\n");
      EXPECT_TRUE(node.Intact());
    }
  }
  EXPECT_EQ(drain.Bytes(), 0u);
  if (nodes.size() == 1) GTEST_SKIP() << "the device's cases: " << why;
}

// A target no file can be written to is refused before the model is read:
// a folder, a folder beside it that is missing or read-only (the results
// command would first read files that are not there; extract writes a
// file per history beside its prefix).
TEST(CcxOutputs, AFolderOrAnUnwritableFolderIsRefusedBeforeAnyWork) {
  ScratchDir scratch;
  const fs::path folder = scratch.path / "deck.inp", locked = scratch.path / "locked";
  fs::create_directories(folder);
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    std::string target, why;
    bool bNeedsUser;  // the superuser writes anywhere
  } cases[] = {
      {folder.string(), "is a folder, not a file; nothing was written to it", false},
      {(scratch.path / "none" / "deck.inp").string(),
       "cannot create a temporary file beside it: No such file or directory", false},
      {(locked / "deck.inp").string(), "cannot create a temporary file beside it: Permission denied", true},
  };
  for (const Case& c : cases) {
    if (c.bNeedsUser && ::geteuid() == 0) continue;
    for (const std::string& args :
         {"deck " + kModel + " -o " + c.target, "results " + kModel + " none.dat -o " + c.target}) {
      SCOPED_TRACE(args);
      const CcxRun r = Ccx(args, scratch.path);
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(r.err, "zyn-ccx: " + c.target + ": " + c.why + "\n");
    }
  }
  const CcxRun extract = Ccx("extract " + kModel + " none.dat -o " + (scratch.path / "none" / "x").string(), scratch.path);
  EXPECT_EQ(extract.code, 1);
  EXPECT_EQ(extract.err, "zyn-ccx: " + (scratch.path / "none" / "x-THX.dat").string() +
                             ": cannot create a temporary file beside it: No such file or directory\n");
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(fs::is_empty(locked));
}

TEST(CcxOutputs, ADeckReplacesTheFileWholeAndLeavesNoPartBeside) {
  ScratchDir scratch;
  const fs::path folder = scratch.path / "out", deck = folder / "deck.inp";
  fs::create_directories(folder);
  {
    std::ofstream old(deck);
    old << "an older deck\n";
  }
  const CcxRun printed = Ccx("deck " + kModel, scratch.path);
  ASSERT_EQ(printed.code, 0) << printed.err;
  ASSERT_NE(printed.out.find("*STEP"), std::string::npos);
  const CcxRun written = Ccx("deck " + kModel + " -o " + deck.string(), scratch.path);
  ASSERT_EQ(written.code, 0) << written.err;
  std::ifstream in(deck);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), printed.out);
  // A folder that cannot be written: the old deck stays as it was.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const CcxRun refused = Ccx("deck " + kModel + " -o " + deck.string(), scratch.path);
  fs::permissions(folder, fs::perms::owner_all);
  if (::geteuid() != 0) {   // the superuser writes anywhere
    EXPECT_EQ(refused.code, 1);
    std::ifstream again(deck);
    std::stringstream kept;
    kept << again.rdbuf();
    EXPECT_EQ(kept.str(), printed.out);
  }
  for (const auto& e : fs::directory_iterator(folder)) EXPECT_EQ(e.path().filename(), "deck.inp");
}
