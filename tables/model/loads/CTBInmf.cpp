#include "tables/model/loads/CTBInmf.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "CClassNlnk.h"
#include "framework/TBRowRestore.h"
#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBInmf, CTBCommonWnd)

namespace {

using T_Inmf = CTBInmf::TableBase;
using enum TBKind;

constexpr STBChoice kTypeItems_Inmf[] = {
    {INMF_TRUSS, "IDS_TB_INMF_TYPE_TRUSS"}, {INMF_BEAM, "IDS_TB_INMF_TYPE_BEAM"}, {INMF_NLNK, "IDS_TB_INMF_TYPE_NLNK"}};
constexpr STBChoiceList kTypes_Inmf{.items = kTypeItems_Inmf, .nUnmatched = -1, .bRefuse = TRUE};
constexpr STBChoiceList kTypesNoLink_Inmf{
    .items = std::span(kTypeItems_Inmf).first(2), .nUnmatched = -1, .bRefuse = TRUE};

CString Named_Inmf(const char* pszFormatKey, const CString& s) {
  CString msg;
  msg.Format(CMsgDll::LoadStr(pszFormatKey), s.GetString());
  return msg;
}

// The ID reads by the type already read (columns are read in order): a
// member number for Truss and Beam (the family's Member rule: any member
// type), a general link's key for the link. A text that names no such
// element is refused, naming it; with no type the ID means nothing.
void ReadID_Inmf(T_Inmf& t, const CString& s, UINT& nKey, T_INMF_D& r) {
  r.nElemK = 0;
  if (T_INMF_D::NamesMember(r)) {
    CTBInmf::Family::ReadMember(t, s, nKey, r);
  } else if (T_INMF_D::NamesLink(r)) {
    CDataBase* pDB = CTBCommonWnd::GetDB();
    CClassNlnk* pNlnk = pDB ? pDB->Get<CClassNlnk>() : nullptr;
    r.nElemK = (UINT)std::atol(s);
    if (!r.nElemK || !pNlnk || !pNlnk->Exist(r.nElemK)) t.RefuseText(Named_Inmf("IDS_TB_NLNK_UNKNOWN", s));
  }
}
// A member's number (a member the update deleted: its former number; an
// unknown key "0"; key 0 an empty cell); a link's key as it is, "0" too.
void WriteID_Inmf(T_Inmf& t, UINT nKey, const T_INMF_D& r, std::string& out) {
  if (T_INMF_D::NamesMember(r)) CTBInmf::Family::WriteMember(t, nKey, r, out);
  else if (T_INMF_D::NamesLink(r)) TBCellText::Int32(out, (int)r.nElemK);
}

template <int I>
constexpr T_Inmf::Column F_Inmf(const char* pszTitle) {
  return {pszTitle, Real, &T_INMF_D::unit[I % 6], TBC_CHECK_DOUBLE, {Real, 1, 4, 100}, "0.0",
          T_Inmf::ReadRealAt<&T_INMF_D::dForce, I>, T_Inmf::WriteRealAt<&T_INMF_D::dForce, I>};
}

constexpr T_Inmf::Column kColumns_Inmf[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN, {Int, 2, 0, 0}, "", T_Inmf::ReadKey, T_Inmf::WriteKey},
    {"IDS_TB_INMF_Type", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 100}, "",
     T_Inmf::ReadChoice<&T_INMF_D::nType, kTypes_Inmf>, T_Inmf::WriteChoice<&T_INMF_D::nType, kTypes_Inmf>,
     T_Inmf::ChoiceItems<kTypes_Inmf>},
    {"IDS_TB_INMF_ID", Int, nullptr, TBC_CHECK_LONG, {Int, 2, 0, 100}, "", ReadID_Inmf, WriteID_Inmf},
    F_Inmf<0>("IDS_TB_INMF_Axial_i"),
    F_Inmf<1>("IDS_TB_INMF_Shear_y_i"),
    F_Inmf<2>("IDS_TB_INMF_Shear_z_i"),
    F_Inmf<3>("IDS_TB_INMF_Torsion_i"),
    F_Inmf<4>("IDS_TB_INMF_Mement_y_i"),
    F_Inmf<5>("IDS_TB_INMF_Mement_z_i"),
    F_Inmf<6>("IDS_TB_INMF_Axial_j"),
    F_Inmf<7>("IDS_TB_INMF_Shear_y_j"),
    F_Inmf<8>("IDS_TB_INMF_Shear_z_j"),
    F_Inmf<9>("IDS_TB_INMF_Torsion_j"),
    F_Inmf<10>("IDS_TB_INMF_Mement_y_j"),
    F_Inmf<11>("IDS_TB_INMF_Mement_z_j"),
};
static_assert(std::size(kColumns_Inmf) == CTBInmf::ID_COUNT);

// Type as text, then ID as a number; equal rows by key.
constexpr STBSortDef kSort_Inmf[] = {{CTBInmf::ID_TYPE, 1, 0}, {CTBInmf::ID_ID, 0, 0}};

constexpr int kControls_Inmf[] = {CTBInmf::ID_TYPE};
constexpr int kOthers_Inmf[] = {CTBInmf::ID_SHEAR_Y_I,  CTBInmf::ID_SHEAR_Z_I,  CTBInmf::ID_TORSION_I,
                                CTBInmf::ID_MOMENT_Y_I, CTBInmf::ID_MOMENT_Z_I, CTBInmf::ID_SHEAR_Y_J,
                                CTBInmf::ID_SHEAR_Z_J,  CTBInmf::ID_TORSION_J,  CTBInmf::ID_MOMENT_Y_J,
                                CTBInmf::ID_MOMENT_Z_J};
constexpr STBDependentCells kDependent_Inmf{kControls_Inmf, kOthers_Inmf, CTBInmf::TypeRule};

// A detail view (run mode 2) lists truss and beam records only.
BOOL IsListed_Inmf(T_Inmf& t, UINT, const T_INMF_D& r) { return t.GetTableRunMode() != 2 || T_INMF_D::NamesMember(r); }

}  // namespace

TB_TABLE_REGISTRATION(CTBInmf, s_reg_Inmf, T_Inmf::PrefInfoOf<kColumns_Inmf>, T_Inmf::DefaultTexts(kColumns_Inmf));

CTBInmf::CTBInmf()
    : Family(Setup{.pReg = &s_reg_Inmf,
                           .cols = kColumns_Inmf,
                           .sort = kSort_Inmf,
                           .nHeaderHeight = 36,
                           .bAppendRow = TRUE,
                           .nNewKey = NEWKEY_NONE,
                           .pfnIsIn = IsListed_Inmf,
                           .pDependent = &kDependent_Inmf,
                           .bKeylessAdd = TRUE},
             MemberRule{.nMemberColID = ID_ID}) {}

CTBInmf::~CTBInmf() = default;

// ---- Types -----------------------------------------------------------------------------

int CTBInmf::TypeFromText(const CString& strText) {
  int nCode = -1;
  return TBChoices::CodeOf(kTypes_Inmf, strText, nCode) ? nCode : -1;
}

CString CTBInmf::TypeToText(int nType) { return TBChoices::TextOf(kTypes_Inmf, nType); }

CString CTBInmf::TypeChoices(BOOL bWithLink) { return TBChoices::Items(bWithLink ? kTypes_Inmf : kTypesNoLink_Inmf); }

uint64_t CTBInmf::TypeRule(const CString* texts) {
  return TypeFromText(texts[0]) == INMF_TRUSS ? 0 : (uint64_t(1) << std::size(kOthers_Inmf)) - 1;
}

// ---- Columns and cell events -----------------------------------------------------------

// Key, Type and ID stay in view when the table scrolls sideways.
void CTBInmf::OnInitColumns() {
  if (ROWCOL c = GridCol(ID_ID)) SetFrozenCols(c, 0, GX_NOREDRAW);
}

// In a detail view the Type list loses the general link at its first
// event: those records are not shown there.
void CTBInmf::OnTypeCellEvent(ROWCOL nCol) {
  if (m_bLinkChoiceRemoved || GetTableRunMode() != 2 || nCol == 0 || nCol != GridCol(ID_TYPE)) return;
  m_bLinkChoiceRemoved = TRUE;
  CTBColumnServices::ApplyList(*this, 0, nCol, TypeChoices(FALSE), "0", "0", "1", nullptr, TRUE);
}

BOOL CTBInmf::OnStartEditing(ROWCOL nRow, ROWCOL nCol) {
  BOOL ok = Family::OnStartEditing(nRow, nCol);
  OnTypeCellEvent(nCol);
  return ok;
}

void CTBInmf::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  Family::OnModifyCell(nRow, nCol);
  OnTypeCellEvent(nCol);
}

void CTBInmf::OnEditNotify(ROWCOL nRow, ROWCOL nCol) {
  Family::OnEditNotify(nRow, nCol);
  OnTypeCellEvent(nCol);
}

BOOL CTBInmf::OnCanceledModify() {
  TableBase::OnCanceledModify();
  TBRestoreCurrentRowByKeyColumn(*this, ID_KEY);
  return TRUE;
}

// ---- Checks and edits ------------------------------------------------------------------

// The ID is a number here; which element it names depends on the type, so
// its reader decides (and refuses, naming it).
BOOL CTBInmf::ValidateCellText(const CString& strText, int nColID) {
  if (nColID == ID_ID) return TableBase::ValidateCellText(strText, nColID);
  return Family::ValidateCellText(strText, nColID);
}

// An empty ID or force goes through its number check; an empty Type is
// reported as not entered; every given text passes its cell check.
BOOL CTBInmf::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  for (int id = ID_ID; id < ID_COUNT; ++id)
    if (TextAt(texts, colMap, id).IsEmpty() && !ValidateCellText(CString(), id)) return FALSE;
  return CheckRowTexts(texts, colMap, ID_COUNT, [](int id) {
    return id == ID_TYPE ? TextCheck::Required : id == ID_KEY ? TextCheck::Skip : TextCheck::Optional;
  });
}

// A stored row edited: its texts are checked as a new row's are, then the
// record starts from the stored one.
BOOL CTBInmf::ModifyRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class() || !RowTextsValid(nRow)) return FALSE;
  const UINT nOldKey = RowKeyBeforeEdit(nRow);
  const T_INMF_D* pStored = Class()->Find(nOldKey);
  UINT nKey;
  T_INMF_D rec;
  ReadRecordRow(nRow, nKey, rec, pStored, nOldKey);
  ROWCOL c = GridCol(ID_ID);
  RereadIDOfNewType(pStored, c ? GetValueRowCol(nRow, c) : CString(), nKey, rec);
  if (RowRefused()) return FALSE;
  return KeyRefusalShown(Class()->TR_Modify(nOldKey, nKey, rec));
}

// A pasted row over a stored record, likewise.
BOOL CTBInmf::ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_INMF_D& rec) {
  if (!TableBase::ParseRowTexts(texts, colMap, nKey, rec)) return FALSE;
  const T_INMF_D* pStored = Class() ? Class()->Find((UINT)std::atol(TextAt(texts, colMap, ID_KEY))) : nullptr;
  RereadIDOfNewType(pStored, TextAt(texts, colMap, ID_ID), nKey, rec);
  return TRUE;
}

// An ID cell left as it showed the stored record is not read again; when
// the type changed it names an element of another table and is.
void CTBInmf::RereadIDOfNewType(const T_INMF_D* pStored, CString strID, UINT& nKey, T_INMF_D& rec) {
  if (!pStored || pStored->nType == rec.nType) return;
  ConvertFormulaToValue(strID);
  ReadID_Inmf(*this, strID, nKey, rec);
}

// ---- Detail views and updates ---------------------------------------------------------

BOOL CTBInmf::RowNamesMember(ROWCOL nRow) {
  const ROWCOL c = GridCol(ID_TYPE);
  if (!c) return TRUE;
  const BOOL bEdited = IsRowInEdit() && GetEditRow() == nRow;
  return TypeFromText(bEdited ? GetValueRowColBeforeEdit(nRow, c) : GetValueRowCol(nRow, c)) != INMF_NLNK;
}

BOOL CTBInmf::IsShownInView(CViewCtrl* pView, UINT, const T_INMF_D& rec) {
  return T_INMF_D::NamesMember(rec) && pView->IsExistMemb(rec.nElemK);
}
