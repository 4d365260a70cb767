#include "tables/model/loads/CTBStmp.h"

#include <iterator>

#include "CClassStld.h"
#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBStmp, CTBCommonWnd)

namespace {

using T_Stmp = CTBStmp::TableBase;
using enum TBKind;

// The case's name decides the key. The none text names no case here: a
// temperature belongs to a case.
UINT CaseKeyOfName_Stmp(const CString& s) {
  CDataBase* pDB = CTBCommonWnd::GetDB();
  const CClassStld* pStld = pDB ? pDB->Get<CClassStld>() : nullptr;
  return pStld && !s.IsEmpty() ? pStld->GetKey(s) : 0;
}
void ReadCaseKey_Stmp(T_Stmp& t, const CString& s, UINT& nKey, T_STMP_D&) {
  nKey = CaseKeyOfName_Stmp(s);
  if (!nKey) t.RefuseNamedText("IDS_TB_STLD_UNKNOWN", s);
}
void WriteCaseName_Stmp(T_Stmp&, UINT nKey, const T_STMP_D&, std::string& out) {
  CDataBase* pDB = CTBCommonWnd::GetDB();
  const CClassStld* pStld = pDB ? pDB->Get<CClassStld>() : nullptr;
  if (const T_STLD_D* p = pStld && nKey ? pStld->Find(nKey) : nullptr) out = p->strName.str();
}

// The LoadCase column holds names: its cells are text, its preference row
// that of a text column.
constexpr T_Stmp::Column kColumns_Stmp[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN | TBC_DISABLED, {Int, 2, 0, 0}, "", T_Stmp::ReadKey,
     T_Stmp::WriteKey},
    {"IDS_TB_LoadCase", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 80}, "", ReadCaseKey_Stmp, WriteCaseName_Stmp},
    {"IDS_TB_Temperature", Real, &T_STMP_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 2, 140}, "0",
     T_Stmp::ReadReal<&T_STMP_D::dTemp>, T_Stmp::WriteReal<&T_STMP_D::dTemp>},
};
static_assert(std::size(kColumns_Stmp) == CTBStmp::ID_COUNT);

// Rows in load-case key order: the hidden key column.
constexpr STBSortDef kSort_Stmp[] = {{CTBStmp::ID_KEY, 0, 0}};

// Every static case is offered; the none text is no case.
constexpr STBCaseColumn kCases_Stmp{.nColID = CTBStmp::ID_LOADCASE};

}  // namespace

TB_TABLE_REGISTRATION(CTBStmp, s_reg_Stmp, T_Stmp::PrefInfoOf<kColumns_Stmp>, T_Stmp::DefaultTexts(kColumns_Stmp));

CTBStmp::CTBStmp()
    : CTBRecordTable(Setup{.pReg = &s_reg_Stmp,
                           .cols = kColumns_Stmp,
                           .sort = kSort_Stmp,
                           .nHeaderHeight = 36,
                           .bAppendRow = TRUE,
                           .nNewKey = NEWKEY_NONE,
                           .pCases = &kCases_Stmp}) {}

CTBStmp::~CTBStmp() = default;

BOOL CTBStmp::AddRecord(ROWCOL nRow) {
  if (NamesCaseWithTemperature(nRow, 0)) return FALSE;
  return TableBase::AddRecord(nRow);
}

BOOL CTBStmp::ModifyRecord(ROWCOL nRow) {
  if (NamesCaseWithTemperature(nRow, RowKeyBeforeEdit(nRow))) return FALSE;
  return TableBase::ModifyRecord(nRow);
}

BOOL CTBStmp::NamesCaseWithTemperature(ROWCOL nRow, UINT nOwnKey) {
  ROWCOL col;
  if (!Class() || !GetColumnNoFor(ID_LOADCASE, col)) return FALSE;
  const CString name = GetValueRowCol(nRow, col);
  const UINT nKey = CaseKeyOfName_Stmp(name);
  if (!nKey || nKey == nOwnKey || !Class()->Exist(nKey)) return FALSE;
  CString msg;
  msg.Format(CMsgDll::LoadStr("IDS_TB_STMP_CASE_HAS_ONE"), name.GetString());
  SetWarningText(msg);
  return TRUE;
}
