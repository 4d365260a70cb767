// CTBPostSumBlock: a block of summation rows written into the rows a result
// table keeps after its records (CTBCore::InsertPrePostRows): a covered
// title row (yellow on blue), heading cells taking their titles from the
// table's own header, and rows of sums (a row may be hidden). The rows are grid cells, not
// records: they take no part in sorting and the table writes them again
// after every redraw (AfterRedrawTable).
//
// A table keeps one block object for its life, gives the core its post
// rows through it when the record count is set, and writes the block after
// each redraw:
//
//   void AfterSetRecCount() { m_block.SetPostRows(m_pCore, L + 2); }
//   if (CTBPostSumBlock::Writer w{m_block, m_pCore}) {
//     w.SetTextColor(0, L + 1, RGB(0, 0, 255));
//     w.Title(0, "IDS_...");
//     w.SetRowHeight(1, 32);
//     w.HeaderTitles(1, 1, 1, 2, 5);      // header row 1, columns 2..5
//     for (j ...) { w.Text(2 + j, 1, name); w.Number(2 + j, 2, fx); ... }
//   }
//
// Block rows and columns are offsets: row 0 is the first post row, column 0
// the grid column of header column 1 (GetPostRecRange's first row and
// column). The writer lifts the grid's read-only lock for its life and puts
// back what it found. What a block put into the grid (cell styles, covered
// cells, row heights) belongs to grid rows: when the record count changes
// the post rows move, and the old look (or a hidden row) would stay on rows
// that now show records (and travel with them when they are sorted). SetPostRows removes
// it before the rows are laid out; the writer removes it again before
// writing.
#pragma once

#include <vector>

#include "CGXRange.h"
#include "CString.h"
#include "gxtypes.h"

class CTBCore;

class CTBPostSumBlock {
 public:
  class Writer {
   public:
    // Opens the post rows of the core; false (nothing to write) when the
    // core has no post rows.
    Writer(CTBPostSumBlock& block, CTBCore* pCore);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    explicit operator bool() const { return m_bOpen; }

    // Grid row and column of a block offset.
    ROWCOL Row(int nRow) const { return m_nTop + (ROWCOL)nRow; }
    ROWCOL Col(int nCol) const { return m_nLeft + (ROWCOL)nCol; }
    // The block's size: post rows, and columns from the first to the last
    // header column (offsets 0 .. GetColCount() - 1).
    int GetRowCount() const { return (int)(m_nBottom - m_nTop + 1); }
    int GetColCount() const { return (int)(m_nRight - m_nLeft + 1); }

    // Text colour of block rows nFirst..nLast over every header column.
    void SetTextColor(int nFirst, int nLast, COLORREF color);
    // The title: the row's cells covered into one, centred, showing the
    // text of the message key in text colour on the interior colour
    // (default yellow on blue).
    void Title(int nRow, LPCSTR pszKey, COLORREF text = RGB(255, 255, 0), COLORREF interior = RGB(0, 0, 255));
    // Covers the cells of the block range into one.
    void Cover(int nRow1, int nCol1, int nRow2, int nCol2);
    void SetRowHeight(int nRow, int nHeight);
    // Hides a block row (shown again when the block is forgotten).
    void HideRow(int nRow);
    // Header titles as shown ("Title (unit)") of header row nHdrRow,
    // columns nHdrFirst..nHdrLast, into block row nRow from column nCol on.
    void HeaderTitles(int nRow, int nCol, int nHdrRow, int nHdrFirst, int nHdrLast);
    // A heading of two block rows (nRow, nRow + 1) from block column nCol
    // on: the header-row-1 title of header column nHdrLead over both rows,
    // then for each of nPairs pairs of header columns from nHdrFirst its
    // header-row-1 title over the pair, and the pairs' header-row-2 titles
    // under them.
    void PairHeading(int nRow, int nCol, int nHdrLead, int nHdrFirst, int nPairs);
    void Text(int nRow, int nCol, const CString& text);
    // A numeric value ("%.13g"), shown in the column's number format.
    void Number(int nRow, int nCol, double d);

   private:
    bool InBlock(int nRow, int nCol) const;
    CTBPostSumBlock& m_block;
    CTBCore* m_pCore;
    bool m_bOpen = false;
    BOOL m_bOldReadOnly = TRUE;
    ULONG m_nTop = 0, m_nLeft = 0, m_nBottom = 0, m_nRight = 0;
  };

  // Removes what the last block put into the grid, then sets the core's
  // rows after the records (none before them). For AfterSetRecCount.
  void SetPostRows(CTBCore* pCore, int nRows);
  // Removes what the last block put into the grid (see above).
  void Forget(CTBCore* pCore);

 private:
  friend class Writer;
  // What the last block styled: its rows, its coverings, its heights.
  ROWCOL m_nTop = 0, m_nBottom = 0;
  std::vector<CGXRange> m_covered;
  std::vector<ROWCOL> m_heights;
  std::vector<ROWCOL> m_hidden;
};
