#include "module/TBRegisteredNames.h"

#include <cstring>
#include <map>

#include "framework/CTBTableRegistration.h"

namespace TBRegisteredNames {

const std::vector<const char*>& ModelTables() {
  static const std::vector<const char*> names = {
      "TBAwop", "TBMbbm", "TBMbbr", "TBMbcl", "TBMbln", "TBMbos", "TBMbsb", "TBMbsl", "TBMbst",
      "TBMbwl", "TBMemb", "TBMtbm", "TBMtbr", "TBMtcm", "TBMtsb", "TBMtwl", "TBPont", "TBFrsf",
      "TBMatl", "TBSect", "TBSflt", "TBSfmd", "TBSfwb", "TBThik", "TBWssf", "TBCglp", "TBElnk",
      "TBFrls", "TBNlnk", "TBOffs", "TBRigd", "TBSkew", "TBSpts", "TBSrls", "TBSspt", "TBLfbm",
      "TBLfcw", "TBLfeg", "TBLffd", "TBPLfbm", "TBPLfcw", "TBPLfeg", "TBPLffd", "TBDrld", "TBGwex",
      "TBGwup", "TBNdld", "TBNwex", "TBNwld", "TBNwlw", "TBNwup", "TBSprs", "TBWnld", "TBWprs",
      "TBArld", "CTBBeamld", "TBBmla", "TBBwld", "TBCmld", "TBInmf", "CTBLnld", "TBMtmp", "TBPtld",
      "TBPtmp", "TBSbla", "TBSdsp", "TBStmp", "TBSwgt", "TBThnl", "CTBWallld", "TBPmas", "TBCbft",
      "TBKfac", "TBLeng", "TBLtsr", "TBMpff", "TBMpffHan1", "TBMpffHan2", "TBMrft", "TBPKfac",
      "TBPMrft", "TBPSdir", "TBPSueq", "TBPTrft", "TBSdir", "TBSueq", "TBTrft", "TBUccf", "TBPhge",
      "phge_f", "phge_m", "phgew_con", "phgew_shr", "phgew_stl", "TBIehe", "iehe_m", "iehew_con",
      "iehew_shr", "iehew_stl",
  };
  return names;
}

const std::vector<const char*>& ResultTables() {
  static const std::vector<const char*> names = {
      "TBPostStDisp", "TBPostStsr", "TBPostSsfc", "TBPostThss", "TBPostTHShearForce",
      "TBPostTHNLShearForce", "TBPostStMode", "TBPostStEccent", "TBPostStWeightRatio",
      "TBPostStStiff", "TBPostSsrt", "TBPostS02Q", "TBPostOTM", "TBPostAFS", "TBPostStabChk_NorSt",
      "TBPostStabChk_FrmSt", "TBPostYieldStrenFctChk", "TBPostStDrftAng", "TBPostStDrftAng2",
      "TBPostStDrftTH", "TBPostStDrftTH2", "TBPostStDrftTHNL", "TBPostStPOSH", "TBPostStDrftPO",
      "TBPostTIC", "TBPostTIC2", "TBPostSIC", "TBPostWIC", "TBPostCIC", "TBPostSIG", "TBPostSIB",
      "TBPostSIT", "TBPostSIT2", "TBPostSIA", "TBPostStMass", "TBPostStWgt", "TBPostStLoad",
      "TBPostBeamForce", "TBPostColmForce", "TBPostBraceForce", "TBPostWBeamForce",
      "TBPostWColmForce", "TBPostSlabForc", "TBPostTHNLBeamForce", "TBPostTHNLColmForce",
      "TBPostTHNLBraceForce", "TBPostTHNLWBeamForce", "TBPostTHNLWColmForce", "TBPostPSOVBeamForce",
      "TBPostPSOVColmForce", "TBPostPSOVBraceForce", "TBPostPSOVWBeamForce", "TBPostPSOVWColmForce",
      "TBPostTHBeamForce", "TBPostTHColmForce", "TBPostTHBraceForce", "TBPostTHWBeamForce",
      "TBPostTHWColmForce", "TBPostPODuct1Beam", "TBPostPODuct1Column", "TBPostPODuct1Brace",
      "TBPostPODuct2Beam", "TBPostPODuct2Column", "TBPostPODuct2Brace", "TBPostPODermBeam",
      "TBPostPODermColumn", "TBPostPODermBrace", "TBPostPOForcBeam", "TBPostPOForcColumn",
      "TBPostPOForcBrace", "TBPostPOPDermBeam", "TBPostPOPDermColumn", "TBPostPOPDermBrace",
      "TBPostPSOVReac", "TBPostPSOVDeform", "TBPostPSOVStek", "TBPostPOBeamSummary",
      "TBPostPOColumnSummary", "TBPostPOBraceummary", "TBPsovHgst", "TBPsovHgstM",
      "TBPostPOEventStepBeam", "TBPostPOEventStepColumn", "TBPostPOEventStepBrace", "TBPostDispNLTH",
      "TBPostVeloNLTH", "TBPostAAccNLTH", "TBPostRAccNLTH", "TBPostReacNLTH", "TBPostStekNLTH",
      "TBPostNLTHDuct1Beam", "TBPostNLTHDuct1Column", "TBPostNLTHDuct1Brace", "TBPostNLTHDuct2Beam",
      "TBPostNLTHDuct2Column", "TBPostNLTHDuct2Brace", "TBPostNLTHDermBeam", "TBPostNLTHDermColumn",
      "TBPostNLTHDermBrace", "TBPostNLTHEventStepBeam", "TBPostNLTHEventStepColumn",
      "TBPostNLTHEventStepBrace", "TBPostNLTHForcBeam", "TBPostNLTHForcColumn", "TBPostNLTHForcBrace",
      "TBPostNLTHPDermBeam", "TBPostNLTHPDermColumn", "TBPostNLTHPDermBrace", "TBPostNLTHBeamSummary",
      "TBPostNLTHColumnSummary", "TBPostNLTHBraceummary", "TBPostDgnMaxBeamFactor",
      "TBPostDgnMaxSteelBeamFactor", "TBPostDgnMaxSteelColmFactor", "TBPostDgnMaxSteelBraceFactor",
      "TBPostDgnMaxSteelJointFactor", "TBPostDgnMaxSRCEBCColmFactor", "TBPostDgnMaxSRCColmFactor",
      "TBPostDgnMaxColmFactor", "TBPostDgnMaxWBeamFactor", "TBPostDgnMaxWColmFactor",
      "TBPostDgnBeamDeflection", "TBPostDgnSlabDeflection", "TBPostDgnPerformResultCapaCon",
      "TBPostDgnPerformResultCapaStl", "TBPostDgnPerformResultDrft", "CTBPostDgnSCWBResult",
      "TBPostDisp", "TBPostReac", "TBPostModeEigenVal", "TBPostModeModalMas", "TBPostModeModalDir",
      "TBPostModeEigenVec", "TBPostStek", "TBPostDispTH", "TBPostVeloTH", "TBPostAAccTH",
      "TBPostRAccTH", "TBPostReacTH", "TBPostStekTH",
  };
  return names;
}

std::vector<const char*> All() {
  std::vector<const char*> all(ModelTables());
  all.insert(all.end(), ResultTables().begin(), ResultTables().end());
  return all;
}

BOOL IsKnown(const char* lpszName) {
  if (!lpszName) return FALSE;
  for (const char* n : ModelTables())
    if (std::strcmp(n, lpszName) == 0) return TRUE;
  for (const char* n : ResultTables())
    if (std::strcmp(n, lpszName) == 0) return TRUE;
  return FALSE;
}

std::vector<std::string> CheckRegistrations() {
  std::vector<std::string> problems;
  std::map<std::string, int> seen;
  for (const CTBTableRegistration* p : CTBTableRegistration::GetAll()) {
    std::string name = p->GetRequestedName();
    if (!IsKnown(name.c_str())) problems.push_back("unknown table name \"" + name + "\"");
    if (++seen[name] == 2) problems.push_back("table name \"" + name + "\" registered twice");
  }
  return problems;
}

std::vector<std::string> Unregistered() {
  std::vector<std::string> missing;
  for (const char* n : All())
    if (!CTBTableRegistration::Find(n)) missing.push_back(n);
  return missing;
}

}  // namespace TBRegisteredNames
