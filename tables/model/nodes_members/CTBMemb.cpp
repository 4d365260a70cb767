#include "tables/model/nodes_members/CTBMemb.h"

#include "CClassMatl.h"
#include "CClassSect.h"
#include "CClassThik.h"
#include "tables/TBTableList.h"
#include "CViewBuffDecoder.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMemb, CTBMembTableBase)

namespace {

using namespace TBMembColumns;

void ReadType(T&, const CString& s, UINT&, T_MEMB_D& rec) { rec.nType = CTBMemb::GetTypeFromName(s); }
void WriteType(T&, UINT, const T_MEMB_D& rec, std::string& out) { out = CClassMemb::GetMembTypeName(rec.nType).str(); }

BOOL HasThickness(int nType) { return nType == MT_SLAB || nType == MT_WALL; }

// The type column is read first: the property, beta and slab cells depend
// on it.
void ReadProp(T& t, const CString& s, UINT& k, T_MEMB_D& rec) {
  if (HasThickness(rec.nType))
    CTBMembTableBase::ReadThik(t, s, k, rec);
  else
    CTBMembTableBase::ReadSect(t, s, k, rec);
}
// A wall has no beta angle.
void ReadBeta(T&, const CString& s, UINT&, T_MEMB_D& rec) {
  if (rec.nType != MT_WALL) rec.dBeta = std::atof(s);
}
void WriteBeta(T&, UINT, const T_MEMB_D& rec, std::string& out) {
  if (rec.nType != MT_WALL) TBCellText::Real(out, rec.dBeta);
}
// Slab settings belong to slabs only.
template <T::Reader R>
void ReadSlabOnly(T& t, const CString& s, UINT& k, T_MEMB_D& rec) {
  if (rec.nType == MT_SLAB) R(t, s, k, rec);
}
template <T::Writer W>
void WriteSlabOnly(T& t, UINT k, const T_MEMB_D& rec, std::string& out) {
  if (rec.nType == MT_SLAB) W(t, k, rec, out);
}

// The type's default text is the name of the column type, set when a
// table opens.
constexpr T::Column kColumns[] = {
    Key(),
    Member(65),
    {"IDS_TB_MEMB_Type", Text, nullptr, TBC_REQUIRED | TBC_READONLY | TBC_LEFT, {Text, 2, 0, 70}, "", ReadType,
     WriteType},
    Story(100, "0"),
    Matl(65),
    {"IDS_TB_MEMB_Prop", Text, nullptr, TBC_REQUIRED, {Text, 2, 0, 70}, "0", ReadProp, CTBMembTableBase::WriteProp},
    {"IDS_TB_MEMB_Beta", Real, &T_MEMB_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 2, 85}, "", ReadBeta,
     WriteBeta, nullptr, GX_FMT_FIXED, 2},
    Connect(100, false),
    {"IDS_TB_MEMB_Plan_No", Int, nullptr, TBC_DISABLED | TBC_HIDDEN, {Int, 2, 0, 60}, "",
     T::ReadInt<&T_MEMB_D::nPlanNo>, T::WriteInt<&T_MEMB_D::nPlanNo>},
    ConsiderBending("0"),
    TensionOnly(),
    DivideFrame(),
    {"IDS_TB_MEMB_Slab_Type", Text, nullptr, TBC_DISABLED | TBC_FROM_STORY, {Text, 2, 0, 65}, "0", ReadSlabOnly<B::ReadSlabType>,
     WriteSlabOnly<B::WriteSlabType>},
    {"IDS_TB_MEMB_Slab_Loading_Type", Text, nullptr, TBC_DISABLED, {Text, 2, 0, 110}, "",
     ReadSlabOnly<B::ReadLoadingType>, WriteSlabOnly<B::WriteLoadingType>},
    {"IDS_TB_MEMB_Slab_Load_Angle", Real, nullptr, TBC_DISABLED | TBC_CHECK_DOUBLE, {Real, 2, 2, 60}, "",
     ReadSlabOnly<T::ReadReal<&T_MEMB_D::dLoadAngle>>, WriteSlabOnly<T::WriteReal<&T_MEMB_D::dLoadAngle>>},
};
static_assert(std::size(kColumns) == CTBMemb::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBMemb, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBMemb::CTBMemb() : CTBMembTableBase(MakeSetup(&s_reg, kColumns)) {}
CTBMemb::~CTBMemb() = default;

int CTBMemb::GetTypeFromName(LPCSTR pszText) {
  CString text(pszText);
  for (int code : CClassMemb::TypeCodes())
    if (text.CompareNoCase(CClassMemb::GetMembTypeName(code)) == 0) return code;
  return 0;
}

void CTBMemb::OnInitColumns() {
  if (CStringArray* pTexts = GetDefaultColTexts(); pTexts && pTexts->GetSize() > 1)
    pTexts->SetAt(1, CClassMemb::GetMembTypeName(MT_COLUMN));
  SetMatlColumn(GridCol(ID_MATL));
  SetCheckBoxColumn(ID_CONSIDER_BENDING);
  SetCheckBoxColumn(ID_TENSION_ONLY);
  SetCheckBoxColumn(ID_DIVIDE_FRAME);
}

unsigned CTBMemb::GetEditableFields(const T_MEMB_D& stored) const {
  unsigned f = EF_PROP | EF_MATL | EF_FLAGS;
  if (stored.nType != MT_WALL) f |= EF_BETA;
  if (stored.nType == MT_SLAB) f |= EF_SLAB;
  return f;
}

void CTBMemb::MakeItemEx(UINT* pKeys, int nCount, int nFlag) {
  m_bListValid[0] = m_bListValid[1] = FALSE;
  CTBMembTableBase::MakeItemEx(pKeys, nCount, nFlag);
}

const CString& CTBMemb::PropList(BOOL bThik) {
  const int i = bThik ? 1 : 0;
  if (!m_bListValid[i]) {
    m_strLists[i].Empty();
    CTBColumnServices::KeyNameListText(GetDB(), bThik ? CClassThik::m_nClassID : CClassSect::m_nClassID, m_strLists[i]);
    m_bListValid[i] = TRUE;
  }
  return m_strLists[i];
}

void CTBMemb::SetSectListCell(ROWCOL nRow, ROWCOL nCol) {
  const CString& list = PropList(FALSE);
  if (!list.IsEmpty()) CTBColumnServices::ApplyList(*this, nRow, nCol, list, "0", "1", "1", "0", FALSE);
}

void CTBMemb::SetThikListCell(ROWCOL nRow, ROWCOL nCol) {
  const CString& list = PropList(TRUE);
  if (!list.IsEmpty()) CTBColumnServices::ApplyList(*this, nRow, nCol, list, "0", "1", "1", "0", FALSE);
}

void CTBMemb::UpdateRowCells(ROWCOL nRow, ROWCOL nCol) {
  if (nRow == 0 || nCol == 0) return;
  if (nCol == GridCol(ID_TYPE)) {
    const int nType = GetTypeFromName(GetValueRowCol(nRow, nCol));
    // The lock is given back as it was: a row written inside a bulk change
    // must not end that change's lock.
    const BOOL bOld = LockUpdate(TRUE);
    const BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
    auto enable = [&](int nColID, BOOL bEnable) {
      if (ROWCOL c = GridCol(nColID))
        SetStyleRange(CGXRange(nRow, c), CGXStyle().SetEnabled(bEnable), gxOverride, 0, GX_NOREDRAW);
    };
    const BOOL bBrace = nType == MT_BRACE, bSlab = nType == MT_SLAB;
    enable(ID_CONSIDER_BENDING, bBrace);
    enable(ID_TENSION_ONLY, bBrace);
    enable(ID_DIVIDE_FRAME, bBrace);
    enable(ID_SLAB_TYPE, bSlab);
    enable(ID_LOADING_TYPE, bSlab);
    enable(ID_LOAD_ANGLE, bSlab);
    enable(ID_BETA, nType != MT_WALL);
    if (ROWCOL c = GridCol(ID_PROP)) {
      if (HasThickness(nType))
        SetThikListCell(nRow, c);
      else
        SetSectListCell(nRow, c);
    }
    GetParam()->SetLockReadOnly(bOldRO);
    LockUpdate(bOld);
    return;
  }
  ClearPartnerFlag(nRow, nCol, ID_CONSIDER_BENDING, ID_TENSION_ONLY);
}

BOOL CTBMemb::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  // A wall has no beta: its empty beta cell is not missing.
  const int iType = ID_TYPE < colMap.GetSize() ? colMap[ID_TYPE] : -1;
  const int iBeta = ID_BETA < colMap.GetSize() ? colMap[ID_BETA] : -1;
  if (iType >= 0 && iType < texts.GetSize() && iBeta >= 0 && iBeta < texts.GetSize() &&
      GetTypeFromName(texts[iType]) == MT_WALL && texts[iBeta].IsEmpty()) {
    CStringArray copy;
    copy.Copy(texts);
    copy.SetAt(iBeta, "0");
    return CTBMembTableBase::ValidateRowTexts(copy, colMap);
  }
  return CTBMembTableBase::ValidateRowTexts(texts, colMap);
}

void CTBMemb::OnBufferArrived(CViewBuff* pBuff) {
  CTBMembTableBase::OnBufferArrived(pBuff);
  auto any = [pBuff](int nClassID) { return CViewBuffDecoder::HasClass(pBuff, nClassID); };
  if (any(CClassMatl::m_nClassID)) SetMatlColumn(GridCol(ID_MATL));
  const bool bSect = any(CClassSect::m_nClassID), bThik = any(CClassThik::m_nClassID);
  if (bSect) m_bListValid[0] = FALSE;
  if (bThik) m_bListValid[1] = FALSE;
  // Every row's property list again (rows of either kind may use the list).
  if (bSect || bThik) RefreshAllRows();
}
