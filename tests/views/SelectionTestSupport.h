// The result fixture in post mode with a scripted user, for the selection
// dialog, the story-parameter dialogs and the selection road.
#pragma once

#include <functional>
#include <memory>

#include "CScriptedUIDriver.h"
#include "PostViewTestSupport.h"
#include "dialogs/CTBActiveNewDlg.h"

class SelectionTest : public PostViewTest {
 protected:
  void SetUp() override {
    PostViewTest::SetUp();
    scope = std::make_unique<CUIDriverScope>(&driver);
    AfxUI::ClearRecords();
  }
  void TearDown() override {
    EXPECT_TRUE(driver.Errors().empty());
    scope.reset();
    PostViewTest::TearDown();
  }

  // Runs a dialog whose script acts on it as the user; DoModal's answer.
  template <class TDlg>
  int Run(TDlg& dlg, std::function<int(TDlg*)> script) {
    driver.QueueDialog(TDlg::IDD, [script](CDialog* d) { return script(static_cast<TDlg*>(d)); });
    return (int)dlg.DoModal();
  }

  static void AddCase(TB_ACTIVE_PARAM& p, const char* label, UINT key, UINT type, int valueType = 0) {
    p.loadCases.labels.Add(label);
    p.loadCases.allKeys.Add(key);
    p.loadCases.allTypes.Add(type);
    p.loadCases.allValueTypes.Add(valueType);
  }
  static void Choose(TB_ACTIVE_PARAM& p, UINT key, UINT type, int valueType = 0) {
    p.loadCases.chosenKeys.Add(key);
    p.loadCases.chosenTypes.Add(type);
    p.loadCases.chosenValueTypes.Add(valueType);
  }

  // The rows of a check list: label and tick.
  static std::vector<std::pair<std::string, int>> Rows(CDialog* pDlg, int nID) {
    std::vector<std::pair<std::string, int>> rows;
    auto* pList = dynamic_cast<CCheckListBox*>(pDlg->GetDlgItem(nID));
    for (int r = 0; pList && r < pList->GetCount(); ++r) {
      CString s;
      pList->GetText(r, s);
      rows.emplace_back(s.str(), pList->GetCheck(r));
    }
    return rows;
  }
  static std::vector<std::string> Ticked(CDialog* pDlg, int nID) {
    std::vector<std::string> out;
    for (const auto& r : Rows(pDlg, nID))
      if (r.second) out.push_back(r.first);
    return out;
  }
  static std::string ItemText(CDialog* pDlg, int nID) {
    CString s;
    pDlg->GetDlgItemText(nID, s);
    return s.str();
  }
  static CRect ScreenRect(CDialog* pDlg, int nID) {
    CRect rc;
    (nID ? pDlg->GetDlgItem(nID) : static_cast<CWnd*>(pDlg))->GetWindowRect(&rc);
    return rc;
  }

  CScriptedUIDriver driver;
  std::unique_ptr<CUIDriverScope> scope;
};
