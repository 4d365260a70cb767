// The hinge summaries (one component per worksheet; pushover per case and
// step, history peaks), one table of cases over analysis x member kind, on
// the hinge fixture; summaries the database would not give are scripted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CTBColHdr.h"
#include "CTBCore.h"
#include "CTBRecHdr.h"
#include "CTBSort.h"
#include "HingeFixture.h"
#include "ResultSelection.h"
#include "framework/CTBTableRegistration.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/nlth/CTBPostNLTHBeamSummary.h"
#include "tables/results/nlth/CTBPostNLTHBraceSummary.h"
#include "tables/results/nlth/CTBPostNLTHColumnSummary.h"
#include "tables/results/pushover/CTBPostPOBeamSummary.h"
#include "tables/results/pushover/CTBPostPOBraceSummary.h"
#include "tables/results/pushover/CTBPostPOColumnSummary.h"

namespace {

using Texts = std::vector<std::string>;

// The summaries the tables read in place of the database's, one inner list per ReadCase call. It
// is shared by every Scripted table; while it is empty the tables read the real results.
std::vector<std::vector<N_SUMR_D>>& Script() {
  static std::vector<std::vector<N_SUMR_D>> s;
  return s;
}

// Puts the script under a real summary class by overriding only the reading of a case, so
// selection, record building and texts remain those of T.
template <class T>
class Scripted : public T {
 public:
  explicit Scripted(int nComponent) : T(nComponent) {}

 protected:
  void ReadCase(CNonlinearResult& reader, CArray<N_SUMR_D>& out) override {
    if (Script().empty()) return T::ReadCase(reader, out);
    out.RemoveAll();
    // The lists are dealt out in call order and start over at the end: with three lists the fourth
    // call gets the first again. A reload after a change of units therefore still finds data.
    for (const N_SUMR_D& h : Script()[(size_t)(m_nCalls++ % (int)Script().size())]) out.Add(h);
  }
  int m_nCalls = 0;
};

// Gives each class a plain function of one signature, so the case table can hold the constructors
// as pointers.
template <class T>
CTBPostHingeSummaryDS* Make(int nComponent) {
  return new Scripted<T>(nComponent);
}

// What sets one summary apart from the others; the tests derive field counts, titles and load
// types from bPushover.
struct SummaryCase {
  const char* pszName;
  // The table kind for component 0. The component is added to it, so the Ry table (4) of the
  // pushover beams is 107 + 4 = 111.
  int nBase;
  bool bPushover;
  // 0 for beams, 1 for columns and 2 for braces; it also picks the row of expected hinge counts.
  int nKindCode;
  CTBPostHingeSummaryDS* (*pfnMake)(int);
};

// The names are the keys the tables are registered under, so they must match the registration
// letter for letter.
const SummaryCase kSummaries[] = {
    {"TBPostPOBeamSummary", 107, true, 0, &Make<CTBPostPOBeamSummary>},
    {"TBPostPOColumnSummary", 113, true, 1, &Make<CTBPostPOColumnSummary>},
    {"TBPostPOBraceummary", 119, true, 2, &Make<CTBPostPOBraceSummary>},
    {"TBPostNLTHBeamSummary", 139, false, 0, &Make<CTBPostNLTHBeamSummary>},
    {"TBPostNLTHColumnSummary", 145, false, 1, &Make<CTBPostNLTHColumnSummary>},
    {"TBPostNLTHBraceummary", 151, false, 2, &Make<CTBPostNLTHBraceSummary>},
};

std::string Text(const char* pszKey) { return CMsgDll::pfuncLoadStr(pszKey, 0); }

// A summary as a reader gives it: one entry per step code.
N_SUMR_D Sum(int memb, int type, int loc, std::vector<int> steps, double level = 3.5) {
  N_SUMR_D h;
  h.strLoadName = "CASE";
  h.strStoryName = "2F";
  h.dLevel = level;
  h.nMembNo = memb;
  h.nHingeType = type;
  h.strHingeProp = "HP";
  h.nLocation = loc;
  for (int s : steps) {
    N_SUMR_STP e;
    e.nStep = s;
    // Shown only by the history, as its time, rounded to 12.346; the pushover shows the step name
    // in that column.
    e.dAux = 12.34567;
    e.dDeform = 0.0025;
    e.dForce = 1234.5;
    e.dPlasticDeform = 0.0005;
    e.dInitStiff = 40000;
    e.bHasDD1 = 1;
    e.dDD1 = 1.25;
    e.dDD2 = 0.2;
    e.nStatePlus = 5;
    e.nStateMinus = 7;
    for (int k = 0; k < 3; ++k) {
      e.bHasP[k] = 1;
      e.dP[k] = 100 * (k + 1);
      e.bHasD[k] = 1;
      e.dD[k] = 0.002 * (k + 1);
    }
    // P2 keeps its value of 200 but loses its flag, so a "-" in its column shows that the flag
    // decides and not the number.
    e.bHasP[1] = 0;
    h.arrStep.Add(e);
  }
  return h;
}

class HingeSummaries : public HingeFixture::DocTest {
 public:
  void SetUp() override {
    HingeFixture::DocTest::SetUp();
    // The script outlives a single test, so it is emptied before and after each one; a leftover
    // would replace the database results in the next.
    Script().clear();
  }
  void TearDown() override { Script().clear(); }
  static CTBPostHingeSummaryDS* Open(CTBCore& core, const SummaryCase& c, int nComponent) {
    return ReadOnCore(core, c.pfnMake(nComponent));
  }
  static const SummaryCase& Find(const char* pszName) {
    for (const SummaryCase& c : kSummaries)
      if (std::string(c.pszName) == pszName) return c;
    // A name not in the table gives the first entry, the pushover beams, so callers must pass a
    // listed name exactly.
    return kSummaries[0];
  }
  static void Select(CTBPostHingeSummaryDS* ds, std::vector<UINT> membs, std::vector<UINT> stories, ChosenCases cases,
                     std::vector<int> steps) {
    HingeFixture::Select(ds, membs, stories, cases, steps);
  }
  static Texts Read(CTBPostHingeSummaryDS* ds, int n) { return HingeFixture::Read(ds, n); }
};

TEST_F(HingeSummaries, EverySummaryIsItsAnalysisOverItsMemberKindForOneComponent) {
  for (const SummaryCase& c : kSummaries) {
    for (int comp : {0, 4}) {
      // Braces are opened for Dx only, as their hinges are truss hinges without a bending
      // component.
      if (c.nKindCode == 2 && comp) continue;
      SCOPED_TRACE(std::string(c.pszName) + " " + std::to_string(comp));
      CTBCore core;
      CTBPostHingeSummaryDS* ds = Open(core, c, comp);
      // Both start with 15 common fields. The pushover adds two P and two D points and three order
      // fields, 22 in all; the history adds three of each and two order fields, 23.
      const int N = c.bPushover ? 22 : 23;
      EXPECT_EQ(ds->GetKind(), c.nBase + comp);
      EXPECT_EQ(ds->GetComponent(), comp);
      EXPECT_EQ(ds->GetRegisteredName(), CString(c.pszName));
      EXPECT_EQ(ds->m_bDlgPending, 0);
      EXPECT_EQ(ds->m_bSameKindOnly, 0);
      ASSERT_EQ(core.GetRecHdr()->GetFieldCount(), N);
      EXPECT_EQ(core.GetColHdr()->GetRowCount(), 1);
      EXPECT_EQ(core.GetColHdr()->GetTitle(1, 7).str(), Text(c.bPushover ? "IDS_TB_PO_STEP" : "IDS_TB_THIS_TIME"));
      EXPECT_EQ(core.GetColHdr()->GetTitle(1, 12).str(), "D/D1");
      // Field 3 and the text fields' kinds; the level order's unit.
      EXPECT_EQ(core.GetRecHdr()->GetField(3)->nKind, 1);
      EXPECT_EQ(core.GetRecHdr()->GetField(7)->nKind, 2);
      EXPECT_EQ(core.GetRecHdr()->GetField(c.bPushover ? 21 : 23)->nUnit, 1);
      // The order fields at the end serve sorting and stay hidden. Fields count from 1 and record
      // texts from 0, so field 20 is text 19.
      for (int f = c.bPushover ? 20 : 22; f <= N; ++f) EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(f))) << f;
      CArray<STBPrefItem> prefs;
      CTBTableRegistration::Find(c.pszName)->GetPrefInfoFunc()(&prefs);
      ASSERT_EQ(prefs.GetSize(), N);
      EXPECT_EQ(prefs[5].m_nWidth, c.bPushover ? 70 : 80);
      EXPECT_EQ(prefs[7].m_nNotation, 1);
      const std::vector<CTBSort::Key>& keys = core.GetSort()->GetKeys();
      ASSERT_EQ(keys.size(), 5u);
      // The first sort key differs: the pushover sorts upward by its first order field, the
      // history downward by the level, putting upper stories first.
      EXPECT_EQ(keys[0].nField, c.bPushover ? 20 : 23);
      EXPECT_EQ(keys[0].bAscending, c.bPushover ? 1 : 0);
      // The dialog: stories (and steps for a pushover), no directions.
      TB_ACTIVE_PARAM p;
      ds->FillActiveParam(&p);
      ds->FillActiveCustom(&p);
      EXPECT_EQ(p.showStories, 1);
      EXPECT_EQ(p.showSteps, c.bPushover ? 1 : 0);
      EXPECT_EQ(p.showCustom, 0);
      // The count is of the component's hinges: beams' and columns' hinges
      // bend about Ry (4), the truss hinges of column 2 and the brace are
      // Dx (0).
      Select(ds, {1, 2, 3, 5, 8}, {1, 2}, {{1, c.bPushover ? 17u : 29u, c.bPushover ? 0 : 1}}, {1});
      // Rows follow nKindCode; the columns are Dx and Ry. The last number of the brace row is not
      // reached, since braces skip component 4.
      const int want[3][2] = {{0, 1}, {1, c.bPushover ? 2 : 2}, {1, 0}};
      EXPECT_EQ(ds->GetHingeCount(), want[c.nKindCode][comp ? 1 : 0]);
    }
  }
}

TEST_F(HingeSummaries, PushoverRyOfBeamsFromTheDatabase) {
  CTBCore core;
  CTBPostHingeSummaryDS* ds = Open(core, Find("TBPostPOBeamSummary"), 4);
  Select(ds, {3, 5}, {2}, {{1, 17, 0}}, {1, 2, 3});
  // One Ry hinge at three chosen steps gives three records. The script is empty here, so the
  // values come from the fixture's results.
  ASSERT_EQ(ds->GetResultRecordCount(), 3);
  const Texts t = Read(ds, 1);
  EXPECT_EQ(t[6], "S1");
  EXPECT_EQ(t[7], "2.500000e-03");
  EXPECT_EQ(t[8], "100");
  EXPECT_EQ(t[11], "1.250000e+00");
  // The expected text is made from the state in the built row, which ties the cell to its row
  // without fixing the state number here.
  EXPECT_EQ(t[13], CTBPostHingeSummaryDS::StateText(ds->Rows()[0].pStep->nStatePlus, true).str());
  // The property's first points.
  EXPECT_EQ(t[15], "100");
  EXPECT_EQ(t[17], "0.002");
  EXPECT_EQ(t[19], "1");
  EXPECT_EQ(t[21], "1");
  // Dx: no beam hinge has it.
  CTBCore core0;
  CTBPostHingeSummaryDS* dx = Open(core0, Find("TBPostPOBeamSummary"), 0);
  Select(dx, {3, 5}, {2}, {{1, 17, 0}}, {1, 2, 3});
  // With no hinge of the component in the selection there are no records, even though the case and
  // steps are valid.
  EXPECT_EQ(dx->GetResultRecordCount(), 0);
}

TEST_F(HingeSummaries, StatesPointsAndFormatsOfBothAnalyses) {
  for (const char* name : {"TBPostPOColumnSummary", "TBPostNLTHColumnSummary"}) {
    SCOPED_TRACE(name);
    // The search is case-sensitive: the "Po" of "Post" does not match, so only the pushover name
    // contains "PO".
    const bool po = std::string(name).find("PO") != std::string::npos;
    CTBCore core;
    CTBPostHingeSummaryDS* ds = Open(core, Find(name), 4);
    N_SUMR_D a = Sum(1, 0, 0, {1}, 12.6), b = Sum(1, 0, 1, {1});
    // State 2 reads the same on both sides, unlike the performance states 5 and 7, whose texts
    // carry a plus or a minus.
    b.arrStep[0].nStatePlus = b.arrStep[0].nStateMinus = 2;
    b.arrStep[0].bHasDD1 = 0;
    N_SUMR_D c = Sum(1, 1, 2, {1});
    // 10 and -1 lie just past either end of the known states.
    c.arrStep[0].nStatePlus = 10;
    c.arrStep[0].nStateMinus = -1;
    Script() = {{a, b, c}};
    Select(ds, {1, 2}, {1}, {{1, po ? 17u : 29u, po ? 0 : 1}}, {1});
    ASSERT_EQ(ds->GetHingeCount(), 2);
    // The script lists three summaries, but the selection has two hinges, and the hinge count sets
    // the number of records; c stays unread until the script below puts it first.
    ASSERT_EQ(ds->GetResultRecordCount(), 2);
    const Texts t = Read(ds, 1);
    EXPECT_EQ(t[6], po ? "S1" : "12.346");
    EXPECT_EQ(t[7], "2.500000e-03");
    EXPECT_EQ(t[8], "1234.5");
    EXPECT_EQ(t[9], "0.0005");
    EXPECT_EQ(t[10], "40000");
    EXPECT_EQ(t[11], "1.250000e+00");
    EXPECT_EQ(t[13], Text("IDS_TB_PSOV_IO_PLUS"));
    EXPECT_EQ(t[14], Text("IDS_TB_PSOV_CP_MINUS"));
    EXPECT_EQ(t[15], "100");
    EXPECT_EQ(t[16], "-");  // P2 absent
    if (po) {
      EXPECT_EQ(t[17], "0.002");
      EXPECT_EQ(t[18], "0.004");
      // The level is padded to 15 characters, eleven blanks before "12.6", so that levels also
      // sort correctly as text.
      EXPECT_EQ(t[20], std::string(11, ' ') + "12.6");
      EXPECT_EQ(t[21], "1");
    } else {
      EXPECT_EQ(t[17], "300");
      EXPECT_EQ(t[18], "0.002");
      EXPECT_EQ(t[20], "0.006");
      // The load order joins key and type in one number: 1 + 29 x 300000 = 8700001, with nothing
      // added for the maximum.
      EXPECT_EQ(t[21], std::to_string(1 + 29 * 300000));
      EXPECT_EQ(t[22], std::string(11, ' ') + "12.6");
    }
    const Texts u = Read(ds, 2);
    // Only the ratio loses its text; the deformation of the same entry is still shown.
    EXPECT_EQ(u[11], "-");
    EXPECT_EQ(u[7], "2.500000e-03");
    EXPECT_EQ(u[13], Text("IDS_TB_IEHG_SECOND_YIELD"));
    EXPECT_EQ(u[14], Text("IDS_TB_IEHG_SECOND_YIELD"));
    // States outside 0..9: "-" in the pushover, empty in the history.
    Script() = {{c, c}};
    Select(ds, {1, 2}, {1}, {{1, po ? 17u : 29u, po ? 0 : 1}}, {1});
    // Selecting again is what makes the table read the new script; replacing the script alone
    // changes no loaded record.
    const Texts v = Read(ds, 1);
    EXPECT_EQ(v[13], po ? "-" : "");
    EXPECT_EQ(v[14], po ? "-" : "");
    EXPECT_EQ(v[3], "2" + Text("IDS_TB_PO_POS"));
    // A change of units rebuilds for the same selection.
    const int n = ds->GetResultRecordCount();
    core.UpdateUnit();
    EXPECT_EQ(ds->GetResultRecordCount(), n);
  }
}

TEST_F(HingeSummaries, HistoryRecordsEntryWithinHingeAndShortCases) {
  CTBCore core;
  CTBPostHingeSummaryDS* ds = Open(core, Find("TBPostNLTHColumnSummary"), 4);
  // Three entries, two hinges: record 5 is the second hinge in the second
  // entry.
  Script() = {{Sum(1, 0, 0, {0}), Sum(1, 0, 1, {0})}, {Sum(1, 0, 0, {0}), Sum(1, 0, 1, {0})}, {Sum(1, 0, 0, {0})}};
  Select(ds, {1, 2}, {1}, {{1, 29, 1}, {2, 29, 1}, {1, 29, -1}}, {});
  // The count is entries times hinges, 3 x 2, even though the third list is one summary short.
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  // Entries run fastest within a hinge: for record 5, 4 / 3 = 1 gives the second hinge and 4 % 3 =
  // 1 the second entry, whose case key is 2.
  EXPECT_EQ(Read(ds, 5)[3], Text("IDS_TB_PHGE_PROP_JEnd"));
  EXPECT_EQ(Read(ds, 5)[21], std::to_string(2 + 29 * 300000));
  // The third entry holds one summary: its second hinge is no record.
  EXPECT_EQ(ds->LoadResultRecord(6), 0);
  EXPECT_EQ(ds->LoadResultRecord(0), 0);
  EXPECT_EQ(ds->LoadResultRecord(7), 0);
  // The core is asked for each record, the unreadable sixth included, and must get through without
  // a crash.
  for (int n = 1; n <= 6; ++n) core.GetRecordTexts(n);
}

TEST_F(HingeSummaries, AnUnknownHingeTypeShowsNoTextOfAnotherRecord) {
  for (const char* name : {"TBPostPOColumnSummary", "TBPostNLTHColumnSummary"}) {
    SCOPED_TRACE(name);
    const bool po = std::string(name).find("PO") != std::string::npos;
    CTBCore core;
    CTBPostHingeSummaryDS* ds = Open(core, Find(name), 4);
    Script() = {{Sum(1, 0, 0, {1}), Sum(1, 9, 0, {1})}};
    Select(ds, {1, 2}, {1}, {{1, po ? 17u : 29u, po ? 0 : 1}}, {1});
    ASSERT_EQ(ds->GetResultRecordCount(), 2);
    // Record 1 is read first to fill the texts with real values; anything the unknown type left
    // unwritten would then show up in record 2.
    core.GetRecordTexts(1);
    const std::vector<CString>* p = core.GetRecordTexts(2);
    ASSERT_NE(p, nullptr);
    // The member number does not depend on the hinge type, so it is still written.
    EXPECT_EQ((*p)[1].str(), "1");
    for (size_t i = 2; i < p->size(); ++i) EXPECT_EQ((*p)[i].str(), "") << i;
  }
}

}  // namespace
