// Model-side analysis and design records: how they are stored in model
// files, read back and refused when malformed.
#include <gtest/gtest.h>

#include "DBTestSupport.h"

namespace {

const char kRecords[] =
    ", \"mdul\": [{\"key\": 5, \"name\": \"M\"}]"
    ", \"stor\": [{\"key\": 6, \"name\": \"1F\", \"mdulKey\": 5, \"height\": 3.0},"
    "            {\"key\": 7, \"name\": \"2F\", \"mdulKey\": 5, \"level\": 3.0, \"height\": 3.0, \"transfer\": 1}]"
    ", \"eigv\": [{\"key\": 1, \"numMode\": 30, \"type\": 1, \"standard\": 85.5}]"
    ", \"lcct\": [{\"key\": 1, \"combSwitch\": 1}]"
    ", \"poas\": [{\"key\": 1, \"steps\": [{\"name\": \"PP\", \"step\": 12, \"polcKey\": 3}]}]"
    ", \"dctl\": [{\"key\": 1, \"membForceCtrl\": 0, \"barDiameter\": {\"beam\": 0.025}, \"steelJoint\": 1}]"
    ", \"qchk\": [{\"key\": 7, \"items\": [{\"combType\": 1, \"loadKey\": 4, \"factor\": 1.5},"
    "                                     {\"combType\": 10, \"loadKey\": 2, \"factor\": 1.2}]}]";

TEST(ModelRecords, AnalysisRecordsLoadAndSaveByteIdentically) {
  CDataBase first;
  CString err;
  ASSERT_TRUE(CModelFile::Read(Wrap(kRecords), first, nullptr, err)) << err.str();

  T_EIGV_D eigv;
  ASSERT_TRUE(first.Get<CClassEigv>()->Get(CClassEigv::RECORD_KEY, eigv));
  EXPECT_EQ(eigv.nNumMode, 30);
  EXPECT_EQ(eigv.nType, 1);
  EXPECT_EQ(eigv.dStandard, 85.5);

  T_LCCT_D lcct;
  ASSERT_TRUE(first.Get<CClassLcct>()->Get(CClassLcct::RECORD_KEY, lcct));
  EXPECT_EQ(lcct.bCombSwitch, 1);
  T_POAS_D poas;
  ASSERT_TRUE(first.Get<CClassPoas>()->Get(CClassPoas::RECORD_KEY, poas));
  ASSERT_EQ(poas.aBase.GetSize(), 1);
  EXPECT_EQ(poas.aBase[0].strName, CString("PP"));
  EXPECT_EQ(poas.aBase[0].nPolcKey, 3u);
  T_DCTL_D dctl;
  ASSERT_TRUE(first.Get<CClassDctl>()->Get(CClassDctl::RECORD_KEY, dctl));
  EXPECT_EQ(dctl.bMembForceCtrl, 0);
  EXPECT_EQ(dctl.barDia.dBeam, 0.025);
  EXPECT_EQ(dctl.bSteelJoint, 1);
  EXPECT_TRUE(first.Get<CClassStor>()->HasTransferStor());
  CMap<UINT, UINT, double, double> factors;
  EXPECT_EQ(first.Get<CClassQchk>()->GetFactorByLoadCase(10, 2, factors), 1);
  double f = 0;
  EXPECT_TRUE(factors.Lookup(7, f));
  EXPECT_EQ(f, 1.2);
  EXPECT_EQ(first.Get<CClassQchk>()->GetFactorByLoadCase(10, 4, factors), 0);

  const std::string text = CModelFile::Write(first, nullptr);
  // The transfer mark is written only where it is set.
  EXPECT_EQ(text.find("transfer"), text.rfind("transfer")) << text;
  EXPECT_NE(text.find("\"eigv\": [\n  {\"key\":1,\"numMode\":30,\"type\":1,\"standard\":85.5}"), std::string::npos)
      << text;
  CDataBase second;
  ASSERT_TRUE(CModelFile::Read(text, second, nullptr, err)) << err.str();
  EXPECT_EQ(CModelFile::Write(second, nullptr), text);

  // A missing record reads as the initialised one.
  CDataBase none;
  EXPECT_FALSE(none.Get<CClassEigv>()->Get(CClassEigv::RECORD_KEY, eigv));
  EXPECT_EQ(eigv.dStandard, 90.0);
  EXPECT_EQ(CClassEigv::UR_EIGV_MFS, 184);
  EXPECT_EQ(CClassQchk::UR_QCHK_MFS, 224);
  T_DCTL_D dctlNone;
  EXPECT_FALSE(none.Get<CClassDctl>()->Get(CClassDctl::RECORD_KEY, dctlNone));
  EXPECT_EQ(dctlNone.bMembForceCtrl, 1);
  EXPECT_FALSE(none.Get<CClassStor>()->HasTransferStor());
}

// Lengths convert with the units like every model value.
TEST(ModelRecords, BarDiametersFollowTheUnits) {
  CDBDoc doc;
  CString err;
  std::string text = Wrap(kRecords);
  text.replace(text.find("\"m\"}"), 4, "\"mm\"}");
  ASSERT_TRUE(doc.LoadModelFromText(text, err)) << err.str();
  EXPECT_DOUBLE_EQ(doc.GetMDBCtrl()->GetModelDB()->Get<CClassDctl>()->Find(1)->barDia.dBeam, 0.025e-3);
}

TEST(ModelRecords, MalformedRecordsAreRefusedWithThePlace) {
  struct Case {
    std::string body;
    const char* place;
  };
  const std::vector<Case> cases = {
      {", \"eigv\": [{\"key\": 1, \"standard\": \"high\"}]", "eigv[0] (key 1).standard: expected a number"},
      {", \"eigv\": [{\"key\": 1, \"modes\": 3}]", "eigv[0] (key 1).modes: unknown field"},
      {", \"lcct\": [{\"key\": 1, \"combSwitch\": true}]", "lcct[0] (key 1).combSwitch: expected"},
      {", \"poas\": [{\"key\": 1, \"steps\": [{\"name\": 5}]}]", "poas[0] (key 1).steps[0].name: expected"},
      {", \"dctl\": [{\"key\": 1, \"barDiameter\": {\"slab\": 1}}]",
       "dctl[0] (key 1).barDiameter.slab: unknown field"},
      {", \"qchk\": [{\"key\": 9, \"items\": []}]", "qchk (key 9): names missing story"},
      {", \"qchk\": [{\"key\": 9, \"items\": [{\"loadKey\": -1}]}]",
       "qchk[0] (key 9).items[0].loadKey: expected an unsigned integer"},
      {", \"stor\": [{\"key\": 6, \"transfer\": \"yes\"}]", "stor[0] (key 6).transfer: expected"},
  };
  for (const Case& c : cases) {
    CDataBase db;
    CString err;
    EXPECT_FALSE(CModelFile::Read(Wrap(c.body), db, nullptr, err)) << c.body;
    EXPECT_NE(err.str().find(c.place), std::string::npos) << "message: " << err.str();
  }
}

}  // namespace

namespace {

class QchkTest : public DBFixture {
 protected:
  static T_QCHK_D Rec(double factor) {
    T_QCHK_D r;
    T_QCHK_BASE b;
    b.nCombType = 1;
    b.nLoadKey = 901;
    b.dFactor = factor;
    r.aItem.Add(b);
    return r;
  }
  static CUIntArray Keys(std::initializer_list<UINT> ks) {
    CUIntArray a;
    for (UINT k : ks) a.Add(k);
    return a;
  }
  static CArray<T_QCHK_D> Recs(std::initializer_list<double> fs) {
    CArray<T_QCHK_D> a;
    for (double f : fs) a.Add(Rec(f));
    return a;
  }
};

TEST_F(QchkTest, AddReplaceDeleteIsOneTransaction) {
  CClassQchk* q = Table<CClassQchk>();
  ASSERT_TRUE(q->TR_Add(33, Rec(1.1)));
  ASSERT_TRUE(q->TR_Add(34, Rec(1.2)));
  view.hints.clear();

  ASSERT_TRUE(q->TR_Add_Replace_Del(Keys({31, 33}), Recs({2.0, 3.0}), Keys({34, 35})));
  EXPECT_EQ(view.hints.size(), 1u);
  CMap<UINT, UINT, double, double> f;
  EXPECT_EQ(q->GetFactorByLoadCase(1, 901, f), 2);
  double v = 0;
  EXPECT_TRUE(f.Lookup(33, v));
  EXPECT_EQ(v, 3.0);
  EXPECT_FALSE(q->Exist(34));

  std::vector<std::pair<int, UINT>> entries;
  CViewBuff* buff = db->GetViewBuff();
  POSITION pos = buff->GetStartPosition();
  while (pos) {
    int code = 0;
    UINT key = 0;
    buff->GetNext(pos, code, key);
    entries.push_back({code, key});
  }
  EXPECT_EQ(entries, (std::vector<std::pair<int, UINT>>{{CClassQchk::UR_QCHK_ADD, 31},
                                                        {CClassQchk::UR_QCHK_MFD, 33},
                                                        {CClassQchk::UR_QCHK_MFS, 33},
                                                        {CClassQchk::UR_QCHK_DEL, 34}}));

  // Refusals change nothing and send nothing.
  struct Bad {
    CUIntArray write;
    CArray<T_QCHK_D> recs;
    CUIntArray del;
  };
  Bad bads[] = {
      {Keys({31}), Recs({1.0, 2.0}), Keys({})},       // unequal
      {Keys({0}), Recs({1.0}), Keys({})},             // key 0
      {Keys({31}), Recs({1.0}), Keys({31})},          // in both lists
      {Keys({31, 31}), Recs({1.0, 2.0}), Keys({})},   // twice
      {Keys({31}), Recs({1.0}), Keys({33, 33})},      // twice among deletions
      {Keys({77}), Recs({1.0}), Keys({})},            // not a story
  };
  const std::string before = Snapshot();
  view.hints.clear();
  for (const Bad& b : bads) {
    EXPECT_FALSE(q->TR_Add_Replace_Del(b.write, b.recs, b.del));
    EXPECT_EQ(Snapshot(), before);
  }
  EXPECT_TRUE(view.hints.empty());

  // Switching off stories that have no factors changes nothing and succeeds.
  EXPECT_TRUE(q->TR_Add_Replace_Del(Keys({}), Recs({}), Keys({35, 36})));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(db->GetViewBuff()->IsEmpty());
}

TEST_F(QchkTest, AStoryTakesItsFactorsAlongAndKeepsItsKeyWhileItHasThem) {
  CClassQchk* q = Table<CClassQchk>();
  // Story 42 holds no node and no member.
  ASSERT_TRUE(q->TR_Add(42, Rec(1.5)));
  T_STOR_D stor;
  ASSERT_TRUE(Table<CClassStor>()->Get(42, stor));
  EXPECT_FALSE(Table<CClassStor>()->TR_Modify(42, 43, stor));
  ASSERT_TRUE(Table<CClassStor>()->TR_Del(42));
  EXPECT_FALSE(q->Exist(42));
  EXPECT_TRUE(db->GetViewBuff()->HasCode(CClassQchk::UR_QCHK_DEL));
}

}  // namespace

namespace {

TEST(DBLib, LoadCaseAndCombinationTypesConvertBothWays) {
  struct Case {
    int nCase;
    int nComb;   // 0: no counterpart
  };
  const Case cases[] = {{1, 1},   {4, 4},   {5, 5},   {9, 9},  {16, 16}, {17, 17}, {18, 18},
                        {26, 26}, {28, 28}, {29, 29}, {10, 7}, {30, 8},  {0, 0},   {2, 0},
                        {7, 0},   {8, 0},   {-1, 0}};
  for (const Case& c : cases) {
    int comb = 1;
    EXPECT_EQ(CDBLib::GetLoadCombTypeByLoadCaseType(c.nCase, comb), c.nComb ? 1 : 0) << c.nCase;
    EXPECT_EQ(comb, c.nComb ? c.nComb : 1) << c.nCase;
    if (!c.nComb) continue;
    int back = 1;
    EXPECT_EQ(CDBLib::GetLoadCaseTypeByLoadCombType(c.nComb, back), 1);
    EXPECT_EQ(back, c.nCase);
  }
  for (int comb : {0, 2, 10, 14, 30}) {
    int back = 1;
    EXPECT_EQ(CDBLib::GetLoadCaseTypeByLoadCombType(comb, back), 0) << comb;
    EXPECT_EQ(back, 1);
  }
}

}  // namespace
