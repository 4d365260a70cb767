// The result database: post tables, the "results" entry of model files and
// the result controller's selection, readers, combinations and log.
#include <unistd.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "DBTestSupport.h"
#include "zyn_post.h"

namespace {

void Replace(std::string& s, const std::string& from, const std::string& to) {
  size_t p = s.find(from);
  ASSERT_NE(p, std::string::npos) << from;
  s.replace(p, from.size(), to);
}

class PostTest : public PostFixture {
 protected:
  void TearDown() override { DBPostFaults::Reset(); }
  static std::vector<double> V(const T_DISP_D& d) { return {d.DX, d.DY, d.DZ, d.RX, d.RY, d.RZ}; }
  static std::vector<double> V(const T_REAC_D& d) { return {d.FX, d.FY, d.FZ, d.MX, d.MY, d.MZ}; }
};

TEST_F(PostTest, LoadingResultsMakesThePostSideWithoutChangingState) {
  CDataBase* db = doc.GetMDBCtrl()->GetDBPost();
  ASSERT_NE(db, nullptr);
  EXPECT_FALSE(doc.IsExcuted());
  EXPECT_TRUE(doc.IsPreMode());
  EXPECT_EQ(doc.GetMDBCtrl()->GetModelDB()->Get<CClassMdul>()->GetCount(), 1);

  CClassPNode nodes;
  ASSERT_TRUE(nodes.ConnectToDB(db));
  CUIntArray keys;
  EXPECT_EQ(nodes.GetKeyList(keys), 4);
  T_PNODE_D n;
  ASSERT_TRUE(nodes.Get(4, n));
  EXPECT_EQ(n.dX, 6.0);
  EXPECT_EQ(n.nStorK, 2u);

  CClassPStor stor;
  ASSERT_TRUE(stor.ConnectToDB(db));
  stor.GetKeyListReverse(keys);
  EXPECT_EQ(std::vector<UINT>(keys.vec().begin(), keys.vec().end()), (std::vector<UINT>{2, 1}));
  double top = 0;
  EXPECT_TRUE(stor.GetStorTopLevel(2, top));
  EXPECT_EQ(top, 6.0);

  EXPECT_EQ(db->Get<CClassPStld>()->GetDisplayName(2), CString("LL"));
  EXPECT_TRUE(db->Get<CClassPLcom>()->IsMaxMinComb(2));
  EXPECT_FALSE(db->Get<CClassPLcom>()->IsMaxMinComb(1));
  EXPECT_EQ(db->Get<CClassPEigv>()->GetNumEigv(), 3);
  EXPECT_EQ(post->GetNumMode(), 3);
  EXPECT_EQ(CClassPLcom::UR_PLCOM_MFD, 583);

  // A file without results drops them again.
  CString err;
  ASSERT_TRUE(doc.LoadModel(FixturePath("model_basic.json").c_str(), err)) << err.str();
  EXPECT_EQ(doc.GetMDBCtrl()->GetDBPost(), nullptr);
  EXPECT_EQ(doc.GetPostCtrl(), nullptr);
}

TEST_F(PostTest, MakeLoadCombNamesEveryKindOfCase) {
  T_PLCOM_D c;
  EXPECT_EQ(post->MakeLoadComb(1, 2, c), 1);
  EXPECT_EQ(c.strName, CString("LL"));
  EXPECT_EQ(c.nNo, 2u);
  EXPECT_EQ(post->MakeLoadComb(10, 2, c), 1);
  EXPECT_EQ(c.strName, CString("ENV"));
  EXPECT_EQ(c.aComp.GetSize(), 3);
  EXPECT_EQ(post->MakeLoadComb(5, 1, c), 1);
  EXPECT_EQ(c.strName, CString("THX"));
  EXPECT_EQ(post->MakeLoadComb(1, 99, c), 0);
  EXPECT_EQ(c.strName, CString(""));
  EXPECT_EQ(post->MakeLoadComb(77, 1, c), 0);
  EXPECT_EQ(post->MakeLoadComb(4, 1, c), 0);   // no spectrum cases here
}

TEST_F(PostTest, ReadersWriteOnlyTheirNonNullSlots) {
  Select(1, 1);
  T_DISP_D a, b, c;
  b.DX = 99;
  EXPECT_EQ(post->GetDisp(3, &a, nullptr, &c), 1);
  EXPECT_EQ(V(a), (std::vector<double>{1, 0, -2, 0, 0.5, 0}));
  EXPECT_EQ(V(c), V(a));   // a single static case answers every image alike
  EXPECT_EQ(b.DX, 99);

  // No result: 0 and nothing written (node 3 has no support, node 1 no
  // displacement row).
  T_REAC_D r;
  r.FX = 7;
  EXPECT_EQ(post->GetReac(3, &r, nullptr, nullptr), 0);
  EXPECT_EQ(r.FX, 7);
  a.DX = 5;
  EXPECT_EQ(post->GetDisp(1, nullptr, nullptr, &a), 0);
  EXPECT_EQ(a.DX, 5);

  // Node 0: the sum over the supports.
  ASSERT_EQ(post->GetReac(0, nullptr, &r, nullptr), 1);
  EXPECT_EQ(V(r), (std::vector<double>{0, 0, 120, 0, 0, 0}));

  T_STEK_D s;
  ASSERT_EQ(post->GetElnk(1, &s, nullptr, nullptr), 1);
  EXPECT_EQ(s.dI[0], 1);
  EXPECT_EQ(s.dJ[5], 12);
}

TEST_F(PostTest, CombinationsAreEvaluatedWhenRead) {
  struct Case {
    UINT comb;
    std::vector<double> max, min, env;
  } cases[] = {
      // 1.2 DL + 1.6 LL
      {1, {2, 0, -4, 0, 1, 0}, {2, 0, -4, 0, 1, 0}, {2, 0, -4, 0, 1, 0}},
      // max/min of (combination 1, +WX, -WX): per component
      {2, {4, 0, 0, 0, 1, 1}, {-4, 0, -4, 0, 0, -1}, {4, 0, -4, 0, 1, 1}},
      // combination 1 + 0.5 WX (a combination inside a sum)
      {3, {4, 0, -4, 0, 1, 0.5}, {4, 0, -4, 0, 1, 0.5}, {4, 0, -4, 0, 1, 0.5}},
      // DL + the time history's peaks
      {4, {4, 1, -1.5, 0, 0.5, 0.1}, {-3, -1, -2.5, 0, 0.5, -0.05}, {4, 1, -2.5, 0, 0.5, 0.1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.comb);
    Select(10, k.comb);
    T_DISP_D a, b, c;
    ASSERT_EQ(post->GetDisp(3, &a, &b, &c), 1);
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(V(a)[i], k.max[i], 1e-12) << i;
      EXPECT_NEAR(V(b)[i], k.min[i], 1e-12) << i;
      EXPECT_NEAR(V(c)[i], k.env[i], 1e-12) << i;
    }
  }
}

TEST_F(PostTest, CombinationsHoldingATimeHistoryHaveTwoSides) {
  CClassPLcom* t = doc.GetMDBCtrl()->GetDBPost()->Get<CClassPLcom>();
  // Named combinations: one holding the time history through another, one
  // holding only static cases through another.
  auto comb = [](const char* name, int kind, UINT key) {
    T_PLCOM_D r;
    r.strName = name;
    T_PLCOM_COMP c;
    c.nKind = kind;
    c.nKey = key;
    r.aComp.Add(c);
    return r;
  };
  ASSERT_TRUE(t->TR_Add(5, comb("IN-TH", 8, 4)));
  ASSERT_TRUE(t->TR_Add(6, comb("IN-NEST", 7, 3)));
  struct Case {
    UINT key;
    bool bTimeHistory, bSides;
  } cases[] = {
      {1, false, false},  // static cases alone
      {2, false, true},   // an envelope of its components
      {3, false, false},  // a sum naming a static combination
      {4, true, true},    // DL + the time history
      {5, true, true},    // the time history through combination 4
      {6, false, false},  // two levels of static cases
      {99, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(t->HasTimeHistory(c.key) != 0, c.bTimeHistory);
    EXPECT_EQ(t->HasMaxMinSides(c.key) != 0, c.bSides);
  }
}

TEST_F(PostTest, TimeHistoryCaseGivesItsPeaksAndTheEnvelopeRule) {
  Select(5, 1);
  CPostCtrl::Image img;
  ASSERT_TRUE(post->Evaluate(DBPQ_DISP, 3, img));
  // DX: the minimum is strictly larger in magnitude; DY, DZ tie: maximum.
  EXPECT_EQ(img.env[0], -4);
  EXPECT_EQ(img.tenv[0], 2.0);
  EXPECT_EQ(img.env[1], 1);
  EXPECT_EQ(img.tenv[1], 2);
  EXPECT_EQ(img.env[2], 0.5);
  EXPECT_EQ(img.tenv[2], 2.5);
  EXPECT_EQ(img.env[5], 0.1);
  T_REAC_D mx, mn;
  ASSERT_EQ(post->GetReac(1, &mx, &mn, nullptr), 1);
  EXPECT_EQ(mx.FX, 10);
  EXPECT_EQ(mn.FZ, -6);
  // Every peak time lies inside the record.
  const T_PTHLC_D* th = doc.GetMDBCtrl()->GetDBPost()->Get<CClassPThlc>()->Find(1);
  for (int i = 0; i < 6; ++i) {
    EXPECT_GE(img.row.tmax[i], 0);
    EXPECT_LE(img.row.tmin[i], th->dDuration);
  }
}

// Key 0 reads the reactions of all supports summed: a case's stored sum
// row (a time history's peaks of the total, with their times), the rows
// added where each is a single value, and a combination of those added.
TEST_F(PostTest, ReactionSumsComeFromTheStoredRowOrAddSingleValues) {
  struct Case {
    UINT type, key;
    std::vector<double> max, min;
  } cases[] = {
      {1, 1, {0, 0, 120, 0, 0, 0}, {0, 0, 120, 0, 0, 0}},   // DL: two supports added
      {5, 1, {4, 0, 3, 0, 0, 0}, {-3, 0, -2, 0, 0, 0}},     // THX: its one support peaks at 10
      {10, 4, {4, 0, 123, 0, 0, 0}, {-3, 0, 118, 0, 0, 0}}, // DL + THX
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Select(c.type, c.key);
    T_REAC_D mx, mn;
    ASSERT_EQ(post->GetReac(0, &mx, &mn, nullptr), 1);
    EXPECT_EQ(V(mx), c.max);
    EXPECT_EQ(V(mn), c.min);
  }
  post->SelectThlc(1);
  T_REAC_D all, allT;
  ASSERT_EQ(post->GetThisInfo()->GetReacWithTime(0, nullptr, nullptr, &all, nullptr, nullptr, &allT), 1);
  EXPECT_EQ(V(all), (std::vector<double>{4, 0, 3, 0, 0, 0}));
  EXPECT_EQ(V(allT), (std::vector<double>{1.5, 0, 2.5, 0, 0, 0}));

  // Without its sum row a time history has no sum, and no combination
  // holding it has one; the supports still read.
  std::string text = ReadText(FixturePath("results_basic.json"));
  Replace(text, "\"reacSum\": [4, 0, 3, 0, 0, 0,  -3, 0, -2, 0, 0, 0,  1.5, 0, 2.5, 0, 0, 0,  2.5, 0, 1.0, 0, 0, 0],",
          "");
  CString err;
  ASSERT_TRUE(doc.LoadModelFromText(text, err)) << err.str();
  post = doc.GetPostCtrl();
  T_REAC_D r;
  for (UINT type : {5, 10}) {
    Select(type, type == 5 ? 1 : 4);
    EXPECT_EQ(post->GetReac(0, &r, nullptr, nullptr), 0) << type;
    EXPECT_EQ(post->GetReac(1, &r, nullptr, nullptr), 1) << type;
  }
}

TEST_F(PostTest, TimeHistoryReadersGiveThePeaksOfTheSelectedCaseWithTimes) {
  CThisInfo* th = post->GetThisInfo();
  T_DISP_D all, allT;
  all.DX = 8;
  EXPECT_EQ(th->GetAcclWithTime(3, nullptr, nullptr, &all, nullptr, nullptr, &allT), 0);   // none selected
  EXPECT_EQ(all.DX, 8);
  post->SelectThlc(1);
  ASSERT_EQ(th->GetAcclWithTime(3, nullptr, nullptr, &all, nullptr, nullptr, &allT), 1);
  EXPECT_EQ(all.DX, -3);
  EXPECT_EQ(allT.DX, 4);
  EXPECT_EQ(th->GetVeloWithTime(3, &all, nullptr, nullptr, nullptr, nullptr, nullptr), 0);   // no velocities
  T_REAC_D mx, mxT;
  ASSERT_EQ(th->GetReacWithTime(1, &mx, nullptr, nullptr, &mxT, nullptr, nullptr), 1);
  EXPECT_EQ(mx.FZ, 5);
  EXPECT_EQ(mxT.FZ, 2);
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM, FALSE));
  ASSERT_EQ(th->GetAcclWithTime(3, nullptr, nullptr, &all, nullptr, nullptr, &allT), 1);
  EXPECT_DOUBLE_EQ(all.DX, -3000);
  EXPECT_EQ(allT.DX, 4);   // times are not converted
}

TEST_F(PostTest, ReadsAnswerTheCurrentUnits) {
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM, FALSE));
  Select(1, 1);
  T_DISP_D d;
  ASSERT_EQ(post->GetDisp(3, &d, nullptr, nullptr), 1);
  EXPECT_DOUBLE_EQ(d.DX, 1000);
  EXPECT_DOUBLE_EQ(d.RY, 0.5);   // rotations are not converted
  T_REAC_D r;
  ASSERT_EQ(post->GetReac(1, &r, nullptr, nullptr), 1);
  EXPECT_DOUBLE_EQ(r.MY, 2000);
  T_PNODE_D n;
  CClassPNode nodes;
  ASSERT_TRUE(nodes.ConnectToDB(doc.GetMDBCtrl()->GetDBPost()));
  ASSERT_TRUE(nodes.Get(2, n));
  EXPECT_DOUBLE_EQ(n.dX, 6000);
}

TEST_F(PostTest, CallLogRecordsSelectsAndReadsOnlyWhenSwitchedOn) {
  T_DISP_D d;
  EXPECT_EQ(post->GetDisp(3, &d, nullptr, nullptr), 0);   // nothing selected yet
  EXPECT_TRUE(post->GetCallLog().empty());
  post->EnableCallLog(TRUE);
  EXPECT_EQ(post->GetDisp(3, nullptr, nullptr, &d), 0);
  Select(1, 2);
  post->SelectThlc(1);
  EXPECT_EQ(post->GetDisp(3, nullptr, &d, &d), 1);
  const auto& log = post->GetCallLog();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].strCall, "GetDisp");
  EXPECT_FALSE(log[0].bSelected);
  EXPECT_EQ(log[0].nSlots, 4);
  EXPECT_EQ(log[0].nResult, 0);
  EXPECT_EQ(log[1].strCall, "MakeLoadComb");
  EXPECT_EQ(log[2].strCall, "SelectLoadComb");
  EXPECT_EQ(log[3].strCall, "SelectThlc");
  EXPECT_EQ(log[4].strCall, "GetDisp");
  EXPECT_EQ(log[4].nKey, 3u);
  EXPECT_EQ(log[4].nSlots, 6);
  EXPECT_TRUE(log[4].bSelected);
  EXPECT_EQ(log[4].strComb, CString("LL"));
  EXPECT_EQ(log[4].nThlc, 1u);
  EXPECT_EQ(log[4].nResult, 1);
}

TEST_F(PostTest, InjectedFailures) {
  Select(1, 1);
  T_DISP_D d;
  d.DX = 42;
  post->FailNext("GetDisp");
  EXPECT_EQ(post->GetDisp(3, &d, nullptr, nullptr), 0);
  EXPECT_EQ(d.DX, 42);
  EXPECT_EQ(post->GetDisp(3, &d, nullptr, nullptr), 1);
  T_REAC_D r;
  post->FailNext("GetReac");
  EXPECT_EQ(post->GetReac(1, &r, nullptr, nullptr), 0);
  T_STEK_D s;
  post->FailNext("GetElnk");
  EXPECT_EQ(post->GetElnk(1, &s, nullptr, nullptr), 0);

  CClassPNode nodes;
  DBPostFaults::Connect() = 1;
  EXPECT_FALSE(nodes.ConnectToDB(doc.GetMDBCtrl()->GetDBPost()));
  ASSERT_TRUE(nodes.ConnectToDB(doc.GetMDBCtrl()->GetDBPost()));
  T_PNODE_D n;
  n.dX = 9;
  DBPostFaults::Get() = 1;
  EXPECT_FALSE(nodes.Get(2, n));
  EXPECT_EQ(n.dX, 0);   // a failed Get leaves the record initialised
  EXPECT_TRUE(nodes.Get(2, n));
}

TEST_F(PostTest, EigenReadersGiveEachModesResultsAndWriteNothingWithoutThem) {
  T_FREQ_D f;
  ASSERT_EQ(post->GetEiFreq(2, f), 1);
  EXPECT_DOUBLE_EQ(f.dOmega, 12.566370614359172);
  EXPECT_EQ(f.dFreq, 2);
  EXPECT_EQ(f.dPeriod, 0.5);
  EXPECT_EQ(f.dTolerance, 1e-10);
  T_MPAM_D m;
  ASSERT_EQ(post->GetEiMpam(3, m), 1);
  EXPECT_EQ(m.dMass[5], 85);
  EXPECT_EQ(m.dSum[0], 95);
  EXPECT_EQ(m.dSum[1], 90);
  T_MDRF_D r;
  ASSERT_EQ(post->GetEiMdrf(1, r), 1);
  EXPECT_EQ(r.dFactor[0], 0.98);

  // A mode outside the results, or a part the mode lacks, answers 0 and
  // leaves the record as it was.
  f.dPeriod = r.dFactor[0] = -1;
  EXPECT_EQ(post->GetEiFreq(0, f), 0);
  EXPECT_EQ(post->GetEiFreq(4, f), 0);
  EXPECT_EQ(post->GetEiMdrf(3, r), 0);   // mode 3 has no direction factors
  EXPECT_EQ(f.dPeriod, -1);
  EXPECT_EQ(r.dFactor[0], -1);
  post->FailNext("GetEiMpam");
  EXPECT_EQ(post->GetEiMpam(1, m), 0);
  EXPECT_EQ(m.dMass[5], 85);
  EXPECT_EQ(post->GetEiMpam(1, m), 1);
}

TEST_F(PostTest, ModeShapesAnswerTheSelectedModeInMetres) {
  T_MODE_D d;
  d.UX = -1;
  post->EnableCallLog(TRUE);
  EXPECT_EQ(post->GetEiMode(3, d, 0, 0), 0);   // no mode selected
  EXPECT_EQ(d.UX, -1);
  post->SelectMode(2, 0);
  ASSERT_EQ(post->GetEiMode(3, d, 0, 0), 1);
  EXPECT_EQ(d.UY, 0.003);
  EXPECT_EQ(d.RX, 0.001);
  EXPECT_EQ(post->GetEiMode(4, d, 0, 0), 0);   // no shape for node 4 in mode 2
  post->SelectMode(3, 0);
  EXPECT_EQ(post->GetEiMode(3, d, 0, 0), 0);   // mode 3 has no shapes
  const auto& log = post->GetCallLog();
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[0].strCall, "GetEiMode");
  EXPECT_EQ(log[0].nMode, 0);
  EXPECT_EQ(log[2].nMode, 2);
  EXPECT_EQ(log[2].nResult, 1);
  EXPECT_EQ(T_MODE_D::unit[0], 0);

  // Whatever the current length unit, the shape stays in metres; the unit
  // code says which unit the tables show, and its size in metres is the
  // size of the current unit.
  const double kMetresOfCode[6] = {1.0, 0.001, 0.01, 1.0, 0.0254, 0.3048};
  struct Unit {
    int nLength;
    int nCode;
  } units[] = {{CUnitCtrl::LENGTH_M, 0},  {CUnitCtrl::LENGTH_MM, 1}, {CUnitCtrl::LENGTH_CM, 2},
               {CUnitCtrl::LENGTH_IN, 4}, {CUnitCtrl::LENGTH_FT, 5}};
  post->SelectMode(1, 0);
  for (const Unit& u : units) {
    SCOPED_TRACE(u.nLength);
    ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_TONF, u.nLength, FALSE));
    int nLength = -1, nForce = -1;
    post->GetUnitInfo(nLength, nForce);
    EXPECT_EQ(nLength, u.nCode);
    EXPECT_EQ(nForce, CUnitCtrl::FORCE_TONF);
    EXPECT_DOUBLE_EQ(kMetresOfCode[nLength], doc.GetUnitCtrl()->GetConvertFactorCurrent(DBU_LENGTH));
    ASSERT_EQ(post->GetEiMode(3, d, 0, 0), 1);
    EXPECT_EQ(d.UX, 0.002);
  }
}

TEST_F(PostTest, StepQueriesReadTheCasesAndTheModelsFurtherSteps) {
  EXPECT_EQ(post->GetMaxStep_NL(), 400);
  // The pushover cases count 8 and 5 steps but hold none here: no steps.
  EXPECT_EQ(post->GetMaxStep_PO(), 0);
  EXPECT_EQ(post->GetCaseStep_PO(2), 0);
  EXPECT_EQ(post->GetCaseStep_PO(9), 0);
  CArray<T_POAS_BASE> steps;
  CStringArray names;
  ASSERT_EQ(post->GetCaseStep_AS(steps, names), 2);
  EXPECT_EQ(names[1], CString("PP-Y"));
  EXPECT_EQ(steps[0].nStep, 6);
  EXPECT_EQ(steps[1].nPolcKey, 2u);
  EXPECT_EQ(CClassPoas::GetStepName(8, 3, 1, 2), CString("S6"));
  // The envelope labels are message texts, through the message layer's
  // look-up (here a stand-in).
  CClassPoas::SetTextLoader([](const char* key) { return CString((std::string("text of ") + key).c_str()); });
  EXPECT_EQ(CClassPoas::GetStepName(8, 9, 2, 1), CString("text of IDS_TB_max_"));
  EXPECT_EQ(CClassPoas::GetStepName(8, 11, 2, 1), CString("text of IDS_TB_abs_max_"));
  CClassPoas::SetTextLoader(nullptr);
  EXPECT_EQ(CClassPoas::GetStepName(8, 10, 2, 1), CString("IDS_TB_min_"));
  EXPECT_EQ(CClassPoas::GetStepName(8, 12, 2, 1), CString(""));

  // A model without those cases or that record answers 0.
  CString err;
  ASSERT_TRUE(doc.LoadModelFromText(
      "{\"format\": \"zyn-model\", \"results\": {\"peigv\": [{\"key\": 1, \"numEigv\": 0}]}}", err))
      << err.str();
  CPostCtrl* bare = doc.GetPostCtrl();
  EXPECT_EQ(bare->GetMaxStep_NL(), 0);
  EXPECT_EQ(bare->GetMaxStep_PO(), 0);
  EXPECT_EQ(bare->GetCaseStep_AS(steps, names), 0);
  EXPECT_EQ(names.GetSize(), 0);
  T_FREQ_D f;
  EXPECT_EQ(bare->GetEiFreq(1, f), 0);
}

TEST_F(PostTest, SaveThenLoadGivesTheSameResults) {
  std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_post_roundtrip.json";
  CString err;
  ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.str();
  CPostResults before = *doc.GetMDBCtrl()->GetPostResults();
  std::string firstText = ReadText(path);
  CDBDoc again;
  ASSERT_TRUE(again.LoadModel(path.c_str(), err)) << err.str();
  EXPECT_TRUE(*again.GetMDBCtrl()->GetPostResults() == before);
  EXPECT_EQ(before.GetSolverName(), "hand-made");
  EXPECT_EQ(before.GetSolverVersion(), "1");
  ASSERT_TRUE(again.SaveModel(path.c_str(), err)) << err.str();
  EXPECT_EQ(ReadText(path), firstText);
  // Saved in other units, the results come back as they were.
  ASSERT_TRUE(again.ChangeUnit(CUnitCtrl::FORCE_KGF, CUnitCtrl::LENGTH_MM, FALSE));
  ASSERT_TRUE(again.SaveModel(path.c_str(), err)) << err.str();
  EXPECT_NE(ReadText(path).find("[3,2.0,0.1,"), std::string::npos);   // a mode shape in mm
  CDBDoc third;
  ASSERT_TRUE(third.LoadModel(path.c_str(), err)) << err.str();
  const CPostResults& back = *third.GetMDBCtrl()->GetPostResults();
  ASSERT_EQ(back.GetModes().size(), before.GetModes().size());
  for (const auto& [n, mode] : before.GetModes())
    for (const auto& [node, v] : mode.shape)
      for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(back.FindMode(n)->shape.at(node)[k], v[k]) << n << " " << node;
  std::remove(path.c_str());
}

// A case that ended before its target keeps the line saying why; a file
// without such lines (every older file) loads and writes as it did.
TEST_F(PostTest, AStoppedCaseKeepsItsStopLineThroughSaveAndLoad) {
  std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_post_stop.json";
  CString err;
  ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.str();
  EXPECT_EQ(ReadText(path).find("\"stop\""), std::string::npos);
  for (const auto& [id, c] : doc.GetMDBCtrl()->GetPostResults()->GetCases()) EXPECT_TRUE(c.strStop.empty());
  const std::string line = "t = 4.25 s of 10 s: node 3 \"drift\" past its limit; members 1, 5 past C; no convergence";
  std::string text = ReadText(FixturePath("results_basic.json"));
  Replace(text, "{\"type\": 5, \"key\": 1,", "{\"type\": 5, \"key\": 1, \"stop\": " + nlohmann::json(line).dump() + ",");
  CDBDoc stopped;
  ASSERT_TRUE(stopped.LoadModelFromText(text, err)) << err.str();
  const CPostResults& res = *stopped.GetMDBCtrl()->GetPostResults();
  EXPECT_EQ(res.Find(5, 1)->strStop, line);
  EXPECT_TRUE(res.Find(1, 1)->strStop.empty());
  ASSERT_TRUE(stopped.SaveModel(path.c_str(), err)) << err.str();
  const std::string saved = ReadText(path);
  CDBDoc again;
  ASSERT_TRUE(again.LoadModel(path.c_str(), err)) << err.str();
  EXPECT_TRUE(*again.GetMDBCtrl()->GetPostResults() == res);
  ASSERT_TRUE(again.SaveModel(path.c_str(), err)) << err.str();
  EXPECT_EQ(ReadText(path), saved);
  std::remove(path.c_str());
}

TEST_F(PostTest, MalformedResultsAreRefusedWithThePlaceAndTheModelKept) {
  const std::string good = ReadText(FixturePath("results_basic.json"));
  struct Bad {
    std::string from, to, message;
  } bads[] = {
      {"\"name\": \"THX\", \"duration\": 10", "\"name\": \"THX\", \"duration\": \"10\"",
       "results.pthlc[0] (key 1).duration: expected a number"},
      {"\"reac\": [[1, 0, 0, 20", "\"reac\": [[9, 0, 0, 20", "results.cases[1].reac[0]: names missing node 9"},
      {"{\"kind\": 1, \"key\": 2, \"factor\": 1.6}", "{\"kind\": 7, \"key\": 3}",
       "results.plcom (key 1): names itself through 3"},
      {"{\"kind\": 1, \"key\": 1}, {\"kind\": 5, \"key\": 1}", "{\"kind\": 1, \"key\": 8}",
       "results.plcom (key 4).components[0]: names missing pstld 8"},
      {"\"storKey\": 2}]", "\"storKey\": 5}]", "results.pnode (key 4).storKey: names missing story 5"},
      {"\"cases\": [", "\"pont\": [], \"cases\": [", "results.pont: unknown entry"},
      {"{\"type\": 1, \"key\": 2,", "{\"type\": 1, \"key\": 6,", "results.cases[1].key: names missing pstld 6"},
      {"[3, 0.5, 0, -1, 0, 0.25, 0]", "[3, 0.5, 0, -1, 0, 0.25]", "results.cases[1].disp[0]: expected 7 or 25"},
      {"{\"mode\": 3,", "{\"mode\": 4,", "results.modes[2].mode: mode 4 is not among the 3 modes of peigv"},
      {"{\"mode\": 3,", "{\"mode\": 2,", "results.modes[2]: mode 2 given twice"},
      // A mode count the file does not hold (a view makes an entry per mode).
      {"\"numEigv\": 3", "\"numEigv\": 2000000000",
       "results.peigv (key 1).numEigv: 2000000000 modes, but the file gives 3"},
      {"\"numEigv\": 3", "\"numEigv\": 4", "results.peigv (key 1).numEigv: 4 modes, but the file gives 3"},
      {"\"freq\": [12.566370614359172, 2, 0.5, 1e-10]", "\"freq\": [12.566370614359172, 2, 0.5]",
       "results.modes[1].freq: expected an array of 4 numbers"},
      {"\"shape\": [[3, 0, 0.003", "\"shape\": [[8, 0, 0.003", "results.modes[1].shape[0]: names missing node 8"},
      {"\"mdrf\": [0.98, 0.1,", "\"mdrf\": [0.98, \"x\",", "results.modes[0].mdrf[1]: expected a number"},
      {"{\"mode\": 3,", "{\"mode\": 3, \"damping\": 0.05,", "results.modes[2].damping: unknown field"},
      {"\"version\": \"1\"", "\"version\": 1", "results.solver.version: expected a string"},
      {"\"version\": \"1\"", "\"release\": \"1\"", "results.solver.release: unknown field"},
      {"\"step\": 0.01", "\"step\": 0", "results.pthlc (key 1).step: 0 is not a positive output step"},
      {"\"step\": 0.01", "\"step\": -0.01", "results.pthlc (key 1).step: -0.01 is not a positive output step"},
      {"\"name\": \"THX\", \"duration\": 10", "\"name\": \"THX\", \"duration\": 10.005",
       "results.pthlc (key 1).duration: 10.005 is not a whole number of steps of 0.01"},
      {"\"name\": \"THX\", \"duration\": 10", "\"name\": \"THX\", \"duration\": 0",
       "results.pthlc (key 1).duration: 0 is not a whole number of steps of 0.01"},
      {"\"reacSum\": [4, 0, 3, 0, 0, 0,", "\"reacSum\": [4, 0, 3, 0, 0,",
       "results.cases[3].reacSum: expected 6 or 24 numbers"},
      {"{\"type\": 5, \"key\": 1,", "{\"type\": 5, \"key\": 1, \"stop\": 12,", "results.cases[3].stop: expected a string"},
      {"{\"type\": 5, \"key\": 1,", "{\"type\": 5, \"key\": 1, \"stop\": [\"x\"],",
       "results.cases[3].stop: expected a string"},
      {"{\"type\": 5, \"key\": 1,", "{\"type\": 5, \"key\": 1, \"stop\": \"\",",
       "results.cases[3].stop: empty; left out when the case ran to its end"},
      {"{\"type\": 5, \"key\": 1,", "{\"type\": 5, \"key\": 1, \"stop\": \"step 3\\nstep 4\",",
       "results.cases[3].stop: expected one line"},
      // Member and plate rows, wall records.
      {"[5, 500, 501, 502,", "[5, 501, 502,", "results.cases[0].memb[1]: expected 55 or 217 numbers"},
      {"[5, 500, 501, 502,", "[9, 500, 501, 502,", "results.cases[0].memb[1]: names missing post member 9"},
      {"[5, 500, 501, 502,", "[1, 500, 501, 502,", "results.cases[0].memb[1]: key 1 given twice"},
      {"\"plate\": [[7, 0, 1,", "\"plate\": [[3, 0, 1,", "results.cases[0].plate[0]: names missing post element 3"},
      {"\"pwall\": [{\"key\": 6,", "\"pwall\": [{\"key\": 5,",
       "results.pwall (key 5): post member 5 is of type 201, not a transfer girder (204), wall panel (209) or wall beam (210)"},
      {"\"pwall\": [{\"key\": 6,", "\"pwall\": [{\"key\": 8,", "results.pwall (key 8): names missing post member 8"},
      {"\"m2\": 0.75}", "\"m2\": 1.5}", "results.pwall (key 6).m2: 1.5 is not a part of the height (0 to 1)"},
      {"\"m2\": 0.75}", "\"m2\": 0.75, \"rhoV\": 1.5, \"barFy\": 1, \"barE\": 1}",
       "results.pwall (key 6).rhoV: 1.5 is not a reinforcement ratio (0 to 1)"},
      {"\"m2\": 0.75}", "\"m2\": 0.75, \"rhoH\": 0.0025}",
       "results.pwall (key 6).barFy: reinforced, but the bars have no yield strength and modulus"},
  };
  for (const Bad& b : bads) {
    SCOPED_TRACE(b.message);
    std::string text = good;
    Replace(text, b.from, b.to);
    CString err;
    EXPECT_FALSE(doc.LoadModelFromText(text, err));
    EXPECT_NE(err.str().find(b.message), std::string::npos) << err.str();
    // The previous model and results are kept.
    EXPECT_EQ(doc.GetPostCtrl(), post);
    Select(10, 1);
    T_DISP_D d;
    EXPECT_EQ(post->GetDisp(3, &d, nullptr, nullptr), 1);
    EXPECT_EQ(d.DX, 2);
  }
}

// A long row list is read as it streams: one bad value deep inside refuses
// the whole file, naming its row and place, and the loaded model stays.
TEST_F(PostTest, ABadValueDeepInALongRowListIsRefusedWithItsPlace) {
  std::string text = ReadText(FixturePath("results_basic.json"));
  constexpr int kNodes = 20000, kBadRow = 17321;
  std::string nodes, rows;
  for (int k = 5; k < 5 + kNodes; ++k) {
    nodes += "{\"key\": " + std::to_string(k) + ", \"storKey\": 1},\n";
    rows += ", [" + std::to_string(k) + (k - 5 + 2 == kBadRow ? ", 1, 2, \"3\", 4, 5, 6]" : ", 1, 2, 3, 4, 5, 6]");
  }
  Replace(text, "\"pnode\": [", "\"pnode\": [" + nodes);
  Replace(text, "[4, 1, 0, -3, 0, 0, 0]", "[4, 1, 0, -3, 0, 0, 0]" + rows);
  CString err;
  EXPECT_FALSE(doc.LoadModelFromText(text, err));
  EXPECT_EQ(err.str(), "results.cases[0].disp[" + std::to_string(kBadRow) + "][3]: expected a number");
  EXPECT_EQ(doc.GetPostCtrl(), post);
  Select(10, 1);
  T_DISP_D d;
  EXPECT_EQ(post->GetDisp(3, &d, nullptr, nullptr), 1);
  EXPECT_EQ(d.DX, 2);
  // Without the bad value the same file loads, every row in place.
  Replace(text, "\"3\", 4, 5, 6]", "3, 4, 5, 6]");
  ASSERT_TRUE(doc.LoadModelFromText(text, err)) << err.str();
  const DBPostCase* c = doc.GetMDBCtrl()->GetPostResults()->Find(1, 1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->rows[DBPQ_DISP].size(), (size_t)kNodes + 2);
}

// A file may give its entries in any order: the units after the results,
// the cases before the tables they name. The results read the same, and
// a row naming a missing node is still refused with its place.
TEST_F(PostTest, ResultsReadTheSameWhateverTheOrderOfTheEntries) {
  using ordered = nlohmann::ordered_json;
  std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_post_order.json";
  CString err;
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KGF, CUnitCtrl::LENGTH_MM, FALSE));
  ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.str();
  const ordered saved = ordered::parse(ReadText(path));
  std::remove(path.c_str());
  CDBDoc reference;
  ASSERT_TRUE(reference.LoadModelFromText(saved.dump(), err)) << err.str();
  // Every top-level entry moved behind the results (units included), and
  // the cases and modes first inside them.
  ordered moved = ordered::object();
  for (auto it = saved.begin(); it != saved.end(); ++it)
    if (it.key() == "format" || it.key() == "results") moved[it.key()] = it.value();
  for (auto it = saved.begin(); it != saved.end(); ++it)
    if (!moved.contains(it.key())) moved[it.key()] = it.value();
  ordered results = ordered::object();
  results["cases"] = saved["results"]["cases"];
  results["modes"] = saved["results"]["modes"];
  for (auto it = saved["results"].begin(); it != saved["results"].end(); ++it)
    if (!results.contains(it.key())) results[it.key()] = it.value();
  moved["results"] = results;
  ASSERT_NE(moved.dump().find("\"cases\""), std::string::npos);
  ASSERT_LT(moved.dump().find("\"cases\""), moved.dump().find("\"pnode\""));
  ASSERT_LT(moved.dump().find("\"results\""), moved.dump().find("\"units\""));
  CDBDoc again;
  ASSERT_TRUE(again.LoadModelFromText(moved.dump(), err)) << err.str();
  EXPECT_TRUE(*again.GetMDBCtrl()->GetPostResults() == *reference.GetMDBCtrl()->GetPostResults());
  // Read back into kN and m (saved in kgf and mm): node 3's DX in case 1.
  EXPECT_NEAR(again.GetMDBCtrl()->GetPostResults()->Find(1, 1)->rows[DBPQ_DISP].ValuesAt(0)[0], 1.0, 1e-12);
  moved["results"]["cases"][1]["reac"][0][0] = 9;
  EXPECT_FALSE(again.LoadModelFromText(moved.dump(), err));
  EXPECT_EQ(err.str(), "results.cases[1].reac[0]: names missing node 9");
  moved["results"]["cases"][1]["reac"][0][0] = 1;
  moved["results"]["cases"][1]["key"] = 6;
  EXPECT_FALSE(again.LoadModelFromText(moved.dump(), err));
  EXPECT_EQ(err.str(), "results.cases[1].key: names missing pstld 6");
}

}  // namespace
