// Model files: JSON, one array per data type named by its lower-case data
// code, each element {"key": k, field: value, ...}; fields equal to the
// record's initial value may be left out. Top level also holds "format"
// ("zyn-model"), "version" (1) and "units" {"force", "length"}; results go
// under "results" (read later).
#pragma once

#include <string>

#include "CUnitCtrl.h"
#include "DB_CDataBase.h"

class CModelFile {
 public:
  // Reads text into db (converted into the units of pUnit, when given).
  // All-or-nothing: on error db is untouched and strError names the place.
  static BOOL Read(const std::string& text, DB_CDataBase& db, const CUnitCtrl* pUnit,
                   CString& strError);
  // Reads a file or a pipe as it comes; folders, devices and sockets are
  // refused unopened. Messages start with the path.
  static BOOL Load(const char* path, DB_CDataBase& db, const CUnitCtrl* pUnit, CString& strError);
  // Writes db (in the units of pUnit, default kN and m) as text.
  static std::string Write(const DB_CDataBase& db, const CUnitCtrl* pUnit, int nIndent = 1);
  // Writes to a new temporary file beside path and renames it over path (the
  // file a symbolic link names); refuses a model holding a value that is not
  // a finite number. On failure the old file is as it was.
  static BOOL Save(const char* path, const DB_CDataBase& db, const CUnitCtrl* pUnit,
                   CString& strError);
  // Converts db's values from the file's units (nForce, nLength) into
  // pUnit's; what is not a finite number once converted, or empty.
  static std::string ConvertUnits(DB_CDataBase& db, int nForce, int nLength, const CUnitCtrl* pUnit);

 private:
  template <class Input>
  static BOOL ReadInput(Input&& input, DB_CDataBase& db, const CUnitCtrl* pUnit, CString& strError);
};
