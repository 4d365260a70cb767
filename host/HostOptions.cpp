#include "HostOptions.h"

#include "DBFileIO.h"
#include "HostTables.h"
#include "SampleCommand.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ostream>

namespace ZynHost {

namespace {
const char* const kProgram = "zyn-tb";

bool TakeValue(const std::vector<std::string>& args, size_t& i, const std::string& name,
               const std::string& inlineValue, bool hasInline, std::string& out, std::string& error) {
  if (hasInline) {
    out = inlineValue;
  } else if (i + 1 < args.size() && !(args[i + 1].size() > 1 && args[i + 1].rfind("--", 0) == 0)) {
    out = args[++i];
  } else {
    error = "option " + name + " needs a value";
    return false;
  }
  if (out.empty()) {
    error = "option " + name + " needs a non-empty value";
    return false;
  }
  return true;
}
// Whether the whole text is a number from nLow to nHigh written in plain
// digits (no sign, no spaces), as every number flag takes them.
bool InRange(const std::string& text, long nLow, long nHigh) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return false;
  const long n = std::strtol(text.c_str(), nullptr, 10);
  return n >= nLow && n <= nHigh;
}
}  // namespace

std::string HostUsage() {
  return std::string("Usage: ") + kProgram +
         " [OPTIONS]\n"
         "       " + kProgram + " make-sample " + kMakeSampleArgs + "\n"
         "\n"
         "Opens a table of a building model through the table module and prints it.\n"
         "\n"
         "Options:\n"
         "  --model FILE   the model file (JSON) to open; a regular file, not a folder or a pipe\n"
         "  --table KIND   the model-table kind to show (see --list)\n"
         "  --hinge-members all|selected  with --table: confirm a hinge settings dialog with\n"
         "                 that members choice (otherwise the dialog is cancelled)\n"
         "  --select LIST  with --table: the model view selects these physical members\n"
         "                 (numbers, comma-separated)\n"
         "  --check TYPE   with --table 149: the model checker's current check item (0 to 88)\n"
         "  --trace ROW    with --table 149 --check TYPE: click the Tracer button of that row\n"
         "                 and print what followed, one line after the table:\n"
         "                 # trace: mode M command C recorded R selected [KEYS] flag F\n"
         "  --csv          print comma-separated values instead of an aligned table (not with\n"
         "                 --pdf, --xlsx or --chart, which write files and print nothing)\n"
         "  --pdf FILE     print the table (with --result, the active worksheet) through the\n"
         "                 view's print command into FILE\n"
         "  --xlsx FILE    with --result: export every worksheet in tab order to the Excel\n"
         "                 workbook FILE, one sheet each (its folder must exist)\n"
         "  --chart FILE   with --result: draw the view's chart into the PNG file FILE, as its\n"
         "                 chart command shows it (kind 10: the modal-mass participation)\n"
         "  --result VK    the result view kind (1 to 99) to show from a model file with results\n"
         "  --result-index I  a result view of the one result-table index I (0 to 187), as an\n"
         "                 opener's view shows it; --cases, --steps, --csv, --pdf, --xlsx as with\n"
         "                 --result\n"
         "  --cases LIST   with --result: tick exactly these load cases (comma-separated, as the\n"
         "                 dialog labels them: a combination's side as ENVELOPE(max))\n"
         "  --steps LIST   with --result: tick exactly these steps (values, comma-separated)\n"
         "  --property K   the property view with worksheet K active (1 materials, 2 sections,\n"
         "                 3 thicknesses); prints its three worksheets (--pdf: worksheet K)\n"
         "  --list         list the table kinds, one line each: KIND<TAB>caption\n"
         "  --list-results list the result view kinds that --result opens, one line each:\n"
         "                 VK<TAB>the title its view shows\n"
         "  --help         show this text\n"
         "\n"
         "Commands:\n"
         "  make-sample    write the sample building model (to standard output, or to the\n"
         "                 file -o names): --stories, --bays-x and --bays-y its size,\n"
         "                 --perf-by-force performance levels per force component\n"
         "\n"
         "Exit status: 0 on success, 1 when the work fails, 2 for a bad command line.\n";
}

ParseResult ParseHostOptions(const std::vector<std::string>& args) {
  ParseResult r;
  HostOptions& o = r.options;
  if (!args.empty() && args[0] == "make-sample") {
    o.command = HostCommand::MakeSample;
    o.subcommandArgs.assign(args.begin() + 1, args.end());
    r.ok = true;
    return r;
  }
  if (args.empty()) {
    r.error = "no arguments";
    return r;
  }
  bool help = false, list = false, listResults = false;
  bool seenModel = false, seenTable = false, seenPdf = false, seenXlsx = false, seenResult = false;
  bool seenCases = false, seenSteps = false, seenResultIndex = false;
  bool seenProperty = false, seenChart = false, seenHinge = false, seenSelect = false, seenCheck = false;
  bool seenTrace = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string name = a, value;
    bool hasInline = false;
    if (a.rfind("--", 0) == 0) {
      size_t eq = a.find('=');
      if (eq != std::string::npos) {
        name = a.substr(0, eq);
        value = a.substr(eq + 1);
        hasInline = true;
      }
    }
    auto once = [&](bool& seen) {
      if (seen) {
        r.error = "option " + name + " given twice";
        return false;
      }
      seen = true;
      return true;
    };
    auto flagOnly = [&]() {
      if (hasInline) {
        r.error = "option " + name + " takes no value";
        return false;
      }
      return true;
    };
    if (name == "--help" || name == "-h") {
      if (!flagOnly()) return r;
      help = true;
    } else if (name == "--list") {
      if (!flagOnly()) return r;
      list = true;
    } else if (name == "--list-results") {
      if (!flagOnly()) return r;
      listResults = true;
    } else if (name == "--result") {
      if (!once(seenResult) || !TakeValue(args, i, name, value, hasInline, o.resultKind, r.error)) return r;
    } else if (name == "--result-index") {
      if (!once(seenResultIndex) || !TakeValue(args, i, name, value, hasInline, o.resultIndex, r.error)) return r;
    } else if (name == "--cases") {
      if (!once(seenCases) || !TakeValue(args, i, name, value, hasInline, o.cases, r.error)) return r;
    } else if (name == "--steps") {
      if (!once(seenSteps) || !TakeValue(args, i, name, value, hasInline, o.steps, r.error)) return r;
    } else if (name == "--property") {
      if (!once(seenProperty) || !TakeValue(args, i, name, value, hasInline, o.propertyKind, r.error)) return r;
    } else if (name == "--csv") {
      if (!flagOnly()) return r;
      o.csv = true;
    } else if (name == "--model") {
      if (!once(seenModel) || !TakeValue(args, i, name, value, hasInline, o.modelFile, r.error)) return r;
    } else if (name == "--table") {
      if (!once(seenTable) || !TakeValue(args, i, name, value, hasInline, o.tableKind, r.error)) return r;
    } else if (name == "--hinge-members") {
      if (!once(seenHinge) || !TakeValue(args, i, name, value, hasInline, o.hingeMembers, r.error)) return r;
      if (o.hingeMembers != "all" && o.hingeMembers != "selected") {
        r.error = "--hinge-members takes all or selected, not '" + o.hingeMembers + "'";
        return r;
      }
    } else if (name == "--check") {
      if (!once(seenCheck) || !TakeValue(args, i, name, value, hasInline, o.check, r.error)) return r;
      if (!InRange(o.check, 0, 88)) {
        r.error = "--check takes a check type from 0 to 88, not '" + o.check + "'";
        return r;
      }
    } else if (name == "--trace") {
      if (!once(seenTrace) || !TakeValue(args, i, name, value, hasInline, o.trace, r.error)) return r;
      if (!InRange(o.trace, 1, 1000000)) {
        r.error = "--trace takes a row number from 1, not '" + o.trace + "'";
        return r;
      }
    } else if (name == "--select") {
      if (!once(seenSelect) || !TakeValue(args, i, name, value, hasInline, o.select, r.error)) return r;
    } else if (name == "--pdf") {
      if (!once(seenPdf) || !TakeValue(args, i, name, value, hasInline, o.pdfFile, r.error)) return r;
    } else if (name == "--xlsx") {
      if (!once(seenXlsx) || !TakeValue(args, i, name, value, hasInline, o.xlsxFile, r.error)) return r;
    } else if (name == "--chart") {
      if (!once(seenChart) || !TakeValue(args, i, name, value, hasInline, o.chartFile, r.error)) return r;
    } else if (a == "make-sample") {
      r.error = "make-sample must come first";
      return r;
    } else if (!a.empty() && a[0] == '-') {
      r.error = "unknown option " + name;
      return r;
    } else {
      r.error = "unexpected argument " + a;
      return r;
    }
  }
  if (help) {
    o.command = HostCommand::Help;
    r.ok = true;
    return r;
  }
  if (seenTrace && (!seenCheck || seenPdf)) {
    r.error = seenPdf ? "--trace cannot be combined with --pdf" : "--trace goes with --check";
    return r;
  }
  if ((seenHinge || seenSelect || seenCheck) && !seenTable) {
    r.error = std::string(seenHinge ? "--hinge-members" : seenSelect ? "--select" : "--check") + " goes with --table";
    return r;
  }
  bool showing = seenModel || seenTable || o.csv || seenPdf || seenXlsx || seenResult || seenCases || seenSteps ||
                 seenProperty || seenChart || seenResultIndex;
  if ((list || listResults) && (showing || (list && listResults))) {
    r.error = std::string(list ? "--list" : "--list-results") + " cannot be combined with other options";
    return r;
  }
  if (listResults) {
    o.command = HostCommand::ListResults;
    r.ok = true;
    return r;
  }
  if (seenResultIndex && (seenResult || seenTable || seenProperty || seenChart)) {
    r.error = std::string("--result-index cannot be combined with ") +
              (seenResult ? "--result" : seenTable ? "--table" : seenProperty ? "--property" : "--chart");
    return r;
  }
  if ((seenCases || seenSteps || seenChart) && !seenResult && !seenResultIndex) {
    r.error = std::string(seenCases ? "--cases" : seenSteps ? "--steps" : "--chart") + " goes with --result";
    return r;
  }
  // The files are written instead of printing: a CSV asked for as well
  // would be dropped without a word.
  if (o.csv && (seenPdf || seenXlsx || seenChart)) {
    r.error = std::string("--csv cannot be combined with ") + (seenPdf ? "--pdf" : seenXlsx ? "--xlsx" : "--chart");
    return r;
  }
  if ((seenCases && o.cases.find_first_not_of(", ") == std::string::npos) ||
      (seenSteps && o.steps.find_first_not_of(", ") == std::string::npos)) {
    r.error = std::string(seenCases && o.cases.find_first_not_of(", ") == std::string::npos ? "--cases" : "--steps") +
              " names nothing";
    return r;
  }
  if (seenResultIndex) {
    if (!seenModel) {
      r.error = "missing --model FILE";
      return r;
    }
    o.command = HostCommand::ResultIndex;
    r.ok = true;
    return r;
  }
  if (seenProperty && (seenTable || seenResult)) {
    r.error = std::string("--property cannot be combined with ") + (seenTable ? "--table" : "--result");
    return r;
  }
  if (seenProperty) {
    if (!seenModel) {
      r.error = "missing --model FILE";
      return r;
    }
    o.command = HostCommand::Property;
    r.ok = true;
    return r;
  }
  if (seenResult && seenTable) {
    r.error = "--result cannot be combined with --table";
    return r;
  }
  if (seenResult) {
    if (!seenModel) {
      r.error = "missing --model FILE";
      return r;
    }
    o.command = HostCommand::Result;
    r.ok = true;
    return r;
  }
  if (list) {
    o.command = HostCommand::List;
    r.ok = true;
    return r;
  }
  if (!seenModel) {
    r.error = "missing --model FILE";
    return r;
  }
  if (!seenTable) {
    r.error = "missing --table KIND";
    return r;
  }
  if (seenSelect && o.select.find_first_not_of(", ") == std::string::npos) {
    r.error = "--select names nothing";
    return r;
  }
  o.command = HostCommand::Show;
  r.ok = true;
  return r;
}

int RunHost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ParseResult r = ParseHostOptions(args);
  if (!r.ok) {
    err << kProgram << ": " << r.error << "\n"
        << "Try '" << kProgram << " --help' for more information.\n";
    return 2;
  }
  // A file named for output that no writer would write (a pipe, a device)
  // is refused before the model is read, not after.
  for (const std::string* pFile : {&r.options.pdfFile, &r.options.xlsxFile, &r.options.chartFile}) {
    if (pFile->empty()) continue;
    if (const std::string why = DBCheckReplaceable(*pFile); !why.empty()) {
      err << kProgram << ": " << *pFile << ": " << why << "\n";
      return 1;
    }
  }
  int code = 1;
  switch (r.options.command) {
    case HostCommand::Help:
      out << HostUsage();
      code = 0;
      break;
    case HostCommand::List:
      code = ListTableKinds(out, err);
      break;
    case HostCommand::Show:
      code = ShowModelTable(r.options, out, err);
      break;
    case HostCommand::Property:
      code = ShowPropertyView(r.options, out, err);
      break;
    case HostCommand::ListResults:
      code = ListResultKinds(out, err);
      break;
    case HostCommand::Result:
      code = ShowResultView(r.options, out, err);
      break;
    case HostCommand::ResultIndex:
      code = ShowResultIndex(r.options, out, err);
      break;
    case HostCommand::MakeSample:
      code = RunMakeSample(r.options.subcommandArgs, "zyn-tb make-sample", out, err);
      break;
  }
  // A full disk or a closed standard output must not pass for success:
  // every write and the final flush are checked here.
  if (!out.flush()) {
    err << kProgram << ": write error on standard output\n";
    if (code == 0) code = 1;
  }
  return code;
}

}  // namespace ZynHost
