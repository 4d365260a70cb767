// CTBLinkTable<TClass, TRecord>: what the link tables (rigid links, general
// links, property changes) share beyond the record template. Their records
// are keyed by the database, not by a node: a node detail view finds them
// through the nodes they name, and a paste over stored rows changes those
// records under their own keys, whatever key texts the pasted rows carry.
#pragma once

#include "framework/CTBRecordTable.h"

template <class TClass, class TRecord>
class CTBLinkTable : public CTBRecordTable<TClass, TRecord> {
 public:
  using Base = CTBRecordTable<TClass, TRecord>;
  // Every link table has an append row whose new records the database
  // numbers: a new row shows no key.
  explicit CTBLinkTable(typename Base::Setup setup) : Base(LinkSetup(setup)) {}

  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override {
    return this->ModifyPastedInPlace(oldKeyTexts, keys, records, [](UINT, TRecord&) { return TRUE; });
  }
  // Detail views hand node keys: the rows are those of the records that
  // the table shows for those nodes.
  void PreFilterRecord(CArray<UINT>& nodes) override {
    CArray<UINT> keys;
    KeysAtNodes(nodes, keys);
    CTBCommonWnd::PreFilterRecord(keys);
  }
  void UpdateSelInDetail(int nHint, CArray<UINT>& nodes) override {
    CArray<UINT> keys;
    KeysAtNodes(nodes, keys);
    Base::UpdateSelInDetail(nHint, keys);
  }

 protected:
  static typename Base::Setup LinkSetup(typename Base::Setup s) {
    s.bAppendRow = TRUE;
    s.nNewKey = Base::NEWKEY_NONE;
    s.bKeylessAdd = TRUE;
    return s;
  }
  // The keys of the records a detail view of these nodes shows, ascending.
  virtual void KeysAtNodes(const CArray<UINT>& nodes, CArray<UINT>& keys) = 0;
};
