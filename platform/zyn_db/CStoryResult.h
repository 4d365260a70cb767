// CStoryResult: the story-result reader of the analysis results: the story
// getters of CStoryReaderBase (records composed from the stored story
// results for a combination record), and whether the current design code
// defines a seismic load type, the question that decides whether an
// automatic allowable shear-weight ratio exists. That answer is whatever
// was last set (tests and hosts set it; 1 until then).
#pragma once

#include "CPostDrifts.h"
#include "CPostStories.h"

class CStoryResult : public CStoryReaderBase {
 public:
  CStoryResult() = default;
  // Nonzero when the design code defines a seismic load type.
  int IsSeiemicLoadTypeByCode() const { return s_nSeismicAnswer; }
  // The allowable drift angles of the model for a mode (DBDriftLimitMode)
  // into the block; 0, the block unchanged, for another mode.
  int CalcAlwAngle4DFT(T_STOR_DFT_PARAM& param, int nMode);

  // The case-free story records (CPostStoryInfo.h) of the current
  // document, one per story with an "info" row (modules by key, stories by
  // top level descending, numbered in that order); each returns the count.
  int GetSMS(CArray<T_TSMS_D>& out);
  int GetSWT(CArray<T_TSWT_D>& out);
  // The loads of a load case at each story that stories lists (0 where
  // the case has none); the count.
  int GetSLD(UINT nLoadKey, const T_PLCOM_D& comb, CArray<T_TSLD_D>& out, const CStoryLoad& stories);

  static void SetSeismicLoadTypeAnswer(int nAnswer) { s_nSeismicAnswer = nAnswer; }
  static int GetSeismicLoadTypeAnswer() { return s_nSeismicAnswer; }

 private:
  static inline int s_nSeismicAnswer = 1;
};
