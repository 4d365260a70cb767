/*
 * Maps a checker finding to what its Tracer click does, through constant tables checked at build
 * time. CTBChk::RunTracerCase takes a group from GroupOf, then a row from FindCase by check type
 * and record scope, and carries out the row's action itself. Where the action depends on a
 * member's type, CTBChk asks the two command functions at the end, and the row's own command stays
 * 0.
 */
#include "tables/model/checker/TBTracerCases.h"

namespace TBTracerCases {

namespace {

using A = Action;
constexpr unsigned S0 = kScope0, S1 = kScope1, S2 = kScope2, S3 = kScope3, ANY = kAnyScope;

// Check types, scopes, action, command.
constexpr Case kLoad[] = {
    {{0, 1, 3, 4, 16, -1}, S1, A::COMMAND, 32776},
    {{0, 1, 3, 4, 16, -1}, S2, A::RECORDED, 33687},
    {{2, -1}, S2, A::RECORDED, 33064},
    {{5, -1}, S0, A::COMMAND, 33178},
    {{6, 8, -1}, S0, A::COMMAND, 33646},
    {{7, 9, 10, 12, 17, -1}, S0, A::COMMAND, 34560},
    {{11, -1}, ANY, A::NONE, 0},
    {{13, 15, -1}, S0, A::COMMAND, 34561},
    {{14, -1}, S0 | S1, A::COMMAND, 34561},
};

constexpr Case kMatl[] = {
    {{18, 19, 20, 21, 22, 23, 24, 25, 26, 27, -1}, S1, A::COMMAND, 34190},
    {{18, 19, 20, 21, -1}, S2, A::ELEMENT_TYPE, 0},
    {{22, 23, 24, 25, -1}, S2, A::POST_SELECTION, 0},
    {{26, 27, -1}, S2, A::MODEL_SELECTION, 0},
};

// CTBChk::SelectInPostModel takes its story branch for check types 38 and 40 by number, so a type
// added to the STORY_WALLS row must be added there too.
constexpr Case kSect[] = {
    {{28, 29, 30, 31, 45, -1}, S2, A::MODEL_SELECTION, 0},
    {{33, 34, 35, 44, -1}, S2, A::POST_SELECTION, 0},
    // The column comparisons name the model's members by key.
    {{32, 36, -1}, S2, A::POST_MODEL_MEMBERS, 0},
    {{37, -1}, S2, A::RECORDED, 33177},
    {{38, 40, -1}, S1, A::STORY_WALLS, 0},
    {{41, -1}, S1, A::COMMAND, 32776},
    {{39, 42, 43, -1}, ANY, A::NONE, 0},
};

constexpr Case kAnal[] = {
    {{46, -1}, S0, A::COMMAND, 32776},
    {{48, -1}, S0, A::COMMAND, 34563},
    {{49, -1}, S1, A::RECORDED, 33009},
    {{49, -1}, S2, A::RECORDED, 34546},
    {{50, -1}, S1 | S3, A::RECORDED, 33826},
    {{51, -1}, S1, A::RECORDED, 33154},
    {{52, 67, -1}, S1, A::RECORDED, 33016},
    {{53, -1}, S1, A::RECORDED, 33018},
    {{54, -1}, S1, A::RECORDED, 33015},
    {{55, -1}, S0, A::RECORDED, 33015},
    {{56, -1}, S1, A::RECORDED, 34128},
    {{57, -1}, S1, A::RECORDED, 33152},
    {{58, -1}, S0, A::RECORDED, 33112},
    {{59, -1}, S1, A::RECORDED, 33828},
    {{61, -1}, S2, A::RECORDED, 34603},
    {{63, -1}, S0, A::COMMAND, 34560},
    {{64, -1}, S0, A::RECORDED, 33014},
    {{65, -1}, S0, A::COMMAND, 33646},
    {{66, -1}, S0, A::COMMAND, 32928},
    {{68, -1}, S1, A::RECORDED, 33014},
    {{47, 60, 62, -1}, ANY, A::NONE, 0},
};

constexpr Case kDgn[] = {
    {{69, 72, 75, 80, 81, -1}, S2, A::POST_SELECTION, 0},
    {{70, 71, -1}, S2, A::POST_MEMBER_TYPE, 0},
    {{73, -1}, S2, A::COMMAND, 34598},
    {{76, -1}, S2, A::RECORDED, 33789},
    {{78, -1}, S0, A::COMMAND, 34599},
    {{79, -1}, S0, A::COMMAND, 34598},
    {{74, 77, -1}, ANY, A::NONE, 0},
};

constexpr Case kEcon[] = {
    {{82, 83, -1}, S1, A::COMMAND, 34605},
};

// A group's number is its position here, so the order must match the group numbers CTBChk switches
// on.
constexpr Group kGroups[] = {
    {"loads", 0, 17, kLoad},     {"materials", 18, 27, kMatl}, {"sections", 28, 45, kSect},
    {"analysis", 46, 68, kAnal}, {"design", 69, 81, kDgn},     {"economy", 82, 83, kEcon},
};

// Every case names check types of its own group only.
constexpr bool CasesStayInTheirGroups() {
  // The inner loop has no bound of its own. Unfilled entries are 0, a real check type, so a row
  // without its -1 either meets a type outside its group or reads past the array, and both stop
  // the build.
  for (const Group& g : kGroups)
    for (const Case& c : g.cases)
      for (int i = 0; c.types[i] >= 0; ++i)
        if (c.types[i] < g.nFirstType || c.types[i] > g.nLastType) return false;
  return true;
}
static_assert(CasesStayInTheirGroups());

bool Names(const Case& c, int nType) {
  for (int i = 0; i < (int)std::size(c.types) && c.types[i] >= 0; ++i)
    if (c.types[i] == nType) return true;
  return false;
}

}  // namespace

const Group* GroupOf(int nGroup) {
  return nGroup >= 0 && nGroup < (int)std::size(kGroups) ? &kGroups[nGroup] : nullptr;
}

const Case* FindCase(const Group& group, int nType, int nScope) {
  // Shifting a 32-bit value by a negative count or by 32 or more is undefined, so such scopes
  // match no row, not even one with kAnyScope.
  if (nScope < 0 || nScope >= 32) return nullptr;
  // The first matching row wins. Check type 50 has scopes 1 and 3, mask 10: a scope 3 record tests
  // 8 and finds 33826, a scope 2 record tests 4 and gets null.
  for (const Case& c : group.cases)
    if (Names(c, nType) && (c.nScopes & (1u << nScope))) return &c;
  return nullptr;
}

// CTBChk::GetMemberTableCommand records whatever this returns, the fallback included; for a member
// it cannot read it returns the same fallback unrecorded.
UINT ElementTableCommand(int nMembType) {
  switch (nMembType) {
    case 101: return 34542;  // columns
    case 201: return 34543;  // beams
    case 205: return 34544;  // sub-beams
    case 202: return 34545;  // walls
    case 301: return 34546;  // slabs
    default: return kCmdNoMemberTable;
  }
}

UINT PostMemberTableCommand(int nMembType) {
  switch (nMembType) {
    case 101: return 34603;            // columns
    case 201: case 205: return 34601;  // beams and sub-beams
    case 210: return 34602;            // wall beams
    case 209: return 34604;            // wall columns
    default: return 33818;
  }
}

}  // namespace TBTracerCases
