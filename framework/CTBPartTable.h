// CTBPartTable<TClass, TRecord>: a model table of records kept one per
// member part and keyed by the part's key (force-adjustment factors,
// seismic grades, and the design parameters set per part), its rows naming
// the part's model member. Every such table begins with three columns: the
// part key (hidden), the number of the part's member and the part's text
// (hidden); its values follow from column id 3 on.
//
// What it shares with the physical-member twins is in CTBPartTableBase:
// the (Member, Key) order, the deleted-part map that keeps a deleted
// record's row findable by the texts it shows, the rows rewritten when
// their member's parts change, and the detail view by model member. Here
// a renumbered member's rows are rewritten too, so they show the new
// number (with " - " and the part text where the rule says so).
//
//   class CTBXxxx : public CTBPartTable<CClassXxxx, T_XXXX_D>
//   CTBXxxx() : CTBPartTable(PartSetup(&s_reg, kColumns), kRule) {}
#pragma once

#include "framework/CTBPartTableBase.h"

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
};

template <class TClass, class TRecord>
class CTBPartTable : public CTBPartTableBase<TClass, TRecord> {
 public:
  using PartBase = CTBPartTableBase<TClass, TRecord>;
  using typename PartBase::TableBase;
  using typename PartBase::Column;
  using typename PartBase::Setup;
  enum { ID_KEY = 0, ID_MEMBER = 1, ID_PART = 2, ID_FIRST_VALUE = 3 };

  CTBPartTable(const Setup& setup, const STBPartRule& rule) : PartBase(setup), m_rule(rule) {}

  // ---- The three leading columns --------------------------------------------
  // Key and Member share their enabled state (nFlags: TBC_DISABLED or 0).
  // Every column is required in a pasted row, the hidden ones too.
  static constexpr Column MemberColumn(unsigned nFlags) {
    return {"IDS_TB_Member", TBKind::Int, nullptr, nFlags | TBC_REQUIRED, {TBKind::Int, 2, 0, 70}, "", nullptr,
            WriteMember, nullptr, -1, 0};
  }
  static constexpr Column PartColumn() {
    return {"IDS_TB_POSTDISP_Part", TBKind::Text, nullptr, TBC_REQUIRED | TBC_HIDDEN | TBC_LEFT | TBC_DISABLED,
            {TBKind::Text, 2, 0, 100}, "", nullptr, WritePart};
  }
  // The default texts a table registers: the columns after Member.
  static std::vector<const char*> PartDefaultTexts(std::span<const Column> cols) {
    return PartBase::DefaultTextsFrom(cols, ID_PART);
  }

  static void WriteMember(TableBase& t, UINT nKey, const TRecord&, std::string& out) {
    if (nKey == 0) return;
    auto& self = static_cast<CTBPartTable&>(t);
    out.clear();
    self.AppendMemberText(nKey, self.m_rule.bMemberShowsPart, out);
  }
  static void WritePart(TableBase& t, UINT nKey, const TRecord&, std::string& out) {
    auto& self = static_cast<CTBPartTable&>(t);
    self.WritePartCell(nKey, self.m_rule.bPartOfDividedOnly, out);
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
    if (nColID == ID_KEY) return this->ValidateKeyText(strText);
    if (nColID != ID_MEMBER) return TableBase::ValidateCellText(strText, nColID);
    CString text = strText;
    this->ConvertFormulaToValue(text);
    if (m_rule.bMemberShowsPart) {
      // "105 - 1/2" is checked as 105.
      const int p = text.Find('-');
      if (p > 1) text = text.Left(p - 1);
    }
    int nErr = 0;
    if (!this->IsValidLongNumber(text, nErr)) return this->InvalidLongNumber(nErr);
    const long n = std::atol(text);
    CClassMemb* pMemb = this->Memb();
    if (!pMemb || pMemb->GetCount() <= 0) return this->Refuse("IDS_TB_NO_EXIST_MEMB_ERROR");
    T_MEMB_D memb;
    const UINT nMembK = pMemb->GetMembKeyByNo((UINT)n);
    if (!pMemb->Get(nMembK, memb)) return this->Refuse("IDS_TB_FRSF_UNKNOWN_MEMB", n);
    return AcceptsMember(nMembK, memb) ? TRUE : this->Refuse(m_rule.pszWrongType);
  }
  // Whether the table takes records of this member's parts; by default the
  // rule on its type.
  virtual BOOL AcceptsMember(UINT /*nMembK*/, const T_MEMB_D& memb) {
    return !m_rule.pfnAccepts || m_rule.pfnAccepts(memb.nType);
  }
  BOOL AcceptsPart(UINT nKey) override {
    CClassPrel* pPrel = this->Prel();
    CClassMemb* pMemb = this->Memb();
    T_PREL_D part;
    T_MEMB_D memb;
    if (!pPrel || !pMemb || !pPrel->Get(nKey, part) || !pMemb->Get(part.nMembK, memb)) return TRUE;
    return AcceptsMember(part.nMembK, memb);
  }

 protected:
  const char* WrongTypeMessage() const override { return m_rule.pszWrongType; }

  STBPartRule m_rule;
};
