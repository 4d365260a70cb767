#include "tables/model/nodes_members/CTBPont.h"

#include "tables/TBTableList.h"

IMPLEMENT_DYNCREATE(CTBPont, CTBCommonWnd)

namespace {

using T_Pont = CTBPont::TableBase;

// Z is stored relative to the top level of the node's story and shown
// absolute. A full load writes the stored records themselves; any other
// write reads the node's current position.
void WriteAbsZ_Pont(T_Pont& t, UINT nKey, const T_PONT_D& rec, std::string& out) {
  if (t.IsWritingStored() || !t.Class()) TBCellText::Real(out, rec.dZ + t.StoryTopLevel(rec.nStorK));
  else TBCellText::Real(out, t.Class()->Get3DPos(nKey).dZ);
}

// The story column is read before this one. A cell still showing the
// record's own absolute Z keeps its relative Z exactly (level + relative Z
// minus level need not give relative Z back).
void ReadRelZ_Pont(T_Pont& t, const CString& s, UINT&, T_PONT_D& rec) {
  double level = t.StoryTopLevel(rec.nStorK);
  if (TBCellText::Shows(s.str(), rec.dZ + level)) return;
  rec.dZ = std::atof(s) - level;
}

// The name column is never required: it is hidden and always empty, so a
// row copied from this table must paste back without it.
using enum TBKind;

constexpr T_Pont::Column kColumns_Pont[] = {
    {"Key", Int, nullptr, TBC_TITLE_TEXT | TBC_CHECK_LONG | TBC_DISABLED | TBC_HIDDEN, {Int, 2, 0, 10}, "",
     T_Pont::ReadKey, T_Pont::WriteKey, nullptr, -1, 0},
    {"IDS_TB_Point", Int, nullptr, TBC_REQUIRED | TBC_CHECK_LONG | TBC_READONLY, {Int, 2, 0, 60}, "0",
     T_Pont::ReadInt<&T_PONT_D::nNo>, T_Pont::WriteInt<&T_PONT_D::nNo>},
    {"IDS_TB_Story", Text, nullptr, TBC_REQUIRED | TBC_READONLY | TBC_LEFT | TBC_FROM_STORY, {Text, 2, 0, 120}, "",
     T_Pont::ReadStory<&T_PONT_D::nStorK>, T_Pont::WriteStory<&T_PONT_D::nStorK>},
    {"IDS_TB_PONT_Level", Real, nullptr, TBC_REQUIRED | TBC_CHECK_DOUBLE | TBC_READONLY | TBC_FROM_STORY, {Real, 2, 2, 80}, "0",
     nullptr, T_Pont::WriteStoryLevel<&T_PONT_D::nStorK>, nullptr, GX_FMT_FIXED, 6},
    {"IDS_TB_PONT_X", Real, &T_PONT_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 3, 80}, "0",
     T_Pont::ReadReal<&T_PONT_D::dX>, T_Pont::WriteReal<&T_PONT_D::dX>, nullptr, GX_FMT_FIXED, 6,
     T_Pont::RealField<&T_PONT_D::dX>},
    {"IDS_TB_PONT_Y", Real, &T_PONT_D::unit[1], TBC_REQUIRED | TBC_CHECK_DOUBLE, {Real, 2, 3, 80}, "0",
     T_Pont::ReadReal<&T_PONT_D::dY>, T_Pont::WriteReal<&T_PONT_D::dY>, nullptr, GX_FMT_FIXED, 6,
     T_Pont::RealField<&T_PONT_D::dY>},
    {"IDS_TB_PONT_Z", Real, &T_PONT_D::unit[2], TBC_REQUIRED | TBC_CHECK_DOUBLE | TBC_READONLY | TBC_FROM_STORY, {Real, 2, 3, 80}, "0",
     ReadRelZ_Pont, WriteAbsZ_Pont},
    {"IDS_TB_Name", Text, nullptr, TBC_HIDDEN, {Text, 2, 0, 60}, "", nullptr, nullptr, T_Pont::PontNameChoices},
    {"IDS_TB_PONT_Plan_No", Int, nullptr, TBC_DISABLED | TBC_HIDDEN, {Int, 2, 0, 60}, "0",
     T_Pont::ReadInt<&T_PONT_D::nPlanNo>, T_Pont::WriteInt<&T_PONT_D::nPlanNo>},
};
static_assert(std::size(kColumns_Pont) == CTBPont::ID_COUNT);

constexpr STBSortDef kSort_Pont[] = {{CTBPont::ID_LEVEL, 0, 0}, {CTBPont::ID_NO, 0, 0}};

}  // namespace

TB_TABLE_REGISTRATION(CTBPont, s_reg_Pont, CTBPont::PrefInfo, T_Pont::DefaultTexts(kColumns_Pont));

void CTBPont::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns_Pont, pItems); }

CTBPont::CTBPont()
    : TableBase(Setup{
          .pReg = &s_reg_Pont, .cols = kColumns_Pont, .sort = kSort_Pont, .nHeaderHeight = 36, .nViewKey = VIEW_NODE}) {
}

CTBPont::~CTBPont() = default;
