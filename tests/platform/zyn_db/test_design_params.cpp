// The design parameters kept per member part. model_basic.json puts a
// record of each kind on parts of every member type it holds (concrete,
// the steel brace 110 and line 118, the SRC column 119, the divided column
// 102, beam 104 and slab 114); parts 4010 (wall 106) and 4024 (wall beam
// 112) have none.
#include "CClassDesignParams.h"
#include "DBTestSupport.h"

namespace {

class DesignParams : public DBFixture {
 protected:
  static std::vector<UINT> Vec(const CArray<UINT>& a) { return std::vector<UINT>(a.begin(), a.end()); }
  static CArray<UINT> Keys(std::initializer_list<UINT> keys) {
    CArray<UINT> a;
    for (UINT k : keys) a.Add(k);
    return a;
  }
  // The class ids of the ten tables, in the order a part's deletion
  // reaches them.
  static constexpr int kIDs[] = {CClassKfac::m_nClassID, CClassLeng::m_nClassID, CClassLtsr::m_nClassID,
                                 CClassCbft::m_nClassID, CClassUccf::m_nClassID, CClassSdir::m_nClassID,
                                 CClassMpff::m_nClassID, CClassMrft::m_nClassID, CClassTrft::m_nClassID,
                                 CClassSueq::m_nClassID};
};

TEST_F(DesignParams, TheFixtureLoadsEveryKindAndFieldAsStored) {
  for (int id : kIDs) EXPECT_EQ(db->GetClass(id)->GetCount(), 18) << id;
  T_KFAC_D k;
  ASSERT_TRUE(Table<CClassKfac>()->Get(4003, k));
  EXPECT_EQ(k.dKy, 1.1);
  EXPECT_DOUBLE_EQ(k.dKz, 0.7);
  // Levels outside 0-4 and the fields no table shows load as stored.
  T_MPFF_D m;
  ASSERT_TRUE(Table<CClassMpff>()->Get(4001, m));
  EXPECT_EQ(m.nFreqLevel, -1);
  EXPECT_EQ(m.nScarLevelV, 3);
  EXPECT_EQ(m.nReserve2, 7);
  T_SUEQ_D s;
  ASSERT_TRUE(Table<CClassSueq>()->Get(4001, s));
  EXPECT_EQ(s.dReserve[2], 3.0);
  T_SDIR_D d;
  ASSERT_TRUE(Table<CClassSdir>()->Get(4002, d));
  EXPECT_EQ(d.nType, T_SDIR_D::USER);
  EXPECT_EQ(d.dAngle, 15.0);

  // Initialize gives what a new row shows.
  T_LENG_D l;
  T_LTSR_D t;
  EXPECT_EQ((std::vector<double>{l.dLy, l.dLz, l.dLb, (double)l.nDnc}), (std::vector<double>{1, 1, 1, 0}));
  EXPECT_EQ(t.dClmt, 200.0);
  EXPECT_EQ(t.dTlmt, 300.0);
  EXPECT_EQ(T_CBFT_D().dValue, 1.0);
  EXPECT_EQ(T_MRFT_D().dFactor, 0.0);
}

TEST_F(DesignParams, RecordsAreListedByMemberOrPhysicalMemberInPartKeyOrder) {
  CArray<UINT> keys;
  CArray<T_SDIR_D> dirs;
  EXPECT_EQ(Table<CClassSdir>()->GetListByMemb(Keys({2014, 2006, 2002}), keys, &dirs), 4);
  EXPECT_EQ(Vec(keys), (std::vector<UINT>{4002, 4003, 4026, 4027}));
  EXPECT_EQ(dirs[3].dAngle, 0.0);
  CArray<T_KFAC_D> facs;
  EXPECT_EQ(Table<CClassKfac>()->GetListByPMemb(Keys({119, 104, 106}), keys, &facs), 4);
  EXPECT_EQ(Vec(keys), (std::vector<UINT>{4006, 4007, 4008, 4030}));
  EXPECT_EQ(facs.GetSize(), 4);
  EXPECT_EQ(Table<CClassUccf>()->GetListByMemb(Keys({2006, 2012}), keys), 0);
}

TEST_F(DesignParams, ARecordNamesAPartAndAPartWithRecordsKeepsItsKey) {
  const std::string before = Snapshot();
  EXPECT_FALSE(Table<CClassKfac>()->TR_Add(9999, T_KFAC_D()));
  EXPECT_EQ(db->GetTransactionLog().back().strRefusal, "kfac (key 9999): names missing part");
  EXPECT_FALSE(Table<CClassSueq>()->TR_Modify(4001, 9999, T_SUEQ_D()));
  T_PREL_D p;
  ASSERT_TRUE(Table<CClassPrel>()->Get(4025, p));
  EXPECT_FALSE(Table<CClassPrel>()->TR_Modify(4025, 4999, p));
  EXPECT_EQ(Snapshot(), before);
  // A part without records may take another key; a new part gets none.
  ASSERT_TRUE(Table<CClassPrel>()->Get(4024, p));
  ASSERT_TRUE(Table<CClassPrel>()->TR_Modify(4024, 4999, p));
  for (int id : kIDs) EXPECT_FALSE(db->GetClass(id)->Exist(4999)) << id;
  EXPECT_TRUE(Table<CClassCbft>()->TR_Add(4999, T_CBFT_D()));

  // Renumbering or retyping a member keeps its parts' records.
  T_MEMB_D m;
  ASSERT_TRUE(Table<CClassMemb>()->Get(2003, m));
  m.nNo = 555;
  m.nType = MT_SBEAM;
  ASSERT_TRUE(Table<CClassMemb>()->TR_Modify(2003, m));
  for (int id : kIDs) EXPECT_TRUE(db->GetClass(id)->Exist(4005)) << id;
}

TEST_F(DesignParams, DeletingADividedMemberDeletesItsPartsRecordsInOneBuffer) {
  ASSERT_TRUE(Table<CClassMemb>()->TR_Del(2002));
  EXPECT_EQ(db->GetTransactionLog().size(), 1u);
  // After the parts and the factors keyed by them, each table in turn,
  // part by part.
  std::vector<Entry> expected;
  for (int id : kIDs)
    for (UINT p : {4002u, 4003u}) expected.emplace_back(id * 10 + DBUR_DEL, p);
  const std::vector<Entry> buff = BufferEntries(db->GetViewBuff());
  ASSERT_GE(buff.size(), expected.size());
  EXPECT_EQ(std::vector<Entry>(buff.end() - (long)expected.size(), buff.end()), expected);
  for (int id : kIDs) EXPECT_EQ(db->GetClass(id)->GetCount(), 16) << id;

  // Deleting one part on its own takes only its records.
  ASSERT_TRUE(Table<CClassPrel>()->TR_Del(4026));
  EXPECT_FALSE(Table<CClassSdir>()->Exist(4026));
  EXPECT_TRUE(Table<CClassSdir>()->Exist(4027));
}

TEST_F(DesignParams, AModelFileKeepsEveryKindAndRefusesARecordOfNoPart) {
  T_SUEQ_D s;
  s.dN = 2.5;
  s.dReserve[0] = -4.0;
  ASSERT_TRUE(Table<CClassSueq>()->TR_Modify(4030, s));
  T_MPFF_D m;
  m.nMemberType = -1;
  m.nScarLevelM = 7;
  ASSERT_TRUE(Table<CClassMpff>()->TR_Modify(4030, m));
  const std::string text = Snapshot();
  for (const char* code : {"kfac", "leng", "ltsr", "cbft", "uccf", "sdir", "mpff", "mrft", "trft", "sueq"})
    EXPECT_NE(text.find(std::string("\"") + code + "\": ["), std::string::npos) << code;
  CString err;
  ASSERT_TRUE(doc.LoadModelFromText(text, err)) << err.str();
  db = doc.GetMDBCtrl()->GetModelDB();
  EXPECT_EQ(Snapshot(), text);
  ASSERT_TRUE(Table<CClassSueq>()->Get(4030, s));
  EXPECT_EQ(s.dReserve[0], -4.0);
  ASSERT_TRUE(Table<CClassMpff>()->Get(4030, m));
  EXPECT_EQ(m.nScarLevelM, 7);
  EXPECT_EQ(m.nMemberType, -1);

  const size_t at = text.find("\"ltsr\": [");
  ASSERT_NE(at, std::string::npos);
  std::string bad = text;
  bad.insert(at + 9, "{\"key\": 4999, \"clmt\": 120}, ");
  EXPECT_FALSE(doc.LoadModelFromText(bad, err));
  EXPECT_NE(err.str().find("ltsr (key 4999): names missing part"), std::string::npos) << err.str();
}

TEST_F(DesignParams, LengthsFollowTheUnitsAndAnglesDoNot) {
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_MM));
  T_LENG_D l;
  ASSERT_TRUE(Table<CClassLeng>()->Get(4001, l));
  EXPECT_DOUBLE_EQ(l.dLy, 3000.0);
  EXPECT_DOUBLE_EQ(l.dLb, 1500.0);
  EXPECT_EQ(l.nDnc, 0);
  T_SDIR_D d;
  ASSERT_TRUE(Table<CClassSdir>()->Get(4002, d));
  EXPECT_EQ(d.dAngle, 15.0);
  // The wrapper converts an image from the previous system.
  T_LENG_D old;
  old.dLz = 2.0;
  CDataLeng w(4001, old);
  w.ConvertUnitPrev(doc.GetUnitCtrl());
  EXPECT_DOUBLE_EQ(w.GetData().dLz, 2000.0);
}

TEST(DesignParamLevels, EachLevelAndNoLevelHaveTheirOwnText) {
  std::vector<std::string> texts;
  for (int n = -1; n <= 4; ++n) texts.push_back(CClassMpff::GetLevelString(n).str());
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_FALSE(texts[i].empty()) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_NE(texts[i], texts[j]);
  }
  EXPECT_TRUE(CClassMpff::GetLevelString(5).IsEmpty());
  EXPECT_TRUE(CClassMpff::GetLevelString(-2).IsEmpty());
}

}  // namespace
