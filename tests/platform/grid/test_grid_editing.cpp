// Current cell rules and the order of editing notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gxall.h"

namespace {

// Logs each notification with what the cell and the control hold then.
class LogGrid : public CGXGridCore {
 public:
  // Entries stand in call order. The tests compare the whole vector, so they clear it between
  // phases to keep earlier events out of the next comparison.
  std::vector<std::string> log;
  // Each flag is joined to the base result with &&, so it can turn an acceptance into a refusal
  // but not the reverse. The event is logged either way.
  BOOL refuseStart = FALSE, refuseEnd = FALSE;

  // Reads the stored cell value and the live control text separately. They differ while typed text
  // is pending, as in "modify cell=v12 ctl=new", and that difference shows when the store happens.
  std::string State(const char* ev, ROWCOL r, ROWCOL c) {
    CString ctl;
    GetCurrentCellText(ctl);
    return std::string(ev) + " cell=" + GetValueRowCol(r, c).str() + " ctl=" + ctl.str();
  }
  // Logged on entry, before the base class runs. The base call stands left of &&, so it runs even
  // when the flag refuses.
  BOOL OnStartEditing(ROWCOL r, ROWCOL c) override {
    log.push_back(State("start", r, c));
    return CGXGridCore::OnStartEditing(r, c) && !refuseStart;
  }
  // The base class runs first here, so the entry shows what holds after its handling.
  void OnModifyCell(ROWCOL r, ROWCOL c) override {
    CGXGridCore::OnModifyCell(r, c);
    log.push_back(State("modify", r, c));
  }
  void OnEditNotify(ROWCOL r, ROWCOL c) override {
    CGXGridCore::OnEditNotify(r, c);
    log.push_back(State("notify", r, c));
  }
  // Logging comes before the base call, so "cell=new" in this entry proves that the value was
  // stored before the grid asked whether editing may end.
  BOOL OnEndEditing(ROWCOL r, ROWCOL c) override {
    log.push_back(State("end", r, c));
    return CGXGridCore::OnEndEditing(r, c) && !refuseEnd;
  }
  BOOL OnClickedButtonRowCol(ROWCOL r, ROWCOL c) override {
    log.push_back(State("button", r, c));
    return CGXGridCore::OnClickedButtonRowCol(r, c);
  }
  BOOL OnEndEditRow(ROWCOL r) override {
    log.push_back("row " + std::to_string(r));
    return CGXGridCore::OnEndEditRow(r);
  }
};

class EditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.Initialize();
    g.SetRowCount(4);
    g.SetColCount(4);
    // Each text carries its row and column, for example "v21" at row 2, column 1, so a read or
    // write that hits the wrong cell shows up in the comparison.
    for (ROWCOL r = 1; r <= 4; ++r)
      for (ROWCOL c = 1; c <= 4; ++c) g.StoreValueRowCol(r, c, ("v" + std::to_string(r) + std::to_string(c)).c_str());
    g.SetStyleRange(CGXRange().SetCols(3), CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX));
    // Replaces the "v.3" texts in the check box column with "0", the unchecked value from which
    // the click test counts.
    for (ROWCOL r = 1; r <= 4; ++r) g.StoreValueRowCol(r, 3, "0");
  }
  LogGrid g;
};

TEST_F(EditingTest, CurrentCellRefusesDisabledHeaderAndOutOfRangeCells) {
  g.SetStyleRange(CGXRange(2, 2), CGXStyle().SetEnabled(FALSE));
  g.SetStyleRange(CGXRange().SetCols(4), CGXStyle().SetEnabled(FALSE));
  EXPECT_TRUE(g.SetCurrentCell(1, 1));
  EXPECT_FALSE(g.SetCurrentCell(2, 2));
  EXPECT_FALSE(g.SetCurrentCell(1, 4));
  // The grid has four rows, so row 5 lies outside it, while row 0 and column 0 are headers.
  EXPECT_FALSE(g.SetCurrentCell(5, 1));
  EXPECT_FALSE(g.SetCurrentCell(0, 1));
  EXPECT_FALSE(g.SetCurrentCell(1, 0));
  ROWCOL r, c;
  // The five refused moves must leave the current cell at (1,1), not clear it.
  ASSERT_TRUE(g.GetCurrentCell(r, c));
  EXPECT_EQ(r, 1u);
  EXPECT_EQ(c, 1u);
  // The neighbours of a refused cell are found left and right.
  EXPECT_TRUE(g.SetLeftValidCell(2, 2));
  EXPECT_TRUE(g.IsCurrentCell(2, 1));
  EXPECT_TRUE(g.SetRightValidCell(2, 2));
  EXPECT_TRUE(g.IsCurrentCell(2, 3));
  // A read-only cell can be current but not edited.
  g.SetStyleRange(CGXRange(3, 1), CGXStyle().SetReadOnly(TRUE));
  EXPECT_TRUE(g.SetCurrentCell(3, 1));
  EXPECT_FALSE(g.SimulateEdit(3, 1, "x"));
  EXPECT_EQ(g.GetValueRowCol(3, 1), "v31");
  // The log covers the whole test: moving without editing raises none of the logged events, and
  // the read-only cell is refused before OnStartEditing is reached.
  EXPECT_TRUE(g.log.empty());
}

TEST_F(EditingTest, EditCellOrderStartModifyNotifyThenStoreAndEnd) {
  ASSERT_TRUE(g.SimulateEdit(1, 2, "new"));
  // Until the store, only the control holds "new". The cell still reads "v12" in the modify and
  // notify entries and changes just before the end entry.
  EXPECT_EQ(g.log, (std::vector<std::string>{
                       "start cell=v12 ctl=v12",
                       "modify cell=v12 ctl=new",
                       "notify cell=v12 ctl=new",
                       "end cell=new ctl=new",
                   }));
  // The row is in edit with its texts from before.
  EXPECT_EQ(g.GetEditRow(), 1u);
  EXPECT_EQ(g.GetEditRowOldValue(2), "v12");
  // The old texts are kept for the whole row, including column 1, which was not edited.
  EXPECT_EQ(g.GetEditRowOldValue(1), "v11");
  // Leaving the row ends the row edit.
  g.log.clear();
  EXPECT_TRUE(g.SetCurrentCell(2, 1));
  // No second "end" entry appears, because the cell edit was already finished and only the row
  // edit was still open.
  EXPECT_EQ(g.log, std::vector<std::string>{"row 1"});
  EXPECT_FALSE(g.IsRowInEdit());
}

TEST_F(EditingTest, EscRestoresTheControlThenNotifies) {
  // With FALSE as the last argument the typed text stays pending in the control instead of being
  // stored.
  ASSERT_TRUE(g.SimulateEdit(2, 1, "typed", FALSE));
  EXPECT_TRUE(g.IsActiveCurrentCell());
  CString pending;
  g.GetCurrentCellText(pending);
  EXPECT_EQ(pending, "typed");
  EXPECT_EQ(g.GetValueRowCol(2, 1), "v21");
  g.log.clear();
  EXPECT_TRUE(g.SimulateCancel());
  // The control is back to "v21" before the notification goes out, and a cancel raises no "end"
  // entry.
  EXPECT_EQ(g.log, std::vector<std::string>{"notify cell=v21 ctl=v21"});
  EXPECT_FALSE(g.IsActiveCurrentCell());
  EXPECT_EQ(g.GetValueRowCol(2, 1), "v21");
  // A second Esc, with no live cell edit, cancels the row edit.
  g.StoreValueRowCol(2, 2, "changed elsewhere");
  EXPECT_TRUE(g.SimulateCancel());
  EXPECT_FALSE(g.IsRowInEdit());
  EXPECT_EQ(g.GetValueRowCol(2, 2), "v22");
}

TEST_F(EditingTest, EnterStoresAndEndEditingFalseKeepsTheCell) {
  ASSERT_TRUE(g.SimulateEdit(1, 1, "a", FALSE));
  EXPECT_TRUE(g.SimulateKey(VK_RETURN));
  EXPECT_EQ(g.GetValueRowCol(1, 1), "a");
  EXPECT_FALSE(g.IsActiveCurrentCell());

  g.refuseEnd = TRUE;
  EXPECT_TRUE(g.SimulateEdit(1, 2, "b", FALSE));
  // Moving away must first end the live edit. OnEndEditing returns FALSE, so the move fails and
  // (1,2) stays current.
  EXPECT_FALSE(g.SetCurrentCell(2, 2));
  EXPECT_TRUE(g.IsCurrentCell(1, 2));
  EXPECT_EQ(g.GetValueRowCol(1, 2), "b");  // stored before the refusal
  // Has to be reset before the next step, or leaving (1,2) would be refused again and the FALSE
  // below would not prove that the start was refused.
  g.refuseEnd = FALSE;

  g.refuseStart = TRUE;
  EXPECT_FALSE(g.SimulateEdit(2, 2, "c"));
  EXPECT_EQ(g.GetValueRowCol(2, 2), "v22");
}

TEST_F(EditingTest, CheckBoxNotifiesBeforeTheChangeAndClickAfter) {
  ASSERT_TRUE(g.SimulateCheckBoxClick(2, 3));
  // The first three entries still show the old "0" in both places; only the button entry sees "1".
  // A toggle raises no "end" entry.
  EXPECT_EQ(g.log, (std::vector<std::string>{
                       "start cell=0 ctl=0",
                       "modify cell=0 ctl=0",
                       "notify cell=0 ctl=0",
                       "button cell=1 ctl=1",
                   }));
  EXPECT_EQ(g.GetValueRowCol(2, 3), "1");
  EXPECT_EQ(g.GetEditRow(), 2u);
  EXPECT_EQ(g.GetEditRowOldValue(3), "0");
  // Space toggles back; Esc on a check box has no cell-level cancel.
  g.log.clear();
  EXPECT_TRUE(g.SimulateKey(' '));
  EXPECT_EQ(g.GetValueRowCol(2, 3), "0");
  EXPECT_EQ(g.log.back(), "button cell=0 ctl=0");
  EXPECT_FALSE(g.IsActiveCurrentCell());
  // Refused start: nothing changes, no further events.
  g.log.clear();
  g.refuseStart = TRUE;
  EXPECT_FALSE(g.SimulateCheckBoxClick(2, 3));
  EXPECT_EQ(g.GetValueRowCol(2, 3), "0");
  // The single entry is "start", which is logged before the refusal takes effect.
  EXPECT_EQ(g.log.size(), 1u);
}

TEST_F(EditingTest, PushButtonRaisesOnlyTheButtonNotification) {
  // The choice list supplies the button's caption, so the display text is "..." while the cell
  // keeps its value "v44".
  g.SetStyleRange(CGXRange(4, 4), CGXStyle().SetControl(GX_IDS_CTRL_PUSHBTN).SetChoiceList("..."));
  EXPECT_EQ(g.GetDisplayTextRowCol(4, 4), "...");
  EXPECT_TRUE(g.SimulateButtonClick(4, 4));
  EXPECT_EQ(g.log, std::vector<std::string>{"button cell=v44 ctl="});
  EXPECT_FALSE(g.SimulateButtonClick(4, 1));  // not a button
  // Static cells are never edited.
  g.SetStyleRange(CGXRange(4, 1), CGXStyle().SetControl(GX_IDS_CTRL_STATIC));
  EXPECT_FALSE(g.SimulateEdit(4, 1, "x"));
  EXPECT_EQ(g.GetValueRowCol(4, 1), "v41");
}

TEST_F(EditingTest, DropDownListStoresTheKeyAndShowsTheName) {
  CGXStyle list;
  // Line breaks separate the items and tabs their columns. Column 0 is the stored key and column 1
  // the shown text, so a stored "2" displays as "C40".
  list.SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST)
      .SetChoiceList("1\tC30\n2\tC40\n5\tQ345\n")
      .SetUserAttribute(GX_IDS_UA_TABLIST_KEYCOL, "0")
      .SetUserAttribute(GX_IDS_UA_TABLIST_TEXTCOL, "1")
      .SetUserAttribute(GX_IDS_UA_TABLIST_SHOWALLCOLS, "0");
  g.SetStyleRange(CGXRange().SetCols(2), list);
  g.StoreValueRowCol(1, 2, "2");
  EXPECT_EQ(g.GetDisplayTextRowCol(1, 2), "C40");
  // The last argument is a zero-based item index: 2 picks the third item, key "5" with text
  // "Q345". Index 3 is therefore past the end.
  ASSERT_TRUE(g.SimulateChoice(1, 2, 2));
  EXPECT_EQ(g.GetValueRowCol(1, 2), "5");
  EXPECT_EQ(g.GetDisplayTextRowCol(1, 2), "Q345");
  EXPECT_FALSE(g.SimulateChoice(1, 2, 3));  // no such item
  // Lists without a trailing break split the same way.
  std::vector<CString> items;
  CGXComboBox::SplitChoiceList("a\nb", items);
  EXPECT_EQ(items.size(), 2u);
  // The vector is reused, so a size of 2 also shows that the split replaces old contents rather
  // than appending. The items are "" and "1"; the final break adds none.
  CGXComboBox::SplitChoiceList("\n1\n", items);  // check-list form: leading empty item
  EXPECT_EQ(items.size(), 2u);
}

TEST_F(EditingTest, SettingTheSameCellAgainRebindsToTheNewStyle) {
  g.SetStyleRange(CGXRange().SetCols(2), CGXStyle().SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetChoiceList("a\n"));
  ASSERT_TRUE(g.SetCurrentCell(1, 2));
  CGXControl* ctl = g.GetCurrentCellControl();
  ASSERT_NE(ctl, nullptr);
  EXPECT_EQ(ctl->GetID(), (UINT)GX_IDS_CTRL_CBS_DROPDOWNLIST);
  // Only the choice list is set here, so the drop-down kind given to the column earlier has to
  // survive the change.
  g.SetStyleRange(CGXRange().SetCols(2), CGXStyle().SetChoiceList("a\nb\n"));
  g.StoreValueRowCol(1, 2, "b");
  // The cell is already current, yet the call must not return early: the control has to pick up
  // the new text and list.
  EXPECT_TRUE(g.SetCurrentCell(1, 2));
  CString text;
  g.GetCurrentCellText(text);
  EXPECT_EQ(text, "b");
  // Index 1 exists only in the new list "a\nb\n", so success proves that the control no longer
  // uses the old one.
  EXPECT_TRUE(g.SimulateChoice(1, 2, 1));
}

TEST_F(EditingTest, DeleteKeyClearsEditableSelectedCells) {
  g.SetStyleRange(CGXRange(1, 2), CGXStyle().SetReadOnly(TRUE));
  g.SelectRange(CGXRange(1, 1, 1, 2));
  // The key counts as handled although one of the two selected cells is read-only and keeps its
  // text.
  EXPECT_TRUE(g.SimulateKey(VK_DELETE));
  EXPECT_EQ(g.GetValueRowCol(1, 1), "");
  EXPECT_EQ(g.GetValueRowCol(1, 2), "v12");
}

// A control of the module's own kind, registered under a small id.
class PictureEdit : public CGXEditControl {
  // Works with GRID_IMPLEMENT_CONTROL below to give the class the runtime information that
  // RUNTIME_CLASS and IsKindOf rely on.
  GRID_DECLARE_CONTROL(PictureEdit)
 public:
  // Raised in the constructor and lowered in the destructor, so it shows whether the grid has
  // deleted the controls handed to it.
  static int alive;
  PictureEdit(CGXGridCore* g, UINT id) : CGXEditControl(g, id) {
    ++alive;
    auto* b = new CGXBitmapButtonChild(this);
    // The control id doubles as the bitmap id, so the control registered under 7 must report
    // bitmap 7.
    b->LoadBitmaps(id, 0, 0);
    AddChild(b);
  }
  ~PictureEdit() override { --alive; }
  CRect GetCellRect(ROWCOL r, ROWCOL c, LPRECT rc, const CGXStyle* s) override {
    CRect base = CGXEditControl::GetCellRect(r, c, rc, s);
    // Moves only the left edge, keeping 22 units free beside the text: a cell from 0 to 100
    // becomes 22 to 100.
    base.left += 22;
    return base;
  }
};
int PictureEdit::alive = 0;
GRID_IMPLEMENT_CONTROL(PictureEdit, CGXEditControl)

TEST(GridControls, RegisteredControlsServeTheirIdsAndDieWithTheGrid) {
  {
    // Lives in its own block so that its destructor runs before the final count is checked.
    CGXGridCore g;
    g.SetRowCount(2);
    g.SetColCount(2);
    // The test keeps no pointers to these objects and never deletes them; the grid must do so.
    for (UINT id = 1; id <= 55; ++id) g.RegisterControl((WORD)id, new PictureEdit(&g, id), FALSE, TRUE);
    EXPECT_EQ(PictureEdit::alive, 55);
    g.SetStyleRange(CGXRange(1, 1), CGXStyle().SetControl(7).SetValue("H300x150"));
    CGXControl* c = g.GetControl(1, 1);
    ASSERT_TRUE(c->IsKindOf(RUNTIME_CLASS(PictureEdit)));
    EXPECT_TRUE(c->IsKindOf(RUNTIME_CLASS(CGXEditControl)));
    EXPECT_EQ(RUNTIME_CLASS(PictureEdit)->GetBaseClass(), RUNTIME_CLASS(CGXEditControl));
    EXPECT_EQ(static_cast<CGXBitmapButtonChild*>(c->GetChild(0))->GetBitmapID(), 7u);
    CRect rc(0, 0, 100, 20);
    // The call goes through the base pointer, whose declaration supplies the omitted style
    // argument; the override itself declares no default.
    EXPECT_EQ(c->GetCellRect(1, 1, &rc).left, 22);
    EXPECT_TRUE(g.SimulateEdit(1, 1, "I200"));
    EXPECT_EQ(g.GetValueRowCol(1, 1), "I200");
  }
  EXPECT_EQ(PictureEdit::alive, 0);
}

}  // namespace
