// CTBPartTable<TClass, TRecord>: a model table of records kept one per
// member part and keyed by the part's key (force-adjustment factors, and the
// design parameters set per part). Every such table begins with three
// columns: the part key (hidden), the number of the part's member and the
// part's text (hidden); its values follow from column id 3 on.
//
// Rows are kept in (Member, Key) order, the Member cell compared as the
// framework compares sort texts, and a record's row is found by those two
// texts. So every text a row shows must stay what the database says:
// - a record whose part (or member) the update being applied deleted still
//   shows its part key and its member's former number (and part text): the
//   deleted-part map remembers the parts the buffer deleted;
// - rows of a member that was renumbered, or whose parts were added,
//   removed or moved, are rewritten before the buffer is walked, and the
//   rows sorted again.
//
// There is no append row and no new key: records come from the database
// (or from pasted rows). Run mode 2 (the member detail view) shows the
// records of the parts of the members the model view shows.
//
//   class CTBXxxx : public CTBPartTable<CClassXxxx, T_XXXX_D>
//   CTBXxxx() : CTBPartTable(PartSetup(&s_reg, kColumns), kRule) {}
#pragma once

#include <algorithm>
#include <cstdlib>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "CClassMemb.h"
#include "CClassPrel.h"
#include "CMsgDll.h"
#include "CViewBuffDecoder.h"
#include "framework/CTBRecordTable.h"
#include "framework/TBRowRestore.h"

// Which members a part-keyed table takes and how it shows their parts.
struct STBPartRule {
  BOOL (*pfnAccepts)(int nType);
  const char* pszWrongType;   // message key: a member of another type
  // The Member cell adds " - " and the part text when the member has
  // several parts; the Member check then reads the number before " -".
  BOOL bMemberShowsPart;
  // The Part cell shows "-" for a member kept whole (part kinds other than
  // 1 to 3).
  BOOL bPartOfDividedOnly;
  // The table has no Part column: its values follow Member from column id
  // 2 on.
  BOOL bNoPartColumn = FALSE;
  // Records come with the model's parts: the table adds none, and this
  // message key says so. Null: pasted rows past the last add records.
  const char* pszNoNewRows = nullptr;
};

template <class TClass, class TRecord>
class CTBPartTable : public CTBRecordTable<TClass, TRecord> {
 public:
  using TableBase = CTBRecordTable<TClass, TRecord>;
  using typename TableBase::Column;
  using typename TableBase::Setup;
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_PART = 2, ID_FIRST_VALUE = 3 };
  static constexpr STBSortDef kSort[] = {{ID_MEMBER, 0, 0}, {ID_KEY, 0, 0}};

  CTBPartTable(const Setup& setup, const STBPartRule& rule) : TableBase(setup), m_rule(rule) {}

  static Setup PartSetup(CTBTableRegistration* pReg, std::span<const Column> cols) {
    return Setup{.pReg = pReg, .cols = cols, .sort = kSort, .nNewKey = TableBase::NEWKEY_NONE};
  }

  // ---- The three leading columns --------------------------------------------
  // Key and Member share their enabled state (nFlags: TBC_DISABLED or 0).
  // Every column is required in a pasted row, the hidden ones too.
  static constexpr Column KeyColumn(unsigned nFlags) {
    return {"IDS_TB_Key", TBKind::Int, nullptr, nFlags | TBC_REQUIRED | TBC_CHECK_LONG | TBC_HIDDEN,
            {TBKind::Int, 2, 0, 0}, "", TableBase::ReadKey, TableBase::WriteKey, nullptr, -1, 0};
  }
  static constexpr Column MemberColumn(unsigned nFlags) {
    return {"IDS_TB_Member", TBKind::Int, nullptr, nFlags | TBC_REQUIRED, {TBKind::Int, 2, 0, 70}, "", nullptr,
            WriteMember, nullptr, -1, 0};
  }
  static constexpr Column PartColumn() {
    return {"IDS_TB_POSTDISP_Part", TBKind::Text, nullptr, TBC_REQUIRED | TBC_HIDDEN | TBC_LEFT,
            {TBKind::Text, 2, 0, 100}, "", nullptr, WritePart};
  }
  // The default texts a table registers: the columns after Member.
  static std::vector<const char*> PartDefaultTexts(std::span<const Column> cols) {
    std::vector<const char*> texts;
    for (size_t i = ID_PART; i < cols.size(); ++i) texts.push_back(cols[i].pszDefault ? cols[i].pszDefault : "");
    return texts;
  }

  // ---- Texts of the part --------------------------------------------------------
  CClassPrel* Prel() {
    CDataBase* pDB = this->GetDB();
    return pDB ? pDB->Get<CClassPrel>() : nullptr;
  }
  CClassMemb* Memb() {
    CDataBase* pDB = this->GetDB();
    return pDB ? pDB->Get<CClassMemb>() : nullptr;
  }
  // The part as it is, or as it was when the update being applied deleted
  // it; null when neither.
  const T_PREL_D* PartOf(UINT nKey) {
    CClassPrel* pPrel = Prel();
    if (const T_PREL_D* p = pPrel ? pPrel->Find(nKey) : nullptr) return p;
    auto it = m_deletedParts.find(nKey);
    return it == m_deletedParts.end() ? nullptr : &it->second;
  }
  // The part's "i/n" text; "-" for a key that names no part.
  CString PartText(UINT nKey) {
    CClassPrel* pPrel = Prel();
    const T_PREL_D* p = PartOf(nKey);
    if (!pPrel || !p) return CString("-");
    if (pPrel->Exist(nKey)) return pPrel->GetPartText(nKey);
    return pPrel->GetPartText(nKey, *p, DeletedPartsOf(p->nMembK));
  }
  // How many parts the member has (had, for a part the update deleted).
  size_t PartCount(UINT nKey) {
    CClassPrel* pPrel = Prel();
    const T_PREL_D* p = PartOf(nKey);
    if (!pPrel || !p) return 0;
    size_t n = pPrel->GetKeysOfMemb(p->nMembK).size();
    if (!pPrel->Exist(nKey)) n += DeletedPartsOf(p->nMembK).size();
    return n;
  }

  static void WriteMember(TableBase& t, UINT nKey, const TRecord&, std::string& out) {
    if (nKey == 0) return;
    auto& self = static_cast<CTBPartTable&>(t);
    const T_PREL_D* p = self.PartOf(nKey);
    out = p && p->nMembK ? self.MembNoText(p->nMembK).str() : std::string("0");
    if (self.m_rule.bMemberShowsPart && self.PartCount(nKey) > 1) out += " - " + self.PartText(nKey).str();
  }
  static void WritePart(TableBase& t, UINT nKey, const TRecord&, std::string& out) {
    auto& self = static_cast<CTBPartTable&>(t);
    const T_PREL_D* p = self.PartOf(nKey);
    if (self.m_rule.bPartOfDividedOnly && (!p || p->nKind < 1 || p->nKind > 3)) out = "-";
    else out = self.PartText(nKey).str();
  }

  // ---- Record operations ---------------------------------------------------------
  // Entry i of the registered texts belongs to the column after Member.
  CString GetDefaultColText(int nIndex) override {
    return nIndex <= 0 ? CString() : TableBase::GetDefaultColText(nIndex - 1);
  }
  // Key: a whole number naming a part. Member: a whole number naming a
  // member of an accepted type. Part: any text (the column is never read).
  BOOL ValidateCellText(const CString& strText, int nColID) override {
    if (nColID < 0 || nColID >= this->GetColumnDefCount()) return FALSE;
    if (nColID == ID_PART && !m_rule.bNoPartColumn) return TRUE;
    if (nColID != ID_KEY && nColID != ID_MEMBER) return TableBase::ValidateCellText(strText, nColID);
    CString text = strText;
    this->ConvertFormulaToValue(text);
    if (nColID == ID_MEMBER && m_rule.bMemberShowsPart) {
      // "105 - 1/2" is checked as 105.
      const int p = text.Find('-');
      if (p > 1) text = text.Left(p - 1);
    }
    int nErr = 0;
    if (!this->IsValidLongNumber(text, nErr)) return this->InvalidLongNumber(nErr);
    const long n = std::atol(text);
    if (nColID == ID_KEY) {
      CClassPrel* pPrel = Prel();
      return pPrel && pPrel->Exist((UINT)n) ? TRUE : Refuse("IDS_TB_PART_UNKNOWN", n);
    }
    CClassMemb* pMemb = Memb();
    if (!pMemb || pMemb->GetCount() <= 0) return Refuse("IDS_TB_NO_EXIST_MEMB_ERROR");
    T_MEMB_D memb;
    const UINT nMembK = pMemb->GetMembKeyByNo((UINT)n);
    if (!pMemb->Get(nMembK, memb)) return Refuse("IDS_TB_FRSF_UNKNOWN_MEMB", n);
    return AcceptsMember(nMembK, memb) ? TRUE : Refuse(m_rule.pszWrongType);
  }
  // Rows pasted over others whose Keys give their records other parts are
  // checked against those parts' members (the Member text stores nothing),
  // before anything is sent.
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override {
    for (int i = 0; i < keys.GetSize() && i < oldKeyTexts.GetSize(); ++i) {
      const UINT nKey = *static_cast<UINT*>(keys[i]);
      if (nKey != this->KeyOfKeyText(oldKeyTexts[i]) && !AcceptsPart(nKey)) return Refuse(m_rule.pszWrongType);
    }
    return TableBase::ModifyRecords(oldKeyTexts, keys, records);
  }
  // A table whose records come with the parts adds none: a new row is
  // refused, and so is a paste that reaches past the last row, whole and
  // before anything is sent.
  BOOL AddRecord(ROWCOL nRow) override {
    return m_rule.pszNoNewRows ? Refuse(m_rule.pszNoNewRows) : TableBase::AddRecord(nRow);
  }
  BOOL AddRecords(CPtrArray& keys, CPtrArray& records) override {
    if (m_rule.pszNoNewRows && keys.GetSize() > 0) return Refuse(m_rule.pszNoNewRows);
    return TableBase::AddRecords(keys, records);
  }
  BOOL PasteTextFromBuffer(const CString& text, const CGXRange& rgTarget) override {
    if (m_rule.pszNoNewRows) {
      const ROWCOL nTop = std::max<ROWCOL>(1, rgTarget.top), nRecords = this->GetRecordRowCount();
      const ROWCOL nLines = PastedLineCount(text);
      if (nLines > 0 && nTop + nLines - 1 > nRecords) {
        CString msg;
        msg.Format(CMsgDll::LoadStr("IDS_TB_PASTE_ROW"), (int)std::max(nTop, nRecords + 1),
                   CMsgDll::LoadStr(m_rule.pszNoNewRows).GetString());
        AfxMessageBox(msg, MB_OK | MB_ICONWARNING);
        return FALSE;
      }
    }
    return TableBase::PasteTextFromBuffer(text, rgTarget);
  }
  // Whether the table takes records of this member's parts; by default the
  // rule on its type.
  virtual BOOL AcceptsMember(UINT /*nMembK*/, const T_MEMB_D& memb) { return m_rule.pfnAccepts(memb.nType); }
  // Whether the table takes records of this part: of its member; a key
  // that names no part is the Key check's to refuse.
  BOOL AcceptsPart(UINT nKey) {
    CClassPrel* pPrel = Prel();
    CClassMemb* pMemb = Memb();
    T_PREL_D part;
    T_MEMB_D memb;
    if (!pPrel || !pMemb || !pPrel->Get(nKey, part) || !pMemb->Get(part.nMembK, memb)) return TRUE;
    return AcceptsMember(part.nMembK, memb);
  }
  // The rows a pasted text holds (a last line break ends the last row).
  static ROWCOL PastedLineCount(const CString& text) {
    const std::string& s = text.str();
    if (s.empty()) return 0;
    ROWCOL n = (ROWCOL)std::count(s.begin(), s.end(), '\n');
    if (s.back() != '\n') ++n;
    return n;
  }
  // The row shows the stored record again.
  BOOL OnCanceledModify() override {
    TableBase::OnCanceledModify();
    CClassMemb* pMemb = Memb();
    if (!pMemb || pMemb->GetCount() <= 0) return FALSE;
    TBRestoreCurrentRowByKeyColumn(*this, ID_KEY);
    return TRUE;
  }

  // ---- Member detail view ----------------------------------------------------------
  // The keys given are member keys: the records of their parts.
  void PreFilterRecord(CArray<UINT>& membKeys) override {
    CArray<UINT> keys;
    if (TClass* pClass = this->Class()) pClass->GetListByMemb(membKeys, keys);
    this->FilterRecord(keys.GetData(), keys.GetSize());
  }
  void UpdateSelInDetail(int nHint, CArray<UINT>& membKeys) override {
    TClass* pClass = this->Class();
    if ((nHint != 5 && nHint != 6) || !pClass) return;
    CArray<UINT> keys;
    CArray<TRecord> recs;
    pClass->GetListByMemb(membKeys, keys, &recs);
    typename TableBase::CBulkChange lock(*this);
    for (int i = 0; i < keys.GetSize(); ++i) {
      if (nHint == 5) this->InsertRecordRow(keys[i], recs[i]);
      else this->RemoveRecordRow(keys[i], recs[i]);
    }
  }

  // ---- Updates ----------------------------------------------------------------------
  void UpdateBuffer(CObject* pHint) override {
    TableBase::UpdateBuffer(pHint);
    this->RemoveAllDeletedMembMap();
    m_deletedParts.clear();
    m_deletedByMemb.clear();
  }

 protected:
  void OnBufferArrived(CViewBuff* pBuff) override {
    this->MakeDeletedMembMap(pBuff);
    m_deletedParts.clear();
    m_deletedByMemb.clear();
    std::unordered_set<UINT> members;   // whose rows may show other texts now
    typedef TViewBuffEvent<T_PREL_D> PartEvent;
    CViewBuffDecoder::ForEach<T_PREL_D>(pBuff, CClassPrel::m_nClassID, [&](const PartEvent& ev) {
      if (ev.pOld) members.insert(ev.pOld->nMembK);
      if (ev.pNew) members.insert(ev.pNew->nMembK);
      if (ev.nKind == PartEvent::REMOVED) {
        m_deletedParts[ev.nOldKey] = *ev.pOld;
        m_deletedByMemb[ev.pOld->nMembK].emplace_back(ev.nOldKey, *ev.pOld);
      }
    });
    typedef TViewBuffEvent<T_MEMB_D> MembEvent;
    CViewBuffDecoder::ForEach<T_MEMB_D>(pBuff, CClassMemb::m_nClassID, [&](const MembEvent& ev) {
      if (ev.nKind == MembEvent::CHANGED && ev.pOld->nNo != ev.pNew->nNo) members.insert(ev.nNewKey);
    });
    RewriteRowsOfMembers(members);
    TableBase::OnBufferArrived(pBuff);
  }
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const TRecord&) override {
    const T_PREL_D* p = PartOf(nKey);
    return p && pView->IsExistMemb(p->nMembK);
  }

  STBPartRule m_rule;

 private:
  BOOL Refuse(const char* pszKey, long nNamed = 0) {
    CString msg;
    if (nNamed) msg.Format(CMsgDll::LoadStr(pszKey), (int)nNamed);
    else msg = CMsgDll::LoadStr(pszKey);
    this->SetWarningText(msg);
    return FALSE;
  }
  std::span<const CClassPrel::Part> DeletedPartsOf(UINT nMembK) const {
    auto it = m_deletedByMemb.find(nMembK);
    if (it == m_deletedByMemb.end()) return {};
    return it->second;
  }
  // The rows of the records of the members' parts are written again from
  // the database; the rows are sorted again when a row's sort texts
  // changed. A row in edit keeps the user's texts.
  void RewriteRowsOfMembers(const std::unordered_set<UINT>& members) {
    CClassPrel* pPrel = Prel();
    TClass* pClass = this->Class();
    if (members.empty() || !pPrel || !pClass) return;
    const ROWCOL nLast = this->GetRecordRowCount();
    const ROWCOL editRow = this->IsRowInEdit() ? this->GetEditRow() : 0;
    CTBSortInfoArray crit;
    this->GetEffectiveSortInfo(crit);
    std::vector<CString> before, after;
    BOOL bMoved = FALSE;
    const BOOL bOldRO = this->GetParam()->SetLockReadOnly(FALSE);
    for (UINT m : members)
      for (UINT p : pPrel->GetKeysOfMemb(m)) {
        const TRecord* pRec = pClass->Find(p);
        const ROWCOL r = pRec ? this->FindRowByRecordKey(p) : 0;
        if (!r || r > nLast || r == editRow) continue;
        this->GetSortTextsOfRow(r, crit, before);
        this->WriteRecordRow(r, p, *pRec);
        this->GetSortTextsOfRow(r, crit, after);
        if (before != after) bMoved = TRUE;
      }
    this->GetParam()->SetLockReadOnly(bOldRO);
    if (!bMoved || editRow) return;
    CTBSortInfoArray sortInfo;
    sortInfo.Copy(this->GetSortInfo());
    this->SortTable(sortInfo);
  }

  // Parts the update being applied deleted: by key, and by member.
  std::unordered_map<UINT, T_PREL_D> m_deletedParts;
  std::unordered_map<UINT, std::vector<CClassPrel::Part>> m_deletedByMemb;
};
