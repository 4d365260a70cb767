// The message-text service and the compiled message table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "CMsgDll.h"

namespace {

// The printf conversions of a text, in order ("%%" is not one).
std::vector<std::string> Conversions(const std::string& text) {
  // The groups are precision, length and conversion letter. Compiled once, because it is used for
  // every text in the table. A blank counts as a flag, so prose such as "5% done" is read as a
  // conversion d, while "(%)" is not one.
  static const std::regex conv(R"(%[-+ #0]*[0-9*]*(\.[0-9*]+)?(hh|h|ll|l|L|z|j|t)?([diouxXeEfFgGaAcspn%]))");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), conv); it != std::sregex_iterator(); ++it) {
    // Just the letter is kept, so "%5.1f" gives "f" and "%ld" and "%d" both give "d". Since "%%"
    // is matched as a whole, its second sign cannot start another conversion. A width given as "*"
    // is not listed, though it takes an argument of its own.
    std::string c = (*it)[3].str();
    if (c != "%") out.push_back(c);
  }
  return out;
}

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char holds for bytes above 127 where
  // char is signed; hence the cast.
  for (char& c : s) c = (char)std::tolower((unsigned char)c);
  return s;
}

}  // namespace

TEST(CMsgDll, TheCompiledTableIsHealthy) {
  // The message part is evaluated just when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(CMsgDll::GetTableProblems().empty()) << CMsgDll::GetTableProblems().front();
  // An empty or cut-off table would let the loops below pass without checking much.
  EXPECT_GT(CMsgDll::GetAllTexts().size(), 1000u);
  // Every key has a text of its own, also when case is ignored; only the
  // texts the module needs equal are shared.
  // Titles of two tables (local axes and general links; elastic and general
  // links; the hinge tables of the time history and of every analysis) that
  // give the same quantity, the choices of several lists that mean the same
  // (yes, no, left, right, J-end), and a worksheet's tab
  // beside the load case it fills may read alike, and so may the automatic
  // mark a wall-on-beam cell shows and the general one. The performance
  // results name their earthquake levels and the stability item as the
  // performance-level parameters and the steel design's stability check do.
  const std::set<std::set<std::string>> allowedEqual = {{"IDS_TB_PREVIEW_Lnld", "IDS_TB_PREVIEW_Line_Load"},
                                                        {"IDS_TB_AUTO", "IDS_TB_BWLD_AUTO"},
                                                        {"IDS_TB_NLTH_PLASTIC_DEFORMATION", "IDS_TB_PLASTIC_DEFORMATION"},
                                                        {"IDS_TB_PHGE_PROP_Yes", "IDS_TB_YES"},
                                                        {"IDS_TB_LNLD_No", "IDS_TB_NO", "IDS_TB_PHGE_PROP_No"},
                                                        {"IDS_TB_OFFS_Left", "IDS_TB_SRLS_Left"},
                                                        {"IDS_TB_OFFS_Right", "IDS_TB_SRLS_Right"},
                                                        {"IDS_TB_IEHE_PROP_JEnd", "IDS_TB_PHGE_PROP_JEnd"},
                                                        {"IDS_TB_NLNK_P1_X", "IDS_TB_SKEW_P1_X"},
                                                        {"IDS_TB_NLNK_P1_Y", "IDS_TB_SKEW_P1_Y"},
                                                        {"IDS_TB_NLNK_P1_Z", "IDS_TB_SKEW_P1_Z"},
                                                        {"IDS_TB_NLNK_P2_X", "IDS_TB_SKEW_P2_X"},
                                                        {"IDS_TB_NLNK_P2_Y", "IDS_TB_SKEW_P2_Y"},
                                                        {"IDS_TB_NLNK_P2_Z", "IDS_TB_SKEW_P2_Z"},
                                                        {"IDS_TB_NLNK_V1_X", "IDS_TB_SKEW_V1_X"},
                                                        {"IDS_TB_NLNK_V1_Y", "IDS_TB_SKEW_V1_Y"},
                                                        {"IDS_TB_NLNK_V1_Z", "IDS_TB_SKEW_V1_Z"},
                                                        {"IDS_TB_NLNK_V2_X", "IDS_TB_SKEW_V2_X"},
                                                        {"IDS_TB_NLNK_V2_Y", "IDS_TB_SKEW_V2_Y"},
                                                        {"IDS_TB_NLNK_V2_Z", "IDS_TB_SKEW_V2_Z"},
                                                        {"IDS_TB_NLNK_Angle_X", "IDS_TB_SKEW_Angle_X"},
                                                        {"IDS_TB_NLNK_Angle_Y", "IDS_TB_SKEW_Angle_Y"},
                                                        {"IDS_TB_NLNK_Angle_Z", "IDS_TB_SKEW_Angle_Z"},
                                                        {"IDS_TB_ELNK_BAng", "IDS_TB_NLNK_BAngle"},
                                                        {"IDS_TB_ELNK_Point1", "IDS_TB_NLNK_Point1"},
                                                        {"IDS_TB_ELNK_Point2", "IDS_TB_NLNK_Point2"},
                                                        {"IDS_TB_ELNK_Type", "IDS_TB_NLNK_Type"},
                                                        {"IDB_TB_PREVIEW_Sprs", "IDS_DB_Earth_Pressure"},
                                                        {"IDB_TB_PREVIEW_Wprs", "IDS_DB_Water_Pressure"},
                                                        {"IDS_TB_MPFF_FREQ", "IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_FREQUENT"},
                                                        {"IDS_TB_MPFF_MIDD", "IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_MID"},
                                                        {"IDS_TB_MPFF_SCAR", "IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_SCARCE"},
                                                        {"IDS_TB_POSTDGN_ONJUNGSUNG", "IDS_TB_POSTDGN_PERFORM_RESULT_ITEM_STABILITY"}};
  // A result column reads as the model's column of the same quantity
  // ("DX", "Node", "Load case"), and a result worksheet's caption or a
  // section position as the column it shows ("Story drift", "Top"), so
  // these result texts may share their text with one another and with one
  // key of the model tables; tables find their columns by id.
  const std::set<std::string> resultTexts = {
      "IDS_TB_POSTDISP_Angle",      "IDS_TB_POSTDISP_Axial_i",    "IDS_TB_POSTDISP_Axial_j",
      "IDS_TB_POSTDISP_Beam",       "IDS_TB_POSTDISP_Column",     "IDS_TB_POSTDISP_DX",
      "IDS_TB_POSTDISP_DY",         "IDS_TB_POSTDISP_DZ",         "IDS_TB_POSTDISP_Elem",
      "IDS_TB_POSTDISP_Error",      "IDS_TB_POSTDISP_Frame",      "IDS_TB_POSTDISP_Fx",
      "IDS_TB_POSTDISP_Fy",         "IDS_TB_POSTDISP_Fz",         "IDS_TB_POSTDISP_GENERAL",
      "IDS_TB_POSTDISP_Height",     "IDS_TB_POSTDISP_Level",      "IDS_TB_POSTDISP_Load",
      "IDS_TB_POSTDISP_Load_Case",  "IDS_TB_POSTDISP_MY",         "IDS_TB_POSTDISP_MZ",
      "IDS_TB_POSTDISP_Memb",       "IDS_TB_POSTDISP_Moment_y_i", "IDS_TB_POSTDISP_Moment_y_j",
      "IDS_TB_POSTDISP_Moment_z_i", "IDS_TB_POSTDISP_Moment_z_j", "IDS_TB_POSTDISP_Mx",
      "IDS_TB_POSTDISP_No_",        "IDS_TB_POSTDISP_Node",       "IDS_TB_POSTDISP_Shear_y_i",
      "IDS_TB_POSTDISP_Shear_y_j",  "IDS_TB_POSTDISP_Shear_z_i",  "IDS_TB_POSTDISP_Shear_z_j",
      "IDS_TB_POSTDISP_Slab",       "IDS_TB_POSTDISP_Story",      "IDS_TB_POSTDISP_StoryShearForce",
      "IDS_TB_POSTDISP_StoryWeight", "IDS_TB_POSTDISP_Sum",       "IDS_TB_POSTDISP_Time",
      "IDS_TB_POSTDISP_Torsion_i",  "IDS_TB_POSTDISP_Torsion_j",  "IDS_TB_POSTDISP_Type",
      "IDS_TB_POSTDISP_Value",      "IDS_TB_POSTDISP_Wall",       "IDS_TB_POSTDISP_X",
      "IDS_TB_POSTDISP_X_Coord",    "IDS_TB_POSTDISP_Y",          "IDS_TB_POSTDISP_Y_Coord",
      "IDS_TB_POST_DIRECTION",      "IDS_TB_POSTDGN_NEW_Rs",      "IDS_TB_POSTDGN_NEW_X",
      "IDS_TB_POSTDGN_NEW_Q",       "IDS_TB_POSTDGN_NEW_Vy",      "IDS_TB_POSTDGN_NEW_Vz",
      "IDS_TB_POSTDISP_Bot",
      "IDS_TB_POSTVIEW_Bottom",
      "IDS_TB_POSTDISP_Top",
      "IDS_TB_POSTVIEW_Top",
      "IDS_TB_POSTVIEW_Deformation",
      "IDS_TB_POSTVIEW_Displacement",
      "IDS_TB_POSTVIEW_Mode",
      "IDS_TB_POSTDISP_Mode",
      "IDS_TB_POSTDISP_TENSONLY",
      "IDS_TB_POSTDISP_My",
      "IDS_TB_POSTDISP_Mz",
      "IDS_TB_POSTDISP_OK",
      "IDS_TB_SSFC_REMARK_OK",
      "IDS_TB_POSTDISP_NG",
      "IDS_TB_POSTDISP_RX",
      "IDS_TB_POSTDISP_RY",
      "IDS_TB_POSTDISP_RZ",
      "IDS_TB_POSTDISP_STC_Story_Height",
      "IDS_TB_POSTDISP_Story_Height",
      "IDS_TB_POSTDISP_Story_Drift",
      "IDS_TB_RESULTVIEW_Story_Drift",
      "IDS_TB_POSTDISP_STORY_WEIGHT",
      "IDS_TB_RESULTVIEW_Story_Weight",
      "IDS_TB_POSTDISP_StoryDisplacement",
      "IDS_TB_RESULTVIEW_Story_Displacement",
      "IDS_TB_POSTDISP_Story_Drift_Ang",
      "IDS_TB_POSTDISP_Story_Drift_Angle_Theta",
      "IDS_TB_RESULTVIEW_Story_Drift_Angle",
      "IDS_TB_POSTDISP_LOAD_X",
      "IDS_TB_POSTDISP_LOAD_Y",
      "IDS_TB_POSTDISP_LOAD_Z",
      "IDS_TB_RESULTVIEW_Load_X_",
      "IDS_TB_RESULTVIEW_Load_Y_",
      "IDS_TB_RESULTVIEW_Load_Z_"};
  // Catches a misspelled or removed key in the list above, which would otherwise excuse nothing
  // and go unnoticed.
  for (const std::string& key : resultTexts) EXPECT_TRUE(CMsgDll::HasText(key.c_str())) << key;
  // Groups the keys by their text in lower case. The keys form a sorted set, so a group compares
  // equal to an entry of allowedEqual in whatever order that was written.
  std::map<std::string, std::set<std::string>> byText;
  for (const auto& [key, text] : CMsgDll::GetAllTexts()) {
    EXPECT_FALSE(text.empty()) << key;
    // rfind with position 0 tests the start of the key without searching further.
    EXPECT_TRUE(key.rfind("IDS_", 0) == 0 || key.rfind("IDB_", 0) == 0) << key;
    byText[Lower(text)].insert(key);
  }
  for (const auto& [text, keys] : byText) {
    // An exception has to match the whole group. If a third key took the text of an allowed pair,
    // the set would no longer be found there and the count below would judge it.
    if (keys.size() < 2 || allowedEqual.count(keys)) continue;
    // Beside its result texts, a text belongs to one key.
    const auto others =
        std::count_if(keys.begin(), keys.end(), [&](const std::string& k) { return !resultTexts.count(k); });
    // Two result texts and one model key give 1 and pass; one result text and two model keys give
    // 2 and fail. A group made up of result texts alone gives 0.
    EXPECT_LE(others, 1) << "shared text \"" << text << "\"";
  }
}

TEST(CMsgDll, FormatTextsCarryExactlyTheConversionsTheirCallersPass) {
  // Lists the argument types in the order the callers pass them. Nothing checks variable arguments
  // when the program is compiled, and a text with one "%s" too many would read an argument that is
  // not there. A new format text needs its entry here, or the second loop reports it.
  const std::map<std::string, std::vector<std::string>> formats = {
      {"IDS_TB_LNLD_Value_range_s", {"s", "s"}},
      {"IDS_TB_SBLA_Exist_Number", {"d"}},
      {"IDS_TB_MembExist_Number", {"d"}},
      {"IDS_TB_POSTDGN_SCWB_RESULT_TABLE_MSG1_ALLOW_RATIO", {"g"}},
      {"IDS_TB_POSTVIEW_STOR_TIC_BeforeMsg1", {"s"}},
      {"IDS_TB_POSTVIEW_STOR_TIC_BeforeMsg2", {"g", "g", "g", "s"}},
      {"IDS_TB_RIGD_Number_of_slave_point_not_exist_", {"s"}},
      {"IDS_TB_AWOP_NEGATIVE_COUNT", {"d"}},
      {"IDS_TB_FRSF_UNKNOWN_MEMB", {"d"}},
      {"IDS_TB_PART_UNKNOWN", {"d"}},
      {"IDS_TB_PASTE_ROW", {"d", "s"}},
      {"IDS_TB_PASTE_KEY_USED", {"u"}},
      {"IDS_TB_PASTE_REFUSED", {"s"}},
      {"IDS_TB_PASTE_ALL_REFUSED", {"s"}},
      {"IDS_TB_DELETE_REFUSED", {"s"}},
      {"IDS_TB_STORY_UNKNOWN", {"s"}},
      {"IDS_TB_EXCEL_EXPORT_FAILED", {"s"}},
      {"IDS_TB_NODE_UNKNOWN", {"s"}},
      {"IDS_TB_MEMBER_UNKNOWN", {"s"}},
      {"IDS_TB_CHOICE_UNKNOWN", {"s", "s"}},
      {"IDS_TB_FLAG_INVALID", {"s", "s", "d"}},
      {"IDS_TB_MEMBER_HAS_RECORD", {"s"}},
      {"IDS_TB_FLAG_DIGITS", {"s", "s"}},
      {"IDS_TB_NODE_LIST_MALFORMED", {"s", "s"}},
      {"IDS_TB_CGLP_LINK_UNKNOWN", {"s", "s"}},
      {"IDS_TB_NLNK_POINT_ZERO", {"s", "s"}},
      {"IDS_TB_CIVIL_CASE_MISSING", {"s"}},
      {"IDS_TB_CIVIL_MEMBER_HAS_LOAD", {"s"}},
      {"IDS_TB_STLD_UNKNOWN", {"s", "s"}},
      {"IDS_TB_NODE_HAS_MASS", {"s"}},
      {"IDS_TB_PMEMB_UNKNOWN", {"d"}},
      {"IDS_TB_TWIN_DELETE_REFUSED", {"s"}},
      {"IDS_TB_STMP_CASE_HAS_ONE", {"s"}},
      {"IDS_TB_NLNK_UNKNOWN", {"s"}},
      {"IDS_TB_NOT_A_NUMBER", {"s", "s"}},
      {"IDS_TB_SDIR_PART_UNKNOWN", {"s"}},
      {"IDS_TB_SDIR_MEMBER_NO_PART", {"s"}},
      {"IDS_TB_SDIR_MEMBER_DIVIDED", {"s"}},
      {"IDS_TB_SDIR_PART_HAS_DIRECTION", {"s"}},
      {"IDS_TB_SDIR_PMEMB_PARTS", {"s"}},
      {"IDS_TB_MPFF_LEVEL_UNKNOWN", {"s", "s"}},
      {"IDS_TB_HINGE_NO_COMPONENT", {"s"}},
      {"IDS_TB_POSTDGN_PERFORM_RESULT_BEYOND", {"s", "s", "s"}},
      {"IDS_TB_POSTDGN_PERFORM_RESULT_BEYOND_ALL", {"s", "s"}},
      {"IDS_TB_POSTVIEW_CASE_STOPPED", {"s", "s"}},
  };
  for (const auto& [key, conv] : formats) {
    // Checked first because an unknown key comes back as its own name, which has no conversions
    // and would give a misleading message.
    ASSERT_TRUE(CMsgDll::HasText(key.c_str())) << key;
    EXPECT_EQ(Conversions(CMsgDll::pfuncLoadStr(key.c_str(), 0)), conv) << key;
  }
  // Every other text is shown as it is or passed as an argument: a stray
  // conversion there would be a fault waiting for a Format call.
  for (const auto& [key, text] : CMsgDll::GetAllTexts()) {
    if (!formats.count(key)) {
      // Names both key and text, so the offending sign can be seen in the failure itself.
      EXPECT_TRUE(Conversions(text).empty()) << key << ": " << text;
    }
  }
}

TEST(CMsgDll, TextsTheModuleComparesOrShowsLiterally) {
  // Each choice ends in a line break, the last one included; the comparison is exact, so a dropped
  // final break fails.
  EXPECT_STREQ(CMsgDll::pfuncLoadStr("IDS_TB_COMMONWND_YESNO", 0), "Yes\nNo\n");
  EXPECT_STREQ(CMsgDll::pfuncLoadStr("IDS_TB_LNLD_No", 0), "No");
  // One word for a failed check in every view.
  EXPECT_STREQ(CMsgDll::pfuncLoadStr("IDS_TB_RESULTVIEW_NG", 0), "NG");
  EXPECT_STREQ(CMsgDll::pfuncLoadStr("IDS_TB_POSTDISP_NG", 0), "NG");
  EXPECT_STREQ(CMsgDll::pfuncLoadStr("IDS_GRAPH_FONT_TAHOMA", 0), "Tahoma");
  CString face = CMsgDll::pfuncLoadStr("IDB_TB_PREVIEW_ARIAL", 0);
  EXPECT_FALSE(face.IsEmpty());
  // A LOGFONT face name holds 32 characters including the closing null, so 31 is the longest name
  // that fits.
  EXPECT_LE(face.GetLength(), 31);
  // Compares the characters, not the pointers; the two calls may well return different buffers.
  EXPECT_STREQ(CMsgDll::pfuncLoadStr("IDS_TB_PREVIEW_Lnld", 0), CMsgDll::pfuncLoadStr("IDS_TB_PREVIEW_Line_Load", 0));
}

TEST(CMsgDll, UnknownKeysComeBackAsThemselvesAndAreCounted) {
  // The counters are shared by the whole program, and an earlier test may have asked for unknown
  // keys.
  CMsgDll::ResetUnknownKeys();
  EXPECT_STREQ(CMsgDll::pfuncLoadStr("IDS_TB_NO_SUCH_KEY", 0), "IDS_TB_NO_SUCH_KEY");
  CMsgDll::pfuncLoadStr("IDS_TB_NO_SUCH_KEY", 0);
  CMsgDll::pfuncLoadStr("IDS_TB_ANOTHER_MISSING", 0);
  CMsgDll::pfuncLoadStr("IDS_TB_Key", 0);
  EXPECT_STREQ(CMsgDll::pfuncLoadStr(nullptr, 0), "");
  // Two requests for the first key and one for the second. The known key and the null pointer add
  // nothing.
  EXPECT_EQ(CMsgDll::GetUnknownCount(), 3);
  auto unknown = CMsgDll::GetUnknownKeys();
  // Distinct keys with their counts, ordered by name: ANOTHER_MISSING comes first although it was
  // asked for last.
  ASSERT_EQ(unknown.size(), 2u);
  EXPECT_EQ(unknown[0], (std::pair<std::string, int>("IDS_TB_ANOTHER_MISSING", 1)));
  EXPECT_EQ(unknown[1], (std::pair<std::string, int>("IDS_TB_NO_SUCH_KEY", 2)));
  CMsgDll::ResetUnknownKeys();
  EXPECT_EQ(CMsgDll::GetUnknownCount(), 0);
}

TEST(CMsgDll, PointersStayValidAcrossFurtherCallsAndOverridesApply) {
  // Callers pass several texts to one Format call.
  const char* a = CMsgDll::pfuncLoadStr("IDS_TB_CHK_RESULT", 0);
  const char* b = CMsgDll::pfuncLoadStr("IDS_TB_Key", 0);
  // a and b were the first two calls, so starting at 2 brings the total to exactly kLoadStrRing.
  // That is the furthest a pointer is promised to last; one more call could reuse the buffer of a.
  for (int i = 2; i < CMsgDll::kLoadStrRing; ++i) CMsgDll::pfuncLoadStr("IDS_TB_Member", 0);
  EXPECT_STREQ(a, "Result");
  EXPECT_STREQ(b, "Key");

  // An empty override is a text like any other: the result is "", not the key and not the table's
  // text.
  CMsgDll::SetTextOverride("IDS_TB_NAME_NONE", "");
  EXPECT_STREQ(CMsgDll::pfuncLoadStr("IDS_TB_NAME_NONE", 0), "");
  // Overrides are shared by the whole program, so they must be removed before other tests read the
  // table.
  CMsgDll::ClearTextOverrides();
  EXPECT_STRNE(CMsgDll::pfuncLoadStr("IDS_TB_NAME_NONE", 0), "");
}

TEST(CMsgDll, RemoveQuoteStripsOnlyEnclosingQuotes) {
  // Both ends must be quotes and they must be two characters: a lone quote is first and last at
  // once and stays. Blanks inside the quotes are kept, an apostrophe within a word is no quote,
  // and null gives an empty text.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"'i -> j'", "i -> j"}, {"' (%)'", " (%)"}, {"'middle'", "middle"}, {"''", ""},
               {"'", "'"},             {"plain", "plain"},  {"'open", "'open"},     {"it's", "it's"},
               {nullptr, ""}};
  // A null pointer must not be streamed as text, so the message names it instead.
  for (const Case& c : cases) EXPECT_EQ(CMsgDll::RemoveQuote(c.in), c.out) << (c.in ? c.in : "null");
}

TEST(CMsgDll, TableSyntax) {
  // Doubled backslashes in this literal are single ones in the table text. The first entry thus
  // holds the two characters backslash and n, which the parser turns into a line break, and the
  // carriage return at its end must be dropped.
  const std::string tsv =
      "# comment\n"
      "\n"
      "IDS_A\tone\\ntwo\\t\\\\end\r\n"
      "IDS_B\t\n"
      "no tab here\n"
      "IDS_C\tbad \\q escape\n";
  std::vector<std::pair<std::string, std::string>> entries;
  std::vector<std::string> problems;
  CMsgDll::ParseTable(tsv.data(), tsv.size(), entries, problems);
  // The comment, the blank line and the line without a tab give no entry. The one with the unknown
  // escape is still entered, and so is the key with an empty text.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], (std::pair<std::string, std::string>("IDS_A", "one\ntwo\t\\end")));
  EXPECT_EQ(entries[1].second, "");
  EXPECT_EQ(problems.size(), 2u);  // the line without a tab, the unknown escape
}

// A text ending in '_' that begins keys with texts: the start of several
// keys, which the source completes.
static bool IsKeyPrefix(const std::string& text) {
  // back() needs a text that is not empty; the caller's pattern guarantees at least five
  // characters.
  if (text.back() != '_') return false;
  // Goes through the table until a key matches, which is affordable because the caller asks this
  // just for names without a text of their own.
  for (const auto& [key, value] : CMsgDll::GetAllTexts())
    if (std::string(key).rfind(text, 0) == 0) return true;
  return false;
}

// Every message key that the module's sources name must have a text, so a
// table never shows a raw key.
TEST(CMsgDll, EveryKeyNamedInTheSourcesHasAText) {
  namespace fs = std::filesystem;
  // The closing quote must follow the name directly, so just literals that consist of a key are
  // found. Group 1 is the key without its quotes.
  const std::regex keyRe("\"(ID[SB]_[A-Za-z0-9_]+)\"");
  std::set<std::string> missing;
  int files = 0;
  // The tests are left out, since they use made-up keys such as the ones above on purpose.
  for (const char* dir : {"module", "framework", "views", "tables", "dialogs", "host", "platform"}) {
    fs::path root = fs::path(ZYN_SOURCE_DIR) / dir;
    // Iterating over a directory that does not exist would throw and end the test.
    if (!fs::exists(root)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(e.path());
      std::stringstream ss;
      ss << in.rdbuf();
      std::string src = ss.str();
      ++files;
      for (auto it = std::sregex_iterator(src.begin(), src.end(), keyRe); it != std::sregex_iterator(); ++it) {
        std::string key = (*it)[1].str();
        // A name that ends in an underscore may be completed at run time, so it passes when at
        // least one key starts with it.
        if (CMsgDll::HasText(key.c_str()) || IsKeyPrefix(key)) continue;
        // The file name is part of the entry: a key used many times in one file is reported once,
        // and once more for each file of another name.
        missing.insert(key + " (" + e.path().filename().string() + ")");
      }
    }
  }
  // If ZYN_SOURCE_DIR pointed to a wrong place, each directory would be skipped and the test would
  // pass without reading anything.
  EXPECT_GT(files, 0);
  // ADD_FAILURE does not stop the test, so one run lists all the missing texts.
  for (const auto& m : missing) ADD_FAILURE() << "no text for " << m;
}
