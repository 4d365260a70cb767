// The kinds of the model-table view: what every kind must satisfy, checked
// over the whole range, with the few anchors the host relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "CMsgDll.h"
#include "framework/CTBCommonWnd.h"
#include "tables/TBTableList.h"
#include "views/TBPreViewKinds.h"

namespace {

TBGroupContext Context(BOOL bSinglePerf, BOOL bBrace, BOOL bPre, int nScope) {
  TBGroupContext ctx;
  ctx.bSinglePerfLevelTable = bSinglePerf;
  ctx.bBraceMemberTypes = bBrace;
  ctx.bPreMode = bPre;
  ctx.nMembScope = nScope;
  return ctx;
}

// Every context that changes a group's worksheets.
std::vector<TBGroupContext> AllContexts() {
  std::vector<TBGroupContext> all;
  for (BOOL a : {FALSE, TRUE})
    for (BOOL b : {FALSE, TRUE})
      for (BOOL c : {FALSE, TRUE})
        for (int d : {0, 1}) all.push_back(Context(a, b, c, d));
  return all;
}

std::vector<int> Worksheets(int nKind, const TBGroupContext& ctx) {
  std::vector<int> got;
  TBPreViewKinds::GetGroupTables(nKind, ctx, got);
  return got;
}

TEST(PreViewKinds, EveryKindAnswersItsCaption) {
  CMsgDll::ResetUnknownKeys();
  for (int k = 0; k < TBKIND_COUNT; ++k) {
    const TBPreViewKindInfo* p = TBPreViewKinds::GetInfo(k);
    ASSERT_NE(p, nullptr) << k;
    EXPECT_EQ(p->nKind, k);
    LPCSTR key = TBPreViewKinds::GetCaptionKey(k);
    EXPECT_EQ(TBPreViewKinds::GetTableName(k), key ? CMsgDll::LoadStr(key) : CString()) << k;
    // Only unassigned kinds and the worksheets that only their group makes
    // have no caption.
    const bool bNoCaption = p->nRole == TBK_NOT_ASSIGNED ||
                            (p->nRole == TBK_TAB && TBPreViewKinds::GetOpeningGroup(k) < 0);
    EXPECT_EQ(key == nullptr, bNoCaption) << k;
    if (key) {
      EXPECT_FALSE(TBPreViewKinds::GetTableName(k).IsEmpty()) << k;
    }
    // A table kind labels its worksheet; other kinds have no worksheet.
    EXPECT_EQ(TBPreViewKinds::GetLabelKey(k) != nullptr, *p->lpszClassName != 0) << k;
    if (TBPreViewKinds::GetLabelKey(k)) CMsgDll::pfuncLoadStr(TBPreViewKinds::GetLabelKey(k), 0);
  }
  // Every caption and label key has a text of its own.
  EXPECT_EQ(CMsgDll::GetUnknownCount(), 0);
  for (int k : {-1, 150, 1000}) {
    EXPECT_EQ(TBPreViewKinds::GetInfo(k), nullptr);
    EXPECT_EQ(TBPreViewKinds::GetTableName(k), "") << k;
    EXPECT_STREQ(TBPreViewKinds::GetClassName(k), "");
    // The row passed along for a value that is no kind opens nothing.
    const TBPreViewKindInfo& none = TBPreViewKinds::Of(k);
    EXPECT_EQ(none.nRole, TBK_NOT_ASSIGNED);
    EXPECT_FALSE(none.bViewKind || none.bTableKind || none.pfnCreate || none.lpszTitleKey) << k;
  }
  // Anchors the host relies on.
  EXPECT_EQ(TBPreViewKinds::GetTableName(0), CMsgDll::LoadStr("IDS_TB_PREVIEW_No_table"));
  EXPECT_EQ(TBPreViewKinds::GetTableName(1), CMsgDll::LoadStr("IDS_TB_PREVIEW_Pont"));
  EXPECT_EQ(TBPreViewKinds::GetTableName(149), CMsgDll::LoadStr("IDS_TB_PREVIEW_Chk"));
  EXPECT_STREQ(TBPreViewKinds::GetLabelKey(6), "IDS_TB_PREVIEW_Pold");
  EXPECT_STREQ(TBPreViewKinds::GetCaptionKey(6), "IDS_TB_PREVIEW_Ptld");
  for (int k : {75, 76, 77, 87, 100, 119}) EXPECT_EQ(TBPreViewKinds::GetTableName(k), "") << k;
}

TEST(PreViewKinds, EachTableKindMakesItsListedClass) {
  for (int k = 0; k < TBKIND_COUNT; ++k) {
    LPCSTR cls = TBPreViewKinds::GetClassName(k);
    std::unique_ptr<CTBCommonWnd> pTable(TBPreViewKinds::CreateTable(k));
    EXPECT_EQ(pTable != nullptr, *cls != 0) << k;
    EXPECT_EQ(TBPreViewKinds::IsTableKind(k) != FALSE, *cls != 0 && k != TBKIND_CHK) << k;
    if (!pTable) continue;
    EXPECT_STREQ(pTable->GetRuntimeClass()->m_lpszClassName, cls) << k;
    // The host may still make the class by its name.
    EXPECT_EQ(CRuntimeClass::FromName(cls), pTable->GetRuntimeClass()) << k;
  }
  // A class serves one kind, or one kind and its selected-members twin.
  for (const TBTableEntry& e : kTBTables) {
    if (e.nSelKind < 0) continue;
    EXPECT_STREQ(TBPreViewKinds::GetClassName(e.nSelKind), e.lpszClass);
    EXPECT_TRUE(TBPreViewKinds::GetInfo(e.nSelKind)->bSelectedMembers);
    EXPECT_FALSE(TBPreViewKinds::GetInfo(e.nKind)->bSelectedMembers);
  }
  EXPECT_STREQ(TBPreViewKinds::GetClassName(23), "CTBLnld");
  EXPECT_STREQ(TBPreViewKinds::GetClassName(124), "CTBPhgeFEMA");
}

// Texts may be shared between tables ("DX" of a load and of a result), but
// a table's own columns never read alike: a column may be looked up by the
// title it was given. The one exception: the wall openings' fourth hidden
// opening-key column keeps the third one's title.
TEST(PreViewKinds, NoTwoColumnsOfATableShareATitle) {
  const std::set<std::pair<std::string, int>> repeated = {{"CTBAwop", 21}};
  for (const TBTableEntry& e : kTBTables) {
    if (!e.pfnCreate) continue;
    std::unique_ptr<CTBCommonWnd> pTable(e.pfnCreate());
    std::set<std::string> titles;
    for (int id = 0; id < pTable->GetColInfoCount(); ++id) {
      const bool bNew = titles.insert(pTable->GetColTitle(id).str()).second;
      EXPECT_EQ(bNew, !repeated.count({e.lpszClass, id})) << e.lpszClass << " " << id;
    }
  }
}

TEST(PreViewKinds, RolesDecideTheEntryPoints) {
  for (int k = -2; k < TBKIND_COUNT + 2; ++k) {
    const int nRole = TBPreViewKinds::GetRole(k);
    bool bView = false;
    switch (nRole) {
      case TBK_NONE:
      case TBK_SINGLE:
      case TBK_GROUP:
      case TBK_COMPOSITE:
      case TBK_DETAIL:
      case TBK_HINGE_VIEW: bView = true; break;
      case TBK_TAB: bView = TBPreViewKinds::GetOpeningGroup(k) >= 0; break;
      default: break;
    }
    EXPECT_EQ(TBPreViewKinds::IsViewKind(k) != FALSE, bView) << k;
    if (nRole != TBK_TAB) {
      EXPECT_EQ(TBPreViewKinds::GetOpeningGroup(k), -1) << k;
    }
  }
  EXPECT_EQ(TBPreViewKinds::GetOpeningGroup(33), 44);
  EXPECT_EQ(TBPreViewKinds::GetOpeningGroup(83), 78);
  EXPECT_EQ(TBPreViewKinds::GetOpeningGroup(147), 148);
  // The performance-level worksheets open only with their group.
  for (int k : {75, 76, 77}) {
    EXPECT_EQ(TBPreViewKinds::GetOpeningGroup(k), -1);
    EXPECT_FALSE(TBPreViewKinds::IsViewKind(k));
  }
  for (int k : {27, 87, 121, 124, 127, 132}) EXPECT_FALSE(TBPreViewKinds::IsViewKind(k)) << k;
}

TEST(PreViewKinds, GroupsAndTheirWorksheetsAgree) {
  std::set<int> listed;
  for (int g = 0; g < TBKIND_COUNT; ++g) {
    const int nRole = TBPreViewKinds::GetRole(g);
    const bool bWorkbook = nRole == TBK_GROUP || nRole == TBK_COMPOSITE || nRole == TBK_DETAIL ||
                           nRole == TBK_HINGE_VIEW;
    std::vector<int> got;
    EXPECT_EQ(TBPreViewKinds::GetGroupTables(g, TBGroupContext(), got) != FALSE, bWorkbook) << g;
    if (!bWorkbook) {
      EXPECT_TRUE(got.empty()) << g;
      continue;
    }
    for (const TBGroupContext& ctx : AllContexts()) {
      got = Worksheets(g, ctx);
      EXPECT_FALSE(got.empty()) << g;
      EXPECT_EQ(std::set<int>(got.begin(), got.end()).size(), got.size()) << g;
      for (int k : got) {
        listed.insert(k);
        EXPECT_TRUE(*TBPreViewKinds::GetClassName(k)) << g << " lists " << k;
        // A group's worksheets name it; hinge views hold only hinge tables,
        // the selected members' when the settings ask for them.
        if (nRole == TBK_GROUP) {
          EXPECT_EQ(TBPreViewKinds::GetInfo(k)->nGroup, g) << k;
        }
        if (nRole == TBK_HINGE_VIEW) {
          EXPECT_EQ(TBPreViewKinds::GetRole(k), TBK_HINGE_TAB) << k;
          const bool bSel = TBPreViewKinds::GetInfo(g)->bSelectedMembers || ctx.nMembScope != 0;
          if (TBPreViewKinds::GetInfo(k)->bSelectedMembers) {
            EXPECT_TRUE(bSel) << g << " " << k;
          }
        }
      }
    }
  }
  // Every worksheet and hinge-table kind is made by some workbook.
  for (int k = 0; k < TBKIND_COUNT; ++k) {
    const int nRole = TBPreViewKinds::GetRole(k);
    if (nRole == TBK_TAB || nRole == TBK_HINGE_TAB) {
      EXPECT_EQ(listed.count(k), 1u) << k;
    }
    if (nRole == TBK_TAB) {
      EXPECT_EQ(TBPreViewKinds::GetRole(TBPreViewKinds::GetInfo(k)->nGroup), TBK_GROUP) << k;
    }
  }
}

struct GroupCase {
  int nKind;
  TBGroupContext ctx;
  std::vector<int> tables;
};

TEST(PreViewKinds, GroupWorksheetsFollowTheModel) {
  const TBGroupContext def;
  const TBGroupContext perf1 = Context(TRUE, FALSE, TRUE, 0);
  const TBGroupContext brace = Context(FALSE, TRUE, TRUE, 0);
  const TBGroupContext sel = Context(FALSE, FALSE, TRUE, 1);
  const GroupCase cases[] = {
      {74, def, {75, 76}},
      {74, perf1, {77}},
      {78, def, {79, 80, 81, 82}},
      {78, brace, {79, 80, 81, 82, 83}},
      {120, def, {122, 121}},
      {120, sel, {125, 124}},
      {123, def, {125, 124}},
      {126, def, {127}},
      {126, sel, {128}},
  };
  for (const GroupCase& c : cases) EXPECT_EQ(Worksheets(c.nKind, c.ctx), c.tables) << c.nKind;
  // Out of pre-processing mode the member details show the member
  // parameters only, not the model tables.
  std::vector<int> pre = Worksheets(86, def);
  std::vector<int> post = Worksheets(86, Context(FALSE, FALSE, FALSE, 0));
  EXPECT_LT(post.size(), pre.size());
  EXPECT_EQ(pre.front(), TBKIND_MEMB);
  for (int k : post) EXPECT_NE(std::find(pre.begin(), pre.end(), k), pre.end()) << k;
  EXPECT_EQ(std::find(post.begin(), post.end(), TBKIND_MEMB), post.end());
  // Both lists bring the performance-level worksheets after the CB
  // coefficients (73), as their group makes them.
  for (BOOL bPre : {FALSE, TRUE})
    for (BOOL bSingle : {FALSE, TRUE}) {
      const std::vector<int> got = Worksheets(86, Context(bSingle, FALSE, bPre, 0));
      const std::vector<int> perf = Worksheets(74, Context(bSingle, FALSE, bPre, 0));
      auto it = std::find(got.begin(), got.end(), 73);
      ASSERT_NE(it, got.end());
      EXPECT_TRUE(std::equal(perf.begin(), perf.end(), it + 1)) << bPre << bSingle;
      EXPECT_EQ(std::find(got.begin(), got.end(), TBKIND_GROUP_MPFF), got.end());
    }
}

}  // namespace
