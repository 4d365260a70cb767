// CTBPerMemberTable<TClass, TRecord>: a number-key table of records kept one
// per member under the member's key (stiffness factors of walls and beams),
// whose member column is column id 0. It gives those tables their shared
// Setup and member rule in the form they were written with.
//
//   class CTBXxxx : public CTBPerMemberTable<CClassXxxx, T_XXXX_D>
//   CTBXxxx() : CTBPerMemberTable(MemberSetup(&s_reg, kColumns, kSort), kRule) {}
//
// The column table names the member column's reader and writer:
// `ReadMember`, `WriteMember`.
#pragma once

#include "framework/CTBNumberKeyTable.h"

// Which members a per-member table takes, and what it says about the rest.
struct STBMemberRule {
  BOOL (*pfnAccepts)(int nType);
  const char* pszWrongType;  // message key: a member of another type
  // Format key naming the number (%d) of a member that does not exist;
  // null: such a number gets the wrong-type message.
  const char* pszUnknown;
};

template <class TClass, class TRecord>
class CTBPerMemberTable : public CTBNumberKeyTable<TClass, TRecord> {
 public:
  using Base = CTBNumberKeyTable<TClass, TRecord>;
  using TableBase = CTBRecordTable<TClass, TRecord>;
  using typename TableBase::Setup;
  static constexpr int ID_MEMBER = 0;

  CTBPerMemberTable(const Setup& setup, const STBMemberRule& rule) : Base(setup, NumberKeyOf(rule)) {}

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
  static void ReadMember(TableBase& t, const CString& s, UINT& nKey, TRecord& rec) {
    Base::ReadNumberKey(t, s, nKey, rec);
  }
  static void WriteMember(TableBase& t, UINT nKey, const TRecord& rec, std::string& out) {
    Base::WriteNumberKey(t, nKey, rec, out);
  }

  // The member table of the current document's model database.
  CClassMemb* Memb() {
    CDataBase* pDB = this->GetDB();
    return pDB ? pDB->Get<CClassMemb>() : nullptr;
  }

 private:
  static STBNumberKey NumberKeyOf(const STBMemberRule& rule) {
    return STBNumberKey{.nOf = TBNumberOf::Member,
                        .pfnAccepts = rule.pfnAccepts,
                        .pszWrongType = rule.pszWrongType,
                        .pszUnknown = rule.pszUnknown,
                        .bUnknownIsWrongType = rule.pszUnknown == nullptr};
  }
};
