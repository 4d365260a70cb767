// CTBRecordTableCore: the part of the record template that does not depend
// on the record type, compiled once. It sees a record only as an opaque
// pointer and reaches its fields through a few typed operations that the
// template gives (a column's writer and reader, a record found by key, the
// row hook), so every model table shares one copy of the row, paste, sort,
// dependent-cell and story mechanics instead of generating its own.
#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "CDBDoc.h"
#include "CMsgDll.h"
#include "DB_CDataBase.h"
#include "framework/CTBCommonWnd.h"
#include "framework/CTBTableRegistration.h"
#include "framework/TBColumnDef.h"
#include "framework/TBColumnHelpers.h"

class CTBRecordTableCore : public CTBCommonWnd {
 public:
  // The items of a drop-down column, each followed by "\n".
  typedef CString (*ChoiceList)();

  // What the model view must show for a buffer addition to appear in run
  // mode 2.
  enum ViewKey { VIEW_ANY = 0, VIEW_NODE = 1, VIEW_MEMBER = 2 };
  enum NewKey { NEWKEY_OWN = 0, NEWKEY_NONE = 1 };

  // A column as the shared part sees it: everything but its reader and
  // writer, which are asked for through ReadColumn / WriteColumn.
  struct ColumnInfo {
    const char* pszTitle;  // message key, or the text with TBC_TITLE_TEXT
    int nUnit;
    TBKind nKind;
    unsigned nFlags;
    ChoiceList pfnChoices;
    int nFormat;
    int nPlaces;
    bool bRead;
    bool bWrite;
  };
  // The settings of the table that the shared part uses.
  struct Settings {
    CTBTableRegistration* pReg = nullptr;
    std::span<const STBSortDef> sort;
    int nHeaderHeight = 0;
    BOOL bAppendRow = FALSE;
    BOOL bInsertByKey = FALSE;
    ViewKey nViewKey = VIEW_ANY;
    const char* pszEditor = nullptr;
    const STBDependentCells* pDependent = nullptr;
    BOOL bKeylessAdd = FALSE;
    BOOL bTestNewImagesOnly = FALSE;
    const STBCaseColumn* pCases = nullptr;
    const char* pszNoNewRows = nullptr;
  };

  // Choice lists bound to the current document.
  static CString StoryChoices();
  static CString PontNameChoices();

  // ---- Values the writers share --------------------------------------------
  // Story name and top level, remembered while a bulk write is under way.
  const CString& StoryName(UINT nStorKey);
  double StoryTopLevel(UINT nStorKey);
  // TRUE while the rows being written come straight from the database (a
  // full load): writers may use the record instead of reading it again.
  BOOL IsWritingStored() const { return m_bWritingStored; }
  // The text of a code of a list (TBChoices::TextOf); a bulk write looks
  // each list's texts up once, not once a row.
  const std::string& ChoiceText(const STBChoiceList& L, int nCode);

  // ---- Refusals of readers --------------------------------------------------
  // A reader that cannot take its text refuses the row: the first refusal
  // is shown and nothing reaches the database.
  void RefuseText(const CString& strReason) {
    if (m_strRefusal.IsEmpty()) m_strRefusal = strReason;
  }
  // A refusal made from a format with the column's title and the text
  // (%s, %s), and one number after them when given.
  void RefuseNamedText(const char* pszFormatKey, const CString& s, int n = 0);
  // The title of the column being read (empty outside a read).
  CString ReadingColumnTitle() { return m_nReadingCol >= 0 ? GetColTitle(m_nReadingCol) : CString(); }
  // The node key of a typed number; a number that names no node (or an
  // empty text) is refused with a message naming it.
  UINT NodeKeyOfNumber(const CString& s);
  // The refusal a reader made while the row was read; empty when none.
  const CString& ReadRefusal() const { return m_strRefusal; }

  // ---- Opening ----------------------------------------------------------------
  void InitTable(CView* pView = nullptr) override;
  CString RegisteredName() const;

  // ---- Rows ---------------------------------------------------------------------
  // After a row was read for a transaction: a reader's refusal becomes the
  // warning text and TRUE is returned (the row is not sent).
  BOOL RowRefused();
  // Removes the rows of records in one pass (the rows below move once);
  // the append row and rows out of range are left.
  void DeleteRecordRows(std::vector<ROWCOL> rows);
  // Records that sort alike stand in key order, as a full load puts them:
  // the place past the rows of equal sort texts and lower keys.
  ROWCOL AfterEqualsOfLowerKeys(ROWCOL nRow, const CStringArray& texts, UINT nKey);
  BOOL FindRowsOfKeys(const CArray<UINT>& keys, std::vector<ROWCOL>& rows) override;
  BOOL OnLButtonDblClkRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) override;

  CStringArray* GetDefaultColTexts() override { return m_core.pReg ? m_core.pReg->GetDefaultColTexts() : nullptr; }
  BOOL PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) override;
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;
  BOOL ValidateCellText(const CString& strText, int nColID) override;
  void LoadRecordsByKeys(int nCount, UINT* pKeys, CArray<int>& colMap) override;

  // ---- Updates ---------------------------------------------------------------------------
  // After a story update: the cells of the columns that show a value of the
  // record's story are written again from each row's record (a cell being
  // edited keeps the user's text), then the rows are sorted again when the
  // order depends on them. FALSE when the table has no such column.
  BOOL RefreshStoryCells();
  // After a load-case change every row is loaded again (a case renamed
  // shows its new name, the rows of a removed case have gone with it). In
  // a detail view, or while a row is edited, the rows shown are written
  // again from their records instead and put in order again: the view
  // keeps its filter, the row being edited the user's texts. FALSE when
  // there is no row.
  BOOL ReloadRecordRows();
  // The story cells (TBC_FROM_STORY) of the rows of these records written
  // again: their node or member moved to another story.
  void RewriteStoryCellsOfKeys(const std::vector<UINT>& keys);
  // The load-case column's list, from the cases the model holds now.
  void ApplyCaseList();

  // ---- Dependent cells ----------------------------------------------------------
  // A dependent cell's enabled state comes from its row's controlling
  // texts whenever its style is asked for.
  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override;
  // Bit i set when dependents[i] of the row is enabled (all set for a
  // table without dependent cells).
  uint64_t DependentMask(ROWCOL nRow);
  // The text a controlling cell gives the rule: the pending text of its
  // control while it is being edited, else its value.
  CString ControlText(ROWCOL nRow, int nColID);
  // The grid's editing notifications of a controlling cell: the states
  // follow at once (they are composed from the pending text); a table that
  // resets disabled cells writes their zeros into the row in edit.
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  void OnEditNotify(ROWCOL nRow, ROWCOL nCol) override;
  // A check box stores its new value before this notification.
  BOOL OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) override;

 protected:
  // ---- Sort numbers from the records -----------------------------------------------
  // While every cell still holds what a full load wrote from the stored
  // records, a sort by a number column takes its numbers from the records
  // (the typed field, else the writer's text) instead of the cells.
  BOOL SourceColumnNumbers(int nColID, const std::vector<UINT>& keys, std::vector<double>& values,
                           BOOL& bRaw) override;
  BOOL SourceShownNumber(int nColID, UINT nKey, double& value) override;

  // cols: the column table's shared part, in column-id order.
  CTBRecordTableCore(const Settings& settings, std::vector<ColumnInfo> cols);

  // ---- The typed operations ------------------------------------------------------
  // The text the column's writer makes of the record (out is cleared
  // first by the caller).
  virtual void WriteColumn(int nColID, UINT nKey, const void* pRec, std::string& out) = 0;
  // The stored record of the key; null when there is none (or no class).
  virtual const void* FindStored(UINT nKey) = 0;
  virtual BOOL RecordExists(UINT nKey) = 0;
  // The field a column's writer shows through "%.15g" (TBCellText::Real),
  // for columns that name it; FALSE for the others.
  virtual BOOL ColumnField(int nColID, const void* pRec, double& value) { return FALSE; }
  // Every stored record of the class in key order (a walk in storage
  // order, far cheaper than a look-up per key); the count first.
  virtual size_t StoredCount() { return 0; }
  virtual void VisitStored(void (*pfnVisit)(void* pCtx, UINT nKey, const void* pRec), void* pCtx) {}
  virtual BOOL HasRecordClass() = 0;
  // The row hook, with the record the row was written from.
  virtual void RecordRowWritten(ROWCOL nRow, UINT nKey, const void* pRec) = 0;
  // The paste's gathered changes: dropped, or sent as one transaction.
  virtual void ClearPastedChanges() = 0;
  virtual BOOL SendPastedChanges() = 0;

  // The record key a row's key text names (a table whose key column shows
  // something else, such as a member number, converts it).
  virtual UINT KeyOfKeyText(const CString& strKeyText) { return (UINT)std::atol(strKeyText); }
  // Whether a pasted row's story is stored (a name that names no story is
  // then refused); bNewRecord: the row adds a record (known in a paste).
  virtual BOOL StoresPastedStory(BOOL bNewRecord) { return TRUE; }
  // Whether pasted new records are added under the keys they were parsed
  // with (a table that numbers them itself answers FALSE).
  virtual BOOL PastedRecordsKeepTheirKeys() { return !m_core.bKeylessAdd; }
  // The record key of a row as it was before the row's edit.
  UINT RowKeyBeforeEdit(ROWCOL nRow) { return KeyOfKeyText(GetKeyStringBeforeEdit(nRow)); }

  // A modification the database refused because other records name the
  // record whose key it changes shows why. bDone passes.
  BOOL KeyRefusalShown(BOOL bDone);
  // A deletion the database refused (a record others name, say) shows why,
  // naming the row of the refused record; rows: the rows deleted, in the
  // order of their keys in the call. bDone passes.
  BOOL DeleteRefusalShown(BOOL bDone, const std::vector<ROWCOL>& rows);
  static bool IsKeyInUse(const DBTrCall& call) {
    return !call.bResult && call.strRefusal.rfind("key in use", 0) == 0;
  }
  BOOL PastedRowsTaken() { return m_pPaste ? TRUE : SendPastedChanges(); }

  // Table hooks: drop-down columns and other styles after the column table
  // is applied; work before a buffer is walked (deleted maps, renumbering,
  // list rebuilds) and after it (inside the same bulk change); a row just
  // written from a record (cell states that follow the row).
  virtual void OnInitColumns() {}
  virtual void OnBufferArrived(CViewBuff* pBuff) {}
  virtual void OnBufferWalked(CViewBuff* pBuff) {}
  virtual void OnRowWritten(ROWCOL nRow) {}

  // Column styles of the column table: all right-aligned unless TBC_LEFT
  // or TBC_CENTER, then read-only, disabled, formats, drop-down lists;
  // hidden columns on purpose.
  void ApplyColumnStyles();
  int NCols() const { return (int)m_colInfo.size(); }
  // Where the table resets disabled dependent cells: each disabled number
  // cell of the row that does not show "0" is given "0".
  void ResetDisabledCells(ROWCOL nRow);
  void OnControlEvent(ROWCOL nRow, ROWCOL nCol);

  // ---- Rows of opaque records -------------------------------------------------------
  // Whether a cell still shows what the table shows for the stored record.
  // Such a cell keeps the stored field: a shown value may be derived (the
  // material that applies, a slab type taken from the plan) or rounded, and
  // only a cell the user changed is stored as it reads. The key column is
  // always read.
  BOOL ShowsStored(int nColID, const CString& text, UINT nStoredKey, const void* pStored);
  // Writes a record into a grid row (numbers as numbers, texts as texts),
  // tags the row with its key so FindRowOf finds it again, then runs the
  // row hook.
  void WriteRecordRow(ROWCOL nRow, UINT nKey, const void* pRec);
  // The writer's texts of the record for the table's sort criteria.
  void GetRecordSortTexts(UINT nKey, const void* pRec, CStringArray& out);
  // Inserts the record's row at its sorted place; the row, 0 when none.
  // A key has one row at most: a record already shown is not added again
  // (a selection hint repeated for a listed node, say); its row is returned.
  ROWCOL InsertRecordRow(UINT nKey, const void* pRec);
  // The row showing the record (found by its sort texts, then by its
  // key); 0 when it has none.
  ROWCOL FindRecordRow(UINT nKey, const void* pRec);
  // Removes the record's row; FALSE when it is not shown.
  BOOL RemoveRecordRow(UINT nKey, const void* pRec);
  // The row of the old image takes the new image: rewritten in place when
  // the new image sorts to the same place, else removed and inserted anew.
  // bOldShown FALSE: the old image has no row to look for.
  void ReplaceRecordRow(UINT nOldKey, const void* pOld, UINT nNewKey, const void* pNew, BOOL bShowNew,
                        BOOL bOldShown = TRUE);
  // A full load's rows: the records in the given order, then placed in the
  // order of the sort criteria (see the template's LoadAllRecords).
  void LoadRows(const std::vector<std::pair<UINT, const void*>>& items, CArray<int>& colMap);

  // The text of a column id among a row's texts; empty when the column is
  // not among them.
  static CString TextAt(const CStringArray& texts, const CArray<int>& colMap, int nColID);
  // The row showing the record: the row the record was written to while
  // it still shows the record's sort texts, else the row with its sort
  // texts that shows its key. FALSE when no row shows the record (nRow is
  // then where the texts belong). *pbKeyShown (when given) tells the same
  // as the answer, for callers that keep the row either way.
  BOOL FindRowOf(UINT nKey, const CStringArray& texts, ROWCOL& nRow, BOOL* pbKeyShown = nullptr);

  // How a row check treats a column: not at all, checked when given, or
  // checked and required.
  enum class TextCheck { Skip, Optional, Required };
  // Columns 0..nIds-1 as checkOf(id) says: every empty required column adds
  // one line (its title and the not-entered text, the text of
  // pszNotEntered) to a single warning; a given text must pass the cell
  // check.
  template <class CheckOf>
  BOOL CheckRowTexts(const CStringArray& texts, const CArray<int>& colMap, int nIds, CheckOf checkOf,
                     const char* pszNotEntered = "IDS_TB_has_not_been_entered") {
    CString msg;
    for (int id = 0; id < nIds; ++id) {
      const TextCheck check = checkOf(id);
      if (check == TextCheck::Skip) continue;
      if (!CheckRowText(texts, colMap, id, check == TextCheck::Required, pszNotEntered, msg)) return FALSE;
    }
    return RowCheckDone(msg);
  }
  // Whether a record with these sort texts would be inserted at nRow once
  // the row there is removed. Derived tables that keep rows in sorted place
  // themselves use it too.
  BOOL FitsAt(ROWCOL nRow, const CStringArray& texts);

  // ---- Pastes ---------------------------------------------------------------------------
  struct PastedRow {
    ROWCOL nRow;
    UINT nKey;
    BOOL bNew;  // a new record (below the record rows), else an overwritten row
  };
  struct PasteRun {
    ROWCOL nTop = 1, nRecords = 0, nExpected = 0, nParsed = 0;
    BOOL bDry = TRUE, bComplete = FALSE;
    std::vector<PastedRow> rows;
  };
  // Each parsed row of a paste: a refusal names its row; the dry run keeps
  // the row and stops the framework after the last one, before it sends
  // anything.
  BOOL OnPastedRowParsed(BOOL ok, UINT nKey);
  // Whether the row being parsed is one past the paste's record rows.
  BOOL ParsingNewPastedRow() const {
    return m_pPaste && m_pPaste->nTop + m_pPaste->nParsed > m_pPaste->nRecords;
  }

  // Caches of a bulk write; cleared when the next one begins.
  class BulkScope {
   public:
    BulkScope(CTBRecordTableCore& t, BOOL bStored);
    ~BulkScope() {
      m_t.m_bBulk = m_bOldBulk;
      m_t.m_bWritingStored = m_bOldStored;
    }

   private:
    CTBRecordTableCore& m_t;
    BOOL m_bOldBulk, m_bOldStored;
  };

  PasteRun* m_pPaste = nullptr;
  // Set by a reader that cannot take its text (an unknown story name).
  CString m_strReadRefusal;
  // Set by a reader that refuses its text whatever the row (RefuseText).
  CString m_strRefusal;
  int m_nReadingCol = -1;

 private:
  struct StoryInfo {
    CString name;
    double level = 0.0;
  };
  class SortKeys;

  const StoryInfo& Story(UINT nStorKey);
  static double TopLevelOf(UINT nStorKey);
  // The writer's text of the column into m_buf; its value type (numbers
  // as numbers, texts as texts).
  WORD MakeCellText(int nColID, UINT nKey, const void* pRec);
  void WriteCell(ROWCOL nRow, ROWCOL nCol, int nColID, UINT nKey, const void* pRec);
  void WriteRowCells(ROWCOL nRow, const std::vector<ROWCOL>& cols, UINT nKey, const void* pRec, SortKeys* keys);
  std::vector<ROWCOL> GridColumns(const CArray<int>& colMap);
  // From nFrom on, among the rows that show the sort texts want, the row
  // whose key before the edit is nKey, into nRow; FALSE when none.
  BOOL KeyRowAmongEquals(ROWCOL nFrom, UINT nKey, const std::vector<CString>& want, const CTBSortInfoArray& crit,
                         ROWCOL& nRow);
  // One column of a row check: FALSE when a given text fails the cell
  // check; an empty required column adds its line to msg.
  BOOL CheckRowText(const CStringArray& texts, const CArray<int>& colMap, int nColID, bool bRequired,
                    const char* pszNotEntered, CString& msg);
  BOOL RowCheckDone(const CString& msg);

  // A refused paste's one message, shown and kept as the warning text.
  BOOL PasteRefused(const CString& strMessage);
  static CString RowMessage(ROWCOL nRow, const CString& strReason);
  // What the model would refuse of the new records of a mixed paste, told
  // in the table's words before anything is sent: a key in use that no
  // overwritten row gives up, or two pasted records under one key.
  BOOL CheckPastedRows(const PasteRun& run, CString& strRefusal);
  // The message of a paste the model refused. The transaction's changes are
  // the overwritten rows, then the new rows, each in row order: a refused
  // change names its row; a refusal of none in particular names the
  // paste's first row.
  CString RefusalOfPaste(const PasteRun& run);

  Settings m_core;
  std::vector<ColumnInfo> m_colInfo;
  // Dependent cells: column id -> index among the dependents (-1 none),
  // column id -> controlling.
  std::vector<int> m_depOf;
  std::vector<int> m_controlOf;  // per column id: 1 + its place among the controls, or 0
  std::vector<CString> m_controlTexts;  // a row's controlling texts being written
  std::vector<WORD> m_controlTypes;     // and their value types
  CGXRowValues m_rowValues;             // the cells of the row being written
  BOOL m_bComposingDependent = FALSE;

  std::string m_buf;
  // The value epoch at the end of the last full load whose cells are all
  // the writers' texts of the stored records (no row hook wrote a value),
  // and its row count; 0 rows when there is none.
  uint64_t m_nLoadedEpoch = 0;
  ROWCOL m_nLoadedRows = 0;
  BOOL m_bBulk = FALSE;
  BOOL m_bWritingStored = FALSE;
  std::unordered_map<UINT, StoryInfo> m_stories;
  CString m_strStoryTmp;
  // Each choice list's texts during a bulk write (the outside text last).
  std::vector<std::pair<const STBChoiceList*, std::vector<std::string>>> m_choiceTexts;
  std::string m_choiceTmp;
  size_t m_nLastChoice = 0;  // the entry of m_choiceTexts asked for last
};
