// CTBNodeLoadTable<TClass, TRecord, NodeField>: the tables of records that
// act on one node (nodal loads, imposed displacements, masses). A table
// names its record's node once: NodeField, the record field that holds the
// node key, or nullptr when the record key is the node key. From it come:
//
// - the Point column: the node's number (PointColumn: refused when it names
//   no node, a node deleted by the update being applied keeps its number);
//   where the key is the node, the key column itself is the Point column
//   (CTBNumberKeyTable), so an edit that names another node moves the
//   record there;
// - the Story column (StoryColumn): the node's story, following story
//   renames and nodes moved to another story;
// - run mode 2: a record appears when the model view shows its node;
// - the detail filters: the records on the given nodes, found node by node
//   through the class's index (GetKeysOfPont), in the order of the nodes
//   and then of the keys;
// - renumbering of the Point column and the deleted-node map, before each
//   buffer is walked.
//
// Where the node is a field, the class gives GetKeysOfPont(node) (ascending
// record keys), and a paste over rows rewrites the records of the rows it
// covers under their keys.
//
//   class CTBXxxx : public CTBNodeLoadTable<CClassXxxx, T_XXXX_D, &T_XXXX_D::nPontK>
//   CTBXxxx() : CTBNodeLoadTable(Setup{...}, ID_POINT) {}
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "CClassPont.h"
#include "CViewBuffDecoder.h"
#include "framework/CTBNumberKeyTable.h"

template <class TClass, class TRecord, auto NodeField = nullptr>
class CTBNodeLoadTable
    : public std::conditional_t<std::is_same_v<decltype(NodeField), std::nullptr_t>,
                                CTBNumberKeyTable<TClass, TRecord>, CTBRecordTable<TClass, TRecord>> {
 public:
  // Whether the record key is the node key.
  static constexpr bool kNodeIsKey = std::is_same_v<decltype(NodeField), std::nullptr_t>;
  using Base = std::conditional_t<kNodeIsKey, CTBNumberKeyTable<TClass, TRecord>, CTBRecordTable<TClass, TRecord>>;
  using TableBase = CTBRecordTable<TClass, TRecord>;
  using typename TableBase::Column;
  using typename TableBase::Setup;

  // The node is the record key: the key column (id 0) shows its number.
  explicit CTBNodeLoadTable(const Setup& setup)
    requires kNodeIsKey
      : Base(setup, STBNumberKey{.nOf = TBNumberOf::Node, .nColID = 0}) {}
  // The node is a field, shown in the Point column nPointColID.
  CTBNodeLoadTable(const Setup& setup, int nPointColID)
    requires(!kNodeIsKey)
      : Base(setup), m_nPointColID(nPointColID) {}

  static UINT NodeOf(UINT nKey, const TRecord& rec) {
    if constexpr (kNodeIsKey) return nKey;
    else return rec.*NodeField;
  }

  // ---- Columns -----------------------------------------------------------------
  // The node's number; a new row shows pszDefault.
  static constexpr Column PointColumn(const char* pszTitle, STBColPref pref, const char* pszDefault = "0")
    requires(!kNodeIsKey)
  {
    return {pszTitle, TBKind::Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG, pref, pszDefault,
            TableBase::template ReadNode<NodeField>, TableBase::template WriteNode<NodeField>};
  }
  // Element I of the record's array of reals M, with the unit of entry I
  // of the record's unit descriptor; required, a number, "0" in a new row.
  template <auto M, int I>
  static constexpr Column ValueColumn(const char* pszTitle, STBColPref pref) {
    return {pszTitle, TBKind::Real, &TRecord::unit[I], TBC_REQUIRED | TBC_CHECK_DOUBLE, pref, "0",
            TableBase::template ReadRealAt<M, I>, TableBase::template WriteRealAt<M, I>};
  }
  // The node's story, shown, never typed.
  static constexpr Column StoryColumn(const char* pszTitle, STBColPref pref) {
    return {pszTitle, TBKind::Text, nullptr, TBC_DISABLED | TBC_FROM_STORY | TBC_LEFT, pref, "", nullptr,
            WriteNodeStory, TableBase::StoryChoices};
  }
  static void WriteNodeStory(TableBase& t, UINT nKey, const TRecord& rec, std::string& out) {
    CDataBase* pDB = t.GetDB();
    const CClassPont* pPont = pDB ? pDB->Get<CClassPont>() : nullptr;
    if (const T_PONT_D* p = pPont ? pPont->Find(NodeOf(nKey, rec)) : nullptr) out = t.StoryName(p->nStorK).str();
  }

  // ---- Records on nodes ------------------------------------------------------------
  // The keys of the records on the given nodes: node by node in the given
  // order, each node's in key order, every record once.
  void KeysOnNodes(const CArray<UINT>& nodes, CArray<UINT>& keys) {
    keys.RemoveAll();
    TClass* pClass = this->Class();
    if (!pClass) return;
    if constexpr (kNodeIsKey) {
      for (UINT n : nodes)
        if (pClass->Exist(n)) keys.Add(n);
    } else {
      for (UINT n : nodes)
        for (UINT k : pClass->GetKeysOfPont(n)) keys.Add(k);
    }
    // A node given twice brings its records once.
    std::vector<UINT> seen(keys.begin(), keys.end());
    std::sort(seen.begin(), seen.end());
    if (std::adjacent_find(seen.begin(), seen.end()) == seen.end()) return;
    std::vector<UINT> out;
    std::vector<char> taken;
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    taken.assign(seen.size(), 0);
    for (UINT k : keys) {
      const size_t i = (size_t)(std::lower_bound(seen.begin(), seen.end(), k) - seen.begin());
      if (!taken[i]) out.push_back(k), taken[i] = 1;
    }
    keys.RemoveAll();
    for (UINT k : out) keys.Add(k);
  }

  // Detail views name nodes: the records on them.
  void PreFilterRecord(CArray<UINT>& nodes) override {
    CArray<UINT> keys;
    KeysOnNodes(nodes, keys);
    TableBase::PreFilterRecord(keys);
  }
  void UpdateSelInDetail(int nHint, CArray<UINT>& nodes) override {
    CArray<UINT> keys;
    KeysOnNodes(nodes, keys);
    TableBase::UpdateSelInDetail(nHint, keys);
  }

  void UpdateBuffer(CObject* pHint) override {
    Base::UpdateBuffer(pHint);
    if constexpr (!kNodeIsKey) this->RemoveAllDeletedPontMap();
  }

  // A paste over rows rewrites the records of the rows it covers under
  // their keys (a node-keyed table moves them to the nodes named).
  BOOL ModifyRecords(CStringArray& oldKeyTexts, CPtrArray& keys, CPtrArray& records) override {
    if constexpr (kNodeIsKey) return Base::ModifyRecords(oldKeyTexts, keys, records);
    else return this->ModifyPastedInPlace(oldKeyTexts, keys, records, [](UINT, TRecord&) { return TRUE; });
  }

 protected:
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const TRecord& rec) override {
    return pView->IsExistPont(NodeOf(nKey, rec));
  }
  // Before the walk: the numbers of the nodes the buffer deletes, and the
  // Point column follows a renumbering.
  void OnBufferArrived(CViewBuff* pBuff) override {
    if constexpr (!kNodeIsKey) {
      this->MakeDeletedPontMap(pBuff);
      this->ConvOldPontNo2NewPontNo(pBuff, m_nPointColID);
    }
    Base::OnBufferArrived(pBuff);
  }
  // After it: the story cells of the records on nodes that moved to
  // another story.
  void OnBufferWalked(CViewBuff* pBuff) override {
    Base::OnBufferWalked(pBuff);
    if (!CViewBuffDecoder::HasClass(pBuff, CClassPont::m_nClassID)) return;
    CArray<UINT> moved;
    CViewBuffDecoder::ForEach<T_PONT_D>(pBuff, CClassPont::m_nClassID, [&](const TViewBuffEvent<T_PONT_D>& ev) {
      if (ev.nKind == TViewBuffEvent<T_PONT_D>::CHANGED && ev.pOld->nStorK != ev.pNew->nStorK) moved.Add(ev.nNewKey);
    });
    if (moved.IsEmpty()) return;
    CArray<UINT> keys;
    KeysOnNodes(moved, keys);
    this->RewriteStoryCellsOfKeys(std::vector<UINT>(keys.begin(), keys.end()));
  }

 private:
  int m_nPointColID = 0;
};
