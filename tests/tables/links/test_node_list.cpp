// Node lists: compact texts of node numbers read into node keys and written
// back. Reading is bounded by the node count, whatever the numbers typed.
#include <chrono>

#include "TableHarness.h"
#include "framework/CTBDeletedKeyMaps.h"
#include "framework/TBNodeList.h"

namespace {

class NodeList : public TableHarness {
 protected:
  void SetUp() override { Load("model_basic.json"); }   // nodes 1..21, key = 1000 + number
  std::vector<UINT> Keys(const CArray<UINT, UINT>& k) { return k.vec(); }
};

TEST_F(NodeList, ReadsTheGrammarIntoAscendingKeysOrSaysWhatIsWrong) {
  const struct {
    const char* text;
    TBNodeList::Result result;
    std::vector<UINT> keys;
    const char* missing;
  } cases[] = {
      {"3 1 2 2", TBNodeList::OK, {1001, 1002, 1003}, ""},
      {"  1 -  3:2   7 ", TBNodeList::OK, {1001, 1003, 1007}, ""},
      {"4-12:4 6", TBNodeList::OK, {1004, 1006, 1008, 1012}, ""},
      {"", TBNodeList::EMPTY, {}, ""},
      {"   ", TBNodeList::EMPTY, {}, ""},
      // The reversed range is malformed: its 9 would otherwise go unchecked.
      {"9-3", TBNodeList::MALFORMED, {}, ""},
      {"1,2", TBNodeList::MALFORMED, {}, ""},
      {"1-", TBNodeList::MALFORMED, {}, ""},
      {"2-8:0", TBNodeList::MALFORMED, {}, ""},
      {"0", TBNodeList::MISSING, {}, "0"},
      // The span of a stepped range is checked, not only the numbers taken.
      {"18-25:3", TBNodeList::MISSING, {}, "22-25"},
      {"5 30 22-24 40", TBNodeList::MISSING, {}, "22-24 30 40"},
      // Past the largest node number: one range, found without a look-up each.
      {"1-2000000000", TBNodeList::MISSING, {}, "22-2000000000"},
      {"1-99999999999", TBNodeList::MISSING, {}, "22-99999999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CArray<UINT, UINT> keys;
    CString missing;
    EXPECT_EQ(TBNodeList::Read(Get<CClassPont>(), c.text, keys, missing), c.result);
    EXPECT_EQ(keys.vec(), c.keys);
    EXPECT_EQ(missing.str(), c.missing);
  }
}

TEST_F(NodeList, AHugeRangeIsAnsweredAtOnce) {
  CArray<UINT, UINT> keys;
  CString missing;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(TBNodeList::Read(Get<CClassPont>(), "2-4000000000:2 1-4000000000", keys, missing), TBNodeList::MISSING);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
  EXPECT_EQ(missing.str(), "22-4000000000");
}

TEST_F(NodeList, AModelWithoutNodesTakesNoList) {
  CClassPont none;
  CArray<UINT, UINT> keys;
  CString missing;
  EXPECT_EQ(TBNodeList::Read(&none, "1 4-7", keys, missing), TBNodeList::MISSING);
  EXPECT_EQ(missing.str(), "1 4-7");
  EXPECT_EQ(TBNodeList::Read(nullptr, "1", keys, missing), TBNodeList::NO_NODES);
  EXPECT_EQ(TBNodeList::Read(&none, "9-3", keys, missing), TBNodeList::MALFORMED);
}

TEST_F(NodeList, WritesNumbersSortedAndCompactedAndDeletedNodesByTheirFormerNumber) {
  CArray<UINT> keys;
  for (UINT k : {1007u, 1002u, 1003u, 1001u, 1011u, 1009u}) keys.Add(k);
  std::string out;
  TBNodeList::Write(Get<CClassPont>(), nullptr, keys, out);
  EXPECT_EQ(out, "1-3 7-11:2");

  // Node 1003 deleted by the update in hand: its number comes from the map;
  // a key nothing knows shows 0.
  CViewBuff buff;
  T_PONT_D gone;
  gone.nNo = 3;
  buff.Add(CClassPont::UR_PONT_DEL, 1003, gone);
  CTBDeletedKeyMaps maps;
  maps.MakeDeletedPontMap(&buff);
  ASSERT_TRUE(Get<CClassPont>()->TR_Del(1003));
  keys.RemoveAll();
  for (UINT k : {1003u, 1004u, 77777u}) keys.Add(k);
  TBNodeList::Write(Get<CClassPont>(), &maps, keys, out);
  EXPECT_EQ(out, "0 3-4");
  CArray<UINT> none;
  TBNodeList::Write(Get<CClassPont>(), &maps, none, out);
  EXPECT_EQ(out, "");
}

}  // namespace
