// CTBMemberLoadTable<TClass, TRecord, MembK>: the tables of records that each
// name one member through a field (MembK) beside their own database key:
// line and column loads, self-weight factors, element temperatures, initial
// forces. The table names its record's member once; from it come:
//
// - the Member column (ReadMember / WriteMember): the member's number; a
//   number that names no member, a member of a type the table does not
//   take, an empty text, or any number in a model without members is
//   refused before any transaction, with a message naming it. A member the
//   update being applied deleted shows its former number;
// - the member's Story (WriteMemberStory), which follows story renames and a
//   member moved to another story;
// - the run-mode-2 test (the model view shows the member);
// - the detail view's filters, through the class's index of records by
//   member (GetKeysOfMemb), one look-up per given member;
// - renumbering and the deleted-member map (CTBMemberKeyed);
// - an optional member-kind test (MemberRule::pfnKind). It decides only
//   whether a new image of a buffer enters the table: an old or deleted
//   image removes the row that shows it, whatever its member has become.
//
//   class CTBXxxx : public CTBMemberLoadTable<CClassXxxx, T_XXXX_D, &T_XXXX_D::nMembK>
//   CTBXxxx() : CTBMemberLoadTable(Setup{...}, MemberRule{ID_MEMBER, ...}) {}
//
// Records kept one per member under the member's key (element
// temperatures) leave MembK out: the Member column then decides the record
// key (CTBNumberKeyTable), an edit naming another member moves the record
// there, and a row naming a member that has a record already is refused
// with MemberRule::pszHasRecord, naming the member.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "CClassMemb.h"
#include "CMsgDll.h"
#include "CViewBuffDecoder.h"
#include "framework/CTBMemberKeyed.h"
#include "framework/CTBNumberKeyTable.h"

template <class TClass, class TRecord, auto MembK = nullptr>
class CTBMemberLoadTable
    : public std::conditional_t<std::is_same_v<decltype(MembK), std::nullptr_t>, CTBNumberKeyTable<TClass, TRecord>,
                                CTBMemberKeyed<CTBRecordTable<TClass, TRecord>>> {
 public:
  // Whether the record key is the member key.
  static constexpr bool kMemberIsKey = std::is_same_v<decltype(MembK), std::nullptr_t>;
  using TableBase = CTBRecordTable<TClass, TRecord>;
  using Keyed = std::conditional_t<kMemberIsKey, CTBNumberKeyTable<TClass, TRecord>, CTBMemberKeyed<TableBase>>;
  using typename TableBase::Setup;

  // How the table's records name their member.
  struct MemberRule {
    int nMemberColID = 1;
    // The member types a typed or pasted Member may name (null: any), and
    // the message key for another type.
    BOOL (*pfnAccepts)(int nType) = nullptr;
    const char* pszWrongType = nullptr;
    // Whether a new image of the buffer belongs to the table, by its
    // member's type (null: every record of the class).
    BOOL (*pfnKind)(int nType) = nullptr;
    // Records keyed by their member: the format key (the member's number
    // as text) of a row naming a member that has a record already.
    const char* pszHasRecord = nullptr;
  };

  CTBMemberLoadTable(Setup setup, const MemberRule& rule)
    requires(!kMemberIsKey)
      : Keyed(WithFamily(setup, rule), rule.nMemberColID), m_rule(rule) {}
  CTBMemberLoadTable(Setup setup, const MemberRule& rule)
    requires kMemberIsKey
      : Keyed(WithFamily(setup, rule), STBNumberKey{.nOf = TBNumberOf::Member,
                                                    .nColID = rule.nMemberColID,
                                                    .pfnAccepts = rule.pfnAccepts,
                                                    .pszWrongType = rule.pszWrongType}),
        m_rule(rule) {}

  static UINT MemberOf(UINT nKey, const TRecord& rec) {
    if constexpr (kMemberIsKey) return nKey;
    else return rec.*MembK;
  }

  const MemberRule& GetMemberRule() const { return m_rule; }

  // The member class (the keyed base has its own; the member-as-key base
  // does not).
  CClassMemb* Memb() {
    CDataBase* pDB = this->GetDB();
    return pDB ? pDB->template Get<CClassMemb>() : nullptr;
  }

  // ---- Member and Story columns ---------------------------------------------------
  static void ReadMember(TableBase& t, const CString& s, UINT& nKey, TRecord& r) {
    if constexpr (kMemberIsKey) {
      Keyed::ReadNumberKey(t, s, nKey, r);
    } else {
      auto& self = static_cast<CTBMemberLoadTable&>(t);
      CString msg;
      r.*MembK = self.MemberKeyOfText(s, msg);
      if (!msg.IsEmpty()) t.RefuseText(msg);
    }
  }
  // An existing member's number straight from its record (one look-up, no
  // string made on the way); a deleted member's former number, "0" or an
  // empty cell as MembNoText says otherwise.
  static void WriteMember(TableBase& t, UINT nKey, const TRecord& r, std::string& out) {
    auto& self = static_cast<CTBMemberLoadTable&>(t);
    CClassMemb* pMemb = self.Memb();
    const UINT nMemb = MemberOf(nKey, r);
    if (const T_MEMB_D* p = pMemb && nMemb ? pMemb->Find(nMemb) : nullptr) {
      TBCellText::Int32(out, (int)p->nNo);
      return;
    }
    out = t.MembNoText(nMemb).str();
  }
  // The member's story; empty when the member does not exist.
  static void WriteMemberStory(TableBase& t, UINT nKey, const TRecord& r, std::string& out) {
    auto& self = static_cast<CTBMemberLoadTable&>(t);
    CClassMemb* pMemb = self.Memb();
    const UINT nMemb = MemberOf(nKey, r);
    if (const T_MEMB_D* p = pMemb && nMemb ? pMemb->Find(nMemb) : nullptr) out = t.StoryName(p->nStorK).str();
  }

  // The member key a Member text names; msg gets the refusal of a text that
  // names none the table takes.
  UINT MemberKeyOfText(const CString& strText, CString& msg) {
    msg.Empty();
    CString text = strText;
    this->ConvertFormulaToValue(text);
    CClassMemb* pMemb = this->Memb();
    if (!pMemb || pMemb->GetCount() <= 0) {
      msg = CMsgDll::LoadStr("IDS_TB_NO_EXIST_MEMB_ERROR");
      return 0;
    }
    if (text.IsEmpty()) {
      msg = this->GetColTitle(m_rule.nMemberColID) + ": " + CMsgDll::LoadStr("IDS_TB_has_not_been_entered");
      return 0;
    }
    const UINT nKey = pMemb->GetMembKeyByNo((UINT)std::atol(text));
    const T_MEMB_D* p = nKey ? pMemb->Find(nKey) : nullptr;
    if (!p) {
      msg.Format(CMsgDll::LoadStr("IDS_TB_MEMBER_UNKNOWN"), strText.GetString());
      return 0;
    }
    if (m_rule.pfnAccepts && !m_rule.pfnAccepts(p->nType)) {
      msg = CMsgDll::LoadStr(m_rule.pszWrongType ? m_rule.pszWrongType : "IDS_TB_MEMBER_WRONG_TYPE");
      return 0;
    }
    return nKey;
  }

  // ---- Checks ---------------------------------------------------------------------
  // A Member text is checked as its reader reads it (typed or pasted).
  BOOL ValidateCellText(const CString& strText, int nColID) override {
    if constexpr (kMemberIsKey) return Keyed::ValidateCellText(strText, nColID);
    if (nColID != m_rule.nMemberColID) return TableBase::ValidateCellText(strText, nColID);
    CString text = strText;
    this->ConvertFormulaToValue(text);
    int nErr = 0;
    if (!text.IsEmpty() && !this->IsValidLongNumber(text, nErr)) return this->InvalidLongNumber(nErr);
    CString msg;
    MemberKeyOfText(text, msg);
    if (msg.IsEmpty()) return TRUE;
    this->SetWarningText(msg);
    return FALSE;
  }

  // ---- Detail views ---------------------------------------------------------------
  // The table's records on these members, ascending.
  void KeysOnMembers(const CArray<UINT>& membKeys, CArray<UINT>& loadKeys) {
    loadKeys.RemoveAll();
    TClass* pClass = this->Class();
    if (!pClass) return;
    std::vector<UINT> keys;
    for (UINT m : membKeys)
      for (UINT k : KeysOfMemb(m))
        if (const TRecord* p = pClass->Find(k); p && this->IsInTable(k, *p)) keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (UINT k : keys) loadKeys.Add(k);
  }
  void PreFilterRecord(CArray<UINT>& membKeys) override {
    CArray<UINT> loads;
    KeysOnMembers(membKeys, loads);
    TableBase::PreFilterRecord(loads);
  }
  void UpdateSelInDetail(int nHint, CArray<UINT>& membKeys) override {
    CArray<UINT> loads;
    KeysOnMembers(membKeys, loads);
    TableBase::UpdateSelInDetail(nHint, loads);
  }

  // Records keyed by their member: a row naming a member other than its own
  // that has a record already is refused, naming the member.
  BOOL AddRecord(ROWCOL nRow) override {
    if constexpr (kMemberIsKey)
      if (NamesMemberWithRecord(nRow, 0)) return FALSE;
    return Keyed::AddRecord(nRow);
  }
  BOOL ModifyRecord(ROWCOL nRow) override {
    if constexpr (kMemberIsKey)
      if (NamesMemberWithRecord(nRow, this->RowKeyBeforeEdit(nRow))) return FALSE;
    return Keyed::ModifyRecord(nRow);
  }

 protected:
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const TRecord& rec) override {
    return pView->IsExistMemb(MemberOf(nKey, rec));
  }

  // A member moved to another story: the Story cells of its records' rows
  // are written again (a story rename is the template's TBC_FROM_STORY).
  void OnBufferWalked(CViewBuff* pBuff) override {
    Keyed::OnBufferWalked(pBuff);
    TClass* pClass = this->Class();
    if (!pClass || !CViewBuffDecoder::HasClass(pBuff, CClassMemb::m_nClassID)) return;
    std::vector<UINT> moved;
    CViewBuffDecoder::ForEach<T_MEMB_D>(pBuff, CClassMemb::m_nClassID, [&](const TViewBuffEvent<T_MEMB_D>& ev) {
      if (ev.nKind == TViewBuffEvent<T_MEMB_D>::CHANGED && ev.pOld->nStorK != ev.pNew->nStorK)
        moved.push_back(ev.nNewKey);
    });
    if (moved.empty()) return;
    std::vector<std::pair<int, ROWCOL>> cols;
    for (int id = 0; id < this->GetColumnDefCount(); ++id) {
      ROWCOL c;
      if (this->GetColumnDef(id).pfnWrite == &WriteMemberStory && this->GetColumnNoFor(id, c)) cols.emplace_back(id, c);
    }
    if (cols.empty()) return;
    const ROWCOL editRow = this->IsRowInEdit() ? this->GetEditRow() : 0;
    std::string text;
    for (UINT m : moved)
      for (UINT k : KeysOfMemb(m)) {
        const ROWCOL r = this->FindRowByRecordKey(k);
        const TRecord* p = pClass->Find(k);
        if (!r || r > this->GetRecordRowCount() || r == editRow || !p) continue;
        for (const auto& [id, c] : cols) {
          text.clear();
          WriteMemberStory(*this, k, *p, text);
          this->StoreValueRowCol(r, c, std::string_view(text), GX_VT_STRING);
        }
      }
  }

 private:
  // The keys of the table's class's records on a member, ascending.
  std::vector<UINT> KeysOfMemb(UINT nMemb) {
    TClass* pClass = this->Class();
    if (!pClass) return {};
    if constexpr (kMemberIsKey) return pClass->Exist(nMemb) ? std::vector<UINT>{nMemb} : std::vector<UINT>();
    else return pClass->GetKeysOfMemb(nMemb);
  }
  BOOL NamesMemberWithRecord(ROWCOL nRow, UINT nOwnKey) {
    ROWCOL col;
    if (!this->Class() || !this->GetColumnNoFor(m_rule.nMemberColID, col)) return FALSE;
    CString no = this->GetValueRowCol(nRow, col);
    this->ConvertFormulaToValue(no);
    CString msg;
    const UINT nKey = no.IsEmpty() ? 0 : this->KeyOfNumber(no, msg);
    if (!nKey || nKey == nOwnKey || !this->Class()->Exist(nKey)) return FALSE;
    msg.Format(CMsgDll::LoadStr(m_rule.pszHasRecord ? m_rule.pszHasRecord : "IDS_TB_MEMBER_HAS_RECORD"), no.GetString());
    this->SetWarningText(msg);
    return TRUE;
  }
  static BOOL IsOfKind(TableBase& t, UINT nKey, const TRecord& r) {
    auto& self = static_cast<CTBMemberLoadTable&>(t);
    CClassMemb* pMemb = self.Memb();
    return pMemb && self.m_rule.pfnKind(pMemb->GetMembType(MemberOf(nKey, r)));
  }
  static Setup WithFamily(Setup setup, const MemberRule& rule) {
    setup.nViewKey = TableBase::VIEW_MEMBER;
    setup.bTestNewImagesOnly = TRUE;
    if (rule.pfnKind && !setup.pfnIsIn) setup.pfnIsIn = &IsOfKind;
    return setup;
  }

  MemberRule m_rule;
};
