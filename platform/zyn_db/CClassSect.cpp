#include "CClassSect.h"

#include "DBUsedKeys.h"

std::vector<UINT> CClassSect::UsedKeys() const { return DBUsedKeys(m_pDB, DBUsedKind::Sect); }
