// The solver's printed output (.dat) read back, and the model file's
// "results" entry made from it: the post tables, the static cases, the two
// time histories (peaks with their times), the modes and a few
// combinations.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <istream>
#include <string>
#include <vector>

#include "CcxDeck.h"
#include "CcxFrd.h"
#include "CcxSectionPrint.h"

struct CcxDat {
  // A printed block: "displacements", "velocities" or "forces", one row
  // per node.
  struct Block {
    std::string strKind;
    double dTime = 0.0;
    std::map<int, CcxVec> rows;
    int nFirstLine = 0, nLastLine = 0;   // its heading's line and its last row's
  };
  struct Mode {
    double dEigen = 0.0, dOmega = 0.0, dFreq = 0.0;   // rad^2/s^2, rad/s, Hz
    double part[6] = {};                               // participation factors
    double mass[6] = {};                               // effective modal masses (t)
    std::map<int, CcxVec> shape;
    std::map<int, CcxVec> reac;   // the printed forces at the supports' pins and stubs
  };
  // A printed block of stresses at the integration points ("stresses"):
  // per element its points in order, each sxx, syy, szz, sxy, sxz, syz.
  struct Stresses {
    double dTime = 0.0;
    std::map<int, std::vector<std::array<double, 6>>> elems;
  };
  std::vector<Block> blocks;   // in file order, mode shapes apart
  std::vector<Stresses> stresses;
  std::vector<Mode> modes;
  double total[6] = {};        // the total mass per direction
  // The result file's section forces (static steps and modes) and the
  // section prints of the printed output.
  std::vector<CcxFrdBlock> frd;
  std::vector<CcxSection> sections;
};

// Reads the printed output; FALSE with the line when it is not what the
// solver prints.
BOOL CcxReadDat(std::istream& in, CcxDat& dat, CString& strError);

// Reactions of every support (deck node -> force, moment) from a printed
// block of forces at its pin and stubs, less the load (when given) the case
// puts on the pin; FALSE when a support has no printed forces.
BOOL CcxSupportReactions(const CcxDeck& deck, const CcxDat::Block& rf, const std::map<int, CcxVec>* loads,
                         std::map<int, std::array<double, 6>>& out);

// The printed output of each time history's run (CcxDeck::Write).
using CcxRuns = std::array<CcxDat, CcxDeck::kHistories>;

// The "results" entry for db from the output of the deck's runs: the static
// cases and modes, which every run computes alike, and each run's history;
// member forces when the runs carry their section forces (CcxDat::frd).
// FALSE with the place when the output does not match the deck or a result
// fails a check.
// pHistories, when given, keeps what the time-history story step needs
// (CcxHistoryStories.h).
struct CcxHistoryRuns;
// The section forces of static step nStep (nMode 0) or of mode nMode in
// a run's result file; null when it has none.
const CcxFrdBlock* CcxSectionForces(const CcxDat& run, int nStep, int nMode);

// The post tables of the model's parts as the results hold them, into r:
// modules, stories, nodes (by number), members with their kinds and
// lengths, the walls' records and the slabs' plate elements.
void CcxPostModelTables(const DB_CDataBase& db, nlohmann::json& r);

BOOL CcxResultsEntry(DB_CDataBase& db, const CcxDeck& deck, const CcxRuns& runs, nlohmann::json& entry,
                     CString& strError, CcxHistoryRuns* pHistories = nullptr);

// The model text of db with entry as its results.
std::string CcxModelWithResults(const DB_CDataBase& db, const nlohmann::json& entry);
