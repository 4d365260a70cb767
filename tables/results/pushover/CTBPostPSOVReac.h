// CTBPostPSOVReac: support reactions (FX, FY, FZ, MX, MY, MZ) of the chosen
// pushover cases at the chosen steps and as envelopes over each case's
// steps, with the step of each value (CTBPostPSOVNodeDS), then a
// summation block: the base forces FX, FY, FZ of every chosen case at every
// chosen step code, which the database gives as node 0 (the table adds no
// reactions itself): the pushover curve's base shear.
//
// The block, in the rows after the records: a title over the record
// columns, two heading rows copied from the table's header (load; FX, FY,
// FZ each with its value and step), then the cases in their chosen order:
// one row for a case on the model's shared step multiplier (its sums
// without steps, step cells 0), one row per chosen step code for any other
// case (a code between the case's last step and M gives a hidden row).
#pragma once

#include <vector>

#include "framework/CTBPostSumBlock.h"
#include "tables/results/pushover/CTBPostPSOVNodeDS.h"

class CTBPostPSOVReac : public CTBPostPSOVNodeDS {
 public:
  CTBPostPSOVReac();

  // Reserves the block's rows.
  void AfterSetRecCount() override;
  // Writes the block.
  void AfterRedrawTable() override;

  // One row of the block after its title and heading: the chosen case's
  // position, the step code (0 for a case on the shared multiplier) and
  // the case's own step multiplier.
  struct SumRow {
    int nCase;
    int nStep;
    bool bShared;
    int nFactor;
  };
  // The rows of the block below its heading, from the chosen cases and
  // steps; a case record that cannot be read counts as an initialised one.
  std::vector<SumRow> SumBlockRows() const;
  // Rows of the title and the heading.
  static constexpr int kHeadRows = 3;

 protected:
  CString RegisteredName() const override;

 private:
  CTBPostSumBlock m_block;
};
