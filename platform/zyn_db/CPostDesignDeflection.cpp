#include "CPostDesignDeflection.h"
#include <nlohmann/json.hpp>

#include "CClassPLcom.h"
#include "CClassPMemb.h"
#include "DBDesignFile.h"
#include "DB_CDataBase.h"
#include "DB_CDataClass.h"

using json = nlohmann::json;
using namespace DBDesignFile;

namespace {

constexpr const char* kNames[CPostDesignDeflection::KIND_COUNT] = {"beamServ", "steelServ", "slab"};

struct InputInfo {
  const char* pszName;
  int nUnit;
};
// A beam's length, clear span, modulus, moment of inertia and distributed
// load of the governing combination; a slab's clear spans, thickness,
// modulus, load, coefficient and Poisson's ratio.
constexpr InputInfo kInputs[] = {
    {"L", DBU_LENGTH},  {"L0", DBU_LENGTH}, {"E", DBU_STRESS}, {"I", DBU_INERTIA}, {"w", DBU_FORCE_PER_LENGTH},
    {"lx", DBU_LENGTH}, {"ly", DBU_LENGTH}, {"t", DBU_LENGTH}, {"q", DBU_STRESS},  {"alpha", DBU_NONE},
    {"nu", DBU_NONE},
};

}  // namespace

bool DBDeflectionRow::Input(const char* pszName, double& d) const {
  auto it = inputs.find(pszName);
  if (it == inputs.end()) return false;
  d = it->second;
  return true;
}

const char* CPostDesignDeflection::Name(int nKind) { return kNames[nKind]; }

bool CPostDesignDeflection::Takes(int nKind, int nMembType, const char* pszMatl) {
  const std::string m = pszMatl ? pszMatl : "";
  if (nKind == SLAB) return nMembType == 301;
  if (nMembType != 201 && nMembType != 205) return false;
  return nKind == BEAM ? m == "C" : nKind == STEEL && m == "S";
}

int CPostDesignDeflection::InputUnit(const std::string& name) {
  for (const InputInfo& i : kInputs)
    if (name == i.pszName) return i.nUnit;
  return -1;
}

bool DBReadDesignDeflection(const std::string& name, const json& v, const DB_CDataBase& post, int nForce,
                            int nLength, CPostDesignDeflection& out) {
  int nKind = 0;
  while (nKind < CPostDesignDeflection::KIND_COUNT && name != CPostDesignDeflection::Name(nKind)) ++nKind;
  if (nKind == CPostDesignDeflection::KIND_COUNT) return false;
  const std::string where = "results.design." + name;
  if (!v.is_array()) throw DBFileError{where + ": expected an array of rows"};
  const auto* pMemb = static_cast<const CClassPMemb*>(post.GetClass(CClassPMemb::m_nClassID));
  const DB_CDataClass* pComb = post.GetClass(CClassPLcom::m_nClassID);
  const size_t nStations = (size_t)CPostDesignDeflection::Stations(nKind);
  const size_t nValues = nStations * (size_t)CPostDesignDeflection::ValuesPerStation(nKind);
  const double factor = FileToStored(DBU_LENGTH, nForce, nLength);
  for (size_t i = 0; i < v.size(); ++i) {
    const json& r = v[i];
    const std::string at = where + "[" + std::to_string(i) + "]";
    if (!r.is_object()) throw DBFileError{at + ": expected an object"};
    for (auto f = r.begin(); f != r.end(); ++f)
      if (f.key() != "memb" && f.key() != "checks" && f.key() != "comb" && f.key() != "inputs")
        throw DBFileError{at + "." + f.key() + ": unknown field"};
    if (!r.contains("memb")) throw DBFileError{at + ".memb: expected a key (an unsigned integer above 0)"};
    const UINT nMemb = ReadUint(r["memb"], at + ".memb", false);
    const T_PMEMB_D* pm = pMemb ? pMemb->Find(nMemb) : nullptr;
    if (!pm) throw DBFileError{at + ".memb: names missing member " + std::to_string(nMemb)};
    if (!CPostDesignDeflection::Takes(nKind, pm->nType, pm->strMatlType.GetString()))
      throw DBFileError{at + ".memb: member " + std::to_string(nMemb) + " (type " + std::to_string(pm->nType) +
                        ", material \"" + pm->strMatlType.GetString() + "\") is not what " + name + " rows take"};
    if (out.Find(nKind, nMemb)) throw DBFileError{at + ".memb: member " + std::to_string(nMemb) + " given twice"};
    DBDeflectionRow row;
    const json& checks = ArrayOf(r, "checks", nValues, at);
    const json& comb = ArrayOf(r, "comb", nStations, at);
    row.values.resize(nValues);
    row.comb.resize(nStations);
    for (size_t k = 0; k < nValues; ++k)
      row.values[k] = ReadValue(checks[k], factor, at + ".checks[" + std::to_string(k) + "]");
    ReadCombs(comb, nStations, pComb, at, row.comb.data());
    ReadInputs(r, at, &CPostDesignDeflection::InputUnit, nForce, nLength, row.inputs);
    out.Set(nKind, nMemb, std::move(row));
  }
  return true;
}

void DBWriteDesignDeflection(const CPostDesignDeflection& d, int nForce, int nLength, json& block) {
  const double factor = StoredToFile(DBU_LENGTH, nForce, nLength);
  for (int nKind = 0; nKind < CPostDesignDeflection::KIND_COUNT; ++nKind) {
    if (d.Rows(nKind).empty()) continue;
    json rows = json::array();
    for (const auto& [nMemb, row] : d.Rows(nKind)) {
      json checks = json::array(), comb = json::array();
      for (double x : row.values) checks.push_back(x * factor);
      for (UINT c : row.comb) comb.push_back(c);
      json r = {{"memb", nMemb}, {"checks", std::move(checks)}, {"comb", std::move(comb)}};
      WriteInputs(r, row.inputs, &CPostDesignDeflection::InputUnit, nForce, nLength);
      rows.push_back(std::move(r));
    }
    block[CPostDesignDeflection::Name(nKind)] = std::move(rows);
  }
}
