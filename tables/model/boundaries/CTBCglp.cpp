#include "tables/model/boundaries/CTBCglp.h"

#include <iterator>
#include <set>

#include "CClassNllp.h"
#include "CClassNlnk.h"
#include "tables/TBTableList.h"
#include "tables/model/boundaries/TBLinkColumns.h"

IMPLEMENT_DYNCREATE(CTBCglp, CTBCommonWnd)

namespace {

using T_Cglp = CTBCglp::TableBase;

const T_NLNK_D* LinkOf_Cglp(UINT nLink) {
  CDataBase* pDB = CTBCommonWnd::GetDB();
  CClassNlnk* pNlnk = pDB ? pDB->Get<CClassNlnk>() : nullptr;
  return pNlnk && nLink ? pNlnk->Find(nLink) : nullptr;
}

// A number that names no general link is refused, naming it.
void ReadLink_Cglp(T_Cglp& t, const CString& s, UINT&, T_CGLP_D& r) {
  r.nLink = (UINT)std::atol(s);
  if (!s.IsEmpty() && !LinkOf_Cglp(r.nLink)) t.RefuseNamedText("IDS_TB_CGLP_LINK_UNKNOWN", s);
}
void WriteLink_Cglp(T_Cglp&, UINT, const T_CGLP_D& r, std::string& out) { TBCellText::Int32(out, (int)r.nLink); }

// The link's own texts: empty for a link that does not exist, never
// another link's.
void WritePoint1_Cglp(T_Cglp& t, UINT, const T_CGLP_D& r, std::string& out) {
  if (const T_NLNK_D* l = LinkOf_Cglp(r.nLink)) TBLinkColumns::WriteNodeNumber(t, l->nPont1, out, true);
}
void WritePoint2_Cglp(T_Cglp& t, UINT, const T_CGLP_D& r, std::string& out) {
  if (const T_NLNK_D* l = LinkOf_Cglp(r.nLink)) TBLinkColumns::WriteNodeNumber(t, l->nPont2, out, true);
}
void WriteProp1_Cglp(T_Cglp&, UINT, const T_CGLP_D& r, std::string& out) {
  if (const T_NLNK_D* l = LinkOf_Cglp(r.nLink)) out = TBLinkColumns::PropertyName(l->nProp).str();
}

// The property by name (ASCII letters without case); a name that names no
// property is refused.
void ReadProp2_Cglp(T_Cglp& t, const CString& s, UINT&, T_CGLP_D& r) {
  r.nProp = TBLinkColumns::PropertyKey(s);
  if (!r.nProp && !s.IsEmpty()) t.RefuseNamedText("IDS_TB_CHOICE_UNKNOWN", s);
}
void WriteProp2_Cglp(T_Cglp&, UINT, const T_CGLP_D& r, std::string& out) {
  out = TBLinkColumns::PropertyName(r.nProp).str();
}

using enum TBKind;

constexpr T_Cglp::Column kColumns_Cglp[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN, {Int, 2, 0, 0}, "", T_Cglp::ReadKey, T_Cglp::WriteKey, nullptr, -1,
     0},
    {"IDS_TB_No", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 50}, "", ReadLink_Cglp, WriteLink_Cglp, nullptr, -1,
     0},
    {"IDS_TB_CGLP_Point1", Int, nullptr, TBC_DISABLED, {Int, 2, 0, 50}, "", nullptr, WritePoint1_Cglp, nullptr, -1, 0},
    {"IDS_TB_CGLP_Point2", Int, nullptr, TBC_DISABLED, {Int, 2, 0, 50}, "", nullptr, WritePoint2_Cglp, nullptr, -1, 0},
    {"IDS_TB_CGLP_GLProperty1", Text, nullptr, TBC_DISABLED | TBC_LEFT, {Text, 2, 0, 150}, "", nullptr, WriteProp1_Cglp},
    {"IDS_TB_CGLP_GLProperty2", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 150}, "", ReadProp2_Cglp, WriteProp2_Cglp,
     TBLinkColumns::PropertyList},
};
static_assert(std::size(kColumns_Cglp) == CTBCglp::ID_COUNT);

constexpr STBSortDef kSort_Cglp[] = {{CTBCglp::ID_LINK, 0, 0}, {CTBCglp::ID_KEY, 0, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBCglp, s_reg_Cglp, T_Cglp::PrefInfoOf<kColumns_Cglp>, T_Cglp::DefaultTexts(kColumns_Cglp));

// A new row shows no key: the database numbers the change.
CTBCglp::CTBCglp()
    : CTBLinkTable(Setup{.pReg = &s_reg_Cglp,
                      .cols = kColumns_Cglp,
                      .sort = kSort_Cglp}) {}

CTBCglp::~CTBCglp() = default;

// ---- Link display ---------------------------------------------------------------

void CTBCglp::ShowLinkOf(ROWCOL nRow, ROWCOL nCol) {
  ROWCOL linkCol;
  if (nRow == 0 || !GetColumnNoFor(ID_LINK, linkCol) || nCol != linkCol) return;
  CString text;
  CGXControl* pCtl = GetCurrentCellControl();
  ROWCOL r = 0, c = 0;
  if (!(pCtl && GetCurrentCell(r, c) && r == nRow && c == nCol && pCtl->GetCurrentText(text)))
    text = GetValueRowCol(nRow, nCol);
  const T_NLNK_D* l = LinkOf_Cglp((UINT)std::atol(text));
  std::string texts[3];
  if (l) {
    TBLinkColumns::WriteNodeNumber(*this, l->nPont1, texts[0], true);
    TBLinkColumns::WriteNodeNumber(*this, l->nPont2, texts[1], true);
    texts[2] = TBLinkColumns::PropertyName(l->nProp).str();
  }
  const int ids[3] = {ID_POINT1, ID_POINT2, ID_PROP1};
  for (int i = 0; i < 3; ++i) {
    ROWCOL col;
    if (GetColumnNoFor(ids[i], col)) StoreValueRowCol(nRow, col, std::string_view(texts[i]), GX_VT_STRING);
  }
}

BOOL CTBCglp::OnStartEditing(ROWCOL nRow, ROWCOL nCol) {
  BOOL ok = TableBase::OnStartEditing(nRow, nCol);
  ShowLinkOf(nRow, nCol);
  return ok;
}

void CTBCglp::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  TableBase::OnModifyCell(nRow, nCol);
  ShowLinkOf(nRow, nCol);
}

void CTBCglp::PassGridCellEvent(ROWCOL nRow, ROWCOL nCol) {
  TableBase::PassGridCellEvent(nRow, nCol);
  if (IsRowInEdit()) ShowLinkOf(nRow, nCol);
}

BOOL CTBCglp::OnValidateRecord(ROWCOL nRow) {
  ROWCOL col;
  if (GetColumnNoFor(ID_LINK, col)) {
    const CString text = GetValueRowCol(nRow, col);
    int nErr = 0;
    if (!text.IsEmpty() && IsValidLongNumber(text, nErr) && !LinkOf_Cglp((UINT)std::atol(text))) {
      CString msg;
      msg.Format(CMsgDll::LoadStr("IDS_TB_CGLP_LINK_UNKNOWN"), GetColTitle(ID_LINK).GetString(), text.GetString());
      SetWarningText(msg);
      return FALSE;
    }
  }
  return TableBase::OnValidateRecord(nRow);
}

// ---- Updates -----------------------------------------------------------------------

void CTBCglp::OnBufferArrived(CViewBuff* pBuff) {
  MakeDeletedPontMap(pBuff);
  ConvOldPontNo2NewPontNo(pBuff, ID_POINT1, ID_POINT2);
  const BOOL bProps = CViewBuffDecoder::HasClass(pBuff, CClassNllp::m_nClassID);
  if (bProps) {
    ROWCOL col;
    if (GetColumnNoFor(ID_PROP2, col))
      CTBColumnServices::ApplyList(*this, 0, col, TBLinkColumns::PropertyList(), "0", "0", "1", nullptr, TRUE);
  }
  // A link added, removed or changed (its nodes moved, its property
  // replaced) shows at once in the rows that name it.
  m_bReload = bProps || CViewBuffDecoder::HasClass(pBuff, CClassNlnk::m_nClassID);
}

void CTBCglp::OnBufferWalked(CViewBuff*) {
  if (m_bReload) TBLinkColumns::RewriteRows(*this);
  m_bReload = FALSE;
  RemoveAllDeletedPontMap();
}

// ---- Detail views ------------------------------------------------------------------

void CTBCglp::KeysAtNodes(const CArray<UINT>& nodes, CArray<UINT>& changes) {
  CDataBase* pDB = GetDB();
  CClassNlnk* pNlnk = pDB ? pDB->Get<CClassNlnk>() : nullptr;
  if (!pNlnk || !Class()) return;
  std::set<UINT> found;
  for (UINT n : nodes)
    for (UINT l : pNlnk->GetKeysOfPont(n))
      for (UINT c : Class()->GetKeysOfLink(l)) found.insert(c);
  for (UINT c : found) changes.Add(c);
}

BOOL CTBCglp::IsShownInView(CViewCtrl* pView, UINT, const T_CGLP_D& rec) {
  const T_NLNK_D* l = LinkOf_Cglp(rec.nLink);
  return l && (pView->IsExistPont(l->nPont1) || pView->IsExistPont(l->nPont2));
}
