#include "tables/model/boundaries/CTBRigd.h"

#include <iterator>
#include <set>

#include "framework/TBNodeList.h"
#include "tables/TBTableList.h"
#include "tables/model/boundaries/TBLinkColumns.h"

IMPLEMENT_DYNCREATE(CTBRigd, CTBCommonWnd)

namespace {

using T = CTBRigd::TableBase;

// The degrees of freedom: six decimal digits DX first, shown as six flag
// characters in the same order ("110001"); none at all is refused.
constexpr int kDofs = 6;
void ReadDof(T& t, const CString& s, UINT&, T_RIGD_D& r) {
  if (!CTBCheckListComboBox::IsFlagText(s, kDofs)) {
    t.RefuseNamedText("IDS_TB_FLAG_INVALID", s, kDofs);
    return;
  }
  const UINT bits = CTBCheckListComboBox::GetValueNum(s);
  r.nType = 0;
  for (int k = 0; k < kDofs; ++k) r.nType = r.nType * 10 + ((bits >> k) & 1);
  if (r.nType == 0) t.RefuseText(CMsgDll::LoadStr("IDS_TB_RIGD_Slave_Type_was_not_selected_"));
}
void WriteDof(T&, UINT, const T_RIGD_D& r, std::string& out) {
  UINT bits = 0;
  int v = r.nType;
  for (int k = kDofs - 1; k >= 0; --k, v /= 10)
    if (v % 10) bits |= 1u << k;
  out = CTBCheckListComboBox::GetValueStr(bits, kDofs).str();
}
constexpr const char* kDofKeys[] = {"IDS_TB_RIGD_DX", "IDS_TB_RIGD_DY", "IDS_TB_RIGD_DZ",
                                    "IDS_TB_RIGD_RX", "IDS_TB_RIGD_RY", "IDS_TB_RIGD_RZ"};
CString DofItems() { return TBChoices::CheckListItems(kDofKeys); }

// The slaves: a node list whose every number must name a node.
void ReadSlaves(T& t, const CString& s, UINT&, T_RIGD_D& r) {
  CArray<UINT, UINT> keys;
  CString missing, msg;
  r.aSlave.RemoveAll();
  switch (TBNodeList::Read(TBLinkColumns::Pont(), s, keys, missing)) {
    case TBNodeList::OK:
      for (UINT k : keys) r.aSlave.Add(k);
      return;
    case TBNodeList::EMPTY:
      t.RefuseText(CMsgDll::LoadStr("IDS_TB_RIGD_Number_of_slave_point_is_0_"));
      return;
    case TBNodeList::MALFORMED:
      t.RefuseNamedText("IDS_TB_NODE_LIST_MALFORMED", s);
      return;
    default:
      msg.Format(CMsgDll::LoadStr("IDS_TB_RIGD_Number_of_slave_point_not_exist_"),
                 (missing.IsEmpty() ? s : missing).GetString());
      t.RefuseText(msg);
      return;
  }
}
void WriteSlaves(T& t, UINT, const T_RIGD_D& r, std::string& out) {
  TBNodeList::Write(TBLinkColumns::Pont(), &t.GetDeletedMaps(), r.aSlave, out);
}

using enum TBKind;

constexpr T::Column kColumns[] = {
    {"IDS_TB_Point", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN, {Int, 2, 0, 0}, "", T::ReadKey, T::WriteKey, nullptr,
     -1, 0},
    {"IDS_TB_RIGD_M_Point", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 85}, "0",
     T::ReadNode<&T_RIGD_D::nMaster>, T::WriteNode<&T_RIGD_D::nMaster>, nullptr, -1, 0},
    {"IDS_TB_RIGD_Type", Text, nullptr, TBC_REQUIRED | TBC_LEFT | TBC_CHECKLIST, {Text, 2, 0, 65}, "000000", ReadDof,
     WriteDof, DofItems},
    {"IDS_TB_RIGD_Slave_Point_List", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 250}, "", ReadSlaves,
     WriteSlaves},
};
static_assert(std::size(kColumns) == CTBRigd::ID_COUNT);

// Two links with one master are two rows, ordered by their degrees of
// freedom (six flag characters compare as texts).
constexpr STBSortDef kSort[] = {{CTBRigd::ID_MASTER, 0, 0}, {CTBRigd::ID_DOF, 1, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBRigd, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

// A new row shows no key: the database numbers the link.
CTBRigd::CTBRigd()
    : CTBLinkTable(Setup{.pReg = &s_reg,
                      .cols = kColumns,
                      .sort = kSort,
                      .nViewKey = VIEW_NODE}) {}

CTBRigd::~CTBRigd() = default;

// The master stays in view beside the hidden key.
void CTBRigd::OnInitColumns() { SetFrozenCols(2, 1, GX_NOREDRAW); }

void CTBRigd::KeysAtNodes(const CArray<UINT>& nodes, CArray<UINT>& links) {
  CClassRigd* pRigd = Class();
  if (!pRigd) return;
  std::set<UINT> found;
  for (UINT n : nodes)
    for (UINT l : pRigd->GetKeysOfPont(n))
      if (const T_RIGD_D* p = pRigd->Find(l); p && p->nMaster == n) found.insert(l);
  for (UINT l : found) links.Add(l);
}

BOOL CTBRigd::IsShownInView(CViewCtrl* pView, UINT, const T_RIGD_D& rec) { return pView->IsExistPont(rec.nMaster); }

void CTBRigd::OnBufferArrived(CViewBuff* pBuff) {
  MakeDeletedPontMap(pBuff);
  if (ConvOldPontNo2NewPontNo(pBuff, ID_MASTER)) RewriteSlaveLists();
}

void CTBRigd::OnBufferWalked(CViewBuff*) { RemoveAllDeletedPontMap(); }

void CTBRigd::RewriteSlaveLists() {
  ROWCOL col;
  if (!Class() || !GetColumnNoFor(ID_SLAVES, col)) return;
  const ROWCOL editRow = IsRowInEdit() ? GetEditRow() : 0;
  std::string text;
  for (ROWCOL r = 1; r <= GetRecordRowCount(); ++r) {
    const T_RIGD_D* p = Class()->Find(GetRowRecordKey(r));
    if (!p) continue;
    WriteSlaves(*this, 0, *p, text);
    // The row in edit keeps what the user typed; its before-edit text
    // follows the new numbers.
    if (r == editRow) {
      if (GetValueRowColBeforeEdit(r, col).str() != text) SetValueRowColBeforeEdit(r, col, text.c_str());
    } else if (GetValueRowCol(r, col).str() != text) {
      StoreValueRowCol(r, col, std::string_view(text), GX_VT_STRING);
    }
  }
}
