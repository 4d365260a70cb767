// CClassT<Rec, Index>: the table-class contract, once for every data type.
//
// Records live in an arena (one place each, never moved) and an ordered set
// of (key, place) pairs finds them, so single-record reads and transactions
// cost O(log n), iteration runs in ascending key order and a record costs
// its own size plus 8 bytes. An optional Index keeps derived lookups
// (numbers, references) in step with every insertion and removal.
//
// Every transaction is all-or-nothing: all keys are checked first; a refusal
// returns 0 and changes, fills and broadcasts nothing. On success all steps
// (with cascades) are applied, the database's update buffer is refilled and
// one hint 3 is broadcast before the call returns.
//
// The template is a thin typed layer: the transactions, their checks and
// the reference look-ups are compiled once in DBClassCore, which reaches
// the records through a few small virtual functions.
#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "DBClassCore.h"
#include "DBFieldTable.h"
#include "DBStorage.h"
#include "DB_CData.h"
#include "DB_CDataBase.h"

template <class Rec>
struct DBNoIndex {
  void Insert(UINT, const Rec&) {}
  void Erase(UINT, const Rec&) {}
  void Clear() {}
};

// Number -> key, for records with a user number field nNo: (number, key)
// pairs in ascending order, 8 bytes each.
template <class Rec>
struct DBNumberIndex {
  DBOrderedSet byNo;
  void Insert(UINT nKey, const Rec& r) { byNo.Insert(DBPack(r.nNo, nKey)); }
  void Erase(UINT nKey, const Rec& r) { byNo.Erase(DBPack(r.nNo, nKey)); }
  void Clear() { byNo.Clear(); }
  UINT KeyOfNo(UINT nNo) const {
    auto p = byNo.LowerBound(DBPack(nNo, 0));
    return p == byNo.End() || DBHi(byNo.At(p)) != nNo ? 0 : DBLo(byNo.At(p));
  }
  UINT NewNo() const { return byNo.empty() ? 1 : DBHi(byNo.Back()) + 1; }
};

// A field of a record that names a record of another table. Key 0 names
// nothing unless the reference is required. With an empty field name the
// record's own key is the reference (records kept per member).
template <class Rec>
struct DBRef {
  const char* field;                       // model-file name, or ""
  UINT (*key)(UINT nKey, const Rec& rec);
  int nClassID;                            // the table the key must exist in
  const char* noun;                        // "story", "material", ...
  bool bRequired = false;                  // key 0 is refused too
  bool (*applies)(const Rec& rec) = nullptr;   // null: every record
  int nAltClassID = 0;                     // a key of this table does as well
};

// Changes to the records of one table, made together by one transaction
// (CClassT::TR_Apply): deletions, modifications (old key -> new key, the
// record as it becomes) and additions, under a given key or under the next
// free one.
template <class Rec>
class DBChangeSet {
 public:
  void Delete(UINT nKey) { m_dels.push_back(nKey); }
  void Modify(UINT nOld, UINT nNew, const Rec& rec) {
    m_olds.push_back(nOld);
    m_news.push_back(nNew);
    m_mods.push_back(rec);
  }
  void Add(UINT nKey, const Rec& rec) {
    m_addKeys.push_back(nKey);
    m_adds.push_back(rec);
    m_assign.push_back(false);
  }
  // Added under a key the table assigns: past its largest key and every
  // key the set gives.
  void AddNew(const Rec& rec) {
    Add(0, rec);
    m_assign.back() = true;
  }
  size_t size() const { return m_dels.size() + m_olds.size() + m_adds.size(); }
  bool empty() const { return size() == 0; }
  void clear() { *this = DBChangeSet(); }

  const std::vector<UINT>& DeletedKeys() const { return m_dels; }
  const std::vector<UINT>& OldKeys() const { return m_olds; }
  const std::vector<UINT>& NewKeys() const { return m_news; }
  const std::vector<Rec>& Modified() const { return m_mods; }
  const std::vector<UINT>& AddedKeys() const { return m_addKeys; }   // 0 for an assigned one
  const std::vector<Rec>& Added() const { return m_adds; }
  bool IsAssigned(size_t i) const { return m_assign[i]; }
  const std::vector<bool>& Assigned() const { return m_assign; }

  // Recorded with the call (log flags), like the extra ints of the other
  // calls; they change nothing.
  std::vector<double> flags;

 private:
  std::vector<UINT> m_dels, m_olds, m_news, m_addKeys;
  std::vector<Rec> m_mods, m_adds;
  std::vector<bool> m_assign;
};

// A record type whose records many keys hold with equal contents declares
//   static constexpr bool kShareEqual = true;
// and its table keeps each distinct record once (DBSharedPlaces): the keys
// share it. Such a record must be trivially copyable.
template <class Rec>
constexpr bool DBSharesEqual() {
  if constexpr (requires { Rec::kShareEqual; }) return Rec::kShareEqual;
  else return false;
}

template <class Rec, class Index = DBNoIndex<Rec>>
class CClassT : public DBClassCore {
 public:
  using RecordType = Rec;
  using IndexType = Index;
  static constexpr bool kShared = DBSharesEqual<Rec>();
  // (key, record) as the records are read; the record stays where it is
  // while its key holds it.
  using Entry = std::pair<UINT, const Rec&>;
  struct Store {
    DBOrderedSet keys;   // (key, place)
    DBArena<Rec> recs;
    Index idx;
    DBSharedPlaces shared;          // shared tables: uses and contents of places
    std::unique_ptr<Rec> pReading;  // shared tables: the element a file is read into
  };
  // The records in ascending key order, as (key, record) pairs.
  class Records {
   public:
    using value_type = Entry;
    class const_iterator {
     public:
      // What -> points at: the pair, held by value.
      struct Arrow {
        Entry e;
        const Entry* operator->() const { return &e; }
      };
      using iterator_category = std::bidirectional_iterator_tag;
      using value_type = Entry;
      using difference_type = std::ptrdiff_t;
      using pointer = Arrow;
      using reference = Entry;
      const_iterator() = default;
      const_iterator(const Store* s, DBOrderedSet::Pos p) : m_s(s), m_p(p) {}
      reference operator*() const {
        const auto v = m_s->keys.At(m_p);
        return Entry(DBHi(v), m_s->recs[DBLo(v)]);
      }
      pointer operator->() const { return Arrow{**this}; }
      const_iterator& operator++() {
        m_s->keys.Next(m_p);
        return *this;
      }
      const_iterator operator++(int) {
        const_iterator t = *this;
        ++*this;
        return t;
      }
      const_iterator& operator--() {
        m_s->keys.Prev(m_p);
        return *this;
      }
      const_iterator operator--(int) {
        const_iterator t = *this;
        --*this;
        return t;
      }
      bool operator==(const const_iterator& o) const { return m_p == o.m_p; }
      bool operator!=(const const_iterator& o) const { return !(m_p == o.m_p); }

     private:
      const Store* m_s = nullptr;
      DBOrderedSet::Pos m_p;
    };
    using iterator = const_iterator;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;
    explicit Records(const Store* s) : m_s(s) {}
    const_iterator begin() const { return {m_s, m_s->keys.Begin()}; }
    const_iterator end() const { return {m_s, m_s->keys.End()}; }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    size_t size() const { return m_s->keys.size(); }
    bool empty() const { return m_s->keys.empty(); }

   private:
    const Store* m_s;
  };

  CClassT() : m_s(std::make_shared<Store>()) {}

  // ---------------- Reading ----------------
  // Resets rec first; fills it and returns nonzero when the key exists.
  BOOL Get(UINT nKey, Rec& rec) const {
    const Rec* p = Find(nKey);
    if (!p) {
      rec.Initialize();
      return FALSE;
    }
    rec = *p;
    return TRUE;
  }
  const Rec* Find(UINT nKey) const { return FindPlace(nKey); }
  int GetCount() const override { return (int)m_s->keys.size(); }
  BOOL Exist(UINT nKey) const override { return FindPlace(nKey) ? TRUE : FALSE; }
  // Ascending keys; returns the count.
  template <class A>
  int GetKeyList(CArray<UINT, A>& keys) const {
    keys.RemoveAll();
    const DBOrderedSet& set = m_s->keys;
    keys.vec().reserve(set.size());
    for (auto p = set.Begin(); !(p == set.End()); set.Next(p)) keys.Add(DBHi(set.At(p)));
    return keys.GetSize();
  }
  // Iteration in ascending key order; the position is null after the last.
  POSITION DB_GetStart() const {
    return m_s->keys.empty() ? nullptr : KeyToPos(DBHi(m_s->keys.Front()));
  }
  BOOL GetNextData(POSITION& pos, UINT& nKey, Rec& rec) const {
    const DBOrderedSet& set = m_s->keys;
    auto p = set.LowerBound(DBPack(PosToKey(pos), 0));
    if (!pos || p == set.End()) {
      pos = nullptr;
      rec.Initialize();
      return FALSE;
    }
    nKey = DBHi(set.At(p));
    rec = m_s->recs[DBLo(set.At(p))];
    set.Next(p);
    pos = p == set.End() ? nullptr : KeyToPos(DBHi(set.At(p)));
    return TRUE;
  }
  // The key the next keyless TR_Add assigns: largest key + 1.
  UINT GetNewKey() const override { return m_s->keys.empty() ? 1 : DBHi(m_s->keys.Back()) + 1; }
  // First key (ascending) whose record satisfies pred; 0 when none.
  template <class Pred>
  UINT FindKey(Pred pred) const {
    for (const auto& kv : GetRecords())
      if (pred(kv.second)) return kv.first;
    return 0;
  }
  Records GetRecords() const { return Records(m_s.get()); }
  const Index& GetIndex() const { return m_s->idx; }

  // ---------------- Transactions ----------------
  BOOL TR_Add(UINT nKey, const Rec& rec) { return AddOne(nKey, rec, "TR_Add", {}); }
  BOOL TR_Add(UINT nKey, const Rec& rec, int f1) { return AddOne(nKey, rec, "TR_Add", {(double)f1}); }
  BOOL TR_Add(UINT nKey, const Rec& rec, int f1, int f2) {
    return AddOne(nKey, rec, "TR_Add", {(double)f1, (double)f2});
  }
  template <class A, class B>
  BOOL TR_Add(const CArray<UINT, A>& keys, const CArray<Rec, B>& recs) {
    return Add(keys.vec(), recs.vec(), Call("TR_Add", {}));
  }
  template <class A, class B>
  BOOL TR_Add(const CArray<UINT, A>& keys, const CArray<Rec, B>& recs, int f1) {
    return Add(keys.vec(), recs.vec(), Call("TR_Add", {(double)f1}));
  }
  template <class A, class B>
  BOOL TR_Add(const CArray<UINT, A>& keys, const CArray<Rec, B>& recs, int f1, int f2) {
    return Add(keys.vec(), recs.vec(), Call("TR_Add", {(double)f1, (double)f2}));
  }
  // Keyless: the database assigns GetNewKey(), GetNewKey()+1, ...
  BOOL TR_Add(const Rec& rec) { return AddKeyless(std::vector<Rec>{rec}, Call("TR_Add", {})); }
  BOOL TR_Add(const Rec& rec, int f1) {
    return AddKeyless(std::vector<Rec>{rec}, Call("TR_Add", {(double)f1}));
  }
  template <class B>
  BOOL TR_Add(const CArray<Rec, B>& recs) { return AddKeyless(recs.vec(), Call("TR_Add", {})); }
  template <class B>
  BOOL TR_Add(const CArray<Rec, B>& recs, int f1) {
    return AddKeyless(recs.vec(), Call("TR_Add", {(double)f1}));
  }

  // (old key, new key, record): the record moves to the new key.
  BOOL TR_Modify(UINT nOld, UINT nNew, const Rec& rec) {
    return Modify({nOld}, {nNew}, {rec}, Call("TR_Modify", {}));
  }
  BOOL TR_Modify(UINT nOld, UINT nNew, const Rec& rec, int f1) {
    return Modify({nOld}, {nNew}, {rec}, Call("TR_Modify", {(double)f1}));
  }
  // (key, record): the record stays under its key.
  BOOL TR_Modify(UINT nKey, const Rec& rec) {
    return Modify({nKey}, {nKey}, {rec}, Call("TR_Modify", {}));
  }
  BOOL TR_Modify(UINT nKey, const Rec& rec, int f1) {
    return Modify({nKey}, {nKey}, {rec}, Call("TR_Modify", {(double)f1}));
  }
  template <class A, class B, class C>
  BOOL TR_Modify(const CArray<UINT, A>& olds, const CArray<UINT, B>& news, const CArray<Rec, C>& recs) {
    return Modify(olds.vec(), news.vec(), recs.vec(), Call("TR_Modify", {}));
  }
  template <class A, class B, class C>
  BOOL TR_Modify(const CArray<UINT, A>& olds, const CArray<UINT, B>& news, const CArray<Rec, C>& recs,
                 int f1) {
    return Modify(olds.vec(), news.vec(), recs.vec(), Call("TR_Modify", {(double)f1}));
  }
  // (keys, records): each record stays under its key.
  template <class A, class C>
  BOOL TR_Modify(const CArray<UINT, A>& keys, const CArray<Rec, C>& recs) {
    return Modify(keys.vec(), keys.vec(), recs.vec(), Call("TR_Modify", {}));
  }
  template <class A, class C>
  BOOL TR_Modify(const CArray<UINT, A>& keys, const CArray<Rec, C>& recs, int f1) {
    return Modify(keys.vec(), keys.vec(), recs.vec(), Call("TR_Modify", {(double)f1}));
  }

  // Deletions, modifications and additions as one transaction: checked
  // together, each as its own call checks it (a key left by a deletion or a
  // record moving away may be taken by another change), then applied
  // together with one buffer and one broadcast. Logged under the name of
  // the one kind it holds, else as "TR_Apply"; a refusal names the change
  // (DBTrCall::nRefusedItem).
  BOOL TR_Apply(const DBChangeSet<Rec>& set) {
    return ApplySet(set.DeletedKeys(), set.OldKeys(), set.NewKeys(), set.Modified().data(), set.Modified().size(),
                    set.AddedKeys(), set.Assigned(), set.Added().data(), set.Added().size(), sizeof(Rec), set.flags);
  }

  BOOL TR_Del(UINT nKey) { return Del({nKey}, Call("TR_Del", {})); }
  template <class A>
  BOOL TR_Del(const CArray<UINT, A>& keys) { return Del(keys.vec(), Call("TR_Del", {})); }

  // Stores a record without a transaction (no checks of references, no
  // buffer, no broadcast): for model builders. FALSE for key 0 or a key
  // that exists.
  BOOL LoadRecord(UINT nKey, Rec rec) {
    if (nKey == 0 || Exist(nKey)) return FALSE;
    Enter(nKey, Place(std::move(rec)));
    return TRUE;
  }

  // ---------------- DB_CDataClass ----------------
  BOOL ConnectToDB(DB_CDataBase* pDB) override {
    if (!pDB) return FALSE;
    auto* pOwn = dynamic_cast<CClassT*>(pDB->GetClass(GetClassID()));
    if (!pOwn) return FALSE;
    if (pOwn != this) m_s = pOwn->m_s;
    m_pDB = pDB;
    return TRUE;
  }
  void RemoveAllRecords() override {
    m_s->keys.Clear();
    m_s->recs.Clear();
    m_s->idx.Clear();
    m_s->shared.Clear();
  }
  void MoveFrom(DB_CDataClass& other) override {
    auto& o = static_cast<CClassT&>(other);
    m_s->keys = std::move(o.m_s->keys);
    m_s->recs = std::move(o.m_s->recs);
    m_s->idx = std::move(o.m_s->idx);
    m_s->shared = std::move(o.m_s->shared);
    o.RemoveAllRecords();
  }
  void ApplyRemove(const DBTxnStep& step) override {
    UINT slot = 0;
    const Rec* p = FindPlace(step.nOldKey, &slot);
    if (!p) return;
    m_s->idx.Erase(step.nOldKey, *p);
    m_s->keys.Erase(DBPack(step.nOldKey, slot));
    Unplace(slot);
  }
  void ApplyInsert(const DBTxnStep& step) override {
    const Rec& r = *std::any_cast<Rec>(&step.newImage);
    UINT slot = 0;
    if (const Rec* p = FindPlace(step.nNewKey, &slot)) {
      m_s->idx.Erase(step.nNewKey, *p);
      if constexpr (kShared) {
        // The place may be another key's too: the key takes the place of
        // its new contents.
        UINT now = m_s->shared.Intern(m_s->recs, r);
        Unplace(slot);
        m_s->keys.Replace(m_s->keys.LowerBound(DBPack(step.nNewKey, 0)), DBPack(step.nNewKey, now));
        slot = now;
      } else {
        m_s->recs[slot] = r;
      }
      m_s->idx.Insert(step.nNewKey, m_s->recs[slot]);
      return;
    }
    Enter(step.nNewKey, Place(r));
  }
  const DBFieldTable& FieldTable() const override { return DBFieldTableOf<Rec>(); }
  // The element is read straight into its place in the arena.
  // A shared table reads it aside and files it under a place of equal
  // contents at its end.
  void* BeginElement() override {
    if constexpr (kShared) {
      if (!m_s->pReading) m_s->pReading = std::make_unique<Rec>();
      else *m_s->pReading = Rec();
      return m_s->pReading.get();
    } else {
      m_nReading = m_s->recs.Alloc();
      return &m_s->recs[m_nReading];
    }
  }
  BOOL EndElement(UINT nKey) override {
    // A file lists keys in order: a key past the largest is a new one.
    const DBOrderedSet& set = m_s->keys;
    if (!set.empty() && nKey <= DBHi(set.Back()) && Exist(nKey)) {
      if constexpr (!kShared) m_s->recs.Free(m_nReading);
      return FALSE;
    }
    if constexpr (kShared) Enter(nKey, m_s->shared.Intern(m_s->recs, *m_s->pReading));
    else Enter(nKey, m_nReading);
    return TRUE;
  }
  void WriteArray(std::string& out) const override;
  void ConvertAll(const std::function<double(int)>& factor) override {
    if constexpr (kShared) {
      // Each shared record once, however many keys hold it.
      m_s->shared.ForEachPlace([&](UINT s) { DBConvertUnits(m_s->recs[s], factor); });
      m_s->shared.Rehash(m_s->recs);
      return;
    }
    const DBOrderedSet& set = m_s->keys;
    for (auto p = set.Begin(); !(p == set.End()); set.Next(p)) DBConvertUnits(m_s->recs[DBLo(set.At(p))], factor);
  }
  using DBClassCore::Place;

 protected:
  static POSITION KeyToPos(UINT k) { return (POSITION)(uintptr_t)k; }
  static UINT PosToKey(POSITION p) { return (UINT)(uintptr_t)p; }
  Store& S() const { return *m_s; }
  // The record under a key and its place; null when there is none.
  const Rec* FindPlace(UINT nKey, UINT* pSlot = nullptr) const {
    const DBOrderedSet& set = m_s->keys;
    auto p = set.LowerBound(DBPack(nKey, 0));
    if (p == set.End() || DBHi(set.At(p)) != nKey) return nullptr;
    if (pSlot) *pSlot = DBLo(set.At(p));
    return &m_s->recs[DBLo(set.At(p))];
  }
  // A place holding rec: a new one, or in a shared table one of equal
  // contents.
  UINT Place(const Rec& rec) {
    if constexpr (kShared) return m_s->shared.Intern(m_s->recs, rec);
    UINT slot = m_s->recs.Alloc();
    m_s->recs[slot] = rec;
    return slot;
  }
  UINT Place(Rec&& rec) {
    if constexpr (kShared) return m_s->shared.Intern(m_s->recs, rec);
    UINT slot = m_s->recs.Alloc();
    m_s->recs[slot] = std::move(rec);
    return slot;
  }
  // A key lets go of its place.
  void Unplace(UINT slot) {
    if constexpr (kShared) m_s->shared.Release(m_s->recs, slot);
    else m_s->recs.Free(slot);
  }
  // Files a record stored at a place under its key.
  void Enter(UINT nKey, UINT slot) {
    m_s->keys.Insert(DBPack(nKey, slot));
    m_s->idx.Insert(nKey, m_s->recs[slot]);
  }

  // Hook for records whose fields must name existing records.
  virtual BOOL CheckRecord(UINT nKey, const Rec& rec, CDBTxn& txn) const { return TRUE; }
  // The references a record of this table makes (checked on load and by
  // every transaction).
  virtual std::span<const DBRef<Rec>> References() const { return {}; }
  // Whether two images of a record make the same references (so one passes
  // CheckRefs when the other does). Tables with further checks of their own
  // extend it.
  virtual bool SameRefs(UINT nKey, const Rec& a, const Rec& b) const { return SameRefsCore(nKey, &a, &b); }
  // The keys of the records that may name key k through r, when an index
  // lists them: then finding what names a key needs no pass over the
  // table. FALSE: the table is passed over. A reference by the record's own
  // key is answered by that key.
  virtual bool KeysNaming(const DBRef<Rec>& r, UINT k, std::vector<UINT>& keys) const {
    if (*r.field) return false;
    keys.assign(1, k);
    return true;
  }
  // Empty when the record's references hold, else ".field: names missing
  // noun k" (": names missing noun" for a reference by the record's key).
  // With a transaction, against the tables as they will be once it is
  // applied. Tables with further checks of their own extend it.
  virtual std::string CheckRefs(UINT nKey, const Rec& rec, const CDBTxn* pTxn) const {
    return CheckRefsCore(nKey, &rec, pTxn);
  }
  // A record may hold only finite reals: a model file has no other.
  BOOL CheckFiniteRecord(UINT nKey, const Rec& rec, CDBTxn& txn) const { return CheckFiniteAt(nKey, &rec, txn); }

  BOOL AddOne(UINT nKey, const Rec& rec, const char* name, std::vector<double> flags) {
    return Add(std::vector<UINT>{nKey}, std::vector<Rec>{rec}, Call(name, std::move(flags)));
  }

  BOOL Add(const std::vector<UINT>& keys, const std::vector<Rec>& recs, DBTrCall call) {
    CoreChanges c;
    c.addKeys = keys;
    c.adds = recs.data();
    c.nAdds = recs.size();
    c.nRecSize = sizeof(Rec);
    return ApplyCore(c, std::move(call), "empty or unequal arrays");
  }
  BOOL AddKeyless(const std::vector<Rec>& recs, DBTrCall call) {
    std::vector<UINT> keys;
    UINT k = GetNewKey();
    for (size_t i = 0; i < recs.size(); ++i) keys.push_back(k++);
    return Add(keys, recs, std::move(call));
  }
  BOOL Modify(const std::vector<UINT>& olds, const std::vector<UINT>& news, const std::vector<Rec>& recs,
              DBTrCall call) {
    CoreChanges c;
    c.olds = olds;
    c.news = news;
    c.mods = recs.data();
    c.nMods = recs.size();
    c.nRecSize = sizeof(Rec);
    return ApplyCore(c, std::move(call), "empty or unequal arrays");
  }
  BOOL Del(const std::vector<UINT>& keys, DBTrCall call) {
    CoreChanges c;
    c.dels = keys;
    return ApplyCore(c, std::move(call), "no keys");
  }

  // ---------------- DBClassCore ----------------
  const DBOrderedSet& KeySet() const final { return m_s->keys; }
  const void* RecordAt(UINT slot) const final { return &m_s->recs[slot]; }
  void CopyImage(std::any& image, const void* rec) const final { image = *static_cast<const Rec*>(rec); }
  const void* ImageRecord(const std::any& image) const final { return std::any_cast<Rec>(&image); }
  std::string NonFinitePathOf(const void* rec) const final { return DBNonFinitePath(*static_cast<const Rec*>(rec)); }
  BOOL CheckRecordOf(UINT nKey, const void* rec, CDBTxn& txn) const final {
    return CheckRecord(nKey, *static_cast<const Rec*>(rec), txn);
  }
  std::string CheckRefsOf(UINT nKey, const void* rec, const CDBTxn* pTxn) const final {
    return CheckRefs(nKey, *static_cast<const Rec*>(rec), pTxn);
  }
  bool SameRefsOf(UINT nKey, const void* a, const void* b) const final {
    return SameRefs(nKey, *static_cast<const Rec*>(a), *static_cast<const Rec*>(b));
  }
  bool KeysNamingOf(size_t iRef, UINT k, std::vector<UINT>& keys) const final {
    return KeysNaming(References()[iRef], k, keys);
  }
  size_t RefCount() const final { return References().size(); }
  DBRefInfo RefInfo(size_t iRef) const final {
    const DBRef<Rec>& r = References()[iRef];
    return {r.field, r.nClassID, r.noun, r.bRequired, r.nAltClassID};
  }
  bool RefApplies(size_t iRef, const void* rec) const final {
    const DBRef<Rec>& r = References()[iRef];
    return !r.applies || r.applies(*static_cast<const Rec*>(rec));
  }
  UINT RefKey(size_t iRef, UINT nKey, const void* rec) const final {
    return References()[iRef].key(nKey, *static_cast<const Rec*>(rec));
  }
  const DBOrderedSet* NumberSet() const final {
    if constexpr (requires(const Index& i) { i.byNo; }) return &m_s->idx.byNo;
    else return nullptr;
  }

  std::shared_ptr<Store> m_s;
  UINT m_nReading = 0;   // the place a model file's element is being read into
};

// Key of the first record (ascending key order) whose strName equals name
// exactly; 0 when none.
template <class C>
UINT DBKeyByName(const C& cls, const char* name) {
  const char* n = name ? name : "";
  return cls.FindKey([n](const typename C::RecordType& r) { return r.strName.str() == n; });
}
