// ILoadData: the host object that shows a hinge's diagram when a hinge
// property row is double-clicked. The host sets m_pInstance; without one
// nothing is shown. The stand-in's operations record their calls.
#pragma once

#include <vector>

#include "DBTypes.h"

class ILoadData {
 public:
  virtual ~ILoadData();
  static ILoadData* m_pInstance;

  struct HingeCall {
    BOOL bDynamic;  // ShowDynamicHinge, else ShowStaticHinge
    UINT nAssignKey;
    int nComponent;
    BOOL bJEnd;
    BOOL bFlag;
  };
  virtual void Reserved1() {}
  // A pushover hinge's diagram: the assignment, its component (0 Fx to 5
  // Mz), whether the J end is meant, and a flag of the host's.
  virtual BOOL ShowStaticHinge(UINT nAssignKey, int nComponent, BOOL bJEnd, BOOL bFlag);
  virtual void Reserved2() {}
  // The same for a time-history hinge.
  virtual BOOL ShowDynamicHinge(UINT nAssignKey, int nComponent, BOOL bJEnd, BOOL bFlag);

  const std::vector<HingeCall>& GetHingeCalls() const { return m_calls; }

 protected:
  std::vector<HingeCall> m_calls;
};
