#include "CClassLoadAssign.h"

std::span<const DBRef<T_SBLA_D>> CClassSbla::References() const {
  static const DBRef<T_SBLA_D> refs[] = {
      {"", [](UINT nKey, const T_SBLA_D&) { return nKey; }, CClassMemb::m_nClassID, "member", true},
      {"sltpKey", [](UINT, const T_SBLA_D& r) { return r.nSltpK; }, CClassSltp::m_nClassID, "slab-load type"},
  };
  return refs;
}

std::span<const DBRef<T_BWLD_D>> CClassBwld::References() const {
  static const DBRef<T_BWLD_D> refs[] = {
      {"", [](UINT nKey, const T_BWLD_D&) { return nKey; }, CClassMemb::m_nClassID, "member", true},
      {"bwtpKey", [](UINT, const T_BWLD_D& r) { return r.nBwtpK; }, CClassBwtp::m_nClassID, "beam-wall type"},
  };
  return refs;
}

std::span<const DBRef<T_BMLA_D>> CClassBmla::References() const {
  static const DBRef<T_BMLA_D> refs[] = {
      {"memb", [](UINT, const T_BMLA_D& r) { return r.nMembK; }, CClassMemb::m_nClassID, "member", true},
      {"bltpKey", [](UINT, const T_BMLA_D& r) { return r.nBltpK; }, CClassBltp::m_nClassID, "beam-load type"},
  };
  return refs;
}
