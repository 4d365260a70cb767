// CTBMembBndrTable<TClass, TRecord>: the member boundary tables (beam end
// and plate edge releases, end offsets, surface springs): records kept one
// per member under the member's key, shown and typed by member number.
//
// Beyond the number-key table they share:
// - an edited row gets the checks a new row gets (the framework checks only
//   numbers in an edited row), so a bad text is refused with one message
//   before anything reaches the model;
// - a row moved onto a member that has a record already is refused by the
//   model, and the user is told so;
// - what a paste over rows does: the releases keep their records under the
//   rows' members (the pasted numbers are not used), the offsets and
//   springs modify the records of the members the pasted rows name.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "CMsgDll.h"
#include "framework/CTBNumberKeyTable.h"

template <class TClass, class TRecord>
class CTBMembBndrTable : public CTBNumberKeyTable<TClass, TRecord> {
 public:
  using Base = CTBNumberKeyTable<TClass, TRecord>;
  using TableBase = CTBRecordTable<TClass, TRecord>;
  using typename TableBase::Setup;
  using Column = typename TableBase::Column;
  static constexpr int ID_MEMBER = 0;

  enum PastePolicy { PASTE_KEEPS_ROW_KEYS, PASTE_NAMES_MEMBERS };

  CTBMembBndrTable(const Setup& setup, PastePolicy nPaste) : Base(setup, MemberKey()), m_nPaste(nPaste) {}

  // The Setup the four tables share: new rows in the append row (the user
  // types the member), run mode 2 shows what the model view shows.
  static Setup BndrSetup(CTBTableRegistration* pReg, std::span<const Column> cols, std::span<const STBSortDef> sort,
                         const STBDependentCells* pDependent, int nHeaderHeight) {
    return Setup{.pReg = pReg,
                 .cols = cols,
                 .sort = sort,
                 .nHeaderHeight = nHeaderHeight,
                 .bAppendRow = TRUE,
                 .nViewKey = TableBase::VIEW_MEMBER,
                 .nNewKey = TableBase::NEWKEY_NONE,
                 .pDependent = pDependent};
  }

  // A check-box column of an int field: "1" ticked, "0" not.
  template <auto M>
  static void ReadBox(TableBase&, const CString& s, UINT&, TRecord& r) {
    r.*M = s == "1" ? 1 : 0;
  }
  template <auto M>
  static void WriteBox(TableBase&, UINT, const TRecord& r, std::string& out) {
    out = r.*M ? "1" : "0";
  }
  // The code of the item a text names; -1 when it names none.
  static int CodeOf(const STBChoiceList& list, const CString& s) {
    int n = -1;
    return TBChoices::CodeOf(list, s, n) ? n : -1;
  }
  // Makes the columns of these ids check boxes (OnInitColumns).
  void SetCheckBoxColumns(std::initializer_list<int> ids) {
    for (int id : ids)
      if (ROWCOL col; this->GetColumnNoFor(id, col))
        this->SetStyleRange(CGXRange().SetCols(col), CGXStyle().SetControl(GX_IDS_CTRL_CHECKBOX), gxOverride, 0,
                            GX_NOREDRAW);
  }

  // The member of the number a text gives; null when it names none.
  const T_MEMB_D* MemberOfNumber(const CString& strNo) {
    CDataBase* pDB = this->GetDB();
    CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
    if (!pMemb || strNo.IsEmpty()) return nullptr;
    return pMemb->Find(pMemb->GetMembKeyByNo((UINT)std::atol(strNo)));
  }
  const T_MEMB_D* MemberOfKey(UINT nKey) {
    CDataBase* pDB = this->GetDB();
    CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
    return pMemb && nKey ? pMemb->Find(nKey) : nullptr;
  }

  // ---- Record operations ---------------------------------------------------
  BOOL ModifyRecord(ROWCOL nRow) override {
    CStringArray texts;
    CArray<int> colMap;
    this->GetRowTexts(nRow, texts, FALSE);
    this->GetColumnMap(colMap);
    if (!this->ValidateRowTexts(texts, colMap)) return FALSE;
    if (Base::ModifyRecord(nRow)) return TRUE;
    // A record moved onto a member that has one: the model keeps both.
    const UINT nOld = this->RowKeyBeforeEdit(nRow);
    const UINT nNew = (UINT)std::atol(this->GetKeyString(nRow));
    if (this->GetWarningText().IsEmpty() && nNew && nNew != nOld && this->Class() && this->Class()->Exist(nNew)) {
      CString msg;
      msg.Format(CMsgDll::LoadStr("IDS_TB_MEMBER_HAS_RECORD"), this->MembNoText(nNew).GetString());
      this->SetWarningText(msg);
    }
    return FALSE;
  }
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override {
    if (!this->Class()) return FALSE;
    for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i) {
      UINT nKey = *static_cast<UINT*>(keys[i]);
      if (m_nPaste == PASTE_KEEPS_ROW_KEYS && i < oldKeyTexts.GetSize()) nKey = this->KeyOfKeyText(oldKeyTexts[i]);
      this->PastedChanges().Modify(nKey, nKey, *static_cast<TRecord*>(records[i]));
    }
    return this->KeyRefusalShown(this->PastedRowsTaken());
  }

 private:
  static STBNumberKey MemberKey() {
    STBNumberKey k;
    k.nOf = TBNumberOf::Member;
    k.nColID = ID_MEMBER;
    return k;
  }

  PastePolicy m_nPaste;
};
