// Which cells of a member end offset row are open for input: one pure rule
// of the member's kind, the offset type and the row's two use flags, so the
// row writer, the cell events and the tests share it.
#pragma once

namespace tboffs {

// Column ids of the offset table that the rule switches.
enum Col : int {
  REF1 = 4,
  USE_REF2 = 5,
  REF2 = 6,
  DIRECTION = 7,
  I_END1 = 8,
  I_END2 = 9,
  USE_J_END = 10,
  J_END1 = 11,
  J_END2 = 12,
  VERTICAL = 13,
  DISPLAY_ONLY = 14,
};

// The member kinds an offset distinguishes.
enum Kind : int { KIND_NONE = 0, KIND_COLUMN = 1, KIND_BEAM = 2, KIND_WALL = 3, KIND_SLAB = 4 };

// Offset types; any other code (a text that names neither) opens nothing.
enum Type : int { TYPE_BY_MEMBERS = 0, TYPE_BY_VALUES = 1 };

// The kind of a member of the given type code (101 column; 201, 205 beam;
// 202 wall; 301 slab; anything else none).
constexpr int KindOfMemberType(int nType) {
  switch (nType) {
    case 101: return KIND_COLUMN;
    case 201:
    case 205: return KIND_BEAM;
    case 202: return KIND_WALL;
    case 301: return KIND_SLAB;
    default: return KIND_NONE;
  }
}

constexpr unsigned Bit(int id) { return 1u << id; }

// The cells among ids 4 to 14 that are enabled: bit id set. Cells 4 to 13
// that are off are also reset to 0 by the table; id 14 is only disabled.
constexpr unsigned OpenCells(int nKind, int nType, bool bSecondMember, bool bJEnd) {
  unsigned on = 0;
  if (nType == TYPE_BY_MEMBERS) {
    on |= Bit(REF1) | Bit(DIRECTION);
    if (nKind == KIND_COLUMN) {
      on |= Bit(USE_REF2);
      if (bSecondMember) on |= Bit(REF2);
    }
  } else if (nType == TYPE_BY_VALUES) {
    if (nKind != KIND_SLAB) on |= Bit(I_END1);
    if (nKind == KIND_COLUMN) on |= Bit(I_END2);
    const bool bJEndCell = nKind == KIND_BEAM || nKind == KIND_WALL;
    if (bJEndCell) on |= Bit(USE_J_END);
    if (bJEndCell && bJEnd) on |= Bit(J_END1);
    if (nKind == KIND_BEAM || nKind == KIND_SLAB) on |= Bit(VERTICAL);
    // The second j-end offset is never open.
  }
  if (nKind != KIND_SLAB) on |= Bit(DISPLAY_ONLY);
  return on;
}

// Whether a row's direction is one of the eight column-to-column
// directions (else Left or Right).
constexpr bool UsesEightDirections(int nKind, int nRefMemb1Type) {
  return nKind == KIND_COLUMN && nRefMemb1Type == 101;
}

}  // namespace tboffs
