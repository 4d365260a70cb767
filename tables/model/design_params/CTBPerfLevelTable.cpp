/*
 * Checks level cells and carries the texts of a row into a performance-level record. Each reading
 * path opens with BeginRowRead, so a derived table can drop what it noted about the row before;
 * ModifyRecord and ParseRowTexts close with EndRowRead once the base has read the row without
 * refusal. Only ModifyRecord goes on to AdjustEditedRecord and sends the record itself.
 */
#include "tables/model/design_params/CTBPerfLevelTable.h"

CTBPerfLevelTable::CTBPerfLevelTable(CTBTableRegistration* pReg, std::span<const Column> cols, int nHighest,
                                     int nMemberTypeCol)
    : CTBDesignParamTable(pReg, cols, kSettings), m_nHighest(nHighest), m_nMemberTypeCol(nMemberTypeCol) {
  // The cell texts and lists are made once per set-up and shared by every
  // row and column.
  TBPerfLevels::LoadTexts();
}

BOOL CTBPerfLevelTable::ValidateCellText(const CString& strText, int nColID) {
  // Key, Member and ids past the last column go to the base; from here on nColID is a value
  // column.
  if (nColID < ID_FIRST_VALUE || nColID >= GetColumnDefCount()) return CTBDesignParamTable::ValidateCellText(strText, nColID);
  if (strText.IsEmpty()) {
    SetWarningText(GetColTitle(nColID) + ": " + CMsgDll::LoadStr("IDS_TB_has_not_been_entered"));
    return FALSE;
  }
  int a = 0, b = 0;
  // With m_nMemberTypeCol at -1 this never matches, because ids below ID_FIRST_VALUE have already
  // left.
  if (nColID == m_nMemberTypeCol) {
    if (TBPerfLevels::ParseMemberTypeText(strText, a)) return TRUE;
    CString msg;
    msg.Format(CMsgDll::LoadStr("IDS_TB_CHOICE_UNKNOWN"), GetColTitle(nColID).GetString(), strText.GetString());
    SetWarningText(msg);
    return FALSE;
  }
  if (TBPerfLevels::ParseLevelText(strText, m_nHighest, a, b)) return TRUE;
  SetWarningText(TBPerfLevelColumns::UnknownLevel(GetColTitle(nColID), strText));
  return FALSE;
}

BOOL CTBPerfLevelTable::ModifyRecord(ROWCOL nRow) {
  if (!CanSaveData() || !Class()) return FALSE;
  const UINT nOldKey = RowKeyBeforeEdit(nRow);
  UINT nKey = 0;
  T_MPFF_D rec;
  BeginRowRead();
  // nOldKey is where the record is stored, nKey what the row says now; the two can differ after an
  // edit.
  ReadRecordRow(nRow, nKey, rec, Class()->Find(nOldKey), nOldKey);
  if (RowRefused()) return FALSE;
  EndRowRead(rec);
  // Follows EndRowRead, so the adjustment sees the switches that CTBMpffHan1 settles there.
  AdjustEditedRecord(rec);
  return KeyRefusalShown(Class()->TR_Modify(nOldKey, nKey, rec));
}

BOOL CTBPerfLevelTable::ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_MPFF_D& rec) {
  BeginRowRead();
  if (!CTBDesignParamTable::ParseRowTexts(texts, colMap, nKey, rec)) return FALSE;
  EndRowRead(rec);
  return TRUE;
}

BOOL CTBPerfLevelTable::ReconvertRowUnits(ROWCOL nRow, CStringArray& texts) {
  // Every column is read here (no stored record under it): the readers
  // alone settle the row.
  BeginRowRead();
  return CTBDesignParamTable::ReconvertRowUnits(nRow, texts);
}
