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

using enum TBKind;

// Every member table: no new rows (members are made elsewhere), rows of
// members the model view shows in a detail view; a category table narrows
// the rows by its membership test and key list.
inline T::Setup MakeSetup(CTBTableRegistration* pReg, std::span<const T::Column> cols, T::MemberTest pfnIsIn = nullptr,
                          T::KeyLister pfnKeyList = nullptr) {
  return T::Setup{.pReg = pReg,
                  .cols = cols,
                  .sort = kSort,
                  .nHeaderHeight = 36,
                  .nViewKey = T::VIEW_MEMBER,
                  .pfnIsIn = pfnIsIn,
                  .pfnKeyList = pfnKeyList};
}

constexpr T::Column Key() {
  return {"Key",    Int, nullptr, TBC_TITLE_TEXT | TBC_CHECK_LONG | TBC_DISABLED | TBC_HIDDEN, {Int, 2, 0, 10}, "",
          T::ReadKey, T::WriteKey, nullptr, -1, 0};
}
constexpr T::Column Member(int nWidth) {
  return {"IDS_TB_Member",           Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG | TBC_READONLY, {Int, 2, 0, nWidth}, "0",
          T::ReadInt<&T_MEMB_D::nNo>, T::WriteInt<&T_MEMB_D::nNo>};
}
constexpr T::Column Story(int nWidth, const char* pszDefault = "") {
  return {"IDS_TB_Story", Text, nullptr, TBC_REQUIRED | TBC_READONLY | TBC_LEFT | TBC_FROM_STORY, {Text, 2, 0, nWidth}, pszDefault,
          T::ReadStory<&T_MEMB_D::nStorK>, T::WriteStory<&T_MEMB_D::nStorK>};
}
// The material that applies to the member; a name is looked up when the
// text starts with no key.
constexpr T::Column Matl(int nWidth) {
  return {"IDS_TB_MEMB_Matl", Text, nullptr, TBC_REQUIRED | TBC_FROM_STORY, {Text, 2, 0, nWidth}, "0", B::ReadMatl, B::WriteAppliedMatl};
}
constexpr T::Column Sect(const char* pszDefault = "0") {
  return {"IDB_TB_PREVIEW_Sect", Text, nullptr, TBC_REQUIRED, {Text, 2, 0, 130}, pszDefault, B::ReadSect, B::WriteProp};
}
constexpr T::Column Thik(const char* pszTitle) {
  return {pszTitle, Text, nullptr, TBC_REQUIRED, {Text, 2, 0, 130}, "0", B::ReadThik, B::WriteProp};
}
constexpr T::Column Beta(const char* pszDefault = "0") {
  return {"IDS_TB_MEMB_Beta",           Real,   &T_MEMB_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 2, 130},
          pszDefault,                   T::ReadReal<&T_MEMB_D::dBeta>, T::WriteReal<&T_MEMB_D::dBeta>, nullptr,
          GX_FMT_FIXED,                 2};
}
// Node numbers; bSkipNone leaves out node keys that name no node.
constexpr T::Column Connect(int nWidth, bool bSkipNone, const char* pszDefault = "") {
  return {"IDS_TB_MEMB_Connect", Text, nullptr, TBC_REQUIRED | TBC_READONLY | TBC_LEFT, {Text, 2, 0, nWidth},
          pszDefault,            B::ReadNodes, bSkipNone ? B::WriteNodesSkipNone : B::WriteNodesAll};
}
constexpr T::Column ConsiderBending(const char* pszDefault = "") {
  return {"IDS_TB_MEMB_Consider_Bending", Int, nullptr, TBC_REQUIRED, {Int, 2, 0, 80}, pszDefault,
          B::ReadFlag<&T_MEMB_D::bConsiderBending>, B::WriteFlag<&T_MEMB_D::bConsiderBending>};
}
constexpr T::Column TensionOnly() {
  return {"IDS_TB_MEMB_Tension_Only", Int, nullptr, TBC_REQUIRED, {Int, 2, 0, 80}, "0",
          B::ReadFlag<&T_MEMB_D::bTensionOnly>, B::WriteFlag<&T_MEMB_D::bTensionOnly>};
}
// Shows ticked only for a stored 1, so a saved row stores 0 for any other.
constexpr T::Column DivideFrame() {
  return {"IDS_TB_MEMB_Divide_Frame", Int, nullptr, TBC_REQUIRED, {Int, 2, 0, 80}, "0",
          B::ReadFlag<&T_MEMB_D::bDivideFrame>, B::WriteFlagIsOne<&T_MEMB_D::bDivideFrame>};
}
constexpr T::Column SlabType() {
  return {"IDS_TB_MEMB_Slab_Type", Text, nullptr, TBC_FROM_STORY, {Text, 2, 0, 130}, "", B::ReadSlabType, B::WriteSlabType,
          B::SlabTypeChoices};
}
constexpr T::Column LoadingType() {
  return {"IDS_TB_MEMB_Slab_Loading_Type", Text, nullptr, 0, {Text, 2, 0, 130}, "", B::ReadLoadingType,
          B::WriteLoadingType, B::LoadingTypeChoices};
}
constexpr T::Column LoadAngle() {
  return {"IDS_TB_MEMB_Slab_Load_Angle", Real, nullptr, TBC_CHECK_DOUBLE, {Real, 2, 2, 100}, "",
          T::ReadReal<&T_MEMB_D::dLoadAngle>, T::WriteReal<&T_MEMB_D::dLoadAngle>};
}

// Beams and sub-beams: material, section and beta of frame members.
inline constexpr T::Column kFrameColumns[] = {Key(),  Member(80), Story(80), Matl(130),
                                              Sect(), Beta(),     Connect(130, true)};
// Line members and opening slabs: listed, not edited.
inline constexpr T::Column kListedColumns[] = {Key(), Member(80), Story(80), Connect(130, true, "0")};

}  // namespace TBMembColumns
