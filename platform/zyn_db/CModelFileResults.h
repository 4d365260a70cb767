// The model file's "results" entry: the post tables and the stored case
// results (schema in README.md). The model-file loader reads it once the
// model part is good and installs it only when the whole file is.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "CPostResults.h"
#include "CUnitCtrl.h"
#include "DBSaxTape.h"
#include "DB_CDataBase.h"

struct DBFileResults {
  bool bPresent = false;
  std::unique_ptr<CDataBase> pDB;   // the post tables, in the document's units
  CPostResults results;             // kN and m
};

// Appends v as JSON text: a container holding only numbers, texts and
// other plain values stays on one line, any other puts each element on a
// line of its own (depth sets the indent). The numbers read back the same
// as dump()'s; a rerun that changes some rows of a long array changes only
// their lines in the file.
void DBAppendJsonByRows(const nlohmann::json& v, std::string& out, int depth);

// The post database's own tables, those the entry may hold.
bool DBIsResultTable(const DB_CDataClass& c);

// The "results" entry as the parser meets it. The model reader writes the
// entry's post tables into PostDB() itself, with every check it makes, and
// hands the "cases" value to this reader event by event: each row goes
// straight into its case's flat rows, checked as it ends. Problems throw
// DBFileError naming the place ("results.cases[2].disp[0]: ..."). What
// needs a table not read yet (a row's node, a case's record) or the file's
// units (which may come last) waits for Finish.
class DBResultsReader {
 public:
  explicit DBResultsReader(DBFileResults& out) : m_out(out) {}
  // A reader of cases that come later in the same "cases" array, read on
  // another thread beside this one (DBCasesAhead): it shares nothing with
  // the reader it works for, so it leaves every check that needs a table
  // for Absorb, and gives up on a case with steps, a curve or hinges.
  enum AheadTag { AHEAD };
  DBResultsReader(DBFileResults& out, AheadTag) : m_out(out), m_bAhead(true) {}
  // The entry is there: the post database it fills.
  CDataBase& Begin();
  // The events of "cases", from the start of its value; CasesEnd is true
  // when the value closes.
  void CasesValue(const DBSaxValue& v);
  void CasesKey(const std::string& name);
  void CasesStart(bool bArray);
  bool CasesEnd();
  // A post table's array has been read whole.
  void TableRead(int nClassID);
  // Between two cases of "cases": the last event ended a case.
  bool AtCaseEnd() const { return m_nDepth == 1 && m_nCase > 0 && !m_tape.Open() && !m_bPlaceholder; }
  // At a case end: the cases a reader ahead read, from the next case to
  // the end of the array, taken as if read here; the next value in the
  // array then stands in for them and is skipped, and the array's end
  // follows. False, with nothing changed, when this reader would have
  // refused one of them (a case given twice across the two, a row or
  // case naming what a table read whole lacks): it then reads them
  // itself and names the place.
  bool Absorb(DBResultsReader& ahead);
  // The whole file read: the post tables checked and converted (from the
  // file's units into pUnit's), the rows' waiting checks, their values
  // into kN and m, in key order; then "modes" and "solver" of rest.
  void Finish(const nlohmann::json& rest, int nForce, int nLength, const CUnitCtrl* pUnit);

 private:
  // A check waiting for a table: a case's record (nQuantity -1) or the
  // nodes, links, members or elements of its rows.
  struct Pending {
    size_t nCase;
    CPostResults::CaseId id;
    int nQuantity;
  };
  bool Complete(int nClassID) const { return nClassID >= 0 && nClassID < 64 && (m_nRead >> nClassID & 1); }
  std::string CaseWhere() const;
  std::string RowWhere() const;
  void EndRow();
  void EndReacSum();
  // A case's "steps", "curve" or "hinges" value is kept whole: each event (0 start,
  // 1 key, 2 value, 3 end) inside it goes onto m_tape; false for an event
  // outside one.
  bool Capture(int nEvent, bool bArray, const std::string* pName, const DBSaxValue* pValue);
  void EndCase();

  // What is wrong with p, its case's rows in cases, once its table is read
  // whole; or nothing.
  std::string PendingFault(const Pending& p, const CPostResults& cases) const;

  DBFileResults& m_out;
  const bool m_bAhead = false;
  bool m_bPlaceholder = false;      // the next case stands in for cases absorbed
  unsigned long long m_nRead = 0;   // post tables read whole, a bit per class id
  int m_nDepth = 0;                 // containers open inside "cases"
  size_t m_nCase = 0;               // cases so far
  // The case being read.
  DBPostCase m_case;
  unsigned m_nNamed = 0;            // its fields named, a bit each (type, key, quantities)
  int m_nField = -1;                // the field of the pending value
  DBSaxValue m_type, m_key;
  const char* m_pTypeWhy = nullptr;
  const char* m_pKeyWhy = nullptr;
  // The row list and the row being read.
  int m_nQuantity = -1;
  size_t m_nRow = 0;
  size_t m_nValues = 0;
  size_t m_nBad = 0;                // first value that is not a number (0: none)
  bool m_bKeyBad = false;
  UINT m_nRowKey = 0;
  double m_values[4 * kDBPostMaxComp] = {};
  // Per quantity of the case: keys so far (for keys given twice).
  struct Seen {
    bool bSet = false;
    UINT nLast = 0;
    std::unordered_set<UINT> set;   // made once keys come out of order
  } m_seen[DBPQ_COUNT];
  size_t m_nRowsHint[DBPQ_COUNT] = {};   // per quantity: the most rows of a case so far
  // Cases in file order; what waits for a table or for the units.
  std::vector<std::pair<CPostResults::CaseId, size_t>> m_order;
  std::vector<Pending> m_pending;
  // The steps, curves and hinges of the cases read, on one tape; those of
  // the case being read by their first token (npos: none).
  static constexpr size_t npos = (size_t)-1;
  DBSaxTape m_tape;
  size_t m_caseSub[3] = {npos, npos, npos};   // steps, curve, hinges
  struct StepValue {
    size_t nCase;
    CPostResults::CaseId id;
    int nKind;   // 0 steps, 1 curve, 2 hinges
    size_t nToken;
  };
  std::vector<StepValue> m_stepValues;
};

// When db is its document's model database: the file's results replace the
// document's (none in the file: the post database and controller are
// dropped). Neither the analysis state nor the pre/post mode changes.
void DBInstallResults(DB_CDataBase& db, DBFileResults&& r);
// Appends ",\n \"results\": {...}" when db is its document's model database
// and the document holds results; values in the units of pUnit.
void DBWriteResults(const DB_CDataBase& db, const CUnitCtrl* pUnit, std::string& out);
