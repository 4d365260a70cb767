#include "tables/model/properties/CTBSect.h"

#include <cstdint>

#include "ICmdDialog.h"
#include "tables/TBTableList.h"
#include "tables/model/properties/CBitmapBtnEdit.h"

IMPLEMENT_DYNCREATE(CTBSect, CTBCommonWnd)

namespace {

using T_Sect = CTBSect::TableBase;

void ReadName_Sect(T_Sect&, const CString& s, UINT&, T_SECT_D& r) { r.strName = s; }
void WriteName_Sect(T_Sect&, UINT, const T_SECT_D& r, std::string& out) { out = r.strName.str(); }

// The Type cell's text by a code of the section: its category, with a
// database shape (category 1 with a library name) apart; another category
// has no text. The texts are looked up once per fill, not once per row.
constexpr int kTypeDbShape_Sect = 6;
constexpr STBChoice kTypeTexts_Sect[] = {{1, "IDS_TB_SECT_USER"}, {kTypeDbShape_Sect, "IDS_TB_SECT_DB"},
                                         {2, "IDS_TB_SECT_SRC"},  {3, "IDS_TB_SECT_Value"},
                                         {4, "IDS_TB_SECT_Comb"}, {5, "IDS_TB_SECT_Taper"}};
constexpr STBChoiceList kTypeList_Sect{kTypeTexts_Sect};
int TypeCode_Sect(const T_SECT_D& r) {
  if (r.nCategory == 1 && !r.part1.base1.strDBName.IsEmpty()) return kTypeDbShape_Sect;
  return r.nCategory >= 1 && r.nCategory <= 5 ? r.nCategory : 0;
}
void WriteType_Sect(T_Sect& t, UINT, const T_SECT_D& r, std::string& out) {
  out = t.ChoiceText(kTypeList_Sect, TypeCode_Sect(r));
}

void WriteDesc_Sect(T_Sect&, UINT, const T_SECT_D& r, std::string& out) { CSectUtil::AutoFillSectName(r, out); }

// The properties a row shows: the record's own blocks (computed when the
// section was stored, the user's for a value section); zeros for a section
// of no known type.
bool HasProperties_Sect(const T_SECT_D& r) {
  const int type = CSectUtil::GetSectTypeNo(r.nCategory, r.nMatlKind);
  return type >= 1 && type <= 6;
}
template <double T_SECT_STIFFNESS::*M>
void WriteStiff_Sect(T_Sect&, UINT, const T_SECT_D& r, std::string& out) {
  TBCellText::Real(out, HasProperties_Sect(r) ? CSectUtil::GetProperStiffPosition(r, 0)->*M : 0.0);
}
template <double T_SECT_DESIGN::*M>
void WriteDesign_Sect(T_Sect&, UINT, const T_SECT_D& r, std::string& out) {
  TBCellText::Real(out, HasProperties_Sect(r) ? CSectUtil::GetProperDesignPosition(r, 0)->*M : 0.0);
}
void WritePeriOut_Sect(T_Sect&, UINT, const T_SECT_D& r, std::string& out) {
  TBCellText::Real(out, HasProperties_Sect(r) ? *CSectUtil::GetStandForPeriOut(r, 0) : 0.0);
}
void WritePeriIn_Sect(T_Sect&, UINT, const T_SECT_D& r, std::string& out) {
  TBCellText::Real(out, HasProperties_Sect(r) ? *CSectUtil::GetStandForPeriIn(r, 0) : 0.0);
}

using enum TBKind;
// Every column after the ID must have a text in a pasted row; only the ID
// and the name are read back.
constexpr unsigned kShown_Sect = TBC_REQUIRED | TBC_READONLY;
constexpr STBColPref kProp_Sect{Real, 1, 6, 95};
#define SECT_STIFF(key, field, i)                                                \
  {                                                                              \
    key, Real, &T_SECT_STIFFNESS::unit[i], kShown_Sect, kProp_Sect, "", nullptr, \
        WriteStiff_Sect<&T_SECT_STIFFNESS::field>                                \
  }
#define SECT_DESIGN(key, field, i) \
  {key, Real, &T_SECT_DESIGN::unit[i], kShown_Sect, kProp_Sect, "", nullptr, WriteDesign_Sect<&T_SECT_DESIGN::field>}

constexpr int kLengthUnit_Sect = DBU_LENGTH;
constexpr T_Sect::Column kColumns_Sect[] = {
    {"IDS_TB_SECT_ID", Int, nullptr, TBC_DISABLED, {Int, 2, 0, 45}, "", T_Sect::ReadKey, T_Sect::WriteKey},
    {"IDS_TB_SECT_Name", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 90}, "", ReadName_Sect, WriteName_Sect},
    {"IDS_TB_SECT_Type", Text, nullptr, kShown_Sect | TBC_LEFT, {Text, 2, 0, 90}, "", nullptr, WriteType_Sect},
    {"IDS_TB_SECT_Shape", Text, nullptr, kShown_Sect | TBC_LEFT, {Text, 2, 0, 60}, "", nullptr, nullptr},
    {"IDS_TB_SECT_Description", Text, nullptr, kShown_Sect | TBC_LEFT, {Text, 2, 0, 160}, "", nullptr, WriteDesc_Sect},
    SECT_STIFF("IDS_TB_SECT_Area", dArea, 0),
    SECT_STIFF("IDS_TB_SECT_Asy", dAsy, 1),
    SECT_STIFF("IDS_TB_SECT_Asz", dAsz, 2),
    SECT_DESIGN("IDS_TB_SECT_ey", dEy, 0),
    SECT_DESIGN("IDS_TB_SECT_ez", dEz, 1),
    SECT_DESIGN("IDS_TB_SECT_Wey", dWey, 2),
    SECT_DESIGN("IDS_TB_SECT_Wez", dWez, 3),
    SECT_DESIGN("IDS_TB_SECT_Wpy", dWpy, 4),
    SECT_DESIGN("IDS_TB_SECT_Wpz", dWpz, 5),
    SECT_STIFF("IDS_TB_SECT_Ix", dIx, 3),
    SECT_STIFF("IDS_TB_SECT_Iy", dIy, 4),
    SECT_STIFF("IDS_TB_SECT_Iz", dIz, 5),
    SECT_DESIGN("IDS_TB_SECT_Cwp", dCwp, 8),
    SECT_DESIGN("IDS_TB_SECT_iy", dIy, 6),
    SECT_DESIGN("IDS_TB_SECT_iz", dIz, 7),
    SECT_DESIGN("IDS_TB_SECT_ip", dIp, 10),
    {"IDS_TB_SECT_Perimeter_Out", Real, &kLengthUnit_Sect, kShown_Sect, {Real, 1, 6, 120}, "", nullptr, WritePeriOut_Sect},
    {"IDS_TB_SECT_Perimeter_In", Real, &kLengthUnit_Sect, kShown_Sect, {Real, 1, 6, 120}, "", nullptr, WritePeriIn_Sect},
};
#undef SECT_STIFF
#undef SECT_DESIGN
static_assert(std::size(kColumns_Sect) == CTBSect::ID_COUNT);

constexpr STBSortDef kSort_Sect[] = {{CTBSect::ID_KEY, 0, 0}};

// The index-to-id maps of the shape lists.
constexpr UINT kRegularControls_Sect[] = {51, 49, 46, 50, 47, 48, 53, 54, 44, 45, 52, 55};
static_assert(std::size(kRegularControls_Sect) == CSectUtil::REG_COUNT);

}  // namespace

TB_TABLE_REGISTRATION(CTBSect, s_reg_Sect, CTBSect::PrefInfo, T_Sect::DefaultTexts(kColumns_Sect));

void CTBSect::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns_Sect, pItems); }

CTBSect::CTBSect()
    : TableBase(Setup{.pReg = &s_reg_Sect, .cols = kColumns_Sect, .sort = kSort_Sect, .nHeaderHeight = 36}) {}

CTBSect::~CTBSect() = default;

UINT CTBSect::RegularShapeControl(int i) {
  return i >= 0 && i < (int)std::size(kRegularControls_Sect) ? kRegularControls_Sect[i] : 1;
}
UINT CTBSect::SrcShapeControl(int i) { return i >= 0 && i < CSectUtil::SRC_COUNT ? 32 + (UINT)i : 1; }
UINT CTBSect::CombinedShapeControl(int i) { return i >= 0 && i < CSectUtil::COM_COUNT ? 2 + (UINT)i : 1; }

UINT CTBSect::ShapeControlOf(const T_SECT_D& rec) {
  const char* shape = rec.part1.strShape;
  switch (CSectUtil::GetSectTypeNo(rec.nCategory, rec.nMatlKind)) {
    case 3: return SrcShapeControl(CSectUtil::GetShapeIndexFromNameSrc(shape));
    case 6: return CombinedShapeControl(CSectUtil::GetShapeIndexFromNameCom(shape));
    case 1: case 2: case 4: case 5: return RegularShapeControl(CSectUtil::GetShapeIndexFromNameReg(shape));
    default: return 1;
  }
}

void CTBSect::RegisterShapeControls() {
  for (UINT id = CBitmapBtnEdit::kFirstID; id <= CBitmapBtnEdit::kLastID; ++id)
    RegisterControl((WORD)id, new CBitmapBtnEdit(this, id), FALSE, TRUE);
}

void CTBSect::OnInitColumns() {
  RegisterShapeControls();
  // The ID column stays in view when the grid scrolls sideways.
  SetFrozenCols(1, 1, GX_NOREDRAW);
}

void CTBSect::SetShapeCell(ROWCOL nRow, const T_SECT_D& rec) {
  ROWCOL col;
  if (!GetColumnNoFor(ID_SHAPE, col) || nRow < 1 || nRow > GetRowCount()) return;
  const UINT id = ShapeControlOf(rec);
  CGXStyle st;
  if (id == 1) st.SetHorizontalAlignment(DT_LEFT);
  else st.SetControl((WORD)id);
  // The column is read-only: its cells are styled by the store itself, which
  // the read-only lock does not stop, without a redraw and without touching
  // the caller's redraw lock.
  StoreStyleRowCol(nRow, col, &st, gxOverride, 0);
  if (id != 1) StoreValueRowCol(nRow, col, std::string_view(rec.part1.strShape.str()), GX_VT_STRING);
}

// Sections are made in the section editor; the table never adds one.
BOOL CTBSect::AddRecord(ROWCOL) {
  SetWarningText(CMsgDll::LoadStr("IDS_TB_SECT_ADD_REFUSED"));
  return FALSE;
}

BOOL CTBSect::AddRecords(CPtrArray&, CPtrArray&) {
  PastedChanges().clear();
  SetWarningText(CMsgDll::LoadStr("IDS_TB_SECT_ADD_REFUSED"));
  return FALSE;
}

BOOL CTBSect::PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) {
  std::vector<std::vector<CString>> lines;
  ParseTabText(text, lines);
  const ROWCOL top = std::max<ROWCOL>(1, rgTarget.top);
  if (!lines.empty() && top + (ROWCOL)lines.size() - 1 > GetRecordRowCount()) {
    AfxMessageBox(CMsgDll::LoadStr("IDS_TB_SECT_ADD_REFUSED"), MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  return TableBase::PasteTextFromBuffer(text, rgTarget);
}

// Any text is accepted: the only column read back besides the key is the
// name.
BOOL CTBSect::ValidateCellText(const CString&, int nColID) { return nColID >= 0 && nColID < ID_COUNT; }

// A row holds no values to convert: it is written again from the stored
// section, which the unit change has converted already.
BOOL CTBSect::ReconvertRowUnits(ROWCOL nRow, CStringArray& texts) {
  const UINT nKey = texts.GetSize() > 0 ? (UINT)std::atol(texts[0]) : 0;
  const T_SECT_D* p = Class() ? Class()->Find(nKey) : nullptr;
  if (!p) return FALSE;
  WriteRecordRow(nRow, nKey, *p);
  return TRUE;
}

// The section editor opens on a double-click on a section's row, also
// while the model is analysed and the table read-only; its changes come
// back through the update buffer.
BOOL CTBSect::OnLButtonDblClkRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) {
  ROWCOL keyCol;
  if (nRow >= 1 && nRow <= GetRecordRowCount() && nCol >= 1 && GetColumnNoFor(ID_KEY, keyCol) && Class()) {
    const UINT nKey = (UINT)std::atol(GetValueRowCol(nRow, keyCol));
    if (nKey && Class()->Exist(nKey)) {
      ICmdDialog::DoModal("CCMSectItemDlg", reinterpret_cast<void*>(static_cast<uintptr_t>(nKey)));
      return TRUE;
    }
  }
  return TableBase::OnLButtonDblClkRowCol(nRow, nCol, nFlags, pt);
}
