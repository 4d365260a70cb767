// Member and plate forces in the result database: the readers of each
// force form, wall lines by their key word, combinations, the model file's
// "memb" and "plate" rows and the wall records.
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "DBTestSupport.h"
#include "TDesignForce.h"
#include "zyn_post.h"

namespace {

// The fixture's rows, as it writes them: static case 1 (DL) gives member
// m station k component c the value 100m + 10k + c, case 2 (LL) k - c,
// case 3 (WX) +-(c + 1) on even and odd stations. The wall panel 6 has
// stations 0 and 8 only. Plate 7: DL 10n + c, LL n + 1, WX -(n + 1).
double Dl(UINT m, int k, int c) { return (m == 6 && k != 0 && k != 8) ? 0 : 100.0 * m + 10 * k + c; }
double Ll(UINT m, int k, int c) { return (m == 6 && k != 0 && k != 8) ? 0 : k - c; }

using PostMembTest = PostFixture;

TEST_F(PostMembTest, EachFormReadsTheStationsOfItsRow) {
  Select(1, 1);
  T_STRG_D g;
  ASSERT_EQ(post->GetMbgd(5, &g, nullptr, nullptr), 1);
  for (int k = 0; k < 8; ++k)
    for (int c = 0; c < 6; ++c) {
      EXPECT_EQ(g.dSeg[k][c], Dl(5, k, c)) << k << " " << c;
      EXPECT_EQ(g.dSeg[k][6 + c], Dl(5, k + 1, c)) << k << " " << c;
    }
  // The other beam form gives the same segments once converted.
  T_MBCG_D cg;
  ASSERT_EQ(post->GetMbcg(5, nullptr, nullptr, &cg), 1);
  EXPECT_EQ(cg.dSta[8][5], 585);
  T_STRG_D fromCg;
  fromCg.SetByMbcg(cg);
  EXPECT_EQ(0, std::memcmp(&fromCg, &g, sizeof g));

  T_MBBR_D br;
  ASSERT_EQ(post->GetMbbr(1, &br, nullptr, nullptr), 1);
  EXPECT_EQ(br.dEnd[0][3], 103);
  EXPECT_EQ(br.dEnd[1][4], 184);

  T_STRP_DL pl;
  ASSERT_EQ(post->GetStrp_L(7, &pl, nullptr, nullptr), 1);
  for (int n = 0; n < 4; ++n)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(pl.dNode[n][c], 10 * n + c);

  // No row (member 3 has none, element 1 is no element): 0, the image
  // initialised.
  g.dSeg[0][0] = 7;
  EXPECT_EQ(post->GetMbgd(3, &g, nullptr, nullptr), 0);
  EXPECT_EQ(g.dSeg[0][0], 0);
  pl.dNode[0][0] = 7;
  EXPECT_EQ(post->GetStrp_L(1, &pl, nullptr, nullptr), 0);
  EXPECT_EQ(pl.dNode[0][0], 0);
}

// Value type -1 reads the second image, 0 the third; a null image stays.
TEST_F(PostMembTest, TheImagesOfATimeHistoryAreItsMaximaMinimaAndEnvelope) {
  Select(5, 1);
  T_STRG_D mx, mn, env;
  ASSERT_EQ(post->GetMbgd(1, &mx, &mn, &env), 1);
  for (int k = 0; k < 8; ++k)
    for (int c = 0; c < 6; ++c) {
      EXPECT_EQ(mx.dSeg[k][c], 2 * k + c + 1);
      EXPECT_EQ(mn.dSeg[k][c], -(k + c + 1));
      // The larger magnitude, signed; the minimum only when strictly larger.
      EXPECT_EQ(env.dSeg[k][c], 2 * k + c + 1 >= k + c + 1 ? 2 * k + c + 1 : -(k + c + 1));
    }
  T_MBCL_D only;
  only.dPos[0][0] = 5;
  ASSERT_EQ(post->GetMbcl(1, nullptr, &only, nullptr), 1);
  EXPECT_EQ(only.dPos[T_MBCL_D::BOTTOM][0], -1);
  EXPECT_EQ(only.dPos[T_MBCL_D::TOP][0], -9);
}

TEST_F(PostMembTest, ColumnSectionsM1AndM2LieAtThirdsOfTheHeight) {
  // WX alternates in sign from station to station: M_1 at 8/3 stations is
  // two thirds of the way from station 2 (+) to station 3 (-), M_2 a third
  // of the way from station 5 (-) to station 6 (+).
  Select(1, 3);
  T_MBCL_D cl;
  ASSERT_EQ(post->GetMbcl(1, &cl, nullptr, nullptr), 1);
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(cl.dPos[T_MBCL_D::BOTTOM][c], c + 1);
    EXPECT_EQ(cl.dPos[T_MBCL_D::TOP][c], c + 1);
    EXPECT_NEAR(cl.dPos[T_MBCL_D::M_1][c], -(c + 1) / 3.0, 1e-12);
    EXPECT_NEAR(cl.dPos[T_MBCL_D::M_2][c], -(c + 1) / 3.0, 1e-12);
  }
  // A time image takes the time of the nearer station: M_1 station 3,
  // M_2 station 5 (the fixture's maxima come at 1 + k/2 sec).
  post->SelectThlc(1);
  T_MBCL_D v, t;
  ASSERT_EQ(post->GetThisInfo()->GetMbclWithTime(1, &v, nullptr, nullptr, &t, nullptr, nullptr), 1);
  EXPECT_NEAR(v.dPos[T_MBCL_D::M_1][0], 2 * 8 / 3.0 + 1, 1e-12);
  EXPECT_EQ(t.dPos[T_MBCL_D::M_1][0], 2.5);
  EXPECT_EQ(t.dPos[T_MBCL_D::M_2][0], 3.5);
  EXPECT_EQ(t.dPos[T_MBCL_D::TOP][0], 5);
}

TEST_F(PostMembTest, WallReadersTakeTheWallKeyWord) {
  Select(1, 1);
  T_MBCL_D wc;
  ASSERT_EQ(post->GetMbwc(7, &wc, nullptr, nullptr), 1);
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(wc.dPos[T_MBCL_D::BOTTOM][c], 600 + c);
    EXPECT_EQ(wc.dPos[T_MBCL_D::TOP][c], 680 + c);
    // The wall record's M_1 at a quarter, M_2 at three quarters of the height.
    EXPECT_EQ(wc.dPos[T_MBCL_D::M_1][c], 620 + c);
    EXPECT_EQ(wc.dPos[T_MBCL_D::M_2][c], 660 + c);
  }
  T_MBWG_D wg;
  ASSERT_EQ(post->GetStwt(7, nullptr, &wg, nullptr), 1);
  EXPECT_EQ(wg.dSta[8][0], 680);
  EXPECT_EQ(wg.dSta[4][0], 0);
  // A key word no wall has, a member key in place of a key word, and a
  // wall-beam read of a line holding only a panel: 0, images initialised.
  for (UINT key : {99u, 6u}) {
    wc.dPos[0][0] = 1;
    EXPECT_EQ(post->GetMbwc(key, &wc, nullptr, nullptr), 0) << key;
    EXPECT_EQ(wc.dPos[0][0], 0);
  }
  T_STRG_D g;
  g.dSeg[0][0] = 1;
  EXPECT_EQ(post->GetMbwg(7, &g, nullptr, nullptr), 0);
  EXPECT_EQ(g.dSeg[0][0], 0);

  // Two panels on one line are summed: beam 5 made a panel of line 7.
  std::string text = ReadText(FixturePath("results_basic.json"));
  for (auto [from, to] : {std::pair<std::string, std::string>{"{\"key\": 5, \"type\": 201", "{\"key\": 5, \"type\": 209"},
                          {"\"pwall\": [", "\"pwall\": [{\"key\": 5, \"wallKey\": 7}, "}}) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  CString err;
  ASSERT_TRUE(doc.LoadModelFromText(text, err)) << err.str();
  post = doc.GetPostCtrl();
  Select(1, 1);
  ASSERT_EQ(post->GetStwt(7, &wg, nullptr, nullptr), 1);
  EXPECT_EQ(wg.dSta[0][1], 601 + 501);
  EXPECT_EQ(wg.dSta[4][1], 541);
}

TEST_F(PostMembTest, CombinationsEvaluateMemberAndPlateRowsAsNodeRows) {
  // 1.2 DL + 1.6 LL: every image the factored sum.
  Select(10, 1);
  T_MBCG_D a, b, c;
  ASSERT_EQ(post->GetMbcg(5, &a, &b, &c), 1);
  for (int k = 0; k < 9; ++k)
    for (int j = 0; j < 6; ++j) {
      const double sum = 1.2 * Dl(5, k, j) + 1.6 * Ll(5, k, j);
      EXPECT_NEAR(a.dSta[k][j], sum, 1e-9);
      EXPECT_NEAR(b.dSta[k][j], sum, 1e-9);
      EXPECT_NEAR(c.dSta[k][j], sum, 1e-9);
    }
  // Maximum and minimum of (the sum, +WX, -WX) for the plate.
  Select(10, 2);
  T_STRP_DL mx, mn, env;
  ASSERT_EQ(post->GetStrp_L(7, &mx, &mn, &env), 1);
  for (int n = 0; n < 4; ++n)
    for (int j = 0; j < 6; ++j) {
      EXPECT_NEAR(mx.dNode[n][j], 1.2 * (10 * n + j) + 1.6 * (n + 1), 1e-9);
      EXPECT_EQ(mn.dNode[n][j], -(n + 1));
      EXPECT_EQ(env.dNode[n][j], mx.dNode[n][j]);
    }
}

// The byte-equal second save of the whole fixture is PostTest's; here what
// the new tables hold comes back, in other units too.
TEST_F(PostMembTest, SaveAndLoadKeepMembersWallsSlabsAndTheirRows) {
  std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_post_members.json";
  CString err;
  ASSERT_TRUE(doc.ChangeUnit(CUnitCtrl::FORCE_KGF, CUnitCtrl::LENGTH_MM, FALSE));
  ASSERT_TRUE(doc.SaveModel(path.c_str(), err)) << err.str();
  CDBDoc again;
  ASSERT_TRUE(again.LoadModel(path.c_str(), err)) << err.str();
  std::remove(path.c_str());
  ASSERT_TRUE(again.ChangeUnit(CUnitCtrl::FORCE_KN, CUnitCtrl::LENGTH_M, FALSE));
  const DB_CDataBase* db = again.GetMDBCtrl()->GetDBPost();
  const T_PMEMB_D* beam = db->Get<CClassPMemb>()->Find(5);
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->nForceForm, 1);
  EXPECT_NEAR(beam->dLength, 6, 1e-12);
  const T_PMEMB_D* column = db->Get<CClassPMemb>()->Find(1);
  EXPECT_EQ(column->bM1 + column->bM2, 2);
  EXPECT_EQ(db->Get<CClassPMemb>()->Find(6)->nWallCode, 1);
  const T_PWALL_D* wall = db->Get<CClassPWall>()->Find(6);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->nWallKey, 7u);
  EXPECT_EQ(wall->dM2, 0.75);
  const T_PELEM_D* slab = db->Get<CClassPElem>()->Find(7);
  ASSERT_NE(slab, nullptr);
  EXPECT_EQ(slab->nType, 301);
  EXPECT_EQ(std::vector<UINT>(slab->aNodeK.begin(), slab->aNodeK.end()), (std::vector<UINT>{1, 2, 4, 3}));
  // The rows: a time history's peaks and times of a wall panel's top.
  again.GetPostCtrl()->SelectThlc(1);
  T_MBBR_D mx, tmx;
  ASSERT_EQ(again.GetPostCtrl()->GetThisInfo()->GetMbbrWithTime(6, &mx, nullptr, nullptr, &tmx, nullptr, nullptr), 1);
  EXPECT_NEAR(mx.dEnd[1][3], 2 * 8 + 3 + 1, 1e-9);
  EXPECT_EQ(tmx.dEnd[1][3], 5);
}

// A class id two tables share is refused when the second is added, rather
// than leaving the first one's entry in the class list dangling.
TEST(DBClassIds, ASecondClassOfOneIdIsRefused) {
  struct TwoOfOne : DB_CDataBase {
    TwoOfOne() : DB_CDataBase(9) {
      AddClass(new CClassPWall);
      AddClass(new CClassPWall);
    }
  };
  EXPECT_THROW(TwoOfOne(), std::logic_error);
  // Every table of the post database has an id of its own.
  EXPECT_NO_THROW(CDataBase{DB_CDataBase::DB_POST});
}

// An unread design-force record is invalid, so a table shows "-" for it.
TEST(DesignForceRecord, InitializeLeavesTheRecordInvalid) {
  T_FBEM_TEMP_D rec;
  rec.nMemb = 3;
  rec.nCount = 1;
  rec.aEntries.SetSize(2);
  rec.Initialize();
  EXPECT_EQ(rec.nCount, 0);
  EXPECT_EQ(rec.aEntries.GetSize(), 0);
}

}  // namespace
