/*
 * Edits plate end releases as rows of member, three release flags and side. The flag cell has its
 * own reader, which checks and pads the text before copying it into the record, while the side
 * goes through a choice list. The constructor sets the side of new rows to "both" in the current
 * language.
 */
#include "tables/model/boundaries/CTBSrls.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/boundaries/TBReleaseFlags.h"

IMPLEMENT_DYNCREATE(CTBSrls, CTBCommonWnd)

namespace {

using T_Srls = CTBSrls::TableBase;
using enum TBKind;

constexpr STBChoice kSides_Srls[] = {{0, "IDS_TB_SRLS_Both"}, {1, "IDS_TB_SRLS_Left"}, {2, "IDS_TB_SRLS_Right"}};
// Side texts must match exactly, and others are refused.
constexpr STBChoiceList kSideList_Srls{kSides_Srls, TBCase::Exact, -1, TRUE};

constexpr const char* kComponentKeys_Srls[] = {"IDS_TB_SRLS_Fz_n", "IDS_TB_SRLS_Mx_n", "IDS_TB_SRLS_My_n"};
CString ComponentItems_Srls() { return TBChoices::CheckListItems(kComponentKeys_Srls); }

// A text of the digits 0 and 1, normalised to three characters; any other
// text is refused (an empty one is refused by the row check).
void ReadFlag_Srls(T_Srls& t, const CString& s, UINT&, T_SRLS_D& r) {
  // The record's flags stay untouched when the text is not accepted.
  if (!tbflags::IsDigitFlag(s)) {
    if (!s.IsEmpty()) t.RefuseNamedText("IDS_TB_FLAG_DIGITS", s);
    return;
  }
  const std::string f = tbflags::Normalised(s, 3);
  // Exactly three characters are copied and no closing zero is written, so szFlag is not to be
  // taken as a C string on the strength of this reader.
  for (int k = 0; k < 3; ++k) r.szFlag[k] = f[(size_t)k];
}

constexpr T_Srls::Column kColumns_Srls[] = {
    {"IDS_TB_SRLS_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 95}, "", CTBSrls::ReadNumberKey,
     CTBSrls::WriteNumberKey, nullptr, -1, 0},
    {"IDS_TB_SRLS_Release", Text, nullptr, TBC_REQUIRED | TBC_CHECKLIST, {Text, 2, 0, 95}, "000", ReadFlag_Srls,
     T_Srls::WriteFlag<&T_SRLS_D::szFlag, 3>, ComponentItems_Srls},
    {"IDS_TB_SRLS_Side", Text, nullptr, TBC_REQUIRED, {Text, 2, 0, 90}, "",
     T_Srls::ReadChoice<&T_SRLS_D::nSide, kSideList_Srls>, T_Srls::WriteChoice<&T_SRLS_D::nSide, kSideList_Srls>,
     T_Srls::ChoiceItems<kSideList_Srls>},
};
static_assert(std::size(kColumns_Srls) == CTBSrls::ID_COUNT);

constexpr STBSortDef kSort_Srls[] = {{CTBSrls::ID_MEMBER, 0, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBSrls, s_reg_Srls, T_Srls::PrefInfoOf<kColumns_Srls>, T_Srls::DefaultTexts(kColumns_Srls));

CTBSrls::CTBSrls()
    : CTBMembBndrTable(BndrSetup(&s_reg_Srls, kColumns_Srls, kSort_Srls, nullptr, 0), PASTE_KEEPS_ROW_KEYS) {
  // The side column's own default is empty, as a constant list cannot hold a loaded text. The
  // index is one less than the column ID because the first column has no default entry.
  if (CStringArray* p = GetDefaultColTexts(); p && p->GetSize() > ID_SIDE - 1)
    (*p)[ID_SIDE - 1] = CMsgDll::LoadStr("IDS_TB_SRLS_Both");
}

CTBSrls::~CTBSrls() = default;
