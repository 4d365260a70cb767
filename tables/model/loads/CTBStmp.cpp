#include "tables/model/loads/CTBStmp.h"

#include <iterator>

#include "CClassStld.h"
#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBStmp, CTBCommonWnd)

namespace {

using T = CTBStmp::TableBase;
using enum TBKind;

// The case's name decides the key. The none text names no case here: a
// temperature belongs to a case.
UINT CaseKeyOfName(const CString& s) {
  CDataBase* pDB = CTBCommonWnd::GetDB();
  const CClassStld* pStld = pDB ? pDB->Get<CClassStld>() : nullptr;
  return pStld && !s.IsEmpty() ? pStld->GetKey(s) : 0;
}
void ReadCaseKey(T& t, const CString& s, UINT& nKey, T_STMP_D&) {
  nKey = CaseKeyOfName(s);
  if (!nKey) t.RefuseNamedText("IDS_TB_STLD_UNKNOWN", s);
}
void WriteCaseName(T&, UINT nKey, const T_STMP_D&, std::string& out) {
  CDataBase* pDB = CTBCommonWnd::GetDB();
  const CClassStld* pStld = pDB ? pDB->Get<CClassStld>() : nullptr;
  if (const T_STLD_D* p = pStld && nKey ? pStld->Find(nKey) : nullptr) out = p->strName.str();
}

// The LoadCase column holds names: its cells are text, its preference row
// that of a text column.
constexpr T::Column kColumns[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN | TBC_DISABLED, {Int, 2, 0, 0}, "", T::ReadKey,
     T::WriteKey},
    {"IDS_TB_LoadCase", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 80}, "", ReadCaseKey, WriteCaseName},
    {"IDS_TB_Temperature", Real, &T_STMP_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 2, 140}, "0",
     T::ReadReal<&T_STMP_D::dTemp>, T::WriteReal<&T_STMP_D::dTemp>},
};
static_assert(std::size(kColumns) == CTBStmp::ID_COUNT);

// Rows in load-case key order: the hidden key column.
constexpr STBSortDef kSort[] = {{CTBStmp::ID_KEY, 0, 0}};

// Every static case is offered; the none text is no case.
constexpr STBCaseColumn kCases{.nColID = CTBStmp::ID_LOADCASE};

}  // namespace

TB_TABLE_REGISTRATION(CTBStmp, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBStmp::CTBStmp()
    : CTBRecordTable(Setup{.pReg = &s_reg,
                           .cols = kColumns,
                           .sort = kSort,
                           .nHeaderHeight = 36,
                           .bAppendRow = TRUE,
                           .nNewKey = NEWKEY_NONE,
                           .pCases = &kCases}) {}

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
  const UINT nKey = CaseKeyOfName(name);
  if (!nKey || nKey == nOwnKey || !Class()->Exist(nKey)) return FALSE;
  CString msg;
  msg.Format(CMsgDll::LoadStr("IDS_TB_STMP_CASE_HAS_ONE"), name.GetString());
  SetWarningText(msg);
  return TRUE;
}
