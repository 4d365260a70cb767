// CPostResults: the stored results of the analysed load cases, per case
// (load-type code, key) and per quantity (node displacements, support
// reactions, elastic-link forces), a row per node or link. Values are held
// in kN and m (rotations in rad) and converted to the current units when
// read. A static case's row holds its value as maximum and minimum alike;
// a time-history case holds its peaks and their times.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CPostChecks.h"
#include "CPostDesign.h"
#include "CPostHinges.h"
#include "CPostStories.h"
#include "CPostSteps.h"
#include "CString.h"
#include "DBTypes.h"

class DB_CDataBase;

// Node displacements, support reactions, link forces; time histories also
// give node velocities, absolute accelerations (DBPQ_ACCL) and accelerations
// relative to the ground (DBPQ_RACCL). Member section forces (DBPQ_MEMB,
// keyed by post member) and plate nodal forces (DBPQ_PLATE, keyed by post
// element) come with every case that has them.
enum DBPostQuantity {
  DBPQ_DISP = 0,
  DBPQ_REAC,
  DBPQ_ELNK,
  DBPQ_VELO,
  DBPQ_ACCL,
  DBPQ_RACCL,
  DBPQ_MEMB,
  DBPQ_PLATE,
  DBPQ_COUNT
};

// Section forces of a member: nine stations k = 0..8 (at k/8 of the member
// from its i end), each N, Vy, Vz, T, My, Mz in the member's axes: value
// 6k + c. Walls use stations 0 (bottom) and 8 (top) only.
constexpr int kDBPostStations = 9;
// Plate nodal forces: four corners in the element's node order, each Fx,
// Fy, Fz, Mx, My, Mz: value 6 * corner + c.
constexpr int kDBPostPlateNodes = 4;

// Up to 54 components: six for nodes and supports, twelve for links (the i
// end, then the j end), 54 for members, 24 for plates. Rows are stored with
// their own quantity's count, so the largest sets only the working rows.
constexpr int kDBPostMaxComp = 6 * kDBPostStations;
struct DBPostRow {
  double max[kDBPostMaxComp] = {};
  double min[kDBPostMaxComp] = {};
  double tmax[kDBPostMaxComp] = {};   // sec
  double tmin[kDBPostMaxComp] = {};
  bool operator==(const DBPostRow&) const = default;
};

// The rows of one quantity of one case, by key: a vector of keys, ascending,
// and a parallel block of values, n a row (n components) while every row is
// a single value with no times (a static case), 4n a row (maxima, minima,
// their times) once a row has peaks. A look-up is a subtraction when the
// keys run without a gap (the usual node numbering), else a binary search.
class DBPostRows {
 public:
  static constexpr size_t npos = (size_t)-1;
  explicit DBPostRows(int nComp = kDBPostMaxComp) : m_nComp(nComp), m_nStride(nComp) {}

  int Comp() const { return m_nComp; }
  bool empty() const { return m_keys.empty(); }
  size_t size() const { return m_keys.size(); }
  UINT KeyAt(size_t i) const { return m_keys[i]; }
  size_t IndexOf(UINT nKey) const;
  // Whether the rows hold peaks and times (4n values a row) or single values.
  bool HasPeaks() const { return m_nStride != m_nComp; }
  // Row i's values: n single values, or maxima, minima, their times.
  const double* ValuesAt(size_t i) const { return m_values.data() + i * (size_t)m_nStride; }
  // Row i in full: a single value is its maximum and minimum alike, with no
  // times; the components past n are 0.
  void RowAt(size_t i, DBPostRow& out) const;

  // Adds a row; false, nothing changed, when the key has one. A key past the
  // largest is appended; another is inserted in place (linear).
  bool Add(UINT nKey, const DBPostRow& row);
  // Adds a row in any order without looking for its key; Finish puts the
  // rows in key order afterwards. The keys must be distinct.
  void Append(UINT nKey, const DBPostRow& row);
  // The same from a row as a file gives it: n single values, or (bPeaks)
  // n maxima, n minima and their 2n times.
  void AppendValues(UINT nKey, const double* v, bool bPeaks);
  // Room for n rows, single values or (bPeaks) peaks and times: a reader
  // that knows how many rows come appends them without moving any.
  void Reserve(size_t n, bool bPeaks);
  // Multiplies the maxima and minima of component k by factor[k] (times
  // stay as they are).
  void Scale(const double* factor);
  void Finish();

  bool operator==(const DBPostRows&) const = default;

 private:
  int m_nComp;
  int m_nStride;
  bool m_bOrdered = true;
  std::vector<UINT> m_keys;
  std::vector<double> m_values;

  static bool HasPeaks(const DBPostRow& row, int nComp);
  void WidenToPeaks();
  void Store(double* dst, const DBPostRow& row) const;
};

// Components of a quantity: twelve for links, 54 for members, 24 for
// plates, six for the others.
constexpr int DBPostCompCount(int nQuantity) {
  return nQuantity == DBPQ_ELNK    ? 12
         : nQuantity == DBPQ_MEMB  ? 6 * kDBPostStations
         : nQuantity == DBPQ_PLATE ? 6 * kDBPostPlateNodes
                                   : 6;
}
// The post table whose keys a quantity's rows name (nodes, links, members,
// elements) and its noun in messages.
int DBPostRowOwner(int nQuantity);
const char* DBPostRowNoun(int nQuantity);

struct DBPostCase {
  DBPostCase() {
    for (int q = 0; q < DBPQ_COUNT; ++q) rows[q] = DBPostRows(DBPostCompCount(q));
  }
  DBPostRows rows[DBPQ_COUNT];
  // The reaction of the whole structure, as the analysis gives it: for a
  // time history the peaks over time of the supports' total with their
  // times, which adding the supports' own peaks (each at its own time)
  // does not give. Model-file name "reacSum".
  bool bReacSum = false;
  DBPostRow reacSum;
  // Why the analysis ended before its target, one line an engineer reads
  // (where, which members or hinges, the engine's message); empty when it
  // ran to its end. Model-file name "stop".
  std::string strStop;
  bool operator==(const DBPostCase&) const = default;
};

// The sum of the reactions of all supports of a case: its stored sum row;
// else, when every support row is a single value (a static case), their
// sum. false for a case with neither.
bool DBPostReactionSum(const DBPostCase& c, DBPostRow& out);

// One vibration mode of the eigenvalue analysis. Each part is optional
// (its flag says whether the file gave it).
struct DBPostMode {
  bool bFreq = false, bMpam = false, bMdrf = false;
  double freq[4] = {};    // circular frequency (rad/sec), cyclic frequency (1/sec), period (sec), tolerance
  double mpam[12] = {};   // participating mass TX, TY, TZ, RX, RY, RZ (%), then the cumulative sums (%)
  double mdrf[6] = {};    // modal direction factors TX ... RZ
  std::map<UINT, std::array<double, 6>> shape;   // node -> UX, UY, UZ (m), RX, RY, RZ (rad)
  bool operator==(const DBPostMode&) const = default;
};

class CPostResults {
 public:
  using CaseId = std::pair<int, UINT>;   // (load-type code, key)
  const DBPostCase* Find(int nType, UINT nKey) const {
    auto it = m_cases.find({nType, nKey});
    return it == m_cases.end() ? nullptr : &it->second;
  }
  DBPostCase& Add(int nType, UINT nKey) { return m_cases[{nType, nKey}]; }
  const std::map<CaseId, DBPostCase>& GetCases() const { return m_cases; }
  // Modes, numbered from 1.
  const DBPostMode* FindMode(int nMode) const {
    auto it = m_modes.find(nMode);
    return it == m_modes.end() ? nullptr : &it->second;
  }
  DBPostMode& AddMode(int nMode) { return m_modes[nMode]; }
  const std::map<int, DBPostMode>& GetModes() const { return m_modes; }
  // The program that computed the results and its version; empty when the
  // file does not say.
  const std::string& GetSolverName() const { return m_strSolver; }
  const std::string& GetSolverVersion() const { return m_strSolverVersion; }
  void SetSolver(std::string name, std::string version) {
    m_strSolver = std::move(name);
    m_strSolverVersion = std::move(version);
  }
  // The story results of the results tool ("stories").
  const CPostStories& Stories() const { return m_stories; }
  CPostStories& Stories() { return m_stories; }
  // The pushover cases' steps and curves: a case's step s (>= 1); step 0
  // is the case itself.
  const CPostSteps& Steps() const { return m_steps; }
  CPostSteps& Steps() { return m_steps; }
  const DBPostCase* FindStep(int nType, UINT nKey, int nStep) const {
    return nStep == 0 ? Find(nType, nKey) : m_steps.Find(nType, nKey, nStep);
  }
  // The steps held for each case of a load-type code that has steps, each
  // once, ascending: the steps of its step rows, curve, hinge values and
  // story rows (a case holding none is absent). As long as what the file
  // gives, whatever numbers the steps carry.
  std::map<UINT, std::vector<int>> HeldSteps(int nType) const;
  // The nonlinear cases' hinge values (CPostHinges.h).
  const CPostHinges& Hinges() const { return m_hinges; }
  CPostHinges& Hinges() { return m_hinges; }
  // The design results of the design tool ("design").
  const CPostDesign& Design() const { return m_design; }
  CPostDesign& Design() { return m_design; }
  // The model checker's findings of the checks tool ("checks").
  const DBCheckRecords& Checks() const { return m_checks; }
  DBCheckRecords& Checks() { return m_checks; }
  bool operator==(const CPostResults&) const = default;

  // Number of components of a quantity and their unit codes.
  static int Count(int nQuantity) { return DBPostCompCount(nQuantity); }
  static const int* Units(int nQuantity);
  // Model-file names: "disp", "reac", "elnk", "velo", "accl", "raccl",
  // "memb", "plate".
  static const char* Name(int nQuantity);

 private:
  std::map<CaseId, DBPostCase> m_cases;
  std::map<int, DBPostMode> m_modes;
  std::string m_strSolver, m_strSolverVersion;
  CPostStories m_stories;
  CPostSteps m_steps;
  CPostHinges m_hinges;
  CPostDesign m_design;
  DBCheckRecords m_checks;
};

// Load-type codes whose cases hold results of their own, with the post
// table that lists them; 0 for another code.
int DBPostCaseClassID(int nType);
// The name of a case of a load-type code (the record's name).
CString DBPostCaseName(const DB_CDataBase* pDB, int nType, UINT nKey);
// Its description; empty for a case whose record has none.
CString DBPostCaseDesc(const DB_CDataBase* pDB, int nType, UINT nKey);
// "" when a combination component (kind, key) names an existing case or
// combination of db; else what it names that is missing.
std::string DBPostCaseMissing(const DB_CDataBase* pDB, int nKind, UINT nKey);
