#include "tables/model/nodes_members/CTBFrsf.h"

#include <iterator>

#include "tables/TBTableList.h"
#include "framework/TBRowRestore.h"

IMPLEMENT_DYNCREATE(CTBFrsf, CTBCommonWnd)

namespace {

using T = CTBFrsf::TableBase;

void ReadMember(T& t, const CString& s, UINT& nKey, T_FRSF_D&) { nKey = static_cast<CTBFrsf&>(t).MembKeyOfText(s); }
void WriteMember(T& t, UINT nKey, const T_FRSF_D&, std::string& out) {
  out = static_cast<CTBFrsf&>(t).MemberText(nKey).str();
}

// Type and story are the member's, for information; never read back.
void WriteType(T& t, UINT nKey, const T_FRSF_D&, std::string& out) {
  CClassMemb* pMemb = static_cast<CTBFrsf&>(t).Memb();
  T_MEMB_D memb;
  if (pMemb) pMemb->Get(nKey, memb);
  out = CClassMemb::GetMembTypeName(memb.nType).str();
}
void WriteStory(T& t, UINT nKey, const T_FRSF_D&, std::string& out) {
  CClassMemb* pMemb = static_cast<CTBFrsf&>(t).Memb();
  T_MEMB_D memb;
  if (pMemb) pMemb->Get(nKey, memb);
  out = t.StoryName(memb.nStorK).str();
}

// The drop-down list of member type names.
CString TypeChoices() {
  CString list;
  CDataBase* pDB = CTBCommonWnd::GetDB();
  if (CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr) {
    CArray<int> codes;
    pMemb->GetMembTypeList(codes);
    for (int code : codes) list += CClassMemb::GetMembTypeName(code) + "\n";
  }
  return list;
}

using enum TBKind;

constexpr unsigned kFactor = TBC_REQUIRED | TBC_CHECK_DOUBLE;
constexpr STBColPref kFactorPref{Text, 2, 3, 70};

template <double T_FRSF_D::*M>
constexpr T::Column Factor(const char* pszTitle, const char* pszDefault = "0.0") {
  return {pszTitle, Real, nullptr, kFactor, kFactorPref, pszDefault, T::ReadReal<M>, T::WriteReal<M>};
}

constexpr T::Column kColumns[] = {
    {"IDS_TB_Member", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, {Int, 2, 0, 70}, "", ReadMember, WriteMember, nullptr,
     -1, 0},
    {"IDS_TB_MEMB_Type", Text, nullptr, TBC_DISABLED | TBC_LEFT, {Text, 2, 0, 70}, "0.0", nullptr, WriteType,
     TypeChoices},
    {"IDS_TB_Story", Text, nullptr, TBC_DISABLED | TBC_FROM_STORY, {Text, 2, 0, 90}, "", nullptr, WriteStory, T::StoryChoices},
    Factor<&T_FRSF_D::dA>("IDS_TB_A", "0"),
    Factor<&T_FRSF_D::dVy>("IDS_TB_Vy"),
    Factor<&T_FRSF_D::dVz>("IDS_TB_Vz"),
    Factor<&T_FRSF_D::dMy>("IDS_TB_My"),
    Factor<&T_FRSF_D::dMz>("IDS_TB_Mz"),
    Factor<&T_FRSF_D::dT>("IDS_TB_T"),
    Factor<&T_FRSF_D::dW>("IDS_TB_W"),
};
static_assert(std::size(kColumns) == CTBFrsf::ID_COUNT);

constexpr STBSortDef kSort[] = {{CTBFrsf::ID_MEMBER, 0, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBFrsf, s_reg, T::PrefInfoOf<kColumns>, T::DefaultTexts(kColumns));

CTBFrsf::CTBFrsf()
    : CTBMemberKeyed({.pReg = &s_reg, .cols = kColumns, .sort = kSort, .bAppendRow = TRUE, .nViewKey = VIEW_MEMBER,
                      .nNewKey = NEWKEY_NONE}, ID_MEMBER) {}

CTBFrsf::~CTBFrsf() = default;

CClassMemb* CTBFrsf::Memb() {
  CDataBase* pDB = GetDB();
  return pDB ? pDB->Get<CClassMemb>() : nullptr;
}

UINT CTBFrsf::MembKeyOfText(const CString& strNo) {
  CClassMemb* pMemb = Memb();
  return pMemb ? pMemb->GetMembKeyByNo((UINT)std::atol(strNo)) : 0;
}

CString CTBFrsf::MemberText(UINT nKey) { return MembNoText(nKey); }

// ---- Record operations ---------------------------------------------------------

// The framework checks only numbers in an edited row, so a member number
// changed there gets the same check as one typed into the append row.
BOOL CTBFrsf::ModifyRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class()) return FALSE;
  ROWCOL col;
  if (!GetColumnNoFor(ID_MEMBER, col)) return FALSE;
  CString oldNo = GetValueRowColBeforeEdit(nRow, col);
  CString newNo = GetValueRowCol(nRow, col);
  ConvertFormulaToValue(newNo);
  if (newNo != oldNo && !ValidateCellText(newNo, ID_MEMBER)) return FALSE;
  UINT nKey;
  T_FRSF_D rec;
  ReadRecordRow(nRow, nKey, rec);
  return KeyRefusalShown(Class()->TR_Modify(MembKeyOfText(oldNo), nKey, rec));
}

BOOL CTBFrsf::DeleteRecords(CRowColArray& rows) {
  if (rows.GetSize() == 0) return TRUE;
  ROWCOL col;
  if (!Class() || !GetColumnNoFor(ID_MEMBER, col)) return FALSE;
  CArray<UINT, UINT> keys;
  for (ROWCOL r : rows) keys.Add(MembKeyOfText(GetValueRowColBeforeEdit(r, col)));
  return Class()->TR_Del(keys);
}

BOOL CTBFrsf::ValidateCellText(const CString& strText, int nColID) {
  if (nColID < 0 || (ROWCOL)nColID >= GetColCount()) return FALSE;
  if (nColID != ID_MEMBER) return TableBase::ValidateCellText(strText, nColID);
  CString text = strText;
  ConvertFormulaToValue(text);
  int nErr = 0;
  if (!IsValidLongNumber(text, nErr)) return InvalidLongNumber(nErr);
  CClassMemb* pMemb = Memb();
  if (!pMemb || pMemb->GetCount() <= 0) {
    SetWarningText(CMsgDll::LoadStr("IDS_TB_NO_EXIST_MEMB_ERROR"));
    return FALSE;
  }
  T_MEMB_D memb;
  if (!pMemb->Get(MembKeyOfText(text), memb)) {
    CString msg;
    msg.Format(CMsgDll::LoadStr("IDS_TB_FRSF_UNKNOWN_MEMB"), std::atoi(text));
    SetWarningText(msg);
    return FALSE;
  }
  if (!CClassMemb::IsFrameType(memb.nType)) {
    SetWarningText(CMsgDll::LoadStr("IDS_TB_BWLD_Wrong_MemberType"));
    return FALSE;
  }
  return TRUE;
}

// The row shows the stored factors again.
BOOL CTBFrsf::OnCanceledModify() {
  TableBase::OnCanceledModify();
  CClassMemb* pMemb = Memb();
  if (!pMemb || pMemb->GetCount() <= 0) return FALSE;
  ROWCOL col;
  if (!GetColumnNoFor(ID_MEMBER, col)) return TRUE;
  TBRestoreCurrentRow(*this, [&](ROWCOL r) { return MembKeyOfText(GetValueRowCol(r, col)); });
  return TRUE;
}
