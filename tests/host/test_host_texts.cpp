// What an engineer reads on the sample: titles, labels and cells in words
// rather than their message keys split apart, a load case named in every
// table as the selection dialog offers it, sums without a sign and exports
// with the headers the print shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "HostTestSupport.h"
#include "../support/CommandOutput.h"

// Named: the host tests may share a unit of a unity build.
namespace host_texts {

// A key's words: split at underscores, at a change to capitals and at
// digits, lower-cased ("IDS_TB_MATL_Density2" gives ... "density", "2").
std::vector<std::string> KeyWords(const std::string& key) {
  static const std::regex part("[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+");
  std::vector<std::string> words;
  for (auto it = std::sregex_iterator(key.begin(), key.end(), part); it != std::sregex_iterator(); ++it) {
    std::string w = it->str();
    for (char& c : w) c = (char)std::tolower((unsigned char)c);
    words.push_back(w);
  }
  return words;
}

// Abbreviations an engineer reads as they stand.
const std::set<std::string> kReadAsTheyStand = {"ID", "SRC", "RC", "UCS", "FEMA", "IO", "LS", "CP", "CD",
                                                "DX", "DY", "DZ", "RX", "RY", "RZ", "MX", "MY", "MZ",
                                                "FX", "FY", "FZ", "TX", "TY", "TZ", "UX", "UY", "UZ",
                                                "TH", "PO", "OK", "NG"};

// Whether the words of a text are the last words of its key (a word of
// the text may begin with the key's: "element" for "ELEM").
bool IsKeysTail(const std::string& key, const std::string& text) {
  std::vector<std::string> words;
  static const std::regex word("[A-Za-z]+|[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
    std::string w = it->str();
    for (char& c : w) c = (char)std::tolower((unsigned char)c);
    words.push_back(w);
  }
  const std::vector<std::string> kw = KeyWords(key);
  auto sameWord = [](const std::string& w, const std::string& k) {
    return w == k || (k.size() >= 3 && w.rfind(k, 0) == 0);
  };
  return !words.empty() && words.size() <= kw.size() &&
         std::equal(words.rbegin(), words.rend(), kw.rbegin(), sameWord);
}

// Whether a text is its key's words where the key names a number or a
// code: two words or more, which are the last words of the key (or begin
// with them), one of them a number after the first word or a code in
// capitals; or a word the text says twice running; or a number written
// with a leading zero.
bool IsKeySplit(const std::string& key, const std::string& text) {
  static const std::regex unit("\\s*\\([^()]*\\)$");
  const std::string t = std::regex_replace(text, unit, "");
  // A tag in words after the key's words ("ID (material)") only tells two
  // texts apart: the text is still the key's words. So does the key's
  // table code as a tag ("... entered (hecb).") or another of its words
  // after its last ("Type (hinge)").
  static const std::regex tagged("(.*\\S)\\s*\\(([a-z][a-z ]*)\\)\\.?");
  std::smatch m;
  if (std::regex_match(text, m, tagged)) {
    const std::vector<std::string> kw = KeyWords(key);
    const std::string tag = m[2].str();
    const bool bKeyWord = std::find(kw.begin(), kw.end(), tag) != kw.end();
    if ((kw.size() > 2 && tag == kw[2]) ||
        ((tag.find(' ') != std::string::npos || tag.length() >= 6 || bKeyWord) && IsKeysTail(key, m[1].str())))
      return true;
  }
  // A word run into a number or a capital ("Maximum16", "typeA"); symbols
  // of a formula ("hb0", "Mpb1") are shorter, and the stem of the names a
  // table numbers ("SlabLoad_" of "SlabLoad_1") is a name, not a label.
  static const std::regex glued("[a-z]{3}[0-9A-Z]");
  if (text.back() != '_' && std::regex_search(text, glued)) return true;
  std::vector<std::string> spaced;
  for (size_t b = 0, e; b < t.size(); b = e + 1) {
    e = t.find(' ', b);
    if (e == std::string::npos) e = t.size();
    if (e > b) spaced.push_back(t.substr(b, e - b));
  }
  auto lower = [](std::string w) {
    for (char& c : w) c = (char)std::tolower((unsigned char)c);
    return w;
  };
  for (size_t i = 1; i < spaced.size(); ++i) {
    // A word said twice running, whatever its case ("Wall wall column").
    if (lower(spaced[i]) == lower(spaced[i - 1]) && std::isalpha((unsigned char)spaced[i][0])) return true;
    if (spaced[i].size() > 1 && spaced[i][0] == '0' && std::all_of(spaced[i].begin(), spaced[i].end(), ::isdigit))
      return true;
  }
  if (spaced.size() < 2) return false;
  if (!IsKeysTail(key, t)) return false;
  for (size_t i = 0; i < spaced.size(); ++i) {
    const std::string& w = spaced[i];
    const bool bNumber = i > 0 && std::all_of(w.begin(), w.end(), ::isdigit);
    const bool bCode = w.size() >= 2 && std::all_of(w.begin(), w.end(), ::isupper) && !kReadAsTheyStand.count(w);
    if (bNumber || bCode) return true;
  }
  return false;
}

TEST(HostTexts, TheRuleFindsKeysSplitIntoWords) {
  struct Case {
    const char* key;
    const char* text;
    bool bSplit;
  } cases[] = {
      {"IDS_TB_MATL_Density2", "Density 2 (kN/m^3)", true},
      {"IDS_TB_STATUS_MINUS2", "Status minus 2", true},
      {"IDS_TB_PHGE_ELEM_TYPE_BC", "Element type BC", true},
      {"IDS_TB_POSTDISP_KU123", "KU 123", true},
      {"IDS_TB_POSTDISP_YieldShearStrength_DISC1", "Yield shear strength disc 1", true},
      {"IDS_TB_POSTDISP_OTM_05Ratio", "Overturning moment 05 ratio", true},
      {"IDS_TB_POSTDISP_OTM_Wall2_Ratio_Ratio", "Overturning moment wall 2 ratio ratio", true},
      {"IDS_TB_MATL_Density2", "SRC concrete unit weight", false},
      {"IDS_TB_POSTDISP_DX", "DX", false},
      {"IDS_TB_AWOP_Direction1", "Direction of opening 1", false},
      {"IDS_TB_SKEW_3Points", "3 points", false},
      {"IDS_TB_POSTDISP_Story_Drift", "Story drift (m)", false},
      {"IDS_TB_MATL_ID", "ID (material)", true},
      {"IDS_TB_SKEW_P1_X", "P1 X (local axis)", true},
      {"IDS_TB_RIGD_Type", "Type (rigid link)", true},
      {"IDS_TB_MATL_ID", "Material ID", false},
      {"IDS_TB_POSTDGN_SHEAR_STRESS_CENTER_fv", "fv at the web centre", false},
      {"IDS_TB_POSTDISP_Level_Order", "Level (order)", false},
      {"IDS_TB_PHGE_PROP_PropName", "Property property name", true},
      {"IDS_TB_NL_WALL_WC", "Wall wall column", true},
      {"IDS_TB_HINGE_TYPE", "Type (hinge)", true},
      {"IDS_TB_HECB__has_not_been_entered_", "A required value has not been entered (hecb).", true},
      {"IDS_TB_HECB__has_not_been_entered_", "a value is needed for the wall hinge.", false},
      {"IDS_TB_max_", "Maximum16", true},
      {"IDS_TB_WALLTYPE_InputType", "Input typeA", true},
      {"IDS_TB_POSTDGN_NEW_Joint_Section_FORM", "Vj limit = 0.3 fc bj hj, hb0", false},
      {"IDS_TB_STATUS_PLUS", "State (positive)", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsKeySplit(c.key, c.text), c.bSplit) << c.key << " " << c.text;
}

// Every text the module's sources name by its key, the model tables' and
// the dialogs' among them: none is its key split into words.
TEST(HostTexts, NoTextTheSourcesNameIsAKeySplitIntoWords) {
  namespace fs = std::filesystem;
  static const std::regex keyRe("\"(IDS_[A-Za-z0-9_]+)\"");
  std::set<std::string> keys;
  for (const char* dir : {"framework", "views", "tables", "dialogs", "host"})
    for (const auto& e : fs::recursive_directory_iterator(fs::path(ZYN_SOURCE_DIR) / dir)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(e.path());
      const std::string src((std::istreambuf_iterator<char>(in)), {});
      for (auto it = std::sregex_iterator(src.begin(), src.end(), keyRe); it != std::sregex_iterator(); ++it)
        keys.insert((*it)[1].str());
    }
  EXPECT_GT(keys.size(), 1000u);
  for (const std::string& key : keys)
    if (CMsgDll::HasText(key.c_str())) {
      const std::string text = CMsgDll::pfuncLoadStr(key.c_str(), 0);
      EXPECT_FALSE(IsKeySplit(key, text)) << "\"" << text << "\" (" << key << ")";
    }
}

// Every text of a run's output: captions and CSV fields.
std::vector<std::string> ShownTexts(const HostRun& run) {
  std::vector<std::string> texts;
  for (const CsvSheet& s : CsvSheets(run.out)) {
    texts.push_back(s.caption);
    for (const auto& row : s.rows) texts.insert(texts.end(), row.begin(), row.end());
  }
  return texts;
}

std::vector<std::string> FirstFields(const std::string& listing) {
  std::vector<std::string> kinds;
  for (const std::string& l : Lines(listing))
    if (!l.empty()) kinds.push_back(l.substr(0, l.find('\t')));
  return kinds;
}

// Whether a shown text begins with a label (a message text) run into a
// number or a capital ("Maximum16").
bool IsGluedLabel(const std::string& shown, const std::map<std::string, std::vector<std::string>>& keysByText) {
  for (size_t i = 3; i < shown.size(); ++i)
    if (std::islower((unsigned char)shown[i - 1]) &&
        (std::isdigit((unsigned char)shown[i]) || std::isupper((unsigned char)shown[i])) &&
        keysByText.count(shown.substr(0, i)))
      return true;
  return false;
}

// Whether a column title names a quantity with a unit (a time, a
// deformation, a force, a stiffness, a hinge's point, a coordinate, a
// rotation, a level, a wall hinge's strength or modulus) without giving it.
bool LacksUnit(const std::string& title) {
  static const std::regex quantity(
      "(.* )?[Tt]ime|Time of [^()]*|Deformation|Force|Plastic deformation|Plastic part of the deformation|"
      "Initial stiffness|[PD][1-3]|Rotation about [XYZ]|Point [1-3] [XYZ]|Level|(Story centre )?[XY]-coordinate|"
      "fck|ftk|G[12]|Wall shear stress [12]|Wall (vertical|horizontal) (FY|E|A)");
  return std::regex_match(title, quantity);
}

TEST(HostTexts, TheRulesFindGluedLabelsAndQuantitiesWithoutUnits) {
  std::map<std::string, std::vector<std::string>> keysByText;
  for (const auto& [key, text] : CMsgDll::GetAllTexts()) keysByText[text].push_back(key);
  const std::string maximum = Text("IDS_TB_max_");
  EXPECT_TRUE(IsGluedLabel(maximum + "16", keysByText));
  EXPECT_FALSE(IsGluedLabel(maximum + " (S16)", keysByText));
  EXPECT_FALSE(IsGluedLabel("Box400", keysByText));
  for (const char* t : {"Time", "Time of the extreme", "First yield time", "Deformation", "P2", "Rotation about X",
                        "Point 1 Z", "Level", "X-coordinate", "fck", "G1", "Wall vertical FY"})
    EXPECT_TRUE(LacksUnit(t)) << t;
  for (const char* t : {"Time (s)", "Time of the extreme (s)", "Deformation (rad)", "D/D1", "Story drift angle",
                        "Force (kN*m)", "Time history", "Level (m)", "Wall shear strain 1"})
    EXPECT_FALSE(LacksUnit(t)) << t;
}

// Every property worksheet and result view of the sample, and the general
// links' table: no text shown is a key split into words or a label run
// into a number, no cell reads "-0.000", and every title of a quantity
// gives its unit. The views are dealt out over kViewTextParts parts, one
// case each, so that the test run gives each part a process of its own
// (tests/host/CMakeLists.txt): part p checks every result view listed at a
// position p modulo the parts, part 0 also the property and model tables.
constexpr int kViewTextParts = 3;
class HostViewTexts : public ::testing::TestWithParam<int> {};

TEST_P(HostViewTexts, NoViewShowsAKeySplitIntoWords) {
  const int nPart = GetParam();
  std::map<std::string, std::vector<std::string>> keysByText;
  for (const auto& [key, text] : CMsgDll::GetAllTexts()) keysByText[text].push_back(key);
  static const std::regex unit("\\s*\\([^()]*\\)$");
  std::set<std::string> seen, titles;
  auto check = [&](const std::vector<std::string>& args) {
    const HostRun run = Exec(args);
    for (const std::string& shown : ShownTexts(run)) {
      if (!seen.insert(shown).second) continue;
      EXPECT_FALSE(IsGluedLabel(shown, keysByText)) << "\"" << shown << "\" in " << args[3];
      // A value that rounds to zero has no sign.
      static const std::regex negativeZero("-0(\\.0+)?(e[-+][0-9]+)?");
      EXPECT_FALSE(std::regex_match(shown, negativeZero)) << shown << " in " << args[3];
      for (const std::string& t : {shown, std::regex_replace(shown, unit, "")}) {
        const auto it = keysByText.find(t);
        if (it == keysByText.end()) continue;
        for (const std::string& key : it->second)
          EXPECT_FALSE(IsKeySplit(key, t)) << "\"" << t << "\" (" << key << ") in " << args[3];
      }
    }
    // The header rows: a result grid's two at most.
    for (const CsvSheet& sheet : CsvSheets(run.out))
      for (size_t r = 0; r < std::min<size_t>(2, sheet.rows.size()); ++r)
        for (const std::string& title : sheet.rows[r])
          if (titles.insert(title).second) EXPECT_FALSE(LacksUnit(title)) << "\"" << title << "\" in " << args[3];
  };
  if (nPart == 0) {
    for (const char* k : {"1", "2", "3"}) check({"--model", SamplePath(), "--property", k, "--csv"});
    // The general links, and the wall hinge properties of both analyses.
    for (const char* k : {"9", "131", "135"}) check({"--model", SamplePath(), "--table", k, "--csv"});
  }
  const std::vector<std::string> results = FirstFields(Exec({"--list-results"}).out);
  ASSERT_GE(results.size(), (size_t)kViewTextParts);
  for (size_t i = (size_t)nPart; i < results.size(); i += kViewTextParts)
    check({"--model", SamplePath(), "--result", results[i], "--csv"});
  EXPECT_GT(seen.size(), 1000u);
}
INSTANTIATE_TEST_SUITE_P(Parts, HostViewTexts, ::testing::Range(0, kViewTextParts));

// The load cases a view's dialog offers, as its refusal of a name lists them.
std::vector<std::string> Offered(const std::string& vk) {
  const HostRun run = Exec({"--model", SamplePath(), "--result", vk, "--cases", "?", "--csv"});
  const std::string tag = "the dialog offers: ";
  const size_t at = run.err.find(tag);
  if (at == std::string::npos) return {};
  std::vector<std::string> labels;
  const std::string list = run.err.substr(at + tag.size(), run.err.find('\n', at) - at - tag.size());
  for (size_t b = 0, e; b < list.size(); b = e + 2) {
    e = list.find(", ", b);
    if (e == std::string::npos) e = list.size();
    labels.push_back(list.substr(b, e - b));
  }
  return labels;
}

// A table's load-case cells read as the dialog labels the entries that
// chose them: time histories (linear and nonlinear, their average) and the
// pushover cases, in the table, its workbook rows and its print.
TEST(HostTexts, ACaseReadsAsTheDialogOffersIt) {
  struct Case {
    const char* vk;
    const char* cases;  // ticked; empty: the dialog's defaults
    const char* label;  // a label the table must show
  } cases[] = {
      {"16", "", "THX (TH max)"},
      {"17", "", "NTHX (TH max)"},
      {"22", "", "NTHX (TH max)"},
      {"16", "THX (TH all)", "THX (TH all)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vk);
    const std::vector<std::string> offered = Offered(c.vk);
    ASSERT_FALSE(offered.empty());
    EXPECT_NE(std::find(offered.begin(), offered.end(), c.label), offered.end()) << c.label;
    std::vector<std::string> args = {"--model", SamplePath(), "--result", c.vk, "--csv"};
    if (*c.cases) args.insert(args.end(), {"--cases", c.cases});
    const HostRun run = Exec(args);
    ASSERT_EQ(run.code, 0) << run.err;
    bool bShown = false;
    for (const CsvSheet& s : CsvSheets(run.out)) {
      if (s.rows.empty()) continue;
      const auto& header = s.rows[0];
      const auto col = std::find(header.begin(), header.end(), Text("IDS_TB_POSTDISP_Load_Case"));
      if (col == header.end()) continue;
      const size_t j = col - header.begin();
      for (size_t r = 1; r < s.rows.size(); ++r) {
        if (j >= s.rows[r].size() || s.rows[r][j].empty()) continue;
        EXPECT_NE(std::find(offered.begin(), offered.end(), s.rows[r][j]), offered.end()) << s.rows[r][j];
        bShown = bShown || s.rows[r][j] == c.label;
      }
    }
    EXPECT_TRUE(bShown) << c.label;
  }
}

// What the host says beside a view: a load case no dialog offers is
// refused once, however many worksheets ask; a view that no choice of
// cases can fill says why; a worksheet's label with a comma is one CSV
// field.
TEST(HostTexts, ARefusalIsSaidOnceAnEmptyViewSaysWhyAndALabelIsOneField) {
  const HostRun refused = Exec({"--model", SamplePath(), "--result", "56", "--cases", "?", "--csv"});
  EXPECT_EQ(refused.code, 1);
  size_t nRefusals = 0;
  for (size_t at = refused.err.find("'?' is not offered"); at != std::string::npos;
       at = refused.err.find("'?' is not offered", at + 1))
    ++nRefusals;
  EXPECT_EQ(nRefusals, 1u) << refused.err;

  // No beam hinge of the sample has an axial component.
  const HostRun empty = Exec({"--model", SamplePath(), "--result-index", "107", "--csv"});
  ASSERT_EQ(empty.code, 0) << empty.err;
  EXPECT_EQ(Lines(empty.err).size(), 1u) << empty.err;
  CString why;
  why.Format(CMsgDll::LoadStr("IDS_TB_HINGE_NO_COMPONENT"), Text("IDS_TB_Dx").c_str());
  EXPECT_NE(empty.err.find(why.str()), std::string::npos) << empty.err;
  EXPECT_EQ(empty.err.find("--cases"), std::string::npos) << empty.err;

  const std::string label = Text("IDS_TB_POSTVIEW_Frame_Member_Force_Beam");
  ASSERT_NE(label.find(','), std::string::npos);
  const HostRun beams = Exec({"--model", SamplePath(), "--result-index", "67", "--csv"});
  ASSERT_EQ(beams.code, 0) << beams.err;
  const std::vector<std::string> lines = Lines(beams.out, "\r\n");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "\"# " + label + "\"");
  EXPECT_EQ(CsvFields(lines[0]), (std::vector<std::string>{"# " + label}));
}

// A worksheet opened alone by its result index shows the rows it shows
// beside its first worksheet in its view: the nonlinear histories' drifts
// and shears at 90 degrees to the loading.
TEST(HostTexts, AnIndexShowsTheRowsItsViewShows) {
  for (const auto& [index, view] : {std::pair<const char*, const char*>{"23", "17"}, {"34", "22"}}) {
    SCOPED_TRACE(index);
    const HostRun alone = Exec({"--model", SamplePath(), "--result-index", index, "--csv"});
    const HostRun inView = Exec({"--model", SamplePath(), "--result", view, "--csv"});
    ASSERT_EQ(alone.code, 0) << alone.err;
    ASSERT_EQ(inView.code, 0) << inView.err;
    EXPECT_EQ(alone.err, "");
    const std::vector<CsvSheet> a = CsvSheets(alone.out), v = CsvSheets(inView.out);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(a[0].caption, Text("IDS_TB_RESULTVIEW_LOAD_DIR_90"));
    EXPECT_EQ(v[1].caption, a[0].caption);
    EXPECT_GT(a[0].rows.size(), 50u);
    EXPECT_EQ(a[0].rows, v[1].rows);
  }
}

// The reactions' summation rows of the sample: a sum that rounds to nothing
// reads "0.000", never "-0.000".
TEST(HostTexts, SumsThatRoundToNothingHaveNoSign) {
  const HostRun run = Exec({"--model", SamplePath(), "--result", "3", "--csv"});
  ASSERT_EQ(run.code, 0) << run.err;
  static const std::regex negativeZero("-0(\\.0+)?");
  int nSumRows = 0, nZeros = 0;
  for (const CsvSheet& s : CsvSheets(run.out))
    for (const auto& row : s.rows) {
      // Summation rows name no node.
      if (row.size() < 3 || !row[0].empty() || row[1].empty()) continue;
      ++nSumRows;
      for (const std::string& f : row) {
        EXPECT_FALSE(std::regex_match(f, negativeZero)) << row[1];
        nZeros += f == "0.000";
      }
    }
  EXPECT_GT(nSumRows, 0);
  EXPECT_GT(nZeros, 0);
}

// The sample's performance results hide the moment and shear level columns
// (its single-level setting), the first columns of those items' titles in
// header row 2: the CSV and the workbook still show the titles, as the
// print does. The one level shown is the member's, under its own title.
TEST(HostTexts, ExportsKeepATitleWhoseFirstColumnIsHidden) {
  const std::string moment = Text("IDS_TB_POSTDGN_PERFORM_RESULT_ITEM_MOMENT");
  const std::string shear = Text("IDS_TB_POSTDGN_PERFORM_RESULT_ITEM_SHEAR");
  const HostRun csv = Exec({"--model", SamplePath(), "--result", "98", "--csv"});
  ASSERT_EQ(csv.code, 0) << csv.err;
  const std::vector<CsvSheet> sheets = CsvSheets(csv.out);
  ASSERT_FALSE(sheets.empty());
  ASSERT_GT(sheets[0].rows.size(), 2u);
  const auto& row2 = sheets[0].rows[1];
  EXPECT_EQ(std::count(row2.begin(), row2.end(), moment), 3) << csv.out.substr(0, 400);
  EXPECT_EQ(std::count(row2.begin(), row2.end(), shear), 3);
  // The member's level, its worst item's, heads a column of its own, not
  // the axial group; the forces and resistances give their units.
  ASSERT_GT(sheets[0].rows.size(), 3u);
  const auto& row3 = sheets[0].rows[2];
  ASSERT_GT(row2.size(), 9u);
  EXPECT_EQ(row2[2], Text("IDS_TB_POSTDGN_PERFORM_RESULT_MEMBER_LEVEL"));
  EXPECT_EQ(row2[3], Text("IDS_TB_POSTDGN_PERFORM_RESULT_ITEM_AXIAL"));
  EXPECT_EQ(std::vector<std::string>(row3.begin() + 3, row3.begin() + 10),
            (std::vector<std::string>{"N (kN)", "Nr (kN)", "Ratio", "M (kN*m)", "Mr (kN*m)", "Ratio", "V (kN)"}));
  ScratchDir scratch;
  const std::filesystem::path xlsx = scratch.path / "perform.xlsx";
  const HostRun x = Exec({"--model", SamplePath(), "--result", "98", "--xlsx", xlsx.string()});
  ASSERT_EQ(x.code, 0) << x.err;
  const std::string row = CommandOutput(
      "/usr/bin/python3 -c \"import sys, openpyxl; "
      "print('|'.join(str(c.value) for c in openpyxl.load_workbook(sys.argv[1]).worksheets[0][2]))\" " +
      xlsx.string());
  EXPECT_NE(row.find(moment), std::string::npos) << row;
  EXPECT_NE(row.find(shear), std::string::npos) << row;
}

}  // namespace host_texts
