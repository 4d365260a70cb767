// CNonlinearResult: the hinge values of one nonlinear case (a pushover,
// load-type code 17, or a nonlinear history, 29) as the hinge result
// tables read them, from the post database's hinge records (CClassPPhgt.h)
// and the case's hinge values (CPostHinges.h). One object per case, called
// in order: SetSelectedStor, SetSelectedLC, SetSelectedMemb, SetSelectedStep
// (pushovers), SetParam, then one getter filling the case's records:
//
//   request  qualifier                         getter
//   0        0 FEMA, 1 multi-linear hinges     GetSHSS   state counts per story and step
//   1        component 0-5                     GetSUMR   summaries of one component
//   2        member kind 0 beam, 1 column,     GetDFRM, GetFORC, GetPDFM; GetYLST
//            2 brace
//   3        member kind                       GetDFD1
//   4        member kind                       GetDFD2
//
// Pushover entries: one per chosen step the case has, each once however
// often it is chosen (a step code past the case's last step is none of its
// steps), and for the codes of the three
// envelopes (M + 1, M + 2, M + 3, M the last step over all pushover cases,
// or -1, -2, -3) the maximum, minimum and absolute maximum over the case's
// steps, the step of each in dAux. History entries: one, the peak of the
// case's value type (1 maximum, -1 minimum, 0 the absolute maximum) with
// its time in dAux. Without a document, a case or hinges a getter gives an
// empty list and 0.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CArray.h"
#include "CString.h"
#include "DBTypes.h"

struct N_FORC_STP {
  int nStep = 0;
  double dAux[6] = {};
  int bHasValue[6] = {};
  double dValue[6] = {};
  int nTail = 0;
  DB_RECORD(N_FORC_STP)
};
// One hinge of one case: where it stands and its entries.
template <class Step>
struct TNHingeRecord {
  CString strLoadName, strStoryName;
  double dLevel = 0;
  int nMembNo = 0;
  int nHingeType = 0;
  CString strHingeProp;
  int nLocation = 0;
  CArray<Step> arrStep;
};
struct N_FORC_D : TNHingeRecord<N_FORC_STP> {
  DB_RECORD(N_FORC_D)
};

// The peaks of one history case in one block, as a table keeps them for
// tens of thousands of hinges: a hinge names its load case, story and
// property by index into the case's texts (each text held once) and its
// components' peaks (value, time) by the first one's index into the
// case's peaks, one for each component flagged. Nothing is allocated a
// hinge, and a hinge of one component takes some fifty bytes.
struct N_PEAK_HINGE {
  int nLoad = -1;    // index into N_PEAK_CASE::texts; -1 none
  int nStory = -1;   // likewise
  int nProp = -1;    // likewise
  int nMembNo = 0;
  int nHingeType = 0;
  int nLocation = 0;
  int nFirst = 0;                // index of its first peak
  unsigned char nHas = 0;        // bit k: component k has a peak
  bool bPeak = true;             // false: a hinge without entries (no record)
  double dLevel = 0;
};
struct N_PEAK_VALUE {
  double dValue = 0;
  double dTime = 0;
};
struct N_PEAK_CASE {
  std::vector<CString> texts;
  std::vector<N_PEAK_HINGE> hinges;
  std::vector<N_PEAK_VALUE> peaks;
  // Text i, or an empty text for -1.
  const CString& Text(int i) const;
  // Component k's peak of a hinge, or null.
  const N_PEAK_VALUE* PeakOf(const N_PEAK_HINGE& h, int k) const;
  // The index of a text, adding it when new (the last one added is looked
  // at first: hinges in key order mostly repeat it).
  int Intern(std::string_view s);
  // One hinge of the list form (N_FORC_D) added with its first entry; a
  // hinge without entries is added without peaks.
  void Add(const N_FORC_D& h);
  void Clear();

 private:
  // Sets a hinge's peaks from an entry of the list form.
  void SetPeaks(N_PEAK_HINGE& h, const N_FORC_STP& e);
  std::vector<std::pair<std::string, int>> m_index;   // sorted by text
};

struct N_SUMR_STP {
  int nStep = 0;
  double dAux = 0;
  double dDeform = 0, dForce = 0, dPlasticDeform = 0, dInitStiff = 0;
  int bHasDD1 = 0, bHasDD2 = 0;
  double dDD1 = 0, dDD2 = 0;
  int nStatePlus = 0, nStateMinus = 0;
  int bHasP[3] = {};
  double dP[3] = {};
  int bHasD[3] = {};
  double dD[3] = {};
  int nTail = 0;
  DB_RECORD(N_SUMR_STP)
};
struct N_SUMR_D : TNHingeRecord<N_SUMR_STP> {
  DB_RECORD(N_SUMR_D)
};

struct N_YLST_D {
  CString strLoadName, strStoryName;
  double dLevel = 0;
  int nMembNo = 0;
  int nHingeType = 0;
  int nLocation = 0;
  // The step (pushover) or time (history) of each component's first,
  // second and third yield; exactly -1.0 when it never comes.
  double dFirstYield[6] = {-1, -1, -1, -1, -1, -1};
  double dSecondYield[6] = {-1, -1, -1, -1, -1, -1};
  double dThirdYield[6] = {-1, -1, -1, -1, -1, -1};
  int nTail = 0;
  DB_RECORD(N_YLST_D)
};

// State groups of the counts: 0 elastic, 1 B, 2 IO, 3 LS, 4 CP, 5 failure
// (FEMA), 6 first yield, 7 second yield (multi-linear); 8 unused.
enum { SHSS_ELASTIC = 0, SHSS_B, SHSS_IO, SHSS_LS, SHSS_CP, SHSS_FAILURE, SHSS_FIRST, SHSS_SECOND, SHSS_GROUPS = 9 };
struct N_SHSS_STP {
  int nStep = 0;
  int bHasType[4] = {};            // beam, column, brace, truss
  int nStateCount[SHSS_GROUPS][4] = {};
  int nTail = 0;
  DB_RECORD(N_SHSS_STP)
};
struct N_SHSS_D {
  CString strLoadName, strStoryName;
  double dLevel = 0;
  CArray<N_SHSS_STP> arrStep;
  DB_RECORD(N_SHSS_D)
};

class CNonlinearResult {
 public:
  template <class A>
  void SetSelectedStor(const CArray<UINT, A>& stories) {
    Log("SetSelectedStor");
    m_stories = stories.vec();
  }
  void SetSelectedLC(int nType, UINT nKey, int nValueType) {
    Log("SetSelectedLC");
    m_nType = nType;
    m_nKey = nKey;
    m_nValueType = nValueType;
  }
  template <class A>
  void SetSelectedMemb(const CArray<UINT, A>& membs) {
    Log("SetSelectedMemb");
    m_membs = membs.vec();
    m_bMembs = true;
  }
  template <class A>
  void SetSelectedStep(const CArray<int, A>& steps) {
    Log("SetSelectedStep");
    m_steps = steps.vec();
  }
  void SetParam(int nRequest, int nQualifier) {
    Log("SetParam");
    m_nRequest = nRequest;
    m_nQualifier = nQualifier;
  }

  // Each fills its list (emptied first) and returns the count.
  int GetDFRM(CArray<N_FORC_D>& out) { return Forces("GetDFRM", 0, out); }
  int GetFORC(CArray<N_FORC_D>& out) { return Forces("GetFORC", 1, out); }
  int GetPDFM(CArray<N_FORC_D>& out) { return Forces("GetPDFM", 2, out); }
  int GetDFD1(CArray<N_FORC_D>& out) { return Forces("GetDFD1", 3, out); }
  int GetDFD2(CArray<N_FORC_D>& out) { return Forces("GetDFD2", 4, out); }
  // A history case's hinges in one block (N_PEAK_CASE), with the peaks the
  // lists above give; the hinge count. A pushover case gives none.
  int GetDFRM(N_PEAK_CASE& out) { return Peaks("GetDFRM", 0, out); }
  int GetFORC(N_PEAK_CASE& out) { return Peaks("GetFORC", 1, out); }
  int GetPDFM(N_PEAK_CASE& out) { return Peaks("GetPDFM", 2, out); }
  int GetDFD1(N_PEAK_CASE& out) { return Peaks("GetDFD1", 3, out); }
  int GetDFD2(N_PEAK_CASE& out) { return Peaks("GetDFD2", 4, out); }
  int GetSUMR(CArray<N_SUMR_D>& out);
  int GetYLST(CArray<N_YLST_D>& out);
  int GetSHSS(CArray<N_SHSS_D>& out);

  // Tests: the calls of every object, in order, while enabled.
  static void EnableCallLog(bool b) { LogOn() = b; }
  static std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
  }

 private:
  std::vector<UINT> m_stories, m_membs;
  bool m_bMembs = false;
  std::vector<int> m_steps;
  int m_nType = 0;
  UINT m_nKey = 0;
  int m_nValueType = 0;
  int m_nRequest = -1, m_nQualifier = 0;

  static bool& LogOn() {
    static bool b = false;
    return b;
  }
  static void Log(const char* call) {
    if (LogOn()) CallLog().push_back(call);
  }
  int Forces(const char* call, int nValue, CArray<N_FORC_D>& out);
  int Peaks(const char* call, int nValue, N_PEAK_CASE& out);
};
