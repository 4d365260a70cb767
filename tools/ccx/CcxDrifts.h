// The results tool's story drift step: from the solver's node displacements
// of every static case, per story the drift of the first form (the mean
// horizontal displacement of the nodes at the story's top level less that
// of the nodes at its bottom level, the nodes of a level being the ends of
// column and wall lines there) and of the second form (the largest drift of
// one column or wall line of the story: its top node less its bottom
// node), each in X and Y, as the "drift" rows of the "stories" block of the
// model file's "results" entry (platform/zyn_db/README.md).
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <vector>

class DB_CDataBase;

struct CcxDriftInput {
  struct Story {
    unsigned nKey = 0;
    unsigned nMdul = 0;
    double dLevel = 0.0;    // bottom level (m)
    double dHeight = 0.0;
  };
  // A column, or one vertical edge of a wall: the story it belongs to and
  // its bottom and top nodes (node numbers).
  struct Line {
    unsigned nStory = 0;
    unsigned nBottom = 0, nTop = 0;
  };
  std::vector<Story> stories;
  std::vector<Line> lines;
  std::map<unsigned, double> levels;   // node number -> its level (m)
  std::map<unsigned, std::array<double, 2>> plan;   // node number -> its X, Y (m)
  // Per static case key: node number -> its displacement in X and Y (m).
  std::map<unsigned, std::map<unsigned, std::array<double, 2>>> cases;
  // Whether a second form below the first is refused. The modes of a
  // combination are not checked one by one: a mode may move a level's
  // nodes off the story's lines more than the lines (a local mode), and the
  // combination's own second form is raised to its first.
  bool bFormCheck = true;
};

// Per case key, the rows [story, first X, first Y, second X, second Y] of
// every story that has a line, by story key. Throws std::runtime_error
// naming the place ("cases[3].node 17: no displacement") when the input
// breaks an invariant: a story twice, a story without height, a line of a
// story that is not listed or on a node without a level, a line node
// without a displacement in a case, a value that is not finite, or (when
// bFormCheck) a second form below the first.
std::map<unsigned, nlohmann::json> CcxDriftRows(const CcxDriftInput& in);

// The input of a model and its results entry (the columns, wall columns
// and walls of the model; the displacements of the entry's static cases).
CcxDriftInput CcxDriftInputOf(const DB_CDataBase& db, const nlohmann::json& entry);

// Puts each case's rows as "drift" into the entry's "stories" block,
// making the block and the case's entry ({"type": 1, "key": k}) when
// missing and leaving their other quantities as they are.
void CcxMergeDrifts(nlohmann::json& entry, const std::map<unsigned, nlohmann::json>& rows);
// The same for the rows of any story quantity (pszName) of the cases of a
// load-type code (1 static, 4 spectrum).
void CcxMergeStoryRows(nlohmann::json& entry, const char* pszName, const std::map<unsigned, nlohmann::json>& rows,
                       int nType = 1);
