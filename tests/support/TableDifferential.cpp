#include "TableDifferential.h"

#include <algorithm>
#include <random>

#include "CClassAwop.h"
#include "CClassFrsf.h"
#include "CClassMatl.h"
#include "CClassMbtp.h"
#include "CClassMemb.h"
#include "CClassPont.h"
#include "CClassStor.h"
#include "tables/model/nodes_members/CTBAwop.h"
#include "tables/model/nodes_members/CTBFrsf.h"
#include "tables/model/nodes_members/CTBMbbm.h"
#include "tables/model/nodes_members/CTBMemb.h"
#include "tables/model/nodes_members/CTBMtbm.h"
#include "tables/model/nodes_members/CTBPont.h"

namespace {

template <class C>
std::vector<UINT> KeysOf(C& c) {
  std::vector<UINT> v;
  for (const auto& kv : c.GetRecords()) v.push_back(kv.first);
  return v;
}

std::string CellState(CTBCommonWnd& t, ROWCOL r, ROWCOL c) {
  const CGXStyle& st = t.LookupStyleRowCol(r, c);
  return "\"" + t.GetValueRowCol(r, c).str() + "\"" + (st.GetEnabled() ? "" : " disabled") +
         (st.GetReadOnly() ? " read-only" : "");
}

}  // namespace

std::string TableDifferential::Compare(const Opened& o) {
  CTBCommonWnd* pFresh = OpenClass(o.pszClass, o.nRunMode);
  if (!pFresh) return std::string("cannot open ") + o.pszClass + " afresh";
  CTBCommonWnd& t = *o.pTable;
  std::string diff;
  if (t.GetRowCount() != pFresh->GetRowCount() || t.GetColCount() != pFresh->GetColCount()) {
    diff = "rows/cols " + std::to_string(t.GetRowCount()) + "/" + std::to_string(t.GetColCount()) + ", fresh " +
           std::to_string(pFresh->GetRowCount()) + "/" + std::to_string(pFresh->GetColCount());
  }
  for (ROWCOL r = 1; diff.empty() && r <= t.GetRowCount(); ++r)
    for (ROWCOL c = 1; diff.empty() && c <= t.GetColCount(); ++c) {
      std::string a = CellState(t, r, c), b = CellState(*pFresh, r, c);
      if (a != b) diff = "row " + std::to_string(r) + " col " + std::to_string(c) + ": " + a + ", fresh " + b;
    }
  CloseLastView();
  return diff;
}

void TableDifferential::Run(const std::string& strModel, unsigned nSeed, int nSteps) {
  LoadFile(strModel);
  m_open = {{"CTBPont", 0, nullptr}, {"CTBMemb", 0, nullptr}, {"CTBMbbm", 1, nullptr},
            {"CTBMtbm", 1, nullptr}, {"CTBAwop", 0, nullptr}, {"CTBFrsf", 0, nullptr},
            {"CTBWssf", 0, nullptr}, {"CTBSflt", 0, nullptr}, {"CTBSfmd", 1, nullptr},
            {"CTBSfwb", 0, nullptr}};
  for (Opened& o : m_open) {
    o.pTable = OpenClass(o.pszClass, o.nRunMode);
    ASSERT_NE(o.pTable, nullptr) << o.pszClass;
  }
  std::mt19937 rng(nSeed);
  auto pick = [&rng](const std::vector<UINT>& v) -> UINT {
    return v.empty() ? 0 : v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng)];
  };
  auto& pont = *Get<CClassPont>();
  auto& memb = *Get<CClassMemb>();
  auto& stor = *Get<CClassStor>();
  auto& mbtp = *Get<CClassMbtp>();
  // A record of a numbered class takes an unused number.
  auto renumber = [&](auto& cls) {
    UINT k = pick(KeysOf(cls));
    auto rec = *cls.Find(k);
    rec.nNo = cls.GetNewNo() + (UINT)(rng() % 5);
    cls.TR_Modify(k, k, rec);
    return k;
  };
  // Every kind of transaction once in each round of twelve steps, in a
  // seeded order, so a short run still covers them all.
  std::vector<int> kinds;
  for (int step = 1; step <= nSteps; ++step) {
    if (kinds.empty()) {
      for (int k = 0; k < 12; ++k) kinds.push_back(k);
      std::shuffle(kinds.begin(), kinds.end(), rng);
    }
    const int kind = kinds.back();
    kinds.pop_back();
    std::string what;
    switch (kind) {
      case 0: {  // move a node
        UINT k = pick(KeysOf(pont));
        T_PONT_D p = *pont.Find(k);
        p.dX += 0.5;
        p.dY -= 0.25;
        pont.TR_Modify(k, k, p);
        what = "move node " + std::to_string(k);
        break;
      }
      case 1:
        what = "renumber node " + std::to_string(renumber(pont));
        break;
      case 2:
        what = "renumber member " + std::to_string(renumber(memb));
        break;
      case 3: {  // story height
        UINT k = pick(KeysOf(stor));
        T_STOR_D s = *stor.Find(k);
        s.dHeight += 0.25;
        stor.TR_Modify(k, k, s);
        what = "story height " + std::to_string(k);
        break;
      }
      case 4: {  // story materials
        UINT k = pick(KeysOf(stor));
        T_STOR_D s = *stor.Find(k);
        std::vector<UINT> matls = KeysOf(*Get<CClassMatl>());
        matls.push_back(0);
        s.nColMatlK = pick(matls);
        s.nBeamMatlK = pick(matls);
        s.nWallMatlK = pick(matls);
        s.nSlabMatlK = pick(matls);
        stor.TR_Modify(k, k, s);
        what = "story materials " + std::to_string(k);
        break;
      }
      case 5: {  // a member takes another type record of its category
        UINT k = pick(KeysOf(memb));
        T_MEMB_D m = *memb.Find(k);
        const T_MBTP_D* pOld = m.nMbtpK ? mbtp.Find(m.nMbtpK) : nullptr;
        std::vector<UINT> same;
        for (const auto& kv : mbtp.GetRecords())
          if (pOld && kv.second.nCategory == pOld->nCategory && kv.first != m.nMbtpK) same.push_back(kv.first);
        if (same.empty()) break;
        m.nMbtpK = pick(same);
        memb.TR_Modify(k, k, m);
        what = "member type of " + std::to_string(k);
        break;
      }
      case 6: {  // a type record changes
        UINT k = pick(KeysOf(mbtp));
        T_MBTP_D t = *mbtp.Find(k);
        t.nValue2 = t.nValue2 ? 0 : 1;
        t.nAuto2 = 0;
        mbtp.TR_Modify(k, k, t);
        what = "type record " + std::to_string(k);
        break;
      }
      case 7: {  // delete a member
        UINT k = pick(KeysOf(memb));
        memb.TR_Del(k);
        what = "delete member " + std::to_string(k);
        break;
      }
      case 8: {  // delete a node (one in use is refused)
        std::vector<UINT> unused;
        for (UINT k : KeysOf(pont))
          if (memb.GetNodeUseCount(k) == 0) unused.push_back(k);
        UINT k = unused.empty() ? pick(KeysOf(pont)) : pick(unused);
        pont.TR_Del(k);
        what = "delete node " + std::to_string(k);
        break;
      }
      case 9: {  // add a node
        T_PONT_D p = *pont.Find(pick(KeysOf(pont)));
        p.nNo = pont.GetNewNo();
        p.dX += 100.0;
        pont.TR_Add(pont.GetNewKey(), p);
        what = "add node";
        break;
      }
      case 10: {  // add a member like another (sharing its type record)
        T_MEMB_D m = *memb.Find(pick(KeysOf(memb)));
        m.nNo = memb.GetNewNo();
        memb.TR_Add(memb.GetNewKey(), m);
        what = "add member";
        break;
      }
      default: {  // paste a whole table over itself
        Opened& o = m_open[rng() % m_open.size()];
        CTBCommonWnd& t = *o.pTable;
        if (t.GetRecordRowCount() == 0) break;
        t.PasteRecordsText(AllRowsText(t), 1, 1);
        what = std::string("paste ") + o.pszClass;
        break;
      }
    }
    for (const Opened& o : m_open) {
      std::string diff = Compare(o);
      if (!diff.empty()) {
        ADD_FAILURE() << "seed " << nSeed << ", step " << step << " (" << what << "): " << o.pszClass << " " << diff;
        return;
      }
    }
  }
}
