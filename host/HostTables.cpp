#include "HostTables.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CFrameWnd.h"
#include "CGXGridWnd.h"
#include "CMDBCtrl.h"
#include "CModelFile.h"
#include "framework/CMyGXTabWnd.h"
#include "views/CTBPreView.h"
#include "CTBPrintPreview.h"
#include "DB_CDataBase.h"
#include "module/ZYN_tbdll.h"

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
};

// One line of fields, quoted where needed, ended "\r\n".
void AppendCsvLine(std::string& buf, const std::vector<CString>& texts) {
  for (size_t c = 0; c < texts.size(); ++c) {
    if (c) buf += ',';
    AppendCsvField(buf, texts[c].str());
  }
  buf += "\r\n";
}

void PrintText(const Sheet& sheet, std::ostream& out) {
  const auto& cols = sheet.table.columns;
  if (cols.empty()) {
    out << "(no columns)\n";
    return;
  }
  std::vector<size_t> widths(cols.size());
  for (size_t c = 0; c < cols.size(); ++c) widths[c] = DisplayWidth(cols[c].strTitle.str());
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
  line([&](size_t c) { return cols[c].strTitle.str(); }, [](size_t) { return false; });
  line([&](size_t c) { return std::string(widths[c], '-'); }, [](size_t) { return false; });
  for (const auto& row : sheet.table.rows)
    line([&](size_t c) { return c < row.size() ? row[c].str() : std::string(); },
         [&](size_t c) { return cols[c].bRightAlign != FALSE; });
}

// The worksheets of the view in tab order with their tab names, or its
// single grid (no name).
std::vector<std::pair<std::string, CGXGridWnd*>> CollectGrids(CTBPreView* pView) {
  std::vector<std::pair<std::string, CGXGridWnd*>> out;
  CMyGXTabWnd* pTabs = pView->GetTabWnd();
  CArray<CGXGridWnd*> grids;
  pView->GetAllGrid(grids);
  for (int i = 0; i < grids.GetSize(); ++i)
    if (grids[i]) out.emplace_back(pTabs ? pTabs->GetTabName(i).str() : std::string(), grids[i]);
  return out;
}

std::vector<Sheet> CollectSheets(CTBPreView* pView) {
  std::vector<Sheet> sheets;
  for (const auto& g : CollectGrids(pView)) {
    Sheet s;
    s.label = g.first;
    CTBPrintPreview::BuildPrintTable(g.second, s.table);
    sheets.push_back(std::move(s));
  }
  return sheets;
}

bool ParseKind(const std::string& text, int& nKind) {
  if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), ::isdigit)) return false;
  nKind = std::atoi(text.c_str());
  return nKind >= 0 && nKind <= CTBPreView::TB_KIND_LAST;
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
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
  std::vector<CString> titles;
  for (const TBPrintColumn& c : columns) titles.push_back(c.strTitle);
  AppendCsvLine(buf, titles);
  CTBPrintPreview::ForEachPrintRow(pGrid, cols, [&](std::vector<CString>& row) {
    AppendCsvLine(buf, row);
    if (buf.size() >= 65536) {
      out.write(buf.data(), (std::streamsize)buf.size());
      buf.clear();
    }
  });
  out.write(buf.data(), (std::streamsize)buf.size());
}

std::string CsvField(const std::string& text) {
  std::string s;
  AppendCsvField(s, text);
  return s;
}

int ListTableKinds(std::ostream& out, std::ostream& err) {
  if (!ZYN_tbLoadModule()) {
    err << kProgram << ": the table module could not be loaded\n";
    return 1;
  }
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
  if (!options.xlsxFile.empty()) {
    err << kProgram << ": the model-table view has no Excel export\n";
    return 1;
  }
  if (!ZYN_tbLoadModule()) {
    err << kProgram << ": the table module could not be loaded\n";
    return 1;
  }
  CDBDoc doc;
  CString strError;
  if (!CModelFile::Load(options.modelFile.c_str(), *doc.GetMDBCtrl()->GetModelDB(), doc.GetUnitCtrl(), strError)) {
    err << kProgram << ": " << strError.str() << "\n";  // the message names the file
    return 1;
  }
  doc.SetPathName(options.modelFile.c_str());  // printed pages name the file

  // A frame with the view, made by runtime class as the host's document
  // template would.
  CRuntimeClass* pViewClass = CRuntimeClass::FromName("CTBPreView");
  CCreateContext ctx;
  ctx.m_pNewViewClass = pViewClass;
  ctx.m_pCurrentDoc = &doc;
  auto* pFrame = new CMDIChildWnd;
  if (!pViewClass ||
      !pFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 800), nullptr, nullptr, 0, &ctx)) {
    if (!pFrame->GetSafeHwnd()) delete pFrame;
    err << kProgram << ": the model-table view could not be made\n";
    return 1;
  }
  auto* pView = dynamic_cast<CTBPreView*>(pFrame->GetActiveView());
  int nResult = 0;
  if (!pView) {
    err << kProgram << ": the model-table view could not be made\n";
    nResult = 1;
  } else {
    pView->SetTable(nKind, nullptr);
    pFrame->InitialUpdateFrame(&doc, TRUE);
    if (!options.pdfFile.empty()) {
      CTBPrintPreview::SetOutputPath(options.pdfFile.c_str());
      if (!pView->GetActiveGrid()) {
        err << kProgram << ": kind " << nKind << " shows no table to print\n";
        nResult = 1;
      } else {
        // The print run's own outcome counts, never a file found afterwards.
        pView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
        if (CTBPrintPreview::GetLastPageCount() <= 0) {
          CString strWhy = CTBPrintPreview::GetLastError();
          err << kProgram << ": " << (strWhy.IsEmpty() ? options.pdfFile + ": nothing was printed" : strWhy.str())
              << "\n";
          nResult = 1;
        }
      }
    } else if (options.csv) {
      // Each worksheet streams as it is read.
      std::vector<std::pair<std::string, CGXGridWnd*>> grids = CollectGrids(pView);
      if (grids.empty()) {
        err << kProgram << ": kind " << nKind << " shows no table\n";
        nResult = 1;
      }
      for (const auto& g : grids) {
        if (pView->GetTabWnd()) out << "# " << g.first << "\r\n";
        WriteCsv(g.second, out);
      }
    } else {
      std::vector<Sheet> sheets = CollectSheets(pView);
      const bool bWorkbook = pView->GetTabWnd() != nullptr;
      if (sheets.empty()) {
        err << kProgram << ": kind " << nKind << " shows no table\n";
        nResult = 1;
      }
      for (const Sheet& s : sheets) {
        if (bWorkbook) out << "# " << s.label << "\n";
        PrintText(s, out);
      }
    }
  }
  pFrame->DestroyWindow();
  AfxQueue::Pump();
  return nResult;
}

}  // namespace ZynHost
