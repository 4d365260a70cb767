#include "CUnitCtrl.h"

#include <cmath>
#include <cstring>

namespace {

struct UnitDef {
  const char* name;
  double size;   // in N or m
};

const UnitDef kForce[CUnitCtrl::FORCE_COUNT] = {
    {"N", 1.0}, {"kN", 1000.0}, {"kgf", 9.80665}, {"tonf", 9806.65},
    {"lbf", 4.4482216152605}, {"kips", 4448.2216152605}};
const UnitDef kLength[CUnitCtrl::LENGTH_COUNT] = {
    {"m", 1.0}, {"cm", 0.01}, {"mm", 0.001}, {"in", 0.0254}, {"ft", 0.3048}};

struct CodeDef {
  int code;
  int fe;
  int le;
  const char* fixedText;   // for codes without force or length
  const char* timeSuffix;  // appended time part
  bool perLength = false;  // shown as a quantity per length ("kN*m/m"), though the lengths cancel
};

// The dimension of every unit code.
const CodeDef kCodes[] = {
    {DBU_LENGTH, 0, 1, nullptr, nullptr},
    {DBU_FORCE, 1, 0, nullptr, nullptr},
    {DBU_AREA, 0, 2, nullptr, nullptr},
    {DBU_VOLUME, 0, 3, nullptr, nullptr},
    {DBU_INERTIA, 0, 4, nullptr, nullptr},
    {DBU_STRESS, 1, -2, nullptr, nullptr},
    {DBU_WEIGHT_DENSITY, 1, -3, nullptr, nullptr},
    {DBU_TEMPERATURE, 0, 0, "[C]", nullptr},
    {DBU_ANGLE, 0, 0, "deg", nullptr},
    {DBU_WARPING, 0, 6, nullptr, nullptr},
    {DBU_ROTATION, 0, 0, "rad", nullptr},
    {DBU_MOMENT, 1, 1, nullptr, nullptr},
    {DBU_MOMENT_PER_LENGTH, 1, 0, nullptr, nullptr, true},
    {DBU_FORCE_PER_LENGTH, 1, -1, nullptr, nullptr},
    {DBU_ROT_SPRING, 1, 1, nullptr, "/rad"},
    {DBU_TIME, 0, 0, "sec", nullptr},
    {DBU_ACCEL, 0, 1, nullptr, "/sec^2"},
    {DBU_VELOCITY, 0, 1, nullptr, "/sec"},
    {DBU_MASS, 1, -1, nullptr, "*sec^2"},
    {DBU_ROT_MASS, 1, 1, nullptr, "*sec^2"},
    {DBU_VELOCITY2, 0, 0, "rad/sec", nullptr},
    {DBU_ACCEL2, 0, 0, "rad/sec^2", nullptr},
    {DBU_MASS_DENSITY, 1, -4, nullptr, "*sec^2"},
    {DBU_FLEXURAL_STIFFNESS, 1, 2, nullptr, nullptr},
};

const CodeDef* FindCode(int code) {
  for (const CodeDef& c : kCodes)
    if (c.code == code) return &c;
  return nullptr;
}

bool ValidForce(int f) { return f >= 0 && f < CUnitCtrl::FORCE_COUNT; }
bool ValidLength(int l) { return l >= 0 && l < CUnitCtrl::LENGTH_COUNT; }

}  // namespace

BOOL CUnitCtrl::SetUnit(int nForce, int nLength) {
  if (!ValidForce(nForce) || !ValidLength(nLength)) return FALSE;
  m_nPrevForce = m_nForce;
  m_nPrevLength = m_nLength;
  m_nForce = nForce;
  m_nLength = nLength;
  return TRUE;
}

BOOL CUnitCtrl::ResetUnit(int nForce, int nLength) {
  if (!ValidForce(nForce) || !ValidLength(nLength)) return FALSE;
  m_nPrevForce = m_nForce = nForce;
  m_nPrevLength = m_nLength = nLength;
  return TRUE;
}

BOOL CUnitCtrl::GetDimension(int nCode, int& nForceExp, int& nLengthExp) {
  nForceExp = nLengthExp = 0;
  if (nCode == DBU_NONE) return TRUE;
  const CodeDef* c = FindCode(nCode);
  if (!c) return FALSE;
  nForceExp = c->fe;
  nLengthExp = c->le;
  return TRUE;
}

double CUnitCtrl::GetFactor(int nCode, int f1, int l1, int f2, int l2) {
  int fe = 0, le = 0;
  if (!GetDimension(nCode, fe, le) || !ValidForce(f1) || !ValidForce(f2) || !ValidLength(l1) ||
      !ValidLength(l2))
    return 1.0;
  if (f1 == f2 && l1 == l2) return 1.0;
  return std::pow(kForce[f1].size / kForce[f2].size, fe) *
         std::pow(kLength[l1].size / kLength[l2].size, le);
}

double CUnitCtrl::GetFactorPrev(int nCode) const {
  return GetFactor(nCode, m_nPrevForce, m_nPrevLength, m_nForce, m_nLength);
}

double CUnitCtrl::GetConvertFactorCurrent(int nCode) const {
  return GetFactor(nCode, m_nForce, m_nLength, STORED_FORCE, STORED_LENGTH);
}

CString CUnitCtrl::GetUnitText(int nCode, int nForce, int nLength) {
  const CodeDef* c = FindCode(nCode);
  if (!c || !ValidForce(nForce) || !ValidLength(nLength)) return CString();
  if (c->fixedText) return CString(c->fixedText);
  std::string s;
  auto power = [](const char* name, int e) {
    std::string t = name;
    if (e > 1) {
      t += '^';
      t += std::to_string(e);
    }
    return t;
  };
  const char* F = kForce[nForce].name;
  const char* L = kLength[nLength].name;
  const int le = c->le + (c->perLength ? 1 : 0);
  if (c->fe > 0) s = power(F, c->fe);
  if (le > 0) {
    if (!s.empty()) s += '*';
    s += power(L, le);
  }
  if (le < 0) {
    s += s.empty() ? "1/" : "/";
    s += power(L, -le);
  }
  if (c->perLength) {
    s += '/';
    s += L;
  }
  if (c->timeSuffix) s += c->timeSuffix;
  return CString(s);
}

BOOL CUnitCtrl::GetUnitSystem(int nCode, CString& strText) const {
  strText = GetUnitText(nCode, m_nForce, m_nLength);
  return strText.IsEmpty() ? FALSE : TRUE;
}

const char* CUnitCtrl::GetForceName(int nForce) { return ValidForce(nForce) ? kForce[nForce].name : ""; }
const char* CUnitCtrl::GetLengthName(int nLength) { return ValidLength(nLength) ? kLength[nLength].name : ""; }

int CUnitCtrl::FindForceUnit(const char* name) {
  for (int i = 0; i < FORCE_COUNT; ++i)
    if (name && std::strcmp(kForce[i].name, name) == 0) return i;
  return -1;
}

int CUnitCtrl::FindLengthUnit(const char* name) {
  for (int i = 0; i < LENGTH_COUNT; ++i)
    if (name && std::strcmp(kLength[i].name, name) == 0) return i;
  return -1;
}
