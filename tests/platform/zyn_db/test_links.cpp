// Rigid links, general links, their properties and property changes: keys
// the database assigns, the references each record makes, and what deleting
// nodes or links does to them in the same transaction.
#include <utility>

#include "DBTestSupport.h"

namespace {

// Runs transactions on the link tables and reads the outcome from three places: the tables
// themselves, the last entry of the transaction log, and the view buffer with its ordered entries.
// Rigid and Link build the records, and the Links fixture adds spare nodes and fetches the last
// refusal. Expected keys depend on the loaded model, where the next free key is 3 for rigid and
// general links and 2 for property changes. A change to that model therefore shifts the keys
// written into these tests.
T_RIGD_D Rigid(UINT master, int dof, std::initializer_list<UINT> slaves) {
  T_RIGD_D r;
  r.nMaster = master;
  r.nType = dof;
  for (UINT s : slaves) r.aSlave.Add(s);
  return r;
}

T_NLNK_D Link(UINT a, UINT b, UINT prop = 0) {
  T_NLNK_D r;
  r.nPont1 = a;
  r.nPont2 = b;
  r.nProp = prop;
  return r;
}

class Links : public DBFixture {
 protected:
  // Free nodes (no member uses them) 9001.. with numbers 901.., on story 31.
  void AddFreeNodes(int n) {
    for (int i = 0; i < n; ++i) {
      T_PONT_D p;
      p.nNo = 901 + i;
      p.nStorK = 31;
      p.dX = i;
      // A failed ASSERT_TRUE returns from this helper only; the calling test carries on without
      // the remaining nodes.
      ASSERT_TRUE(Table<CClassPont>()->TR_Add(9001 + i, p));
    }
  }
  // Reads the newest log entry, so call it straight after the refused call; any later transaction
  // would replace the answer.
  std::string LastRefusal() const { return db->GetTransactionLog().back().strRefusal; }
};

TEST_F(Links, FixtureHoldsTwoPropertiesWithASequenceGapAndThePointsInOrder) {
  CClassNllp* nllp = Table<CClassNllp>();
  EXPECT_EQ(nllp->GetCount(), 2);
  EXPECT_EQ(nllp->GetSeq(1), 1);
  // Property 2 has sequence 3, so a sequence number can't be taken for the key or the position. An
  // unknown key gives 0.
  EXPECT_EQ(nllp->GetSeq(2), 3);
  EXPECT_EQ(nllp->GetSeq(77), 0);
  T_NLNK_D l;
  ASSERT_TRUE(Table<CClassNlnk>()->Get(2, l));
  EXPECT_EQ(l.dPoint[0][0], 1.0);
  // The first index picks the point and the second its coordinate; reading them the other way
  // round would miss the 4.0.
  EXPECT_EQ(l.dPoint[1][0], 4.0);
  EXPECT_EQ(l.dPoint[2][2], 9.0);
  T_RIGD_D r;
  ASSERT_TRUE(Table<CClassRigd>()->Get(1, r));
  EXPECT_EQ(r.nType, 110001);
  EXPECT_EQ(r.aSlave.vec(), (std::vector<UINT>{1014, 1015, 1016}));
}

TEST_F(Links, KeysComeFromTheDatabaseAndKeyZeroIsRefused) {
  CClassRigd* rigd = Table<CClassRigd>();
  ASSERT_TRUE(rigd->TR_Add(Rigid(1001, 110000, {1002})));
  EXPECT_TRUE(rigd->Exist(3));
  EXPECT_EQ(db->GetTransactionLog().back().newKeys, std::vector<UINT>{3});

  // The form with the further arguments records them and refuses key 0
  // like every other form.
  CArray<double> extra;
  extra.Add(7.5);
  EXPECT_FALSE(rigd->TR_Add(0, Rigid(1001, 1, {1002}), 0, 0.0, 0.0, 0.0, extra));
  EXPECT_EQ(LastRefusal(), "key 0");
  ASSERT_TRUE(rigd->TR_Add(rigd->GetNewKey(), Rigid(1001, 1, {1003}), 0, 0.0, 0.0, 0.0, extra));
  // The flags keep the argument order: the integer 0, the three 0.0 values, then the contents of
  // the array.
  EXPECT_EQ(db->GetTransactionLog().back().flags, (std::vector<double>{0, 0, 0, 0, 7.5}));

  // The array form adds both links in one transaction, and newKeys lists their keys in array
  // order: 3 for nodes 1003 and 1004, 4 for the second.
  CArray<T_NLNK_D> links;
  links.Add(Link(1003, 1004));
  links.Add(Link(1005, 1006, 1));
  ASSERT_TRUE(Table<CClassNlnk>()->TR_Add(links));
  EXPECT_EQ(db->GetTransactionLog().back().newKeys, (std::vector<UINT>{3, 4}));

  T_CGLP_D c;
  // Names the link added just above, so this step depends on that add having received key 3.
  c.nLink = 3;
  c.nProp = 1;
  ASSERT_TRUE(Table<CClassCglp>()->TR_Add(c));
  EXPECT_TRUE(Table<CClassCglp>()->Exist(2));
}

TEST_F(Links, RecordsNamingWhatIsMissingAreRefusedWithThePlace) {
  CClassRigd* rigd = Table<CClassRigd>();
  CClassNlnk* nlnk = Table<CClassNlnk>();
  CClassCglp* cglp = Table<CClassCglp>();
  T_CGLP_D c;
  // Property 1 exists, so the missing link is the only reason left for a refusal.
  c.nLink = 99;
  c.nProp = 1;
  // The cases run in order on one database. A refused add uses up no key, which is why one reason
  // after another names key 3 for the record it turned down.
  const struct {
    const char* what;
    std::function<BOOL()> call;
    std::string reason;
  } cases[] = {
      {"missing slave", [&] { return rigd->TR_Add(Rigid(1001, 1, {1002, 9999})); },
       "rigd (key 3).slaves[1]: names missing node 9999"},
      {"missing master", [&] { return rigd->TR_Add(Rigid(9999, 1, {1002})); },
       "rigd (key 3).master: names missing node 9999"},
      {"slaves out of order", [&] { return rigd->TR_Add(Rigid(1001, 1, {1003, 1002})); },
       "rigd (key 3).slaves: not ascending without repeats"},
      {"no slave", [&] { return rigd->TR_Add(Rigid(1001, 1, {})); }, "rigd (key 3).slaves: no slave node"},
      {"missing node", [&] { return nlnk->TR_Add(Link(1001, 9999)); }, "nlnk (key 3).node2: names missing node 9999"},
      {"missing property", [&] { return nlnk->TR_Add(Link(1001, 1002, 5)); },
       "nlnk (key 3).propKey: names missing general-link property 5"},
      {"missing link", [&] { return cglp->TR_Add(c); }, "cglp (key 2).link: names missing general link 99"},
      {"property in use", [&] { return Table<CClassNllp>()->TR_Del(2); },
       "general-link property 2 is used by nlnk (key 2).propKey"},
      {"slave re-keyed", [&] {
         // The setup adds succeed: node 9001, then rigid link 3 with it as slave. Only the final
         // change of key to 9099 is refused, and its reason names that new rigid link.
         T_PONT_D p;
         p.nNo = 901;
         Table<CClassPont>()->TR_Add(9001, p);
         rigd->TR_Add(Rigid(1001, 1, {9001}));
         return Table<CClassPont>()->TR_Modify(9001, 9099, p);
       },
       "key in use: rigd (key 3).slaves[0] names node 9001"},
      {"link with changes re-keyed", [&] {
         // The record goes back unaltered under key 50, so the refusal comes from the change of
         // key alone.
         T_NLNK_D l;
         nlnk->Get(1, l);
         return nlnk->TR_Modify(1, 50, l);
       },
       "key in use: cglp (key 1).link names general link 1"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Taken afresh for each case, because the re-keyed slave case leaves its own rigid link behind
    // for those after it.
    const int before = rigd->GetCount() + nlnk->GetCount() + cglp->GetCount();
    EXPECT_FALSE(k.call());
    EXPECT_EQ(LastRefusal(), k.reason);
    // That case adds a rigid link during its setup, so its total rises by one. In the others a
    // refusal must leave the total as it was.
    if (std::string(k.what) != "slave re-keyed") {
      EXPECT_EQ(rigd->GetCount() + nlnk->GetCount() + cglp->GetCount(), before);
    }
  }
  // A link with property 0 names no property.
  EXPECT_TRUE(nlnk->TR_Add(Link(1001, 1002, 0)));
}

TEST_F(Links, DeletingNodesCascadesToLinksInOneTransaction) {
  // No member uses these nodes, so the deletion below brings no member entries into the expected
  // buffer.
  AddFreeNodes(4);   // 9001..9004
  CClassRigd* rigd = Table<CClassRigd>();
  CClassNlnk* nlnk = Table<CClassNlnk>();
  CClassCglp* cglp = Table<CClassCglp>();
  ASSERT_TRUE(rigd->TR_Add(Rigid(9001, 110000, {9002, 9003})));   // 3: loses slave 9002
  ASSERT_TRUE(rigd->TR_Add(Rigid(9002, 1, {9004})));              // 4: its master goes
  ASSERT_TRUE(rigd->TR_Add(Rigid(9003, 1, {9002})));              // 5: its only slave goes
  ASSERT_TRUE(nlnk->TR_Add(Link(9002, 9004, 1)));                 // 3: a node goes
  ASSERT_TRUE(nlnk->TR_Add(Link(9003, 9004)));                    // 4: stays
  T_CGLP_D c;
  c.nLink = 3;
  c.nProp = 2;
  ASSERT_TRUE(cglp->TR_Add(c));                                   // 2: goes with link 3
  c.nLink = 4;
  ASSERT_TRUE(cglp->TR_Add(c));                                   // 3: stays
  // Clearing the hints and noting the log size after the setup lets the checks below count the
  // deletion alone.
  view.hints.clear();
  const size_t nLog = db->GetTransactionLog().size();

  ASSERT_TRUE(Table<CClassPont>()->TR_Del(9002));

  EXPECT_EQ(db->GetTransactionLog().size(), nLog + 1);
  EXPECT_EQ(view.hints.size(), 1u);
  // The order is part of the check: the node, then general link 3 followed by its change, then the
  // rigid links by key. Rigid link 3 still has slave 9003, so it is modified, which gives an MFD
  // and MFS pair; 4 has lost its master and 5 its only slave, so both are deleted.
  const std::vector<Entry> want = {
      {CClassPont::UR_PONT_DEL, 9002}, {CClassNlnk::UR_NLNK_DEL, 3}, {CClassCglp::UR_CGLP_DEL, 2},
      {CClassRigd::UR_RIGD_MFD, 3},    {CClassRigd::UR_RIGD_MFS, 3}, {CClassRigd::UR_RIGD_DEL, 4},
      {CClassRigd::UR_RIGD_DEL, 5}};
  EXPECT_EQ(BufferEntries(db->GetViewBuff()), want);
  T_RIGD_D r;
  ASSERT_TRUE(rigd->Get(3, r));
  EXPECT_EQ(r.aSlave.vec(), std::vector<UINT>{9003});
  EXPECT_FALSE(rigd->Exist(4));
  EXPECT_FALSE(rigd->Exist(5));
  EXPECT_FALSE(nlnk->Exist(3));
  EXPECT_TRUE(nlnk->Exist(4));
  EXPECT_FALSE(cglp->Exist(2));
  EXPECT_TRUE(cglp->Exist(3));
  // What stays names only nodes that exist: the model still saves and loads.
  CDataBase again;
  CString err;
  EXPECT_TRUE(CModelFile::Read(Snapshot().c_str(), again, nullptr, err)) << err.str();
}

TEST_F(Links, DeletingGeneralLinksTakesTheirChangesWithThem) {
  ASSERT_TRUE(Table<CClassNlnk>()->TR_Del(1));
  EXPECT_EQ(BufferEntries(db->GetViewBuff()),
            (std::vector<Entry>{{CClassNlnk::UR_NLNK_DEL, 1}, {CClassCglp::UR_CGLP_DEL, 1}}));
  EXPECT_EQ(Table<CClassCglp>()->GetCount(), 0);
}

TEST_F(Links, ModelFilesKeepTheRecordsAndRefuseAMissingSlave) {
  CDataBase again;
  CString err;
  const std::string text = Snapshot();
  // Reading the saved text and writing it again must give the same text, so a field dropped or
  // altered by the reader shows up as a difference.
  ASSERT_TRUE(CModelFile::Read(text.c_str(), again, nullptr, err)) << err.str();
  EXPECT_EQ(CModelFile::Write(again, nullptr), text);

  CDataBase bad;
  // Node 1 exists and serves as master, which leaves slave 77 as the only bad reference. The index
  // in the message counts from zero.
  const std::string file = Wrap(
      ", \"pont\": [{\"key\": 1, \"no\": 1}],"
      " \"rigd\": [{\"key\": 4, \"master\": 1, \"slaves\": [77]}]");
  EXPECT_FALSE(CModelFile::Read(file.c_str(), bad, nullptr, err));
  EXPECT_NE(err.str().find("rigd (key 4).slaves[0]: names missing node 77"), std::string::npos) << err.str();
}

TEST_F(Links, PropertyStiffnessesTakeTheUnitOfTheirComponent) {
  // Going from kN and m to N and mm multiplies force and length by 1000 each. Component 0 is force
  // over length, so its number stays 100 and can't show that a conversion ran; component 3 is
  // force times length and grows by 1000 x 1000.
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_MM));
  T_NLLP_D p;
  ASSERT_TRUE(Table<CClassNllp>()->Get(1, p));
  EXPECT_DOUBLE_EQ(p.dStiff[0], 100.0);         // kN/m = N/mm
  EXPECT_DOUBLE_EQ(p.dStiff[3], 5.0 * 1.0e6);   // kN*m/rad = 10^6 N*mm/rad
}

}  // namespace
