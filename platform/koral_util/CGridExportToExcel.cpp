#include "CGridExportToExcel.h"

#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "CGXCellSource.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "CTBGrid.h"
#include "DBFileIO.h"
#include "TBRecordPass.h"
#include "TBWorkbookCheck.h"
#include "afxui.h"

namespace {

constexpr ROWCOL kSheetRowMax = 1048576;

// The workbook library prints its failures to standard error as lines of
// its own ("[ERROR]...", "[WARNING]..."); the export says what failed in
// one line of its own instead. While the library packs the file, standard
// error goes to a temporary file; afterwards every other line written
// there meanwhile is passed on.
class LibraryMessages {
 public:
  LibraryMessages() {
    std::fflush(stderr);
    m_pCaught = std::tmpfile();
    m_nSaved = m_pCaught ? ::dup(STDERR_FILENO) : -1;
    if (m_nSaved < 0 || ::dup2(::fileno(m_pCaught), STDERR_FILENO) < 0) Restore();
  }
  ~LibraryMessages() { Restore(); }
  LibraryMessages(const LibraryMessages&) = delete;
  LibraryMessages& operator=(const LibraryMessages&) = delete;

 private:
  void Restore() {
    std::fflush(stderr);
    if (m_nSaved >= 0) {
      ::dup2(m_nSaved, STDERR_FILENO);
      ::close(m_nSaved);
      m_nSaved = -1;
      std::rewind(m_pCaught);
      char line[4096];
      while (std::fgets(line, sizeof line, m_pCaught))
        if (std::strncmp(line, "[ERROR]", 7) != 0 && std::strncmp(line, "[WARNING]", 9) != 0) std::fputs(line, stderr);
      std::fflush(stderr);
    }
    if (m_pCaught) std::fclose(m_pCaught);
    m_pCaught = nullptr;
  }
  std::FILE* m_pCaught = nullptr;
  int m_nSaved = -1;
};

// Why a workbook cannot be written at the path; empty when it can. The
// library opens the file only when the workbook closes, and then prints
// lines of its own to standard error: a place that cannot take the file is
// refused before the library is asked.
std::string PlaceProblem(const std::string& strPath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory(strPath, ec)) return "is a folder";
  const std::string folder = fs::path(strPath).parent_path().empty() ? "." : fs::path(strPath).parent_path().string();
  const fs::file_status st = fs::status(folder, ec);
  if (!fs::exists(st)) return "the folder " + folder + " does not exist";
  if (!fs::is_directory(st)) return folder + " is not a folder";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "the folder " + folder + " cannot be written to";
  return {};
}
constexpr size_t kSheetNameMax = 31;
// Column widths in characters of a digit's width: a cell's margins take
// about one more, bold titles a tenth more; a spreadsheet takes at most 255.
constexpr double kCellMargin = 1.0;
constexpr double kBoldWidth = 1.1;
constexpr double kMinWidth = 2.0;
constexpr double kMaxWidth = 255.0;

// The workbook exports write into, and what it already holds.
struct Workbook {
  lxw_workbook* pBook = nullptr;
  std::string path;
  DBFileReplacement file;  // written beside the path, renamed over it once whole
  std::set<std::string> names;  // sheet names, folded to lower case
  std::map<std::tuple<int, int, bool>, lxw_format*> numberFormats;
  lxw_format* pTitle = nullptr;

  bool Open(const std::string& strPath, std::string& error) {
    if (std::string why = PlaceProblem(strPath); !why.empty()) {
      error = strPath + ": " + why;
      return false;
    }
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    const std::string why = file.Begin(strPath);
    if (!why.empty()) {
      error = strPath + ": " + why;
      return false;
    }
    pBook = workbook_new_opt(file.TempPath().c_str(), &options);
    if (!pBook) {
      file.Abort();
      error = strPath + ": cannot start the workbook";
      return false;
    }
    path = strPath;
    pTitle = workbook_add_format(pBook);
    format_set_bold(pTitle);
    format_set_align(pTitle, LXW_ALIGN_CENTER);
    format_set_align(pTitle, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(pTitle);
    format_set_border(pTitle, LXW_BORDER_THIN);
    return true;
  }
  // Writes the workbook and puts it in place of the file at the path; with
  // bKeep false the file stays as it was.
  bool Close(std::string& error, bool bKeep = true) {
    if (!pBook) return false;
    lxw_error err;
    {
      const LibraryMessages quiet;
      err = workbook_close(pBook);
    }
    pBook = nullptr;
    names.clear();
    numberFormats.clear();
    pTitle = nullptr;
    if (err != LXW_NO_ERROR || !bKeep) {
      file.Abort();
      if (err != LXW_NO_ERROR) error = path + ": the workbook could not be written (" + lxw_strerror(err) + ")";
      return err == LXW_NO_ERROR;
    }
    // The library reports success for parts it could not write whole.
    struct stat st;
    if (::stat(file.TempPath().c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      if (const std::string cut = TBCheckWrittenWorkbook(file.TempPath()); !cut.empty()) {
        file.Abort();
        error = path + ": the workbook could not be written whole (" + cut + "; is the disk full?)";
        return false;
      }
    }
    const std::string why = file.Commit();
    if (!why.empty()) {
      error = path + ": " + why;
      return false;
    }
    return true;
  }

  // The cell format of a notation (grid format code) with its decimals;
  // null for a column shown as stored. bUnsigned gives the format a section
  // for negative values that shows them without their sign: the format of
  // a negative value that rounds to zero at those decimals, so that the
  // cell keeps the value and shows it as the grid does.
  lxw_format* NumberFormat(int nFormat, int nPlaces, bool bUnsigned = false) {
    if (nFormat != GX_FMT_FIXED && nFormat != GX_FMT_SCIENTIFIC && nFormat != GX_FMT_GEN) return nullptr;
    if (nFormat == GX_FMT_GEN) nPlaces = 0;
    bUnsigned = bUnsigned && nFormat == GX_FMT_FIXED;
    auto key = std::make_tuple(nFormat, nPlaces, bUnsigned);
    auto it = numberFormats.find(key);
    if (it != numberFormats.end()) return it->second;
    std::string code;
    if (nFormat == GX_FMT_GEN) {
      code = "General";
    } else {
      code = "0";
      if (nPlaces > 0) code += "." + std::string((size_t)nPlaces, '0');
      if (nFormat == GX_FMT_SCIENTIFIC) code += "E+00";
      if (bUnsigned) code += ";" + code;
    }
    lxw_format* p = workbook_add_format(pBook);
    format_set_num_format(p, code.c_str());
    numberFormats.emplace(key, p);
    return p;
  }

  // The name with " (k)" appended until no sheet of the workbook has it.
  std::string UniqueName(const std::string& base) {
    auto folded = [](std::string s) {
      for (char& ch : s) ch = (char)std::tolower((unsigned char)ch);
      return s;
    };
    std::string name = base;
    for (int k = 2; names.count(folded(name)); ++k) {
      const std::string suffix = " (" + std::to_string(k) + ")";
      name = CutToChars(base, kSheetNameMax - suffix.size()) + suffix;
    }
    names.insert(folded(name));
    return name;
  }

  // The first n characters of a UTF-8 text.
  static std::string CutToChars(const std::string& s, size_t n) {
    size_t chars = 0, i = 0;
    for (; i < s.size(); ++i) {
      if (((unsigned char)s[i] & 0xC0) != 0x80) {
        if (chars == n) break;
        ++chars;
      }
    }
    return s.substr(0, i);
  }
};

Workbook g_open;           // the workbook kept open across exports
std::string g_outputPath;  // the file a single export writes
std::string g_lastError;
int g_lastSheets = 0;
ROWCOL g_rowLimit = kSheetRowMax;

// A number written fully in the text (surrounding blanks allowed).
bool ParseNumber(std::string_view s, double& v) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.empty()) return false;
  if (s.front() == '+') s.remove_prefix(1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

// A merged block of cells, in the grid's rows and the sheet's columns.
struct Merge {
  ROWCOL r1, r2;
  lxw_col_t c1, c2;
};

struct Column {
  ROWCOL nGridCol = 0;
  lxw_format* pFormat = nullptr;
  lxw_format* pZeroFormat = nullptr;  // a negative value that shows as zero
  int nFormat = 0, nPlaces = 0;  // the notation numbers are shown in
  double dWidth = 0;        // widest text on the sheet being written, in characters
  bool bChoice = false;     // shows a text of its choice list
  CGXGridCore::TextColumn text;  // its style for the texts, composed once
  size_t nNumbers = 0;      // record cells written as numbers
  size_t nTexts = 0;        // record cells written as texts
};

// The rows and columns of a grid that go out, and how.
class SheetWriter {
 public:
  SheetWriter(CTBGrid* pGrid, Workbook& book) : m_pGrid(pGrid), m_book(book) {}

  void Plan() {
    m_pCore = dynamic_cast<CTBCore*>(m_pGrid);
    const ROWCOL nRows = m_pGrid->GetRowCount();
    const ROWCOL nCols = m_pGrid->GetColCount();
    ROWCOL nFirstCol = 1;
    ROWCOL nFirstData = 1;
    if (m_pCore) {
      nFirstCol = CTBCore::kColOffset + 1;
      nFirstData = (ROWCOL)m_pCore->GetHeaderRowCount() + 1;
      for (ROWCOL r = 1; r < nFirstData && r <= nRows; ++r)
        if (!m_pGrid->IsRowHidden(r)) m_headers.push_back(r);
      m_nRecFirst = m_pCore->GetFirstRecordRow();
      m_nRecLast = m_nRecFirst + (ROWCOL)m_pCore->GetRecordCount() * (ROWCOL)m_pCore->GetRecRowCount() - 1;
    } else {
      m_headers.push_back(0);
      m_nRecFirst = 1;
      m_nRecLast = nRows;
    }
    for (ROWCOL c = nFirstCol; c <= nCols; ++c) {
      if (m_pGrid->IsColHidden(c) || m_pGrid->GetColWidth(c) <= 0) continue;
      Column col;
      col.nGridCol = c;
      const ROWCOL nStyleRow = nFirstData <= nRows ? nFirstData : 0;
      const CGXStyle& st = m_pGrid->LookupStyleRowCol(nStyleRow, c);
      col.pFormat = m_book.NumberFormat(st.GetFormat(), st.GetPlaces());
      col.nFormat = st.GetFormat();
      col.nPlaces = st.GetPlaces();
      if (col.nFormat == GX_FMT_FIXED) col.pZeroFormat = m_book.NumberFormat(col.nFormat, col.nPlaces, true);
      col.bChoice = st.GetIncludeChoiceList() && st.GetControl() != GX_IDS_CTRL_EDIT;
      m_cols.push_back(col);
    }
    std::vector<ROWCOL> gridCols;
    for (const Column& col : m_cols) gridCols.push_back(col.nGridCol);
    std::vector<CGXGridCore::TextColumn> texts;
    m_pGrid->PrepareTextColumns(gridCols, texts);
    for (size_t i = 0; i < m_cols.size(); ++i) m_cols[i].text = std::move(texts[i]);
    for (ROWCOL r = nFirstData; r <= nRows; ++r)
      if (!m_pGrid->IsRowHidden(r) && !(m_pCore && m_pCore->IsScreenOnlyRow(r))) m_data.push_back(r);
    // The empty append row of a model table.
    if (!m_pCore && !m_data.empty() && m_data.back() == nRows && RowIsEmpty(nRows)) m_data.pop_back();
    if (!m_pCore) m_nRecLast = m_data.empty() ? 0 : m_data.back();
    PlanMerges();
  }

  // Writes the sheets; the number written, 0 on failure.
  int Write(const std::string& baseName, BOOL bChart, std::string& error) {
    const ROWCOL nLimit = std::max<ROWCOL>(g_rowLimit, (ROWCOL)m_headers.size() + 1);
    const size_t nPerSheet = (size_t)(nLimit - (ROWCOL)m_headers.size());
    size_t nDone = 0;
    int nSheets = 0;
    // A table's source may hold what its records read while they go out.
    const TBRecordPass pass(m_pCore ? m_pCore->GetDataSrc() : nullptr);
    do {
      const size_t nTake = std::min(nPerSheet, m_data.size() - nDone);
      const std::string name = m_book.UniqueName(baseName);
      lxw_worksheet* ws;
      {
        // A sheet's temporary file that cannot be made is told below.
        const LibraryMessages quiet;
        ws = workbook_add_worksheet(m_book.pBook, name.c_str());
      }
      if (!ws) {
        error = m_book.path + ": cannot add the sheet \"" + name + "\"";
        return 0;
      }
      WriteSheet(ws, nDone, nTake);
      if (bChart && nSheets == 0) AddChart(ws, name, nTake);
      nDone += nTake;
      ++nSheets;
    } while (nDone < m_data.size());
    return nSheets;
  }

 private:
  bool RowIsEmpty(ROWCOL r) {
    for (const Column& col : m_cols)
      if (!m_pGrid->GetValueRowCol(r, col.nGridCol).IsEmpty()) return false;
    return true;
  }

  // Covered cells whose first cell goes out, clipped to the exported
  // columns.
  void PlanMerges() {
    for (const CGXRange& rg : m_pGrid->GetCoveredRanges()) {
      lxw_col_t c1 = 0, c2 = 0;
      bool bAny = false, bFirst = false;
      for (size_t i = 0; i < m_cols.size(); ++i) {
        const ROWCOL c = m_cols[i].nGridCol;
        if (c < rg.left || c > rg.right) continue;
        if (!bAny) {
          c1 = (lxw_col_t)i;
          bFirst = c == rg.left;
        }
        c2 = (lxw_col_t)i;
        bAny = true;
      }
      // A header title whose first column is hidden goes out in the first
      // of its columns shown, as the print shows it.
      const bool bHeader = std::find(m_headers.begin(), m_headers.end(), rg.top) != m_headers.end();
      if (!bAny || (!bFirst && !bHeader)) continue;
      const ROWCOL nFirstOut = m_cols[c1].nGridCol;
      if (!bFirst) m_titleFrom[Key(rg.top, nFirstOut)] = rg.left;
      m_merges.push_back({rg.top, rg.bottom, c1, c2});
      if (c2 > c1) m_wideStarts.insert(Key(rg.top, nFirstOut));
      for (ROWCOL r = rg.top; r <= rg.bottom; ++r)
        for (ROWCOL c = rg.left; c <= rg.right; ++c)
          if (r != rg.top || c != nFirstOut) m_covered.insert(Key(r, c));
    }
  }
  static uint64_t Key(ROWCOL r, ROWCOL c) { return ((uint64_t)r << 32) | (uint64_t)c; }

  void WriteSheet(lxw_worksheet* ws, size_t nFrom, size_t nTake) {
    for (Column& col : m_cols) col.dWidth = 0;
    // Sheet rows of the grid rows on this sheet, for the merges.
    std::vector<ROWCOL> rows;
    rows.reserve(m_headers.size() + nTake);
    rows.insert(rows.end(), m_headers.begin(), m_headers.end());
    rows.insert(rows.end(), m_data.begin() + (ptrdiff_t)nFrom, m_data.begin() + (ptrdiff_t)(nFrom + nTake));
    const bool bMerges = !m_merges.empty();
    for (size_t i = 0; i < rows.size(); ++i) {
      const ROWCOL r = rows[i];
      const lxw_row_t sr = (lxw_row_t)i;
      const bool bHeader = i < m_headers.size();
      if (bMerges) StartMerges(ws, rows, i);
      const bool bRecord = r >= m_nRecFirst && r <= m_nRecLast && !bHeader;
      for (size_t k = 0; k < m_cols.size(); ++k) {
        Column& col = m_cols[k];
        if (bMerges && m_covered.count(Key(r, col.nGridCol))) continue;
        // A text merged over several columns takes their room together.
        const bool bWide = bMerges && m_wideStarts.count(Key(r, col.nGridCol));
        const double chars = WriteCell(ws, sr, (lxw_col_t)k, r, col, bHeader, bRecord);
        if (!bWide) col.dWidth = std::max(col.dWidth, bHeader ? chars * kBoldWidth : chars);
      }
    }
    // Each column as wide as the widest text it shows, so that no number
    // turns into "###"; the widths go into the sheet when it is assembled,
    // after its rows.
    for (size_t i = 0; i < m_cols.size(); ++i) {
      const double chars = std::min(kMaxWidth, std::max(kMinWidth, m_cols[i].dWidth + kCellMargin));
      worksheet_set_column(ws, (lxw_col_t)i, (lxw_col_t)i, chars, nullptr);
    }
  }

  // Merges beginning in sheet row i; a block cut by the end of the sheet
  // ends there. The first cell's value is written after the merge.
  void StartMerges(lxw_worksheet* ws, const std::vector<ROWCOL>& rows, size_t i) {
    for (const Merge& m : m_merges) {
      if (m.r1 != rows[i]) continue;
      size_t j = i;
      while (j + 1 < rows.size() && rows[j + 1] <= m.r2) ++j;
      if (j == i && m.c1 == m.c2) continue;
      worksheet_merge_range(ws, (lxw_row_t)i, m.c1, (lxw_row_t)j, m.c2, "", nullptr);
    }
  }

  // Writes one cell; returns the width of the text a spreadsheet shows for
  // it, in characters.
  double WriteCell(lxw_worksheet* ws, lxw_row_t sr, lxw_col_t sc, ROWCOL r, Column& col, bool bHeader,
                   bool bRecord) {
    if (bHeader) {
      const auto from = m_titleFrom.find(Key(r, col.nGridCol));
      CString text = m_pGrid->GetDisplayTextRowCol(r, from != m_titleFrom.end() ? from->second : col.nGridCol);
      worksheet_write_string(ws, sr, sc, text.GetString(), m_book.pTitle);
      return TextWidth(text.str());
    }
    // A table's record cells come from its source: numbers as numbers, not
    // their texts parsed back (a choice column shows its texts).
    CGXCellData data;
    const bool bFromSource = bRecord && m_pCore && !col.bChoice;
    if (!(bFromSource ? m_pCore->GetExportCellData(r, col.nGridCol, data)
                      : m_pGrid->GetCellDataRowCol(r, col.nGridCol, data)))
      return 0;
    double v = 0;
    switch (data.nKind) {
      case CGXCellData::kNumber:
        worksheet_write_number(ws, sr, sc, data.dValue == 0 ? 0.0 : data.dValue, FormatOf(data.dValue, col));
        if (bRecord) ++col.nNumbers;
        return NumberWidthOver(data.dValue, col);
      case CGXCellData::kCheck:
        worksheet_write_number(ws, sr, sc, data.bChecked ? 1 : 0, nullptr);
        return 1;
      case CGXCellData::kText:
        if (data.text.empty()) return 0;
        if (!col.bChoice && data.bNumeric && ParseNumber(data.text, v)) {
          worksheet_write_number(ws, sr, sc, v == 0 ? 0.0 : v, FormatOf(v, col));
          if (bRecord) ++col.nNumbers;
          return NumberWidthOver(v, col);
        }
        if (col.bChoice) {
          m_text.clear();
          m_pGrid->AppendDisplayText(r, col.text, m_text);
        } else {
          m_text.assign(data.text);
        }
        worksheet_write_string(ws, sr, sc, m_text.c_str(), nullptr);
        if (bRecord) ++col.nTexts;
        return TextWidth(m_text);
      default:
        return 0;
    }
  }

  // Characters of a text (UTF-8), its widest line when it has several.
  static double TextWidth(std::string_view text) {
    size_t widest = 0, chars = 0;
    for (unsigned char ch : text) {
      if (ch == '\n') {
        chars = 0;
      } else if ((ch & 0xC0) != 0x80) {
        widest = std::max(widest, ++chars);
      }
    }
    return (double)widest;
  }

  // The number format of a cell: the cell keeps the value the results hold
  // (a zero written unsigned), and a negative one that the column's decimals
  // show as zero gets the format whose negative section has no sign, so
  // that the workbook shows it as the grid does.
  static lxw_format* FormatOf(double v, const Column& col) {
    return col.pZeroFormat && std::signbit(v) && v != 0 && GXShowsZero(v, col.nFormat, col.nPlaces) ? col.pZeroFormat
                                                                                                  : col.pFormat;
  }

  // Characters of a number as the column's number format shows it: its
  // decimals in fixed or scientific notation; the general format shows at
  // most 11 characters, rounding the rest away.
  // NumberWidth where it may widen the column: 0 when a bound of it from
  // the number's magnitude does not pass the column's widest text so far
  // (the rows of a table rarely do), saving the number's text.
  static double NumberWidthOver(double v, const Column& col) {
    if (col.pFormat && col.nFormat != GX_FMT_GEN && std::fabs(v) < 1e15) {
      // The integer part rounds up at most to the next integer; a sign, the
      // point and the decimals; "E+00" (a fourth character for an exponent
      // past 99) in exponent notation.
      const int nPlaces = std::clamp(col.nPlaces, 0, 30);
      int n = 1 + (nPlaces > 0 ? nPlaces + 1 : 0) + (std::signbit(v) ? 1 : 0);
      if (col.nFormat == GX_FMT_SCIENTIFIC) {
        n += 5;
      } else {
        for (unsigned long long i = (unsigned long long)std::fabs(v) + 1; i >= 10; i /= 10) ++n;
      }
      if (n <= col.dWidth) return 0;
    }
    return NumberWidth(v, col);
  }

  static double NumberWidth(double v, const Column& col) {
    // std::to_chars writes the texts of "%.*f", "%.*e" and "%.10g" (the
    // same lengths as "%.*E" and "%.10G"), several times faster than
    // snprintf; a text longer than the buffer counts as its width.
    char buf[64];
    const int nPlaces = std::clamp(col.nPlaces, 0, 30);
    std::to_chars_result r;
    if (col.pFormat && col.nFormat == GX_FMT_FIXED)
      r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, nPlaces);
    else if (col.pFormat && col.nFormat == GX_FMT_SCIENTIFIC)
      r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, nPlaces);
    else
      r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10);
    const int n = r.ec == std::errc() ? (int)(r.ptr - buf) : (int)sizeof buf - 1;
    return (double)(col.pFormat && (col.nFormat == GX_FMT_FIXED || col.nFormat == GX_FMT_SCIENTIFIC) ? n : std::min(n, 11));
  }

  // A line chart over the columns whose record cells are all numbers;
  // the first column of texts gives the categories.
  void AddChart(lxw_worksheet* ws, const std::string& sheet, size_t nTake) {
    // Sheet rows of the records on this sheet.
    lxw_row_t first = 0, last = 0;
    bool bAny = false;
    for (size_t i = 0; i < nTake; ++i) {
      const ROWCOL r = m_data[i];
      if (r < m_nRecFirst || r > m_nRecLast) continue;
      const lxw_row_t sr = (lxw_row_t)(m_headers.size() + i);
      if (!bAny) first = sr;
      last = sr;
      bAny = true;
    }
    if (!bAny) return;
    int nCategory = -1;
    std::vector<size_t> series;
    for (size_t k = 0; k < m_cols.size(); ++k) {
      if (m_cols[k].nNumbers > 0 && m_cols[k].nTexts == 0)
        series.push_back(k);
      else if (nCategory < 0 && m_cols[k].nTexts > 0)
        nCategory = (int)k;
    }
    if (series.empty()) return;
    lxw_chart* chart = workbook_add_chart(m_book.pBook, LXW_CHART_LINE);
    if (!chart) return;
    for (size_t k : series) {
      lxw_chart_series* s = chart_add_series(chart, nullptr, nullptr);
      chart_series_set_values(s, sheet.c_str(), first, (lxw_col_t)k, last, (lxw_col_t)k);
      if (nCategory >= 0)
        chart_series_set_categories(s, sheet.c_str(), first, (lxw_col_t)nCategory, last, (lxw_col_t)nCategory);
      if (!m_headers.empty())
        chart_series_set_name_range(s, sheet.c_str(), (lxw_row_t)(m_headers.size() - 1), (lxw_col_t)k);
    }
    worksheet_insert_chart(ws, 0, (lxw_col_t)(m_cols.size() + 1), chart);
  }

  CTBGrid* m_pGrid;
  Workbook& m_book;
  CTBCore* m_pCore = nullptr;
  std::vector<ROWCOL> m_headers;  // grid rows of the title rows
  std::vector<ROWCOL> m_data;     // grid rows after them, in order
  ROWCOL m_nRecFirst = 0, m_nRecLast = 0;
  std::vector<Column> m_cols;
  std::vector<Merge> m_merges;
  std::set<uint64_t> m_covered;  // covered cells other than a block's first
  std::map<uint64_t, ROWCOL> m_titleFrom;  // a title's first cell shown -> its hidden first column
  std::set<uint64_t> m_wideStarts;  // first cells of blocks over several sheet columns
  std::string m_text;
};

void ShowFailure(const std::string& error) {
  CString msg;
  msg.Format(CMsgDll::pfuncLoadStr("IDS_TB_EXCEL_EXPORT_FAILED", 0), error.c_str());
  AfxMessageBox(msg);
}

}  // namespace

BOOL CGridExportToExcel::ExportExcel(CTBGrid* pGrid, LPCSTR lpszCaption) { return Export(pGrid, lpszCaption, FALSE); }

BOOL CGridExportToExcel::ExportExcelGraph(CTBGrid* pGrid, LPCSTR lpszCaption) {
  return Export(pGrid, lpszCaption, TRUE);
}

BOOL CGridExportToExcel::Export(CTBGrid* pGrid, LPCSTR lpszCaption, BOOL bChart) {
  g_lastSheets = 0;
  g_lastError.clear();
  if (!pGrid) return FALSE;
  const bool bShared = g_open.pBook != nullptr;
  if (!bShared && g_outputPath.empty()) {
    g_lastError = "no file chosen";
    AfxMessageBox(CMsgDll::pfuncLoadStr("IDS_TB_EXCEL_NO_FILE", 0));
    return FALSE;
  }
  Workbook single;
  Workbook& book = bShared ? g_open : single;
  if (!bShared && !single.Open(g_outputPath, g_lastError)) {
    ShowFailure(g_lastError);
    return FALSE;
  }
  SheetWriter writer(pGrid, book);
  writer.Plan();
  const int nSheets = writer.Write(SheetNameOf(lpszCaption).str(), bChart, g_lastError);
  if (!bShared && !single.Close(g_lastError, nSheets > 0)) {
    ShowFailure(g_lastError);
    return FALSE;
  }
  if (nSheets == 0) {
    ShowFailure(g_lastError);
    return FALSE;
  }
  g_lastSheets = nSheets;
  return TRUE;
}

void CGridExportToExcel::SetOutputPath(LPCSTR lpszPath) { g_outputPath = lpszPath ? lpszPath : ""; }
CString CGridExportToExcel::GetOutputPath() { return CString(g_outputPath.c_str()); }

BOOL CGridExportToExcel::OpenWorkbook(LPCSTR lpszPath) {
  if (g_open.pBook) CloseWorkbook();
  g_lastError.clear();
  if (!lpszPath || !*lpszPath) return FALSE;
  return g_open.Open(lpszPath, g_lastError) ? TRUE : FALSE;
}

BOOL CGridExportToExcel::CloseWorkbook() {
  if (!g_open.pBook) return FALSE;
  g_lastError.clear();
  return g_open.Close(g_lastError) ? TRUE : FALSE;
}

void CGridExportToExcel::DiscardWorkbook() {
  std::string ignored;
  g_open.Close(ignored, false);
}

BOOL CGridExportToExcel::IsWorkbookOpen() { return g_open.pBook ? TRUE : FALSE; }
int CGridExportToExcel::GetLastSheetCount() { return g_lastSheets; }
CString CGridExportToExcel::GetLastError() { return CString(g_lastError.c_str()); }

CString CGridExportToExcel::SheetNameOf(LPCSTR lpszCaption) {
  std::string name;
  for (const char* p = lpszCaption ? lpszCaption : ""; *p; ++p)
    if (std::string_view("[]:*?/\\").find(*p) == std::string_view::npos) name += *p;
  name = Workbook::CutToChars(name, kSheetNameMax);
  // A sheet name may neither begin nor end with an apostrophe.
  while (!name.empty() && name.front() == '\'') name.erase(0, 1);
  while (!name.empty() && name.back() == '\'') name.pop_back();
  if (name.empty()) name = "Sheet1";
  return CString(name.c_str());
}

void CGridExportToExcel::SetRowLimit(ROWCOL nRows) { g_rowLimit = nRows ? std::min(nRows, kSheetRowMax) : kSheetRowMax; }
ROWCOL CGridExportToExcel::GetRowLimit() { return g_rowLimit; }
