// The design block of the results: its readers (units, verdict, call log
// and injected failures) and the rows the model file refuses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "CUnitCtrl.h"
#include "DesignFixture.h"

namespace {

using nlohmann::json;

TEST(PostDesign, ReadersGiveTheRowInCurrentUnitsByKindAndTheVerdictItsFlags) {
  CDBDoc doc;
  LoadDesignedFixture(doc);
  CPostCtrl4Dgn* dgn = doc.GetPostCtrl()->GetDgnCtrl();
  T_RBEM_ELSE r;
  ASSERT_EQ(dgn->GetMaxBeamElseFactors(4, r, 0), 1);
  const double x = r.X, v = r.V, vt = r.v_t;
  EXPECT_NEAR(r.X_g, 0.518 * 0.56, 1e-12);
  // Another kind's reader has no row of the member, and the wall beam's none of a beam.
  EXPECT_EQ(dgn->GetMaxWBemElseFactors(4, r), 0);
  EXPECT_EQ(r.X, 0.0);
  EXPECT_EQ(dgn->GetMaxBeamElseFactors(8, r, 0), 0);
  EXPECT_EQ(dgn->GetMaxWBemElseFactors(8, r), 1);
  // N and mm: lengths x 1000, forces x 1000, stresses x 1e-3; ratios as stored.
  ASSERT_TRUE(doc.GetUnitCtrl()->SetUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM));
  ASSERT_EQ(dgn->GetMaxBeamElseFactors(4, r, 0), 1);
  EXPECT_NEAR(r.X, x * 1000, 1e-9);
  EXPECT_NEAR(r.V, v * 1000, 1e-9);
  EXPECT_NEAR(r.v_t, vt * 1e-3, 1e-9);
  EXPECT_EQ(r.Rsmax, 0.025);
  EXPECT_EQ(r.B_g, 20);

  struct Case {
    UINT memb;
    int result;
    int flags[10];
  } cases[] = {
      {4, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {5, 0, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
      {6, 0, {1, 1, 0, 0, 1, 1, 1, 1, 1, 1}},
      {8, 0, {1, 1, 1, 0, 1, 1, 1, 1, 1, 1}},
      // Without a row (no forces, steel, a column): 0, flags untouched.
      {9, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {11, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {1, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    int flags[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(dgn->IsOK(c.memb, flags), c.result) << c.memb;
    EXPECT_EQ(std::vector<int>(flags, flags + 10), std::vector<int>(c.flags, c.flags + 10)) << c.memb;
  }
}

TEST(PostDesign, ReadersAreLoggedAndFailWhenTold) {
  CDBDoc doc;
  LoadDesignedFixture(doc);
  CPostCtrl* post = doc.GetPostCtrl();
  CPostCtrl4Dgn* dgn = post->GetDgnCtrl();
  post->EnableCallLog(TRUE);
  post->FailNext("GetMaxBeamElseFactors");
  post->FailNext("IsOK");
  T_RBEM_ELSE r;
  EXPECT_EQ(dgn->GetMaxBeamElseFactors(5, r, 0), 0);
  EXPECT_EQ(dgn->GetMaxBeamElseFactors(5, r, 0), 1);
  int flags[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(dgn->IsOK(5, flags), 0);
  EXPECT_EQ(flags[0], 1);  // the failed read touches no flag
  EXPECT_EQ(dgn->IsOK(4, flags), 1);
  const auto& log = post->GetCallLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].strCall, "GetMaxBeamElseFactors");
  EXPECT_EQ(log[0].nKey, 5u);
  EXPECT_EQ(log[0].nResult, 0);
  EXPECT_EQ(log[1].nResult, 1);
  EXPECT_EQ(log[2].strCall, "IsOK");
  EXPECT_EQ(log[3].nResult, 1);
}

TEST(PostDesign, TheModelFileRefusesABadRowNamingIt) {
  std::ifstream in(DesignFixture());
  const json base = json::parse(in);
  const json row = {{"memb", 4},
                    {"checks", {0.1, 0.29, 0.01, 0.025, 10, 600, 100, 3575, 10, 20}},
                    {"flags", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                    {"comb", {1, 1, 1, 1, 0}},
                    {"inputs", {{"b", 0.3}, {"h", 0.6}}}};
  struct Case {
    const char* why;
    void (*change)(json& design);
    const char* error;
  } cases[] = {
      {"a sound row", [](json&) {}, nullptr},
      {"missing member", [](json& d) { d["beam"][0]["memb"] = 99; }, "results.design.beam[0].memb: names missing member 99"},
      {"a column in beam rows", [](json& d) { d["beam"][0]["memb"] = 1; }, "results.design.beam[0].memb: member 1 is of type 101"},
      {"a beam in wall-beam rows", [](json& d) { d["wbeam"] = d["beam"]; }, "results.design.wbeam[0].memb: member 4 is of type 201"},
      {"given twice", [](json& d) { d["beam"].push_back(d["beam"][0]); }, "results.design.beam[1].memb: member 4 given twice"},
      {"missing combination", [](json& d) { d["beam"][0]["comb"][2] = 7; }, "results.design.beam[0].comb[2]: names missing combination 7"},
      {"nine checks", [](json& d) { d["beam"][0]["checks"].erase(0); }, "results.design.beam[0].checks: expected an array of 10"},
      {"a text check", [](json& d) { d["beam"][0]["checks"][3] = "x"; }, "results.design.beam[0].checks[3]: expected a number"},
      {"flag 2", [](json& d) { d["beam"][0]["flags"][1] = 2; }, "results.design.beam[0].flags[1]: expected 0 or 1"},
      {"unknown input", [](json& d) { d["beam"][0]["inputs"]["d"] = 1; }, "results.design.beam[0].inputs.d: unknown input"},
      {"unknown field", [](json& d) { d["beam"][0]["note"] = 1; }, "results.design.beam[0].note: unknown field"},
      {"unknown kind", [](json& d) { d["plate"] = json::array(); }, "results.design.plate: unknown record kind"},
  };
  const auto dir = std::filesystem::temp_directory_path() / ("zyn-design-store-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    json model = base;
    json design = {{"beam", json::array({row})}};
    c.change(design);
    model["results"]["design"] = design;
    const auto path = dir / "m.json";
    std::ofstream(path) << model.dump();
    CDBDoc doc;
    CString err;
    const BOOL ok = doc.LoadModel(path.string().c_str(), err);
    if (!c.error) {
      ASSERT_TRUE(ok) << err.str();
      const DBDesignRow* r = doc.GetMDBCtrl()->GetPostResults()->Design().Find(CPostDesign::BEAM, 4);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->dCheck[4], 10);
      continue;
    }
    EXPECT_FALSE(ok);
    EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
