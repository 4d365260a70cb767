// CClassPostT<Rec>: the table template as the result (post) database uses it.
// Post tables are read through local objects joined to the post database;
// tests can make the next Get or ConnectToDB of any post table fail
// (DBPostFaults). Records are in the current units, like model records.
#pragma once

#include "CClassT.h"

// Process-wide injected failures of post-table reads (tests).
struct DBPostFaults {
  static int& Get() {
    static int n = 0;
    return n;
  }
  static int& Connect() {
    static int n = 0;
    return n;
  }
  static bool Consume(int& n) {
    if (n <= 0) return false;
    --n;
    return true;
  }
  static void Reset() { Get() = Connect() = 0; }
};

template <class Rec, class Index = DBNoIndex<Rec>>
class CClassPostT : public CClassT<Rec, Index> {
  using Base = CClassT<Rec, Index>;

 public:
  // As the template's Get; an injected failure reads as a miss.
  BOOL Get(UINT nKey, Rec& rec) const {
    if (DBPostFaults::Consume(DBPostFaults::Get())) {
      rec.Initialize();
      return FALSE;
    }
    return Base::Get(nKey, rec);
  }
  BOOL ConnectToDB(DB_CDataBase* pDB) override {
    if (DBPostFaults::Consume(DBPostFaults::Connect())) return FALSE;
    return Base::ConnectToDB(pDB);
  }
  // Keys and records in ascending key order; returns the count.
  template <class A, class B>
  int GetList(CArray<UINT, A>& keys, CArray<Rec, B>& recs) const {
    keys.RemoveAll();
    recs.RemoveAll();
    for (const auto& kv : Base::GetRecords()) {
      keys.Add(kv.first);
      recs.Add(kv.second);
    }
    return keys.GetSize();
  }
  // The name a load-case list shows: the record's name; empty for a
  // missing key.
  CString GetDisplayName(UINT nKey) const {
    if constexpr (requires(Rec r) { r.strName; }) {
      const Rec* p = Base::Find(nKey);
      return p ? p->strName : CString();
    } else {
      return CString();
    }
  }
  UINT GetKey(const char* name) const {
    if constexpr (requires(Rec r) { r.strName; }) return DBKeyByName(*this, name);
    else return 0;
  }
};

// A post table's templates are compiled once, in DBPostClasses.cpp (which
// says DB_POST_COMPILE of every record type), not again in every table that
// reads it: each reader would otherwise instantiate and sanitize the whole
// table template.
#define DB_POST_COMPILED_ONCE(Rec)              \
  extern template class CClassT<Rec>;          \
  extern template class CClassPostT<Rec>;      \
  extern template class CDataT<Rec>;
#define DB_POST_COMPILE(Rec)                    \
  template class CClassT<Rec>;                 \
  template class CClassPostT<Rec>;             \
  template class CDataT<Rec>;

// Cases that may be marked as performance cases (spectrum cases):
// GetKeyListWithoutPerformCase leaves those out.
template <class Self>
struct DBPerformCaseList {
  template <class A>
  int GetKeyListWithoutPerformCase(CArray<UINT, A>& keys) const {
    const Self& self = static_cast<const Self&>(*this);
    keys.RemoveAll();
    for (const auto& kv : self.GetRecords())
      if (!kv.second.bPerform) keys.Add(kv.first);
    return keys.GetSize();
  }
};

// A load case known by its name only (and a description).
#define DB_POST_NAMED_CASE(T)                      \
  struct T {                                       \
    CString strName;                               \
    CString strDesc;                               \
    DB_RECORD(T)                                   \
    template <class S, class V>                    \
    static void FieldsOf(S& s, V& v) {             \
      v("name", s.strName);                        \
      v("desc", s.strDesc);                        \
    }                                              \
  };

// A spectrum case: kind 2 is left out of some lists; a performance case
// out of others.
#define DB_POST_SPECTRUM_CASE(T)                   \
  struct T {                                       \
    CString strName;                               \
    int nKind = 0;                                 \
    int bPerform = 0;                              \
    DB_RECORD(T)                                   \
    template <class S, class V>                    \
    static void FieldsOf(S& s, V& v) {             \
      v("name", s.strName);                        \
      v("kind", s.nKind);                          \
      v("perform", s.bPerform);                    \
    }                                              \
  };

// One post table class: its identity on the post template.
#define DB_POST_CLASS(Xxxx, XXXX, code, id, Rec)          \
  DB_POST_COMPILED_ONCE(Rec)                              \
  class CClass##Xxxx : public CClassPostT<Rec> {          \
    DB_CLASS_IDENTITY(XXXX, code, id)                     \
  };                                                      \
  DB_DATA_WRAPPER(Xxxx, Rec)
