// CTBSdirTable<TBase, IdType>: what the slab design-direction tables share,
// by member and part (CTBSdir) and by physical member (CTBPSdir). They are
// the design tables that add records: a slab part has a row only while it
// has a direction.
//
// - Type is a drop-down of the Auto and User texts, matched exactly; a
//   text that is neither is refused, naming it. A stored type of another
//   code (an older file) shows an empty Type.
// - Angle is enabled exactly while the Type shows User, also while the
//   Type is being chosen; its value never changes with the Type.
// - A new row (insert by key; no append row) names its part by the
//   Member cell, which can be entered in that row only: the table says
//   how a Member text names a part (PartOfMemberText). A pasted row that
//   carries its Key goes by the Key, as every part table does.
// - Every added record is checked against its part's member by the
//   table's rule, and a part that has a direction gets no second one.
#pragma once

#include <unordered_set>

#include "tables/model/design_params/TBDesignParams.h"

template <class TBase, int IdType>
class CTBSdirTable : public TBase {
 public:
  using typename TBase::Column;
  using typename TBase::TableBase;
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_TYPE = IdType, ID_ANGLE = IdType + 1 };

  // The Angle follows the Type.
  static uint64_t AngleRule(const CString* texts) { return texts[0] == CMsgDll::LoadStr("IDS_TB_PHGE_PROP_User"); }
  static constexpr int kControls[] = {ID_TYPE};
  static constexpr int kDependents[] = {ID_ANGLE};
  static constexpr STBDependentCells kAngleFollowsType{.controls = kControls, .dependents = kDependents,
                                                       .pfnRule = AngleRule};

  CTBSdirTable(CTBTableRegistration* pReg, std::span<const Column> cols, const STBDesignParamSettings& s)
      : TBase(pReg, cols, s) {}

  // ---- New rows -------------------------------------------------------------------
  // A new row's Key is "0": the Member cell names its part.
  CString GetNewKeyText() override { return CString("0"); }
  // The Type of a new row is Auto, in the message module's words.
  CString GetDefaultColText(int nIndex) override {
    if (nIndex == ID_TYPE - 1) return CMsgDll::LoadStr(TBSdirCells::kTypes[0].pszKey);
    return TBase::GetDefaultColText(nIndex);
  }
  // The Member cell of a new row can be entered; elsewhere it cannot.
  BOOL GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt = gxCopy, int nType = 0) override {
    BOOL bFound = TBase::GetStyleRowCol(nRow, nCol, style, mt, nType);
    ROWCOL memberCol;
    if (nType != 0 || nRow == 0 || !IsNewRow(nRow) || !this->GetColumnNoFor(ID_MEMBER, memberCol) || nCol != memberCol)
      return bFound;
    if (mt == gxApplyNew && style.GetIncludeEnabled()) return TRUE;
    style.SetEnabled(TRUE);
    return TRUE;
  }

  // ---- Checks -----------------------------------------------------------------------
  // Type: one of the two texts. Angle: a number. Key and Member as every
  // part table checks them.
  BOOL ValidateCellText(const CString& strText, int nColID) override {
    if (nColID == ID_TYPE) {
      int nCode = 0;
      return TBChoices::CodeOf(TBSdirCells::kTypeList, strText, nCode) ? TRUE
                                                                       : RefuseNamed("IDS_TB_CHOICE_UNKNOWN", nColID, strText);
    }
    if (nColID == ID_ANGLE) {
      CString text = strText;
      this->ConvertFormulaToValue(text);
      double d = 0.0;
      return TBText::ParseNumber(text, d) ? TRUE : RefuseNamed("IDS_TB_NOT_A_NUMBER", nColID, strText);
    }
    return TBase::ValidateCellText(strText, nColID);
  }
  // A row whose Key is empty or "0" takes the part its Member text names
  // (refused, naming it, when it names none); then every column is
  // checked, the Key first.
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override {
    const int iKey = colMap.GetSize() > ID_KEY ? colMap[ID_KEY] : -1;
    if (iKey >= 0 && iKey < texts.GetSize() && IsNoKeyText(texts[iKey])) {
      const CString member = TableBase::TextAt(texts, colMap, ID_MEMBER);
      if (member.IsEmpty()) {
        this->SetWarningText(this->GetColTitle(ID_MEMBER) + ": " + CMsgDll::LoadStr("IDS_TB_has_not_been_entered"));
        return FALSE;
      }
      UINT nKey = 0;
      if (!PartOfMemberText(member, nKey)) return FALSE;
      texts[iKey].Format("%u", nKey);
      FillPartText(texts, colMap, nKey);
    }
    return TBase::ValidateRowTexts(texts, colMap);
  }

  // ---- Adding ------------------------------------------------------------------------
  // A new row: its part (by the Member text where the Key gives none) and
  // its record, added with one TR_Add.
  BOOL AddRecord(ROWCOL nRow) override {
    if (!this->CanSaveData() || !this->Class()) return FALSE;
    UINT nKey = 0;
    T_SDIR_D rec;
    this->ReadRecordRow(nRow, nKey, rec);
    if (this->RowRefused()) return FALSE;
    ROWCOL memberCol;
    if (nKey == 0 && (!this->GetColumnNoFor(ID_MEMBER, memberCol) ||
                      !PartOfMemberText(this->GetValueRowCol(nRow, memberCol), nKey)))
      return FALSE;
    std::unordered_set<UINT> added;
    if (!TakesNewRecord(nKey, added)) return FALSE;
    return this->Class()->TR_Add(nKey, rec);
  }
  // Pasted rows that are not in the table: all of them, in one TR_Add of
  // arrays (with the rows the paste overwrites, one transaction), or none.
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override {
    std::unordered_set<UINT> added;
    for (int i = 0; i < keys.GetSize(); ++i)
      if (!TakesNewRecord(*static_cast<UINT*>(keys[i]), added)) return FALSE;
    return TableBase::AddRecords(keys, records);
  }

  // The Type cells: a drop-down list of the Auto and User texts, in the
  // style of the other model tables' lists, its text aligned left.
  void SetTypeColumn(ROWCOL nCol) {
    CString items;
    items.Format("%s\n%s", CMsgDll::LoadStr(TBSdirCells::kTypes[0].pszKey).GetString(),
                 CMsgDll::LoadStr(TBSdirCells::kTypes[1].pszKey).GetString());
    CTBColumnServices::ApplyList(*this, 0, nCol, items, "0", "0", "1", nullptr, TRUE);
  }

 protected:
  // The part a Member text names; FALSE (with the warning set) when it
  // names none.
  virtual BOOL PartOfMemberText(const CString& strText, UINT& nKey) = 0;

  void OnInitColumns() override {
    TBase::OnInitColumns();
    ROWCOL col;
    if (this->GetColumnNoFor(ID_TYPE, col)) SetTypeColumn(col);
  }

  // The warning of a format with the column's title and the text; FALSE.
  BOOL RefuseNamed(const char* pszFormatKey, int nColID, const CString& strText) {
    CString msg;
    msg.Format(CMsgDll::LoadStr(pszFormatKey), this->GetColTitle(nColID).GetString(), strText.GetString());
    this->SetWarningText(msg);
    return FALSE;
  }
  // The warning of a format with a text (the member as the user wrote
  // it); FALSE.
  BOOL RefuseNaming(const char* pszFormatKey, const CString& strText) {
    CString msg;
    msg.Format(CMsgDll::LoadStr(pszFormatKey), strText.GetString());
    this->SetWarningText(msg);
    return FALSE;
  }

 private:
  static BOOL IsNoKeyText(const CString& text) { return text.IsEmpty() || text == "0"; }
  BOOL IsNewRow(ROWCOL nRow) {
    return this->IsEditingNewRecord() && this->IsRowInEdit() && this->GetEditRow() == nRow;
  }
  // A hidden Part cell left empty takes the part's text, as a row of the
  // part shows it.
  void FillPartText(CStringArray& texts, const CArray<int>& colMap, UINT nKey) {
    for (int id = ID_MEMBER + 1; id < ID_TYPE; ++id) {
      const int i = id < colMap.GetSize() ? colMap[id] : -1;
      if (i >= 0 && i < texts.GetSize() && texts[i].IsEmpty()) texts[i] = this->PartText(nKey);
    }
  }
  // The Member text of a part's row, naming it in a message.
  CString MemberTextOf(UINT nKey) {
    std::string out;
    T_SDIR_D rec;
    if (const auto pfn = this->GetColumnDef(ID_MEMBER).pfnWrite) pfn(*this, nKey, rec, out);
    return CString(out);
  }
  // Whether a record may be added for the part: its member is of a type
  // the table takes, and neither the table nor this addition has one.
  BOOL TakesNewRecord(UINT nKey, std::unordered_set<UINT>& added) {
    if (!this->AcceptsPart(nKey)) return this->Refuse(TBSdirParam::kWrongType);
    if (this->Class()->Exist(nKey) || !added.insert(nKey).second)
      return RefuseNaming("IDS_TB_SDIR_PART_HAS_DIRECTION", MemberTextOf(nKey));
    return TRUE;
  }
};
