// CTBPerMemberTable<TClass, TRecord>: a table of records kept one per
// member and keyed by the member's key (stiffness factors of frames, walls
// and beams). Its rows show and take the member's number; the key is never
// shown. The member column (column id 0) is checked against a member rule:
// the member must exist and be of a type the table accepts. Rows stay in
// member-number order and follow deletions and renumberings (the
// member-keyed mixin).
//
//   class CTBXxxx : public CTBPerMemberTable<CClassXxxx, T_XXXX_D>
//   CTBXxxx() : CTBPerMemberTable(MemberSetup(&s_reg, kColumns, kSort), kRule) {}
//
// The column table names the member column's reader and writer:
// `ReadMember`, `WriteMember`.
#pragma once

#include <cstdlib>

#include "CClassMemb.h"
#include "CMsgDll.h"
#include "framework/CTBMemberKeyed.h"
#include "framework/CTBRecordTable.h"
#include "framework/TBRowRestore.h"

// Which members a per-member table takes, and what it says about the rest.
struct STBMemberRule {
  BOOL (*pfnAccepts)(int nType);
  const char* pszWrongType;  // message key: a member of another type
  // Format key naming the number (%d) of a member that does not exist;
  // null: such a number gets the wrong-type message.
  const char* pszUnknown;
};

template <class TClass, class TRecord>
class CTBPerMemberTable : public CTBMemberKeyed<CTBRecordTable<TClass, TRecord>> {
 public:
  using Base = CTBMemberKeyed<CTBRecordTable<TClass, TRecord>>;
  using TableBase = CTBRecordTable<TClass, TRecord>;
  using typename TableBase::Setup;
  static constexpr int ID_MEMBER = 0;

  CTBPerMemberTable(const Setup& setup, const STBMemberRule& rule) : Base(setup, ID_MEMBER), m_rule(rule) {}

  // The Setup every per-member table shares: new rows in the append row
  // (the user types the member), run mode 2 shows what the model view
  // shows of the members.
  static Setup MemberSetup(CTBTableRegistration* pReg, std::span<const typename TableBase::Column> cols,
                           std::span<const STBSortDef> sort) {
    return Setup{.pReg = pReg,
                 .cols = cols,
                 .sort = sort,
                 .bAppendRow = TRUE,
                 .nViewKey = TableBase::VIEW_MEMBER,
                 .nNewKey = TableBase::NEWKEY_NONE};
  }

  // The member column's reader and writer.
  static void ReadMember(TableBase& t, const CString& s, UINT& nKey, TRecord&) {
    nKey = static_cast<CTBPerMemberTable&>(t).MembKeyOfText(s);
  }
  static void WriteMember(TableBase& t, UINT nKey, const TRecord&, std::string& out) {
    out = t.MembNoText(nKey).str();
  }

  // The member table of the current document's model database.
  CClassMemb* Memb() {
    CDataBase* pDB = this->GetDB();
    return pDB ? pDB->Get<CClassMemb>() : nullptr;
  }
  // The member key of a typed number (0 for none).
  UINT MembKeyOfText(const CString& strNo) {
    CClassMemb* pMemb = Memb();
    return pMemb ? pMemb->GetMembKeyByNo((UINT)std::atol(strNo)) : 0;
  }

  // ---- Record operations ---------------------------------------------------
  // The framework checks only numbers in an edited row, so a member number
  // changed there gets the same check as one typed into the append row. The
  // record moves from the old member to the new one.
  BOOL ModifyRecord(ROWCOL nRow) override {
    if (!this->CanSaveData() || !this->Class()) return FALSE;
    ROWCOL col;
    if (!this->GetColumnNoFor(ID_MEMBER, col)) return FALSE;
    CString oldNo = this->GetValueRowColBeforeEdit(nRow, col);
    CString newNo = this->GetValueRowCol(nRow, col);
    this->ConvertFormulaToValue(newNo);
    if (newNo.IsEmpty()) {
      this->SetWarningText(this->GetColTitle(ID_MEMBER) + ": " + CMsgDll::LoadStr("IDS_TB_has_not_been_entered"));
      return FALSE;
    }
    if (newNo != oldNo && !ValidateCellText(newNo, ID_MEMBER)) return FALSE;
    const UINT nOldKey = MembKeyOfText(oldNo);
    UINT nKey;
    TRecord rec;
    this->ReadRecordRow(nRow, nKey, rec, this->Class()->Find(nOldKey), nOldKey);
    return this->KeyRefusalShown(this->Class()->TR_Modify(nOldKey, nKey, rec));
  }
  BOOL DeleteRecords(CRowColArray& rows) override {
    if (rows.GetSize() == 0) return TRUE;
    ROWCOL col;
    if (!this->Class() || !this->GetColumnNoFor(ID_MEMBER, col)) return FALSE;
    CArray<UINT, UINT> keys;
    for (ROWCOL r : rows) keys.Add(MembKeyOfText(this->GetValueRowColBeforeEdit(r, col)));
    return this->Class()->TR_Del(keys);
  }
  // Member: a whole number naming an existing member of an accepted type
  // (an empty text is left to the row check, which requires it).
  BOOL ValidateCellText(const CString& strText, int nColID) override {
    if (nColID < 0 || (ROWCOL)nColID >= this->GetColCount()) return FALSE;
    if (nColID != ID_MEMBER) return TableBase::ValidateCellText(strText, nColID);
    CString text = strText;
    this->ConvertFormulaToValue(text);
    int nErr = 0;
    if (!this->IsValidLongNumber(text, nErr)) return this->InvalidLongNumber(nErr);
    if (text.IsEmpty()) return TRUE;
    CClassMemb* pMemb = Memb();
    if (!pMemb || pMemb->GetCount() <= 0) return Refuse(CMsgDll::LoadStr("IDS_TB_NO_EXIST_MEMB_ERROR"));
    T_MEMB_D memb;
    if (!pMemb->Get(MembKeyOfText(text), memb)) {
      if (!m_rule.pszUnknown) return Refuse(CMsgDll::LoadStr(m_rule.pszWrongType));
      CString msg;
      msg.Format(CMsgDll::LoadStr(m_rule.pszUnknown), std::atoi(text));
      return Refuse(msg);
    }
    if (!m_rule.pfnAccepts(memb.nType)) return Refuse(CMsgDll::LoadStr(m_rule.pszWrongType));
    return TRUE;
  }
  // The row shows the stored record again.
  BOOL OnCanceledModify() override {
    TableBase::OnCanceledModify();
    CClassMemb* pMemb = Memb();
    if (!pMemb || pMemb->GetCount() <= 0) return FALSE;
    ROWCOL col;
    if (!this->GetColumnNoFor(ID_MEMBER, col)) return TRUE;
    TBRestoreCurrentRow(*this, [&](ROWCOL r) { return MembKeyOfText(this->GetValueRowCol(r, col)); });
    return TRUE;
  }

 protected:
  // Rows name their records by member number: a paste over rows takes the
  // old keys from the numbers the rows showed.
  UINT KeyOfKeyText(const CString& strKeyText) override { return MembKeyOfText(strKeyText); }

 private:
  BOOL Refuse(const CString& msg) {
    this->SetWarningText(msg);
    return FALSE;
  }

  STBMemberRule m_rule;
};
