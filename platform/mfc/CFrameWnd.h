// Frame windows: hold a view made from a creation context, route commands to
// the active view first, and delete themselves after destruction.
#pragma once

#include "CView.h"

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)
 public:
  CFrameWnd();
  ~CFrameWnd() override;

  BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
              const RECT& rect = CRect(0, 0, 800, 600), CWnd* pParentWnd = nullptr,
              LPCSTR lpszMenuName = nullptr, DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
  using CWnd::Create;

  // Creates m_pNewViewClass of the context as a child with id nID and joins
  // it to the context's document. Null when the view cannot be made.
  virtual CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
  CView* GetActiveView() const { return m_pActiveView; }
  void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
  virtual CDocument* GetActiveDocument();
  virtual void ActivateFrame(int nCmdShow = -1);
  int GetActivateCount() const { return m_nActivateCount; }
  virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
  virtual void RecalcLayout(BOOL bNotify = TRUE);

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
  void PostNcDestroy() override;

  // Auto-delete after destruction; off for frames owned by an object.
  BOOL m_bAutoDelete = TRUE;

 protected:
  int OnCreate(LPCREATESTRUCT lpcs);
  void OnSize(UINT nType, int cx, int cy);
  void OnClose();
  CView* m_pActiveView = nullptr;
  int m_nActivateCount = 0;
  DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIChildWnd)
 public:
  void MDIActivate() { ActivateFrame(); }
  void MDIDestroy() { DestroyWindow(); }
};

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIFrameWnd)
 public:
  CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
  void SetActiveChild(CMDIChildWnd* p) { m_pActiveChild = p; }

 private:
  CMDIChildWnd* m_pActiveChild = nullptr;
};

// The application object: the main window is the target of host commands.
class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  CWnd* m_pMainWnd = nullptr;
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }
};

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)
 public:
  CString m_strAppName = "ZYN";
};

CWinThread* AfxGetThread();
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
