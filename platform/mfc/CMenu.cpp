/*
 * Keeps menus in a process-wide table from handle to items, with CMenu objects as thin holders of
 * a handle. Menus are built from a resource template or item by item; a popup item stores the
 * handle of another menu in the same table. Edits and queries that name an item find it through
 * Locate, then work on the menu that owns it. Destroying a menu takes its sub-menus along, and a
 * handle missing from the table makes operations fail instead of reaching freed data.
 */
#include "CMenu.h"

#include <memory>
#include <unordered_map>

#include "AfxResource.h"
#include "CWnd.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {
struct MenuItem {
  UINT nID = 0;
  CString strText;
  UINT nFlags = 0;  // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_DISABLED, MF_CHECKED
  HMENU hSub = nullptr;
};

struct MenuData {
  std::vector<MenuItem> items;
  std::unique_ptr<CMenu> wrapper;  // the object FromHandle gives out
};

struct MenuTable {
  std::unordered_map<HMENU, std::unique_ptr<MenuData>> menus;
  uintptr_t next = 0x20000;
};

MenuTable& M() {
  static MenuTable t;
  return t;
}

MenuData* Data(HMENU h) {
  auto it = M().menus.find(h);
  return it == M().menus.end() ? nullptr : it->second.get();
}

// Handles count up from 0x20000 in steps of 0x10 and are not reused after Destroy, so a stale
// handle does not come to name a newer menu.
HMENU NewMenu() {
  HMENU h = reinterpret_cast<HMENU>(M().next);
  M().next += 0x10;
  M().menus[h] = std::make_unique<MenuData>();
  return h;
}

void Destroy(HMENU h) {
  auto it = M().menus.find(h);
  if (it == M().menus.end()) return;
  // The entry leaves the table before the sub-menus are visited, so a handle met again during the
  // recursion is simply not found. The wrapper is deleted with d at the end, so pointers from
  // FromHandle do not outlive the menu.
  std::unique_ptr<MenuData> d = std::move(it->second);
  M().menus.erase(it);
  for (MenuItem& i : d->items)
    if (i.hSub) Destroy(i.hSub);
  if (d->wrapper) d->wrapper->m_hMenu = nullptr;
}

HMENU Build(const std::vector<AfxMenuItemTemplate>& items) {
  HMENU h = NewMenu();
  for (const AfxMenuItemTemplate& t : items) {
    MenuItem m;
    m.nID = t.nID;
    m.strText = t.strText;
    m.nFlags = t.nFlags;
    if (t.nFlags & MF_POPUP) m.hSub = Build(t.popup);
    Data(h)->items.push_back(m);
  }
  return h;
}

// Finds an item by command (searching sub-menus) or by position.
bool Locate(HMENU h, UINT nPos, UINT nFlags, HMENU& owner, size_t& index) {
  MenuData* d = Data(h);
  if (!d) return false;
  // A position counts in this menu alone. Without this flag nPos is a command, searched depth
  // first in item order, and the first match wins. owner and index are set only on success: a
  // command in the first row of a sub-menu yields the sub-menu's handle and 0.
  if (nFlags & MF_BYPOSITION) {
    if (nPos >= d->items.size()) return false;
    owner = h;
    index = nPos;
    return true;
  }
  for (size_t i = 0; i < d->items.size(); ++i) {
    const MenuItem& m = d->items[i];
    if (!(m.nFlags & (MF_POPUP | MF_SEPARATOR)) && m.nID == nPos) {
      owner = h;
      index = i;
      return true;
    }
    if (m.hSub && Locate(m.hSub, nPos, nFlags, owner, index)) return true;
  }
  return false;
}

// For a popup, nIDNewItem carries the sub-menu handle and nID stays 0. Flags outside the mask,
// such as the search mode, are not stored.
MenuItem MakeItem(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR text) {
  MenuItem m;
  m.nFlags = nFlags & (MF_SEPARATOR | MF_POPUP | MF_GRAYED | MF_DISABLED | MF_CHECKED);
  if (nFlags & MF_POPUP) m.hSub = reinterpret_cast<HMENU>(nIDNewItem);
  else if (!(nFlags & MF_SEPARATOR)) m.nID = (UINT)nIDNewItem;
  m.strText = text ? text : "";
  return m;
}
}  // namespace

BOOL IsMenu(HMENU h) { return Data(h) != nullptr; }

// A wrapper from FromHandle leaves the menu alone, since the table owns both.
CMenu::~CMenu() {
  if (!m_bTemporary) DestroyMenu();
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
  const AfxMenuTemplate* t = AfxResource::FindMenu(nIDResource);
  if (!t || m_hMenu) return FALSE;
  m_hMenu = Build(t->items);
  return TRUE;
}

BOOL CMenu::CreateMenu() {
  if (m_hMenu) return FALSE;
  m_hMenu = NewMenu();
  return TRUE;
}

BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  // When this object is the table's own wrapper, Destroy deletes it, so the handle is copied first
  // and no member is touched afterwards.
  HMENU h = m_hMenu;
  m_hMenu = nullptr;
  if (!Data(h)) return FALSE;
  Destroy(h);
  return TRUE;
}

// Afterwards this object's destructor destroys the menu, unless Detach is called first.
BOOL CMenu::Attach(HMENU hMenu) {
  if (m_hMenu || !Data(hMenu)) return FALSE;
  m_hMenu = hMenu;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU h = m_hMenu;
  m_hMenu = nullptr;
  return h;
}

CMenu* CMenu::FromHandle(HMENU hMenu) {
  MenuData* d = Data(hMenu);
  if (!d) return nullptr;
  if (!d->wrapper) {
    d->wrapper = std::make_unique<CMenu>();
    d->wrapper->m_hMenu = hMenu;
    d->wrapper->m_bTemporary = TRUE;
  }
  return d->wrapper.get();
}

CMenu* CMenu::GetSubMenu(int nPos) const {
  MenuData* d = Data(m_hMenu);
  if (!d || nPos < 0 || (size_t)nPos >= d->items.size()) return nullptr;
  // A command item has a null hSub, which is not in the table, so the result is null.
  return FromHandle(d->items[(size_t)nPos].hSub);
}

UINT CMenu::GetMenuItemCount() const {
  MenuData* d = Data(m_hMenu);
  return d ? (UINT)d->items.size() : (UINT)-1;
}

UINT CMenu::GetMenuItemID(int nPos) const {
  MenuData* d = Data(m_hMenu);
  if (!d || nPos < 0 || (size_t)nPos >= d->items.size()) return (UINT)-1;
  const MenuItem& m = d->items[(size_t)nPos];
  if (m.nFlags & MF_POPUP) return (UINT)-1;
  return m.nID;
}

int CMenu::GetMenuString(UINT nIDItem, CString& r, UINT nFlags) const {
  HMENU owner;
  size_t i;
  r.Empty();
  if (!Locate(m_hMenu, nIDItem, nFlags, owner, i)) return 0;
  r = Data(owner)->items[i].strText;
  return r.GetLength();
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
  HMENU owner;
  size_t i;
  if (!Locate(m_hMenu, nID, nFlags, owner, i)) return (UINT)-1;
  const MenuItem& m = Data(owner)->items[i];
  // A sub-menu reports its item count above the low byte: 3 items with flags 0x10 give 0x310. This
  // is reached by position only, as a command search skips popup items.
  if (m.hSub) return (Data(m.hSub) ? (UINT)Data(m.hSub)->items.size() << 8 : 0) | (m.nFlags & 0xff);
  return m.nFlags;
}

// A popup's handle now goes down with this menu. A CMenu still holding that handle must Detach, or
// its destructor destroys the sub-menu while this item still refers to it.
BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
  MenuData* d = Data(m_hMenu);
  if (!d) return FALSE;
  d->items.push_back(MakeItem(nFlags, nIDNewItem, lpszNewItem));
  return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
  MenuItem m = MakeItem(nFlags & ~(UINT)MF_BYPOSITION, nIDNewItem, lpszNewItem);
  if (nFlags & MF_BYPOSITION) {
    MenuData* d = Data(m_hMenu);
    if (!d) return FALSE;
    // A position past the end appends, so (UINT)-1 adds at the end.
    size_t at = nPosition >= d->items.size() ? d->items.size() : nPosition;
    d->items.insert(d->items.begin() + (std::ptrdiff_t)at, m);
    return TRUE;
  }
  HMENU owner;
  size_t i;
  if (!Locate(m_hMenu, nPosition, nFlags, owner, i)) return FALSE;
  auto& items = Data(owner)->items;
  items.insert(items.begin() + (std::ptrdiff_t)i, m);
  return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
  HMENU owner;
  size_t i;
  if (!Locate(m_hMenu, nPosition, nFlags, owner, i)) return FALSE;
  MenuItem& old = Data(owner)->items[i];
  MenuItem m = MakeItem(nFlags & ~(UINT)MF_BYPOSITION, nIDNewItem, lpszNewItem);
  // Passing the same sub-menu handle again keeps that menu; otherwise the replaced one is
  // destroyed. The flags are replaced too, so a check mark is lost unless MF_CHECKED is passed.
  if (old.hSub && old.hSub != m.hSub) Destroy(old.hSub);
  old = m;
  return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
  HMENU owner;
  size_t i;
  if (!Locate(m_hMenu, nPosition, nFlags, owner, i)) return FALSE;
  auto& items = Data(owner)->items;
  HMENU sub = items[i].hSub;
  items.erase(items.begin() + (std::ptrdiff_t)i);
  if (sub) Destroy(sub);
  return TRUE;
}

// The sub-menu stays in the table with no parent, so the caller needs its handle beforehand to
// destroy it later.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
  HMENU owner;
  size_t i;
  if (!Locate(m_hMenu, nPosition, nFlags, owner, i)) return FALSE;
  auto& items = Data(owner)->items;
  items.erase(items.begin() + (std::ptrdiff_t)i);
  return TRUE;
}

UINT CMenu::EnableMenuItem(UINT nID, UINT nEnable) {
  HMENU owner;
  size_t i;
  // nEnable carries both the search mode and the new state; with neither state bit set, the item
  // becomes enabled.
  if (!Locate(m_hMenu, nID, nEnable, owner, i)) return (UINT)-1;
  MenuItem& m = Data(owner)->items[i];
  UINT old = m.nFlags & (MF_GRAYED | MF_DISABLED);
  m.nFlags = (m.nFlags & ~(UINT)(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
  return old;
}

UINT CMenu::CheckMenuItem(UINT nID, UINT nCheck) {
  HMENU owner;
  size_t i;
  if (!Locate(m_hMenu, nID, nCheck, owner, i)) return (UINT)-1;
  MenuItem& m = Data(owner)->items[i];
  UINT old = m.nFlags & MF_CHECKED;
  m.nFlags = (m.nFlags & ~(UINT)MF_CHECKED) | (nCheck & MF_CHECKED);
  return old;
}

std::vector<AfxMenuItemInfo> CMenu::GetItems() const {
  std::vector<AfxMenuItemInfo> out;
  MenuData* d = Data(m_hMenu);
  if (!d) return out;
  for (const MenuItem& m : d->items) {
    AfxMenuItemInfo info;
    info.nID = (m.nFlags & (MF_POPUP | MF_SEPARATOR)) ? 0 : m.nID;
    info.strText = m.strText;
    info.bSeparator = (m.nFlags & MF_SEPARATOR) ? TRUE : FALSE;
    info.bGrayed = (m.nFlags & (MF_GRAYED | MF_DISABLED)) ? TRUE : FALSE;
    info.bChecked = (m.nFlags & MF_CHECKED) ? TRUE : FALSE;
    info.bPopup = (m.nFlags & MF_POPUP) ? TRUE : FALSE;
    out.push_back(info);
  }
  return out;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT) {
  if (!Data(m_hMenu)) return FALSE;
  AfxPopupMenuRecord rec;
  rec.items = GetItems();
  rec.nFlags = nFlags;
  rec.x = x;
  rec.y = y;
  UINT chosen = AfxUI::GetDriver()->ChooseMenuCommand(rec.items, nFlags, x, y);
  // Only an enabled command item of this menu or one of its sub-menus can
  // be chosen.
  HMENU owner;
  size_t i;
  if (chosen != 0) {
    // A choice that is absent or disabled counts as no choice, and the record stores this
    // corrected value.
    if (!Locate(m_hMenu, chosen, MF_BYCOMMAND, owner, i) ||
        (Data(owner)->items[i].nFlags & (MF_GRAYED | MF_DISABLED)))
      chosen = 0;
  }
  rec.nChosen = chosen;
  AfxUI::PopupMenus().push_back(rec);
  // With TPM_RETURNCMD the command is returned and nothing is posted. Otherwise the result is TRUE
  // even when nothing was chosen.
  if (nFlags & TPM_RETURNCMD) return (BOOL)chosen;
  // The command reaches the owner once the menu has closed.
  if (chosen && pWnd && pWnd->m_hWnd) pWnd->PostMessage(WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
  return TRUE;
}
