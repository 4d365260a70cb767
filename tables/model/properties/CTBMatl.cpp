#include "tables/model/properties/CTBMatl.h"

#include <cstdio>

#include "CMatlDB.h"
#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBMatl, CTBCommonWnd)

namespace {

using T_Matl = CTBMatl::TableBase;

// The type texts and their stored codes.
struct TypeName_Matl {
  const char* text;
  const char* code;
};
constexpr TypeName_Matl kTypes_Matl[] = {{"Steel", "S"}, {"RC", "C"}, {"SRC", "SRC"}, {"User Defined", "U"}};

CString NoneText_Matl() { return CMsgDll::LoadStr("IDS_TB_MATL_None"); }
// The concrete code a composite material starts with, in both groups.
CString StartCode_Matl() { return CMsgDll::LoadStr("IDS_TB_MATL_KCI03_RC"); }
CMatlDB* Library_Matl() { return CDBDoc::m_pDBDoc ? CDBDoc::m_pDBDoc->GetMatlDB() : nullptr; }

bool IsSRC_Matl(const T_MATL_D& rec) { return rec.strType == "SRC"; }
T_MATL_ALL& Group_Matl(T_MATL_D& rec, int g) { return g == 1 ? rec.all1 : rec.all2; }
const T_MATL_ALL& Group_Matl(const T_MATL_D& rec, int g) { return g == 1 ? rec.all1 : rec.all2; }
// The type whose codes a group offers: the record's own for the first,
// concrete for the second.
CString GroupType_Matl(const T_MATL_D& rec, int g) { return g == 1 ? rec.strType : CString("C"); }
// Whether a group's cells show anything: the second only for SRC.
bool Shown_Matl(const T_MATL_D& rec, int g) { return g == 1 || IsSRC_Matl(rec); }

// The library's four properties of a grade; FALSE when it has none.
BOOL LibraryValues_Matl(const CString& strCode, const CString& strGrade, BOOL bConcreteOnly, double values[4]) {
  CMatlDB* pLib = Library_Matl();
  CString t;
  if (!pLib || !pLib->GetMatlType(strCode, t)) return FALSE;
  if (t == "S" && !bConcreteOnly) {
    T_MATL_STEEL s;
    if (!pLib->GetSteelData(strCode, strGrade, s)) return FALSE;
    values[0] = s.dElast, values[1] = s.dPoisson, values[2] = s.dThermal, values[3] = s.dDensity;
    return TRUE;
  }
  if (t == "C") {
    T_MATL_CONCRETE c;
    if (!pLib->GetConcreteData(strCode, strGrade, c)) return FALSE;
    values[0] = c.dElast, values[1] = c.dPoisson, values[2] = c.dThermal, values[3] = c.dDensity;
    return TRUE;
  }
  return FALSE;
}

void SetValues_Matl(T_MATL_ALL& g, const double v[4]) {
  g.dElast = v[0];
  g.dPoisson = v[1];
  g.dThermal = v[2];
  g.dDensity = v[3];
}

// ---- Cell texts -------------------------------------------------------------

void Format_Matl(std::string& out, const char* fmt, double d) {
  char buf[48];
  int n = std::snprintf(buf, sizeof buf, fmt, d);
  out.assign(buf, n > 0 ? (size_t)n : 0);
}

void ReadName_Matl(T_Matl&, const CString& s, UINT&, T_MATL_D& r) { r.strName = s; }
void WriteName_Matl(T_Matl&, UINT, const T_MATL_D& r, std::string& out) { out = r.strName.str(); }
void ReadType_Matl(T_Matl&, const CString& s, UINT&, T_MATL_D& r) { r.strType = CTBMatl::TypeCodeOf(s); }
void WriteType_Matl(T_Matl&, UINT, const T_MATL_D& r, std::string& out) { out = CTBMatl::TypeTextOf(r.strType).str(); }

// A code that is empty or not one of the group's codes shows the None
// text, and its grade shows nothing.
template <int G>
void ReadCode_Matl(T_Matl&, const CString& s, UINT&, T_MATL_D& r) {
  Group_Matl(r, G).strCode = s == NoneText_Matl() ? CString() : s;
}
template <int G>
void WriteCode_Matl(T_Matl&, UINT, const T_MATL_D& r, std::string& out) {
  if (!Shown_Matl(r, G)) return;
  const CString& code = Group_Matl(r, G).strCode;
  out = (code.IsEmpty() || !CTBMatl::IsDesignCodeOf(code, GroupType_Matl(r, G)) ? NoneText_Matl() : code).str();
}
template <int G>
void ReadGrade_Matl(T_Matl&, const CString& s, UINT&, T_MATL_D& r) { Group_Matl(r, G).strGrade = s; }
template <int G>
void WriteGrade_Matl(T_Matl&, UINT, const T_MATL_D& r, std::string& out) {
  if (Shown_Matl(r, G) && CTBMatl::IsDesignCodeOf(Group_Matl(r, G).strCode, GroupType_Matl(r, G)))
    out = Group_Matl(r, G).strGrade.str();
}

// Elasticity, thermal coefficient and density show four decimals of a
// mantissa, Poisson's ratio "%g". A row read back for a modification keeps
// every value whose cell still shows it (the template's rule), so the
// rounding never reaches the database.
template <int G, double T_MATL_ALL::*M>
void ReadValue_Matl(T_Matl&, const CString& s, UINT&, T_MATL_D& r) { Group_Matl(r, G).*M = std::atof(s); }
template <int G, double T_MATL_ALL::*M, bool Sci>
void WriteValue_Matl(T_Matl&, UINT, const T_MATL_D& r, std::string& out) {
  if (Shown_Matl(r, G)) Format_Matl(out, Sci ? "%.4e" : "%g", Group_Matl(r, G).*M);
}
void ReadDamping_Matl(T_Matl&, const CString& s, UINT&, T_MATL_D& r) { r.dDamping = std::atof(s); }
void WriteDamping_Matl(T_Matl&, UINT, const T_MATL_D& r, std::string& out) { Format_Matl(out, "%g", r.dDamping); }

using enum TBKind;
constexpr unsigned kGroupText_Matl = TBC_LEFT | TBC_READONLY;
constexpr unsigned kValue_Matl = TBC_CHECK_DOUBLE | TBC_READONLY;
constexpr unsigned kSecond_Matl = TBC_DISABLED;
// A constant pointer: the column table below is made at compile time.
constexpr const int* kUnits_Matl = T_MATL_ANALYSIS::unit;

#define TB_MATL_GROUP(G, code, grade, elast, poisson, thermal, density, flags)                                     \
  {code, Text, nullptr, kGroupText_Matl | (flags), {Text, 2, 0, 100}, "", ReadCode_Matl<G>, WriteCode_Matl<G>},                   \
  {grade, Text, nullptr, kGroupText_Matl | TBC_DISABLED, {Text, 2, 0, 120}, "", ReadGrade_Matl<G>, WriteGrade_Matl<G>},           \
  {elast, Real, &kUnits_Matl[0], kValue_Matl | (flags), {Real, 1, 4, 80}, "0.0", ReadValue_Matl<G, &T_MATL_ALL::dElast>,         \
   WriteValue_Matl<G, &T_MATL_ALL::dElast, true>},                                                                      \
  {poisson, Real, &kUnits_Matl[1], kValue_Matl | (flags), {Real, 3, 3, 75}, "0.0", ReadValue_Matl<G, &T_MATL_ALL::dPoisson>,     \
   WriteValue_Matl<G, &T_MATL_ALL::dPoisson, false>},                                                                   \
  {thermal, Real, &kUnits_Matl[2], kValue_Matl | (flags), {Real, 1, 4, 80}, "0.0", ReadValue_Matl<G, &T_MATL_ALL::dThermal>,     \
   WriteValue_Matl<G, &T_MATL_ALL::dThermal, true>},                                                                    \
  {density, Real, &kUnits_Matl[3], kValue_Matl | (flags), {Real, 1, 4, 80}, "0.0", ReadValue_Matl<G, &T_MATL_ALL::dDensity>,     \
   WriteValue_Matl<G, &T_MATL_ALL::dDensity, true>}

constexpr T_Matl::Column kColumns_Matl[] = {
    {"IDS_TB_MATL_ID", Int, nullptr, TBC_CHECK_LONG | TBC_DISABLED, {Int, 2, 0, 30}, "", T_Matl::ReadKey, T_Matl::WriteKey,
     nullptr, -1, 0},
    {"IDS_TB_MATL_NAME", Text, nullptr, 0, {Text, 2, 0, 80}, "", ReadName_Matl, WriteName_Matl},
    {"IDS_TB_MATL_Type", Text, nullptr, TBC_LEFT | TBC_READONLY, {Text, 2, 0, 100}, "Steel", ReadType_Matl, WriteType_Matl},
    TB_MATL_GROUP(1, "IDS_TB_MATL_Code1", "IDS_TB_MATL_CodeName1", "IDS_TB_MATL_Elasticity1", "IDS_TB_MATL_Poisson1",
                  "IDS_TB_MATL_Thermal1", "IDS_TB_MATL_Density1", 0),
    TB_MATL_GROUP(2, "IDS_TB_MATL_Code2", "IDS_TB_MATL_CodeName2", "IDS_TB_MATL_Elasticity2", "IDS_TB_MATL_Poisson2",
                  "IDS_TB_MATL_Thermal2", "IDS_TB_MATL_Density2", kSecond_Matl),
    {"IDS_TB_MATL_Damping_Ratio", Real, nullptr, kValue_Matl, {Real, 3, 3, 75}, "0.0", ReadDamping_Matl, WriteDamping_Matl},
};
#undef TB_MATL_GROUP
static_assert(std::size(kColumns_Matl) == CTBMatl::ID_COUNT);

constexpr STBSortDef kSort_Matl[] = {{CTBMatl::ID_KEY, 0, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBMatl, s_reg_Matl, T_Matl::PrefInfoOf<kColumns_Matl>, T_Matl::DefaultTexts(kColumns_Matl));

CTBMatl::CTBMatl()
    : TableBase(Setup{.pReg = &s_reg_Matl,
                      .cols = kColumns_Matl,
                      .sort = kSort_Matl,
                      .nHeaderHeight = 36,
                      .pszEditor = "CModelPropMatlDlg"}) {
  // The grade names of a new row start as the None text, in the current
  // language.
  CStringArray& texts = *s_reg_Matl.GetDefaultColTexts();
  for (int id : {ID_GRADE1, ID_GRADE2})
    if (id - 1 < texts.GetSize()) texts[id - 1] = NoneText_Matl();
}

CTBMatl::~CTBMatl() = default;

// ---- Types and codes ------------------------------------------------------------

CString CTBMatl::TypeCodeOf(const CString& strText) {
  for (const TypeName_Matl& t : kTypes_Matl)
    if (strText == t.text) return t.code;
  return CString();
}

CString CTBMatl::TypeTextOf(const CString& strCode) {
  for (const TypeName_Matl& t : kTypes_Matl)
    if (strCode == t.code) return t.text;
  return CMsgDll::LoadStr("IDS_TB_MATL_Error");
}

BOOL CTBMatl::GetDesignCodes(const CString& strType, const char* lpszFallback, CStringArray& codes) {
  codes.RemoveAll();
  const CString type = strType == "SRC" ? CString(lpszFallback) : strType;
  CMatlDB* pLib = Library_Matl();
  if (type.IsEmpty() || !pLib) return FALSE;
  return pLib->GetDesignCodeList(type, codes);
}

BOOL CTBMatl::IsDesignCodeOf(const CString& strCode, const CString& strType) {
  if (strCode.IsEmpty()) return FALSE;
  CStringArray codes;
  GetDesignCodes(strType, "S", codes);
  for (const CString& c : codes)
    if (c == strCode) return TRUE;
  return FALSE;
}

void CTBMatl::FillRecordFromMatlDB(T_MATL_D& rec) {
  for (int g : {1, 2}) {
    T_MATL_ALL& grp = Group_Matl(rec, g);
    double v[4];
    if (grp.strCode.IsEmpty() || grp.strCode == NoneText_Matl()) continue;
    if (LibraryValues_Matl(grp.strCode, grp.strGrade, g == 2, v)) SetValues_Matl(grp, v);
  }
}

// ---- Record operations ------------------------------------------------------------

BOOL CTBMatl::AddRecords(CPtrArray& keys, CPtrArray& records) {
  return AddPastedRecordsNumbered(keys, records, [](T_MATL_D& rec) { FillRecordFromMatlDB(rec); });
}

BOOL CTBMatl::ValidateCellText(const CString& strText, int nColID) {
  if (nColID != ID_TYPE) return TableBase::ValidateCellText(strText, nColID);
  if (!TypeCodeOf(strText).IsEmpty()) return TRUE;
  SetWarningText(CMsgDll::LoadStr("IDS_TB_MATL_Invalid_material_type"));
  return FALSE;
}

// Empty texts pass everywhere; given ones must pass their cell check. The
// second group's code and values are checked for composite rows only; the
// damping ratio in every row.
BOOL CTBMatl::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  const bool bSRC = TextAt(texts, colMap, ID_TYPE) == "SRC";
  return CheckRowTexts(texts, colMap, NCols(), [bSRC](int id) {
    const bool bSecond = id == ID_CODE2 || (id >= ID_ELAST2 && id <= ID_DENSITY2);
    return bSecond && !bSRC ? TextCheck::Skip : TextCheck::Optional;
  });
}

// ---- Cell styles ------------------------------------------------------------------

ROWCOL CTBMatl::GridCol(int nColID) {
  ROWCOL c = 0;
  return GetColumnNoFor(nColID, c) ? c : 0;
}

static CGXRange CellOrColumn_Matl(ROWCOL nRow, ROWCOL nCol) {
  return nRow == 0 ? CGXRange().SetCols(nCol) : CGXRange(nRow, nCol);
}

void CTBMatl::SetCodeChoices(ROWCOL nRow, int nGroup, const CString& strType, const char* lpszFallback) {
  const ROWCOL nCol = GridCol(GroupColumn(nGroup));
  if (!nCol) return;
  CString list = NoneText_Matl() + "\n";
  CStringArray codes;
  GetDesignCodes(strType, lpszFallback, codes);
  for (const CString& c : codes) list += c + "\n";
  CGXStyle st;
  CTBColumnServices::ListAttributes(st, std::make_shared<const CString>(list), "0", "0", "1", nullptr);
  st.SetHorizontalAlignment(DT_LEFT).SetValueType(GX_VT_STRING).SetReadOnly(TRUE);
  BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  SetStyleRange(CellOrColumn_Matl(nRow, nCol), st, gxOverride, 0, GX_NOREDRAW);
  GetParam()->SetLockReadOnly(bOldRO);
}

void CTBMatl::SetGradeCell(ROWCOL nRow, int nGroup, const CString& strCode, BOOL bSetValue) {
  const ROWCOL nCol = GridCol(GroupColumn(nGroup) + 1);
  if (!nCol) return;
  const CString none = NoneText_Matl();
  const CString code = strCode.IsEmpty() ? none : strCode;
  CGXStyle st;
  CStringArray names;
  CString t;
  CMatlDB* pLib = Library_Matl();
  const BOOL bKnown = code != none && pLib && pLib->GetMatlType(code, t);
  if (bKnown && (t == "S" ? pLib->GetSteelNameList(code, names) : pLib->GetConcreteNameList(code, names))) {
    CString list;
    for (const CString& n : names) list += n + "\n";
    CTBColumnServices::ListAttributes(st, std::make_shared<const CString>(list), "0", "0", "1", nullptr);
    st.SetValueType(GX_VT_STRING).SetReadOnly(TRUE);
    if (bSetValue) st.SetValue("");
  } else {
    st.SetControl(GX_IDS_CTRL_EDIT).SetValueType(GX_VT_STRING);
    if (bSetValue) st.SetValue(code == none ? none : CString());
  }
  BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  SetStyleRange(CellOrColumn_Matl(nRow, nCol), st, gxOverride, 0, GX_NOREDRAW);
  GetParam()->SetLockReadOnly(bOldRO);
}

void CTBMatl::SetCellsEnabled(ROWCOL nRow, int nFirstID, int nLastID, BOOL bEnable) {
  BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  for (int id = nFirstID; id <= nLastID; ++id)
    if (ROWCOL c = GridCol(id))
      SetStyleRange(CellOrColumn_Matl(nRow, c), CGXStyle().SetEnabled(bEnable), gxOverride, 0, GX_NOREDRAW);
  GetParam()->SetLockReadOnly(bOldRO);
}

void CTBMatl::SetGroupState(ROWCOL nRow, int nGroup, BOOL bCodeIsNone) {
  CBulkChange lock(*this);
  const int nCode = GroupColumn(nGroup);
  SetCellsEnabled(nRow, nCode + 1, nCode + 1, !bCodeIsNone);
  SetCellsEnabled(nRow, nCode + 2, nCode + 5, bCodeIsNone);
}

void CTBMatl::EnableSecondGroup(ROWCOL nRow, BOOL bEnable, BOOL bResetTexts) {
  CBulkChange lock(*this);
  SetCellsEnabled(nRow, ID_CODE2, ID_DENSITY2, bEnable);
  if (bEnable || !bResetTexts) return;
  for (int id = ID_CODE2; id <= ID_DENSITY2; ++id) SetCellText(nRow, id, GetDefaultColText(id - 1));
}

void CTBMatl::SetCellText(ROWCOL nRow, int nColID, const CString& strText) {
  const ROWCOL nCol = GridCol(nColID);
  if (!nCol) return;
  BOOL bOldRO = GetParam()->SetLockReadOnly(FALSE);
  SetStyleRange(CGXRange(nRow, nCol), CGXStyle().SetValue(strText), gxOverride, 0, GX_NOREDRAW);
  GetParam()->SetLockReadOnly(bOldRO);
}

void CTBMatl::FillGroupValues(ROWCOL nRow, int nGroup, const CString& strCode, const CString& strGrade) {
  if (strCode == NoneText_Matl()) return;
  T_MATL_D rec;
  rec.Initialize();
  if (nGroup == 2) rec.strType = "SRC";
  double v[4];
  if (LibraryValues_Matl(strCode, strGrade, nGroup == 2, v)) SetValues_Matl(Group_Matl(rec, nGroup), v);
  const int nFirst = GroupColumn(nGroup) + 2;
  for (int id = nFirst; id < nFirst + 4; ++id) {
    std::string text;
    GetColumnDef(id).pfnWrite(*this, 0, rec, text);
    SetCellText(nRow, id, CString(text));
  }
}

// ---- Hooks ------------------------------------------------------------------------

void CTBMatl::OnInitColumns() {
  SetFrozenCols(1, 1, GX_NOREDRAW);
  SetCodeChoices(0, 2, "SRC", "C");
  SetGradeCell(0, 2, StartCode_Matl(), FALSE);
}

// The cells' states follow what the row shows: the type's codes in code 1,
// the grades of each shown code, values enabled only without a code, and
// the second group enabled for composite rows only.
void CTBMatl::OnRowWritten(ROWCOL nRow) {
  const CString none = NoneText_Matl();
  const CString type = TypeCodeOf(GetValueRowCol(nRow, GridCol(ID_TYPE)));
  const CString code1 = GetValueRowCol(nRow, GridCol(ID_CODE1));
  SetCodeChoices(nRow, 1, type, "S");
  SetGradeCell(nRow, 1, code1, FALSE);
  SetGroupState(nRow, 1, code1.IsEmpty() || code1 == none);
  if (type == "SRC") {
    const CString code2 = GetValueRowCol(nRow, GridCol(ID_CODE2));
    SetGradeCell(nRow, 2, code2, FALSE);
    EnableSecondGroup(nRow, TRUE, FALSE);
    SetGroupState(nRow, 2, code2.IsEmpty() || code2 == none);
  } else {
    EnableSecondGroup(nRow, FALSE, FALSE);
  }
}

void CTBMatl::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  TableBase::OnModifyCell(nRow, nCol);
  int nColID = -1;
  for (int id : {ID_TYPE, ID_CODE1, ID_GRADE1, ID_CODE2, ID_GRADE2})
    if (GridCol(id) == nCol) nColID = id;
  if (nRow == 0 || nColID < 0) return;
  // The modified cell's text is its control's; the others' the grid's.
  auto textOf = [&](int id) {
    CString s;
    CGXControl* pCtl = GetCurrentCellControl();
    ROWCOL r = 0, c = 0;
    if (id == nColID && pCtl && GetCurrentCell(r, c) && r == nRow && c == nCol && pCtl->GetCurrentText(s)) return s;
    return CString(GetValueRowCol(nRow, GridCol(id)));
  };
  const CString none = NoneText_Matl();
  const CString type = TypeCodeOf(textOf(ID_TYPE));
  if (type.IsEmpty()) return;
  auto codeOf = [&](int id) {
    CString s = textOf(id);
    return s.IsEmpty() ? none : s;
  };
  CBulkChange lock(*this);
  switch (nColID) {
    case ID_TYPE:
      SetCodeChoices(nRow, 1, type, "S");
      if (type != "SRC") {
        SetGradeCell(nRow, 1, none, FALSE);
        SetCellText(nRow, ID_CODE1, none);
        SetCellText(nRow, ID_GRADE1, "");
        SetGroupState(nRow, 1, TRUE);
        EnableSecondGroup(nRow, FALSE, TRUE);
      } else {
        // Both groups start from the start code; the first group's list
        // keeps the steel codes.
        const CString k = StartCode_Matl();
        for (int g : {1, 2}) {
          if (g == 2) EnableSecondGroup(nRow, TRUE, FALSE);
          SetGradeCell(nRow, g, k, FALSE);
          SetCellText(nRow, GroupColumn(g), k);
          SetCellText(nRow, GroupColumn(g) + 1, "");
          SetGroupState(nRow, g, FALSE);
          FillGroupValues(nRow, g, k, "");
        }
      }
      break;
    case ID_CODE1:
    case ID_CODE2: {
      const int g = nColID == ID_CODE1 ? 1 : 2;
      const CString code = codeOf(nColID);
      SetGradeCell(nRow, g, code, FALSE);
      SetCellText(nRow, nColID + 1, "");
      SetGroupState(nRow, g, code == none);
      FillGroupValues(nRow, g, code, "");
      if (g == 1 && type != "SRC") EnableSecondGroup(nRow, FALSE, TRUE);
      break;
    }
    default: {
      const int g = nColID == ID_GRADE1 ? 1 : 2;
      const CString code = codeOf(nColID - 1);
      if (code != none) FillGroupValues(nRow, g, code, textOf(nColID));
      break;
    }
  }
}
