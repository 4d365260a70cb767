// Command targets and message maps. A message map is a table of entries
// chained to the base class's table; lookups walk from the most derived
// table, so a derived entry wins over its base.
#pragma once

#include "CObject.h"

class CCmdTarget;
class CCmdUI;

// Notification codes used with OnCmdMsg besides control notifications.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

// One message-map entry. The handler is a plain function that casts the
// target back to the class that declared the entry and calls its member.
using AFX_PMSGHANDLER = LRESULT (*)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam, void* pExtra);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // window message, or WM_COMMAND / WM_NOTIFY
  UINT nCode;     // control notification code, or CN_UPDATE_COMMAND_UI
  UINT nID;       // first control or command id
  UINT nLastID;   // last id of a range
  AFX_PMSGHANDLER pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;

  // Routes a command (nCode CN_COMMAND or a control notification) or an
  // update-UI query (nCode CN_UPDATE_COMMAND_UI, pExtra a CCmdUI*) to this
  // target's map. Nonzero when a handler was found.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

  // Wait cursor shown by this target (counted by the UI layer).
  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

  virtual const AFX_MSGMAP* GetMessageMap() const;
  static const AFX_MSGMAP* GetThisMessageMap();

  // Finds the first entry of this target's map chain for the message.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;
};

// Update-UI query for one command id.
class CCmdUI {
 public:
  UINT m_nID = 0;
  UINT m_nIndex = 0;
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bEnabled = TRUE;
  int m_nCheck = 0;
  CString m_strText;
  BOOL m_bContinueRouting = FALSE;

  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL bOn = TRUE) { m_bEnabled = bOn; m_bEnableChanged = TRUE; }
  virtual void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }
  virtual void SetRadio(BOOL bOn = TRUE) { m_nCheck = bOn ? 1 : 0; }
  virtual void SetText(LPCSTR lpszText) { m_strText = lpszText; }
  void ContinueRouting() { m_bContinueRouting = TRUE; }
  // Asks the target; TRUE when some handler answered.
  BOOL DoUpdate(CCmdTarget* pTarget);
};

#define DECLARE_MESSAGE_MAP()                              \
 protected:                                                \
  static const AFX_MSGMAP* GetThisMessageMap();            \
  const AFX_MSGMAP* GetMessageMap() const override;        \
 public:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                   \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                              \
    typedef theClass ThisClass;                                                  \
    typedef baseClass TheBaseClass;                                              \
    (void)sizeof(ThisClass);                                                     \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                       \
  {0, 0, 0, 0, nullptr}                                                         \
  };                                                                            \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                           \
  }

#define AFX_MSG_LAMBDA(body) \
  [](CCmdTarget* _t, WPARAM wParam, LPARAM lParam, void* pExtra) -> LRESULT { \
    (void)wParam; (void)lParam; (void)pExtra;                                 \
    ThisClass* _p = static_cast<ThisClass*>(_t);                               \
    body                                                                        \
  }

// Commands and update-UI handlers.
#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AFX_MSG_LAMBDA(_p->memberFxn(); return 1;)},
#define ON_COMMAND_EX(id, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AFX_MSG_LAMBDA(return _p->memberFxn((UINT)wParam) ? 1 : 0;)},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), AFX_MSG_LAMBDA(_p->memberFxn((UINT)wParam); return 1;)},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                   \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id),                  \
   AFX_MSG_LAMBDA(_p->memberFxn(static_cast<CCmdUI*>(pExtra)); return 1;)},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                     \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast),              \
   AFX_MSG_LAMBDA(_p->memberFxn(static_cast<CCmdUI*>(pExtra)); return 1;)},

// Control notifications (reach the parent as WM_COMMAND with a code).
#define ON_CONTROL(code, id, memberFxn) \
  {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), AFX_MSG_LAMBDA(_p->memberFxn(); return 1;)},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

// User-defined and registered messages: LRESULT Fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
  {(UINT)(message), 0, 0, 0, AFX_MSG_LAMBDA(return _p->memberFxn(wParam, lParam);)},

// Window messages, with the desktop handler signatures.
#define ON_WM_CREATE() \
  {WM_CREATE, 0, 0, 0, AFX_MSG_LAMBDA(return _p->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));)},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, AFX_MSG_LAMBDA(_p->OnDestroy(); return 0;)},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, AFX_MSG_LAMBDA(_p->OnClose(); return 0;)},
#define ON_WM_SIZE() \
  {WM_SIZE, 0, 0, 0, AFX_MSG_LAMBDA(_p->OnSize((UINT)wParam, (int)LOWORD((uintptr_t)lParam), (int)HIWORD((uintptr_t)lParam)); return 0;)},
#define ON_WM_SETFOCUS() \
  {WM_SETFOCUS, 0, 0, 0, AFX_MSG_LAMBDA(_p->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); return 0;)},
#define ON_WM_KILLFOCUS() \
  {WM_KILLFOCUS, 0, 0, 0, AFX_MSG_LAMBDA(_p->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); return 0;)},
#define ON_WM_ERASEBKGND() \
  {WM_ERASEBKGND, 0, 0, 0, AFX_MSG_LAMBDA(return _p->OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));)},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, AFX_MSG_LAMBDA(_p->OnPaint(); return 0;)},
#define ON_WM_CONTEXTMENU() \
  {WM_CONTEXTMENU, 0, 0, 0, AFX_MSG_LAMBDA(_p->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), CPoint(lParam)); return 0;)},
#define ON_WM_WINDOWPOSCHANGING() \
  {WM_WINDOWPOSCHANGING, 0, 0, 0, AFX_MSG_LAMBDA(_p->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); return 0;)},
#define ON_WM_WINDOWPOSCHANGED() \
  {WM_WINDOWPOSCHANGED, 0, 0, 0, AFX_MSG_LAMBDA(_p->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); return 0;)},
#define AFX_ON_MOUSE_(msg, fn) \
  {msg, 0, 0, 0, AFX_MSG_LAMBDA(_p->fn((UINT)wParam, CPoint(lParam)); return 0;)},
#define ON_WM_LBUTTONDOWN() AFX_ON_MOUSE_(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_MOUSE_(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ON_MOUSE_(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ON_MOUSE_(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ON_MOUSE_(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() AFX_ON_MOUSE_(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_KEYDOWN() \
  {WM_KEYDOWN, 0, 0, 0, AFX_MSG_LAMBDA(_p->OnKeyDown((UINT)wParam, (UINT)(lParam & 0xffff), (UINT)((lParam >> 16) & 0xffff)); return 0;)},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, AFX_MSG_LAMBDA(_p->OnTimer((UINT_PTR)wParam); return 0;)},
#define ON_WM_SHOWWINDOW() \
  {WM_SHOWWINDOW, 0, 0, 0, AFX_MSG_LAMBDA(_p->OnShowWindow((BOOL)wParam, (UINT)lParam); return 0;)},

typedef uintptr_t UINT_PTR;
struct CREATESTRUCT {
  void* lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
};
typedef CREATESTRUCT* LPCREATESTRUCT;
