// The model checker's findings stored with the results ("checks" of the
// "results" entry): one row per record, [type, flag, code, scope, key,
// text, ...], in the order the checks tool wrote them. Loading a model
// hands them to the document's checker (CCheckerCtrl), one list per check
// type.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "DBTypes.h"

class CCheckerCtrl;

struct DBCheckRecord {
  int nType = 0;   // check type 0-88
  int nFlag = 0;   // non-zero: the item passes (a "-" row)
  int nCode = 0;
  int nScope = 0;  // 0 global, 1 story, 2 member, 3 module, 5 marker
  UINT nKey = 0;
  std::vector<std::string> texts;
  bool operator==(const DBCheckRecord&) const = default;
};
using DBCheckRecords = std::vector<DBCheckRecord>;

// Reads the "checks" value; throws DBFileError naming the row.
void DBReadChecks(const nlohmann::json& v, DBCheckRecords& out);
nlohmann::json DBWriteChecks(const DBCheckRecords& records);
// The checker's results become exactly these records.
void DBInstallChecks(const DBCheckRecords& records, CCheckerCtrl& checker);
