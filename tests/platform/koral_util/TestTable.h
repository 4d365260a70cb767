// A small model table over an in-memory store, for the framework tests.
// Its transactions behave as the database's do: all-or-nothing, and the
// update reaches the table's UpdateBuffer synchronously, inside the call
// that sent the transaction.
#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "CTBCommon.h"

// Keeps records in a map by key and shows them as rows of a CTBCommon grid, so that tests can
// follow edits through the framework. An edit turns rows or parsed records into a list of Change
// and hands it to Transact, which checks the list against db, applies it and calls UpdateBuffer to
// bring the grid into line. Grid rows are found by the texts of their sort columns, so those must
// be formatted just as the cells were. The log, the update counter and the refuse flags let a test
// observe calls and force failures.
struct TestRec {
  int nNumber = 0;
  double dLevel = 0.0;
  std::string strName;
};

class CTestTable : public CTBCommon {
 public:
  // Columns: id 0 key (int), 1 number (int), 2 level (real, length), 3 name.
  enum { ID_KEY = 0, ID_NUM = 1, ID_LEVEL = 2, ID_NAME = 3 };

  CTestTable() {
    AddColInfo("Key", 1, 0);
    AddColInfo("Number", 1, 0);
    AddColInfo("Level", 2, 1);
    AddColInfo("Name", 3, 0);
    AddKeyColID(0);
  }

  // Ordered by key, which GetNewKeyText needs to find the greatest key and LoadAllRecords to write
  // rows in key order.
  std::map<UINT, TestRec> db;
  std::vector<std::string> log;
  bool bRefuseTransaction = false;
  bool bRefuseValidation = false;
  // Counts calls of UpdateBuffer, not changes: a transaction of three changes adds one.
  int nUpdates = 0;

  void Log(const std::string& s) { log.push_back(s); }
  // Matches only at the start of an entry, so "AddRecord" also counts "AddRecords:2".
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& s : log) n += s.rfind(prefix, 0) == 0;
    return n;
  }

  // ---- row reader and writer ----
  CString Cell(ROWCOL r, int id) {
    ROWCOL c;
    GetColumnNoFor(id, c);
    return GetValueRowCol(r, c);
  }
  // WriteRow and SortTexts both use this, so the text searched for equals the text stored in the
  // cell.
  static void Format(const TestRec& rec, UINT key, int id, CString& out) {
    switch (id) {
      case ID_KEY: out.Format("%u", key); break;
      case ID_NUM: out.Format("%d", rec.nNumber); break;
      case ID_LEVEL: out.Format("%.15g", rec.dLevel); break;
      default: out = rec.strName.c_str();
    }
  }
  void WriteRow(ROWCOL r, UINT key, const TestRec& rec) {
    for (int id = 0; id < 4; ++id) {
      CString t;
      Format(rec, key, id, t);
      ROWCOL c;
      GetColumnNoFor(id, c);
      StoreValueRowCol(r, c, t, id == ID_NAME ? GX_VT_STRING : GX_VT_NUMERIC);
    }
  }
  // Validates first; on FALSE key and rec keep their former values. map turns a column id into its
  // index in texts.
  BOOL ParseTexts(CStringArray& texts, CArray<int>& map, UINT& key, TestRec& rec) {
    if (!ValidateRowTexts(texts, map)) return FALSE;
    CString k = texts[map[ID_KEY]], n = texts[map[ID_NUM]], l = texts[map[ID_LEVEL]];
    ConvertFormulaToValue(n);
    ConvertFormulaToValue(l);
    key = (UINT)std::strtoul(k, nullptr, 10);
    rec.nNumber = std::atoi(n);
    rec.dLevel = std::atof(l);
    rec.strName = texts[map[ID_NAME]].str();
    return TRUE;
  }
  void ReadRow(ROWCOL r, UINT& key, TestRec& rec) {
    CStringArray texts;
    GetRowTexts(r, texts, FALSE);
    CArray<int> map;
    GetColumnMap(map);
    CString k = texts[map[ID_KEY]], n = texts[map[ID_NUM]], l = texts[map[ID_LEVEL]];
    ConvertFormulaToValue(n);
    ConvertFormulaToValue(l);
    key = (UINT)std::strtoul(k, nullptr, 10);
    rec.nNumber = std::atoi(n);
    rec.dLevel = std::atof(l);
    rec.strName = texts[map[ID_NAME]].str();
  }
  // Gives one text per sort column, in sort order: sorted by level, then key, a record with key 7
  // and level 2.5 yields "2.5", "7".
  void SortTexts(UINT key, const TestRec& rec, CStringArray& out) {
    CTBSortInfoArray crit;
    GetEffectiveSortInfo(crit);
    out.RemoveAll();
    for (const CTBSortInfo& si : crit) {
      CString t;
      Format(rec, key, si.m_nColID, t);
      out.Add(t);
    }
  }
  void InsertRecordRow(UINT key, const TestRec& rec) {
    CStringArray t;
    SortTexts(key, rec, t);
    ROWCOL r;
    // The result is not needed: r is used as the place to insert, whether or not a match was
    // found.
    FindRecordByKey(t, r);
    InsertRecord(r);
    WriteRow(r, key, rec);
  }
  // Needs the record as it was before the change, since the row still stands where its old values
  // sorted it.
  void RemoveRecordRow(UINT key, const TestRec& rec) {
    CStringArray t;
    SortTexts(key, rec, t);
    ROWCOL r;
    if (FindRecordByKey(t, r)) DeleteRecord(r);
  }

  // ---- "database": all-or-nothing, then a synchronous update ----
  struct Change {
    Change(char o, UINT oldK, UINT newK, const TestRec& oldR, const TestRec& newR)
        : op(o), oldKey(oldK), newKey(newK), oldRec(oldR), newRec(newR) {}
    char op;  // 'A' add, 'D' delete, 'M' modify
    // An add leaves oldKey at 0 and a delete leaves newKey at 0; in a modify the two differ when
    // the record is renumbered.
    UINT oldKey, newKey;
    TestRec oldRec, newRec;
  };
  BOOL Transact(const std::vector<Change>& changes) {
    if (bRefuseTransaction) return FALSE;
    // The whole list is checked before anything is written, so a refusal leaves db and grid
    // untouched.
    for (const Change& ch : changes) {
      if (ch.op == 'A' && db.count(ch.newKey)) return FALSE;
      if ((ch.op == 'D' || ch.op == 'M') && !db.count(ch.oldKey)) return FALSE;
    }
    std::vector<Change> applied;
    for (Change ch : changes) {
      // Callers pass an empty oldRec; it is filled here, before the erase, because UpdateBuffer
      // finds the old row by it.
      if (ch.op != 'A') ch.oldRec = db[ch.oldKey];
      // Must precede the store: when a modify keeps its key, erasing afterwards would drop the new
      // record.
      if (ch.op != 'A') db.erase(ch.oldKey);
      if (ch.op != 'D') db[ch.newKey] = ch.newRec;
      applied.push_back(ch);
    }
    UpdateBuffer(applied);
    return TRUE;
  }
  void UpdateBuffer(const std::vector<Change>& buf) {
    ++nUpdates;
    // Holds the former lock state, so that under a caller's own lock the grid stays locked and the
    // redraw is left to that caller.
    BOOL old = LockUpdate(TRUE);
    for (const Change& ch : buf) {
      // A modify is a removal followed by an insertion, which puts the row where its new values
      // sort.
      if (ch.op != 'A') RemoveRecordRow(ch.oldKey, ch.oldRec);
      if (ch.op != 'D') InsertRecordRow(ch.newKey, ch.newRec);
    }
    AdjustAppendRowNo(0);
    LockUpdate(old);
    if (!old) Redraw();
  }

  // ---- table operations ----
  BOOL AddRecord(ROWCOL r) override {
    Log("AddRecord");
    if (!CanSaveData()) return FALSE;
    Change ch{'A', 0, 0, {}, {}};
    ReadRow(r, ch.newKey, ch.newRec);
    return Transact({ch});
  }
  BOOL ModifyRecord(ROWCOL r) override {
    if (!CanSaveData()) return FALSE;
    Change ch{'M', 0, 0, {}, {}};
    // The key cell may itself have been edited, so db is addressed by the key from before the
    // edit, while ReadRow supplies the new one.
    ch.oldKey = (UINT)std::strtoul(GetKeyStringBeforeEdit(r), nullptr, 10);
    Log("ModifyRecord:" + std::to_string(ch.oldKey));
    ReadRow(r, ch.newKey, ch.newRec);
    return Transact({ch});
  }
  BOOL DeleteRecordOfRow(ROWCOL r) override {
    Change ch{'D', (UINT)std::strtoul(GetKeyStringBeforeEdit(r), nullptr, 10), 0, {}, {}};
    Log("DeleteRecordOfRow:" + std::to_string(ch.oldKey));
    return Transact({ch});
  }
  BOOL DeleteRecords(CRowColArray& rows) override {
    std::vector<Change> v;
    std::string s = "DeleteRecords:";
    // Collects every key before Transact runs, because deleting rows shifts the numbers of those
    // below.
    for (ROWCOL r : rows) {
      UINT k = (UINT)std::strtoul(GetKeyStringBeforeEdit(r), nullptr, 10);
      v.emplace_back('D', k, 0, TestRec(), TestRec());
      s += std::to_string(k) + ",";
    }
    Log(s);
    return Transact(v);
  }
  // Each key entry points to a UINT and each record entry to a TestRec; both are copied into the
  // changes, so the caller still owns the originals.
  BOOL AddRecords(CPtrArray& keys, CPtrArray& recs) override {
    Log("AddRecords:" + std::to_string(keys.GetSize()));
    std::vector<Change> v;
    for (int i = 0; i < keys.GetSize(); ++i)
      v.emplace_back('A', 0, *(UINT*)keys[i], TestRec(), *(TestRec*)recs[i]);
    return Transact(v);
  }
  BOOL ModifyRecords(CStringArray& oldKeys, CPtrArray& keys, CPtrArray& recs) override {
    std::string s = "ModifyRecords:";
    std::vector<Change> v;
    for (int i = 0; i < keys.GetSize(); ++i) {
      s += oldKeys[i].str() + ",";
      v.emplace_back('M', (UINT)std::strtoul(oldKeys[i], nullptr, 10), *(UINT*)keys[i], TestRec(), *(TestRec*)recs[i]);
    }
    Log(s);
    return Transact(v);
  }
  BOOL ParseNewRecord(CStringArray& texts, CArray<int>& map, CPtrArray& keys, CPtrArray& recs) override {
    Log("ParseNewRecord");
    UINT* k = new UINT(0);
    TestRec* r = new TestRec;
    // Added before parsing, so a text that fails still leaves both arrays equally long and its
    // objects within reach of FreeParsedRecords.
    keys.Add(k);
    recs.Add(r);
    return ParseTexts(texts, map, *k, *r);
  }
  int FreeParsedRecords(CPtrArray& keys, CPtrArray& recs) override {
    Log("FreeParsedRecords:" + std::to_string(keys.GetSize()));
    // The casts restore the types made in ParseNewRecord; delete needs them to run the destructor
    // of TestRec.
    for (void* p : keys) delete (UINT*)p;
    for (void* p : recs) delete (TestRec*)p;
    return keys.GetSize();
  }
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& map) override {
    Log("ValidateRowTexts");
    if (bRefuseValidation || texts[map[ID_NAME]].IsEmpty()) {
      SetWarningText("Name has not been entered");
      return FALSE;
    }
    return TRUE;
  }
  // One more than the greatest key, gaps ignored: keys 1, 2 and 9 give "10".
  CString GetNewKeyText() override {
    UINT k = db.empty() ? 1 : db.rbegin()->first + 1;
    CString s;
    s.Format("%u", k);
    return s;
  }
  CString GetDefaultColText(int i) override {
    static const char* d[] = {"0", "0.0", ""};
    return i >= 0 && i < 3 ? CString(d[i]) : CString();
  }
  int GetRecordCount() override { return (int)db.size(); }
  void LoadAllRecords(int n, CArray<int>& map) override {
    ROWCOL r = 1;
    for (const auto& [k, rec] : db) WriteRow(r++, k, rec);
  }
  void LoadRecordsByKeys(int n, UINT* keys, CArray<int>& map) override {
    for (int i = 0; i < n; ++i) {
      auto it = db.find(keys[i]);
      // A key not in db still gets its row, with default values, so keys[i] stays on row i + 1.
      WriteRow((ROWCOL)i + 1, keys[i], it == db.end() ? TestRec{} : it->second);
    }
  }
  BOOL OnCanceledAddNew() override {
    Log("OnCanceledAddNew");
    return TRUE;
  }
  BOOL OnCanceledModify() override {
    Log("OnCanceledModify");
    return TRUE;
  }
  CArray<UINT> selected;
  int GetSelectedKeys(CArray<UINT>& keys) override {
    keys.Copy(selected);
    return keys.GetSize();
  }

  // Set-up as a view would do it.
  void Open(BOOL bAppend = TRUE) {
    CTBCommon::Initialize();
    EnableAppendRow(bAppend);
    EnableInsertRowByPressingKey(TRUE);
    MakeItemEx(nullptr, -2, 0);
    OnAfterOpen();
  }
};
