/*
 * Reads a model file's case results, modes and related entries into the post database and
 * CPostResults, puts them into the document, and writes them back as JSON text. The parser's
 * events for "cases" go through CasesStart, CasesKey, CasesValue and CasesEnd, which use the
 * nesting depth to tell a case from a field, a row or a number and pass each closed piece to
 * EndRow, EndReacSum or EndCase. A check that needs a table not yet read is queued, and Finish
 * runs it once the tables and the file's units are known, before rows are scaled and sorted.
 * Absorb joins in the cases of a second reader. DBInstallResults and DBWriteResults act only on
 * the document's own model database.
 */
#include "CModelFileResults.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "CDBDoc.h"
#include "CModelFile.h"
#include "CPostCtrl.h"
#include "zyn_post.h"

using json = nlohmann::json;

namespace {

// The JSON type is tested before the value is fetched, so -1, 3.0 and "3" are refused rather than
// converted. The upper limit keeps the cast to a 32-bit UINT from dropping bits.
UINT ReadUint(const json& v, const std::string& where) {
  if (!v.is_number_unsigned() || v.get<unsigned long long>() > 0xFFFFFFFFull)
    throw DBFileError{where + ": expected an unsigned integer"};
  return (UINT)v.get<unsigned long long>();
}

// n finite numbers into out.
void ReadNumbers(const json& v, int n, const std::string& where, double* out) {
  // The exact length is checked before any indexing. The caller's array must have room for n
  // values, as nothing here can test that.
  if (!v.is_array() || v.size() != (size_t)n)
    throw DBFileError{where + ": expected an array of " + std::to_string(n) + " numbers"};
  for (int i = 0; i < n; ++i) {
    if (!v[i].is_number()) throw DBFileError{where + "[" + std::to_string(i) + "]: expected a number"};
    out[i] = v[i].get<double>();
    if (!std::isfinite(out[i])) throw DBFileError{where + "[" + std::to_string(i) + "]: not a finite number"};
  }
}

// "solver": {"name": text, "version": text}
void ReadSolver(const json& v, CPostResults& out) {
  // The fields may come in either order and version may be left out, in which case it is stored as
  // an empty text. An unknown field is refused rather than dropped.
  if (!v.is_object()) throw DBFileError{"results.solver: expected an object"};
  std::string parts[2];
  const char* names[2] = {"name", "version"};
  for (auto it = v.begin(); it != v.end(); ++it) {
    int i = it.key() == names[0] ? 0 : it.key() == names[1] ? 1 : -1;
    if (i < 0) throw DBFileError{"results.solver." + it.key() + ": unknown field"};
    if (!it->is_string()) throw DBFileError{"results.solver." + it.key() + ": expected a string"};
    parts[i] = it->get<std::string>();
  }
  // An absent name and an empty one end up here alike. DBWriteResults relies on this: it takes an
  // empty name to mean that there is no solver entry.
  if (parts[0].empty()) throw DBFileError{"results.solver.name: expected a string"};
  out.SetSolver(std::move(parts[0]), std::move(parts[1]));
}

// The mode count must be what the file holds: the views make an entry for
// every mode it names, and every mode counted is given (modes are numbered
// from 1, once each).
void CheckModeCount(const DB_CDataBase& db, const CPostResults& out) {
  // ReadModes has already refused numbers outside the range and numbers given twice, so comparing
  // the counts is enough to find a gap. With numEigv 3 and modes 1 and 3 in the file, the size is
  // 2 and the file is refused.
  const size_t nModes = out.GetModes().size();
  for (const auto& kv : db.Get<CClassPEigv>()->GetRecords()) {
    const int nCount = kv.second.nNumEigv;
    if (nCount < 0 || (size_t)nCount != nModes)
      throw DBFileError{"results.peigv (key " + std::to_string(kv.first) + ").numEigv: " + std::to_string(nCount) +
                        " modes, but the file gives " + std::to_string(nModes)};
  }
}

// "modes": [{"mode": n, "freq": [4], "mpam": [12], "mdrf": [6], "shape": [[node, 6 values], ...]}]
void ReadModes(const json& modes, const DB_CDataBase& db, int nForce, int nLength, CPostResults& out) {
  // The peigv and node tables must have been read whole before this runs, since mode numbers and
  // shape nodes are checked against them. Finish calls it after its own table checks.
  if (!modes.is_array()) throw DBFileError{"results.modes: expected an array"};
  const int nCount = db.Get<CClassPEigv>()->GetNumEigv();
  // One length factor from the file's units to the stored ones. It is meant for the first three
  // values of a shape row; freq, mpam and mdrf are kept as the file gives them.
  const double toStored = CUnitCtrl::GetFactor(DBU_LENGTH, nForce, nLength, CUnitCtrl::STORED_FORCE,
                                               CUnitCtrl::STORED_LENGTH);
  const DB_CDataClass* pNode = db.GetClass(CClassPNode::m_nClassID);
  for (size_t i = 0; i < modes.size(); ++i) {
    const json& m = modes[i];
    std::string where = "results.modes[" + std::to_string(i) + "]";
    if (!m.is_object()) throw DBFileError{where + ": expected an object"};
    for (auto it = m.begin(); it != m.end(); ++it)
      if (it.key() != "mode" && it.key() != "freq" && it.key() != "mpam" && it.key() != "mdrf" &&
          it.key() != "shape")
        throw DBFileError{where + "." + it.key() + ": unknown field"};
    if (!m.contains("mode") || !m["mode"].is_number_integer()) throw DBFileError{where + ".mode: expected an integer"};
    int nMode = m["mode"].get<int>();
    if (nMode < 1 || nMode > nCount)
      throw DBFileError{where + ".mode: mode " + std::to_string(nMode) + " is not among the " +
                        std::to_string(nCount) + " modes of peigv"};
    // Looked up before AddMode, since afterwards the mode would be found in any case.
    if (out.FindMode(nMode)) throw DBFileError{where + ": mode " + std::to_string(nMode) + " given twice"};
    DBPostMode& pm = out.AddMode(nMode);
    // The assignment inside the condition is intended: the flag records whether the field was
    // given, and the numbers are read only then. WriteModes uses the same flags to decide what to
    // write.
    if ((pm.bFreq = m.contains("freq"))) ReadNumbers(m["freq"], 4, where + ".freq", pm.freq);
    if ((pm.bMpam = m.contains("mpam"))) ReadNumbers(m["mpam"], 12, where + ".mpam", pm.mpam);
    if ((pm.bMdrf = m.contains("mdrf"))) ReadNumbers(m["mdrf"], 6, where + ".mdrf", pm.mdrf);
    if (!m.contains("shape")) continue;
    const json& rows = m["shape"];
    if (!rows.is_array()) throw DBFileError{where + ".shape: expected an array"};
    for (size_t r = 0; r < rows.size(); ++r) {
      std::string at = where + ".shape[" + std::to_string(r) + "]";
      const json& row = rows[r];
      if (!row.is_array() || row.size() != 7) throw DBFileError{at + ": expected a node and 6 numbers"};
      UINT nNode = ReadUint(row[0], at + "[0]");
      if (!pNode->Exist(nNode)) throw DBFileError{at + ": names missing node " + std::to_string(nNode)};
      double v[7];
      // All seven entries are read as numbers, the node included, so v[0] is the node again and
      // the shape values start at v[1].
      ReadNumbers(row, 7, at, v);
      std::array<double, 6> shape;
      // The first three values are lengths and the last three are not. With a file in mm and m
      // stored, 5 becomes 0.005 in the first three, while the others are multiplied by 1.
      for (int k = 0; k < 6; ++k) shape[k] = v[1 + k] * (k < 3 ? toStored : 1.0);
      // emplace leaves an existing entry alone and reports false, which is how a repeated node is
      // noticed.
      if (!pm.shape.emplace(nNode, shape).second)
        throw DBFileError{at + ": node " + std::to_string(nNode) + " given twice"};
    }
  }
}

// The reverse of ReadModes: the factor runs from the stored units to the file's, and again applies
// to the first three shape values alone.
json WriteModes(const CPostResults& res, int nForce, int nLength) {
  const double fromStored = CUnitCtrl::GetFactor(DBU_LENGTH, CUnitCtrl::STORED_FORCE, CUnitCtrl::STORED_LENGTH,
                                                 nForce, nLength);
  json modes = json::array();
  for (const auto& [n, pm] : res.GetModes()) {
    json m = {{"mode", n}};
    if (pm.bFreq) m["freq"] = std::vector<double>(std::begin(pm.freq), std::end(pm.freq));
    if (pm.bMpam) m["mpam"] = std::vector<double>(std::begin(pm.mpam), std::end(pm.mpam));
    if (pm.bMdrf) m["mdrf"] = std::vector<double>(std::begin(pm.mdrf), std::end(pm.mdrf));
    // A mode without shape rows gets no "shape" field, which ReadModes accepts.
    if (!pm.shape.empty()) {
      json rows = json::array();
      for (const auto& [node, v] : pm.shape)
        rows.push_back({node, v[0] * fromStored, v[1] * fromStored, v[2] * fromStored, v[3], v[4], v[5]});
      m["shape"] = std::move(rows);
    }
    modes.push_back(std::move(m));
  }
  return modes;
}

// Results belong to a document, not to a database as such. A database without a document, or one
// that is not its document's model database, is left out of both installing and writing.
bool IsModelDBOfDoc(const DB_CDataBase& db) {
  CDBDoc* doc = db.GetDocument();
  return doc && doc->GetMDBCtrl()->GetModelDB() == &db;
}

}  // namespace

// ---- The "results" entry as it is parsed ------------------------------------

namespace {
// The fields of a case: a bit each.
constexpr int kFieldType = DBPQ_COUNT, kFieldKey = DBPQ_COUNT + 1, kFieldReacSum = DBPQ_COUNT + 2;
// A pushover case's steps and curve (CPostSteps.h), read whole and checked
// once the tables are.
constexpr int kFieldSteps = DBPQ_COUNT + 3, kFieldCurve = DBPQ_COUNT + 4;
// A nonlinear case's hinge values (CPostHinges.h), read whole likewise.
constexpr int kFieldHinges = DBPQ_COUNT + 5;
// The three fields have consecutive numbers beginning with kFieldSteps, and Capture subtracts that
// number to index m_caseSub. Renumbering them would mix up steps, curve and hinges.
bool IsCaptured(int nField) { return nField == kFieldSteps || nField == kFieldCurve || nField == kFieldHinges; }
// A case's sum of the reactions of all supports (DBPostCase::reacSum):
// values as a reaction row has them, without a key.
constexpr const char* kReacSum = "reacSum";
// Why a case ended before its target (DBPostCase::strStop): one line of
// text, given only when it did.
constexpr int kFieldStop = DBPQ_COUNT + 6;
constexpr const char* kStop = "stop";
}  // namespace

// A second call keeps the database already made, so tables filled earlier are not lost. Finish
// does nothing unless this has been called.
CDataBase& DBResultsReader::Begin() {
  m_out.bPresent = true;
  if (!m_out.pDB) m_out.pDB = std::make_unique<CDataBase>(DB_CDataBase::DB_POST);
  return *m_out.pDB;
}

// This rests on the class numbering: the post tables are those from CClassPNode's id upwards.
bool DBIsResultTable(const DB_CDataClass& c) { return c.GetClassID() >= CClassPNode::m_nClassID; }

// An id outside 0 to 63 has no bit and is ignored. Complete then answers false for it, so its
// checks are put off to Finish rather than skipped.
void DBResultsReader::TableRead(int nClassID) {
  if (nClassID >= 0 && nClassID < 64) m_nRead |= 1ull << nClassID;
}

// m_nCase counts the cases begun, so the index in the file is one less. It must have been raised
// for the current case before this is called, or the message names the wrong place.
std::string DBResultsReader::CaseWhere() const { return "results.cases[" + std::to_string(m_nCase - 1) + "]"; }

// Rows are counted like cases, from 1 at the first one begun. m_nQuantity must be one of the row
// quantities here, not the field number of reacSum.
std::string DBResultsReader::RowWhere() const {
  return CaseWhere() + "." + CPostResults::Name(m_nQuantity) + "[" + std::to_string(m_nRow - 1) + "]";
}

// While the tape is open it takes each event, whatever the depth. While it is closed, only the
// start of a container directly under a captured field opens it. A plain number or text there is
// not captured and is refused by CasesValue.
bool DBResultsReader::Capture(int nEvent, bool bArray, const std::string* pName, const DBSaxValue* pValue) {
  if (!m_tape.Open()) {
    if (!(nEvent == 0 && m_nDepth == 2 && IsCaptured(m_nField))) return false;
    // Values kept whole are read in file order, by the reader they end in.
    if (m_bAhead) throw DBFileError{CaseWhere() + ": read in order"};
    // What is kept is the position of the value's first token; EndCase turns it into a StepValue
    // and Finish finds the value again by it.
    m_caseSub[m_nField - kFieldSteps] = m_tape.Start(bArray);
    ++m_nDepth;
    return true;
  }
  switch (nEvent) {
    case 0:
      m_tape.Start(bArray);
      // m_nDepth is kept in step although the switch in CasesStart is bypassed. When the outermost
      // captured container closes, the depth is back at 2 and the next key is taken as a field of
      // the case.
      ++m_nDepth;
      break;
    case 1:
      m_tape.Key(*pName);
      break;
    case 2:
      m_tape.Value(*pValue);
      break;
    default:
      m_tape.End();
      --m_nDepth;
      break;
  }
  return true;
}

void DBResultsReader::CasesStart(bool bArray) {
  if (Capture(0, bArray, nullptr, nullptr)) return;
  // The value standing in for absorbed cases only moves the depth, and CasesEnd clears the flag.
  // Keys inside it would still be handled as case fields, so it has to be an empty container.
  if (m_bPlaceholder && m_nDepth == 1) {
    ++m_nDepth;
    return;
  }
  // The depth is the number of containers already open: 0 is the array itself, 1 a case, 2 the
  // value of a field, 3 a row, 4 something inside a row.
  switch (m_nDepth) {
    case 0:
      if (!bArray) throw DBFileError{"results.cases: expected an array"};
      break;
    case 1:
      ++m_nCase;
      if (bArray) throw DBFileError{CaseWhere() + ": expected an object"};
      // The previous case was moved into the results by EndCase, so everything kept per case
      // starts afresh here. m_nRowsHint is left as it is, because it is meant to carry over from
      // case to case.
      m_case = DBPostCase();
      m_caseSub[0] = m_caseSub[1] = m_caseSub[2] = npos;
      m_nNamed = 0;
      m_nField = -1;
      m_pTypeWhy = m_pKeyWhy = nullptr;
      for (Seen& s : m_seen) {
        s.bSet = false;
        s.nLast = 0;
        s.set.clear();
      }
      break;
    case 2:
      // A container under type or key is refused at once. A plain value of the wrong kind is only
      // noted by CasesValue and reported by EndCase.
      if (m_nField == kFieldType) throw DBFileError{CaseWhere() + ".type: expected an integer"};
      if (m_nField == kFieldKey) throw DBFileError{CaseWhere() + ".key: expected an unsigned integer"};
      if (m_nField == kFieldStop) throw DBFileError{CaseWhere() + "." + kStop + ": expected a string"};
      if (m_nField == kFieldReacSum) {
        if (!bArray) throw DBFileError{CaseWhere() + "." + kReacSum + ": expected an array"};
        m_nQuantity = kFieldReacSum;
        m_nValues = m_nBad = 0;
        break;
      }
      if (!bArray) throw DBFileError{CaseWhere() + "." + CPostResults::Name(m_nField) + ": expected an array"};
      m_nQuantity = m_nField;
      m_nRow = 0;
      break;
    case 3:
      if (m_nQuantity == kFieldReacSum) {
        // A container among the sum's numbers: not a number; skipped.
        if (!m_nBad) m_nBad = m_nValues + 1;
        ++m_nValues;
        break;
      }
      ++m_nRow;
      if (!bArray) throw DBFileError{RowWhere() + ": expected an array"};
      // m_values is not cleared between rows. Just the first entries, as counted by m_nValues,
      // belong to the current row, so the count has to be checked before they are used.
      m_nValues = m_nBad = 0;
      m_bKeyBad = false;
      break;
    case 4:
      // A container in a row: not a number; its insides are skipped.
      if (m_nValues == 0) m_bKeyBad = true;
      else if (!m_nBad) m_nBad = m_nValues;
      ++m_nValues;
      break;
    default:
      break;
  }
  ++m_nDepth;
}

// Turns the field name into a number that serves both as m_nField and as a bit in m_nNamed. The
// quantities are searched last, by the names CPostResults gives them.
void DBResultsReader::CasesKey(const std::string& name) {
  if (Capture(1, false, &name, nullptr)) return;
  if (m_nDepth != 2) return;   // inside a skipped value
  int f = -1;
  if (name == "type") f = kFieldType;
  else if (name == "steps") f = kFieldSteps;
  else if (name == "curve") f = kFieldCurve;
  else if (name == "hinges") f = kFieldHinges;
  else if (name == "key") f = kFieldKey;
  else if (name == kReacSum) f = kFieldReacSum;
  else if (name == kStop) f = kFieldStop;
  else
    for (int q = 0; q < DBPQ_COUNT && f < 0; ++q)
      if (name == CPostResults::Name(q)) f = q;
  if (f < 0) throw DBFileError{CaseWhere() + "." + name + ": unknown field"};
  if (m_nNamed & (1u << f)) throw DBFileError{CaseWhere() + "." + name + ": appears twice"};
  // Each field takes one bit of a 32-bit mask, so the highest field number, kFieldStop, must stay
  // below 32.
  m_nNamed |= 1u << f;
  m_nField = f;
}

void DBResultsReader::CasesValue(const DBSaxValue& v) {
  if (Capture(2, false, nullptr, &v)) return;
  switch (m_nDepth) {
    case 0:
      throw DBFileError{"results.cases: expected an array"};
    case 1:
      // Counted before the message is made, since CaseWhere takes one off. The same goes for
      // m_nRow when a plain value stands where a row should.
      ++m_nCase;
      throw DBFileError{CaseWhere() + ": expected an object"};
    case 2:
      if (m_nField == kFieldType) {
        m_type = v;
        // The fault is kept, not thrown, so that EndCase can first report a missing type or key.
        // m_type holds a usable number only while m_pTypeWhy is null.
        if (v.t != DBSaxValue::INT && v.t != DBSaxValue::UINT) m_pTypeWhy = "expected an integer";
      } else if (m_nField == kFieldKey) {
        m_key = v;
        if (v.t != DBSaxValue::UINT) m_pKeyWhy = "expected an unsigned integer";
        else if (v.u > 0xFFFFFFFFull) m_pKeyWhy = "expected an unsigned integer";
      } else if (m_nField == kFieldStop) {
        const std::string where = CaseWhere() + "." + kStop;
        if (v.t != DBSaxValue::STR) throw DBFileError{where + ": expected a string"};
        // Left out when the case ran to its end, so that such a file
        // writes back as it was read.
        if (v.s->empty()) throw DBFileError{where + ": empty; left out when the case ran to its end"};
        if (v.s->find_first_of("\r\n") != std::string::npos) throw DBFileError{where + ": expected one line"};
        m_case.strStop = *v.s;
      } else {
        const char* name = m_nField == kFieldReacSum ? kReacSum
                           : m_nField == kFieldSteps ? "steps"
                           : m_nField == kFieldCurve ? "curve"
                           : m_nField == kFieldHinges ? "hinges"
                                                     : CPostResults::Name(m_nField);
        throw DBFileError{CaseWhere() + "." + name + ": expected an array"};
      }
      return;
    case 3:
      if (m_nQuantity == kFieldReacSum) {
        // The count goes on rising past the end of m_values while the extra numbers are dropped.
        // EndReacSum then refuses the list by its length, and nothing is written out of bounds.
        const size_t i = m_nValues++;
        double d;
        if (v.t == DBSaxValue::FLOAT) d = v.d;
        else if (v.t == DBSaxValue::UINT) d = (double)v.u;
        else if (v.t == DBSaxValue::INT) d = (double)v.i;
        else {
          // The position is stored from 1, because 0 in m_nBad means that nothing was wrong.
          // EndReacSum takes the 1 off again for its message.
          if (!m_nBad) m_nBad = i + 1;
          return;
        }
        if (i < 4 * kDBPostMaxComp) m_values[i] = d;
        return;
      }
      ++m_nRow;
      throw DBFileError{RowWhere() + ": expected an array"};
    case 4: {
      const size_t i = m_nValues++;
      // The first entry of a row is its key and is not stored with the values. Entry i therefore
      // goes to m_values[i - 1], and i itself can serve as m_nBad, being at least 1.
      if (i == 0) {
        if (v.t != DBSaxValue::UINT || v.u > 0xFFFFFFFFull) m_bKeyBad = true;
        else m_nRowKey = (UINT)v.u;
        return;
      }
      double d;
      if (v.t == DBSaxValue::FLOAT) d = v.d;
      else if (v.t == DBSaxValue::UINT) d = (double)v.u;
      else if (v.t == DBSaxValue::INT) d = (double)v.i;
      else {
        if (!m_nBad) m_nBad = i;
        return;
      }
      if (i <= 4 * kDBPostMaxComp) m_values[i - 1] = d;
      return;
    }
    default:
      return;
  }
}

// The depth after the decrement tells what has closed: 3 a row, 2 a field's list, 1 a case, 0 the
// whole array. Only the last gives true.
bool DBResultsReader::CasesEnd() {
  if (Capture(3, false, nullptr, nullptr)) return false;
  --m_nDepth;
  if (m_bPlaceholder && m_nDepth == 1) {
    m_bPlaceholder = false;
    return false;
  }
  // A container among the numbers of reacSum also closes at depth 3, but it is not a row, hence
  // the test of the quantity.
  if (m_nDepth == 3 && m_nQuantity != kFieldReacSum) EndRow();
  else if (m_nDepth == 2 && m_nQuantity == kFieldReacSum) EndReacSum();
  else if (m_nDepth == 1) EndCase();
  return m_nDepth == 0;
}

// The checks of a row in the order a reader holding it whole makes them.
void DBResultsReader::EndRow() {
  const int q = m_nQuantity;
  const size_t n = (size_t)CPostResults::Count(q);
  // A row has its key and n values, or its key and 4n when it carries peaks. For a quantity of 6
  // values that makes 7 or 25 entries.
  if (m_nValues != 1 + n && m_nValues != 1 + 4 * n)
    throw DBFileError{RowWhere() + ": expected " + std::to_string(1 + n) + " or " + std::to_string(1 + 4 * n) +
                      " numbers"};
  if (m_bKeyBad) throw DBFileError{RowWhere() + "[0]: expected an unsigned integer"};
  const UINT nKey = m_nRowKey;
  // Key 0 is accepted for the DBPQ_ELNK rows alone.
  if (nKey == 0 && q != DBPQ_ELNK) throw DBFileError{RowWhere() + "[0]: key 0 is not a key"};
  const int nOwner = DBPostRowOwner(q);
  // The owner is looked up now if its table is whole. If not, EndCase queues one check for all
  // rows of this quantity.
  if (Complete(nOwner) && !m_out.pDB->GetClass(nOwner)->Exist(nKey))
    throw DBFileError{RowWhere() + ": names missing " + DBPostRowNoun(q) + " " + std::to_string(nKey)};
  if (m_nBad) throw DBFileError{RowWhere() + "[" + std::to_string(m_nBad) + "]: expected a number"};
  const size_t nVal = m_nValues - 1;
  for (size_t i = 0; i < nVal; ++i)
    if (!std::isfinite(m_values[i])) throw DBFileError{RowWhere() + ": not a finite number"};
  DBPostRows& rows = m_case.rows[q];
  Seen& seen = m_seen[q];
  bool bNew;
  // While keys rise, comparing with the last one is enough and no set is needed. For 1, 2, 5, 3
  // the 3 is not above 5, so the set is filled with 1, 2 and 5 and then takes the 3. From there on
  // the case's keys for this quantity go through the set, where a second 5 fails to insert.
  if (!seen.bSet && (rows.empty() || nKey > seen.nLast)) {
    seen.nLast = nKey;
    bNew = true;
  } else {
    if (!seen.bSet) {
      for (size_t i = 0; i < rows.size(); ++i) seen.set.insert(rows.KeyAt(i));
      seen.bSet = true;
    }
    bNew = seen.set.insert(nKey).second;
  }
  if (!bNew) throw DBFileError{RowWhere() + ": key " + std::to_string(nKey) + " given twice"};
  // The cases of a file mostly have as many rows as each other: room for
  // as many as the largest case before.
  if (rows.empty()) rows.Reserve(m_nRowsHint[q], nVal == 4 * n);
  rows.AppendValues(nKey, m_values, nVal == 4 * n);
  if (rows.size() > m_nRowsHint[q]) m_nRowsHint[q] = rows.size();
}

// The case's summed reactions: n values, or 4n (maxima, minima, their
// times), in the file's units until Finish.
void DBResultsReader::EndReacSum() {
  m_nQuantity = -1;
  const std::string where = CaseWhere() + "." + kReacSum;
  const size_t n = (size_t)CPostResults::Count(DBPQ_REAC);
  if (m_nValues != n && m_nValues != 4 * n)
    throw DBFileError{where + ": expected " + std::to_string(n) + " or " + std::to_string(4 * n) + " numbers"};
  if (m_nBad) throw DBFileError{where + "[" + std::to_string(m_nBad - 1) + "]: expected a number"};
  for (size_t i = 0; i < m_nValues; ++i)
    if (!std::isfinite(m_values[i])) throw DBFileError{where + ": not a finite number"};
  const bool bPeaks = m_nValues == 4 * n;
  DBPostRow& r = m_case.reacSum;
  // The four parts lie one after another. With n = 6, entries 0 to 5 are maxima, 6 to 11 minima,
  // 12 to 17 times of the maxima and 18 to 23 times of the minima. Without peaks, maximum and
  // minimum are the same value and the times are 0.
  for (size_t i = 0; i < n; ++i) {
    r.max[i] = m_values[i];
    r.min[i] = bPeaks ? m_values[n + i] : m_values[i];
    r.tmax[i] = bPeaks ? m_values[2 * n + i] : 0;
    r.tmin[i] = bPeaks ? m_values[3 * n + i] : 0;
  }
  m_case.bReacSum = true;
}

// Checks what concerns the case as a whole, queues what cannot be checked yet, and moves the case
// into the results. The fields may come in any order in the file, so type and key are not looked
// at before this point.
void DBResultsReader::EndCase() {
  const std::string where = CaseWhere();
  if (!(m_nNamed & (1u << kFieldType)) || !(m_nNamed & (1u << kFieldKey)))
    throw DBFileError{where + ": needs a type and a key"};
  if (m_pTypeWhy) throw DBFileError{where + ".type: " + m_pTypeWhy};
  // The parser may deliver the type as signed or unsigned, and the value has to be taken from the
  // matching member.
  const int nType = m_type.t == DBSaxValue::UINT ? (int)m_type.u : (int)m_type.i;
  if (m_pKeyWhy) throw DBFileError{where + ".key: " + m_pKeyWhy};
  const UINT nKey = (UINT)m_key.u;
  const int id = DBPostCaseClassID(nType);
  // DBPostCaseClassID gives 0 for a load type that has no results, which makes 0 unusable as a
  // table id below.
  if (!id) throw DBFileError{where + ".type: no results for load type " + std::to_string(nType)};
  if (Complete(id)) {
    const DB_CDataClass* pCase = m_out.pDB->GetClass(id);
    if (!pCase->Exist(nKey))
      throw DBFileError{where + ".key: names missing " + pCase->GetDataCode() + " " + std::to_string(nKey)};
  }
  // Tested before Add, as moving the new case in would overwrite the one already there.
  if (m_out.results.Find(nType, nKey)) throw DBFileError{where + ": case given twice"};
  const CPostResults::CaseId caseId{nType, nKey};
  const size_t nCase = m_nCase - 1;
  // The -1 marks a check of the case's own record; the entries made in the loop below carry the
  // quantity whose row keys are to be checked.
  if (!Complete(id)) m_pending.push_back({nCase, caseId, -1});
  for (int q = 0; q < DBPQ_COUNT; ++q) {
    if (!m_case.rows[q].empty() && !Complete(DBPostRowOwner(q))) m_pending.push_back({nCase, caseId, q});
  }
  for (int i = 0; i < 3; ++i)
    if (m_caseSub[i] != npos) m_stepValues.push_back({nCase, caseId, i, m_caseSub[i]});
  m_out.results.Add(nType, nKey) = std::move(m_case);
  // The file position is kept beside the id so that Finish can still name the place in the file.
  m_order.emplace_back(caseId, nCase);
}

// The steps build on each other: the tables are checked and converted, then the waiting checks
// run, then the values are scaled and sorted, and last come the entries that refer to the finished
// tables. The reader must have met the end of "cases" before this.
void DBResultsReader::Finish(const json& rest, int nForce, int nLength, const CUnitCtrl* pUnit) {
  if (!m_out.bPresent) return;
  CDataBase& post = *m_out.pDB;
  for (DB_CDataClass* c : post.GetClasses()) {
    std::string why = c->CheckReferences();
    if (!why.empty()) throw DBFileError{"results." + why};
  }
  std::string why = CModelFile::ConvertUnits(post, nForce, nLength, pUnit);
  if (!why.empty()) throw DBFileError{"results." + why};
  // What waited for a table: the case records, then the rows' nodes and links.
  for (const Pending& p : m_pending) {
    std::string fault = PendingFault(p, m_out.results);
    if (!fault.empty()) throw DBFileError{std::move(fault)};
  }
  // The values into kN and m, then in key order.
  for (const auto& [id, nCase] : m_order) {
    // The case was added by EndCase; Add is used here to reach it for changing.
    DBPostCase& pc = m_out.results.Add(id.first, id.second);
    if (pc.bReacSum) {
      DBPostRow& r = pc.reacSum;
      for (int k = 0; k < CPostResults::Count(DBPQ_REAC); ++k) {
        const double f = CUnitCtrl::GetFactor(CPostResults::Units(DBPQ_REAC)[k], nForce, nLength,
                                              CUnitCtrl::STORED_FORCE, CUnitCtrl::STORED_LENGTH);
        // Only the maxima and minima carry units of force or length; the times stay as read.
        r.max[k] *= f;
        r.min[k] *= f;
        // A number that was finite in the file can overflow when multiplied, so the test is made
        // again after scaling.
        if (!std::isfinite(r.max[k]) || !std::isfinite(r.min[k]))
          throw DBFileError{"results.cases[" + std::to_string(nCase) + "]." + kReacSum + ": not a finite number"};
      }
    }
    for (int q = 0; q < DBPQ_COUNT; ++q) {
      DBPostRows& rows = pc.rows[q];
      if (rows.empty()) continue;
      double factor[kDBPostMaxComp];
      bool bScale = false;
      for (int k = 0; k < CPostResults::Count(q); ++k) {
        factor[k] = CUnitCtrl::GetFactor(CPostResults::Units(q)[k], nForce, nLength, CUnitCtrl::STORED_FORCE,
                                         CUnitCtrl::STORED_LENGTH);
        // If all factors are 1, scaling and the second test for finite values are skipped, as
        // EndRow has already tested the same numbers.
        bScale |= factor[k] != 1.0;
      }
      if (bScale) {
        rows.Scale(factor);
        for (size_t r = 0; r < rows.size(); ++r) {
          const double* v = rows.ValuesAt(r);
          for (int k = 0; k < (rows.HasPeaks() ? 4 : 1) * rows.Comp(); ++k)
            if (!std::isfinite(v[k]))
              throw DBFileError{"results.cases[" + std::to_string(nCase) + "]." + CPostResults::Name(q) + "[" +
                                std::to_string(r) + "]: not a finite number"};
        }
      }
      // Puts the rows in key order, also when nothing had to be scaled.
      rows.Finish();
    }
  }
  // The pushover cases' steps and curves, against the tables read whole.
  for (const StepValue& sv : m_stepValues) {
    const DBSaxNode value = m_tape.Node(sv.nToken);
    if (sv.nKind == 2)
      DBReadCaseHinges(value, sv.id.first, sv.id.second, post, nForce, nLength, sv.nCase, m_out.results.Hinges());
    else
      DBReadCaseSteps(value, sv.nKind == 1, sv.id.first, sv.id.second, post, nForce, nLength, sv.nCase,
                      m_out.results.Steps());
  }
  auto modes = rest.find("modes");
  if (modes != rest.end()) ReadModes(*modes, post, nForce, nLength, m_out.results);
  // Runs even if the file has no "modes", so a peigv record that counts modes is refused when none
  // are given.
  CheckModeCount(post, m_out.results);
  auto solver = rest.find("solver");
  if (solver != rest.end()) ReadSolver(*solver, m_out.results);
  auto stories = rest.find("stories");
  if (stories != rest.end()) DBReadStories(*stories, post, nForce, nLength, m_out.results.Stories());
  auto design = rest.find("design");
  if (design != rest.end()) DBReadDesign(*design, post, nForce, nLength, m_out.results.Design());
  auto checks = rest.find("checks");
  if (checks != rest.end()) DBReadChecks(*checks, m_out.results.Checks());
}

// The tables are this reader's, but the rows come from the results passed in, which in Absorb are
// those of the other reader. The case must be present in them, because the result of Find is used
// without a test.
std::string DBResultsReader::PendingFault(const Pending& p, const CPostResults& cases) const {
  const CDataBase& post = *m_out.pDB;
  const std::string where = "results.cases[" + std::to_string(p.nCase) + "]";
  if (p.nQuantity < 0) {
    const DB_CDataClass* pCase = post.GetClass(DBPostCaseClassID(p.id.first));
    if (!pCase->Exist(p.id.second))
      return where + ".key: names missing " + pCase->GetDataCode() + " " + std::to_string(p.id.second);
    return {};
  }
  const int q = p.nQuantity;
  const DB_CDataClass* pOwner = post.GetClass(DBPostRowOwner(q));
  const DBPostRows& rows = cases.Find(p.id.first, p.id.second)->rows[q];
  for (size_t r = 0; r < rows.size(); ++r)   // still in file order
    if (!pOwner->Exist(rows.KeyAt(r)))
      return where + "." + CPostResults::Name(q) + "[" + std::to_string(r) + "]: names missing " +
             DBPostRowNoun(q) + " " + std::to_string(rows.KeyAt(r));
  return {};
}

// All tests come first and the changes after them, so that a false return leaves both readers as
// they were.
bool DBResultsReader::Absorb(DBResultsReader& ahead) {
  // The other reader must have closed its array and finished each case it began. Captured values
  // rule it out, because their tokens are positions on its own tape and mean nothing on this one.
  if (!AtCaseEnd() || ahead.m_nDepth != 0 || ahead.m_nCase != ahead.m_order.size() || !ahead.m_stepValues.empty())
    return false;
  CPostResults& theirs = ahead.m_out.results;
  for (const auto& [id, nCase] : ahead.m_order)
    if (m_out.results.Find(id.first, id.second)) return false;
  // The checks this reader makes as a case or row ends, against the tables
  // it has read whole; the others wait for Finish here as well.
  std::vector<Pending> pending;
  for (const Pending& p : ahead.m_pending) {
    const int nTable = p.nQuantity < 0 ? DBPostCaseClassID(p.id.first) : DBPostRowOwner(p.nQuantity);
    // Positions are shifted by the cases already read here: after 40 cases, the other reader's
    // case 3 is case 43 of the file. A fault found in the branch below is not reported, since its
    // text would carry the unshifted number.
    if (!Complete(nTable)) pending.push_back({p.nCase + m_nCase, p.id, p.nQuantity});
    else if (!PendingFault(p, theirs).empty()) return false;
  }
  for (const auto& [id, nCase] : ahead.m_order) {
    m_out.results.Add(id.first, id.second) = std::move(theirs.Add(id.first, id.second));
    m_order.emplace_back(id, nCase + m_nCase);
  }
  m_pending.insert(m_pending.end(), pending.begin(), pending.end());
  for (int q = 0; q < DBPQ_COUNT; ++q) m_nRowsHint[q] = std::max(m_nRowsHint[q], ahead.m_nRowsHint[q]);
  // Raised only after the loops above have used the old count as their offset.
  m_nCase += ahead.m_nCase;
  m_bPlaceholder = true;
  return true;
}

void DBInstallResults(DB_CDataBase& db, DBFileResults&& r) {
  if (!IsModelDBOfDoc(db)) return;
  // The stored checks are handed to the checker before the results are moved out of r further
  // down, as they are part of them.
  CDBDoc* doc = db.GetDocument();
  CMDBCtrl* mdb = doc->GetMDBCtrl();
  // The checker shows the findings stored with these results, or none.
  if (CCheckerCtrl* pChecker = doc->GetChekCtrl()) DBInstallChecks(r.results.Checks(), *pChecker);
  if (!r.bPresent) {
    if (mdb->GetDBPost()) {
      // The controller is released before the post database is dropped.
      doc->SetOwnPostCtrl(nullptr);
      mdb->DropDBPost();
    }
    return;
  }
  // The old database goes first and a new one is filled from the file's. The controller is created
  // last, when tables and case results are both in place.
  mdb->DropDBPost();
  mdb->CreateDBPost()->MoveFrom(*r.pDB);
  *mdb->GetPostResults() = std::move(r.results);
  doc->SetOwnPostCtrl(std::make_unique<CPostCtrl>(doc));
}

// Calls itself for each element of a container that holds other containers. At depth 0,
// [[1,2],[3,4]] becomes an opening bracket, the lines [1,2] and [3,4] indented by two blanks, and
// a closing bracket on its own line.
void DBAppendJsonByRows(const nlohmann::json& v, std::string& out, int depth) {
  // An empty container also ends here, since none_of is true for an empty range, and is written on
  // one line.
  if (!v.is_structured() ||
      std::none_of(v.begin(), v.end(), [](const json& e) { return e.is_structured(); })) {
    out += v.dump();
    return;
  }
  const bool obj = v.is_object();
  out += obj ? '{' : '[';
  const char* sep = "\n";
  for (auto it = v.begin(); it != v.end(); ++it) {
    out += sep;
    sep = ",\n";
    out.append(2 * (depth + 1), ' ');
    if (obj) {
      // The key goes through dump so that it is quoted and escaped as JSON requires.
      out += json(it.key()).dump();
      out += ':';
    }
    DBAppendJsonByRows(*it, out, depth + 1);
  }
  out += '\n';
  out.append(2 * depth, ' ');
  out += obj ? '}' : ']';
}

// Appends nothing if the database is not its document's model database or if there is no post
// database, so the caller's text stays valid as it was.
void DBWriteResults(const DB_CDataBase& db, const CUnitCtrl* pUnit, std::string& out) {
  if (!IsModelDBOfDoc(db)) return;
  CMDBCtrl* mdb = db.GetDocument()->GetMDBCtrl();
  const CDataBase* post = mdb->GetDBPost();
  if (!post) return;
  int f = pUnit ? pUnit->GetForceUnit() : CUnitCtrl::STORED_FORCE;
  int l = pUnit ? pUnit->GetLengthUnit() : CUnitCtrl::STORED_LENGTH;
  out += ",\n \"results\": {";
  // The separator already contains the opening quote of the next name, which is why the names
  // below are written with a closing quote only.
  const char* sep = "\n  \"";
  for (const DB_CDataClass* c : post->GetClasses()) {
    if (c->GetCount() == 0) continue;
    out += sep;
    sep = ",\n  \"";
    out += c->GetDataCode();
    out += "\": ";
    c->WriteArray(out);
  }
  // A row's values in the file's units: n single values, or 4n when the
  // row has peaks.
  auto values = [&](int q, const DBPostRow& row, json& a) {
    const int n = CPostResults::Count(q);
    bool bPeaks = false;
    // Peaks are recognised from the values: a maximum differing from its minimum, or a time other
    // than 0. A row read as n single values has neither and goes out as n values again.
    for (int i = 0; i < n; ++i) bPeaks |= row.max[i] != row.min[i] || row.tmax[i] != 0 || row.tmin[i] != 0;
    for (int part = 0; part < (bPeaks ? 4 : 1); ++part)
      for (int i = 0; i < n; ++i) {
        // Parts 0 and 1 are maxima and minima and are converted; parts 2 and 3 are times and keep
        // a factor of 1. The order of parts is the one EndRow and EndReacSum expect.
        double fac = part < 2 ? CUnitCtrl::GetFactor(CPostResults::Units(q)[i], CUnitCtrl::STORED_FORCE,
                                                     CUnitCtrl::STORED_LENGTH, f, l)
                              : 1.0;
        const double* src[4] = {row.max, row.min, row.tmax, row.tmin};
        a.push_back(src[part][i] * fac);
      }
  };
  json cases = json::array();
  for (const auto& [id, pc] : mdb->GetPostResults()->GetCases()) {
    json c = {{"type", id.first}, {"key", id.second}};
    for (int q = 0; q < DBPQ_COUNT; ++q) {
      // A quantity without rows gets no field at all, and the reader leaves its rows empty in
      // turn.
      if (pc.rows[q].empty()) continue;
      json rows = json::array();
      DBPostRow row;
      for (size_t r = 0; r < pc.rows[q].size(); ++r) {
        pc.rows[q].RowAt(r, row);
        json a = json::array({pc.rows[q].KeyAt(r)});
        values(q, row, a);
        rows.push_back(std::move(a));
      }
      c[CPostResults::Name(q)] = std::move(rows);
    }
    if (pc.bReacSum) {
      json a = json::array();
      values(DBPQ_REAC, pc.reacSum, a);
      c[kReacSum] = std::move(a);
    }
    // Left out when empty, because CasesValue refuses an empty "stop".
    if (!pc.strStop.empty()) c[kStop] = pc.strStop;
    const CPostSteps& steps = mdb->GetPostResults()->Steps();
    // A null result means the case has none of these, and the field is then omitted. The same
    // holds for the curve and the hinges.
    if (json st = DBWriteCaseSteps(steps, id.first, id.second, f, l); !st.is_null()) c["steps"] = std::move(st);
    if (json cv = DBWriteCaseCurve(steps, id.first, id.second, f, l); !cv.is_null()) c["curve"] = std::move(cv);
    if (json h = DBWriteCaseHinges(mdb->GetPostResults()->Hinges(), id.first, id.second, f, l); !h.is_null())
      c["hinges"] = std::move(h);
    cases.push_back(std::move(c));
  }
  out += sep;
  out += "cases\": ";
  // Depth 1 matches the place of the array inside "results", so cases start with an indent of four
  // blanks.
  DBAppendJsonByRows(cases, out, 1);
  if (!mdb->GetPostResults()->GetModes().empty()) {
    out += sep;
    out += "modes\": ";
    DBAppendJsonByRows(WriteModes(*mdb->GetPostResults(), f, l), out, 1);
  }
  if (const CPostStories& st = mdb->GetPostResults()->Stories(); !st.empty()) {
    out += sep;
    out += "stories\": ";
    DBAppendJsonByRows(DBWriteStories(st, f, l), out, 1);
  }
  if (const CPostDesign& dg = mdb->GetPostResults()->Design(); !dg.empty()) {
    out += sep;
    out += "design\": ";
    DBAppendDesign(dg, f, l, out);
  }
  if (const DBCheckRecords& ck = mdb->GetPostResults()->Checks(); !ck.empty()) {
    out += sep;
    out += "checks\": ";
    DBAppendJsonByRows(DBWriteChecks(ck), out, 1);
  }
  // Without a name the entry is omitted, as ReadSolver would refuse it on the next read.
  if (const CPostResults& res = *mdb->GetPostResults(); !res.GetSolverName().empty()) {
    out += sep;
    out += "solver\": ";
    out += json{{"name", res.GetSolverName()}, {"version", res.GetSolverVersion()}}.dump();
  }
  out += "\n }";
}
