// What the host's user answers in the result view's selection dialogs:
// the defaults, the load cases and steps named on the command line, and
// names a dialog does not offer.
#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "HostTestSupport.h"
#include "HostUIDriver.h"
#include "dialogs/CTBActiveNewDlg.h"
#include "module/ZYN_tbdll.h"

namespace {

// Rows per load-case name of the displacement view's text output (the
// second column; rows start after the caption, header and rule).
std::map<std::string, int> RowsPerCase(const std::string& out) {
  std::map<std::string, int> n;
  std::vector<std::string> lines = Lines(out);
  for (size_t i = 3; i < lines.size(); ++i) {
    std::istringstream in(lines[i]);
    std::string node, name;
    in >> node >> name;
    ++n[name];
  }
  return n;
}

TEST(HostSelection, TheDefaultsShowEveryNodeUnderEachStaticAndSpectrumCase) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::map<std::string, int> expected = {{"DL", 626}, {"LL", 626}, {"WX", 626}, {"WY", 626}, {"EX", 626},
                                               {"EY", 626}, {"EV", 626}, {"TU", 626}, {"TD", 626}, {"SET", 626},
                                               {"RSX", 626}, {"RSY", 626}};
  EXPECT_EQ(RowsPerCase(r.out), expected);
}

TEST(HostSelection, CasesNamesExactlyTheLoadCasesShown) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "2", "--cases", "DL, LL"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(RowsPerCase(r.out), (std::map<std::string, int>{{"DL", 626}, {"LL", 626}}));
  HostRun c = Exec({"--model", BasicResultsPath(), "--result", "2", "--cases=WX"});
  ASSERT_EQ(c.code, 0) << c.err;
  EXPECT_EQ(RowsPerCase(c.out), (std::map<std::string, int>{{"WX", 4}}));
}

TEST(HostSelection, NamesNoDialogOffersFailNamingWhatIsOffered) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "2", "--cases", "DL,XX"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("load case 'XX' is not offered; the dialog offers: DL, LL, WX, WY, EX, EY, EV, TU, TD"),
            std::string::npos)
      << r.err;
  // The displacement view offers no steps.
  HostRun s = Exec({"--model", BasicResultsPath(), "--result", "2", "--steps", "1"});
  EXPECT_EQ(s.code, 1);
  EXPECT_NE(s.err.find("no selection dialog offered steps"), std::string::npos) << s.err;
  // Both lists go with --result only, and name something.
  EXPECT_EQ(Exec({"--model", BasicResultsPath(), "--table", "1", "--cases", "DL"}).code, 2);
  EXPECT_EQ(Exec({"--model", BasicResultsPath(), "--result", "2", "--cases", " , "}).code, 2);
}

TEST(HostSelection, EachSideOfACombinationIsNamedAsTheDialogAndTheTableLabelIt) {
  // A combination holding the time history, and the envelope, by side.
  HostRun r =
      Exec({"--model", SamplePath(), "--result", "2", "--cases", "D+0.5L+THX(max),D+0.5L+THX(min),ENVELOPE(min)"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(RowsPerCase(r.out),
            (std::map<std::string, int>{{"D+0.5L+THX(max)", 626}, {"D+0.5L+THX(min)", 626}, {"ENVELOPE(min)", 626}}));
  // Neither the bare name nor another spelling of a side is offered.
  for (const char* name : {"D+0.5L+THX", "ENVELOPEmax"}) {
    HostRun bad = Exec({"--model", SamplePath(), "--result", "2", "--cases", name});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("1.2D+0.6L+1.3EY, D+0.5L+THX(max), D+0.5L+THX(min), ENVELOPE(max), ENVELOPE(min)"),
              std::string::npos)
        << bad.err;
  }
}

// A view whose confirmed choice leaves every worksheet without rows says so
// on standard error in one line, with what to tick; a choice that shows rows
// adds no line.
TEST(HostSelection, AViewLeftEmptyByItsChoiceSaysWhatToTick) {
  const std::string offered = "(the dialog offers: WX, WY, RSX, RSY, EX, EY)";
  // The steps of the longer push, PO-X's.
  std::string steps = "--steps (the dialog offers: ";
  for (int i = 1; i <= PushoverSteps(); ++i) steps += (i > 1 ? ", " : "") + std::to_string(i);
  steps += ")";
  struct Case {
    const char* vk;
    std::vector<std::string> args;
    std::string line;  // empty: none
  } cases[] = {
      {"26", {}, "result view kind 26 shows no rows: no load case is ticked; name some with --cases " + offered},
      // The shear stiffness of the stories is a check of the static
      // earthquake cases alone.
      {"37", {"--cases", "RSX"},
       "result view kind 37 shows no rows for the load cases ticked (RSX); name others with --cases (the dialog "
       "offers: EX, EY, RSX, RSY)"},
      {"15", {}, ""},
      {"71", {}, "result view kind 71 shows no rows: no step is ticked; name some with " + steps},
      {"72", {}, "result view kind 72 shows no rows: no step is ticked; name some with " + steps},
      {"26", {"--cases", "EX"}, ""},
      {"72", {"--steps", std::to_string(PushoverSteps())}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vk);
    std::vector<std::string> args = {"--model", SamplePath(), "--result", c.vk, "--csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const HostRun r = Exec(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, c.line.empty() ? std::string() : "zyn-tb: " + c.line + "\n");
  }
}

TEST(HostSelection, StepsAreTickedByTheirValues) {
  ASSERT_TRUE(ZYN_tbLoadModule());
  CDBDoc doc;
  struct Case {
    std::string steps;
    std::vector<int> chosen;
    bool bProblem;
  };
  const Case table[] = {{"", {4}, false}, {"2, 4", {2, 4}, false}, {"3", {3}, false}, {"5", {4}, true}};
  for (const Case& c : table) {
    SCOPED_TRACE("steps '" + c.steps + "'");
    ZynHost::HostUIDriver driver("", c.steps);
    CUIDriver* pPrevious = AfxUI::GetInstalledDriver();
    AfxUI::SetDriver(&driver);
    CTBActiveNewDlg dlg;
    TB_ACTIVE_PARAM& p = dlg.m_ActiveParam;
    p.showSteps = 1;
    p.steps.defaultMode = 3;
    p.steps.lastOnly = 1;
    for (int s = 1; s <= 4; ++s) {
      p.steps.labels.Add(("S" + std::to_string(s * 10)).c_str());
      p.steps.all.Add(s);
    }
    const INT_PTR nResult = dlg.DoModal();
    AfxUI::SetDriver(pPrevious);
    driver.Finish();
    EXPECT_EQ(nResult, c.bProblem ? IDCANCEL : IDOK);
    EXPECT_EQ(std::vector<int>(p.steps.chosen.begin(), p.steps.chosen.end()), c.chosen);
    ASSERT_EQ(driver.Problems().size(), c.bProblem ? 1u : 0u);
    if (c.bProblem) {
      EXPECT_EQ(driver.Problems()[0], "step '5' is not offered; the dialog offers: 1, 2, 3, 4");
    }
  }
}

}  // namespace

// The modal view on the sample: four worksheets, the mode shapes of exactly
// the two modes named by --steps, each for every node.
TEST(HostSelection, ModeShapesFollowTheChosenModes) {
  HostRun r = Exec({"--model", SamplePath(), "--result", "10", "--steps", "1,2", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::string> captions;
  std::map<std::string, int> rowsPerMode;
  bool inShapes = false;
  for (const std::string& line : Lines(r.out, "\r\n")) {
    if (IsCaptionLine(line)) {
      captions.push_back(CaptionOf(line));
      inShapes = captions.size() == 4;
      continue;
    }
    const size_t a = line.find(','), b = line.find(',', a + 1);
    if (inShapes && a != std::string::npos && !line.empty() && std::isdigit((unsigned char)line[0]))
      ++rowsPerMode[line.substr(a + 1, b - a - 1)];
  }
  EXPECT_EQ(captions.size(), 4u);
  EXPECT_EQ(rowsPerMode, (std::map<std::string, int>{{"1", 626}, {"2", 626}}));
}
