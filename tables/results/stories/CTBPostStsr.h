// CTBPostStsr: the story shears of the response-spectrum cases: per story
// record and chosen case the level, the inertia force, the story shear
// (spring reactions, without springs, with springs) in X and Y, and the
// accidental eccentricity with its story force and moment. The last three
// columns are shown only when the results hold eccentricities.
#pragma once

#include "CStoryResult.h"
#include "framework/CTBPostStoryDS.h"

class CTBPostStsr : public CTBPostStoryDS<T_RSHR_D> {
 public:
  CTBPostStsr() { m_nKind = 28; }

  int Initialize(CTBCore* pCore) override;
  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  void GetRecordTexts(CString* pTexts) override;
  // With no chosen case the cache goes and the record key list stays as it
  // was (the callers that read again empty it first).
  void FillKeyList(CArray<UINT>& keys) override;

  CStoryResult m_Reader;

 protected:
  void ReadEntry(int e, CArray<T_RSHR_D>& out) override;
};
