// The formula edit and the main-frame and model-view interfaces.
#include <gtest/gtest.h>

#include "CFormulaCalc.h"
#include "CFormulaEdit.h"
#include "I_MainFrameBase.h"
#include "I_ModelBase.h"

TEST(CFormulaCalc, EvaluatesArithmeticAndRefusesTheRest) {
  // The escaped bytes are the UTF-8 multiplication, division and minus signs. Those literals are
  // split before the digit, since a hex escape would otherwise swallow the 3 or 7. Subtraction
  // groups from the left: (1 - 2) - 3 is -4, where 1 - (2 - 3) would be 2.
  struct Case {
    const char* text;
    BOOL ok;
    double value;
  } cases[] = {
      {"1+2*3", TRUE, 7},        {"(1+2)*3", TRUE, 9},   {"10/4", TRUE, 2.5},
      {"-2*-3", TRUE, 6},        {"2e3/4", TRUE, 500},   {" 1 - 2 - 3 ", TRUE, -4},
      {"2\xC3\x97" "3", TRUE, 6}, {"9\xC3\xB7" "3", TRUE, 3}, {"5\xE2\x88\x92" "7", TRUE, -2},
      {"1/0", FALSE, 0},         {"(1+2", FALSE, 0},      {"2**3", FALSE, 0},
      {"abc", FALSE, 0},         {"", FALSE, 0},          {"1 2", FALSE, 0},
  };
  for (const Case& c : cases) {
    double v = -999;
    EXPECT_EQ(CFormulaCalc::Evaluate(c.text, v), c.ok) << c.text;
    // The value is compared just for accepted texts; what a refused one leaves in v is not tested
    // here.
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
  // Deep nesting must end in a plain FALSE, not in an exhausted stack. The brackets are also never
  // closed, so no value could be right.
  std::string deep(300, '(');
  double v;
  EXPECT_FALSE(CFormulaCalc::Evaluate((deep + "1").c_str(), v));
}

TEST(CFormulaCalc, ConvertsOnlyFormulas) {
  CString t = "=2*3";
  EXPECT_TRUE(CFormulaCalc::ConvertFormulaToValue(t));
  EXPECT_EQ(t, "6");
  // A blank before the equals sign does not stop a text from being a formula.
  t = " =1/3";
  EXPECT_TRUE(CFormulaCalc::ConvertFormulaToValue(t));
  EXPECT_EQ(t, "0.333333333333333");
  // On failure the text stays as typed, so the user's input is not lost. A text without an equals
  // sign also answers FALSE, even when it is a valid number.
  t = "=1/0";
  EXPECT_FALSE(CFormulaCalc::ConvertFormulaToValue(t));
  EXPECT_EQ(t, "=1/0");
  t = "12";
  EXPECT_FALSE(CFormulaCalc::ConvertFormulaToValue(t));
  EXPECT_EQ(t, "12");
}

TEST(CFormulaEdit, GetEditValueReadsNumbersAndFormulas) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "dlg", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CFormulaEdit edit;
  // The edit window is a child of parent, so destroying the parent at the end takes it along.
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &parent, 19066));
  struct Case {
    // strtod would accept "nan" and "0x10", so a reader built on it has to refuse them separately.
    // Blanks around a number are allowed.
    const char* text;
    BOOL ok;
    double value;
  } cases[] = {{"250", TRUE, 250}, {" 0.5 ", TRUE, 0.5}, {"=1/0.002", TRUE, 500}, {"-1e-3", TRUE, -0.001},
               {"", FALSE, 0},     {"12a", FALSE, 0},    {"nan", FALSE, 0},        {"0x10", FALSE, 0}};
  for (const Case& c : cases) {
    edit.SetWindowText(c.text);
    // A refused text must leave the caller's variable alone, which the 42 shows.
    double v = 42;
    EXPECT_EQ(edit.GetEditValue(v), c.ok) << c.text;
    EXPECT_DOUBLE_EQ(v, c.ok ? c.value : 42) << c.text;
  }
  edit.SetEditValue(1.0 / 3);
  CString shown;
  edit.GetWindowText(shown);
  // Fifteen significant digits, the same form that a converted formula gets.
  EXPECT_EQ(shown, "0.333333333333333");
  parent.DestroyWindow();
}

TEST(HostInterfaces, MainFrameAndModelViewMayBeAbsent) {
  EXPECT_EQ(I_MainFrameBase::GetMySelf(), nullptr);
  EXPECT_EQ(I_ModelBase::GetCurMySelfST(), nullptr);
  {
    // The inner block limits the lifetime of both objects, so the checks after it see what their
    // destructors leave behind.
    I_MainFrameBase frame;
    I_MainFrameBase::SetMySelf(&frame);
    ASSERT_EQ(I_MainFrameBase::GetMySelf(), &frame);
    EXPECT_FALSE(frame.IsToolbarButtonChecked(33028));
    frame.SetCheckToolbarButton(33028, TRUE);
    EXPECT_TRUE(frame.IsToolbarButtonChecked(33028));
    frame.SetCheckToolbarButton(33028, FALSE);
    EXPECT_FALSE(frame.IsToolbarButtonChecked(33028));

    I_ModelBase view;
    I_ModelBase::SetCurMySelfST(&view);
    view.SetSelectedMembers({5, 3});
    CArray<UINT, UINT> keys;
    // The 99 must be gone afterwards: the call replaces the array's content instead of appending
    // to it.
    keys.Add(99);
    I_ModelBase::GetCurMySelfST()->GetSelectedMembers(keys, 1);
    EXPECT_EQ(std::vector<UINT>(keys.begin(), keys.end()), (std::vector<UINT>{5, 3}));
    view.HostSelectByKeys(keys, keys, 0);
    view.HostRefreshDisplay();
    EXPECT_EQ(view.GetSelectCalls().size(), 1u);
    EXPECT_EQ(view.GetRefreshCount(), 1);
  }
  // Destroyed interfaces unregister themselves.
  EXPECT_EQ(I_MainFrameBase::GetMySelf(), nullptr);
  EXPECT_EQ(I_ModelBase::GetCurMySelfST(), nullptr);
}
