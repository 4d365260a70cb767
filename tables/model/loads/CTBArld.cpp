#include "tables/model/loads/CTBArld.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CClassStld.h"
#include "CViewBuffDecoder.h"
#include "framework/TBRowRestore.h"
#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBArld, CTBCommonWnd)

namespace {

using T_Arld = CTBArld::TableBase;

void ReadArea_Arld(T_Arld& t, const CString& s, UINT&, T_ARLD_D& r) {
  CClassMemb* pMemb = static_cast<CTBArld&>(t).Memb();
  r.nMembK = pMemb ? pMemb->GetMembKeyByNo((UINT)std::atol(s)) : 0;
}
// An existing member's number straight from its record (one look-up, no
// string made on the way: every row of a load writes it); the number of a
// member the update deleted, "0" or empty as MembNoText says otherwise.
void WriteArea_Arld(T_Arld& t, UINT, const T_ARLD_D& r, std::string& out) {
  CClassMemb* pMemb = static_cast<CTBArld&>(t).Memb();
  if (const T_MEMB_D* p = pMemb && r.nMembK ? pMemb->Find(r.nMembK) : nullptr) {
    TBCellText::Int32(out, (int)p->nNo);
    return;
  }
  out = t.MembNoText(r.nMembK).str();
}

void ReadUniform_Arld(T_Arld&, const CString& s, UINT&, T_ARLD_D& r) { r.nUniform = CTBArld::IsUniformText(s) ? 1 : 0; }
void WriteUniform_Arld(T_Arld&, UINT, const T_ARLD_D& r, std::string& out) { out = r.nUniform == 1 ? "1" : "0"; }

using enum TBKind;

template <int I>
constexpr T_Arld::Column W_Arld(const char* pszTitle) {
  return {pszTitle, Real, &T_ARLD_D::unit[0], TBC_CHECK_DOUBLE, {Real, 2, 2, 100}, "0",
          T_Arld::ReadRealAt<&T_ARLD_D::dW, I>, T_Arld::WriteRealAt<&T_ARLD_D::dW, I>};
}

constexpr T_Arld::Column kColumns_Arld[] = {
    {"IDS_TB_Key", Int, nullptr, TBC_CHECK_LONG | TBC_HIDDEN, {Int, 2, 0, 0}, "", T_Arld::ReadKey, T_Arld::WriteKey},
    {"IDS_TB_Area", Int, nullptr, TBC_CHECK_LONG, {Int, 2, 0, 80}, "", ReadArea_Arld, WriteArea_Arld},
    {"IDS_TB_LoadCase", Text, nullptr, TBC_REQUIRED | TBC_LEFT, {Text, 2, 0, 160}, "",
     T_Arld::ReadCase<&T_ARLD_D::nStldK>, T_Arld::WriteCase<&T_ARLD_D::nStldK>},
    {"IDS_TB_ARLD_Uniform", Text, nullptr, TBC_REQUIRED | TBC_CHECK_DOUBLE | TBC_CENTER, {Text, 2, 0, 80}, "1",
     ReadUniform_Arld, WriteUniform_Arld},
    W_Arld<0>("IDS_TB_ARLD_W1"),
    W_Arld<1>("IDS_TB_ARLD_W2"),
    W_Arld<2>("IDS_TB_ARLD_W3"),
    W_Arld<3>("IDS_TB_ARLD_W4"),
};
static_assert(std::size(kColumns_Arld) == CTBArld::ID_COUNT);

constexpr STBSortDef kSort_Arld[] = {{CTBArld::ID_AREA, 0, 0}, {CTBArld::ID_LOADCASE, 1, 0}};

constexpr int kControls_Arld[] = {CTBArld::ID_UNIFORM};
constexpr int kOthers_Arld[] = {CTBArld::ID_W2, CTBArld::ID_W3, CTBArld::ID_W4};
constexpr STBDependentCells kDependent_Arld{kControls_Arld, kOthers_Arld, CTBArld::UniformRule};
constexpr STBCaseColumn kCases_Arld{.nColID = CTBArld::ID_LOADCASE};

}  // namespace

TB_TABLE_REGISTRATION(CTBArld, s_reg_Arld, T_Arld::PrefInfoOf<kColumns_Arld>, T_Arld::DefaultTexts(kColumns_Arld));

CTBArld::CTBArld()
    : CTBMemberKeyed(Setup{.pReg = &s_reg_Arld,
                           .cols = kColumns_Arld,
                           .sort = kSort_Arld,
                           .nHeaderHeight = 36,
                           .bAppendRow = TRUE,
                           .nViewKey = VIEW_MEMBER,
                           .nNewKey = NEWKEY_NONE,
                           .pDependent = &kDependent_Arld,
                           .bKeylessAdd = TRUE,
                           .pCases = &kCases_Arld},
                     ID_AREA) {}

CTBArld::~CTBArld() = default;

// ---- Columns and cell states ---------------------------------------------------------

void CTBArld::OnInitColumns() {
  if (ROWCOL c = GridCol(ID_UNIFORM)) {
    CGXStyle st;
    st.SetControl(GX_IDS_CTRL_CHECKBOX).SetHorizontalAlignment(DT_CENTER).SetEnabled(TRUE);
    SetStyleRange(CGXRange().SetCols(c), st, gxOverride, 0, GX_NOREDRAW);
  }
}

// A row not given its Uniform text yet takes the new row's default: uniform.
uint64_t CTBArld::UniformRule(const CString* texts) {
  return texts[0].IsEmpty() || IsUniformText(texts[0]) ? 0 : 0x7;
}

BOOL CTBArld::OnCanceledModify() {
  TableBase::OnCanceledModify();
  TBRestoreCurrentRowByKeyColumn(*this, ID_KEY);
  return TRUE;
}

// ---- Checks ---------------------------------------------------------------------------------

BOOL CTBArld::ValidateCellText(const CString& strText, int nColID) {
  if (nColID < 0 || nColID >= ID_COUNT) return FALSE;
  CString text = strText;
  if (nColID != ID_LOADCASE) ConvertFormulaToValue(text);
  int nErr = 0;
  switch (nColID) {
    case ID_KEY:
      return IsValidLongNumber(text, nErr) ? TRUE : InvalidLongNumber(nErr);
    case ID_AREA: {
      if (!IsValidLongNumber(text, nErr)) return InvalidLongNumber(nErr);
      // The text under check decides, not whatever the current row shows.
      CClassMemb* pMemb = Memb();
      const UINT nKey = pMemb ? pMemb->GetMembKeyByNo((UINT)std::atol(text)) : 0;
      CString msg;
      if (nKey == 0) {
        msg.Format(CMsgDll::LoadStr("IDS_TB_MEMBER_UNKNOWN"), strText.GetString());
        SetWarningText(msg);
        return FALSE;
      }
      if (pMemb->GetMembType(nKey) != MT_PLATE) {
        SetWarningText(CMsgDll::LoadStr("IDS_TB_ARLD_NOT_AREA_TYPE"));
        return FALSE;
      }
      return TRUE;
    }
    case ID_LOADCASE:
      if (!text.IsEmpty() && GetStldKey(text) == 0) {
        CString msg;
        msg.Format(CMsgDll::LoadStr("IDS_TB_CHOICE_UNKNOWN"), GetColTitle(ID_LOADCASE).GetString(), strText.GetString());
        SetWarningText(msg);
        return FALSE;
      }
      return TRUE;
    default:
      return IsValidDoubleNumber(text, nErr) ? TRUE : InvalidDoubleNumber(nErr);
  }
}

// Every text goes through its cell check (an empty number too); an empty
// LoadCase or Uniform is reported as not entered; the hidden key may be
// empty.
BOOL CTBArld::ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) {
  for (int id : {ID_AREA, ID_W1, ID_W2, ID_W3, ID_W4})
    if (TextAt(texts, colMap, id).IsEmpty() && !ValidateCellText(CString(), id)) return FALSE;
  return CheckRowTexts(texts, colMap, ID_COUNT, [](int id) {
    return id == ID_LOADCASE || id == ID_UNIFORM ? TextCheck::Required : TextCheck::Optional;
  });
}

// ---- Edits ------------------------------------------------------------------------------------

// A stored row edited: the framework checks only its numbers, so the row's
// texts are checked here as a new row's are; the record then starts from
// the stored one (the template's modification).
BOOL CTBArld::ModifyRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class() || !RowTextsValid(nRow)) return FALSE;
  return TableBase::ModifyRecord(nRow);
}

// A pasted row rewrites the record of the row it covers, under its key.
BOOL CTBArld::ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) {
  return ModifyPastedInPlace(oldKeyTexts, keys, records, [](UINT, T_ARLD_D&) { return TRUE; });
}

// ---- Detail views and updates ---------------------------------------------------------------

void CTBArld::PreFilterRecord(CArray<UINT>& keys) { PreFilterByMembers(keys); }

void CTBArld::UpdateSelInDetail(int nHint, CArray<UINT>& keys) { UpdateSelByMembers(nHint, keys); }

BOOL CTBArld::IsShownInView(CViewCtrl* pView, UINT, const T_ARLD_D& rec) { return pView->IsExistMemb(rec.nMembK); }
