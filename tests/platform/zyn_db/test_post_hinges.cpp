// The nonlinear cases' hinge results: the hinge records and the cases'
// hinge values in the model file, and the hinge-result services over them
// (state counts, envelopes over steps, yield steps, history peaks); the
// step labels with the cases' step factors.
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "CClassIlpm.h"
#include "CNonlinearResult.h"
#include "../../support/HingeFixture.h"
#include "DBTestSupport.h"
#include "zyn_post.h"

namespace {

// Four pushover hinges on three members, then one history hinge on member 3. In key order the
// members run 1, 1, 3, 2, which the member-list checks in the last but one test rely on. Key 2 has
// a single deformation point, so it can show what a hinge without the later points returns. The
// text ends in a comma because it is spliced in front of the fixture's own result tables.
const std::string kTables =
    "  \"pphgt\": [" + HingeRecordJson(1, 1, 0, 0, 0, 4, 1, 1, {0.002, 0.012, 0.016}) + ",\n" +
    HingeRecordJson(2, 1, 1, 0, 1, 4, 1, 1, {0.003}) + ",\n" +
    HingeRecordJson(3, 3, 0, 0, 0, 4, 2, 0, {0.002, 0.012, 0.016}) + ",\n" +
    HingeRecordJson(4, 2, 0, 2, 0, 0, 1, 3, {0.001, 0.003, 0.005}) + "],\n  \"piehp\": [" +
    HingeRecordJson(1, 3, 0, 0, 1, 4, 2, 0, {0.003}) + "],\n";

// PO-X (8 steps, the last held without rows) over three steps, and NTHX's
// peaks.
constexpr const char* kCases = R"({"type": 17, "key": 1, "steps": [{"step": 8}], "hinges": [
      {"memb": 1, "loc": 0, "comp": 4, "steps": [[1, 0.001, 50, 0, 0.5, 0.0833, 0, 0], [2, 0.005, 101, 0.003, 2.5, 0.4167, 5, 0],
                                                 [3, -0.001, -60, 0, -0.5, -0.0833, 5, 0]]},
      {"memb": 1, "loc": 1, "comp": 4, "steps": [[1, 0.001, 40, 0, 0.333, null, 0, 0], [2, 0.002, 80, 0, 0.667, null, 0, 0],
                                                 [3, 0.0025, 90, 0, 0.833, null, 0, 0]]},
      {"memb": 3, "loc": 0, "comp": 4, "steps": [[1, 0.0025, 100, 0.0005, 1.25, 0.2083, 4, 0], [2, 0.013, 100, 0.011, 6.5, 1.0833, 8, 0],
                                                 [3, 0.02, 20, 0.018, 10, 1.667, 9, 0]]},
      {"memb": 2, "loc": 0, "comp": 0, "steps": [[1, 0.0002, 10, 0, 0.2, 0.0667, 0, 0], [2, 0.0004, 20, 0, 0.4, 0.133, 0, 0],
                                                 [3, 0.0005, 25, 0, 0.5, 0.1667, 0, 0]]}]},
   {"type": 29, "key": 1, "hinges": [
      {"memb": 3, "loc": 0, "comp": 4, "max": [0.004, 90, 0.001, 1.333, null], "tmax": [1.2, 1.2, 1.2, 1.2, null],
       "min": [-0.002, -70, 0, -0.667, null], "tmin": [0.6, 0.6, 0, 0.6, null], "state": [1, 0], "yield": [1.1, -1, -1]}]},
   )";

// Splices the two texts in directly after the opening of the "cases" array and the "results"
// object. The hinge cases thus come before the fixture's own, which is why the error messages
// checked below speak of cases[0] and cases[1]. Both markers must stand in the fixture verbatim,
// line break included, and a non-empty argument must end in a comma to keep the JSON well formed.
std::string WithHinges(const std::string& cases = kCases, const std::string& tables = kTables) {
  std::string text = ReadText(FixturePath("results_basic.json"));
  const std::string at = "\"cases\": [\n";
  text.insert(text.find(at) + at.size(), "   " + cases);
  const std::string res = "\"results\": {\n";
  text.insert(text.find(res) + res.size(), tables);
  return text;
}

// Each test gets a freshly loaded document. The readers are not handed that document: they reach
// it through the static CDBDoc::m_pDBDoc, so a test that changes the pointer has to put it back.
class PostHingesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CString err;
    ASSERT_TRUE(doc.LoadModelFromText(WithHinges(), err)) << err.str();
  }
  // The log switch is static and outlives the test. Turning it off here also covers a test that
  // left early on a failed ASSERT while logging was on.
  void TearDown() override { CNonlinearResult::EnableCallLog(false); }
  // A reader of case (type, key) over stories and members.
  CNonlinearResult Reader(int nType, UINT nKey, int nValueType, std::vector<UINT> stories, std::vector<UINT> membs,
                          std::vector<int> steps, int nRequest, int nQualifier) {
    CNonlinearResult r;
    CArray<UINT> s, m;
    for (UINT k : stories) s.Add(k);
    for (UINT k : membs) m.Add(k);
    CArray<int> st;
    for (int k : steps) st.Add(k);
    r.SetSelectedStor(s);
    r.SetSelectedLC(nType, nKey, nValueType);
    // An empty member or step list means the setter is not called at all, which leaves the
    // reader's initial selection in place; it does not select nothing. The sequence of setters is
    // the one the call log test expects.
    if (!membs.empty()) r.SetSelectedMemb(m);
    if (!steps.empty()) r.SetSelectedStep(st);
    r.SetParam(nRequest, nQualifier);
    return r;
  }
  CDBDoc doc;
};

}  // namespace

TEST_F(PostHingesTest, SaveAndLoadKeepTheHingeRecordsAndValues) {
  // The process id in the name keeps test processes running at the same time from overwriting each
  // other's file.
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_post_hinges.json";
  CString err;
  ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.str();
  // A copy, so the comparison with the reloaded results and the pointers taken from it below do
  // not depend on the live document.
  const CPostResults before = *doc.GetMDBCtrl()->GetPostResults();
  const std::vector<DBHingeValues>* po = before.Hinges().Find(17, 1);
  ASSERT_NE(po, nullptr);
  ASSERT_EQ(po->size(), 4u);
  // Index 1 is member 1's hinge at location 1, whose rows hold null in the sixth place. The null
  // has to arrive as an absent value, not as a ratio of 0.
  EXPECT_FALSE((*po)[1].steps[0].bHas[HV_DD2]);
  const DBHingeValues* th = before.Hinges().FindValues(29, 1, 3, 0, 4);
  ASSERT_NE(th, nullptr);
  // -1 marks a yield point that was never reached, so it must be kept as a value beside the real
  // time 1.1.
  EXPECT_EQ(th->yield[1], -1.0);
  CDBDoc again;
  ASSERT_TRUE(again.LoadModel(path.c_str(), err)) << err.str();
  EXPECT_TRUE(*again.GetMDBCtrl()->GetPostResults() == before);
  const CClassPPhgt* a = again.GetMDBCtrl()->GetDBPost()->Get<CClassPPhgt>();
  const CClassPPhgt* b = doc.GetMDBCtrl()->GetDBPost()->Get<CClassPPhgt>();
  ASSERT_EQ(a->GetCount(), 4);
  EXPECT_EQ(a->Find(4)->nHingeType, PHINGE_TRUSS);
  EXPECT_EQ(a->Find(1)->dD[DBHingePoint(4, 1, 1)], b->Find(1)->dD[DBHingePoint(4, 1, 1)]);
  // In other units forces and lengths come back the same.
  ASSERT_TRUE(again.ChangeUnit(CUnitCtrl::FORCE_KGF, CUnitCtrl::LENGTH_MM, FALSE));
  // This save overwrites the first file while the document is in kgf and mm. The third document
  // then has to give the original numbers again.
  ASSERT_TRUE(again.SaveModel(path.c_str(), err)) << err.str();
  CDBDoc third;
  ASSERT_TRUE(third.LoadModel(path.c_str(), err)) << err.str();
  const DBHingeValues* x = third.GetMDBCtrl()->GetPostResults()->Hinges().FindValues(17, 1, 2, 0, 0);
  ASSERT_NE(x, nullptr);
  // The third row of member 2's hinge, [3, 0.0005, 25, ...]. The comparison allows a tolerance
  // because converting there and back can round the last digits.
  EXPECT_NEAR(x->steps[2].v[HV_D], 0.0005, 1e-15);
  EXPECT_NEAR(x->steps[2].v[HV_F], 25, 1e-9);
  std::remove(path.c_str());
}

TEST_F(PostHingesTest, BadHingeRowsAreRefusedWithThePlace) {
  // Each entry swaps one piece of kCases for a faulty one and names the message expected. Indices
  // in the messages count from 0: step 9 in the third row of the third hinge is reported at
  // hinges[2].steps[2][0].
  struct Bad {
    std::string from, to, message;
  } bads[] = {
      {"{\"memb\": 3, \"loc\": 0, \"comp\": 4, \"steps\"", "{\"memb\": 9, \"loc\": 0, \"comp\": 4, \"steps\"",
       "results.cases[0].hinges[2].memb: names missing member 9"},
      {"[3, 0.02, 20", "[9, 0.02, 20", "results.cases[0].hinges[2].steps[2][0]: step 9 is past the case's 8 steps"},
      {"{\"memb\": 2, \"loc\": 0, \"comp\": 0", "{\"memb\": 5, \"loc\": 0, \"comp\": 0",
       "results.cases[0].hinges[3]: member 5 has no pushover hinge at location 0"},
      {"{\"memb\": 2, \"loc\": 0, \"comp\": 0", "{\"memb\": 2, \"loc\": 0, \"comp\": 4",
       "results.cases[0].hinges[3].comp: the hinge of member 2 has no component 4"},
      {"[2, 0.013, 100, 0.011, 6.5, 1.0833, 8, 0]", "[2, 0.013, 100, 0.011, 6.5, 1.0833, 10, 0]",
       "results.cases[0].hinges[2].steps[1][6]: state 10 is no hinge state"},
      {"\"state\": [1, 0]", "\"state\": [1]", "results.cases[1].hinges[0].state: expected two states"},
      // A step's value is named by its place in the row; a text is no number, nor an absent ratio.
      {"[2, 0.013, 100, 0.011", "[2, 0.013, true, 0.011", "results.cases[0].hinges[2].steps[1][2]: expected a number"},
      {"[2, 0.002, 80, 0, 0.667, null", "[2, 0.002, 80, 0, 0.667, \"n/a\"",
       "results.cases[0].hinges[1].steps[1][5]: expected a number"},
      {"\"tmax\": [1.2, 1.2, 1.2, 1.2, null]", "\"tmax\": [1.2, 1.2, 1.2, 1.2, \"\"]",
       "results.cases[1].hinges[0].tmax[4]: expected a number"},
  };
  for (const Bad& b : bads) {
    // Starting from a new copy on each pass keeps the faults apart, so a refusal can only come
    // from the entry under test.
    std::string cases = kCases;
    const size_t at = cases.find(b.from);
    // If kCases is edited and the text no longer occurs, the test stops here with the missing
    // text, before replace is given an invalid position.
    ASSERT_NE(at, std::string::npos) << b.from;
    cases.replace(at, b.from.size(), b.to);
    CDBDoc other;
    CString err;
    EXPECT_FALSE(other.LoadModelFromText(WithHinges(cases), err)) << b.to;
    EXPECT_NE(err.str().find(b.message), std::string::npos) << err.str();
  }
}

TEST_F(PostHingesTest, StateCountsPerStoryAndStepSumToTheStorysHinges) {
  CArray<N_SHSS_D> fema, multi;
  // With request 0 the last argument picks the hinge family: 0 the FEMA hinges, 1 the multi-linear
  // ones. Each selected story gives one record, with one entry per requested step.
  ASSERT_EQ(Reader(17, 1, 0, {1, 2}, {}, {1, 2, 3, 12}, 0, 0).GetSHSS(fema), 2);
  ASSERT_EQ(Reader(17, 1, 0, {1, 2}, {}, {1, 2, 3}, 0, 1).GetSHSS(multi), 2);
  EXPECT_EQ(fema[0].strStoryName, CString("1F"));
  EXPECT_EQ(fema[1].dLevel, 3);
  EXPECT_EQ(fema[0].strLoadName, CString("PO-X"));
  ASSERT_EQ(fema[0].arrStep.GetSize(), 4);
  // Story 1: a FEMA column hinge (IO from step 2) and a truss hinge; story
  // 2: a beam hinge past B, then past C and E (failure).
  struct Case {
    // Story and step are positions in the returned arrays, not keys: {1, 1, ...} is story 2 at
    // step 2. There the beam hinge of member 3 has state 8 and counts as failure, while its state
    // 4 at step 1 counts as B.
    int story, step, group, type, count;
  } cases[] = {{0, 0, SHSS_ELASTIC, PHINGE_COLUMN, 1}, {0, 1, SHSS_IO, PHINGE_COLUMN, 1},
               {0, 2, SHSS_IO, PHINGE_COLUMN, 1},      {0, 2, SHSS_ELASTIC, PHINGE_TRUSS_ELEM, 1},
               {1, 0, SHSS_B, PHINGE_BEAM, 1},         {1, 1, SHSS_FAILURE, PHINGE_BEAM, 1},
               {1, 2, SHSS_FAILURE, PHINGE_BEAM, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(fema[c.story].arrStep[c.step].nStateCount[c.group][c.type], c.count)
        << c.story << "/" << c.step << "/" << c.group;
  // Hinges by story and element type. Story 1 has one column hinge here although member 1 carries
  // two, because the second is bilinear and belongs to the other family. Summed over the state
  // groups, every step must give these same numbers, so no hinge is lost or counted twice as its
  // state changes.
  const int hinges[2][4] = {{0, 1, 0, 1}, {1, 0, 0, 0}};
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 3; ++k)
      for (int t = 0; t < 4; ++t) {
        int sum = 0;
        for (int g = 0; g < SHSS_GROUPS; ++g) sum += fema[s].arrStep[k].nStateCount[g][t];
        EXPECT_EQ(sum, hinges[s][t]) << s << "/" << k << "/" << t;
        EXPECT_EQ(fema[s].arrStep[k].bHasType[t], hinges[s][t] > 0);
      }
  // A step past the case's last counts nothing.
  EXPECT_EQ(fema[1].arrStep[3].nStep, 12);
  // The beam hinge had already failed at step 3, yet the state is not carried on to step 12, since
  // the case ends at 8.
  EXPECT_EQ(fema[1].arrStep[3].nStateCount[SHSS_FAILURE][PHINGE_BEAM], 0);
  // The multi-linear hinges: the bilinear column hinge, elastic throughout.
  EXPECT_EQ(multi[0].arrStep[2].nStateCount[SHSS_ELASTIC][PHINGE_COLUMN], 1);
  EXPECT_FALSE(multi[0].arrStep[2].bHasType[PHINGE_TRUSS_ELEM]);
  EXPECT_FALSE(multi[1].arrStep[0].bHasType[PHINGE_BEAM]);
}

TEST_F(PostHingesTest, StepEntriesAndTheThreeEnvelopes) {
  // Columns of member 1 and 2: codes 1, 6 (no row), M + 1..M + 3 (M = 8)
  // and one past them.
  CArray<N_FORC_D> d;
  // The three records are the two hinges of member 1 and the truss hinge of member 2, so the
  // column kind takes in the truss as well.
  ASSERT_EQ(Reader(17, 1, 0, {1, 2}, {1, 2}, {1, 6, 9, 10, 11, 12}, 2, PHINGE_KIND_COLUMN).GetDFRM(d), 3);
  EXPECT_EQ(d[0].nMembNo, 1);
  EXPECT_EQ(d[0].nLocation, 0);
  EXPECT_EQ(d[0].strHingeProp, CString("H1"));
  EXPECT_EQ(d[2].nHingeType, PHINGE_TRUSS);
  ASSERT_EQ(d[0].arrStep.GetSize(), 5);
  // Codes 9, 10 and 11 come back as -1, -2 and -3: maximum, minimum and larger magnitude. Member 1
  // deforms by 0.001, 0.005 and -0.001, giving 0.005 at step 2, -0.001 at step 3 and 0.005 at step
  // 2 again. Step 6 keeps an entry without a value, whereas code 12 adds no entry.
  const int steps[] = {1, 6, -1, -2, -3};
  const double values[] = {0.001, 0, 0.005, -0.001, 0.005};
  const int at[] = {1, 0, 2, 3, 2};
  for (int i = 0; i < 5; ++i) {
    const N_FORC_STP& e = d[0].arrStep[i];
    EXPECT_EQ(e.nStep, steps[i]);
    EXPECT_EQ(e.bHasValue[4], i != 1) << i;
    EXPECT_DOUBLE_EQ(e.dValue[4], values[i]) << i;
    EXPECT_EQ(e.dAux[4], at[i]) << i;
    // The hinge acts in component 4 only, so the other components must stay flagged as absent.
    EXPECT_EQ(e.bHasValue[5], 0);
  }
  // The steps of two cases' (case, step) pairs: each step once, M + 1 and
  // -1 the same envelope.
  CArray<N_FORC_D> twice;
  ASSERT_EQ(Reader(17, 1, 0, {1, 2}, {1, 2}, {1, 6, 9, 1, 6, -1}, 2, PHINGE_KIND_COLUMN).GetDFRM(twice), 3);
  ASSERT_EQ(twice[0].arrStep.GetSize(), 3);
  EXPECT_EQ(twice[0].arrStep[2].nStep, -1);
  // A bilinear hinge has no D/D2.
  CArray<N_FORC_D> d2;
  ASSERT_EQ(Reader(17, 1, 0, {1}, {1}, {1, 2}, 4, PHINGE_KIND_COLUMN).GetDFD2(d2), 2);
  EXPECT_EQ(d2[0].arrStep[1].bHasValue[4], 1);
  EXPECT_EQ(d2[1].arrStep[1].bHasValue[4], 0);
  // The beam kind leaves the columns out; stories filter.
  CArray<N_FORC_D> none;
  // Both filters are at work: members 1 and 2 are no beams, and member 3, the only beam, stands on
  // story 2.
  EXPECT_EQ(Reader(17, 1, 0, {1}, {1, 2, 3}, {1}, 2, PHINGE_KIND_BEAM).GetFORC(none), 0);
  // A history gives the peak of its value type with the time.
  CArray<N_FORC_D> h;
  // Value type -1 reads the minimum. GetFORC takes the second number of "min", -70, and dAux now
  // holds its time from "tmin", 0.6, where a pushover entry holds a step. No steps are selected,
  // and the single entry is the peak.
  ASSERT_EQ(Reader(29, 1, -1, {2}, {3}, {}, 2, PHINGE_KIND_BEAM).GetFORC(h), 1);
  ASSERT_EQ(h[0].arrStep.GetSize(), 1);
  EXPECT_DOUBLE_EQ(h[0].arrStep[0].dValue[4], -70);
  EXPECT_DOUBLE_EQ(h[0].arrStep[0].dAux[4], 0.6);
  CArray<N_FORC_D> h2;
  ASSERT_EQ(Reader(29, 1, 1, {2}, {3}, {}, 4, PHINGE_KIND_BEAM).GetDFD2(h2), 1);
  EXPECT_EQ(h2[0].arrStep[0].bHasValue[4], 0);
}

// The block a history table keeps shows what the list form does: every
// family and value type, the hinge's texts and numbers, each component's
// peak and time or none.
TEST_F(PostHingesTest, AHistoryCasesBlockHoldsWhatItsListHolds) {
  using List = int (CNonlinearResult::*)(CArray<N_FORC_D>&);
  using Block = int (CNonlinearResult::*)(N_PEAK_CASE&);
  // Every getter is overloaded for the list and for the block. The two member pointer types of the
  // pair select the overload, which is why the same name can stand twice in each row.
  const std::pair<List, Block> getters[] = {
      {&CNonlinearResult::GetDFRM, &CNonlinearResult::GetDFRM}, {&CNonlinearResult::GetFORC, &CNonlinearResult::GetFORC},
      {&CNonlinearResult::GetPDFM, &CNonlinearResult::GetPDFM}, {&CNonlinearResult::GetDFD1, &CNonlinearResult::GetDFD1},
      {&CNonlinearResult::GetDFD2, &CNonlinearResult::GetDFD2}};
  for (int g = 0; g < 5; ++g)
    for (int vt : {-1, 0, 1}) {
      SCOPED_TRACE(testing::Message() << "getter " << g << ", value type " << vt);
      CArray<N_FORC_D> list;
      CNonlinearResult r1 = Reader(29, 1, vt, {1, 2}, {1, 2, 3}, {}, 2, PHINGE_KIND_BEAM);
      ASSERT_EQ((r1.*getters[g].first)(list), 1);
      N_PEAK_CASE block;
      // A second reader with the same selection, so nothing the list call leaves in the first can
      // affect the block.
      CNonlinearResult r2 = Reader(29, 1, vt, {1, 2}, {1, 2, 3}, {}, 2, PHINGE_KIND_BEAM);
      ASSERT_EQ((r2.*getters[g].second)(block), 1);
      const N_FORC_D& h = list[0];
      const N_PEAK_HINGE& b = block.hinges[0];
      // The block refers to its texts by index, and Text() turns an index back into the string.
      EXPECT_EQ(block.Text(b.nLoad), h.strLoadName);
      EXPECT_EQ(block.Text(b.nStory), h.strStoryName);
      EXPECT_EQ(block.Text(b.nProp), h.strHingeProp);
      EXPECT_EQ(b.dLevel, h.dLevel);
      EXPECT_EQ(b.nMembNo, h.nMembNo);
      EXPECT_EQ(b.nHingeType, h.nHingeType);
      EXPECT_EQ(b.nLocation, h.nLocation);
      // bPeak says that the hinge has an entry, not that a component has a value: it is expected
      // for GetDFD2 too, where the fixture's ratios are null.
      EXPECT_TRUE(b.bPeak);
      const N_FORC_STP& e = h.arrStep[0];
      for (int k = 0; k < 6; ++k) {
        const N_PEAK_VALUE* p = block.PeakOf(b, k);
        ASSERT_EQ(p != nullptr, e.bHasValue[k] != 0) << k;
        if (!p) continue;
        EXPECT_EQ(p->dValue, e.dValue[k]) << k;
        EXPECT_EQ(p->dTime, e.dAux[k]) << k;
      }
    }
  // A pushover case has no peaks; the list form's hinge without entries
  // has none either, and components are found past the ones absent.
  N_PEAK_CASE po;
  EXPECT_EQ(Reader(17, 1, 0, {1, 2}, {1, 2, 3}, {1}, 2, PHINGE_KIND_BEAM).GetFORC(po), 0);
  EXPECT_TRUE(po.hinges.empty());
  // Built by hand to get cases the fixture lacks: a hinge with no entries, and one with gaps
  // between its components. Component 0 gets the time 0, so a zero time must not be read as a
  // missing peak.
  N_FORC_D bare, three;
  three.strStoryName = bare.strStoryName = "2F";
  three.arrStep.Add(N_FORC_STP());
  for (int k : {0, 2, 5}) {
    three.arrStep[0].bHasValue[k] = 1;
    three.arrStep[0].dValue[k] = 10.0 + k;
    three.arrStep[0].dAux[k] = 0.5 * k;
  }
  N_PEAK_CASE c;
  c.Add(bare);
  c.Add(three);
  EXPECT_FALSE(c.hinges[0].bPeak);
  // Equal texts share one index within the block.
  EXPECT_EQ(c.hinges[0].nStory, c.hinges[1].nStory);
  for (int k = 0; k < 6; ++k) {
    const N_PEAK_VALUE* p = c.PeakOf(c.hinges[1], k);
    ASSERT_EQ(p != nullptr, k == 0 || k == 2 || k == 5) << k;
    if (p) EXPECT_EQ(p->dValue, 10.0 + k) << k;
    if (p) EXPECT_EQ(p->dTime, 0.5 * k) << k;
  }
}

TEST_F(PostHingesTest, YieldStepsAndSummaries) {
  CArray<N_YLST_D> y;
  ASSERT_EQ(Reader(17, 1, 0, {1, 2}, {1, 3}, {}, 2, PHINGE_KIND_COLUMN).GetYLST(y), 2);
  // The FEMA hinge first reaches DY at step 2, never C; the bilinear hinge
  // never yields.
  EXPECT_EQ(y[0].dFirstYield[4], 2.0);
  EXPECT_EQ(y[0].dSecondYield[4], -1.0);
  EXPECT_EQ(y[1].dFirstYield[4], -1.0);
  // A component the hinge does not have reads as never yielded.
  EXPECT_EQ(y[1].dFirstYield[0], -1.0);
  CArray<N_YLST_D> b;
  ASSERT_EQ(Reader(17, 1, 0, {2}, {3}, {}, 2, PHINGE_KIND_BEAM).GetYLST(b), 1);
  // Member 3 deforms by 0.0025, 0.013 and 0.02, passing its points 0.002, 0.012 and 0.016 at steps
  // 1, 2 and 3.
  EXPECT_EQ(b[0].dFirstYield[4], 1.0);
  EXPECT_EQ(b[0].dSecondYield[4], 2.0);
  EXPECT_EQ(b[0].dThirdYield[4], 3.0);
  CArray<N_YLST_D> t;
  ASSERT_EQ(Reader(29, 1, 0, {2}, {3}, {}, 2, PHINGE_KIND_BEAM).GetYLST(t), 1);
  // For a history the value is the time from the "yield" list, not a step number.
  EXPECT_DOUBLE_EQ(t[0].dFirstYield[4], 1.1);
  // Summaries of Ry: one record per hinge with that component.
  CArray<N_SUMR_D> s;
  // With request 1 the last argument is the component, here 4. Member 2's truss hinge has only
  // component 0 and drops out, which leaves three records, member 3's last.
  ASSERT_EQ(Reader(17, 1, 0, {1, 2}, {1, 2, 3}, {2, 9}, 1, 4).GetSUMR(s), 3);
  const N_SUMR_STP& e = s[2].arrStep[0];
  EXPECT_DOUBLE_EQ(e.dDeform, 0.013);
  EXPECT_EQ(e.nStatePlus, 8);
  EXPECT_TRUE(e.bHasD[2]);
  EXPECT_DOUBLE_EQ(e.dD[1], 0.012);
  // The initial stiffness uses the first point, 100 / 0.002 = 50000, and not the deformation 0.013
  // reached at this step.
  EXPECT_DOUBLE_EQ(e.dInitStiff, 100 / 0.002);
  EXPECT_EQ(s[2].arrStep[1].nStep, -1);
  EXPECT_DOUBLE_EQ(s[2].arrStep[1].dDeform, 0.02);
  // Index 1 is the bilinear hinge: its ratio is null and its record has one deformation point, so
  // there is no second one to report.
  EXPECT_FALSE(s[1].arrStep[0].bHasDD2);
  EXPECT_FALSE(s[1].arrStep[0].bHasD[1]);
  CArray<N_SUMR_D> twice;
  ASSERT_EQ(Reader(17, 1, 0, {2}, {3}, {2, 9, 2, 9}, 1, 4).GetSUMR(twice), 1);
  EXPECT_EQ(twice[0].arrStep.GetSize(), 2);
}

TEST_F(PostHingesTest, TheCallOrderIsLoggedAndWithoutADocumentNothingIsRead) {
  // The log is static and may still hold calls from earlier tests, which would spoil the exact
  // comparison below.
  CNonlinearResult::CallLog().clear();
  CNonlinearResult::EnableCallLog(true);
  CArray<N_FORC_D> d;
  EXPECT_EQ(Reader(17, 1, 0, {1}, {1}, {1}, 3, PHINGE_KIND_COLUMN).GetDFD1(d), 2);
  const std::vector<std::string> order = {"SetSelectedStor", "SetSelectedLC", "SetSelectedMemb",
                                          "SetSelectedStep", "SetParam",      "GetDFD1"};
  EXPECT_EQ(CNonlinearResult::CallLog(), order);
  CNonlinearResult::EnableCallLog(false);
  // No document: every getter gives an empty list.
  CDBDoc* saved = CDBDoc::m_pDBDoc;
  CDBDoc::m_pDBDoc = nullptr;
  CNonlinearResult r = Reader(17, 1, 0, {1, 2}, {1, 2, 3}, {1, 2}, 0, 0);
  CArray<N_SHSS_D> sh;
  CArray<N_YLST_D> yl;
  CArray<N_SUMR_D> su;
  EXPECT_EQ(r.GetSHSS(sh), 0);
  EXPECT_EQ(r.GetYLST(yl), 0);
  EXPECT_EQ(r.GetSUMR(su), 0);
  // The list still holds the two records read above, so the size check after this shows that the
  // getter empties its output even when it finds no document.
  EXPECT_EQ(r.GetDFRM(d), 0);
  EXPECT_EQ(d.GetSize(), 0);
  EXPECT_EQ(CClassPoas::GetCaseStepFactor(1), 1);
  CDBDoc::m_pDBDoc = saved;
  // The hinge tables' member lists and counts.
  const CClassPPhgt* t = doc.GetMDBCtrl()->GetDBPost()->Get<CClassPPhgt>();
  CArray<int> types;
  types.Add(101);
  CArray<UINT> membs, stories;
  EXPECT_EQ(t->GetAssignedMembList(types, membs), 2);
  stories.Add(1);
  // The list now holds members 1 and 2, with three hinges on story 1. -1 accepts any component,
  // while 0 leaves only the truss hinge.
  EXPECT_EQ(t->GetFilteredHingeCount(stories, membs, -1), 3);
  EXPECT_EQ(t->GetFilteredHingeCount(stories, membs, 0), 1);
  // Every member once, where its first hinge comes, however the members'
  // hinges are spread over the keys.
  CArray<int> all;
  // An empty type list accepts every type. The members found before are replaced, not added to.
  EXPECT_EQ(t->GetAssignedMembList(all, membs), 3);
  EXPECT_EQ(membs.vec(), (std::vector<UINT>{1, 3, 2}));
  CDBDoc spread;
  CString err;
  // Members 3 and 1 alternate over the keys, so comparing only neighbouring hinges would list each
  // of them twice.
  const std::string tables = "  \"pphgt\": [" + HingeRecordJson(1, 3, 0, 0, 0, 4, 2, 0, {0.002}) + ",\n" +
                             HingeRecordJson(2, 1, 0, 0, 0, 4, 1, 1, {0.002}) + ",\n" +
                             HingeRecordJson(3, 3, 1, 0, 0, 4, 2, 0, {0.002}) + ",\n" +
                             HingeRecordJson(4, 1, 1, 0, 0, 4, 1, 1, {0.002}) + "],\n";
  // The cases are left out because kCases has rows for hinges these tables do not define, and the
  // load would be refused.
  ASSERT_TRUE(spread.LoadModelFromText(WithHinges("", tables), err)) << err.str();
  EXPECT_EQ(spread.GetMDBCtrl()->GetDBPost()->Get<CClassPPhgt>()->GetAssignedMembList(all, membs), 2);
  EXPECT_EQ(membs.vec(), (std::vector<UINT>{3, 1}));
}

TEST_F(PostHingesTest, AStepLabelTakesItsCasesFactorAndAnUnreadableCaseTheInitialisedRecord) {
  std::string text = WithHinges();
  const std::string from = "{\"key\": 2, \"name\": \"PO-Y\", \"prePolc\": \"1\", \"incStep\": 5}";
  // Case 2 gets a setting but no factor of its own; its factor 5 is in the "ilpm" record inserted
  // below under key 2.
  text.replace(text.find(from), from.size(),
               "{\"key\": 2, \"name\": \"PO-Y\", \"prePolc\": \"1\", \"setting\": 1, \"incStep\": 5}");
  text.replace(text.find("{\"key\": 1, \"name\": \"PO-X\", \"incStep\": 8}"),
               std::string("{\"key\": 1, \"name\": \"PO-X\", \"incStep\": 8}").size(),
               "{\"key\": 1, \"name\": \"PO-X\", \"incStep\": 8, \"stepFactor\": 3}");
  text.replace(text.find(" \"results\""), 0, " \"ilpm\": [{\"key\": 2, \"stepFactor\": 5}],\n");
  CDBDoc other;
  CString err;
  ASSERT_TRUE(other.LoadModelFromText(text, err)) << err.str();
  // GetStepName is static and takes no document. The labels are the step times the factor, 2 x 3 =
  // 6 and 2 x 5 = 10, and those factors exist only in the document just loaded.
  EXPECT_EQ(CClassPoas::GetStepName(1u, 8, 2, 2), CString("S6"));
  EXPECT_EQ(CClassPoas::GetStepName(2u, 8, 2, 2), CString("S10"));
  // The next read of a case record fails: not PO-X's factor, but 1.
  DBPostFaults::Get() = 1;
  // A failed read must not reuse the record of an earlier call: a leftover factor would give S6 or
  // S10, while the initialised one gives 2 x 1.
  EXPECT_EQ(CClassPoas::GetStepName(2u, 8, 2, 2), CString("S2"));
  // The fault setting is shared state, so it is cleared before another test reads a record.
  DBPostFaults::Reset();
}
