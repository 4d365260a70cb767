// Plastic hinges: hinge types, their assignments to physical members and
// the alpha preferences. model_basic.json holds pushover types of every
// element type, material, definition, interaction and location, six
// assignments (column 101, beams 103 and 104 (three parts), wall 106, brace
// 110, sub-beam 109) and three time-history types and assignments.
#include <cmath>

#include "CDbToolPushover.h"
#include "DBTestSupport.h"

namespace {

class Hinges : public DBFixture {
 protected:
  static CArray<UINT> Keys(std::initializer_list<UINT> keys) {
    CArray<UINT> a;
    for (UINT k : keys) a.Add(k);
    return a;
  }
  static std::vector<UINT> Parts(const T_PHGE_D& r) { return std::vector<UINT>(r.aPrelK.begin(), r.aPrelK.end()); }
  std::string LoadError(const std::string& text) {
    CDBDoc other;
    CString err;
    EXPECT_FALSE(other.LoadModelFromText(text, err));
    return err.str();
  }
  // The fixture's text with one replacement made.
  static std::string Replaced(const std::string& from, const std::string& to) {
    std::string text = ReadText(FixturePath("model_basic.json"));
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }
};

TEST_F(Hinges, TheFixtureLoadsAndASaveKeepsEveryRecord) {
  EXPECT_EQ(Table<CClassPhgt>()->GetCount(), 8);
  EXPECT_EQ(Table<CClassPhge>()->GetCount(), 6);
  EXPECT_EQ(Table<CClassIehp>()->GetCount(), 3);
  EXPECT_EQ(Table<CClassIehe>()->GetCount(), 3);
  EXPECT_EQ(Table<CClassPopf>()->GetCount(), 1);
  EXPECT_EQ(Table<CClassThpf>()->GetCount(), 1);
  const T_PHGT_D* user = Table<CClassPhgt>()->Find(7);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->skcvJ[HINGE_MY].fema.dFYMoment[1], -240.0);
  EXPECT_EQ(Table<CClassPhgt>()->Find(5)->wall.nConcCurve, 1);
  EXPECT_EQ(Parts(*Table<CClassPhge>()->Find(3)), (std::vector<UINT>{4006, 4007, 4008}));

  const std::string text = Snapshot();
  CDBDoc other;
  CString err;
  ASSERT_TRUE(other.LoadModelFromText(text, err)) << err.str();
  EXPECT_EQ(CModelFile::Write(*other.GetMDBCtrl()->GetModelDB(), nullptr), text);
  // A unit change converts the strengths and back.
  doc.ChangeUnit(0, 2);   // N, mm
  EXPECT_DOUBLE_EQ(Table<CClassPhgt>()->Find(7)->skcvI[HINGE_MY].fema.dFYMoment[0], 250.0 * 1000.0 * 1000.0);
}

TEST_F(Hinges, AFileNamingAMissingPartOrHingeTypeIsRefusedNamingThePlace) {
  struct Case {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {"\"parts\": [4005]", "\"parts\": [9999]", "phge (key 2).parts[0]: names missing part 9999"},
      {"\"parts\": [4009], \"hingeType\": 3", "\"parts\": [4009], \"hingeType\": 99",
       "phge (key 6).hingeType: names missing hinge type 99"},
      {"\"parts\": [4005]", "\"parts\": []", "phge (key 2).parts: no member part"},
      {"\"parts\": [4005], \"hingeType\": 1", "\"parts\": [4005], \"hingeType\": 4",
       "phge (key 2).hingeType: hinge type 4 is of a truss element"},
      {"\"parts\": [4006, 4007, 4008]", "\"parts\": [4006, 4002]", "phge (key 3).parts[1]: part 4002 belongs to"},
      {"\"key\": 2, \"elemType\": 2, \"parts\": [4022], \"hingeType\": 2",
       "\"key\": 2, \"elemType\": 2, \"parts\": [4022], \"hingeType\": 7", "iehe (key 2).hingeType: names missing"},
  };
  for (const Case& c : cases) EXPECT_NE(LoadError(Replaced(c.from, c.to)).find(c.message), std::string::npos) << c.message;
  // A second assignment of one physical member.
  const std::string twice = Replaced("\"parts\": [4009], \"hingeType\": 3}",
                                     "\"parts\": [4009], \"hingeType\": 3},\n  {\"key\": 7, \"parts\": [4001], \"hingeType\": 2}");
  EXPECT_NE(LoadError(twice).find("physical member 101 has phge"), std::string::npos);
}

TEST_F(Hinges, AddReplaceKeepsOneAssignmentPerPhysicalMember) {
  CClassPhge& phge = *Table<CClassPhge>();
  // ADD for a member without one: all its parts, a new key.
  ASSERT_TRUE(phge.TR_Add_Replace(PHGT_MEMB_BC, 1, Keys({102})));
  EXPECT_EQ(BufferEntries(db->GetViewBuff()), (std::vector<Entry>{{CClassPhge::UR_PHGE_ADD, 7}}));
  EXPECT_EQ(Parts(*phge.Find(7)), (std::vector<UINT>{4002, 4003}));
  EXPECT_EQ(phge.GetKeyOfPMemb(102), 7u);
  EXPECT_EQ(phge.GetAssignedPMembK(7), 102u);
  // MFD then MFS for a member that has one: same key, the new type.
  ASSERT_TRUE(phge.TR_Add_Replace(PHGT_MEMB_BC, 7, Keys({103})));
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassPhge::UR_PHGE_MFD, 2}, {CClassPhge::UR_PHGE_MFS, 2}}));
  EXPECT_EQ(phge.Find(2)->nHingeTypeK, 7u);
  const DBTrCall& call = db->GetTransactionLog().back();
  EXPECT_EQ(call.strCall, "TR_Add_Replace");

  // Refused, nothing changed: no parts, unknown or mismatched type, a
  // member twice.
  const std::string before = Snapshot();
  struct Case {
    int nElem;
    UINT nType;
    std::vector<UINT> members;
    const char* why;
  } cases[] = {
      {PHGT_MEMB_BC, 1, {777}, "member 777 has no member part"},
      {PHGT_MEMB_BC, 99, {101}, "names missing hinge type 99"},
      {PHGT_MEMB_BC, 4, {101}, "hinge type 4 is of a truss element"},
      {PHGT_MEMB_BC, 0, {101}, "hingeType"},
      {PHGT_MEMB_BC, 1, {101, 101}, "member 101 given twice"},
      {PHGT_MEMB_BC, 1, {}, "no members"},
  };
  for (const Case& c : cases) {
    CArray<UINT> members;
    for (UINT k : c.members) members.Add(k);
    EXPECT_FALSE(phge.TR_Add_Replace(c.nElem, c.nType, members)) << c.why;
    EXPECT_NE(db->GetTransactionLog().back().strRefusal.find(c.why), std::string::npos)
        << db->GetTransactionLog().back().strRefusal;
  }
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Hinges, HingeTypesInUseStayAndANewPropertyLeavesTheOthersAlone) {
  // A type an assignment names is not deleted, nor given another element type.
  EXPECT_FALSE(Table<CClassPhgt>()->TR_Del(4));
  EXPECT_NE(db->GetTransactionLog().back().strRefusal.find("phge (key 5).hingeType"), std::string::npos);
  T_PHGT_D t = *Table<CClassPhgt>()->Find(1);
  t.nElemType = PHGT_MEMB_WALL;
  EXPECT_FALSE(Table<CClassPhgt>()->TR_Modify(1, t));
  EXPECT_TRUE(Table<CClassPhgt>()->TR_Del(6));   // unassigned

  // Beams 103 and the sub-beam share type 1 once 109 takes it; a new
  // property for 103 leaves 109 on type 1.
  ASSERT_TRUE(Table<CClassPhge>()->TR_Add_Replace(PHGT_MEMB_BC, 1, Keys({109})));
  T_PHGT_D edited = *Table<CClassPhgt>()->Find(1);
  edited.nInput[HINGE_MY] = 1;
  ASSERT_TRUE(Table<CClassPhge>()->TR_ModifyWithNewPhgt(2, edited));
  const UINT nNew = Table<CClassPhge>()->Find(2)->nHingeTypeK;
  EXPECT_EQ(nNew, 9u);
  EXPECT_EQ(Table<CClassPhgt>()->Find(nNew)->strName, CString("BC-RC-J #2"));
  EXPECT_EQ(Table<CClassPhge>()->Find(6)->nHingeTypeK, 1u);
  EXPECT_EQ(Table<CClassPhgt>()->Find(1)->nInput[HINGE_MY], 0);
  EXPECT_EQ(BufferEntries(db->GetViewBuff()), (std::vector<Entry>{{CClassPhgt::UR_PHGT_ADD, 9},
                                                                   {CClassPhge::UR_PHGE_MFD, 2},
                                                                   {CClassPhge::UR_PHGE_MFS, 2}}));
  // The time-history twin.
  T_IEHP_D h = *Table<CClassIehp>()->Find(1);
  ASSERT_TRUE(Table<CClassIehe>()->TR_ModifyWithNewIehp(1, h));
  EXPECT_EQ(Table<CClassIehe>()->Find(1)->nHingeTypeK, 4u);
  // No update code is 10.
  for (int code : {CClassPhgt::UR_PHGT_ADD, CClassPhge::UR_PHGE_ADD, CClassPopf::UR_POPF_ADD, CClassIehp::UR_IEHP_ADD,
                   CClassIehe::UR_IEHE_ADD, CClassThpf::UR_THPF_ADD})
    for (int k = 0; k < 4; ++k) EXPECT_NE(code + k, 10);
}

TEST_F(Hinges, DeletingPartsDropsThemFromAssignmentsAfterThePartCascades) {
  // Deleting one part of beam 104: its assignment loses it (MFD, MFS after
  // the part's own entries).
  ASSERT_TRUE(Table<CClassPrel>()->TR_Del(4007));
  std::vector<Entry> entries = BufferEntries(db->GetViewBuff());
  ASSERT_GE(entries.size(), 3u);
  EXPECT_EQ(entries.front(), (Entry{CClassPrel::UR_PREL_DEL, 4007}));
  EXPECT_EQ((std::vector<Entry>(entries.end() - 2, entries.end())),
            (std::vector<Entry>{{CClassPhge::UR_PHGE_MFD, 3}, {CClassPhge::UR_PHGE_MFS, 3}}));
  EXPECT_EQ(Parts(*Table<CClassPhge>()->Find(3)), (std::vector<UINT>{4006, 4008}));
  // Deleting the brace member deletes both its assignments with its part.
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(2010));
  entries = BufferEntries(db->GetViewBuff());
  EXPECT_FALSE(Table<CClassPhge>()->Exist(5));
  EXPECT_FALSE(Table<CClassIehe>()->Exist(2));
  const auto at = [&](Entry e) { return std::find(entries.begin(), entries.end(), e) - entries.begin(); };
  EXPECT_LT(at({CClassPrel::UR_PREL_DEL, 4022}), at({CClassPhge::UR_PHGE_DEL, 5}));
  EXPECT_LT(at({CClassPhge::UR_PHGE_DEL, 5}), at({CClassIehe::UR_IEHE_DEL, 2}));
  EXPECT_LT(at({CClassIehe::UR_IEHE_DEL, 2}), (long)entries.size());
  // The hinge types stay.
  EXPECT_TRUE(Table<CClassPhgt>()->Exist(4));
}

TEST_F(Hinges, KeyListsByElementTypeAndByStoryThenMember) {
  CArray<UINT> keys, stories;
  CArray<T_PHGE_D> recs;
  EXPECT_EQ(Table<CClassPhge>()->GetKeyList(PHGT_MEMB_BC, keys), 4);
  EXPECT_EQ(Table<CClassPhge>()->GetKeyList(PHGT_MEMB_TRUSS, keys), 1);
  // Story 1F (level 0): 101 (its column part sits on 1F), 103, 104; 2F: 109.
  ASSERT_EQ(Table<CClassPhge>()->GetSortedKeyListByStorMemb(stories, keys, recs, 0), 5);
  EXPECT_EQ(std::vector<UINT>(keys.begin(), keys.end()), (std::vector<UINT>{1, 2, 3, 6, 5}));
  EXPECT_EQ(Table<CClassPhge>()->GetSortedKeyListByStorMemb(stories, keys, recs, 1), 1);
  EXPECT_EQ(keys[0], 4u);
  CArray<UINT> types;
  EXPECT_EQ(Table<CClassPhgt>()->GetKeyList(PHGT_MEMB_TRUSS, types), 2);
}

// The automatic values against the formulas worked by hand: a 300 x 600
// C30 beam of 6 m, a Q355 pipe brace 219 x 10, a 600 x 600 C30 column.
TEST_F(Hinges, AutomaticValuesAgreeWithHandComputedNumbers) {
  const double sigmaC = 0.6 * 14300.0;   // kN/m^2
  DBHingeMember beam;
  ASSERT_TRUE(DBHingeMemberOf(*db, nullptr, Keys({4005}), beam));
  EXPECT_DOUBLE_EQ(beam.dL, 6.0);
  const double My = 0.3 * 0.6 * 0.6 / 4.0 * sigmaC;        // 231.66
  const double thetaY = My * 6.0 / (6.0 * 3.0e7 * 0.3 * 0.216 / 12.0);
  double p = 0, d = 0;
  ASSERT_TRUE(DBHingeYieldPoint(beam, HINGE_MY, 1, FALSE, p, d));
  EXPECT_NEAR(p, 231.66, 1e-6);
  EXPECT_NEAR(p, My, 1e-9);
  EXPECT_NEAR(d, thetaY, 1e-12);
  EXPECT_NEAR(d, 0.00143, 5e-6);

  DBHingeMember brace;
  ASSERT_TRUE(DBHingeMemberOf(*db, nullptr, Keys({4022}), brace));
  const double L = std::sqrt(36.0 + 3.5 * 3.5);
  const double A = M_PI / 4.0 * (0.219 * 0.219 - 0.199 * 0.199);
  ASSERT_TRUE(DBHingeYieldPoint(brace, HINGE_FX, 1, FALSE, p, d));
  EXPECT_NEAR(p, A * 355000.0, 1e-6);
  EXPECT_NEAR(d, 355000.0 * L / 2.06e8, 1e-12);

  // Through the tool: the brace's FEMA curve and the column's yield surface.
  CDbToolPushover tool(&doc);
  T_PHGT_D truss = *Table<CClassPhgt>()->Find(4);
  ASSERT_TRUE(tool.Cal_PmcvPhge(0, 0, 5, truss));
  ASSERT_TRUE(tool.CalcGhng(5, truss, truss, 10));
  const T_PHGT_FEMA& fe = truss.skcvI[HINGE_FX].fema;
  EXPECT_NEAR(fe.dFYForce[0], A * 355000.0, 1e-6);
  EXPECT_EQ(fe.dFFY[FEMA_B], 1.0);
  EXPECT_EQ(fe.dFFY[FEMA_C], 1.0);   // flat from B to C
  EXPECT_EQ(fe.dDDY[FEMA_C], 7.0);
  EXPECT_EQ(std::vector<double>(fe.dAccept, fe.dAccept + 6), (std::vector<double>{1, -1, 5, -5, 7, -7}));

  T_PHGT_D col = *Table<CClassPhgt>()->Find(2);   // PMM, trilinear
  ASSERT_TRUE(tool.Cal_PmcvPhge(0, 0, 1, col));
  double pos[2], neg[2];
  ASSERT_TRUE(CClassPhgt::CalcMY0ForYieldSurface(col.ylds, 1, pos, neg, 1));
  const double My0 = 0.6 * 0.6 * 0.6 / 4.0 * sigmaC;   // 463.32
  EXPECT_NEAR(pos[0], My0, 1e-9);
  EXPECT_NEAR(neg[1], -My0, 1e-9);
  const double Ny = 0.36 * sigmaC;
  EXPECT_NEAR(col.ylds.dNy[0], Ny, 1e-9);
  EXPECT_NEAR(CClassPhgt::ReducedYieldMoment(pos[0], 0.5 * Ny, Ny), 0.75 * My0, 1e-9);
  EXPECT_EQ(CClassPhgt::ReducedYieldMoment(pos[0], -Ny, Ny), 0.0);
  // The first break: ft S, on the initial stiffness (M-phi definition).
  const T_PHGT_MULT& mult = col.skcvJ[HINGE_MZ].mult;
  EXPECT_NEAR(mult.dMomentP[0], 0.1 * 14300.0 * 0.6 * 0.6 * 0.6 / 6.0, 1e-6);
  EXPECT_NEAR(mult.dCurvD[1], My0 / (3.0e7 * 0.6 * 0.6 * 0.6 * 0.6 / 12.0), 1e-12);
  // The steel preference of My applies; Mz takes the default.
  EXPECT_EQ(col.skcvI[HINGE_MY].mult.dAlpha[ALPHA_A2P], 0.03);
  EXPECT_EQ(col.skcvI[HINGE_MZ].mult.dAlpha[ALPHA_A2P], 0.02);

  // A user component keeps its values.
  T_PHGT_D user = *Table<CClassPhgt>()->Find(7);
  ASSERT_TRUE(tool.Cal_PmcvPhge(0, 0, 3, user));
  EXPECT_EQ(user.skcvI[HINGE_MY].fema.dFYMoment[0], 250.0);

  // Time history: a degrading trilinear concrete curve and the hysteresis
  // classes.
  T_IEHP_D th = *Table<CClassIehp>()->Find(1);
  ASSERT_TRUE(tool.Cal_PmcvIeheNew(0, 0, 1, th));
  EXPECT_NEAR(th.multI[HINGE_MY].dMomentP[1], My0, 1e-9);
  EXPECT_NEAR(th.multI[HINGE_MY].dMomentP[5], -My0, 1e-9);
  EXPECT_GT(th.multI[HINGE_MY].dMomentP[0], 0.0);
  EXPECT_TRUE(CClassIehp::IsTrilinear(IEHP_SKCV_DEGRADING));
  EXPECT_TRUE(CClassIehp::IsBilinear(IEHP_SKCV_KINEMATIC));
  EXPECT_TRUE(CClassIehp::IsBilinear(20));
  EXPECT_FALSE(CClassIehp::IsBilinear(IEHP_SKCV_TAKEDA_TETRALINEAR) || CClassIehp::IsTrilinear(14));
}

// The initial stiffness is the engineer's choice even for automatic
// values: a code the component offers stays, any other becomes the one the
// automatic yield deformation stands on.
TEST_F(Hinges, AutomaticValuesKeepTheChosenInitialStiffness) {
  CDbToolPushover tool(&doc);
  struct Case {
    UINT nType, nAssign;
    int c, nStored, nExpected;
  } cases[] = {
      {2, 1, HINGE_MZ, HINGE_K_3EI, HINGE_K_3EI},     // a column's bending by rotation: 6EI, 3EI, 2EI or User
      {2, 1, HINGE_MZ, HINGE_K_USER, HINGE_K_USER},
      {2, 1, HINGE_MZ, HINGE_K_ELASTIC, HINGE_K_6EI},  // not offered there
      {2, 1, HINGE_MY, HINGE_K_2EI, HINGE_K_ELASTIC},  // by curvature: User or elastic
      {4, 5, HINGE_FX, HINGE_K_USER, HINGE_K_USER},    // truss axial: User or elastic
      {4, 5, HINGE_FX, HINGE_K_2EI, HINGE_K_ELASTIC},
  };
  for (const Case& k : cases) {
    T_PHGT_D p = *Table<CClassPhgt>()->Find(k.nType);
    p.skcvI[k.c].nInitStiff = p.skcvJ[k.c].nInitStiff = k.nStored;
    if (k.nType == 2 && k.c == HINGE_MZ) p.nDef = 0;  // the fixture's column is defined by curvature
    ASSERT_TRUE(tool.Cal_PmcvPhge(0, 0, k.nAssign, p));
    EXPECT_EQ(p.skcvI[k.c].nInitStiff, k.nExpected) << k.nType << " " << k.nStored;
    EXPECT_EQ(p.skcvJ[k.c].nInitStiff, k.nExpected) << k.nType << " " << k.nStored;
  }
}

}  // namespace
