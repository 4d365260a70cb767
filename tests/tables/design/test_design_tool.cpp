// The design tool: the formulas on hand-computed cases, and its rows on the
// two-bay fixture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "CMDBCtrl.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "DesignFixture.h"
#include "zyn_db.h"

namespace {

const CPostDesign& Design(CDBDoc& doc) { return doc.GetMDBCtrl()->GetPostResults()->Design(); }

// b 0.3, h 0.6 (h0 0.56), fc 14300 kN/m2: alpha1 fc b = 4290 kN/m,
// Wt = 0.3^2 (1.8 - 0.3) / 6 = 0.0225 m3, V_g = 0.25 fc b h0 = 600.6 kN.
TEST(DesignTool, HandComputedBeamsIncludingTheNegativeRoot) {
  struct Case {
    double M, V, T;
    double x, rs, vt;
  } cases[] = {
      // x = 0.56 - sqrt(0.3136 - 200 / 4290); Rs = 14300 x / (360000 0.56);
      // vt = 150 / 0.168 + 10 / 0.018.
      {100, 150, 10, 0.56 - std::sqrt(0.3136 - 200.0 / 4290), 0, 150 / 0.168 + 10 / 0.018},
      // x = 0.32 exactly: M = 4290 (0.56 x - x^2 / 2) = 549.12.
      {549.12, 100, 0, 0.32, 0, 100 / 0.168},
      // 1600 / 4290 > 0.3136: no root, x = h0, Rs = fc / fy.
      {800, 100, 0, 0.56, 14300.0 / 360000, 100 / 0.168},
      // A hogging moment counts by its size; torsion alone.
      {-50, 0, 60, 0.56 - std::sqrt(0.3136 - 100.0 / 4290), 0, 60 / 0.018},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.M);
    const ZynBeamCheck r = ZynCheckBeamSection(0.3, 0.6, 14300, c.M, c.V, c.T);
    EXPECT_NEAR(r.x, c.x, 1e-12);
    EXPECT_NEAR(r.x_g, 0.518 * 0.56, 1e-15);
    EXPECT_NEAR(r.rs, c.rs ? c.rs : 14300 * c.x / (360000 * 0.56), 1e-12);
    EXPECT_EQ(r.rs_max, 0.025);
    EXPECT_NEAR(r.v_g, 600.6, 1e-9);
    EXPECT_NEAR(r.v_t, c.vt, 1e-9);
    EXPECT_NEAR(r.v_t_g, 3575, 1e-9);
  }
}

TEST(DesignTool, RowsOfTheFixtureTheirGoverningCombinationsAndFlags) {
  CDBDoc doc;
  LoadDesignedFixture(doc);
  const CPostDesign& d = Design(doc);
  // Concrete beams with design forces only; the wall beam in its own kind.
  std::vector<UINT> beams, wbeams;
  for (const auto& kv : d.Rows(CPostDesign::BEAM)) beams.push_back(kv.first);
  for (const auto& kv : d.Rows(CPostDesign::WBEAM)) wbeams.push_back(kv.first);
  EXPECT_EQ(beams, (std::vector<UINT>{4, 5, 6, 10}));
  EXPECT_EQ(wbeams, (std::vector<UINT>{8}));

  struct Want {
    UINT memb;
    int kind;
    double M, V, T, L;
    int flags[5];
    UINT comb;
  } want[] = {
      // Combination 2 governs; the envelope's larger forces are no design forces.
      {4, CPostDesign::BEAM, 100, 150, 10, 6, {1, 1, 1, 1, 1}, 2},
      {5, CPostDesign::BEAM, 800, 100, 0, 6, {0, 0, 1, 1, 1}, 1},
      {6, CPostDesign::BEAM, 50, 700, 0, 6, {1, 1, 0, 0, 1}, 1},
      {10, CPostDesign::BEAM, 549.12, 100, 0, 6, {0, 1, 1, 1, 1}, 1},
      {8, CPostDesign::WBEAM, 20, 50, 60, 1.5, {1, 1, 1, 0, 1}, 1},
  };
  for (const Want& w : want) {
    SCOPED_TRACE(w.memb);
    const DBDesignRow* r = d.Find(w.kind, w.memb);
    ASSERT_NE(r, nullptr);
    const ZynBeamCheck c = ZynCheckBeamSection(0.3, 0.6, 14300, w.M, w.V, w.T);
    const double v[10] = {c.x, c.x_g, c.rs, c.rs_max, w.V, c.v_g, c.v_t, c.v_t_g, w.L / 0.6, 20};
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(r->dCheck[k], v[k], 1e-9 * std::max(1.0, std::fabs(v[k]))) << k;
    for (int k = 0; k < 10; ++k) EXPECT_EQ(r->nFlag[k], k < 5 ? w.flags[k] : 1) << k;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(r->nComb[k], w.comb) << k;
    EXPECT_EQ(r->nComb[4], 0u);
    double in = 0;
    ASSERT_TRUE(r->Input("h0", in));
    EXPECT_NEAR(in, 0.56, 1e-15);
    ASSERT_TRUE(r->Input("ft", in));
    EXPECT_EQ(in, 1430);
    ASSERT_TRUE(r->Input("fy", in));
    EXPECT_EQ(in, 360000);
    ASSERT_TRUE(r->Input("length", in));
    EXPECT_EQ(in, w.L);
  }
}

TEST(DesignTool, StoredRowsReadBackAndARerunWritesTheSameBytes) {
  const auto dir = std::filesystem::temp_directory_path() / ("zyn-design-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto save = [&](CDBDoc& doc, const char* name) {
    CString err;
    EXPECT_TRUE(doc.SaveModel((dir / name).string().c_str(), err)) << err.str();
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  CDBDoc a;
  LoadDesignedFixture(a);
  const std::string first = save(a, "a.json");
  CDBDoc b;
  CString err;
  ASSERT_TRUE(b.LoadModel((dir / "a.json").string().c_str(), err)) << err.str();
  EXPECT_TRUE(Design(b) == Design(a));
  ASSERT_EQ(ZynComputeDesignResults(b, err), 5) << err.str();
  EXPECT_EQ(save(b, "b.json"), first);
  std::filesystem::remove_all(dir);
}

TEST(DesignTool, RefusesAMemberItCannotDesignNamingIt) {
  struct Case {
    const char* why;
    void (*change)(CDataBase& model);
    const char* error;
  } cases[] = {
      {"an I section", [](CDataBase& m) {
         auto* memb = m.Get<CClassMemb>();
         T_MEMB_D r = *memb->Find(memb->GetMembKeyByNo(5));
         r.nPropK = 3;
         ASSERT_TRUE(memb->TR_Modify(memb->GetMembKeyByNo(5), r));
       }, "member 5: its section is not a solid rectangle"},
      {"no concrete strengths", [](CDataBase& m) {
         T_MATL_D r = *m.Get<CClassMatl>()->Find(1);
         r.all1.dStrength2 = 0;
         ASSERT_TRUE(m.Get<CClassMatl>()->TR_Modify(1, r));
       }, "member 4: its material has no concrete strengths"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CDBDoc doc;
    CString err;
    ASSERT_TRUE(doc.LoadModel(DesignFixture().c_str(), err)) << err.str();
    c.change(*doc.GetMDBCtrl()->GetModelDB());
    EXPECT_EQ(ZynComputeDesignResults(doc, err), -1);
    EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
    EXPECT_TRUE(Design(doc).empty());
  }
}

}  // namespace
