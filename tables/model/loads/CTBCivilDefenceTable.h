// CTBCivilDefenceTable<TClass, TRecord>: what the eleven worksheets of the
// civil-defence load workbook share. A row is the load of one member in the
// table's fixed load case:
//
// - id 0, the hidden Key column: the member key, the rows' only sort column;
// - id 1, Member: the member number, which decides the key (a number that
//   names no member, or none, is refused before any transaction; an edit
//   that names another member moves the record there, refused where that
//   member already has one; deleting a row deletes the record it shows);
// - id 2, Story: the member's story, a disabled list;
// - ids 3...: the table's own load values, every number checked.
//
// Every record belongs to one static load case, found by name (the text of
// the table's case-name key) each time a record is written; a write while
// no case bears that name is refused with a message naming the case to
// create. Any load-case change reloads every row. A paste reads each row as
// an edited row is read, starting from the stored record of the member it
// names, and modifies the records of the members it names.
//
//   class CTBXxxx : public CTBCivilDefenceTable<CClassXxxx, T_XXXX_D>
//   constexpr T::Column kColumns[] = {T::KeyColumn(), T::MemberColumn(), T::StoryColumn(), ...};
//   TB_TABLE_REGISTRATION(CTBXxxx, s_reg, TBCivil::DefaultPrefItems, T::DefaultTexts(kColumns));
//   CTBXxxx::CTBXxxx() : CTBCivilDefenceTable(CivilSetup(&s_reg, kColumns), "IDS_DB_...") {}
#pragma once

#include <cstdlib>

#include "CClassCivilLoads.h"
#include "CClassMemb.h"
#include "CClassStld.h"
#include "CMsgDll.h"
#include "CViewBuffDecoder.h"
#include "framework/CTBNumberKeyTable.h"

// The preferences and choices the civil-defence tables share.
namespace TBCivil {

using enum TBKind;
inline constexpr STBColPref kKeyPref{Int, 2, 0, 0};
inline constexpr STBColPref kMemberPref{Int, 2, 0, 80};
inline constexpr STBColPref kStoryPref{Text, 2, 0, 100};
inline constexpr STBColPref kLoadPref{Real, 2, 2, 80};
inline constexpr STBColPref kAutoPref{Int, 2, 0, 100};
inline constexpr STBColPref kCodePref{Int, 2, 2, 80};

// The preference callbacks: the single-value tables (exterior walls and
// slabs), the pressure tables, the door-frame and the window-frame tables.
void DefaultPrefItems(CArray<STBPrefItem>* pItems);
void SprsPrefItems(CArray<STBPrefItem>* pItems);
void DoorFramePrefItems(CArray<STBPrefItem>* pItems);
void WindowFramePrefItems(CArray<STBPrefItem>* pItems);

// Single or double door or window.
inline constexpr STBChoice kLeafItems[] = {{0, "IDS_TB_SINGLE"}, {1, "IDS_TB_DOUBLE"}};
inline constexpr STBChoiceList kLeaves{.items = kLeafItems, .nCase = TBCase::Exact};

}  // namespace TBCivil

template <class TClass, class TRecord>
class CTBCivilDefenceTable : public CTBNumberKeyTable<TClass, TRecord> {
 public:
  using Base = CTBNumberKeyTable<TClass, TRecord>;
  using TableBase = CTBRecordTable<TClass, TRecord>;
  using typename TableBase::Column;
  using typename TableBase::Setup;
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_STORY = 2, ID_FIRST_LOAD = 3 };

  CTBCivilDefenceTable(const Setup& setup, const char* pszCaseNameKey)
      : Base(setup, STBNumberKey{.nOf = TBNumberOf::Member, .nColID = ID_MEMBER}), m_pszCaseNameKey(pszCaseNameKey) {}

  // The Setup every civil-defence table shares: sorted by key; new rows in
  // the append row, where the user types the member.
  static Setup CivilSetup(CTBTableRegistration* pReg, std::span<const Column> cols) {
    static constexpr STBSortDef kSort[] = {{ID_KEY, 0, 0}};
    // No case column: the case is fixed, yet a case change reloads the rows.
    static constexpr STBCaseColumn kCases{};
    return Setup{.pReg = pReg,
                 .cols = cols,
                 .sort = kSort,
                 .bAppendRow = TRUE,
                 .nViewKey = TableBase::VIEW_MEMBER,
                 .nNewKey = TableBase::NEWKEY_NONE,
                 .pCases = &kCases};
  }

  // ---- The common columns ----------------------------------------------------
  // Key: the member key, hidden. Reading a row there also gives the record
  // its load case.
  static constexpr Column KeyColumn() {
    return {"IDS_TB_Key", TBKind::Int, nullptr, TBC_HIDDEN, TBCivil::kKeyPref, "", ReadKeyAndCase, TableBase::WriteKey};
  }
  static constexpr Column MemberColumn() {
    return {"IDS_TB_Member",       TBKind::Int,          nullptr, TBC_REQUIRED | TBC_CHECK_LONG,
            TBCivil::kMemberPref, "",                   Base::ReadNumberKey, Base::WriteNumberKey};
  }
  static constexpr Column StoryColumn() {
    return {"IDS_TB_Story", TBKind::Text, nullptr,          TBC_DISABLED | TBC_FROM_STORY, TBCivil::kStoryPref,
            "",             nullptr,      WriteMemberStory, TableBase::StoryChoices};
  }
  // A real load value, shown as stored.
  template <auto M>
  static constexpr Column LoadColumn(const char* pszTitle, unsigned nFlags = 0, const char* pszDefault = "0") {
    return {pszTitle,  TBKind::Real, nullptr, TBC_CHECK_DOUBLE | nFlags, TBCivil::kLoadPref, pszDefault,
            TableBase::template ReadReal<M>, TableBase::template WriteReal<M>};
  }
  // The single/double column of the door and window frames: a centred
  // list in an integer column that holds the item texts.
  template <auto M>
  static constexpr Column LeafColumn() {
    return {"IDS_TB_MEMB_Type", TBKind::Int,   nullptr, TBC_CENTER,
            TBCivil::kCodePref, "0",           ReadLeaf<M>,
            WriteLeaf<M>,       TableBase::template ChoiceItems<TBCivil::kLeaves>};
  }

  // The single/double code: a text that names neither item exactly leaves
  // the code as it was (single for a new record).
  template <auto M>
  static void ReadLeaf(TableBase&, const CString& s, UINT&, TRecord& r) {
    int nCode;
    if (TBChoices::CodeOf(TBCivil::kLeaves, s, nCode)) r.*M = nCode;
  }
  template <auto M>
  static void WriteLeaf(TableBase&, UINT, const TRecord& r, std::string& out) {
    out = TBChoices::TextOf(TBCivil::kLeaves, r.*M).str();
  }

  // ---- The fixed load case ------------------------------------------------------
  // The name the case must bear, and the key of the case bearing it (0 when
  // none does).
  CString CaseName() const { return CMsgDll::LoadStr(m_pszCaseNameKey); }
  UINT CaseKey() { return this->GetStldKey(CaseName()); }

  // ---- Record operations ------------------------------------------------------------
  // No detail view shows these tables.
  void PreFilterRecord(CArray<UINT>&) override {}
  void UpdateSelInDetail(int, CArray<UINT>&) override {}

  // A member has one load in a table: a row that names a member with one
  // already is refused, naming the member.
  BOOL AddRecord(ROWCOL nRow) override {
    if (NamesMemberWithLoad(nRow, 0)) return FALSE;
    return Base::AddRecord(nRow);
  }
  BOOL ModifyRecord(ROWCOL nRow) override {
    if (NamesMemberWithLoad(nRow, this->RowKeyBeforeEdit(nRow))) return FALSE;
    return Base::ModifyRecord(nRow);
  }
  // A new row is checked as a whole: Member is required, and every value
  // given must be a number.
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override {
    return this->CheckRowTexts(texts, colMap, this->GetColumnDefCount(), [this](int id) {
      const unsigned f = this->GetColumnDef(id).nFlags;
      if (f & TBC_REQUIRED) return TableBase::TextCheck::Required;
      return (f & (TBC_CHECK_LONG | TBC_CHECK_DOUBLE)) ? TableBase::TextCheck::Optional : TableBase::TextCheck::Skip;
    });
  }

  // A pasted row is read as an edited row is, starting from the stored
  // record of the member it names, so fields no column shows are kept.
  BOOL ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, TRecord& rec) override {
    CString no = TableBase::TextAt(texts, colMap, ID_MEMBER);
    this->ConvertFormulaToValue(no);
    CString msg;
    const UINT nNamed = no.IsEmpty() ? 0 : this->KeyOfNumber(no, msg);
    if (const TRecord* p = this->Class() ? this->Class()->Find(nNamed) : nullptr) rec = *p;
    return TableBase::ParseRowTexts(texts, colMap, nKey, rec);
  }
  // A paste over rows modifies the records of the members it names.
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override {
    if (!this->Class()) return FALSE;
    for (int i = 0; i < keys.GetSize() && i < records.GetSize(); ++i) {
      const UINT nKey = *static_cast<UINT*>(keys[i]);
      this->PastedChanges().Modify(nKey, nKey, *static_cast<TRecord*>(records[i]));
    }
    return this->PastedRowsTaken();
  }

 protected:
  // A row is being read into rec (the stored record of an edited row, or
  // an initialised one), before any cell but the key: a table drops here
  // what its cells hide.
  virtual void OnReadingRecord(TRecord& rec) {}

 private:
  // Whether the row's Member names a member other than nOwnKey's that has
  // this load already (the warning then says so).
  BOOL NamesMemberWithLoad(ROWCOL nRow, UINT nOwnKey) {
    ROWCOL col;
    if (!this->Class() || !this->GetColumnNoFor(ID_MEMBER, col)) return FALSE;
    CString no = this->GetValueRowCol(nRow, col);
    this->ConvertFormulaToValue(no);
    CString msg;
    const UINT nKey = no.IsEmpty() ? 0 : this->KeyOfNumber(no, msg);
    if (!nKey || nKey == nOwnKey || !this->Class()->Exist(nKey)) return FALSE;
    msg.Format(CMsgDll::LoadStr("IDS_TB_CIVIL_MEMBER_HAS_LOAD"), no.GetString());
    this->SetWarningText(msg);
    return TRUE;
  }
  // The Key cell: the stored row's key (the Member cell, read after it,
  // decides the key where it changed), and the record's case.
  static void ReadKeyAndCase(TableBase& t, const CString& s, UINT& nKey, TRecord& r) {
    auto& self = static_cast<CTBCivilDefenceTable&>(t);
    nKey = (UINT)std::atol(s);
    self.OnReadingRecord(r);
    r.nStldK = self.CaseKey();
    if (r.nStldK) return;
    CString msg;
    msg.Format(CMsgDll::LoadStr("IDS_TB_CIVIL_CASE_MISSING"), self.CaseName().GetString());
    t.RefuseText(msg);
  }
  static void WriteMemberStory(TableBase& t, UINT nKey, const TRecord&, std::string& out) {
    CDataBase* pDB = t.GetDB();
    CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
    T_MEMB_D memb;
    if (pMemb && pMemb->Get(nKey, memb)) out = t.StoryName(memb.nStorK).str();
  }

  const char* m_pszCaseNameKey;
};

// ---- The column tables of the record shapes ------------------------------------------
// C is the table class; its columns are read and written through it.

// Exterior walls and slabs: one load value q.
template <class C>
inline constexpr typename C::Column kCivilSingleValueColumns[] = {
    C::KeyColumn(), C::MemberColumn(), C::StoryColumn(),
    C::template LoadColumn<&C::Record::dQ>("IDS_TB_q")};

// Door frames: a, b, c, q and single or double.
template <class C>
inline constexpr typename C::Column kCivilDoorFrameColumns[] = {
    C::KeyColumn(),
    C::MemberColumn(),
    C::StoryColumn(),
    C::template LoadColumn<&C::Record::dA>("IDS_TB_a"),
    C::template LoadColumn<&C::Record::dB>("IDS_TB_b"),
    C::template LoadColumn<&C::Record::dC>("IDS_TB_c"),
    C::template LoadColumn<&C::Record::dQ>("IDS_TB_q"),
    C::template LeafColumn<&C::Record::nCode>()};

// Window frames: a1, a2, b, c, q and single or double.
template <class C>
inline constexpr typename C::Column kCivilWindowFrameColumns[] = {
    C::KeyColumn(),
    C::MemberColumn(),
    C::StoryColumn(),
    C::template LoadColumn<&C::Record::dA1>("IDS_TB_a1"),
    C::template LoadColumn<&C::Record::dA2>("IDS_TB_a2"),
    C::template LoadColumn<&C::Record::dB>("IDS_TB_b"),
    C::template LoadColumn<&C::Record::dC>("IDS_TB_c"),
    C::template LoadColumn<&C::Record::dQ>("IDS_TB_q"),
    C::template LeafColumn<&C::Record::nCode>()};
