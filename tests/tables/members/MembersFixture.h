// A small model with member tables opened on it through the shared table
// harness, each in a view of its own, so edits come back through the
// update buffer as in the application.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CClassMemb.h"
#include "TableHarness.h"
#include "tables/model/nodes_members/CTBMembTableBase.h"

class MembersTest : public TableHarness {
 public:
  void SetUp() override { Load("model_basic.json"); }

  template <class T>
  T& Open(int nRunMode = 0) {
    return OpenTable<T>(nRunMode);
  }
  // Closes every open table.
  void Close() { CloseViews(); }

  CClassMemb& Memb() { return *doc->GetMDBCtrl()->GetModelDB()->Get<CClassMemb>(); }
  T_MEMB_D Stored(UINT nKey) {
    T_MEMB_D r;
    Memb().Get(nKey, r);
    return r;
  }
  // Changes a member in the database, as another table or view would.
  BOOL Change(UINT nKey, const std::function<void(T_MEMB_D&)>& fn) {
    T_MEMB_D r = Stored(nKey);
    fn(r);
    return Memb().TR_Modify(nKey, nKey, r);
  }

  // The text of a member's cell; "<no row>" when the member has none.
  static std::string CellOf(CTBMembTableBase& t, UINT nKey, int nColID) {
    ROWCOL r = t.FindRowOfKey(nKey);
    return r ? Cell(t, r, nColID) : "<no row>";
  }
  static std::vector<UINT> Keys(CTBMembTableBase& t) {
    std::vector<UINT> v;
    for (ROWCOL r = 1; r <= t.GetRecordRowCount(); ++r) v.push_back((UINT)std::atol(Cell(t, r, 0).c_str()));
    return v;
  }
  static const CGXStyle& Style(CTBMembTableBase& t, UINT nKey, int nColID) {
    return t.LookupStyleRowCol(t.FindRowOfKey(nKey), Col(t, nColID));
  }
};

// The fields of a member record as texts, by field name.
struct MembFieldDump {
  std::map<std::string, std::string> out;
  static std::string Str(int n) { return std::to_string(n); }
  static std::string Str(UINT n) { return std::to_string(n); }
  static std::string Str(double d) { return std::to_string(d); }
  static std::string Item(UINT k) { return std::to_string(k); }
  static std::string Item(const T_POINT2D& p) { return std::to_string(p.x) + ":" + std::to_string(p.y); }
  // A list field (a CArray or a compact list).
  template <class List>
  static std::string Str(const List& a) {
    std::string s;
    for (const auto& e : a) s += Item(e) + ",";
    return s;
  }
  template <class F>
  void operator()(const char* pszName, F& f, int = 0) {
    out[pszName] = Str(f);
  }
};

// The names of the record fields in which two members differ.
inline std::set<std::string> ChangedFields(const T_MEMB_D& a, const T_MEMB_D& b) {
  MembFieldDump da, db;
  T_MEMB_D ca = a, cb = b;
  T_MEMB_D::FieldsOf(ca, da);
  T_MEMB_D::FieldsOf(cb, db);
  std::set<std::string> diff;
  for (const auto& [name, value] : da.out)
    if (db.out[name] != value) diff.insert(name);
  return diff;
}

// Clicks one flag of a brace row, then the other, saving each time.
template <class T>
inline void CheckBraceInterlock(MembersTest& f, T& t, int nBend, int nTens, int nDiv) {
  // Brace 2010 is stored tension only, not consider bending.
  const ROWCOL r = t.FindRowOfKey(2010);
  ASSERT_NE(r, 0u);
  ASSERT_EQ(MembersTest::Cell(t, r, nTens), "1");
  ASSERT_TRUE(t.SimulateCheckBoxClick(r, MembersTest::Col(t, nBend)));
  EXPECT_EQ(MembersTest::Cell(t, r, nBend), "1");
  EXPECT_EQ(MembersTest::Cell(t, r, nTens), "0");
  EXPECT_EQ(MembersTest::Cell(t, r, nDiv), "0");
  ASSERT_TRUE(t.CommitRecordEdit());
  EXPECT_EQ(f.Stored(2010).bConsiderBending, 1);
  EXPECT_EQ(f.Stored(2010).bTensionOnly, 0);

  const ROWCOL r2 = t.FindRowOfKey(2010);
  ASSERT_TRUE(t.SimulateCheckBoxClick(r2, MembersTest::Col(t, nTens)));
  EXPECT_EQ(MembersTest::Cell(t, r2, nBend), "0");
  ASSERT_TRUE(t.CommitRecordEdit());
  EXPECT_EQ(f.Stored(2010).bConsiderBending, 0);
  EXPECT_EQ(f.Stored(2010).bTensionOnly, 1);
  EXPECT_EQ(f.Stored(2010).bDivideFrame, 0);

  // Both stored ticked: unticking one clears the other as well (the click
  // reports the new value once it is stored).
  ASSERT_TRUE(f.Change(2010, [](T_MEMB_D& m) { m.bConsiderBending = m.bTensionOnly = 1; }));
  const ROWCOL r3 = t.FindRowOfKey(2010);
  ASSERT_EQ(MembersTest::Cell(t, r3, nBend), "1");
  ASSERT_TRUE(t.SimulateCheckBoxClick(r3, MembersTest::Col(t, nTens)));
  EXPECT_EQ(MembersTest::Cell(t, r3, nTens), "0");
  EXPECT_EQ(MembersTest::Cell(t, r3, nBend), "0");
  ASSERT_TRUE(t.CommitRecordEdit());
  EXPECT_EQ(f.Stored(2010).bConsiderBending, 0);
  EXPECT_EQ(f.Stored(2010).bTensionOnly, 0);
}
