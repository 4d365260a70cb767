// CTBSort: the sort keys of a result grid, as fields (declaration numbers)
// in call order, each ascending (1) or descending (0). A key that names no
// declared field is ignored when sorting and kept in GetIgnoredKeys.
#pragma once

#include <vector>

#include "afx.h"

class CTBCore;

class CTBSort {
 public:
  struct Key {
    int nField;
    int bAscending;
  };
  explicit CTBSort(CTBCore* pCore) : m_pCore(pCore) {}

  void AddSortInfo(int nField, int bAscending);
  void RemoveAll() { m_keys.clear(); }
  const std::vector<Key>& GetKeys() const { return m_keys; }
  // Keys the last sort left out because they name no field.
  const std::vector<int>& GetIgnoredKeys() const { return m_ignored; }
  void NoteIgnored(int nField) { m_ignored.push_back(nField); }
  void ClearIgnored() { m_ignored.clear(); }
  // The sort dialog (scripted like the model tables' one): OK takes the
  // chosen keys and re-sorts the records.
  BOOL ShowSortDlg();

 private:
  CTBCore* m_pCore;
  std::vector<Key> m_keys;
  std::vector<int> m_ignored;
};
