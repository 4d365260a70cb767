// CDBProgressDlg: the database module's modeless progress dialog. The
// stand-in shows nothing; it keeps what a caller did with it (the count
// and text of ResetPrg, the steps taken, whether it was closed), and a
// journal of the dialogs made since the journal was last cleared, so a
// test can compare the steps with the work done.
#pragma once

#include <vector>

#include "CString.h"
#include "DBTypes.h"

class CWnd;

class CDBProgressDlg {
 public:
  CDBProgressDlg(CWnd* pParent = nullptr, int n1 = 0, int n2 = 0);
  ~CDBProgressDlg();
  CDBProgressDlg(const CDBProgressDlg&) = delete;
  CDBProgressDlg& operator=(const CDBProgressDlg&) = delete;

  BOOL Create(UINT nTemplate, CWnd* pParent = nullptr);
  void MoveToParentCenter() {}
  BOOL ShowWindow(int nCmdShow);
  // A new run of nCount steps under the text.
  void ResetPrg(int nCount, const CString& strText, int nStart = 0);
  void StepIt();
  void Close();

  // What one dialog saw.
  struct Record {
    UINT nTemplate = 0;
    int nCount = -1;  // -1: ResetPrg was not called
    CString strText;
    int nSteps = 0;
    BOOL bShown = FALSE, bClosed = FALSE, bDestroyed = FALSE;
  };
  const Record& GetRecord() { return Rec(); }
  // Every dialog made since ClearJournal, in order.
  static std::vector<Record>& Journal();
  static void ClearJournal() { Journal().clear(); }
  // Dialogs made and not yet destroyed.
  static int LiveCount() { return s_nLive; }

 private:
  Record& Rec() {
    if (m_nIndex >= Journal().size()) {
      m_nIndex = Journal().size();
      Journal().emplace_back();
    }
    return Journal()[m_nIndex];
  }
  size_t m_nIndex;
  static int s_nLive;
};
