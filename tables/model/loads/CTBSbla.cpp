/*
 * Describes the slab-load columns to the table framework and turns each row's type name, DL and LL
 * into a type key. A grid save goes through OnSavingRow, which resolves the three texts and adds a
 * made type at once. A paste goes through ParseRowTexts row by row, collecting new types in the
 * shared resolver m_paste, and AddRecords or ModifyRecords adds them before the rows. Both paths
 * depend on the resolver's keys being the ones the type table hands out next. Separately, cell
 * events copy a chosen type's loads into the row.
 */
#include "tables/model/loads/CTBSbla.h"

#include <cmath>
#include <iterator>

#include "CDBDoc.h"
#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSbla, CTBCommonWnd)

namespace {

using T_Sbla = CTBSbla::TableBase;
using enum TBKind;

constexpr STBChoice kDirectionItems_Sbla[] = {{0, "IDS_TB_DIR_NORMAL"}, {1, "IDS_TB_LNLD_Global_Z"}};
// A text that names neither direction reads as normal.
constexpr STBChoiceList kDirections_Sbla{.items = kDirectionItems_Sbla, .nCase = TBCase::Exact, .nUnmatched = 0};

// The row key is the member's key, so the story is taken from the member record and the load
// record is ignored. Key 0 or an unknown member gives an empty cell.
void WriteStory_Sbla(T_Sbla& t, UINT nKey, const T_SBLA_D&, std::string& out) {
  CClassMemb* pMemb = static_cast<CTBSbla&>(t).Memb();
  const T_MEMB_D* p = pMemb && nKey ? pMemb->Find(nKey) : nullptr;
  out = p ? t.StoryName(p->nStorK).str() : std::string();
}

void ReadProjection_Sbla(T_Sbla&, const CString& s, UINT&, T_SBLA_D& r) {
  r.nProjection = CTBCommonWnd::GetYesNo(s) ? 1 : 0;
}
// Only the exact value 1 shows as Yes; any other stored number shows as No.
void WriteProjection_Sbla(T_Sbla&, UINT, const T_SBLA_D& r, std::string& out) {
  out = CTBCommonWnd::GetYesNoName(r.nProjection == 1).str();
}
CString YesNoChoices_Sbla() {
  return CTBCommonWnd::GetYesNoName(TRUE) + "\n" + CTBCommonWnd::GetYesNoName(FALSE) + "\n";
}

// The type a name names; a saved row's type is settled by its loads
// (OnSavingRow, ParseRowTexts).
void ReadTypeName_Sbla(T_Sbla& t, const CString& s, UINT&, T_SBLA_D& r) {
  // An unknown name gives key 0 and is not refused here, because Resolve later sets the key from
  // the name and the loads together.
  r.nSltpK = static_cast<CTBSbla&>(t).TypeKeyOf(s);
}
void WriteTypeName_Sbla(T_Sbla&, UINT, const T_SBLA_D& r, std::string& out) {
  out = CTBSbla::TypeNameOf(r.nSltpK).str();
}

// DL and LL show the assigned type's loads (0 without a type); the
// record's own loads are what the row held when it was saved.
template <double T_SBLA_D::*M>
void ReadLoad_Sbla(T_Sbla&, const CString& s, UINT&, T_SBLA_D& r) {
  // atof stops at the first character that is not part of a number, so "2*3" reads as 2 here.
  // Resolve overwrites the value from the converted text.
  r.*M = std::atof(s);
}
template <double T_SLTP_D::*M>
void WriteTypeLoad_Sbla(T_Sbla&, UINT, const T_SBLA_D& r, std::string& out) {
  // The type is looked up on each write, so a change to its loads shows without the slab record
  // being touched.
  const CClassSltp* p = CTBSbla::Types();
  const T_SLTP_D* type = p && r.nSltpK ? p->Find(r.nSltpK) : nullptr;
  TBCellText::Real(out, type ? type->*M : 0.0);
}

constexpr unsigned kRequired_Sbla = TBC_REQUIRED | TBC_LEFT;

constexpr T_Sbla::Column kColumns_Sbla[] = {
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 65}, "", CTBSbla::ReadMember,
     CTBSbla::WriteMember},
    {"IDS_TB_Story", Text, nullptr, TBC_DISABLED | TBC_LEFT | TBC_FROM_STORY, {Text, 2, 0, 100}, "", nullptr,
     WriteStory_Sbla, T_Sbla::StoryChoices},
    {"IDS_TB_LNLD_Direction", Text, nullptr, kRequired_Sbla, {Text, 2, 0, 80}, "",
     T_Sbla::ReadChoice<&T_SBLA_D::nDirection, kDirections_Sbla>, T_Sbla::WriteChoice<&T_SBLA_D::nDirection, kDirections_Sbla>,
     T_Sbla::ChoiceItems<kDirections_Sbla>},
    {"IDS_TB_LNLD_Projection", Text, nullptr, kRequired_Sbla, {Text, 2, 0, 80}, "No", ReadProjection_Sbla, WriteProjection_Sbla,
     YesNoChoices_Sbla},
    {"IDS_TB_SBLA_TypeName", Text, nullptr, kRequired_Sbla, {Text, 2, 0, 100}, "", ReadTypeName_Sbla, WriteTypeName_Sbla,
     CTBSbla::TypeChoices<FALSE>},
    {"IDS_TB_SBLA_DL", Real, &T_SLTP_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 3, 80}, "0.0",
     ReadLoad_Sbla<&T_SBLA_D::dDL>, WriteTypeLoad_Sbla<&T_SLTP_D::dDL>},
    {"IDS_TB_SBLA_LL", Real, &T_SLTP_D::unit[1], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 3, 80}, "0.0",
     ReadLoad_Sbla<&T_SBLA_D::dLL>, WriteTypeLoad_Sbla<&T_SLTP_D::dLL>},
};
// Checks the number of entries only. Two swapped columns would still compile, so keep them in the
// order of the ID enum.
static_assert(std::size(kColumns_Sbla) == CTBSbla::ID_COUNT);

constexpr STBSortDef kSort_Sbla[] = {{CTBSbla::ID_MEMBER, 0, 0}};

constexpr int kControls_Sbla[] = {CTBSbla::ID_DIRECTION};
constexpr int kDependents_Sbla[] = {CTBSbla::ID_PROJECTION};
constexpr STBDependentCells kDependent_Sbla{kControls_Sbla, kDependents_Sbla, CTBSbla::DirectionRule};

BOOL TakesSlabLoad_Sbla(int nType) { return nType == MT_SLAB || nType == MT_MEMBRANE; }
constexpr STBMemberRule kRule_Sbla{TakesSlabLoad_Sbla, "IDS_TB_LOAD_NOT_SLAB_TYPE", "IDS_TB_FRSF_UNKNOWN_MEMB"};
// Exact matching means "roof" does not find a type named "Roof". The last FALSE lets the drop-down
// become empty when no types are left.
constexpr STBTypeList kTypes_Sbla{CTBSbla::ID_TYPENAME, FALSE, TBCase::Exact, FALSE};

}  // namespace

TB_TABLE_REGISTRATION(CTBSbla, s_reg_Sbla, T_Sbla::PrefInfoOf<kColumns_Sbla>, T_Sbla::DefaultTexts(kColumns_Sbla));

CTBSbla::CTBSbla()
    : CTBMemberAssignTable(kTypes_Sbla, "IDS_TB_SBLA_Exist_Number",
                           Setup{.pReg = &s_reg_Sbla,
                                 .cols = kColumns_Sbla,
                                 .sort = kSort_Sbla,
                                 .bAppendRow = TRUE,
                                 .nViewKey = VIEW_MEMBER,
                                 .nNewKey = NEWKEY_NONE,
                                 .pDependent = &kDependent_Sbla},
                           kRule_Sbla) {}

CTBSbla::~CTBSbla() = default;

// texts[0] is the Direction cell and bit 0 of the result is the Projection cell, following the
// control and dependent arrays. Global Z has code 1 and gives mask 1; the normal direction has
// code 0 and gives 0, which disables the cell.
uint64_t CTBSbla::DirectionRule(const CString* texts) {
  int nCode = 0;
  return TBChoices::CodeOf(kDirections_Sbla, texts[0], nCode) && nCode == 1 ? 1 : 0;
}

// Every column but Story must be given ("not entered" in this table's
// words); given texts pass their cell checks.
BOOL CTBSbla::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  return CheckRowTexts(
      texts, colMap, ID_COUNT, [](int id) { return id == ID_STORY ? TextCheck::Skip : TextCheck::Required; },
      "IDS_TB_SBLA_has_not_been_entered_");
}

// A new row starts in the normal direction.
CString CTBSbla::GetDefaultColText(int nIndex) {
  if (nIndex == ID_DIRECTION - 1) return CMsgDll::LoadStr("IDS_TB_DIR_NORMAL");
  return CTBMemberAssignTable::GetDefaultColText(nIndex);
}

// ---- Type resolution --------------------------------------------------------------------

CTBSlabLoadTypeResolver CTBSbla::NewResolver() {
  // Copies the types as they stand now, so types added later are unknown to this resolver. New
  // types are numbered from the table's next key, which AddNewTypes checks again before adding.
  std::vector<STBSlabLoadType> types;
  UINT nNewKey = 1;
  if (const CClassSltp* p = Types()) {
    for (const auto& kv : p->GetRecords()) types.push_back({kv.first, kv.second.strName, kv.second.dDL, kv.second.dLL});
    nNewKey = p->GetNewKey();
  }
  return CTBSlabLoadTypeResolver(std::move(types), nNewKey, CMsgDll::LoadStr("IDS_TB_SlabLoad_"));
}

void CTBSbla::Resolve(CTBSlabLoadTypeResolver& res, const CString& name, const CString& dl, const CString& ll,
                      T_SBLA_D& rec) {
  // Works on copies because the formula conversion changes its argument in place.
  CString dlText = dl, llText = ll;
  ConvertFormulaToValue(dlText);
  ConvertFormulaToValue(llText);
  const auto r = res.Resolve(name, dlText, llText);
  rec.nSltpK = r.nKey;
  rec.dDL = r.dDL;
  rec.dLL = r.dLL;
}

// The types a save made go in first, as one keyless add: their keys are
// the ones the resolver gave the rows. They stay whatever becomes of the
// rows' own transaction.
BOOL CTBSbla::AddNewTypes(const CTBSlabLoadTypeResolver& res) {
  const auto made = res.NewTypes();
  if (made.empty()) return TRUE;
  CClassSltp* p = Types();
  // If the next key has moved since the resolver was built, the keys already given to the rows
  // would name the wrong types. For example, a resolver that made types 5 and 6 fails here when
  // the table would now hand out 6 first.
  if (!p || p->GetNewKey() != made.front().nKey) return FALSE;
  CArray<T_SLTP_D> recs;
  for (const STBSlabLoadType& t : made) {
    T_SLTP_D rec;
    rec.Initialize();
    rec.strName = t.strName;
    rec.dDL = t.dDL;
    rec.dLL = t.dLL;
    recs.Add(rec);
  }
  return p->TR_Add(recs, 0);
}

BOOL CTBSbla::OnSavingRow(ROWCOL nRow, UINT, UINT, T_SBLA_D& rec) {
  auto text = [&](int id) {
    ROWCOL c = 0;
    return GetColumnNoFor(id, c) ? CString(GetValueRowCol(nRow, c)) : CString();
  };
  // One row needs at most one new type, so a fresh resolver per save is enough, and it sees the
  // types earlier saves added.
  CTBSlabLoadTypeResolver res = NewResolver();
  Resolve(res, text(ID_TYPENAME), text(ID_DL), text(ID_LL), rec);
  return AddNewTypes(res);
}

BOOL CTBSbla::ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_SBLA_D& rec) {
  // The base parse must come first: it fills the whole record, and Resolve then replaces the type
  // key and both loads.
  if (!CTBMemberAssignTable::ParseRowTexts(texts, colMap, nKey, rec)) return FALSE;
  if (!ReadRefusal().IsEmpty()) return TRUE;   // refused by the parse: no type is made
  // Built at the first accepted row and reused by the later ones. A resolver per row would start
  // from the same next key each time and give different new types the same key.
  if (!m_paste) m_paste.emplace(NewResolver());
  Resolve(*m_paste, TextAt(texts, colMap, ID_TYPENAME), TextAt(texts, colMap, ID_DL), TextAt(texts, colMap, ID_LL),
          rec);
  return TRUE;
}

BOOL CTBSbla::ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) {
  // The exchange empties m_paste before the types are added, so a later AddRecords call in the
  // same paste cannot add them twice. If the add fails, the rows are not passed on, since their
  // type keys would point at nothing.
  if (m_paste && !AddNewTypes(*std::exchange(m_paste, std::nullopt))) return FALSE;
  return CTBMemberAssignTable::ModifyRecords(oldKeyTexts, keys, records);
}

BOOL CTBSbla::AddRecords(CPtrArray& keys, CPtrArray& records) {
  // Whichever of AddRecords and ModifyRecords runs first adds all the types collected so far,
  // including those used by rows that go through the other.
  if (m_paste && !AddNewTypes(*std::exchange(m_paste, std::nullopt))) return FALSE;
  return CTBMemberAssignTable::AddRecords(keys, records);
}

BOOL CTBSbla::PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) {
  // Cleared before and after, because a paste that stops between parsing and adding leaves its
  // resolver behind, and the next add or modify would then store types no row uses.
  m_paste.reset();
  const BOOL ok = CTBMemberAssignTable::PasteTextFromBuffer(text, rgTarget);
  m_paste.reset();
  return ok;
}

// ---- Grid side ----------------------------------------------------------------------------

// In tracer mode the load that the current check follows shows red: DL for
// check modes 0 and 1, LL for 3, 4 and 16.
BOOL CTBSbla::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) {
  BOOL bFound = CTBMemberAssignTable::GetStyleRowCol(nRow, nCol, style, mt, nType);
  const CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  int nColID;
  if (nType != 0 || nRow == 0 || !pDoc || !pDoc->IsTracerMode() || !GetColumnIDFor(nCol, nColID)) return bFound;
  const int m = pDoc->GetCheckMode();
  if ((nColID == ID_DL && (m == 0 || m == 1)) || (nColID == ID_LL && (m == 3 || m == 4 || m == 16))) {
    style.SetTextColor(RGB(255, 0, 0));
    // Reports a style even where the base found none, because the text colour has just been set.
    return TRUE;
  }
  return bFound;
}

BOOL CTBSbla::OnStartEditing(ROWCOL nRow, ROWCOL nCol) {
  const BOOL ok = CTBMemberAssignTable::OnStartEditing(nRow, nCol);
  OnTypeCellEvent(nRow, nCol);
  return ok;
}

// Editing start, modification and edit notification all lead to OnTypeCellEvent. Repeated calls do
// no harm, as it writes nothing once the loads match.
void CTBSbla::OnModifyCell(ROWCOL nRow, ROWCOL nCol) {
  CTBMemberAssignTable::OnModifyCell(nRow, nCol);
  OnTypeCellEvent(nRow, nCol);
}

void CTBSbla::OnEditNotify(ROWCOL nRow, ROWCOL nCol) {
  CTBMemberAssignTable::OnEditNotify(nRow, nCol);
  OnTypeCellEvent(nRow, nCol);
}

// A type name chosen (the text the cell is taking) fills in the type's
// loads, "%.13g", unless both cells hold them already within 1e-10.
void CTBSbla::OnTypeCellEvent(ROWCOL nRow, ROWCOL nCol) {
  int nColID;
  ROWCOL cDL, cLL;
  if (!GetColumnIDFor(nCol, nColID) || nColID != ID_TYPENAME || !GetColumnNoFor(ID_DL, cDL) ||
      !GetColumnNoFor(ID_LL, cLL))
    return;
  const CString name = ControlText(nRow, ID_TYPENAME);
  const CClassSltp* p = Types();
  const T_SLTP_D* type = p && !name.IsEmpty() ? p->Find(TypeKeyOf(name)) : nullptr;
  // A name that matches no type leaves DL and LL as typed, so the user can enter a new pair.
  if (!type) return;
  const double dl = std::atof(GetValueRowCol(nRow, cDL)), ll = std::atof(GetValueRowCol(nRow, cLL));
  // With a type of 4.5 and 2, cells "4.5" and "2.0" are left alone, while "4.4" and "2.0" cause
  // both cells to be rewritten.
  if (std::fabs(dl - type->dDL) <= 1e-10 && std::fabs(ll - type->dLL) <= 1e-10) return;
  StoreValueRowCol(nRow, cDL, std::string_view(TBSlabLoadTypes::ChosenLoadText(type->dDL).str()), GX_VT_NUMERIC);
  StoreValueRowCol(nRow, cLL, std::string_view(TBSlabLoadTypes::ChosenLoadText(type->dLL).str()), GX_VT_NUMERIC);
}
