// The hinge-table settings records.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/T_TB_IEHE_PARAM.h"
#include "framework/T_TB_PHGE_PARAM.h"

namespace {

const int kDefaults[24] = {1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};

template <typename T>
void ExpectInitializeGivesDefaults() {
  T rec;
  std::memset(&rec, 0x5a, sizeof rec);
  rec.Initialize();
  for (int i = 0; i < 24; ++i) EXPECT_EQ(rec.Field(i), kDefaults[i]) << "field " << i;
  // The named fields sit in the documented order.
  EXPECT_EQ(&rec.Field(0), &rec.nMembScope);
  EXPECT_EQ(&rec.Field(10), &rec.bInitStiff);
  EXPECT_EQ(&rec.Field(11), &rec.bFx);
  EXPECT_EQ(&rec.Field(17), &rec.bForceRatio);
  EXPECT_EQ(&rec.Field(23), &rec.bUserInitStiff);
  EXPECT_EQ((char*)&rec.bUserInitStiff - (char*)&rec, 23 * 4);
}

TEST(HingeParams, InitializeOverwritesEveryFieldWithTheDefaults) {
  ExpectInitializeGivesDefaults<T_TB_PHGE_PARAM>();
  ExpectInitializeGivesDefaults<T_TB_IEHE_PARAM>();
}

TEST(HingeParams, AssignmentCopiesAllFields) {
  T_TB_PHGE_PARAM a, b;
  a.Initialize();
  b.Initialize();
  a.nMembScope = 0;
  a.bUserInitStiff = 1;
  a.bForceRatio = 7;
  T_TB_PHGE_PARAM& r = (b = a);
  EXPECT_EQ(&r, &b);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  EXPECT_EQ(b.bUserInitStiff, 1);
  EXPECT_EQ(b.nMembScope, 0);

  T_TB_IEHE_PARAM c, d;
  c.Initialize();
  c.bUserInitStiff = 1;
  d = c;
  EXPECT_EQ(d.bUserInitStiff, 1);
  EXPECT_THROW(d.Field(24), std::out_of_range);
}

}  // namespace
