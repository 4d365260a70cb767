#include "CPostCtrl4Dgn.h"

#include <algorithm>

#include "CClassPDsgn.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"

namespace {
// Value type 2 (a single value) is stored as the maximum side.
int StoredValueType(int nValueType) { return nValueType == 2 ? 1 : nValueType; }

// The form a stored record p becomes: validity word 1 and one entry whose
// first nPos positions each take fill(entry, position, stored position);
// 0 without a record.
template <class Rec, class Fill>
int FillForm(const T_PDSGN_D* p, UINT nMemb, int nPos, Rec& rec, Fill fill) {
  if (!p) return 0;
  rec.nMemb = (int)nMemb;
  rec.nCount = 1;
  rec.aEntries.SetSize(1);
  const int n = std::min<int>(p->aPos.GetSize(), nPos);
  for (int k = 0; k < n; ++k) fill(rec.aEntries[0], k, p->aPos[k]);
  return 1;
}
}  // namespace

const CClassPDsgn* CPostCtrl4Dgn::Table() {
  CDataBase* db = m_pDoc ? m_pDoc->GetMDBCtrl()->GetDBPost() : nullptr;
  const CClassPDsgn* t = db ? db->Get<CClassPDsgn>() : nullptr;
  if (!t) return nullptr;
  if (t != m_pIndexed || (std::size_t)t->GetCount() != m_nIndexed) {
    m_index.clear();
    m_forms = 0;
    for (const auto& kv : t->GetRecords()) {
      const T_PDSGN_D& r = kv.second;
      m_index[{r.nMembK, r.nLoadK, StoredValueType(r.nValueType)}] = kv.first;
      if (r.nForm > 0 && r.nForm < 31) m_forms |= 1 << r.nForm;
    }
    m_pIndexed = t;
    m_nIndexed = (std::size_t)t->GetCount();
  }
  return t;
}

const T_PDSGN_D* CPostCtrl4Dgn::Find(UINT nMemb, UINT nLoad, int nValueType, int nForm) {
  const CClassPDsgn* t = Table();
  if (!t) return nullptr;
  const int vt = StoredValueType(nValueType);
  for (int pass = 0; pass < 2; ++pass) {
    auto it = m_index.find({nMemb, nLoad, vt});
    const T_PDSGN_D* p = it == m_index.end() ? nullptr : t->Find(it->second);
    // The index is checked against the record it names: records replaced
    // by others of the same count make it again once.
    if (p && p->nMembK == nMemb && p->nLoadK == nLoad && StoredValueType(p->nValueType) == vt)
      return p->nForm == nForm ? p : nullptr;
    if (!p && it == m_index.end()) return nullptr;
    m_pIndexed = nullptr;
    Table();
  }
  return nullptr;
}

int CPostCtrl4Dgn::ReadBeamForm(UINT nMemb, UINT nLoad, int nValueType, int nForm, T_FBEM_TEMP_D& rec) {
  rec.Initialize();
  return FillForm(Find(nMemb, nLoad, nValueType, nForm), nMemb, 11, rec,
                  [](T_FBEM_ENTRY& e, int k, const T_PDSGN_POS& s) {
                    e.pos[k].nKind = s.nKind;
                    const double v[5] = {s.dN, s.dVz, s.dT, s.dM1, s.dM2};
                    std::copy(v, v + 5, e.pos[k].d);
                  });
}

int CPostCtrl4Dgn::GetBeamDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FBEM_TEMP_D& rec) {
  return ReadBeamForm(nMemb, nLoad, nValueType, T_PDSGN_D::FORM_BEAM, rec);
}

int CPostCtrl4Dgn::GetWBemDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FBEM_TEMP_D& rec) {
  return ReadBeamForm(nMemb, nLoad, nValueType, T_PDSGN_D::FORM_WBEAM, rec);
}

int CPostCtrl4Dgn::GetSteelDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FSTL_D& rec) {
  rec.Initialize();
  return FillForm(Find(nMemb, nLoad, nValueType, T_PDSGN_D::FORM_STEEL), nMemb, 9, rec,
                  [&](T_FSTL_BASE_ARRAY& e, int k, const T_PDSGN_POS& s) {
                    T_FSTL_BASE& b = e.station[k];
                    b.nKey = (int)nMemb;
                    b.nLoad = (int)nLoad;
                    b.nFlag = s.nKind;
                    const double v[6] = {s.dN, s.dVy, s.dVz, s.dT, s.dM1, s.dM2};
                    std::copy(v, v + 6, b.d);
                  });
}

template <class Rec>
int CPostCtrl4Dgn::ReadColumnForm(UINT nMemb, UINT nLoad, int nValueType, int nForm, Rec& rec) {
  rec.Initialize();
  return FillForm(Find(nMemb, nLoad, nValueType, nForm), nMemb, 6, rec,
                  [](auto& e, int k, const T_PDSGN_POS& s) {
                    e.pos[k].nKind = s.nKind;
                    const double v[6] = {s.dN, s.dVy, s.dVz, s.dT, s.dM1, s.dM2};
                    std::copy(v, v + 6, e.pos[k].d);
                  });
}

int CPostCtrl4Dgn::GetColmDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FCOL_TEMP_D& rec) {
  return ReadColumnForm(nMemb, nLoad, nValueType, T_PDSGN_D::FORM_COLM, rec);
}

int CPostCtrl4Dgn::GetSrcColmDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FCOL_TEMP_D& rec) {
  return ReadColumnForm(nMemb, nLoad, nValueType, T_PDSGN_D::FORM_SRCCOLM, rec);
}

int CPostCtrl4Dgn::GetWallDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FWAL_TEMP_D& rec) {
  return ReadColumnForm(nMemb, nLoad, nValueType, T_PDSGN_D::FORM_WALL, rec);
}

int CPostCtrl4Dgn::GetBrceDesignForce(UINT nMemb, UINT nLoad, int nValueType, T_FCOL_TEMP_D& rec) {
  return ReadColumnForm(nMemb, nLoad, nValueType, T_PDSGN_D::FORM_BRCE, rec);
}
