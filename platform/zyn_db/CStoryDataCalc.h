// CStoryDataCalc: the story reader that computes story data from the stored
// results; the getters are those of CStoryReaderBase.
#pragma once

#include "CPostRegularity.h"
#include "CPostStories.h"

// Story drift and stiffness of one story under one load case, as the story
// stiffness table reads it: module and story names, the story's level and
// height, its drifts and its stiffnesses in X and Y (-1 where not
// available), and the module's key.
struct T_STOR_DFT {
  CString strMdulName;
  CString strStorName;
  double dLevel = 0.0;
  double dHeight = 0.0;
  double dDriftX = 0.0, dDriftY = 0.0;
  // A stiffness: -1 where the shear or the drift is 0, kUnloaded along a
  // direction the load case does not load the story in.
  static constexpr double kUnloaded = -2.0;
  double dStiffX = -1.0, dStiffY = -1.0;
  UINT nMdulK = 0;
};

class CStoryDataCalc : public CStoryReaderBase {
 public:
  CStoryDataCalc() = default;
  // The weight check of a combination, one record per story with an "info"
  // row (CPostRegularity.h), its drift ratios by the method last set.
  int SetDriftMethod(T_DRIFT_METHOD method);
  int GetWIC(const T_PLCOM_D& comb, CArray<T_STOR_WIC>& out);
  // The story stiffness of a load case, one record per story in GetSFC's
  // order (CPostStiffness.cpp): the size of its first-form drift in X and
  // Y and its stiffness there, the size of its shear over that drift (-1
  // where either is 0, T_STOR_DFT::kUnloaded along a direction the case
  // does not load the story in: its shear there below kDBLoadedShearShare
  // of the case's largest story shear); 1 when it wrote any.
  int GetStiffness(int nLoadType, UINT nLoadKey, CArray<T_STOR_DFT>& out);

 private:
  int m_nDriftField = DBTQ_MASS_CENTRE_DRIFT;
};
