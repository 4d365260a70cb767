// Which members take which design parameter: one pure rule per parameter,
// of the member's type code and its material's type ("C", "S", "SRC"; the
// applied material of a model member, the material of a physical member).
// A table and its physical-member twin share the rule.
#pragma once

#include "CClassMemb.h"
#include "CString.h"

namespace TBDesignParamRules {

typedef BOOL (*Rule)(int nType, const CString& strMatlType);

// K factors: columns and walls.
inline BOOL TakesKFactor(int nType, const CString&) { return nType == MT_COLUMN || nType == MT_WALL; }
// Slenderness limits and member lengths: frame members.
inline BOOL TakesSlenderness(int nType, const CString&) { return CClassMemb::IsFrameType(nType); }
// Cb factors: beams and columns.
inline BOOL TakesCb(int nType, const CString&) { return CClassMemb::IsBeam(nType) || CClassMemb::IsColumn(nType); }
// CB coefficients: any member.
inline BOOL TakesCB(int, const CString&) { return TRUE; }
// Design directions: slabs and opening slabs.
inline BOOL TakesDirection(int nType, const CString&) { return nType == MT_SLAB || nType == MT_OSLAB; }
// Performance levels: any member.
inline BOOL TakesPerfLevel(int, const CString&) { return TRUE; }
// MRFT and TRFT factors: concrete beams and sub-beams (not transfer
// girders nor wall beams).
inline BOOL TakesBeamReduction(int nType, const CString& strMatlType) {
  return (nType == MT_BEAM || nType == MT_SBEAM) && strMatlType == "C";
}
// SUEQ factors: columns, beams, walls and sub-beams of any material.
inline BOOL TakesSueq(int nType, const CString&) {
  return nType == MT_COLUMN || nType == MT_BEAM || nType == MT_WALL || nType == MT_SBEAM;
}

}  // namespace TBDesignParamRules
