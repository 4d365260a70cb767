/*
 * Models windows in memory: handles, a parent and child tree, message dispatch and a queue of
 * posted messages. Create registers a handle and sends WM_CREATE and WM_SIZE; DestroyWindow takes
 * the children down first and then unregisters. A sent message runs at once through WindowProc,
 * the message map and DefWindowProc, while a posted one waits for AfxQueue::PumpOne. The windows
 * share one WndState without a lock, so they belong on one thread. Its depth counter holds back
 * deferred deletions until the outermost dispatch ends.
 */
#include "CWnd.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "CDC.h"
#include "CFrameWnd.h"

namespace {
struct WndState {
  // Holds live windows only; a handle that is missing here counts as destroyed.
  std::unordered_map<HWND, CWnd*> handles;
  // Only ever moves up, by 0x10 for each window, so an old handle left in the queue does not reach
  // a newer window.
  uintptr_t nextHandle = 0x1000;
  std::deque<MSG> queue;
  std::vector<AfxMessageLogEntry> log;
  bool bLog = false;
  // Objects waiting for depth 0; DeferDelete keeps each one in here once.
  std::vector<CWnd*> pendingDeletes;
  int depth = 0;
  CWnd* focus = nullptr;
  // Points at a message on the stack of the running dispatch, and is null outside a dispatch.
  const MSG* current = nullptr;
};

WndState& S() {
  // Built on first use, so it is ready even for a window object constructed during static
  // initialization.
  static WndState s;
  return s;
}

void FlushDeletes() {
  WndState& s = S();
  while (s.depth == 0 && !s.pendingDeletes.empty()) {
    CWnd* p = s.pendingDeletes.front();
    // Taken off the list before the delete, because the destructor can run a dispatch that flushes
    // again and would meet the same object. The loop rereads the list for entries added by
    // destructors.
    s.pendingDeletes.erase(s.pendingDeletes.begin());
    delete p;
  }
}

// Keeps the dispatch depth for the duration of one dispatch.
struct DispatchScope {
  DispatchScope() { ++S().depth; }
  ~DispatchScope() {
    if (--S().depth == 0) FlushDeletes();
  }
};
}  // namespace

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // Virtual calls made from here reach the CWnd versions, since the derived part is already gone.
  // A class that needs its own handlers during destruction must destroy its window earlier.
  if (m_hWnd) DestroyWindow();
  WndState& s = S();
  // An object deleted directly must not be deleted again later.
  s.pendingDeletes.erase(std::remove(s.pendingDeletes.begin(), s.pendingDeletes.end(), this),
                         s.pendingDeletes.end());
  if (s.focus == this) s.focus = nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

// The handle is registered before the window joins its parent, and it goes to the end of the child
// list, so the list follows creation order.
void CWnd::AttachNewHandle(CWnd* pParent) {
  WndState& s = S();
  m_hWnd = reinterpret_cast<HWND>(s.nextHandle);
  s.nextHandle += 0x10;
  s.handles[m_hWnd] = this;
  m_pParent = pParent;
  if (pParent) pParent->m_children.push_back(this);
}

void CWnd::DetachFromParent() {
  if (m_pParent) {
    auto& c = m_pParent->m_children;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  m_pParent = nullptr;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  if (m_hWnd) return FALSE;
  CREATESTRUCT cs{};
  cs.lpCreateParams = pContext;
  cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.right - rect.left;
  cs.cy = rect.bottom - rect.top;
  cs.style = (LONG)dwStyle;
  cs.lpszName = lpszWindowName;
  cs.lpszClass = lpszClassName;
  // The child id travels in the hMenu field and is read back from there below.
  cs.hMenu = reinterpret_cast<HMENU>((uintptr_t)nID);
  // The hook may rewrite cs or refuse the window. The fields below are therefore filled from cs,
  // not from the arguments.
  if (!PreCreateWindow(cs)) return FALSE;
  m_strClassName = cs.lpszClass ? cs.lpszClass : "";
  m_strText = cs.lpszName ? cs.lpszName : "";
  m_dwStyle = (DWORD)cs.style;
  m_dwExStyle = cs.dwExStyle;
  m_nID = (UINT)(uintptr_t)cs.hMenu;
  m_rect = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
  m_bVisible = (m_dwStyle & WS_VISIBLE) != 0;
  m_bEnabled = (m_dwStyle & WS_DISABLED) == 0;
  AfxCtrlKind kind;
  // Control data made before creation is kept, whatever the class name says.
  if (!m_pCtrl && AfxCtrl::KindFromClassName(m_strClassName, kind)) ControlData(kind);
  // The handle must exist before WM_CREATE, so that the handler can create children and send
  // messages.
  AttachNewHandle(pParentWnd);
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();
    return FALSE;
  }
  // The WM_CREATE handler may have destroyed the window without returning -1. The last line
  // repeats the test because a WM_SIZE handler can do the same.
  if (!m_hWnd) return FALSE;
  SendMessage(WM_SIZE, 0, MAKELPARAM(m_rect.Width(), m_rect.Height()));
  return m_hWnd != nullptr;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID) {
  m_dwExStyle = dwExStyle;
  return Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, nullptr);
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // Keeps the depth above zero, so an object that defers its own deletion in PostNcDestroy lives
  // until this method ends.
  DispatchScope scope;
  // Sent while the handle, the parent and the children are still in place, so the handler can use
  // them.
  SendMessage(WM_DESTROY);
  // Children go first, from a snapshot: a child may remove itself.
  std::vector<CWnd*> kids = m_children;
  for (CWnd* c : kids) {
    // Destroying one child may take others with it; the search compares pointers only and skips
    // those no longer in the list.
    if (std::find(m_children.begin(), m_children.end(), c) != m_children.end()) c->DestroyWindow();
  }
  WndState& s = S();
  if (s.focus == this) s.focus = nullptr;
  s.handles.erase(m_hWnd);
  DetachFromParent();
  // Cleared before OnNcDestroy, so the destructor does not destroy the window a second time if an
  // override deletes the object. Nothing after that call touches a member.
  m_hWnd = nullptr;
  OnNcDestroy();
  return TRUE;
}

void CWnd::OnNcDestroy() { PostNcDestroy(); }

void CWnd::PostNcDestroy() {
  // Only objects with this flag delete themselves; the others stay with their owner after the
  // window is gone.
  if (m_bAutoDeleteTemp) AfxQueue::DeferDelete(this);
}

// The kind counts only on the first call; later calls return the existing data unchanged, even
// with another kind.
AfxControlData& CWnd::ControlData(AfxCtrlKind kind) {
  if (!m_pCtrl) {
    m_pCtrl = std::make_unique<AfxControlData>();
    m_pCtrl->kind = kind;
  }
  return *m_pCtrl;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  if (!pParent) return FALSE;
  CWnd* pOld = pParent->GetDlgItem((int)nID);
  if (!pOld || pOld == this) return FALSE;
  return SubclassWindow(pOld->m_hWnd);
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  CWnd* pOld = FromHandle(hWnd);
  // The target must be a live window, and this object must not have one yet.
  if (!pOld || m_hWnd) return FALSE;
  WndState& s = S();
  // This object takes over the window: handle, place among siblings,
  // geometry, style, id and text.
  m_hWnd = pOld->m_hWnd;
  m_pParent = pOld->m_pParent;
  m_children = pOld->m_children;
  // The children must point at the new object, or coordinate and parent lookups would still go
  // through the old one.
  for (CWnd* c : m_children) c->m_pParent = this;
  m_rect = pOld->m_rect;
  m_dwStyle = pOld->m_dwStyle;
  m_dwExStyle = pOld->m_dwExStyle;
  m_nID = pOld->m_nID;
  m_strText = pOld->m_strText;
  m_strClassName = pOld->m_strClassName;
  m_bVisible = pOld->m_bVisible;
  m_bEnabled = pOld->m_bEnabled;
  m_pFont = pOld->m_pFont;
  m_pCtrl = std::move(pOld->m_pCtrl);
  // Replaced in place to keep the sibling order that GetWindow and GetDlgItem walk.
  if (m_pParent) std::replace(m_pParent->m_children.begin(), m_pParent->m_children.end(), pOld, this);
  // Without its handle, the old object's destructor leaves alone the window that now belongs here.
  pOld->m_hWnd = nullptr;
  pOld->m_pParent = nullptr;
  pOld->m_children.clear();
  s.handles[m_hWnd] = this;
  if (s.focus == pOld) s.focus = this;
  // A temporary object is deleted once no dispatch is running, since one of its handlers may be on
  // the stack; other objects stay with their owner.
  if (pOld->m_bAutoDeleteTemp) AfxQueue::DeferDelete(pOld);
  return TRUE;
}

HWND CWnd::UnsubclassWindow() { return m_hWnd; }

CWnd* CWnd::FromHandle(HWND hWnd) { return FromHandlePermanent(hWnd); }

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  if (!hWnd) return nullptr;
  auto it = S().handles.find(hWnd);
  return it == S().handles.end() ? nullptr : it->second;
}

BOOL CWnd::IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }

BOOL IsWindow(HWND hWnd) { return hWnd && S().handles.count(hWnd) != 0; }

// Runs the handler before returning. The locals are destroyed in reverse order: the outer message
// becomes current again first, then the depth drops and deferred deletions may run. This also
// holds when a handler throws.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  WndState& s = S();
  if (s.bLog) s.log.push_back({m_hWnd, message, wParam, lParam, FALSE});
  DispatchScope scope;
  MSG msg{m_hWnd, message, wParam, lParam, 0, {0, 0}};
  const MSG* saved = s.current;
  s.current = &msg;
  struct Restore {
    const MSG* saved;
    ~Restore() { S().current = saved; }
  } restore{saved};
  return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return FALSE;
  // Only the values are queued, so anything that lParam points to must still exist when the
  // message is pumped.
  S().queue.push_back(MSG{m_hWnd, message, wParam, lParam, 0, {0, 0}});
  return TRUE;
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* p = CWnd::FromHandle(hWnd);
  return p ? p->SendMessage(message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* p = CWnd::FromHandle(hWnd);
  return p ? p->PostMessage(message, wParam, lParam) : FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

// Commands and notifications go to their own virtual methods; other messages are looked up in the
// message map. FALSE sends WindowProc on to DefWindowProc.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT r = 0;
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    r = 1;
  } else if (message == WM_NOTIFY) {
    if (!OnNotify(wParam, lParam, &r)) return FALSE;
  } else {
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(message, 0, 0);
    if (!e) return FALSE;
    r = e->pfn(this, wParam, lParam, nullptr);
  }
  if (pResult) *pResult = r;
  return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
  // The low word is the id and the high word the code: 0x03000065 gives id 101 and code 768.
  UINT nID = LOWORD(wParam);
  int nCode = HIWORD(wParam);
  return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT ctrlResult = 0;
  // Control behaviour comes first and can replace the generic defaults below.
  if (m_pCtrl && AfxCtrl::DefProc(this, message, wParam, lParam, ctrlResult)) return ctrlResult;
  switch (message) {
    case WM_CLOSE:
      DestroyWindow();
      return 0;
    case WM_SETTEXT:
      m_strText = reinterpret_cast<LPCSTR>(lParam);
      return TRUE;
    case WM_ERASEBKGND:
      return 1;
    case BM_GETCHECK:
    case BM_SETCHECK:
      return 0;
    default:
      return 0;
  }
}

const MSG* CWnd::GetCurrentMessage() { return S().current; }

// Repeats the current message with its original parameters, not with values that a handler
// changed. It goes straight to DefWindowProc, so the handler that called it is not entered again.
LRESULT CWnd::Default() {
  const MSG* m = S().current;
  if (!m) return 0;
  return DefWindowProc(m->message, m->wParam, m->lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep) {
  std::vector<CWnd*> kids = m_children;
  for (CWnd* c : kids) {
    if (!::IsWindow(c->m_hWnd)) continue;
    c->SendMessage(message, wParam, lParam);
    if (bDeep && ::IsWindow(c->m_hWnd)) c->SendMessageToDescendants(message, wParam, lParam, TRUE);
  }
}

// A window moves to the end of its new parent's children. Without a handle only the pointer is
// set, and no child list changes.
CWnd* CWnd::SetParent(CWnd* pNew) {
  CWnd* old = m_pParent;
  if (m_hWnd) {
    DetachFromParent();
    m_pParent = pNew;
    if (pNew) pNew->m_children.push_back(this);
  } else {
    m_pParent = pNew;
  }
  return old;
}

CFrameWnd* CWnd::GetParentFrame() const {
  for (CWnd* p = m_pParent; p; p = p->m_pParent)
    if (p->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(p);
  return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
  CFrameWnd* top = nullptr;
  // A frame counts as its own candidate here, unlike in GetParentFrame; the loop then keeps the
  // outermost frame it meets.
  if (IsKindOf(RUNTIME_CLASS(CFrameWnd))) top = (CFrameWnd*)this;
  for (CFrameWnd* f = GetParentFrame(); f; f = f->GetParentFrame()) top = f;
  return top;
}

CWnd* CWnd::GetTopLevelParent() const {
  const CWnd* p = this;
  while (p->m_pParent) p = p->m_pParent;
  return const_cast<CWnd*>(p);
}

CWnd* CWnd::GetDlgItem(int nID) const {
  for (CWnd* c : m_children)
    if ((int)c->m_nID == nID) return c;
  return nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const {
  // 5 = GW_CHILD, 2 = GW_HWNDNEXT, 3 = GW_HWNDPREV
  if (nCmd == 5) return GetTopWindow();
  if (!m_pParent) return nullptr;
  auto& sib = m_pParent->m_children;
  auto it = std::find(sib.begin(), sib.end(), this);
  if (it == sib.end()) return nullptr;
  if (nCmd == 2) return (it + 1 == sib.end()) ? nullptr : *(it + 1);
  if (nCmd == 3) return it == sib.begin() ? nullptr : *(it - 1);
  return nullptr;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const {
  // Starts at the parent, so a window is not its own child, while deeper descendants do count.
  for (const CWnd* p = pWnd ? pWnd->m_pParent : nullptr; p; p = p->m_pParent)
    if (p == this) return TRUE;
  return FALSE;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
  if (!lpRect) return;
  *lpRect = CRect(0, 0, m_rect.Width(), m_rect.Height());
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
  if (!lpRect) return;
  CRect r = m_rect;
  // m_rect is relative to the parent, so the parent's screen origin is added; without a parent it
  // already is a screen position.
  if (m_pParent) {
    CPoint o(0, 0);
    m_pParent->ClientToScreen(&o);
    r.OffsetRect(o.x, o.y);
  }
  *lpRect = r;
}

void CWnd::ClientToScreen(POINT* p) const {
  if (!p) return;
  // Adds up the origins along the parent chain. In a child at (10, 20) of a parent at (100, 50),
  // the point (5, 5) becomes (115, 75). Borders and captions are not counted.
  for (const CWnd* w = this; w; w = w->m_pParent) {
    p->x += w->m_rect.left;
    p->y += w->m_rect.top;
  }
}

void CWnd::ClientToScreen(LPRECT r) const {
  if (!r) return;
  CPoint o(0, 0);
  ClientToScreen(&o);
  r->left += o.x; r->right += o.x; r->top += o.y; r->bottom += o.y;
}

void CWnd::ScreenToClient(POINT* p) const {
  if (!p) return;
  CPoint o(0, 0);
  ClientToScreen(&o);
  p->x -= o.x;
  p->y -= o.y;
}

void CWnd::ScreenToClient(LPRECT r) const {
  if (!r) return;
  CPoint o(0, 0);
  ClientToScreen(&o);
  r->left -= o.x; r->right -= o.x; r->top -= o.y; r->bottom -= o.y;
}

void CWnd::MoveWindow(int x, int y, int w, int h, BOOL bRepaint) {
  SetWindowPos(nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT r, BOOL bRepaint) {
  if (r) MoveWindow(r->left, r->top, r->right - r->left, r->bottom - r->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags) {
  if (!m_hWnd) return FALSE;
  // Records the values as requested, before a handler can change them.
  m_posCalls.push_back({x, y, cx, cy, nFlags});
  WINDOWPOS wp{m_hWnd, nullptr, x, y, cx, cy, nFlags};
  // The handler may edit wp through the pointer, or destroy the window; so the handle is tested
  // again and the values are read back from wp.
  SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
  if (!m_hWnd) return FALSE;
  CRect old = m_rect;
  // Moves without resizing, and must come before the size step, which counts from the new left and
  // top. Moving (0, 0, 50, 50) to x 10 with width 100 gives left 10 and right 110.
  if (!(wp.flags & SWP_NOMOVE)) m_rect.OffsetRect(wp.x - m_rect.left, wp.y - m_rect.top);
  if (!(wp.flags & SWP_NOSIZE)) {
    m_rect.right = m_rect.left + wp.cx;
    m_rect.bottom = m_rect.top + wp.cy;
  }
  if (wp.flags & SWP_SHOWWINDOW) m_bVisible = TRUE;
  if (wp.flags & SWP_HIDEWINDOW) m_bVisible = FALSE;
  SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
  // WM_SIZE follows only a real change of width or height, and only if the window outlived the
  // previous message.
  if (m_hWnd && (old.Width() != m_rect.Width() || old.Height() != m_rect.Height()))
    SendMessage(WM_SIZE, 0, MAKELPARAM(m_rect.Width(), m_rect.Height()));
  return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
  BOOL was = m_bVisible;
  m_bVisible = nCmdShow != SW_HIDE;
  // The style bit follows the flag, because ModifyStyle works out visibility from the style again.
  // The result is the earlier visibility, not success.
  if (m_bVisible) m_dwStyle |= WS_VISIBLE;
  else m_dwStyle &= ~(DWORD)WS_VISIBLE;
  return was;
}

BOOL CWnd::IsWindowVisible() const {
  for (const CWnd* w = this; w; w = w->m_pParent)
    if (!w->m_bVisible) return FALSE;
  return m_hWnd != nullptr;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
  // The result tells whether the window was disabled before the call.
  BOOL wasDisabled = !m_bEnabled;
  m_bEnabled = bEnable ? TRUE : FALSE;
  if (m_bEnabled) m_dwStyle &= ~(DWORD)WS_DISABLED;
  else m_dwStyle |= WS_DISABLED;
  return wasDisabled;
}

CWnd* CWnd::SetFocus() {
  WndState& s = S();
  CWnd* old = s.focus;
  if (old == this) return old;
  // Set before the messages go out, so handlers see the new focus, and one that calls SetFocus on
  // this window again returns at once. Each message carries the handle of the other window.
  s.focus = this;
  if (old && old->m_hWnd) old->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(m_hWnd));
  if (m_hWnd) SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(old ? old->m_hWnd : nullptr));
  return old;
}

CWnd* CWnd::GetFocus() { return S().focus; }

void CWnd::SetWindowText(LPCSTR s) {
  // Stored first, so that the parent's EN_CHANGE handler already reads the new text.
  m_strText = s ? s : "";
  // An edit control tells its parent that its text changed.
  if (m_hWnd && m_pCtrl && m_pCtrl->kind == AfxCtrlKind::Edit) AfxCtrl::NotifyParent(this, EN_CHANGE);
}

int CWnd::GetWindowText(LPSTR buf, int nMax) const {
  if (!buf || nMax <= 0) return 0;
  // nMax includes the terminator: with 5, "abcdef" is copied as "abcd" and the result is 4.
  int n = std::min(nMax - 1, m_strText.GetLength());
  std::memcpy(buf, (LPCSTR)m_strText, (size_t)n);
  buf[n] = 0;
  return n;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT) {
  DWORD old = m_dwStyle;
  // Removal comes before addition, so a bit named in both ends up set. The result tells whether
  // the style changed.
  m_dwStyle = (m_dwStyle & ~dwRemove) | dwAdd;
  m_bVisible = (m_dwStyle & WS_VISIBLE) != 0;
  return old != m_dwStyle;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT) {
  DWORD old = m_dwExStyle;
  m_dwExStyle = (m_dwExStyle & ~dwRemove) | dwAdd;
  return old != m_dwExStyle;
}

// Only counts the request; no paint message follows.
void CWnd::Invalidate(BOOL) { ++m_nInvalidate; }
void CWnd::UpdateWindow() {}
BOOL CWnd::RedrawWindow(LPCRECT, void*, UINT flags) {
  ++m_nRedrawWindow;
  m_nLastRedrawFlags = flags;
  return TRUE;
}

// A recording DC for the window; ReleaseDC frees it.
CDC* CWnd::GetDC() { return new CDC; }
int CWnd::ReleaseDC(CDC* pDC) {
  delete pDC;
  return 1;
}

BOOL CWnd::UpdateData(BOOL) { return TRUE; }

// The base handlers below pass the message on through Default, which needs a dispatch in progress
// and returns 0 without one.
int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }

// Fixed values keep layout results the same on every machine; an index not listed gives 0.
int GetSystemMetrics(int nIndex) {
  switch (nIndex) {
    case SM_CXSCREEN: return 1920;
    case SM_CYSCREEN: return 1080;
    case SM_CXVSCROLL: return 17;
    case SM_CYHSCROLL: return 17;
    case SM_CXFRAME: return 4;
    case SM_CYFRAME: return 4;
    default: return 0;
  }
}

namespace AfxQueue {
BOOL PumpOne() {
  WndState& s = S();
  while (!s.queue.empty()) {
    MSG m = s.queue.front();
    // Removed before dispatch, so a handler that pumps the queue itself does not meet this message
    // again.
    s.queue.pop_front();
    CWnd* target = CWnd::FromHandle(m.hwnd);
    if (!target) continue;  // destroyed meanwhile
    if (s.bLog) s.log.push_back({m.hwnd, m.message, m.wParam, m.lParam, TRUE});
    DispatchScope scope;
    // The target and its parents may translate the message first.
    for (CWnd* w = target; w; w = w->GetParent())
      if (w->PreTranslateMessage(&m)) return TRUE;
    const MSG* saved = s.current;
    s.current = &m;
    struct Restore {
      const MSG* saved;
      ~Restore() { S().current = saved; }
    } restore{saved};
    // Calls WindowProc directly because SendMessage would log the message a second time, as sent.
    // Changes that PreTranslateMessage made to m are used, but the target stays the same.
    target->WindowProc(m.message, m.wParam, m.lParam);
    return TRUE;
  }
  return FALSE;
}

// The limit ends the loop even when handlers keep posting new messages; returns the number of
// messages taken.
int Pump(int nMax) {
  int n = 0;
  while (n < nMax && PumpOne()) ++n;
  return n;
}

int PendingCount() { return (int)S().queue.size(); }
void Clear() { S().queue.clear(); }
std::vector<AfxMessageLogEntry>& Log() { return S().log; }
void ClearLog() { S().log.clear(); }
void EnableLog(BOOL bEnable) {
  S().bLog = bEnable != FALSE;
  // Switching the log off also discards its entries, so read them first.
  if (!S().bLog) S().log.clear();
}
int DispatchDepth() { return S().depth; }

// Holds back deferred deletions for code that works on windows outside a dispatch; the last guard
// or dispatch to end releases them.
DispatchGuard::DispatchGuard() { ++S().depth; }
DispatchGuard::~DispatchGuard() {
  if (--S().depth == 0) FlushDeletes();
}

void DeferDelete(CWnd* pWnd) {
  if (!pWnd) return;
  WndState& s = S();
  // With no dispatch running the object is gone when this returns, so callers must not use it
  // afterwards.
  if (s.depth == 0) {
    delete pWnd;
    return;
  }
  // A second entry for the same object would delete it twice.
  if (std::find(s.pendingDeletes.begin(), s.pendingDeletes.end(), pWnd) == s.pendingDeletes.end())
    s.pendingDeletes.push_back(pWnd);
}
}  // namespace AfxQueue
