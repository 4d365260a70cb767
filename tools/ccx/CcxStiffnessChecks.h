// The story shear-stiffness check records ("psict" of the results) that
// `zyn-ccx results` writes once the story shears and drifts are stored:
// per earthquake static case (type "E") and its direction (the larger
// shear at the lowest story), a record of kind 1 for the basement story
// directly below ground (top level at or below 0) against the story above
// it, and records of kind 0, variant 0 (shear stiffness) and variant 2
// (drift per unit shear), for every story above ground (bottom level at or
// above 0) that has a story above it. The values the tables show are
// computed from them when read (CPostCtrl::GetTRST).
#pragma once

#include <nlohmann/json.hpp>

#include "CString.h"
#include "afxtypes.h"

class DB_CDataBase;

// The records of a model with its "stories" block in entry; throws
// std::runtime_error naming the case and story where a check story has no
// shear or drift row, or a case no shear at its lowest story.
nlohmann::json CcxStiffnessCheckRecords(const DB_CDataBase& db, const nlohmann::json& entry);

// Writes them as entry["psict"]; FALSE with the message on a refusal.
BOOL CcxAddStiffnessChecks(const DB_CDataBase& db, nlohmann::json& entry, CString& strError);
