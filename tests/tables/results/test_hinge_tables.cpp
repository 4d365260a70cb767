// The hinge value tables (D/D1, D/D2, deformation, plastic deformation,
// force; beams, columns, braces; pushover and nonlinear history), one
// table of cases over the thirty, on a fixture of two stories: beams 3
// (one hinge) and 5 (none), columns 1 (two hinges) and 2 (a truss hinge),
// brace 8 (a truss hinge); pushover cases of 8, 5 and 20 steps and a 20-step case taking
// the shared step factor 5; two histories. Where a case needs hinge entries
// the database would not give, the table's reader answer is scripted.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CClassPPhgt.h"
#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CNonlinearResult.h"
#include "CTBColHdr.h"
#include "CTBCore.h"
#include "CTBRecHdr.h"
#include "CTBSort.h"
#include "HingeFixture.h"
#include "TBTextUtil.h"
#include "ResultSelection.h"
#include "framework/CTBTableRegistration.h"
#include "module/ZYN_tbdll.h"
#include "tables/TBTableList.h"
#include "tables/results/pushover/CTBPostPOForcBeam.h"
#include "tables/results/pushover/CTBPostPOForcColumn.h"
#include "tables/results/pushover/CTBPostPOForcBrace.h"
#include "tables/results/pushover/CTBPostPODermBeam.h"
#include "tables/results/pushover/CTBPostPODermColumn.h"
#include "tables/results/pushover/CTBPostPODermBrace.h"
#include "tables/results/pushover/CTBPostPOPDermBeam.h"
#include "tables/results/pushover/CTBPostPOPDermColumn.h"
#include "tables/results/pushover/CTBPostPOPDermBrace.h"
#include "tables/results/pushover/CTBPostPODuct1Beam.h"
#include "tables/results/pushover/CTBPostPODuct1Column.h"
#include "tables/results/pushover/CTBPostPODuct1Brace.h"
#include "tables/results/pushover/CTBPostPODuct2Beam.h"
#include "tables/results/pushover/CTBPostPODuct2Column.h"
#include "tables/results/pushover/CTBPostPODuct2Brace.h"
#include "tables/results/nlth/CTBPostNLTHForcBeam.h"
#include "tables/results/nlth/CTBPostNLTHForcColumn.h"
#include "tables/results/nlth/CTBPostNLTHForcBrace.h"
#include "tables/results/nlth/CTBPostNLTHDermBeam.h"
#include "tables/results/nlth/CTBPostNLTHDermColumn.h"
#include "tables/results/nlth/CTBPostNLTHDermBrace.h"
#include "tables/results/nlth/CTBPostNLTHPDermBeam.h"
#include "tables/results/nlth/CTBPostNLTHPDermColumn.h"
#include "tables/results/nlth/CTBPostNLTHPDermBrace.h"
#include "tables/results/nlth/CTBPostNLTHDuct1Beam.h"
#include "tables/results/nlth/CTBPostNLTHDuct1Column.h"
#include "tables/results/nlth/CTBPostNLTHDuct1Brace.h"
#include "tables/results/nlth/CTBPostNLTHDuct2Beam.h"
#include "tables/results/nlth/CTBPostNLTHDuct2Column.h"
#include "tables/results/nlth/CTBPostNLTHDuct2Brace.h"
#include "CClassPoas.h"

namespace {

using Texts = std::vector<std::string>;

// The scripted reader answers: one list per reader call, in turn; the
// table's own reader while empty.
std::vector<std::vector<N_FORC_D>>& Script() {
  static std::vector<std::vector<N_FORC_D>> s;
  return s;
}

template <class T>
class Scripted : public T {
 protected:
  void ReadCase(CNonlinearResult& reader, CArray<N_FORC_D>& out) override {
    if (Script().empty()) return T::ReadCase(reader, out);
    out.RemoveAll();
    for (const N_FORC_D& h : Script()[(size_t)(m_nCalls++ % (int)Script().size())]) out.Add(h);
  }
  // A script answers as a list; the reader's own block otherwise.
  bool ReadCasePeaks(CNonlinearResult& reader, N_PEAK_CASE& out) override {
    return Script().empty() && T::ReadCasePeaks(reader, out);
  }
  int m_nCalls = 0;
};

template <class T>
CTBPostHingeDS* MakeScripted() {
  return new Scripted<T>;
}

struct TableCase {
  const char* pszName;
  int nIndex;
  const TBHingeAnalysis* pAnalysis;
  const TBHingeFamily* pFamily;
  const TBHingeMemberKind* pKind;
  CTBPostHingeDS* (*pfnMake)();
};

const TableCase kTables[] = {
    {"TBPostPOForcBeam", 120, &kHingePushover, &kHingeForc, &kHingeBeam, &MakeScripted<CTBPostPOForcBeam>},
    {"TBPostPOForcColumn", 121, &kHingePushover, &kHingeForc, &kHingeColumn, &MakeScripted<CTBPostPOForcColumn>},
    {"TBPostPOForcBrace", 122, &kHingePushover, &kHingeForc, &kHingeBrace, &MakeScripted<CTBPostPOForcBrace>},
    {"TBPostPODermBeam", 123, &kHingePushover, &kHingeDerm, &kHingeBeam, &MakeScripted<CTBPostPODermBeam>},
    {"TBPostPODermColumn", 124, &kHingePushover, &kHingeDerm, &kHingeColumn, &MakeScripted<CTBPostPODermColumn>},
    {"TBPostPODermBrace", 125, &kHingePushover, &kHingeDerm, &kHingeBrace, &MakeScripted<CTBPostPODermBrace>},
    {"TBPostPOPDermBeam", 126, &kHingePushover, &kHingePDerm, &kHingeBeam, &MakeScripted<CTBPostPOPDermBeam>},
    {"TBPostPOPDermColumn", 127, &kHingePushover, &kHingePDerm, &kHingeColumn, &MakeScripted<CTBPostPOPDermColumn>},
    {"TBPostPOPDermBrace", 128, &kHingePushover, &kHingePDerm, &kHingeBrace, &MakeScripted<CTBPostPOPDermBrace>},
    {"TBPostPODuct1Beam", 129, &kHingePushover, &kHingeDuct1, &kHingeBeam, &MakeScripted<CTBPostPODuct1Beam>},
    {"TBPostPODuct1Column", 130, &kHingePushover, &kHingeDuct1, &kHingeColumn, &MakeScripted<CTBPostPODuct1Column>},
    {"TBPostPODuct1Brace", 131, &kHingePushover, &kHingeDuct1, &kHingeBrace, &MakeScripted<CTBPostPODuct1Brace>},
    {"TBPostPODuct2Beam", 132, &kHingePushover, &kHingeDuct2, &kHingeBeam, &MakeScripted<CTBPostPODuct2Beam>},
    {"TBPostPODuct2Column", 133, &kHingePushover, &kHingeDuct2, &kHingeColumn, &MakeScripted<CTBPostPODuct2Column>},
    {"TBPostPODuct2Brace", 134, &kHingePushover, &kHingeDuct2, &kHingeBrace, &MakeScripted<CTBPostPODuct2Brace>},
    {"TBPostNLTHForcBeam", 152, &kHingeHistory, &kHingeForc, &kHingeBeam, &MakeScripted<CTBPostNLTHForcBeam>},
    {"TBPostNLTHForcColumn", 153, &kHingeHistory, &kHingeForc, &kHingeColumn, &MakeScripted<CTBPostNLTHForcColumn>},
    {"TBPostNLTHForcBrace", 154, &kHingeHistory, &kHingeForc, &kHingeBrace, &MakeScripted<CTBPostNLTHForcBrace>},
    {"TBPostNLTHDermBeam", 155, &kHingeHistory, &kHingeDerm, &kHingeBeam, &MakeScripted<CTBPostNLTHDermBeam>},
    {"TBPostNLTHDermColumn", 156, &kHingeHistory, &kHingeDerm, &kHingeColumn, &MakeScripted<CTBPostNLTHDermColumn>},
    {"TBPostNLTHDermBrace", 157, &kHingeHistory, &kHingeDerm, &kHingeBrace, &MakeScripted<CTBPostNLTHDermBrace>},
    {"TBPostNLTHPDermBeam", 158, &kHingeHistory, &kHingePDerm, &kHingeBeam, &MakeScripted<CTBPostNLTHPDermBeam>},
    {"TBPostNLTHPDermColumn", 159, &kHingeHistory, &kHingePDerm, &kHingeColumn, &MakeScripted<CTBPostNLTHPDermColumn>},
    {"TBPostNLTHPDermBrace", 160, &kHingeHistory, &kHingePDerm, &kHingeBrace, &MakeScripted<CTBPostNLTHPDermBrace>},
    {"TBPostNLTHDuct1Beam", 161, &kHingeHistory, &kHingeDuct1, &kHingeBeam, &MakeScripted<CTBPostNLTHDuct1Beam>},
    {"TBPostNLTHDuct1Column", 162, &kHingeHistory, &kHingeDuct1, &kHingeColumn, &MakeScripted<CTBPostNLTHDuct1Column>},
    {"TBPostNLTHDuct1Brace", 163, &kHingeHistory, &kHingeDuct1, &kHingeBrace, &MakeScripted<CTBPostNLTHDuct1Brace>},
    {"TBPostNLTHDuct2Beam", 164, &kHingeHistory, &kHingeDuct2, &kHingeBeam, &MakeScripted<CTBPostNLTHDuct2Beam>},
    {"TBPostNLTHDuct2Column", 165, &kHingeHistory, &kHingeDuct2, &kHingeColumn, &MakeScripted<CTBPostNLTHDuct2Column>},
    {"TBPostNLTHDuct2Brace", 166, &kHingeHistory, &kHingeDuct2, &kHingeBrace, &MakeScripted<CTBPostNLTHDuct2Brace>},
};

const TableCase& Find(const char* pszName) {
  for (const TableCase& c : kTables)
    if (std::string(c.pszName) == pszName) return c;
  return kTables[0];
}

std::string Text(const char* pszKey) { return CMsgDll::pfuncLoadStr(pszKey, 0); }

// A hinge record as a reader gives it, with one entry per step code; every
// component present unless listed absent, value = 0.5 x step + component.
N_FORC_D Rec(int memb, int type, int loc, std::vector<int> steps, std::vector<int> absent = {},
             const char* story = "2F", double level = 3.5) {
  N_FORC_D h;
  h.strLoadName = "CASE";
  h.strStoryName = story;
  h.dLevel = level;
  h.nMembNo = memb;
  h.nHingeType = type;
  h.strHingeProp = "HP";
  h.nLocation = loc;
  for (int s : steps) {
    N_FORC_STP e;
    e.nStep = s;
    for (int k = 0; k < 6; ++k) {
      e.bHasValue[k] = 1;
      e.dValue[k] = 0.5 * s + k;
      e.dAux[k] = 0.25 * (k + 1);
    }
    for (int k : absent) e.bHasValue[k] = 0;
    h.arrStep.Add(e);
  }
  return h;
}

struct Choice {
  std::vector<UINT> membs, stories;
  ChosenCases cases;
  std::vector<int> steps;
  std::vector<int> comps = {0, 4, 5};
};

class HingeTables : public HingeFixture::DocTest {
 public:
  void SetUp() override {
    HingeFixture::DocTest::SetUp();
    Script().clear();
  }
  void TearDown() override {
    Script().clear();
    CNonlinearResult::EnableCallLog(false);
  }
  CTBPostHingeDS* Open(CTBCore& core, const char* pszName) {
    return ReadOnCore(core, Find(pszName).pfnMake());
  }
  static void Select(CTBPostHingeDS* ds, const Choice& c) {
    HingeFixture::Select(ds, c.membs, c.stories, c.cases, c.steps, &c.comps);
  }
  static Texts Read(CTBPostHingeDS* ds, int n) { return HingeFixture::Read(ds, n); }
  static Texts Shown(CTBCore& core, int nRec) {
    Texts out;
    if (const std::vector<CString>* p = core.GetRecordTexts(nRec))
      for (const CString& s : *p) out.push_back(s.str());
    return out;
  }
  static std::vector<int> Components(CTBPostHingeDS* ds) {
    std::vector<int> v;
    for (int i = 0; i < ds->m_aCustomChosen.GetSize(); ++i) v.push_back(ds->m_aCustomChosen[i]);
    return v;
  }
  static bool PairShown(CTBCore& core, int k) {
    return !core.IsColHidden((ROWCOL)(8 + 2 * k)) && !core.IsColHidden((ROWCOL)(9 + 2 * k));
  }
};

// ------------------------------------------------------ the thirty tables

TEST_F(HingeTables, EveryTableIsItsFamilyOverItsAnalysisAndMemberKind) {
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(c.pszName);
    CTBCore core;
    CTBPostHingeDS* ds = Open(core, c.pszName);
    const TBHingeAnalysis& a = *c.pAnalysis;
    EXPECT_EQ(ds->GetKind(), c.nIndex);
    EXPECT_EQ(ds->GetRegisteredName(), CString(c.pszName));
    EXPECT_EQ(ds->GetKeyType(), 3);
    EXPECT_EQ(ds->m_bDlgPending, 1);
    EXPECT_EQ(ds->m_bSameKindOnly, 1);
    EXPECT_EQ(ds->m_bExtraSteps, a.IsPushover() ? 1 : 0);
    ASSERT_EQ(ds->m_aMembTypes.GetSize(), c.pKind->nTypeCount);
    EXPECT_EQ(ds->m_aMembTypes[0], c.pKind->nTypes[0]);
    // Fields, titles and units.
    const CTBRecHdr* rec = core.GetRecHdr();
    ASSERT_EQ(rec->GetFieldCount(), a.nFieldCount);
    EXPECT_EQ(core.GetColHdr()->GetTitle(1, 5).str(), Text(a.pszPropKey));
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(core.GetColHdr()->GetTitle(1, 7 + 2 * k).str(), c.pFamily->pszNames[k]);
      EXPECT_EQ(core.GetColHdr()->GetTitle(2, 7 + 2 * k).str(), Text(c.pFamily->pszSuffixKey));
      EXPECT_EQ(core.GetColHdr()->GetTitle(2, 8 + 2 * k).str(), Text(a.pszSecondKey));
      EXPECT_EQ(rec->GetField(7 + 2 * k)->nUnit, (int)c.pFamily->nUnits[k]);
      EXPECT_EQ(rec->GetField(7 + 2 * k)->strTitle.str(),
                std::string(c.pFamily->pszNames[k]) + "_" + Text(c.pFamily->pszSuffixKey));
      EXPECT_EQ(rec->GetField(8 + 2 * k)->nKind, 1);
    }
    EXPECT_EQ(rec->GetField(20)->nUnit, 1);
    // The order fields are hidden, every component pair shown.
    for (int f = 19; f <= a.nFieldCount; ++f) EXPECT_TRUE(core.IsColHidden(CTBCore::GridColOf(f))) << f;
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(PairShown(core, k)) << k;
    // Preferences: one per field; the load column and second columns by
    // the analysis.
    const CTBTableRegistration* reg = CTBTableRegistration::Find(c.pszName);
    ASSERT_NE(reg, nullptr);
    CArray<STBPrefItem> prefs;
    reg->GetPrefInfoFunc()(&prefs);
    ASSERT_EQ(prefs.GetSize(), a.nFieldCount);
    EXPECT_EQ(prefs[5].m_nWidth, a.nLoadCaseWidth);
    EXPECT_EQ(prefs[7].m_nDecimals, a.secondPref.m_nDecimals);
    EXPECT_EQ(prefs[12].m_nWidth, 80);
    EXPECT_EQ(prefs[18].m_nWidth, 0);
    // Sort keys: the analysis', the D/D1 brace history's own.
    const bool bBare = std::string(c.pszName) == "TBPostNLTHDuct1Brace";
    const std::vector<CTBSort::Key>& keys = core.GetSort()->GetKeys();
    ASSERT_EQ(keys.size(), 5u);
    const TBHingeSortKey bare[5] = {{19, 1}, {20, 0}, {2, 1}, {6, 1}, {4, 1}};
    for (int i = 0; i < 5; ++i) {
      const TBHingeSortKey& want = bBare ? bare[i] : a.sort[i];
      EXPECT_EQ(keys[(size_t)i].nField, want.nField) << i;
      EXPECT_EQ(keys[(size_t)i].bAscending, want.nAscending) << i;
    }
    // Nothing chosen yet: no rows, the default components.
    EXPECT_EQ(ds->GetResultRecordCount(), 0);
    EXPECT_EQ(Components(ds), (std::vector<int>{0, 4, 5}));
  }
}

TEST_F(HingeTables, EachCaseIsReadWithTheAnalysisCodeFamilyRequestAndMemberKind) {
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(c.pszName);
    CTBCore core;
    CTBPostHingeDS* ds = Open(core, c.pszName);
    CNonlinearResult::CallLog().clear();
    CNonlinearResult::EnableCallLog(true);
    const bool po = c.pAnalysis->IsPushover();
    Select(ds, {{1, 2, 3, 5, 8}, {1, 2}, {{1, po ? 17u : 29u, po ? 0 : 1}}, {1}});
    CNonlinearResult::EnableCallLog(false);
    std::vector<std::string> want = {"SetSelectedStor", "SetSelectedLC", "SetSelectedMemb"};
    if (po) want.push_back("SetSelectedStep");
    want.push_back("SetParam");
    const char* reader = c.pFamily->nRequest == 3   ? "GetDFD1"
                         : c.pFamily->nRequest == 4 ? "GetDFD2"
                         : std::string(c.pFamily->pszName) == "Forc" ? "GetFORC"
                         : std::string(c.pFamily->pszName) == "Derm" ? "GetDFRM"
                                                                      : "GetPDFM";
    want.push_back(reader);
    EXPECT_EQ(CNonlinearResult::CallLog(), want);
    // The hinge count of the kind: beams 1 (member 3), columns 3, braces 1.
    const int H = c.pKind->nKindCode == 1 ? 3 : 1;
    EXPECT_EQ(ds->GetHingeCount(), H);
  }
}

// ------------------------------------------------------------- pushover

TEST_F(HingeTables, PushoverRowsPerCaseHingeAndKeptStepFromTheDatabase) {
  CTBCore core;
  CTBPostHingeDS* ds = Open(core, "TBPostPODuct1Beam");
  // PO-X over steps 1 to 3 and the envelopes (M = 20: codes 21 to 23).
  Select(ds, {{3, 5}, {2}, {{1, 17, 0}}, {1, 2, 3, 21, 22, 23}});
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  const Texts r2 = Read(ds, 2);
  EXPECT_EQ(r2[0], "2F");
  EXPECT_EQ(r2[1], "3");
  EXPECT_EQ(r2[2], Text("IDS_TB_PO_M_THETA"));
  EXPECT_EQ(r2[3], Text("IDS_TB_PHGE_PROP_IEnd"));
  EXPECT_EQ(r2[4], "H3");
  EXPECT_EQ(r2[5], "PO-X");
  EXPECT_EQ(r2[14], "6.500000");  // Ry D/D1 at step 2
  EXPECT_EQ(r2[15], "S2");
  EXPECT_EQ(r2[6], "-");          // Dx: no component
  EXPECT_EQ(r2[7], "-");
  EXPECT_EQ(r2[18], "1");
  EXPECT_EQ(r2[19], std::string(14, ' ') + "3");
  EXPECT_EQ(r2[20], "2");
  // The maximum envelope: named after the case's last step, coded -1.
  const Texts e = Read(ds, 4);
  EXPECT_EQ(e[20], "-1");
  EXPECT_EQ(e[14], "10.000000");
  EXPECT_EQ(e[15], CClassPoas::GetStepName(8, 9, 2, 1).str());
  // Member 5 carries no hinge: it left the record keys.
  EXPECT_EQ(ds->m_aRecordKeys.GetSize(), 1);
}

TEST_F(HingeTables, PushoverStepEntriesEnvelopesAndTheSharedStepFactor) {
  struct Case {
    UINT nCase;            // 3: own factor 2; 4: shared factor 5
    std::vector<int> codes;  // step-order cells, in order
    std::vector<std::string> names;
  } cases[] = {
      {3, {5, -1, -2}, {"S10", CClassPoas::GetStepName(20, 21, 2, 2).str(), CClassPoas::GetStepName(20, 22, 2, 2).str()}},
      {4, {5}, {"S25"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nCase);
    CTBCore core;
    CTBPostHingeDS* ds = Open(core, "TBPostPODermBeam");
    Script() = {{Rec(3, 0, 0, {5, 21, -1, -2})}};
    Select(ds, {{3}, {2}, {{c.nCase, 17, 0}}, {5, 21, 22}});
    ASSERT_EQ(ds->GetResultRecordCount(), (int)c.codes.size());
    for (int i = 0; i < (int)c.codes.size(); ++i) {
      const Texts t = Read(ds, i + 1);
      EXPECT_EQ(t[20], std::to_string(c.codes[(size_t)i]));
      EXPECT_EQ(t[7], c.names[(size_t)i]);
    }
  }
}

TEST_F(HingeTables, PushoverTwoCasesGiveTwoHSRowsFirstCaseFirst) {
  CTBCore core;
  CTBPostHingeDS* ds = Open(core, "TBPostPOForcColumn");
  // Three hinges, two kept steps each (a third past the case's 5 steps).
  Script() = {{Rec(1, 0, 0, {1, 2}), Rec(1, 0, 1, {1, 2}), Rec(2, 2, 0, {1, 2})},
              {Rec(1, 0, 0, {1, 2, 7}), Rec(1, 0, 1, {1, 2, 7}), Rec(2, 2, 0, {1, 2, 7})}};
  Select(ds, {{1, 2}, {1}, {{1, 17, 0}, {2, 17, 0}}, {1, 2, 7}});
  ASSERT_EQ(ds->GetHingeCount(), 3);
  ASSERT_EQ(ds->GetResultRecordCount(), 2 * 3 * 2);
  EXPECT_EQ(ds->Rows()[5].nLoadKey, 1);
  EXPECT_EQ(ds->Rows()[6].nLoadKey, 2);
  // A truss hinge: its centre.
  EXPECT_EQ(Read(ds, 5)[3], Text("IDS_TB_PHGE_PROP_Center"));
  EXPECT_EQ(Read(ds, 5)[2], Text("IDS_TB_RESULTVIEW_PO_TRUSS"));
  // Record 0 and count + 1 are refused and change nothing.
  EXPECT_EQ(ds->LoadResultRecord(0), 0);
  EXPECT_EQ(ds->LoadResultRecord(13), 0);
  EXPECT_EQ(Read(ds, 12)[18], "2");
  // A reload without step pairs empties the table.
  Select(ds, {{1, 2}, {1}, {{1, 17, 0}}, {}});
  EXPECT_EQ(ds->GetResultRecordCount(), 0);
}

TEST_F(HingeTables, LocationsAbsentComponentsAndUnknownHingeTypes) {
  CTBCore core;
  CTBPostHingeDS* ds = Open(core, "TBPostPODuct2Beam");
  Script() = {{Rec(3, 1, 3, {1}, {2}), Rec(3, 0, 2, {1}), Rec(3, 7, 0, {1})}};
  // The count of the database is one hinge; a case's list holds what
  // the count asks.
  Select(ds, {{3}, {2}, {{1, 17, 0}}, {1}});
  ASSERT_EQ(ds->GetResultRecordCount(), 1);
  const Texts phi = Read(ds, 1);
  EXPECT_EQ(phi[3], "3" + Text("IDS_TB_PO_POS"));
  EXPECT_EQ(phi[10], "-");  // Dz absent: value and step
  EXPECT_EQ(phi[11], "-");
  EXPECT_EQ(phi[12], "3.500000");
  // Column hinges (three counted): an M-theta hinge at location 2 and a
  // hinge of an unknown type; the grid's texts of a row never carry the
  // previous row's.
  CTBCore core2;
  CTBPostHingeDS* cols = Open(core2, "TBPostPODuct2Column");
  Script() = {{Rec(3, 1, 3, {1}), Rec(3, 0, 2, {1}), Rec(3, 7, 0, {1})}};
  Select(cols, {{1, 2}, {1}, {{1, 17, 0}}, {1}});
  ASSERT_EQ(cols->GetResultRecordCount(), 3);
  EXPECT_EQ(Read(cols, 2)[3], "-");
  EXPECT_EQ(Read(cols, 2)[14], "4.500000");
  core2.GetRecordTexts(2);
  const Texts unknown = Shown(core2, 3);
  ASSERT_GE(unknown.size(), 19u);
  EXPECT_EQ(unknown[1], "3");
  for (size_t i = 2; i < 19; ++i) EXPECT_EQ(unknown[i], "") << i;
}

TEST_F(HingeTables, FirstRecordKeysAreEveryMemberOfTheKindThenTheHingeCarryingOnes) {
  CTBCore core;
  CTBPostHingeDS* ds = Open(core, "TBPostPODuct1Beam");
  CArray<UINT> keys;
  ds->GetRecordKeys(keys);
  ASSERT_EQ(keys.GetSize(), 2);  // beams 3 and 5, with or without hinges
  EXPECT_EQ(keys[1], 5u);
  ds->GetRecordKeys(keys);
  ASSERT_EQ(keys.GetSize(), 1);
  EXPECT_EQ(keys[0], 3u);
  // The filter keeps the kind's members and the unreadable ones.
  CArray<UINT> all;
  for (UINT k : {1u, 3u, 5u, 6u, 8u, 99u}) all.Add(k);
  ds->FilterKeyList(&all);
  ASSERT_EQ(all.GetSize(), 3);
  EXPECT_EQ(all[2], 99u);
}

TEST_F(HingeTables, ComponentsChosenShowTheirPairsAndAUnitChangeResetsTheChoiceOnly) {
  CTBCore core;
  CTBPostHingeDS* ds = Open(core, "TBPostPODermColumn");
  Script() = {{Rec(1, 0, 0, {1}), Rec(1, 0, 1, {1}), Rec(2, 2, 0, {1})}};
  Select(ds, {{1, 2}, {1}, {{1, 17, 0}}, {1}});
  for (int k = 0; k < 6; ++k) EXPECT_EQ(PairShown(core, k), k == 0 || k == 4 || k == 5) << k;
  // Dy and a value outside 0..5: only Dy's pair.
  Select(ds, {{1, 2}, {1}, {{1, 17, 0}}, {1}, {1, 9}});
  for (int k = 0; k < 6; ++k) EXPECT_EQ(PairShown(core, k), k == 1) << k;
  const int n = ds->GetResultRecordCount();
  ASSERT_EQ(n, 3);
  // The dialog offers stories, steps and the six directions.
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  ds->FillActiveCustom(&p);
  EXPECT_EQ(p.showStories, 1);
  EXPECT_EQ(p.stories.defaultMode, 4);
  EXPECT_EQ(p.showSteps, 1);
  EXPECT_EQ(p.showCustom, 1);
  EXPECT_EQ(p.custom.labels.GetSize(), 6);
  EXPECT_EQ(p.custom.chosen.GetSize(), 2);
  // A change of units: the same selection read again, the choice back to
  // Dx, Ry, Rz, the shown columns kept.
  core.UpdateUnit();
  EXPECT_EQ(ds->GetResultRecordCount(), n);
  EXPECT_EQ(Components(ds), (std::vector<int>{0, 4, 5}));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(PairShown(core, k), k == 1) << k;
  // No component: every pair hidden, the rows stay.
  Select(ds, {{1, 2}, {1}, {{1, 17, 0}}, {1}, {}});
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(PairShown(core, k)) << k;
  EXPECT_EQ(ds->GetResultRecordCount(), n);
  // No story: no rows.
  Select(ds, {{1, 2}, {}, {{1, 17, 0}}, {1}});
  EXPECT_EQ(ds->GetResultRecordCount(), 0);
}

// -------------------------------------------------------------- history

TEST_F(HingeTables, HistoryRecordsRunThroughTheEntriesOfEachHinge) {
  CTBCore core;
  CTBPostHingeDS* ds = Open(core, "TBPostNLTHDuct2Column");
  Script() = {{Rec(1, 0, 0, {0}, {}, "1F"), Rec(1, 0, 1, {0}, {}, "1F"), Rec(2, 2, 0, {0}, {}, "1F")}};
  Select(ds, {{1, 2}, {1}, {{1, 29, 1}, {1, 29, -1}}, {}});
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  EXPECT_EQ(ds->LoadResultRecord(0), 0);
  EXPECT_EQ(ds->LoadResultRecord(7), 0);
  const int order[6][2] = {{1, 0}, {1, 0}, {1, 1}, {1, 1}, {2, 0}, {2, 0}};
  for (int n = 1; n <= 6; ++n) {
    const Texts t = Read(ds, n);
    EXPECT_EQ(t[1], std::to_string(order[n - 1][0])) << n;
    EXPECT_EQ(t[18], std::to_string(1 + 29 * 300000 + ((n - 1) % 2 ? 100000 : 0))) << n;
  }
  const Texts t = Read(ds, 1);
  EXPECT_EQ(t[14], "4.000000");
  EXPECT_EQ(t[15], "1.250");
  EXPECT_EQ(t[19], std::string(12, ' ') + "3.5");
  // The all entry: 200000 further.
  Select(ds, {{1, 2}, {1}, {{1, 29, 0}}, {}});
  EXPECT_EQ(Read(ds, 1)[18], std::to_string(1 + 29 * 300000 + 200000));
}

TEST_F(HingeTables, AHistoryCaseShorterThanTheHingeCountHasNoRecordForTheRest) {
  CTBCore core;
  CTBPostHingeDS* ds = Open(core, "TBPostNLTHForcColumn");
  Script() = {{Rec(1, 0, 0, {0})}, {Rec(1, 0, 0, {0}), Rec(1, 0, 1, {})}};
  Select(ds, {{1, 2}, {1}, {{1, 29, 1}, {2, 29, 1}}, {}});
  ASSERT_EQ(ds->GetResultRecordCount(), 6);
  EXPECT_EQ(ds->LoadResultRecord(1), 1);
  EXPECT_EQ(ds->LoadResultRecord(2), 1);
  EXPECT_EQ(ds->LoadResultRecord(3), 0);  // case 1 holds one hinge
  EXPECT_EQ(ds->LoadResultRecord(4), 0);  // a hinge without entries
  EXPECT_EQ(ds->LoadResultRecord(5), 0);
  EXPECT_EQ(ds->LoadResultRecord(6), 0);
  // Through the grid: every row read without a fault.
  for (int n = 1; n <= 6; ++n) core.GetRecordTexts(n);
}

TEST_F(HingeTables, TheDuct1BraceHistoryKeysItsRowsByTheBareCaseKey) {
  struct Case {
    const char* name;
    std::vector<int> keys;
  } cases[] = {{"TBPostNLTHDuct1Brace", {2, 2, 2}},
               {"TBPostNLTHDuct2Brace", {2 + 29 * 300000, 2 + 29 * 300000 + 100000, 2 + 29 * 300000 + 200000}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTBCore core;
    CTBPostHingeDS* ds = Open(core, c.name);
    Script() = {{Rec(8, 2, 0, {0})}};
    Select(ds, {{8}, {2}, {{2, 29, 1}, {2, 29, -1}, {2, 29, 0}}, {}});
    ASSERT_EQ(ds->GetResultRecordCount(), 3);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Read(ds, n)[18], std::to_string(c.keys[(size_t)n - 1])) << n;
  }
}

// What a sort takes from a record: each number it gives is the "%.15g"
// text of its field (the level: the number its "%15g" text reads back
// as), and the texts it asks beside them are the full texts; a record
// whose hinge cells stop short (an M-theta hinge at neither end of a
// history, a hinge of an unknown type) gives no order field as a number,
// whose text it leaves empty.
TEST_F(HingeTables, ARecordsNumbersAreItsTextsAndItsKeyTextsAreWrittenBesideThem) {
  struct Case {
    const char* name;
    std::vector<UINT> membs, stories;
    int nRecords, nOrderNumbers;
  } cases[] = {{"TBPostPODuct2Column", {1, 2}, {1}, 3, 2},  // the M-theta hinge at location 2 shows "-"
               {"TBPostNLTHDuct2Column", {1, 2}, {1}, 3, 1},
               {"TBPostNLTHDuct1Brace", {8}, {2}, 1, 1}};  // the bare case key
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool po = std::string(c.name).find("PO") != std::string::npos;
    CTBCore core;
    CTBPostHingeDS* ds = Open(core, c.name);
    const std::vector<int> steps = po ? std::vector<int>{1} : std::vector<int>{0};
    Script() = {{Rec(3, 1, 3, steps), Rec(3, 0, 2, steps), Rec(3, 7, 0, steps)}};
    Select(ds, {c.membs, c.stories, {{1, po ? 17 : 29, 0}}, po ? std::vector<int>{1} : std::vector<int>{}});
    ASSERT_EQ(ds->GetResultRecordCount(), c.nRecords);
    const int F = ds->FieldCount();
    std::vector<char> bNotKey((size_t)F, 1);
    for (int f : {2, 4, 6, 19, 20}) bNotKey[(size_t)f - 1] = 0;
    int nOrderNumbers = 0;
    for (int n = 1; n <= c.nRecords; ++n) {
      ASSERT_EQ(ds->LoadResultRecord(n), 1) << n;
      std::vector<CString> full((size_t)F), beside((size_t)F);
      ds->GetRecordTexts(full.data());
      ds->GetRecordTextsBesideNumbers(beside.data(), bNotKey);
      for (int f = 1; f <= F; ++f) {
        if (!bNotKey[(size_t)f - 1]) EXPECT_EQ(beside[(size_t)f - 1].str(), full[(size_t)f - 1].str()) << n << " " << f;
        double d = 0;
        if (!ds->GetRecordNumber(f, d)) continue;
        if (f == 20) {
          double back = 0;
          EXPECT_TRUE(TBText::ParseSortNumber(full[(size_t)f - 1].str(), back)) << n;
          EXPECT_EQ(back, d) << n;
          EXPECT_FALSE(full[(size_t)f - 1].IsEmpty()) << n;
          continue;
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.15g", d);
        EXPECT_EQ(full[(size_t)f - 1].str(), buf) << n << " " << f;
        nOrderNumbers += f == 19;
      }
    }
    EXPECT_EQ(nOrderNumbers, c.nOrderNumbers);
  }
}

TEST_F(HingeTables, HistoryPeaksFromTheDatabase) {
  CTBCore core;
  CTBPostHingeDS* ds = Open(core, "TBPostNLTHDuct1Beam");
  Select(ds, {{3, 5}, {2}, {{1, 29, 1}, {1, 29, -1}}, {}});
  ASSERT_EQ(ds->GetResultRecordCount(), 2);
  const Texts mx = Read(ds, 1), mn = Read(ds, 2);
  EXPECT_EQ(mx[2], Text("IDS_TB_PO_M_THETA"));
  // The load as the selection offers it: the side chosen.
  EXPECT_EQ(mx[5], "NTHX" + Text("IDS_TB_RESULTVIEW__TH_max_"));
  EXPECT_EQ(mn[5], "NTHX" + Text("IDS_TB_RESULTVIEW__TH_min_"));
  EXPECT_EQ(mx[14], "1.333000");
  EXPECT_EQ(mx[15], "1.200");
  EXPECT_EQ(mn[14], "-0.667000");
  EXPECT_EQ(mn[15], "0.600");
  EXPECT_EQ(mx[6], "-");
}

}  // namespace
