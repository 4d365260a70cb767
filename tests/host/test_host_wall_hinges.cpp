// The sample's wall hinges as zyn-tb prints them: kinds 131 (pushover) and
// 135 (time history) show three worksheets (concrete, steel, shear) with a
// row per wall hinge; every value is the automatic one of its wall: fck and
// ftk of the material that applies to the wall (the sample grades its
// concrete by story), the assumed reinforcement of the results' wall
// records, and the first shear branch from ftk and G = E / (2 (1 + nu)).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "HostTestSupport.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

// One worksheet of the CSV output: the header's titles and the rows' fields.
struct Sheet {
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> rows;
  // The column of a title (a message key when it begins with "IDS_"),
  // shown with or without its unit.
  size_t Col(const std::string& title) const {
    const std::string t = title.rfind("IDS_", 0) == 0 ? CMsgDll::LoadStr(title.c_str()).str() : title;
    for (size_t i = 0; i < titles.size(); ++i)
      if (titles[i] == t || titles[i].rfind(t + " (", 0) == 0) return i;
    ADD_FAILURE() << "no column " << t;
    return 0;
  }
  double Num(size_t r, const std::string& title) const { return std::stod(rows[r][Col(title)]); }
};

// Every worksheet by the text of its label ("# label" lines).
std::map<std::string, Sheet> Sheets(const std::string& out) {
  std::map<std::string, Sheet> sheets;
  Sheet* pSheet = nullptr;
  for (const std::string& line : Lines(out, "\r\n")) {
    if (IsCaptionLine(line)) {
      pSheet = &sheets[CaptionOf(line)];
      continue;
    }
    if (!pSheet) continue;
    if (pSheet->titles.empty()) pSheet->titles = CsvFields(line);
    else pSheet->rows.push_back(CsvFields(line));
  }
  return sheets;
}

std::string Label(const char* key) { return CMsgDll::LoadStr(key).str(); }

void ExpectRel(double a, double b, double rel, const std::string& what) {
  EXPECT_NEAR(a, b, rel * std::fabs(b)) << what;
}

// The material that applies to a wall and its story's level.
struct WallFacts {
  T_MATL_D matl;
  double dLevel = 0;
};

class HostWallHinges : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (int nKind : {131, 135}) {
      HostRun r = Exec({"--model", SamplePath(), "--table", std::to_string(nKind), "--csv"});
      ASSERT_EQ(r.code, 0) << r.err;
      s_sheets[nKind] = Sheets(r.out);
    }
  }
  static WallFacts FactsOf(UINT nPMemb) {
    CDataBase* db = SampleDoc().GetMDBCtrl()->GetModelDB();
    const CClassMemb* memb = db->Get<CClassMemb>();
    const UINT nKey = memb->GetMembKeyByNo(nPMemb);
    WallFacts f;
    UINT nMatl = 0;
    int nFromStory = 0;
    EXPECT_TRUE(memb->GetAppliedMatlKey(nKey, nMatl, nFromStory, nullptr, nullptr,
                                        static_cast<const T_MCTL_D*>(nullptr), nullptr))
        << nPMemb;
    db->Get<CClassMatl>()->Get(nMatl, f.matl);
    if (const T_STOR_D* s = db->Get<CClassStor>()->Find(memb->Find(nKey)->nStorK)) f.dLevel = s->dLevel;
    return f;
  }
  static const Sheet& SheetOf(int nKind, const char* key) { return s_sheets[nKind][Label(key)]; }

  static std::map<int, std::map<std::string, Sheet>> s_sheets;
};
std::map<int, std::map<std::string, Sheet>> HostWallHinges::s_sheets;

TEST_F(HostWallHinges, EachWorksheetHasARowPerWallWithItsMaterialsConcrete) {
  const CClassPhge* pAssign = SampleDoc().GetMDBCtrl()->GetModelDB()->Get<CClassPhge>();
  CArray<UINT> walls;
  pAssign->GetKeyList(PHGT_MEMB_WALL, walls);
  ASSERT_EQ(walls.GetSize(), 52);
  for (const char* tab : {"IDS_TB_PREVIEW_IEHE_TAB_CONC", "IDS_TB_PREVIEW_IEHE_TAB_STL", "IDS_TB_PREVIEW_IEHE_TAB_SHR"})
    for (int nKind : {131, 135}) EXPECT_EQ(SheetOf(nKind, tab).rows.size(), 52u) << tab << " " << nKind;

  const Sheet& conc = SheetOf(131, "IDS_TB_PREVIEW_IEHE_TAB_CONC");
  const Sheet& shear = SheetOf(131, "IDS_TB_PREVIEW_IEHE_TAB_SHR");
  double fckLowest = 0, fckTop = 0, levelLowest = 1e9, levelTop = -1e9;
  for (size_t r = 0; r < conc.rows.size(); ++r) {
    const UINT nMemb = (UINT)std::stoul(conc.rows[r][conc.Col("IDS_TB_PHGE_PROP_ElemNo")]);
    SCOPED_TRACE("wall " + std::to_string(nMemb));
    const WallFacts f = FactsOf(nMemb);
    // The value columns show three significant digits.
    ExpectRel(conc.Num(r, "fck"), f.matl.all1.dStrength1, 5e-3, "fck");
    EXPECT_EQ(conc.Num(r, "IDS_TB_NL_PEAK_STRAIN"), 0.002);
    if (f.dLevel < levelLowest) levelLowest = f.dLevel, fckLowest = conc.Num(r, "fck");
    if (f.dLevel > levelTop) levelTop = f.dLevel, fckTop = conc.Num(r, "fck");
    // The shear rows follow the same order: the first branch cracks at ftk.
    ASSERT_EQ(shear.rows[r][shear.Col("IDS_TB_PHGE_PROP_ElemNo")], std::to_string(nMemb));
    const double tau1 = shear.Num(r, "IDS_TB_NL_WALL_TAU1"), g1 = shear.Num(r, "G1");
    ExpectRel(tau1, f.matl.all1.dStrength2, 5e-3, "tau1 = ftk");
    ExpectRel(g1, f.matl.all1.dElast / (2 * (1 + f.matl.all1.dPoisson)), 5e-3, "G1");
    ExpectRel(shear.Num(r, "IDS_TB_NL_WALL_GAMMA1"), tau1 / g1, 1.5e-2, "gamma1 = tau1 / G1");
  }
  EXPECT_GT(fckLowest, fckTop);
}

TEST_F(HostWallHinges, TheSteelIsTheAssumedReinforcementOfEachWall) {
  const Sheet& steel = SheetOf(131, "IDS_TB_PREVIEW_IEHE_TAB_STL");
  const CClassThik* thik = SampleDoc().GetMDBCtrl()->GetModelDB()->Get<CClassThik>();
  const CClassMemb* memb = SampleDoc().GetMDBCtrl()->GetModelDB()->Get<CClassMemb>();
  for (size_t r = 0; r < steel.rows.size(); ++r) {
    const UINT nMemb = (UINT)std::stoul(steel.rows[r][steel.Col("IDS_TB_PHGE_PROP_ElemNo")]);
    SCOPED_TRACE("wall " + std::to_string(nMemb));
    double t = 0;
    ASSERT_TRUE(thik->GetThikForThikName(memb->Find(memb->GetMembKeyByNo(nMemb))->nPropK, t));
    ExpectRel(steel.Num(r, "IDS_TB_NL_WALL_VER_FY"), 360000.0, 5e-3, "fy");
    ExpectRel(steel.Num(r, "IDS_TB_NL_WALL_HOR_E"), 2.0e8, 5e-3, "E");
    ExpectRel(steel.Num(r, "IDS_TB_NL_WALL_VER_A"), 0.0025 * t, 5e-3, "rho t");
    ExpectRel(steel.Num(r, "IDS_TB_NL_WALL_HOR_A"), 0.0025 * t, 5e-3, "rho t");
  }
}

TEST_F(HostWallHinges, TheTimeHistoryTablesShowTheSameWallsAndConcrete) {
  for (const char* tab : {"IDS_TB_PREVIEW_IEHE_TAB_CONC", "IDS_TB_PREVIEW_IEHE_TAB_SHR"}) {
    const Sheet& po = SheetOf(131, tab);
    const Sheet& th = SheetOf(135, tab);
    ASSERT_EQ(po.rows.size(), th.rows.size());
    const std::string value = std::string(tab).find("CONC") != std::string::npos ? "fck" : "IDS_TB_NL_WALL_TAU1";
    for (size_t r = 0; r < po.rows.size(); ++r) {
      EXPECT_EQ(po.rows[r][po.Col("IDS_TB_PHGE_PROP_ElemNo")], th.rows[r][th.Col("IDS_TB_PHGE_PROP_ElemNo")]);
      EXPECT_EQ(po.rows[r][po.Col(value)], th.rows[r][th.Col(value)]) << tab << " row " << r;
    }
  }
  // The input mode speaks the analysis's own texts.
  const Sheet& th = SheetOf(135, "IDS_TB_PREVIEW_IEHE_TAB_CONC");
  EXPECT_EQ(th.rows[0][th.Col("IDS_TB_NL_INPUT_TYPE")], Label("IDS_TB_IEHE_PROP_Auto"));
}

}  // namespace
