// I_ModelBase: the host's current model view, as the tables see it. The host
// (or a test) registers the current view with SetCurMySelfST;
// GetCurMySelfST is null when no model view is open, and callers must
// treat that as an empty selection.
#pragma once

#include <vector>

#include "CArray.h"

class I_ModelBase {
 public:
  virtual ~I_ModelBase();
  static I_ModelBase* GetCurMySelfST();
  static void SetCurMySelfST(I_ModelBase* pView);

  // The selection. With nFlag 1: the selected physical members, including
  // the members joined to selected nodes. The base answers from the keys a
  // host or test set with SetSelectedMembers.
  virtual void GetSelectedMembers(CArray<UINT, UINT>& keys, int nFlag) const;
  void SetSelectedMembers(const std::vector<UINT>& keys) { m_selected = keys; }

  // Host operations used when the checker follows a finding: shows the given
  // keys in the model (selection array, key list, a mode) and refreshes the
  // view's display. The base records the calls.
  struct SelectCall {
    std::vector<UINT> selection;
    std::vector<UINT> keys;
    int nMode;
  };
  virtual void HostSelectByKeys(const CArray<UINT, UINT>& selection, const CArray<UINT, UINT>& keys, int nMode);
  virtual void HostRefreshDisplay();
  const std::vector<SelectCall>& GetSelectCalls() const { return m_selectCalls; }
  int GetRefreshCount() const { return m_nRefresh; }

 protected:
  std::vector<UINT> m_selected;
  std::vector<SelectCall> m_selectCalls;
  int m_nRefresh = 0;
};
