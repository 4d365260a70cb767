// What the Tracer button of a finding does, per check group, as data: each
// group's table lists cases (check types, record scopes) and what a click
// on a finding of that case does: post a host command, record it in the
// document first, select the finding's members in the model view or in
// the post-processing view, or open the member table of the member's type.
// A check type or scope no case names does nothing (command 0). CTBChk
// reads these tables (GetTracerCommandLoad ... GetTracerCommandEcon).
#pragma once

#include <span>

#include "afxtypes.h"

namespace TBTracerCases {

enum class Action {
  NONE,              // command 0 (the case is listed so that the table is whole)
  COMMAND,           // the case's command, not recorded
  RECORDED,          // the command, recorded in the document first
  MODEL_SELECTION,   // 34600 recorded, the finding's members selected in the model view; 0
  POST_SELECTION,    // with results: 34600 recorded, selected in the post view; 0
  POST_MODEL_MEMBERS,  // as POST_SELECTION for findings that name model members: the post
                       // view gets the members' numbers, which key its members
  STORY_WALLS,       // with results: the story traced, 34600 recorded, its wall columns selected; 0
  ELEMENT_TYPE,      // the member table of the element's member type
  POST_MEMBER_TYPE,  // the result member table of the physical member's type
};

// Record scopes as bits; kAnyScope matches every scope.
inline constexpr unsigned kScope0 = 1u << 0, kScope1 = 1u << 1, kScope2 = 1u << 2, kScope3 = 1u << 3;
inline constexpr unsigned kAnyScope = ~0u;

struct Case {
  // The check types of the case, ended by -1 (at most ten).
  signed char types[11];
  unsigned nScopes;
  Action eAction;
  UINT nCommand;  // for COMMAND and RECORDED
};

struct Group {
  const char* lpszName;
  int nFirstType, nLastType;  // the check types the group holds
  std::span<const Case> cases;
};

// Groups 0 (loads) to 5 (economy); null for any other group.
const Group* GroupOf(int nGroup);
// The case of a check type and record scope in a group; null when none.
const Case* FindCase(const Group& group, int nType, int nScope);

// Commands the tracer sends while it selects, and the one it records for
// a selection.
inline constexpr UINT kCmdSelectionStart = 34600;  // sent before selecting; recorded
inline constexpr UINT kCmdModelSelect = 33041;     // sent when the selection button is off
inline constexpr UINT kCmdStoryWalls = 32789;      // sent after the story's walls are selected
inline constexpr UINT kSelectionButton = 33028;    // the main frame's toolbar button
// The member tables by member-type code; kCmdNoMemberTable when there is
// none (or no such member).
inline constexpr UINT kCmdNoMemberTable = 32861;
UINT ElementTableCommand(int nMembType);
UINT PostMemberTableCommand(int nMembType);

}  // namespace TBTracerCases
