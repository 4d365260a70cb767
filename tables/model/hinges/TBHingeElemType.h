// The hinge element type of a physical member, the same rule in the
// pushover and the time-history assignment tables: columns, beams and
// sub-beams are beam-columns; walls, transfer girders, wall panels and wall
// beams are walls; a brace is a beam-column when it bends, else a truss;
// any other member has none.
#pragma once

#include "CMsgDll.h"

namespace TBHingeElemType {

constexpr int kNone = -1;

// The element type (0 beam-column, 1 wall, 2 truss) of a physical member
// of this type code and brace flag; kNone for any other type.
constexpr int Of(int nPMembType, int bBraceFlag) {
  switch (nPMembType) {
    case 101: case 201: case 205: return 0;
    case 202: case 204: case 209: case 210: case 211: case 212: return 1;
    case 206: return bBraceFlag ? 0 : 2;
  }
  return kNone;
}

// The message key of an element type's text; null for kNone or another
// code.
constexpr const char* TextKey(int nElemType) {
  switch (nElemType) {
    case 0: return "IDS_TB_PHGE_ELEM_TYPE_BC";
    case 1: return "IDS_TB_PHGE_ELEM_TYPE_WALL";
    case 2: return "IDS_TB_PHGE_ELEM_TYPE_TRUSS";
  }
  return nullptr;
}

// The text of an element type; empty for none.
inline CString Text(int nElemType) {
  const char* key = TextKey(nElemType);
  return key ? CMsgDll::LoadStr(key) : CString();
}

// An element-type text read back: the beam-column, wall and truss texts
// compared exactly, in that order; 0 for any other text (an empty one too).
// With pMatched, whether a text matched.
inline int OfText(const CString& text, bool* pMatched = nullptr) {
  for (int i = 0; i < 3; ++i)
    if (text == Text(i)) {
      if (pMatched) *pMatched = true;
      return i;
    }
  if (pMatched) *pMatched = false;
  return 0;
}

}  // namespace TBHingeElemType
