// TBHingeMemberKind: the member kinds the hinge result tables are kept by
// (beams, columns, braces): the member types a table accepts, in the order
// it hands them on, the code the hinge-result reader selects the kind by,
// and the caption of the kind's worksheet. The tables of a kind take these
// values from here, never from a copy.
#pragma once

#include "CArray.h"
#include "CString.h"

struct TBHingeMemberKind {
  const char* pszName;         // "Beam", "Column", "Brace"
  UINT nTypes[3];              // accepted member types, in list order
  int nTypeCount;
  int nKindCode;               // the reader's member kind: 0 beam, 1 column, 2 brace
  const char* pszCaptionKey;   // the worksheet caption

  // The accepted types appended to a table's list (m_aMembTypes).
  void AppendTypes(CArray<UINT>& out) const {
    for (int i = 0; i < nTypeCount; ++i) out.Add(nTypes[i]);
  }
  // The same as the hinge tables' member query takes them.
  CArray<int> TypeList() const {
    CArray<int> a;
    for (int i = 0; i < nTypeCount; ++i) a.Add((int)nTypes[i]);
    return a;
  }
  bool Accepts(UINT nType) const {
    for (int i = 0; i < nTypeCount; ++i)
      if (nTypes[i] == nType) return true;
    return false;
  }
};

inline constexpr TBHingeMemberKind kHingeBeam{"Beam", {201, 205, 204}, 3, 0, "IDS_TB_POSTVIEW_Hinges_Beam"};
inline constexpr TBHingeMemberKind kHingeColumn{"Column", {101, 0, 0}, 1, 1, "IDS_TB_POSTVIEW_Hinges_Colm"};
inline constexpr TBHingeMemberKind kHingeBrace{"Brace", {206, 0, 0}, 1, 2, "IDS_TB_POSTVIEW_Hinges_Brace"};
