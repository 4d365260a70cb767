// Column services: drop-down lists with their attributes, and the lookups
// between shown texts and keys, against the fixture models with one and
// with two modules.
#include "NodeTableHarness.h"

namespace {

// Each test calls a column setter or lookup on an open node table, and setters are checked through
// the composed cell style, which is what a cell of that column ends up with.
class ColumnServices : public NodeTableTest {
 protected:
  const CGXStyle& ColStyle(ROWCOL c) {
    // The one member style is reused, so it is emptied first; otherwise attributes of the column
    // composed before could still be there. The returned reference shows the new content after the
    // next call.
    style.Free();
    table->ComposeStyleRowCol(1, c, &style);
    return style;
  }
  CGXStyle style;
};

TEST_F(ColumnServices, StoryListAndNamesCarryTheModulePrefixOnlyWithTwoModules) {
  Open("model_one_module.json");
  EXPECT_EQ(CTBColumnServices::StoryListText(DB()), "Roof\n5F\n4F\n3F\n2F\n1F\nB1\n");
  EXPECT_EQ(table->GetStorName(33), "2F");
  EXPECT_EQ(table->GetStorKey("2F"), 33u);
  EXPECT_EQ(table->GetStorName(9999), "");

  // Opening the second fixture replaces the table, so the lookups below run against two modules.
  Open("model_basic.json");
  EXPECT_EQ(CTBColumnServices::StoryListText(DB()),
            "Tower A : Roof\nTower A : 5F\nTower A : 4F\nTower A : 3F\nTower A : 2F\nTower A : 1F\nTower A : B1\n"
            "Tower B : 2F\nTower B : 1F\n");
  EXPECT_EQ(table->GetStorName(41), "Tower B : 1F");
  EXPECT_EQ(table->GetStorKey("Tower B : 1F"), 41u);
  EXPECT_EQ(table->GetStorKey("Tower A : 1F"), 32u);
  // With two modules a bare name is ambiguous: 1F is key 32 in Tower A and 41 in Tower B. It
  // therefore finds nothing and gives 0.
  EXPECT_EQ(table->GetStorKey("1F"), 0u);
  // The node table shows the prefixed name and reads it back.
  EXPECT_EQ(Cell(1, CTBPont::ID_STORY).rfind("Tower A : ", 0), 0u);

  table->SetStorColumn(Col(CTBPont::ID_STORY));
  const CGXStyle& st = ColStyle(Col(CTBPont::ID_STORY));
  EXPECT_EQ(st.GetControl(), GX_IDS_CTRL_CBS_DROPDOWNLIST);
  EXPECT_EQ(st.GetChoiceList(), CTBColumnServices::StoryListText(DB()));
  EXPECT_EQ(st.GetUserAttribute(51028), "0");
  EXPECT_EQ(st.GetUserAttribute(51029), "0");
  EXPECT_EQ(st.GetUserAttribute(51030), "1");
  // The story list leaves this attribute out altogether, whereas the key lists in the next test
  // set it to "0".
  EXPECT_FALSE(st.GetIncludeUserAttribute(51033));
}

TEST_F(ColumnServices, KeyListsAttributesAndNameLookups) {
  Open("model_basic.json");
  struct Case {
    void (CTBCommonWnd::*set)(ROWCOL);
    const char* prefix;
    const char* showCol;
    const char* attr3;
  } cases[] = {
      {&CTBCommonWnd::SetMatlColumn, "51\tC30\n52\tC40\n53\tQ355\n54\tC30\n", "1", "1"},
      {&CTBCommonWnd::SetSectColumn, "61\tC600x600\n", "1", "1"},
      {&CTBCommonWnd::SetThikColumn, "71\tW200\n", "1", "0"},
  };
  // All three setters act on this same column, so each pass also shows that a later list replaces
  // the earlier one.
  ROWCOL c = Col(CTBPont::ID_NAME);
  for (const Case& k : cases) {
    CTBCommonWnd* pTable = table;
    (pTable->*k.set)(c);
    const CGXStyle& st = ColStyle(c);
    // Position 0 means the list starts with this text; more entries may follow, so the whole list
    // is not compared.
    EXPECT_EQ(st.GetChoiceList().Find(k.prefix), 0) << k.prefix;
    EXPECT_EQ(st.GetUserAttribute(51028), "0");
    EXPECT_EQ(st.GetUserAttribute(51029), k.showCol);
    EXPECT_EQ(st.GetUserAttribute(51030), k.attr3);
    EXPECT_EQ(st.GetUserAttribute(51033), "0");
  }
  // A name two materials share maps to the first; key 0 shows the none
  // text; a key without a record shows nothing.
  EXPECT_EQ(table->GetMatlKey("C30"), 51u);
  // Material names match case-sensitively, and a miss gives 0, the same key that shows the none
  // text.
  EXPECT_EQ(table->GetMatlKey("c30"), 0u);
  EXPECT_EQ(table->GetMatlName(0), CMsgDll::LoadStr("IDS_TB_NAME_NONE"));
  EXPECT_EQ(table->GetMatlName(999), "");
  EXPECT_EQ(table->GetSectName(61), "C600x600");
  EXPECT_EQ(table->GetThikKey("S120"), 72u);
  EXPECT_EQ(table->GetPontNameKey("N-Corner"), 101u);
  EXPECT_EQ(table->GetPontNameKey(CMsgDll::LoadStr("IDS_TB_NAME_NONE").MakeUpper()), 0u);
  EXPECT_EQ(table->GetPontNameName(0), CMsgDll::LoadStr("IDS_TB_NAME_NONE"));
  // The name alone does not decide: "Core wall" gives 102 together with 200, but 0 together with
  // 100.
  EXPECT_EQ(table->GetMembNameKey("Core wall", 200), 102u);
  EXPECT_EQ(table->GetMembNameKey("Core wall", 100), 0u);
  EXPECT_EQ(CTBColumnServices::PontNameListText(DB()), CMsgDll::LoadStr("IDS_TB_NAME_NONE") + "\nN-Corner\n");
}

TEST_F(ColumnServices, YesNoAndLoadCaseLists) {
  Open("model_basic.json");
  for (const char* t : {"Yes", "yes", "YES"}) EXPECT_TRUE(CTBCommonWnd::GetYesNo(t)) << t;
  // Anything but the full word counts as no, including an empty text and "Y".
  for (const char* t : {"No", "", "Y"}) EXPECT_FALSE(CTBCommonWnd::GetYesNo(t)) << t;
  EXPECT_EQ(CTBCommonWnd::GetYesNoName(5), "Yes");
  EXPECT_EQ(CTBCommonWnd::GetYesNoName(0), "No");
  table->SetYesNoColumn(Col(CTBPont::ID_NAME));
  EXPECT_EQ(ColStyle(Col(CTBPont::ID_NAME)).GetChoiceList(), "Yes\nNo\n");

  // A case of type "d" is not a dead-load case.
  T_STLD_D lower;
  lower.strName = "lc-d";
  lower.strType = "d";
  // The case must be stored before the lists are built, as they are read from the database.
  ASSERT_TRUE(DB()->Get<CClassStld>()->TR_Add(950, lower));
  CString list;
  ASSERT_TRUE(CTBColumnServices::PartialStldListText(DB(), 0x3, list));
  EXPECT_EQ(list, "LC-D\nLC-L\n");
  ASSERT_TRUE(CTBColumnServices::StldListText(DB(), list));
  // The new case comes first although its key 950 is above LC-W's 903, so the list does not follow
  // ascending keys. Eleven characters cover "lc-d", the line break and "LC-NWN".
  EXPECT_EQ(list.Left(11), "lc-d\nLC-NWN");
  EXPECT_EQ(table->GetStldKey("LC-W"), 903u);
  EXPECT_EQ(table->GetStldKey(""), 0u);
  EXPECT_EQ(table->GetStldName(0), CMsgDll::LoadStr("IDS_TB_NAME_NONE"));
  EXPECT_EQ(table->GetStldName(12345), "");
}

TEST_F(ColumnServices, ListWithoutLoadCasesLeavesTheColumnAlone) {
  Open();
  CString list;
  EXPECT_FALSE(CTBColumnServices::StldListText(DB(), list));
  ROWCOL c = Col(CTBPont::ID_PLAN_NO);
  // With no list to offer, the setter must not turn the column into an empty drop-down.
  table->SetStldNameColumn(c);
  EXPECT_NE(ColStyle(c).GetControl(), GX_IDS_CTRL_CBS_DROPDOWNLIST);
}

}  // namespace
