// The kinds of the model-table view.
#include <gtest/gtest.h>

#include <set>

#include "CMsgDll.h"
#include "views/TBPreViewKinds.h"

namespace {

std::set<int> Range(std::initializer_list<std::pair<int, int>> spans) {
  std::set<int> s;
  for (auto [a, b] : spans)
    for (int k = a; k <= b; ++k) s.insert(k);
  return s;
}

TEST(PreViewKinds, TableNameIsTheCaptionText) {
  EXPECT_EQ(TBPreViewKinds::GetTableName(0), CMsgDll::LoadStr("IDS_TB_PREVIEW_No_table"));
  EXPECT_EQ(TBPreViewKinds::GetTableName(1), CMsgDll::LoadStr("IDS_TB_PREVIEW_Pont"));
  EXPECT_EQ(TBPreViewKinds::GetTableName(6), CMsgDll::LoadStr("IDS_TB_PREVIEW_Ptld"));
  EXPECT_EQ(TBPreViewKinds::GetTableName(149), CMsgDll::LoadStr("IDS_TB_PREVIEW_Chk"));
  for (int k : {75, 76, 77, 87, 100, 119, -1, 150, 1000}) EXPECT_EQ(TBPreViewKinds::GetTableName(k), "") << k;
  EXPECT_EQ(TBPreViewKinds::GetTableName(21), TBPreViewKinds::GetTableName(28));
  EXPECT_EQ(TBPreViewKinds::GetTableName(2), TBPreViewKinds::GetTableName(84));
  EXPECT_EQ(TBPreViewKinds::GetTableName(2), TBPreViewKinds::GetTableName(148));
  for (auto [a, b] : {std::pair{45, 50}, {46, 51}, {47, 52}, {48, 53}, {55, 56}, {57, 58}, {59, 63}, {60, 64},
                      {61, 65}, {49, 54}, {62, 66}})
    EXPECT_STREQ(TBPreViewKinds::GetCaptionKey(a), TBPreViewKinds::GetCaptionKey(b)) << a;
  // Every caption and label key has a text of its own.
  CMsgDll::ResetUnknownKeys();
  for (int k = 0; k < TBKIND_COUNT; ++k) {
    TBPreViewKinds::GetTableName(k);
    if (TBPreViewKinds::GetLabelKey(k)) CMsgDll::pfuncLoadStr(TBPreViewKinds::GetLabelKey(k), 0);
  }
  EXPECT_EQ(CMsgDll::GetUnknownCount(), 0);
}

TEST(PreViewKinds, WorksheetLabelsDifferFromCaptionsWhereGiven) {
  EXPECT_STREQ(TBPreViewKinds::GetLabelKey(6), "IDS_TB_PREVIEW_Pold");
  EXPECT_STREQ(TBPreViewKinds::GetCaptionKey(6), "IDS_TB_PREVIEW_Ptld");
  EXPECT_STREQ(TBPreViewKinds::GetLabelKey(1), "IDS_TB_PREVIEW_Pont");
  EXPECT_STREQ(TBPreViewKinds::GetLabelKey(75), "IDB_TB_PREVIEW_Mpff_Tab1");
  for (int k = 132; k <= 134; ++k) EXPECT_STREQ(TBPreViewKinds::GetLabelKey(k), TBPreViewKinds::GetLabelKey(k + 4));
  EXPECT_STREQ(TBPreViewKinds::GetClassName(23), "CTBLnld");
  EXPECT_STREQ(TBPreViewKinds::GetClassName(124), "CTBPhgeFEMA");
  EXPECT_TRUE(TBPreViewKinds::GetInfo(124)->bSelectedMembers);
  EXPECT_FALSE(TBPreViewKinds::GetInfo(121)->bSelectedMembers);
  EXPECT_EQ(TBPreViewKinds::GetInfo(150), nullptr);
}

TEST(PreViewKinds, AcceptedKindsPerEntryPoint) {
  std::set<int> view = Range({{0, 26}, {28, 86}, {120, 120}, {123, 123}, {126, 126}, {129, 131}, {135, 135},
                              {139, 149}});
  for (int k : {75, 76, 77}) view.erase(k);
  std::set<int> table = Range({{1, 26}, {28, 43}, {45, 48}, {50, 53}, {55, 61}, {63, 65}, {67, 73}, {75, 77},
                               {79, 83}, {121, 122}, {124, 125}, {127, 130}, {132, 134}, {136, 147}});
  for (int k = -2; k < 152; ++k) {
    EXPECT_EQ(TBPreViewKinds::IsViewKind(k) != FALSE, view.count(k) == 1) << "view kind " << k;
    EXPECT_EQ(TBPreViewKinds::IsTableKind(k) != FALSE, table.count(k) == 1) << "table kind " << k;
  }
  EXPECT_EQ(TBPreViewKinds::GetOpeningGroup(33), 44);
  EXPECT_EQ(TBPreViewKinds::GetOpeningGroup(83), 78);
  EXPECT_EQ(TBPreViewKinds::GetOpeningGroup(147), 148);
  EXPECT_EQ(TBPreViewKinds::GetOpeningGroup(76), -1);
  EXPECT_EQ(TBPreViewKinds::GetOpeningGroup(1), -1);
}

struct GroupCase {
  int nKind;
  TBGroupContext ctx;
  std::vector<int> tables;
};

TEST(PreViewKinds, GroupWorksheetsFollowTheModel) {
  TBGroupContext def;
  TBGroupContext perf1;
  perf1.bSinglePerfLevelTable = TRUE;
  TBGroupContext brace;
  brace.bBraceMemberTypes = TRUE;
  TBGroupContext post;
  post.bPreMode = FALSE;
  TBGroupContext sel;
  sel.nMembScope = 1;
  const GroupCase cases[] = {
      {44, def, {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}},
      {54, def, {50, 51, 52}},
      {74, def, {75, 76}},
      {74, perf1, {77}},
      {78, def, {79, 80, 81, 82}},
      {78, brace, {79, 80, 81, 82, 83}},
      {84, def, {1, 2}},
      {85, def, {1, 3, 7, 6, 16}},
      {86, post, {56, 63, 64, 65, 50, 51, 52, 53, 58, 70, 71, 72, 73}},
      {120, def, {122, 121}},
      {120, sel, {125, 124}},
      {123, def, {125, 124}},
      {126, def, {127}},
      {126, sel, {128}},
      {135, def, {136, 137, 138}},
  };
  for (const GroupCase& c : cases) {
    std::vector<int> got;
    EXPECT_TRUE(TBPreViewKinds::GetGroupTables(c.nKind, c.ctx, got)) << c.nKind;
    EXPECT_EQ(got, c.tables) << c.nKind;
  }
  std::vector<int> got;
  EXPECT_TRUE(TBPreViewKinds::GetGroupTables(86, def, got));
  EXPECT_EQ(got.size(), 34u);
  EXPECT_EQ(got.front(), 2);
  EXPECT_EQ(got.back(), 58);
  EXPECT_FALSE(TBPreViewKinds::GetGroupTables(1, def, got));
  EXPECT_TRUE(got.empty());
  // Every worksheet of a group names its group.
  for (int g : {44, 49, 54, 62, 66, 78, 148}) {
    TBPreViewKinds::GetGroupTables(g, brace, got);
    for (int k : got) EXPECT_EQ(TBPreViewKinds::GetInfo(k)->nGroup, g) << k;
  }
}

}  // namespace
