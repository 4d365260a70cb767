// CTBCore: the grid of a result table. It shows the records of one data
// source (CTBDataSrc, owned) without storing their texts: it keeps the
// record-number map of the displayed order and the typed sort keys, and
// asks the source for a record's texts whenever a cell is drawn, printed,
// copied, found or exported, through the grid's cell-source seam, with a
// bounded cache of row texts.
//
// Layout. Grid row 0 (the grid's own header) has height 0; rows 1..H are
// the CTBColHdr rows; then `pre` rows, the records (R grid rows each, in
// displayed order), then `post` rows. Column 0 is hidden; column 1 shows
// the displayed position; header column c and the fields declared in it
// are grid column c + 1 (GridColOf).
//
// Calls on the source. Initialize (once): ds->Initialize(core),
// BuildColumnHeader, DeclareRecordFields, UserDefinedInit. ReadRecords:
// MakeRecords, then the display pass; DisplayRecords: the display pass
// alone: GetResultRecordCount, AfterSetRecCount (which may call
// InsertPrePostRows), the rows laid out (hidden record rows shown again),
// a sort pass over n = 1..N when there are sort keys (LoadResultRecord(n),
// then GetRecordTexts into empty texts when it gave 1), BeforeRedrawTable,
// the redraw, AfterRedrawTable. Rows are made on demand afterwards, in no
// fixed order; CustomizeCell runs whenever a record cell's style is
// resolved, OnEvent({2, ...}) for pre and post cells. AfterRedrawTable
// follows every redraw, never recursively. UpdateUnit: ds->UpdateUnit,
// titles relabelled, DisplayRecords; no value is converted.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <string>
#include <unordered_map>
#include <set>
#include <vector>

#include "CGXCellStore.h"
#include "CTBColHdr.h"
#include "CTBDataSrc.h"
#include "CTBFrameworkDlg.h"
#include "CTBGrid.h"
#include "CTBKeyCtrl.h"
#include "CTBRecCtrl.h"
#include "CTBRecHdr.h"
#include "CTBSort.h"
#include "CTBVisibleCtrl.h"

class CTBCore : public CTBGrid {
  DECLARE_DYNAMIC(CTBCore)
 public:
  CTBCore();
  ~CTBCore() override;

  void SetTableIndex(int nIndex) { m_nTableIndex = nIndex; }
  int GetTableIndex() const { return m_nTableIndex; }
  // Takes the source over; a source set before is deleted.
  void SetDataSrc(CTBDataSrc* pSrc);
  CTBDataSrc* GetDataSrc() const { return m_pDataSrc; }

  // Binds the source and builds header, fields and the table's own set-up,
  // once; without a source, or when the source refuses, the core stays
  // uninitialised (IsCoreInitialized) and reads nothing.
  void Initialize() override;
  BOOL IsCoreInitialized() const { return m_bCoreInitialized; }
  // Applies the preferences stored under the table name (else the
  // registered ones, after the source's AdjustDynPreference): widths and
  // the number format of integer and real columns. Item i is header
  // column i + 1.
  void ApplyPreference();
  // Sets the number of the source's own rows before and after the
  // records; the source's notes (CTBDataSrc::GetNotes) follow its own pre
  // rows, a row each, written across the header columns after every
  // redraw.
  void InsertPrePostRows(int nPre, int nPost);
  // The pre rows, the notes' included.
  int GetPreRowCount() const { return m_nPre; }
  // The notes of the last display pass, in their rows' order.
  const std::vector<CString>& GetNotes() const { return m_notes; }
  // Marks pre row nIndex (0 the first) as one that speaks to the user at
  // the screen only (what a click on a row does): prints, CSV and exports
  // leave it out. InsertPrePostRows forgets the marks.
  void SetScreenOnlyPreRow(int nIndex) { m_screenOnlyPre.insert(nIndex); }
  bool IsScreenOnlyRow(ROWCOL nRow) const {
    const ROWCOL nFirst = (ROWCOL)m_ColHdr.GetRowCount() + 1;
    return !m_screenOnlyPre.empty() && nRow >= nFirst && m_screenOnlyPre.count((int)(nRow - nFirst)) != 0;
  }
  int GetPostRowCount() const { return m_nPost; }
  // (top row, left column, bottom row, right column) of the pre / post
  // rows over the header columns; all 0 when there are none.
  void GetPreRecRange(ULONG& nTop, ULONG& nLeft, ULONG& nBottom, ULONG& nRight);
  void GetPostRecRange(ULONG& nTop, ULONG& nLeft, ULONG& nBottom, ULONG& nRight);
  void UpdateUnit();

  // The framework columns before the first header column.
  static constexpr int kColOffset = 1;
  static ROWCOL GridColOf(int nHeaderCol) { return (ROWCOL)(nHeaderCol + kColOffset); }

  CTBColHdr* GetColHdr() { return &m_ColHdr; }
  CTBRecHdr* GetRecHdr() { return &m_RecHdr; }
  CTBRecCtrl* GetRecCtrl() { return &m_RecCtrl; }
  CTBStyleCtrl* GetStyleCtrl() { return &m_StyleCtrl; }
  CTBVisibleCtrl* GetVisibleCtrl() { return &m_VisibleCtrl; }
  CTBSort* GetSort() { return &m_Sort; }
  CTBKeyCtrl* GetKeyCtrl() { return &m_KeyCtrl; }

  // Recorded grid settings of a result grid.
  int m_nCoreFlag = 1;
  int m_nGridParam[3] = {0, 0, 8};
  WORD m_wGridParam = 0;
  int m_nGridSetting = 1;

  // ---- Records --------------------------------------------------------
  int ReadRecords();
  int DisplayRecords();
  // Sorts the shown records again by the current sort keys (a pass over
  // every record; rows move by the grid's row permutation).
  BOOL SortRecords();
  int GetRecordCount() const { return (int)m_map.size(); }
  int GetHeaderRowCount() const { return m_ColHdr.GetRowCount(); }
  // First grid row of the records.
  ROWCOL GetFirstRecordRow() const { return (ROWCOL)(m_ColHdr.GetRowCount() + m_nPre + 1); }
  int GetRecRowCount() const { return m_RecHdr.GetRecRowCount(); }
  // Record number at displayed position p (0-based), and the position map.
  int GetRecordAt(int p) const { return p >= 0 && p < (int)m_map.size() ? m_map[(size_t)p] : 0; }
  int* GetRecNoMap() { return m_map.empty() ? nullptr : m_map.data(); }
  // Displayed position of a grid row inside the records (-1 outside), and
  // its record row (1..R).
  int PositionOfRow(ROWCOL nRow, int* pRecRow = nullptr) const;
  int PositionOfRecord(int nRec);
  // The field texts of a record, as the source writes them (through the
  // row cache); null when the record cannot be loaded.
  const std::vector<CString>* GetRecordTexts(int nRec);
  // Forgets the cached row texts; the next cell read asks the source again.
  void ClearRowCache() { ClearCache(); }
  // Passes and loads so far (tests and benchmarks).
  int GetDisplayPassCount() const { return m_nDisplayPasses; }
  size_t GetCachedRecordCount() const { return m_cacheOf.size(); }
  static constexpr size_t kRowCacheSize = 1024;

  // ---- Grid behaviour -------------------------------------------------
  void Redraw(UINT flags = GX_INVALIDATE, BOOL bCreateHint = TRUE) override;
  BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;
  BOOL OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) override;
  BOOL OnDeleteKey() override;
  // Copies the shown texts of the selection (hidden columns left out),
  // when the source's OnBeforeCopy allows it.
  BOOL Copy() override;
  CString GetCopyTextRange(const CGXRange& range) override;
  BOOL BuildOwnPrintTable(TBPrintTable& table) override;
  // The columns a print or an export shows: the header columns that are
  // neither hidden nor of width 0.
  std::vector<ROWCOL> GetOutputColumns();
  // Each row below the header rows that is not hidden (pre rows, records,
  // post rows), its shown texts in cols as views into one buffer (valid
  // during the call). Each record is loaded once for its rows, beside the
  // row cache: a numeric field the source gives as a number
  // (GetRecordNumber) is formatted from it by its column's style, composed
  // once, the other fields from their texts
  // (GetRecordTextsBesideNumbers); only a cell with a style of its own is
  // composed whole (through the row cache). Nothing but one record and one
  // row's texts is held, whatever the table's size.
  void ForEachOutputRow(const std::vector<ROWCOL>& cols,
                        const std::function<void(const std::vector<std::string_view>&)>& f);
  // One row as AppendOutputRows wrote it: its texts from nBegin, text i
  // ending at ends[i], the next one after the separator (if any); fromNumber[i]
  // when text i is a number's formatted text (digits, sign, point and
  // exponent only, whatever the style).
  struct OutputRow {
    size_t nBegin;
    const std::vector<size_t>& ends;
    const std::vector<char>& fromNumber;
  };
  // The same rows written straight into out, texts joined by sep ('\0':
  // none); f sees
  // each row once written and may rewrite or drain out from its nBegin.
  void AppendOutputRows(const std::vector<ROWCOL>& cols, std::string& out, char sep,
                        const std::function<void(std::string& out, const OutputRow& row)>& f);
  CString GetColumnTitleForOutput(ROWCOL nCol) override;
  // The typed value of a record cell for an export, from the source that
  // writes it: inside a record pass of the source (TBRecordPass) a numeric
  // field the source gives as a number comes as that number, as its
  // "%.15g" text reads (kNumber), every other field as its text, the
  // record loaded once for all its cells beside the row cache; elsewhere,
  // and for other rows, what GetCellDataRowCol gives.
  BOOL GetExportCellData(ROWCOL nRow, ROWCOL nCol, CGXCellData& data);

 private:
  friend class CTBColHdr;
  friend class CTBVisibleCtrl;
  class Source;

  // One record as an output pass writes it (ForEachOutputRow).
  struct OutputRecord {
    OutputRecord(CTBDataSrc* p, size_t nFields) : pSrc(p), numbers(nFields), texts(nFields) {}
    CTBDataSrc* pSrc;
    std::vector<double> numbers;  // by field - 1, where bNumber says
    std::vector<CString> texts;   // by field - 1; those of numbers empty
    int nRec = 0;
    bool bLoaded = false;
    // Fields no output column shows (by field - 1; empty: none): neither
    // their numbers nor their texts are asked for.
    std::vector<char> bUnshown, bLeave;
    void Load(int n, const std::vector<char>& bNumeric, std::vector<char>& bNumber);
    // Every field's text after all (a number its column cannot write).
    void TakeAllTexts(std::vector<char>& bNumber);
  };
  // The record GetExportCellData reads, kept for the pass it was read in.
  struct ExportRecord {
    OutputRecord rec{nullptr, 0};
    std::vector<char> bNumeric, bNumber;
    unsigned nPass = 0;
  };

  void DisplayPass();
  void LayOutRows();
  // The sort pass: typed keys of every record, a stable order, applied by
  // the grid's row permutation.
  void SortPass();
  void ClearCache();
  // The source's side of a row permutation: whole record blocks move.
  BOOL ApplyRowOrder(ROWCOL nFirst, const std::vector<ROWCOL>& order);
  // Shown header texts of a grid column, rows 1..H, joined by blanks.
  CString HeaderTextOf(ROWCOL nCol);
  BOOL IsPrePostRow(ROWCOL nRow) const;
  // A committed edit or a click on a pre or post cell: OnEvent code 1.
  void NotifyUserAction(ROWCOL nRow, ROWCOL nCol);
  // Grid row of the header/pre store and of the post store.
  ROWCOL GetFirstPostRow() const {
    return GetFirstRecordRow() + (ROWCOL)(m_map.size() * (size_t)m_RecHdr.GetRecRowCount());
  }

  int m_nTableIndex = 0;
  CTBDataSrc* m_pDataSrc = nullptr;
  BOOL m_bCoreInitialized = FALSE;
  CTBColHdr m_ColHdr{this};
  CTBRecHdr m_RecHdr;
  CTBRecCtrl m_RecCtrl{this};
  CTBStyleCtrl m_StyleCtrl;
  CTBVisibleCtrl m_VisibleCtrl{this};
  CTBSort m_Sort{this};
  CTBKeyCtrl m_KeyCtrl;
  int m_nPre = 0, m_nPost = 0;
  int m_nOwnPre = 0;              // the source's own pre rows (m_nPre less the notes)
  std::vector<CString> m_notes;   // the source's notes, after its own pre rows
  ROWCOL m_nNotesTop = 0;         // the first note row written (0: none)
  size_t m_nNotesDrawn = 0;       // the note rows written there
  // Writes the note rows; clears those written before (their texts and
  // coverings), before the rows are laid out anew.
  void DrawNotes();
  void ClearNotes();
  std::set<int> m_screenOnlyPre;  // pre rows (0-based) no output shows
  std::vector<int> m_map;         // position -> record number
  std::vector<int> m_posOfRec;    // record number -> position + 1 (built on demand)
  BOOL m_bInAfterRedraw = FALSE;
  BOOL m_bInPass = FALSE;
  int m_nDisplayPasses = 0;
  // Row-text cache: record number -> slot; slots reused in turn.
  struct CacheSlot {
    int nRec = 0;
    bool bLoaded = false;
    std::vector<CString> texts;
  };
  std::vector<CacheSlot> m_cache;
  std::unordered_map<int, size_t> m_cacheOf;
  size_t m_nNextSlot = 0;
  std::vector<CString> m_scratch;  // texts of the sort pass
  std::unique_ptr<Source> m_pSource;
  std::unique_ptr<ExportRecord> m_pExportRec;
};
