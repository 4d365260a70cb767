#include "CClassName.h"

UINT CClassName::GetKey(const char* text, int nType) const {
  std::string t = text ? text : "";
  return FindKey([&](const T_NAME_D& r) { return r.nType == nType && r.strName.str() == t; });
}
