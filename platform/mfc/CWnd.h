// CWnd: a headless window. It has a handle once created, a parent and
// children, a rectangle, a style, a text, visibility, enabled state and focus.
// SendMessage dispatches at once; PostMessage queues until the queue is
// pumped. Windows destroyed during a dispatch that auto-delete themselves
// are deleted only when the outermost dispatch returns.
#pragma once

#include <memory>
#include <vector>

#include "AfxControlData.h"
#include "CCmdTarget.h"

class CDC;
class CFont;
class CMenu;
class CFrameWnd;
class CScrollBar;
struct CCreateContext;

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)
 public:
  CWnd();
  ~CWnd() override;

  HWND m_hWnd = nullptr;
  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }

  // Creation. The class name is recorded (e.g. "ListBox", "GXWND").
  virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                      CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual BOOL DestroyWindow();
  // Takes over the window of the dialog control nID of pParent.
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  BOOL SubclassWindow(HWND hWnd);
  HWND UnsubclassWindow();
  // Runs once the window is destroyed; auto-deleting classes delete
  // themselves here (deferred while a dispatch is under way).
  virtual void PostNcDestroy();

  static CWnd* FromHandle(HWND hWnd);
  static CWnd* FromHandlePermanent(HWND hWnd);
  BOOL IsWindow() const;

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  LRESULT Default();
  static const MSG* GetCurrentMessage();
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);

  // Family.
  CWnd* GetParent() const { return m_pParent; }
  CWnd* SetParent(CWnd* pWndNewParent);
  CWnd* GetOwner() const { return m_pOwner ? m_pOwner : m_pParent; }
  void SetOwner(CWnd* pOwner) { m_pOwner = pOwner; }
  CFrameWnd* GetParentFrame() const;
  CFrameWnd* GetTopLevelFrame() const;
  CWnd* GetTopLevelParent() const;
  CWnd* GetDlgItem(int nID) const;
  int GetDlgCtrlID() const { return (int)m_nID; }
  int SetDlgCtrlID(int nID) { int old = (int)m_nID; m_nID = (UINT)nID; return old; }
  const std::vector<CWnd*>& GetChildren() const { return m_children; }
  CWnd* GetWindow(UINT nCmd) const;
  CWnd* GetTopWindow() const { return m_children.empty() ? nullptr : m_children.front(); }
  BOOL IsChild(const CWnd* pWnd) const;

  // Geometry. The window rectangle is kept in the parent's client
  // coordinates; a top-level window's parent is the screen.
  void GetClientRect(LPRECT lpRect) const;
  void GetWindowRect(LPRECT lpRect) const;
  void ClientToScreen(POINT* lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(POINT* lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  void CenterWindow(CWnd* = nullptr) {}
  BOOL BringWindowToTop() { return TRUE; }
  // The last SetWindowPos call, for tests.
  struct WindowPosCall { int x, y, cx, cy; UINT nFlags; };
  const std::vector<WindowPosCall>& GetWindowPosCalls() const { return m_posCalls; }

  // State.
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const { return m_bEnabled; }
  CWnd* SetFocus();
  static CWnd* GetFocus();
  void SetWindowText(LPCSTR lpszString);
  void GetWindowText(CString& rString) const { rString = m_strText; }
  int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
  int GetWindowTextLength() const { return m_strText.GetLength(); }
  DWORD GetStyle() const { return m_dwStyle; }
  DWORD GetExStyle() const { return m_dwExStyle; }
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  const CString& GetClassName() const { return m_strClassName; }
  void SetFont(CFont* pFont, BOOL bRedraw = TRUE) { m_pFont = pFont; }
  CFont* GetFont() const { return m_pFont; }
  CMenu* GetMenu() const { return m_pMenu; }
  void SetMenu(CMenu* pMenu) { m_pMenu = pMenu; }

  // Drawing is recorded only.
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE) { Invalidate(bErase); }
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, void* prgnUpdate = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  int GetInvalidateCount() const { return m_nInvalidate; }
  int GetRedrawWindowCount() const { return m_nRedrawWindow; }
  UINT GetLastRedrawFlags() const { return m_nLastRedrawFlags; }
  CDC* GetDC();
  int ReleaseDC(CDC* pDC);

  // State of a standard control (null for other windows); made on creation
  // from the class name ("Button", "Edit", "ListBox", "ComboBox", "Static",
  // "SysTabControl32", "tooltips_class32").
  AfxControlData* GetControlData() const { return m_pCtrl.get(); }
  AfxControlData& ControlData(AfxCtrlKind kind);
  // Objects the library makes for dialog controls delete themselves once
  // their window is gone or taken over by a subclassing object.
  BOOL m_bAutoDeleteTemp = FALSE;

  // Data exchange hook of dialogs; no-op for plain windows.
  virtual BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  // Default message handlers, reached through message maps.
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnNcDestroy();
  void OnClose();
  void OnSize(UINT nType, int cx, int cy);
  void OnSetFocus(CWnd* pOldWnd);
  void OnKillFocus(CWnd* pNewWnd);
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnPaint();
  void OnContextMenu(CWnd* pWnd, CPoint pos);
  void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnLButtonDblClk(UINT nFlags, CPoint point);
  void OnRButtonDown(UINT nFlags, CPoint point);
  void OnRButtonUp(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnTimer(UINT_PTR nIDEvent);
  void OnShowWindow(BOOL bShow, UINT nStatus);

 protected:
  // Attaches this object to a new handle under pParent.
  void AttachNewHandle(CWnd* pParent);
  void DetachFromParent();

  CWnd* m_pParent = nullptr;
  CWnd* m_pOwner = nullptr;
  std::vector<CWnd*> m_children;
  CRect m_rect;
  DWORD m_dwStyle = 0;
  DWORD m_dwExStyle = 0;
  UINT m_nID = 0;
  CString m_strText;
  CString m_strClassName;
  BOOL m_bVisible = FALSE;
  BOOL m_bEnabled = TRUE;
  CFont* m_pFont = nullptr;
  CMenu* m_pMenu = nullptr;
  int m_nInvalidate = 0;
  int m_nRedrawWindow = 0;
  UINT m_nLastRedrawFlags = 0;
  std::vector<WindowPosCall> m_posCalls;
  std::unique_ptr<AfxControlData> m_pCtrl;

  DECLARE_MESSAGE_MAP()
};

// Global window functions.
BOOL IsWindow(HWND hWnd);
int GetSystemMetrics(int nIndex);
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The message queue and the log of dispatched messages.
struct AfxMessageLogEntry {
  HWND hWnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  BOOL bPosted;  // FALSE: sent
};
namespace AfxQueue {
// Dispatches queued messages until the queue is empty (or nMax were
// handled); returns how many were dispatched. Messages to destroyed windows
// are dropped.
int Pump(int nMax = 1000000);
// Dispatches one queued message; FALSE when the queue was empty.
BOOL PumpOne();
int PendingCount();
// Drops every queued message.
void Clear();
// The log of dispatched messages, for tests: off (and empty) until
// switched on, since every message of a running program would be kept.
void EnableLog(BOOL bEnable);
std::vector<AfxMessageLogEntry>& Log();
void ClearLog();
// Depth of nested dispatches; deferred deletions run when it returns to 0.
int DispatchDepth();
// Deletes pWnd now, or when the outermost dispatch returns.
void DeferDelete(CWnd* pWnd);
// Counts as a dispatch for its lifetime: windows destroyed meanwhile are
// deleted only when the outermost one ends (used around update broadcasts).
class DispatchGuard {
 public:
  DispatchGuard();
  ~DispatchGuard();
  DispatchGuard(const DispatchGuard&) = delete;
  DispatchGuard& operator=(const DispatchGuard&) = delete;
};
}  // namespace AfxQueue
