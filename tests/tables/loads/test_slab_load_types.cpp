// Which slab-load type a saved row gets, as a table of cases over the types
// of fixture load_types.json: 1 "SlabLoad_2" (1.5, 2), 2 "SlabLoad_1" (4, 2),
// 3 "Office" (1.5, 2, the same loads as 1), 4 "office" (0.1 + 0.2, 1/3:
// values "%.15g" does not show exactly). The next key is 5.
#include <gtest/gtest.h>

#include "tables/model/loads/TBSlabLoadTypes.h"

namespace {

std::vector<STBSlabLoadType> FixtureTypes() {
  return {{1, "SlabLoad_2", 1.5, 2.0}, {2, "SlabLoad_1", 4.0, 2.0}, {3, "Office", 1.5, 2.0},
          {4, "office", 0.1 + 0.2, 1.0 / 3.0}};
}

TEST(SlabLoadTypeResolution, EachRowGetsTheTypeItsLoadsName) {
  const struct {
    const char *name, *dl, *ll;
    UINT key;
    bool bNew;
    const char* newName;   // the made type's name
  } cases[] = {
      // Equal loads: the last matching type in key order, whatever the name.
      {"SlabLoad_2", "1.5", "2", 3, false, nullptr},
      {"Office", "1.5", "2", 3, false, nullptr},
      {"nothing", "1.5", "2", 3, false, nullptr},
      {"SlabLoad_1", "4", "2", 2, false, nullptr},
      // A named type's loads changed: a new type with the smallest free n
      // (SlabLoad_2 stands before SlabLoad_1 in key order: 3, never 2 again).
      {"Office", "1.5", "2.5", 5, true, "SlabLoad_3"},
      // An unknown name with loads no type has: a new type too, loads kept.
      {"Roof", "3", "0.5", 5, true, "SlabLoad_3"},
      // Names are compared exactly: "OFFICE" names nothing, its loads decide.
      {"OFFICE", "4", "2", 2, false, nullptr},
      // The texts the table writes for "office" read as its exact values,
      // "%.15g" and "%.13g" alike; only for the named type.
      {"office", "0.3", "0.333333333333333", 4, false, nullptr},
      {"office", "0.3", "0.3333333333333", 4, false, nullptr},
      {"Office", "0.3", "0.333333333333333", 5, true, "SlabLoad_3"},
      // A typed value is compared exactly: no tolerance.
      {"office", "0.30000000000000004", "0.33333333333333331", 4, false, nullptr},
      {"office", "0.3000000001", "0.333333333333333", 5, true, "SlabLoad_3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.dl + " " + c.ll);
    CTBSlabLoadTypeResolver res(FixtureTypes(), 5, "SlabLoad_");
    const auto r = res.Resolve(c.name, c.dl, c.ll);
    EXPECT_EQ(r.nKey, c.key);
    EXPECT_EQ((bool)r.bNew, c.bNew);
    ASSERT_EQ(res.NewTypes().size(), c.bNew ? 1u : 0u);
    if (c.bNew) {
      EXPECT_EQ(res.NewTypes()[0].strName.str(), c.newName);
      EXPECT_EQ(res.NewTypes()[0].dDL, r.dDL);
      EXPECT_EQ(res.NewTypes()[0].dLL, r.dLL);
    }
  }
}

// The rows of one paste: a new pair makes one type that later rows with the
// same pair share; another new pair takes the next key and name.
TEST(SlabLoadTypeResolution, RowsOfOnePasteShareTheirNewTypes) {
  CTBSlabLoadTypeResolver res(FixtureTypes(), 5, "SlabLoad_");
  EXPECT_EQ(res.Resolve("Office", "2", "3").nKey, 5u);
  EXPECT_EQ(res.Resolve("Office", "1.5", "2").nKey, 3u);
  EXPECT_EQ(res.Resolve("x", "2", "3").nKey, 5u);
  EXPECT_EQ(res.Resolve("x", "7", "7").nKey, 6u);
  const auto made = res.NewTypes();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].strName.str(), "SlabLoad_3");
  EXPECT_EQ(made[1].strName.str(), "SlabLoad_4");
  EXPECT_EQ(made[1].nKey, 6u);
}

TEST(SlabLoadTypeResolution, NewNamesTakeTheSmallestFreeNumber) {
  const struct {
    std::vector<const char*> names;
    const char* expected;
  } cases[] = {
      {{}, "SlabLoad_1"},
      {{"SlabLoad_1", "SlabLoad_2"}, "SlabLoad_3"},
      {{"SlabLoad_2", "SlabLoad_1"}, "SlabLoad_3"},
      {{"SlabLoad_2", "SlabLoad_3"}, "SlabLoad_1"},
      // Only base + a number counts.
      {{"SlabLoad_01", "SlabLoad_1a", "slabload_1", "SlabLoad_"}, "SlabLoad_1"},
      {{"SlabLoad_1", "SlabLoad_99999999999999999999"}, "SlabLoad_2"},
  };
  for (const auto& c : cases) {
    std::vector<STBSlabLoadType> types;
    UINT k = 1;
    for (const char* n : c.names) types.push_back({k++, n, 0.0, 0.0});
    EXPECT_EQ(TBSlabLoadTypes::NewTypeName("SlabLoad_", types).str(), c.expected);
  }
}

}  // namespace
