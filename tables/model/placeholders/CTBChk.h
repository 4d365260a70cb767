// CTBChk: the model checker's table, not written yet. It sets its grid up
// without an append row or insertion by key, fills itself when initialised,
// and never follows database updates; the view asks it to re-read the
// checker result and to refit its columns to the view.
#pragma once

#include "tables/model/placeholders/CTBPlaceholderTable.h"

class CTBChk : public CTBPlaceholderTable {
  DECLARE_DYNCREATE(CTBChk)
 public:
  CTBChk() = default;

  // Sets the grid up and loads the current checker result.
  void Initialize() override;
  // Re-reads the result of the selected check item and rebuilds the rows.
  void RefreshResults();
  // Fits the column widths to the grid's client width.
  void AdjustColWidths() { ++m_nAdjusts; }
  // The checker table does not follow database updates.
  void UpdateBuffer(CObject* pHint) override {}

  int GetRefreshCount() const { return m_nRefreshes; }
  int GetAdjustCount() const { return m_nAdjusts; }

 private:
  int m_nRefreshes = 0;
  int m_nAdjusts = 0;
};
