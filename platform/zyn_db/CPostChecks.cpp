#include "CPostChecks.h"

#include <nlohmann/json.hpp>

#include "CCheckerCtrl.h"
#include "DB_CDataClass.h"

using json = nlohmann::json;

void DBReadChecks(const json& v, DBCheckRecords& out) {
  out.clear();
  if (!v.is_array()) throw DBFileError{"results.checks: expected an array"};
  for (size_t i = 0; i < v.size(); ++i) {
    const json& row = v[i];
    const std::string place = "results.checks[" + std::to_string(i) + "]";
    if (!row.is_array() || row.size() < 5) throw DBFileError{place + ": expected [type, flag, code, scope, key, texts...]"};
    for (int k = 0; k < 5; ++k)
      if (!row[k].is_number_integer()) throw DBFileError{place + "[" + std::to_string(k) + "]: expected a whole number"};
    DBCheckRecord r;
    r.nType = row[0].get<int>();
    r.nFlag = row[1].get<int>();
    r.nCode = row[2].get<int>();
    r.nScope = row[3].get<int>();
    if (r.nType < 0 || r.nType > 88) throw DBFileError{place + "[0]: a check type is 0 to 88"};
    if (row[4].get<long long>() < 0 || row[4].get<long long>() > 0xFFFFFFFFll)
      throw DBFileError{place + "[4]: not a key"};
    r.nKey = (UINT)row[4].get<long long>();
    for (size_t k = 5; k < row.size(); ++k) {
      if (!row[k].is_string()) throw DBFileError{place + "[" + std::to_string(k) + "]: expected a text"};
      r.texts.push_back(row[k].get<std::string>());
    }
    out.push_back(std::move(r));
  }
}

json DBWriteChecks(const DBCheckRecords& records) {
  json a = json::array();
  for (const DBCheckRecord& r : records) {
    json row = json::array({r.nType, r.nFlag, r.nCode, r.nScope, r.nKey});
    for (const std::string& t : r.texts) row.push_back(t);
    a.push_back(std::move(row));
  }
  return a;
}

void DBInstallChecks(const DBCheckRecords& records, CCheckerCtrl& checker) {
  checker.ClearCheckingResults();
  for (const DBCheckRecord& r : records) {
    T_CHECKER_BN_D rec;
    rec.nFlag = r.nFlag;
    rec.nCode = r.nCode;
    rec.nScope = r.nScope;
    rec.nKey = r.nKey;
    for (const std::string& t : r.texts) rec.aTexts.Add(CString(t));
    checker.AddCheckingResult((char)r.nType, rec);
  }
}
