// CPostStories: the story results the results tool computed, stored like
// the node results: per case (load-type code, key) and per quantity a row
// per story, in kN and m, converted when read. The story readers
// (CStoryResult, CStoryResultPost, CStoryDataCalc) compose their records
// from it for the combination a table hands them.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CArray.h"
#include "CPostStoryInfo.h"
#include "CString.h"
#include "DBTypes.h"
#include "TStoryResponse.h"

class DB_CDataBase;
class CDataBase;
class CDBDoc;
struct T_PLCOM_D;
struct T_PSTOR_D;
struct T_PMDUL_D;

// The quantities of a story row. Later story tables add theirs here (a
// name, a count and a unit code a component).
enum DBStoryQuantity {
  // Shear at the story's bottom: X frame (columns), X wall, X brace, then
  // the same in Y.
  DBSQ_SHEAR = 0,
  // The weight of everything above the story's bottom.
  DBSQ_WEIGHT,
  // Drift: first form X, Y (mean of the top level less the bottom level's),
  // second form X, Y (the largest of a column or wall line).
  DBSQ_DRIFT,
  // Response spectrum: the story's inertia force in X and Y, the shear at
  // its bottom in X and Y (each the modal combination of the modes' own).
  DBSQ_SPECTRUM_SHEAR,
  // Response spectrum: the accidental eccentricity across the case's
  // direction.
  DBSQ_ACCIDENTAL_ECC,
  // The loads the case applies at the story's nodes: X, Y, Z.
  DBSQ_LOAD,
  // Linear time history: the shear at the story's bottom over the record,
  // largest X, Y, smallest X, Y, then the times of those four (s).
  DBSQ_TH_SHEAR,
  // Linear time history: the drift forms over the record (first X, Y,
  // second X, Y): their four largest, four smallest, then the times of
  // the largest and of the smallest (s).
  DBSQ_TH_DRIFT,
  // Static cases: the overturning moment at the story's bottom about the
  // centre of its members there (kN m): X frame (columns and braces), X
  // wall, X every own member, then the same in Y.
  DBSQ_OTM,
  // Torsion and the weight check's drifts, per direction the components
  // of CPostRegularity.h (DBTorsionField), sizes.
  DBSQ_TORSION,
  DBSQ_COUNT
};

struct DBStoryCase {
  // Per quantity: story key -> its components.
  std::map<UINT, std::vector<double>> rows[DBSQ_COUNT];
  bool operator==(const DBStoryCase&) const = default;
};

class CPostStories {
 public:
  using CaseId = std::pair<int, UINT>;   // (load-type code, key)

  // Model-file names ("shear", "weight"), component counts and the unit
  // code of component k (peak times in s, never converted).
  static const char* Name(int nQuantity);
  static int Count(int nQuantity);
  static int Unit(int nQuantity, int k = 0);

  bool empty() const {
    return m_cases.empty() && m_steps.empty() && m_base.empty() && m_modes.empty() && m_dIntensity == 0.0 && m_info.empty();
  }
  // The seismic intensity the shears were computed for (6, 7, 7.5, 8, 8.5
  // or 9); 0 when the block states none.
  double GetIntensity() const { return m_dIntensity; }
  void SetIntensity(double d) { m_dIntensity = d; }
  // Stories the tool counted as base (below the structure's fixed base).
  bool IsBase(UINT nStory) const { return m_base.count(nStory) != 0; }
  void AddBase(UINT nStory) { m_base.insert(nStory); }
  const std::set<UINT>& GetBase() const { return m_base; }
  const DBStoryCase* Find(int nType, UINT nKey) const {
    auto it = m_cases.find({nType, nKey});
    return it == m_cases.end() ? nullptr : &it->second;
  }
  DBStoryCase& Add(int nType, UINT nKey) { return m_cases[{nType, nKey}]; }
  const std::map<CaseId, DBStoryCase>& GetCases() const { return m_cases; }
  // The output steps of a stepped case (a pushover): its story rows at
  // step s (>= 1), as a case's ("step" beside "type" and "key" in the
  // block's case entry).
  using StepId = std::tuple<int, UINT, int>;   // (load-type code, key, step)
  const DBStoryCase* FindStep(int nType, UINT nKey, int nStep) const {
    auto it = m_steps.find({nType, nKey, nStep});
    return it == m_steps.end() ? nullptr : &it->second;
  }
  DBStoryCase& AddStep(int nType, UINT nKey, int nStep) { return m_steps[{nType, nKey, nStep}]; }
  const std::map<StepId, DBStoryCase>& GetStepCases() const { return m_steps; }
  // Per mode (1-based) and story: mass (t), centre X, Y (m) and the
  // mass-weighted shape UX, UY, UZ, RX, RY, RZ ("modes").
  static constexpr int kModeRowSize = 9;
  using ModeRows = std::map<UINT, std::vector<double>>;
  const ModeRows* FindMode(int nMode) const {
    auto it = m_modes.find(nMode);
    return it == m_modes.end() ? nullptr : &it->second;
  }
  ModeRows& AddMode(int nMode) { return m_modes[nMode]; }
  const std::map<int, ModeRows>& GetModes() const { return m_modes; }
  // The quantities no case changes ("info"; CPostStoryInfo.h).
  const DBStoryInfoRows& Info() const { return m_info; }
  DBStoryInfoRows& Info() { return m_info; }
  bool operator==(const CPostStories&) const = default;

 private:
  double m_dIntensity = 0.0;
  std::set<UINT> m_base;
  std::map<CaseId, DBStoryCase> m_cases;
  std::map<StepId, DBStoryCase> m_steps;
  std::map<int, ModeRows> m_modes;
  DBStoryInfoRows m_info;
};

// The minimum seismic shear coefficient for an intensity and the first
// mode's period: the table's value up to 3.5 s, falling linearly to 75 %
// of it at 5 s and staying there. 0 for an intensity the table lacks.
double DBMinShearCoefficient(double dIntensity, double dPeriod);

// The "stories" block of the model file's "results" entry (schema in
// README.md): checked against the post tables of db, values from the
// file's units into kN and m. Refused with the place ("results.stories...").
void DBReadStories(const nlohmann::json& v, const DB_CDataBase& db, int nForce, int nLength, CPostStories& out);
// The block in the units (nForce, nLength).
nlohmann::json DBWriteStories(const CPostStories& s, int nForce, int nLength);

// ---- Story readers ----------------------------------------------------------

// Story shear-weight ratio of one story under one load case: sequence
// number, module and story names, the story's top level, the shear at its
// bottom in the case's main direction, the weight above, their ratio, the
// allowable ratio, the control coefficient for the seismic member forces
// (allowable / ratio when the check fails) and the check state (0 fails,
// 1 passes, 3 a case that is not seismic).
struct T_SSFC_D {
  int nSeq = 0;
  CString strMdulName;
  CString strStorName;
  double dLevel = 0.0;
  double dShear = 0.0;
  double dWeight = 0.0;
  double dRatio = 0.0;
  double dAllowRatio = 0.0;
  double dCtrlCoeff = 0.0;
  int nState = 0;
  void Initialize() { *this = T_SSFC_D(); }
};

// One call of a story reader with the reader's settable members as they
// were: what the story tables' tests read.
struct CStoryCall {
  std::string strCall;        // "GetSFC", "GetAllowShearWeightRatio"
  CString strComb;            // the combination handed in
  UINT nCombNo = 0;
  double dAllowRatio = 0.0;   // m_dAllowShearWeightRatio
  // The drift limits a drift call computed or checked against (x of 1/x).
  int nDriftMode = -1;
  double dAllowDriftX = 0.0, dTransferAllowDriftX = 0.0;
  // The pushover getters' load angle (degrees) and step.
  double dLoadAngle = 0.0;
  int nStep = 0;
  int nResult = 0;
  int nRecords = 0;
};

// What the three story readers share: the store of the current document,
// the composition of a combination, the getters and the call log.
class CStoryReaderBase {
 public:
  // The allowable shear-weight ratio GetSFC checks against; the table sets
  // it before reading.
  double m_dAllowShearWeightRatio = 0.0;

  // One record per story of each module (modules by key, stories top
  // down, base stories left out) for the combination; returns the count.
  int GetSFC(const T_PLCOM_D& comb, CArray<T_SSFC_D>& out);
  // The automatic allowable ratio: the minimum shear coefficient for the
  // stored intensity at the first mode's period. 1 with the ratio, 0 (and
  // ratio 0) when the results state no intensity or have no first period.
  int GetAllowShearWeightRatio(double& dRatio, int nFlag, int bNoProgress, int n3, int n4);
  // The story response (CPostStoryResponse.cpp); each one record per story
  // in GetSFC's story order, 1 when it wrote any. Story displacements of
  // the combination's node results, the value type choosing the image
  // (-1 minimum, 0 envelope, else maximum); nFlag not read.
  int GetDSP(const T_PLCOM_D& comb, CArray<T_ADSP_D>& out, int nValueType, int nFlag);
  // Response-spectrum story shears of the stored spectrum quantities.
  int GetSHR4RS(const T_PLCOM_D& comb, CArray<T_RSHR_D>& out);
  // Axial force sums of the combination's member forces.
  int GetAFS(const T_PLCOM_D& comb, CArray<T_SAFS_D>& out);
  // Story mode shapes: pOut[j] gets the records of modes[j]; 0 when a mode
  // has no stored rows.
  int GetMode(const CArray<int>& modes, CArray<T_STOR_MOD>* pOut);

  // The process-wide call log (off until enabled).
  static void EnableCallLog(bool b) { LogOn() = b; }
  static std::vector<CStoryCall>& GetCallLog();
  static void ClearCallLog() { GetCallLog().clear(); }

 protected:
  void Log(const char* call, const T_PLCOM_D* pComb, int nResult, int nRecords);
  static bool& LogOn();
};

// The shear rows of a combination the shear-based story records share: per
// module (by key) its stories top down, base stories left out, each with the
// composed shear (DBSQ_SHEAR's six) and weight above; only stories with
// both. The case's direction is the one of the larger shear at each
// module's lowest story, summed over the modules; seismic as the
// shear-weight ratio check sees it. bSpectrum: a story without "shear" rows
// takes the spectrum rows' shears (frame shares, nothing for walls and
// braces) and, without "weight" rows, the weight the static cases store
// (the masses' weight, the same in every case).
struct DBStoryShearRow {
  UINT nStory = 0;
  std::vector<double> shear;
  double dWeight = 0.0;
  // The shear at the story's bottom in a direction (0 X, 1 Y).
  double Shear(int nDir) const { return shear[3 * nDir] + shear[3 * nDir + 1] + shear[3 * nDir + 2]; }
};
struct DBStoryShearRows {
  std::vector<std::pair<UINT, std::vector<DBStoryShearRow>>> byModule;
  int nDir = 0;
  bool bSeismic = false;
};
// False (and nothing) without a post database or story results.
bool DBCollectStoryShears(const CDBDoc* pDoc, const T_PLCOM_D& comb, DBStoryShearRows& out, bool bSpectrum = false);

// The composed quantity of a combination at one story: factors applied to
// the components' rows (a max/min combination keeps per component the side
// of larger magnitude); false when no component has a row.
bool DBStoryCompose(const CDBDoc* pDoc, const T_PLCOM_D& comb, int nQuantity, UINT nStory, std::vector<double>& out);

// Every story of the post database that is not a base story: modules by
// key, in each the stories from the top level down (the story readers'
// order), with its module (null when missing).
void DBForEachStory(const CDataBase& db, const CPostStories* pStories,
                    const std::function<void(UINT, const T_PSTOR_D&, const T_PMDUL_D*)>& f);
