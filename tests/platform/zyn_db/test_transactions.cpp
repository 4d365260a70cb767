#include <limits>
#include <set>
#include <utility>

#include "CClassDesignParams.h"
#include "DBTestSupport.h"

namespace {

class Transactions : public DBFixture {
 protected:
  // Wall openings name opening types 81 and 82: tests that move those keys
  // empty the openings first.
  void DropOpenings() {
    CClassAwop* awop = Table<CClassAwop>();
    for (UINT k : {3002u, 3003u}) {
      T_AWOP_D a;
      ASSERT_TRUE(awop->Get(k, a));
      a.aOpen.RemoveAll();
      ASSERT_TRUE(awop->TR_Modify(k, a));
    }
  }
};

TEST_F(Transactions, ModificationFillsMfdThenMfsAndBroadcastsOnce) {
  CClassPont* pont = Table<CClassPont>();
  T_PONT_D rec;
  ASSERT_TRUE(pont->Get(1002, rec));
  const double oldX = rec.dX;
  rec.dX = 42.5;

  // The views see the change while the call is still running.
  int seenCount = -1;
  double seenX = 0.0;
  view.onUpdate = [&](CObject* pHint) {
    CDataBase* hinted = doc.GetMDBCtrl()->GetDB(pHint);
    ASSERT_EQ(hinted, db);
    seenCount = hinted->GetViewBuff()->GetCount();
    T_PONT_D now;
    pont->Get(1002, now);
    seenX = now.dX;
  };
  ASSERT_TRUE(pont->TR_Modify(1002, 1002, rec));

  EXPECT_EQ(seenCount, 2);
  EXPECT_EQ(seenX, 42.5);
  ASSERT_EQ(view.hints.size(), 1u);
  EXPECT_EQ(view.hints[0].lHint, 3);
  EXPECT_EQ(view.hints[0].nDB, DB_CDataBase::DB_MODEL);
  EXPECT_EQ(receiver.hints, std::vector<LPARAM>{3});

  CViewBuff* buff = db->GetViewBuff();
  ASSERT_FALSE(buff->IsEmpty());
  POSITION pos = buff->GetStartPosition();
  int code;
  UINT key;
  CDataPont img;
  buff->GetNext(pos, code, key);
  EXPECT_EQ(code, CClassPont::UR_PONT_MFD);
  EXPECT_EQ(key, 1002u);
  ASSERT_TRUE(buff->GetData(&img));
  EXPECT_EQ(img.m_Data.dX, 42.5);
  buff->GetNext(pos, code, key);
  EXPECT_EQ(code, CClassPont::UR_PONT_MFS);
  ASSERT_TRUE(buff->GetData(&img));
  EXPECT_EQ(img.m_nKey, 1002u);
  EXPECT_EQ(img.m_Data.dX, oldX);
  EXPECT_EQ(pos, nullptr);
  // An image of another type is not copied.
  CDataMemb wrong;
  EXPECT_FALSE(buff->GetData(&wrong));
}

TEST_F(Transactions, KeyChangeCarriesNewKeyInMfdAndOldKeyInMfs) {
  DropOpenings();
  CClassTwop* twop = Table<CClassTwop>();
  T_TWOP_D rec;
  ASSERT_TRUE(twop->Get(81, rec));
  ASSERT_TRUE(twop->TR_Modify(81, 85, rec));
  EXPECT_FALSE(twop->Exist(81));
  EXPECT_TRUE(twop->Exist(85));
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassTwop::UR_TWOP_MFD, 85}, {CClassTwop::UR_TWOP_MFS, 81}}));

  // Two records may trade keys in one call.
  T_TWOP_D a, b;
  twop->Get(85, a);
  twop->Get(82, b);
  CArray<UINT, UINT> olds, news;
  CArray<T_TWOP_D> recs;
  olds.Add(85); olds.Add(82);
  news.Add(82); news.Add(85);
  recs.Add(a); recs.Add(b);
  ASSERT_TRUE(twop->TR_Modify(olds, news, recs));
  T_TWOP_D now;
  twop->Get(82, now);
  EXPECT_EQ(now.strName.str(), a.strName.str());
  EXPECT_EQ(db->GetViewBuff()->GetCount(), 4);
}

// Every refusal leaves the model, the buffer of the last transaction and
// the views untouched, and names the refused change of the call (in the
// order deletions, modifications, additions; -1 for none in particular).
// A call of several kinds is refused whole, whichever change is refused.
TEST_F(Transactions, RefusedTransactionChangesFillsAndBroadcastsNothing) {
  CClassPont* pont = Table<CClassPont>();
  CClassMemb* memb = Table<CClassMemb>();
  CClassTwop* twop = Table<CClassTwop>();
  T_PONT_D p;
  pont->Get(1001, p);
  ASSERT_TRUE(pont->TR_Modify(1001, p));   // fills the buffer with a known content
  const std::vector<Entry> bufferBefore = BufferEntries(db->GetViewBuff());
  const std::string modelBefore = Snapshot();
  view.hints.clear();
  receiver.hints.clear();

  T_MEMB_D m, bad;
  memb->Get(2003, m);
  bad = m;
  bad.aNodeK.SetAt(0, 777777);
  T_TWOP_D t;
  twop->Get(81, t);
  // Opening type 81 rewritten under its key, and one more under nKey.
  auto modifyAndAdd = [&](UINT nKey) {
    DBChangeSet<T_TWOP_D> c;
    c.Modify(81, 81, t);
    c.Add(nKey, t);
    return twop->TR_Apply(c);
  };
  struct Case {
    const char* what;
    std::function<BOOL()> call;
    std::string reason;   // the start of the refusal
    int nItem;
  };
  const std::vector<Case> cases = {
      {"injected failure", [&] { db->FailNextTransaction(); return pont->TR_Modify(1001, p); }, "injected failure", -1},
      {"modify a missing key", [&] { return pont->TR_Modify(999999, p); }, "missing key: 999999", 0},
      {"add an existing key", [&] { return twop->TR_Add(81, t); }, "key exists: 81", 0},
      {"add key 0", [&] { return twop->TR_Add(0u, t); }, "key 0", 0},
      {"new key collides", [&] { return twop->TR_Modify(81, 82, t); }, "new key exists: 82", 0},
      {"duplicate key in an array", [&] {
         CArray<UINT, UINT> k; CArray<T_TWOP_D> r;
         k.Add(88); k.Add(88); r.Add(t); r.Add(t);
         return twop->TR_Add(k, r); }, "duplicate key: 88", 1},
      {"one missing key among good ones", [&] {
         CArray<UINT, UINT> k; k.Add(81); k.Add(999); return twop->TR_Del(k); }, "missing key: 999", 1},
      {"delete a node a member uses", [&] { return pont->TR_Del(1001); }, "node 1001 is used by a member", 0},
      {"member naming a missing node", [&] { return memb->TR_Modify(2003, bad, 1); },
       "member 2003 names missing node 777777", 0},
      {"stiffness factors of a missing member", [&] {
         return Table<CClassFrsf>()->TR_Add(999999, T_FRSF_D()); }, "frsf key 999999 is not a member", 0},
      {"wall factors of a missing member", [&] {
         return Table<CClassWssf>()->TR_Add(999999, T_WSSF_D()); }, "wssf key 999999 is not a member", 0},
      {"beam factors moved to a missing member", [&] {
         return Table<CClassSfmd>()->TR_Modify(2004, 999999, T_SFMD_D()); }, "sfmd key 999999 is not a member", 0},
      // Calls of several kinds.
      {"an addition naming a missing node, after a good modification", [&] {
         DBChangeSet<T_MEMB_D> c;
         c.Modify(2003, 2003, m);
         c.Add(2999, bad);
         return memb->TR_Apply(c); }, "member 2999 names missing node 777777", 1},
      {"an addition under a key a modification keeps", [&] { return modifyAndAdd(81); }, "duplicate key: 81", 1},
      {"an addition under a key no change gives up", [&] { return modifyAndAdd(82); }, "key exists: 82", 1},
      {"an addition with a value that is not finite", [&] {
         DBChangeSet<T_PONT_D> c;
         T_PONT_D inf = p;
         inf.dY = std::numeric_limits<double>::infinity();
         c.Modify(1001, 1001, p);
         c.Add(5000, inf);
         return pont->TR_Apply(c); }, "pont 5000", 1},
      {"a node a member uses moves away", [&] {
         DBChangeSet<T_PONT_D> c;
         T_PONT_D q;
         pont->Get(1002, q);
         c.Delete(1003);
         c.Modify(1002, 1002, q);
         T_PONT_D q7;
         pont->Get(1007, q7);
         c.Modify(1007, 5001, q7);
         return pont->TR_Apply(c); }, "key in use: node 1007", 2},
      {"a member others name moves away", [&] {
         DBChangeSet<T_MEMB_D> c;
         T_MEMB_D wall;
         memb->Get(2005, wall);
         c.Modify(2003, 2003, m);
         c.Modify(2005, 2998, wall);
         c.Add(2999, m);
         return memb->TR_Apply(c); }, "key in use: awop (key 3001)", 1},
      {"a deletion of a missing key", [&] {
         DBChangeSet<T_TWOP_D> c;
         c.Delete(999);
         c.Add(99, t);
         return twop->TR_Apply(c); }, "missing key: 999", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(c.call());
    EXPECT_EQ(Snapshot(), modelBefore);
    EXPECT_EQ(BufferEntries(db->GetViewBuff()), bufferBefore);
    EXPECT_TRUE(view.hints.empty());
    EXPECT_TRUE(receiver.hints.empty());
    ASSERT_FALSE(db->GetTransactionLog().empty());
    const DBTrCall& call = db->GetTransactionLog().back();
    EXPECT_FALSE(call.bResult);
    EXPECT_EQ(call.strRefusal.substr(0, c.reason.size()), c.reason) << call.strRefusal;
    EXPECT_EQ(call.nRefusedItem, c.nItem);
  }
  // The injected failure was used up: the same call now succeeds.
  EXPECT_TRUE(pont->TR_Modify(1001, p));
}

// Deletions, modifications and additions of one call: a key a change
// gives up may be taken by another, and the whole is one buffer, one log
// entry and one broadcast.
TEST_F(Transactions, ChangesOfSeveralKindsAreOneTransaction) {
  DropOpenings();
  db->ClearTransactionLog();
  view.hints.clear();
  CClassTwop* twop = Table<CClassTwop>();
  T_TWOP_D a, added, assigned;
  ASSERT_TRUE(twop->Get(81, a));
  a.strName = "moved";
  added.strName = "added";
  assigned.strName = "assigned";
  DBChangeSet<T_TWOP_D> set;
  set.Delete(82);
  set.Modify(81, 82, a);     // takes the deleted key
  set.Add(81, added);        // takes the key the modification leaves
  set.AddNew(assigned);      // past every key of the table and of the set
  set.flags = {1};
  ASSERT_TRUE(twop->TR_Apply(set));

  EXPECT_EQ(twop->GetCount(), 3);
  T_TWOP_D now;
  ASSERT_TRUE(twop->Get(82, now));
  EXPECT_EQ(now.strName.str(), "moved");
  ASSERT_TRUE(twop->Get(81, now));
  EXPECT_EQ(now.strName.str(), "added");
  ASSERT_TRUE(twop->Get(83, now));
  EXPECT_EQ(now.strName.str(), "assigned");
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassTwop::UR_TWOP_DEL, 82},
                                {CClassTwop::UR_TWOP_MFD, 82},
                                {CClassTwop::UR_TWOP_MFS, 81},
                                {CClassTwop::UR_TWOP_ADD, 81},
                                {CClassTwop::UR_TWOP_ADD, 83}}));
  EXPECT_EQ(view.hints.size(), 1u);
  ASSERT_EQ(db->GetTransactionLog().size(), 1u);
  const DBTrCall& call = db->GetTransactionLog().back();
  EXPECT_EQ(call.strCall, "TR_Apply");
  EXPECT_EQ(call.keys, (std::vector<UINT>{82, 81, 81, 83}));
  EXPECT_EQ(call.newKeys, (std::vector<UINT>{82, 81, 83}));
  EXPECT_EQ(call.flags, std::vector<double>{1});

  // A call of one kind is logged as that kind's own call.
  DBChangeSet<T_TWOP_D> mods;
  mods.Modify(81, 81, added);
  ASSERT_TRUE(twop->TR_Apply(mods));
  EXPECT_EQ(db->GetTransactionLog().back().strCall, "TR_Modify");
}

TEST_F(Transactions, GetOfMissingKeyReturnsZeroWithInitialisedRecord) {
  T_MEMB_D m;
  ASSERT_TRUE(Table<CClassMemb>()->Get(2005, m));   // a full record first
  EXPECT_FALSE(Table<CClassMemb>()->Get(424242, m));
  EXPECT_EQ(m.nType, 0);
  EXPECT_EQ(m.nNo, 0u);
  EXPECT_EQ(m.aNodeK.GetSize(), 0);
  EXPECT_EQ(m.nLoadingType, 1);
  T_FRSF_D f;
  f.dA = 7.0;
  EXPECT_FALSE(Table<CClassFrsf>()->Get(2001, f));
  EXPECT_EQ(f.dA, 1.0);
}

TEST_F(Transactions, MemberDeletionCascadesInOneBuffer) {
  CClassMemb* memb = Table<CClassMemb>();
  // 2001 is the only user of member type 91; 2003 shares 92 with 2004 and
  // has stiffness factors of two kinds; wall 2007 has five openings (record
  // 3003). 2001 and 2003 are kept whole as parts 4001 and 4005, each with a
  // force-adjustment factor.
  CArray<UINT, UINT> keys;
  keys.Add(2001); keys.Add(2003); keys.Add(2007);
  ASSERT_TRUE(memb->TR_Del(keys));

  const std::vector<Entry> entries = BufferEntries(db->GetViewBuff());
  const std::vector<Entry> expected = {
      {CClassMemb::UR_MEMB_DEL, 2001}, {CClassMemb::UR_MEMB_DEL, 2003},
      {CClassMemb::UR_MEMB_DEL, 2007}, {CClassMbtp::UR_MBTP_DEL, 91},
      {CClassFrsf::UR_FRSF_DEL, 2003}, {CClassSflt::UR_SFLT_DEL, 2003}, {CClassAwop::UR_AWOP_DEL, 3003},
      {CClassPrel::UR_PREL_DEL, 4001}, {CClassLfcw::UR_LFCW_DEL, 4001}, {CClassPrel::UR_PREL_DEL, 4005},
      {CClassLfbm::UR_LFBM_DEL, 4005}};
  // Both parts carry a design parameter of every kind.
  std::multiset<Entry> all(expected.begin(), expected.end());
  for (int id = CClassKfac::m_nClassID; id <= CClassSueq::m_nClassID; ++id)
    for (UINT p : {4001u, 4005u}) all.insert({id * 10 + DBUR_DEL, p});
  // and the hinge assignments of columns 101 and beam 103 (pushover 1, 2;
  // time history 1).
  for (Entry e : {Entry{CClassPhge::UR_PHGE_DEL, 1}, Entry{CClassPhge::UR_PHGE_DEL, 2},
                  Entry{CClassIehe::UR_IEHE_DEL, 1}})
    all.insert(e);
  EXPECT_EQ(std::multiset<Entry>(entries.begin(), entries.end()), all);
  EXPECT_EQ(std::vector<Entry>(entries.begin(), entries.begin() + 3),
            std::vector<Entry>(expected.begin(), expected.begin() + 3));
  EXPECT_EQ(view.hints.size(), 1u);
  EXPECT_TRUE(Table<CClassMbtp>()->Exist(92));
  EXPECT_FALSE(Table<CClassAwop>()->Exist(3003));

  // The DEL image carries the member's number.
  CViewBuff* buff = db->GetViewBuff();
  POSITION pos = buff->GetStartPosition();
  int code; UINT key;
  buff->GetNext(pos, code, key);
  CDataMemb img;
  ASSERT_TRUE(buff->GetData(img));
  EXPECT_EQ(img.m_Data.nNo, 101u);

  // The last user of 92 takes it along, and its middle and side factors,
  // then its three parts, the two beam factors and the ten kinds of
  // design parameters on them, and its hinge assignment.
  ASSERT_TRUE(memb->TR_Del(2004));
  EXPECT_FALSE(Table<CClassMbtp>()->Exist(92));
  EXPECT_FALSE(Table<CClassSfmd>()->Exist(2004));
  EXPECT_EQ(db->GetViewBuff()->GetCount(), 3 + 3 + 2 + 10 * 3 + 1);
}

TEST_F(Transactions, KeylessAddAssignsGetNewKeyAndLogsFlags) {
  CClassAwop* awop = Table<CClassAwop>();
  const UINT next = awop->GetNewKey();
  EXPECT_EQ(next, 3004u);
  T_AWOP_D rec;
  rec.nMembK = 2006;
  ASSERT_TRUE(awop->TR_Add(rec));
  EXPECT_TRUE(awop->Exist(next));
  EXPECT_EQ(awop->GetNewKey(), next + 1);

  CClassMemb* memb = Table<CClassMemb>();
  T_MEMB_D m;
  memb->Get(2003, m);
  m.nNo = memb->GetNewNo();
  m.nMbtpK = 0;
  ASSERT_TRUE(memb->TR_Add(memb->GetNewKey(), m, 1, -1));
  const DBTrCall& call = db->GetTransactionLog().back();
  EXPECT_EQ(call.strCall, "TR_Add");
  EXPECT_EQ(call.flags, (std::vector<double>{1, -1}));
  EXPECT_EQ(memb->GetMembKeyByNo(m.nNo), call.keys[0]);
}

TEST_F(Transactions, IterationAndKeyListsRunInAscendingKeyOrder) {
  CClassStor* stor = Table<CClassStor>();
  CArray<UINT, UINT> keys;
  EXPECT_EQ(stor->GetKeyList(keys), 9);
  std::vector<UINT> iterated;
  POSITION pos = stor->DB_GetStart();
  UINT key = 0;
  T_STOR_D rec;
  while (pos) {
    stor->GetNextData(pos, key, rec);
    iterated.push_back(key);
  }
  EXPECT_EQ(iterated, keys.vec());
  EXPECT_TRUE(std::is_sorted(iterated.begin(), iterated.end()));
}

TEST_F(Transactions, ConnectedLocalObjectSharesTheDatabaseTable) {
  CClassMdul local;
  EXPECT_EQ(local.GetCount(), 0);
  ASSERT_TRUE(local.ConnectToDB(db));
  EXPECT_EQ(local.GetCount(), 2);
  T_MDUL_D m;
  m.strName = "Annex";
  ASSERT_TRUE(local.TR_Add(13, m));
  EXPECT_TRUE(Table<CClassMdul>()->Exist(13));
  EXPECT_EQ(view.hints.size(), 1u);
}

}  // namespace

// Logs kept for tests must not grow for as long as a program runs.
TEST_F(Transactions, TheLogsOfALongSessionStayBounded) {
  db->ClearTransactionLog();
  CClassAwop* awop = Table<CClassAwop>();
  const size_t limit = DB_CDataBase::kTransactionLogLimit;
  for (size_t i = 0; i < limit * 2 + 10; ++i) {
    T_AWOP_D rec;
    rec.nMembK = 2006;
    ASSERT_TRUE(awop->TR_Add(rec));
  }
  const auto& log = db->GetTransactionLog();
  EXPECT_LE(log.size(), limit);
  EXPECT_GE(log.size(), limit / 2);
  EXPECT_EQ(log.back().newKeys, (std::vector<UINT>{awop->GetNewKey() - 1}));

  CViewCtrl* pCtrl = db->GetViewCtrl();
  CArray<UINT, UINT> nodes, none;
  nodes.Add(1);
  pCtrl->Select(nullptr, nodes, none, none, none);
  EXPECT_TRUE(pCtrl->GetSelectLog().empty());  // off unless a test asks
  pCtrl->EnableSelectLog(TRUE);
  pCtrl->Select(nullptr, nodes, none, none, none);
  ASSERT_EQ(pCtrl->GetSelectLog().size(), 1u);
  EXPECT_EQ(pCtrl->GetSelectLog()[0].a1, (std::vector<UINT>{1}));
  pCtrl->EnableSelectLog(FALSE);
  EXPECT_TRUE(pCtrl->GetSelectLog().empty());
}
