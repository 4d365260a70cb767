#include "tables/model/design_params/CTBSdir.h"

#include <algorithm>

#include "framework/TBRowRestore.h"
#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSdir, CTBCommonWnd)

namespace {

// The Member column shows texts ("12 - 1/2"), aligned left.
constexpr auto kColumns = [] {
  auto cols = CTBSdir::Columns<TRUE>(TBC_DISABLED);
  cols[CTBSdir::ID_MEMBER].nKind = TBKind::Text;
  cols[CTBSdir::ID_MEMBER].nFlags |= TBC_LEFT;
  cols[CTBSdir::ID_MEMBER].pref = {TBKind::Text, 2, 0, 100};
  cols[CTBSdir::ID_MEMBER].pfnWrite = CTBSdir::WriteMemberText;
  cols[CTBSdir::ID_PART].pfnWrite = CTBSdir::WritePartText;
  return cols;
}();
static_assert(kColumns.size() == CTBSdir::ID_COUNT);
constexpr STBDesignParamSettings kSettings = {TRUE, TRUE, FALSE, TRUE, &CTBSdir::kAngleFollowsType};

}  // namespace

TB_TABLE_REGISTRATION(CTBSdir, s_reg, CTBSdir::TableBase::PrefInfoOf<kColumns>, CTBSdir::PartDefaultTexts(kColumns));

CTBSdir::CTBSdir() : CTBSdirTable(&s_reg, kColumns, kSettings) {}

BOOL CTBSdir::OnCanceledModify() {
  TableBase::OnCanceledModify();
  TBRestoreCurrentRowByKeyColumn(*this, ID_KEY);
  return TRUE;
}

void CTBSdir::LoadAllRecords(int nCount, CArray<int>& colMap) {
  m_partsShown.clear();
  // Every part numbered in one pass over the parts, grouped by member.
  if (CClassPrel* pPrel = Prel()) {
    std::unordered_map<UINT, std::vector<std::pair<double, UINT>>> byMemb;
    for (const auto& [k, part] : pPrel->GetRecords()) byMemb[part.nMembK].emplace_back(part.dPos, k);
    for (auto& [m, order] : byMemb) NumberParts(order);
  }
  CTBSdirTable::LoadAllRecords(nCount, colMap);
  m_partsShown.clear();
}

// The parts of a member in order of position (then key), numbered "i/n"
// as the part table numbers them.
void CTBSdir::NumberParts(std::vector<std::pair<double, UINT>>& order) {
  std::sort(order.begin(), order.end());
  const std::string n = "/" + std::to_string(order.size());
  for (size_t i = 0; i < order.size(); ++i)
    m_partsShown[order[i].second] = SPartShown{order.size(), std::to_string(i + 1) + n};
}

const CTBSdir::SPartShown* CTBSdir::PartShown(UINT nKey) {
  CClassPrel* pPrel = Prel();
  if (!IsWritingStored() || !pPrel) return nullptr;
  if (auto it = m_partsShown.find(nKey); it != m_partsShown.end()) return &it->second;
  const T_PREL_D* p = pPrel->Find(nKey);
  if (!p) return nullptr;
  std::vector<std::pair<double, UINT>> order;
  for (UINT k : pPrel->GetKeysOfMemb(p->nMembK))
    if (const T_PREL_D* q = pPrel->Find(k)) order.emplace_back(q->dPos, k);
  NumberParts(order);
  auto it = m_partsShown.find(nKey);
  return it == m_partsShown.end() ? nullptr : &it->second;
}

void CTBSdir::WriteMemberText(TableBase& t, UINT nKey, const T_SDIR_D& rec, std::string& out) {
  auto& self = static_cast<CTBSdir&>(t);
  const SPartShown* p = nKey ? self.PartShown(nKey) : nullptr;
  if (!p) return CTBPartTable::WriteMember(t, nKey, rec, out);
  out = self.MembNoText(self.Prel()->Find(nKey)->nMembK).str();
  if (p->nParts > 1) out.append(" - ").append(p->strText);
}

void CTBSdir::WritePartText(TableBase& t, UINT nKey, const T_SDIR_D& rec, std::string& out) {
  const SPartShown* p = static_cast<CTBSdir&>(t).PartShown(nKey);
  if (!p) return CTBPartTable::WritePart(t, nKey, rec, out);
  out = p->strText;
}

BOOL CTBSdir::PartOfMemberText(const CString& strText, UINT& nKey) {
  CString text = strText;
  ConvertFormulaToValue(text);
  CString number = text, part;
  const int nSep = text.Find(" - ");
  if (nSep > 0) {
    number = text.Left(nSep);
    part = text.Mid(nSep + 3);
  }
  if (!ValidateCellText(number, ID_MEMBER)) return FALSE;
  CClassMemb* pMemb = Memb();
  CClassPrel* pPrel = Prel();
  if (!pMemb || !pPrel) return FALSE;
  const std::vector<UINT> parts = pPrel->GetKeysOfMemb(pMemb->GetMembKeyByNo((UINT)std::atol(number)));
  if (!part.IsEmpty()) {
    for (UINT k : parts)
      if (PartText(k) == part) {
        nKey = k;
        return TRUE;
      }
    return RefuseNaming("IDS_TB_SDIR_PART_UNKNOWN", text);
  }
  if (parts.size() == 1) {
    nKey = parts[0];
    return TRUE;
  }
  return RefuseNaming(parts.empty() ? "IDS_TB_SDIR_MEMBER_NO_PART" : "IDS_TB_SDIR_MEMBER_DIVIDED", text);
}
