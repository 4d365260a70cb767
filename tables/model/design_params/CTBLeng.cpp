/*
 * Reads and writes the length rows so that an Lb switched off by Dnc is not lost. Both ways into a
 * record, ModifyRecord for an edited row and ParseRowTexts for a row of texts, let the base read
 * first and then run KeepHiddenLb. During an edit, the click and typing notifications go on to
 * UpdateLbFromDnc, which brings the stored Lb back into the cell.
 */
#include "tables/model/design_params/CTBLeng.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBLeng, CTBCommonWnd)

namespace {

constexpr auto kColumns_Leng = CTBLeng::Columns<FALSE>(TBC_DISABLED);
static_assert(kColumns_Leng.size() == CTBLeng::ID_COUNT);
constexpr int kControls_Leng[] = {CTBLeng::ID_DNC};
constexpr int kDependents_Leng[] = {CTBLeng::ID_LB};
constexpr STBDependentCells kLbFollowsDnc_Leng{
    .controls = kControls_Leng, .dependents = kDependents_Leng, .pfnRule = CTBLeng::LbRule, .bResetDisabled = TRUE};
constexpr STBDesignParamSettings kSettings_Leng = {FALSE, FALSE, FALSE, FALSE, &kLbFollowsDnc_Leng};

}  // namespace

TB_TABLE_REGISTRATION(CTBLeng, s_reg_Leng, CTBLeng::TableBase::PrefInfoOf<kColumns_Leng>,
                      CTBLeng::PartDefaultTexts(kColumns_Leng));

CTBLeng::CTBLeng() : CTBDesignParamTable(&s_reg_Leng, kColumns_Leng, kSettings_Leng) {}

// Dnc is the only control, so it is texts[0]; Lb is the only dependent, so bit 0 stands for it.
uint64_t CTBLeng::LbRule(const CString* texts) { return texts[0] == "0" ? 1 : 0; }

BOOL CTBLeng::ValidateCellText(const CString& strText, int nColID) {
  if (nColID != ID_DNC) return CTBDesignParamTable::ValidateCellText(strText, nColID);
  return strText == "1" || strText == "0" ? TRUE : Refuse("IDS_TB_LENG_Wrong_BOOLType");
}

void CTBLeng::KeepHiddenLb(T_LENG_D& rec, const T_LENG_D* pStored) {
  // With a stored Lb of 3.5 and Dnc ticked, the record goes on with 3.5 whatever the row read
  // gave; with Dnc clear the Lb read stands.
  if (rec.nDnc) rec.dLb = pStored ? pStored->dLb : T_LENG_D().dLb;
}

BOOL CTBLeng::ModifyRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class()) return FALSE;
  const UINT nOldKey = RowKeyBeforeEdit(nRow);
  const T_LENG_D* pStored = Class()->Find(nOldKey);
  UINT nKey = 0;
  T_LENG_D rec;
  ReadRecordRow(nRow, nKey, rec, pStored, nOldKey);
  if (RowRefused()) return FALSE;
  // Has to follow the read, which fills rec.nDnc, and come before TR_Modify sends the record.
  KeepHiddenLb(rec, pStored);
  return KeyRefusalShown(Class()->TR_Modify(nOldKey, nKey, rec));
}

BOOL CTBLeng::ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_LENG_D& rec) {
  if (!CTBDesignParamTable::ParseRowTexts(texts, colMap, nKey, rec)) return FALSE;
  KeepHiddenLb(rec, Class() ? Class()->Find(nKey) : nullptr);
  return TRUE;
}

BOOL CTBLeng::OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) {
  const BOOL b = CTBDesignParamTable::OnClickedButtonRowCol(nRow, nCol);
  UpdateLbFromDnc(nRow, nCol);
  return b;
}

void CTBLeng::OnEditNotify(ROWCOL nRow, ROWCOL nCol) {
  CTBDesignParamTable::OnEditNotify(nRow, nCol);
  UpdateLbFromDnc(nRow, nCol);
}

void CTBLeng::UpdateLbFromDnc(ROWCOL nRow, ROWCOL nCol) {
  ROWCOL dncCol, lbCol;
  if (!GetColumnNoFor(ID_DNC, dncCol) || nCol != dncCol || !GetColumnNoFor(ID_LB, lbCol)) return;
  // Bit 0 is set when Dnc now enables Lb; ticking Dnc ends here.
  if (!IsRowInEdit() || GetEditRow() != nRow || !(DependentMask(nRow) & 1)) return;
  const T_LENG_D* pStored = Class() ? Class()->Find(RowKeyBeforeEdit(nRow)) : nullptr;
  // Only a "0" is replaced, so a length already typed into the cell survives the Dnc change.
  if (!pStored || GetValueRowCol(nRow, lbCol) != "0") return;
  std::string text;
  TBCellText::Real(text, pStored->dLb);
  StoreValueRowCol(nRow, lbCol, std::string_view(text), GX_VT_NUMERIC);
}

void CTBLeng::OnInitColumns() {
  CTBDesignParamTable::OnInitColumns();
  ROWCOL col;
  if (!GetColumnNoFor(ID_DNC, col)) return;
  CGXStyle st;
  st.SetControl(GX_IDS_CTRL_CHECKBOX).SetHorizontalAlignment(DT_CENTER).SetVerticalAlignment(DT_VCENTER);
  SetStyleRange(CGXRange().SetCols(col), st, gxOverride, 0, GX_NOREDRAW);
}
