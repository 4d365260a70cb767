// CTBNumberKeyTable<TClass, TRecord>: a table of records keyed by a node or
// member key whose rows the user names by the node's or member's number
// (supports and local axes of nodes; releases, offsets, springs and factors
// of members). The number column is either the key column itself or a
// visible column beside a hidden key column, and decides the record key.
//
// - Cells: a key deleted by the update being applied shows its former
//   number, a key of no node or member "0", key 0 an empty cell. Rows follow
//   a renumbering and are found again after deletions (the deleted-key maps
//   are built before each buffer is walked).
// - Keys: GetKeyString / GetKeyStringBeforeEdit answer the record key, so
//   the model view's selection marks the rows again after an update, and a
//   paste over rows names the records it overwrites by their keys.
// - Edits: an edit addresses the record of the row's number before the
//   edit and moves it (TR_Modify(old, new, rec)) when the number changed. A
//   number that names no node or member (or a member of a type the table
//   does not take), or no number at all, is refused before any
//   transaction, with a message naming it.
//
//   class CTBXxxx : public CTBNumberKeyTable<CClassXxxx, T_XXXX_D>
//   CTBXxxx() : CTBNumberKeyTable(Setup{...}, kNumberKey) {}
//
// The number column's reader and writer are ReadNumberKey / WriteNumberKey.
#pragma once

#include <cstdlib>

#include "CClassMemb.h"
#include "CClassPont.h"
#include "CMsgDll.h"
#include "framework/CTBRecordTable.h"
#include "framework/TBRowRestore.h"

template <class TClass, class TRecord>
class CTBNumberKeyTable : public CTBRecordTable<TClass, TRecord> {
 public:
  using TableBase = CTBRecordTable<TClass, TRecord>;
  using typename TableBase::Setup;

  CTBNumberKeyTable(const Setup& setup, const STBNumberKey& numberKey) : TableBase(setup), m_numberKey(numberKey) {}

  const STBNumberKey& NumberKey() const { return m_numberKey; }

  // The number column's reader and writer: the number decides the key.
  static void ReadNumberKey(TableBase& t, const CString& s, UINT& nKey, TRecord&) {
    auto& self = static_cast<CTBNumberKeyTable&>(t);
    CString msg;
    nKey = self.KeyOfNumber(s, msg);
    if (!msg.IsEmpty()) t.RefuseText(msg);
  }
  static void WriteNumberKey(TableBase& t, UINT nKey, const TRecord&, std::string& out) {
    auto& self = static_cast<CTBNumberKeyTable&>(t);
    out = (self.IsNodeKeyed() ? t.PontNoText(nKey) : t.MembNoText(nKey)).str();
  }

  BOOL IsNodeKeyed() const { return m_numberKey.nOf == TBNumberOf::Node; }
  // The key a typed number names (0 for none); msg gets the refusal of a
  // number that names none, or of a member of another type.
  UINT KeyOfNumber(const CString& strNo, CString& msg) {
    msg.Empty();
    if (strNo.IsEmpty()) {
      msg = this->GetColTitle(m_numberKey.nColID) + ": " + CMsgDll::LoadStr("IDS_TB_has_not_been_entered");
      return 0;
    }
    CDataBase* pDB = this->GetDB();
    const UINT nNo = (UINT)std::atol(strNo);
    if (IsNodeKeyed()) {
      CClassPont* pPont = pDB ? pDB->Get<CClassPont>() : nullptr;
      const UINT nKey = pPont ? pPont->GetPontKeyByNo(nNo) : 0;
      if (!nKey) msg = UnknownText(strNo, "IDS_TB_NODE_UNKNOWN");
      return nKey;
    }
    CClassMemb* pMemb = pDB ? pDB->Get<CClassMemb>() : nullptr;
    if (!pMemb || pMemb->GetCount() <= 0) {
      msg = CMsgDll::LoadStr("IDS_TB_NO_EXIST_MEMB_ERROR");
      return 0;
    }
    const UINT nKey = pMemb->GetMembKeyByNo(nNo);
    T_MEMB_D memb;
    if (!nKey || !pMemb->Get(nKey, memb)) {
      msg = m_numberKey.bUnknownIsWrongType && m_numberKey.pszWrongType ? CMsgDll::LoadStr(m_numberKey.pszWrongType)
                                                                         : UnknownText(strNo, "IDS_TB_MEMBER_UNKNOWN");
      return 0;
    }
    if (m_numberKey.pfnAccepts && !m_numberKey.pfnAccepts(memb.nType)) {
      msg = CMsgDll::LoadStr(m_numberKey.pszWrongType ? m_numberKey.pszWrongType : "IDS_TB_MEMBER_WRONG_TYPE");
      return 0;
    }
    return nKey;
  }

  // ---- Keys -------------------------------------------------------------------
  // The record key of the row before its edit: the key the row was
  // written with, else the key its number (or hidden key) names.
  CString GetKeyStringBeforeEdit(ROWCOL nRow) override {
    CString s;
    UINT nKey = nRow >= 1 && nRow <= this->GetRecordRowCount() ? this->GetRowRecordKey(nRow) : 0;
    if (!nKey) nKey = KeyOfRowText(nRow, TRUE);
    if (nKey) s.Format("%u", nKey);
    return s;
  }
  // The record key the row names now.
  CString GetKeyString(ROWCOL nRow) override {
    ROWCOL col;
    if (!this->GetColumnNoFor(m_numberKey.nColID, col)) return CString();
    if (this->GetValueRowCol(nRow, col) == this->GetValueRowColBeforeEdit(nRow, col)) return GetKeyStringBeforeEdit(nRow);
    CString s;
    if (UINT nKey = KeyOfRowText(nRow, FALSE)) s.Format("%u", nKey);
    return s;
  }

  // ---- Record operations ---------------------------------------------------------
  // The number column is checked as a new row's is: the framework checks
  // only numbers in an edited row.
  BOOL ValidateCellText(const CString& strText, int nColID) override {
    if (nColID != m_numberKey.nColID) return TableBase::ValidateCellText(strText, nColID);
    CString text = strText;
    this->ConvertFormulaToValue(text);
    int nErr = 0;
    if (!this->IsValidLongNumber(text, nErr)) return this->InvalidLongNumber(nErr);
    if (text.IsEmpty()) return TRUE;  // left to the row check, which requires it
    CString msg;
    KeyOfNumber(text, msg);
    if (msg.IsEmpty()) return TRUE;
    this->SetWarningText(msg);
    return FALSE;
  }
  // The row shows the stored record again.
  BOOL OnCanceledModify() override {
    TableBase::OnCanceledModify();
    TBRestoreCurrentRow(*this, [&](ROWCOL r) { return this->RowKeyBeforeEdit(r); });
    return TRUE;
  }
  void UpdateBuffer(CObject* pHint) override {
    TableBase::UpdateBuffer(pHint);
    if (IsNodeKeyed()) this->RemoveAllDeletedPontMap();
    else this->RemoveAllDeletedMembMap();
  }

 protected:
  // Before the walk: the numbers of what the buffer deleted, and the
  // number column follows a renumbering.
  void OnBufferArrived(CViewBuff* pBuff) override {
    if (IsNodeKeyed()) {
      this->MakeDeletedPontMap(pBuff);
      this->ConvOldPontNo2NewPontNo(pBuff, m_numberKey.nColID);
    } else {
      this->MakeDeletedMembMap(pBuff);
      this->ConvOldMembNo2NewMembNo(pBuff, m_numberKey.nColID);
    }
    TableBase::OnBufferArrived(pBuff);
  }

 private:
  CString UnknownText(const CString& strNo, const char* pszGeneric) {
    CString msg;
    if (m_numberKey.pszUnknown) msg.Format(CMsgDll::LoadStr(m_numberKey.pszUnknown), std::atoi(strNo));
    else msg.Format(CMsgDll::LoadStr(pszGeneric), strNo.GetString());
    return msg;
  }
  // The key a row's text names: its number, or before the edit its hidden
  // key where the number stands beside one.
  UINT KeyOfRowText(ROWCOL nRow, BOOL bBeforeEdit) {
    ROWCOL col;
    if (bBeforeEdit && m_numberKey.nColID != 0 && this->GetColumnNoFor(0, col))
      if (UINT nKey = (UINT)std::atol(this->GetValueRowColBeforeEdit(nRow, col))) return nKey;
    if (!this->GetColumnNoFor(m_numberKey.nColID, col)) return 0;
    CString no = bBeforeEdit ? this->GetValueRowColBeforeEdit(nRow, col) : CString(this->GetValueRowCol(nRow, col));
    this->ConvertFormulaToValue(no);
    CString msg;
    return no.IsEmpty() ? 0 : KeyOfNumber(no, msg);
  }

  STBNumberKey m_numberKey;
};
