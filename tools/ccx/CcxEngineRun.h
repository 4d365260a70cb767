// A run of the frame engine (`zyn-frame MODEL pushover|history X|Y -o OUT`)
// as the results tool reads it: OUT holds two analyses, gravity and then the
// pushover or history, each as the nodes' part (tools/frame/FrResults.h:
// per step the `step` line and the `u`, `v`, `a`, `r` lines, the model's
// nodes) followed by the elements' part (tools/frame/FrRecorder.h: the
// `element` list, then per step the `f`, `w` and `h` lines). A run that gave way before its end
// also names where (`stop step <k> place "<text>" reason "<message>"` and a
// `stophinge <element model key> <end> <component> <C|E>` line per hinge past
// C or E) and holds every step up to its last converged one.
//
// The file is scanned once for its parts and their headers; the steps are
// then read one at a time, the nodes' and the elements' lines of a step side
// by side, so that a long history is never held whole.
#pragma once

#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct CcxEngineHinge {
  int nElem = 0;          // element index
  int nEnd = 0;           // 0 i, 1 j
  int nComp = 0;          // 0 N ... 5 Mz
  double dForce = 0, dDeform = 0;
  int nState = 0;
};

struct CcxEngineStep {
  int nStep = 0;
  double dLambda = 0, dControl = 0, dTime = 0, dGround = 0;
  int nCuts = 0;          // the halvings the engine cut the step by
  // Node id -> its six values (a history's v and a relative to the ground);
  // r the supports' reactions in global axes.
  std::map<int, std::array<double, 6>> u, v, a, r;
  // Per element: its `f` values (empty when it has none), its `w` values.
  std::vector<std::vector<double>> f, w;
  std::vector<CcxEngineHinge> h;
};

struct CcxEngineStop {
  bool bStopped = false;
  int nStep = 0;
  std::string strPlace, strReason;
  struct Hinge {
    unsigned nKey = 0;    // the element's model key
    int nEnd = 0, nComp = 0;
    char cPast = 'C';     // 'C' or 'E'
  };
  std::vector<Hinge> hinges;
};

struct CcxEngineAnalysis {
  std::string strKind, strName;   // "gravity", "pushover", "history"
  int nDirection = -1;            // a history's: 0 X, 1 Y
  int nSteps = 0;
  std::vector<std::string> notes;
};

class CcxEngineRun {
 public:
  // Scans path: its two analyses, their elements and any stop record. False
  // with the reason (the path and the line) when it is not such a file.
  bool Open(const std::string& path, std::string& why);

  const CcxEngineAnalysis& Analysis(int a) const { return m_an[a]; }
  // The elements in the structure's order: kind ("beam", "link", "shell",
  // "spring") and model key.
  const std::vector<std::pair<std::string, unsigned>>& Elements() const { return m_elements; }
  const CcxEngineStop& Stop() const { return m_stop; }

  // Starts analysis a (0 gravity, 1 the pushover or history) at its first
  // step; Next reads its steps in turn. False with the reason.
  bool Start(int a, std::string& why);
  bool Next(CcxEngineStep& s, std::string& why);

 private:
  std::string m_path;
  CcxEngineAnalysis m_an[2];
  std::vector<std::pair<std::string, unsigned>> m_elements;
  CcxEngineStop m_stop;
  // Per analysis: where its nodes' part and its elements' part start their
  // first step.
  std::streamoff m_nodesAt[2] = {-1, -1}, m_elemsAt[2] = {-1, -1};
  std::unique_ptr<std::ifstream> m_nodes, m_elems;
  std::string m_nodesLine, m_elemsLine;   // the next step's line of each part
  int m_nCurrent = -1, m_nRead = 0;
};
