// What deleting static load cases does to self-weight and temperatures.
#pragma once

#include <vector>

#include "DBTransaction.h"

// Refuses (FALSE, the reason in the transaction) when a deleted case holds
// nodal temperatures, naming them; else appends the deletion of the cases'
// self-weight records and system temperatures. Records in case 0 stay.
BOOL DBCascadeStldToTempLoads(DB_CDataBase& db, const std::vector<UINT>& deletedCases, CDBTxn& txn);
