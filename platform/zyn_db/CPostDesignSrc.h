// CPostDesignSrc: the SRC-column and strong-column-weak-beam part of the
// results' "design" block (CPostDesign). Values in kN and m.
//
// Kind "src": a row per SRC column (member type 101, material "SRC"). An
// encased section (any section shape but "EBC" and "EPC") holds ten value
// and limit pairs: k, kmax; Rs, Rsmax; Rsy, Rsymax; Rsz, Rszmax; Vy, Vy_g;
// Vz, Vz_g (force); SCy, SCmin; SCz, SCmin; b/tf, its limit; h/tw, its
// limit; flag k is pair k. A filled tube ("EBC" box, "EPC" pipe) holds
// nine: F1, f; F3, fv; F4, fv (stress); Uc, its limit; the two
// slenderness ratios, each with the one limit; b/t, h/t with their
// limits; ARFc, its minimum; its flags: 0 F1, 1 F3, 2 F4, 3 Uc, 4 either
// slenderness ratio, 5 b/t, 6 h/t, 7 ARFc. A flag is 0 exactly when its
// check fails; SC and ARFc are minimums, failing below them.
//
// Kind "scwb": a row per checked joint node (the top node of the
// concrete column "memb"): for axes y then z the column strength, the beam
// strengths CW and CCW and the ratios CW and CCW, then the allowable
// ratio (eleven values, strengths in kNm); "flags" the two statuses (0 no
// beam on the axis, 1 OK, 2 NG), "comb" the two governing combinations.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "DBTypes.h"

class DB_CDataBase;

struct DBDesignSrcRow {
  static constexpr int kPairs = 10;
  static constexpr int kFilledPairs = 9;
  static constexpr int kFlags = 10;
  bool bFilled = false;
  double dCheck[2 * kPairs] = {};
  int nFlag[kFlags] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  UINT nComb[kPairs] = {};
  std::map<std::string, double> inputs;
  int Pairs() const { return bFilled ? kFilledPairs : kPairs; }
  bool Input(const char* pszName, double& d) const;
  bool operator==(const DBDesignSrcRow&) const = default;
};

struct DBDesignScwbRow {
  static constexpr int kValues = 11;
  UINT nMemb = 0;
  double dValue[kValues] = {};  // y: colm, CW, CCW, ratio CW, ratio CCW; z the same; eta
  int nStatus[2] = {};
  UINT nComb[2] = {};
  bool operator==(const DBDesignScwbRow&) const = default;
};

// The pairs of each form.
namespace DBSrcPair {
enum { K = 0, RS, RSY, RSZ, VY, VZ, SCY, SCZ, BTF, HTW };
enum { F1 = 0, F3, F4, UC, SJB1, SJB2, TUBE_B, TUBE_H, ARFC };
}

class CPostDesignSrc {
 public:
  static constexpr const char* kSrc = "src";
  static constexpr const char* kScwb = "scwb";
  // Whether a post member's section shape is a filled tube's.
  static bool IsFilledShape(const CString& shape) { return shape == "EBC" || shape == "EPC"; }
  // The unit code of check value k of a row of the form; of scwb value k;
  // of a named input (-1 for an unknown name).
  static int CheckUnit(bool bFilled, int k);
  static int ScwbUnit(int k) { return k == 10 || k % 5 >= 3 ? DBU_NONE : DBU_MOMENT; }
  static int InputUnit(const std::string& name);
  // Whether pair k is a minimum check (failing below its limit).
  static bool IsMinimum(bool bFilled, int k) {
    return bFilled ? k == DBSrcPair::ARFC : (k == DBSrcPair::SCY || k == DBSrcPair::SCZ);
  }
  // The flag of pair k.
  static int FlagOf(bool bFilled, int k) { return !bFilled ? k : k <= DBSrcPair::SJB1 ? k : k - 1; }

  const DBDesignSrcRow* Find(UINT nMemb) const {
    auto it = m_rows.find(nMemb);
    return it == m_rows.end() ? nullptr : &it->second;
  }
  const DBDesignScwbRow* FindScwb(UINT nNode) const {
    auto it = m_scwb.find(nNode);
    return it == m_scwb.end() ? nullptr : &it->second;
  }
  void Set(UINT nMemb, DBDesignSrcRow row) { m_rows[nMemb] = std::move(row); }
  void SetScwb(UINT nNode, DBDesignScwbRow row) { m_scwb[nNode] = std::move(row); }
  const std::map<UINT, DBDesignSrcRow>& Rows() const { return m_rows; }
  const std::map<UINT, DBDesignScwbRow>& Scwb() const { return m_scwb; }
  void Clear() {
    m_rows.clear();
    m_scwb.clear();
  }
  bool empty() const { return m_rows.empty() && m_scwb.empty(); }
  bool operator==(const CPostDesignSrc&) const = default;

 private:
  std::map<UINT, DBDesignSrcRow> m_rows;
  std::map<UINT, DBDesignScwbRow> m_scwb;  // by joint node
};

// Reads the block's array of kind name into out when the name is "src" or
// "scwb" (true), refusing the file (DBFileError naming the place) for a
// row of a missing member, a member that is not an SRC column ("src") or a
// concrete column ("scwb"), a joint that is not its column's top node, a
// member or joint given twice, a missing combination, a flag not 0 or 1, a
// status out of 0-2, a malformed array or a value that
// is not finite; false for any other name.
bool DBReadDesignSrc(const std::string& name, const nlohmann::json& v, const DB_CDataBase& post, int nForce,
                     int nLength, CPostDesignSrc& out);
// Adds the two kinds' arrays to the block (none when empty).
void DBWriteDesignSrc(const CPostDesignSrc& d, int nForce, int nLength, nlohmann::json& block);
