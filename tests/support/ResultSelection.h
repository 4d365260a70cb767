// The selection road as the selection dialog drives it: the source fills the
// selection record, the chosen objects and load cases are replaced, the
// source applies them; and a result table put on a core and read.
#pragma once

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "CTBCore.h"
#include "framework/CTBPostDS.h"

// (load-case key, load-type code, value type)
using ChosenCases = std::vector<std::tuple<UINT, UINT, int>>;

inline void ChooseObjectsAndCases(CTBPostDS* ds, const std::vector<UINT>& keys, const ChosenCases& cases) {
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  p.objects.chosenKeys.RemoveAll();
  for (UINT n : keys) p.objects.chosenKeys.Add(n);
  p.loadCases.chosenKeys.RemoveAll();
  p.loadCases.chosenTypes.RemoveAll();
  p.loadCases.chosenValueTypes.RemoveAll();
  for (auto [key, type, vt] : cases) {
    p.loadCases.chosenKeys.Add(key);
    p.loadCases.chosenTypes.Add(type);
    p.loadCases.chosenValueTypes.Add(vt);
  }
  ds->ApplyActiveParam(&p);
}

// A result table given to a core, the core initialised and the records
// read once (nothing chosen yet); the table.
template <class T>
T* ReadOnCore(CTBCore& core, T* p) {
  core.SetDataSrc(p);
  core.Initialize();
  EXPECT_TRUE(core.IsCoreInitialized());
  core.GetRecCtrl()->ReadRecords();
  return p;
}

// The parts first (a part choice alone), then the objects and load cases.
inline void ChoosePartsObjectsAndCases(CTBPostDS* ds, const std::vector<int>& parts, const std::vector<UINT>& keys,
                                       const ChosenCases& cases) {
  TB_ACTIVE_PARAM p;
  ds->FillActiveParam(&p);
  p.parts.chosen.RemoveAll();
  for (int c : parts) p.parts.chosen.Add(c);
  p.showParts = 1;
  ds->ApplyActiveParam(&p);
  ChooseObjectsAndCases(ds, keys, cases);
}
