// The slab design-direction tables through grid events and the database,
// on model_basic.json. Its directions: every part that has design records
// has one, Auto with angle 0 on the 1st, 3rd, ... part in key order, User
// with 15, 45, 75, ... on the others. Slab parts: 4025 (slab 113, Auto),
// 4026 and 4027 (slab 114, halves 1/2 and 2/2; User 15 and Auto), 4028
// (opening slab 115, User 45). Slabs 116 and 117 have no parts; wall 106
// (part 4010) and wall beam 112 (part 4024) have no direction.
#include "CClassPMemb.h"
#include "TBTextUtil.h"
#include "afxui.h"
#include "tables/model/design_params/CTBPSdir.h"
#include "tables/model/design_params/CTBSdir.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;

template <class TTable>
struct SdirTestT : TableTest<TTable> {
  // The model with a design database: a physical member per member that
  // has parts (the part's physical-member key is the member number),
  // typed as its member.
  void OpenWithDesign() {
    this->Load("model_basic.json");
    CDataBase* post = this->doc->GetMDBCtrl()->CreateDBPost();
    for (const auto& [k, part] : this->template Get<CClassPrel>()->GetRecords()) {
      const T_MEMB_D* m = this->template Get<CClassMemb>()->Find(part.nMembK);
      T_PMEMB_D pm;
      pm.nType = m->nType;
      pm.nStorK = m->nStorK;
      pm.strMatlType = "C";
      post->template Get<CClassPMemb>()->LoadRecord(part.nPMembK, pm);
    }
    this->OpenTable();
  }
  CClassSdir* Sdir() { return this->template Get<CClassSdir>(); }
  BOOL Enabled(ROWCOL r, int nColID) { return this->table->LookupStyleRowCol(r, this->Col(nColID)).GetEnabled(); }
  ROWCOL Row(UINT nKey) { return this->RowOf(TTable::ID_KEY, std::to_string(nKey)); }
  std::string Auto() { return CMsgDll::LoadStr("IDS_TB_PHGE_PROP_Auto").str(); }
  std::string User() { return CMsgDll::LoadStr("IDS_TB_PHGE_PROP_User").str(); }
  std::string Model() { return CModelFile::Write(*this->DB(), nullptr).c_str(); }
  // A new row inserted by key with its Member typed; the row.
  ROWCOL NewRow(const char* member) {
    TTable& t = *this->table;
    t.SetCurrentCell(1, this->Col(TTable::ID_TYPE));
    if (!t.InsertRowByKey()) return 0;
    const ROWCOL r = t.GetEditRow();
    if (!*member) return r;
    return t.SimulateEdit(r, this->Col(TTable::ID_MEMBER), member, FALSE) ? r : 0;
  }
  // A new row naming this member is refused with one message and leaves
  // no row behind.
  void ExpectNewRowRefused(const char* member, const std::string& message) {
    SCOPED_TRACE(member);
    const ROWCOL r = NewRow(member);
    ASSERT_NE(r, 0u);
    AfxUI::ClearRecords();
    EXPECT_FALSE(this->table->CommitRecordEdit());
    EXPECT_EQ(this->LastMessage(), message);
    EXPECT_EQ(AfxUI::MessageBoxes().size(), 1u);
    this->table->CancelRecordEdit();
    EXPECT_FALSE(this->table->IsRowInEdit());
  }
  // A line of cells in column order, as a paste takes it.
  CString Line(std::initializer_list<const char*> cells) {
    std::vector<CString> v;
    for (const char* c : cells) v.emplace_back(c);
    return TableHarness::TabLine(v);
  }
};
using SdirTest = SdirTestT<CTBSdir>;
using PSdirTest = SdirTestT<CTBPSdir>;

TEST_F(SdirTest, RowsShowPartsOfDividedMembersAndTheAngleFollowsTheType) {
  OpenWithDesign();
  EXPECT_EQ(ColumnTexts(CTBSdir::ID_MEMBER),
            (Texts{"101", "102 - 1/2", "102 - 2/2", "103", "104 - 1/3", "104 - 2/3", "104 - 3/3", "105", "108", "109",
                   "110", "111", "113", "114 - 1/2", "114 - 2/2", "115", "118", "119"}));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBSdir::ID_KEY)));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBSdir::ID_PART)));
  EXPECT_EQ(Cell(Row(4026), CTBSdir::ID_PART), "1/2");
  EXPECT_EQ(Cell(Row(4026), CTBSdir::ID_TYPE), User());
  EXPECT_EQ(Cell(Row(4026), CTBSdir::ID_ANGLE), "15.000000");
  EXPECT_TRUE(Enabled(Row(4026), CTBSdir::ID_ANGLE));
  EXPECT_EQ(Cell(Row(4027), CTBSdir::ID_TYPE), Auto());
  EXPECT_FALSE(Enabled(Row(4027), CTBSdir::ID_ANGLE));
  EXPECT_FALSE(Enabled(Row(4027), CTBSdir::ID_MEMBER));
  EXPECT_EQ(table->LookupStyleRowCol(1, Col(CTBSdir::ID_TYPE)).GetChoiceList(), CString(Auto() + "\n" + User()));
  // Directions are added here: insert by key, with no append row.
  EXPECT_TRUE(table->CanInsertRowByPressingKey());
  EXPECT_FALSE(table->HasAppendRow());

  // A stored type of another code shows an empty Type and a disabled
  // Angle that keeps its value.
  T_SDIR_D odd;
  odd.nType = 5;
  odd.dAngle = 30.0;
  ASSERT_TRUE(Sdir()->TR_Modify(4028, odd));
  EXPECT_EQ(Cell(Row(4028), CTBSdir::ID_TYPE), "");
  EXPECT_EQ(Cell(Row(4028), CTBSdir::ID_ANGLE), "30.000000");
  EXPECT_FALSE(Enabled(Row(4028), CTBSdir::ID_ANGLE));
}

// Parts are numbered once per fill; a later fill of some records (the
// member detail view's) numbers them again as they are then.
TEST_F(SdirTest, AFillByKeysNumbersThePartsAsTheyAreNow) {
  OpenWithDesign();
  UINT keys[] = {4026, 4027};
  table->MakeItemEx(keys, 2, 0);
  EXPECT_EQ(ColumnTexts(CTBSdir::ID_MEMBER), (Texts{"114 - 1/2", "114 - 2/2"}));
  // The first half moves behind the second.
  T_PREL_D part = *Get<CClassPrel>()->Find(4026);
  part.dPos = 0.75;
  ASSERT_TRUE(Get<CClassPrel>()->TR_Modify(4026, part));
  table->MakeItemEx(keys, 2, 0);
  EXPECT_EQ(Cell(Row(4026), CTBSdir::ID_MEMBER), "114 - 2/2");
  EXPECT_EQ(Cell(Row(4027), CTBSdir::ID_MEMBER), "114 - 1/2");
  EXPECT_EQ(Cell(Row(4027), CTBSdir::ID_PART), "1/2");
}

// A fill of the whole table numbers the parts in one pass over them;
// a member whose parts do not come together in key order, or not in
// order of position, is numbered as the database numbers it.
TEST_F(SdirTest, AWholeFillNumbersThePartsAsTheDatabaseDoes) {
  OpenWithDesign();
  CClassPrel* prel = Get<CClassPrel>();
  // Slab 114: its first half moves behind the second, and a third part
  // with the largest key goes between them.
  T_PREL_D part = *prel->Find(4026);
  part.dPos = 0.75;
  ASSERT_TRUE(prel->TR_Modify(4026, part));
  part.dPos = 0.6;
  ASSERT_TRUE(prel->TR_Add(prel->GetNewKey(), part));
  table->MakeItemEx(nullptr, -2, 0);
  ASSERT_GE(2 * table->GetRecordRowCount(), (ROWCOL)prel->GetCount());
  for (ROWCOL r = 1; r <= table->GetRecordRowCount(); ++r) {
    const UINT key = (UINT)std::stoul(Cell(r, CTBSdir::ID_KEY));
    EXPECT_EQ(Cell(r, CTBSdir::ID_PART), prel->GetPartText(key).str()) << key;
  }
  EXPECT_EQ(Cell(Row(4026), CTBSdir::ID_MEMBER), "114 - 3/3");
  EXPECT_EQ(Cell(Row(4027), CTBSdir::ID_MEMBER), "114 - 1/3");
}

TEST_F(SdirTest, AFillOrdersTheManyPartsOfASlabAsTheirMemberTextsSort) {
  OpenWithDesign();
  CClassPrel* prel = Get<CClassPrel>();
  // Slab 114 gets nine more parts, each with a direction: eleven parts, so
  // that " - 1/11" and " - 10/11" compare as texts of different lengths.
  // The new keys come after the other slabs' parts, so the fill has to
  // reorder what it wrote in key order.
  T_PREL_D part = *prel->Find(4027);
  for (int i = 0; i < 9; ++i) {
    part.dPos = 0.9 + 0.01 * i;
    const UINT key = prel->GetNewKey();
    ASSERT_TRUE(prel->TR_Add(key, part));
    T_SDIR_D dir;
    dir.nType = 1;
    dir.dAngle = i;
    ASSERT_TRUE(Sdir()->TR_Add(key, dir));
  }
  table->MakeItemEx(nullptr, -2, 0);
  const Texts members = ColumnTexts(CTBSdir::ID_MEMBER);
  Texts slab;
  for (const std::string& m : members)
    if (m.rfind("114 - ", 0) == 0) slab.push_back(m.substr(6));
  EXPECT_EQ(slab, (Texts{"1/11", "10/11", "11/11", "2/11", "3/11", "4/11", "5/11", "6/11", "7/11", "8/11",
                         "9/11"}));
  for (size_t i = 1; i < members.size(); ++i)
    EXPECT_LE(TBText::CompareSortText(members[i - 1].c_str(), members[i].c_str(), TRUE), 0) << members[i];
}

TEST_F(SdirTest, ChoosingUserEnablesTheAngleAtOnceAndAutoDisablesItKeepingTheAngle) {
  OpenWithDesign();
  const ROWCOL r = Row(4025);
  ASSERT_TRUE(table->SimulateChoice(r, Col(CTBSdir::ID_TYPE), 1, FALSE));
  EXPECT_TRUE(Enabled(r, CTBSdir::ID_ANGLE));
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBSdir::ID_ANGLE), "=60/2", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  EXPECT_EQ(Sdir()->Find(4025)->nType, 1);
  EXPECT_EQ(Sdir()->Find(4025)->dAngle, 30.0);
  EXPECT_EQ(Cell(Row(4025), CTBSdir::ID_ANGLE), "30.000000");

  ASSERT_TRUE(table->SimulateChoice(Row(4025), Col(CTBSdir::ID_TYPE), 0, FALSE));
  EXPECT_FALSE(Enabled(Row(4025), CTBSdir::ID_ANGLE));
  EXPECT_EQ(Cell(Row(4025), CTBSdir::ID_ANGLE), "30.000000");
  ASSERT_TRUE(table->CommitRecordEdit());
  EXPECT_EQ(Sdir()->Find(4025)->nType, 0);
  EXPECT_EQ(Sdir()->Find(4025)->dAngle, 30.0);
}

TEST_F(SdirTest, ANewRowNamesItsPartByTheMemberAndIsAddedShowingInTheTwin) {
  OpenWithDesign();
  auto& twin = TableHarness::OpenTable<CTBPSdir>();
  ASSERT_TRUE(Sdir()->TR_Del(4025));
  ASSERT_TRUE(Sdir()->TR_Del(4027));
  DB()->ClearTransactionLog();

  ROWCOL r = NewRow("113");
  ASSERT_NE(r, 0u);
  ASSERT_TRUE(table->SimulateChoice(r, Col(CTBSdir::ID_TYPE), 1, FALSE));
  EXPECT_TRUE(Enabled(r, CTBSdir::ID_ANGLE));
  ASSERT_TRUE(table->SimulateEdit(r, Col(CTBSdir::ID_ANGLE), "22.5", FALSE));
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  std::vector<DBTrCall> calls = CallsOf("TR_Add", CClassSdir::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].keys, std::vector<UINT>{4025});
  EXPECT_EQ(Sdir()->Find(4025)->nType, 1);
  EXPECT_EQ(Sdir()->Find(4025)->dAngle, 22.5);
  EXPECT_EQ(Cell(Row(4025), CTBSdir::ID_MEMBER), "113");
  EXPECT_EQ(Cell(Row(4025), CTBSdir::ID_ANGLE), "22.500000");
  EXPECT_EQ(TableHarness::Cell(twin, TableHarness::RowOf(twin, CTBPSdir::ID_KEY, "4025"), CTBPSdir::ID_ANGLE),
            "22.500000");
  EXPECT_EQ(ColumnTexts(CTBSdir::ID_KEY).size(), 17u);

  // A part of a divided slab by its text; the new row's defaults: Auto, 0.
  r = NewRow("114 - 2/2");
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Cell(r, CTBSdir::ID_TYPE), Auto());
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  EXPECT_EQ(Sdir()->Find(4027)->nType, 0);
  EXPECT_EQ(Cell(Row(4027), CTBSdir::ID_MEMBER), "114 - 2/2");
}

TEST_F(SdirTest, ANewRowNamingNoFreeSlabPartIsRefusedWithAMessageNamingTheMember) {
  OpenWithDesign();
  ASSERT_TRUE(Sdir()->TR_Del(4027));
  const std::string before = Model();
  auto fmt = [](const char* key, const char* text) {
    CString s;
    s.Format(CMsgDll::LoadStr(key), text);
    return s.str();
  };
  CString unknown;
  unknown.Format(Msg("IDS_TB_FRSF_UNKNOWN_MEMB"), 9999);
  const struct {
    const char* member;
    std::string message;
  } cases[] = {
      {"114", fmt("IDS_TB_SDIR_MEMBER_DIVIDED", "114")},
      {"114 - 3/2", fmt("IDS_TB_SDIR_PART_UNKNOWN", "114 - 3/2")},
      {"9999", unknown.str()},
      {"103", Msg("IDS_TB_SBLA_Wrong_MemberType").str()},
      {"116", fmt("IDS_TB_SDIR_MEMBER_NO_PART", "116")},
      {"113", fmt("IDS_TB_SDIR_PART_HAS_DIRECTION", "113")},
      {"114 - 1/2", fmt("IDS_TB_SDIR_PART_HAS_DIRECTION", "114 - 1/2")},
      {"", Msg("IDS_TB_Member").str() + ": " + Msg("IDS_TB_has_not_been_entered").str()},
  };
  for (const auto& c : cases) ExpectNewRowRefused(c.member, c.message);
  EXPECT_EQ(Calls("TR_Add", CClassSdir::m_nClassID), 0u);
  EXPECT_EQ(Model(), before);
  EXPECT_EQ(ColumnTexts(CTBSdir::ID_KEY).size(), 17u);
}

TEST_F(SdirTest, PastedRowsWithKeysAreAddedInOneTransactionOrNotAtAll) {
  OpenWithDesign();
  auto& twin = TableHarness::OpenTable<CTBPSdir>();
  ASSERT_TRUE(Sdir()->TR_Del(4025) && Sdir()->TR_Del(4027) && Sdir()->TR_Del(4028));
  DB()->ClearTransactionLog();
  const ROWCOL end = table->GetRecordRowCount() + 1;
  const std::string user = User(), autoText = Auto();
  ASSERT_TRUE(table->PasteTextFromBuffer(Line({"4025", "113", "-", user.c_str(), "12.5"}) +
                                             Line({"4028", "115", "-", autoText.c_str(), "0"}),
                                         CGXRange(end, 1)))
      << table->GetWarningText().str();
  std::vector<DBTrCall> calls = CallsOf("TR_Add", CClassSdir::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].keys, (std::vector<UINT>{4025, 4028}));
  EXPECT_FALSE(Sdir()->Exist(4027));
  EXPECT_EQ(Sdir()->Find(4025)->dAngle, 12.5);
  EXPECT_NE(Row(4028), 0u);
  EXPECT_NE(TableHarness::RowOf(twin, CTBPSdir::ID_KEY, "4025"), 0u);

  // Refused whole, with one message, changing nothing.
  const std::string before = Model();
  CString hasOne;
  hasOne.Format(Msg("IDS_TB_SDIR_PART_HAS_DIRECTION"), "113");
  CString twice;
  twice.Format(Msg("IDS_TB_SDIR_PART_HAS_DIRECTION"), "114 - 2/2");
  CString choice, number;
  choice.Format(Msg("IDS_TB_CHOICE_UNKNOWN"), Msg("IDS_TB_POSTDISP_Type").GetString(), "Manual");
  number.Format(Msg("IDS_TB_NOT_A_NUMBER"), Msg("IDS_TB_POSTDISP_Angle").GetString(), "abc");
  CString lower = User().c_str();
  lower.MakeLower();
  CString choiceLower;
  choiceLower.Format(Msg("IDS_TB_CHOICE_UNKNOWN"), Msg("IDS_TB_POSTDISP_Type").GetString(), lower.GetString());
  const struct {
    CString text;
    std::string message;
  } cases[] = {
      // A wall beam's part, whatever the Member text says.
      {Line({"4024", "113", "-", autoText.c_str(), "0"}), Msg("IDS_TB_SBLA_Wrong_MemberType").str()},
      // A wall's member in a row without a Key.
      {Line({"0", "106", "", autoText.c_str(), "0"}), Msg("IDS_TB_SBLA_Wrong_MemberType").str()},
      // A part with a direction, or one part twice.
      {Line({"4025", "113", "-", autoText.c_str(), "0"}), hasOne.str()},
      {Line({"0", "114 - 2/2", "", autoText.c_str(), "0"}) + Line({"4027", "114 - 2/2", "2/2", user.c_str(), "5"}),
       twice.str()},
      {Line({"4026", "114 - 1/2", "1/2", "Manual", "0"}), choice.str()},
      {Line({"4026", "114 - 1/2", "1/2", lower.GetString(), "0"}), choiceLower.str()},
      {Line({"4026", "114 - 1/2", "1/2", user.c_str(), "abc"}), number.str()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    AfxUI::ClearRecords();
    EXPECT_FALSE(table->PasteTextFromBuffer(c.text, CGXRange(table->GetRecordRowCount() + 1, 1)));
    EXPECT_NE(LastMessage().find(c.message), std::string::npos) << LastMessage();
    EXPECT_EQ(AfxUI::MessageBoxes().size(), 1u);
    EXPECT_EQ(Model(), before);
  }
  // The same texts typed into an existing row are refused as well.
  AfxUI::ClearRecords();
  ASSERT_TRUE(table->SimulateEdit(Row(4026), Col(CTBSdir::ID_TYPE), "Manual", FALSE));
  EXPECT_FALSE(table->CommitRecordEdit());
  EXPECT_EQ(LastMessage(), choice.str());
  table->CancelRecordEdit();
  EXPECT_EQ(Cell(Row(4026), CTBSdir::ID_TYPE), user);
  EXPECT_EQ(Model(), before);
}

TEST_F(SdirTest, RowsAreDeletedHereAndRefusedInTheTwinNamingThisTable) {
  OpenWithDesign();
  auto& twin = TableHarness::OpenTable<CTBPSdir>();
  CRowColArray rows;
  rows.Add(TableHarness::RowOf(twin, CTBPSdir::ID_KEY, "4026"));
  AfxUI::ClearRecords();
  EXPECT_FALSE(twin.DeleteRecords(rows));
  CString refused;
  refused.Format(Msg("IDS_TB_TWIN_DELETE_REFUSED"), Msg("IDB_TB_PREVIEW_Sdir").GetString());
  EXPECT_EQ(twin.GetWarningText(), refused);
  EXPECT_TRUE(Sdir()->Exist(4026));

  rows.RemoveAll();
  rows.Add(Row(4026));
  rows.Add(Row(4028));
  ASSERT_TRUE(table->DeleteRecords(rows));
  EXPECT_FALSE(Sdir()->Exist(4026));
  EXPECT_FALSE(Sdir()->Exist(4028));
  EXPECT_EQ(Row(4026) + Row(4028), 0u);
  EXPECT_EQ(TableHarness::RowOf(twin, CTBPSdir::ID_KEY, "4026"), 0u);
}

TEST_F(PSdirTest, ThePhysicalMemberNamesItsOneSlabPartInANewRow) {
  OpenWithDesign();
  EXPECT_EQ(Cell(Row(4027), CTBPSdir::ID_MEMBER), "114");
  EXPECT_EQ(Cell(Row(4026), CTBPSdir::ID_ANGLE), "15.000000");
  EXPECT_TRUE(Enabled(Row(4026), CTBPSdir::ID_ANGLE));
  EXPECT_FALSE(Enabled(Row(4027), CTBPSdir::ID_ANGLE));
  ASSERT_TRUE(Sdir()->TR_Del(4025) && Sdir()->TR_Del(4027));

  // A part text is no physical member; a member of two slab parts names
  // neither.
  CString parts;
  parts.Format(Msg("IDS_TB_SDIR_PMEMB_PARTS"), "114");
  const struct {
    const char* member;
    std::string message;
  } cases[] = {
      {"114 - 2/2", Msg("IDS_TB_INVALID_INTEGER_NUMBER").str()},
      {"114", parts.str()},
      {"103", Msg("IDS_TB_SBLA_Wrong_MemberType").str()},
  };
  for (const auto& c : cases) ExpectNewRowRefused(c.member, c.message);
  EXPECT_EQ(Calls("TR_Add", CClassSdir::m_nClassID), 0u);

  const ROWCOL r = NewRow("113");
  ASSERT_NE(r, 0u);
  ASSERT_TRUE(table->CommitRecordEdit()) << table->GetWarningText().str();
  EXPECT_TRUE(Sdir()->Exist(4025));
  EXPECT_EQ(Cell(Row(4025), CTBPSdir::ID_TYPE), Auto());
}

}  // namespace
