#include <gtest/gtest.h>


#include "HostOptions.h"
#include "HostTestSupport.h"

using namespace ZynHost;

namespace {

TEST(HostOptions, ShowCommandWithEveryOutput) {
  ParseResult r = ParseHostOptions({"--model", "m.json", "--table=17", "--csv"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.options.command, HostCommand::Show);
  EXPECT_EQ(r.options.modelFile, "m.json");
  EXPECT_EQ(r.options.tableKind, "17");
  EXPECT_TRUE(r.options.csv);

  r = ParseHostOptions({"--model", "m.json", "--result", "10", "--pdf", "o.pdf", "--xlsx=o.xlsx", "--chart", "c.png"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.options.command, HostCommand::Result);
  EXPECT_EQ(r.options.pdfFile, "o.pdf");
  EXPECT_EQ(r.options.xlsxFile, "o.xlsx");
  EXPECT_EQ(r.options.chartFile, "c.png");
}

TEST(HostOptions, MakeSampleTakesTheRestAsItsArguments) {
  ParseResult r = ParseHostOptions({"make-sample", "--out", "x.json"});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.options.command, HostCommand::MakeSample);
  EXPECT_EQ(r.options.subcommandArgs, (std::vector<std::string>{"--out", "x.json"}));
}

TEST(HostOptions, BadCommandLinesNameTheProblem) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{}, "no arguments"},
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--model"}, "option --model needs a value"},
      {{"--model", "--table", "3"}, "option --model needs a value"},
      {{"--table", "3"}, "missing --model FILE"},
      {{"--model", "m.json"}, "missing --table KIND"},
      {{"--model", "a", "--model", "b", "--table", "1"}, "option --model given twice"},
      {{"--list", "--csv"}, "--list cannot be combined with other options"},
      {{"--csv=yes"}, "option --csv takes no value"},
      {{"--model="}, "option --model needs a non-empty value"},
      {{"stray"}, "unexpected argument stray"},
      {{"--model", "m.json", "--table", "1", "--result", "2"}, "--result cannot be combined with --table"},
      {{"--result", "2"}, "missing --model FILE"},
      {{"--list-results", "--result", "2"}, "--list-results cannot be combined with other options"},
      {{"--list", "--list-results"}, "--list cannot be combined with other options"},
      // Files are written instead of printing, whatever is opened.
      {{"--model", "m.json", "--result", "2", "--csv", "--pdf", "o.pdf"}, "--csv cannot be combined with --pdf"},
      {{"--model", "m.json", "--table", "1", "--csv", "--pdf", "o.pdf"}, "--csv cannot be combined with --pdf"},
      {{"--model", "m.json", "--property", "1", "--pdf", "o.pdf", "--csv"}, "--csv cannot be combined with --pdf"},
      {{"--model", "m.json", "--table", "1", "--xlsx", "o.xlsx", "--csv"}, "--csv cannot be combined with --xlsx"},
      {{"--model", "m.json", "--result", "10", "--csv", "--chart", "c.png"}, "--csv cannot be combined with --chart"},
      {{"--model", "m.json", "--table", "1", "--chart", "c.png"}, "--chart goes with --result"},
      {{"--model", "m.json", "--result", "10", "--chart", "a.png", "--chart", "b.png"}, "option --chart given twice"},
  };
  for (const Case& c : cases) {
    ParseResult r = ParseHostOptions(c.args);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.message);
    HostRun run = Exec(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(HostOptions, HelpGoesToStdout) {
  HostRun help = Exec({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--model FILE"), std::string::npos);
  EXPECT_NE(help.out.find("--chart FILE"), std::string::npos);
  EXPECT_TRUE(help.err.empty());
  EXPECT_EQ(Exec({"--model", "m", "--help"}).code, 0);  // help wins
}

}  // namespace
