// The nonlinear analyses' results from the frame engine's output
// (tools/frame, `zyn-frame`): the pushover cases step by step, the
// nonlinear histories as peaks with their times, into the post results of a
// model that already holds the linear ones (`zyn-ccx results-nl`).
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CPostSteps.h"
#include "CString.h"
#include "CcxDeck.h"
#include "CcxHinges.h"
#include "CcxHistory.h"
#include "CcxMemberForces.h"
#include "CcxResults.h"

class CDBDoc;

// A pushover's capacity curve, measured from the state the gravity step
// ends in, from which the pushover's own load is applied: each step's base
// shear and roof displacement less the gravity state's (what gravity alone
// puts along the push, its shear and sway). Add refuses, naming the step, a
// base shear other than the applied lateral load (within 0.1 % of it), a
// roof that does not move on and a secant stiffness that rises (the members
// soften, none stiffens).
class CcxNlCurve {
 public:
  CcxNlCurve(double dGravityShear, double dGravityRoof)
      : m_dGravityShear(dGravityShear), m_dGravityRoof(dGravityRoof) {}
  // The step's whole state (base shear and roof displacement along the
  // push) and the lateral load applied by then.
  BOOL Add(int nStep, double dShear, double dRoof, double dApplied, CString& strError);
  // The points so far, to seven significant digits.
  const std::vector<DBPostCurvePoint>& Points() const { return m_points; }

 private:
  double m_dGravityShear, m_dGravityRoof;
  double m_dSecant = 0, m_dRoof = 0;
  std::vector<DBPostCurvePoint> m_points;
};

// Running peaks of n components: maxima, minima and their times (the first
// time a peak is reached).
struct CcxNlPeaks {
  std::vector<double> max, min, tmax, tmin;
  void Offer(const double* v, size_t n, double t);
};

// A history case's sum row: the peaks over time of the supports' total
// (offered at every output time, with their times), rounded as the solver
// prints, stored as the case's reaction of the whole structure ("reacSum"),
// as the linear histories store theirs.
void CcxNlStoreReactionSum(CcxNlPeaks total, DBPostCase& pc);

// What the results of one run came to, for the README and the checks.
struct CcxNlSummary {
  int nSteps = 0;            // steps read (pushover: steps reached)
  double dShear = 0;         // pushover: the last step's base shear; history: the peak base shear
  double dRoof = 0;          // pushover: the last step's roof displacement
  CcxHingeWorst hinges;      // the hinge components' largest force over what their curves allow
  std::string strStop;       // where the run gave way before its end; empty when it ran through
  std::string strWalls;      // where the walls' cells stopped being replayed; empty when at every step
};

// A link of the engine's structure as the results keep it: its key in the
// post link table (the model's elastic links by their own keys, its general
// links, its dampers, after the largest of those), its name ("L" or "G" and
// the model's key), its end nodes, its axes (rows x, y, z in global X, Y,
// Z: x from its i node to its j node, y and z as a member of that direction
// has them, turned by its beta angle) and its ends' levels.
struct CcxNlLink {
  UINT nPostKey = 0;
  std::string strName;
  int nI = 0, nJ = 0;
  double axes[3][3] = {};
  double dZi = 0, dZj = 0;
};
// The links of the engine's structure of the model (db, whose deck is
// built), in the structure's order; FALSE with the reason.
BOOL CcxNlLinks(DB_CDataBase& db, const CcxDeck& deck, std::vector<CcxNlLink>& out, CString& strError);
// A link's stations from its row (the i end's N, Vy, Vz, T, My, Mz, then the
// j end's): the forces and torque constant, the moments linear between.
CcxStations CcxNlLinkStations(const double* row);

// What a later step of the tool sees of each output time of a nonlinear
// history as the results are read (the story step, CcxNlStories.h): the
// members' stations (frames and walls in the deck's order), the model
// nodes' translations, and what the part below the lowest story carries
// (what the elements put on its nodes), and the links' rows by post key.
// FALSE with the reason stops the reading.
struct CcxNlHistoryObserver {
  virtual ~CcxNlHistoryObserver() = default;
  virtual BOOL OnOutput(const char* pszCase, UINT nKey, double t, const std::vector<CcxFrame>& frames,
                        const std::vector<CcxStations>& frameStations, const std::vector<CcxWall>& walls,
                        const std::vector<CcxStations>& wallStations,
                        const std::map<UINT, std::array<double, 12>>& links,
                        const std::map<int, std::array<double, 6>>& disp,
                        const std::map<int, std::array<double, 6>>& reac, CString& strError) = 0;
};

// The results of the frame engine's four runs (CcxNlCases() order; each
// the output file of `zyn-frame MODEL pushover|history X|Y`, CcxEngineRun.h)
// into doc's post results: cases of load-type code 17 (pushovers, with steps
// and curves) and 29 (histories), their ppolc and pthnc records, the links'
// pelnk records and the hinges. The values stand on the engine's structure,
// built again from the model as the engine builds it: a frame's stations at
// the eighths of its flexible span by statics from its end forces and span
// loads (FrBeam::StationForces), a wall's cuts from its cells' nodal forces,
// a link's ends from its forces at mid-length. At every step of every run
// (gravity's included) the walls whose cells yield on a wall hinge are
// checked and nothing of them stored (CcxWallCells.h: each cell's state
// replayed from its strains against its forces, up to the first step the
// engine cut in parts, which the record does not hold; each panel's cuts
// against its cells' forces). FALSE with the place when an output does not match the
// model or a check fails. pObserver, when given, sees every step of the
// histories.
BOOL CcxNlResultsInto(CDBDoc& doc, const CcxDeck& deck, const std::vector<std::string>& outputs,
                      std::vector<CcxNlSummary>& summary, CString& strError,
                      CcxNlHistoryObserver* pObserver = nullptr);
