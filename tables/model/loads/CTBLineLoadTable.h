// CTBLineLoadTable<TClass, TRecord>: the tables of loads along members
// (beams, line elements, walls, columns). One row is one load on one member
// in one static load case, in 17 columns: the hidden database key, Member,
// Story, Load case, Load type, Direction, Projection, X1-X4, P1-P4, Unit and
// the hidden Description. Rows are kept in (Member, Load case, Load type,
// Direction) order, equal ones by key.
//
// - Projection is enabled only for a uniform load (type 3 or 4) in a global
//   direction (4-6); a disabled Projection keeps its value and is saved.
// - Unit shows the unit of P for the row's load type (empty for another
//   type); while a row is edited it follows the Load type cell.
// - X1-X4 must lie within 0 and 1. Typed and pasted texts are checked alike:
//   a Member, a load case, a type or a direction that names nothing the
//   table takes is refused, naming it.
// - A load-case change rebuilds the case list and writes every row again.
//
// A table file gives its traits (the member types it takes, its subset or
// none, its case mask, its direction list) and its column table, made by
// LineLoadColumns from a few layout points.
#pragma once

#include <array>
#include <cstdlib>
#include <span>

#include "CClassLnld.h"
#include "CClassStld.h"
#include "CDBDoc.h"
#include "CMsgDll.h"
#include "framework/CTBMemberLoadTable.h"
#include "framework/TBRowRestore.h"

// The column ids of every line-load table.
enum TBLineLoadCol {
  LL_KEY = 0, LL_MEMBER, LL_STORY, LL_LOADCASE, LL_LOADTYPE, LL_DIRECTION, LL_PROJECTION,
  LL_X1, LL_X2, LL_X3, LL_X4, LL_P1, LL_P2, LL_P3, LL_P4, LL_UNIT, LL_DESC, LL_COUNT
};

namespace TBLineLoad {

// Load types (all four read and written) and the six directions.
extern const STBChoiceList kLoadTypes;
extern const STBChoiceList kDirections;
// Only types 1 and 3 are offered; items each followed by "\n".
CString OfferedLoadTypes();
// The Projection rule from the Load type and Direction texts of a row: bit 0
// set when Projection is enabled. The wall table's "Normal" reads as local z.
uint64_t ProjectionRule(const CString* texts);
inline BOOL ProjectionApplies(int nLoadType, int nDirection) { return nLoadType > 2 && nDirection > 3; }
// The unit text of P for a load type; empty for a type outside 1-4.
CString UnitText(int nLoadType);
// The code of a load-type text; -1 for none.
int LoadTypeOf(const CString& text);

}  // namespace TBLineLoad

// What one line-load table is.
struct STBLineLoadTraits {
  int nKind;                         // LK_BEAM, LK_LINE, LK_WALL: a subset of CClassLnld; LK_NONE: every record
  BOOL (*pfnAccepts)(int nType);     // member types a typed Member may name
  const char* pszWrongType;          // the message for another type
  STBCaseColumn cases;               // the Load case column: the types offered (bit 0 D, 1 L, 2 W)
  const STBChoiceList* pDirections;  // directions read and written
  BOOL bTracerRed;                   // P1-P4 red while the model checker traces
};

template <class TClass, class TRecord>
class CTBLineLoadTable : public CTBMemberLoadTable<TClass, TRecord, &TRecord::nMembK> {
 public:
  using Family = CTBMemberLoadTable<TClass, TRecord, &TRecord::nMembK>;
  using TableBase = CTBRecordTable<TClass, TRecord>;
  using typename TableBase::Setup;
  using typename TableBase::Column;

  CTBLineLoadTable(CTBTableRegistration* pReg, std::span<const Column> cols, const STBLineLoadTraits& traits)
      : Family(MakeSetup(pReg, cols, traits),
               typename Family::MemberRule{LL_MEMBER, traits.pfnAccepts, traits.pszWrongType, KindTest(traits)}),
        m_traits(traits) {
    if (CStringArray* p = this->GetDefaultColTexts(); p && p->GetSize() > LL_PROJECTION - 1) {
      (*p)[LL_LOADTYPE - 1] = CMsgDll::LoadStr("IDS_TB_LNLD_Uniform_Loads");
      (*p)[LL_DIRECTION - 1] = TBChoices::TextOf(*traits.pDirections, DefaultDirection(traits));
      (*p)[LL_PROJECTION - 1] = CMsgDll::LoadStr("IDS_TB_LNLD_No");
    }
  }

  const STBLineLoadTraits& Traits() const { return m_traits; }

  // ---- Columns ----------------------------------------------------------------------
  static void ReadDirection(TableBase& t, const CString& s, UINT&, TRecord& r) {
    const STBChoiceList& list = *static_cast<CTBLineLoadTable&>(t).m_traits.pDirections;
    if (!TBChoices::CodeOf(list, s, r.nDirection)) {
      r.nDirection = -1;
      t.RefuseNamedText("IDS_TB_CHOICE_UNKNOWN", s);
    }
  }
  static void WriteDirection(TableBase& t, UINT, const TRecord& r, std::string& out) {
    out = TBChoices::TextOf(*static_cast<CTBLineLoadTable&>(t).m_traits.pDirections, r.nDirection).str();
  }
  static void ReadProjection(TableBase&, const CString& s, UINT&, TRecord& r) {
    r.bProjection = CTBCommonWnd::GetYesNo(s) == 1 ? TRUE : FALSE;
  }
  static void WriteProjection(TableBase&, UINT, const TRecord& r, std::string& out) {
    out = CTBCommonWnd::GetYesNoName(r.bProjection == 1).str();
  }
  static void WriteUnit(TableBase&, UINT, const TRecord& r, std::string& out) {
    out = TBLineLoad::UnitText(r.nLoadType).str();
  }
  static void ReadDesc(TableBase&, const CString& s, UINT&, TRecord& r) { r.strDesc = s; }
  static void WriteDesc(TableBase&, UINT, const TRecord& r, std::string& out) { out = r.strDesc.str(); }

  // ---- Checks ----------------------------------------------------------------------
  // X1-X4 within 0 and 1 (both ends included), named by the column's title
  // and the text.
  BOOL ValidateCellText(const CString& strText, int nColID) override {
    if (!Family::ValidateCellText(strText, nColID)) return FALSE;
    if (nColID < LL_X1 || nColID > LL_X4) return TRUE;
    CString text = strText;
    this->ConvertFormulaToValue(text);
    const double d = std::atof(text);
    if (d >= 0.0 && d <= 1.0) return TRUE;
    CString msg;
    msg.Format(CMsgDll::LoadStr("IDS_TB_LNLD_Value_range_s"), this->GetColTitle(nColID).GetString(),
               strText.GetString());
    this->SetWarningText(msg);
    return FALSE;
  }
  // A typed row, new or edited, is checked whole, as a pasted one is.
  BOOL ModifyRecord(ROWCOL nRow) override { return RowTextsPass(nRow) && TableBase::ModifyRecord(nRow); }
  BOOL AddRecord(ROWCOL nRow) override { return RowTextsPass(nRow) && TableBase::AddRecord(nRow); }
  BOOL RowTextsPass(ROWCOL nRow) {
    if (!this->CanSaveData() || !this->Class()) return FALSE;
    CStringArray texts;
    CArray<int> colMap;
    this->GetRowTexts(nRow, texts, FALSE);
    this->GetColumnMap(colMap);
    return this->ValidateRowTexts(texts, colMap);
  }
  // A pasted row rewrites the record of the row it covers, under its key.
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override {
    return this->ModifyPastedInPlace(oldKeyTexts, keys, records, [](UINT, TRecord&) { return TRUE; });
  }
  // The row shows the stored record again.
  BOOL OnCanceledModify() override {
    TableBase::OnCanceledModify();
    TBRestoreCurrentRowByKeyColumn(*this, LL_KEY);
    return TRUE;
  }

  // ---- Cells that follow the row -----------------------------------------------------
  // P1-P4 drawn red while the model checker traces in check mode 2.
  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override {
    BOOL bFound = TableBase::GetStyleRowCol(nRow, nCol, style, mt, nType);
    if (!m_traits.bTracerRed || nRow == 0 || nType != 0) return bFound;
    CDBDoc* pDoc = CDBDoc::m_pDBDoc;
    int nColID;
    if (!pDoc || !pDoc->IsTracerMode() || pDoc->GetCheckMode() != 2 || !this->GetColumnIDFor(nCol, nColID) ||
        nColID < LL_P1 || nColID > LL_P4)
      return bFound;
    style.SetTextColor(RGB(255, 0, 0));
    return TRUE;
  }
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override {
    BOOL ok = TableBase::OnStartEditing(nRow, nCol);
    ShowLoadUnit(nRow, nCol);
    return ok;
  }
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override {
    TableBase::OnModifyCell(nRow, nCol);
    ShowLoadUnit(nRow, nCol);
  }
  void OnEditNotify(ROWCOL nRow, ROWCOL nCol) override {
    TableBase::OnEditNotify(nRow, nCol);
    ShowLoadUnit(nRow, nCol);
  }
  // On the Load type cell: the Unit cell shows the unit of the type the
  // cell holds (its pending text while it is edited).
  void ShowLoadUnit(ROWCOL nRow, ROWCOL nCol) {
    int nColID;
    ROWCOL unitCol;
    if (!this->GetColumnIDFor(nCol, nColID) || nColID != LL_LOADTYPE || !this->GetColumnNoFor(LL_UNIT, unitCol)) return;
    const CString unit = TBLineLoad::UnitText(TBLineLoad::LoadTypeOf(this->ControlText(nRow, LL_LOADTYPE)));
    const BOOL bOldRO = this->GetParam()->SetLockReadOnly(FALSE);
    this->StoreValueRowCol(nRow, unitCol, std::string_view(unit.str()), GX_VT_STRING);
    this->GetParam()->SetLockReadOnly(bOldRO);
  }

 protected:
  void OnInitColumns() override {
    ROWCOL c;
    if (this->GetColumnNoFor(LL_PROJECTION, c)) this->SetYesNoColumn(c);
  }
 private:
  static int DefaultDirection(const STBLineLoadTraits& t) {
    // The column table's Direction starts at local z; the others at global Z.
    return t.nKind == LK_NONE ? LD_LOCAL_Z : LD_GLOBAL_Z;
  }
  static BOOL (*KindTest(const STBLineLoadTraits& t))(int) {
    switch (t.nKind) {
      case LK_BEAM: return &CClassMemb::IsBeam;
      case LK_LINE: return &CClassMemb::IsLine;
      case LK_WALL: return &CClassMemb::IsWall;
      default: return nullptr;
    }
  }
  static int SubsetKeys(TableBase& t, CArray<UINT, UINT>& keys) {
    auto& self = static_cast<CTBLineLoadTable&>(t);
    if constexpr (requires(TClass& c) { c.GetSubsetKeyList(0, keys); })
      return self.Class() ? self.Class()->GetSubsetKeyList(self.m_traits.nKind, keys) : 0;
    return 0;
  }
  static Setup MakeSetup(CTBTableRegistration* pReg, std::span<const Column> cols, const STBLineLoadTraits& traits) {
    static constexpr STBSortDef kSort[] = {{LL_MEMBER, 0, 0}, {LL_LOADCASE, 1, 0}, {LL_LOADTYPE, 1, 0}, {LL_DIRECTION, 1, 0}};
    static constexpr int kControls[] = {LL_LOADTYPE, LL_DIRECTION};
    static constexpr int kDependents[] = {LL_PROJECTION};
    static constexpr STBDependentCells kDependent{kControls, kDependents, TBLineLoad::ProjectionRule};
    Setup s{.pReg = pReg,
            .cols = cols,
            .sort = kSort,
            .bAppendRow = TRUE,
            .nNewKey = TableBase::NEWKEY_NONE,
            .pDependent = &kDependent,
            .bKeylessAdd = TRUE,
            .pCases = &traits.cases};
    if (traits.nKind != LK_NONE) s.pfnKeyList = &SubsetKeys;
    return s;
  }

  STBLineLoadTraits m_traits;
};

// The 17 columns of a line-load table; what differs between tables: whether
// Direction and Projection are hidden, the decimals of X1-P4 in the
// preference rows, whether X1-P4 get their own number format at start, and
// the drop-down lists of Load type and Direction.
struct STBLineLoadLayout {
  BOOL bHideDirection = FALSE;
  int nDecimals = 2;
  BOOL bOwnFormat = FALSE;
  CString (*pfnLoadTypes)() = TBLineLoad::OfferedLoadTypes;
  CString (*pfnDirections)() = nullptr;
};

// X1-X4 and P1-P4: element I of an array of four reals.
template <class T, auto M, int I>
constexpr typename T::Column LineLoadValue(const char* pszTitle, const STBLineLoadLayout& l) {
  using Tb = typename T::TableBase;
  return {pszTitle, TBKind::Real, nullptr, TBC_REQUIRED | TBC_CHECK_DOUBLE, {TBKind::Real, 2, l.nDecimals, 60}, "0",
          Tb::template ReadRealAt<M, I>, Tb::template WriteRealAt<M, I>, nullptr, l.bOwnFormat ? 2 : -1,
          l.bOwnFormat ? 2 : -1};
}

template <class T>
constexpr std::array<typename T::Column, LL_COUNT> LineLoadColumns(const STBLineLoadLayout& l) {
  using enum TBKind;
  using Tb = typename T::TableBase;
  using R = typename T::Record;
  const unsigned hideDir = l.bHideDirection ? TBC_HIDDEN : 0u;
  return {{
      {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN, {Int, 2, 0, 0}, "", Tb::ReadKey, Tb::WriteKey},
      {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 75}, "", T::ReadMember,
       T::WriteMember},
      {"IDS_TB_Story", Text, nullptr, TBC_DISABLED | TBC_FROM_STORY | TBC_LEFT, {Text, 2, 0, 100}, "", nullptr,
       T::WriteMemberStory, Tb::StoryChoices},
      {"IDS_TB_LoadCase", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 80}, "", Tb::template ReadCase<&R::nStldK>,
       Tb::template WriteCase<&R::nStldK>},
      {"IDS_TB_LNLD_LoadType", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 160}, "",
       Tb::template ReadChoice<&R::nLoadType, TBLineLoad::kLoadTypes>,
       Tb::template WriteChoice<&R::nLoadType, TBLineLoad::kLoadTypes>, l.pfnLoadTypes},
      {"IDS_TB_LNLD_Direction", Text, nullptr, TBC_REQUIRED | TBC_LEFT | hideDir, {Text, 2, 0, 80}, "",
       T::ReadDirection, T::WriteDirection, l.pfnDirections},
      {"IDS_TB_LNLD_Projection", Text, nullptr, TBC_REQUIRED | TBC_LEFT | hideDir, {Text, 2, 0, 80}, "",
       T::ReadProjection, T::WriteProjection},
      LineLoadValue<T, &R::dX, 0>("IDS_TB_LNLD_X1", l), LineLoadValue<T, &R::dX, 1>("IDS_TB_LNLD_X2", l),
      LineLoadValue<T, &R::dX, 2>("IDS_TB_LNLD_X3", l), LineLoadValue<T, &R::dX, 3>("IDS_TB_LNLD_X4", l),
      LineLoadValue<T, &R::dP, 0>("IDS_TB_LNLD_P1", l), LineLoadValue<T, &R::dP, 1>("IDS_TB_LNLD_P2", l),
      LineLoadValue<T, &R::dP, 2>("IDS_TB_LNLD_P3", l), LineLoadValue<T, &R::dP, 3>("IDS_TB_LNLD_P4", l),
      {"IDS_TB_LNLD_Unit", Text, nullptr, TBC_DISABLED | TBC_LEFT, {Text, 2, 0, 80}, "", nullptr, T::WriteUnit},
      {"IDS_TB_LNLD_Description", Text, nullptr, TBC_HIDDEN | TBC_LEFT, {Text, 2, 0, 150}, "", T::ReadDesc,
       T::WriteDesc},
  }};
}
