#include "CPostDesignPerform.h"
#include <nlohmann/json.hpp>
#include <type_traits>

#include "CClassPMemb.h"
#include "CClassPPolc.h"
#include "DBDesignFile.h"
#include "DB_CDataBase.h"
#include "DB_CDataClass.h"

using json = nlohmann::json;
using namespace DBDesignFile;

namespace {

constexpr const char* kNames[CPostDesignPerform::KIND_COUNT] = {"perfCon", "perfStl", "perfDrift"};

int ReadFlag(const json& v, int nMin, int nMax, const std::string& where) {
  if (!v.is_number_integer() || v.get<long long>() < nMin || v.get<long long>() > nMax)
    throw DBFileError{where + ": expected an integer from " + std::to_string(nMin) + " to " + std::to_string(nMax)};
  return v.get<int>();
}

// A capacity block: [valid, case, per item level, value 1, value 2, ratio].
template <class Base>
void ReadCapacity(const json& b, const DB_CDataClass* pPolc, int nForce, int nLength, const std::string& at,
                  Base& out) {
  const size_t n = 2 + 4 * (size_t)Base::kItems;
  if (!b.is_array() || b.size() != n) throw DBFileError{at + ": expected an array of " + std::to_string(n)};
  out.bValid = ReadFlag(b[0], 0, 1, at + "[0]");
  out.nCase = (int)ReadUint(b[1], at + "[1]", true);
  if (out.nCase && !(pPolc && pPolc->Exist((UINT)out.nCase)))
    throw DBFileError{at + "[1]: names missing pushover case " + std::to_string(out.nCase)};
  for (int i = 0; i < Base::kItems; ++i) {
    T_RPF_ITEM& it = out.Item(i);
    const size_t k = 2 + 4 * (size_t)i;
    const double f = FileToStored(Base::unit[i], nForce, nLength);
    it.nLevel = ReadFlag(b[k], 0, 4, at + "[" + std::to_string(k) + "]");
    it.dValue1 = ReadValue(b[k + 1], f, at + "[" + std::to_string(k + 1) + "]");
    it.dValue2 = ReadValue(b[k + 2], f, at + "[" + std::to_string(k + 2) + "]");
    it.dRatio = ReadValue(b[k + 3], 1.0, at + "[" + std::to_string(k + 3) + "]");
  }
}

template <class Base>
json WriteCapacity(const Base& b, int nForce, int nLength) {
  // The case as an unsigned number, as the reader takes a key.
  json a = {b.bValid, (UINT)b.nCase};
  for (int i = 0; i < Base::kItems; ++i) {
    const T_RPF_ITEM& it = b.Item(i);
    const double f = StoredToFile(Base::unit[i], nForce, nLength);
    a.push_back(it.nLevel);
    a.push_back(it.dValue1 * f);
    a.push_back(it.dValue2 * f);
    a.push_back(it.dRatio);
  }
  return a;
}

void ReadDrift(const json& b, int nForce, int nLength, const std::string& at, T_RPFD_BASE& out) {
  if (!b.is_array() || b.size() != 5) throw DBFileError{at + ": expected an array of 5"};
  const double f = FileToStored(DBU_LENGTH, nForce, nLength);
  out.bValid = ReadFlag(b[0], 0, 1, at + "[0]");
  out.nLevel = ReadFlag(b[1], 0, 4, at + "[1]");
  out.dDelta = ReadValue(b[2], f, at + "[2]");
  out.dHeight = ReadValue(b[3], f, at + "[3]");
  out.dDrift = ReadValue(b[4], 1.0, at + "[4]");
}

// The row's targets ("targets", optional: a row without them asks no
// level): per earthquake level, a capacity row one level per item, a drift
// row one level; -1 for none.
template <class Rec>
void ReadTargets(const json& r, const std::string& at, Rec& rec) {
  if (!r.contains("targets")) return;
  const json& t = ArrayOf(r, "targets", 3, at);
  for (int k = 0; k < 3; ++k) {
    const std::string where = at + ".targets[" + std::to_string(k) + "]";
    auto& block = rec.Block(k);
    if constexpr (requires { block.nTarget; }) {
      block.nTarget = ReadFlag(t[(size_t)k], -1, 4, where);
    } else {
      using Base = std::remove_reference_t<decltype(block)>;
      if (!t[(size_t)k].is_array() || t[(size_t)k].size() != (size_t)Base::kItems)
        throw DBFileError{where + ": expected an array of " + std::to_string(Base::kItems)};
      for (int i = 0; i < Base::kItems; ++i)
        block.Item(i).nTarget = ReadFlag(t[(size_t)k][(size_t)i], -1, 4, where + "[" + std::to_string(i) + "]");
    }
  }
}

// The targets of a row, or null when it asks none anywhere.
template <class Rec>
json WriteTargets(const Rec& rec) {
  json t = json::array();
  bool bAny = false;
  for (int k = 0; k < 3; ++k) {
    const auto& block = rec.Block(k);
    if constexpr (requires { block.nTarget; }) {
      t.push_back(block.nTarget);
      bAny = bAny || block.nTarget >= 0;
    } else {
      json items = json::array();
      for (int i = 0; i < std::remove_cvref_t<decltype(block)>::kItems; ++i) {
        items.push_back(block.Item(i).nTarget);
        bAny = bAny || block.Item(i).nTarget >= 0;
      }
      t.push_back(std::move(items));
    }
  }
  return bAny ? t : json();
}

void OnlyFields(const json& r, std::initializer_list<const char*> names, const std::string& at) {
  if (!r.is_object()) throw DBFileError{at + ": expected an object"};
  for (auto f = r.begin(); f != r.end(); ++f) {
    bool bKnown = false;
    for (const char* n : names) bKnown = bKnown || f.key() == n;
    if (!bKnown) throw DBFileError{at + "." + f.key() + ": unknown field"};
  }
}

void ReadSteps(const json& v, const DB_CDataBase& post, CPostDesignPerform& out) {
  const std::string where = std::string("results.design.") + CPostDesignPerform::kSteps;
  if (!v.is_array()) throw DBFileError{where + ": expected an array of rows"};
  const auto* pPolc = static_cast<const CClassPPolc*>(post.GetClass(CClassPPolc::m_nClassID));
  for (size_t i = 0; i < v.size(); ++i) {
    const json& r = v[i];
    const std::string at = where + "[" + std::to_string(i) + "]";
    OnlyFields(r, {"case", "steps"}, at);
    if (!r.contains("case")) throw DBFileError{at + ".case: expected a key (an unsigned integer above 0)"};
    const UINT nCase = ReadUint(r["case"], at + ".case", false);
    if (!(pPolc && pPolc->Exist(nCase))) throw DBFileError{at + ".case: names missing pushover case " + std::to_string(nCase)};
    if (out.FindSteps(nCase)) throw DBFileError{at + ".case: case " + std::to_string(nCase) + " given twice"};
    const json& s = ArrayOf(r, "steps", 3, at);
    CPostDesignPerform::Steps steps{};
    for (size_t k = 0; k < 3; ++k)
      steps[k] = ReadFlag(s[k], 0, pPolc->GetIncStep(nCase), at + ".steps[" + std::to_string(k) + "]");
    out.SetSteps(nCase, steps);
  }
}

}  // namespace

const char* CPostDesignPerform::Name(int nKind) { return kNames[nKind]; }

bool CPostDesignPerform::Takes(int nKind, int nMembType, const char* pszMatl) {
  const std::string m = pszMatl ? pszMatl : "";
  switch (nKind) {
    case CON:
      return m == "C" && (nMembType == 101 || nMembType == 201 || nMembType == 204 || nMembType == 205 ||
                          nMembType == 206 || nMembType == 209 || nMembType == 210 || nMembType == 301);
    case STL:
      return m == "S" && (nMembType == 101 || nMembType == 201 || nMembType == 204 || nMembType == 205 ||
                          nMembType == 206);
    case DRIFT: return TakesDrift(nMembType);
    default: return false;
  }
}

bool DBReadDesignPerform(const std::string& name, const json& v, const DB_CDataBase& post, int nForce, int nLength,
                         CPostDesignPerform& out) {
  if (name == CPostDesignPerform::kSteps) {
    ReadSteps(v, post, out);
    return true;
  }
  int nKind = 0;
  while (nKind < CPostDesignPerform::KIND_COUNT && name != CPostDesignPerform::Name(nKind)) ++nKind;
  if (nKind == CPostDesignPerform::KIND_COUNT) return false;
  const std::string where = "results.design." + name;
  if (!v.is_array()) throw DBFileError{where + ": expected an array of rows"};
  const auto* pMemb = static_cast<const CClassPMemb*>(post.GetClass(CClassPMemb::m_nClassID));
  const DB_CDataClass* pPolc = post.GetClass(CClassPPolc::m_nClassID);
  for (size_t i = 0; i < v.size(); ++i) {
    const json& r = v[i];
    const std::string at = where + "[" + std::to_string(i) + "]";
    OnlyFields(r, {"memb", "blocks", "targets"}, at);
    if (!r.contains("memb")) throw DBFileError{at + ".memb: expected a key (an unsigned integer above 0)"};
    const UINT nMemb = ReadUint(r["memb"], at + ".memb", false);
    const T_PMEMB_D* pm = pMemb ? pMemb->Find(nMemb) : nullptr;
    if (!pm) throw DBFileError{at + ".memb: names missing member " + std::to_string(nMemb)};
    if (!CPostDesignPerform::Takes(nKind, pm->nType, pm->strMatlType.GetString()))
      throw DBFileError{at + ".memb: member " + std::to_string(nMemb) + " (type " + std::to_string(pm->nType) +
                        ", material \"" + pm->strMatlType.GetString() + "\") is not what " + name + " rows take"};
    const bool bTwice = nKind == CPostDesignPerform::CON   ? out.FindCon(nMemb) != nullptr
                        : nKind == CPostDesignPerform::STL ? out.FindStl(nMemb) != nullptr
                                                           : out.FindDrift(nMemb) != nullptr;
    if (bTwice) throw DBFileError{at + ".memb: member " + std::to_string(nMemb) + " given twice"};
    const json& blocks = ArrayOf(r, "blocks", 3, at);
    auto blockAt = [&](int k) { return at + ".blocks[" + std::to_string(k) + "]"; };
    if (nKind == CPostDesignPerform::CON) {
      T_RPFC_D rec;
      for (int k = 0; k < 3; ++k) ReadCapacity(blocks[(size_t)k], pPolc, nForce, nLength, blockAt(k), rec.Block(k));
      ReadTargets(r, at, rec);
      out.SetCon(nMemb, rec);
    } else if (nKind == CPostDesignPerform::STL) {
      T_RPFS_D rec;
      for (int k = 0; k < 3; ++k) ReadCapacity(blocks[(size_t)k], pPolc, nForce, nLength, blockAt(k), rec.Block(k));
      ReadTargets(r, at, rec);
      out.SetStl(nMemb, rec);
    } else {
      T_RPFD_D rec;
      for (int k = 0; k < 3; ++k) ReadDrift(blocks[(size_t)k], nForce, nLength, blockAt(k), rec.Block(k));
      ReadTargets(r, at, rec);
      out.SetDrift(nMemb, rec);
    }
  }
  return true;
}

void DBWriteDesignPerform(const CPostDesignPerform& d, int nForce, int nLength, json& block) {
  if (!d.LevelSteps().empty()) {
    json rows = json::array();
    for (const auto& [nCase, s] : d.LevelSteps()) rows.push_back({{"case", nCase}, {"steps", {s[0], s[1], s[2]}}});
    block[CPostDesignPerform::kSteps] = std::move(rows);
  }
  auto put = [&](int nKind, const auto& rows, auto write) {
    if (rows.empty()) return;
    json out = json::array();
    for (const auto& [nMemb, rec] : rows) {
      json blocks = json::array();
      for (int k = 0; k < 3; ++k) blocks.push_back(write(rec.Block(k)));
      json row = {{"memb", nMemb}, {"blocks", std::move(blocks)}};
      if (json t = WriteTargets(rec); !t.is_null()) row["targets"] = std::move(t);
      out.push_back(std::move(row));
    }
    block[CPostDesignPerform::Name(nKind)] = std::move(out);
  };
  put(CPostDesignPerform::CON, d.Con(), [&](const T_RPFC_BASE& b) { return WriteCapacity(b, nForce, nLength); });
  put(CPostDesignPerform::STL, d.Stl(), [&](const T_RPFS_BASE& b) { return WriteCapacity(b, nForce, nLength); });
  const double f = StoredToFile(DBU_LENGTH, nForce, nLength);
  put(CPostDesignPerform::DRIFT, d.Drift(), [&](const T_RPFD_BASE& b) {
    return json{b.bValid, b.nLevel, b.dDelta * f, b.dHeight * f, b.dDrift};
  });
}
