// CStoryResultPost: the story-result reader of the result database: the
// story getters of CStoryReaderBase, and the frame-structure question of the
// stiffness-irregularity check, which the model answers (no wall member: a
// frame structure) unless a host or test has set an answer. Rebuilding the 0.2Q0 results is counted, so that
// tests see that it was asked for.
#pragma once

#include "CPostDrifts.h"
#include "CPostRegularity.h"
#include "CPostStiffness.h"
#include "CPostStories.h"
#include "CPostStoryChecks.h"
#include "CPostStoryShares.h"

class CStoryResultPost : public CStoryReaderBase {
 public:
  CStoryResultPost() = default;
  // Nonzero when the stories are checked as a frame structure: the answer
  // set last, else whether the current model has no wall member.
  int CheckSIC_ForFrameStruct() const;
  // The stiffness irregularity of one load case (load-type code, key), one
  // record per story in GetSFC's order (CPostStiffness.h); 0 and no records
  // without stored story shears.
  int GetSIC(int nLoadType, UINT nLoadKey, CArray<T_PSSIC_D>& out);
  // The story drift checks of one load case (load-type code, key): one
  // record per story of each module (modules by key, stories top down,
  // base stories left out); a story without a drift row has no data. 0 and
  // no records when no story has one.
  int GetDFT(int nLoadType, UINT nLoadKey, CArray<T_PDFT_D>& out);

  // The stability checks of one load case (load-type code, key): a frame
  // model one record per story (order as GetDFT), another one per module;
  // the yield strength checks one record per story. 0 and no records
  // without stored story shears (CPostStoryChecks.h).
  int GetSTC(int nLoadType, UINT nLoadKey, CArray<T_PSTC_D>& out);
  int GetYSC(int nLoadType, UINT nLoadKey, CArray<T_PSYSC_D>& out);

  // The eccentricity of every story with an "info" row (order and numbers
  // as CStoryResult::GetSMS); the count.
  int GetECC(CArray<T_PSECC_D>& out);

  // The regularity checks of one load case (CPostRegularity.h): torsion and
  // shear strength, one record per story (order as GetDFT); 0 and no
  // records without the rows they need. GetT1Tt: the first translational
  // and the first torsional period, their ratio Tt / T1 and its status (0
  // regular, 1 irregular, 2 not determined: all 0).
  int GetTIC(int nLoadType, UINT nLoadKey, CArray<T_PSTIC_D>& out);
  int GetCIC(int nLoadType, UINT nLoadKey, CArray<T_PSCIC_D>& out);
  int GetT1Tt(double& dT1, double& dTt, double& dRatio, int& nStatus);

  // The shares of the story shear, the 0.2Q0 frame-shear adjustment and
  // the overturning moments of one load case (load-type code, key), one
  // record per story in GetSFC's order (CPostStoryShares.h); the
  // overturning moments only where the case stores them. 0 and no records
  // without stored story shears.
  int GetSFR(int nLoadType, UINT nLoadKey, CArray<T_PSSFR_D>& out);
  int Get02Q0(int nLoadType, UINT nLoadKey, CArray<T_PS02Q_D>& out);
  int GetOTM(int nLoadType, UINT nLoadKey, CArray<T_PSOTM_D>& out);

  // Rebuilds the 0.2Q0 story results from the stored user factors. Get02Q0
  // reads the factors each time it is asked, so nothing is kept to rebuild:
  // the call is counted.
  void Remake02Q0Data() { ++s_nRemake02Q0Count; }
  static int GetRemake02Q0Count() { return s_nRemake02Q0Count; }

  // A negative answer lets the model answer again.
  static void SetFrameStructAnswer(int nAnswer) { s_nFrameStructAnswer = nAnswer; }
  static int GetFrameStructAnswer() { return s_nFrameStructAnswer; }

 private:
  static inline int s_nFrameStructAnswer = -1;
  static inline int s_nRemake02Q0Count = 0;
};
