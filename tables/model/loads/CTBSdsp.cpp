/*
 * Describes the imposed-displacement columns and the rule that links the flag cell to the six
 * value cells. NormalizeFlag serves both sides: ReadFlag_Sdsp stores its result and ImposedRule
 * enables cells from it, so the enabled cells agree with the flag that will be saved. Place k of
 * the flag, element k of dValue and bit k of the mask stand for the same component, and this order
 * must stay the same throughout.
 */
#include "tables/model/loads/CTBSdsp.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBSdsp, CTBCommonWnd)

namespace {

using T_Sdsp = CTBSdsp::TableBase;
using enum TBKind;

constexpr const char* kDofKeys_Sdsp[] = {"IDS_TB_Dx", "IDS_TB_Dy", "IDS_TB_Dz", "IDS_TB_Rx", "IDS_TB_Ry", "IDS_TB_Rz"};
CString DofItems_Sdsp() { return TBChoices::CheckListItems(kDofKeys_Sdsp); }

void ReadFlag_Sdsp(T_Sdsp& t, const CString& s, UINT&, T_SDSP_D& r) {
  // A refused text leaves the record's flag unchanged, since NormalizeFlag writes only after
  // checking every character.
  if (!CTBSdsp::NormalizeFlag(s, r.szFlag)) t.RefuseNamedText("IDS_TB_FLAG_DIGITS", s);
}
// The flag is six characters without a terminator, so the length has to be given.
void WriteFlag_Sdsp(T_Sdsp&, UINT, const T_SDSP_D& r, std::string& out) { out.assign(r.szFlag, 6); }

constexpr T_Sdsp::Column kColumns_Sdsp[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN, {Int, 2, 0, 0}, "", T_Sdsp::ReadKey, T_Sdsp::WriteKey},
    CTBSdsp::PointColumn("IDS_TB_SDSP_PointNo", {Int, 2, 0, 70}),
    CTBSdsp::StoryColumn("IDS_TB_Story", {Text, 2, 0, 100}),
    {"IDS_TB_SDSP_LoadCase", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 80}, "",
     T_Sdsp::ReadCase<&T_SDSP_D::nStldK>, T_Sdsp::WriteCase<&T_SDSP_D::nStldK>},
    // Kept as text, so the leading zeros stay.
    {"IDS_TB_SDSP_Flag", Text, nullptr, TBC_LEFT | TBC_CHECKLIST, {Text, 2, 0, 65}, "111111", ReadFlag_Sdsp, WriteFlag_Sdsp,
     DofItems_Sdsp},
    CTBSdsp::ValueColumn<&T_SDSP_D::dValue, 0>("IDS_TB_SDSP_Dx", {Real, 2, 3, 55}),
    CTBSdsp::ValueColumn<&T_SDSP_D::dValue, 1>("IDS_TB_SDSP_Dy", {Real, 2, 3, 55}),
    CTBSdsp::ValueColumn<&T_SDSP_D::dValue, 2>("IDS_TB_SDSP_Dz", {Real, 2, 3, 55}),
    CTBSdsp::ValueColumn<&T_SDSP_D::dValue, 3>("IDS_TB_SDSP_Rx", {Real, 2, 3, 65}),
    CTBSdsp::ValueColumn<&T_SDSP_D::dValue, 4>("IDS_TB_SDSP_Ry", {Real, 2, 3, 65}),
    CTBSdsp::ValueColumn<&T_SDSP_D::dValue, 5>("IDS_TB_SDSP_Rz", {Real, 2, 3, 65}),
};
static_assert(std::size(kColumns_Sdsp) == CTBSdsp::ID_COUNT);

constexpr STBSortDef kSort_Sdsp[] = {{CTBSdsp::ID_POINT, 0, 0}};

constexpr int kControls_Sdsp[] = {CTBSdsp::ID_FLAG};
// The position in this array is the bit number in ImposedRule's mask: ID_DX is bit 0 and ID_RZ is
// bit 5. Reordering it would enable the wrong cells.
constexpr int kValues_Sdsp[] = {CTBSdsp::ID_DX, CTBSdsp::ID_DY, CTBSdsp::ID_DZ,
                                CTBSdsp::ID_RX, CTBSdsp::ID_RY, CTBSdsp::ID_RZ};
constexpr STBDependentCells kDependent_Sdsp{kControls_Sdsp, kValues_Sdsp, CTBSdsp::ImposedRule};

// The cases of types D, L, W, E and EV; the none text is case 0.
constexpr STBCaseColumn kCases_Sdsp{.nColID = CTBSdsp::ID_LOADCASE, .nMask = 0x1F, .bNoneIsCase0 = TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBSdsp, s_reg_Sdsp, T_Sdsp::PrefInfoOf<kColumns_Sdsp>, T_Sdsp::DefaultTexts(kColumns_Sdsp));

CTBSdsp::CTBSdsp()
    : CTBNodeLoadTable(Setup{.pReg = &s_reg_Sdsp,
                             .cols = kColumns_Sdsp,
                             .sort = kSort_Sdsp,
                             .nHeaderHeight = 36,
                             .bAppendRow = TRUE,
                             .nViewKey = VIEW_NODE,
                             .nNewKey = NEWKEY_NONE,
                             .pDependent = &kDependent_Sdsp,
                             .bKeylessAdd = TRUE,
                             .pCases = &kCases_Sdsp},
                       ID_POINT) {}

CTBSdsp::~CTBSdsp() = default;

BOOL CTBSdsp::NormalizeFlag(const CString& strText, char (&flag)[6]) {
  const std::string_view s(strText.GetString(), (size_t)strText.GetLength());
  for (char c : s)
    if (c != '0' && c != '1') return FALSE;
  // An empty or all-zero text has no first nonzero digit; the minimum turns that "not found" value
  // into the text's length, so substr stays in range and yields no digits.
  const size_t nFirst = std::min(s.find_first_not_of('0'), s.size());
  const std::string_view digits = s.substr(nFirst);
  // For "0010110" the digits left are "10110", so five are taken, one zero is padded and the flag
  // becomes "010110".
  const size_t nTake = std::min<size_t>(digits.size(), 6);
  const size_t nPad = 6 - nTake;
  for (size_t i = 0; i < nPad; ++i) flag[i] = '0';
  for (size_t i = 0; i < nTake; ++i) flag[nPad + i] = digits[i];
  return TRUE;
}

// A text that reads as a flag counts as it will be stored ("1": Rz only);
// any other text enables the components of its '1' characters.
uint64_t CTBSdsp::ImposedRule(const CString* texts) {
  char flag[6];
  const BOOL bFlag = NormalizeFlag(texts[0], flag);
  uint64_t mask = 0;
  for (int k = 0; k < 6; ++k) {
    // The local flag is unset when normalizing fails, so the raw characters are used by position
    // instead: "1x1" gives mask 5, which enables Dx and Dz.
    const char c = bFlag ? flag[k] : (k < texts[0].GetLength() ? texts[0][k] : '0');
    if (c == '1') mask |= uint64_t(1) << k;
  }
  return mask;
}
