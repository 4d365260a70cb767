// CDocument: holds its views in order and broadcasts updates to them.
#pragma once

#include <vector>

#include "CCmdTarget.h"

class CView;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
 public:
  CDocument();
  ~CDocument() override;

  void AddView(CView* pView);
  void RemoveView(CView* pView);
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& rPosition) const;
  int GetViewCount() const { return (int)m_views.size(); }
  BOOL HasView(const CView* pView) const;

  // Calls OnUpdate of every view except pSender. Works on a snapshot and
  // skips views removed meanwhile, so a view may close others (or itself)
  // while it handles the update.
  virtual void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = nullptr);

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle; }
  const CString& GetPathName() const { return m_strPathName; }
  virtual void SetPathName(LPCSTR lpszPathName, BOOL = TRUE) { m_strPathName = lpszPathName; }
  BOOL IsModified() const { return m_bModified; }
  void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

 protected:
  std::vector<CView*> m_views;
  CString m_strTitle;
  CString m_strPathName;
  BOOL m_bModified = FALSE;
};
