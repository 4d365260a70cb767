// CTBPostNLTHDispBase: the peak responses of every node under nonlinear
// time-history load entries (maximum, minimum or all of a case, or of the
// average over every nonlinear case), each component with the time of its
// peak. The linear tables' mechanics with the nonlinear cases: a case is
// chosen with SelectThnc, the average runs over the nonlinear cases, and
// the hidden load order is "-" for the average and 1 for a case that gives
// one result only.
#pragma once

#include "tables/results/nodes/CTBPostThisDispBase.h"

class CTBPostNLTHDispBase : public CTBPostThisDispBase {
 public:
  CTBPostNLTHDispBase(int nKind, TBThisResults::Reader<T_DISP_D> pfnReader);

  // The six unit kinds of the components; returns 6.
  int GetComponentUnits(CArray<int>& units) override { return GetComponentUnitKinds(units); }
  virtual int GetComponentUnitKinds(CArray<int>& units) = 0;

  // The average pseudo case's row of a node: per component the mean over
  // every nonlinear case of the maxima (value type 1) or minima (-1), or
  // (0) the larger magnitude of the summed minima and summed maxima over
  // their number, each with the mean time. values and times come in
  // cleared.
  void ComputeAverageResponse(UINT nNode, UINT nType, int nValueType, T_DISP_D& values, T_DISP_D& times);
  void GetAverageWithTime(UINT nNode, UINT nType, int nValueType, T_DISP_D& values, T_DISP_D& times) override {
    ComputeAverageResponse(nNode, nType, nValueType, values, times);
  }

  // The preferences the four tables register with.
  static void NodeResponsePrefCallback(CArray<STBPrefItem>* pItems) { PrefInfoNonlinear(pItems); }

 protected:
  void SetLoadOrder(CString& out, UINT K, UINT T, int V) override;
};
