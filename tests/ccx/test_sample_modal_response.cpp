// The sample's spectrum cases and story sums, checked against what the
// stored results and the deck give by hand: the base shear of each
// spectrum case is the CQC of its modes' base shears, the lowest story's
// axial force sum carries the dead load above its bottom, and each history
// names the spectrum case of its direction.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/SampleDoc.h"
#include "CClassPThlc.h"
#include "CModelFile.h"
#include "CStoryResult.h"
#include "CcxDeck.h"
#include "CcxSpanLoads.h"
#include "CcxModalResponse.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

const std::string kSample = std::string(ZYN_SOURCE_DIR) + "/samples/tower.json";

class SampleSpectrum : public ::testing::Test {
 protected:
  // The program's shared document: the suite only reads it.
  static void SetUpTestSuite() { doc = &SampleDoc(); }
  static void TearDownTestSuite() { doc = nullptr; }
  static T_PLCOM_D Comb(UINT type, UINT key) {
    T_PLCOM_D comb;
    EXPECT_TRUE(doc->GetPostCtrl()->MakeLoadComb(type, key, comb));
    return comb;
  }
  static CDBDoc* doc;
};
CDBDoc* SampleSpectrum::doc = nullptr;

TEST_F(SampleSpectrum, TheLowestStoryShearIsTheCqcOfTheModesBaseShears) {
  CPostCtrl* post = doc->GetPostCtrl();
  const CPostStories& st = doc->GetMDBCtrl()->GetPostResults()->Stories();
  ASSERT_NE(st.FindMode(1), nullptr);
  // The total mass: the stories' masses.
  double total = 0;
  for (const auto& [story, row] : *st.FindMode(1)) total += row[0];
  ASSERT_GT(total, 0);
  const int n = post->GetNumMode();
  ASSERT_EQ(n, 12);
  for (int dir = 0; dir < 2; ++dir) {
    std::vector<double> w(n), v(n);
    double sum = 0;
    for (int m = 0; m < n; ++m) {
      T_FREQ_D f;
      T_MPAM_D p;
      ASSERT_TRUE(post->GetEiFreq(m + 1, f));
      ASSERT_TRUE(post->GetEiMpam(m + 1, p));
      w[m] = f.dOmega;
      // Each mode's base shear: its effective mass times Sa.
      v[m] = p.dMass[dir] / 100 * total * CcxDesignSpectrum::Sa(f.dPeriod);
      sum += std::fabs(v[m]);
    }
    double s = 0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) s += (i == j ? 1.0 : CcxCqcCorrelation(w[i], w[j], 0.05)) * v[i] * v[j];
    CStoryResult reader;
    CArray<T_RSHR_D> out;
    ASSERT_EQ(reader.GetSHR4RS(Comb(4, dir + 1), out), 1);
    ASSERT_EQ(out.GetSize(), 13);
    const T_RSHR_D& low = out[out.GetSize() - 1];
    EXPECT_EQ(low.strStorName, "B1");
    const double shear = dir ? low.dWithoutSpringY : low.dWithoutSpringX;
    EXPECT_NEAR(shear, std::sqrt(s), 0.005 * std::sqrt(s)) << dir;
    EXPECT_LE(shear, sum) << dir;
    EXPECT_EQ(low.nDir, dir);
  }
}

TEST_F(SampleSpectrum, TheLowestStorysAxialSumCarriesTheDeadLoadAboveItsBottom) {
  CString err;
  CDataBase& model = *SampleDoc().GetMDBCtrl()->GetModelDB();
  CcxDeck deck;
  ASSERT_TRUE(deck.Build(model, err)) << err.str();
  const CcxStaticCase* dl = nullptr;
  for (const CcxStaticCase& c : deck.StaticCases())
    if (c.strName == "DL") dl = &c;
  ASSERT_NE(dl, nullptr);
  CStoryResult reader;
  CArray<T_SAFS_D> out;
  ASSERT_EQ(reader.GetAFS(Comb(1, dl->nStldKey), out), 1);
  const T_SAFS_D& low = out[out.GetSize() - 1];
  ASSERT_EQ(low.strStorName, "B1");
  // The vertical loads above the story's bottom, and those at or below it,
  // which the supports and the basement's links take straight.
  double above = 0, below = 0;
  for (const auto& [node, f] : dl->loads) (deck.Positions().at(node)[2] > low.dLevel + 1e-6 ? above : below) -= f[2];
  // A frame's loads along its span that reaches above the bottom: whole
  // above it (the columns' lower stations carry them), not by the lever
  // rule's share at an end at or below it.
  for (const auto& [key, span] : dl->spans) {
    const CcxFrame* f = deck.FrameOf(key);
    CcxVec atI, atJ;
    CcxSpanLever(*f, span, atI, atJ);
    const double zi = deck.Positions().at(f->nodes.front())[2], zj = deck.Positions().at(f->nodes.back())[2];
    if (std::max(zi, zj) <= low.dLevel + 1e-6) continue;
    for (const auto& [z, v] : {std::pair{zi, atI[2]}, std::pair{zj, atJ[2]}})
      if (z <= low.dLevel + 1e-6) {
        above -= v;
        below += v;
      }
  }
  EXPECT_NEAR(low.dSum, above, 0.005 * above);
  T_REAC_D sum;
  doc->GetPostCtrl()->SelectLoadComb(Comb(1, dl->nStldKey), 0, 0);
  ASSERT_TRUE(doc->GetPostCtrl()->GetReac(0, &sum, nullptr, nullptr));
  EXPECT_NEAR(low.dSum, sum.FZ - below, 0.005 * above);
}

TEST_F(SampleSpectrum, EachHistoryNamesTheSpectrumCaseOfItsDirection) {
  CClassPThlc t;
  ASSERT_TRUE(t.ConnectToDB(doc->GetMDBCtrl()->GetDBPost()));
  for (UINT k : {1u, 2u}) EXPECT_EQ(t.GetPSplcKeyBySinglePThlcK(k), k);
}

}  // namespace
