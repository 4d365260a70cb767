#include "CClassMatl.h"

#include "DBUsedKeys.h"

std::vector<UINT> CClassMatl::UsedKeys() const { return DBUsedKeys(m_pDB, DBUsedKind::Matl); }
