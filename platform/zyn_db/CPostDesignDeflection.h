// CPostDesignDeflection: the deflection part of the results' "design"
// block (CPostDesign). Kind "beamServ": a row per concrete beam or
// sub-beam (201, 205; material "C"), kind "steelServ" a row per steel one
// (material "S"): nine stations (i, 1/8 ... 7/8, j), each with its
// governing serviceability combination ("comb") and three values in
// "checks": the relative deflection, the absolute deflection and the
// allowable deflection (downward negative; a steel row holds one
// combination and one allowable deflection at every station). Kind
// "slab": a row per slab (301) with its combination, its mid-panel
// deflection (downward positive) and allowable deflection, and the clear
// spans lx <= ly it was computed on. Values in kN and m; each row may name
// its inputs.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "DBTypes.h"

class DB_CDataBase;

struct DBDeflectionRow {
  std::vector<UINT> comb;       // one per station
  std::vector<double> values;   // per station, in the kind's order
  std::map<std::string, double> inputs;
  bool Input(const char* pszName, double& d) const;
  bool operator==(const DBDeflectionRow&) const = default;
};

class CPostDesignDeflection {
 public:
  enum Kind { BEAM = 0, STEEL, SLAB, KIND_COUNT };
  static constexpr int kStations = 9;
  static const char* Name(int nKind);
  static int Stations(int nKind) { return nKind == SLAB ? 1 : kStations; }
  static int ValuesPerStation(int nKind) { return nKind == SLAB ? 2 : 3; }
  // The member types and material a kind takes.
  static bool Takes(int nKind, int nMembType, const char* pszMatl);
  // The unit code of a named input (-1 for an unknown name).
  static int InputUnit(const std::string& name);

  const DBDeflectionRow* Find(int nKind, UINT nMemb) const {
    if (nKind < 0 || nKind >= KIND_COUNT) return nullptr;
    auto it = m_rows[nKind].find(nMemb);
    return it == m_rows[nKind].end() ? nullptr : &it->second;
  }
  void Set(int nKind, UINT nMemb, DBDeflectionRow row) { m_rows[nKind][nMemb] = std::move(row); }
  const std::map<UINT, DBDeflectionRow>& Rows(int nKind) const { return m_rows[nKind]; }
  void Clear() {
    for (auto& r : m_rows) r.clear();
  }
  bool empty() const {
    for (const auto& r : m_rows)
      if (!r.empty()) return false;
    return true;
  }
  bool operator==(const CPostDesignDeflection&) const = default;

 private:
  std::map<UINT, DBDeflectionRow> m_rows[KIND_COUNT];
};

// Reads the block's array of that name into out when it is a deflection
// kind (true), refusing the file (DBFileError naming the place) for a row
// of a missing member, a member of another type or material, a member
// given twice, a missing combination, a malformed array or a value that is
// not finite; false for any other name.
bool DBReadDesignDeflection(const std::string& name, const nlohmann::json& v, const DB_CDataBase& post, int nForce,
                            int nLength, CPostDesignDeflection& out);
// Adds the deflection kinds' arrays to the block (none when empty).
void DBWriteDesignDeflection(const CPostDesignDeflection& d, int nForce, int nLength, nlohmann::json& block);
