// Performance-based design: the tool's earthquake levels, resistances and
// bands on a fixture pushover of three steps, the store's performance kinds
// and their reader, and the capacity and drift tables (184-186) on the
// two-bay fixture given performance rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "CClassDesignParams.h"
#include "CGXStyle.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "CTBCore.h"
#include "CUnitCtrl.h"
#include "DesignFixture.h"
#include "DesignPerform.h"
#include "MembForceTables.h"
#include "ResultSelection.h"
#include "module/ZYN_tbdll.h"
#include "tables/results/design/CTBPostDgnPerformResultCapaCon.h"
#include "tables/results/design/CTBPostDgnPerformResultCapaStl.h"
#include "tables/results/design/CTBPostDgnPerformResultDrft.h"
#include "zyn_db.h"

namespace {

using nlohmann::json;

// Two modes of the fixture's two stories (100 t each), at intensity 8.5:
// mode 1 along Y (1.0 s, 60 % of the mass along Y), mode 2 along X (1.2 s,
// 70 % along X), its mass centres at 0.01 and 0.04 m along X. Along X:
// participation factor 100 x 0.01 + 100 x 0.04 = 5, C0 = 5 x 0.04 = 0.2,
// C1 = 1 past Tg; Sa = 0.24 x 0.6 / 1.2 g = 0.12 g at the frequent level,
// so the targets 0.2 x 0.12 x 9.80665 x 1.44 / (4 pi^2) = 0.008585 m,
// times 0.68 / 0.24 and 1.20 / 0.24: 0.02432 and 0.04292 m.
void AddModes(json& m) {
  json& r = m["results"];
  r["peigv"] = json::array({{{"key", 1}, {"numEigv", 2}}});
  auto mpam = [](double x, double y) { return json::array({x, y, 0, 0, 0, 0, x, y, 0, 0, 0, 0}); };
  r["modes"] = json::array({{{"mode", 1}, {"freq", {2 * M_PI, 1.0, 1.0, 0}}, {"mpam", mpam(5, 60)}},
                            {{"mode", 2}, {"freq", {2 * M_PI / 1.2, 1 / 1.2, 1.2, 0}}, {"mpam", mpam(70, 5)}}});
  auto row = [](int story, double ux, double uy) { return json::array({story, 100, 5, 5, ux, uy, 0, 0, 0, 0}); };
  r["stories"] = {{"intensity", 8.5},
                  {"modes", json::array({{{"mode", 1}, {"rows", {row(1, 0.001, 0.01), row(2, 0.002, 0.03)}}},
                                         {{"mode", 2}, {"rows", {row(1, 0.01, 0.0), row(2, 0.04, 0.001)}}}})}};
}

// A pushover PO-X of three steps, the roof at 0.01, 0.03, 0.05 m: the
// modes' targets (AddModes) fall on steps 1, 2 and 3. Column 1 (nodes 1
// and 11, 3.5 m) carries N = -1000, Vy 10, Vz 30, My 100, Mz 50 at every
// step, its top displaced 0.005, 0.01, 0.02 m.
void AddPushover(json& m) {
  AddModes(m);
  json& r = m["results"];
  r["pstld"] = json::array({{{"key", 5}, {"name", "EX"}, {"type", "E"}}});
  r["ppolc"] = json::array({{{"key", 1}, {"name", "PO-X"}, {"incStep", 3}}});
  json steps = json::array();
  const double top[3] = {0.005, 0.01, 0.02};
  for (int s = 1; s <= 3; ++s)
    steps.push_back({{"step", s},
                     {"disp", {{1, 0, 0, 0, 0, 0, 0}, {11, top[s - 1], 0, 0, 0, 0, 0}}},
                     {"memb", {{1, -1000, 10, 30, 0, 100, 50, -100, -50}}}});
  r["cases"] = json::array({{{"type", 1}, {"key", 5}, {"reacSum", {-100.3, 0, 0, 0, 0, 0}}},
                            {{"type", 17},
                             {"key", 1},
                             {"curve", {{1, 100, 0.01}, {2, 150, 0.03}, {3, 200, 0.05}}},
                             {"steps", steps}}});
}

// Beside PO-X (AddPushover), PO-Y of two steps, the roof at 0.005 and
// 0.015 m: along Y mode 1 gives C0 = (100 x 0.01 + 100 x 0.03) x 0.03 =
// 0.12 at 1.0 s, Sa 0.144 g at the frequent level, so the targets 0.004293,
// 0.01216 and 0.02146 m: steps 1 and 2, and the rare one beyond its curve.
// Column 1 carries three times PO-X's forces there, its top displaced
// 0.01 and 0.03 m along Y.
void AddPushoverY(json& m) {
  AddPushover(m);
  json& r = m["results"];
  r["ppolc"].push_back({{"key", 2}, {"name", "PO-Y"}, {"incStep", 2}});
  json steps = json::array();
  const double top[2] = {0.01, 0.03};
  for (int s = 1; s <= 2; ++s)
    steps.push_back({{"step", s},
                     {"disp", {{1, 0, 0, 0, 0, 0, 0}, {11, 0, top[s - 1], 0, 0, 0, 0}}},
                     {"memb", {{1, -3000, 30, 90, 0, 300, 150, -300, -150}}}});
  r["cases"].push_back({{"type", 17}, {"key", 2}, {"curve", {{1, 100, 0.005}, {2, 150, 0.015}}}, {"steps", steps}});
}

// Wall panels 12 (concrete) and 13 (steel) and an SRC column 14 beside the
// fixture's members.
void AddMembers(json& m) {
  json& p = m["results"]["pmemb"];
  p.push_back({{"key", 12}, {"type", 209}, {"storKey", 1}, {"nodeI", 1}, {"nodeJ", 2}, {"matlType", "C"}, {"length", 3.5}});
  p.push_back({{"key", 13}, {"type", 209}, {"storKey", 1}, {"nodeI", 2}, {"nodeJ", 3}, {"matlType", "S"}, {"length", 3.5}});
  p.push_back({{"key", 14}, {"type", 101}, {"storKey", 2}, {"nodeI", 11}, {"nodeJ", 21}, {"matlType", "SRC"}, {"length", 3.5}});
}

// Column 1 as the column design gave it: 500 x 500, Rsy 1 %, Rsz 0.4 %.
CPostDesign ColumnDesign() {
  CPostDesign design;
  DBDesignRow row;
  row.dCheck[4] = 0.01;
  row.dCheck[6] = 0.004;
  row.inputs = {{"b", 0.5}, {"h", 0.5}, {"area", 0.25}, {"fc", 14300}, {"fy", 360000}};
  design.Set(CPostDesign::COLUMN, 1, row);
  return design;
}

}  // namespace

TEST(DesignPerformTool, LevelStepsAndBandsAtTheirEdges) {
  const std::vector<DBPostCurvePoint> curve = {{1, 100, 0.01}, {2, 150, 0.03}, {3, 200, 0.05}, {4, 210, 0.09}};
  struct Case {
    std::array<double, 3> target;
    CPostDesignPerform::Steps want;
  } cases[] = {
      {{0.01, 0.03, 0.09}, {1, 2, 4}},     // a roof at the target reaches it
      {{0.005, 0.031, 0.06}, {1, 3, 4}},   // the first step at or past it
      {{0.02, 0.05, 0.0901}, {2, 3, 0}},   // beyond the curve: none
  };
  for (const Case& c : cases) EXPECT_EQ(ZynLevelSteps(curve, c.target), c.want) << c.target[0];
  EXPECT_EQ(ZynLevelSteps({}, {0.01, 0.02, 0.03}), (CPostDesignPerform::Steps{0, 0, 0}));
  for (auto [r, level] : std::vector<std::pair<double, int>>{
           {0.8, 0}, {0.8000001, 1}, {1.0, 1}, {1.0000001, 2}, {1.2, 2}, {1.5, 3}, {1.5000001, 4}})
    EXPECT_EQ(ZynRatioLevel(r), level) << r;
  for (auto [d, level] : std::vector<std::pair<double, int>>{
           {1.0 / 550, 0}, {1.0 / 550 + 1e-9, 1}, {1.0 / 250, 1}, {1.0 / 120, 2}, {1.0 / 50, 3}, {0.021, 4}})
    EXPECT_EQ(ZynDriftLevel(d), level) << d;
}

// The displacement-coefficient targets on two modes whose answers are
// worked by hand. Mode 2 (70 % of the mass along X; mode 1 has 10 %) over
// two stories of 100 and 200 t at 0.02 and 0.05 m: participation factor
// 2 + 10 = 12, roof 0.05, C0 0.6; its period sets C1 and Sa (Tg 0.6 s,
// the spectrum rising to its plateau at 0.12 s, falling as 1/T past Tg).
TEST(DesignPerformTool, TargetsOfTheDisplacementCoefficientMethod) {
  auto modes = [](double dPeriod) {
    std::vector<ZynPushMode> m(2);
    m[0] = {1, 0.8, {10, 60}, {{100, 0.001, 0.01}, {200, 0.002, 0.03}}};
    m[1] = {2, dPeriod, {70, 5}, {{100, 0.02, 0.0}, {200, 0.05, 0.001}}};
    return m;
  };
  struct Case {
    double period, C1;
    std::array<double, 3> target;
  } cases[] = {
      // Past Tg: Sa 0.24 x 0.6 / 1.2 g = 0.12 g; 0.6 x 0.12 x 9.80665 x 1.44 / (4 pi^2).
      {1.2, 1.0, {0.0257547, 0.0729716, 0.1287733}},
      // At Tg: C1 already 1, the plateau's 0.24 g.
      {0.6, 1.0, {0.0128773, 0.0364858, 0.0643867}},
      // Between 0.1 s and Tg: C1 = 1.5 - 0.5 x 0.25 / 0.5 = 1.25.
      {0.35, 1.25, {0.00547734, 0.0155191, 0.0273867}},
      // Below 0.1 s: C1 1.5; the rising branch, 0.24 (0.4 + 0.6 x 0.05 / 0.12) g = 0.156 g.
      {0.05, 1.5, {8.71903e-05, 2.47039e-04, 4.35951e-04}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("period " + std::to_string(c.period));
    ZynPushTarget t;
    CString err;
    ASSERT_TRUE(ZynPushTargets(modes(c.period), 8.5, 0, t, err)) << err.str();
    EXPECT_EQ(t.nMode, 2);
    EXPECT_DOUBLE_EQ(t.dPeriod, c.period);
    EXPECT_NEAR(t.dC0, 0.6, 1e-12);
    EXPECT_NEAR(t.dC1, c.C1, 1e-12);
    // To the six digits given.
    for (int lv = 0; lv < 3; ++lv) EXPECT_NEAR(t.target[lv], c.target[lv], 5e-6 * c.target[lv]) << lv;
  }
  // Along Y mode 1: 1 + 6 = 7 times its roof's 0.03, C0 0.21; 0.8 s, Sa
  // 0.24 x 0.6 / 0.8 g = 0.18 g: 0.21 x 0.18 x 9.80665 x 0.64 / (4 pi^2).
  ZynPushTarget y;
  CString err;
  ASSERT_TRUE(ZynPushTargets(modes(1.2), 8.5, 1, y, err)) << err.str();
  EXPECT_EQ(y.nMode, 1);
  EXPECT_NEAR(y.dC0, 0.21, 1e-12);
  EXPECT_NEAR(y.target[0], 0.00600942, 1e-8);
  // Refused: no modes, an intensity off the table (or none), a roof moving
  // against the mode's participation.
  struct Refusal {
    std::vector<ZynPushMode> modes;
    double intensity;
    std::string why;
  } refusals[] = {
      {{}, 8.5, "the results hold no modes"},
      {modes(1.2), 0, "the results state no seismic intensity of the table (0)"},
      {modes(1.2), 6.5, "the results state no seismic intensity of the table (6.5)"},
      {{{2, 1.2, {70, 5}, {{100, 0.02, 0}, {200, 0.05, 0}, {10, -0.1, 0}}}}, 8.5,
       "mode 2 along X: its participation factor 11 times its roof ordinate -0.1 is not positive"},
  };
  for (const Refusal& r : refusals) {
    ZynPushTarget t;
    EXPECT_FALSE(ZynPushTargets(r.modes, r.intensity, 0, t, err));
    EXPECT_EQ(err.str(), r.why);
  }
}

TEST(DesignPerformTool, ColumnCapacityAndDriftOnAThreeStepPushover) {
  CDBDoc doc;
  ASSERT_EQ(LoadChangedFixture(doc, AddPushover), "");
  const CPostDesign design = ColumnDesign();
  CPostDesignPerform out;
  CString err;
  ASSERT_EQ(ZynDesignPerform(doc, design, out, err, false), 2) << err.str();
  EXPECT_EQ(*out.FindSteps(1), (CPostDesignPerform::Steps{1, 2, 3}));
  const T_RPFC_D* c = out.FindCon(1);
  ASSERT_NE(c, nullptr);
  // As = Rs,axis b h / 2 a face: 0.00125 (y), 0.0005 (z); ft 1430.
  const double nr = 14300 * 0.25 + 360000 * (2 * 0.00125 + 2 * 0.0005);
  // The moment resistance at the column's compression of 1000: the stress
  // block x = N / (fc b) = 0.13986 m, Mr = fc b x (h0 - x / 2) + fy As
  // (h0 - as') - N (h / 2 - as): My / MrY 0.27 governs Mz / MrZ 0.20 (without
  // the axial force's help Mz / MrZ would be 0.66).
  const double x = 1000 / (14300 * 0.5);
  const double mrY = 14300 * 0.5 * x * (0.46 - x / 2) + 360000 * 0.00125 * 0.42 - 1000 * 0.21;
  const double vrZ = 0.7 * 1430 * 0.5 * 0.46 + 0.24 * 1430 * 0.5 * 0.46;
  for (int b = 0; b < 3; ++b) {
    const T_RPFC_BASE& k = c->Block(b);
    EXPECT_EQ(k.bValid, 1);
    EXPECT_EQ(k.nCase, 1);
    EXPECT_EQ(k.axial.dValue1, 1000);
    EXPECT_NEAR(k.axial.dValue2, nr, 1e-9);
    EXPECT_EQ(k.moment.dValue1, 100);
    EXPECT_NEAR(k.moment.dValue2, mrY, 1e-9);
    EXPECT_EQ(k.shear.dValue1, 30);
    EXPECT_NEAR(k.shear.dValue2, vrZ, 1e-9);
    EXPECT_NEAR(k.moment.dRatio, 100 / mrY, 1e-12);
    EXPECT_EQ(k.axial.nLevel, 0);
  }
  const T_RPFD_D* d = out.FindDrift(1);
  ASSERT_NE(d, nullptr);
  const double want[3] = {0.005 / 3.5, 0.01 / 3.5, 0.02 / 3.5};
  const int level[3] = {0, 1, 2};
  for (int b = 0; b < 3; ++b) {
    EXPECT_NEAR(d->Block(b).dDrift, want[b], 1e-15);
    EXPECT_EQ(d->Block(b).nLevel, level[b]);
  }
  EXPECT_EQ(out.FindDrift(2), nullptr);  // no step rows
  // A push whose top comes back refuses, naming the member.
  CDBDoc back;
  ASSERT_EQ(LoadChangedFixture(back, [](json& m) {
              AddPushover(m);
              m["results"]["cases"][1]["steps"][2]["disp"][1][1] = 0.001;
            }),
            "");
  CPostDesignPerform none;
  EXPECT_EQ(ZynDesignPerform(back, design, none, err, false), -1);
  EXPECT_EQ(err.str(), "member 1: its drift falls from earthquake level 1 to 2");
  // A pushover without the modes or the intensity its targets need is
  // refused, naming the case.
  const std::pair<std::function<void(json&)>, std::string> missing[] = {
      {[](json& m) { m["results"]["stories"].erase("modes"); }, "pushover case PO-X: the results hold no modes"},
      {[](json& m) { m["results"]["stories"].erase("intensity"); },
       "pushover case PO-X: the results state no seismic intensity of the table (0)"},
  };
  for (const auto& [change, why] : missing) {
    CDBDoc d;
    ASSERT_EQ(LoadChangedFixture(d, [&](json& m) {
                AddPushover(m);
                change(m);
              }),
              "");
    EXPECT_EQ(ZynDesignPerform(d, design, none, err, false), -1);
    EXPECT_EQ(err.str(), why);
  }
}

// A level whose target lies beyond one pushover's curve has no step in
// that case: its blocks hold the other case's values alone, where the
// levels both reach take the larger.
TEST(DesignPerformTool, ALevelBeyondOneCurveHoldsTheOtherCaseAlone) {
  CDBDoc doc;
  ASSERT_EQ(LoadChangedFixture(doc, AddPushoverY), "");
  CPostDesignPerform out;
  CString err;
  ASSERT_EQ(ZynDesignPerform(doc, ColumnDesign(), out, err, false), 2) << err.str();
  EXPECT_EQ(*out.FindSteps(1), (CPostDesignPerform::Steps{1, 2, 3}));
  EXPECT_EQ(*out.FindSteps(2), (CPostDesignPerform::Steps{1, 2, 0}));
  const T_RPFC_D* c = out.FindCon(1);
  ASSERT_NE(c, nullptr);
  // Frequent and moderate: PO-Y's three times larger forces govern; rare:
  // PO-X's alone, the block a push of PO-X alone gives.
  for (int b = 0; b < 2; ++b) {
    EXPECT_EQ(c->Block(b).nCase, 2) << b;
    EXPECT_EQ(c->Block(b).axial.dValue1, 3000) << b;
  }
  CDBDoc alone;
  ASSERT_EQ(LoadChangedFixture(alone, AddPushover), "");
  CPostDesignPerform x;
  ASSERT_EQ(ZynDesignPerform(alone, ColumnDesign(), x, err, false), 2) << err.str();
  EXPECT_EQ(c->Block(2), x.FindCon(1)->Block(2));
  EXPECT_EQ(c->Block(2).nCase, 1);
  // The drifts: PO-Y's 0.01 and 0.03 m along Y where it reaches the level,
  // PO-X's 0.02 m alone at the rare one.
  const T_RPFD_D* d = out.FindDrift(1);
  ASSERT_NE(d, nullptr);
  const double want[3] = {0.01 / 3.5, 0.03 / 3.5, 0.02 / 3.5};
  for (int b = 0; b < 3; ++b) EXPECT_NEAR(d->Block(b).dDrift, want[b], 1e-15) << b;
}

// The verdict against a part's target: the levels are bands of growing
// damage, the last (4) without an upper bound, so it meets a target of 4
// alone; no target is never missed.
TEST(DesignPerformTool, TargetsOfThePartsRecordAndTheVerdictAgainstThem) {
  for (auto [level, target, meets] : std::vector<std::tuple<int, int, bool>>{
           {0, 0, true}, {1, 0, false}, {2, 3, true}, {3, 3, true}, {4, 3, false}, {4, 4, true}, {4, -1, true}})
    EXPECT_EQ(DBMeetsPerformTarget(level, target), meets) << level << " against " << target;
  T_MPFF_D r;
  r.nFreqSet = 0, r.nFreqLevel = 2;  // no level chosen: none, whatever the code
  r.nMiddSet = 1, r.nMiddLevel = 1;
  r.nScarSet = 1, r.nScarLevel = 3, r.nScarByForce = 1;
  r.nScarLevelN = 2, r.nScarLevelM = 4, r.nScarLevelV = 1;
  struct Case {
    bool single;
    int quake, item, want;
  } cases[] = {
      {true, 0, 0, -1}, {true, 1, 1, 1},  {true, 2, 0, 3}, {true, 2, kZynDriftItem, 3},
      // By force where the record gives the earthquake levels by force.
      {false, 1, 2, 1}, {false, 2, 0, 2}, {false, 2, 1, 4}, {false, 2, 2, 1},
      {false, 2, 3, 2}, {false, 2, 4, 2},  // the stresses: the stricter of N and M
      {false, 2, kZynDriftItem, 1},         // the drift: the strictest
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZynPerformTarget(&r, c.single, c.quake, c.item), c.want) << c.single << " " << c.quake << " " << c.item;
  EXPECT_EQ(ZynPerformTarget(nullptr, true, 2, 0), -1);
  r.nScarLevel = 7;  // not a level
  EXPECT_EQ(ZynPerformTarget(&r, true, 2, 0), -1);
}

// On the three-step pushover, column 1's drift reaches levels 0, 1 and 2:
// its part's targets decide which of them fall short, in the single-level
// form and by force; without a record the rows ask nothing and keep their
// older form.
TEST(DesignPerformTool, TheColumnsPartDecidesItsVerdicts) {
  const CPostDesign design = ColumnDesign();
  auto run = [&](const json& mpff, int form, CPostDesignPerform& out) {
    CDBDoc doc;
    ASSERT_EQ(LoadChangedFixture(doc,
                                 [&](json& m) {
                                   AddPushover(m);
                                   m["prel"] = json::array({{{"key", 1}, {"membKey", 1001}, {"pmembKey", 1}}});
                                   if (!mpff.is_null()) m["mpff"] = json::array({mpff});
                                   m["pfct"] = json::array({{{"key", 1}, {"form", form}}});
                                 }),
              "");
    CString err;
    ASSERT_EQ(ZynDesignPerform(doc, design, out, err, false), 2) << err.str();
  };
  struct Case {
    const char* why;
    json mpff;
    int form;
    int drift[3];       // targets
    bool meets[3];      // the drift's verdicts
    int moment[3];      // the moment item's targets
  } cases[] = {
      {"no record", json(), 1, {-1, -1, -1}, {true, true, true}, {-1, -1, -1}},
      {"operational, then none, then level 4",
       {{"key", 1}, {"freqSet", 1}, {"freqLevel", 0}, {"scarSet", 1}, {"scarLevel", 4}},
       1, {0, -1, 4}, {true, true, true}, {0, -1, 4}},
      {"level 0 throughout", {{"key", 1}, {"freqSet", 1}, {"middSet", 1}, {"scarSet", 1}}, 1, {0, 0, 0},
       {true, false, false}, {0, 0, 0}},
      {"by force: the rare drift the strictest",
       {{"key", 1}, {"scarSet", 1}, {"scarLevel", 4}, {"scarByForce", 1}, {"scarLevelN", 3}, {"scarLevelM", 2},
        {"scarLevelV", 1}},
       2, {-1, -1, 1}, {true, true, false}, {-1, -1, 2}},
      {"the single form reads the one level", 
       {{"key", 1}, {"scarSet", 1}, {"scarLevel", 4}, {"scarByForce", 1}, {"scarLevelN", 3}, {"scarLevelM", 2},
        {"scarLevelV", 1}},
       1, {-1, -1, 4}, {true, true, true}, {-1, -1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CPostDesignPerform out;
    run(c.mpff, c.form, out);
    const T_RPFD_D* d = out.FindDrift(1);
    const T_RPFC_D* k = out.FindCon(1);
    ASSERT_TRUE(d && k);
    for (int b = 0; b < 3; ++b) {
      EXPECT_EQ(d->Block(b).nLevel, b);  // the levels stay the drift's own
      EXPECT_EQ(d->Block(b).nTarget, c.drift[b]) << b;
      EXPECT_EQ(d->Block(b).MeetsTarget(), c.meets[b]) << b;
      EXPECT_EQ(k->Block(b).moment.nTarget, c.moment[b]) << b;
      EXPECT_TRUE(k->Block(b).moment.MeetsTarget()) << b;  // a ratio of 0.27: level 0
    }
    // A row asks its targets in the file only when it has any.
    const nlohmann::json block = [&] {
      nlohmann::json j;
      DBWriteDesignPerform(out, CUnitCtrl::STORED_FORCE, CUnitCtrl::STORED_LENGTH, j);
      return j;
    }();
    EXPECT_EQ(block["perfDrift"][0].contains("targets"), c.mpff.is_object()) << block["perfDrift"][0].dump();
  }
}

TEST(DesignPerformStore, KindsReadWriteAndRefuseBadRowsNamingThem) {
  auto rows = [](json& m) {
    AddPushover(m);
    json blocks = json::array();
    for (int b = 0; b < 3; ++b) blocks.push_back({1, 1, 0, 100, 1000, 0.1, 1, 50, 60, 0.9, 4, 20, 10, 2});
    m["results"]["design"] = {
        {"perfSteps", {{{"case", 1}, {"steps", {1, 2, 3}}}}},
        {"perfCon", {{{"memb", 1}, {"blocks", blocks}, {"targets", {{0, 1, 2}, {-1, -1, -1}, {4, 4, 3}}}}}},
        {"perfStl", {{{"memb", 7}, {"blocks", json::array({json::array({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                                                           json::array({1, 1, 0, 1, 2, 0.5, 0, 1, 2, 0.5, 0, 1, 2, 0.5, 1, 300, 250, 0.8333, 0, 300, 0, 0}),
                                                           json::array({1, 1, 0, 1, 2, 0.5, 0, 1, 2, 0.5, 0, 1, 2, 0.5, 1, 300, 250, 0.8333, 0, 300, 0, 0})})}}}},
        {"perfDrift", {{{"memb", 1}, {"blocks", {{1, 0, 0.005, 3.5, 0.001}, {0, 0, 0, 0, 0}, {1, 2, 0.02, 3.5, 0.006}}},
                        {"targets", {0, -1, 1}}}}},
    };
  };
  struct Case {
    const char* why;
    void (*change)(json& design);
    const char* error;
  } cases[] = {
      {"the sound rows", [](json&) {}, nullptr},
      {"a level of 5", [](json& d) { d["perfCon"][0]["blocks"][0][2] = 5; },
       "results.design.perfCon[0].blocks[0][2]: expected an integer from 0 to 4"},
      {"a steel row of a concrete beam", [](json& d) { d["perfStl"][0]["memb"] = 4; },
       "results.design.perfStl[0].memb: member 4 (type 201, material \"C\") is not what perfStl rows take"},
      {"a drift row of a beam", [](json& d) { d["perfDrift"][0]["memb"] = 4; }, "is not what perfDrift rows take"},
      {"a missing case", [](json& d) { d["perfCon"][0]["blocks"][1][1] = 2; },
       "results.design.perfCon[0].blocks[1][1]: names missing pushover case 2"},
      {"a step past the case's", [](json& d) { d["perfSteps"][0]["steps"][2] = 4; },
       "results.design.perfSteps[0].steps[2]: expected an integer from 0 to 3"},
      {"a short block", [](json& d) { d["perfDrift"][0]["blocks"][2].erase(4); },
       "results.design.perfDrift[0].blocks[2]: expected an array of 5"},
      {"a target of 5", [](json& d) { d["perfCon"][0]["targets"][2][1] = 5; },
       "results.design.perfCon[0].targets[2][1]: expected an integer from -1 to 4"},
      {"targets of two items", [](json& d) { d["perfCon"][0]["targets"][0].erase(2); },
       "results.design.perfCon[0].targets[0]: expected an array of 3"},
      {"a drift target of -2", [](json& d) { d["perfDrift"][0]["targets"][1] = -2; },
       "results.design.perfDrift[0].targets[1]: expected an integer from -1 to 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CDBDoc doc;
    const std::string err = LoadChangedFixture(doc, [&](json& m) {
      rows(m);
      c.change(m["results"]["design"]);
    });
    if (c.error) {
      EXPECT_NE(err.find(c.error), std::string::npos) << err;
      continue;
    }
    ASSERT_EQ(err, "");
    const CPostDesign& d = doc.GetMDBCtrl()->GetPostResults()->Design();
    const int f = CUnitCtrl::STORED_FORCE, l = CUnitCtrl::STORED_LENGTH;
    CPostDesign again;
    DBReadDesign(DBWriteDesign(d, f, l), *doc.GetMDBCtrl()->GetDBPost(), f, l, again);
    EXPECT_TRUE(again == d);
    std::string text;
    DBAppendDesign(d, f, l, text);
    EXPECT_NE(text.find("{\"case\":1,\"steps\":[1,2,3]}"), std::string::npos) << text;
    EXPECT_NE(text.find(",\"targets\":[0,-1,1]}"), std::string::npos) << text;
    // The reader, in N and mm.
    ASSERT_TRUE(doc.GetUnitCtrl()->SetUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM));
    CPostCtrl4PerformDgn* r = doc.GetPostCtrl()->GetPerformDgnCtrl();
    T_RPFC_D con;
    ASSERT_EQ(r->ReadPerformDesignCapaCon(1, con), 1);
    EXPECT_NEAR(con.mid.axial.dValue2, 1e6, 1e-6);
    EXPECT_NEAR(con.mid.moment.dValue1, 50e6, 1e-3);
    EXPECT_EQ(con.mid.moment.dRatio, 0.9);
    EXPECT_EQ(con.scarce.shear.nLevel, 4);
    // Its targets: the rare shear at level 4 meets 3 no more, the axial
    // force at level 0 meets 4; the moderate level asks none.
    EXPECT_EQ(con.scarce.shear.nTarget, 3);
    EXPECT_FALSE(con.scarce.shear.MeetsTarget());
    EXPECT_TRUE(con.scarce.axial.MeetsTarget());
    EXPECT_EQ(con.mid.moment.nTarget, -1);
    EXPECT_EQ(con.freq.shear.nTarget, 2);
    T_RPFS_D stl;
    ASSERT_EQ(r->ReadPerformDesignCapaStl(7, stl), 1);
    EXPECT_EQ(stl.freq.bValid, 0);
    EXPECT_NEAR(stl.mid.combine.dValue1, 0.3, 1e-12);  // kN/m2 -> N/mm2
    EXPECT_EQ(stl.mid.stability.nTarget, -1);  // a row without targets asks none
    T_RPFD_D drift;
    ASSERT_EQ(r->ReadPerformDesignDrift(1, drift), 1);
    EXPECT_NEAR(drift.scarce.dDelta, 20, 1e-9);
    EXPECT_EQ(drift.scarce.dDrift, 0.006);
    EXPECT_EQ(drift.scarce.nTarget, 1);
    EXPECT_FALSE(drift.scarce.MeetsTarget());
    EXPECT_TRUE(drift.freq.MeetsTarget());
    EXPECT_EQ(r->ReadPerformDesignDrift(2, drift), 0);
    EXPECT_EQ(drift.freq.nLevel, 0);
    for (int t : {101, 209}) EXPECT_NE(r->CheckMembType_PerformDgnDrft(t), 0);
    for (int t : {201, 206, 210, 301}) EXPECT_EQ(r->CheckMembType_PerformDgnDrft(t), 0);
  }
}

class DesignPerformTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    ASSERT_EQ(LoadChangedFixture(doc, AddMembers), "");
    CPostDesignPerform& p = doc.GetMDBCtrl()->GetPostResults()->Design().Perform();
    // Concrete 1: frequent ratios 1.0000001 (axial) and 1 (moment), the
    // moderate level without results, rare levels 5 and -3.
    T_RPFC_D c;
    c.freq = {1, 1, {0, 1.0000001, 1, 1.0000001}, {1, 1, 1, 1}, {0, 1, 2, 0.5}};
    c.scarce = {1, 1, {5, 1, 2, 0.5}, {-3, 1, 2, 0.5}, {0, 1, 2, 0.5}};
    p.SetCon(1, c);
    p.SetCon(2, c);
    p.SetCon(6, c);
    p.SetCon(12, c);
    // Steel 7: a combined ratio of 0 and a stability of fs 300 over fr 250.
    T_RPFS_D s;
    for (int b = 0; b < 3; ++b) s.Block(b) = {1, 1, {0, 1, 2, 0.5}, {0, 1, 2, 0.5}, {0, 1, 2, 0.5}, {2, 250, 0, 0.0}, {3, 250, 300, 1.2}};
    p.SetStl(7, s);
    // Drift: 1 in every level; 2 without its moderate result (level 3
    // kept); 3 none at all; 14 above 1.
    T_RPFD_D d;
    d.freq = {1, 0, 0.005, 3.5, 0.0014};
    d.mid = {1, 1, 0.01, 3.5, 0.0029};
    d.scarce = {1, 2, 0.02, 3.5, 0.0057};
    T_RPFD_D asked = d;  // level 0 asked of the first two, none of the rare
    asked.freq.nTarget = asked.mid.nTarget = 0;
    p.SetDrift(1, asked);
    T_RPFD_D d2 = asked;
    d2.mid.bValid = 0;
    d2.mid.nLevel = 3;
    p.SetDrift(2, d2);
    T_RPFD_D big = d;
    for (int b = 0; b < 3; ++b) big.Block(b).dDrift = 1.5;
    p.SetDrift(14, big);
  }
  static void Choose(CTBPostDS* ds, const std::vector<UINT>& keys) {
    ds->m_bDlgOpened = 1;
    ChooseObjectsAndCases(ds, keys, {});
  }
  static std::vector<UINT> Shown(const CArray<UINT>& a) {
    std::vector<UINT> v(a.GetData(), a.GetData() + a.GetSize());
    std::sort(v.begin(), v.end());
    return v;
  }
  static int RecordOf(CTBPostDgnPerformDS* ds, UINT m) {
    const CArray<UINT>& shown = ds->GetShownMembers();
    for (int n = 1; n <= shown.GetSize(); ++n)
      if (shown[n - 1] == m) return n;
    ADD_FAILURE() << "member " << m << " not shown";
    return 0;
  }
  static bool Red(CTBCore& core, CTBDataSrc* ds, int nRec, int f) {
    ROWCOL r = 0, c = 0;
    EXPECT_TRUE(core.GetRecCtrl()->GetRecFldRowCol(nRec, f, r, c));
    CGXStyle style;
    ds->CustomizeCell(r, c, style);
    return style.GetIncludeTextColor() && style.GetTextColor() == RGB(255, 0, 0);
  }
  static std::string Level(int n) { return CClassMpff::GetLevelString(n).str(); }
  CDBDoc doc;
  const std::vector<UINT> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
};

TEST_F(DesignPerformTables, WhoIsListedWhere) {
  CTBCore c1, c2, c3;
  auto* con = OpenResultTable<CTBPostDgnPerformResultCapaCon>(c1);
  auto* stl = OpenResultTable<CTBPostDgnPerformResultCapaStl>(c2);
  auto* drift = OpenResultTable<CTBPostDgnPerformResultDrft>(c3);
  // Before the selection: no records, only the note rows.
  EXPECT_EQ(con->GetResultRecordCount(), 0);
  EXPECT_EQ(drift->GetResultRecordCount(), 0);
  EXPECT_EQ(c1.GetPreRowCount(), 6);
  EXPECT_EQ(c2.GetPreRowCount(), 10);
  EXPECT_EQ(c3.GetPreRowCount(), 0);
  for (CTBPostDS* ds : std::vector<CTBPostDS*>{con, stl, drift}) Choose(ds, all);
  // The steel wall panel 13 is in neither capacity table, the concrete one
  // 12 in the concrete table; the SRC column 14 in neither.
  EXPECT_EQ(Shown(con->GetShownMembers()), (std::vector<UINT>{1, 2, 3, 4, 5, 6, 8, 9, 10, 12}));
  EXPECT_EQ(Shown(stl->GetShownMembers()), (std::vector<UINT>{7, 11}));
  // Columns and wall panels of any material.
  EXPECT_EQ(Shown(drift->GetShownMembers()), (std::vector<UINT>{1, 2, 3, 12, 13, 14}));
}

TEST_F(DesignPerformTables, CapacityTextsBlanksLevelsAndPainting) {
  CTBCore c1, c2;
  auto* con = OpenResultTable<CTBPostDgnPerformResultCapaCon>(c1);
  auto* stl = OpenResultTable<CTBPostDgnPerformResultCapaStl>(c2);
  Choose(con, all);
  Choose(stl, all);
  auto t = RecordTexts(con, RecordOf(con, 1), 39);
  EXPECT_EQ(t[0], "1");
  EXPECT_EQ(t[1], "1F");
  // The single-level form (no settings record): the one level shown is the
  // member's, the moment item's 1 over the axial item's 0.
  EXPECT_EQ(std::vector<std::string>(t.begin() + 2, t.begin() + 10),
            (std::vector<std::string>{Level(1), "1.0000001", "1", "1.0000001", Level(1), "1", "1", "1"}));
  // The moderate level without results: its whole group "-".
  EXPECT_EQ(std::vector<std::string>(t.begin() + 14, t.begin() + 26), std::vector<std::string>(12, "-"));
  // Levels 5 and -3: the no-level text.
  EXPECT_EQ(t[26], Level(-1));
  EXPECT_EQ(t[30], Level(-1));
  EXPECT_EQ(t[34], Level(0));
  // A member whose result cannot be read is a row of its own: its key,
  // story and "-" in every level and value, as the grid shows it.
  t = RecordTexts(con, RecordOf(con, 3), 39);
  EXPECT_EQ(std::vector<std::string>(t.begin() + 2, t.end() - 1), std::vector<std::string>(36, "-"));
  const std::vector<CString>* row = c1.GetRecordTexts(RecordOf(con, 3));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ((*row)[0].str(), "3");
  EXPECT_EQ((*row)[1].str(), t[1]);
  EXPECT_FALSE(t[1].empty());
  // Painted: "1.0000001" (axial), not "1" (moment), not "-" (moderate).
  const int n1 = RecordOf(con, 1);
  EXPECT_TRUE(Red(c1, con, n1, 6));
  EXPECT_FALSE(Red(c1, con, n1, 10));
  EXPECT_FALSE(Red(c1, con, n1, 18));
  EXPECT_FALSE(Red(c1, con, n1, 5));  // a value, never painted
  // Steel: combined ratio 0 blanks its values, keeps its level; the
  // stability shows fs, then fr.
  t = RecordTexts(stl, RecordOf(stl, 7), 63);
  EXPECT_EQ(std::vector<std::string>(t.begin() + 14, t.begin() + 22),
            (std::vector<std::string>{Level(2), "-", "-", "-", Level(3), "300", "250", "1.2"}));
  EXPECT_TRUE(Red(c2, stl, RecordOf(stl, 7), 22));
  EXPECT_FALSE(Red(c2, stl, RecordOf(stl, 7), 18));
  t = RecordTexts(stl, RecordOf(stl, 11), 63);
  EXPECT_EQ(std::vector<std::string>(t.begin() + 2, t.end() - 1), std::vector<std::string>(60, "-"));
}

TEST_F(DesignPerformTables, SingleLevelFormHidesMomentAndShearLevelsAndRowsSortByStoryThenMember) {
  for (int form : {1, 0}) {
    SCOPED_TRACE(form);
    CDBDoc d;
    ASSERT_EQ(LoadChangedFixture(d, [&](json& m) {
                AddMembers(m);
                m["pfct"] = json::array({{{"key", 1}, {"form", form}}});
              }),
              "");
    // The fixture's performance rows, so that every chosen member's record
    // loads and sorts.
    d.GetMDBCtrl()->GetPostResults()->Design().Perform() = doc.GetMDBCtrl()->GetPostResults()->Design().Perform();
    CTBCore c1, c2;
    auto* con = OpenResultTable<CTBPostDgnPerformResultCapaCon>(c1);
    OpenResultTable<CTBPostDgnPerformResultCapaStl>(c2);
    std::vector<int> conHidden, stlHidden;
    for (int f = 1; f <= 38; ++f)
      if (c1.IsColHidden(CTBCore::GridColOf(f))) conHidden.push_back(f);
    for (int f = 1; f <= 62; ++f)
      if (c2.IsColHidden(CTBCore::GridColOf(f))) stlHidden.push_back(f);
    EXPECT_EQ(conHidden, form ? (std::vector<int>{7, 11, 19, 23, 31, 35}) : std::vector<int>{});
    EXPECT_EQ(stlHidden, form ? (std::vector<int>{7, 11, 27, 31, 47, 51}) : std::vector<int>{});
    EXPECT_TRUE(c1.IsColHidden(CTBCore::GridColOf(39)));
    EXPECT_TRUE(c2.IsColHidden(CTBCore::GridColOf(63)));
    // Rows: story 1F's 1 and 2 by member, then 2F's 6.
    Choose(con, {6, 2, 1});
    // Member 1 reaches level 1 on its moment under the frequent
    // earthquake: the one level shown says so; by item the axial level is
    // its own 0.
    const auto t = RecordTexts(con, RecordOf(con, 1), 39);
    EXPECT_EQ(t[2], Level(form ? 1 : 0));
    EXPECT_EQ(t[6], Level(1));
    c1.GetRecCtrl()->ReadRecords();
    auto rowOf = [&](UINT m) {
      ROWCOL r = 0, c = 0;
      EXPECT_TRUE(c1.GetRecCtrl()->GetRecFldRowCol(RecordOf(con, m), 1, r, c));
      return r;
    };
    EXPECT_LT(rowOf(1), rowOf(2));
    EXPECT_LT(rowOf(2), rowOf(6));
    // Seven rows 18 high from the first note row.
    ULONG top = 0, left = 0, bottom = 0, right = 0;
    c1.GetPreRecRange(top, left, bottom, right);
    for (ULONG r = top; r <= top + 6; ++r) EXPECT_EQ(c1.GetRowHeight(r), 18) << r;
  }
}

// Where a level's target lies beyond a pushover case's curve, every
// performance table says so in a note row of that level, naming the case
// and the case whose values it shows alone, instead of passing them for
// the larger of both; where neither reaches it, that it shows none.
TEST_F(DesignPerformTables, ALevelBeyondACurveIsNamedInEveryTable) {
  CDBDoc d;
  ASSERT_EQ(LoadChangedFixture(d, [](json& m) {
              AddMembers(m);
              m["results"]["ppolc"] = json::array({{{"key", 1}, {"name", "PO-X"}, {"incStep", 20}},
                                                   {{"key", 2}, {"name", "PO-Y"}, {"incStep", 20}}});
            }),
            "");
  CPostDesignPerform& p = d.GetMDBCtrl()->GetPostResults()->Design().Perform();
  p = doc.GetMDBCtrl()->GetPostResults()->Design().Perform();
  const std::string rare = CMsgDll::LoadStr("IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_SCARCE").str();
  const std::string moderate = CMsgDll::LoadStr("IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_MID").str();
  const std::string rareBeyondY = rare + " earthquake: the target roof displacement lies beyond the pushover curve of PO-Y, "
                                         "which has no step for it; the values are those of PO-X alone.";
  struct Case {
    const char* what;
    CPostDesignPerform::Steps x, y;
    std::vector<std::string> notes;
  } cases[] = {
      {"both reach every level", {4, 9, 13}, {5, 10, 16}, {}},
      {"PO-Y's rare target beyond its curve", {4, 9, 13}, {5, 10, 0}, {rareBeyondY}},
      {"both rare targets beyond, PO-X's moderate too", {4, 0, 0}, {5, 10, 0},
       {moderate + " earthquake: the target roof displacement lies beyond the pushover curve of PO-X, which has no "
                   "step for it; the values are those of PO-Y alone.",
        rare + " earthquake: the target roof displacement lies beyond every pushover curve (PO-X, PO-Y); no values."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.SetSteps(1, c.x);
    p.SetSteps(2, c.y);
    CTBCore c1, c2, c3;
    auto* con = OpenResultTable<CTBPostDgnPerformResultCapaCon>(c1);
    auto* stl = OpenResultTable<CTBPostDgnPerformResultCapaStl>(c2);
    auto* drift = OpenResultTable<CTBPostDgnPerformResultDrft>(c3);
    const std::pair<CTBCore*, size_t> tables[] = {{&c1, 6}, {&c2, 10}, {&c3, 0}};
    for (CTBPostDS* ds : std::vector<CTBPostDS*>{con, stl, drift}) Choose(ds, all);
    for (const auto& [core, own] : tables) {
      ASSERT_EQ(core->GetPreRowCount(), (int)(own + c.notes.size()));
      ULONG top = 0, left = 0, bottom = 0, right = 0;
      core->GetPreRecRange(top, left, bottom, right);
      for (size_t i = 0; i < c.notes.size(); ++i)
        EXPECT_EQ(core->GetValueRowCol(top + (ULONG)(own + i), left).str(), c.notes[i]) << own;
    }
  }
  // PO-Y ended before its target: the level its curve falls short of says
  // so and why, in the same note row.
  const std::string stop = "step 15 of 20: column 1 past E at its bottom; no convergence";
  d.GetMDBCtrl()->GetPostResults()->Add(17, 2).strStop = stop;
  p.SetSteps(1, {4, 9, 13});
  p.SetSteps(2, {5, 10, 0});
  CTBCore core;
  Choose(OpenResultTable<CTBPostDgnPerformResultDrft>(core), all);
  ASSERT_EQ(core.GetPreRowCount(), 1);
  ULONG top = 0, left = 0, bottom = 0, right = 0;
  core.GetPreRecRange(top, left, bottom, right);
  EXPECT_EQ(core.GetValueRowCol(top, left).str(), rareBeyondY + " PO-Y ended before its target: " + stop);
}

TEST_F(DesignPerformTables, DriftLevelsDriftsAndPainting) {
  CTBCore core;
  auto* ds = OpenResultTable<CTBPostDgnPerformResultDrft>(core);
  Choose(ds, all);
  auto t = RecordTexts(ds, RecordOf(ds, 1), 9);
  EXPECT_EQ(std::vector<std::string>(t.begin() + 2, t.end() - 1),
            (std::vector<std::string>{Level(0), "0.0014", Level(1), "0.0029", Level(2), "0.0057"}));
  // Without its moderate result: the drift "-", the stored level kept.
  t = RecordTexts(ds, RecordOf(ds, 2), 9);
  EXPECT_EQ(t[4], Level(3));
  EXPECT_EQ(t[5], "-");
  // A drift that cannot be read shows no level either, its row its key
  // and story.
  t = RecordTexts(ds, RecordOf(ds, 3), 9);
  ASSERT_NE(core.GetRecordTexts(RecordOf(ds, 3)), nullptr);
  EXPECT_EQ((*core.GetRecordTexts(RecordOf(ds, 3)))[0].str(), "3");
  EXPECT_EQ(std::vector<std::string>(t.begin() + 2, t.end() - 1), std::vector<std::string>(6, "-"));
  EXPECT_EQ(t[1], "1F");
  // A drift short of its target is red, never a level: 1's moderate drift
  // (level 1 where 0 is asked); not its frequent one (level 0), nor its
  // rare one (no target), nor 2's moderate one (no result), nor 14's
  // drifts of 1.5 that ask nothing.
  for (int f = 3; f <= 8; ++f) EXPECT_EQ(Red(core, ds, RecordOf(ds, 1), f), f == 6) << f;
  for (int f : {4, 6, 8}) {
    EXPECT_FALSE(Red(core, ds, RecordOf(ds, 2), f)) << f;
    EXPECT_FALSE(Red(core, ds, RecordOf(ds, 14), f)) << f;
  }
}
