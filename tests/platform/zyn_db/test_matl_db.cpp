#include "CMatlDB.h"
#include "DBTestSupport.h"

namespace {

std::vector<std::string> Texts(const CStringArray& a) {
  std::vector<std::string> v;
  for (const CString& s : a) v.push_back(s.str());
  return v;
}

TEST(MatlDB, CodesByTypeAndGradesByCode) {
  CMatlDB lib;
  CStringArray list;
  EXPECT_TRUE(lib.GetDesignCodeList("C", list));
  EXPECT_EQ(Texts(list), std::vector<std::string>{"GB50010"});
  EXPECT_TRUE(lib.GetDesignCodeList("S", list));
  EXPECT_EQ(Texts(list), std::vector<std::string>{"GB50017"});
  for (const char* none : {"U", "SRC", "", "X"}) {
    EXPECT_FALSE(lib.GetDesignCodeList(none, list)) << none;
    EXPECT_EQ(list.GetSize(), 0) << none;
  }

  CString t;
  EXPECT_TRUE(lib.GetMatlType("GB50017", t));
  EXPECT_EQ(t, "S");
  EXPECT_FALSE(lib.GetMatlType("gb50017", t));
  EXPECT_EQ(t, "");

  EXPECT_TRUE(lib.GetSteelNameList("GB50017", list));
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"Q235", "Q345", "Q355", "Q390", "Q420", "Q460"}));
  EXPECT_FALSE(lib.GetConcreteNameList("GB50017", list));
  EXPECT_TRUE(lib.GetConcreteNameList("GB50010", list));
  ASSERT_EQ(list.GetSize(), 14);
  EXPECT_EQ(list[0], "C15");
  EXPECT_EQ(list[13], "C80");
}

TEST(MatlDB, ValuesAreSIWithoutUnitsAndUnknownGradesChangeNothing) {
  CMatlDB lib;
  T_MATL_CONCRETE c;
  ASSERT_TRUE(lib.GetConcreteData("GB50010", "C30", c));
  EXPECT_EQ(c.dElast, 3.0e10);
  EXPECT_EQ(c.dPoisson, 0.2);
  EXPECT_EQ(c.dThermal, 1.0e-5);
  EXPECT_EQ(c.dDensity, 25000.0);
  EXPECT_EQ(c.dFc, 0.0);
  T_MATL_STEEL s;
  s.dElast = 7.0;
  EXPECT_FALSE(lib.GetSteelData("GB50017", "Q999", s));
  EXPECT_FALSE(lib.GetSteelData("GB50010", "C30", s));  // a concrete code
  EXPECT_EQ(s.dElast, 7.0);
}

class MatlDBOfDocument : public DBFixture {};

TEST_F(MatlDBOfDocument, AnswersInTheDocumentsUnitsAndIsNeverNull) {
  CMatlDB* lib = doc.GetMatlDB();
  ASSERT_NE(lib, nullptr);
  T_MATL_STEEL s;
  ASSERT_TRUE(lib->GetSteelData("GB50017", "Q355", s));
  EXPECT_EQ(s.dElast, 2.06e8);  // kN/m^2
  EXPECT_EQ(s.dDensity, 78.5);  // kN/m^3
  EXPECT_EQ(s.dThermal, 1.2e-5);
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM));
  ASSERT_TRUE(lib->GetSteelData("GB50017", "Q355", s));
  EXPECT_DOUBLE_EQ(s.dElast, 2.06e5);    // N/mm^2
  EXPECT_DOUBLE_EQ(s.dDensity, 7.85e-5);  // N/mm^3
  EXPECT_EQ(s.dPoisson, 0.3);

  CMatlDB other;
  doc.SetMatlDB(&other);
  EXPECT_EQ(doc.GetMatlDB(), &other);
  doc.SetMatlDB(nullptr);
  EXPECT_EQ(doc.GetMatlDB(), lib);
}

// The fixture's materials name library codes and grades, with the
// library's values.
TEST_F(MatlDBOfDocument, TheFixtureMaterialsHoldTheLibrarysValues) {
  for (const auto& kv : Table<CClassMatl>()->GetRecords()) {
    const T_MATL_D& m = kv.second;
    for (const T_MATL_ALL* g : {&m.all1, &m.all2}) {
      if (g->strCode.IsEmpty()) continue;
      T_MATL_STEEL s;
      T_MATL_CONCRETE c;
      const bool steel = doc.GetMatlDB()->GetSteelData(g->strCode, g->strGrade, s);
      ASSERT_TRUE(steel || doc.GetMatlDB()->GetConcreteData(g->strCode, g->strGrade, c)) << kv.first;
      EXPECT_EQ(g->dElast, steel ? s.dElast : c.dElast) << kv.first;
      EXPECT_EQ(g->dDensity, steel ? s.dDensity : c.dDensity) << kv.first;
    }
    // A composite's first group is its steel, the second its concrete.
    if (m.strType == "SRC") {
      CString t1, t2;
      EXPECT_TRUE(doc.GetMatlDB()->GetMatlType(m.all1.strCode, t1) && t1 == "S") << kv.first;
      EXPECT_TRUE(doc.GetMatlDB()->GetMatlType(m.all2.strCode, t2) && t2 == "C") << kv.first;
    }
  }
}

TEST_F(MatlDBOfDocument, MaterialsAndThicknessesThatMembersUseStay) {
  const std::string before = Snapshot();
  struct Case {
    const char* name;
    std::function<BOOL()> call;
    const char* reason;
  } cases[] = {
      {"delete material", [&] { return Table<CClassMatl>()->TR_Del(51); }, "material 51 is used by memb"},
      {"re-key material",
       [&] { return Table<CClassMatl>()->TR_Modify(51, 59, *Table<CClassMatl>()->Find(51)); }, "key in use"},
      {"delete story material", [&] { return Table<CClassMatl>()->TR_Del(52); }, "material 52 is used by"},
      {"delete thickness", [&] { return Table<CClassThik>()->TR_Del(71); }, "thickness 71 is used by memb"},
      {"re-key thickness",
       [&] { return Table<CClassThik>()->TR_Modify(71, 79, *Table<CClassThik>()->Find(71)); }, "key in use"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.call()) << c.name;
    EXPECT_EQ(db->GetTransactionLog().back().strRefusal.rfind(c.reason, 0), 0u)
        << c.name << ": " << db->GetTransactionLog().back().strRefusal;
  }
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
