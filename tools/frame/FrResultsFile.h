// zyn-frame's OUT written as the analyses go, in the layout of
// FrResultsText and FrRecorderText (FrResults.h, FrRecorder.h), byte for
// byte, holding one step at a time: a history's memory does not grow with
// its record.
//
// Each analysis' part is its results' lines, then its elements' lines. Both
// heads name the step count, and the results' head the notes the analysis
// adds as it goes, so a step's lines wait in two scratch files (its nodes'
// and reactions', its elements') until the analysis ends; its part is then
// the results' head, the first scratch, the results' tail, the elements'
// head, the second scratch and "end". The scratch files are made in OUT's
// folder and unlinked at once (they vanish on any exit); the part goes to a
// temporary there too, named after OUT, renamed onto OUT when the last part
// is in (FrOutputFile), and removed on every other path: OUT is whole, or
// untouched.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "FrModel.h"
#include "FrResults.h"

// A file written under a temporary name in its folder (path.XXXXXX) and
// renamed onto path when complete; removed unless committed.
class FrOutputFile {
 public:
  FrOutputFile() = default;
  ~FrOutputFile();
  FrOutputFile(const FrOutputFile&) = delete;
  FrOutputFile& operator=(const FrOutputFile&) = delete;

  // False with the reason ("cannot write <path>").
  bool Open(const std::string& path, std::string& err);
  FILE* File() const { return m_f; }
  // Closes the temporary and renames it onto path; false with the reason
  // (and the temporary removed) where any write to it failed.
  bool Commit(std::string& err);

 private:
  void Discard();

  std::string m_path, m_temp;
  FILE* m_f = nullptr;
};

class FrResultsFile {
 public:
  // written: per node, whether its lines are written (FrResultsText).
  explicit FrResultsFile(const FrStructure& s, const std::vector<bool>* written = nullptr);
  ~FrResultsFile();
  FrResultsFile(const FrResultsFile&) = delete;
  FrResultsFile& operator=(const FrResultsFile&) = delete;

  // False with the reason ("cannot write <path>").
  bool Open(const std::string& path, std::string& err);
  // A step of the analysis under way, as it is recorded: its nodes' and
  // reactions' lines, and the elements' committed state (FrElementState).
  // A failure to write is told by EndAnalysis.
  void Step(const FrStepResult& st);
  // The analysis ended: its part (r: its kind, name, notes, stop and
  // energy; its steps those given to Step). The next analysis' steps follow.
  bool EndAnalysis(const FrResults& r, std::string& err);
  // Every part is in: OUT in place.
  bool Finish(std::string& err);

 private:
  bool Put(FILE* f, const std::string& text);
  bool Append(FILE* from);

  const FrStructure& m_s;
  std::vector<int> m_nodes;
  std::string m_path;
  FrOutputFile m_out;
  FILE* m_nodeLines = nullptr;
  FILE* m_elementLines = nullptr;
  size_t m_nSteps = 0;
  bool m_bFailed = false;
  std::string m_text;   // a step's lines
};

// Writes text to path (through FrOutputFile); false with the reason.
bool FrWriteText(const std::string& path, const std::string& text, std::string& err);
