// The member columns as the member tables define them: one maker per
// column, so each table's column table lists only its choice of columns
// and widths.
#pragma once

#include "tables/model/nodes_members/CTBMembTableBase.h"

namespace TBMembColumns {

using T = CTBMembTableBase::TableBase;
using B = CTBMembTableBase;

// Rows stand in member-number order.
inline constexpr STBSortDef kSort[] = {{1, 0, 0}};

// Every member table: no new rows (members are made elsewhere), rows of
// members the model view shows in a detail view.
inline T::Setup MakeSetup(CTBTableRegistration* pReg, const T::Column* pCols, int nCols) {
  return T::Setup{pReg, pCols, nCols, kSort, 1, 36, FALSE, FALSE, T::VIEW_MEMBER, T::NEWKEY_OWN};
}

constexpr T::Column Key() {
  return {
      "Key",       1,  nullptr, TBC_TITLE_TEXT | TBC_CHECK_LONG | TBC_DISABLED | TBC_HIDDEN, {1, 2, 0, 10}, T::ReadKey,
      T::WriteKey, -1, 0};
}
constexpr T::Column Member(int nWidth) {
  return {"IDS_TB_Member",
          1,
          nullptr,
          TBC_REQUIRED | TBC_CHECK_LONG | TBC_READONLY,
          {1, 2, 0, nWidth},
          T::ReadInt<&T_MEMB_D::nNo>,
          T::WriteInt<&T_MEMB_D::nNo>};
}
constexpr T::Column Story(int nWidth) {
  return {"IDS_TB_Story",
          3,
          nullptr,
          TBC_REQUIRED | TBC_READONLY | TBC_LEFT,
          {3, 2, 0, nWidth},
          T::ReadStory<&T_MEMB_D::nStorK>,
          T::WriteStory<&T_MEMB_D::nStorK>};
}
// The material that applies to the member; a name is looked up when the
// text starts with no key.
constexpr T::Column Matl(int nWidth) {
  return {"IDS_TB_MEMB_Matl", 3, nullptr, TBC_REQUIRED, {3, 2, 0, nWidth}, B::ReadMatl, B::WriteAppliedMatl};
}
constexpr T::Column Sect() {
  return {"IDB_TB_PREVIEW_Sect", 3, nullptr, TBC_REQUIRED, {3, 2, 0, 130}, B::ReadSect, B::WriteProp};
}
constexpr T::Column Thik(const char* pszTitle) {
  return {pszTitle, 3, nullptr, TBC_REQUIRED, {3, 2, 0, 130}, B::ReadThik, B::WriteProp};
}
constexpr T::Column Beta() {
  return {"IDS_TB_MEMB_Beta",
          2,
          &T_MEMB_D::unit[0],
          TBC_REQUIRED | TBC_CHECK_DOUBLE,
          {2, 2, 2, 130},
          T::ReadReal<&T_MEMB_D::dBeta>,
          T::WriteReal<&T_MEMB_D::dBeta>,
          GX_FMT_FIXED,
          2};
}
// Node numbers; bSkipNone leaves out node keys that name no node.
constexpr T::Column Connect(int nWidth, bool bSkipNone) {
  return {"IDS_TB_MEMB_Connect",
          3,
          nullptr,
          TBC_REQUIRED | TBC_READONLY | TBC_LEFT,
          {3, 2, 0, nWidth},
          B::ReadNodes,
          bSkipNone ? B::WriteNodesSkipNone : B::WriteNodesAll};
}
constexpr T::Column ConsiderBending() {
  return {"IDS_TB_MEMB_Consider_Bending",
          1,
          nullptr,
          TBC_REQUIRED,
          {1, 2, 0, 80},
          B::ReadFlag<&T_MEMB_D::bConsiderBending>,
          B::WriteFlag<&T_MEMB_D::bConsiderBending>};
}
constexpr T::Column TensionOnly() {
  return {"IDS_TB_MEMB_Tension_Only",
          1,
          nullptr,
          TBC_REQUIRED,
          {1, 2, 0, 80},
          B::ReadFlag<&T_MEMB_D::bTensionOnly>,
          B::WriteFlag<&T_MEMB_D::bTensionOnly>};
}
// Shows ticked only for a stored 1, so a saved row stores 0 for any other.
constexpr T::Column DivideFrame() {
  return {"IDS_TB_MEMB_Divide_Frame",
          1,
          nullptr,
          TBC_REQUIRED,
          {1, 2, 0, 80},
          B::ReadFlag<&T_MEMB_D::bDivideFrame>,
          B::WriteFlagIsOne<&T_MEMB_D::bDivideFrame>};
}
constexpr T::Column SlabType() {
  return {"IDS_TB_MEMB_Slab_Type", 3, nullptr, 0, {3, 2, 0, 130}, B::ReadSlabType, B::WriteSlabType};
}
constexpr T::Column LoadingType() {
  return {"IDS_TB_MEMB_Slab_Loading_Type", 3, nullptr, 0, {3, 2, 0, 130}, B::ReadLoadingType, B::WriteLoadingType};
}
constexpr T::Column LoadAngle() {
  return {"IDS_TB_MEMB_Slab_Load_Angle",
          2,
          nullptr,
          TBC_CHECK_DOUBLE,
          {2, 2, 2, 100},
          T::ReadReal<&T_MEMB_D::dLoadAngle>,
          T::WriteReal<&T_MEMB_D::dLoadAngle>};
}

// Columns, beams and sub-beams: material, section and beta of frame members.
template <bool bSkipNone>
inline constexpr T::Column kFrameColumns[] = {
    Key(), Member(80), Story(80), Matl(130), Sect(), Beta(), Connect(130, bSkipNone)};
// Line members and opening slabs: listed, not edited.
inline constexpr T::Column kListedColumns[] = {Key(), Member(80), Story(80), Connect(130, true)};

}  // namespace TBMembColumns
