#include "CModelFileResults.h"

#include <cmath>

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

// One row: [key, n values] (a single value) or [key, 4n values] (maxima,
// minima, their times).
void ReadRow(const json& row, int nQuantity, const std::string& where, const DB_CDataClass* pOwner,
             const char* noun, const double* factor, std::map<UINT, DBPostRow>& rows) {
  const int n = CPostResults::Count(nQuantity);
  if (!row.is_array()) throw DBFileError{where + ": expected an array"};
  if (row.size() != (size_t)(1 + n) && row.size() != (size_t)(1 + 4 * n))
    throw DBFileError{where + ": expected " + std::to_string(1 + n) + " or " + std::to_string(1 + 4 * n) +
                      " numbers"};
  UINT nKey = ReadUint(row[0], where + "[0]");
  if (nKey == 0 && nQuantity != DBPQ_ELNK) throw DBFileError{where + "[0]: key 0 is not a key"};
  if (!pOwner->Exist(nKey)) throw DBFileError{where + ": names missing " + noun + " " + std::to_string(nKey)};
  DBPostRow r;
  for (size_t i = 1; i < row.size(); ++i)
    if (!row[i].is_number()) throw DBFileError{where + "[" + std::to_string(i) + "]: expected a number"};
  bool bPeaks = row.size() == (size_t)(1 + 4 * n);
  for (int i = 0; i < n; ++i) {
    r.max[i] = row[1 + i].get<double>() * factor[i];
    r.min[i] = bPeaks ? row[1 + n + i].get<double>() * factor[i] : r.max[i];
    if (bPeaks) {
      r.tmax[i] = row[1 + 2 * n + i].get<double>();
      r.tmin[i] = row[1 + 3 * n + i].get<double>();
    }
    for (double d : {r.max[i], r.min[i], r.tmax[i], r.tmin[i]})
      if (!std::isfinite(d)) throw DBFileError{where + ": not a finite number"};
  }
  if (!rows.emplace(nKey, r).second) throw DBFileError{where + ": key " + std::to_string(nKey) + " given twice"};
}

void ReadCases(const json& cases, const DB_CDataBase& db, int nForce, int nLength, CPostResults& out) {
  if (!cases.is_array()) throw DBFileError{"results.cases: expected an array"};
  for (size_t i = 0; i < cases.size(); ++i) {
    const json& c = cases[i];
    std::string where = "results.cases[" + std::to_string(i) + "]";
    if (!c.is_object()) throw DBFileError{where + ": expected an object"};
    for (auto it = c.begin(); it != c.end(); ++it)
      if (it.key() != "type" && it.key() != "key" && !IsQuantityName(it.key()))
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
      auto rows = c.find(CPostResults::Name(q));
      if (rows == c.end()) continue;
      std::string at = where + "." + CPostResults::Name(q);
      if (!rows->is_array()) throw DBFileError{at + ": expected an array"};
      double factor[kDBPostMaxComp];
      for (int k = 0; k < CPostResults::Count(q); ++k)
        factor[k] = CUnitCtrl::GetFactor(CPostResults::Units(q)[k], nForce, nLength, CUnitCtrl::STORED_FORCE,
                                         CUnitCtrl::STORED_LENGTH);
      const DB_CDataClass* pOwner = db.GetClass(q == DBPQ_ELNK ? CClassPElnk::m_nClassID : CClassPNode::m_nClassID);
      const char* noun = q == DBPQ_ELNK ? "link" : "node";
      for (size_t r = 0; r < rows->size(); ++r)
        ReadRow((*rows)[r], q, at + "[" + std::to_string(r) + "]", pOwner, noun, factor, pc.rows[q]);
    }
  }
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
    if (it.key() == "cases") continue;
    if (!IsPostCode(*out.pDB, it.key())) throw DBFileError{"results." + it.key() + ": unknown entry"};
    tables[it.key()] = *it;
  }
  CString err;
  if (!CModelFile::Read(tables.dump(), *out.pDB, pUnit, err)) throw DBFileError{"results." + err.str()};
  if (r->contains("cases")) ReadCases(r->at("cases"), *out.pDB, nForce, nLength, out.results);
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
  json cases = json::array();
  for (const auto& [id, pc] : mdb->GetPostResults()->GetCases()) {
    json c = {{"type", id.first}, {"key", id.second}};
    for (int q = 0; q < DBPQ_COUNT; ++q) {
      if (pc.rows[q].empty()) continue;
      const int n = CPostResults::Count(q);
      json rows = json::array();
      for (const auto& [key, row] : pc.rows[q]) {
        json a = json::array({key});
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
        rows.push_back(std::move(a));
      }
      c[CPostResults::Name(q)] = std::move(rows);
    }
    cases.push_back(std::move(c));
  }
  out += sep;
  out += "cases\": ";
  out += cases.dump();
  out += "\n }";
}
