// The shared column helpers of the model tables, on a small table of their
// own: member factors named by member number, a method column of three
// items, and three value columns of which the method enables one (the
// others show "0").
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CClassFrsf.h"
#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CScriptedUIDriver.h"
#include "CTBCheckListComboBox.h"
#include "DB_CDataBase.h"
#include "framework/CTBNumberKeyTable.h"
#include "module/ZYN_tbdll.h"
#include "zyn_db.h"

namespace {

// The enum numbers the columns in the order of kColumns below, so a column added or moved in one
// must be added or moved in the other. ID_COUNT stays last to give the number of columns.
class CTBHelperProbe : public CTBNumberKeyTable<CClassFrsf, T_FRSF_D> {
 public:
  enum { ID_MEMBER = 0, ID_METHOD, ID_VY, ID_VZ, ID_MY, ID_COUNT };
  CTBHelperProbe();
};

using T = CTBHelperProbe::TableBase;
using enum TBKind;

// Each item pairs the code stored in the record with the resource key of the text shown.
// MethodRule relies on these codes running from 1 to 3.
constexpr STBChoice kMethodItems[] = {
    {1, "IDS_TB_SKEW_Angle"}, {2, "IDS_TB_SKEW_3Points"}, {3, "IDS_TB_SKEW_Vector"}};
// Texts are matched exactly here, and one that names no item is refused at commit. pszOutside
// covers the other direction: a stored code without an item, such as the 7 of member 103, shows
// that text in its cell.
constexpr STBChoiceList kMethods{.items = kMethodItems, .bRefuse = TRUE, .pszOutside = "IDS_TB_SKEW_Error"};

// Controls and dependents are matched by position: texts[0] in MethodRule is the text of
// kControls[0], and bit k of its result enables kDependents[k].
constexpr int kControls[] = {CTBHelperProbe::ID_METHOD};
constexpr int kDependents[] = {CTBHelperProbe::ID_VY, CTBHelperProbe::ID_VZ, CTBHelperProbe::ID_MY};
// Turns the method's text into a mask over kDependents. The vector method has code 3, which gives
// 1 << 2 = 4, so only the third dependent, My, is enabled. A text that names no item gives 0 and
// enables nothing; this is also the case of the outside text shown for code 7.
uint64_t MethodRule(const CString* texts) {
  int nCode = 0;
  if (!TBChoices::CodeOf(kMethods, texts[0], nCode)) return 0;
  return nCode >= 1 && nCode <= 3 ? uint64_t(1) << (nCode - 1) : 0;
}
constexpr STBDependentCells kDependent{kControls, kDependents, MethodRule, TRUE};

constexpr STBColPref kPref{Real, 2, 3, 70};
// The method column keeps its choice code in the real field dA, which is why SetUp can plant a
// code there directly. The value columns carry "0" as the text they show while disabled.
constexpr T::Column kColumns[] = {
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 70}, "", CTBHelperProbe::ReadNumberKey,
     CTBHelperProbe::WriteNumberKey},
    {"IDS_TB_SKEW_Method", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 80}, "", T::ReadChoice<&T_FRSF_D::dA, kMethods>,
     T::WriteChoice<&T_FRSF_D::dA, kMethods>, T::ChoiceItems<kMethods>},
    {"IDS_TB_Vy", Real, nullptr, TBC_CHECK_DOUBLE, kPref, "0", T::ReadReal<&T_FRSF_D::dVy>, T::WriteReal<&T_FRSF_D::dVy>},
    {"IDS_TB_Vz", Real, nullptr, TBC_CHECK_DOUBLE, kPref, "0", T::ReadReal<&T_FRSF_D::dVz>, T::WriteReal<&T_FRSF_D::dVz>},
    {"IDS_TB_My", Real, nullptr, TBC_CHECK_DOUBLE, kPref, "0", T::ReadReal<&T_FRSF_D::dMy>, T::WriteReal<&T_FRSF_D::dMy>},
};
constexpr STBSortDef kSort[] = {{CTBHelperProbe::ID_MEMBER, 0, 0}};
constexpr STBNumberKey kNumberKey{.nOf = TBNumberOf::Member};

// The setup refers to the constexpr tables above by address or view, so they need static lifetime
// and must not become locals of this constructor.
CTBHelperProbe::CTBHelperProbe()
    : CTBNumberKeyTable(Setup{.cols = kColumns,
                              .sort = kSort,
                              .bAppendRow = TRUE,
                              .nNewKey = NEWKEY_NONE,
                              .pDependent = &kDependent},
                        kNumberKey) {}

// The probe on model_basic.json, whose factor records are those of beam 103
// (key 2003) and brace 110 (key 2010); the probe reads A as the method
// code: 7 (none) for 103, 3 (vectors) for 110.
class HelperTest : public ::testing::Test, public IDBUpdateReceiver {
 protected:
  // The driver is declared before the scope that points to it. Members are destroyed in reverse
  // order, so the scope ends while the driver still exists.
  CScriptedUIDriver driver;
  CUIDriverScope scope{&driver};
  std::unique_ptr<CDBDoc> doc;
  CWnd parent;
  std::unique_ptr<CTBHelperProbe> t;

  void SetUp() override {
    ZYN_tbLoadModule();
    AfxUI::ClearRecords();
    doc = std::make_unique<CDBDoc>();
    CString err;
    ASSERT_TRUE(doc->LoadModel((std::string(ZYN_FIXTURE_DIR) + "/model_basic.json").c_str(), err)) << err.str();
    // The stored Vy of 4 is one the vector method does not enable. It lets a test tell a cell that
    // shows 0 because it is disabled from one whose record holds 0.
    T_FRSF_D rec;
    Frsf()->Get(2010, rec);
    rec.dA = 3;
    rec.dVy = 4;
    rec.dMy = 5;
    ASSERT_TRUE(Frsf()->TR_Modify(2010, rec));
    Frsf()->Get(2003, rec);
    // Code 7 lies outside kMethodItems, so member 103 stands for a record whose method the list
    // cannot name.
    rec.dA = 7;
    ASSERT_TRUE(Frsf()->TR_Modify(2003, rec));
    ASSERT_TRUE(parent.Create(nullptr, "p", WS_VISIBLE, CRect(0, 0, 900, 500), nullptr, 0));
    // The table is created only after both records are changed, so its first load already shows
    // them and no update is needed to bring them in.
    t = std::make_unique<CTBHelperProbe>();
    ASSERT_TRUE(t->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 500), &parent, 1));
    t->InitTable(nullptr);
    t->MakeItemEx(nullptr, -2, 0);
    t->OnAfterOpen();
    // From here on, database changes reach the table through OnDBUpdate. Without this registration
    // the tests would see stale rows after each save.
    doc->AddUpdateReceiver(this);
    // The two TR_Modify calls above are logged as well. Clearing the log lets tests expect a
    // transaction count of 0 after a refused edit.
    DB()->ClearTransactionLog();
  }
  // Undoes SetUp in reverse: updates stop before the table goes, and the table goes before its
  // parent window and the document it reads.
  void TearDown() override {
    doc->RemoveUpdateReceiver(this);
    t.reset();
    parent.DestroyWindow();
    doc.reset();
  }
  // Only hint 3 is passed on to the table; updates with another hint are ignored here.
  void OnDBUpdate(CView*, LPARAM lHint, CObject* pHint) override {
    if (lHint == 3) t->UpdateBuffer(pHint);
  }

  CDataBase* DB() { return doc->GetMDBCtrl()->GetModelDB(); }
  CClassFrsf* Frsf() { return DB()->Get<CClassFrsf>(); }
  CClassMemb* Memb() { return DB()->Get<CClassMemb>(); }
  ROWCOL Col(int id) {
    ROWCOL c = 0;
    t->GetColumnNoFor(id, c);
    return c;
  }
  std::string Cell(ROWCOL r, int id) { return t->GetValueRowCol(r, Col(id)).str(); }
  // Compares the shown text, not the key, and returns 0 when no row matches. Record rows start at
  // 1, so 0 cannot be mistaken for a record. Rows can move after a commit or update, so tests look
  // a row up again instead of keeping its number.
  ROWCOL RowOf(const char* no) {
    for (ROWCOL r = 1; r <= t->GetRecordRowCount(); ++r)
      if (Cell(r, CTBHelperProbe::ID_MEMBER) == no) return r;
    return 0;
  }
  // Every number is followed by a space, the last one too, so expected strings end in a space.
  std::string Members() {
    std::string s;
    for (ROWCOL r = 1; r <= t->GetRecordRowCount(); ++r) s += Cell(r, CTBHelperProbe::ID_MEMBER) + " ";
    return s;
  }
  // One digit per dependent in the order Vy, Vz, My: "001" means that only My can be edited.
  std::string Enabled(ROWCOL r) {
    std::string s;
    for (int id : kDependents) s += t->IsEnabledRowCol(r, Col(id)) ? '1' : '0';
    return s;
  }
  static CString Msg(const char* key) { return CMsgDll::LoadStr(key); }
  std::string LastMessage() {
    return AfxUI::MessageBoxes().empty() ? std::string() : AfxUI::MessageBoxes().back().strText.str();
  }
  size_t TransactionCount() { return DB()->GetTransactionLog().size(); }
  // Types the texts into the append row, column by column, and commits.
  BOOL AddRow(std::initializer_list<std::pair<int, const char*>> cells) {
    ROWCOL app = t->GetAppendRow();
    // Stops at the first refused cell and leaves the edit pending, so a caller that goes on after
    // FALSE has to cancel it first.
    for (const auto& [id, text] : cells)
      if (!t->SimulateEdit(app, Col(id), text, FALSE)) return FALSE;
    return t->CommitRecordEdit();
  }
};

// ---- Number keys ----------------------------------------------------------------

TEST_F(HelperTest, RowsShowMemberNumbersAndAnswerRecordKeys) {
  // The rows show the members' numbers 103 and 110, while the records behind them are keyed 2003
  // and 2010.
  EXPECT_EQ(Members(), "103 110 ");
  const ROWCOL r = RowOf("110");
  EXPECT_EQ(t->GetKeyString(r), "2010");
  EXPECT_EQ(t->GetKeyStringBeforeEdit(r), "2010");
  // Renumbered, the member's row follows and sorts by the new number; the
  // selection made by key marks the row again.
  UINT sel = 2003;
  t->OnChangedSelectionPublic(&sel, 1);
  T_MEMB_D m;
  Memb()->Get(2003, m);
  m.nNo = 150;
  ASSERT_TRUE(Memb()->TR_Modify(2003, m));
  T_FRSF_D f;
  Frsf()->Get(2003, f);
  f.dVz = 9;
  ASSERT_TRUE(Frsf()->TR_Modify(2003, f));
  EXPECT_EQ(Members(), "110 150 ");
  // Member 103 was selected by key 2003 in row 1. As number 150 it sorts after 110 into row 2, and
  // the mark has to be there, not on the old position.
  EXPECT_EQ(t->GetMarkedRows(), std::vector<ROWCOL>{RowOf("150")});
}

TEST_F(HelperTest, AMemberDeletedInTheUpdateLosesItsRowByItsFormerNumber) {
  // Only the member is deleted here, not its factor record, yet the factor row has to go as well.
  ASSERT_TRUE(Memb()->TR_Del(2010));
  EXPECT_EQ(Members(), "103 ");
}

TEST_F(HelperTest, ANumberThatNamesNoMemberIsRefusedBeforeTheDatabase) {
  struct Case {
    const char* no;
    std::string message;
  } cases[] = {
      {"999", "Member 999 does not exist in the model."},
      {"", (Msg("IDS_TB_Member") + ": " + Msg("IDS_TB_has_not_been_entered")).str()},
  };
  for (const Case& c : cases) {
    // Clearing the recorded message boxes makes sure that LastMessage belongs to this case and not
    // to the one before.
    AfxUI::ClearRecords();
    EXPECT_FALSE(AddRow({{CTBHelperProbe::ID_MEMBER, c.no}, {CTBHelperProbe::ID_METHOD, "Angles"}})) << c.no;
    EXPECT_EQ(LastMessage(), c.message) << c.no;
    t->CancelRecordEdit();
  }
  // An edited row is checked the same way, and its record is kept.
  AfxUI::ClearRecords();
  // The refusal may come from the cell edit or from the commit; joining the two with && accepts
  // either.
  EXPECT_FALSE(t->SimulateEdit(RowOf("103"), Col(CTBHelperProbe::ID_MEMBER), "999", TRUE) && t->CommitRecordEdit());
  EXPECT_EQ(LastMessage(), "Member 999 does not exist in the model.");
  EXPECT_EQ(TransactionCount(), 0u);
  EXPECT_TRUE(Frsf()->Exist(2003));
}

TEST_F(HelperTest, ChangingTheNumberMovesTheRecordOfTheNumberBeforeTheEdit) {
  ASSERT_TRUE(t->SimulateEdit(RowOf("103"), Col(CTBHelperProbe::ID_MEMBER), "104", TRUE));
  ASSERT_TRUE(t->CommitRecordEdit());
  const DBTrCall& call = DB()->GetTransactionLog().back();
  // The change is logged as a modify that carries both the old key 2003 and the new key 2004, so
  // the record moves with its other fields instead of being retyped.
  EXPECT_EQ(call.strCall, "TR_Modify");
  EXPECT_EQ(call.keys, std::vector<UINT>{2003});
  EXPECT_EQ(call.newKeys, std::vector<UINT>{2004});
  EXPECT_EQ(Members(), "104 110 ");
}

TEST_F(HelperTest, DeletingOneRowTakesItsKeyBeforeTheEdit) {
  const ROWCOL r = RowOf("103");
  // The edit is left uncommitted: the cell reads 104 while the record is still that of 103.
  // Deleting by the shown number would look for key 2004 and miss it.
  ASSERT_TRUE(t->SimulateEdit(r, Col(CTBHelperProbe::ID_MEMBER), "104", FALSE));
  CRowColArray rows;
  rows.Add(r);
  ASSERT_TRUE(t->DeleteRowsByKey(rows));
  EXPECT_FALSE(Frsf()->Exist(2003));
  EXPECT_EQ(Members(), "110 ");
}

TEST_F(HelperTest, APasteOverRowsNamesTheRecordsByTheirKeys) {
  // Fields are separated by tabs in column order from the member column on, so the 6 lands in My
  // and replaces the 5 from SetUp.
  ASSERT_TRUE(t->PasteRecordsText("110\tVectors\t0\t0\t6", RowOf("110"), Col(CTBHelperProbe::ID_MEMBER)));
  T_FRSF_D f;
  ASSERT_TRUE(Frsf()->Get(2010, f));
  EXPECT_EQ(f.dMy, 6);
  EXPECT_EQ(DB()->GetTransactionLog().back().keys, std::vector<UINT>{2010});
}

// ---- Choice columns ------------------------------------------------------------------

TEST_F(HelperTest, ChoicesMatchByTheListsRuleAndUnknownTextsAreRefused) {
  // A code outside the list shows the list's outside text.
  EXPECT_EQ(Cell(RowOf("103"), CTBHelperProbe::ID_METHOD), Msg("IDS_TB_SKEW_Error").str());
  EXPECT_EQ(Cell(RowOf("110"), CTBHelperProbe::ID_METHOD), Msg("IDS_TB_SKEW_Vector").str());
  // The list matches exactly: another letter case names no item.
  EXPECT_FALSE(AddRow({{CTBHelperProbe::ID_MEMBER, "104"}, {CTBHelperProbe::ID_METHOD, "angles"}}));
  EXPECT_EQ(LastMessage(), "Definition of the axes: \"angles\" is not one of the choices.");
  EXPECT_EQ(TransactionCount(), 0u);
  // A pasted row says which row.
  t->CancelRecordEdit();
  AfxUI::ClearRecords();
  // With two records in the table, the append row is row 3, the number the message names.
  EXPECT_FALSE(t->PasteTextFromBuffer("104\tAngle", CGXRange(t->GetAppendRow(), Col(CTBHelperProbe::ID_MEMBER))));
  EXPECT_EQ(LastMessage(), "Row 3: Definition of the axes: \"Angle\" is not one of the choices.");
  EXPECT_EQ(TransactionCount(), 0u);
  // A list that folds ASCII letters takes another case.
  constexpr STBChoiceList folded{.items = kMethodItems, .nCase = TBCase::FoldAscii};
  int nCode = 0;
  EXPECT_TRUE(TBChoices::CodeOf(folded, "VECTORS", nCode));
  EXPECT_EQ(nCode, 3);
  // The same text and items fail under kMethods, so the difference comes from the list's case rule
  // alone.
  EXPECT_FALSE(TBChoices::CodeOf(kMethods, "VECTORS", nCode));
}

// ---- Dependent cells ------------------------------------------------------------------

TEST_F(HelperTest, TheMethodEnablesItsCellAndTheOthersShowZero) {
  // Loaded rows: the vector method enables My only; the stored Vy shows 0.
  const ROWCOL r = RowOf("110");
  EXPECT_EQ(Enabled(r), "001");
  EXPECT_EQ(Cell(r, CTBHelperProbe::ID_VY), "0");
  EXPECT_EQ(Cell(r, CTBHelperProbe::ID_MY), "5");
  // A method outside the list enables none.
  EXPECT_EQ(Enabled(RowOf("103")), "000");
  // The pending choice switches the cells at once and clears the others;
  // saving stores the zeros.
  ASSERT_TRUE(t->SetCurrentCell(r, Col(CTBHelperProbe::ID_METHOD)));
  // Typing leaves the choice pending. The next two checks run before the commit, so they show that
  // the cells follow the typed text and not the stored record.
  ASSERT_TRUE(t->SimulateTyping(Msg("IDS_TB_SKEW_Angle")));
  EXPECT_EQ(Enabled(r), "100");
  EXPECT_EQ(Cell(r, CTBHelperProbe::ID_MY), "0");
  ASSERT_TRUE(t->CommitRecordEdit());
  T_FRSF_D f;
  Frsf()->Get(2010, f);
  EXPECT_EQ(f.dA, 1);
  // The zero is really saved: the 5 in My is overwritten once the angle method has disabled its
  // cell.
  EXPECT_EQ(f.dMy, 0);
  EXPECT_EQ(Enabled(RowOf("110")), "100");
}

TEST_F(HelperTest, CancellingAChoiceGivesTheStoredStatesBack) {
  const ROWCOL r = RowOf("110");
  ASSERT_TRUE(t->SetCurrentCell(r, Col(CTBHelperProbe::ID_METHOD)));
  ASSERT_TRUE(t->SimulateTyping(Msg("IDS_TB_SKEW_3Points")));
  // The 3-point method has code 2, giving 1 << 1 = 2, so only the second dependent, Vz, is
  // enabled.
  EXPECT_EQ(Enabled(r), "010");
  t->SimulateCancel();
  t->SimulateCancel();
  EXPECT_EQ(Enabled(RowOf("110")), "001");
  EXPECT_EQ(Cell(RowOf("110"), CTBHelperProbe::ID_MY), "5");
}

// ---- Check-list flags -----------------------------------------------------------------

TEST(CheckListFlags, BitKIsCharacterKFromTheLeftAndTextsSurviveTheRoundTrip) {
  // Characters 0 and 2 are set, giving bits 0 and 2: 1 + 4 = 5. Read as an ordinary binary number
  // the text would give 40.
  EXPECT_EQ(CTBCheckListComboBox::GetValueNum("101000"), 0x5u);
  // The width has to be passed because the number does not hold it: 5 alone could be "101" or
  // "101000".
  EXPECT_EQ(CTBCheckListComboBox::GetValueStr(0x5, 6), "101000");
  for (const char* s : {"000000", "111111", "010101", "1", "", "110000000001"})
    EXPECT_EQ(CTBCheckListComboBox::GetValueStr(CTBCheckListComboBox::GetValueNum(s), (int)std::strlen(s)), s) << s;
  // A flag text needs exactly the given length and only the characters 0 and 1. The refused texts
  // below are too short, too long, hold another character, or are empty.
  EXPECT_TRUE(CTBCheckListComboBox::IsFlagText("101000", 6));
  for (const char* s : {"11", "1010001", "10100x", ""}) EXPECT_FALSE(CTBCheckListComboBox::IsFlagText(s, 6)) << s;
}

}  // namespace
