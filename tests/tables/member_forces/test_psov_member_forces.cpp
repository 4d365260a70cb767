// The pushover member-force tables on the model of
// tests/fixtures/results_th_members.json (columns 1 with M_1 and 2, beam 3,
// sub-beam 4 in the station form, brace 5, wall panels 6 with a wall
// record of M_1 at half height and 7 without one, wall beams 8 with a wall
// record and 9 without) under pushover cases written here: case c has its
// step rows at the steps it lists, member m at step s holding the fitted
// forces a_c * s * f(m, j) (j = 0..7: N, Vy, Vz, T, My and Mz at i, at j),
// f(m, j) = 1 + j/8 + (m - 3)/4.
//
// And the tables on the sample (samples/tower.json): its pushover steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CClassPElnk.h"
#include "CClassPMemb.h"
#include "CClassPPolc.h"
#include "CClassPNode.h"
#include "CClassPStor.h"
#include "CClassPWall.h"
#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "MembForceTables.h"
#include "NLForceTableChecks.h"
#include "ResultSelection.h"
#include "framework/CTBPostStoryDS.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/member_forces/CTBPostPSOVBeamForce.h"
#include "tables/results/member_forces/CTBPostPSOVBraceForce.h"
#include "tables/results/member_forces/CTBPostPSOVColmForce.h"
#include "tables/results/member_forces/CTBPostPSOVWBeamForce.h"
#include "tables/results/member_forces/CTBPostPSOVWColmForce.h"
#include "zyn_post.h"

namespace {

double F(int m, int j) { return 1 + j / 8.0 + (m - 3) / 4.0; }

struct POCase {
  UINT key;
  const char* name;
  int steps;                  // its own step count
  double a;                   // the scale of its forces
  std::vector<int> rowSteps;  // the steps holding rows
  int setting = 0, factor = 1;
};

// The fixture's model with the given pushover cases in place of its
// linear results, and the model's shared multiplier (0: no record).
std::string ModelWith(const std::vector<POCase>& cases, int nShared = 0, const char* pszWallM1 = nullptr) {
  std::ifstream in(std::string(ZYN_FIXTURE_DIR) + "/results_th_members.json");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  text.erase(text.find("\"psplc\""));
  if (pszWallM1) {
    const std::string from = "\"m1\": 0.5";
    text.replace(text.find(from), from.size(), std::string("\"m1\": ") + pszWallM1);
  }
  if (nShared)
    text.replace(text.find(" \"results\""), 0,
                 " \"ilpm\": [{\"key\": 2, \"stepFactor\": " + std::to_string(nShared) + "}],\n");
  std::ostringstream o;
  o.precision(17);
  o << "\"ppolc\": [";
  for (size_t c = 0; c < cases.size(); ++c)
    o << (c ? ", " : "") << "{\"key\": " << cases[c].key << ", \"name\": \"" << cases[c].name
      << "\", \"setting\": " << cases[c].setting << ", \"incStep\": " << cases[c].steps
      << ", \"stepFactor\": " << cases[c].factor << "}";
  o << "],\n\"cases\": [";
  for (size_t c = 0; c < cases.size(); ++c) {
    o << (c ? ", " : "") << "{\"type\": 17, \"key\": " << cases[c].key << ", \"steps\": [";
    for (size_t i = 0; i < cases[c].rowSteps.size(); ++i) {
      const int s = cases[c].rowSteps[i];
      o << (i ? ", " : "") << "{\"step\": " << s << ", \"memb\": [";
      for (int m = 1; m <= 9; ++m) {
        o << (m > 1 ? ", " : "") << "[" << m;
        for (int j = 0; j < 8; ++j) o << ", " << cases[c].a * s * F(m, j);
        o << "]";
      }
      o << "]}";
    }
    o << "]}";
  }
  o << "]\n }\n}\n";
  return text + o.str();
}

std::vector<int> Range(int a, int b) {
  std::vector<int> v;
  for (int s = a; s <= b; ++s) v.push_back(s);
  return v;
}

std::string Msg(const char* key) { return CMsgDll::LoadStr(key).str(); }

// (key, 17, 0) for each case key.
ChosenCases Cases(std::initializer_list<UINT> keys) {
  ChosenCases out;
  for (UINT k : keys) out.push_back({k, 17, 0});
  return out;
}

// The chosen parts, members, cases and steps, as the selection dialog
// applies them.
void Choose(CTBPostDS* ds, const std::vector<int>& parts, const std::vector<UINT>& membs, const ChosenCases& cases,
            const std::vector<int>& steps) {
  ChoosePartsObjectsAndCases(ds, parts, membs, cases);
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  p.steps.chosen.RemoveAll();
  for (int s : steps) p.steps.chosen.Add(s);
  ds->ApplyActiveParam(&p);
}

class PSOVMemberForces : public NLForceTableTest {
 protected:
  void Load(const std::vector<POCase>& cases, int nShared = 0, const char* pszWallM1 = nullptr) {
    LoadText(ModelWith(cases, nShared, pszWallM1));
  }
  // P1: 20 steps (the largest), forces growing from step 1; P2: 12 steps,
  // forces falling, multiplier 5.
  void SetUp() override {
    Load({{1, "P1", 20, 1, Range(1, 20)}, {2, "P2", 12, -1, Range(1, 12), 0, 5}});
  }
  template <class T>
  T* Open(CTBCore& core, const std::vector<int>& parts, const std::vector<UINT>& membs, const ChosenCases& cases,
          const std::vector<int>& steps) {
    T* ds = OpenResultTable<T>(core);
    Choose(ds, parts, membs, cases, steps);
    return ds;
  }
};

TEST_F(PSOVMemberForces, LayoutOfTheFiveTables) {
  ExpectFamilyLayout<CTBPostPSOVBeamForce, CTBPostPSOVColmForce, CTBPostPSOVBraceForce, CTBPostPSOVWBeamForce,
                     CTBPostPSOVWColmForce>(
      "TBPostPSOV", STBPrefItem(2, 2, 3, 80), STBPrefItem(2, 2, 0, 60));
}

// No step, or no case: no record, and every load answers 0.
TEST_F(PSOVMemberForces, NoStepOrNoCaseGivesNoRecord) {
  CTBCore core;
  auto* ds = Open<CTBPostPSOVBeamForce>(core, {0}, {3, 4}, Cases({1}), {});
  EXPECT_EQ(ds->GetResultRecordCount(), 0);
  EXPECT_EQ(ds->LoadResultRecord(1), 0);
  Choose(ds, {0}, {3, 4}, {}, {5});
  EXPECT_EQ(ds->GetResultRecordCount(), 0);
  EXPECT_EQ(ds->LoadResultRecord(1), 0);
}

// Records run case, member, step: two beams, one case, an output step and
// the maximum.
TEST_F(PSOVMemberForces, RecordsRunCaseMemberStep) {
  CTBCore core;
  auto* ds = Open<CTBPostPSOVBeamForce>(core, {0, 8, 16}, {3, 4}, Cases({1}), {10, 21});
  ASSERT_EQ(ds->GetResultRecordCount(), 4);
  struct Case {
    UINT memb;
    int step;          // the step the values are at
    std::string text;  // the step text
  } cases[] = {{3, 10, "10"}, {3, 20, Msg("IDS_TB_max_") + " (S20)"}, {4, 10, "10"}, {4, 20, Msg("IDS_TB_max_") + " (S20)"}};
  for (int n = 1; n <= 4; ++n) {
    const Case& c = cases[n - 1];
    SCOPED_TRACE(n);
    const auto t = RecordTexts(ds, n, 124);
    const int m = (int)c.memb;
    EXPECT_EQ(t[0], std::to_string(c.memb));
    EXPECT_EQ(t[1], "2F");
    EXPECT_EQ(t[4], "P1");
    EXPECT_EQ(t[5], "i");
    EXPECT_NEAR(At(t, 6), c.step * F(m, 0), 1e-9);   // N
    EXPECT_NEAR(At(t, 8), c.step * F(m, 1), 1e-9);   // Vy
    EXPECT_NEAR(At(t, 14), c.step * F(m, 4), 1e-9);  // My at i
    for (size_t f : {7, 9, 15, 33}) EXPECT_EQ(t[f], c.text) << f;
    EXPECT_EQ(t[18], "4/8");
    EXPECT_NEAR(At(t, 27), c.step * (F(m, 4) + F(m, 6)) / 2, 1e-9);  // My halfway
    EXPECT_EQ(t[31], "j");
    EXPECT_NEAR(At(t, 32 + 8), c.step * F(m, 6), 1e-9);  // My at j
    EXPECT_EQ(t[122], std::to_string(1 + 300000LL * 17 + 200000));
    EXPECT_EQ(t[123], "17");
    EXPECT_EQ(HiddenRows(core, n, 9), "000111111");
  }
}

// The slot a step reads and its prefix, with h = 20: falling forces put
// the maximum at step 1, the minimum and the absolute maximum at step 12.
TEST_F(PSOVMemberForces, EnvelopeStepsReadTheirSlotsWithTheirPrefixes) {
  CTBCore core;
  auto* ds = Open<CTBPostPSOVBeamForce>(core, {0}, {3}, Cases({2}), {5, 21, 22, 23, 24});
  struct Case {
    double value;  // N as a multiple of f(3, 0)
    std::string step, hidden;
  } cases[] = {
      {-5, "25", "011111111"},
      {-1, Msg("IDS_TB_max_") + " (S5)", "011111111"},
      {-12, Msg("IDS_TB_min_") + " (S60)", "011111111"},
      {12, Msg("IDS_TB_abs_max_") + " (S60)", "011111111"},
      {0, "0", "111111111"},  // nothing read, and no such step
  };
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const auto t = RecordTexts(ds, n, 124);
    EXPECT_NEAR(At(t, 6), cases[n - 1].value * F(3, 0), 1e-9);
    EXPECT_EQ(t[7], cases[n - 1].step);
    EXPECT_EQ(HiddenRows(core, n, 9), cases[n - 1].hidden);
  }
}

// A case of 50 steps among cases of up to 80: its step 60 stays hidden,
// its step 30 and its envelope rows show, unless it shares the model's
// multiplier; past v + 3 nothing shows.
TEST_F(PSOVMemberForces, StepsACaseLacksStayHidden) {
  Load({{1, "P50", 50, 1, {1, 30, 50}}, {2, "P80", 80, 1, {1, 30, 60, 80}}, {3, "P50S", 50, 1, {1, 30, 50}, 1}}, 4);
  CTBCore core;
  const std::vector<int> steps = {30, 60, 81, 82, 83, 84};
  auto* ds = Open<CTBPostPSOVColmForce>(core, {1, 0}, {1}, Cases({1, 2, 3}), steps);
  ASSERT_EQ(ds->GetResultRecordCount(), 18);
  const char* shown[] = {"101110", "111110", "100000"};
  for (int c = 0; c < 3; ++c)
    for (size_t s = 0; s < steps.size(); ++s) {
      SCOPED_TRACE(std::to_string(c) + " step " + std::to_string(steps[s]));
      const int n = c * 6 + (int)s + 1;
      RecordTexts(ds, n, 59);
      EXPECT_EQ(HiddenRows(core, n, 4), shown[c][s] == '1' ? "0011" : "1111");
    }
  // The shared multiplier names the steps of the case that takes it.
  EXPECT_EQ(RecordTexts(ds, 13, 59)[7], "120");
  EXPECT_EQ(RecordTexts(ds, 1, 59)[7], "30");
}

// Step texts: truncated, then multiplied; the case's own multiplier, or
// the model's when its switch is set (an initialised record without one).
TEST_F(PSOVMemberForces, StepTextsTruncateThenMultiply) {
  struct Case {
    double step;
    int factor;
    const char* prefix;
    std::string text;
  } cases[] = {{12, 5, "", "60"}, {12, 5, "IDS_TB_max_", Msg("IDS_TB_max_") + " (S60)"}, {7.9, 2, "", "14"},
               {-7.9, 2, "", "-14"}, {0, 3, "", "0"}};
  for (const Case& c : cases) {
    CString out;
    CTBPostPSOVMembForceDS::StepText(out, *c.prefix ? c.prefix : nullptr, c.step, c.factor);
    EXPECT_EQ(out.str(), c.text) << c.step;
  }
  // P2: multiplier 5, 12 steps; its last step and its maximum of rising
  // forces there.
  Load({{1, "P1", 20, 1, Range(1, 20)}, {2, "P2", 12, 1, Range(1, 12), 0, 5}, {3, "P3", 12, 1, Range(1, 12), 1, 5}},
       3);
  CTBCore core;
  auto* ds = Open<CTBPostPSOVBraceForce>(core, {0, 1}, {5}, Cases({2, 3}), {12, 21});
  EXPECT_EQ(RecordTexts(ds, 1, 33)[7], "60");
  EXPECT_EQ(RecordTexts(ds, 2, 33)[7], Msg("IDS_TB_max_") + " (S60)");
  EXPECT_EQ(RecordTexts(ds, 3, 33)[7], "36");
  // P3 shares the model's multiplier: its envelope rows stay hidden.
  RecordTexts(ds, 4, 33);
  EXPECT_EQ(HiddenRows(core, 4, 2), "11");
  Load({{3, "P3", 12, 1, Range(1, 12), 1, 5}});
  CTBCore again;
  ds = Open<CTBPostPSOVBraceForce>(again, {0}, {5}, Cases({3}), {12});
  EXPECT_EQ(RecordTexts(ds, 1, 33)[7], "12");
}

// Parts in the chosen order and the "-" rules of the sisters; the part
// order; no part chosen.
TEST_F(PSOVMemberForces, PartsDashesAndPartOrders) {
  {
    CTBCore core;
    auto* ds = Open<CTBPostPSOVBeamForce>(core, {16, 0}, {3}, Cases({1}), {4});
    const auto t = RecordTexts(ds, 1, 124);
    EXPECT_EQ(t[5], "j");
    EXPECT_EQ(t[18], "i");
    EXPECT_NEAR(At(t, 6), 4 * F(3, 0), 1e-9);
    EXPECT_NEAR(At(t, 6 + 8), 4 * F(3, 6), 1e-9);
    EXPECT_EQ(t[123], "1");
    EXPECT_EQ(HiddenRows(core, 1, 9), "001111111");
  }
  {
    // Column 1 has M_1, not M_2; Top, M_2, M_1, Bottom.
    CTBCore core;
    auto* ds = Open<CTBPostPSOVColmForce>(core, {1, 3, 2, 0}, {1}, Cases({1}), {4});
    const auto t = RecordTexts(ds, 1, 59);
    EXPECT_EQ(t[5], Msg("IDS_TB_POSTVIEW_Top"));
    EXPECT_NEAR(At(t, 6 + 8), 4 * F(1, 6), 1e-9);  // My at the top
    EXPECT_EQ(t[18], Msg("IDS_TB_POSTVIEW_M_2"));
    for (size_t f = 19; f < 31; ++f) EXPECT_EQ(t[f], "-") << f;
    EXPECT_EQ(t[31], Msg("IDS_TB_POSTVIEW_M_1"));
    EXPECT_EQ(t[33], "4");
    EXPECT_EQ(t[44], Msg("IDS_TB_POSTVIEW_Bottom"));
    EXPECT_EQ(t[58], "0");
    EXPECT_EQ(HiddenRows(core, 1, 4), "0000");
  }
  {
    CTBCore core;
    auto* ds = Open<CTBPostPSOVBraceForce>(core, {0, 1}, {5}, Cases({1}), {23});
    const auto t = RecordTexts(ds, 1, 33);
    EXPECT_EQ(t[5], "i");
    EXPECT_NEAR(At(t, 6), 20 * F(5, 0), 1e-9);
    EXPECT_EQ(t[7], Msg("IDS_TB_abs_max_") + " (S20)");
    for (size_t f = 8; f < 18; ++f) EXPECT_EQ(t[f], "-") << f;
    EXPECT_EQ(t[18], "j");
    EXPECT_EQ(t[32], "1");
  }
  {
    // No part chosen: nothing to name, every row hidden.
    CTBCore core;
    auto* ds = Open<CTBPostPSOVWColmForce>(core, {}, {6}, Cases({1}), {4});
    const auto t = RecordTexts(ds, 1, 59);
    EXPECT_EQ(t[0], "6");
    EXPECT_EQ(t[58], "0");
    EXPECT_EQ(HiddenRows(core, 1, 4), "1111");
  }
}

// The wall column's intermediate rows follow its wall record's M_1 alone:
// 0 blanks the M_1 row, 1.0 (which the model file refuses, but a record
// stored otherwise may hold) the M_2 row; a panel without a wall record
// answers 0 and has no texts. The wall beam reads its wall key word.
TEST_F(PSOVMemberForces, WallMembersReadTheirWallRecords) {
  struct Case {
    const char* m1;
    bool bM1Blank, bM2Blank;
  } cases[] = {{"0.5", false, false}, {"0", true, false}, {"1.0", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m1);
    const bool bStored = std::string(c.m1) == "1.0";
    Load({{1, "P1", 20, 1, Range(1, 20)}}, 0, bStored ? nullptr : c.m1);
    UINT nPanel = 6;
    if (bStored) {
      // Panel 7, so far without a wall record, gets one of its own.
      T_PWALL_D w;
      w.nWallKey = 7;
      w.dM1 = 1.0;
      ASSERT_TRUE(doc.GetMDBCtrl()->GetDBPost()->Get<CClassPWall>()->LoadRecord(7, w));
      nPanel = 7;
    }
    CTBCore core;
    auto* ds = Open<CTBPostPSOVWColmForce>(core, {2, 3}, {nPanel}, Cases({1}), {4});
    const auto t = RecordTexts(ds, 1, 59);
    EXPECT_EQ(t[5], Msg("IDS_TB_POSTVIEW_M_1"));
    EXPECT_EQ(t[6] == "-", c.bM1Blank);
    EXPECT_EQ(t[19] == "-", c.bM2Blank);
    EXPECT_EQ(t[58], "3");
    if (bStored) continue;
    Choose(ds, {2, 3}, {6, 7}, Cases({1}), {4});
    EXPECT_EQ(RecordTexts(ds, 2, 59, 0)[0], "");
    EXPECT_EQ(HiddenRows(core, 2, 4), "1111");
  }
  CTBCore core;
  auto* ds = Open<CTBPostPSOVWBeamForce>(core, {0, 16}, {8, 9}, Cases({1}), {4});
  const auto t = RecordTexts(ds, 1, 124);
  EXPECT_NEAR(At(t, 6), 4 * F(8, 0), 1e-9);
  EXPECT_EQ(t[7], "4");
  EXPECT_EQ(t[123], "17");
  EXPECT_EQ(ds->LoadResultRecord(2), 0);
}

// Two cases, three members, four steps: 24 records, case major, then
// member, then step; the two cases' blocks alternate colours; the current
// cell keeps its own.
TEST_F(PSOVMemberForces, CasesMembersStepsAndColours) {
  CTBCore core;
  auto* ds = Open<CTBPostPSOVWBeamForce>(core, {0}, {8, 9}, Cases({1, 2}), {1, 2, 3, 4});
  ds->m_aKeys2.InsertAt(1, 77u);  // a third member, lost by the database
  ASSERT_EQ(ds->GetResultRecordCount(), 24);
  for (int n = 1; n <= 24; ++n) {
    UINT nMemb = 0;
    int l = 0, s = 0;
    ASSERT_TRUE(ds->RecordAt(n, nMemb, l, s));
    EXPECT_EQ(s, (n - 1) % 4);
    const UINT membs[] = {8, 77, 9};
    EXPECT_EQ(nMemb, membs[((n - 1) / 4) % 3]) << n;
    EXPECT_EQ(l, (n - 1) / 12);
    RecordTexts(ds, n, 124, nMemb == 8 ? 1 : 0);
  }
  // Member 8's records of each case (the others have no texts).
  for (int n : {1, 4}) EXPECT_EQ(BandColour(core, ds, n), TBStoryFrame::kBandEven) << n;
  for (int n : {13, 16}) EXPECT_EQ(BandColour(core, ds, n), TBStoryFrame::kBandOdd) << n;
  ExpectCurrentCellKeepsItsStyle(core, ds, 13);
}

// The cursor that enters a case's label wraps at the member count or
// beyond, and starts again when the member key list is rebuilt: after a
// pass broken off, over a shorter list, both cases still enter their
// labels.
TEST_F(PSOVMemberForces, LabelsAfterABrokenPassAndAShorterList) {
  CTBCore core;
  auto* ds = Open<CTBPostPSOVBeamForce>(core, {0}, {3, 4}, Cases({1, 2}), {5});
  auto brokenPass = [&] {
    RecordTexts(ds, 1, 124);  // the cursor stands at the second member
    ds->m_aKeys2.RemoveAt(1);
    ASSERT_EQ(ds->GetResultRecordCount(), 2);
  };
  // Past the list's end the cursor wraps to the first member.
  brokenPass();
  RecordTexts(ds, 1, 124);
  RecordTexts(ds, 2, 124);
  EXPECT_TRUE(ds->Labels().Has("P2"));
  // Rebuilt, the labels start with the first record again.
  Choose(ds, {0}, {3, 4}, Cases({1, 2}), {5});
  brokenPass();
  ds->MakeRecords();
  EXPECT_FALSE(ds->Labels().Has("P1"));
  RecordTexts(ds, 1, 124);
  RecordTexts(ds, 2, 124);
  EXPECT_TRUE(ds->Labels().Has("P1"));
  EXPECT_TRUE(ds->Labels().Has("P2"));
}

// A change of units keeps the member choice.
TEST_F(PSOVMemberForces, UnitChangeKeepsTheChosenMembers) {
  CTBCore core;
  auto* ds = Open<CTBPostPSOVBeamForce>(core, {0}, {4}, Cases({1}), {3, 21});
  ASSERT_EQ(ds->GetResultRecordCount(), 2);
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KGF, CUnitCtrl::LENGTH_MM, FALSE));
  core.UpdateUnit();
  EXPECT_EQ(ds->m_aRecordKeys.GetSize(), 2);
  ASSERT_EQ(ds->GetResultRecordCount(), 2);
  EXPECT_EQ(RecordTexts(ds, 1, 124)[0], "4");
  EXPECT_EQ(RecordTexts(ds, 2, 124)[7], Msg("IDS_TB_max_") + " (S20)");
}

// Every selection is made with the nonlinear-result flag set; the frame
// tables give the reader scratch images in the slots they do not show, the
// wall tables null.
TEST_F(PSOVMemberForces, SelectionsFlagsAndReaderSlots) {
  CPostCtrl* post = doc.GetPostCtrl();
  struct Case {
    const char* reader;
    int slots;  // the images passed, bit k slot k
  } cases[] = {{"GetMbclWithStep", 63}, {"GetMbwcWithStep", 1 << 1 | 1 << 4}};
  CTBCore c1, c2;
  CTBPostPSOVMembForceDS* tables[] = {Open<CTBPostPSOVColmForce>(c1, {1}, {1}, Cases({1}), {22}),
                                      Open<CTBPostPSOVWColmForce>(c2, {1}, {6}, Cases({1}), {22})};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].reader);
    post->EnableCallLog(TRUE);
    post->ClearCallLog();
    post->m_nNonlinearResult = 0;
    RecordTexts(tables[i], 1, 59);
    int nReads = 0;
    for (const CPostCall& c : post->GetCallLog()) {
      if (c.strCall.rfind("SelectLoadComb", 0) == 0) {
        EXPECT_EQ(c.nNonlinear, 1);
        EXPECT_EQ(c.nStep, 22);
      }
      if (c.strCall == cases[i].reader) {
        ++nReads;
        EXPECT_EQ(c.nSlots, cases[i].slots);
      }
    }
    EXPECT_EQ(nReads, 1);
  }
}

// The selection's step group: on, under its caption, the chosen steps
// ticked once; the steps the dialog gives back become the table's.
TEST_F(PSOVMemberForces, TheStepGroupOfTheSelection) {
  CTBCore core;
  auto* ds = Open<CTBPostPSOVBeamForce>(core, {0}, {3}, Cases({1}), {2, 23});
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  ASSERT_EQ(ds->FillActiveCustom(&p), 1);
  EXPECT_EQ(p.showSteps, 1);
  EXPECT_EQ(p.steps.caption.str(), Msg("IDS_TB_POST_STEP_OUTPUT_NO"));
  ASSERT_EQ(p.steps.chosen.GetSize(), 2);
  EXPECT_EQ(p.steps.chosen[1], 23);
  p.steps.chosen.RemoveAll();
  p.steps.chosen.Add(21);
  ds->ApplyActiveParam(&p);
  ASSERT_EQ(ds->m_aSteps.GetSize(), 1);
  EXPECT_EQ(ds->GetResultRecordCount(), 1);
}

}  // namespace

// ---- The sample -------------------------------------------------------------

namespace sample {

using Vec = std::array<double, 3>;
Vec Unit(Vec v) {
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  return {v[0] / n, v[1] / n, v[2] / n};
}
Vec Cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

class PSOVOnTheSample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(ZYN_tbLoadModule());
    doc = new CDBDoc;
    CString err;
    ASSERT_TRUE(doc->LoadModel(ZYN_SOURCE_DIR "/samples/tower.json", err)) << err.str();
  }
  static void TearDownTestSuite() { delete doc; }
  static CDataBase* Post() { return doc->GetMDBCtrl()->GetDBPost(); }
  static Vec At(UINT nNode) {
    T_PNODE_D n;
    EXPECT_TRUE(Post()->Get<CClassPNode>()->Get(nNode, n)) << nNode;
    return {n.dX, n.dY, n.dZ};
  }
  // The members of the lowest story by type; its mid-height.
  static std::map<int, std::vector<UINT>> LowestStorysMembers(double* pMid = nullptr) {
    CArray<UINT> keys;
    CArray<T_PSTOR_D> stories;
    Post()->Get<CClassPStor>()->GetList(keys, stories);
    UINT nLowest = 0;
    double dLowest = 1e300;
    for (int i = 0; i < keys.GetSize(); ++i)
      if (stories[i].dLevel < dLowest) {
        dLowest = stories[i].dLevel, nLowest = keys[i];
        if (pMid) *pMid = stories[i].dLevel + stories[i].dHeight / 2;
      }
    std::map<int, std::vector<UINT>> out;
    for (const auto& [k, m] : Post()->Get<CClassPMemb>()->GetRecords())
      if (m.nStorK == nLowest) out[m.nType].push_back(k);
    return out;
  }
  static CDBDoc* doc;
};
CDBDoc* PSOVOnTheSample::doc = nullptr;

// At every stored step of each pushover, the forces the lowest story's
// columns, walls and braces put on the part below a cut through the story,
// as the tables show them at that output step, turned to global axes and
// summed along the push, with what the links through the cut put there (a
// damper from the basement's floor up a story), carry the step's base
// shear. The basement's other links stand below that cut (from its floor to
// their own supports): their rows give what their supports take, so with
// the floor's supports they carry all the supports' shear. (The cut's
// check allows 1 % of the push: the members' forces are read in their axes
// before they deform.)
TEST_F(PSOVOnTheSample, TheLowestStorysCutCarriesTheBaseShear) {
  CArray<UINT> cases;
  Post()->Get<CClassPPolc>()->GetKeyList(cases);
  ASSERT_EQ(cases.GetSize(), 2);
  double mid = 0;
  const std::map<int, std::vector<UINT>> lowest = LowestStorysMembers(&mid);
  ASSERT_TRUE(lowest.count(101));
  ASSERT_TRUE(lowest.count(209));
  const CPostResults& res = *doc->GetMDBCtrl()->GetPostResults();
  CTBCore c1, c2, c3;
  auto* colm = OpenResultTable<CTBPostPSOVColmForce>(c1);
  auto* wall = OpenResultTable<CTBPostPSOVWColmForce>(c2);
  auto* brace = OpenResultTable<CTBPostPSOVBraceForce>(c3);
  for (int c = 0; c < cases.GetSize(); ++c) {
    const UINT nCase = cases[c];
    T_PPOLC_D polc;
    ASSERT_TRUE(Post()->Get<CClassPPolc>()->Get(nCase, polc));
    const int dir = polc.strName == "PO-Y" ? 1 : 0;
    const std::vector<DBPostCurvePoint>* curve = res.Steps().FindCurve(17, nCase);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ((int)curve->size(), polc.nIncStep);
    std::vector<int> steps;
    for (const DBPostCurvePoint& p : *curve) steps.push_back(p.nStep);
    auto sum = [&](CTBPostPSOVMembForceDS* ds, const std::vector<UINT>& membs, int nFields,
                   auto force) -> std::vector<double> {
      Choose(ds, {0}, membs, {{nCase, 17, 0}}, steps);
      std::vector<double> out(steps.size());
      EXPECT_EQ(ds->GetResultRecordCount(), (int)(membs.size() * steps.size()));
      for (int n = 1; n <= ds->GetResultRecordCount(); ++n) {
        const auto t = RecordTexts(ds, n, nFields);
        UINT nMemb = 0;
        int l = 0, s = 0;
        ds->RecordAt(n, nMemb, l, s);
        EXPECT_EQ(t[7], std::to_string(steps[(size_t)s])) << nMemb;
        const Vec f = force(nMemb, std::atof(t[6].c_str()), std::atof(t[8].c_str()), std::atof(t[10].c_str()));
        out[(size_t)s] += f[(size_t)dir];
      }
      return out;
    };
    // A frame's axes: x from i to j, z along global X when vertical, else
    // the upward normal in its vertical plane, y = z x x; its lower end i.
    auto frame = [&](UINT nMemb, double N, double Vy, double Vz) -> Vec {
      T_PMEMB_D m;
      EXPECT_TRUE(Post()->Get<CClassPMemb>()->Get(nMemb, m));
      const Vec pi = At(m.nNodeI), pj = At(m.nNodeJ);
      EXPECT_LT(pi[2], pj[2]) << nMemb;
      const Vec x = Unit({pj[0] - pi[0], pj[1] - pi[1], pj[2] - pi[2]});
      const Vec z = std::fabs(x[2]) > 1 - 1e-9 ? Vec{1, 0, 0} : Unit({-x[0] * x[2], -x[1] * x[2], 1 - x[2] * x[2]});
      const Vec y = Cross(z, x);
      Vec g;
      for (int d = 0; d < 3; ++d) g[(size_t)d] = N * x[(size_t)d] + Vy * y[(size_t)d] + Vz * z[(size_t)d];
      return g;
    };
    // A wall panel's: x up, y from its bottom i corner to its j corner,
    // z = x x y.
    auto panel = [&](UINT nMemb, double, double Vy, double Vz) -> Vec {
      T_PMEMB_D m;
      EXPECT_TRUE(Post()->Get<CClassPMemb>()->Get(nMemb, m));
      const Vec pi = At(m.nNodeI), pj = At(m.nNodeJ);
      const Vec y = Unit({pj[0] - pi[0], pj[1] - pi[1], 0});
      const Vec z = Cross({0, 0, 1}, y);
      return {Vy * y[0] + Vz * z[0], Vy * y[1] + Vz * z[1], 0};
    };
    std::vector<double> total = sum(colm, lowest.at(101), 59, frame);
    const std::vector<double> walls = sum(wall, lowest.at(209), 59, panel);
    for (size_t s = 0; s < steps.size(); ++s) total[s] += walls[s];
    if (lowest.count(206)) {
      const std::vector<double> braces =
          sum(brace, lowest.at(206), 33, [&](UINT k, double N, double, double) { return frame(k, N, 0, 0); });
      for (size_t s = 0; s < steps.size(); ++s) total[s] += braces[s];
    }
    // A link's row at a step along the push: what its upper part puts on
    // its lower part (the row: what the part towards j puts on the part
    // towards i), its j end turned from the link's own axes, which are a
    // member's of its direction. place: -1 below the cut, 0 through it, 1
    // above it.
    auto link = [&](const DBPostRow& row, const T_PELNK_D& l, bool& bILower, int& place) {
      const Vec pi = At(l.nNodeI), pj = At(l.nNodeJ);
      bILower = pi[2] < pj[2];
      place = std::max(pi[2], pj[2]) < mid ? -1 : std::min(pi[2], pj[2]) > mid ? 1 : 0;
      const Vec x = Unit({pj[0] - pi[0], pj[1] - pi[1], pj[2] - pi[2]});
      const Vec z = std::fabs(x[2]) > 1 - 1e-9 ? Vec{1, 0, 0} : Unit({-x[0] * x[2], -x[1] * x[2], 1 - x[2] * x[2]});
      const Vec y = Cross(z, x);
      const double g = row.max[6] * x[(size_t)dir] + row.max[7] * y[(size_t)dir] + row.max[8] * z[(size_t)dir];
      return (bILower ? 1 : -1) * g;
    };
    auto links = [&](int nStep, int nPlace, std::set<UINT>* pLower) {
      const DBPostCase* pc = res.FindStep(17, nCase, nStep);
      EXPECT_NE(pc, nullptr);
      double out = 0;
      if (!pc) return out;
      const DBPostRows& elnk = pc->rows[DBPQ_ELNK];
      EXPECT_GT(elnk.size(), 0u);
      DBPostRow row;
      for (size_t i = 0; i < elnk.size(); ++i) {
        elnk.RowAt(i, row);
        T_PELNK_D l;
        EXPECT_TRUE(Post()->Get<CClassPElnk>()->Get(elnk.KeyAt(i), l));
        bool bILower = false;
        int place = 0;
        const double g = link(row, l, bILower, place);
        if (place != nPlace) continue;
        out += g;
        if (pLower) pLower->insert(bILower ? l.nNodeI : l.nNodeJ);
      }
      return out;
    };
    for (size_t s = 0; s < steps.size(); ++s) total[s] += links(steps[s], 0, nullptr);
    // The curve is measured from the gravity state, the members carry the
    // whole state: what they carry beyond the curve is the gravity state's
    // shear, the same at every step and small beside the push.
    const double gravity = total[0] - (*curve)[0].dShear;
    EXPECT_LT(std::fabs(gravity), 0.1 * (*curve)[0].dShear);
    for (size_t s = 0; s < steps.size(); ++s) {
      SCOPED_TRACE(std::string(polc.strName.str()) + " step " + std::to_string(steps[s]));
      const double V = (*curve)[s].dShear;
      ASSERT_GT(V, 0);
      EXPECT_NEAR(total[s] - gravity, V, 0.01 * V);
      // The floor's supports and the links below the cut to theirs, whose
      // lower ends' supports take what the links carry: the rows of the
      // step.
      std::set<UINT> linked;
      const double below = links(steps[s], -1, &linked);
      const DBPostCase* pc = res.FindStep(17, nCase, steps[s]);
      ASSERT_NE(pc, nullptr);
      double floor = 0, all = 0;
      DBPostRow row;
      const DBPostRows& reac = pc->rows[DBPQ_REAC];
      for (size_t i = 0; i < reac.size(); ++i) {
        reac.RowAt(i, row);
        if (!linked.count(reac.KeyAt(i))) floor -= row.max[dir];
        all -= row.max[dir];
      }
      EXPECT_NEAR(floor + below, all, 1e-4 * V);
    }
  }
}

// A ground-story column's bottom shear along each push grows from the
// first step to the last both pushes reach.
TEST_F(PSOVOnTheSample, AGroundStoryColumnsShearGrows) {
  // The story whose bottom is the ground (level 0).
  CArray<UINT> keys;
  CArray<T_PSTOR_D> stories;
  Post()->Get<CClassPStor>()->GetList(keys, stories);
  UINT nGround = 0;
  for (int i = 0; i < keys.GetSize(); ++i)
    if (stories[i].dLevel == 0) nGround = keys[i];
  ASSERT_NE(nGround, 0u);
  UINT nMemb = 0;
  for (const auto& [k, m] : Post()->Get<CClassPMemb>()->GetRecords())
    if (!nMemb && m.nStorK == nGround && m.nType == 101) nMemb = k;
  ASSERT_NE(nMemb, 0u);
  CTBCore core;
  auto* ds = OpenResultTable<CTBPostPSOVColmForce>(core);
  int nLast = 1 << 30;
  for (const auto& [k, polc] : Post()->Get<CClassPPolc>()->GetRecords()) nLast = std::min(nLast, polc.nIncStep);
  ASSERT_GT(nLast, 1);
  Choose(ds, {0}, {nMemb}, {{1, 17, 0}, {2, 17, 0}}, {1, nLast});
  ASSERT_EQ(ds->GetResultRecordCount(), 4);
  // PO-X pushes along the column's z (global X), PO-Y along its y (-Y).
  auto shear = [&](int n, size_t f) { return std::fabs(std::atof(RecordTexts(ds, n, 59)[f].c_str())); };
  const double x1 = shear(1, 10), xLast = shear(2, 10), y1 = shear(3, 8), yLast = shear(4, 8);
  EXPECT_GT(x1, 0);
  EXPECT_GT(xLast, 2 * x1);
  EXPECT_GT(y1, 0);
  EXPECT_GT(yLast, 2 * y1);
}

}  // namespace sample
