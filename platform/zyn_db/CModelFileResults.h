// The model file's "results" entry: the post tables and the stored case
// results (schema in README.md). The model-file loader reads it once the
// model part is good and installs it only when the whole file is.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "CPostResults.h"
#include "CUnitCtrl.h"
#include "DB_CDataBase.h"

struct DBFileResults {
  bool bPresent = false;
  std::unique_ptr<CDataBase> pDB;   // the post tables, in the document's units
  CPostResults results;             // kN and m
};

// Reads root["results"], when present, given the file's units; throws
// DBFileError naming the place ("results.cases[2].disp[0]: ...").
void DBReadResults(const nlohmann::json& root, int nForce, int nLength, const CUnitCtrl* pUnit,
                   DBFileResults& out);
// When db is its document's model database: the file's results replace the
// document's (none in the file: the post database and controller are
// dropped). Neither the analysis state nor the pre/post mode changes.
void DBInstallResults(DB_CDataBase& db, DBFileResults&& r);
// Appends ",\n \"results\": {...}" when db is its document's model database
// and the document holds results; values in the units of pUnit.
void DBWriteResults(const DB_CDataBase& db, const CUnitCtrl* pUnit, std::string& out);
