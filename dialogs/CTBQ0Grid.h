// CTBQ0Grid: the grid of the 0.2Q0 factor dialog. One row per story and
// shown load case (grouped by load case, then modules by level, each
// module's stories from the top, base-bottom stories left out): story,
// load case, "use" check box, factor (enabled only while ticked), and
// hidden columns with the story key, combination type and load key that
// saving needs.
#pragma once

#include "CEditGrid.h"

class CClassMdul;
class CClassQchk;
class CClassStor;

class CTBQ0Grid : public CEditGrid {
  DECLARE_DYNAMIC(CTBQ0Grid)
 public:
  enum { COL_STORY = 1, COL_LOAD, COL_USE, COL_FACTOR, COL_STORY_KEY, COL_COMB_TYPE, COL_LOAD_KEY, COL_COUNT = 7 };

  // Takes the story, module and factor tables of the current document's
  // model database.
  CTBQ0Grid();
  ~CTBQ0Grid() override;

  void InitGrid();
  // The rows of the load cases of the dialog's lists; the grid has exactly
  // the rows filled.
  void FillRows();
  // One transaction: each story's stored factors with those of the shown
  // rows changed (ticked rows set, unticked ones removed); a story left
  // without factors loses its record. 0 when a ticked factor is not above
  // 0 or the database refuses (a message says which), else nonzero.
  int SaveFactors();

  BOOL OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) override;

 protected:
  void EnableFactor(ROWCOL nRow, BOOL bEnable);

  CClassStor* m_pStor = nullptr;
  CClassMdul* m_pMdul = nullptr;
  CClassQchk* m_pQchk = nullptr;
};
