#include <gtest/gtest.h>


#include "HostOptions.h"
#include "HostTestSupport.h"

using namespace ZynHost;

namespace {

TEST(HostOptions, ShowCommandWithEveryOutput) {
  ParseResult r = ParseHostOptions({"--model", "m.json", "--table=17", "--csv", "--pdf", "o.pdf", "--xlsx=o.xlsx"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.options.command, HostCommand::Show);
  EXPECT_EQ(r.options.modelFile, "m.json");
  EXPECT_EQ(r.options.tableKind, "17");
  EXPECT_TRUE(r.options.csv);
  EXPECT_EQ(r.options.pdfFile, "o.pdf");
  EXPECT_EQ(r.options.xlsxFile, "o.xlsx");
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
      {{"--model", "m.json", "--result", "2", "--csv", "--pdf", "o.pdf"}, "--csv cannot be combined with --pdf or --xlsx"},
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

TEST(HostOptions, HelpGoesToStdoutAndUnbuiltWorkFailsOnStderr) {
  HostRun help = Exec({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--model FILE"), std::string::npos);
  EXPECT_TRUE(help.err.empty());
  EXPECT_EQ(Exec({"--model", "m", "--help"}).code, 0);  // help wins

  HostRun r = Exec({"make-sample"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("not built yet"), std::string::npos);
}

}  // namespace
