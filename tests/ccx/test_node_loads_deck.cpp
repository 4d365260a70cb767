// The deck takes nodal loads, imposed displacements and nodal masses from
// the model's records: a lateral case with nodal loads carries those alone,
// the settlement case only its imposed translation, and the equipment's
// masses join the lumped masses.
#include <gtest/gtest.h>

#include <map>

#include "CcxDeck.h"
#include "SampleBuilder.h"
#include "zyn_db.h"

namespace {

const CcxStaticCase* CaseNamed(DB_CDataBase& db, const CcxDeck& deck, const char* name) {
  const UINT key = db.Get<CClassStld>()->GetKey(name);
  for (const CcxStaticCase& c : deck.StaticCases())
    if (c.nStldKey == key) return &c;
  return nullptr;
}

TEST(NodeLoadsDeck, CasesCarryTheRecordsInPlaceOfAssumedLoads) {
  CDataBase db;
  SampleOptions opt;
  opt.nStories = 3;
  opt.nBaysX = 3;
  opt.nBaysY = 2;
  BuildSampleTower(db, opt);
  // The member loads of the sample's wind cases reach nodes too: only the
  // nodal records are looked at here.
  db.Get<CClassLnld>()->RemoveAllRecords();
  db.Get<CClassCmld>()->RemoveAllRecords();
  CcxDeck deck;
  CString err;
  ASSERT_TRUE(deck.Build(db, err)) << err.str();
  auto* pont = db.Get<CClassPont>();
  // WX: exactly the nodal loads, node by node.
  const CcxStaticCase* wx = CaseNamed(db, deck, "WX");
  ASSERT_NE(wx, nullptr);
  std::map<int, double> want;
  for (const auto& [key, r] : db.Get<CClassPtld>()->GetRecords())
    if (r.nStldK == wx->nStldKey) want[(int)pont->GetPontNoByKey(r.nPontK)] += r.dValue[0];
  ASSERT_FALSE(want.empty());
  std::map<int, double> got;
  for (const auto& [n, f] : wx->loads)
    if (f[0] != 0 || f[1] != 0 || f[2] != 0) got[n] = f[0];
  EXPECT_EQ(got, want);
  // SET: no load, the corner node sinks 10 mm.
  const CcxStaticCase* set = CaseNamed(db, deck, "SET");
  ASSERT_NE(set, nullptr);
  for (const auto& [n, f] : set->loads) EXPECT_EQ(f, (CcxVec{0, 0, 0})) << n;
  ASSERT_EQ(set->imposed.size(), 1u);
  EXPECT_EQ(set->imposed.begin()->first.second, 3);
  EXPECT_DOUBLE_EQ(set->imposed.begin()->second, -0.010);
  EXPECT_NE(deck.Write().find("*BOUNDARY, OP=NEW"), std::string::npos);
}

}  // namespace
