// The sample's spectrum cases and story sums, checked against what the
// stored results and the deck give by hand: the base shear of each
// spectrum case is the CQC of its modes' base shears, the lowest story's
// axial force sum carries the dead load above its bottom, and each history
// names the spectrum case of its direction; the spectrum cases' reactions
// sum to the base shear and the story tables read their rows.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/SampleDoc.h"
#include "CClassPThlc.h"
#include "CModelFile.h"
#include "CStoryDataCalc.h"
#include "CStoryResult.h"
#include "CStoryResultPost.h"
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
  // The story's level is its top; the sum is taken at its bottom.
  const double bottom = low.dLevel - low.dHeight;
  // The vertical loads above the story's bottom, and those at or below it,
  // which the supports and the basement's links take straight.
  double above = 0, below = 0;
  for (const auto& [node, f] : dl->loads) (deck.Positions().at(node)[2] > bottom + 1e-6 ? above : below) -= f[2];
  // A frame's loads along its span that reaches above the bottom: whole
  // above it (the columns' lower stations carry them), not by the lever
  // rule's share at an end at or below it.
  for (const auto& [key, span] : dl->spans) {
    const CcxFrame* f = deck.FrameOf(key);
    CcxVec atI, atJ;
    CcxSpanLever(*f, span, atI, atJ);
    const double zi = deck.Positions().at(f->nodes.front())[2], zj = deck.Positions().at(f->nodes.back())[2];
    if (std::max(zi, zj) <= bottom + 1e-6) continue;
    for (const auto& [z, v] : {std::pair{zi, atI[2]}, std::pair{zj, atJ[2]}})
      if (z <= bottom + 1e-6) {
        above -= v;
        below += v;
      }
  }
  // The walls standing on the bottom bear there their lower halves'
  // weight, which the deck puts at their bottom corners.
  for (const CcxWall& w : deck.Walls())
    if (std::fabs(w.dBottom - bottom) < 1e-6)
      if (const auto* weight = dl->WallWeight(w.nKey)) {
        above -= (*weight)[0][2];
        below += (*weight)[0][2];
      }
  EXPECT_NEAR(low.dSum, above, 0.001 * above);
  T_REAC_D sum;
  doc->GetPostCtrl()->SelectLoadComb(Comb(1, dl->nStldKey), 0, 0);
  ASSERT_TRUE(doc->GetPostCtrl()->GetReac(0, &sum, nullptr, nullptr));
  EXPECT_NEAR(low.dSum, sum.FZ - below, 0.001 * above);
}

// The spectrum cases through the story readers on the sample: the
// supports' combined forces sum to the base shear, and the shear-weight,
// drift, share, overturning and stiffness readers each give every story a
// value.
TEST_F(SampleSpectrum, TheSupportsHoldTheBaseShearAndEveryStoryTableReadsTheCases) {
  // The floors' turn names a first torsional and a first translational
  // mode.
  {
    CStoryResultPost post;
    double dT1 = 0, dTt = 0, dRatio = 0;
    int nStatus = 2;
    ASSERT_EQ(post.GetT1Tt(dT1, dTt, dRatio, nStatus), 1);
    EXPECT_GT(dT1, 0);
    EXPECT_GT(dTt, 0);
    EXPECT_NE(dT1, dTt);
  }
  for (int dir = 0; dir < 2; ++dir) {
    SCOPED_TRACE(dir ? "RSY" : "RSX");
    const UINT key = (UINT)dir + 1;
    CStoryResult reader;
    CArray<T_RSHR_D> shears;
    ASSERT_EQ(reader.GetSHR4RS(Comb(4, key), shears), 1);
    const T_RSHR_D& low = shears[shears.GetSize() - 1];
    const double base = dir ? low.dWithoutSpringY : low.dWithoutSpringX;
    ASSERT_GT(base, 0);
    // The summation of the reactions: the CQC of the modes' summed
    // reactions, the base shear; the supports' own rows are there too.
    const DBPostCase* c = doc->GetMDBCtrl()->GetPostResults()->Find(4, key);
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->rows[DBPQ_REAC].size(), 0u);
    DBPostRow sum;
    ASSERT_TRUE(DBPostReactionSum(*c, sum));
    EXPECT_NEAR(sum.max[dir], base, 0.005 * base);
    // The shear-weight ratio: every story's combined shear over its weight.
    CArray<T_SSFC_D> ratios;
    ASSERT_EQ(reader.GetSFC(Comb(4, key), ratios), 1);
    ASSERT_EQ(ratios.GetSize(), shears.GetSize());
    for (int i = 0; i < ratios.GetSize(); ++i) {
      const T_RSHR_D& r = shears[i];
      EXPECT_NEAR(ratios[i].dShear, dir ? r.dWithoutSpringY : r.dWithoutSpringX, 0.005 * base) << i;
      EXPECT_GT(ratios[i].dRatio, 0) << i;
    }
    CStoryResultPost post;
    // Drifts: each story's, the second form at least the first.
    CArray<T_PDFT_D> drifts;
    ASSERT_EQ(post.GetDFT(4, key, drifts), 1);
    ASSERT_EQ(drifts.GetSize(), shears.GetSize());
    for (int i = 0; i < drifts.GetSize(); ++i) {
      EXPECT_TRUE(drifts[i].bHasData) << i;
      EXPECT_EQ(drifts[i].nDir, dir) << i;
      EXPECT_GT(drifts[i].dAngle, 0) << i;
      EXPECT_GE(drifts[i].dAngle2, drifts[i].dAngle) << i;
    }
    // Shares: the walls carry a share, and the kinds add up to the story.
    CArray<T_PSSFR_D> shares;
    ASSERT_EQ(post.GetSFR(4, key, shares), 1);
    ASSERT_EQ(shares.GetSize(), shears.GetSize());
    for (int i = 0; i < shares.GetSize(); ++i) {
      EXPECT_GT(shares[i].dWallShare, 0) << i;
      EXPECT_NEAR(shares[i].dWallCoef, 1.0, 1e-9) << i;
    }
    CArray<T_PSOTM_D> otm;
    ASSERT_EQ(post.GetOTM(4, key, otm), 1);
    ASSERT_EQ(otm.GetSize(), shears.GetSize());
    for (int i = 0; i < otm.GetSize(); ++i) EXPECT_GT(otm[i].dSum, 0) << i;
    CStoryDataCalc calc;
    CArray<T_STOR_DFT> stiff;
    ASSERT_EQ(calc.GetStiffness(4, key, stiff), 1);
    ASSERT_EQ(stiff.GetSize(), shears.GetSize());
    for (int i = 0; i < stiff.GetSize(); ++i) EXPECT_GT(dir ? stiff[i].dStiffY : stiff[i].dStiffX, 0) << i;
  }
}

TEST_F(SampleSpectrum, EachHistoryNamesTheSpectrumCaseOfItsDirection) {
  CClassPThlc t;
  ASSERT_TRUE(t.ConnectToDB(doc->GetMDBCtrl()->GetDBPost()));
  for (UINT k : {1u, 2u}) EXPECT_EQ(t.GetPSplcKeyBySinglePThlcK(k), k);
}

}  // namespace
