// CTBPostDgnPerformResultDrft: the performance drift table (result-table
// index 186): for every column and wall panel (the types the reader's
// CheckMembType_PerformDgnDrft takes, any material), per earthquake level
// its performance level and drift. A level whose valid flag is 0 shows "-"
// for its drift and still its stored level; a member whose drift cannot be
// read shows "-" in its level and drift fields. A drift is red where it
// falls short of its member's target at that earthquake level
// (T_RPFD_BASE::MeetsTarget). No note rows of its own (those of the
// levels a pushover curve does not reach: CTBPostDgnPerformDS) and no unit
// codes.
#pragma once

#include "TDesignPerform.h"
#include "tables/results/design/CTBPostDgnPerformDS.h"

class CTBPostDgnPerformResultDrft : public CTBPostDgnPerformDS {
 public:
  CTBPostDgnPerformResultDrft();

  void BuildColumnHeader() override;
  void DeclareRecordFields() override;
  int UserDefinedInit() override;
  int LoadResultRecord(int n) override;
  void GetRecordTexts(CString* pTexts) override;
  void CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) override;

  bool IsTargetMember(UINT nMemb) const override;

 protected:
  bool IsOfferedType(int nMembType) const override;

 private:
  T_RPFD_D m_rec;
};
