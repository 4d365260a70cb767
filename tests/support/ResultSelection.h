// The selection road as the selection dialog drives it: the source fills the
// selection record, the chosen objects and load cases are replaced, the
// source applies them.
#pragma once

#include <tuple>
#include <vector>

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
