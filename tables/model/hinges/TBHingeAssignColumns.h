// The column table of the two hinge-assignment tables: the same columns,
// bound to each table's own writers.
#pragma once

#include "tables/model/hinges/CTBHingeAssignTable.h"

// Binds one row per column to the writer, and where there is one the item list, that the given
// table class supplies as static members, so both tables share titles, kinds and widths.
template <class Table>
struct TBHingeAssignColumns {
  using T = typename Table::TableBase;
  static constexpr TBKind Int = TBKind::Int;
  static constexpr TBKind Text = TBKind::Text;
  static constexpr typename T::Column kColumns[] = {
      {"IDS_TB_Member", Int, nullptr, 0, {Int, 2, 0, 70}, "", nullptr, Table::WriteMember},
      {"IDS_TB_Story", Text, nullptr, TBC_READONLY | TBC_LEFT, {Text, 2, 0, 70}, "", nullptr, Table::WriteStory},
      {"IDS_TB_Member_Type", Text, nullptr, TBC_READONLY | TBC_LEFT, {Text, 2, 0, 120}, "", nullptr,
       Table::WriteElemType, Table::ElemTypeItems},
      {"IDS_TB_HINGE_TYPE", Text, nullptr, TBC_LEFT, {Text, 2, 0, 150}, "", nullptr, Table::WriteHingeType,
       Table::AllNames},
  };
  // Only the count is checked: rows must also stand in the order of the table's column ids, and
  // two swapped rows would still build.
  static_assert(std::size(kColumns) == Table::ID_COUNT);
  static constexpr STBSortDef kSort[] = {{Table::ID_MEMBER, 0, 0}};
};
