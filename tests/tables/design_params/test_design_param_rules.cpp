// The member-type rules of the design parameters, case by case.
#include <gtest/gtest.h>

#include "tables/model/design_params/TBDesignParamRules.h"

namespace {

using namespace TBDesignParamRules;

TEST(DesignParamRules, EachParameterTakesItsMemberTypes) {
  struct Case {
    int nType;
    const char* matl;
    // The names cb and cB differ only in case: cb is checked against TakesCb, cB against TakesCB.
    // A wall column, for example, expects 0 for the first and 1 for the second.
    BOOL k, slender, cb, cB;
  };
  // The last row pairs type 0 with an empty material: the first three rules must refuse it, while
  // TakesCB still accepts it.
  const Case cases[] = {
      {MT_COLUMN, "C", 1, 1, 1, 1},      {MT_COLUMN, "SRC", 1, 1, 1, 1},   {MT_WALL, "C", 1, 0, 0, 1},
      {MT_BEAM, "C", 0, 1, 1, 1},        {MT_BEAM, "S", 0, 1, 1, 1},       {MT_TRANSFER, "C", 0, 1, 1, 1},
      {MT_SBEAM, "C", 0, 1, 1, 1},       {MT_WALLBEAM, "C", 0, 1, 1, 1},   {MT_WALLCOLUMN, "C", 0, 1, 0, 1},
      {MT_BRACE, "S", 0, 1, 0, 1},       {MT_LINE, "S", 0, 1, 0, 1},       {MT_TRUSS, "S", 0, 1, 0, 1},
      {MT_SLAB, "C", 0, 0, 0, 1},        {MT_OSLAB, "C", 0, 0, 0, 1},      {MT_PLATE, "C", 0, 0, 0, 1},
      {0, "", 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const CString m(c.matl);
    // EXPECT_EQ compares BOOL values as integers, so a rule must return exactly 1 to pass, not
    // just something nonzero.
    EXPECT_EQ(TakesKFactor(c.nType, m), c.k) << c.nType;
    EXPECT_EQ(TakesSlenderness(c.nType, m), c.slender) << c.nType;
    EXPECT_EQ(TakesCb(c.nType, m), c.cb) << c.nType;
    EXPECT_EQ(TakesCB(c.nType, m), c.cB) << c.nType;
  }
}

TEST(DesignParamRules, DirectionsGoToSlabsAndOpeningSlabsOnly) {
  for (int nType : std::initializer_list<int>{MT_SLAB, MT_OSLAB}) EXPECT_TRUE(TakesDirection(nType, CString("C"))) << nType;
  // MT_PLATE has the same four flags as the slabs in the test above, yet takes no direction.
  for (int nType : std::initializer_list<int>{MT_PLATE, MT_WALL, MT_BEAM, MT_COLUMN, MT_WALLBEAM, MT_MEMBRANE, 0})
    EXPECT_FALSE(TakesDirection(nType, CString("C"))) << nType;
}

}  // namespace
