#include "tables/model/boundaries/CTBFrls.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "tables/model/boundaries/TBReleaseFlags.h"

IMPLEMENT_DYNCREATE(CTBFrls, CTBCommonWnd)

namespace {

using T_Frls = CTBFrls::TableBase;
using enum TBKind;

constexpr STBChoice kTypes_Frls[] = {{0, "IDS_TB_FRLS_RELATIVE"}, {1, "IDS_TB_FRLS_VALUE"}};
constexpr STBChoiceList kTypeList_Frls{kTypes_Frls, TBCase::Exact, -1, TRUE};

constexpr const char* kComponentKeys_Frls[] = {"IDS_TB_FRLS_Fx_n", "IDS_TB_FRLS_Fy_n", "IDS_TB_FRLS_Fz_n",
                                               "IDS_TB_FRLS_Mx_n", "IDS_TB_FRLS_My_n", "IDS_TB_FRLS_Mz_n"};
CString ComponentItems_Frls() { return TBChoices::CheckListItems(kComponentKeys_Frls); }

// The six flag characters of an end (at offset 0 or 6). An empty text
// gives "000000"; a text of the digits 0 and 1 is normalised; any other is
// refused.
template <int At>
void ReadFlag_Frls(T_Frls& t, const CString& s, UINT&, T_FRLS_D& r) {
  if (!s.IsEmpty() && !tbflags::IsDigitFlag(s)) {
    t.RefuseNamedText("IDS_TB_FLAG_DIGITS", s);
    return;
  }
  const std::string f = tbflags::Normalised(s, 6);
  for (int k = 0; k < 6; ++k) r.szFlag[At + k] = f[(size_t)k];
}
template <int At>
void WriteFlag_Frls(T_Frls&, UINT, const T_FRLS_D& r, std::string& out) {
  size_t n = 0;
  while (n < 6 && r.szFlag[At + n]) ++n;
  out.assign(r.szFlag + At, n);
}

template <int K>
void ReadValue_Frls(T_Frls& t, const CString& s, UINT& k, T_FRLS_D& r) {
  if (TBCellText::Shows(s.str(), r.dValue[K])) return;
  r.dValue[K] = std::atof(s);
}
template <int K>
void WriteValue_Frls(T_Frls&, UINT, const T_FRLS_D& r, std::string& out) {
  TBCellText::Real(out, r.dValue[K]);
}

void WriteStory_Frls(T_Frls& t, UINT nKey, const T_FRLS_D&, std::string& out) {
  const T_MEMB_D* m = static_cast<CTBFrls&>(t).MemberOfKey(nKey);
  if (m) out = t.StoryName(m->nStorK).str();
}

constexpr unsigned kValue_Frls = TBC_REQUIRED | TBC_CHECK_DOUBLE;
template <int K>
constexpr T_Frls::Column Value_Frls(const char* pszTitle) {
  return {pszTitle, Real, nullptr, kValue_Frls, {Real, 2, 2, 40}, "0", ReadValue_Frls<K>, WriteValue_Frls<K>};
}

constexpr T_Frls::Column kColumns_Frls[] = {
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 65}, "", CTBFrls::ReadNumberKey,
     CTBFrls::WriteNumberKey, nullptr, -1, 0},
    {"IDS_TB_Story", Text, nullptr, TBC_READONLY, {Text, 2, 0, 100}, "", nullptr, WriteStory_Frls},
    {"IDS_TB_FRLS_Type", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 100}, "",
     T_Frls::ReadChoice<&T_FRLS_D::nType, kTypeList_Frls>, T_Frls::WriteChoice<&T_FRLS_D::nType, kTypeList_Frls>,
     T_Frls::ChoiceItems<kTypeList_Frls>},
    {"IDS_TB_FRLS_Flag_i", Text, nullptr, TBC_CHECKLIST, {Text, 2, 0, 65}, "111111", ReadFlag_Frls<0>, WriteFlag_Frls<0>,
     ComponentItems_Frls},
    Value_Frls<0>("IDS_TB_FRLS_Fxi"), Value_Frls<1>("IDS_TB_FRLS_Fyi"), Value_Frls<2>("IDS_TB_FRLS_Fzi"),
    Value_Frls<3>("IDS_TB_FRLS_Mxi"), Value_Frls<4>("IDS_TB_FRLS_Myi"), Value_Frls<5>("IDS_TB_FRLS_Mzi"),
    {"IDS_TB_FRLS_Flag_j", Text, nullptr, TBC_CHECKLIST, {Text, 2, 0, 65}, "111111", ReadFlag_Frls<6>, WriteFlag_Frls<6>,
     ComponentItems_Frls},
    Value_Frls<6>("IDS_TB_FRLS_Fxj"), Value_Frls<7>("IDS_TB_FRLS_Fyj"), Value_Frls<8>("IDS_TB_FRLS_Fzj"),
    Value_Frls<9>("IDS_TB_FRLS_Mxj"), Value_Frls<10>("IDS_TB_FRLS_Myj"), Value_Frls<11>("IDS_TB_FRLS_Mzj"),
};
static_assert(std::size(kColumns_Frls) == CTBFrls::ID_COUNT);

constexpr STBSortDef kSort_Frls[] = {{CTBFrls::ID_MEMBER, 0, 0}};

// Bit k of an end's flag opens that end's value cell k.
constexpr int kControls_Frls[] = {CTBFrls::ID_FLAG_I, CTBFrls::ID_FLAG_J};
constexpr int kDependents_Frls[] = {CTBFrls::ID_VALUE_I,     CTBFrls::ID_VALUE_I + 1, CTBFrls::ID_VALUE_I + 2,
                                    CTBFrls::ID_VALUE_I + 3, CTBFrls::ID_VALUE_I + 4, CTBFrls::ID_VALUE_I + 5,
                                    CTBFrls::ID_VALUE_J,     CTBFrls::ID_VALUE_J + 1, CTBFrls::ID_VALUE_J + 2,
                                    CTBFrls::ID_VALUE_J + 3, CTBFrls::ID_VALUE_J + 4, CTBFrls::ID_VALUE_J + 5};
uint64_t OpenValues_Frls(const CString* texts) {
  return (CTBCheckListComboBox::GetValueNum(texts[0]) & 0x3F) |
         (uint64_t)(CTBCheckListComboBox::GetValueNum(texts[1]) & 0x3F) << 6;
}
constexpr STBDependentCells kDependent_Frls{kControls_Frls, kDependents_Frls, OpenValues_Frls, TRUE};

}  // namespace

TB_TABLE_REGISTRATION(CTBFrls, s_reg_Frls, T_Frls::PrefInfoOf<kColumns_Frls>, T_Frls::DefaultTexts(kColumns_Frls));

CTBFrls::CTBFrls()
    : CTBMembBndrTable(BndrSetup(&s_reg_Frls, kColumns_Frls, kSort_Frls, &kDependent_Frls, 0), PASTE_KEEPS_ROW_KEYS) {
  // The type of a new row.
  if (CStringArray* p = GetDefaultColTexts(); p && p->GetSize() > ID_TYPE - 1)
    (*p)[ID_TYPE - 1] = CMsgDll::LoadStr("IDS_TB_FRLS_RELATIVE");
}

CTBFrls::~CTBFrls() = default;

BOOL CTBFrls::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  // Every column but the story and the flags is required.
  return CheckRowTexts(texts, colMap, ID_COUNT, [](int id) {
    return id == ID_STORY || id == ID_FLAG_I || id == ID_FLAG_J ? TextCheck::Optional : TextCheck::Required;
  }, "IDS_TB_FRLS__has_not_been_entered_");
}
