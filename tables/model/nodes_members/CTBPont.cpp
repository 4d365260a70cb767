#include "tables/model/nodes_members/CTBPont.h"

#include "tables/TBTableList.h"

// Registration and default cell texts of a new row (column ids 1 to 8).
TB_TABLE_REGISTRATION(CTBPont, s_reg, CTBPont::PrefInfo, {"0", "", "0", "0", "0", "0", "", "0"});

IMPLEMENT_DYNCREATE(CTBPont, CTBCommonWnd)

namespace {

using T = CTBPont::TableBase;

// Z is stored relative to the top level of the node's story and shown
// absolute. A full load writes the stored records themselves; any other
// write reads the node's current position.
void WriteAbsZ(T& t, UINT nKey, const T_PONT_D& rec, std::string& out) {
  if (t.IsWritingStored() || !t.Class()) TBCellText::Real(out, rec.dZ + t.StoryTopLevel(rec.nStorK));
  else TBCellText::Real(out, t.Class()->Get3DPos(nKey).dZ);
}

// The story column is read before this one. A cell still showing the
// record's own absolute Z keeps its relative Z exactly (level + relative Z
// minus level need not give relative Z back).
void ReadRelZ(T& t, const CString& s, UINT&, T_PONT_D& rec) {
  double level = t.StoryTopLevel(rec.nStorK);
  if (TBCellText::Shows(s.str(), rec.dZ + level)) return;
  rec.dZ = std::atof(s) - level;
}

// The name column is never required: it is hidden and always empty, so a
// row copied from this table must paste back without it.
constexpr T::Column kColumns[] = {
    {"Key", 1, nullptr, TBC_TITLE_TEXT | TBC_CHECK_LONG | TBC_DISABLED | TBC_HIDDEN, {1, 2, 0, 10},
     T::ReadKey, T::WriteKey, -1, 0},
    {"IDS_TB_Point", 1, nullptr, TBC_REQUIRED | TBC_CHECK_LONG | TBC_READONLY, {1, 2, 0, 60},
     T::ReadInt<&T_PONT_D::nNo>, T::WriteInt<&T_PONT_D::nNo>},
    {"IDS_TB_Story", 3, nullptr, TBC_REQUIRED | TBC_READONLY | TBC_LEFT, {3, 2, 0, 120},
     T::ReadStory<&T_PONT_D::nStorK>, T::WriteStory<&T_PONT_D::nStorK>},
    {"IDS_TB_PONT_Level", 2, nullptr, TBC_REQUIRED | TBC_CHECK_DOUBLE | TBC_READONLY, {2, 2, 2, 80},
     nullptr, T::WriteStoryLevel<&T_PONT_D::nStorK>, GX_FMT_FIXED, 6},
    {"IDS_TB_PONT_X", 2, &T_PONT_D::unit[0], TBC_REQUIRED | TBC_CHECK_DOUBLE, {2, 2, 3, 80},
     T::ReadReal<&T_PONT_D::dX>, T::WriteReal<&T_PONT_D::dX>, GX_FMT_FIXED, 6},
    {"IDS_TB_PONT_Y", 2, &T_PONT_D::unit[1], TBC_REQUIRED | TBC_CHECK_DOUBLE, {2, 2, 3, 80},
     T::ReadReal<&T_PONT_D::dY>, T::WriteReal<&T_PONT_D::dY>, GX_FMT_FIXED, 6},
    {"IDS_TB_PONT_Z", 2, &T_PONT_D::unit[2], TBC_REQUIRED | TBC_CHECK_DOUBLE | TBC_READONLY, {2, 2, 3, 80},
     ReadRelZ, WriteAbsZ},
    {"IDS_TB_Name", 3, nullptr, TBC_HIDDEN, {3, 2, 0, 60}, nullptr, nullptr},
    {"IDS_TB_PONT_Plan_No", 1, nullptr, TBC_DISABLED | TBC_HIDDEN, {1, 2, 0, 60},
     T::ReadInt<&T_PONT_D::nPlanNo>, T::WriteInt<&T_PONT_D::nPlanNo>},
};
static_assert(sizeof kColumns / sizeof kColumns[0] == CTBPont::ID_COUNT);

constexpr STBSortDef kSort[] = {{CTBPont::ID_LEVEL, 0, 0}, {CTBPont::ID_NO, 0, 0}};

}  // namespace

void CTBPont::PrefInfo(CArray<STBPrefItem>* pItems) { AppendPrefItems(kColumns, ID_COUNT, pItems); }

CTBPont::CTBPont()
    : TableBase(Setup{&s_reg, kColumns, ID_COUNT, kSort, 2, 36, FALSE, FALSE, VIEW_NODE, NEWKEY_OWN}) {}

CTBPont::~CTBPont() = default;

void CTBPont::OnInitColumns() {
  ROWCOL col;
  if (GetColumnNoFor(ID_NAME, col)) SetPontNameColumn(col);
}
