// The named group builders of the model-table view, expanded into
// declarations (CTBPreView.h) and definitions (CTBPreView.cpp). A group is
// the view's own: the builders of single tables and the forwarders that open
// a group on a table's worksheet come from the table's line in
// tables/TBTableList.inl. No include guard.
//
// TB_GROUP_BUILDER(name, group kind): opens the group on the worksheet of
//   the kind it is given (the first worksheet when that is not one of it).

TB_GROUP_BUILDER(OnInitialUpdateCbld, 44)
TB_GROUP_BUILDER(OnInitialUpdateDfft, 49)
TB_GROUP_BUILDER(OnInitialUpdatePDfft, 54)
TB_GROUP_BUILDER(OnInitialUpdateLlrf, 62)
TB_GROUP_BUILDER(OnInitialUpdatePLlrf, 66)
TB_GROUP_BUILDER(OninitialUpdateMpff, 74)
TB_GROUP_BUILDER(OnInitialUpdateMbtp, 78)
TB_GROUP_BUILDER(OnInitialUpdateMbtb, 148)
