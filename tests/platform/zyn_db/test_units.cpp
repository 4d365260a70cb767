#include "DBTestSupport.h"

namespace {

class Units : public DBFixture {};

TEST_F(Units, UnitChangeConvertsStoredRecordsAndImages) {
  T_PONT_D before;
  Table<CClassPont>()->Get(1002, before);   // x = 6 m
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM));
  EXPECT_EQ(view.hints.back().lHint, 4);

  T_PONT_D after;
  Table<CClassPont>()->Get(1002, after);
  EXPECT_DOUBLE_EQ(after.dX, 6000.0);
  EXPECT_DOUBLE_EQ(Table<CClassStor>()->GetStorTopLevel(33), 7000.0);
  T_MATL_D c30;
  Table<CClassMatl>()->Get(51, c30);
  EXPECT_DOUBLE_EQ(c30.all1.dElast, 3.0e7 * 1000.0 / 1e6);   // kN/m^2 -> N/mm^2
  T_MEMB_D m;
  Table<CClassMemb>()->Get(2002, m);
  EXPECT_DOUBLE_EQ(m.dBeta, 90.0);   // angles are not converted

  // A row image read before the change converts the same way.
  CDataPont img(1002, before);
  img.ConvertUnitPrev(doc.GetUnitCtrl());
  EXPECT_DOUBLE_EQ(img.m_Data.dX, 6000.0);
  CDataAwop open;
  open.m_Data.aOpen.Add(T_AWOP_DATA{81, 0.5, 0});
  open.ConvertUnitPrev(doc.GetUnitCtrl());
  EXPECT_DOUBLE_EQ(open.m_Data.aOpen[0].dDx, 500.0);
}

TEST(UnitCtrl, FactorsAndTexts) {
  CUnitCtrl u;
  ASSERT_TRUE(u.SetUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  EXPECT_EQ(u.GetPrevLengthUnit(), CUnitCtrl::LENGTH_M);
  EXPECT_DOUBLE_EQ(u.GetFactorPrev(DBU_LENGTH), 1000.0);
  EXPECT_DOUBLE_EQ(u.GetFactorPrev(DBU_STRESS), 1e-6);
  EXPECT_DOUBLE_EQ(u.GetFactorPrev(DBU_MOMENT_PER_LENGTH), 1.0);   // the lengths cancel
  // Rotations and their rates do not change with the length unit.
  for (int code : {DBU_ROTATION, DBU_VELOCITY2, DBU_ACCEL2}) EXPECT_DOUBLE_EQ(u.GetFactorPrev(code), 1.0) << code;
  // One current unit in stored (kN, m) units: stored / factor = current.
  EXPECT_DOUBLE_EQ(u.GetConvertFactorCurrent(DBU_LENGTH), 0.001);
  EXPECT_DOUBLE_EQ(2.5 / u.GetConvertFactorCurrent(DBU_LENGTH), 2500.0);
  struct Case { int code; const char* text; };
  const Case cases[] = {{DBU_LENGTH, "mm"}, {DBU_FORCE, "kN"}, {DBU_MOMENT, "kN*mm"},
                        {DBU_STRESS, "kN/mm^2"}, {DBU_FORCE_PER_LENGTH, "kN/mm"},
                        {DBU_MOMENT_PER_LENGTH, "kN*mm/mm"},
                        {DBU_ACCEL, "mm/sec^2"}, {DBU_ANGLE, "deg"}, {DBU_ROTATION, "rad"},
                        {DBU_VELOCITY2, "rad/sec"}, {DBU_ACCEL2, "rad/sec^2"},
                        {DBU_FLEXURAL_STIFFNESS, "kN*mm^2"}};
  for (const Case& c : cases) {
    CString t;
    EXPECT_TRUE(u.GetUnitSystem(c.code, t));
    EXPECT_EQ(t.str(), c.text) << c.code;
  }
  CString none;
  EXPECT_FALSE(u.GetUnitSystem(DBU_NONE, none));
  EXPECT_FALSE(u.SetUnit(99, 0));
  EXPECT_EQ(u.GetForceUnit(), CUnitCtrl::FORCE_KN);
}

TEST_F(Units, FilesKeepTheirUnitsAcrossSystems) {
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  const std::string text = CModelFile::Write(*db, doc.GetUnitCtrl());
  EXPECT_NE(text.find("\"length\": \"mm\""), std::string::npos);
  // Read into a document working in metres.
  CDBDoc other;
  CString err;
  ASSERT_TRUE(other.LoadModelFromText(text, err)) << err.str();
  T_PONT_D p;
  other.GetMDBCtrl()->GetModelDB()->Get<CClassPont>()->Get(1002, p);
  EXPECT_DOUBLE_EQ(p.dX, 6.0);
  CDBDoc::m_pDBDoc = &doc;
}

}  // namespace
