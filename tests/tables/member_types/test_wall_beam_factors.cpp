// The wall and beam stiffness factor tables driven as a user drives them.
// model_basic.json: walls 105 (key 2005, wall line 1, factors), 106 (2006,
// line 2, factors) and 107 (2007, line 2, none); column 101, beams 103 and
// 104, sub-beam 109; one-factor records for 103 and 109, middle and side
// factors for 104, further factors for 109.
#include "afxui.h"
#include "tables/model/factors/CTBSflt.h"
#include "tables/model/factors/CTBSfmd.h"
#include "tables/model/factors/CTBSfwb.h"
#include "tables/model/factors/CTBWssf.h"
#include "TableHarness.h"

namespace {

using Texts = std::vector<std::string>;

// The row's cells as the grid pastes them: one text per grid column.
template <class TTable>
CString RowLine(TTable& t, ROWCOL r, std::initializer_list<std::pair<int, const char*>> changes) {
  std::vector<std::string> cells(t.GetColCount());
  for (int id = 0; id < t.GetColumnDefCount(); ++id)
    cells[TableHarness::Col(t, id) - 1] = TableHarness::Cell(t, r, id);
  for (const auto& [id, text] : changes) cells[TableHarness::Col(t, id) - 1] = text;
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
  return CString((line + "\n").c_str());
}

struct WssfTest : TableTest<CTBWssf> {
  CClassWssf* Wssf() { return Get<CClassWssf>(); }
  BOOL AddFor(const char* no) {
    if (!table->SimulateEdit(table->GetAppendRow(), Col(CTBWssf::ID_MEMBER), no, TRUE)) return FALSE;
    return table->CommitRecordEdit();
  }
  void Renumber(UINT nKey, UINT nNo) {
    T_MEMB_D m;
    ASSERT_TRUE(Get<CClassMemb>()->Get(nKey, m));
    m.nNo = nNo;
    ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(nKey, m));
  }
};

TEST_F(WssfTest, RowsShowTheWallsFactorsInNumberOrderAndNewRowsTakeOnes) {
  Open("model_basic.json");
  EXPECT_EQ(ColumnTexts(CTBWssf::ID_MEMBER), (Texts{"105", "106"}));
  EXPECT_EQ(ColumnTexts(CTBWssf::ID_WALL_ID), (Texts{"1", "2"}));
  EXPECT_TRUE(table->IsHiddenByIntend(Col(CTBWssf::ID_WALL_ID)));
  ROWCOL r = RowOf(CTBWssf::ID_MEMBER, "105");
  EXPECT_EQ(Cell(r, CTBWssf::ID_SHEAR), "0.8");
  EXPECT_EQ(Cell(r, CTBWssf::ID_BENDING), "0.6");
  EXPECT_EQ(Cell(r, CTBWssf::ID_OUT_BENDING), "0.5");

  // Only the member is typed: the factors take their default texts.
  ASSERT_TRUE(AddFor("107"));
  T_WSSF_D rec;
  ASSERT_TRUE(Wssf()->Get(2007, rec));
  EXPECT_EQ(rec.dShear, 1.0);
  EXPECT_EQ(rec.dBending, 1.0);
  EXPECT_EQ(rec.dOutBending, 1.0);
  EXPECT_EQ(ColumnTexts(CTBWssf::ID_MEMBER), (Texts{"105", "106", "107"}));
  EXPECT_EQ(Cell(RowOf(CTBWssf::ID_MEMBER, "107"), CTBWssf::ID_WALL_ID), "2");
}

TEST_F(WssfTest, OnlyWallsAreAcceptedAndEveryRefusalSaysWhy) {
  struct Case {
    const char* fixture;
    const char* no;
    int column;
    std::string warning;  // empty: accepted
  } cases[] = {
      {"model_basic.json", "103", CTBWssf::ID_MEMBER, Msg("IDS_TB_WSSF_ERR__No_Selected_Wall").str()},
      {"model_basic.json", "999", CTBWssf::ID_MEMBER, Msg("IDS_TB_WSSF_ERR__No_Selected_Wall").str()},
      {"model_basic.json", "1x", CTBWssf::ID_MEMBER, Msg("IDS_TB_INVALID_INTEGER_NUMBER").str()},
      {"nodes_small.json", "1", CTBWssf::ID_MEMBER, Msg("IDS_TB_NO_EXIST_MEMB_ERROR").str()},
      {"model_basic.json", "abc", CTBWssf::ID_OUT_BENDING, Msg("IDS_TB_INVALID_REAL_NUMBER").str()},
      {"model_basic.json", "107", CTBWssf::ID_MEMBER, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    Open(c.fixture);
    EXPECT_EQ(table->ValidateCellText(c.no, c.column), c.warning.empty());
    if (!c.warning.empty()) {
      EXPECT_EQ(table->GetWarningText().str(), c.warning);
    }
  }
  // Typed into the append row, a beam is refused and nothing is sent.
  Open("model_basic.json");
  EXPECT_FALSE(AddFor("103"));
  EXPECT_EQ(table->GetWarningText(), Msg("IDS_TB_WSSF_ERR__No_Selected_Wall"));
  EXPECT_EQ(Calls("TR_Add", CClassWssf::m_nClassID), 0u);
}

TEST_F(WssfTest, RowsFollowDeletionsRenumberingsAndMissingMembers) {
  Load("model_basic.json");
  // A record whose member is gone shows number 0 and no wall id.
  ASSERT_TRUE(Wssf()->LoadRecord(2999, T_WSSF_D()));
  OpenTable();
  EXPECT_EQ(ColumnTexts(CTBWssf::ID_MEMBER), (Texts{"0", "105", "106"}));
  EXPECT_EQ(Cell(1, CTBWssf::ID_WALL_ID), "");

  // After renumbering the rows show the new numbers, in order.
  Renumber(2005, 200);
  EXPECT_EQ(ColumnTexts(CTBWssf::ID_MEMBER), (Texts{"0", "106", "200"}));
  // A wall deleted together with its factors loses its row: it is found by
  // the number and the wall line the deleted wall had.
  ASSERT_TRUE(Get<CClassMemb>()->TR_Del(2005));
  EXPECT_FALSE(Wssf()->Exist(2005));
  EXPECT_EQ(ColumnTexts(CTBWssf::ID_MEMBER), (Texts{"0", "106"}));
  // A wall moved to another wall line keeps a row that updates still find.
  T_MEMB_D m;
  ASSERT_TRUE(Get<CClassMemb>()->Get(2006, m));
  m.nWallID = 7;
  ASSERT_TRUE(Get<CClassMemb>()->TR_Modify(2006, m));
  EXPECT_EQ(Cell(RowOf(CTBWssf::ID_MEMBER, "106"), CTBWssf::ID_WALL_ID), "7");
  T_WSSF_D rec;
  ASSERT_TRUE(Wssf()->Get(2006, rec));
  rec.dShear = 0.5;
  ASSERT_TRUE(Wssf()->TR_Modify(2006, rec));
  EXPECT_EQ(ColumnTexts(CTBWssf::ID_MEMBER), (Texts{"0", "106"}));
  EXPECT_EQ(Cell(RowOf(CTBWssf::ID_MEMBER, "106"), CTBWssf::ID_SHEAR), "0.5");
}

TEST_F(WssfTest, RunMode2AddsRowsOnlyForMembersTheModelViewShows) {
  Open("model_basic.json", 2);
  CArray<UINT, UINT> shown;
  shown.Add(2005);
  shown.Add(2006);
  DB()->GetViewCtrl()->SetShownMembs(shown);
  const int nMarked = table->GetShowSelectedCount();
  ASSERT_TRUE(Wssf()->TR_Add(2007, T_WSSF_D()));
  EXPECT_EQ(RowOf(CTBWssf::ID_MEMBER, "107"), 0u);
  EXPECT_EQ(table->GetShowSelectedCount(), nMarked);
  ASSERT_TRUE(Wssf()->TR_Del(2007));
  shown.Add(2007);
  DB()->GetViewCtrl()->SetShownMembs(shown);
  ASSERT_TRUE(Wssf()->TR_Add(2007, T_WSSF_D()));
  EXPECT_NE(RowOf(CTBWssf::ID_MEMBER, "107"), 0u);
}

TEST_F(WssfTest, ChangingARowsMemberMovesItsRecord) {
  Open("model_basic.json");
  ASSERT_TRUE(EditRow(RowOf(CTBWssf::ID_MEMBER, "105"), CTBWssf::ID_MEMBER, "107"));
  std::vector<DBTrCall> calls = CallsOf("TR_Modify", CClassWssf::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].keys, std::vector<UINT>{2005});
  EXPECT_EQ(calls[0].newKeys, std::vector<UINT>{2007});
  T_WSSF_D rec;
  ASSERT_TRUE(Wssf()->Get(2007, rec));
  EXPECT_EQ(rec.dBending, 0.6);
  EXPECT_FALSE(Wssf()->Exist(2005));
  EXPECT_EQ(ColumnTexts(CTBWssf::ID_MEMBER), (Texts{"106", "107"}));
}

// A pasted row that names another wall moves the overwritten row's record;
// one naming a wall that has factors already is refused as a whole.
TEST_F(WssfTest, APasteOverARowMovesItsRecordOrIsRefusedWhole) {
  Open("model_basic.json");
  ROWCOL r = RowOf(CTBWssf::ID_MEMBER, "105");
  AfxUI::ClearRecords();
  EXPECT_FALSE(table->PasteTextFromBuffer(RowLine(*table, r, {{CTBWssf::ID_MEMBER, "106"}}), CGXRange(r, 1)));
  ASSERT_EQ(AfxUI::MessageBoxes().size(), 1u);
  EXPECT_NE(AfxUI::MessageBoxes()[0].strText.Find("Row 1"), -1);
  T_WSSF_D rec;
  ASSERT_TRUE(Wssf()->Get(2006, rec));
  EXPECT_EQ(rec.dShear, 1.25);
  EXPECT_TRUE(Wssf()->Exist(2005));

  r = RowOf(CTBWssf::ID_MEMBER, "105");
  ASSERT_TRUE(table->PasteTextFromBuffer(
      RowLine(*table, r, {{CTBWssf::ID_MEMBER, "107"}, {CTBWssf::ID_SHEAR, "0.9"}}), CGXRange(r, 1)))
      << table->GetWarningText().str();
  EXPECT_FALSE(Wssf()->Exist(2005));
  ASSERT_TRUE(Wssf()->Get(2007, rec));
  EXPECT_EQ(rec.dShear, 0.9);
  EXPECT_EQ(rec.dBending, 0.6);
  ASSERT_TRUE(Wssf()->Get(2006, rec));
  EXPECT_EQ(rec.dShear, 1.25);
  EXPECT_EQ(ColumnTexts(CTBWssf::ID_MEMBER), (Texts{"106", "107"}));
}

// ---- The three beam tables ------------------------------------------------

// What the beam tables differ in, as the tests see it.
template <class TTable>
struct BeamTable;
template <>
struct BeamTable<CTBSflt> {
  static constexpr const char* kWrongType = "IDS_TB_SFLT_Wrong_MemberType";
  static constexpr const char* kTitle = "IDS_TB_SFLT_Factor";
  static Texts Stored() { return {"103", "109"}; }
  static constexpr const char* kFree = "104";
};
template <>
struct BeamTable<CTBSfmd> {
  static constexpr const char* kWrongType = "IDS_TB_SFMD_Wrong_MemberType";
  static constexpr const char* kTitle = "IDS_TB_SFMD_Factor_middle";
  static Texts Stored() { return {"104"}; }
  static constexpr const char* kFree = "109";
};
template <>
struct BeamTable<CTBSfwb> {
  static constexpr const char* kWrongType = "IDS_TB_SFWB_Wrong_MemberType";
  static constexpr const char* kTitle = "IDS_TB_SFWB_Factor";
  static Texts Stored() { return {"109"}; }
  static constexpr const char* kFree = "103";
};

template <class TTable>
struct BeamFactorTest : TableTest<TTable> {
  using B = BeamTable<TTable>;
  using Cls = std::remove_pointer_t<decltype(std::declval<TTable&>().Class())>;
  BOOL AddFor(const char* no, const char* factor = nullptr) {
    TTable* t = this->table;
    ROWCOL app = t->GetAppendRow();
    if (!t->SimulateEdit(app, this->Col(0), no, TRUE)) return FALSE;
    if (factor && !t->SimulateEdit(app, this->Col(1), factor, TRUE)) return FALSE;
    return t->CommitRecordEdit();
  }
};

using BeamTables = ::testing::Types<CTBSflt, CTBSfmd, CTBSfwb>;
TYPED_TEST_SUITE(BeamFactorTest, BeamTables);

TYPED_TEST(BeamFactorTest, BeamsAndSubBeamsAreAcceptedAndEveryRefusalSaysWhy) {
  using B = typename TestFixture::B;
  struct Case {
    const char* fixture;
    const char* no;
    std::string warning;  // empty: accepted
  } cases[] = {
      {"model_basic.json", "101", this->Msg(B::kWrongType).str()},  // column
      {"model_basic.json", "105", this->Msg(B::kWrongType).str()},  // wall
      {"model_basic.json", "108", this->Msg(B::kWrongType).str()},  // transfer girder
      {"model_basic.json", "999", "Member 999 does not exist in the model."},
      {"nodes_small.json", "1", this->Msg("IDS_TB_NO_EXIST_MEMB_ERROR").str()},
      {"model_basic.json", B::kFree, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    this->Open(c.fixture);
    BOOL ok = this->AddFor(c.no);
    EXPECT_EQ(ok, c.warning.empty());
    EXPECT_EQ(this->table->GetWarningText().str(), c.warning);
    if (!c.warning.empty()) {
      EXPECT_EQ(this->LastMessage(), c.warning);
      EXPECT_EQ(this->Calls("TR_Add", TestFixture::Cls::m_nClassID), 0u);
      this->table->CancelRecordEdit();
    }
  }
  // The new row took the default texts, and sorts into its place.
  Texts rows = B::Stored();
  rows.push_back(B::kFree);
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(this->ColumnTexts(0), rows);
  EXPECT_EQ(this->Cell(this->RowOf(0, B::kFree), 1), "0");
}

TYPED_TEST(BeamFactorTest, RowsFollowRenumberingDeletionAndMemberChanges) {
  using B = typename TestFixture::B;
  this->Open("model_basic.json");
  EXPECT_EQ(this->ColumnTexts(0), B::Stored());
  const std::string first = B::Stored().front();
  const UINT nKey = 2000 + (UINT)std::stoi(first) - 100;
  const UINT nFreeKey = 2000 + (UINT)std::atoi(B::kFree) - 100;
  // Moving a row to another beam sends one modification from the old key
  // to the new one.
  ASSERT_TRUE(this->EditRow(this->RowOf(0, first), 0, B::kFree));
  std::vector<DBTrCall> calls = this->CallsOf("TR_Modify", TestFixture::Cls::m_nClassID);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].keys, std::vector<UINT>{nKey});
  EXPECT_EQ(calls[0].newKeys, std::vector<UINT>{nFreeKey});
  // Renumbered, it moves to the end; deleted, it goes.
  T_MEMB_D m;
  CClassMemb* pMemb = this->template Get<CClassMemb>();
  ASSERT_TRUE(pMemb->Get(nFreeKey, m));
  m.nNo = 500;
  ASSERT_TRUE(pMemb->TR_Modify(nFreeKey, m));
  EXPECT_EQ(this->ColumnTexts(0).back(), "500");
  ASSERT_TRUE(pMemb->TR_Del(nFreeKey));
  EXPECT_EQ(this->RowOf(0, "500"), 0u);
  EXPECT_EQ((size_t)this->table->GetRecordRowCount(), B::Stored().size() - 1);
}

struct SfltTest : TableTest<CTBSflt> {};

TEST_F(SfltTest, AFactorShowsFifteenSignificantDigitsAndAnEmptyOneIsNamed) {
  Open("model_basic.json");
  T_SFLT_D rec;
  rec.dFactor = 1.0 / 3.0;
  ASSERT_TRUE(Get<CClassSflt>()->TR_Modify(2003, rec));
  EXPECT_EQ(Cell(RowOf(CTBSflt::ID_MEMBER, "103"), CTBSflt::ID_FACTOR), "0.333333333333333");
  const ROWCOL r = RowOf(CTBSflt::ID_MEMBER, "103");
  EXPECT_FALSE(table->PasteRecordsText("103\t\n", r, 1));
  EXPECT_EQ(table->GetWarningText(),
            RowMessage(r, table->GetColTitle(CTBSflt::ID_FACTOR) + ": " + Msg("IDS_TB_has_not_been_entered")));
}

}  // namespace
