/*
 * Turns each assignment of a beam-load type to a member into a row of texts and back. The column
 * table pairs a read with a write function for each field: the type is stored as a key but shown
 * by name, and the automatic-height flag is stored as 1 or 0. That flag's text also decides
 * whether the height cell is enabled. Row texts are checked as a whole in ValidateRowTexts, while
 * lookup of type names comes from the type-list base.
 */
#include "tables/model/loads/CTBBmla.h"

#include <iterator>

#include "framework/TBRowRestore.h"
#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBBmla, CTBCommonWnd)

namespace {

using T_Bmla = CTBBmla::TableBase;
using enum TBKind;

void ReadType_Bmla(T_Bmla& t, const CString& s, UINT&, T_BMLA_D& r) {
  r.nBltpK = static_cast<CTBBmla&>(t).TypeKeyOf(s);
  // An empty name also leaves key 0 but raises no message here, since ValidateRowTexts already
  // demands a type.
  if (!r.nBltpK && !s.IsEmpty()) t.RefuseNamedText("IDS_TB_CHOICE_UNKNOWN", s);
}
void WriteType_Bmla(T_Bmla&, UINT, const T_BMLA_D& r, std::string& out) { out = CTBBmla::TypeNameOf(r.nBltpK).str(); }

// Any text other than exactly "1" is stored as 0, an empty one included.
void ReadAutoHeight_Bmla(T_Bmla&, const CString& s, UINT&, T_BMLA_D& r) { r.bAutoHeight = s == "1" ? 1 : 0; }
void WriteAutoHeight_Bmla(T_Bmla&, UINT, const T_BMLA_D& r, std::string& out) { out = r.bAutoHeight == 1 ? "1" : "0"; }

constexpr T_Bmla::Column kColumns_Bmla[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN, {Int, 2, 0, 0}, "", T_Bmla::ReadKey, T_Bmla::WriteKey},
    {"IDS_TB_Member", Int, nullptr, TBC_CHECK_LONG, {Int, 2, 0, 80}, "", CTBBmla::ReadMember, CTBBmla::WriteMember},
    {"IDS_TB_BMLA_BeamLoadType", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 160}, "", ReadType_Bmla, WriteType_Bmla,
     CTBBmla::TypeChoices<TRUE>},
    {"IDS_TB_BMLA_AutoHeight", Text, nullptr, TBC_REQUIRED | TBC_CENTER, {Text, 2, 0, 80}, "1", ReadAutoHeight_Bmla,
     WriteAutoHeight_Bmla},
    {"IDS_TB_BMLA_Height", Real, &T_BMLA_D::unit[0], TBC_CHECK_DOUBLE, {Real, 2, 2, 60}, "0",
     T_Bmla::ReadReal<&T_BMLA_D::dHeight>, T_Bmla::WriteReal<&T_BMLA_D::dHeight>},
};
// Checks the count only; the order of the columns must be kept equal to the ID enum by hand.
static_assert(std::size(kColumns_Bmla) == CTBBmla::ID_COUNT);

constexpr STBSortDef kSort_Bmla[] = {{CTBBmla::ID_MEMBER, 0, 0}, {CTBBmla::ID_TYPE, 1, 0}};

constexpr int kControls_Bmla[] = {CTBBmla::ID_AUTOHEIGHT};
constexpr int kDependents_Bmla[] = {CTBBmla::ID_HEIGHT};
// The rule gets the AutoHeight text as texts[0], and bit 0 of its result stands for Height, the
// first dependent: "0" gives 1 and enables the cell, "1" gives 0 and disables it.
constexpr STBDependentCells kDependent_Bmla{kControls_Bmla, kDependents_Bmla, CTBBmla::AutoHeightRule};

// The list in the reverse of key order; names ignore ASCII case; without
// types the list keeps what it had.
constexpr STBTypeList kTypes_Bmla{CTBBmla::ID_TYPE, TRUE, TBCase::FoldAscii, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBBmla, s_reg_Bmla, T_Bmla::PrefInfoOf<kColumns_Bmla>, T_Bmla::DefaultTexts(kColumns_Bmla));

CTBBmla::CTBBmla()
    : CTBTypeListed(kTypes_Bmla,
                    Setup{.pReg = &s_reg_Bmla,
                          .cols = kColumns_Bmla,
                          .sort = kSort_Bmla,
                          .nHeaderHeight = 36,
                          .bAppendRow = TRUE,
                          .nNewKey = NEWKEY_NONE,
                          .pDependent = &kDependent_Bmla,
                          .bKeylessAdd = TRUE},
                    MemberRule{.nMemberColID = ID_MEMBER}) {}

CTBBmla::~CTBBmla() = default;

// A row not given its AutoHeight yet takes the new row's default: automatic.
uint64_t CTBBmla::AutoHeightRule(const CString* texts) { return texts[0] == "0" ? 1 : 0; }

void CTBBmla::OnInitColumns() {
  CTBTypeListed::OnInitColumns();
  ROWCOL c = 0;
  // Without a grid column for AutoHeight there is nothing to style.
  if (!GetColumnNoFor(ID_AUTOHEIGHT, c)) return;
  CGXStyle st;
  st.SetControl(GX_IDS_CTRL_CHECKBOX).SetHorizontalAlignment(DT_CENTER).SetEnabled(TRUE);
  SetStyleRange(CGXRange().SetCols(c), st, gxOverride, 0, GX_NOREDRAW);
}

// The type and AutoHeight must be given; Member and Height are judged by
// their cell checks, empty or not (an empty Height is no number).
BOOL CTBBmla::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  // Only empty texts are checked in this loop; filled ones are left to CheckRowTexts below.
  for (int id : {ID_MEMBER, ID_HEIGHT})
    if (TextAt(texts, colMap, id).IsEmpty() && !ValidateCellText(CString(), id)) return FALSE;
  return CheckRowTexts(texts, colMap, ID_COUNT, [](int id) {
    if (id == ID_TYPE || id == ID_AUTOHEIGHT) return TextCheck::Required;
    // The key is skipped because the database assigns it when a row is added.
    return id == ID_KEY ? TextCheck::Skip : TextCheck::Optional;
  });
}

BOOL CTBBmla::OnCanceledModify() {
  CTBTypeListed::OnCanceledModify();
  // The row is found again by its hidden key, as several rows may share a member and even a type.
  TBRestoreCurrentRowByKeyColumn(*this, ID_KEY);
  return TRUE;
}
