// DBClassCore: the part of the table-class contract that does not depend on
// the record type, compiled once. CClassT<Rec, Index> derives from it and
// answers a few small questions about its records (where a key's record is,
// a copy into a transaction step, its non-finite field, its references);
// the transactions, their checks and the reference look-ups are all here.
//
// A record reaches the core as a pointer to it (const void*), an array of
// records as its first element, their count and the record's size.
#pragma once

#include <any>
#include <span>
#include <string>
#include <vector>

#include "DBStorage.h"
#include "DB_CDataClass.h"

// A reference of a record type (DBRef) without its typed functions.
struct DBRefInfo {
  const char* field;
  int nClassID;
  const char* noun;
  bool bRequired;
  int nAltClassID;
};

class DBClassCore : public DB_CDataClass {
 public:
  BOOL AppendDeleteStep(UINT nKey, CDBTxn& txn) override;
  std::string CheckReferences() const override;
  DBReferrer ReferrerOf(int nClassID, const std::vector<UINT>& keys, const CDBTxn& txn) const override;
  std::string CheckStepRefs(const DBTxnStep& step, const CDBTxn& txn) const override;
  std::string CheckFinite() const override;
  // "code (key k)", the start of every message about a record.
  std::string Place(UINT nKey) const;

 protected:
  // ---- What the typed layer answers ----
  // The (key, place) pairs, and the record at a place.
  virtual const DBOrderedSet& KeySet() const = 0;
  virtual const void* RecordAt(UINT slot) const = 0;
  // image = a copy of the record; the record an image holds (null for
  // an empty one).
  virtual void CopyImage(std::any& image, const void* rec) const = 0;
  virtual const void* ImageRecord(const std::any& image) const = 0;
  // The path of the record's first real field that is not finite; empty
  // when there is none.
  virtual std::string NonFinitePathOf(const void* rec) const = 0;
  // The typed hooks (CheckRecord, CheckRefs, SameRefs, KeysNaming) called
  // with a record.
  virtual BOOL CheckRecordOf(UINT nKey, const void* rec, CDBTxn& txn) const = 0;
  virtual std::string CheckRefsOf(UINT nKey, const void* rec, const CDBTxn* pTxn) const = 0;
  virtual bool SameRefsOf(UINT nKey, const void* a, const void* b) const = 0;
  virtual bool KeysNamingOf(size_t iRef, UINT k, std::vector<UINT>& keys) const = 0;
  // The table's references (References()), one by one.
  virtual size_t RefCount() const = 0;
  virtual DBRefInfo RefInfo(size_t iRef) const = 0;
  virtual bool RefApplies(size_t iRef, const void* rec) const = 0;
  virtual UINT RefKey(size_t iRef, UINT nKey, const void* rec) const = 0;
  // (number, key) pairs of a table whose records carry a user number.
  virtual const DBOrderedSet* NumberSet() const { return nullptr; }

  // ---- Compiled once ----
  // The record under a key; null when there is none.
  const void* FindRecord(UINT nKey) const;
  // The default reference checks (CClassT::CheckRefs, SameRefs).
  std::string CheckRefsCore(UINT nKey, const void* rec, const CDBTxn* pTxn) const;
  bool SameRefsCore(UINT nKey, const void* a, const void* b) const;
  // A record may hold only finite reals: a model file has no other.
  BOOL CheckFiniteAt(UINT nKey, const void* rec, CDBTxn& txn) const;

  DBTrCall Call(const char* name, std::vector<double> flags) const;
  BOOL Refuse(CDBTxn& txn, DBTrCall& call, const std::string& why);
  BOOL Finish(CDBTxn& txn, DBTrCall& call);

  // The changes of one call, in the order they are checked, counted
  // (DBTxnStep::nItem) and buffered. mods and adds are arrays of records
  // of nRecSize bytes each.
  struct CoreChanges {
    std::span<const UINT> dels, olds, news;
    const void* mods = nullptr;
    size_t nMods = 0;
    std::span<const UINT> addKeys;
    const void* adds = nullptr;
    size_t nAdds = 0;
    size_t nRecSize = 0;
  };
  // Every transaction: all changes are checked first (a refusal names the
  // change), then applied together. The log's keys are the deleted, the
  // old and the added keys; its new keys the modifications' and the added.
  BOOL ApplyCore(const CoreChanges& c, DBTrCall call, const char* whyEmpty);
  // A change set as one transaction (CClassT::TR_Apply): the keys of the
  // additions the table assigns are filled in, past its largest key and
  // every key the set gives.
  BOOL ApplySet(std::span<const UINT> dels, std::span<const UINT> olds, std::span<const UINT> news,
                const void* mods, size_t nMods, std::vector<UINT> addKeys, const std::vector<bool>& assigned,
                const void* adds, size_t nAdds, size_t nRecSize, std::vector<double> flags);
};
