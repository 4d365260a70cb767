// What zyn-tb does with the module: list the table kinds, and open one kind
// of a model file through the model-table view, as a host application
// would (document, frame, view by runtime class, SetTable), then print the
// view's grids as text or CSV, or print them to PDF through the view.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "HostOptions.h"

class CGXGridCore;
class CTBCore;
class CTBPostView;

namespace ZynHost {

class HostUIDriver;

// One line per kind 0 to 149: "KIND<TAB>caption". Returns the exit code.
int ListTableKinds(std::ostream& out, std::ostream& err);
// --model FILE --table KIND [--csv] [--pdf FILE] [--xlsx FILE].
int ShowModelTable(const HostOptions& options, std::ostream& out, std::ostream& err);

// --model FILE --property K [--csv] [--pdf FILE]: the property view with
// worksheet K (1 to 3) active, opened as a host opens it (SetTable, then
// the initial update); its three worksheets printed in tab order, each
// after a "# label" line, or worksheet K printed to PDF.
int ShowPropertyView(const HostOptions& options, std::ostream& out, std::ostream& err);

// One line per result view kind that --result opens: "VK<TAB>title", the
// title its view shows (CTBPostView::GetViewTitle).
int ListResultKinds(std::ostream& out, std::ostream& err);
// --model FILE --result VK [--csv] [--xlsx FILE] [--pdf FILE] [--chart FILE]:
// the result view of the kind, opened as a host opens it (post mode,
// initial update, then the kind's opener), its worksheets printed with
// their header rows, or written to the files.
int ShowResultView(const HostOptions& options, std::ostream& out, std::ostream& err);
// --model FILE --result-index I [--csv] [--xlsx FILE] [--pdf FILE]: a result
// view of the one result-table index I, its selection run as an opener's
// view runs it; an index no table fills fails in one line.
int ShowResultIndex(const HostOptions& options, std::ostream& out, std::ostream& err);
// The view kind --result-index opens an index under: the kind whose opener
// shows it; for an index no kind shows, one whose selection offers the
// cases it reads.
int ResultIndexViewKind(int nIndex);
// Every worksheet, in tab order, through the view's export command into
// one workbook (one sheet each). Returns the exit code.
int ExportResultWorkbook(CTBPostView* pView, const std::string& path, std::ostream& err);
// The active worksheet through the view's print command into a PDF.
int PrintResultView(CTBPostView* pView, const std::string& path, std::ostream& err);
// The view's chart, as the chart command on a worksheet's right-click
// menu opens it, drawn by the driver into a PNG. A view whose menus offer
// no chart fails in one line.
int DrawResultChart(CTBPostView* pView, HostUIDriver& driver, const std::string& path, std::ostream& err);

// One CSV field (RFC 4180): quoted when it holds a comma, a quote, a
// carriage return or a line feed; quotes doubled.
std::string CsvField(const std::string& text);
// The same, appended to out.
void AppendCsvField(std::string& out, std::string_view text);
// The line before a worksheet's CSV rows: "# " and its label, one field
// quoted as any other where it needs to be, ended "\r\n".
std::string CsvLabelLine(const std::string& label);
// Whether a field's text must be quoted (a comma, a quote, CR or LF).
bool NeedsCsvQuotes(std::string_view text);
// A grid as CSV (its printed columns and rows, as CTBPrintPreview takes
// them), the rows written as they are read: nothing but a block of text is
// held, whatever the table's size.
void WriteCsv(CGXGridCore* pGrid, std::ostream& out);
// A result grid as CSV: its header rows, then its rows as the core reads
// them (CTBCore::ForEachOutputRow), written a block of 64 KB at a time.
void WriteCoreCsv(CTBCore* pCore, std::ostream& out);

}  // namespace ZynHost
