// CMenu: menus built from the resource tables or by code. Menu handles are
// kept in a process-wide table; sub-menus are menus of their own, reached
// through GetSubMenu. TrackPopupMenu asks the UI driver for a command,
// records the items offered and posts the chosen command to the owner.
#pragma once

#include <vector>

#include "CObject.h"
#include "afxui.h"

class CWnd;

class CMenu : public CObject {
  DECLARE_DYNCREATE(CMenu)
 public:
  CMenu() = default;
  ~CMenu() override;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  HMENU m_hMenu = nullptr;
  operator HMENU() const { return m_hMenu; }
  // Called on an object (see CGdiObject::GetSafeHandle).
  HMENU GetSafeHmenu() const { return m_hMenu; }

  BOOL LoadMenu(UINT nIDResource);
  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  BOOL DestroyMenu();
  BOOL Attach(HMENU hMenu);
  HMENU Detach();
  // The object standing for a handle (owned by the handle table).
  static CMenu* FromHandle(HMENU hMenu);

  CMenu* GetSubMenu(int nPos) const;
  UINT GetMenuItemCount() const;  // (UINT)-1 for a destroyed menu
  UINT GetMenuItemID(int nPos) const;  // 0 for separators, (UINT)-1 for popups
  int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
  UINT GetMenuState(UINT nID, UINT nFlags) const;

  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
  BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
  BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
  // Removes an item (MF_BYCOMMAND searches sub-menus too); a removed
  // sub-menu is destroyed.
  BOOL DeleteMenu(UINT nPosition, UINT nFlags);
  // Like DeleteMenu, but a removed sub-menu survives.
  BOOL RemoveMenu(UINT nPosition, UINT nFlags);
  // Returns the previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED) or
  // (UINT)-1 when there is no such item.
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
  UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);

  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

  // The items as they are now (sub-menus as popup items), for tests and the
  // UI driver.
  std::vector<AfxMenuItemInfo> GetItems() const;

 private:
  BOOL m_bTemporary = FALSE;  // wraps a handle it does not own
};

BOOL IsMenu(HMENU hMenu);
