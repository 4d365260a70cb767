#include "CDBQuery.h"

#include <cstdlib>
#include <set>

#include "CClassMemb.h"
#include "CClassPElem.h"
#include "CClassPMemb.h"
#include "CClassPNode.h"
#include "CClassPStor.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CPostResults.h"
#include "DB_CDataBase.h"

namespace {

bool IsWallOrSlab(int nType) { return nType == 202 || nType == 301; }

}  // namespace

int CDBQuery::GetKeyListByAttr(CDataBase* pPostDB, const CQueryCondition& cond, CArray<UINT>& nodes,
                               CArray<UINT>& elems) const {
  nodes.RemoveAll();
  elems.RemoveAll();
  CClassPNode pnode;
  CClassPMemb pmemb;
  CClassPElem pelem;
  CClassPStor pstor;
  if (!pPostDB || !pnode.ConnectToDB(pPostDB) || !pmemb.ConnectToDB(pPostDB)) return 0;
  const bool bElem = pelem.ConnectToDB(pPostDB);
  const bool bStor = pstor.ConnectToDB(pPostDB);

  std::set<long> values;
  for (int i = 0; i < cond.aValues.GetSize(); ++i) values.insert(std::strtol(cond.aValues[i], nullptr, 10));
  auto has = [&](long v) { return values.count(v) != 0; };

  const CClassMemb* pModelMemb = nullptr;
  if (m_pDoc && m_pDoc->GetMDBCtrl() && m_pDoc->GetMDBCtrl()->GetActiveDB())
    pModelMemb = m_pDoc->GetMDBCtrl()->GetActiveDB()->Get<CClassMemb>();
  auto moduleOf = [&](UINT nStor) -> long {
    T_PSTOR_D st;
    return bStor && pstor.Get(nStor, st) ? (long)st.nMdulK : -1;
  };

  // Whether the result member nKey (type nType, story nStor) matches.
  auto membMatches = [&](UINT nKey, int nType, UINT nStor) -> bool {
    switch (cond.nAttr) {
      case CQueryCondition::ATTR_MEMB_TYPE: return has(nType);
      case CQueryCondition::ATTR_STORY: return has(nStor);
      case CQueryCondition::ATTR_MODULE: return has(moduleOf(nStor));
      case CQueryCondition::ATTR_END_RELEASE: return has(0);
      case CQueryCondition::ATTR_MATERIAL:
      case CQueryCondition::ATTR_SECTION:
      case CQueryCondition::ATTR_THICKNESS: {
        if (!pModelMemb) return false;
        const UINT nModelKey = pModelMemb->GetMembKeyByNo(nKey);
        const T_MEMB_D* pMemb = nModelKey ? pModelMemb->Find(nModelKey) : nullptr;
        if (!pMemb) return false;
        if (cond.nAttr == CQueryCondition::ATTR_SECTION) return !IsWallOrSlab(pMemb->nType) && has(pMemb->nPropK);
        if (cond.nAttr == CQueryCondition::ATTR_THICKNESS) return IsWallOrSlab(pMemb->nType) && has(pMemb->nPropK);
        UINT nApplied = 0;
        int nFromStory = 0;
        pModelMemb->GetAppliedMatlKey(nModelKey, nApplied, nFromStory, nullptr, nullptr, (const T_MCTL_D*)nullptr,
                                      nullptr);
        return has(pMemb->nMatlK) || has(nApplied);
      }
      default: return false;
    }
  };

  std::set<UINT> nodeSet, elemSet;
  const bool bNodesByStory = cond.nAttr == CQueryCondition::ATTR_MODULE ||
                             (cond.nAttr == CQueryCondition::ATTR_STORY && cond.bStory);
  switch (cond.nAttr) {
    case CQueryCondition::ATTR_MEMB_TYPE:
    case CQueryCondition::ATTR_MATERIAL:
    case CQueryCondition::ATTR_SECTION:
    case CQueryCondition::ATTR_THICKNESS:
    case CQueryCondition::ATTR_STORY:
    case CQueryCondition::ATTR_MODULE:
    case CQueryCondition::ATTR_END_RELEASE: {
      CArray<UINT> keys;
      pmemb.GetKeyList(keys);
      std::set<UINT> matched;
      T_PMEMB_D m;
      for (int i = 0; i < keys.GetSize(); ++i) {
        if (!pmemb.Get(keys[i], m) || !membMatches(keys[i], m.nType, m.nStorK)) continue;
        matched.insert(keys[i]);
        if (cond.nElemKind != 2) elemSet.insert(keys[i]);
        if (!bNodesByStory) {
          if (m.nNodeI) nodeSet.insert(m.nNodeI);
          if (m.nNodeJ) nodeSet.insert(m.nNodeJ);
        }
      }
      if (bElem) {
        pelem.GetKeyList(keys);
        T_PELEM_D e;
        for (int i = 0; i < keys.GetSize(); ++i) {
          if (!pelem.Get(keys[i], e)) continue;
          const bool bMatch =
              cond.nAttr == CQueryCondition::ATTR_MEMB_TYPE ? has(e.nType) : matched.count(e.nMembK) != 0;
          if (!bMatch) continue;
          if (cond.nElemKind == 2) elemSet.insert(keys[i]);
          if (!bNodesByStory)
            for (int k = 0; k < e.aNodeK.GetSize(); ++k) nodeSet.insert(e.aNodeK[k]);
        }
      }
      if (bNodesByStory) {
        pnode.GetKeyList(keys);
        T_PNODE_D n;
        for (int i = 0; i < keys.GetSize(); ++i) {
          if (!pnode.Get(keys[i], n)) continue;
          const bool bMatch =
              cond.nAttr == CQueryCondition::ATTR_MODULE ? has(moduleOf(n.nStorK)) : has(n.nStorK);
          if (bMatch) nodeSet.insert(keys[i]);
        }
      }
      break;
    }
    case CQueryCondition::ATTR_SUPPORT: {
      std::set<UINT> supported;
      const CPostResults* pResults =
          m_pDoc && m_pDoc->GetMDBCtrl() ? m_pDoc->GetMDBCtrl()->GetPostResults() : nullptr;
      if (pResults)
        for (const auto& c : pResults->GetCases()) {
          const DBPostRows& rows = c.second.rows[DBPQ_REAC];
          for (size_t i = 0; i < rows.size(); ++i) supported.insert(rows.KeyAt(i));
        }
      CArray<UINT> keys;
      pnode.GetKeyList(keys);
      for (int i = 0; i < keys.GetSize(); ++i) {
        const bool bSupport = supported.count(keys[i]) != 0;
        if ((bSupport && has(1)) || (!bSupport && has(0))) nodeSet.insert(keys[i]);
      }
      break;
    }
    default:
      return 0;
  }
  for (UINT k : nodeSet) nodes.Add(k);
  for (UINT k : elemSet) elems.Add(k);
  return nodes.GetSize() + elems.GetSize();
}
