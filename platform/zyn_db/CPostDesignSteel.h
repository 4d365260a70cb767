// CPostDesignSteel: the steel part of the results' "design" block
// (CPostDesign). Kind "steel": a row per steel beam, column or brace with
// the check block's pairs in its order (F1/f, F2/f, F3/fv, F4/fv, shear
// length/a, two slenderness pairs, b/tf, h0/tw, Uc/limit, the two load
// values), the ten verdict flags (flag k the table's check k of the
// member's kind: a beam's F1, F2, F3, F4, slenderness, b/tf, h0/tw,
// haunch; a column's F1, F2, F3, Uc, slenderness, b/tf, h0/tw; a brace's
// F1, F2, F3, slenderness, b/tf, h0/tw, compression load, axial load;
// 1 passes), the governing combination of each pair and the named
// inputs. Kind "steelJoint": a row per steel column whose top node is a
// checked joint, the node, fourteen values and fourteen flags (0: the
// value failed). Values in kN and m.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "DBTypes.h"
#include "TDesignSteel.h"

class DB_CDataBase;

struct DBDesignSteelRow {
  static constexpr int kPairs = 11;
  static constexpr int kValues = 2 * kPairs;
  static constexpr int kFlags = 10;
  double dCheck[kValues] = {};
  int nFlag[kFlags] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  UINT nComb[kPairs] = {};
  std::map<std::string, double> inputs;
  bool Input(const char* pszName, double& d) const;
  // The check block the row fills (values in the stored units).
  void ToBlock(T_RSTL_ELSE& e) const;
  bool operator==(const DBDesignSteelRow&) const = default;
};

struct DBDesignJointRow {
  static constexpr int kValues = T_RSND_D::kValues;
  UINT nMemb = 0;
  double dValue[kValues] = {};
  int nFlag[kValues] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  bool operator==(const DBDesignJointRow&) const = default;
};

// The pairs of the steel row, in block order.
namespace DBSteelPair {
enum { STRENGTH = 0, STABILITY, SHEAR_CENTRE, SHEAR_JUNCTION, HAUNCH, SLENDER1, SLENDER2, WIDTH_THICK, HEIGHT_THICK,
       AXIAL_RATIO, LOADS };
}

class CPostDesignSteel {
 public:
  static constexpr const char* kSteel = "steel";
  static constexpr const char* kJoint = "steelJoint";
  // Whether a steel row takes the member type.
  static bool TakesType(int nMembType);
  // The unit code of check value k of a steel row, of joint value k, and
  // of a steel row's named input (-1 for an unknown name).
  static int CheckUnit(int k);
  static int JointUnit(int k);
  static int InputUnit(const std::string& name);

  const DBDesignSteelRow* Find(UINT nMemb) const {
    auto it = m_rows.find(nMemb);
    return it == m_rows.end() ? nullptr : &it->second;
  }
  const DBDesignJointRow* FindJoint(UINT nNode) const {
    auto it = m_joints.find(nNode);
    return it == m_joints.end() ? nullptr : &it->second;
  }
  void Set(UINT nMemb, DBDesignSteelRow row) { m_rows[nMemb] = std::move(row); }
  void SetJoint(UINT nNode, DBDesignJointRow row) { m_joints[nNode] = std::move(row); }
  const std::map<UINT, DBDesignSteelRow>& Rows() const { return m_rows; }
  const std::map<UINT, DBDesignJointRow>& Joints() const { return m_joints; }
  void Clear() {
    m_rows.clear();
    m_joints.clear();
  }
  bool empty() const { return m_rows.empty() && m_joints.empty(); }
  bool operator==(const CPostDesignSteel&) const = default;

 private:
  std::map<UINT, DBDesignSteelRow> m_rows;
  std::map<UINT, DBDesignJointRow> m_joints;  // by joint node
};

// Reads the block's array of kind name into out when the name is a steel
// kind (true), refusing the file (DBFileError naming the place) for a row
// of a missing member, a member that is not steel or not of a steel
// kind's type, a joint that is not its column's top node, a member or
// joint given twice, a missing combination, a malformed array or a value
// that is not finite; false for any other name.
bool DBReadDesignSteel(const std::string& name, const nlohmann::json& v, const DB_CDataBase& post, int nForce,
                       int nLength, CPostDesignSteel& out);
// Adds the steel kinds' arrays to the block (none when empty).
void DBWriteDesignSteel(const CPostDesignSteel& d, int nForce, int nLength, nlohmann::json& block);
