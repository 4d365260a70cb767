// DB_CDataClass: what every table class of a database has in common,
// independent of its record type. CClassT<Rec> implements it once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DBTransaction.h"

struct DBFieldTable;

// A record naming another: where ("memb (key 9).matlKey"), what it names
// ("material") and the key it names.
struct DBReferrer {
  std::string where;
  std::string noun;
  UINT nNamed = 0;
  bool empty() const { return where.empty(); }
  // "memb (key 9).matlKey names material 77"
  std::string Text() const { return where + " names " + noun + " " + std::to_string(nNamed); }
};

class DB_CDataClass {
 public:
  DB_CDataClass() = default;
  virtual ~DB_CDataClass() = default;
  DB_CDataClass(const DB_CDataClass&) = delete;
  DB_CDataClass& operator=(const DB_CDataClass&) = delete;

  virtual int GetClassID() const = 0;
  virtual const char* GetDataCode() const = 0;   // lower-case, the model-file array name
  int GetUpdateCode(int nKind) const { return GetClassID() * 10 + nKind; }

  // The database this object reads and writes (its owner, or the one it is
  // connected to).
  DB_CDataBase* GetDB() const { return m_pDB; }
  // Binds a local table object to a database: it then reads and writes
  // that database's table of the same class. FALSE when the database has
  // no such table.
  virtual BOOL ConnectToDB(DB_CDataBase* pDB) = 0;

  virtual int GetCount() const = 0;
  virtual BOOL Exist(UINT nKey) const = 0;
  virtual UINT GetNewKey() const = 0;

  // --- Used by the database, the model file and cascades ---
  virtual void RemoveAllRecords() = 0;
  // Moves every record of another object of the same class into this one
  // (used to install a completely loaded model).
  virtual void MoveFrom(DB_CDataClass& other) = 0;
  // Appends a DEL step for an existing key not yet removed; FALSE when
  // the key does not exist.
  virtual BOOL AppendDeleteStep(UINT nKey, CDBTxn& txn) = 0;
  virtual void ApplyRemove(const DBTxnStep& step) = 0;
  virtual void ApplyInsert(const DBTxnStep& step) = 0;
  // Checks the whole transaction once its own steps are built; a class adds
  // its cascades here or refuses (FALSE, with txn.Refuse).
  virtual BOOL OnBuildTxn(CDBTxn& txn) { return TRUE; }
  // Model file: the records' field table; a record in its initial state for
  // the next element, written field by field by the reader; storing it
  // under its key (FALSE when the key is taken).
  virtual const DBFieldTable& FieldTable() const = 0;
  virtual void* BeginElement() = 0;
  virtual BOOL EndElement(UINT nKey) = 0;
  // Appends the JSON array of every record, one element per line, in
  // ascending key order; fields equal to their initial value are left out.
  virtual void WriteArray(std::string& out) const = 0;
  // After all tables are read: references to other tables. Returns an
  // empty text when consistent, else the message naming the place.
  // Checks the records alone and their references to other tables
  // (each table's list of references, see DBRef). Runs once all tables
  // are read, so a streaming reader can call it per table at the end.
  virtual std::string CheckReferences() const { return std::string(); }
  // The first record, not removed by the transaction, that names a key of
  // class nClassID among keys (ascending) and will still name it once the
  // transaction is applied; empty when none does. Each table is passed over
  // at most once, whatever the number of keys; a table with an index of
  // the records naming a key looks them up instead.
  virtual DBReferrer ReferrerOf(int nClassID, const std::vector<UINT>& keys, const CDBTxn& txn) const {
    return {};
  }
  // Empty when the record an ADD or MOD step enters names only records that
  // exist once the transaction is applied; else the place and the missing
  // reference, worded as a model file's check words it.
  virtual std::string CheckStepRefs(const DBTxnStep& step, const CDBTxn& txn) const { return {}; }
  // The first record with a real field that is not a finite number, as
  // "code (key k).field: not a finite number"; empty when there is none.
  virtual std::string CheckFinite() const = 0;
  // Converts every stored record by factor(unit code).
  virtual void ConvertAll(const std::function<double(int)>& factor) = 0;

 protected:
  friend class DB_CDataBase;
  DB_CDataBase* m_pDB = nullptr;
};

// Thrown while reading a model file; what() names the place.
struct DBFileError {
  std::string message;
};
