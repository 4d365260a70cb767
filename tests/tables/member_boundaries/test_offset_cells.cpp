// The rule that opens the cells of a member end offset row, case by case.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tables/model/boundaries/TBOffsetCells.h"

using namespace tboffs;

namespace {

// Ors the bit of each id into one mask, so order and repeats in the list make no difference and an
// empty list gives 0.
unsigned Cells(std::initializer_list<int> ids) {
  unsigned m = 0;
  for (int id : ids) m |= Bit(id);
  return m;
}

// Turns a mask back into ids, so that a failed comparison prints cells such as "4 5 7 14 " and not
// one bare number. Bits outside REF1 to DISPLAY_ONLY are not listed and so would not fail the
// comparison.
std::string Names(unsigned m) {
  std::string s;
  for (int id = REF1; id <= DISPLAY_ONLY; ++id)
    if (m & Bit(id)) s += std::to_string(id) + " ";
  return s;
}

}  // namespace

TEST(OffsetCells, EveryKindTypeAndFlagOpensItsCells) {
  struct Case {
    int kind, type;
    bool second, jEnd;
    unsigned open;
  };
  // Several cases set a flag that has no say for their kind, to show that it is ignored: a beam by
  // members with second true keeps REF2 closed, and a column by values opens no J cell even with
  // jEnd true.
  const Case cases[] = {
      // By reference members: a column may name a second member.
      {KIND_COLUMN, TYPE_BY_MEMBERS, false, true, Cells({REF1, USE_REF2, DIRECTION, DISPLAY_ONLY})},
      {KIND_COLUMN, TYPE_BY_MEMBERS, true, false, Cells({REF1, USE_REF2, REF2, DIRECTION, DISPLAY_ONLY})},
      {KIND_BEAM, TYPE_BY_MEMBERS, true, true, Cells({REF1, DIRECTION, DISPLAY_ONLY})},
      {KIND_WALL, TYPE_BY_MEMBERS, true, false, Cells({REF1, DIRECTION, DISPLAY_ONLY})},
      {KIND_SLAB, TYPE_BY_MEMBERS, true, false, Cells({REF1, DIRECTION})},
      {KIND_NONE, TYPE_BY_MEMBERS, true, false, Cells({REF1, DIRECTION, DISPLAY_ONLY})},
      // By values.
      {KIND_BEAM, TYPE_BY_VALUES, true, false, Cells({I_END1, USE_J_END, VERTICAL, DISPLAY_ONLY})},
      {KIND_BEAM, TYPE_BY_VALUES, false, true, Cells({I_END1, USE_J_END, J_END1, VERTICAL, DISPLAY_ONLY})},
      {KIND_COLUMN, TYPE_BY_VALUES, true, true, Cells({I_END1, I_END2, DISPLAY_ONLY})},
      {KIND_WALL, TYPE_BY_VALUES, false, false, Cells({I_END1, USE_J_END, DISPLAY_ONLY})},
      {KIND_WALL, TYPE_BY_VALUES, false, true, Cells({I_END1, USE_J_END, J_END1, DISPLAY_ONLY})},
      {KIND_SLAB, TYPE_BY_VALUES, true, true, Cells({VERTICAL})},
      {KIND_NONE, TYPE_BY_VALUES, true, true, Cells({I_END1, DISPLAY_ONLY})},
      // A type that names neither opens no offset cell.
      {KIND_COLUMN, -1, true, true, Cells({DISPLAY_ONLY})},
      {KIND_SLAB, -1, false, false, 0},
      {KIND_BEAM, 7, false, true, Cells({DISPLAY_ONLY})},
  };
  for (const Case& c : cases) {
    const unsigned got = OpenCells(c.kind, c.type, c.second, c.jEnd);
    EXPECT_EQ(Names(got), Names(c.open))
        << "kind " << c.kind << " type " << c.type << " second " << c.second << " jEnd " << c.jEnd;
    // Tested apart from the expected masks, so a case that listed this cell by mistake would still
    // fail.
    EXPECT_FALSE(got & Bit(J_END2));   // never open
  }
}

TEST(OffsetCells, MemberKindsAndDirectionLists) {
  // 204, 209 and 302 are close to types that do have a kind, so a rule that tested ranges instead
  // of exact values would fail here.
  const std::pair<int, int> kinds[] = {{101, KIND_COLUMN}, {201, KIND_BEAM}, {205, KIND_BEAM},   {202, KIND_WALL},
                                       {301, KIND_SLAB},   {204, KIND_NONE}, {209, KIND_NONE}, {302, KIND_NONE},
                                       {0, KIND_NONE}};
  for (auto [type, kind] : kinds) EXPECT_EQ(KindOfMemberType(type), kind) << type;
  // Both the row's own kind and the type of its first reference member must be a column; either
  // one alone is not enough.
  EXPECT_TRUE(UsesEightDirections(KIND_COLUMN, 101));
  EXPECT_FALSE(UsesEightDirections(KIND_COLUMN, 201));
  EXPECT_FALSE(UsesEightDirections(KIND_BEAM, 101));
  EXPECT_FALSE(UsesEightDirections(KIND_COLUMN, 0));   // no first member
}
