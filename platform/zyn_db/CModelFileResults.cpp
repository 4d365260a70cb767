#include "CModelFileResults.h"

#include <cmath>
#include <unordered_set>

#include "CDBDoc.h"
#include "CModelFile.h"
#include "CPostCtrl.h"
#include "zyn_post.h"

using json = nlohmann::json;

namespace {

bool IsPostCode(const DB_CDataBase& db, const std::string& code) {
  for (const DB_CDataClass* c : db.GetClasses())
    if (c->GetClassID() >= CClassPNode::m_nClassID && code == c->GetDataCode()) return true;
  return false;
}

// A case's sum of the reactions of all supports (DBPostCase::reacSum):
// values as a row has them, without a key.
constexpr const char* kReacSum = "reacSum";

bool IsQuantityName(const std::string& name) {
  for (int q = 0; q < DBPQ_COUNT; ++q)
    if (name == CPostResults::Name(q)) return true;
  return false;
}

UINT ReadUint(const json& v, const std::string& where) {
  if (!v.is_number_unsigned() || v.get<unsigned long long>() > 0xFFFFFFFFull)
    throw DBFileError{where + ": expected an unsigned integer"};
  return (UINT)v.get<unsigned long long>();
}

// Whether a row list read so far has a key. Rows usually come in key order:
// a key past the largest is new without a search; the first key out of
// order makes a set of the keys so far, used from then on.
class SeenKeys {
 public:
  // false when the key was given before.
  bool Insert(UINT nKey, const DBPostRows& rows) {
    if (!m_bSet && (rows.empty() || nKey > m_nLast)) {
      m_nLast = nKey;
      return true;
    }
    if (!m_bSet) {
      for (size_t i = 0; i < rows.size(); ++i) m_set.insert(rows.KeyAt(i));
      m_bSet = true;
    }
    return m_set.insert(nKey).second;
  }

 private:
  bool m_bSet = false;
  UINT m_nLast = 0;
  std::unordered_set<UINT> m_set;
};

// The values of a row from position nFirst on: n values (a single value)
// or 4n (maxima, minima, their times), in the file's units.
void ReadValues(const json& row, size_t nFirst, int n, const std::string& where, const double* factor,
                DBPostRow& r) {
  if (!row.is_array()) throw DBFileError{where + ": expected an array"};
  if (row.size() != nFirst + n && row.size() != nFirst + 4 * n)
    throw DBFileError{where + ": expected " + std::to_string(nFirst + n) + " or " + std::to_string(nFirst + 4 * n) +
                      " numbers"};
  for (size_t i = nFirst; i < row.size(); ++i)
    if (!row[i].is_number()) throw DBFileError{where + "[" + std::to_string(i) + "]: expected a number"};
  const bool bPeaks = row.size() == nFirst + 4 * n;
  for (int i = 0; i < n; ++i) {
    r.max[i] = row[nFirst + i].get<double>() * factor[i];
    r.min[i] = bPeaks ? row[nFirst + n + i].get<double>() * factor[i] : r.max[i];
    if (bPeaks) {
      r.tmax[i] = row[nFirst + 2 * n + i].get<double>();
      r.tmin[i] = row[nFirst + 3 * n + i].get<double>();
    }
    for (double d : {r.max[i], r.min[i], r.tmax[i], r.tmin[i]})
      if (!std::isfinite(d)) throw DBFileError{where + ": not a finite number"};
  }
}

// One row: [key, n values] (a single value) or [key, 4n values] (maxima,
// minima, their times).
void ReadRow(const json& row, int nQuantity, const std::string& where, const DB_CDataClass* pOwner,
             const char* noun, const double* factor, SeenKeys& seen, DBPostRows& rows) {
  const int n = CPostResults::Count(nQuantity);
  DBPostRow r;
  ReadValues(row, 1, n, where, factor, r);
  UINT nKey = ReadUint(row[0], where + "[0]");
  if (nKey == 0 && nQuantity != DBPQ_ELNK) throw DBFileError{where + "[0]: key 0 is not a key"};
  if (!pOwner->Exist(nKey)) throw DBFileError{where + ": names missing " + noun + " " + std::to_string(nKey)};
  if (!seen.Insert(nKey, rows)) throw DBFileError{where + ": key " + std::to_string(nKey) + " given twice"};
  rows.Append(nKey, r);
}

void ReadCases(const json& cases, const DB_CDataBase& db, int nForce, int nLength, CPostResults& out) {
  if (!cases.is_array()) throw DBFileError{"results.cases: expected an array"};
  for (size_t i = 0; i < cases.size(); ++i) {
    const json& c = cases[i];
    std::string where = "results.cases[" + std::to_string(i) + "]";
    if (!c.is_object()) throw DBFileError{where + ": expected an object"};
    for (auto it = c.begin(); it != c.end(); ++it)
      if (it.key() != "type" && it.key() != "key" && it.key() != kReacSum && !IsQuantityName(it.key()))
        throw DBFileError{where + "." + it.key() + ": unknown field"};
    if (!c.contains("type") || !c.contains("key")) throw DBFileError{where + ": needs a type and a key"};
    if (!c["type"].is_number_integer()) throw DBFileError{where + ".type: expected an integer"};
    int nType = c["type"].get<int>();
    UINT nKey = ReadUint(c["key"], where + ".key");
    int id = DBPostCaseClassID(nType);
    if (!id) throw DBFileError{where + ".type: no results for load type " + std::to_string(nType)};
    const DB_CDataClass* pCase = db.GetClass(id);
    if (!pCase->Exist(nKey))
      throw DBFileError{where + ".key: names missing " + pCase->GetDataCode() + " " + std::to_string(nKey)};
    if (out.Find(nType, nKey)) throw DBFileError{where + ": case given twice"};
    DBPostCase& pc = out.Add(nType, nKey);
    for (int q = 0; q < DBPQ_COUNT; ++q) {
      double factor[kDBPostMaxComp];
      for (int k = 0; k < CPostResults::Count(q); ++k)
        factor[k] = CUnitCtrl::GetFactor(CPostResults::Units(q)[k], nForce, nLength, CUnitCtrl::STORED_FORCE,
                                         CUnitCtrl::STORED_LENGTH);
      if (q == DBPQ_REAC && c.contains(kReacSum)) {
        ReadValues(c[kReacSum], 0, CPostResults::Count(q), where + "." + kReacSum, factor, pc.reacSum);
        pc.bReacSum = true;
      }
      auto rows = c.find(CPostResults::Name(q));
      if (rows == c.end()) continue;
      std::string at = where + "." + CPostResults::Name(q);
      if (!rows->is_array()) throw DBFileError{at + ": expected an array"};
      const DB_CDataClass* pOwner = db.GetClass(q == DBPQ_ELNK ? CClassPElnk::m_nClassID : CClassPNode::m_nClassID);
      const char* noun = q == DBPQ_ELNK ? "link" : "node";
      SeenKeys seen;
      for (size_t r = 0; r < rows->size(); ++r)
        ReadRow((*rows)[r], q, at + "[" + std::to_string(r) + "]", pOwner, noun, factor, seen, pc.rows[q]);
      pc.rows[q].Finish();
    }
  }
}

// n finite numbers into out.
void ReadNumbers(const json& v, int n, const std::string& where, double* out) {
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
  if (!v.is_object()) throw DBFileError{"results.solver: expected an object"};
  std::string parts[2];
  const char* names[2] = {"name", "version"};
  for (auto it = v.begin(); it != v.end(); ++it) {
    int i = it.key() == names[0] ? 0 : it.key() == names[1] ? 1 : -1;
    if (i < 0) throw DBFileError{"results.solver." + it.key() + ": unknown field"};
    if (!it->is_string()) throw DBFileError{"results.solver." + it.key() + ": expected a string"};
    parts[i] = it->get<std::string>();
  }
  if (parts[0].empty()) throw DBFileError{"results.solver.name: expected a string"};
  out.SetSolver(std::move(parts[0]), std::move(parts[1]));
}

// "modes": [{"mode": n, "freq": [4], "mpam": [12], "mdrf": [6], "shape": [[node, 6 values], ...]}]
void ReadModes(const json& modes, const DB_CDataBase& db, int nForce, int nLength, CPostResults& out) {
  if (!modes.is_array()) throw DBFileError{"results.modes: expected an array"};
  const int nCount = db.Get<CClassPEigv>()->GetNumEigv();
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
    if (out.FindMode(nMode)) throw DBFileError{where + ": mode " + std::to_string(nMode) + " given twice"};
    DBPostMode& pm = out.AddMode(nMode);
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
      ReadNumbers(row, 7, at, v);
      std::array<double, 6> shape;
      for (int k = 0; k < 6; ++k) shape[k] = v[1 + k] * (k < 3 ? toStored : 1.0);
      if (!pm.shape.emplace(nNode, shape).second)
        throw DBFileError{at + ": node " + std::to_string(nNode) + " given twice"};
    }
  }
}

json WriteModes(const CPostResults& res, int nForce, int nLength) {
  const double fromStored = CUnitCtrl::GetFactor(DBU_LENGTH, CUnitCtrl::STORED_FORCE, CUnitCtrl::STORED_LENGTH,
                                                 nForce, nLength);
  json modes = json::array();
  for (const auto& [n, pm] : res.GetModes()) {
    json m = {{"mode", n}};
    if (pm.bFreq) m["freq"] = std::vector<double>(std::begin(pm.freq), std::end(pm.freq));
    if (pm.bMpam) m["mpam"] = std::vector<double>(std::begin(pm.mpam), std::end(pm.mpam));
    if (pm.bMdrf) m["mdrf"] = std::vector<double>(std::begin(pm.mdrf), std::end(pm.mdrf));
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

bool IsModelDBOfDoc(const DB_CDataBase& db) {
  CDBDoc* doc = db.GetDocument();
  return doc && doc->GetMDBCtrl()->GetModelDB() == &db;
}

}  // namespace

void DBReadResults(const json& root, int nForce, int nLength, const CUnitCtrl* pUnit, DBFileResults& out) {
  auto r = root.find("results");
  if (r == root.end()) return;
  if (!r->is_object()) throw DBFileError{"results: expected an object"};
  out.bPresent = true;
  out.pDB = std::make_unique<CDataBase>(DB_CDataBase::DB_POST);
  // The post tables have the model arrays' form: the model reader reads
  // them, with every check it makes, from a file of their own.
  json tables = json::object();
  tables["format"] = "zyn-model";
  tables["units"] = {{"force", CUnitCtrl::GetForceName(nForce)}, {"length", CUnitCtrl::GetLengthName(nLength)}};
  for (auto it = r->begin(); it != r->end(); ++it) {
    if (it.key() == "cases" || it.key() == "modes" || it.key() == "solver") continue;
    if (!IsPostCode(*out.pDB, it.key())) throw DBFileError{"results." + it.key() + ": unknown entry"};
    tables[it.key()] = *it;
  }
  CString err;
  if (!CModelFile::Read(tables.dump(), *out.pDB, pUnit, err)) throw DBFileError{"results." + err.str()};
  if (r->contains("cases")) ReadCases(r->at("cases"), *out.pDB, nForce, nLength, out.results);
  if (r->contains("modes")) ReadModes(r->at("modes"), *out.pDB, nForce, nLength, out.results);
  if (r->contains("solver")) ReadSolver(r->at("solver"), out.results);
}

void DBInstallResults(DB_CDataBase& db, DBFileResults&& r) {
  if (!IsModelDBOfDoc(db)) return;
  CDBDoc* doc = db.GetDocument();
  CMDBCtrl* mdb = doc->GetMDBCtrl();
  if (!r.bPresent) {
    if (mdb->GetDBPost()) {
      doc->SetOwnPostCtrl(nullptr);
      mdb->DropDBPost();
    }
    return;
  }
  mdb->DropDBPost();
  mdb->CreateDBPost()->MoveFrom(*r.pDB);
  *mdb->GetPostResults() = std::move(r.results);
  doc->SetOwnPostCtrl(std::make_unique<CPostCtrl>(doc));
}

void DBWriteResults(const DB_CDataBase& db, const CUnitCtrl* pUnit, std::string& out) {
  if (!IsModelDBOfDoc(db)) return;
  CMDBCtrl* mdb = db.GetDocument()->GetMDBCtrl();
  const CDataBase* post = mdb->GetDBPost();
  if (!post) return;
  int f = pUnit ? pUnit->GetForceUnit() : CUnitCtrl::STORED_FORCE;
  int l = pUnit ? pUnit->GetLengthUnit() : CUnitCtrl::STORED_LENGTH;
  out += ",\n \"results\": {";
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
    for (int i = 0; i < n; ++i) bPeaks |= row.max[i] != row.min[i] || row.tmax[i] != 0 || row.tmin[i] != 0;
    for (int part = 0; part < (bPeaks ? 4 : 1); ++part)
      for (int i = 0; i < n; ++i) {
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
    cases.push_back(std::move(c));
  }
  out += sep;
  out += "cases\": ";
  out += cases.dump();
  if (!mdb->GetPostResults()->GetModes().empty()) {
    out += sep;
    out += "modes\": ";
    out += WriteModes(*mdb->GetPostResults(), f, l).dump();
  }
  if (const CPostResults& res = *mdb->GetPostResults(); !res.GetSolverName().empty()) {
    out += sep;
    out += "solver\": ";
    out += json{{"name", res.GetSolverName()}, {"version", res.GetSolverVersion()}}.dump();
  }
  out += "\n }";
}
