/*
 * Shows and edits rigid links, turning each record into four cell texts and back through the
 * reader and writer pairs in the column list. A reader fills its own field of the record and
 * refuses text it cannot use. When a buffer arrives, the map of deleted nodes is made first, then
 * the master column is converted, and the slave lists are rewritten only if that conversion
 * returns true. The map is dropped once the buffer has been walked.
 */
#include "tables/model/boundaries/CTBRigd.h"

#include <iterator>
#include <set>

#include "framework/TBNodeList.h"
#include "tables/TBTableList.h"
#include "tables/model/boundaries/TBLinkColumns.h"

IMPLEMENT_DYNCREATE(CTBRigd, CTBCommonWnd)

namespace {

using T_Rigd = CTBRigd::TableBase;

// The degrees of freedom: six decimal digits DX first, shown as six flag
// characters in the same order ("110001"); none at all is refused.
constexpr int kDofs_Rigd = 6;
void ReadDof_Rigd(T_Rigd& t, const CString& s, UINT&, T_RIGD_D& r) {
  if (!CTBCheckListComboBox::IsFlagText(s, kDofs_Rigd)) {
    t.RefuseNamedText("IDS_TB_FLAG_INVALID", s, kDofs_Rigd);
    return;
  }
  const UINT bits = CTBCheckListComboBox::GetValueNum(s);
  r.nType = 0;
  // Bit 0 is taken first and so ends up as the leftmost decimal digit: bits 0 and 5 give 100001,
  // bit 5 alone gives 1.
  for (int k = 0; k < kDofs_Rigd; ++k) r.nType = r.nType * 10 + ((bits >> k) & 1);
  if (r.nType == 0) t.RefuseText(CMsgDll::LoadStr("IDS_TB_RIGD_Slave_Type_was_not_selected_"));
}
void WriteDof_Rigd(T_Rigd&, UINT, const T_RIGD_D& r, std::string& out) {
  UINT bits = 0;
  int v = r.nType;
  // Digits are peeled off from the right, so the walk starts at the last flag. Leading zeros lost
  // in the number come back as cleared bits: 1001 sets bits 2 and 5 only.
  for (int k = kDofs_Rigd - 1; k >= 0; --k, v /= 10)
    if (v % 10) bits |= 1u << k;
  out = CTBCheckListComboBox::GetValueStr(bits, kDofs_Rigd).str();
}
constexpr const char* kDofKeys_Rigd[] = {"IDS_TB_RIGD_DX", "IDS_TB_RIGD_DY", "IDS_TB_RIGD_DZ",
                                         "IDS_TB_RIGD_RX", "IDS_TB_RIGD_RY", "IDS_TB_RIGD_RZ"};
CString DofItems_Rigd() { return TBChoices::CheckListItems(kDofKeys_Rigd); }

// The slaves: a node list whose every number must name a node.
void ReadSlaves_Rigd(T_Rigd& t, const CString& s, UINT&, T_RIGD_D& r) {
  CArray<UINT, UINT> keys;
  CString missing, msg;
  // The old list goes before the text is read, so a refused text leaves the record with no slaves
  // rather than with the former ones.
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
      // The message names the number that was not found, or the whole text if the reader reported
      // none.
      msg.Format(CMsgDll::LoadStr("IDS_TB_RIGD_Number_of_slave_point_not_exist_"),
                 (missing.IsEmpty() ? s : missing).GetString());
      t.RefuseText(msg);
      return;
  }
}
void WriteSlaves_Rigd(T_Rigd& t, UINT, const T_RIGD_D& r, std::string& out) {
  TBNodeList::Write(TBLinkColumns::Pont(), &t.GetDeletedMaps(), r.aSlave, out);
}

using enum TBKind;

constexpr T_Rigd::Column kColumns_Rigd[] = {
    {"IDS_TB_Point", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN, {Int, 2, 0, 0}, "", T_Rigd::ReadKey, T_Rigd::WriteKey, nullptr,
     -1, 0},
    {"IDS_TB_RIGD_M_Point", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 85}, "0",
     T_Rigd::ReadNode<&T_RIGD_D::nMaster>, T_Rigd::WriteNode<&T_RIGD_D::nMaster>, nullptr, -1, 0},
    {"IDS_TB_RIGD_Type", Text, nullptr, TBC_REQUIRED | TBC_LEFT | TBC_CHECKLIST, {Text, 2, 0, 65}, "000000", ReadDof_Rigd,
     WriteDof_Rigd, DofItems_Rigd},
    {"IDS_TB_RIGD_Slave_Point_List", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 250}, "", ReadSlaves_Rigd,
     WriteSlaves_Rigd},
};
// This catches a missing or surplus column but not a swapped pair; the entries must follow the
// order of the ID enum by hand.
static_assert(std::size(kColumns_Rigd) == CTBRigd::ID_COUNT);

// Two links with one master are two rows, ordered by their degrees of
// freedom (six flag characters compare as texts).
constexpr STBSortDef kSort_Rigd[] = {{CTBRigd::ID_MASTER, 0, 0}, {CTBRigd::ID_DOF, 1, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBRigd, s_reg_Rigd, T_Rigd::PrefInfoOf<kColumns_Rigd>, T_Rigd::DefaultTexts(kColumns_Rigd));

// A new row shows no key: the database numbers the link.
CTBRigd::CTBRigd()
    : CTBLinkTable(Setup{.pReg = &s_reg_Rigd, .cols = kColumns_Rigd, .sort = kSort_Rigd, .nViewKey = VIEW_NODE}) {}

CTBRigd::~CTBRigd() = default;

// The master stays in view beside the hidden key.
void CTBRigd::OnInitColumns() { SetFrozenCols(2, 1, GX_NOREDRAW); }

void CTBRigd::KeysAtNodes(const CArray<UINT>& nodes, CArray<UINT>& links) {
  CClassRigd* pRigd = Class();
  if (!pRigd) return;
  // The set drops duplicates and hands the links over in ascending key order; they are added to
  // whatever the caller's array already holds.
  std::set<UINT> found;
  // The lookup by node can also return links that do not have the node as master, so each link's
  // master is compared. A link with master 4 and slave 9 is listed for node 4, not for node 9.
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
  // Rows are counted from 1, so 0 matches no row when nothing is being edited.
  const ROWCOL editRow = IsRowInEdit() ? GetEditRow() : 0;
  std::string text;
  for (ROWCOL r = 1; r <= GetRecordRowCount(); ++r) {
    const T_RIGD_D* p = Class()->Find(GetRowRecordKey(r));
    if (!p) continue;
    // The text is composed from the stored record, not from the cell, and is then compared so that
    // only changed cells are stored.
    WriteSlaves_Rigd(*this, 0, *p, text);
    // The row in edit keeps what the user typed; its before-edit text
    // follows the new numbers.
    if (r == editRow) {
      if (GetValueRowColBeforeEdit(r, col).str() != text) SetValueRowColBeforeEdit(r, col, text.c_str());
    } else if (GetValueRowCol(r, col).str() != text) {
      StoreValueRowCol(r, col, std::string_view(text), GX_VT_STRING);
    }
  }
}
