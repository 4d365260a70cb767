#include "HostTables.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "CClassMemb.h"
#include "CClassPrel.h"
#include "CDBDoc.h"
#include "CFrameWnd.h"
#include "CGXGridWnd.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostResults.h"
#include "CModelFile.h"
#include "framework/CMyGXTabWnd.h"
#include "framework/CTBPostDS.h"
#include "views/CTBPostView.h"
#include "views/CTBPreView.h"
#include "views/CTBPropView.h"
#include "CTBCore.h"
#include "CTBPrintPreview.h"
#include "DBFileIO.h"
#include "DB_CDataBase.h"
#include "module/ZYN_tbdll.h"
#include "HostTrace.h"
#include "HostUIDriver.h"
#include "I_ModelBase.h"

namespace ZynHost {

namespace {

const char* const kProgram = "zyn-tb";

// Characters shown, counting each UTF-8 sequence once.
size_t DisplayWidth(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

struct Sheet {
  std::string label;  // empty for a single table
  TBPrintTable table;
  // A result grid's header rows, one text per column (a covered title in
  // the first cell of its span); when empty the columns' titles are the
  // header line.
  std::vector<std::vector<std::string>> headerRows;
};

std::vector<std::vector<std::string>> HeaderLines(const Sheet& sheet) {
  if (!sheet.headerRows.empty()) return sheet.headerRows;
  std::vector<std::string> titles;
  for (const auto& col : sheet.table.columns) titles.push_back(col.strTitle.str());
  return {titles};
}

void PrintCsv(const Sheet& sheet, std::ostream& out) {
  for (const auto& line : HeaderLines(sheet)) {
    for (size_t c = 0; c < line.size(); ++c) out << (c ? "," : "") << CsvField(line[c]);
    out << "\r\n";
  }
  for (const auto& row : sheet.table.rows) {
    for (size_t c = 0; c < row.size(); ++c) out << (c ? "," : "") << CsvField(row[c].str());
    out << "\r\n";
  }
}

// One line of fields, quoted where needed, ended "\r\n".
void AppendCsvLine(std::string& buf, const std::vector<std::string_view>& texts) {
  for (size_t c = 0; c < texts.size(); ++c) {
    if (c) buf += ',';
    AppendCsvField(buf, texts[c]);
  }
  buf += "\r\n";
}

void PrintText(const Sheet& sheet, std::ostream& out) {
  const auto& cols = sheet.table.columns;
  if (cols.empty()) {
    out << "(no columns)\n";
    return;
  }
  const auto headers = HeaderLines(sheet);
  std::vector<size_t> widths(cols.size());
  for (const auto& line : headers)
    for (size_t c = 0; c < line.size() && c < widths.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(line[c]));
  for (const auto& row : sheet.table.rows)
    for (size_t c = 0; c < row.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], DisplayWidth(row[c].str()));
  auto line = [&](auto textOf, auto rightOf) {
    std::string s;
    for (size_t c = 0; c < cols.size(); ++c) {
      std::string text = textOf(c);
      std::string pad(widths[c] - std::min(widths[c], DisplayWidth(text)), ' ');
      if (c) s += "  ";
      s += rightOf(c) ? pad + text : text + pad;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    out << s << "\n";
  };
  for (const auto& header : headers)
    line([&](size_t c) { return c < header.size() ? header[c] : std::string(); }, [](size_t) { return false; });
  line([&](size_t c) { return std::string(widths[c], '-'); }, [](size_t) { return false; });
  for (const auto& row : sheet.table.rows)
    line([&](size_t c) { return c < row.size() ? row[c].str() : std::string(); },
         [&](size_t c) { return cols[c].bRightAlign != FALSE; });
}

// The header rows of a result grid over the columns its print table shows.
std::vector<std::vector<std::string>> CoreHeaderRows(CTBCore* pCore) {
  const std::vector<ROWCOL> cols = pCore->GetOutputColumns();
  std::vector<std::vector<std::string>> rows;
  for (ROWCOL r = 1; r <= (ROWCOL)pCore->GetHeaderRowCount(); ++r) {
    std::vector<std::string> row;
    for (ROWCOL c : cols) {
      CGXRange covered;
      const bool bInside = pCore->GetCoveredCellsRowCol(r, c, covered) != nullptr;
      // A covered title goes out in the first of its columns shown, also
      // when its own first column is hidden, as the print shows it.
      const auto first = std::find_if(cols.begin(), cols.end(),
                                      [&](ROWCOL k) { return bInside && k >= covered.left && k <= covered.right; });
      const bool bFirst = !bInside || (covered.top == r && first != cols.end() && *first == c);
      row.push_back(bFirst ? pCore->GetDisplayTextRowCol(r, bInside ? covered.left : c).str() : std::string());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The worksheets of the view in tab order with their tab names, or its
// single grid (no name).
std::vector<std::pair<std::string, CGXGridWnd*>> CollectGrids(CTBView* pView) {
  std::vector<std::pair<std::string, CGXGridWnd*>> out;
  CMyGXTabWnd* pTabs = pView->GetTabWnd();
  CArray<CGXGridWnd*> grids;
  pView->GetAllGrid(grids);
  for (int i = 0; i < grids.GetSize(); ++i)
    if (grids[i]) out.emplace_back(pTabs ? pTabs->GetTabName(i).str() : std::string(), grids[i]);
  return out;
}

// One worksheet's texts, whole.
Sheet SheetOf(const std::string& label, CGXGridWnd* pGrid) {
  Sheet s;
  s.label = label;
  CTBPrintPreview::BuildPrintTable(pGrid, s.table);
  if (auto* pCore = dynamic_cast<CTBCore*>(pGrid)) s.headerRows = CoreHeaderRows(pCore);
  return s;
}

// The worksheets of the view in tab order, or its single grid.
std::vector<Sheet> CollectSheets(CTBView* pView) {
  std::vector<Sheet> sheets;
  for (const auto& [label, pGrid] : CollectGrids(pView)) sheets.push_back(SheetOf(label, pGrid));
  return sheets;
}

// Writes buf out once it holds a block.
void FlushBlock(std::string& buf, std::ostream& out, size_t nAtLeast = 65536) {
  if (buf.size() < nAtLeast) return;
  out.write(buf.data(), (std::streamsize)buf.size());
  buf.clear();
}

// Every worksheet of a result view as CSV, each after a "# label" line.
// FALSE when there is none.
bool WriteResultCsv(CTBView* pView, std::ostream& out) {
  const auto grids = CollectGrids(pView);
  for (const auto& [label, pGrid] : grids) {
    out << CsvLabelLine(label);
    if (auto* pCore = dynamic_cast<CTBCore*>(pGrid))
      WriteCoreCsv(pCore, out);
    else
      PrintCsv(SheetOf(label, pGrid), out);
  }
  return !grids.empty();
}

// Whether every worksheet of a view is a record grid without records.
bool ShowsNoRecords(CTBView* pView) {
  const auto grids = CollectGrids(pView);
  return !grids.empty() && std::all_of(grids.begin(), grids.end(), [](const auto& g) {
    auto* pCore = dynamic_cast<CTBCore*>(g.second);
    return pCore && pCore->GetRecordCount() == 0;
  });
}

// Why every worksheet of a view is empty whatever is chosen, as its
// tables say (each reason once, in tab order); empty when a table has
// none to give and another choice might fill it.
std::string EmptyReason(CTBView* pView) {
  std::string reason;
  for (const auto& g : CollectGrids(pView)) {
    auto* pCore = dynamic_cast<CTBCore*>(g.second);
    auto* pSource = pCore ? dynamic_cast<CTBPostDS*>(pCore->GetDataSrc()) : nullptr;
    const std::string why = pSource ? pSource->GetEmptyReason().str() : std::string();
    if (why.empty()) return std::string();
    if (reason.find(why) == std::string::npos) reason += (reason.empty() ? "" : "; ") + why;
  }
  return reason;
}

bool LoadModule(std::ostream& err) {
  if (ZYN_tbLoadModule()) return true;
  err << kProgram << ": the table module could not be loaded\n";
  return false;
}

// A frame with the view of the runtime class, as the host's document
// template makes it; null (with the message written) when it cannot be made.
CMDIChildWnd* MakeViewFrame(CDBDoc& doc, const char* lpszViewClass, const char* lpszWhat, std::ostream& err) {
  CRuntimeClass* pViewClass = CRuntimeClass::FromName(lpszViewClass);
  CCreateContext ctx;
  ctx.m_pNewViewClass = pViewClass;
  ctx.m_pCurrentDoc = &doc;
  auto* pFrame = new CMDIChildWnd;
  if (!pViewClass ||
      !pFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 800), nullptr, nullptr, 0, &ctx)) {
    if (!pFrame->GetSafeHwnd()) delete pFrame;
    err << kProgram << ": the " << lpszWhat << " could not be made\n";
    return nullptr;
  }
  return pFrame;
}

// Every sheet as text or CSV, a "# label" line before each of a workbook.
void PrintSheets(const std::vector<Sheet>& sheets, bool bLabels, bool bCsv, std::ostream& out) {
  for (const Sheet& s : sheets) {
    if (bLabels) out << (bCsv ? CsvLabelLine(s.label) : "# " + s.label + "\n");
    if (bCsv)
      PrintCsv(s, out);
    else
      PrintText(s, out);
  }
}

bool ParseKind(const std::string& text, int& nKind) {
  if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), ::isdigit)) return false;
  nKind = std::atoi(text.c_str());
  return nKind >= 0 && nKind <= CTBPreView::TB_KIND_LAST;
}

// Prints a built view as the options ask: its active grid through the
// view's print command into the PDF file, or every worksheet (a "# label"
// line before each of a workbook) as CSV or an aligned table. what names
// the view's kind in messages. Returns the exit code.
int OutputView(CTBView* pView, const HostOptions& options, const std::string& what, std::ostream& out,
               std::ostream& err) {
  if (!options.pdfFile.empty()) {
    CTBPrintPreview::SetOutputPath(options.pdfFile.c_str());
    if (!pView->GetActiveGrid()) {
      err << kProgram << ": " << what << " shows no table to print\n";
      return 1;
    }
    // The print run's own outcome counts, never a file found afterwards.
    pView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    if (CTBPrintPreview::GetLastPageCount() > 0) return 0;
    CString strWhy = CTBPrintPreview::GetLastError();
    err << kProgram << ": " << (strWhy.IsEmpty() ? options.pdfFile + ": nothing was printed" : strWhy.str()) << "\n";
    return 1;
  }
  int nResult = 0;
  if (options.csv) {
    // Each worksheet streams as it is read.
    std::vector<std::pair<std::string, CGXGridWnd*>> grids = CollectGrids(pView);
    if (grids.empty()) {
      err << kProgram << ": " << what << " shows no table\n";
      nResult = 1;
    }
    for (const auto& g : grids) {
      if (pView->GetTabWnd()) out << CsvLabelLine(g.first);
      WriteCsv(g.second, out);
    }
    return nResult;
  }
  std::vector<Sheet> sheets = CollectSheets(pView);
  if (sheets.empty()) {
    err << kProgram << ": " << what << " shows no table\n";
    nResult = 1;
  }
  PrintSheets(sheets, pView->GetTabWnd() != nullptr, false, out);
  return nResult;
}

// Loads the options' model file into the document; false with the message
// written when it cannot.
bool LoadModelInto(CDBDoc& doc, const HostOptions& options, std::ostream& err) {
  // Only a regular file is read: a pipe that nobody writes would keep its
  // open waiting for ever. A path missing or naming a folder is left to the
  // reader, which says so.
  struct stat st;
  if (::stat(options.modelFile.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    err << kProgram << ": " << options.modelFile << ": is " << DBSpecialFileText(st.st_mode) << ", not a model file\n";
    return false;
  }
  CString strError;
  if (!CModelFile::Load(options.modelFile.c_str(), *doc.GetMDBCtrl()->GetModelDB(), doc.GetUnitCtrl(), strError)) {
    err << kProgram << ": " << strError.str() << "\n";  // the message names the file
    return false;
  }
  doc.SetPathName(options.modelFile.c_str());  // printed pages name the file
  return true;
}

// The document a RunHostOn caller keeps open, and the file it was read from.
CDBDoc* s_pOpenDoc = nullptr;
const std::string* s_pOpenPath = nullptr;

// The document the options name: the caller's open one when it was read
// from the options' model file, else the file read now into own; null with
// the message written when it cannot be read.
CDBDoc* DocumentFor(const HostOptions& options, std::unique_ptr<CDBDoc>& own, std::ostream& err) {
  if (s_pOpenDoc && options.modelFile == *s_pOpenPath) {
    CDBDoc::m_pDBDoc = s_pOpenDoc;  // the current document, as a newly made one would be
    return s_pOpenDoc;
  }
  own = std::make_unique<CDBDoc>();
  if (!LoadModelInto(*own, options, err)) return nullptr;
  return own.get();
}

// Opens the options' model in a view of the class, as a host does: the
// frame makes the view, open(view) gives it its kind, then the initial
// update; the view is then printed (OutputView). Returns the exit code.
// check, when given, judges the options against the model before any view
// is made (false: it said why, and the run fails).
template <class TView, class Open>
int ShowInView(const HostOptions& options, const char* lpszClass, const char* lpszWhat, const std::string& strKind,
               Open open, std::ostream& out, std::ostream& err,
               const std::function<int(TView&)>& after = nullptr,
               const std::function<bool(CDBDoc&)>& check = nullptr) {
  if (!options.xlsxFile.empty()) {
    err << kProgram << ": the " << lpszWhat << " has no Excel export\n";
    return 1;
  }
  if (!LoadModule(err)) return 1;
  std::unique_ptr<CDBDoc> pOwnDoc;
  CDBDoc* pDoc = DocumentFor(options, pOwnDoc, err);
  if (!pDoc) return 1;
  if (check && !check(*pDoc)) return 1;
  CDBDoc& doc = *pDoc;
  CMDIChildWnd* pFrame = MakeViewFrame(doc, lpszClass, lpszWhat, err);
  if (!pFrame) return 1;
  auto* pView = dynamic_cast<TView*>(pFrame->GetActiveView());
  int nResult = 1;
  if (!pView) {
    err << kProgram << ": the " << lpszWhat << " could not be made\n";
  } else {
    open(*pView);
    pFrame->InitialUpdateFrame(&doc, TRUE);
    nResult = OutputView(pView, options, strKind, out, err);
    if (nResult == 0 && after) nResult = after(*pView);
  }
  pFrame->DestroyWindow();
  AfxQueue::Pump();
  return nResult;
}

}  // namespace

bool NeedsCsvQuotes(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
}

void AppendCsvField(std::string& out, std::string_view text) {
  if (!NeedsCsvQuotes(text)) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void WriteCsv(CGXGridCore* pGrid, std::ostream& out) {
  std::vector<TBPrintColumn> columns;
  std::vector<ROWCOL> cols;
  CTBPrintPreview::BuildPrintColumns(pGrid, columns, cols);
  std::string buf;
  std::vector<std::string_view> titles;
  for (const TBPrintColumn& c : columns) titles.push_back(c.strTitle.str());
  AppendCsvLine(buf, titles);
  CTBPrintPreview::ForEachPrintRowText(pGrid, cols, [&](const std::vector<std::string_view>& row) {
    AppendCsvLine(buf, row);
    if (buf.size() >= 65536) {
      out.write(buf.data(), (std::streamsize)buf.size());
      buf.clear();
    }
  });
  out.write(buf.data(), (std::streamsize)buf.size());
}

void WriteCoreCsv(CTBCore* pCore, std::ostream& out) {
  std::string buf;
  std::vector<std::string_view> line;
  for (const auto& header : CoreHeaderRows(pCore)) {
    line.assign(header.begin(), header.end());
    AppendCsvLine(buf, line);
  }
  // The fields go straight into the block, joined by commas; only a text
  // may need quotes (a number's text is digits, sign, point and exponent),
  // and a row that holds one is written again from that field, quoted.
  std::string tail;
  pCore->AppendOutputRows(pCore->GetOutputColumns(), buf, ',', [&](std::string& b, const CTBCore::OutputRow& row) {
    const size_t n = row.ends.size();
    size_t begin = row.nBegin;
    for (size_t i = 0; i < n; begin = row.ends[i++] + 1) {
      if (row.fromNumber[i] || !NeedsCsvQuotes(std::string_view(b).substr(begin, row.ends[i] - begin))) continue;
      tail.assign(b, begin);
      b.resize(begin);
      size_t from = 0;
      for (size_t j = i; j < n; ++j) {
        if (j > i) b += ',';
        const size_t to = row.ends[j] - begin;
        AppendCsvField(b, std::string_view(tail).substr(from, to - from));
        from = to + 1;
      }
      break;
    }
    b += "\r\n";
    FlushBlock(b, out);
  });
  FlushBlock(buf, out, 0);
}

std::string CsvField(const std::string& text) {
  std::string s;
  AppendCsvField(s, text);
  return s;
}

std::string CsvLabelLine(const std::string& label) { return CsvField("# " + label) + "\r\n"; }


int ListTableKinds(std::ostream& out, std::ostream& err) {
  if (!LoadModule(err)) return 1;
  for (int nKind = 0; nKind <= CTBPreView::TB_KIND_LAST; ++nKind)
    out << nKind << "\t" << CTBPreView::GetTableName(nKind).str() << "\n";
  return 0;
}

int ShowModelTable(const HostOptions& options, std::ostream& out, std::ostream& err) {
  int nKind = 0;
  if (!ParseKind(options.tableKind, nKind)) {
    err << kProgram << ": table kind must be a number from 0 to 149, not '" << options.tableKind << "'\n";
    return 2;
  }
  // The host's user answers a hinge settings dialog as --hinge-members
  // says; the model view, when --select gives one, selects its members.
  HostUIDriver driver("", "");
  driver.SetHingeMembers(options.hingeMembers);
  I_ModelBase model;
  struct Scope {
    explicit Scope(CUIDriver* p) : pPrevious(AfxUI::GetInstalledDriver()) { AfxUI::SetDriver(p); }
    ~Scope() {
      AfxUI::SetDriver(pPrevious);
      I_ModelBase::SetCurMySelfST(nullptr);
    }
    CUIDriver* pPrevious;
  } scope(&driver);
  std::vector<UINT> members;
  if (!options.select.empty()) {
    // Numbers in plain digits, comma-separated, spaces around them allowed.
    for (size_t first = 0; first <= options.select.size();) {
      size_t last = options.select.find(',', first);
      if (last == std::string::npos) last = options.select.size();
      std::string item = options.select.substr(first, last - first);
      first = last + 1;
      item.erase(0, item.find_first_not_of(' '));
      item.erase(item.find_last_not_of(' ') + 1);
      if (item.empty()) continue;
      const bool bDigits = std::all_of(item.begin(), item.end(), [](unsigned char c) { return std::isdigit(c); });
      const unsigned long long n = bDigits && item.size() <= 10 ? std::strtoull(item.c_str(), nullptr, 10) : 0;
      if (n == 0 || n > 0xFFFFFFFFull) {
        err << kProgram << ": --select takes member numbers, not '" << item << "'\n";
        return 2;
      }
      members.push_back((UINT)n);
    }
    model.SetSelectedMembers(members);
    I_ModelBase::SetCurMySelfST(&model);
  }
  // A number the model does not have would select nothing without a word.
  auto membersExist = [&members, &err](CDBDoc& doc) {
    CDataBase* pDB = doc.GetMDBCtrl()->GetModelDB();
    const CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
    const CClassPrel* pPrel = pDB ? pDB->Get<CClassPrel>() : nullptr;
    for (UINT n : members) {
      CArray<UINT> parts;
      if ((pMemb && pMemb->GetMembKeyByNo(n)) || (pPrel && pPrel->GetKeyListFromPMembK(n, parts) > 0)) continue;
      err << kProgram << ": --select: the model has no member " << n << "\n";
      return false;
    }
    return true;
  };
  if (!options.check.empty() && nKind != 149) {
    err << kProgram << ": --check goes with --table 149 (the model checker)\n";
    return 2;
  }
  const int nCheck = options.check.empty() ? -1 : std::atoi(options.check.c_str());
  std::function<int(CTBPreView&)> trace;
  if (!options.trace.empty())
    trace = [&](CTBPreView& v) {
      return TraceCheckerRow(v.GetChkTable(), std::atoi(options.trace.c_str()), options.csv ? "\r\n" : "\n", out, err);
    };
  return ShowInView<CTBPreView>(options, "CTBPreView", "model-table view", "kind " + std::to_string(nKind),
                                [nKind, nCheck](CTBPreView& v) {
                                  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
                                  if (nCheck >= 0 && pDoc && pDoc->GetChekCtrl())
                                    pDoc->GetChekCtrl()->SetCurrentSelecteCheckType((char)nCheck);
                                  v.SetTable(nKind, nullptr);
                                }, out, err, trace, membersExist);
}

int ShowPropertyView(const HostOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& text = options.propertyKind;
  if (text.size() != 1 || text[0] < '1' || text[0] > '3') {
    err << kProgram << ": property kind must be 1 (materials), 2 (sections) or 3 (thicknesses), not '" << text
        << "'\n";
    return 2;
  }
  const int nKind = text[0] - '0';
  return ShowInView<CTBPropView>(options, "CTBPropView", "property view", "property kind " + std::to_string(nKind),
                                 [nKind](CTBPropView& v) { v.SetTable(nKind); }, out, err);
}

int ListResultKinds(std::ostream& out, std::ostream& err) {
  if (!LoadModule(err)) return 1;
  // Only the kinds --result opens, each with the title its view shows.
  for (int nKind = 1; nKind <= CTBPostView::TB_KIND_LAST; ++nKind)
    if (CTBPostView::HasOpener(nKind)) out << nKind << "\t" << CTBPostView::GetViewTitle(nKind).str() << "\n";
  return 0;
}

namespace {

// A result view of a model file with results, opened by open (the initial
// update first), its worksheets printed or written to the files; what
// names the view in messages ("result view kind 3").
int RunResultView(const HostOptions& options, const std::string& what, const std::function<void(CTBPostView*)>& open,
                  std::ostream& out, std::ostream& err) {
  if (!LoadModule(err)) return 1;
  std::unique_ptr<CDBDoc> pOwnDoc;
  CDBDoc* pDoc = DocumentFor(options, pOwnDoc, err);
  if (!pDoc) return 1;
  CDBDoc& doc = *pDoc;
  if (!doc.GetMDBCtrl()->GetDBPost() || !doc.GetPostCtrl()) {
    err << kProgram << ": " << options.modelFile << ": the model file holds no results\n";
    return 1;
  }
  doc.SetModePost();
  doc.SetExcuted(TRUE);
  // The pushover tables offer their steps when the results hold some.
  doc.GetPostCtrl()->m_nPOStepSwitch = doc.GetMDBCtrl()->GetPostResults()->Steps().empty() ? 0 : 1;

  // The host's user confirms the selection dialogs the view opens.
  HostUIDriver driver(options.cases, options.steps);
  struct DriverScope {
    explicit DriverScope(CUIDriver* p) : pPrevious(AfxUI::GetInstalledDriver()) { AfxUI::SetDriver(p); }
    ~DriverScope() { AfxUI::SetDriver(pPrevious); }
    CUIDriver* pPrevious;
  } scope(&driver);
  CMDIChildWnd* pFrame = MakeViewFrame(doc, "CTBPostView", "result view", err);
  if (!pFrame) return 1;
  const HWND hFrame = pFrame->m_hWnd;
  int nResult = 0;
  auto* pView = dynamic_cast<CTBPostView*>(pFrame->GetActiveView());
  if (!pView) {
    err << kProgram << ": the result view could not be made\n";
    nResult = 1;
  } else {
    // The initial update comes first: some kinds close on its hint.
    pFrame->InitialUpdateFrame(&doc, TRUE);
    open(pView);
    AfxQueue::Pump();
    if (!::IsWindow(hFrame)) {
      err << kProgram << ": " << what << " closed itself\n";
      return 1;
    }
    // Each worksheet is shown once, so those that ask for their own
    // selection when first shown get it; the first is shown again.
    if (CMyGXTabWnd* pTabs = pView->GetTabWnd()) {
      for (int i = 1; i < pTabs->GetTabCount() && ::IsWindow(hFrame); ++i) {
        pTabs->ActivateTab(i);
        AfxQueue::Pump();
      }
      if (::IsWindow(hFrame) && pTabs->GetTabCount() > 1) {
        pTabs->ActivateTab(0);
        AfxQueue::Pump();
      }
    }
    driver.Finish();
    for (const std::string& m : driver.Messages()) err << kProgram << ": " << m << "\n";
    // Empty worksheets after a confirmed choice are the choice's doing, not
    // a fault of the results: say which choice, in one line.
    if (driver.Problems().empty() && ShowsNoRecords(pView)) {
      const std::string reason = EmptyReason(pView);
      const std::string note = reason.empty() ? driver.EmptySelectionNote(what) : what + " shows no rows: " + reason;
      if (!note.empty()) err << kProgram << ": " << note << "\n";
    }
    if (!driver.Problems().empty()) {
      for (const std::string& p : driver.Problems()) err << kProgram << ": " << p << "\n";
      pFrame->DestroyWindow();
      AfxQueue::Pump();
      return 1;
    }
    if (!options.xlsxFile.empty() || !options.pdfFile.empty() || !options.chartFile.empty()) {
      if (!options.xlsxFile.empty()) nResult = ExportResultWorkbook(pView, options.xlsxFile, err);
      if (nResult == 0 && !options.pdfFile.empty()) nResult = PrintResultView(pView, options.pdfFile, err);
      if (nResult == 0 && !options.chartFile.empty()) nResult = DrawResultChart(pView, driver, options.chartFile, err);
    } else if (options.csv) {
      // Written as the rows are read: no worksheet is held whole.
      if (!WriteResultCsv(pView, out)) {
        err << kProgram << ": " << what << " shows no table\n";
        nResult = 1;
      }
    } else {
      std::vector<Sheet> sheets = CollectSheets(pView);
      if (sheets.empty()) {
        err << kProgram << ": " << what << " shows no table\n";
        nResult = 1;
      }
      PrintSheets(sheets, true, false, out);
    }
  }
  pFrame->DestroyWindow();
  AfxQueue::Pump();
  return nResult;
}

}  // namespace

int ResultIndexViewKind(int nIndex) {
  if (const int nKind = CTBPostView::ViewKindOfIndex(nIndex)) return nKind;
  // The spectrum story shears: the spectrum cases; the rest of those no
  // kind shows: static cases, spectrum cases and combinations.
  return nIndex == 28 ? 31 : 41;
}

int ShowResultView(const HostOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& text = options.resultKind;
  int nKind = 0;
  if (!text.empty() && text.size() <= 2 && std::all_of(text.begin(), text.end(), ::isdigit)) nKind = std::atoi(text.c_str());
  if (nKind < 1 || nKind > CTBPostView::TB_KIND_LAST) {
    err << kProgram << ": result view kind must be a number from 1 to 99, not '" << text << "'\n";
    return 2;
  }
  if (!CTBPostView::HasOpener(nKind)) {
    err << kProgram << ": result view kind " << nKind << " has no opener\n";
    return 1;
  }
  return RunResultView(options, "result view kind " + std::to_string(nKind),
                       [nKind](CTBPostView* pView) { pView->OpenKind(nKind); }, out, err);
}

int ShowResultIndex(const HostOptions& options, std::ostream& out, std::ostream& err) {
  const std::string& text = options.resultIndex;
  int nIndex = -1;
  if (!text.empty() && text.size() <= 3 && std::all_of(text.begin(), text.end(), ::isdigit)) nIndex = std::atoi(text.c_str());
  if (nIndex < 0 || nIndex >= CTBPostView::GetAllTableNum()) {
    err << kProgram << ": result-table index must be a number from 0 to " << CTBPostView::GetAllTableNum() - 1
        << ", not '" << text << "'\n";
    return 2;
  }
  if (!LoadModule(err)) return 1;
  if (!CTBPostView::HasTable(nIndex)) {
    err << kProgram << ": result-table index " << nIndex << " has no table\n";
    return 1;
  }
  return RunResultView(options, "result view of index " + std::to_string(nIndex),
                       [nIndex](CTBPostView* pView) { pView->OpenIndex(nIndex, ResultIndexViewKind(nIndex)); }, out, err);
}

std::unique_ptr<CDBDoc> OpenModelDocument(const std::string& path, std::ostream& err) {
  if (!LoadModule(err)) return nullptr;
  HostOptions options;
  options.modelFile = path;
  auto pDoc = std::make_unique<CDBDoc>();
  if (!LoadModelInto(*pDoc, options, err)) return nullptr;
  return pDoc;
}

int RunHostOn(CDBDoc& doc, const std::string& path, const std::vector<std::string>& args, std::ostream& out,
              std::ostream& err) {
  struct OpenScope {
    OpenScope(CDBDoc* pDoc, const std::string* pPath) { s_pOpenDoc = pDoc, s_pOpenPath = pPath; }
    ~OpenScope() { s_pOpenDoc = nullptr, s_pOpenPath = nullptr; }
  } scope(&doc, &path);
  return RunHost(args, out, err);
}

}  // namespace ZynHost
