// CTBPartTableBase<TClass, TRecord>: what every table of records kept one
// per member part shares, whether its rows show the part's model member
// (CTBPartTable) or the physical member the part belongs to
// (CTBPhysPartTable):
//
// - the record key is the part key; column 0 (Key) holds it and column 1
//   (Member) shows the member; rows are kept in (Member, Key) order, the
//   Member cell compared as the framework compares sort texts, and a
//   record's row is found by those two texts;
// - a record whose part the update being applied deleted still shows what
//   it showed: the deleted-part map remembers the parts the buffer deleted,
//   by key and by member;
// - rows of a member whose parts were added, removed or moved (and, where
//   the table says so, of a renumbered member) are rewritten before the
//   buffer is walked, and the rows sorted again;
// - the member detail view's keys are model member keys: the records of
//   their parts are shown, and a record added later gets a row when the
//   model view shows its part's member;
// - the Key check: a whole number naming a part.
//
// There is no append row and no new key: records come from the database
// (or from pasted rows).
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "CClassMemb.h"
#include "CClassPrel.h"
#include "CMsgDll.h"
#include "CViewBuffDecoder.h"
#include "framework/CTBRecordTable.h"
#include "framework/TBCellText.h"
#include "framework/TBRowRestore.h"

template <class TClass, class TRecord>
class CTBPartTableBase : public CTBRecordTable<TClass, TRecord> {
 public:
  using TableBase = CTBRecordTable<TClass, TRecord>;
  using typename TableBase::Column;
  using typename TableBase::Setup;
  enum { ID_KEY = 0, ID_MEMBER = 1 };
  static constexpr STBSortDef kSort[] = {{ID_MEMBER, 0, 0}, {ID_KEY, 0, 0}};

  explicit CTBPartTableBase(const Setup& setup) : TableBase(setup) {}

  static Setup PartSetup(CTBTableRegistration* pReg, std::span<const Column> cols) {
    return Setup{.pReg = pReg, .cols = cols, .sort = kSort, .nNewKey = TableBase::NEWKEY_NONE};
  }
  // The Key column: hidden, required in a pasted row; nFlags TBC_DISABLED
  // or 0.
  static constexpr Column KeyColumn(unsigned nFlags) {
    return {"IDS_TB_Key", TBKind::Int, nullptr, nFlags | TBC_REQUIRED | TBC_CHECK_LONG | TBC_HIDDEN,
            {TBKind::Int, 2, 0, 0}, "", TableBase::ReadKey, TableBase::WriteKey, nullptr, -1, 0};
  }
  // The registered default texts: the columns from nFirst on.
  static std::vector<const char*> DefaultTextsFrom(std::span<const Column> cols, size_t nFirst) {
    std::vector<const char*> texts;
    for (size_t i = nFirst; i < cols.size(); ++i) texts.push_back(cols[i].pszDefault ? cols[i].pszDefault : "");
    return texts;
  }

  // ---- Parts -------------------------------------------------------------------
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
    if (const LoadPart* l = LoadPartOf(nKey)) return l->p;
    CClassPrel* pPrel = Prel();
    if (const T_PREL_D* p = pPrel ? pPrel->Find(nKey) : nullptr) return p;
    auto it = m_deletedParts.find(nKey);
    return it == m_deletedParts.end() ? nullptr : &it->second;
  }
  // The part's "i/n" text; "-" for a key that names no part.
  CString PartText(UINT nKey) {
    if (const LoadPart* l = LoadPartOf(nKey)) {
      std::string s;
      AppendLoadPart(*l, s);
      return CString(s);
    }
    CClassPrel* pPrel = Prel();
    const T_PREL_D* p = PartOf(nKey);
    if (!pPrel || !p) return CString("-");
    if (pPrel->Exist(nKey)) return pPrel->GetPartText(nKey);
    return pPrel->GetPartText(nKey, *p, DeletedPartsOf(p->nMembK));
  }
  // The same added to out.
  void AppendPartText(UINT nKey, std::string& out) {
    if (const LoadPart* l = LoadPartOf(nKey)) AppendLoadPart(*l, out);
    else out += PartText(nKey).str();
  }
  // The Member cell of a part's row: its member's number ("0" for a key
  // that names no part), then (bWithPart, for a divided member) " - " and
  // the part's text. A load's numbering is looked up once for all of it.
  void AppendMemberText(UINT nKey, BOOL bWithPart, std::string& out) {
    const LoadPart* l = LoadPartOf(nKey);
    if (l && l->nMembNo >= 0) {
      char buf[48];
      char* e = std::to_chars(buf, buf + 11, l->nMembNo).ptr;
      if (bWithPart && l->nParts > 1) {
        std::memcpy(e, " - ", 3);
        e = PutLoadPart(*l, e + 3);
      }
      out.append(buf, (size_t)(e - buf));
      return;
    }
    if (const T_PREL_D* p = PartOf(nKey); p && p->nMembK) this->AppendMembNo(p->nMembK, out);
    else out += '0';
    if (!bWithPart || (l ? l->nParts : PartCount(nKey)) <= 1) return;
    out += " - ";
    if (l) AppendLoadPart(*l, out);
    else AppendPartText(nKey, out);
  }
  // The Part cell: the part's text, or (bDividedOnly) "-" for a key that
  // names no part of a divided member.
  void WritePartCell(UINT nKey, BOOL bDividedOnly, std::string& out) {
    const LoadPart* l = LoadPartOf(nKey);
    const T_PREL_D* p = l ? l->p : PartOf(nKey);
    out.clear();
    if (bDividedOnly && (!p || p->nKind < 1 || p->nKind > 3)) out = "-";
    else if (l) AppendLoadPart(*l, out);
    else AppendPartText(nKey, out);
  }
  // How many parts the member has (had, for a part the update deleted).
  size_t PartCount(UINT nKey) {
    if (const LoadPart* l = LoadPartOf(nKey)) return l->nParts;
    CClassPrel* pPrel = Prel();
    const T_PREL_D* p = PartOf(nKey);
    if (!pPrel || !p) return 0;
    size_t n = pPrel->GetKeysOfMemb(p->nMembK).size();
    if (!pPrel->Exist(nKey)) n += DeletedPartsOf(p->nMembK).size();
    return n;
  }

  // ---- Record operations ---------------------------------------------------------
  // A load numbers each member's parts once, however many of its rows
  // (and cells of a row) name them; what it numbered holds for that load
  // only, as the parts can change before the next.
  void LoadAllRecords(int nCount, CArray<int>& colMap) override {
    LoadScope scope(*this);
    if (CClassPrel* pPrel = Prel(); pPrel && 2 * (uint64_t)std::max(nCount, 0) >= (uint64_t)pPrel->GetCount())
      NumberAllParts(*pPrel);
    TableBase::LoadAllRecords(nCount, colMap);
  }
  void LoadRecordsByKeys(int nCount, UINT* pKeys, CArray<int>& colMap) override {
    LoadScope scope(*this);
    TableBase::LoadRecordsByKeys(nCount, pKeys, colMap);
  }
  // The row shows the stored record again; FALSE when the table has no
  // members to show (model members, or physical members for a twin).
  BOOL OnCanceledModify() override {
    TableBase::OnCanceledModify();
    if (!HasMembers()) return FALSE;
    TBRestoreCurrentRowByKeyColumn(*this, ID_KEY);
    return TRUE;
  }

  // Rows pasted over others whose Keys give their records other parts are
  // checked against those parts' members (the Member text stores nothing),
  // before anything is sent.
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override {
    for (int i = 0; i < keys.GetSize() && i < oldKeyTexts.GetSize(); ++i) {
      const UINT nKey = *static_cast<UINT*>(keys[i]);
      if (nKey != this->KeyOfKeyText(oldKeyTexts[i]) && !AcceptsPart(nKey)) return Refuse(WrongTypeMessage());
    }
    return TableBase::ModifyRecords(oldKeyTexts, keys, records);
  }
  // Whether the table takes records of this part (by its member's type); a
  // key that names no part is the Key check's to refuse.
  virtual BOOL AcceptsPart(UINT /*nKey*/) { return TRUE; }

  // ---- Member detail view ----------------------------------------------------------
  // The keys given are model member keys: the records of their parts.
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
  // Whether there are members whose parts the rows could show.
  virtual BOOL HasMembers() {
    CClassMemb* pMemb = Memb();
    return pMemb && pMemb->GetCount() > 0;
  }
  // Whether a member's number shows in the rows (a renumbering rewrites
  // them).
  virtual BOOL ShowsMemberNumbers() const { return TRUE; }
  // The message key of a member of a type the table does not take.
  virtual const char* WrongTypeMessage() const { return nullptr; }

  // The Key check: a whole number naming a part, else a message naming it.
  BOOL ValidateKeyText(const CString& strText) {
    CString text = strText;
    this->ConvertFormulaToValue(text);
    int nErr = 0;
    if (!this->IsValidLongNumber(text, nErr)) return this->InvalidLongNumber(nErr);
    const long n = std::atol(text);
    CClassPrel* pPrel = Prel();
    return pPrel && pPrel->Exist((UINT)n) ? TRUE : Refuse("IDS_TB_PART_UNKNOWN", n);
  }
  // The message of the key (formatted with the number when given) becomes
  // the warning; FALSE.
  BOOL Refuse(const char* pszKey, long nNamed = 0) {
    if (!pszKey) return FALSE;
    CString msg;
    if (nNamed) msg.Format(CMsgDll::LoadStr(pszKey), (int)nNamed);
    else msg = CMsgDll::LoadStr(pszKey);
    this->SetWarningText(msg);
    return FALSE;
  }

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
    if (ShowsMemberNumbers()) {
      typedef TViewBuffEvent<T_MEMB_D> MembEvent;
      CViewBuffDecoder::ForEach<T_MEMB_D>(pBuff, CClassMemb::m_nClassID, [&](const MembEvent& ev) {
        if (ev.nKind == MembEvent::CHANGED && ev.pOld->nNo != ev.pNew->nNo) members.insert(ev.nNewKey);
      });
    }
    RewriteRowsOfMembers(members);
    TableBase::OnBufferArrived(pBuff);
  }
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const TRecord&) override {
    const T_PREL_D* p = PartOf(nKey);
    return p && pView->IsExistMemb(p->nMembK);
  }

 private:
  // A part as a load shows it: the stored part, its place among its
  // member's parts, from 1, their count, and the member's number (-1: the
  // member is not stored). An entry holds for the load that numbered it
  // (nLoad) only.
  struct LoadPart {
    const T_PREL_D* p = nullptr;
    UINT nIndex = 0, nParts = 0, nLoad = 0;
    int nMembNo = -1;
  };
  // Keys from this on are numbered each time they are asked for (a vector
  // that far would be mostly empty).
  static uint64_t ReachOf(int nCount) { return 4ull * (uint64_t)std::max(nCount, 0) + 4096; }
  static uint64_t ReachOf(const CClassPrel& prel) { return ReachOf(prel.GetCount()); }
  // A member's part being numbered: by position, then key.
  struct Entry {
    double dPos;
    UINT nKey;
    const T_PREL_D* p;
    bool operator<(const Entry& o) const {
      if (dPos < o.dPos) return true;
      if (o.dPos < dPos) return false;
      return nKey < o.nKey;
    }
  };
  // A load: what the previous one numbered no longer holds.
  class LoadScope {
   public:
    explicit LoadScope(CTBPartTableBase& t) : m_t(t), m_bOld(t.m_bLoading) {
      if (!m_bOld && ++t.m_nLoad == 0) {
        // The counter wrapped: no entry may pass for this load's.
        t.m_loadParts.assign(t.m_loadParts.size(), LoadPart{});
        t.m_nLoad = 1;
      }
      t.m_bLoading = TRUE;
      // Room for every part key at once (growing it key by key would copy
      // the entries over and over).
      if (CClassPrel* pPrel = t.Prel()) {
        const size_t n = (size_t)std::min<uint64_t>(ReachOf(*pPrel), pPrel->GetNewKey());
        if (t.m_loadParts.size() < n) t.m_loadParts.resize(n);
      }
    }
    ~LoadScope() { m_t.m_bLoading = m_bOld; }

   private:
    CTBPartTableBase& m_t;
    BOOL m_bOld;
  };
  // The "i/n" text written at p (room for 21 bytes); its end. A row's
  // Member and Part texts are made in a local buffer and added to the cell
  // at once: one append instead of several.
  static char* PutLoadPart(const LoadPart& l, char* p) {
    p = std::to_chars(p, p + 10, l.nIndex).ptr;
    *p++ = '/';
    return std::to_chars(p, p + 10, l.nParts).ptr;
  }
  static void AppendLoadPart(const LoadPart& l, std::string& out) {
    char buf[24];
    out.append(buf, (size_t)(PutLoadPart(l, buf) - buf));
  }
  // The part's numbering while a load writes stored records (the member's
  // parts numbered together, in order of position, then key, as
  // CClassPrel::GetPartText numbers them); null otherwise or for a key
  // that names no part. Kept by key in a plain vector (no allocation per
  // part); a key far beyond the part count is numbered each time it is
  // asked for.
  const LoadPart* LoadPartOf(UINT nKey) {
    if (!m_bLoading || !this->IsWritingStored()) return nullptr;
    if (nKey < m_loadParts.size() && m_loadParts[nKey].nLoad == m_nLoad) return &m_loadParts[nKey];
    return NumberLoadParts(nKey);
  }
  // Every part numbered at once, for a load that shows most of them: one
  // pass over the parts in key order, with no search for a member's parts.
  // A member whose parts come together in that order with their positions
  // in order (nearly every member) has them numbered in the order they
  // come, as sorting them by position, then key, would; the others, and
  // keys beyond the vector's reach, are numbered when asked for.
  void NumberAllParts(CClassPrel& prel) {
    CClassMemb* pMemb = Memb();
    if (!pMemb) return;
    enum : unsigned char { kUnseen, kNumbered, kLater };
    std::vector<unsigned char> state((size_t)std::min<uint64_t>(ReachOf(pMemb->GetCount()), pMemb->GetNewKey()));
    std::vector<UINT> later;
    const size_t nReach = (size_t)std::min<uint64_t>(ReachOf(prel), m_loadParts.size());
    std::vector<Entry>& run = m_loadOrder;  // the parts of the member being passed
    run.clear();
    UINT nRunMemb = 0;
    bool bRunInOrder = true;
    // Parts mostly come in the order of their members' keys: the members
    // are walked alongside, and only a member met out of that order is
    // searched for.
    const auto members = pMemb->GetRecords();
    auto mit = members.begin();
    const auto mend = members.end();
    const auto memberNo = [&](UINT nMembK) {
      while (mit != mend && (*mit).first < nMembK) ++mit;
      if (mit != mend && (*mit).first == nMembK) return (int)(*mit).second.nNo;
      const T_MEMB_D* m = pMemb->Find(nMembK);
      return m ? (int)m->nNo : -1;
    };
    const auto finishRun = [&] {
      if (run.empty()) return;
      unsigned char& st = state[nRunMemb];
      if (st != kUnseen || !bRunInOrder) {
        // Met before, apart from these parts, or out of order: whatever
        // was numbered for it is taken back.
        if (st == kNumbered) later.push_back(nRunMemb);
        st = kLater;
      } else {
        st = kNumbered;
        const int nNo = memberNo(nRunMemb);
        for (size_t i = 0; i < run.size(); ++i)
          if (run[i].nKey < nReach)
            m_loadParts[run[i].nKey] = LoadPart{run[i].p, (UINT)i + 1, (UINT)run.size(), m_nLoad, nNo};
      }
      run.clear();
    };
    for (const auto& [k, rec] : prel.GetRecords()) {
      if (rec.nMembK >= state.size()) continue;
      if (rec.nMembK != nRunMemb || run.empty()) {
        finishRun();
        nRunMemb = rec.nMembK;
        bRunInOrder = true;
      } else if (rec.dPos < run.back().dPos) {
        bRunInOrder = false;
      }
      run.push_back({rec.dPos, k, &rec});
    }
    finishRun();
    for (UINT m : later)
      prel.ForEachKeyOfMemb(m, [&](UINT k) {
        if (k < m_loadParts.size()) m_loadParts[k].nLoad = 0;
      });
  }
  // The key's member's parts numbered for this load; null for a key that
  // names no part.
  const LoadPart* NumberLoadParts(UINT nKey) {
    CClassPrel* pPrel = Prel();
    const T_PREL_D* p = pPrel ? pPrel->Find(nKey) : nullptr;
    if (!p) return nullptr;
    int nMembNo = -1;
    if (CClassMemb* pMemb = Memb())
      if (const T_MEMB_D* m = pMemb->Find(p->nMembK)) nMembNo = (int)m->nNo;
    std::vector<Entry>& order = m_loadOrder;
    order.clear();
    pPrel->ForEachKeyOfMemb(p->nMembK, [&](UINT k) {
      if (const T_PREL_D* q = k == nKey ? p : pPrel->Find(k)) order.push_back({q->dPos, k, q});
    });
    if (order.size() > 1) std::sort(order.begin(), order.end());
    const uint64_t nReach = ReachOf(*pPrel);
    for (size_t i = 0; i < order.size(); ++i) {
      const UINT k = order[i].nKey;
      const LoadPart l{order[i].p, (UINT)i + 1, (UINT)order.size(), m_nLoad, nMembNo};
      if (k == nKey) m_loadOther = l;
      if (k >= nReach) continue;
      if (k >= m_loadParts.size()) m_loadParts.resize(std::max<size_t>(k + 1, std::min<uint64_t>(nReach, m_loadParts.size() * 2)));
      m_loadParts[k] = l;
    }
    return nKey < m_loadParts.size() ? &m_loadParts[nKey] : &m_loadOther;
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
  // The parts numbered so far, by key (an entry holds for the load of its
  // nLoad); the last numbered beyond the vector's reach.
  std::vector<LoadPart> m_loadParts;
  LoadPart m_loadOther;
  UINT m_nLoad = 0;         // the load being written, counted from 1
  BOOL m_bLoading = FALSE;  // while a load writes its rows
  std::vector<Entry> m_loadOrder;  // a member's parts being numbered
  std::unordered_map<UINT, std::vector<CClassPrel::Part>> m_deletedByMemb;
};
