// The results tool's torsion step: from the solver's node displacements of
// every static case, per story and direction (X, Y) the sizes the
// torsional and weight irregularity checks read (the "torsion" rows of the
// "stories" block, platform/zyn_db/CPostRegularity.h):
//   largest and smallest drift of the story's column and wall lines (top
//   node less bottom node), largest and smallest displacement of the nodes
//   at its top level, the drift at the story's centre of mass (each level's
//   nodes fitted by a rigid in-plane motion, evaluated there) and the
//   largest drift of the lines at the floor's two ends across the
//   direction. Formulas: tools/ccx/README.md ("Story regularity").
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <vector>

#include "CString.h"
#include "CcxDrifts.h"
#include "afxtypes.h"

class DB_CDataBase;

struct CcxTorsionInput {
  using NodeDisp = std::map<unsigned, std::array<double, 2>>;   // node number -> X, Y (m)
  CcxDriftInput drift;   // stories, lines, levels, plan positions, static displacements
  std::map<unsigned, std::array<double, 2>> centre;   // story -> its centre of mass (m)
  // A response-spectrum case: each mode's peak displacements (its shape
  // times its peak modal coordinate) at the line nodes, the modes' CQC
  // correlations, and the case's stored displacement magnitudes, against
  // which the combination is checked.
  struct Spectrum {
    std::vector<NodeDisp> modes;
    std::vector<std::vector<double>> rho;
    NodeDisp disp;
  };
  std::map<unsigned, Spectrum> spectra;   // by spectrum case key
};

// Per case key, the rows [story, X: 6 sizes, Y: 6 sizes] (order of
// DBTorsionField) of every story that has a line standing on its bottom
// level and reaching its top. Throws std::runtime_error naming the place
// ("cases[3].story 4: ...") when a line node has no plan position or
// displacement, a story with lines has no centre of mass, a value is not
// finite, or the largest line drift is not the drift step's second form.
std::map<unsigned, nlohmann::json> CcxTorsionRows(const CcxTorsionInput& in);
// The same for the spectrum cases: each size the CQC of the modes' own
// values of it (a line's drift, a node's displacement, the drift at the
// centre of mass). Refused besides: a node's combined displacement that
// differs from the stored one by more than 0.5 % of the larger.
std::map<unsigned, nlohmann::json> CcxSpectrumTorsionRows(const CcxTorsionInput& in);

// The input of a model and its results entry, whose "stories" block already
// holds the "info" rows (the centres of mass). A spectrum case's peak modal
// coordinates are those of CcxModalResponse.h: Y = G Sa(T) / w^2, the
// participation factor G of the case's direction (RSX key 1 along X, RSY
// key 2 along Y) summed from the stories' mode rows (story mass times its
// mass-weighted mean shape).
CcxTorsionInput CcxTorsionInputOf(const DB_CDataBase& db, const nlohmann::json& entry);

// The step of `zyn-ccx results`: the rows into the entry; FALSE naming the
// place.
BOOL CcxAddTorsion(const DB_CDataBase& db, nlohmann::json& entry, CString& strError);
