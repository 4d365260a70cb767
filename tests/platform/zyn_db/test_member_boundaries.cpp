// Records kept per member for its boundaries: beam end releases, plate edge
// releases, end offsets and surface springs. Keys are member keys; deleting
// a member takes its records along, while offsets of other members keep a
// reference to it.
#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "DBTestSupport.h"

namespace {

template <size_t N>
void SetFlag(char (&f)[N], const char* text) {
  std::memset(f, 0, N);
  std::memcpy(f, text, std::min(N, std::strlen(text)));
}

T_FRLS_D Release(const char* flag, int type = 0) {
  T_FRLS_D r;
  r.nType = type;
  SetFlag(r.szFlag, flag);
  for (int i = 0; i < 12; ++i) r.dValue[i] = i * 0.5;
  return r;
}

T_OFFS_D OffsetByMembers(UINT ref1, UINT ref2 = 0) {
  T_OFFS_D o;
  o.nType = 0;
  o.nRefMemb1 = ref1;
  o.nRefMemb2 = ref2;
  o.nDirection = 1;
  return o;
}

class MemberBoundaries : public DBFixture {
 protected:
  void SetUp() override {
    DBFixture::SetUp();
    ASSERT_TRUE(Table<CClassFrls>()->TR_Add(2003, Release("110000011000")));
    T_SRLS_D s;
    SetFlag(s.szFlag, "101");
    s.nSide = 2;
    ASSERT_TRUE(Table<CClassSrls>()->TR_Add(2013, s));
    ASSERT_TRUE(Table<CClassOffs>()->TR_Add(2001, OffsetByMembers(2002, 2019)));
    T_OFFS_D v;
    v.nType = 1;
    v.dIEnd1 = 0.25;
    v.dVertOffset = -0.1;
    ASSERT_TRUE(Table<CClassOffs>()->TR_Add(2004, v));
    T_SSPT_D k;
    k.nConv = 1;
    k.dKxOrModulus = 12000.0;
    k.dLinkLength = 0.5;
    k.nCompOnly = 1;
    ASSERT_TRUE(Table<CClassSspt>()->TR_Add(2014, k));
    db->ClearTransactionLog();
    view.hints.clear();
  }
};

}  // namespace

TEST_F(MemberBoundaries, RecordsSurviveAModelFileAndOnlyTheModulusFollowsTheUnits) {
  T_SSPT_D support;
  support.nConv = 0;
  support.dKxOrModulus = 300.0;   // Kx: no unit
  support.dWidth = 2.0;
  ASSERT_TRUE(Table<CClassSspt>()->TR_Add(2013, support));
  const std::string text = Snapshot();
  EXPECT_NE(text.find("\"flag\":\"110000011000\""), std::string::npos);
  EXPECT_NE(text.find("\"flag\":\"101\""), std::string::npos);

  CString err;
  ASSERT_TRUE(doc.LoadModelFromText(text, err)) << err.str();
  EXPECT_EQ(Snapshot(), text);
  T_FRLS_D f;
  ASSERT_TRUE(Table<CClassFrls>()->Get(2003, f));
  EXPECT_EQ(std::string(f.szFlag, 12), "110000011000");
  EXPECT_EQ(f.dValue[11], 5.5);

  // kN/m^3 -> kN/mm^3: the modulus shrinks by 10^9, Kx keeps its value;
  // the widths and link lengths follow the length.
  ASSERT_TRUE(doc.ChangeUnit(1, 2));
  T_SSPT_D link, sup;
  ASSERT_TRUE(Table<CClassSspt>()->Get(2014, link));
  ASSERT_TRUE(Table<CClassSspt>()->Get(2013, sup));
  EXPECT_NEAR(link.dKxOrModulus, 12000.0e-9, 1e-15);
  EXPECT_DOUBLE_EQ(link.dLinkLength, 500.0);
  EXPECT_DOUBLE_EQ(sup.dKxOrModulus, 300.0);
  EXPECT_DOUBLE_EQ(sup.dWidth, 2000.0);
  T_OFFS_D o;
  ASSERT_TRUE(Table<CClassOffs>()->Get(2004, o));
  EXPECT_DOUBLE_EQ(o.dIEnd1, 250.0);
  EXPECT_DOUBLE_EQ(o.dVertOffset, -100.0);
}

TEST_F(MemberBoundaries, AFileWithABadFlagOrAMissingMemberIsRefusedWithThePlace) {
  const std::string good = Snapshot();
  auto with = [&](const char* entry, const char* replacement) {
    std::string t = good;
    const size_t at = t.find(entry);
    EXPECT_NE(at, std::string::npos) << entry;
    if (at != std::string::npos) t.replace(at, std::strlen(entry), replacement);
    return t;
  };
  struct Case {
    std::string text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {with("\"flag\":\"110000011000\"", "\"flag\":\"11000\""), "frls (key 2003).flag: expected 12 characters"},
      {with("\"flag\":\"110000011000\"", "\"flag\":\"1100000110001\""), "frls[0] (key 2003).flag: text too long"},
      {with("\"flag\":\"101\"", "\"flag\":[1,0,1]"), "srls[0] (key 2013).flag: expected a string"},
      {with("{\"key\":2014,\"conv\"", "{\"key\":9999,\"conv\""), "sspt (key 9999): names missing member"},
  };
  for (const Case& c : cases) {
    CString err;
    EXPECT_FALSE(doc.LoadModelFromText(c.text, err)) << c.message;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << "message: " << err.str();
  }
  EXPECT_EQ(Snapshot(), good);
}

TEST_F(MemberBoundaries, TransactionsCheckTheMemberTheFlagWidthAndNewReferenceMembers) {
  const std::string before = Snapshot();
  struct Case {
    std::function<BOOL()> call;
    const char* refusal;
  };
  const std::vector<Case> cases = {
      {[&] { return Table<CClassFrls>()->TR_Add(999999, Release("000000000000")); },
       "frls key 999999 is not a member"},
      {[&] { return Table<CClassFrls>()->TR_Add(2004, Release("11")); }, "frls 2004: flag: expected 12 characters"},
      {[&] { return Table<CClassOffs>()->TR_Add(2002, OffsetByMembers(2001, 424242)); },
       "offs 2002: ref2: names missing member 424242"},
      {[&] { return Table<CClassSspt>()->TR_Modify(2014, 999999, T_SSPT_D()); }, "sspt key 999999 is not a member"},
      // Moving a record onto a member that has one is refused; nothing is
      // overwritten.
      {[&] { return Table<CClassOffs>()->TR_Modify(2004, 2001, T_OFFS_D()); }, "new key exists: 2001"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.call()) << c.refusal;
    EXPECT_EQ(db->GetTransactionLog().back().strRefusal, c.refusal);
  }
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(view.hints.empty());

  // A record moves from one member to another with one modification.
  ASSERT_TRUE(Table<CClassOffs>()->TR_Modify(2004, 2003, T_OFFS_D()));
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassOffs::UR_OFFS_MFD, 2003}, {CClassOffs::UR_OFFS_MFS, 2004}}));
}

TEST_F(MemberBoundaries, ADeletedReferenceMemberIsKeptButNotRekeyedAway) {
  CClassMemb* memb = Table<CClassMemb>();
  // Re-keying a member an offset names as a reference member is refused
  // (once the member's part, which would refuse it first, has gone).
  ASSERT_TRUE(Table<CClassPrel>()->TR_Del(4030));
  T_MEMB_D m;
  ASSERT_TRUE(memb->Get(2019, m));
  EXPECT_FALSE(memb->TR_Modify(2019, 2999, m));
  EXPECT_EQ(db->GetTransactionLog().back().strRefusal, "key in use: offs (key 2001).ref2 names member 2019");

  // Deleting it leaves the reference as it is, and the model still loads.
  ASSERT_TRUE(memb->TR_Del(2019));
  T_OFFS_D o;
  ASSERT_TRUE(Table<CClassOffs>()->Get(2001, o));
  EXPECT_EQ(o.nRefMemb2, 2019u);
  CString err;
  const std::string text = Snapshot();
  ASSERT_TRUE(doc.LoadModelFromText(text, err)) << err.str();

  // A change that keeps the stored reference passes; a new reference to the
  // gone member does not.
  o.dIEnd1 = 0.0;
  o.nDirection = 2;
  EXPECT_TRUE(Table<CClassOffs>()->TR_Modify(2001, o));
  EXPECT_FALSE(Table<CClassOffs>()->TR_Add(2002, OffsetByMembers(2019)));
  EXPECT_EQ(db->GetTransactionLog().back().strRefusal, "offs 2002: ref1: names missing member 2019");
}

TEST_F(MemberBoundaries, DeletingMembersTakesTheirRecordsInTheSameBuffer) {
  CArray<UINT, UINT> keys;
  for (UINT k : {2003u, 2004u, 2013u, 2014u}) keys.Add(k);
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(keys));
  std::vector<Entry> entries = BufferEntries(db->GetViewBuff());
  // The boundary records come last, member by member in class order.
  const std::vector<Entry> tail = {{CClassFrls::UR_FRLS_DEL, 2003},
                                   {CClassOffs::UR_OFFS_DEL, 2004},
                                   {CClassSrls::UR_SRLS_DEL, 2013},
                                   {CClassSspt::UR_SSPT_DEL, 2014}};
  ASSERT_GE(entries.size(), tail.size());
  EXPECT_EQ(std::vector<Entry>(entries.end() - (long)tail.size(), entries.end()), tail);
  EXPECT_EQ(view.hints.size(), 1u);
  EXPECT_EQ(Table<CClassFrls>()->GetCount() + Table<CClassSrls>()->GetCount() + Table<CClassSspt>()->GetCount(), 0);
  EXPECT_EQ(Table<CClassOffs>()->GetCount(), 1);
}
