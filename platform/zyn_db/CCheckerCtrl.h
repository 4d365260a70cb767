// CCheckerCtrl: the model checker's state that tables read: the tracer flag
// (set while a finding is followed into the tables), the traced member keys
// and the traced story keys, the check type of the finding being followed,
// the keys it names and the results of each check type.
#pragma once

#include <map>

#include "CArray.h"
#include "CString.h"
#include "DBTypes.h"

// One result of a check: record flag, code, scope (0 global, 1 story,
// 2 member, 3 module, 5 marker), the key it concerns and its texts (the
// first is the one shown).
struct T_CHECKER_BN_D {
  int nFlag = 0;
  int nCode = 0;
  int nScope = 0;
  UINT nKey = 0;
  CStringArray aTexts;
};

class CCheckerCtrl {
 public:
  int GetTracerFlag() const { return m_nTracerFlag; }
  void SetTracerFlag(int nFlag) { m_nTracerFlag = nFlag; }

  // Traced member keys (value unused, 1 by convention).
  BOOL IsTracedMemb(UINT nKey) const { int v; return m_mapMembKey.Lookup(nKey, v); }
  void AddTracedMemb(UINT nKey) { m_mapMembKey.SetAt(nKey, 1); }
  BOOL IsTracedStor(UINT nKey) const { int v; return m_mapStorKey.Lookup(nKey, v); }
  void AddTracedStor(UINT nKey) { m_mapStorKey.SetAt(nKey, 1); }
  void ClearTraced() { m_mapMembKey.RemoveAll(); m_mapStorKey.RemoveAll(); m_mapKey.RemoveAll(); }

  // The keys (nodes, elements or members) the followed finding names.
  BOOL IsTracedKey(UINT nKey) const { int v; return m_mapKey.Lookup(nKey, v); }
  void AddTracedKey(UINT nKey) { m_mapKey.SetAt(nKey, 1); }

  // The current check type (0-88, the item the checker table shows and the
  // finding being followed), held as a character code.
  char GetCurrentSelecteCheckType() const { return m_cCheckType; }
  void SetCurrentSelecteCheckType(char cType) { m_cCheckType = cType; }

  // The results of one check type, in the order they were added; returns
  // their count (0 and an empty list for a type without results).
  int GetCheckingResult(char cType, CArray<T_CHECKER_BN_D>& results) const {
    results.RemoveAll();
    auto it = m_results.find(cType);
    if (it != m_results.end())
      for (const T_CHECKER_BN_D& r : it->second) results.Add(r);
    return results.GetSize();
  }
  // Appends the results of the current check type to results (nothing is
  // removed first); returns how many were appended.
  int ReadCurSelCheckingResult(CArray<T_CHECKER_BN_D>& results) const {
    auto it = m_results.find(m_cCheckType);
    if (it == m_results.end()) return 0;
    for (const T_CHECKER_BN_D& r : it->second) results.Add(r);
    return (int)it->second.size();
  }
  void AddCheckingResult(char cType, const T_CHECKER_BN_D& result) { m_results[cType].push_back(result); }
  void ClearCheckingResults() { m_results.clear(); }

  // The group of a check type: 0 loads (0-17), 1 materials (18-27),
  // 2 sections (28-45), 3 analysis (46-68), 4 design (69-81), 5 economy
  // (82-83), 6 other (84-88); -1 outside 0-88.
  static int GetCheckGroupType(int nType);

  // The finding the user follows from the checker table: the key map
  // becomes the member it names (a member-scope finding), or empty.
  void FollowFinding(const T_CHECKER_BN_D& finding);
  // The keys to select for the followed finding: those of the member key
  // set the finding names, ascending; returns their count.
  int GetFilteredKey4Table(CArray<UINT, UINT>& keys) const;
  // The stories of the current item's story rows (the story key set),
  // ascending; returns their count.
  int GetFilteredKey4Story(CArray<UINT, UINT>& keys) const;

  // Public as the tables read them directly.
  int m_nTracerFlag = 0;
  CMap<UINT, UINT, int, int> m_mapMembKey;
  CMap<UINT, UINT, int, int> m_mapStorKey;
  CMap<UINT, UINT, int, int> m_mapKey;

 private:
  char m_cCheckType = 0;
  std::map<char, std::vector<T_CHECKER_BN_D>> m_results;
};
