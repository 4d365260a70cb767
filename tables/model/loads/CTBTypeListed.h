// CTBTypeListed<TBase, TypeClass>: a table whose rows name a load type of
// TypeClass (slab-load, beam-wall or beam-load types) by its name in one
// column, a drop-down list of the type names.
//
// - The list: every type's name, in key order or (bReverse) the reverse of
//   it; with bKeepWhenEmpty a table without types keeps the list it had.
// - A name finds the first type in key order whose name equals it exactly
//   or, with TBCase::FoldAscii, ignoring the case of ASCII letters.
// - Any entry of TypeClass in an update refills the list and reloads every
//   row (the rows show their type's name and values). While the table is
//   saving a row (WhileSaving) the reload waits until the row's own
//   transaction has returned, so a type the save adds first does not wipe
//   the row being saved.
//
//   class CTBXxxx : public CTBTypeListed<CTBPerMemberTable<CClassXxxx, T_XXXX_D>, CClassYyyy>
//   static constexpr STBTypeList kTypes{ID_TYPENAME, FALSE, TBCase::Exact, FALSE};
//   column: {..., ReadType, WriteType, TypeChoices<FALSE>} with the table's own reader and writer
#pragma once

#include <utility>

#include "CViewBuffDecoder.h"
#include "framework/CTBColumnServices.h"
#include "framework/TBColumnHelpers.h"

struct STBTypeList {
  int nColID;             // the column of the type names
  BOOL bReverse;          // the list in the reverse of key order
  TBCase nCase;           // how a name finds its type
  BOOL bKeepWhenEmpty;    // no types: the list stays as it was
};

template <class TBase, class TypeClass>
class CTBTypeListed : public TBase {
 public:
  template <class... A>
  CTBTypeListed(const STBTypeList& types, A&&... args) : TBase(std::forward<A>(args)...), m_types(types) {}

  // The type table of the current document's model database.
  static TypeClass* Types() {
    CDataBase* pDB = CTBCommonWnd::GetDB();
    return pDB ? pDB->Get<TypeClass>() : nullptr;
  }
  // The list items: each name followed by "\n".
  template <BOOL bReverse>
  static CString TypeChoices() {
    CString list;
    if (const TypeClass* p = Types()) {
      const auto recs = p->GetRecords();
      if constexpr (bReverse) {
        for (auto it = recs.rbegin(); it != recs.rend(); ++it) list += (*it).second.strName + "\n";
      } else {
        for (const auto& kv : recs) list += kv.second.strName + "\n";
      }
    }
    return list;
  }
  // The key of the type a name names; 0 for none.
  UINT TypeKeyOf(const CString& strName) const {
    if (const TypeClass* p = Types())
      for (const auto& kv : p->GetRecords())
        if (TBChoices::SameText(m_types.nCase, kv.second.strName, strName)) return kv.first;
    return 0;
  }
  // A type's name; empty for none.
  static CString TypeNameOf(UINT nKey) {
    const TypeClass* p = Types();
    const auto* r = p && nKey ? p->Find(nKey) : nullptr;
    return r ? r->strName : CString();
  }

  // Runs a save (reading the row, its transactions); rows a type change
  // reloads are reloaded once it has returned.
  template <class F>
  BOOL WhileSaving(F save) {
    ++m_nSaving;
    const BOOL ok = save();
    if (--m_nSaving == 0 && std::exchange(m_bReloadDue, FALSE)) this->MakeItemEx(nullptr, -2, 0);
    return ok;
  }

 protected:
  void OnBufferArrived(CViewBuff* pBuff) override {
    TBase::OnBufferArrived(pBuff);
    if (!CViewBuffDecoder::HasClass(pBuff, TypeClass::m_nClassID)) return;
    m_bTypesChanged = TRUE;
    FillTypeList();
  }
  void OnBufferWalked(CViewBuff* pBuff) override {
    TBase::OnBufferWalked(pBuff);
    if (!std::exchange(m_bTypesChanged, FALSE)) return;
    if (m_nSaving) m_bReloadDue = TRUE;
    else this->MakeItemEx(nullptr, -2, 0);
  }
  void FillTypeList() {
    ROWCOL col;
    if (!this->GetColumnNoFor(m_types.nColID, col)) return;
    const TypeClass* p = Types();
    if (m_types.bKeepWhenEmpty && (!p || p->GetCount() == 0)) return;
    const CString items = m_types.bReverse ? TypeChoices<TRUE>() : TypeChoices<FALSE>();
    CTBColumnServices::ApplyList(*this, 0, col, items, "0", "0", "1", nullptr, TRUE);
  }

 private:
  STBTypeList m_types;
  int m_nSaving = 0;
  BOOL m_bTypesChanged = FALSE;
  BOOL m_bReloadDue = FALSE;
};
