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

#include "CString.h"
#include "DBTypes.h"

class DB_CDataBase;

// Node displacements, support reactions, link forces; time histories also
// give node velocities, accelerations and absolute accelerations.
enum DBPostQuantity {
  DBPQ_DISP = 0,
  DBPQ_REAC,
  DBPQ_ELNK,
  DBPQ_VELO,
  DBPQ_ACCL,
  DBPQ_RACCL,
  DBPQ_COUNT
};

// Up to twelve components: six for nodes and supports, twelve for links
// (the i end, then the j end).
constexpr int kDBPostMaxComp = 12;
struct DBPostRow {
  double max[kDBPostMaxComp] = {};
  double min[kDBPostMaxComp] = {};
  double tmax[kDBPostMaxComp] = {};   // sec
  double tmin[kDBPostMaxComp] = {};
  bool operator==(const DBPostRow&) const = default;
};

struct DBPostCase {
  std::map<UINT, DBPostRow> rows[DBPQ_COUNT];
  bool operator==(const DBPostCase&) const = default;
};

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
  bool operator==(const CPostResults&) const = default;

  // Number of components of a quantity and their unit codes.
  static int Count(int nQuantity) { return nQuantity == DBPQ_ELNK ? 12 : 6; }
  static const int* Units(int nQuantity);
  // Model-file names: "disp", "reac", "elnk", "velo", "accl", "raccl".
  static const char* Name(int nQuantity);

 private:
  std::map<CaseId, DBPostCase> m_cases;
  std::map<int, DBPostMode> m_modes;
};

// Load-type codes whose cases hold results of their own, with the post
// table that lists them; 0 for another code.
int DBPostCaseClassID(int nType);
// The name of a case of a load-type code (the record's name).
CString DBPostCaseName(const DB_CDataBase* pDB, int nType, UINT nKey);
// "" when a combination component (kind, key) names an existing case or
// combination of db; else what it names that is missing.
std::string DBPostCaseMissing(const DB_CDataBase* pDB, int nKind, UINT nKey);
