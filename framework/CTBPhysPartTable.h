// CTBPhysPartTable<TClass, TRecord>: the physical-member twin of a
// part-keyed model table. It edits the same records of the model database,
// one row per part key, and shows in its Member column the physical member
// (a key of the design database's result members) that the part belongs
// to; there is no Part column. Columns: 0 Key (hidden), 1 Member, then the
// values from column id 2 on.
//
// - Member shows the part's physical-member key when the design database
//   holds that member, else "0" (so "0" throughout without a design
//   database). A member renumbering changes no cell: neither column shows
//   a member number.
// - The Member cell is checked against the design database and never
//   read: editing it stores nothing, the record goes back with its own key.
// - Records are not deleted here: a deletion is refused with a message
//   naming the model-side table, where they are deleted.
// - The rest is CTBPartTableBase: (Member, Key) order, the deleted-part
//   map, rows rewritten when their member's parts change, and the member
//   detail view by the part's model member (its selection holds model
//   members, like that of the model-side tables).
//
//   class CTBPXxxx : public CTBPhysPartTable<CClassXxxx, T_XXXX_D>
//   constexpr STBPhysPartRule kRule = {AcceptsBeam, "IDS_TB_LFBM_Wrong_MemberType", "IDB_TB_PREVIEW_Lfbm"};
//   constexpr T::Column kColumns[] = {CTBPXxxx::KeyColumn(TBC_DISABLED),
//                                     CTBPXxxx::MemberColumn(TBC_DISABLED), ...values};
//   TB_TABLE_REGISTRATION(CTBPXxxx, s_reg, PrefCallback, CTBPXxxx::TwinDefaultTexts(kColumns));
//   CTBPXxxx() : CTBPhysPartTable(PartSetup(&s_reg, kColumns), kRule) {}
#pragma once

#include <span>
#include <string>

#include "CClassPMemb.h"
#include "CDBDoc.h"
#include "framework/CTBPartTableBase.h"

// Which physical members a twin takes, and where its records are deleted.
struct STBPhysPartRule {
  BOOL (*pfnAccepts)(int nType);
  const char* pszWrongType;   // message key: a physical member of another type
  const char* pszModelTable;  // caption key of the model-side table
};

template <class TClass, class TRecord>
class CTBPhysPartTable : public CTBPartTableBase<TClass, TRecord> {
 public:
  using PartBase = CTBPartTableBase<TClass, TRecord>;
  using typename PartBase::TableBase;
  using typename PartBase::Column;
  using typename PartBase::Setup;
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_FIRST_VALUE = 2 };

  CTBPhysPartTable(const Setup& setup, const STBPhysPartRule& rule) : PartBase(setup), m_rule(rule) {}

  // The Member column (nFlags: TBC_DISABLED or 0), required in a pasted
  // row and never read.
  static constexpr Column MemberColumn(unsigned nFlags) {
    return {"IDS_TB_Member", TBKind::Int, nullptr, nFlags | TBC_REQUIRED, {TBKind::Int, 2, 0, 70}, "", nullptr,
            WriteMember, nullptr, -1, 0};
  }
  // The default texts a table registers: the value columns.
  static std::vector<const char*> TwinDefaultTexts(std::span<const Column> cols) {
    return PartBase::DefaultTextsFrom(cols, ID_FIRST_VALUE);
  }

  // The result members of the current document's design database; null
  // without one.
  static CClassPMemb* PMemb() {
    CDBDoc* pDoc = CDBDoc::m_pDBDoc;
    CDataBase* pPost = pDoc ? pDoc->GetMDBCtrl()->GetDBPost() : nullptr;
    return pPost ? pPost->Get<CClassPMemb>() : nullptr;
  }
  // The physical member of a part (also of one the update being applied
  // deleted) when the design database holds it, else 0.
  UINT PMembOf(UINT nKey) {
    const T_PREL_D* p = this->PartOf(nKey);
    CClassPMemb* pPMemb = PMemb();
    return p && pPMemb && pPMemb->Exist(p->nPMembK) ? p->nPMembK : 0;
  }
  static void WriteMember(TableBase& t, UINT nKey, const TRecord&, std::string& out) {
    if (nKey == 0) return;
    TBCellText::Int32(out, (int)static_cast<CTBPhysPartTable&>(t).PMembOf(nKey));
  }

  // ---- Record operations ---------------------------------------------------------
  // Entry i of the registered texts belongs to the column after Member.
  CString GetDefaultColText(int nIndex) override {
    return nIndex <= 0 ? CString() : TableBase::GetDefaultColText(nIndex - 1);
  }
  // Key: a whole number naming a part. Member: the whole text a number
  // naming a physical member of an accepted type.
  BOOL ValidateCellText(const CString& strText, int nColID) override {
    if (nColID < 0 || nColID >= this->GetColumnDefCount()) return FALSE;
    if (nColID == ID_KEY) return this->ValidateKeyText(strText);
    if (nColID != ID_MEMBER) return TableBase::ValidateCellText(strText, nColID);
    CString text = strText;
    this->ConvertFormulaToValue(text);
    int nErr = 0;
    if (!this->IsValidLongNumber(text, nErr)) return this->InvalidLongNumber(nErr);
    const long n = std::atol(text);
    CClassPMemb* pPMemb = PMemb();
    if (!pPMemb || pPMemb->GetCount() <= 0) return this->Refuse("IDS_TB_NO_EXIST_MEMB_ERROR");
    T_PMEMB_D memb;
    if (!pPMemb->Get((UINT)n, memb)) return this->Refuse("IDS_TB_PMEMB_UNKNOWN", n);
    return AcceptsPMember(memb) ? TRUE : this->Refuse(m_rule.pszWrongType);
  }
  // Whether the table takes records of this physical member's parts; by
  // default the rule on its type.
  virtual BOOL AcceptsPMember(const T_PMEMB_D& memb) { return !m_rule.pfnAccepts || m_rule.pfnAccepts(memb.nType); }
  // A part whose physical member the design database holds goes by that
  // member; any other by nothing here (the Key check names a missing part).
  BOOL AcceptsPart(UINT nKey) override {
    CClassPMemb* pPMemb = PMemb();
    const UINT nPMembK = PMembOf(nKey);
    T_PMEMB_D memb;
    return !nPMembK || !pPMemb || !pPMemb->Get(nPMembK, memb) || AcceptsPMember(memb);
  }
  // Records are deleted in the model-side table; the rows stay.
  BOOL DeleteRecordOfRow(ROWCOL) override { return RefuseDeletion(); }
  BOOL DeleteRecords(CRowColArray&) override { return RefuseDeletion(); }

  // ---- Factor twins: Key, Member and the factors ---------------------------------
  // A twin whose columns are Key, Member and real factors of its record
  // uses these converters: its factor columns are PFactorColumn<ID> and its
  // ParseRowTexts is ParsePFactorRow. The factors are the record's dFactor
  // alone unless the table names its fields (SetPFactorFields), the first
  // one at column id 2, the next at 3 and so on.
  using FactorField = double TRecord::*;
  void SetPFactorFields(std::span<const FactorField> fields) { m_factorFields = fields; }
  std::span<const FactorField> PFactorFields() const {
    if constexpr (requires { &TRecord::dFactor; }) {
      static constexpr FactorField kSingle[] = {&TRecord::dFactor};
      if (m_factorFields.empty()) return kSingle;
    }
    return m_factorFields;
  }
  // The factor field shown at a column id; null for any other id.
  FactorField PFactorFieldAt(int nColID) const {
    const std::span<const FactorField> fields = PFactorFields();
    const int i = nColID - ID_FIRST_VALUE;
    return i >= 0 && (size_t)i < fields.size() ? fields[(size_t)i] : nullptr;
  }
  //
  // One cell into the key or the record: Key the part key (an unsigned
  // decimal, as every key column reads it), Member nothing, a factor its
  // field; other ids nothing. A factor cell still showing the field's value
  // keeps it as stored (the text may be rounded).
  void ParsePFactorCell(int nColID, const CString& strText, UINT& nKey, TRecord& rec) {
    if (nColID == ID_KEY) return TableBase::ReadKey(*this, strText, nKey, rec);
    const FactorField f = PFactorFieldAt(nColID);
    if (f && !TBCellText::Shows(strText.str(), rec.*f)) rec.*f = std::atof(strText);
  }
  // The text of one cell: the key ("" for key 0), the physical member, a
  // factor ("%.15g"); other ids nothing.
  void FormatPFactorCell(int nColID, UINT nKey, const TRecord& rec, std::string& out) {
    out.clear();
    if (nColID == ID_KEY) TableBase::WriteKey(*this, nKey, rec, out);
    else if (nColID == ID_MEMBER) WriteMember(*this, nKey, rec, out);
    else if (const FactorField f = PFactorFieldAt(nColID)) TBCellText::Real(out, rec.*f);
  }
  // The row check, then every column id's text through ParsePFactorCell.
  BOOL ParsePFactorRow(CStringArray& texts, CArray<int>& colMap, UINT& nKey, TRecord& rec) {
    return ParseRowBy(texts, colMap, nKey, rec, &CTBPhysPartTable::ParsePFactorCell);
  }
  // The texts of the sort columns (Member, Key) by which the record's row
  // is found.
  void FormatPFactorRow(UINT nKey, const TRecord& rec, CStringArray& texts) {
    FormatRowBy(nKey, rec, texts, &CTBPhysPartTable::FormatPFactorCell);
  }
  // A factor column of such a twin (the first by default), read and
  // written by the converters.
  template <int ID = ID_FIRST_VALUE>
  static constexpr Column PFactorColumn(const char* pszTitle, STBColPref pref, const char* pszDefault = "0.0") {
    return {pszTitle, TBKind::Real, nullptr, TBC_REQUIRED | TBC_CHECK_DOUBLE, pref, pszDefault,
            ReadPFactorCell<ID>, WritePFactorCell<ID>};
  }
  template <int ID>
  static void ReadPFactorCell(TableBase& t, const CString& s, UINT& nKey, TRecord& rec) {
    static_cast<CTBPhysPartTable&>(t).ParsePFactorCell(ID, s, nKey, rec);
  }
  template <int ID>
  static void WritePFactorCell(TableBase& t, UINT nKey, const TRecord& rec, std::string& out) {
    static_cast<CTBPhysPartTable&>(t).FormatPFactorCell(ID, nKey, rec, out);
  }

 protected:
  // The row check, then every column id's text (formulas turned into
  // values) through a cell parser of the table.
  template <class Self>
  BOOL ParseRowBy(CStringArray& texts, CArray<int>& colMap, UINT& nKey, TRecord& rec,
                  void (Self::*parse)(int, const CString&, UINT&, TRecord&)) {
    if (!this->ValidateRowTexts(texts, colMap)) return FALSE;
    // A row naming a stored record starts from it: fields that no column
    // shows are kept, as a cell edit keeps them.
    CString keyText = TableBase::TextAt(texts, colMap, ID_KEY);
    this->ConvertFormulaToValue(keyText);
    if (const TRecord* pStored = this->Class() ? this->Class()->Find((UINT)std::atol(keyText)) : nullptr) rec = *pStored;
    for (int id = 0; id < this->GetColumnDefCount(); ++id) {
      CString text = TableBase::TextAt(texts, colMap, id);
      this->ConvertFormulaToValue(text);
      (static_cast<Self*>(this)->*parse)(id, text, nKey, rec);
    }
    return TRUE;
  }
  // The texts of the sort columns through a cell formatter of the table.
  template <class Self>
  void FormatRowBy(UINT nKey, const TRecord& rec, CStringArray& texts,
                   void (Self::*format)(int, UINT, const TRecord&, std::string&)) {
    CTBSortInfoArray crit;
    this->GetEffectiveSortInfo(crit);
    texts.RemoveAll();
    std::string text;
    for (const CTBSortInfo& si : crit) {
      (static_cast<Self*>(this)->*format)(si.m_nColID, nKey, rec, text);
      texts.Add(CString(text));
    }
  }

  BOOL HasMembers() override {
    CClassPMemb* pPMemb = PMemb();
    return pPMemb && pPMemb->GetCount() > 0;
  }
  BOOL ShowsMemberNumbers() const override { return FALSE; }
  const char* WrongTypeMessage() const override { return m_rule.pszWrongType; }

  STBPhysPartRule m_rule;

 private:
  std::span<const FactorField> m_factorFields;
  BOOL RefuseDeletion() {
    CString msg;
    msg.Format(CMsgDll::LoadStr("IDS_TB_TWIN_DELETE_REFUSED"), CMsgDll::LoadStr(m_rule.pszModelTable).GetString());
    this->SetWarningText(msg);
    return FALSE;
  }
};

// The preference callback of the single-factor twins: Key, Member, Factor.
inline void PFactorPrefItems(CArray<STBPrefItem>* pItems) {
  for (const STBColPref& p : {STBColPref{TBKind::Int, 2, 0, 0}, STBColPref{TBKind::Int, 2, 0, 70},
                              STBColPref{TBKind::Text, 2, 3, 385}})
    if (pItems) pItems->Add(p.Item());
}
