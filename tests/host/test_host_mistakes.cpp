// What a newcomer meets first: files that are not model files, outputs into
// folders that do not exist, a chart asked of a view, the sample generator
// and the demo script.
#include <gtest/gtest.h>
#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/CommandOutput.h"
#include "../support/PipeAndDevice.h"
#include "CModelFile.h"
#include "CScriptedUIDriver.h"
#include "HostTestSupport.h"
#include "SampleBuilder.h"
#include "SampleCommand.h"
#include "dialogs/CEmmrGraphDlg.h"
#include "module/ZYN_tbdll.h"

namespace {

namespace fs = std::filesystem;

const std::string kModes = ZYN_FIXTURE_DIR "/results_reac_modes.json";

// Each refusal is one line on standard error, and nothing on standard output
// (the real program: the library behind the export writes to the process's
// own standard error).
TEST(HostMistakes, WorkThatCannotBeDoneIsRefusedInOneLine) {
  ScratchDir scratch;
  const fs::path& dir = scratch.path;
  const std::string notJson = (dir / "notes.json").string();
  std::ofstream(notJson) << "{\n  \"format\" \"zyn-model\"\n}\n";
  const std::string fifo = (dir / "model.fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string noFolder = (dir / "no").string();
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  const Case cases[] = {
      {{"--model", notJson, "--table", "1"},
       notJson + ": not a model file: line 2, column 12: expected ':', found a text in double quotes"},
      // A pipe that nobody writes is refused, not waited on, on both roads.
      {{"--model", fifo, "--table", "1"}, fifo + ": is a pipe, not a model file"},
      {{"--model", fifo, "--result", "10"}, fifo + ": is a pipe, not a model file"},
      {{"--model", "/dev/zero", "--property", "1"}, "/dev/zero: is a device, not a model file"},
      {{"--model", kModes, "--result", "10", "--xlsx", noFolder + "/modes.xlsx"},
       noFolder + "/modes.xlsx: the folder " + noFolder + " does not exist"},
      {{"--model", kModes, "--result", "2", "--chart", (dir / "c.png").string()}, "result view kind 2 has no chart"},
  };
  for (const Case& c : cases) {
    HostRun r = ExecProgram(c.args, dir);
    EXPECT_EQ(r.code, 1) << c.line;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zyn-tb: " + c.line + "\n");
  }
  EXPECT_FALSE(fs::exists(dir / "c.png"));
}

// Every file the host writes refuses a pipe or a device at its path, before
// the model is read, and leaves it as it is.
TEST(HostMistakes, AnOutputPathThatIsAPipeOrADeviceIsRefusedAndLeftAsItIs) {
  ScratchDir scratch;
  const fs::path& dir = scratch.path;
  std::string why;
  const std::vector<PipeOrDevice> nodes = MakePipeAndDevice(dir, why);
  ASSERT_FALSE(nodes.empty()) << "no pipe can be made in " << dir;
  const PipeDrain drain(nodes[0].path);
  for (const PipeOrDevice& node : nodes) {
    const std::string& p = node.path;
    const std::string refusal = p + ": is " + node.what + ", not a file; nothing was written to it\n";
    const std::vector<std::string> runs[] = {{"--model", kModes, "--result", "10", "--pdf", p},
                                             {"--model", kModes, "--result", "10", "--xlsx", p},
                                             {"--model", kModes, "--result", "10", "--chart", p},
                                             {"--model", kModes, "--table", "1", "--pdf", p},
                                             {"make-sample", "-o", p}};
    for (const std::vector<std::string>& args : runs) {
      SCOPED_TRACE(args[args.size() - 2] + " " + p);
      HostRun r = ExecProgram(args, dir);
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, (args[0] == "make-sample" ? "zyn-tb make-sample: " : "zyn-tb: ") + refusal);
      EXPECT_TRUE(node.Intact());
    }
  }
  EXPECT_EQ(drain.Bytes(), 0u);
  if (nodes.size() == 1) GTEST_SKIP() << "the device's cases: " << why;
}

// A PNG read back: its size, and the pixels of one colour (COLORREF) as
// (x, y) places.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::pair<int, int>> Pixels(COLORREF c) const {
    const uint32_t want = ((c & 0xff) << 16) | (c & 0xff00) | ((c >> 16) & 0xff);
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if ((rgb[(size_t)y * width + x] & 0xffffff) == want) out.emplace_back(x, y);
    return out;
  }
  std::vector<uint32_t> rgb;
};

Picture ReadPng(const std::string& path) {
  Picture p;
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) p.rgb.push_back(*reinterpret_cast<const uint32_t*>(data + (size_t)y * stride + (size_t)x * 4));
  }
  cairo_surface_destroy(s);
  return p;
}

TEST(HostMistakes, TheModalMassViewWritesItsChartAsItsChartCommandDrawsIt) {
  ScratchDir scratch;
  const std::string png = (scratch.path / "modes.png").string();
  HostRun r = Exec({"--model", kModes, "--result", "10", "--chart", png});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "");

  // The size of the chart's window in its dialog.
  ASSERT_TRUE(ZYN_tbLoadModule());
  RECT window{};
  {
    CScriptedUIDriver driver;
    CUIDriverScope scope(&driver);
    driver.QueueDialog(CEmmrGraphDlg::IDD, [&](CDialog* pDlg) {
      static_cast<CEmmrGraphDlg*>(pDlg)->GetChartWnd()->GetClientRect(&window);
      return CEmmrGraphDlg::IDC_CLOSE;
    });
    CEmmrGraphDlg dlg;
    dlg.DoModal();
  }
  const Picture pic = ReadPng(png);
  ASSERT_GT(window.right, 100);
  EXPECT_EQ(pic.width, window.right - window.left);
  EXPECT_EQ(pic.height, window.bottom - window.top);
  // The two directions ticked when the chart opens, their markers and the
  // reference line; the other directions are not drawn.
  const auto dx = pic.Pixels(0xff8000);
  EXPECT_GT(dx.size(), 50u);
  EXPECT_GT(pic.Pixels(0x5c5cff).size(), 50u);
  EXPECT_GT(pic.Pixels(0x800000).size(), 20u);
  EXPECT_GT(pic.Pixels(0x4c4c4c).size(), 20u);
  EXPECT_TRUE(pic.Pixels(0x80ff00).empty());
  // The participation sums up: the curve's right end stands higher than
  // its left end (rows count downwards).
  ASSERT_FALSE(dx.empty());
  const auto [left, right] = std::minmax_element(dx.begin(), dx.end());
  EXPECT_LT(right->second, left->second);
}

TEST(HostMakeSample, WritesTheTowerOfTheSizeAskedOrSaysWhatIsWrong) {
  SampleOptions small;
  small.nStories = 3;
  small.nBaysX = 2;
  small.nBaysY = 2;
  CDataBase expected;
  const SampleCounts counts = BuildSampleTower(expected, small);
  const std::vector<std::string> size = {"--stories", "3", "--bays-x", "2", "--bays-y", "2"};

  std::vector<std::string> args = {"make-sample"};
  args.insert(args.end(), size.begin(), size.end());
  HostRun r = Exec(args);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, CModelFile::Write(expected, nullptr));

  ScratchDir scratch;
  const std::string file = (scratch.path / "small.json").string();
  args.insert(args.end(), {"-o", file});
  r = Exec(args);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, file + ": " + std::to_string(counts.nNodes) + " nodes, " + std::to_string(counts.nMembers) +
                       " members\n");
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), CModelFile::Write(expected, nullptr));

  struct Case {
    std::vector<std::string> args;
    int code;
    std::string message;
  };
  const Case bad[] = {
      {{"make-sample", "--stories", "0"}, 2, "--stories must be a whole number of at least 1, not '0'"},
      {{"make-sample", "--bays-x", "3x"}, 2, "--bays-x must be a whole number of at least 1, not '3x'"},
      {{"make-sample", "-o"}, 2, "-o needs a value"},
      {{"make-sample", "-o", ""}, 2, "-o needs a file name, not an empty one"},
      // Towers of more than 10^7 nodes: refused before building, with the
      // count they would have.
      {{"make-sample", "--stories", "1000000"}, 2,
       "1000000 stories of 5 x 3 bays would make 46000074 nodes, more than the generator writes (10^7); "
       "ask for fewer stories or bays"},
      {{"make-sample", "--stories", "100", "--bays-x", "300", "--bays-y", "300"}, 2,
       "100 stories of 300 x 300 bays would make 18361808 nodes"},
      {{"make-sample", "--bays-x", "2000000000", "--bays-y", "2000000000"}, 2,
       "12 stories of 2000000000 x 2000000000 bays would make 1.08e+20 nodes"},
      {{"make-sample", "--stories", "1", "--bays-x", "5000", "--bays-y", "5000"}, 2,
       "1 story of 5000 x 5000 bays would make"},
      {{"make-sample", "--floors", "3"}, 2, "unknown argument --floors; usage: zyn-tb make-sample [--stories N]"},
      {{"make-sample", "-o", (scratch.path / "no" / "x.json").string()}, 1, (scratch.path / "no" / "x.json").string()},
  };
  for (const Case& c : bad) {
    HostRun b = Exec(c.args);
    EXPECT_EQ(b.code, c.code) << c.message;
    EXPECT_EQ(b.out, "");
    EXPECT_EQ(b.err.rfind("zyn-tb make-sample: " + c.message, 0), 0u) << b.err;
  }
  // The help shows what the command takes.
  EXPECT_NE(Exec({"--help"}).out.find("make-sample [--stories N] [--bays-x N] [--bays-y N]"), std::string::npos);
}

// The bound's arithmetic: the count is what the generator builds, exactly,
// for small towers of up to 12 bays a way, and a tower of 60 stories and
// 30 x 30 bays, which the benchmarks and a user trying the module at scale
// ask for, is well past 10^5 nodes and within the bound.
TEST(HostMakeSample, TheNodeCountIsWhatTheGeneratorBuilds) {
  const int sizes[][3] = {{1, 1, 1}, {2, 12, 1}, {3, 2, 11}, {12, 5, 3}};
  for (const auto& [stories, x, y] : sizes) {
    SampleOptions opt;
    opt.nStories = stories;
    opt.nBaysX = x;
    opt.nBaysY = y;
    SCOPED_TRACE(std::to_string(stories) + " " + std::to_string(x) + " " + std::to_string(y));
    CDataBase db;
    EXPECT_EQ(SampleNodeCount(opt), BuildSampleTower(db, opt).nNodes);
    EXPECT_EQ(SampleTooLarge(opt), "");
  }
  SampleOptions big;
  big.nStories = 60;
  big.nBaysX = big.nBaysY = 30;
  EXPECT_EQ(SampleNodeCount(big), 116438);
  EXPECT_EQ(SampleTooLarge(big), "");
  // The bound itself: the largest square plan of 100 stories within it.
  SampleOptions edge;
  edge.nStories = 100;
  edge.nBaysX = edge.nBaysY = 221;
  EXPECT_EQ(SampleNodeCount(edge), 9982436);
  EXPECT_EQ(SampleTooLarge(edge), "");
  edge.nBaysX = edge.nBaysY = 222;
  EXPECT_GT(SampleNodeCount(edge), SampleOptions::kMaxNodes);
  EXPECT_NE(SampleTooLarge(edge), "");
}

// The demo script builds what the README's examples run (the host and the
// sample generator) with the build jobs JOBS gives: a stand-in cmake on
// the PATH records how it is called.
TEST(HostDemoScript, BuildsTheHostAndTheSampleGeneratorWithTheJobsGiven) {
  ScratchDir scratch;
  const fs::path bin = scratch.path / "bin";
  fs::create_directories(bin);
  const fs::path log = scratch.path / "cmake.log";
  {
    std::ofstream stub(bin / "cmake");
    stub << "#!/bin/sh\necho \"$*\" >> '" << log.string() << "'\n";
  }
  fs::permissions(bin / "cmake", fs::perms::owner_all);
  const fs::path build = scratch.path / "build";
  CommandOutput("JOBS=3 BUILD_DIR='" + build.string() + "' PATH='" + bin.string() + "':\"$PATH\" " ZYN_SOURCE_DIR
                "/scripts/demo.sh >/dev/null 2>&1");
  std::ifstream in(log);
  const std::string calls(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(calls.find("--build " + build.string() + " -j 3 --target zyn-tb zyn-make-sample\n"), std::string::npos)
      << calls;
}

}  // namespace
