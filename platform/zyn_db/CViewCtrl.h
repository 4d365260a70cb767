// CViewCtrl: what the model view of a database shows and has selected.
// By default the view shows every node and member; tests restrict it with
// SetShownPonts/SetShownMembs.
#pragma once

#include <unordered_set>
#include <vector>

#include "DBTypes.h"

class CViewCtrl {
 public:
  // Nonzero when the model view shows the node / member.
  BOOL IsExistPont(UINT nKey) const;
  BOOL IsExistMemb(UINT nKey) const;
  void ShowAll();                               // the default
  void SetShownPonts(const CArray<UINT, UINT>& keys);
  void SetShownMembs(const CArray<UINT, UINT>& keys);

  // The keys selected in the model view.
  template <class A>
  int GetAllSelectedPont(CArray<UINT, A>& keys) const { return CopyOut(m_selPont, keys); }
  template <class A>
  int GetAllSelectedMemb(CArray<UINT, A>& keys) const { return CopyOut(m_selMemb, keys); }
  void SetSelectedPont(const std::vector<UINT>& keys) { m_selPont = keys; }
  void SetSelectedMemb(const std::vector<UINT>& keys) { m_selMemb = keys; }

  // The keys of the current selection change (hints 5 and 6).
  template <class A>
  int GetCurrentPont(CArray<UINT, A>& keys) const { return CopyOut(m_curPont, keys); }
  template <class A>
  int GetCurrentMemb(CArray<UINT, A>& keys) const { return CopyOut(m_curMemb, keys); }
  void SetCurrentPont(const std::vector<UINT>& keys) { m_curPont = keys; }
  void SetCurrentMemb(const std::vector<UINT>& keys) { m_curMemb = keys; }

  // Selection request from a table (the checker follows a finding). The
  // call is logged with its four key arrays; the node keys (first array)
  // and the member keys (second array) also become the selection.
  struct SelectCall {
    void* pView = nullptr;
    std::vector<UINT> a1, a2, a3, a4;
    int n5 = 0, n6 = 0, n7 = 0;
  };
  template <class A1, class A2, class A3, class A4>
  BOOL Select(void* pView, const CArray<UINT, A1>& a1, const CArray<UINT, A2>& a2,
              const CArray<UINT, A3>& a3, const CArray<UINT, A4>& a4, int n5 = 0, int n6 = 0,
              int n7 = 0) {
    SelectCall c{pView, a1.vec(), a2.vec(), a3.vec(), a4.vec(), n5, n6, n7};
    return DoSelect(c);
  }
  // The log of selection requests, for tests: off (empty) until switched on.
  void EnableSelectLog(BOOL bEnable) {
    m_bSelectLog = bEnable != FALSE;
    if (!m_bSelectLog) m_selectLog.clear();
  }
  const std::vector<SelectCall>& GetSelectLog() const { return m_selectLog; }

 private:
  BOOL DoSelect(const SelectCall& c);
  template <class A>
  static int CopyOut(const std::vector<UINT>& v, CArray<UINT, A>& keys) {
    keys.RemoveAll();
    for (UINT k : v) keys.Add(k);
    return keys.GetSize();
  }

  bool m_bShowAllPont = true;
  bool m_bShowAllMemb = true;
  std::unordered_set<UINT> m_shownPont, m_shownMemb;
  std::vector<UINT> m_selPont, m_selMemb, m_curPont, m_curMemb;
  bool m_bSelectLog = false;
  std::vector<SelectCall> m_selectLog;
};
