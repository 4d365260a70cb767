// What the readers and writers of the results' "design" block share: the
// unit factors between the file's and the stored units, and the refusals
// of a malformed key or array (DBFileError naming the place).
#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "DBTypes.h"

class DB_CDataClass;

namespace DBDesignFile {
double FileToStored(int nUnit, int nForce, int nLength);
double StoredToFile(int nUnit, int nForce, int nLength);
// An unsigned 32-bit integer; above 0 unless bZero.
UINT ReadUint(const nlohmann::json& v, const std::string& where, bool bZero);
// The row's array of that name and length.
const nlohmann::json& ArrayOf(const nlohmann::json& row, const char* pszName, size_t n, const std::string& where);
// A finite number times factor.
double ReadValue(const nlohmann::json& v, double factor, const std::string& where);
// The row's n governing combinations ("comb"): keys of existing
// combinations, or 0.
void ReadCombs(const nlohmann::json& comb, size_t n, const DB_CDataClass* pComb, const std::string& at, UINT* pOut);
// The row's named inputs ("inputs", optional), each in the stored units of
// its unit code (unitOf gives -1 for an unknown name).
void ReadInputs(const nlohmann::json& row, const std::string& at, int (*unitOf)(const std::string&), int nForce,
                int nLength, std::map<std::string, double>& out);
// Writes the named inputs into the row's "inputs" in the file's units;
// nothing when there are none.
void WriteInputs(nlohmann::json& row, const std::map<std::string, double>& inputs,
                 int (*unitOf)(const std::string&), int nForce, int nLength);
}  // namespace DBDesignFile
