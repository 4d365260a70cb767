// The results tool's story step of the nonlinear analyses: each story's
// shear (the members crossing its bottom cut, summed as the static story
// step sums them) and drifts of both forms (as the drift step takes them),
// for every pushover case at each of its output steps from that step's
// stored member forces and node displacements, and for every nonlinear
// history over its output times, kept as peaks with the first time each
// is reached (CcxNlResults.h hands the step each output time as it reads
// it). Stored as the "stories" rows of the post results: a pushover step's
// "shear" and "drift" (type 17 with its "step"), a history's "thShear" and
// "thDrift" (type 29), laid out as the linear histories' are.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "CString.h"
#include "CcxDrifts.h"
#include "CcxMemberForces.h"
#include "CcxNlResults.h"
#include "CcxStories.h"

class CPostResults;
class DB_CDataBase;
struct DBStoryCase;

// The stories, members and drift lines the step cuts and measures.
struct CcxNlStoryInput {
  CcxStoryInput shear;   // its cases unused
  CcxDriftInput drift;   // its cases unused
  // Each link's members in `shear` (post link key -> their keys): a link
  // that runs up through several stories is a member of each, over its
  // part between that story's bottom and the next.
  std::map<unsigned, std::vector<unsigned>> links;
};
BOOL CcxNlStoryInputOf(DB_CDataBase& db, const CcxDeck& deck, CcxNlStoryInput& in, CString& strError);

// One output state: member key -> its stations, node number -> its
// displacement X, Y, and the supports' summed forces X, Y. Per story the
// shear [X frame, wall, brace, Y frame, wall, brace] and drift [first X, Y,
// second X, Y]. Throws std::runtime_error naming the place (where, story)
// when the cuts fail the checks of the linear histories' step
// (CcxCheckStoryCuts) or the drift step refuses its input.
struct CcxNlStoryState {
  std::map<unsigned, std::array<double, 6>> shear;
  std::map<unsigned, std::array<double, 4>> drift;
};
CcxNlStoryState CcxNlStoriesAt(const CcxNlStoryInput& in, const std::map<unsigned, CcxStoryInput::Stations>& forces,
                               const std::map<unsigned, std::array<double, 2>>& disp, const double reaction[2],
                               const std::string& where);

// The histories' side: offered every output time of every history (the
// observer CcxNlResultsInto calls), it keeps each story's peaks; Into puts
// a history's rows into its story case.
class CcxNlHistoryStories : public CcxNlHistoryObserver {
 public:
  explicit CcxNlHistoryStories(const CcxNlStoryInput& in) : m_in(in) {}
  BOOL OnOutput(const char* pszCase, UINT nKey, double t, const std::vector<CcxFrame>& frames,
                const std::vector<CcxStations>& frameStations, const std::vector<CcxWall>& walls,
                const std::vector<CcxStations>& wallStations, const std::map<UINT, std::array<double, 12>>& links,
                const std::map<int, std::array<double, 6>>& disp,
                const std::map<int, std::array<double, 6>>& reac, CString& strError) override;
  // The histories offered, by key.
  void Into(CPostResults& results) const;

 private:
  const CcxNlStoryInput& m_in;
  struct Peaks {
    std::map<unsigned, CcxNlPeaks> shear, drift;
  };
  std::map<UINT, Peaks> m_cases;
};

// The pushovers' side: every output step of every pushover case in the
// post results (steps in order), checked: at each step the lowest story's
// shear along the push (the whole state) less the stored base shear of the
// case's curve (measured from the gravity state) is the first step's,
// the gravity state's shear, within kCcxNlBaseShearTolerance of the base
// shear, and the sum of the case's story drifts along the push grows from
// step to step. FALSE naming the place.
constexpr double kCcxNlBaseShearTolerance = 0.005;
BOOL CcxNlPushoverStories(const CcxNlStoryInput& in, CPostResults& results, CString& strError);
