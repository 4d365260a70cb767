// CDockView: a docking pane of the host's main frame that holds one frame
// window, which holds one view. The view's class comes from a subclass
// (GetRuntimeViewClass). The view is added to the database document, so it
// hears the same update hints as the host's views; the pane closes itself
// on hint 18, which reaches it through its update connector.
//
// Life: SetInitData (registers the pane under its id), GetOrCreateView
// (makes the frame and the view once), CloseDockViewImpl or the pane's
// WM_DESTROY (destroys them); a later GetOrCreateView makes them again.
// A view that closes its own frame (a hint closing model tables) is
// forgotten by the pane at once, so the pane never holds a dead view.
#pragma once

#include "CDBUpdateConnector.h"
#include "CDockViewBase.h"

class CFrameWnd;
class CView;

class CDockView : public CDockViewBase, public CDBUpdateConnector {
  DECLARE_DYNAMIC(CDockView)
 public:
  CDockView();
  ~CDockView() override;

  // The hosted view, or null.
  virtual CView* GetCurrentView() { return m_pView; }
  // The hosted view, made first when there is none (then
  // OnAfterCreateView runs); null when it cannot be made.
  virtual CView* GetOrCreateView();
  BOOL CloseDockViewImpl() override;
  virtual CRuntimeClass* GetRuntimeViewClass() = 0;
  // Shows the pane's bar (pinned, out of auto-hide).
  virtual BOOL ShowDockView();
  // Registers the pane under nID; the pane keeps the id only when that
  // succeeds. The parameter is for subclasses.
  virtual void SetInitData(UINT nID, void* pParam);
  virtual void OnAfterCreateView() {}

  // Hint 18 closes the pane (when it has a window).
  void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

  // FALSE without an id, without a view, or when the view has no window.
  BOOL IsViewCreated() const;
  CFrameWnd* GetHostedFrame() const { return m_pFrame; }

  // A view of the class as a child of the pane (id -1); null on failure.
  CView* _CreateView_sub(CRuntimeClass* pViewClass);

  // Called by the hosted frame when its window is destroyed.
  void OnHostedFrameDestroyed();

 protected:
  BOOL _CreateView();
  void _DestroyView();
  // The frame over the client area grown by 4 to the right and bottom, the
  // view 2 smaller.
  void LayOutView();

  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();

  CView* m_pView = nullptr;
  int m_bViewCreated = 0;
  CFrameWnd* m_pFrame = nullptr;

  DECLARE_MESSAGE_MAP()
};
