#include "tables/model/properties/CTBThik.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBThik, CTBCommonWnd)

namespace {

using T = CTBThik::TableBase;

void ReadName(T&, const CString& s, UINT&, T_THIK_D& r) { r.strName = s; }
void WriteName(T&, UINT, const T_THIK_D& r, std::string& out) { out = r.strName.str(); }

using enum TBKind;

constexpr T::Column kColumns[] = {
    {"IDS_TB_THIK_ID", Int, nullptr, TBC_CHECK_LONG | TBC_DISABLED | TBC_HIDDEN, {Int, 2, 0, 45}, "", T::ReadKey,
     T::WriteKey, nullptr, -1, 0},
    {"IDS_TB_THIK_NAME", Text, nullptr, TBC_REQUIRED, {Text, 2, 0, 80}, "", ReadName, WriteName},
    {"IDS_TB_THIK_Thickness", Real, &T_THIK_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 4, 120}, "0.0",
     T::ReadReal<&T_THIK_D::dThik>, T::WriteReal<&T_THIK_D::dThik>},
};
static_assert(std::size(kColumns) == CTBThik::ID_COUNT);

constexpr STBSortDef kSort[] = {{CTBThik::ID_KEY, 0, 0}};

}  // namespace

// Four new-row texts for the two columns after the key, as the table has
// always kept them; the second is set in the current language by every
// construction.
TB_TABLE_REGISTRATION(CTBThik, s_reg, T::PrefInfoOf<kColumns>, {"", "", "0.0", "0.0"});

CTBThik::CTBThik()
    : TableBase(Setup{.pReg = &s_reg, .cols = kColumns, .sort = kSort, .nHeaderHeight = 36,
                      .pszEditor = "CModelPropThikDlg"}) {
  CStringArray& texts = *s_reg.GetDefaultColTexts();
  if (texts.GetSize() > 1) texts[1] = CMsgDll::LoadStr("IDS_TB_THIK_INOUT_SAME");
}

CTBThik::~CTBThik() = default;

BOOL CTBThik::AddRecords(CPtrArray& keys, CPtrArray& records) {
  return AddPastedRecordsNumbered(keys, records, [](T_THIK_D&) {});
}
