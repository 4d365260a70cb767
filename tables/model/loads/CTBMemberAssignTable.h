// CTBMemberAssignTable<TClass, TRecord, TypeClass>: a table of assignments
// kept one per member under the member's key (slab loads, wall loads on
// beams), each naming a load type of TypeClass in a drop-down column.
//
// - Member (column id 0): the number decides the key; a number that names
//   no member, or a member of a type the table does not take, is refused
//   naming it (CTBPerMemberTable).
// - A new row, or an edited row moved, onto a member that has an
//   assignment already is refused before any transaction, naming the
//   member (one look-up).
// - The type column: CTBTypeListed. Rows saved in the grid run through
//   OnSavingRow just before their transaction, where a table completes the
//   record (or refuses the row).
//
//   class CTBXxxx : public CTBMemberAssignTable<CClassXxxx, T_XXXX_D, CClassYyyy>
//   CTBXxxx() : CTBMemberAssignTable(kTypes, "IDS_..._Exist_Number", MemberSetup(...), kRule) {}
#pragma once

#include <cstdlib>

#include "CMsgDll.h"
#include "framework/CTBPerMemberTable.h"
#include "tables/model/loads/CTBTypeListed.h"

template <class TClass, class TRecord, class TypeClass>
class CTBMemberAssignTable : public CTBTypeListed<CTBPerMemberTable<TClass, TRecord>, TypeClass> {
 public:
  using Listed = CTBTypeListed<CTBPerMemberTable<TClass, TRecord>, TypeClass>;
  using TableBase = CTBRecordTable<TClass, TRecord>;
  using typename TableBase::Setup;

  CTBMemberAssignTable(const STBTypeList& types, const char* pszTaken, const Setup& setup, const STBMemberRule& rule)
      : Listed(types, setup, rule), m_pszTaken(pszTaken) {}

  // ---- Saving a row in the grid -------------------------------------------------
  BOOL AddRecord(ROWCOL nRow) override {
    if (!this->CanSaveData() || !this->Class()) return FALSE;
    return this->WhileSaving([&] {
      UINT nKey;
      TRecord rec;
      this->ReadRecordRow(nRow, nKey, rec);
      if (this->RowRefused() || !CheckSaving(nRow, 0, nKey, rec)) return FALSE;
      return this->Class()->TR_Add(nKey, rec);
    });
  }
  BOOL ModifyRecord(ROWCOL nRow) override {
    if (!this->CanSaveData() || !this->Class()) return FALSE;
    return this->WhileSaving([&] {
      const UINT nOldKey = this->RowKeyBeforeEdit(nRow);
      UINT nKey;
      TRecord rec;
      this->ReadRecordRow(nRow, nKey, rec, this->Class()->Find(nOldKey), nOldKey);
      if (this->RowRefused() || !CheckSaving(nRow, nOldKey, nKey, rec)) return FALSE;
      return this->KeyRefusalShown(this->Class()->TR_Modify(nOldKey, nKey, rec));
    });
  }
  BOOL PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) override {
    return this->WhileSaving([&] { return Listed::PasteTextFromBuffer(text, rgTarget); });
  }

 protected:
  // A saved row's record, read and accepted by the readers, just before
  // its transaction (nOldKey 0 for a new row): FALSE refuses the row (with
  // a warning).
  virtual BOOL OnSavingRow(ROWCOL nRow, UINT nOldKey, UINT nKey, TRecord& rec) { return TRUE; }

 private:
  BOOL CheckSaving(ROWCOL nRow, UINT nOldKey, UINT nKey, TRecord& rec) {
    if (nKey != nOldKey && this->Class()->Exist(nKey)) {
      CString msg;
      msg.Format(CMsgDll::LoadStr(m_pszTaken), (int)this->Memb()->GetMembNoByKey(nKey));
      this->SetWarningText(msg);
      return FALSE;
    }
    return OnSavingRow(nRow, nOldKey, nKey, rec);
  }

  const char* m_pszTaken;
};
