// Command line of the demo host zyn-tb.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class CDBDoc;

namespace ZynHost {

enum class HostCommand {
  Help,        // --help
  List,        // --list
  Show,        // --model FILE --table KIND [--csv | --pdf FILE]
  MakeSample,  // make-sample [ARGS...]
  Result,      // --model FILE --result VK [--csv | --pdf FILE --xlsx FILE --chart FILE]
               //   [--cases LIST] [--steps LIST]
  ResultIndex, // --model FILE --result-index I [--csv | --pdf FILE --xlsx FILE]
               //   [--cases LIST] [--steps LIST]
  ListResults, // --list-results
  Property,    // --model FILE --property K [--csv | --pdf FILE]
};

struct HostOptions {
  HostCommand command = HostCommand::Help;
  std::string modelFile;
  std::string tableKind;
  std::string resultKind;
  std::string resultIndex;  // --result-index: one result-table index (0 to 187)
  std::string propertyKind;
  bool csv = false;
  std::string pdfFile;
  std::string xlsxFile;
  std::string chartFile;  // with --result: the view's chart as a PNG
  // The selection dialogs' load-case rows (names) and step rows (values) to
  // tick, separated by commas; empty when not given.
  std::string cases;
  std::string steps;
  // With --table: the members radio the user picks in a hinge settings
  // dialog ("all" or "selected"; empty: the dialog is cancelled), and the
  // physical members (numbers, comma-separated) the model view selects.
  std::string hingeMembers;
  std::string select;
  // With --table 149: the checker's current check type (0 to 88), set
  // before the table is opened; empty: the checker keeps its own.
  std::string check;
  // With --table 149 --check TYPE: the row (from 1) whose Tracer button is
  // clicked after the fill; empty: none.
  std::string trace;
  std::vector<std::string> subcommandArgs;  // after "make-sample"
};

struct ParseResult {
  bool ok = false;
  std::string error;  // one line, when !ok
  HostOptions options;
};

// Parses the arguments after the program name. Options take their value as
// the next argument or after "=" (--model=FILE).
ParseResult ParseHostOptions(const std::vector<std::string>& args);

// The usage text printed by --help.
std::string HostUsage();

// Runs the host: parses, then acts. Returns the exit code: 0 on success,
// 1 when the work could not be done, 2 for a bad command line.
int RunHost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// A model file read into a new document as the commands read it, for a
// caller that runs several command lines on one file; null, with the
// message written, when it cannot be read.
std::unique_ptr<CDBDoc> OpenModelDocument(const std::string& path, std::ostream& err);

// RunHost with a document already read from the model file at path: a
// command naming that file shows this document as it stands instead of
// reading the file again, and may change it as a view does (the result
// mode, selections, edits); a command naming another file reads that one.
int RunHostOn(CDBDoc& doc, const std::string& path, const std::vector<std::string>& args, std::ostream& out,
              std::ostream& err);

}  // namespace ZynHost
