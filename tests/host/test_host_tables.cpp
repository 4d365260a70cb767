// zyn-tb --list and --model FILE --table KIND.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "views/CTBPreView.h"
#include "HostTables.h"
#include "HostTestSupport.h"

using namespace ZynHost;

namespace {

const std::string kSample = ZYN_SOURCE_DIR "/samples/tower.json";


std::vector<std::string> Lines(const std::string& text, const char* eol = "\n") {
  std::vector<std::string> lines;
  size_t pos = 0, next;
  while ((next = text.find(eol, pos)) != std::string::npos) {
    lines.push_back(text.substr(pos, next - pos));
    pos = next + std::strlen(eol);
  }
  return lines;
}

TEST(HostTables, ListNamesEveryKindWithItsCaption) {
  HostRun r = Exec({"--list"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 150u);
  for (int k = 0; k < 150; ++k) EXPECT_EQ(lines[k], std::to_string(k) + "\t" + CTBPreView::GetTableName(k).str());
  EXPECT_EQ(lines[1], "1\tNodes");
  EXPECT_EQ(lines[100], "100\t");
}

TEST(HostTables, ASingleTablePrintsAsAlignedTextAndAsCsv) {
  HostRun text = Exec({"--model", kSample, "--table", "1"});
  ASSERT_EQ(text.code, 0) << text.err;
  std::vector<std::string> lines = Lines(text.out);
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("Node", 0), 0u);
  EXPECT_EQ(lines[1].find_first_not_of("- "), std::string::npos);
  EXPECT_EQ(lines.size(), 2u + 572u);  // header, rule, one line per node

  HostRun csv = Exec({"--model", kSample, "--table", "1", "--csv"});
  ASSERT_EQ(csv.code, 0) << csv.err;
  std::vector<std::string> rows = Lines(csv.out, "\r\n");
  ASSERT_EQ(rows.size(), 1u + 572u);
  EXPECT_EQ(rows[0].rfind("Node,Story,", 0), 0u);
  EXPECT_EQ(rows[1].rfind("1,B1,", 0), 0u);
}

TEST(HostTables, AWorkbookPrintsEachWorksheetAfterItsLabel) {
  HostRun r = Exec({"--model", kSample, "--table", "84", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> rows = Lines(r.out, "\r\n");
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(rows[0], "# " + CTBPreView::GetTableName(1).str());
  size_t nSecond = 1 + 1 + 572;
  ASSERT_GT(rows.size(), nSecond);
  EXPECT_EQ(rows[nSecond], "# " + CTBPreView::GetTableName(2).str());
}

TEST(HostTables, CsvFieldsAreQuotedAsRfc4180Says) {
  EXPECT_EQ(CsvField("plain"), "plain");
  EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(CsvField("two\nlines"), "\"two\nlines\"");
}

TEST(HostTables, PdfGoesThroughTheViewsPrintCommand) {
  std::string path = testing::TempDir() + "zyn_tb_host_nodes.pdf";
  std::remove(path.c_str());
  HostRun r = Exec({"--model", kSample, "--table", "1", "--pdf", path});
  ASSERT_EQ(r.code, 0) << r.err;
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char head[5] = {};
  EXPECT_EQ(std::fread(head, 1, 4, f), 4u);
  std::fclose(f);
  EXPECT_STREQ(head, "%PDF");
  std::remove(path.c_str());
}

TEST(HostTables, BadKindsAndFilesFailOnStderr) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {{"--model", kSample, "--table", "150"}, 2, "from 0 to 149"},
      {{"--model", kSample, "--table", "x"}, 2, "from 0 to 149"},
      {{"--model", "/no/such/model.json", "--table", "1"}, 1, "/no/such/model.json"},
      {{"--model", kSample, "--table", "1", "--xlsx", "x.xlsx"}, 1, "Excel"},
      {{"--model", kSample, "--table", "0", "--pdf", "x.pdf"}, 1, "no table to print"},
  };
  for (const Case& c : cases) {
    HostRun r = Exec(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
