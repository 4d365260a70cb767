// The hinge tables' fixture: the basic result fixture with a brace (8),
// pushover hinges on columns 1 (two) and 2 (a truss hinge), beam 3 and the
// brace, history hinges on beam 3, columns 1 (two) and 2 and the brace;
// PO-X's values of beam 3 and NTHX's peaks of beam 3; pushover cases PO-20
// (20 steps, factor 2) and PO-S (20 steps, the shared factor 5). Each
// pushover case holds its last step (without rows where it has no values).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CClassPPhgt.h"
#include "../../support/HingeFixture.h"
#include "CDBDoc.h"
#include "module/ZYN_tbdll.h"
#include "ResultSelection.h"

namespace HingeFixture {

// A hinge record: component c with three points a side (or the ones
// given), positive side d, negative -d.
inline std::string Hinge(int key, int memb, int loc, int type, int model, int c, int story, int elem, std::vector<double> d) {
  return HingeRecordJson(key, memb, loc, type, model, c, story, elem, d);
}

inline const std::vector<double> kFema = {0.002, 0.012, 0.016};

inline std::string Text() {
  FILE* f = fopen(ZYN_FIXTURE_DIR "/results_basic.json", "rb");
  std::string text;
  if (f) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    fclose(f);
  }
  auto insertAfter = [&](const std::string& at, const std::string& what) {
    const size_t p = text.find(at);
    if (p != std::string::npos) text.insert(p + at.size(), what);
  };
  insertAfter("\"pmemb\": [", "{\"key\": 8, \"type\": 206, \"storKey\": 2, \"nodeI\": 1, \"nodeJ\": 4},\n");
  insertAfter("\"ppolc\": [",
              "{\"key\": 3, \"name\": \"PO-20\", \"incStep\": 20, \"stepFactor\": 2}, {\"key\": 4, \"name\": \"PO-S\", "
              "\"incStep\": 20, \"setting\": 1},\n");
  const std::string tables =
      "  \"pphgt\": [" + Hinge(1, 1, 0, 0, 0, 4, 1, 1, kFema) + ",\n" + Hinge(2, 1, 1, 0, 1, 4, 1, 1, {0.003}) + ",\n" +
      Hinge(3, 3, 0, 0, 0, 4, 2, 0, kFema) + ",\n" + Hinge(4, 2, 0, 2, 0, 0, 1, 3, {0.001, 0.003, 0.005}) + ",\n" +
      Hinge(5, 8, 0, 2, 0, 0, 2, 3, {0.001, 0.003, 0.005}) + "],\n  \"piehp\": [" +
      Hinge(1, 3, 0, 0, 1, 4, 2, 0, {0.003}) + ",\n" + Hinge(2, 1, 0, 0, 0, 4, 1, 1, kFema) + ",\n" +
      Hinge(3, 1, 1, 0, 0, 4, 1, 1, kFema) + ",\n" + Hinge(4, 2, 0, 2, 0, 0, 1, 3, {0.001, 0.003, 0.005}) + ",\n" +
      Hinge(5, 8, 0, 2, 0, 0, 2, 3, {0.001, 0.003, 0.005}) + "],\n";
  insertAfter("\"results\": {\n", tables);
  insertAfter("\"cases\": [\n", R"(   {"type": 17, "key": 1, "steps": [{"step": 8}], "hinges": [
      {"memb": 3, "loc": 0, "comp": 4, "steps": [[1, 0.0025, 100, 0.0005, 1.25, 0.2083, 4, 0], [2, 0.013, 100, 0.011, 6.5, 1.0833, 8, 0],
                                                 [3, 0.02, 20, 0.018, 10, 1.667, 9, 0]]}]},
   {"type": 29, "key": 1, "hinges": [
      {"memb": 3, "loc": 0, "comp": 4, "max": [0.004, 90, 0.001, 1.333, null], "tmax": [1.2, 1.2, 1.2, 1.2, null],
       "min": [-0.002, -70, 0, -0.667, null], "tmin": [0.6, 0.6, 0, 0.6, null], "state": [1, 0], "yield": [1.1, -1, -1]}]},
   {"type": 17, "key": 2, "steps": [{"step": 5}]}, {"type": 17, "key": 3, "steps": [{"step": 20}]},
   {"type": 17, "key": 4, "steps": [{"step": 20}]},
   )");
  text.replace(text.find(" \"results\""), 0, " \"ilpm\": [{\"key\": 2, \"stepFactor\": 5}],\n");
  return text;
}

// The fixture's document, loaded once per suite and made the current one
// for every test.
class DocTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    ASSERT_TRUE(ZYN_tbLoadModule());
    s_doc = new CDBDoc;
    CString err;
    ASSERT_TRUE(s_doc->LoadModelFromText(Text(), err)) << err.str();
  }
  static void TearDownTestSuite() {
    delete s_doc;
    s_doc = nullptr;
  }
  void SetUp() override { CDBDoc::m_pDBDoc = s_doc; }
  inline static CDBDoc* s_doc = nullptr;
};

// The selection dialog's road: fill, choose, OK. The components are
// chosen only where the table offers them.
template <class DS>
void Select(DS* ds, const std::vector<UINT>& membs, const std::vector<UINT>& stories, const ChosenCases& cases,
            const std::vector<int>& steps, const std::vector<int>* comps = nullptr) {
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  ds->FillActiveCustom(&p);
  auto put = [](auto& arr, const auto& v) {
    arr.RemoveAll();
    for (auto x : v) arr.Add(x);
  };
  put(p.objects.chosenKeys, membs);
  put(p.stories.chosenKeys, stories);
  p.showLoadCases = 1;
  p.loadCases.chosenKeys.RemoveAll();
  p.loadCases.chosenTypes.RemoveAll();
  p.loadCases.chosenValueTypes.RemoveAll();
  for (auto [key, type, vt] : cases) {
    p.loadCases.chosenKeys.Add(key);
    p.loadCases.chosenTypes.Add(type);
    p.loadCases.chosenValueTypes.Add(vt);
  }
  put(p.steps.chosen, steps);
  if (comps) put(p.custom.chosen, *comps);
  ds->ApplyActiveParam(&p);
}

// Record n's texts as the table writes them.
template <class DS>
std::vector<std::string> Read(DS* ds, int n) {
  std::vector<CString> t((size_t)ds->FieldCount());
  EXPECT_EQ(ds->LoadResultRecord(n), 1) << n;
  ds->GetRecordTexts(t.data());
  std::vector<std::string> out;
  for (const CString& s : t) out.push_back(s.str());
  return out;
}

}  // namespace HingeFixture
