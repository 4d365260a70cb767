// What the column and wall force-adjustment factor tables share, whichever
// database table they show: the display preferences of their five columns
// (Key, Member, Part, Factor, Force), the Force cell's text, and the
// Force column's check list of the three forces.
//
// A Force text holds one character per force, axial, moment and shear in
// this order, '1' where the factor applies to it. Any text is taken: a
// character other than '1', or a missing one, leaves its force out, and a
// record whose all-forces flag is set reads "111".
#pragma once

#include <string>

#include "CMsgDll.h"
#include "CTBBrowserWnd.h"
#include "STBPrefItem.h"
#include "framework/TBColumnDef.h"

namespace TBForceFactor {

// The default preferences of Key, Member, Part, Factor and Force.
inline constexpr STBColPref kPrefs[] = {
    {TBKind::Int, 2, 0, 0}, {TBKind::Int, 2, 0, 70}, {TBKind::Text, 2, 0, 100},
    {TBKind::Text, 2, 3, 150}, {TBKind::Text, 2, 0, 150}};

// The Force text of the record's flags.
template <class Rec>
void FormatForce(const Rec& r, std::string& out) {
  if (r.nAll) {
    out = "111";
    return;
  }
  out = {r.nAxial ? '1' : '0', r.nMoment ? '1' : '0', r.nShear ? '1' : '0'};
}
// The record's flags from a Force text.
template <class Rec>
void ParseForce(const char* psz, Rec& r) {
  const std::string s = psz ? psz : "";
  auto on = [&s](size_t i) { return i < s.size() && s[i] == '1' ? 1 : 0; };
  r.nAxial = on(0);
  r.nMoment = on(1);
  r.nShear = on(2);
  r.nAll = r.nAxial && r.nMoment && r.nShear ? 1 : 0;
}

// Column reader and writer of a record table (TB: its CTBRecordTable).
template <class TB>
void ReadForce(TB&, const CString& s, UINT&, typename TB::Record& r) {
  ParseForce(s.GetString(), r);
}
template <class TB>
void WriteForce(TB&, UINT, const typename TB::Record& r, std::string& out) {
  FormatForce(r, out);
}

// The check list of the three forces: "\n", then each force's text after
// "\n", the texts being those of <prefix>SELFORCE_AXI, _MOM and _SHE.
inline CString ChoiceList(const char* pszKeyPrefix) {
  CString list;
  for (const char* force : {"SELFORCE_AXI", "SELFORCE_MOM", "SELFORCE_SHE"})
    list += "\n" + CMsgDll::LoadStr((std::string(pszKeyPrefix) + force).c_str());
  return list;
}

// Makes a column of the grid the Force check list.
inline void ApplyForceColumn(CTBBrowserWnd& grid, ROWCOL nCol, const char* pszKeyPrefix) {
  if (nCol == 0) return;
  BOOL bOldRO = grid.GetParam()->SetLockReadOnly(FALSE);
  grid.SetStyleRangeCheckListComboBox(CGXRange().SetCols(nCol), ChoiceList(pszKeyPrefix));
  grid.GetParam()->SetLockReadOnly(bOldRO);
}

}  // namespace TBForceFactor

// The preference callback of the column and wall factor tables: one item
// per column of kPrefs.
inline void ForceFactorPrefItems(CArray<STBPrefItem>* pItems) {
  for (const STBColPref& p : TBForceFactor::kPrefs)
    if (pItems) pItems->Add(p.Item());
}
