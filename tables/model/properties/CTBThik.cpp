#include "tables/model/properties/CTBThik.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBThik, CTBCommonWnd)

namespace {

using T_Thik = CTBThik::TableBase;

void ReadName_Thik(T_Thik&, const CString& s, UINT&, T_THIK_D& r) { r.strName = s; }
void WriteName_Thik(T_Thik&, UINT, const T_THIK_D& r, std::string& out) { out = r.strName.str(); }

using enum TBKind;

constexpr T_Thik::Column kColumns_Thik[] = {
    {"IDS_TB_THIK_ID", Int, nullptr, TBC_CHECK_LONG | TBC_DISABLED | TBC_HIDDEN, {Int, 2, 0, 45}, "", T_Thik::ReadKey,
     T_Thik::WriteKey, nullptr, -1, 0},
    {"IDS_TB_THIK_NAME", Text, nullptr, TBC_REQUIRED, {Text, 2, 0, 80}, "", ReadName_Thik, WriteName_Thik},
    {"IDS_TB_THIK_Thickness", Real, &T_THIK_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 4, 120}, "0.0",
     T_Thik::ReadReal<&T_THIK_D::dThik>, T_Thik::WriteReal<&T_THIK_D::dThik>},
};
static_assert(std::size(kColumns_Thik) == CTBThik::ID_COUNT);

constexpr STBSortDef kSort_Thik[] = {{CTBThik::ID_KEY, 0, 0}};

}  // namespace

// Four new-row texts for the two columns after the key, as the table has
// always kept them; the second is set in the current language by every
// construction.
TB_TABLE_REGISTRATION(CTBThik, s_reg_Thik, T_Thik::PrefInfoOf<kColumns_Thik>, {"", "", "0.0", "0.0"});

CTBThik::CTBThik()
    : TableBase(Setup{.pReg = &s_reg_Thik,
                      .cols = kColumns_Thik,
                      .sort = kSort_Thik,
                      .nHeaderHeight = 36,
                      .pszEditor = "CModelPropThikDlg"}) {
  CStringArray& texts = *s_reg_Thik.GetDefaultColTexts();
  if (texts.GetSize() > 1) texts[1] = CMsgDll::LoadStr("IDS_TB_THIK_INOUT_SAME");
}

CTBThik::~CTBThik() = default;

BOOL CTBThik::AddRecords(CPtrArray& keys, CPtrArray& records) {
  return AddPastedRecordsNumbered(keys, records, [](T_THIK_D&) {});
}
