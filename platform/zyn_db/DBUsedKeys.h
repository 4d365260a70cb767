// Keys of materials, sections and thicknesses that members use.
#pragma once

#include <vector>

#include "DBTypes.h"

enum class DBUsedKind { Matl, Sect, Thik };
std::vector<UINT> DBUsedKeys(const DB_CDataBase* pDB, DBUsedKind kind);
