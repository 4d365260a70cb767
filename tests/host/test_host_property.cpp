// zyn-tb --model FILE --property K.
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../support/PrintedPages.h"
#include "CMsgDll.h"
#include "HostTestSupport.h"

namespace {

// The sample's model: these tests open model tables only.

size_t Count(const std::vector<std::string>& lines, const std::string& line) {
  return (size_t)std::count(lines.begin(), lines.end(), line);
}

TEST(HostProperty, PrintsTheThreeWorksheetsInTabOrderWhateverTheKind) {
  const std::string labels[] = {"# " + Text("IDB_TB_PREVIEW_Matl"), "# " + Text("IDB_TB_PREVIEW_Sect"),
                                "# " + Text("IDS_TB_PREVIEW_Thik")};
  for (const char* csv : {"", "--csv"}) {
    std::vector<std::string> args = {"--model", SampleModelPath(), "--property", "2"};
    if (*csv) args.push_back(csv);
    HostRun r = Exec(args);
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> lines = Lines(r.out, *csv ? "\r\n" : "\n");
    std::vector<size_t> at;
    for (const std::string& l : labels) {
      EXPECT_EQ(Count(lines, l), 1u) << csv << l;
      at.push_back((size_t)(std::find(lines.begin(), lines.end(), l) - lines.begin()));
    }
    EXPECT_EQ(at[0], 0u);
    EXPECT_LT(at[1], at[2]);
    // The sample's eight materials (header, rule in text), its five
    // thicknesses after the last label.
    EXPECT_EQ(at[1] - at[0] - 1, 8u + (*csv ? 1u : 2u)) << csv;
    EXPECT_EQ(lines.size() - at[2] - 1, 5u + (*csv ? 1u : 2u)) << csv;
  }
}

TEST(HostProperty, PdfPrintsTheKindsWorksheet) {
  std::string path = testing::TempDir() + std::to_string(::getpid()) + "_zyn_tb_host_thik.pdf";
  std::remove(path.c_str());
  HostRun r = Exec({"--model", SampleModelPath(), "--property", "3", "--pdf", path});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string all;
  for (const printed::Page& page : printed::ReadPages(path))
    for (const printed::Line& line : page.lines) all += printed::Join(line) + "\n";
  EXPECT_NE(all.find("S180"), std::string::npos) << all;
  EXPECT_EQ(all.find("Q355"), std::string::npos) << all;
  std::remove(path.c_str());
}

TEST(HostProperty, RefusesOtherKindsAndOptions) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {{"--model", SampleModelPath(), "--property", "4"}, 2, "property kind must be 1"},
      {{"--model", SampleModelPath(), "--property", "0"}, 2, "property kind must be 1"},
      {{"--model", SampleModelPath(), "--property", "1x"}, 2, "property kind must be 1"},
      {{"--model", SampleModelPath(), "--property", "1", "--table", "1"}, 2, "--property cannot be combined with --table"},
      {{"--model", SampleModelPath(), "--property", "1", "--result", "1"}, 2, "--property cannot be combined with --result"},
      {{"--property", "1"}, 2, "missing --model FILE"},
      {{"--model", SampleModelPath(), "--property", "1", "--xlsx", "x.xlsx"}, 1, "the property view has no Excel export"},
  };
  for (const Case& c : cases) {
    HostRun r = Exec(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
