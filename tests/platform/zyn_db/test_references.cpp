// A transaction leaves no record naming a missing one: what it adds or
// changes must name existing records, and what it removes must not be named
// by a record that stays. Otherwise the model would save to a file that its
// own reader refuses.
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "DBTestSupport.h"
#include "SampleBuilder.h"

namespace {

// Del and Change turn one transaction into one expression, so a refusal can be listed as a Case
// and run later by ExpectRefused, which compares the model before and after.
class References : public DBFixture {
 protected:
  struct Case {
    const char* what;
    std::function<BOOL()> call;
    std::string reason;   // the whole refusal
    // Counted from 0: deleting {96, 92} is refused at 1, because 96 is unused and 92 is not.
    int nItem;            // the refused change
  };
  // The cases run one after another on the same database. That works because each refusal must
  // leave the model untouched, so none depends on those before it.
  void ExpectRefused(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      ExpectRefused(c.call, c.reason, c.nItem);
    }
  }
  // The refusal of the latest call, checked to leave everything as it was.
  void ExpectRefused(const std::function<BOOL()>& call, const std::string& reason, int nItem) {
    const std::string before = Snapshot();
    // Hints from earlier calls are dropped, so any hint found afterwards was sent by the refused
    // call itself.
    view.hints.clear();
    EXPECT_FALSE(call());
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(view.hints.empty());
    // Fatal, since back() on an empty log would be undefined. It leaves only this helper, and the
    // remaining cases still run.
    ASSERT_FALSE(db->GetTransactionLog().empty());
    const DBTrCall& last = db->GetTransactionLog().back();
    EXPECT_FALSE(last.bResult);
    EXPECT_EQ(last.strRefusal, reason);
    EXPECT_EQ(last.nRefusedItem, nItem);
  }
  // All keys go into one TR_Del, so a single key that is still in use refuses the whole list.
  template <class C>
  BOOL Del(std::initializer_list<UINT> keys) {
    CArray<UINT, UINT> k;
    for (UINT x : keys) k.Add(x);
    return Table<C>()->TR_Del(k);
  }
  template <class C, class F>
  BOOL Change(UINT nKey, F f) {
    typename C::RecordType r;
    // A missing key returns here without calling TR_Modify, so a FALSE from Change alone does not
    // prove that the database refused anything.
    if (!Table<C>()->Get(nKey, r)) return FALSE;
    f(r);
    return Table<C>()->TR_Modify(nKey, r);
  }
};

TEST_F(References, ARecordOthersNameIsNotDeleted) {
  // The reason names one user even where there are several: module 11 holds stories 31 to 37, and
  // the text gives 31. Where keys are deleted together, the unused one comes first, so the refused
  // position is 1 and the snapshot shows that the unused record stayed too.
  const std::vector<Case> cases = {
      {"story of nodes and members", [&] { return Del<CClassStor>({32}); }, "story 32 is used by pont (key 1007).storKey", 0},
      {"module of stories", [&] { return Del<CClassMdul>({11}); }, "module 11 is used by stor (key 31).mdulKey", 0},
      {"plan of stories", [&] { return Del<CClassPlan>({21}); }, "plan 21 is used by stor (key 32).planKey", 0},
      {"material of a story only", [&] { return Del<CClassMatl>({52}); }, "material 52 is used by stor (key 33).wallMatlKey", 0},
      {"material of members", [&] { return Del<CClassMatl>({53}); }, "material 53 is used by memb (key 2010).matlKey", 0},
      {"section", [&] { return Del<CClassSect>({62}); }, "section 62 is used by memb (key 2003).propKey", 0},
      {"section a wall beam uses", [&] { return Del<CClassSect>({63}); }, "section 63 is used by memb (key 2015).propKey", 0},
      {"thickness", [&] { return Del<CClassThik>({72}); }, "thickness 72 is used by memb (key 2013).propKey", 0},
      {"thickness of a wall column", [&] { return Del<CClassThik>({71}); }, "thickness 71 is used by memb (key 2005).propKey", 0},
      {"member type among unused ones", [&] { return Del<CClassMbtp>({96, 92}); },
       "member type 92 is used by memb (key 2003).mbtpKey", 1},
      {"opening type", [&] { return Del<CClassTwop>({81}); }, "opening type 81 is used by awop (key 3002).openings[0]", 0},
      {"node a member uses", [&] { return Del<CClassPont>({1003, 1001}); }, "node 1001 is used by a member", 1},
      {"a deletion among modifications", [&] {
         // The modification is put in first, yet the refused position of the deletion is 0, so the
         // position does not simply follow the order in which changes were added to the set.
         DBChangeSet<T_MATL_D> c;
         T_MATL_D m;
         Table<CClassMatl>()->Get(51, m);
         c.Modify(51, 51, m);
         c.Delete(55);
         return Table<CClassMatl>()->TR_Apply(c); }, "material 55 is used by memb (key 2019).matlKey", 0},
  };
  ExpectRefused(cases);
}

TEST_F(References, ARecordGoesOnceNothingNamesItOrWithWhatNamesIt) {
  // Unused records go.
  EXPECT_TRUE(Del<CClassMbtp>({96}));
  // The same node was refused together with 1001 in the test above; alone it goes.
  EXPECT_TRUE(Del<CClassPont>({1003}));
  EXPECT_TRUE(Del<CClassStor>({42}));
  // Members take the member type only they use along.
  EXPECT_TRUE(Del<CClassMemb>({2003, 2004}));
  // Members 2003 and 2004 were the only ones of type 92, so deleting both removed the type in the
  // same call.
  EXPECT_FALSE(Table<CClassMbtp>()->Exist(92));
  // A record replaced under its key in one call leaves nothing unnamed.
  DBChangeSet<T_MATL_D> replace;
  T_MATL_D m;
  Table<CClassMatl>()->Get(53, m);
  // Between the deletion and the addition, members still name 53. The set is accepted because
  // references are judged by the state after the whole call.
  replace.Delete(53);
  replace.Add(53, m);
  EXPECT_TRUE(Table<CClassMatl>()->TR_Apply(replace));
  // Once its members and stories use another, a material goes.
  for (UINT k : {2010u, 2018u}) EXPECT_TRUE(Change<CClassMemb>(k, [](T_MEMB_D& r) { r.nMatlK = 51; }));
  EXPECT_TRUE(Del<CClassMatl>({53}));
  // A wall material of 0 names nothing, so clearing the field releases 52. A module key of 0 is
  // different: the next test expects it to be refused.
  EXPECT_TRUE(Change<CClassStor>(33, [](T_STOR_D& r) { r.nWallMatlK = 0; }));
  EXPECT_TRUE(Change<CClassMemb>(2008, [](T_MEMB_D& r) { r.nMatlK = 51; }));
  EXPECT_TRUE(Del<CClassMatl>({52}));
  // A scratch database reads the final state, so the accepted deletions are also checked by the
  // file reader.
  CDataBase back;
  CString err;
  EXPECT_TRUE(CModelFile::Read(Snapshot(), back, nullptr, err)) << err.str();
}

TEST_F(References, AnAddedOrChangedRecordNamesOnlyExistingRecords) {
  T_MEMB_D beam;
  Table<CClassMemb>()->Get(2003, beam);
  // The copy gets its own number and no member type, leaving each case with just the one fault its
  // lambda puts in.
  beam.nNo = 999;
  beam.nMbtpK = 0;
  // Every call starts from the unchanged beam. Key 2999 stays free as long as all the cases are
  // refused, which is what lets the last line of the test add it.
  auto addBeam = [&](std::function<void(T_MEMB_D&)> f) {
    T_MEMB_D r = beam;
    f(r);
    return Table<CClassMemb>()->TR_Add(2999, r);
  };
  // Key 71 does exist, but as a thickness. For a beam the property key is looked up among the
  // sections, so the message speaks of a missing section 71.
  const std::vector<Case> cases = {
      {"member naming a missing material", [&] { return addBeam([](T_MEMB_D& r) { r.nMatlK = 77; }); },
       "memb (key 2999).matlKey: names missing material 77", 0},
      {"beam naming a thickness for its section", [&] { return addBeam([](T_MEMB_D& r) { r.nPropK = 71; }); },
       "memb (key 2999).propKey: names missing section 71", 0},
      {"member with one node", [&] { return addBeam([](T_MEMB_D& r) { r.aNodeK.SetAt(1, DB_NO_NODE); }); },
       "memb (key 2999).nodes: type 201 needs 2 nodes, has 1", 0},
      {"node moved to a missing story", [&] { return Change<CClassPont>(1001, [](T_PONT_D& r) { r.nStorK = 99; }); },
       "pont (key 1001).storKey: names missing story 99", 0},
      {"story without a module", [&] { return Change<CClassStor>(42, [](T_STOR_D& r) { r.nMdulK = 0; }); },
       "stor (key 42).mdulKey: names missing module 0", 0},
      {"a changed member after a good one", [&] {
         // The first change writes back 2001 as it was read and is valid; the fault is in the
         // second, hence position 1.
         DBChangeSet<T_MEMB_D> c;
         T_MEMB_D a, b;
         Table<CClassMemb>()->Get(2001, a);
         Table<CClassMemb>()->Get(2002, b);
         b.nMbtpK = 90;
         c.Modify(2001, 2001, a);
         c.Modify(2002, 2002, b);
         return Table<CClassMemb>()->TR_Apply(c); }, "memb (key 2002).mbtpKey: names missing member type 90", 1},
      {"opening record of a missing opening type", [&] {
         return Change<CClassAwop>(3001, [](T_AWOP_D& r) { r.aOpen.Add(T_AWOP_DATA{89, 0.5, 0}); }); },
       "awop 3001: openings: names missing opening type 89", 0},
  };
  ExpectRefused(cases);
  // The same beam naming what exists is taken.
  EXPECT_TRUE(addBeam([](T_MEMB_D&) {}));
}

template <class C>
UINT AnyKey(const DB_CDataBase& db, std::mt19937& rng) {
  // An existing key mostly, now and then one that names nothing.
  CArray<UINT, UINT> keys;
  // An empty table also takes the missing-key branch below, which keeps the modulo in the last
  // line from dividing by zero. Otherwise about one draw in eight yields 900000 to 900003.
  db.Get<C>()->GetKeyList(keys);
  if (keys.GetSize() == 0 || rng() % 8 == 0) return 900000 + rng() % 4;
  return keys[(int)(rng() % (unsigned)keys.GetSize())];
}

template <class C>
BOOL DeleteSome(DB_CDataBase& db, std::mt19937& rng) {
  // The newest record half the time: most often one nothing names yet.
  CArray<UINT, UINT> keys;
  // The newest record is taken to be the one just below the next free key, which fits records
  // added by AddCopy under GetNewKey().
  keys.Add(rng() % 2 ? db.Get<C>()->GetNewKey() - 1 : AnyKey<C>(db, rng));
  const UINT k2 = AnyKey<C>(db, rng);
  // The second key joins about half the time, and not when it equals the first, so no key is
  // listed twice in one call.
  if (rng() % 2 && k2 != keys[0]) keys.Add(k2);
  return db.Get<C>()->TR_Del(keys);
}

template <class C, class F>
BOOL ChangeOne(DB_CDataBase& db, std::mt19937& rng, F f) {
  const UINT k = AnyKey<C>(db, rng);
  typename C::RecordType r;
  // A missing key is still passed to TR_Modify, unlike in Change above, so that the database
  // itself has to refuse it and the caller can check that nothing moved.
  if (!db.Get<C>()->Get(k, r)) return db.Get<C>()->TR_Modify(k, r);
  f(r);
  return db.Get<C>()->TR_Modify(k, r);
}

// A copy of a record under a new key (and number): nothing names it yet.
template <class C>
BOOL AddCopy(DB_CDataBase& db, std::mt19937& rng) {
  C* c = db.Get<C>();
  typename C::RecordType r;
  c->Get(AnyKey<C>(db, rng), r);
  // Only some tables number their records. The test is made at compile time, so for the others the
  // assignment to nNo is not compiled at all.
  if constexpr (requires { c->GetNewNo(); }) r.nNo = c->GetNewNo();
  return c->TR_Add(c->GetNewKey(), r);
}

// Whatever a seeded sequence of deletions, changes of references and
// additions the database takes, the model it saves loads back; a refused
// call changes nothing.
TEST(ReferencesOnTheSample, EveryAcceptedSequenceSavesALoadableModel) {
  CDataBase db;
  SampleOptions opt;
  opt.nStories = 3;
  opt.nBaysX = 2;
  opt.nBaysY = 2;
  BuildSampleTower(db, opt);
  // Writes the database as text and reads it into a fresh one. The step number only serves the
  // failure message.
  auto loadsBack = [&](int nStep) {
    CDataBase back;
    CString err;
    EXPECT_TRUE(CModelFile::Read(CModelFile::Write(db, nullptr), back, nullptr, err)) << "step " << nStep << ": "
                                                                                       << err.str();
  };
  // The untouched sample must load back first; otherwise a later failure could not be put down to
  // the steps.
  loadsBack(0);

  // The fixed seed makes the run repeatable. The helpers take plain remainders of the generator's
  // output, which the standard fixes, rather than library distributions, whose results may differ
  // between implementations.
  std::mt19937 rng(20261212u);
  using Step = std::function<BOOL()>;
  // Each entry is equally likely, so listing the member deletion twice doubles its chance. Adding,
  // removing or reordering entries, or drawing one more random number in any of them, changes the
  // whole sequence that follows.
  const std::vector<std::pair<const char*, Step>> steps = {
      {"delete stories", [&] { return DeleteSome<CClassStor>(db, rng); }},
      {"delete modules", [&] { return DeleteSome<CClassMdul>(db, rng); }},
      {"delete materials", [&] { return DeleteSome<CClassMatl>(db, rng); }},
      {"delete sections", [&] { return DeleteSome<CClassSect>(db, rng); }},
      {"delete thicknesses", [&] { return DeleteSome<CClassThik>(db, rng); }},
      {"delete member types", [&] { return DeleteSome<CClassMbtp>(db, rng); }},
      {"delete plans", [&] { return DeleteSome<CClassPlan>(db, rng); }},
      {"delete nodes", [&] { return DeleteSome<CClassPont>(db, rng); }},
      {"delete members", [&] { return DeleteSome<CClassMemb>(db, rng); }},
      {"delete members", [&] { return DeleteSome<CClassMemb>(db, rng); }},
      // (A node members use keeps its story here: moving it to another level
      // could leave a member without length, which is not a reference.)
      // (Half the time the newest node: an added copy that no member uses.)
      {"node to a story", [&] {
         CClassPont* pont = db.Get<CClassPont>();
         if (rng() % 2) {
           T_PONT_D r;
           const UINT k = pont->GetNewKey() - 1;
           pont->Get(k, r);
           // A node in use is sent to story 900000, which does not exist, so the call is refused
           // and the node stays where it is.
           r.nStorK = db.Get<CClassMemb>()->GetNodeUseCount(k) > 0 ? 900000 : AnyKey<CClassStor>(db, rng);
           return pont->TR_Modify(k, r);
         }
         return ChangeOne<CClassPont>(db, rng, [&](T_PONT_D& r) {
           r.nStorK = AnyKey<CClassStor>(db, rng);
           // The lambda sees only the record, so the node's key is found again through its number
           // before its uses are counted.
           if (db.Get<CClassMemb>()->GetNodeUseCount(db.Get<CClassPont>()->GetPontKeyByNo(r.nNo)) > 0) r.nStorK = 900000;
         }); }},
      {"member to a material", [&] { return ChangeOne<CClassMemb>(db, rng, [&](T_MEMB_D& r) { r.nMatlK = AnyKey<CClassMatl>(db, rng); }); }},
      {"member to a section", [&] { return ChangeOne<CClassMemb>(db, rng, [&](T_MEMB_D& r) { r.nPropK = AnyKey<CClassSect>(db, rng); }); }},
      {"member to a thickness", [&] { return ChangeOne<CClassMemb>(db, rng, [&](T_MEMB_D& r) { r.nPropK = AnyKey<CClassThik>(db, rng); }); }},
      {"member to a member type", [&] { return ChangeOne<CClassMemb>(db, rng, [&](T_MEMB_D& r) { r.nMbtpK = AnyKey<CClassMbtp>(db, rng); }); }},
      {"member to a story", [&] { return ChangeOne<CClassMemb>(db, rng, [&](T_MEMB_D& r) { r.nStorK = AnyKey<CClassStor>(db, rng); }); }},
      {"story to a module", [&] { return ChangeOne<CClassStor>(db, rng, [&](T_STOR_D& r) { r.nMdulK = AnyKey<CClassMdul>(db, rng); }); }},
      {"story to a plan", [&] { return ChangeOne<CClassStor>(db, rng, [&](T_STOR_D& r) { r.nPlanK = AnyKey<CClassPlan>(db, rng); }); }},
      {"story to a material", [&] { return ChangeOne<CClassStor>(db, rng, [&](T_STOR_D& r) { r.nColMatlK = AnyKey<CClassMatl>(db, rng); }); }},
      {"member added", [&] {
         CClassMemb* memb = db.Get<CClassMemb>();
         T_MEMB_D r;
         memb->Get(AnyKey<CClassMemb>(db, rng), r);
         r.nNo = memb->GetNewNo();
         // Half the copies get another material, now and then a missing one, so additions are
         // refused as well as taken.
         if (rng() % 2) r.nMatlK = AnyKey<CClassMatl>(db, rng);
         return memb->TR_Add(memb->GetNewKey(), r); }},
      {"story added", [&] { return AddCopy<CClassStor>(db, rng); }},
      {"module added", [&] { return AddCopy<CClassMdul>(db, rng); }},
      {"material added", [&] { return AddCopy<CClassMatl>(db, rng); }},
      {"section added", [&] { return AddCopy<CClassSect>(db, rng); }},
      {"thickness added", [&] { return AddCopy<CClassThik>(db, rng); }},
      {"member type added", [&] { return AddCopy<CClassMbtp>(db, rng); }},
      {"plan added", [&] { return AddCopy<CClassPlan>(db, rng); }},
      {"node added", [&] { return AddCopy<CClassPont>(db, rng); }},
  };
  // Counted by name, so the two member deletion entries share one count. A kind that was never
  // accepted reads as 0 in the closing loop and fails there.
  std::map<std::string, int> accepted;
  // Always the text of the last accepted state, against which each refusal is compared.
  std::string saved = CModelFile::Write(db, nullptr);
  const int nSteps = 300;
  for (int i = 1; i <= nSteps; ++i) {
    const auto& [name, step] = steps[rng() % steps.size()];
    if (step()) {
      ++accepted[name];
      saved = CModelFile::Write(db, nullptr);
    } else {
      // Fatal, because after a refused call that changed something, the saved text would no longer
      // describe the database and every later comparison would mislead.
      ASSERT_EQ(CModelFile::Write(db, nullptr), saved) << "step " << i << ": " << name;
    }
    // Runs at steps 100, 200 and 300, so the last reading covers the final state. If the number of
    // steps stops being a multiple of 100, the end of the sequence goes unread.
    if (i % 100 == 0) loadsBack(i);
  }
  // The sequence reached every kind of change, refused and taken.
  for (const auto& [name, step] : steps) EXPECT_GT(accepted[name], 0) << name;
}

}  // namespace
