#include "CMatlDB.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CUnitCtrl.h"

extern const unsigned char kZynMatlDBJson[];
extern const std::size_t kZynMatlDBJsonSize;

namespace {

struct Grade {
  std::string name;
  double values[4];  // E (N/m^2), nu, alpha (1/C), weight density (N/m^3)
};
struct Code {
  std::string code;
  char type;
  std::vector<Grade> grades;
};

// The library, parsed on first use. A malformed data file is a build
// fault, so it stops at once rather than answer with an empty library.
const std::vector<Code>& Library() {
  static const std::vector<Code> codes = [] {
    std::vector<Code> out;
    const auto doc = nlohmann::json::parse(reinterpret_cast<const char*>(kZynMatlDBJson),
                                           reinterpret_cast<const char*>(kZynMatlDBJson) + kZynMatlDBJsonSize);
    for (const auto& c : doc.at("codes")) {
      Code code{c.at("code").get<std::string>(), c.at("type").get<std::string>().at(0), {}};
      if (code.type != 'S' && code.type != 'C') throw std::runtime_error("MatlDB.json: bad type of " + code.code);
      for (const auto& g : c.at("grades"))
        code.grades.push_back(Grade{g.at("grade").get<std::string>(),
                                    {g.at("elast").get<double>(), g.at("poisson").get<double>(),
                                     g.at("thermal").get<double>(), g.at("density").get<double>()}});
      out.push_back(std::move(code));
    }
    return out;
  }();
  return codes;
}

const Code* FindCode(const char* lpszCode) {
  if (!lpszCode) return nullptr;
  for (const Code& c : Library())
    if (c.code == lpszCode) return &c;
  return nullptr;
}

}  // namespace

BOOL CMatlDB::GetDesignCodeList(const char* lpszType, CStringArray& codes) const {
  codes.RemoveAll();
  if (!lpszType || std::strlen(lpszType) != 1) return FALSE;
  for (const Code& c : Library())
    if (c.type == lpszType[0]) codes.Add(CString(c.code.c_str()));
  return codes.GetSize() > 0;
}

BOOL CMatlDB::GetMatlType(const char* lpszCode, CString& strType) const {
  const Code* c = FindCode(lpszCode);
  strType = c ? CString(std::string(1, c->type).c_str()) : CString();
  return c != nullptr;
}

BOOL CMatlDB::NameList(const char* lpszCode, char cType, CStringArray& names) const {
  names.RemoveAll();
  const Code* c = FindCode(lpszCode);
  if (!c || c->type != cType) return FALSE;
  for (const Grade& g : c->grades) names.Add(CString(g.name.c_str()));
  return TRUE;
}

BOOL CMatlDB::GetSteelNameList(const char* lpszCode, CStringArray& names) const { return NameList(lpszCode, 'S', names); }

BOOL CMatlDB::GetConcreteNameList(const char* lpszCode, CStringArray& names) const {
  return NameList(lpszCode, 'C', names);
}

BOOL CMatlDB::Values(const char* lpszCode, const char* lpszGrade, char cType, double values[4]) const {
  const Code* c = FindCode(lpszCode);
  if (!c || c->type != cType || !lpszGrade) return FALSE;
  for (const Grade& g : c->grades) {
    if (g.name != lpszGrade) continue;
    for (int i = 0; i < 4; ++i) {
      values[i] = g.values[i];
      // Divided by the size of one SI value in current units' terms, so a
      // conversion to kN and m is exact for the library's round figures.
      if (m_pUnit)
        values[i] /= CUnitCtrl::GetFactor(T_MATL_ANALYSIS::unit[i], m_pUnit->GetForceUnit(), m_pUnit->GetLengthUnit(),
                                          CUnitCtrl::FORCE_N, CUnitCtrl::LENGTH_M);
    }
    return TRUE;
  }
  return FALSE;
}

BOOL CMatlDB::GetSteelData(const char* lpszCode, const char* lpszGrade, T_MATL_STEEL& steel) const {
  double v[4];
  if (!Values(lpszCode, lpszGrade, 'S', v)) return FALSE;
  steel = T_MATL_STEEL{v[0], v[1], v[2], v[3]};
  return TRUE;
}

BOOL CMatlDB::GetConcreteData(const char* lpszCode, const char* lpszGrade, T_MATL_CONCRETE& concrete) const {
  double v[4];
  if (!Values(lpszCode, lpszGrade, 'C', v)) return FALSE;
  concrete = T_MATL_CONCRETE{v[0], v[1], v[2], v[3]};
  return TRUE;
}
