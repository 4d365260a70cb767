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

// A frame's nine stations from the section forces at its nodes `at`
// (indices 0 to 16 into CcxFrame::nodes; the end nodes, which other members
// share, are not read; CcxNlSettings::kCentreNode among them): the centre's
// N, shears and T, its moments changing with the shears; and the largest
// difference (kN) between a printed N or shear at the other nodes and the
// centre's. FALSE naming the member and node when a node has no section
// forces. span: the loads along the member (the decks' gravity), whose
// statics (CcxSpanLoads.h) are taken off the printed values before the
// line is fitted and added back at the stations; bLumped: the deck put
// them at the member's ends as a released beam's reactions instead, so the
// printed values hold nothing of them and the stations get that beam's
// statics (CcxSpanBeamStatics).
BOOL CcxNlFitFrame(const CcxFrame& f, const std::vector<int>& at, const std::map<int, std::vector<double>>& rows,
                   CcxStations& out, double& dResidual, CString& strError,
                   const std::vector<CcxSpanLoad>* span = nullptr, bool bLumped = false);

// A rectangular frame's section forces in local axes (N, Vy, Vz, T, My, Mz)
// at the two stations of one of its elements, integrated from the stresses
// at the element's first eight integration points (the solver's 2 x 2 x 2
// Gauss points of the expanded brick; a rectangle's print carries more,
// which the solver's stiffness of an elastic element does not use): each
// point stands for a quarter of the section at a third of the root of
// three of the half sides, along the member, n1 and -n2 in that order of
// its number's bits. An elastic element's points balance its nodes
// exactly. FALSE when the element has fewer than eight points.
BOOL CcxGaussStations(const CcxFrame& f, const std::vector<std::array<double, 6>>& points,
                      std::array<std::array<double, 6>, 2>& out);

// A rectangular frame's nine stations from the stresses at the integration
// points of its elastic elements (CcxGaussStations; elems: element number
// to its points): N, the shears and T of its middle element, the moments
// that element's at its centre changing with the shears; dResidual the
// largest difference (kN) between an N or shear of the other elastic
// elements and those. FALSE naming the member when an element was not
// printed. span, bLumped: as for CcxNlFitFrame.
BOOL CcxNlGaussFrame(const CcxFrame& f, const std::map<int, std::vector<std::array<double, 6>>>& elems,
                     CcxStations& out, double& dResidual, CString& strError,
                     const std::vector<CcxSpanLoad>* span = nullptr, bool bLumped = false);

// A frame's translation at station k (0..8, its eighths) from the
// translations at its nodes `at` (CcxNlStationNodes): the node's where
// one stands there, else the quadratic shape functions of the element
// holding the station.
CcxVec CcxNlStationTranslation(const CcxFrame& f, int k, const std::map<int, CcxVec>& u);

// A pushover's capacity curve, measured from the state the gravity step
// ends in, from which the pushover's own load is applied: each step's base
// shear and roof displacement less the gravity state's (what gravity alone
// puts along the push, its shear and sway). Add refuses, naming the step, a
// base shear other than the applied lateral load (within 0.2 % of it), a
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
  // The secant stiffness at the first point and at the last; the tangent
  // stiffness from the last point to a state.
  double FirstSecant() const { return m_dFirst; }
  double Tangent(double dShear, double dRoof) const;
  double Secant() const { return m_dSecant; }

 private:
  double m_dGravityShear, m_dGravityRoof;
  double m_dFirst = 0, m_dSecant = 0, m_dRoof = 0;
  std::vector<DBPostCurvePoint> m_points;
};

// A rigid link's forces (i end then j end, each force then moment, in global
// axes: what the part towards j puts on the part towards i) in the link's
// own axes, as a member's stations hold theirs: x from end i (pi) to end j
// (pj), y and z as a member of that direction has them (CcxLocalAxes);
// each end N (tension positive), Vy, Vz, T, My, Mz.
std::array<double, 12> CcxLinkToLocal(const CcxVec& pi, const CcxVec& pj, const std::array<double, 12>& global);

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

// A node's motion in a nonlinear history, made as the linear histories
// make it where the solver prints no velocities: velocities by central
// differences of the displacements from the rest state (CcxRate),
// accelerations relative to the ground by central differences of those,
// absolute ones with the ground's; at the rest sample velocity and
// acceleration are the rest state's 0. disp, times and ground hold samples
// k = 0..n, sample 0 the rest state at time 0 (displacements 0 there);
// ground[k] is the ground's acceleration along nDir. Peaks with the times
// of their first occurrence.
struct CcxNlMotion {
  CcxNlPeaks velo, raccl, accl;
};
CcxNlMotion CcxNlNodeMotion(const CcxSeries& disp, const std::vector<double>& times,
                            const std::vector<double>& ground, int nDir, double dt);

// What the results of one run came to, for the README and the checks.
struct CcxNlSummary {
  int nSteps = 0;            // steps read (pushover: steps reached)
  double dShear = 0;         // pushover: the last step's base shear; history: the peak base shear
  double dRoof = 0;          // pushover: the last step's roof displacement
  CcxHingeWorst hinges;      // the hinge components' largest force over what their curves allow
  std::string strStop;       // where the run gave way before its end; empty when it ran through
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
// a link's ends from its forces at mid-length. FALSE with the place when an
// output does not match the model or a check fails. pObserver, when given,
// sees every step of the histories.
BOOL CcxNlResultsInto(CDBDoc& doc, const CcxDeck& deck, const std::vector<std::string>& outputs,
                      std::vector<CcxNlSummary>& summary, CString& strError,
                      CcxNlHistoryObserver* pObserver = nullptr);
