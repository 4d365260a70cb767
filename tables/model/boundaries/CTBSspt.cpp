/*
 * Describes the spring table as constant data and adds the row rules that data cannot state. Each
 * column names its reader and writer, small functions bound to one record field. The conversion
 * steers the rest: which fields are read and shown, which cells OpenSpringCells_Sspt opens and
 * what ValidateRowTexts asks for. The constructor hands the column, sort and cell rules to the
 * base class, and OnClickedButtonRowCol keeps the two flags apart during editing.
 */
#include "tables/model/boundaries/CTBSspt.h"

#include <iterator>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSspt, CTBCommonWnd)

namespace {

using T_Sspt = CTBSspt::TableBase;
using enum TBKind;

constexpr STBChoice kConvs_Sspt[] = {{CTBSspt::CONV_SUPPORT, "IDS_TB_SSPT_SUPPORT"},
                                     {CTBSspt::CONV_GENLINK, "IDS_TB_SSPT_GENLINK"}};
constexpr STBChoiceList kConvList_Sspt{kConvs_Sspt, TBCase::Exact, -1, TRUE};
constexpr STBChoice kMemTypes_Sspt[] = {{0, "IDS_TB_SSPT_PLANER"}, {1, "IDS_TB_SSPT_FRAME"}};
constexpr STBChoiceList kMemTypeList_Sspt{kMemTypes_Sspt, TBCase::Exact, -1, TRUE};
constexpr STBChoice kDirections_Sspt[] = {
    {0, "IDS_TB_SSPT_NormalP"}, {1, "IDS_TB_SSPT_NormalM"}, {2, "IDS_TB_SSPT_UCS_XP"}, {3, "IDS_TB_SSPT_UCS_XM"},
    {4, "IDS_TB_SSPT_UCS_YP"},  {5, "IDS_TB_SSPT_UCS_YM"},  {6, "IDS_TB_SSPT_UCS_ZP"}, {7, "IDS_TB_SSPT_UCS_ZM"}};
constexpr STBChoiceList kDirectionList_Sspt{kDirections_Sspt, TBCase::Exact, -1, TRUE};

bool IsLink_Sspt(const T_SSPT_D& r) { return r.nConv == CTBSspt::CONV_GENLINK; }

// A value that applies to one conversion: shown and read only with it,
// else "0" and kept as it is. Kx shares its field with the modulus.
template <double T_SSPT_D::*M, int Conv>
void WriteFor_Sspt(T_Sspt&, UINT, const T_SSPT_D& r, std::string& out) {
  // A link row with 500 in dKxOrModulus shows "0" under Kx and the 500 under Modulus.
  if (r.nConv == Conv) TBCellText::Real(out, r.*M);
  else out = "0";
}
template <double T_SSPT_D::*M, int Conv>
void ReadFor_Sspt(T_Sspt&, const CString& s, UINT&, T_SSPT_D& r) {
  // The conversion test keeps the two columns that share dKxOrModulus from overwriting each other:
  // in a link row the "0" read from Kx returns here and the modulus stays. This relies on nConv
  // being set before these readers run. A text that already shows the stored value returns too, so
  // the value is not replaced by its displayed form.
  if (r.nConv != Conv || TBCellText::Shows(s.str(), r.*M)) return;
  r.*M = std::atof(s);
}

void WriteDirection_Sspt(T_Sspt&, UINT, const T_SSPT_D& r, std::string& out) {
  out = IsLink_Sspt(r) ? TBChoices::TextOf(kDirectionList_Sspt, r.nDirection).str() : "0";
}
// With general links a direction must name one of the eight ("0", shown
// while none is chosen, names none); else the stored one is kept.
void ReadDirection_Sspt(T_Sspt& t, const CString& s, UINT&, T_SSPT_D& r) {
  if (!IsLink_Sspt(r)) return;
  int n = -1;
  // Empty text, like "0", leaves nDirection alone without a message.
  if (TBChoices::CodeOf(kDirectionList_Sspt, s, n)) r.nDirection = n;
  else if (!s.IsEmpty() && s != "0") t.RefuseNamedText("IDS_TB_CHOICE_UNKNOWN", s);
}

CString DirectionItems_Sspt() { return TBChoices::Items(kDirectionList_Sspt); }

constexpr unsigned kNumber_Sspt = TBC_REQUIRED | TBC_CHECK_DOUBLE;

// The entries stand in the order of the CTBSspt ids. Kx and Modulus bind the same field and differ
// in the conversion code, the last template argument: 0 for supports, 1 for general links.
constexpr T_Sspt::Column kColumns_Sspt[] = {
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 80}, "", CTBSspt::ReadNumberKey,
     CTBSspt::WriteNumberKey, nullptr, -1, 0},
    {"IDS_TB_SSPT_ConvTo", Text, nullptr, TBC_REQUIRED, {Text, 2, 0, 105}, "",
     T_Sspt::ReadChoice<&T_SSPT_D::nConv, kConvList_Sspt>, T_Sspt::WriteChoice<&T_SSPT_D::nConv, kConvList_Sspt>,
     T_Sspt::ChoiceItems<kConvList_Sspt>},
    {"IDS_TB_SSPT_MemType", Text, nullptr, TBC_REQUIRED, {Text, 2, 0, 75}, "",
     T_Sspt::ReadChoice<&T_SSPT_D::nMemType, kMemTypeList_Sspt>, T_Sspt::WriteChoice<&T_SSPT_D::nMemType, kMemTypeList_Sspt>,
     T_Sspt::ChoiceItems<kMemTypeList_Sspt>},
    {"IDS_TB_SSPT_Width", Real, &T_SSPT_D::unit[0], kNumber_Sspt, {Real, 2, 2, 65}, "0", T_Sspt::ReadReal<&T_SSPT_D::dWidth>,
     T_Sspt::WriteReal<&T_SSPT_D::dWidth>},
    {"IDS_TB_SSPT_Kx", Real, nullptr, kNumber_Sspt, {Real, 2, 4, 65}, "0", ReadFor_Sspt<&T_SSPT_D::dKxOrModulus, 0>,
     WriteFor_Sspt<&T_SSPT_D::dKxOrModulus, 0>},
    {"IDS_TB_SSPT_Ky", Real, nullptr, kNumber_Sspt, {Real, 2, 4, 65}, "0", ReadFor_Sspt<&T_SSPT_D::dKy, 0>,
     WriteFor_Sspt<&T_SSPT_D::dKy, 0>},
    {"IDS_TB_SSPT_Kz", Real, nullptr, kNumber_Sspt, {Real, 2, 4, 65}, "0", ReadFor_Sspt<&T_SSPT_D::dKz, 0>,
     WriteFor_Sspt<&T_SSPT_D::dKz, 0>},
    {"IDS_TB_SSPT_Direction", Text, nullptr, TBC_DISABLED, {Text, 2, 0, 85}, "00000000", ReadDirection_Sspt,
     WriteDirection_Sspt, DirectionItems_Sspt},
    {"IDS_TB_SSPT_Modulus", Real, &T_SSPT_D::unit[1], kNumber_Sspt, {Real, 2, 4, 80}, "0",
     ReadFor_Sspt<&T_SSPT_D::dKxOrModulus, 1>, WriteFor_Sspt<&T_SSPT_D::dKxOrModulus, 1>},
    {"IDS_TB_SSPT_LinkLength", Real, &T_SSPT_D::unit[2], kNumber_Sspt, {Real, 2, 2, 65}, "0",
     T_Sspt::ReadReal<&T_SSPT_D::dLinkLength>, T_Sspt::WriteReal<&T_SSPT_D::dLinkLength>},
    {"IDS_TB_SSPT_TensOnly", Int, nullptr, TBC_REQUIRED | TBC_CENTER | TBC_DISABLED, {Int, 2, 0, 50}, "0",
     CTBSspt::ReadBox<&T_SSPT_D::nTensOnly>, CTBSspt::WriteBox<&T_SSPT_D::nTensOnly>},
    {"IDS_TB_SSPT_CompOnly", Int, nullptr, TBC_REQUIRED | TBC_CENTER | TBC_DISABLED, {Int, 2, 0, 50}, "0",
     CTBSspt::ReadBox<&T_SSPT_D::nCompOnly>, CTBSspt::WriteBox<&T_SSPT_D::nCompOnly>},
};
// An id without an entry, or the reverse, stops the build. Two swapped entries would not, so their
// order must be kept by hand.
static_assert(std::size(kColumns_Sspt) == CTBSspt::ID_COUNT);

constexpr STBSortDef kSort_Sspt[] = {{CTBSspt::ID_MEMBER, 0, 0}};

// Supports open Kx, Ky, Kz; general links the direction, modulus, link
// length and the two flags; a frame member its width. A text that names
// no conversion or member type opens none of them.
constexpr int kControls_Sspt[] = {CTBSspt::ID_CONV, CTBSspt::ID_MEM_TYPE};
// The position here is the bit number in OpenSpringCells_Sspt: width is bit 0, Kx to Kz are bits 1
// to 3, direction to compression only are bits 4 to 8. Moving an entry means changing the masks.
constexpr int kDependents_Sspt[] = {CTBSspt::ID_WIDTH,       CTBSspt::ID_KX,        CTBSspt::ID_KY,
                                    CTBSspt::ID_KZ,          CTBSspt::ID_DIRECTION, CTBSspt::ID_MODULUS,
                                    CTBSspt::ID_LINK_LENGTH, CTBSspt::ID_TENS_ONLY, CTBSspt::ID_COMP_ONLY};
// The texts follow kControls_Sspt: conversion, then member type. A frame member with supports
// gives 1 | 0xE = 0xF, opening width and the three K cells; a planar one with general links gives
// 0x1F0, opening the last five.
uint64_t OpenSpringCells_Sspt(const CString* texts) {
  const int nConv = CTBSspt::CodeOf(kConvList_Sspt, texts[0]);
  uint64_t on = CTBSspt::CodeOf(kMemTypeList_Sspt, texts[1]) == 1 ? 1u : 0u;
  if (nConv == CTBSspt::CONV_SUPPORT) on |= 0x7u << 1;
  if (nConv == CTBSspt::CONV_GENLINK) on |= 0x1Fu << 4;
  return on;
}
constexpr STBDependentCells kDependent_Sspt{kControls_Sspt, kDependents_Sspt, OpenSpringCells_Sspt, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBSspt, s_reg_Sspt, T_Sspt::PrefInfoOf<kColumns_Sspt>, T_Sspt::DefaultTexts(kColumns_Sspt));

CTBSspt::CTBSspt()
    : CTBMembBndrTable(BndrSetup(&s_reg_Sspt, kColumns_Sspt, kSort_Sspt, &kDependent_Sspt, kHeaderHeight),
                       PASTE_NAMES_MEMBERS) {
  // The column table leaves these two defaults empty. The array has no entry for the member
  // column, hence id minus 1: conversion at 0, member type at 1, so at least two entries are
  // needed.
  if (CStringArray* p = GetDefaultColTexts(); p && p->GetSize() > ID_MEM_TYPE - 1) {
    (*p)[ID_CONV - 1] = CMsgDll::LoadStr("IDS_TB_SSPT_SUPPORT");
    (*p)[ID_MEM_TYPE - 1] = CMsgDll::LoadStr("IDS_TB_SSPT_PLANER");
  }
}

CTBSspt::~CTBSspt() = default;

void CTBSspt::OnInitColumns() { SetCheckBoxColumns({ID_TENS_ONLY, ID_COMP_ONLY}); }

// The member is required; with general links a direction too. Tension only
// and compression only exclude each other.
BOOL CTBSspt::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  const BOOL bLink = CTBSspt::CodeOf(kConvList_Sspt, TextAt(texts, colMap, ID_CONV)) == CONV_GENLINK;
  const CString dir = TextAt(texts, colMap, ID_DIRECTION);
  // In a link row a direction of "0" is skipped here and reported by the test below; any other
  // text, an empty one included, is checked as required.
  if (!CheckRowTexts(texts, colMap, ID_COUNT, [&](int id) {
        if (id == ID_DIRECTION) return bLink && dir != "0" ? TextCheck::Required : TextCheck::Skip;
        return (GetColumnDef(id).nFlags & TBC_REQUIRED) ? TextCheck::Required : TextCheck::Skip;
      }))
    return FALSE;
  if (bLink && dir == "0") {
    SetWarningText(GetColTitle(ID_DIRECTION) + ": " + CMsgDll::LoadStr("IDS_TB_has_not_been_entered"));
    return FALSE;
  }
  if (bLink && TextAt(texts, colMap, ID_TENS_ONLY) == "1" && TextAt(texts, colMap, ID_COMP_ONLY) == "1") {
    SetWarningText(CMsgDll::LoadStr("IDS_TB_SSPT_TENS_AND_COMP"));
    return FALSE;
  }
  return TRUE;
}

BOOL CTBSspt::OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) {
  BOOL b = CTBMembBndrTable::OnClickedButtonRowCol(nRow, nCol);
  int nColID;
  ROWCOL other;
  if (!GetColumnIDFor(nCol, nColID) || (nColID != ID_TENS_ONLY && nColID != ID_COMP_ONLY)) return b;
  if (GetValueRowCol(nRow, nCol) != "1") return b;
  // Ticking compression only while tension only is "1" stores "0" in the tension cell. If the
  // other column has no grid column, nothing is cleared and ValidateRowTexts still refuses the
  // pair in a link row.
  if (GetColumnNoFor(nColID == ID_TENS_ONLY ? ID_COMP_ONLY : ID_TENS_ONLY, other) &&
      GetValueRowCol(nRow, other) == "1")
    StoreValueRowCol(nRow, other, "0", GX_VT_NUMERIC);
  return b;
}
