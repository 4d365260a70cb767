// CTBMbtpBase: what the five member-type tables (column, beam, wall, slab
// and brace types) share. Each shows the member-type records of one
// category that a member owns, one row per record, recognised by the
// member's number; every setting is a drop-down list. The records come and
// go with their members inside the database, so the tables never add or
// delete rows of their own: an edit rewrites the whole record, keeping the
// category and the one field each table carries over unseen.
//
// A list column is described by an SMbtpChoice: the field it stores, its
// Auto flag, and its items with the value and Auto flag each one stores.
// The same description reads a cell and writes it, so a value always shows
// as the item that stores it.
#pragma once

#include "CClassMbtp.h"
#include "CClassMemb.h"
#include "framework/CTBMemberKeyed.h"
#include "framework/CTBRecordTable.h"

// One item of a list column: the message key of its text, the value it
// stores, and what it stores into the column's Auto flag (-1 leaves it).
struct SMbtpItem {
  const char* pszKey;
  int nValue;
  int nAuto;
};

// A list column of a member-type table.
struct SMbtpChoice {
  int T_MBTP_D::*pValue;
  int T_MBTP_D::*pAuto;  // null when the column has no Auto flag
  // TRUE: a nonzero Auto flag shows the Auto item, and a value shows only a
  // non-Auto item. FALSE: the cell shows the item of the value alone.
  bool bShowAuto;
  const SMbtpItem* pItems;
  int nItems;
};

// Items that several columns share.
inline constexpr SMbtpItem kMbtpYesNoAuto[] = {{"IDS_TB_YES", 1, 0}, {"IDS_TB_NO", 0, 0}, {"IDS_TB_AUTO", 0, 1}};

class CTBMbtpBase : public CTBMemberKeyed<CTBRecordTable<CClassMbtp, T_MBTP_D>> {
  DECLARE_DYNAMIC(CTBMbtpBase)
 public:
  // Column ids every member-type table shares.
  enum { ID_KEY = 0, ID_MEMBER = 1 };

  struct MbtpSetup {
    int nCategory;
    int T_MBTP_D::*pCarried;  // kept from the stored record on edit; null for none
    // TRUE: the member is found through the single-key form of the link
    // and buffer records that no member owns (present or just deleted)
    // are left out.
    bool bOwnedOnly;
  };

  // The Setup every member-type table shares: rows in member-number order,
  // no new keys; membership and listing are the category's.
  static Setup MakeSetup(CTBTableRegistration* pReg, std::span<const Column> cols);

  CTBMbtpBase(const Setup& setup, const MbtpSetup& mbtp);
  ~CTBMbtpBase() override;

  int GetCategory() const { return m_mbtp.nCategory; }
  BOOL IsOwnedOnly() const { return m_mbtp.bOwnedOnly ? TRUE : FALSE; }
  // The number shown for a member-type key: its first member's number, the
  // number of the member an update just deleted, or empty.
  CString MemberText(UINT nMbtpKey);
  // TRUE when a member owns the record (it is listed when the table fills).
  BOOL IsOwned(UINT nMbtpKey);

  // ---- Column functions for the column tables -------------------------------
  static void WriteMember(TableBase& t, UINT nKey, const T_MBTP_D& rec, std::string& out);
  template <const SMbtpChoice* C>
  static void ReadChoice(TableBase&, const CString& s, UINT&, T_MBTP_D& rec) {
    ParseChoice(*C, s, rec);
  }
  template <const SMbtpChoice* C>
  static void WriteChoice(TableBase&, UINT, const T_MBTP_D& rec, std::string& out) {
    out = FormatChoice(*C, rec).str();
  }
  // The first item whose text equals s (exactly) sets the value and the
  // Auto flag; FALSE, and nothing changed, for a text of no item.
  static BOOL ParseChoice(const SMbtpChoice& c, const CString& s, T_MBTP_D& rec);
  static CString FormatChoice(const SMbtpChoice& c, const T_MBTP_D& rec);
  // The items' texts, each followed by "\n".
  static CString ChoiceListText(const SMbtpChoice& c);
  template <const SMbtpChoice* C>
  static CString ChoiceListOf() {
    return ChoiceListText(*C);
  }

  // ---- Record operations ------------------------------------------------------
  BOOL AddRecord(ROWCOL nRow) override;
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override;
  BOOL ModifyRecord(ROWCOL nRow) override;
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override;
  // Every row is read onto an initialised record: a paste, like an edit,
  // keeps only the category and the carried-over field of the stored one.
  BOOL ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_MBTP_D& rec) override;
  BOOL OnCanceledModify() override;
  void PreFilterRecord(CArray<UINT>& keys) override;

 protected:
  void OnInitColumns() override;
  // A member that comes, goes or changes its type record may change which
  // member a shared record's row shows (or whether it is listed at all):
  // those rows are placed again after the walk.
  void OnBufferWalked(CViewBuff* pBuff) override;
  // The stored record's category and carried-over field go into rec.
  void MergeStored(UINT nKey, T_MBTP_D& rec);
  // A row without a member-type key is refused with a message.
  BOOL RefuseKeyless();

  MbtpSetup m_mbtp;
};

// The key and member columns, the same in all five tables.
inline constexpr CTBMbtpBase::Column kMbtpKeyColumn{"IDS_TB_Key", TBKind::Int, nullptr, TBC_HIDDEN,
                                                    {TBKind::Int, 2, 0, 0}, "", CTBMbtpBase::ReadKey,
                                                    CTBMbtpBase::WriteKey, nullptr, -1, 0};
inline constexpr CTBMbtpBase::Column kMbtpMemberColumn{
    "IDS_TB_Member", TBKind::Int, nullptr, TBC_READONLY, {TBKind::Int, 2, 0, 80}, "", nullptr, CTBMbtpBase::WriteMember};

// A list column: title key, column kind, preference kind and width. The
// column is centred and drops down the choice's items.
template <const SMbtpChoice* C>
constexpr CTBMbtpBase::Column MbtpListColumn(const char* pszTitle, TBKind nKind, TBKind nPrefKind, int nWidth) {
  return {pszTitle, nKind, nullptr, TBC_CENTER, {nPrefKind, 2, 0, nWidth}, "", CTBMbtpBase::ReadChoice<C>,
          CTBMbtpBase::WriteChoice<C>, CTBMbtpBase::ChoiceListOf<C>};
}
