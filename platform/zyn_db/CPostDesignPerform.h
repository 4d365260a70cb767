// CPostDesignPerform: the performance-based design part of the results'
// "design" block (CPostDesign), made from the pushover cases. Values in kN
// and m, as the rest of the block.
//
// Kind "perfSteps": per pushover case (load-type code 17) the output steps
// that stand for the frequent, moderate and rare earthquake levels (0: the
// case reached no step for that level).
// Kinds "perfCon" (concrete members: 101, 201, 204, 205, 206, 209, 210,
// 301 of material "C") and "perfStl" (steel: 101, 201, 204, 205, 206 of
// material "S"): a row per member, "blocks" the three earthquake levels,
// each [valid, case, then per item level, value 1, value 2, ratio] (items
// axial, moment, shear; steel also combined stress and stability).
// Kind "perfDrift": a row per column or wall panel (101, 209, any
// material), each block [valid, level, delta, height, drift].
// A row whose member's part asks performance levels also holds "targets":
// per earthquake level the level asked of each item (a drift row: of its
// drift), -1 for none; a row without them asks none.
#pragma once

#include <array>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "DBTypes.h"
#include "TDesignPerform.h"

class DB_CDataBase;

class CPostDesignPerform {
 public:
  enum Kind { CON = 0, STL, DRIFT, KIND_COUNT };
  static constexpr const char* kSteps = "perfSteps";
  static const char* Name(int nKind);
  // The member types and material a kind takes.
  static bool Takes(int nKind, int nMembType, const char* pszMatl);
  // The drift check's member types: columns (101) and wall panels (209).
  static bool TakesDrift(int nMembType) { return nMembType == 101 || nMembType == 209; }

  using Steps = std::array<int, 3>;  // frequent, moderate, rare

  const T_RPFC_D* FindCon(UINT nMemb) const { return Lookup(m_con, nMemb); }
  const T_RPFS_D* FindStl(UINT nMemb) const { return Lookup(m_stl, nMemb); }
  const T_RPFD_D* FindDrift(UINT nMemb) const { return Lookup(m_drift, nMemb); }
  const Steps* FindSteps(UINT nCase) const { return Lookup(m_steps, nCase); }
  void SetCon(UINT nMemb, const T_RPFC_D& r) { m_con[nMemb] = r; }
  void SetStl(UINT nMemb, const T_RPFS_D& r) { m_stl[nMemb] = r; }
  void SetDrift(UINT nMemb, const T_RPFD_D& r) { m_drift[nMemb] = r; }
  void SetSteps(UINT nCase, const Steps& s) { m_steps[nCase] = s; }
  const std::map<UINT, T_RPFC_D>& Con() const { return m_con; }
  const std::map<UINT, T_RPFS_D>& Stl() const { return m_stl; }
  const std::map<UINT, T_RPFD_D>& Drift() const { return m_drift; }
  const std::map<UINT, Steps>& LevelSteps() const { return m_steps; }
  void Clear() {
    m_con.clear();
    m_stl.clear();
    m_drift.clear();
    m_steps.clear();
  }
  bool empty() const { return m_con.empty() && m_stl.empty() && m_drift.empty() && m_steps.empty(); }
  bool operator==(const CPostDesignPerform&) const = default;

 private:
  template <class M>
  static const typename M::mapped_type* Lookup(const M& m, UINT k) {
    auto it = m.find(k);
    return it == m.end() ? nullptr : &it->second;
  }
  std::map<UINT, T_RPFC_D> m_con;
  std::map<UINT, T_RPFS_D> m_stl;
  std::map<UINT, T_RPFD_D> m_drift;
  std::map<UINT, Steps> m_steps;
};

// Reads the block's array of that name into out when it is a performance
// kind (true), refusing the file (DBFileError naming the place) for a row
// of a missing member or case, a member of a type or material the kind
// does not take, a member or case given twice, a valid flag not 0 or 1, a
// level outside 0-4, a target outside -1 to 4, a step past the case's
// steps, a malformed array or a value that is not finite; false for any
// other name.
bool DBReadDesignPerform(const std::string& name, const nlohmann::json& v, const DB_CDataBase& post, int nForce,
                         int nLength, CPostDesignPerform& out);
// Adds the performance kinds' arrays to the block (none when empty).
void DBWriteDesignPerform(const CPostDesignPerform& d, int nForce, int nLength, nlohmann::json& block);
