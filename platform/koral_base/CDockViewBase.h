// CDockViewBase: the base of the host's docking panes. Besides being a
// docking control bar it keeps a registry of panes by id, through which the
// host and the views show and close panes they do not hold.
#pragma once

#include <vector>

#include "CBCGPDockingControlBar.h"

class CDockViewBase : public CBCGPDockingControlBar {
  DECLARE_DYNAMIC(CDockViewBase)
 public:
  CDockViewBase();
  // Leaves the registry.
  ~CDockViewBase() override;

  // The id under which the pane is registered; -1 while it has none.
  int GetDockViewID() const { return m_nDockViewID; }

  // Registers pPane under nID. FALSE (nothing changes) for a null pane, for
  // id (UINT)-1, or when another pane holds the id. On success the pane
  // takes the id (leaving any id it had before); registering a pane again
  // under its own id succeeds.
  static BOOL SetDockViewWithID(UINT nID, CDockViewBase* pPane);
  // The pane registered under nID, or null.
  static CDockViewBase* GetDockViewFromID(UINT nID);
  // Shows the bar of the pane registered under nID (pinned out of auto-hide
  // view: an auto-hidden bar slides out). FALSE when there is no such pane
  // or it has no window.
  static BOOL ShowDockView(UINT nID);
  // Asks the pane registered under nID to close (CloseDockViewImpl). FALSE
  // when there is no such pane; otherwise the pane's answer. The pane stays
  // registered, so it can be shown again later.
  static BOOL CloseDockView(UINT nID);
  // CloseDockView for every registered pane, in ascending id order, over a
  // snapshot (a pane may close or unregister others meanwhile).
  static void CloseDockViewAll();
  // The registered ids, ascending (for diagnostics and tests).
  static std::vector<UINT> GetRegisteredIDs();

  // How a pane closes. The base hides the bar, leaving auto-hide mode first
  // (as a closed pane must not pop out again). FALSE without a window.
  virtual BOOL CloseDockViewImpl();

 protected:
  int m_nDockViewID = -1;
  DECLARE_MESSAGE_MAP()
};
