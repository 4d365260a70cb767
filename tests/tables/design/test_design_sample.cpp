// The design results the sample (samples/tower.json) holds, checked as an
// engineer would: the strong-column-weak-beam ratios against flexural
// strengths recomputed from the members' steel and design forces, and, on
// the sample in memory, the torsion reduction factors and the parts'
// performance levels moving exactly the results they govern.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CClassDesignParams.h"
#include "CClassMemb.h"
#include "CClassPMemb.h"
#include "CClassPrel.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostCtrl.h"
#include "CPostDesign.h"
#include "CPostResults.h"
#include "DesignConcrete.h"
#include "DesignForces.h"
#include "DesignPerform.h"
#include "DesignResults.h"
#include "DesignSrc.h"
#include "DesignSteel.h"
#include "CClassSect.h"
#include "CClassMatl.h"
#include "CPostDesignSteel.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {

const std::string kSample = std::string(ZYN_SOURCE_DIR) + "/samples/tower.json";
constexpr double kFy = 360000.0, kCover = 0.04;

class DesignSample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    doc = new CDBDoc;
    CString err;
    if (!doc->LoadModel(kSample.c_str(), err)) {
      delete doc;
      doc = nullptr;
      FAIL() << err.str();
    }
  }
  static void TearDownTestSuite() {
    delete doc;
    doc = nullptr;
  }
  void SetUp() override {
    if (!doc) GTEST_SKIP() << "the sample did not load";
  }
  static CDBDoc* doc;
};
CDBDoc* DesignSample::doc = nullptr;

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-5 * std::max({std::fabs(a), std::fabs(b), 1.0}); }

// The flexural strength of one beam end's top and bottom steel: the larger
// required area over every design combination, at least the minimum
// max(0.002, 0.45 ft / fy) b h, times fy (h0 - as').
void BeamEndStrengths(CPostCtrl4Dgn& dgn, const std::vector<UINT>& combs, UINT nMemb, const DBDesignRow& row,
                      int nStation, double& top, double& bottom) {
  double b = 0, h = 0, h0 = 0, fc = 0, ft = 0;
  ASSERT_TRUE(row.Input("b", b) && row.Input("h", h) && row.Input("h0", h0) && row.Input("fc", fc) &&
              row.Input("ft", ft));
  double asTop = 0, asBottom = 0;
  for (UINT c : combs)
    for (int vt : {1, -1}) {
      T_FBEM_TEMP_D rec;
      if (!dgn.GetBeamDesignForce(nMemb, c, vt, rec) || rec.aEntries.GetSize() == 0) continue;
      const T_FBEM_BASE& p = rec.aEntries[0].pos[nStation];
      asTop = std::max(asTop, ZynCheckBeamSection(b, h, fc, p.d[3], 0, 0).rs * b * h0);
      asBottom = std::max(asBottom, ZynCheckBeamSection(b, h, fc, p.d[4], 0, 0).rs * b * h0);
    }
  const double minimum = std::max(0.002, 0.45 * ft / kFy) * b * h;
  top = kFy * std::max(asTop, minimum) * (h0 - kCover);
  bottom = kFy * std::max(asBottom, minimum) * (h0 - kCover);
}

TEST_F(DesignSample, StrongColumnWeakBeamRatiosFollowTheMembersSteel) {
  CMDBCtrl* mdb = doc->GetMDBCtrl();
  CDataBase* pModel = mdb->GetModelDB();
  CDataBase* pPost = mdb->GetDBPost();
  CPostCtrl4Dgn& dgn = *doc->GetPostCtrl()->GetDgnCtrl();
  const CPostDesign& design = mdb->GetPostResults()->Design();
  const CClassPNode* pnode = pPost->Get<CClassPNode>();
  std::vector<UINT> combs;
  for (const auto& [k, c] : pPost->Get<CClassPLcom>()->GetRecords())
    if (!c.bMaxMin) combs.push_back(k);
  // The concrete columns and beams by their nodes.
  std::multimap<UINT, std::pair<UINT, int>> columnsAt;  // node, (member, position 0 bottom / 3 top)
  std::multimap<UINT, std::pair<UINT, int>> beamsAt;    // node, (member, station 0 / 8)
  for (const auto& [k, pm] : pPost->Get<CClassPMemb>()->GetRecords()) {
    if (pm.strMatlType != "C") continue;
    const bool bUp = pnode->Find(pm.nNodeJ)->dZ >= pnode->Find(pm.nNodeI)->dZ;
    if (pm.nType == 101) {
      columnsAt.insert({bUp ? pm.nNodeJ : pm.nNodeI, {k, 3}});
      columnsAt.insert({bUp ? pm.nNodeI : pm.nNodeJ, {k, 0}});
    } else if (pm.nType == 201 || pm.nType == 204) {
      beamsAt.insert({pm.nNodeI, {k, 0}});
      beamsAt.insert({pm.nNodeJ, {k, 8}});
    }
  }
  int nJoints = 0, nFailY = 0, nFailZ = 0, nExempt = 0, nTop = 0;
  for (const auto& [nNode, row] : design.Src().Scwb()) {
    SCOPED_TRACE("joint " + std::to_string(nNode));
    ++nJoints;
    // The rule spares the top story (no column above) and a column below
    // whose axial compression ratio is under 0.15.
    bool bAbove = false;
    double k = 0;
    for (auto [it, end] = columnsAt.equal_range(nNode); it != end; ++it)
      if (it->second.second == 3) k = design.Find(CPostDesign::COLUMN, it->second.first)->dCheck[0];
    for (const auto& [c, pm] : pPost->Get<CClassPMemb>()->GetRecords())
      if (pm.nType == 101)
        bAbove = bAbove || (pnode->Find(pm.nNodeJ)->dZ >= pnode->Find(pm.nNodeI)->dZ ? pm.nNodeI : pm.nNodeJ) == nNode;
    const bool bExempt = !bAbove || k < 0.15;
    nExempt += bExempt;
    nTop += !bAbove;
    for (int axis = 0; axis < 2; ++axis) {
      const double* v = row.dValue + 5 * axis;
      if (!row.nComb[axis]) continue;
      (axis ? nFailZ : nFailY) += row.nStatus[axis] == 2;
      if (!bAbove) EXPECT_NE(row.nStatus[axis], 2) << "a top-story joint is not NG";
      // The beams: clockwise the negative side's bottom steel and the
      // positive side's top steel, counter-clockwise the reverse.
      double cw = 0, ccw = 0;
      for (auto [it, end] = beamsAt.equal_range(nNode); it != end; ++it) {
        const T_PMEMB_D& b = *pPost->Get<CClassPMemb>()->Find(it->second.first);
        const T_PNODE_D *i = pnode->Find(b.nNodeI), *j = pnode->Find(b.nNodeJ);
        const int dir = std::fabs(j->dX - i->dX) >= std::fabs(j->dY - i->dY) ? 0 : 1;
        if (dir != axis) continue;
        const double along = dir == 0 ? j->dX - i->dX : j->dY - i->dY;
        const bool bNegative = it->second.second == 0 ? along < 0 : along > 0;
        const DBDesignRow* br = design.Find(CPostDesign::BEAM, it->second.first);
        ASSERT_NE(br, nullptr);
        double top = 0, bottom = 0;
        BeamEndStrengths(dgn, combs, it->second.first, *br, it->second.second, top, bottom);
        cw += bNegative ? bottom : top;
        ccw += bNegative ? top : bottom;
      }
      EXPECT_TRUE(Near(v[1], cw)) << v[1] << " " << cw;
      EXPECT_TRUE(Near(v[2], ccw)) << v[2] << " " << ccw;
      // The columns: the stress block at the governing combination's axial
      // force, each face's steel its required steel, at least the minimum.
      bool bMatch = false;
      for (int vt : {1, -1}) {
        double mc = 0;
        for (auto [it, end] = columnsAt.equal_range(nNode); it != end; ++it) {
          const auto [nCol, nPos] = it->second;
          const DBDesignRow* cr = design.Find(CPostDesign::COLUMN, nCol);
          ASSERT_NE(cr, nullptr);
          double b = 0, h = 0, fc = 0;
          ASSERT_TRUE(cr->Input("b", b) && cr->Input("h", h) && cr->Input("fc", fc));
          const double rhoMin = ZynColumnMinAxisRatio(ZynSeismicGrade(pModel, nCol, "C"));
          const double as = std::max(cr->dCheck[axis ? 6 : 4], rhoMin) * b * h / 2;
          T_FCOL_TEMP_D rec;
          if (!dgn.GetColmDesignForce(nCol, row.nComb[axis], vt, rec) || rec.aEntries.GetSize() == 0) continue;
          const double N = -rec.aEntries[0].pos[nPos].d[0];
          mc += axis ? ZynColumnStrength(h, b, fc, as, N) : ZynColumnStrength(b, h, fc, as, N);
        }
        bMatch = bMatch || Near(v[0], mc);
      }
      EXPECT_TRUE(bMatch) << "sum Mc " << v[0];
      EXPECT_TRUE(Near(v[3], v[0] / v[1]) && Near(v[4], v[0] / v[2]));
      EXPECT_EQ(row.nStatus[axis], bExempt ? 0 : std::min(v[3], v[4]) >= row.dValue[10] ? 1 : 2);
    }
  }
  // The figures tools/ccx/README.md states.
  EXPECT_EQ(nJoints, 229);
  EXPECT_EQ(nExempt, 24);
  EXPECT_EQ(nTop, 20);
  EXPECT_EQ(nFailY, 104);
  EXPECT_EQ(nFailZ, 46);
}

// The sample's figures tools/ccx/README.md states, from the rows stored.
TEST_F(DesignSample, FiguresTheReadmeStates) {
  const CPostDesign& d = doc->GetMDBCtrl()->GetPostResults()->Design();
  auto failing = [](const std::map<UINT, DBDesignRow>& rows, int flag) {
    int n = 0;
    for (const auto& [k, r] : rows) n += flag < 0 ? std::count(r.nFlag, r.nFlag + DBDesignRow::kValues, 0) > 0 : r.nFlag[flag] == 0;
    return n;
  };
  // The parameters they rest on: TRFT 0.4, MRFT 0.85 on the beams and 0.9
  // on the sub-beams that have them.
  CDataBase* model = doc->GetMDBCtrl()->GetModelDB();
  std::map<int, std::set<double>> mrft;
  for (const auto& [nPart, r] : model->Get<CClassMrft>()->GetRecords())
    mrft[model->Get<CClassMemb>()->Find(model->Get<CClassPrel>()->Find(nPart)->nMembK)->nType].insert(r.dFactor);
  EXPECT_EQ(mrft, (std::map<int, std::set<double>>{{MT_BEAM, {0.85}}, {MT_SBEAM, {0.9}}}));
  for (const auto& [nPart, r] : model->Get<CClassTrft>()->GetRecords()) EXPECT_EQ(r.dFactor, 0.4) << nPart;
  const auto& beams = d.Rows(CPostDesign::BEAM);
  EXPECT_EQ(beams.size(), 780u);
  EXPECT_EQ(failing(beams, -1), 50);
  EXPECT_EQ(failing(beams, 0), 50);
  EXPECT_EQ(failing(beams, 1), 27);
  EXPECT_EQ(failing(beams, 3), 0);
  double vt = 0;
  for (const auto& [k, r] : beams) vt = std::max(vt, r.dCheck[6] / r.dCheck[7]);
  EXPECT_NEAR(vt, 0.79, 0.005);
  // The wall beams: every one a coupling beam held to 0.15 fc b h0 / 0.85.
  EXPECT_EQ(failing(d.Rows(CPostDesign::WBEAM), -1), 0);
  for (const auto& [k, r] : d.Rows(CPostDesign::WBEAM)) {
    double b = 0, h0 = 0, fc = 0;
    ASSERT_TRUE(r.Input("b", b) && r.Input("h0", h0) && r.Input("fc", fc));
    EXPECT_TRUE(Near(r.dCheck[5], 0.15 / 0.85 * fc * b * h0)) << k;
  }
  const auto& cols = d.Rows(CPostDesign::COLUMN);
  EXPECT_EQ(cols.size(), 246u);
  EXPECT_EQ(failing(cols, -1), 11);
  const int colFlags[6] = {8, 7, 8, 5, 0, 2};
  for (int f = 0; f < 6; ++f) EXPECT_EQ(failing(cols, f), colFlags[f]) << f;
  EXPECT_EQ(d.Rows(CPostDesign::JOINT).size(), 229u);
  EXPECT_EQ(failing(d.Rows(CPostDesign::JOINT), -1), 0);
  EXPECT_EQ(failing(d.Rows(CPostDesign::WALL), -1), 54);
  EXPECT_EQ(failing(d.Rows(CPostDesign::WALL), 4), 54);
  EXPECT_EQ(failing(d.Rows(CPostDesign::WALL), 2), 3);
  // The braces: six fail F2 (up to 2.33 f), five their compression load.
  int nF2 = 0, nLoad = 0;
  double f2 = 0;
  for (const auto& [k, r] : d.Steel().Rows()) {
    nF2 += r.nFlag[1] == 0;
    nLoad += r.nFlag[6] == 0;
    f2 = std::max(f2, r.dCheck[2] / r.dCheck[3]);
  }
  EXPECT_EQ(nF2, 6);
  EXPECT_EQ(nLoad, 5);
  EXPECT_NEAR(f2, 2.33, 0.005);
  // Performance: the members past 1 at each earthquake level, and the
  // worst ratio (the last rerun's, read from this test's output). The
  // sample's pushovers stop short of the moderate level, PO-Y short of the
  // frequent one too, so the frequent level holds PO-X's step alone and the
  // levels above hold no values.
  std::array<bool, 3> reached{};
  for (const auto& [nCase, steps] : d.Perform().LevelSteps())
    for (size_t lv = 0; lv < 3; ++lv) reached[lv] = reached[lv] || steps[lv] > 0;
  EXPECT_EQ(reached, (std::array<bool, 3>{true, false, false}));
  const int nReached = (int)std::count(reached.begin(), reached.end(), true);
  int nOver[3] = {};
  double worst[3] = {};
  for (const auto& [k, r] : d.Perform().Con())
    for (int lv = 0; lv < 3; ++lv) {
      EXPECT_EQ((bool)r.Block(lv).bValid, reached[(size_t)lv]) << k << " level " << lv;
      bool bOver = false;
      for (int i = 0; i < 3; ++i)
        if (r.Block(lv).bValid) {
          bOver = bOver || r.Block(lv).Item(i).dRatio > 1;
          worst[lv] = std::max(worst[lv], r.Block(lv).Item(i).dRatio);
        }
      nOver[lv] += bOver;
    }
  EXPECT_EQ(std::vector<int>(nOver, nOver + 3), (std::vector<int>{44, 0, 0}));
  const double worstWant[3] = {4.34, 0, 0};
  for (int lv = 0; lv < 3; ++lv) EXPECT_NEAR(worst[lv], worstWant[lv], 0.005) << lv;
  // The highest level reached: its members past 1 by what they fail on:
  // their moment (by type), or their shear alone (with its ratio); none
  // their axial force.
  {
    const int top = nReached - 1;
    ASSERT_GE(top, 0);
    const CClassPMemb* pm = doc->GetMDBCtrl()->GetDBPost()->Get<CClassPMemb>();
    std::map<int, int> onMoment;
    std::map<UINT, double> shearOnly;
    int nAxial = 0;
    for (const auto& [k, r] : d.Perform().Con()) {
      if (!r.Block(top).bValid) continue;
      const double axial = r.Block(top).Item(0).dRatio, moment = r.Block(top).Item(1).dRatio,
                   shear = r.Block(top).Item(2).dRatio;
      nAxial += axial > 1;
      if (moment > 1) ++onMoment[pm->Find(k)->nType];
      else if (shear > 1) shearOnly[k] = std::round(shear * 100) / 100;
    }
    EXPECT_EQ(onMoment, (std::map<int, int>{{101, 2}, {201, 21}, {209, 2}, {210, 19}}));
    EXPECT_EQ(shearOnly, (std::map<UINT, double>{}));
    EXPECT_EQ(nAxial, 0);
  }
  // Against their parts' levels (operational under the frequent
  // earthquake; level 1, beams 2, under the moderate; 3 under the rare):
  // the members that fall short at each earthquake level, by type. A level
  // no curve reaches asks and judges nothing.
  const CClassPMemb* pmemb = doc->GetMDBCtrl()->GetDBPost()->Get<CClassPMemb>();
  std::map<int, int> shortCon[3], shortDrift[3];
  int nTargets = 0;
  for (const auto& [k, r] : d.Perform().Con())
    for (int lv = 0; lv < 3; ++lv) {
      bool bShort = false;
      for (int i = 0; i < 3; ++i) {
        bShort = bShort || (r.Block(lv).bValid && !r.Block(lv).Item(i).MeetsTarget());
        nTargets += r.Block(lv).Item(i).nTarget >= 0;
      }
      if (bShort) ++shortCon[lv][pmemb->Find(k)->nType];
    }
  int nDriftTargets = 0;
  for (const auto& [k, r] : d.Perform().Drift()) {
    nDriftTargets += r.Block(0).nTarget >= 0;
    for (int lv = 0; lv < 3; ++lv)
      if (r.Block(lv).bValid && !r.Block(lv).MeetsTarget()) ++shortDrift[lv][pmemb->Find(k)->nType];
  }
  // Every item of the 918 rows whose part has a record, at each level reached.
  EXPECT_EQ(nTargets, 918 * 3 * nReached);
  EXPECT_EQ(nDriftTargets, 316);
  EXPECT_EQ(shortCon[0], (std::map<int, int>{{101, 7}, {201, 66}}));
  EXPECT_EQ(shortDrift[0], (std::map<int, int>{{101, 9}}));
  for (int lv = 1; lv < 3; ++lv) {
    EXPECT_TRUE(shortCon[lv].empty()) << lv;
    EXPECT_TRUE(shortDrift[lv].empty()) << lv;
  }
}

// The parts' performance levels govern the verdicts and nothing else: on
// the sample in memory, columns asked level 4 under the frequent earthquake
// meet it everywhere, beams asked level 0 under the moderate one fall
// short wherever they reach more (where a pushover reaches that level; one
// that none reaches asks nothing still); every value, level, step and
// other target stays. Members without a part (the sub-beams, wall beams
// and braces) ask nothing either way.
TEST_F(DesignSample, PerformanceLevelsOfThePartsMoveOnlyTheVerdictsTheyGovern) {
  CMDBCtrl* mdb = doc->GetMDBCtrl();
  CDataBase* model = mdb->GetModelDB();
  CClassMpff* mpff = model->Get<CClassMpff>();
  const CClassPrel* prel = model->Get<CClassPrel>();
  const CClassMemb* memb = model->Get<CClassMemb>();
  CArray<UINT> keys;
  CArray<T_MPFF_D> saved, changed;
  for (const auto& [nPart, r] : mpff->GetRecords()) {
    const T_PREL_D* p = prel->Find(nPart);
    const T_MEMB_D* m = p ? memb->Find(p->nMembK) : nullptr;
    ASSERT_NE(m, nullptr) << nPart;
    T_MPFF_D c = r;
    if (m->nType == MT_COLUMN) c.nFreqLevel = 4;
    if (m->nType == MT_BEAM) c.nMiddLevel = 0;
    keys.Add(nPart);
    saved.Add(r);
    changed.Add(c);
  }
  ASSERT_TRUE(mpff->TR_Modify(keys, changed));
  const CPostDesignPerform& before = mdb->GetPostResults()->Design().Perform();
  CPostDesignPerform after;
  CString err;
  const int n = ZynDesignPerform(*doc, mdb->GetPostResults()->Design(), after, err, true);
  ASSERT_TRUE(mpff->TR_Modify(keys, saved));
  ASSERT_GT(n, 0) << err.str();
  EXPECT_TRUE(after.LevelSteps() == before.LevelSteps());
  EXPECT_TRUE(after.Stl() == before.Stl());
  bool bModerate = false;
  for (const auto& [nCase, steps] : before.LevelSteps()) bModerate = bModerate || steps[1] > 0;
  const CClassPMemb* pmemb = mdb->GetDBPost()->Get<CClassPMemb>();
  int nColumnsShort = 0, nBeamsShortBefore = 0, nBeamsShortAfter = 0;
  ASSERT_EQ(after.Con().size(), before.Con().size());
  for (const auto& [k, b] : before.Con()) {
    const T_RPFC_D* a = after.FindCon(k);
    ASSERT_NE(a, nullptr) << k;
    const int nType = pmemb->Find(k)->nType;
    for (int lv = 0; lv < 3; ++lv)
      for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("member " + std::to_string(k) + " level " + std::to_string(lv) + " item " + std::to_string(i));
        T_RPF_ITEM was = b.Block(lv).Item(i), is = a->Block(lv).Item(i);
        const bool bColumnFrequent = nType == 101 && lv == 0, bBeamModerate = nType == 201 && lv == 1;
        if (bColumnFrequent) {
          EXPECT_EQ(is.nTarget, 4);
          EXPECT_TRUE(is.MeetsTarget());
          nColumnsShort += !was.MeetsTarget();
        } else if (bBeamModerate && !bModerate) {
          EXPECT_EQ(is.nTarget, -1);
          EXPECT_TRUE(is.MeetsTarget());
        } else if (bBeamModerate) {
          EXPECT_EQ(is.nTarget, 0);
          EXPECT_EQ(is.MeetsTarget(), is.nLevel == 0);
          nBeamsShortBefore += !was.MeetsTarget();
          nBeamsShortAfter += !is.MeetsTarget();
        }
        if (bColumnFrequent || bBeamModerate) was.nTarget = is.nTarget;
        EXPECT_TRUE(is == was);
      }
  }
  EXPECT_GT(nColumnsShort, 0);
  if (bModerate) EXPECT_GT(nBeamsShortAfter, nBeamsShortBefore);
  ASSERT_EQ(after.Drift().size(), before.Drift().size());
  for (const auto& [k, b] : before.Drift())
    for (int lv = 0; lv < 3; ++lv) {
      T_RPFD_BASE was = b.Block(lv);
      const T_RPFD_BASE& is = after.FindDrift(k)->Block(lv);
      if (pmemb->Find(k)->nType == 101 && lv == 0) {
        EXPECT_EQ(is.nTarget, 4) << k;
        was.nTarget = 4;
      }
      EXPECT_TRUE(is == was) << k << " " << lv;
    }
}

// Without the sample's torsion reduction (TRFT 0.4 on its concrete beams)
// only the shear-torsion stress of the beams moves, and up; nothing else
// the design holds changes.
TEST_F(DesignSample, TorsionReductionMovesOnlyTheShearTorsionStress) {
  CMDBCtrl* mdb = doc->GetMDBCtrl();
  const CPostDesign before = mdb->GetPostResults()->Design();
  CClassTrft* trft = mdb->GetModelDB()->Get<CClassTrft>();
  CArray<UINT> keys;
  CArray<T_TRFT_D> recs;
  for (const auto& kv : trft->GetRecords()) {
    keys.Add(kv.first);
    T_TRFT_D r = kv.second;
    r.dFactor = 1.0;
    recs.Add(r);
  }
  ASSERT_GT(keys.GetSize(), 0);
  ASSERT_TRUE(trft->TR_Modify(keys, recs));
  CString err;
  ASSERT_GT(ZynComputeDesignForces(*doc, err, true), 0) << err.str();
  ASSERT_GT(ZynComputeDesignResults(*doc, err, true), 0) << err.str();
  const CPostDesign& after = mdb->GetPostResults()->Design();
  int nUp = 0, nFailBefore = 0, nFailAfter = 0;
  for (int kind = 0; kind < CPostDesign::KIND_COUNT; ++kind)
    for (const auto& [nMemb, r] : before.Rows(kind)) {
      const DBDesignRow* a = after.Find(kind, nMemb);
      ASSERT_NE(a, nullptr);
      if (kind != CPostDesign::BEAM) {
        EXPECT_TRUE(*a == r) << "kind " << kind << " member " << nMemb;
        continue;
      }
      for (int k = 0; k < 6; ++k) EXPECT_EQ(a->dCheck[k], r.dCheck[k]) << nMemb;
      EXPECT_GE(a->dCheck[6], r.dCheck[6]) << nMemb;
      nUp += a->dCheck[6] > r.dCheck[6];
      nFailBefore += r.nFlag[3] == 0;
      nFailAfter += a->nFlag[3] == 0;
    }
  EXPECT_GT(nUp, 0);
  EXPECT_GT(nFailAfter, nFailBefore);
  EXPECT_TRUE(after.Steel() == before.Steel());
  EXPECT_TRUE(after.Src() == before.Src());
}


// On a copy of the sample with beam 21 a welded H400x200x8x13 of Q355
// (design forces made again for it as a steel beam), its strength stress
// is that of its larger design moment about the strong axis:
// F1 = |N| / A + M / (gamma Wx), within 2 % over its combinations and
// stations; both its moments divided by the weak axis's modulus would
// give several times that.
TEST(DesignSampleCopy, ASteelBeamsStrengthTakesItsLargerMomentAboutTheStrongAxis) {
  CDBDoc doc;
  CString err;
  ASSERT_TRUE(doc.LoadModel(kSample.c_str(), err)) << err.str();
  CMDBCtrl* mdb = doc.GetMDBCtrl();
  CDataBase* pModel = mdb->GetModelDB();
  CClassMemb* memb = pModel->Get<CClassMemb>();
  CClassSect* sects = pModel->Get<CClassSect>();
  const UINT nKey = memb->GetMembKeyByNo(21);
  ASSERT_NE(nKey, 0u);
  UINT nSteel = 0;
  for (const auto& [k, m] : pModel->Get<CClassMatl>()->GetRecords())
    if (m.strType == "S" && !nSteel) nSteel = k;
  ASSERT_NE(nSteel, 0u);
  const ZynSteelSection h{false, 0.4, 0.2, 0.008, 0.013};
  T_SECT_D sect;
  sect.strName = "H400x200x8x13";
  sect.part1.strShape = "H";
  T_SECT_SECTBASE_D& b = sect.part1.base1;
  b.dDim[0] = 0.4, b.dDim[1] = 0.2, b.dDim[2] = 0.008, b.dDim[3] = 0.013;
  b.stiff.dArea = h.A();
  b.stiff.dIy = h.Ix();
  b.stiff.dIz = h.Iy();
  b.design.dWey = h.Wx();
  b.design.dWez = h.Wy();
  b.design.dIy = h.rx();
  b.design.dIz = h.ry();
  UINT nSect = 0;
  for (const auto& kv : sects->GetRecords()) nSect = std::max(nSect, kv.first);
  ++nSect;
  ASSERT_TRUE(sects->TR_Add(nSect, sect));
  T_MEMB_D m = *memb->Find(nKey);
  m.nPropK = nSect;
  m.nMatlK = nSteel;
  ASSERT_TRUE(memb->TR_Modify(nKey, m));
  CClassPMemb* pmemb = mdb->GetDBPost()->Get<CClassPMemb>();
  T_PMEMB_D pm = *pmemb->Find(21);
  pm.strMatlType = "S";
  ASSERT_TRUE(pmemb->TR_Modify(21, pm));
  ASSERT_GT(ZynComputeDesignForces(doc, err, true), 0) << err.str();
  CPostDesignSteel steel;
  ASSERT_GT(ZynComputeSteelDesign(doc, steel, err, false), 0) << err.str();
  const DBDesignSteelRow* row = steel.Find(21);
  ASSERT_NE(row, nullptr);
  // The larger design moment about the strong axis at each station of
  // each combination, with its axial force.
  CPostCtrl4Dgn& dgn = *doc.GetPostCtrl()->GetDgnCtrl();
  double want = 0, weak = 0;
  for (const auto& [c, comb] : mdb->GetDBPost()->Get<CClassPLcom>()->GetRecords()) {
    if (comb.bMaxMin) continue;
    for (int vt : {1, -1}) {
      T_FSTL_D rec;
      if (!dgn.GetSteelDesignForce(21, c, vt, rec) || rec.aEntries.GetSize() == 0) continue;
      for (int k = 0; k < 9; ++k) {
        const double* d = rec.aEntries[0].station[k].d;
        const double M = std::max(std::fabs(d[4]), std::fabs(d[5]));
        want = std::max(want, std::fabs(d[0]) / h.A() + M / (kZynSteelGamma * h.Wx()));
        weak = std::max(weak, std::fabs(d[0]) / h.A() + std::fabs(d[4]) / (kZynSteelGamma * h.Wx()) +
                                  std::fabs(d[5]) / (kZynSteelGamma * h.Wy()));
      }
    }
  }
  ASSERT_GT(want, 0);
  EXPECT_NEAR(row->dCheck[0], want, 0.02 * want);
  EXPECT_GT(weak, 2 * want);
}

}  // namespace
