// Finding the result database's nodes and elements by an attribute.
#include <gtest/gtest.h>

#include "CCheckerCtrl.h"
#include "CDBQuery.h"
#include "DBTestSupport.h"
#include "zyn_post.h"

namespace {

class QueryByAttrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CString err;
    ASSERT_TRUE(doc.LoadModel(FixturePath("results_basic.json").c_str(), err)) << err.str();
    // Model members numbered as the result members 1-3: materials 51/52,
    // sections 61/62.
    CClassMemb* pMemb = doc.GetMDBCtrl()->GetModelDB()->Get<CClassMemb>();
    const struct {
      UINT nKey, nNo;
      int nType;
      UINT nMatl, nProp;
    } membs[] = {{2001, 1, 101, 51, 61}, {2002, 2, 101, 52, 61}, {2003, 3, 201, 52, 62}};
    for (const auto& m : membs) {
      T_MEMB_D rec;
      rec.nType = m.nType;
      rec.nNo = m.nNo;
      rec.nMatlK = m.nMatl;
      rec.nPropK = m.nProp;
      ASSERT_TRUE(pMemb->LoadRecord(m.nKey, rec));
    }
  }
  CDBDoc doc;
};

std::vector<UINT> V(const CArray<UINT>& a) { return std::vector<UINT>(a.begin(), a.end()); }

TEST_F(QueryByAttrTest, NodesAndElementsOfEachAttribute) {
  struct Case {
    int nAttr;
    std::vector<long> values;
    int bStory;
    std::vector<UINT> nodes, elems;
  };
  const Case table[] = {
      {11, {101}, 0, {1, 2, 3, 4}, {1, 2}},
      {11, {201, 301}, 0, {1, 2, 3, 4}, {3, 5, 7}},
      {11, {301}, 0, {1, 2, 3, 4}, {7}},   // the slab's element corners too
      {11, {206}, 0, {}, {}},
      {21, {1}, 1, {1, 2}, {1, 2, 6}},    // nodes by their own story
      {21, {1}, 0, {1, 2, 3, 4}, {1, 2, 6}},  // end nodes of the story's members
      {24, {1}, 0, {1, 2, 3, 4}, {1, 2, 3, 5, 6, 7}},
      {24, {7}, 0, {}, {}},
      {42, {1}, 0, {1, 2}, {}},  // nodes with a reaction row
      {42, {0}, 0, {3, 4}, {}},
      {44, {1}, 0, {}, {}},  // the model holds no end releases
      {44, {0}, 0, {1, 2, 3, 4}, {1, 2, 3, 5, 6, 7}},
      {2, {52}, 0, {2, 3, 4}, {2, 3}},
      {3, {61}, 0, {1, 2, 3, 4}, {1, 2}},
      {4, {61}, 0, {}, {}},  // a section is no thickness
      {99, {1}, 0, {}, {}},
  };
  CDBQuery query(&doc);
  for (const Case& c : table) {
    SCOPED_TRACE("attribute " + std::to_string(c.nAttr));
    CQueryCondition cond;
    cond.nAttr = c.nAttr;
    cond.bStory = c.bStory;
    for (long v : c.values) {
      CString s;
      s.Format("%ld", v);
      cond.aValues.Add(s);
    }
    CArray<UINT> nodes, elems;
    nodes.Add(77);  // results replace what the lists held
    EXPECT_EQ(query.GetKeyListByAttr(doc.GetMDBCtrl()->GetDBPost(), cond, nodes, elems),
              (int)(c.nodes.size() + c.elems.size()));
    EXPECT_EQ(V(nodes), c.nodes);
    EXPECT_EQ(V(elems), c.elems);
  }
  // Without a document the model's attributes match nothing; without a
  // database nothing at all.
  CQueryCondition cond;
  cond.nAttr = 2;
  cond.aValues.Add("52");
  CArray<UINT> nodes, elems;
  EXPECT_EQ(CDBQuery().GetKeyListByAttr(doc.GetMDBCtrl()->GetDBPost(), cond, nodes, elems), 0);
  cond.nAttr = 11;
  cond.aValues[0] = "101";
  EXPECT_EQ(query.GetKeyListByAttr(nullptr, cond, nodes, elems), 0);
  EXPECT_TRUE(nodes.IsEmpty() && elems.IsEmpty());
}

TEST(CheckerCtrl, CheckingResultsAreKeptPerCheckTypeWithTheirTexts) {
  CCheckerCtrl checker;
  EXPECT_EQ(checker.GetCurrentSelecteCheckType(), 0);
  T_CHECKER_BN_D r;
  r.nKey = 5;
  r.aTexts.Add("drift");
  r.aTexts.Add("3");
  checker.AddCheckingResult('1', r);
  r.aTexts.Add("1");
  checker.AddCheckingResult('1', r);
  CArray<T_CHECKER_BN_D> got;
  got.Add(r);
  EXPECT_EQ(checker.GetCheckingResult('2', got), 0);
  EXPECT_TRUE(got.IsEmpty());
  ASSERT_EQ(checker.GetCheckingResult('1', got), 2);
  EXPECT_EQ(got[0].aTexts.GetSize(), 2);
  EXPECT_EQ(got[1].aTexts[2].str(), "1");
  checker.AddTracedKey(9);
  EXPECT_TRUE(checker.IsTracedKey(9));
  checker.ClearTraced();
  EXPECT_FALSE(checker.IsTracedKey(9));
}

}  // namespace
