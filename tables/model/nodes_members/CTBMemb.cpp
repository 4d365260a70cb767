/*
 * Shows members of all types in one table, so what a cell means depends on the type in its row.
 * Readers and writers pick section or thickness and skip fields the type does not have; the style
 * methods make the same choice from the type cell's text to set drop-down lists and enabled cells.
 * The type names and the two property lists are cached: they are built on first use, dropped when
 * the table is refilled, and the lists are also dropped when sections or thicknesses change.
 */
#include "tables/model/nodes_members/CTBMemb.h"

#include <strings.h>

#include <memory>

#include "CClassMatl.h"
#include "CClassSect.h"
#include "CClassThik.h"
#include "tables/TBTableList.h"
#include "CViewBuffDecoder.h"
#include "tables/model/nodes_members/TBMembColumns.h"

IMPLEMENT_DYNCREATE(CTBMemb, CTBMembTableBase)

namespace {

using namespace TBMembColumns;

// An unknown name stores type 0, which the later readers treat as neither slab nor wall.
void ReadType_Memb(T&, const CString& s, UINT&, T_MEMB_D& rec) { rec.nType = CTBMemb::GetTypeFromName(s); }
void WriteType_Memb(T&, UINT, const T_MEMB_D& rec, std::string& out) {
  out = CClassMemb::GetMembTypeName(rec.nType).str();
}

BOOL HasThickness_Memb(int nType) { return nType == MT_SLAB || nType == MT_WALL; }

// The type column is read first: the property, beta and slab cells depend
// on it.
void ReadProp_Memb(T& t, const CString& s, UINT& k, T_MEMB_D& rec) {
  // Relies on rec.nType being set already, so the type column must stay ahead of this one in the
  // list. Read the other way round, a wall's thickness would be looked up as a section.
  if (HasThickness_Memb(rec.nType))
    CTBMembTableBase::ReadThik(t, s, k, rec);
  else
    CTBMembTableBase::ReadSect(t, s, k, rec);
}
// A wall has no beta angle.
void ReadBeta_Memb(T&, const CString& s, UINT&, T_MEMB_D& rec) {
  if (rec.nType != MT_WALL) rec.dBeta = std::atof(s);
}
void WriteBeta_Memb(T&, UINT, const T_MEMB_D& rec, std::string& out) {
  if (rec.nType != MT_WALL) TBCellText::Real(out, rec.dBeta);
}
// Slab settings belong to slabs only.
template <T::Reader R>
void ReadSlabOnly_Memb(T& t, const CString& s, UINT& k, T_MEMB_D& rec) {
  if (rec.nType == MT_SLAB) R(t, s, k, rec);
}
template <T::Writer W>
void WriteSlabOnly_Memb(T& t, UINT k, const T_MEMB_D& rec, std::string& out) {
  if (rec.nType == MT_SLAB) W(t, k, rec, out);
}

// The type's default text is the name of the column type, set when a
// table opens.
constexpr T::Column kColumns_Memb[] = {
    Key(),
    Member(65),
    {"IDS_TB_MEMB_Type", Text, nullptr, TBC_REQUIRED | TBC_READONLY | TBC_LEFT, {Text, 2, 0, 70}, "", ReadType_Memb,
     WriteType_Memb},
    Story(100, "0"),
    Matl(65),
    {"IDS_TB_MEMB_Prop", Text, nullptr, TBC_REQUIRED, {Text, 2, 0, 70}, "0", ReadProp_Memb, CTBMembTableBase::WriteProp},
    {"IDS_TB_MEMB_Beta", Real, &T_MEMB_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 2, 85}, "", ReadBeta_Memb,
     WriteBeta_Memb, nullptr, GX_FMT_FIXED, 2},
    Connect(100, false),
    {"IDS_TB_MEMB_Plan_No", Int, nullptr, TBC_DISABLED | TBC_HIDDEN, {Int, 2, 0, 60}, "",
     T::ReadInt<&T_MEMB_D::nPlanNo>, T::WriteInt<&T_MEMB_D::nPlanNo>},
    ConsiderBending("0"),
    TensionOnly(),
    DivideFrame(),
    {"IDS_TB_MEMB_Slab_Type", Text, nullptr, TBC_DISABLED | TBC_FROM_STORY, {Text, 2, 0, 65}, "0", ReadSlabOnly_Memb<B::ReadSlabType>,
     WriteSlabOnly_Memb<B::WriteSlabType>},
    {"IDS_TB_MEMB_Slab_Loading_Type", Text, nullptr, TBC_DISABLED, {Text, 2, 0, 110}, "",
     ReadSlabOnly_Memb<B::ReadLoadingType>, WriteSlabOnly_Memb<B::WriteLoadingType>},
    {"IDS_TB_MEMB_Slab_Load_Angle", Real, nullptr, TBC_DISABLED | TBC_CHECK_DOUBLE, {Real, 2, 2, 60}, "",
     ReadSlabOnly_Memb<T::ReadReal<&T_MEMB_D::dLoadAngle>>, WriteSlabOnly_Memb<T::WriteReal<&T_MEMB_D::dLoadAngle>>},
};
// The enum must also keep the order of the list, because the style code picks cells by these ids.
static_assert(std::size(kColumns_Memb) == CTBMemb::ID_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBMemb, s_reg_Memb, T::PrefInfoOf<kColumns_Memb>, T::DefaultTexts(kColumns_Memb));

CTBMemb::CTBMemb() : CTBMembTableBase(MakeSetup(&s_reg_Memb, kColumns_Memb)) {}
CTBMemb::~CTBMemb() = default;

// Ignores case and returns 0 when no type has the name.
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

// The stored type decides, not the edited row: a wall yields property, material and flags, a slab
// also beta and slab settings, a brace also beta.
unsigned CTBMemb::GetEditableFields(const T_MEMB_D& stored) const {
  unsigned f = EF_PROP | EF_MATL | EF_FLAGS;
  if (stored.nType != MT_WALL) f |= EF_BETA;
  if (stored.nType == MT_SLAB) f |= EF_SLAB;
  return f;
}

// The caches are dropped before the base class fills the table, so that cells composed during the
// fill cannot use old lists or names.
void CTBMemb::MakeItemEx(UINT* pKeys, int nCount, int nFlag) {
  m_bListValid[0] = m_bListValid[1] = FALSE;
  m_typeNames.clear();
  CTBMembTableBase::MakeItemEx(pKeys, nCount, nFlag);
}

// Slot 0 holds the section list and slot 1 the thickness list. The result points into this object
// and its content changes at the next rebuild; it is null when there is nothing to list.
const CGXStyle* CTBMemb::PropAttributes(BOOL bThik) {
  const int i = bThik ? 1 : 0;
  CGXStyle& attr = m_propAttr[i];
  if (!m_bListValid[i]) {
    CString list;
    CTBColumnServices::KeyNameListText(GetDB(), bThik ? CClassThik::m_nClassID : CClassSect::m_nClassID, list);
    attr.Free();
    if (!list.IsEmpty())
      CTBColumnServices::ListAttributes(attr, std::make_shared<const CString>(std::move(list)), "0", "1", "1", "0");
    // Set for an empty list as well, so that an empty database is not queried again for each cell.
    m_bListValid[i] = TRUE;
  }
  return attr.IsEmpty() ? nullptr : &attr;
}

// Does the work of GetTypeFromName on cached names, since it runs each time a type-dependent cell
// is composed.
int CTBMemb::TypeOfText(std::string_view text) {
  if (m_typeNames.empty())
    for (int code : CClassMemb::TypeCodes()) m_typeNames.emplace_back(CClassMemb::GetMembTypeName(code).str(), code);
  // The lengths are compared first because strncasecmp looks only at the given number of
  // characters: a text that merely begins a longer name would otherwise match.
  for (const auto& [name, code] : m_typeNames)
    if (name.size() == text.size() && strncasecmp(name.data(), text.data(), text.size()) == 0) return code;
  return 0;
}

// The base class composes the style first; only the property, beta, flag and slab cells are then
// adjusted by member type.
BOOL CTBMemb::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) {
  BOOL bFound = CTBMembTableBase::GetStyleRowCol(nRow, nCol, style, mt, nType);
  int nColID;
  if (!GetRecordCellColumnID(nRow, nCol, nType, nColID)) return bFound;
  BOOL bEnabled;
  switch (nColID) {
    case ID_PROP:
    case ID_CONSIDER_BENDING:
    case ID_TENSION_ONLY:
    case ID_DIVIDE_FRAME:
    case ID_SLAB_TYPE:
    case ID_LOADING_TYPE:
    case ID_LOAD_ANGLE:
    case ID_BETA:
      break;
    default:
      return bFound;
  }
  // The type is taken from the row's own cell, so the adjustment follows what the row shows. A
  // missing value counts as type 0, which disables the flag and slab cells but leaves beta
  // enabled.
  const CGXCellValue* pType = PeekValueRowCol(nRow, GridCol(ID_TYPE));
  const int nMembType = pType ? TypeOfText(pType->View()) : 0;
  // A plain copy would wipe what the base class has composed; override changes only the attributes
  // set here.
  if (mt == gxCopy) mt = gxOverride;
  switch (nColID) {
    case ID_PROP:
      if (const CGXStyle* pAttr = PropAttributes(HasThickness_Memb(nMembType))) {
        style.ChangeStyle(*pAttr, mt);
        return TRUE;
      }
      return bFound;
    case ID_BETA:
      bEnabled = nMembType != MT_WALL;
      break;
    case ID_SLAB_TYPE:
    case ID_LOADING_TYPE:
    case ID_LOAD_ANGLE:
      bEnabled = nMembType == MT_SLAB;
      break;
    // The three flags are left, and they are enabled for braces only.
    default:
      bEnabled = nMembType == MT_BRACE;
      break;
  }
  style.ChangeStyle(CGXStyle().SetEnabled(bEnabled), mt);
  return TRUE;
}

BOOL CTBMemb::HasCellTextStyles(ROWCOL nCol) {
  int nColID;
  return GetColumnIDFor(nCol, nColID) && nColID == ID_PROP;
}

// Must choose the same list as the property case in GetStyleRowCol, or a cell's text would be
// composed with a different list from its drop-down. Other columns get a null overlay.
BOOL CTBMemb::GetCellTextOverlay(ROWCOL nRow, ROWCOL nCol, const CGXStyle*& pOverlay) {
  pOverlay = nullptr;
  int nColID;
  if (!GetRecordCellColumnID(nRow, nCol, 0, nColID) || nColID != ID_PROP) return TRUE;
  const CGXCellValue* pType = PeekValueRowCol(nRow, GridCol(ID_TYPE));
  pOverlay = PropAttributes(HasThickness_Memb(pType ? TypeOfText(pType->View()) : 0));
  return TRUE;
}

// Row 0 and column 0 are the grid's headers and hold no flags.
void CTBMemb::UpdateRowCells(ROWCOL nRow, ROWCOL nCol) {
  if (nRow == 0 || nCol == 0) return;
  ClearPartnerFlag(nRow, nCol, ID_CONSIDER_BENDING, ID_TENSION_ONLY);
}

BOOL CTBMemb::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  // A wall has no beta: its empty beta cell is not missing.
  const int iType = ID_TYPE < colMap.GetSize() ? colMap[ID_TYPE] : -1;
  // An index of -1 means the column is not among the given texts; the bounds are checked again
  // below because a row may be shorter than the map.
  const int iBeta = ID_BETA < colMap.GetSize() ? colMap[ID_BETA] : -1;
  if (iType >= 0 && iType < texts.GetSize() && iBeta >= 0 && iBeta < texts.GetSize() &&
      GetTypeFromName(texts[iType]) == MT_WALL && texts[iBeta].IsEmpty()) {
    // The zero goes into a copy, so the caller's texts stay as they were. It only satisfies the
    // check for required cells: ReadBeta_Memb ignores beta for a wall.
    CStringArray copy;
    copy.Copy(texts);
    copy.SetAt(iBeta, "0");
    return CTBMembTableBase::ValidateRowTexts(copy, colMap);
  }
  return CTBMembTableBase::ValidateRowTexts(texts, colMap);
}

// Material choices are set again at once, while property lists are only marked stale. A buffer
// with section changes alone drops slot 0 and keeps the thickness list.
void CTBMemb::OnBufferArrived(CViewBuff* pBuff) {
  CTBMembTableBase::OnBufferArrived(pBuff);
  auto any = [pBuff](int nClassID) { return CViewBuffDecoder::HasClass(pBuff, nClassID); };
  if (any(CClassMatl::m_nClassID)) SetMatlColumn(GridCol(ID_MATL));
  const bool bSect = any(CClassSect::m_nClassID), bThik = any(CClassThik::m_nClassID);
  // The property cells show the new lists when next composed.
  if (bSect) m_bListValid[0] = FALSE;
  if (bThik) m_bListValid[1] = FALSE;
}
