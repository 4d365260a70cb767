// zyn-ccx: the solver decks of a model file and the solver's results put
// back into it. The linear deck holds the static cases and the modes; the
// linear time histories (THX, THY) are the modes' sum (CcxModalHistory.h).
//   zyn-ccx deck MODEL [-o DECK]
//   zyn-ccx results MODEL DAT -o OUT [SOLVER-VERSION]
//     (the run's result file, .frd beside its .dat, gives the section forces)
//   zyn-ccx extract MODEL DAT -o PREFIX   (PREFIX-THX.dat, PREFIX-THY.dat: lines of each
//     history's output as the modes' sum prints it)
//   zyn-ccx results-nl MODEL OUT-PO-X OUT-PO-Y OUT-NTHX OUT-NTHY   (the frame engine's four runs
//     into MODEL's results, in place; CcxNlResults.h)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "CDBDoc.h"
#include "DBFileIO.h"
#include "CMDBCtrl.h"
#include "CModelFile.h"
#include "CcxDeck.h"
#include "CcxDeckNl.h"
#include "CcxNlResults.h"
#include "CcxNlStories.h"
#include "CcxDrifts.h"
#include "CcxExtract.h"
#include "CcxHistoryStories.h"
#include "CcxModalHistory.h"
#include "CcxResults.h"
#include "CcxModalStories.h"
#include "CcxOverturning.h"
#include "CcxStoryDeck.h"
#include "CcxStoryInfo.h"
#include "CcxTorsion.h"
#include "CcxStiffnessChecks.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "zyn-ccx: %s\n", why.c_str());
  return 1;
}

// Every file the tool writes goes through the one writer: the text to a
// temporary file beside the target, renamed over it once whole, and a pipe,
// socket or device at the path refused and left as it is.
// The exit status of writing a command's output.
int WriteText(const std::string& path, const std::string& text) {
  const std::string why = DBReplaceFile(path, text);
  return why.empty() ? 0 : Fail(path + ": " + why);
}

// The result file beside a run's printed output (.frd beside .dat): the
// section forces.
bool ReadFrdBeside(const std::string& dat, std::vector<CcxFrdBlock>& frd, std::string& why) {
  const std::string path = dat.substr(0, dat.rfind('.')) + ".frd";
  std::ifstream file(path, std::ios::binary);
  CString err;
  if (!file || !CcxReadFrd(file, frd, err)) {
    why = path + ": " + (file ? err.str() : std::string("cannot read it"));
    return false;
  }
  return true;
}

// The model and its deck; the runs' printed output, read and as lines.
struct Input {
  CDataBase db;
  CcxDeck deck;
  CcxRuns runs;
  std::vector<std::string> lines[CcxDeck::kHistories];
  nlohmann::json entry;
  CcxHistoryRuns histories;
};

bool ReadInput(const char* model, const char* dat, Input& in, std::string& why) {
  CString err;
  if (!CModelFile::Load(model, in.db, nullptr, err) || !in.deck.Build(in.db, err)) {
    why = err.str();
    return false;
  }
  std::ifstream file(dat, std::ios::binary);
  std::stringstream read;
  read << file.rdbuf();
  if (!file) {
    why = std::string("cannot read ") + dat;
    return false;
  }
  CcxDat linear;
  std::istringstream parseLinear(read.str());
  if (!CcxReadDat(parseLinear, linear, err)) {
    why = std::string(dat) + ": " + err.str();
    return false;
  }
  std::vector<CcxFrdBlock> frd;
  if (!ReadFrdBeside(dat, frd, why)) return false;
  if (frd.empty() && !in.deck.Frames().empty()) {
    why = std::string(dat) + ": no section forces in the result file beside it";
    return false;
  }
  for (int h = 0; h < CcxDeck::kHistories; ++h) {
    // Each history's output as the solver would print it after the linear
    // run's: the rest of the results tool reads a history in that form.
    std::string history;
    if (!CcxModalHistoryText(in.deck, linear, h, history, err)) {
      why = std::string(dat) + ": " + err.str();
      return false;
    }
    const std::string text = read.str() + history;
    std::istringstream parse(text);
    if (!CcxReadDat(parse, in.runs[h], err)) {
      why = std::string(dat) + ": " + err.str();
      return false;
    }
    std::istringstream sections(text);
    if (!CcxReadSectionPrints(sections, in.runs[h].sections, err)) {
      why = std::string(dat) + ": " + err.str();
      return false;
    }
    in.runs[h].frd = frd;
    std::istringstream split(text);
    for (std::string line; std::getline(split, line);) in.lines[h].push_back(line);
  }
  if (!CcxResultsEntry(in.db, in.deck, in.runs, in.entry, err, &in.histories)) {
    why = err.str();
    return false;
  }
  // The story drifts of the displacements just written, into the
  // "stories" block beside what other story steps put there.
  try {
    CcxMergeDrifts(in.entry, CcxDriftRows(CcxDriftInputOf(in.db, in.entry)));
  } catch (const std::exception& e) {
    why = std::string("story drifts: ") + e.what();
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The files a command writes: -o's path; extract's a file per history
  // beside PREFIX; results-nl the model file it rewrites in place.
  auto historyPath = [](const char* prefix, int h) {
    return std::string(prefix) + "-" + CcxDeck::HistoryName(h) + ".dat";
  };
  std::vector<std::string> outputs;
  for (int i = 1; i + 1 < argc; ++i)
    if (!std::strcmp(argv[i], "-o")) {
      if (!std::strcmp(argv[1], "extract"))
        for (int h = 0; h < CcxDeck::kHistories; ++h) outputs.push_back(historyPath(argv[i + 1], h));
      else
        outputs.push_back(argv[i + 1]);
    }
  if (argc == 7 && !std::strcmp(argv[1], "results-nl")) outputs.push_back(argv[2]);
  // Each is checked before any work (the model read, the deck built): a
  // pipe, a socket or a device at the path, a folder there, a folder beside
  // it that is missing or read-only, a file system with no space left
  // (DBCheckWritable). Only what changes while the command works, a disk
  // that fills meanwhile, is found by the writer at the end, which then
  // leaves the old file as it was.
  for (const std::string& path : outputs)
    if (const std::string why = DBCheckWritable(path); !why.empty()) return Fail(path + ": " + why);
  if ((argc == 3 || argc == 5) && !std::strcmp(argv[1], "deck") && (argc == 3 || !std::strcmp(argv[3], "-o"))) {
    CDataBase db;
    CString err;
    if (!CModelFile::Load(argv[2], db, nullptr, err)) return Fail(err.str());
    CcxDeck deck;
    if (!deck.Build(db, err)) return Fail(std::string(argv[2]) + ": " + err.str());
    const std::string text = deck.Write();
    if (argc == 3) {
      std::cout << text;
      return 0;
    }
    return WriteText(argv[4], text);
  }
  if (argc == 7 && !std::strcmp(argv[1], "results-nl")) {
    CDBDoc doc;
    CString err;
    CcxDeck deck;
    if (!doc.LoadModel(argv[2], err) || !deck.Build(*doc.GetMDBCtrl()->GetModelDB(), err))
      return Fail(std::string(argv[2]) + ": " + err.str());
    const std::vector<std::string> runs(argv + 3, argv + 7);
    std::vector<CcxNlSummary> summary;
    // The story step sees the histories' steps as they are read.
    CcxNlStoryInput stories;
    if (!CcxNlStoryInputOf(*doc.GetMDBCtrl()->GetModelDB(), deck, stories, err))
      return Fail(std::string(argv[2]) + ": " + err.str());
    CcxNlHistoryStories historyStories(stories);
    const BOOL bDone = CcxNlResultsInto(doc, deck, runs, summary, err, &historyStories);
    // What each case came to, as far as it got.
    for (size_t i = 0; i < summary.size() && summary[i].nSteps; ++i) {
      const CcxNlSummary& s = summary[i];
      const CcxNlCase& nc = CcxNlCases()[i];
      std::printf("zyn-ccx: %s: %d steps; %s %.6g kN", nc.name, s.nSteps,
                  nc.bPushover ? "last base shear" : "peak base shear", s.dShear);
      if (nc.bPushover) std::printf(", roof %.6g m", s.dRoof);
      std::printf("; hinge forces up to %.4g of what their curves allow (member %u %c end, component %d, at %g)\n",
                  s.hinges.dRatio, s.hinges.nMembK, s.hinges.nLoc ? 'J' : 'I', s.hinges.nComp, s.hinges.at);
      if (!s.strStop.empty()) std::printf("zyn-ccx: %s: %s\n", nc.name, s.strStop.c_str());
      if (!s.strWalls.empty()) std::printf("zyn-ccx: %s: %s\n", nc.name, s.strWalls.c_str());
    }
    if (!bDone) return Fail(err.str());
    // The stories of the histories' peaks and of the pushovers' steps.
    historyStories.Into(*doc.GetMDBCtrl()->GetPostResults());
    if (!CcxNlPushoverStories(stories, *doc.GetMDBCtrl()->GetPostResults(), err)) return Fail(err.str());
    if (!doc.SaveModel(argv[2], err)) return Fail(err.str());
    return 0;
  }
  if ((argc == 6 || argc == 7) && !std::strcmp(argv[1], "results") && !std::strcmp(argv[4], "-o")) {
    Input in;
    std::string why;
    if (!ReadInput(argv[2], argv[3], in, why)) return Fail(why);
    // The story results from the member forces just computed.
    if (CString e; !CcxAddStories(in.db, in.deck, in.entry, e)) return Fail(e.str());
    // The overturning moments of the same member forces.
    if (CString e; !CcxAddOverturning(in.db, in.deck, in.entry, e)) return Fail(e.str());
    // The time histories' story shears and drifts at every output time.
    if (CString e; !CcxAddHistoryStories(in.db, in.deck, in.entry, in.histories, e)) return Fail(e.str());
    // The spectrum cases' story shears, overturning moments and drifts.
    if (CString e; !CcxAddModalStories(in.db, in.deck, in.entry, in.histories, e)) return Fail(e.str());
    // The stories' masses, member weights, stiffness and loads.
    CcxStoryInfoInput info;
    CString infoErr;
    if (!CcxStoryInfoInputOf(in.db, in.deck, info, infoErr)) return Fail(std::string(argv[2]) + ": " + infoErr.str());
    try {
      CcxMergeStoryInfo(in.entry, CcxStoryInfoBlock(info));
    } catch (const std::exception& e) {
      return Fail(std::string("stories: ") + e.what());
    }
    // Torsion and the weight check's drifts, at the centres of mass just stored.
    if (CString e; !CcxAddTorsion(in.db, in.entry, e)) return Fail(e.str());
    // The story shear-stiffness check records, on the stored shears and drifts.
    if (CString e; !CcxAddStiffnessChecks(in.db, in.entry, e)) return Fail(e.str());
    // The results name the program that computed them.
    in.entry["solver"] = {{"name", "CalculiX ccx"}, {"version", argc == 7 ? argv[6] : "unknown"}};
    // The whole file is read back and saved through the document, so that
    // the loader checks the results and the file is in its saved form.
    CDBDoc doc;
    CString err;
    if (!doc.LoadModelFromText(CcxModelWithResults(in.db, in.entry), err) || !doc.SaveModel(argv[5], err))
      return Fail(err.str());
    return 0;
  }
  if (argc == 6 && !std::strcmp(argv[1], "extract") && !std::strcmp(argv[4], "-o")) {
    Input in;
    std::string why;
    if (!ReadInput(argv[2], argv[3], in, why)) return Fail(why);
    for (int h = 0; h < CcxDeck::kHistories; ++h) {
      std::string text;
      CString err;
      if (!CcxExtract(in.deck, h, in.runs[h], in.lines[h], in.entry, text, err)) return Fail(err.str());
      const std::string path = historyPath(argv[5], h);
      if (const int rc = WriteText(path, text)) return rc;
    }
    return 0;
  }
  std::fprintf(stderr,
               "usage: zyn-ccx deck MODEL [-o DECK]\n"
               "       zyn-ccx results MODEL DAT -o OUT [SOLVER-VERSION]\n"
               "       zyn-ccx extract MODEL DAT -o PREFIX\n"
               "       zyn-ccx results-nl MODEL OUT-PO-X OUT-PO-Y OUT-NTHX OUT-NTHY\n");
  return 2;
}
