// CTBPostHingeBase: what every hinge result table shares, over one
// analysis (TBHingeAnalysis) and one member kind (TBHingeMemberKind): the
// members it offers (FilterKeyList; GetRecordKeys hands out every member
// of the kind the first time, then the members the hinge query and the
// selections left), the story, step and direction panes it adds to the
// selection dialog, the component lists that pane edits and the showing
// of the chosen components' column pairs. The value tables
// (CTBPostHingeDS) and the summaries build on it.
#pragma once

#include <vector>

#include "CArray.h"
#include "framework/CTBPostDS1.h"
#include "tables/results/nonlinear/TBHingeAnalysis.h"
#include "tables/results/nonlinear/TBHingeMemberKind.h"

class CGXStyle;
class CNonlinearResult;

class CTBPostHingeBase : public CTBPostDS1 {
 public:
  CTBPostHingeBase(const TBHingeAnalysis& analysis, const TBHingeMemberKind& kind, int nKind);

  const TBHingeAnalysis& Analysis() const { return m_analysis; }
  const TBHingeMemberKind& MemberKind() const { return m_memberKind; }

  // A change of units reloads the same selection (MakeRecords).
  void UpdateUnit() override { MakeRecords(); }
  // Removes the members whose record reads with a type the table does not
  // accept (every readable one when it accepts none); unreadable stay.
  void FilterKeyList(CArray<UINT>* pKeys) override;
  // The first call: every member of the accepted types, with or without
  // hinges, and the record keys become the hinge-carrying ones; later
  // calls: the record keys.
  void GetRecordKeys(CArray<UINT>& keys) override;
  // The story pane (pre-ticking every story when none is chosen), the
  // step pane for a pushover, the chosen members into the record keys and
  // the direction pane over the component lists.
  int FillActiveCustom(TB_ACTIVE_PARAM* p) override;

  virtual CString GetRegisteredName() const = 0;
  // The six component names and which are shown by default; 0 for a
  // table of one component.
  virtual int GetComponentNames(CString names[6], int chosen[6]) { return 0; }

  int GetHingeCount() const { return m_nHingeCount; }

  // Component k's value and second column (grid columns 8 + 2k and 9 + 2k)
  // shown when k is in the shown-component list, hidden otherwise; values
  // outside 0..5 are ignored. The result of the last call.
  int ApplyComponentVisibility();

 protected:
  // The state Initialize starts from: no story, no component, no key cache.
  void ResetHingeState();
  // Component lists back to GetComponentNames' defaults.
  void ResetComponents();
  // Whether the direction pane is shown (value tables: yes).
  virtual bool HasDirectionPane() const { return true; }

  // ---- The load, as every hinge table makes it --------------------------
  // The record keys narrowed to the hinge-carrying members; the hinge
  // count of the chosen stories and members for nSelector (-1 every hinge,
  // 0..5 one component); for a pushover the steps of the (case, step)
  // pairs. false: nothing is to be read (no story, member, case, step pair
  // or hinge).
  bool PrepareLoad(int nSelector, CArray<int>& steps);
  // A reader set up for chosen case i: stories, the case (a pushover's
  // value type 0, a history entry's own), members, a pushover's steps and
  // the request.
  void SetUpReader(CNonlinearResult& reader, int i, const CArray<int>& steps, int nRequest, int nQualifier) const;

  // A pushover case's step naming: its last step C, its step factor A
  // (its own, or the shared one when it takes that) and whether it takes
  // the shared one. false when the case's record cannot be read.
  struct CaseSteps {
    UINT nKey = 0;
    int nLast = 0;
    int nFactor = 1;
    bool bShared = false;
  };
  bool ReadCaseSteps(int i, CaseSteps& cs) const;
  // Whether a step entry gives a row, and its name: an entry past the last
  // step gives none, an envelope (-1..-3, named C + 1..C + 3) none when the
  // case takes the shared factor.
  static bool StepRow(const CaseSteps& cs, int nStep, CString& strName);

  // History record n (1-based) of C entries over the hinge count: entry c
  // and hinge h, entry within hinge. false when n has no place. The entry
  // is the one whose load text WriteHingeTexts writes next.
  bool LocateRecord(int n, int& c, int& h) const;
  // The load-order text of history entry c: MakeResultKey of its key,
  // load type and value type, or the key itself.
  void WriteLoadOrder(CString& out, int c, bool bBareKey) const;
  // That text's number; false when c names no entry.
  bool LoadOrderNumber(int c, bool bBareKey, int& n) const;
  // A story level's text, as "%15g" writes it (the rows of a hinge share
  // one: the last text is kept).
  void WriteLevel(CString& out, double dLevel) const;
  // The number a sort reads from that text (the text parsed back, so that
  // the order is the text's); false when the text reads as none.
  bool LevelNumber(double dLevel, double& d) const;

  // The hinge's cells 0..5 (story, member, type, location, property, load
  // case), those pSkip flags (field - 1) left out; the number written: 2
  // for a hinge of an unknown type, 3 for a history M-theta hinge at
  // neither end (a pushover one shows "-").
  int WriteHingeTexts(CString* t, int nType, int nLocation, const CString& strStory, int nMemb,
                      const CString& strProp, const CString& strLoad, const std::vector<char>* pSkip = nullptr) const;
  // The Load cell of the located history entry (its case named strName)
  // as the selection offers it; a pushover's as it stands.
  const CString& HistoryLoadText(const CString& strName) const;
  // Whether WriteHingeTexts writes all six cells for such a hinge.
  bool HingeCellsWhole(int nType, int nLocation) const {
    return nType == 1 || nType == 2 || (nType == 0 && (m_analysis.IsPushover() || nLocation == 0 || nLocation == 1));
  }
  // Whether field nField is to be written: pSkip flags it (field - 1) as
  // one that may be left empty.
  static bool Wanted(const std::vector<char>* pSkip, int nField) {
    return !pSkip || (size_t)nField > pSkip->size() || !(*pSkip)[(size_t)nField - 1];
  }

  // Grid styles over whole columns of fields first..last (grid columns
  // of the fields), overriding only what the style sets.
  void StyleFields(int nFirst, int nLast, const CGXStyle& style) const;
  // What every hinge table's fields 1..N start from: display-only,
  // right-aligned and vertically centred; the story, type, location,
  // property and load columns left-aligned, the rest whole numbers.
  void ApplyCommonStyles(int N) const;

  int m_nHingeCount = 0;
  // The message texts of the hinge cells, read once a load (a table writes
  // them for hundreds of thousands of rows).
  struct HingeTexts {
    bool bRead = false;
    CString mTheta, mPhi, truss, iEnd, jEnd, center, pos;
  };
  mutable HingeTexts m_hingeTexts;
  // A history's load texts by chosen entry, as the selection offers them
  // (the case's name and the side chosen), made once a load; the entry the
  // last located record belongs to.
  mutable std::vector<CString> m_loadTexts;
  mutable int m_nLocatedEntry = -1;
  mutable double m_dLastLevel = 0;
  mutable CString m_strLastLevel;
  mutable bool m_bLastLevelNumber = false;
  mutable double m_dLastLevelNumber = 0;

  const TBHingeAnalysis& m_analysis;
  const TBHingeMemberKind& m_memberKind;
};
