/*
 * Plays the part of the built-in controls by running their window messages against the
 * AfxControlData record of the window. DefProc branches on the control kind, puts the answer in r
 * and returns TRUE, or returns FALSE for a message that the kind does not handle. List and combo
 * boxes share ListAdd and ListDelete, which keep nCurSel on the same item while rows shift around
 * it. Focus changes of an edit go to its parent through NotifyParent, and ticking an auto radio
 * button clears its neighbours through UncheckRadioGroup.
 */
#include "AfxControlData.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "CWnd.h"

namespace AfxCtrl {

// Case is ignored, so "BUTTON" and "Button" both match. Without a match kind keeps its old value,
// so the return value has to be tested before kind is used.
BOOL KindFromClassName(const char* cls, AfxCtrlKind& kind) {
  if (!cls) return FALSE;
  struct Entry { const char* name; AfxCtrlKind kind; };
  static const Entry table[] = {
      {"Button", AfxCtrlKind::Button},          {"Edit", AfxCtrlKind::Edit},
      {"Static", AfxCtrlKind::Static},          {"ListBox", AfxCtrlKind::ListBox},
      {"ComboBox", AfxCtrlKind::ComboBox},      {"SysTabControl32", AfxCtrlKind::Tab},
      {"tooltips_class32", AfxCtrlKind::ToolTip},
  };
  for (const Entry& e : table) {
    if (strcasecmp(cls, e.name) == 0) {
      kind = e.kind;
      return TRUE;
    }
  }
  return FALSE;
}

void NotifyParent(CWnd* pCtrl, UINT nCode) {
  if (!pCtrl || !pCtrl->m_hWnd) return;
  CWnd* parent = pCtrl->GetParent();
  if (!parent || !parent->m_hWnd) return;
  // WPARAM carries the control id in its low word and the notification code in its high word, as
  // handlers of WM_COMMAND expect.
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(pCtrl->GetDlgCtrlID(), nCode),
                      reinterpret_cast<LPARAM>(pCtrl->m_hWnd));
}

static BOOL IsRadio(const CWnd* w) {
  const AfxControlData* d = w->GetControlData();
  if (!d || d->kind != AfxCtrlKind::Button) return FALSE;
  // Button types are numbers within the masked bits, not separate flags, so they are compared
  // whole: BS_GROUPBOX (7) shares a bit with BS_RADIOBUTTON (4).
  UINT t = w->GetStyle() & BS_TYPEMASK;
  return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON;
}

// With siblings R1 (WS_GROUP), R2, R3, R4 (WS_GROUP), a call for R3 steps back to R1, then
// collects R1, R2 and R3 and stops at R4. Null gives an empty group, and a button without a parent
// is a group of its own.
std::vector<CWnd*> RadioGroup(CWnd* pRadio) {
  std::vector<CWnd*> group;
  CWnd* parent = pRadio ? pRadio->GetParent() : nullptr;
  if (!parent) {
    if (pRadio) group.push_back(pRadio);
    return group;
  }
  const auto& sib = parent->GetChildren();
  auto it = std::find(sib.begin(), sib.end(), pRadio);
  if (it == sib.end()) return group;
  // Back to the first radio of the run (a WS_GROUP radio starts a run).
  auto first = it;
  while (first != sib.begin() && !((*first)->GetStyle() & WS_GROUP) && IsRadio(*(first - 1))) --first;
  for (auto p = first; p != sib.end() && IsRadio(*p); ++p) {
    // The first button is exempt because its own WS_GROUP is what opened this run; a later one
    // belongs to the next group.
    if (p != first && ((*p)->GetStyle() & WS_GROUP)) break;
    group.push_back(*p);
  }
  return group;
}

// Writes nCheck directly instead of sending BM_SETCHECK, so clearing a sibling triggers no further
// message handling. The mark of pRadio itself is left to the caller.
void UncheckRadioGroup(CWnd* pRadio) {
  for (CWnd* w : RadioGroup(pRadio))
    if (w != pRadio && w->GetControlData()) w->GetControlData()->nCheck = 0;
}

// A negative index asks for the end of the list, or for the sorted place when sortedStyle is set.
// An index from 0 to n is used as given, even in a sorted list, and one beyond n adds nothing and
// returns -1.
static int ListAdd(AfxControlData& d, CWnd* w, int index, LPCSTR text, BOOL sortedStyle) {
  AfxListItem item;
  item.strText = text ? text : "";
  int n = (int)d.items.size();
  if (index < 0 || index > n) {
    if (index > n) return -1;
    index = n;
    if (sortedStyle) {
      index = 0;
      while (index < n && d.items[(size_t)index].strText.Compare(item.strText) <= 0) ++index;
    }
  }
  d.items.insert(d.items.begin() + index, item);
  // Keeps the selection on its item: with item 2 selected, an insert at 1 or 2 moves nCurSel to 3,
  // while an insert at 3 leaves it. No selection (-1) is below any index and stays.
  if (d.nCurSel >= index) ++d.nCurSel;
  (void)w;
  return index;
}

// Removes the item at a valid index; the selection stays on its item (none
// when that item goes). Returns the count left.
static int ListDelete(AfxControlData& d, int index) {
  d.items.erase(d.items.begin() + index);
  if (d.nCurSel == index)
    d.nCurSel = -1;
  else if (d.nCurSel > index)
    --d.nCurSel;
  return (int)d.items.size();
}

// The count n is taken once on entry, so a branch that changes items must do its checks with valid
// first. Since r starts at 0, a branch that only returns TRUE answers 0.
BOOL DefProc(CWnd* w, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& r) {
  AfxControlData* pd = w->GetControlData();
  if (!pd) return FALSE;
  AfxControlData& d = *pd;
  const int n = (int)d.items.size();
  // WPARAM is unsigned; the signed cast turns a passed -1 back into a negative number, so it fails
  // here instead of passing for a huge index.
  auto valid = [n](WPARAM i) { return (intptr_t)i >= 0 && (intptr_t)i < n; };
  r = 0;
  switch (d.kind) {
    case AfxCtrlKind::Button:
      if (message == BM_GETCHECK) { r = d.nCheck; return TRUE; }
      if (message == BM_SETCHECK) {
        d.nCheck = (int)wParam;
        UINT t = w->GetStyle() & BS_TYPEMASK;
        // Only the auto style clears the rest of the group; a plain BS_RADIOBUTTON leaves that to
        // the program. Unticking a button never touches the others.
        if (d.nCheck && t == BS_AUTORADIOBUTTON) UncheckRadioGroup(w);
        return TRUE;
      }
      return FALSE;
    case AfxCtrlKind::Edit:
      if (message == WM_SETFOCUS) { NotifyParent(w, EN_SETFOCUS); return TRUE; }
      if (message == WM_KILLFOCUS) { NotifyParent(w, EN_KILLFOCUS); return TRUE; }
      if (message == EM_SETSEL) { d.nSelStart = (int)wParam; d.nSelEnd = (int)lParam; return TRUE; }
      if (message == EM_SETREADONLY) {
        w->ModifyStyle(wParam ? 0 : ES_READONLY, wParam ? ES_READONLY : 0);
        r = TRUE;
        return TRUE;
      }
      return FALSE;
    case AfxCtrlKind::ListBox:
      switch (message) {
        case LB_GETCOUNT: r = n; return TRUE;
        case LB_ADDSTRING:
          r = ListAdd(d, w, -1, reinterpret_cast<LPCSTR>(lParam), (w->GetStyle() & LBS_SORT) != 0);
          return TRUE;
        case LB_INSERTSTRING:
          // A negative position becomes n before the call, so the text goes last even under
          // LBS_SORT. LB_ADDSTRING passes -1 instead, which lets ListAdd look for the sorted
          // place.
          r = ListAdd(d, w, (int)(intptr_t)wParam < 0 ? n : (int)wParam, reinterpret_cast<LPCSTR>(lParam), FALSE);
          return TRUE;
        case LB_DELETESTRING:
          if (!valid(wParam)) { r = LB_ERR; return TRUE; }
          r = ListDelete(d, (int)wParam);
          return TRUE;
        case LB_RESETCONTENT: d.items.clear(); d.nCurSel = -1; d.nTopIndex = 0; return TRUE;
        case LB_GETCURSEL: r = d.nCurSel; return TRUE;
        case LB_SETCURSEL:
          // Any index out of range, -1 included, clears the selection, and the answer is then
          // LB_ERR although the state did change.
          d.nCurSel = valid(wParam) ? (int)wParam : -1;
          r = valid(wParam) ? (LRESULT)wParam : LB_ERR;
          return TRUE;
        case LB_GETSEL:
          if (!valid(wParam)) { r = LB_ERR; return TRUE; }
          // Lists with multiple selection keep a flag per item; the others know just the one index
          // in nCurSel.
          if (w->GetStyle() & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) r = d.items[wParam].bSelected ? 1 : 0;
          else r = (int)wParam == d.nCurSel ? 1 : 0;
          return TRUE;
        case LB_SETSEL:
          // An lParam of -1 addresses all items at once.
          if ((intptr_t)lParam == -1) {
            for (auto& it : d.items) it.bSelected = wParam ? TRUE : FALSE;
          } else if ((intptr_t)lParam >= 0 && (intptr_t)lParam < n) {
            d.items[(size_t)lParam].bSelected = wParam ? TRUE : FALSE;
          } else {
            r = LB_ERR;
          }
          return TRUE;
        case LB_GETSELCOUNT: {
          int c = 0;
          for (auto& it : d.items) c += it.bSelected ? 1 : 0;
          r = c;
          return TRUE;
        }
        case LB_GETSELITEMS: {
          int* out = reinterpret_cast<int*>(lParam);
          int c = 0;
          // wParam is the capacity of the caller's array. With items 1, 4 and 6 selected and a
          // capacity of 2, it writes 1 and 4 and answers 2.
          for (int i = 0; i < n && c < (int)wParam; ++i)
            if (d.items[(size_t)i].bSelected) out[c++] = i;
          r = c;
          return TRUE;
        }
        case LB_GETTEXT:
          if (!valid(wParam)) { r = LB_ERR; return TRUE; }
          // The caller's buffer must hold the text and its terminator, one more than LB_GETTEXTLEN
          // answers.
          std::strcpy(reinterpret_cast<char*>(lParam), d.items[wParam].strText);
          r = d.items[wParam].strText.GetLength();
          return TRUE;
        case LB_GETTEXTLEN: r = valid(wParam) ? d.items[wParam].strText.GetLength() : LB_ERR; return TRUE;
        case LB_GETITEMDATA: r = valid(wParam) ? (LRESULT)d.items[wParam].dwData : LB_ERR; return TRUE;
        case LB_SETITEMDATA:
          if (!valid(wParam)) { r = LB_ERR; return TRUE; }
          d.items[wParam].dwData = (DWORD_PTR)lParam;
          return TRUE;
        case LB_ITEMFROMPOINT: {
          CRect rc;
          w->GetClientRect(&rc);
          int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
          BOOL outside = !rc.PtInRect(CPoint(x, y));
          // With nTopIndex 3 and rows of 16 pixels, y = 40 gives row 3 + 2 = 5. A negative y
          // counts as the top visible row, since dividing it could lead to rows scrolled out
          // above.
          int row = d.nTopIndex + (y < 0 ? 0 : y / d.nItemHeight);
          if (row >= n) { row = n - 1; outside = TRUE; }
          // In an empty list the clamp above yields -1; row 0 is answered then, with the outside
          // flag set in the high word.
          if (row < 0) row = 0;
          r = (LRESULT)MAKELONG((WORD)row, (WORD)(outside ? 1 : 0));
          return TRUE;
        }
        case LB_GETITEMRECT: {
          if (!valid(wParam)) { r = LB_ERR; return TRUE; }
          CRect rc;
          w->GetClientRect(&rc);
          // Rows scrolled out above get a negative top: item 1 with nTopIndex 3 starts at -32.
          int top = ((int)wParam - d.nTopIndex) * d.nItemHeight;
          *reinterpret_cast<RECT*>(lParam) = CRect(0, top, rc.Width(), top + d.nItemHeight);
          r = 1;
          return TRUE;
        }
        default: return FALSE;
      }
    case AfxCtrlKind::ComboBox:
      switch (message) {
        case CB_GETCOUNT: r = n; return TRUE;
        case CB_ADDSTRING:
          r = ListAdd(d, w, -1, reinterpret_cast<LPCSTR>(lParam), (w->GetStyle() & CBS_SORT) != 0);
          return TRUE;
        case CB_INSERTSTRING:
          r = ListAdd(d, w, (int)(intptr_t)wParam < 0 ? n : (int)wParam, reinterpret_cast<LPCSTR>(lParam), FALSE);
          return TRUE;
        case CB_DELETESTRING:
          if (!valid(wParam)) { r = CB_ERR; return TRUE; }
          r = ListDelete(d, (int)wParam);
          return TRUE;
        case CB_RESETCONTENT: d.items.clear(); d.nCurSel = -1; return TRUE;
        case CB_GETCURSEL: r = d.nCurSel; return TRUE;
        case CB_SETCURSEL:
          d.nCurSel = valid(wParam) ? (int)wParam : -1;
          r = valid(wParam) ? (LRESULT)wParam : CB_ERR;
          return TRUE;
        case CB_GETITEMDATA: r = valid(wParam) ? (LRESULT)d.items[wParam].dwData : CB_ERR; return TRUE;
        case CB_SETITEMDATA:
          if (!valid(wParam)) { r = CB_ERR; return TRUE; }
          d.items[wParam].dwData = (DWORD_PTR)lParam;
          return TRUE;
        case CB_GETLBTEXT:
          if (!valid(wParam)) { r = CB_ERR; return TRUE; }
          std::strcpy(reinterpret_cast<char*>(lParam), d.items[wParam].strText);
          r = d.items[wParam].strText.GetLength();
          return TRUE;
        default: return FALSE;
      }
    case AfxCtrlKind::Tab:
      if (message == TCM_GETCURSEL) { r = d.nCurSel; return TRUE; }
      if (message == TCM_SETCURSEL) {
        int old = d.nCurSel;
        // Unlike in the list boxes, a bad index leaves the current tab as it is and answers -1; a
        // good one answers the tab selected before.
        if (valid(wParam)) d.nCurSel = (int)wParam;
        r = valid(wParam) ? old : -1;
        return TRUE;
      }
      if (message == TCM_GETITEMCOUNT) { r = n; return TRUE; }
      return FALSE;
    case AfxCtrlKind::ToolTip:
      if (message == TTM_RELAYEVENT) {
        if (const MSG* m = reinterpret_cast<const MSG*>(lParam)) {
          ++d.nRelayed;
          // Stores a copy, so the entry does not depend on the sender's MSG staying alive.
          d.relayLog.push_back(*m);
        }
        return TRUE;
      }
      if (message == TTM_ACTIVATE) { d.bActive = wParam ? TRUE : FALSE; return TRUE; }
      if (message == TTM_UPDATE) { ++d.nUpdates; return TRUE; }
      return FALSE;
    case AfxCtrlKind::Static:
      return FALSE;
  }
  return FALSE;
}

// Also gives -1 when the control's kind does not handle the message. That equals LB_ERR and
// CB_ERR, so the two cases look alike to the caller. The cast lets const getters use the same path
// as setters.
LRESULT Call(const CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT r = 0;
  CWnd* w = const_cast<CWnd*>(pWnd);
  if (!w || !DefProc(w, message, wParam, lParam, r)) return -1;
  return r;
}

}  // namespace AfxCtrl
