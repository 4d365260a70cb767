/*
 * Shows and edits the concrete, steel or shear part of a wall hinge, with one template serving all
 * three for both pushover and time history. The Part argument selects the columns, and InputOf,
 * LimitsOf and ValuesOf translate it into fields of T_PHGT_WALL, so WriteRow and ReadRow need no
 * code of their own for each part. ComputeAutomatic replaces the values of a part in Auto mode
 * with those derived from the wall. Before a row is accepted, OnValidateRecord refuses empty cells
 * and malformed whole numbers. The templates are instantiated at the end, so other units can use
 * only those combinations.
 */
#include "tables/model/hinges/CTBWallHingeTable.h"

#include <cstdlib>

#include "CClassPMemb.h"
#include "DBWallHinge.h"
#include "framework/CTBColumnServices.h"

namespace {

using W_WallHingeTable = CTBWallHingeCore;

constexpr STBPrefItem kText_WallHingeTable(int w) { return STBPrefItem(3, 2, 0, w); }
constexpr STBPrefItem kLimit_WallHingeTable() { return STBPrefItem(2, 2, 3, 55); }
constexpr STBPrefItem kValue_WallHingeTable(int w) { return STBPrefItem(2, 1, 2, w); }

// The three column tables share these 20 leading columns, so an id below ID_VALUE means the same
// in each of them and the values begin at data column 20.
#define TB_WALL_LEADING_COLUMNS                                                                                  \
  {"IDS_TB_PHGE_PROP_ElemNo", 1, STBPrefItem(1, 2, 0, 55)}, {"Keymap", 1, STBPrefItem(1, 2, 0, 80)},             \
      {"IDS_TB_Story", 3, kText_WallHingeTable(55)}, {"IDS_TB_NL_WALL_TYPE", 3, kText_WallHingeTable(90)},                                     \
      {"IDS_TB_PHGE_PROP_PropName", 3, kText_WallHingeTable(70)}, {"IDS_TB_PHGE_PROP_MaterialType", 3, kText_WallHingeTable(70)},              \
      {"IDS_TB_NL_HYSTERESIS", 3, kText_WallHingeTable(95)}, {"IDS_TB_NL_INPUT_TYPE", 3, kText_WallHingeTable(55)},                            \
      {"IDS_TB_NL_VER_CELL", 1, STBPrefItem(1, 2, 0, 85)}, {"IDS_TB_NL_HOR_CELL", 1, STBPrefItem(1, 2, 0, 85)},  \
      {"CL1(+)", 2, kLimit_WallHingeTable()}, {"CL2(+)", 2, kLimit_WallHingeTable()}, {"CL3(+)", 2, kLimit_WallHingeTable()}, {"CL4(+)", 2, kLimit_WallHingeTable()},        \
      {"CL5(+)", 2, kLimit_WallHingeTable()}, {"CL1(-)", 2, kLimit_WallHingeTable()}, {"CL2(-)", 2, kLimit_WallHingeTable()}, {"CL3(-)", 2, kLimit_WallHingeTable()},        \
      {"CL4(-)", 2, kLimit_WallHingeTable()}, {"CL5(-)", 2, kLimit_WallHingeTable()}

const W_WallHingeTable::Column kConcColumns_WallHingeTable[] = {
    TB_WALL_LEADING_COLUMNS,
    {"fck", 2, kValue_WallHingeTable(75), DBU_STRESS},
    {"IDS_TB_NL_PEAK_STRAIN", 2, kValue_WallHingeTable(75)},
    {"ftk", 2, kValue_WallHingeTable(75), DBU_STRESS},
    {"IDS_TB_NL_PEAK_STRAIN2", 2, kValue_WallHingeTable(75)},
};
const W_WallHingeTable::Column kSteelColumns_WallHingeTable[] = {
    TB_WALL_LEADING_COLUMNS,
    {"IDS_TB_NL_WALL_VER_FY", 2, kValue_WallHingeTable(80), DBU_STRESS},
    {"IDS_TB_NL_WALL_VER_E", 2, kValue_WallHingeTable(80), DBU_STRESS},
    {"IDS_TB_NL_WALL_VER_A", 2, kValue_WallHingeTable(80), DBU_AREA},
    {"IDS_TB_NL_WALL_HOR_FY", 2, kValue_WallHingeTable(80), DBU_STRESS},
    {"IDS_TB_NL_WALL_HOR_E", 2, kValue_WallHingeTable(80), DBU_STRESS},
    {"IDS_TB_NL_WALL_HOR_A", 2, kValue_WallHingeTable(80), DBU_AREA},
};
const W_WallHingeTable::Column kShearColumns_WallHingeTable[] = {
    TB_WALL_LEADING_COLUMNS,
    {"IDS_TB_NL_WALL_TAU1", 2, kValue_WallHingeTable(70), DBU_STRESS},
    {"IDS_TB_NL_WALL_GAMMA1", 2, kValue_WallHingeTable(70)},
    {"G1", 2, kValue_WallHingeTable(70), DBU_STRESS},
    {"IDS_TB_NL_WALL_TAU2", 2, kValue_WallHingeTable(70), DBU_STRESS},
    {"IDS_TB_NL_WALL_GAMMA2", 2, kValue_WallHingeTable(70)},
    {"G2", 2, kValue_WallHingeTable(70), DBU_STRESS},
};
#undef TB_WALL_LEADING_COLUMNS

// Indexed by the Part argument, so the order must be concrete, steel, shear.
const char* const kMaterialKeys_WallHingeTable[] = {"IDS_TB_NL_WALL_CONC", "IDS_TB_NL_WALL_STL", "IDS_TB_NL_WALL_SHR"};

// The value cells follow the row's input mode (and, in the shear table,
// whether its second branch applies: "-" in tau2).
enum { T_INPUT_WallHingeTable, T_TAU2_WallHingeTable, T_COUNT_WallHingeTable };
// The rule gets these two texts in enum order. Only the shear rule reads the tau2 text.
const int kControls_WallHingeTable[T_COUNT_WallHingeTable] = {W_WallHingeTable::ID_INPUT, W_WallHingeTable::ID_TAU2};

template <class A, int Part>
void WallRule_WallHingeTable(const CString* t, TBCellState* st) {
  using S = TBCellState;
  // Anything but the Auto text counts as user input, an empty cell included.
  const BOOL bUser = t[T_INPUT_WallHingeTable] != CMsgDll::LoadStr(A::kAuto);
  const int n = Part == TB_WALL_CONC ? 4 : 6;
  // st[0] is the first value column. All cells start as read-only and the tests below only open or
  // disable some of them, so shear values can't be edited in either mode.
  for (int k = 0; k < n; ++k) st[k] = S::ReadOnly;
  if (Part == TB_WALL_CONC && bUser)
    for (int k = 0; k < 4; ++k) st[k] = S::Edit;
  // User input opens only the three values of the vertical bars. Those of the horizontal bars stay
  // read-only.
  if (Part == TB_WALL_STL && bUser)
    for (int k = 0; k < 3; ++k) st[k] = S::Edit;
  // WriteRow puts "-" in the second branch when it does not apply, and this test relies on exactly
  // that text.
  if (Part == TB_WALL_SHR && t[T_TAU2_WallHingeTable] == "-")
    for (int k = 3; k < 6; ++k) st[k] = S::Disabled;
}

// Each pair of source and part gets its own constant, because the rule it points to is a separate
// instance. The range must hold as many columns as the rule sets: four up to ID_EPS2 for concrete,
// six up to ID_G2 for steel and shear.
template <class A, int Part>
const STBDependentStates kStates_WallHingeTable{
    kControls_WallHingeTable, W_WallHingeTable::ID_VALUE,
    Part == TB_WALL_CONC ? (int)W_WallHingeTable::ID_EPS2 : (int)W_WallHingeTable::ID_G2,
    &WallRule_WallHingeTable<A, Part>};

const int kWallElemTypes_WallHingeTable[] = {PHGT_MEMB_WALL};

}  // namespace

// ---- The columns and the wall block -----------------------------------------------------------

std::span<const W_WallHingeTable::Column> CTBWallHingeCore::Columns(int nPart) {
  switch (nPart) {
    case TB_WALL_CONC: return kConcColumns_WallHingeTable;
    case TB_WALL_STL: return kSteelColumns_WallHingeTable;
    default: return kShearColumns_WallHingeTable;
  }
}

CString CTBWallHingeCore::TitleOf(const char* psz) {
  // rfind from position 0 is a test for the prefix only. "fck" is therefore shown as it stands,
  // while a title beginning with "IDS_" is looked up as a message key.
  return std::string_view(psz).rfind("IDS_", 0) == 0 ? CMsgDll::LoadStr(psz) : CString(psz);
}

// Several type codes share one text, so 202 and 211 read alike. A code that is not listed shows
// "-".
CString CTBWallHingeCore::WallTypeText(int nType) {
  switch (nType) {
    case 209: return CMsgDll::LoadStr("IDS_TB_NL_WALL_WC");
    case 202:
    case 210:
    case 211:
    case 212: return CMsgDll::LoadStr("IDS_TB_NL_WALL_WB");
    case 204: return CMsgDll::LoadStr("IDS_TB_NL_WALL_WT");
    default: return "-";
  }
}

// Returns a reference into w, so the same function serves WriteRow for reading and ReadRow for
// storing.
int& CTBWallHingeCore::InputOf(T_PHGT_WALL& w, int nPart) {
  return nPart == TB_WALL_CONC ? w.conc.nInput : nPart == TB_WALL_STL ? w.stl.nInput : w.shr.nInput;
}

double* CTBWallHingeCore::LimitsOf(T_PHGT_WALL& w, int nPart) {
  return nPart == TB_WALL_CONC ? w.conc.dCL : nPart == TB_WALL_STL ? w.stl.dCL : w.shr.dCL;
}

// Fills p with pointers into w, in the order of the part's columns from ID_VALUE on: p[k] is the
// field shown in column ID_VALUE + k. The return value is the number of pointers set. For concrete
// p[4] and p[5] stay unset, so callers must stop at that number, and w must outlive the pointers.
int CTBWallHingeCore::ValuesOf(T_PHGT_WALL& w, int nPart, double* p[6]) {
  if (nPart == TB_WALL_CONC) {
    T_PHGT_WALL_CONC& c = w.conc;
    p[0] = &c.dFck, p[1] = &c.dEps0, p[2] = &c.dFtk, p[3] = &c.dEps2;
    return 4;
  }
  if (nPart == TB_WALL_STL) {
    T_PHGT_WALL_STL& s = w.stl;
    p[0] = &s.dFyV, p[1] = &s.dEV, p[2] = &s.dAV, p[3] = &s.dFyH, p[4] = &s.dEH, p[5] = &s.dAH;
    return 6;
  }
  T_PHGT_WALL_SHR& s = w.shr;
  p[0] = &s.dTau1, p[1] = &s.dGamma1, p[2] = &s.dG1, p[3] = &s.dTau2, p[4] = &s.dGamma2, p[5] = &s.dG2;
  return 6;
}

// ---- The table ------------------------------------------------------------------------------------

template <class A, int Part>
const CTBHingePropTableCore::Desc& CTBWallHingeTable<A, Part>::DescOf(CTBTableRegistration* pReg) {
  // Built once for each instance of the template, on the first construction. The registration
  // passed then is kept, and later calls do not change it.
  static const CTBHingePropTableCore::Desc d = [pReg] {
    CTBHingePropTableCore::Desc r;
    r.pReg = pReg;
    r.elemTypes = kWallElemTypes_WallHingeTable;
    r.nWall = 1;
    r.nFrozen = 6;
    r.bDynamic = A::bDynamic;
    r.nFixedComponent = Part;
    r.nFlagCol = 2;
    r.pStates = &kStates_WallHingeTable<A, Part>;
    return r;
  }();
  return d;
}

template <class A, int Part>
CTBWallHingeTable<A, Part>::CTBWallHingeTable(CTBTableRegistration* pReg) : Base(DescOf(pReg)) {
  for (const Column& col : Columns(Part)) this->AddColInfo(TitleOf(col.pszTitle), col.nKind, col.nUnit);
  this->AddKeyColID(ID_KEYMAP);
  // The concrete row picks its text by the record's curve code, so its list has two entries of its
  // own. Steel and shear have one fixed curve each and index the other list by Part, so steel
  // shows entry 1 and shear entry 2.
  if (Part == TB_WALL_CONC) {
    m_curves.Add(CMsgDll::LoadStr("IDS_TB_NL_WALL_CURVE1_1"));
    m_curves.Add(CMsgDll::LoadStr("IDS_TB_NL_WALL_CURVE1"));
  } else {
    for (const char* k : {"IDS_TB_NL_WALL_CURVE1", "IDS_TB_NL_WALL_CURVE2", "IDS_TB_NL_WALL_CURVE3"})
      m_curves.Add(CMsgDll::LoadStr(k));
  }
  m_strAuto = CMsgDll::LoadStr(A::kAuto);
  m_strUser = CMsgDll::LoadStr(A::kUser);
}

template <class A, int Part>
void CTBWallHingeTable<A, Part>::PrefItems(CArray<STBPrefItem>* pItems) {
  for (const Column& col : Columns(Part)) pItems->Add(col.pref);
}

// Grid columns are data column + 1 until the value columns move in front
// of the limits at the end.
template <class A, int Part>
void CTBWallHingeTable<A, Part>::OnInitColumns() {
  auto style = [&](ROWCOL a, ROWCOL b, const CGXStyle& st) {
    this->SetStyleRange(CGXRange().SetCols(a, b), st, gxOverride, 0, GX_NOREDRAW);
  };
  const ROWCOL n = this->GetColCount();
  const CGXStyle centred = CGXStyle().SetHorizontalAlignment(DT_CENTER).SetVerticalAlignment(DT_VCENTER);
  CGXStyle standard;
  standard.SetVerticalAlignment(DT_BOTTOM).SetWrapText(FALSE);
  this->ChangeStandardStyle(standard, gxOverride, GX_NOREDRAW);
  this->ChangeColHeaderStyle(CGXStyle().SetWrapText(TRUE), gxOverride, GX_NOREDRAW);
  // The base style for all columns comes first, and the narrower calls below override it.
  style(1, n, CGXStyle().SetHorizontalAlignment(DT_RIGHT).SetValueType(GX_VT_NUMERIC));
  style(1, 2, CGXStyle().SetPlaces(0));
  style(1, 1, centred);
  style(1, 6, CGXStyle().SetEnabled(FALSE));
  this->SetStorColumn(3);
  style(3, 3, CGXStyle(centred).SetEnabled(FALSE));
  style(4, 7, CGXStyle().SetHorizontalAlignment(DT_LEFT).SetValueType(GX_VT_STRING));
  style(7, 7, CGXStyle().SetReadOnly(TRUE));
  CTBColumnServices::ApplyList(*this, 0, 8, m_strAuto + "\n" + m_strUser + "\n", "0", "0", "1", nullptr, TRUE);
  style(8, 8, CGXStyle().SetHorizontalAlignment(DT_LEFT).SetValueType(GX_VT_STRING));
  style(9, 10, CGXStyle(centred).SetPlaces(0));
  style(11, 20, CGXStyle().SetFormat(GX_FMT_FIXED).SetPlaces(3).SetHorizontalAlignment(DT_RIGHT).SetValueType(
                    GX_VT_NUMERIC));
  // ftk and its strain are only hidden. ReadRow still reads all four concrete values from the row.
  if (Part == TB_WALL_CONC) this->HideColsByIntend(23, 24);
  CGXStyle values =
      CGXStyle().SetFormat(GX_FMT_SCIENTIFIC).SetPlaces(3).SetHorizontalAlignment(DT_RIGHT).SetValueType(GX_VT_NUMERIC);
  if (Part == TB_WALL_SHR) values.SetReadOnly(TRUE);
  style(21, n, values);
  // For concrete, columns 21 to 24 become 11 to 14 and the ten limits move to 15 to 24. It must be
  // the last step, since the calls above use the original numbers.
  this->MoveCols(21, n, 11);
}

// An Auto part of a readable assignment gets the wall's values; the
// concrete values the shear part starts from are the concrete part's as the
// concrete table shows them.
template <class A, int Part>
void CTBWallHingeTable<A, Part>::ComputeAutomatic(UINT nKey, PropRec& prop) {
  // An input mode other than 0 means the user entered the values, and they must not be replaced.
  if (!nKey || InputOf(prop.wall, Part) != 0) return;
  typename Base::Assign* pAssign = Base::Assigns();
  if (!pAssign) return;
  // Only the table's own part changes.
  T_PHGT_WALL wall = prop.wall;
  // The calculation works on a copy, so prop stays as it was when it fails.
  if (!DBWallHingeAutomatic(pAssign->GetAssignedPMembK(nKey), wall)) return;
  // The part is copied as a whole, with its input mode and limits as well as its values.
  if (Part == TB_WALL_CONC) prop.wall.conc = wall.conc;
  if (Part == TB_WALL_STL) prop.wall.stl = wall.stl;
  if (Part == TB_WALL_SHR) prop.wall.shr = wall.shr;
}

template <class A, int Part>
void CTBWallHingeTable<A, Part>::WriteRow(ROWCOL nRow, UINT nKey, const AssignRec& assign, const PropRec& prop,
                                          const RowSlot&) {
  CDataBase* pDB = this->GetDB();
  const CClassPrel* pPrel = pDB ? pDB->Get<CClassPrel>() : nullptr;
  CDataBase* pPost = CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetMDBCtrl()->GetDBPost() : nullptr;
  const CClassPMemb* pPMemb = pPost ? pPost->Get<CClassPMemb>() : nullptr;
  // An assignment without parts names no wall: member 0 and no texts.
  const BOOL bParts = assign.aPrelK.GetSize() > 0;
  const UINT nPMemb = bParts && pPrel ? pPrel->GetPMembKOfPrel(assign.aPrelK[0]) : 0;
  // The accessors take a record they can change, so a local copy is needed to read from the const
  // one.
  T_PHGT_WALL w = prop.wall;

  CGXRowValues row;
  row.Reset(this->GetColCount());
  this->PutInt(row, ID_ELEM_NO, (int)nPMemb);
  this->PutInt(row, ID_KEYMAP, (int)nKey);
  if (bParts) {
    T_PMEMB_D pm;
    // A member that can't be read leaves a default record, so the story and type below don't come
    // from unset memory.
    if (!pPMemb || !pPMemb->Get(nPMemb, pm)) pm.Initialize();
    this->PutText(row, ID_STORY, this->GetStorName(pm.nStorK));
    this->PutText(row, ID_WALL_TYPE, WallTypeText(pm.nType));
  }
  this->PutText(row, ID_PROP_NAME, prop.strName);
  this->PutText(row, ID_MATERIAL, CMsgDll::LoadStr(kMaterialKeys_WallHingeTable[Part]));
  this->PutText(row, ID_HYSTERESIS, Part == TB_WALL_CONC ? CTBHingePropTableCore::GetChoiceText(m_curves, w.nConcCurve)
                                                         : m_curves[Part]);
  this->PutText(row, ID_INPUT, InputOf(w, Part) == 0 ? m_strAuto : m_strUser);
  this->PutInt(row, ID_VER_CELL, w.nVerCell);
  this->PutInt(row, ID_HOR_CELL, w.nHorCell);
  const double* cl = LimitsOf(w, Part);
  for (int k = 0; k < 10; ++k) this->PutNumber(row, ID_CL + k, cl[k]);
  double* v[6];
  const int nValues = ValuesOf(w, Part, v);
  for (int k = 0; k < nValues; ++k) this->PutNumber(row, ID_VALUE + k, *v[k]);
  // These texts must follow the loop above, which has put numbers in the same three cells.
  // WallRule_WallHingeTable disables the cells when it finds the "-".
  if (Part == TB_WALL_SHR && !w.shr.nSecond)
    for (int id : {ID_TAU2, ID_GAMMA2, ID_G2}) this->PutText(row, id, "-");
  this->StoreRowValues(nRow, row);
}

// The part's input mode, values and limits and the cell counts, read over
// the stored hinge type; a text that is no number ("-") reads as 0.
template <class A, int Part>
BOOL CTBWallHingeTable<A, Part>::ReadRow(ROWCOL nRow, const PropRec&, PropRec& rec) {
  T_PHGT_WALL& w = rec.wall;
  double* v[6];
  const int nValues = ValuesOf(w, Part, v);
  double* cl = LimitsOf(w, Part);
  // The loop runs over data ids, so the moved grid columns don't matter. Column 10 goes to cl[0],
  // column 19 to cl[9] and column 20 to the first value. Columns before the input mode are display
  // only.
  for (int id = ID_INPUT; id < ID_VALUE + nValues; ++id) {
    CString s = this->RowText(nRow, id);
    CTBBrowserWnd::ConvertFormulaToValue(s);
    if (id == ID_INPUT) InputOf(w, Part) = s == m_strAuto ? 0 : 1;
    else if (id == ID_VER_CELL) w.nVerCell = (int)std::atol(s);
    else if (id == ID_HOR_CELL) w.nHorCell = (int)std::atol(s);
    else if (id < ID_VALUE) cl[id - ID_CL] = std::atof(s);
    else *v[id - ID_VALUE] = std::atof(s);
  }
  return TRUE;
}

// ---- Validation -------------------------------------------------------------------------------------

template <class A, int Part>
BOOL CTBWallHingeTable<A, Part>::ValidateCellText(const CString& strText, int nColID) {
  if (nColID < 0 || nColID >= this->GetColInfoCount()) return FALSE;
  // Only the member number is checked as a whole number, and in the concrete table also the key
  // column if the source asks for it. Other texts pass here, even if they are no numbers.
  const BOOL bWhole = nColID == ID_ELEM_NO || (Part == TB_WALL_CONC && nColID == ID_KEYMAP && A::nKeymapChecked);
  if (!bWhole) return TRUE;
  int nErr = 0;
  return CTBBrowserWnd::IsValidLongNumber(strText, nErr) ? TRUE : this->InvalidLongNumber(nErr);
}

template <class A, int Part>
BOOL CTBWallHingeTable<A, Part>::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  CString strMsg;
  const CString strMissing = CMsgDll::LoadStr("IDS_TB_HECB__has_not_been_entered_");
  const std::span<const Column> cols = Columns(Part);
  for (int id = 0; id < (int)cols.size() && id < colMap.GetSize(); ++id) {
    // Texts are by grid column (0 the row header); a column the texts do
    // not hold (map entry 0 or beyond them) is not read.
    const int nPos = colMap[id];
    // The texts are in grid order while the loop runs in column id order, so each text is found
    // through the map.
    if (nPos < 1 || nPos >= texts.GetSize()) continue;
    const CString& text = texts[nPos];
    if (text.IsEmpty()) {
      if (!strMsg.IsEmpty()) strMsg += "\n";
      // Missing entries are gathered, one line for each column, so the user sees them in a single
      // warning.
      strMsg += TitleOf(cols[(size_t)id].pszTitle) + ": " + strMissing;
    } else if (!ValidateCellText(text, id)) {
      // A malformed number ends the check at once, and the missing entries found so far are not
      // reported.
      return FALSE;
    }
  }
  if (strMsg.IsEmpty()) return TRUE;
  this->SetWarningText(strMsg);
  return FALSE;
}

// Every value of the row is saved, so an emptied cell (the input mode as
// much as a number) is a value that has not been entered.
template <class A, int Part>
BOOL CTBWallHingeTable<A, Part>::OnValidateRecord(ROWCOL nRow) {
  CStringArray texts;
  CArray<int> colMap;
  this->GetRowTexts(nRow, texts, FALSE);
  this->GetColumnMap(colMap);
  // The row's own texts are checked first, and the base check runs only when they pass.
  if (!ValidateRowTexts(texts, colMap)) return FALSE;
  return Base::OnValidateRecord(nRow);
}

// The member definitions exist only in this unit, so each combination in use must be instantiated
// here. A new source or part needs its own lines, or its table will not link.
template class CTBWallHingeTable<TBWallPushover, TB_WALL_CONC>;
template class CTBWallHingeTable<TBWallPushover, TB_WALL_STL>;
template class CTBWallHingeTable<TBWallPushover, TB_WALL_SHR>;
template class CTBWallHingeTable<TBWallTimeHistory, TB_WALL_CONC>;
template class CTBWallHingeTable<TBWallTimeHistory, TB_WALL_STL>;
template class CTBWallHingeTable<TBWallTimeHistory, TB_WALL_SHR>;
