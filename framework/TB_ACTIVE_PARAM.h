// TB_ACTIVE_PARAM: one result table's selection on its way through the
// selection dialog: which objects, member names, stories, load cases,
// parts, steps and table-specific choices it shows. A flag shows its
// group's pane; the table fills the record, the dialog rewrites the chosen
// entries of the shown groups, the table applies them.
#pragma once

#include "CArray.h"
#include "CString.h"

struct TB_ACTIVE_OBJ {
  CString caption;
  int kind = 0;  // 0 other keys, 1 nodes, 2 elements, 3 physical members
  CArray<UINT> allKeys;
  CArray<UINT> chosenKeys;
};

struct TB_ACTIVE_MEMBNAME {
  CString caption;
  CStringArray labels;
  CArray<UINT> allKeys;
  CArray<UINT> chosenKeys;
};

struct TB_ACTIVE_STORY {
  CString caption;
  int defaultMode = 0;  // 3 or 4: every story pre-ticked when none is chosen
  CStringArray labels;
  CArray<UINT> allKeys;
  CArray<UINT> chosenKeys;
};

// Entries are (load key, load-type code, value type) triples at one index
// of three parallel arrays, in three sets: all, chosen and default.
struct TB_ACTIVE_LOADCASE {
  CString caption;
  CStringArray labels;
  int useDefault = 0;
  CArray<UINT> allKeys, chosenKeys, defaultKeys;
  CArray<UINT> allTypes, chosenTypes, defaultTypes;
  CArray<int> allValueTypes, chosenValueTypes, defaultValueTypes;
};

struct TB_ACTIVE_LIST {
  CString caption;
  CStringArray labels;
  CArray<int> all;
  CArray<int> chosen;
};

struct TB_ACTIVE_STEP {
  int defaultMode = 1;  // 3 every step (the last with lastOnly), 4 the last lastCount
  CString caption;
  CStringArray labels;
  CArray<int> all;
  CArray<int> chosen;
  int lastCount = 0;
  int lastOnly = 0;
};

struct TB_ACTIVE_PARAM {
  int showObjects = 0;
  int showMembNames = 0;
  int showStories = 0;
  int showLoadCases = 0;
  int showParts = 0;
  int showSteps = 0;
  int showCustom = 0;
  TB_ACTIVE_OBJ objects;
  TB_ACTIVE_MEMBNAME membNames;
  TB_ACTIVE_STORY stories;
  TB_ACTIVE_LOADCASE loadCases;
  TB_ACTIVE_LIST parts;
  TB_ACTIVE_STEP steps;
  TB_ACTIVE_LIST custom;

  TB_ACTIVE_PARAM() { Initialize(); }
  TB_ACTIVE_PARAM(const TB_ACTIVE_PARAM&) = delete;
  TB_ACTIVE_PARAM& operator=(const TB_ACTIVE_PARAM&) = delete;
  // Everything back to the reset state: flags 0, captions and lists empty,
  // kind 0, useDefault 0, stories.defaultMode 0, steps.defaultMode 1,
  // lastCount 0, lastOnly 0.
  void Initialize();
};
