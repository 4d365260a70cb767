// What the result view's parameter commands read and write on the story
// tables: drift limits, the shear-weight ratio setting, the weight
// irregularity's drift method and the 0.2Q0 table's load cases.
#include <gtest/gtest.h>

#include <vector>

#include "../../support/TestPostSource.h"
#include "framework/CTBPostStDrftBase.h"
#include "tables/results/stories/CTBPostS02Q.h"
#include "tables/results/stories/CTBPostSsfc.h"
#include "tables/results/regularity/CTBPostWIC.h"

namespace {

TEST(StoryParameters, DriftLimitsGoInAndOutByReferenceAndPointer) {
  TestPostSource<CTBPostStDrftBase> drift;
  T_STOR_DFT_PARAM in{1.0 / 250, 250, 1.0 / 400, 400};
  drift.SetDriftParam(in);
  T_STOR_DFT_PARAM out;
  drift.GetDriftParam(out);
  EXPECT_EQ(out.dAllowX, 250);
  EXPECT_EQ(out.dTransferAllowAngle, 1.0 / 400);
  T_STOR_DFT_PARAM other{0.01, 100, 0.005, 200};
  drift.SetDriftParam(&other);
  drift.SetDriftParam(static_cast<const T_STOR_DFT_PARAM*>(nullptr));  // no record: kept
  T_STOR_DFT_PARAM viaPointer;
  drift.GetDriftParam(&viaPointer);
  EXPECT_EQ(viaPointer.dAllowAngle, 0.01);
  EXPECT_EQ(viaPointer.dTransferAllowX, 200);
  drift.GetDriftParam(static_cast<T_STOR_DFT_PARAM*>(nullptr));  // nothing to fill: no failure
}

TEST(StoryParameters, RatioSettingAndDriftMethodAreMembersWithTheirStartValues) {
  TestPostSource<CTBPostSsfc> ssfc;
  EXPECT_EQ(ssfc.GetKind(), 30);
  EXPECT_EQ(ssfc.m_Ref.isAuto, 1);
  ssfc.m_Ref = {0, 0.016, 0.02};
  EXPECT_EQ(ssfc.m_Ref.userRatio, 0.02);

  struct Case {
    int nArg, nKind;
  };
  for (const Case& c : {Case{0, 55}, Case{1, 56}, Case{7, 56}}) {
    TestPostSource<CTBPostWIC> wic(c.nArg);
    EXPECT_EQ(wic.GetKind(), c.nKind);
    EXPECT_EQ(wic.m_nDriftMethod, CTBPostWIC::DRIFT_AT_MASS_CENTRE);
  }
}

TEST(StoryParameters, TheShearRatioCheckHandsOutItsChosenLoadCasesInOrder) {
  TestPostSource<CTBPostS02Q> s02q;
  EXPECT_EQ(s02q.GetKind(), 39);
  for (auto [key, type] : std::vector<std::pair<UINT, UINT>>{{4, 1}, {2, 4}, {9, 10}}) {
    s02q.m_aLoadKeys.Add(key);
    s02q.m_aLoadTypes.Add(type);
    s02q.m_aValueTypes.Add(2);
  }
  CArray<UINT> keys;
  CArray<int> types;
  keys.Add(77);  // emptied first
  types.Add(77);
  s02q.GetSelLoadCases(keys, types);
  ASSERT_EQ(keys.GetSize(), 3);
  ASSERT_EQ(types.GetSize(), 3);
  EXPECT_EQ((std::vector<UINT>{keys[0], keys[1], keys[2]}), (std::vector<UINT>{4, 2, 9}));
  EXPECT_EQ((std::vector<int>{types[0], types[1], types[2]}), (std::vector<int>{1, 4, 10}));
}

}  // namespace
