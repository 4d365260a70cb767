// The model checker's 89 check items as data: per check type its message
// key, group, how a record's text becomes the row text, which member row
// it writes and the rule it builds its rows by. One builder
// (CTBChk::BuildItemRows) reads this table; the items that depart from the
// common procedure name their rule here.
#pragma once

#include "CString.h"

namespace TBCheckItems {

// The row text: the record's first text as it is, or read as a format in
// which "%%" stands for one percent sign.
enum class Text { TAKEN, FORMATTED };
// A member row's No column: the member's number, the key itself, or none
// (the item writes no member rows).
enum class MemberRow { NUMBER, KEY, NONE };

enum class Rule {
  COMMON,            // a flagged record gives the "-" row and ends the rows
  PASS_WHEN_EMPTY,   // no records: one "-" row with the pass text; the flag is not read
  MARKER_GLOBAL,     // scope 5 markers; a flagged global row has no Tracer button
  MARKER_SCOPE,      // scope 5 markers; flagged story and member rows have no Tracer button
  MODULE_ROWS,       // scope 3 gives the module row
  PASS_AT_ROW1,      // a flagged record writes the pass text over row 1 and the rows go on
  GLOBAL_ONLY,       // only global records give rows
  STORY_ONLY,        // only story records give rows
  NO_TRACER_ROWS,    // story and member rows without the Tracer button
  MEMBER_ONLY,       // only member records give rows
};

struct Item {
  int nType;
  const char* lpszKey;
  const char* lpszGroup;
  Text eText;
  MemberRow eMember;
  Rule eRule;
};

constexpr int kCount = 89;
// The item of a check type; null outside 0-88.
const Item* ItemOf(int nType);

// The pass texts of the items that write their own "-" row.
inline constexpr const char* kModeCountOk = "IDS_CHK_REPORT_LOAD_SEIS_MODE_COUNT_OK";
inline constexpr const char* kStiffWeightOk = "IDS_CHK_REPORT_ANAL_STIFF_WEIGHT_RATIO_OK_CASE1";

// The formatted rule: every "%%" becomes "%", every other character stays.
CString FormatText(const CString& strText);

}  // namespace TBCheckItems
