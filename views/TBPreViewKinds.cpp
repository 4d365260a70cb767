#include "views/TBPreViewKinds.h"

#include "CMsgDll.h"

namespace {

const TBPreViewKindInfo kKinds[TBKIND_COUNT] = {
    {0, TBK_NONE, "", "IDS_TB_PREVIEW_No_table", nullptr, -1, FALSE},
    {1, TBK_SINGLE, "CTBPont", "IDS_TB_PREVIEW_Pont", "IDS_TB_PREVIEW_Pont", -1, FALSE},
    {2, TBK_SINGLE, "CTBMemb", "IDS_TB_PREVIEW_Memb", "IDS_TB_PREVIEW_Memb", -1, FALSE},
    {3, TBK_SINGLE, "CTBSpts", "IDS_TB_PREVIEW_Spts", "IDS_TB_PREVIEW_Spts", -1, FALSE},
    {4, TBK_SINGLE, "CTBPmas", "IDS_TB_PREVIEW_Pmas", "IDS_TB_PREVIEW_Pmas", -1, FALSE},
    {5, TBK_SINGLE, "CTBRigd", "IDS_TB_PREVIEW_Rigd", "IDS_TB_PREVIEW_Rigd", -1, FALSE},
    {6, TBK_SINGLE, "CTBPtld", "IDS_TB_PREVIEW_Ptld", "IDS_TB_PREVIEW_Pold", -1, FALSE},
    {7, TBK_SINGLE, "CTBElnk", "IDS_TB_PREVIEW_Elnk", "IDS_TB_PREVIEW_Elnk", -1, FALSE},
    {8, TBK_SINGLE, "CTBSkew", "IDS_TB_PREVIEW_Skew", "IDS_TB_PREVIEW_Skew", -1, FALSE},
    {9, TBK_SINGLE, "CTBNlnk", "IDS_TB_PREVIEW_Nlnk", "IDS_TB_PREVIEW_Nlnk", -1, FALSE},
    {10, TBK_SINGLE, "CTBCglp", "IDS_TB_PREVIEW_Cglp", "IDS_TB_PREVIEW_Cglp", -1, FALSE},
    {11, TBK_SINGLE, "CTBFrls", "IDS_TB_PREVIEW_Frls", "IDS_TB_PREVIEW_Frls", -1, FALSE},
    {12, TBK_SINGLE, "CTBSrls", "IDS_TB_PREVIEW_Srls", "IDS_TB_PREVIEW_Srls", -1, FALSE},
    {13, TBK_SINGLE, "CTBSspt", "IDS_TB_PREVIEW_Sspt", "IDS_TB_PREVIEW_Sspt", -1, FALSE},
    {14, TBK_SINGLE, "CTBWssf", "IDS_TB_PREVIEW_Wssf", "IDS_TB_PREVIEW_Wssf", -1, FALSE},
    {15, TBK_SINGLE, "CTBFrsf", "IDS_TB_PREVIEW_Frsf", "IDS_TB_PREVIEW_Frsf", -1, FALSE},
    {16, TBK_SINGLE, "CTBSdsp", "IDS_TB_PREVIEW_Sdsp", "IDS_TB_PREVIEW_Sdsp", -1, FALSE},
    {17, TBK_SINGLE, "CTBSwgt", "IDS_TB_PREVIEW_Swgt", "IDS_TB_PREVIEW_Swgt", -1, FALSE},
    {18, TBK_SINGLE, "CTBStmp", "IDS_TB_PREVIEW_Stmp", "IDS_TB_PREVIEW_Stmp", -1, FALSE},
    {19, TBK_SINGLE, "CTBPtmp", "IDS_TB_PREVIEW_Ptmp", "IDS_TB_PREVIEW_Ptmp", -1, FALSE},
    {20, TBK_SINGLE, "CTBMtmp", "IDS_TB_PREVIEW_Mtmp", "IDS_TB_PREVIEW_Mtmp", -1, FALSE},
    {21, TBK_SINGLE, "CTBBmla", "IDS_TB_PREVIEW_Bmla", "IDS_TB_PREVIEW_Bmla", -1, FALSE},
    {22, TBK_SINGLE, "CTBArld", "IDS_TB_PREVIEW_Arld", "IDS_TB_PREVIEW_Arld", -1, FALSE},
    {23, TBK_SINGLE, "CTBLnld", "IDS_TB_PREVIEW_Line_Load", "IDS_TB_PREVIEW_Line_Load", -1, FALSE},
    {24, TBK_SINGLE, "CTBInmf", "IDS_TB_PREVIEW_Inmf", "IDS_TB_PREVIEW_Inmf", -1, FALSE},
    {25, TBK_SINGLE, "CTBAwop", "IDS_TB_PREVIEW_Awop", "IDS_TB_PREVIEW_Awop", -1, FALSE},
    {26, TBK_SINGLE, "CTBOffs", "IDS_TB_PREVIEW_Offs", "IDS_TB_PREVIEW_Offs", -1, FALSE},
    {27, TBK_CAPTION_ONLY, "", "IDB_TB_PREVIEW_Thnl", nullptr, -1, FALSE},
    {28, TBK_SINGLE, "CTBBeamld", "IDS_TB_PREVIEW_Bmla", "IDS_TB_PREVIEW_Bmla", -1, FALSE},
    {29, TBK_SINGLE, "CTBWallld", "IDS_TB_PREVIEW_Wall_Load", "IDS_TB_PREVIEW_Wall_Load", -1, FALSE},
    {30, TBK_SINGLE, "CTBSbla", "IDB_TB_PREVIEW_Sbla", "IDB_TB_PREVIEW_Sbla", -1, FALSE},
    {31, TBK_SINGLE, "CTBBwld", "IDB_TB_PREVIEW_Bwld", "IDB_TB_PREVIEW_Bwld", -1, FALSE},
    {32, TBK_SINGLE, "CTBCmld", "IDB_TB_PREVIEW_Cmld", "IDB_TB_PREVIEW_Cmld", -1, FALSE},
    {33, TBK_TAB, "CTBSprs", "IDB_TB_PREVIEW_Sprs", "IDB_TB_PREVIEW_Sprs", 44, FALSE},
    {34, TBK_TAB, "CTBWprs", "IDB_TB_PREVIEW_Wprs", "IDB_TB_PREVIEW_Wprs", 44, FALSE},
    {35, TBK_TAB, "CTBGwex", "IDB_TB_PREVIEW_Gwex", "IDB_TB_PREVIEW_Gwex", 44, FALSE},
    {36, TBK_TAB, "CTBNwex", "IDB_TB_PREVIEW_Nwex", "IDB_TB_PREVIEW_Nwex", 44, FALSE},
    {37, TBK_TAB, "CTBDrld", "IDB_TB_PREVIEW_Drld", "IDB_TB_PREVIEW_Drld", 44, FALSE},
    {38, TBK_TAB, "CTBWnld", "IDB_TB_PREVIEW_Wnld", "IDB_TB_PREVIEW_Wnld", 44, FALSE},
    {39, TBK_TAB, "CTBGwup", "IDB_TB_PREVIEW_Gwup", "IDB_TB_PREVIEW_Gwup", 44, FALSE},
    {40, TBK_TAB, "CTBNwup", "IDB_TB_PREVIEW_Nwup", "IDB_TB_PREVIEW_Nwup", 44, FALSE},
    {41, TBK_TAB, "CTBNwlw", "IDB_TB_PREVIEW_Nwlw", "IDB_TB_PREVIEW_Nwlw", 44, FALSE},
    {42, TBK_TAB, "CTBNdld", "IDB_TB_PREVIEW_Ndld", "IDB_TB_PREVIEW_Ndld", 44, FALSE},
    {43, TBK_TAB, "CTBNwld", "IDB_TB_PREVIEW_Nwld", "IDB_TB_PREVIEW_Nwld", 44, FALSE},
    {44, TBK_GROUP, "", "IDB_TB_PREVIEW_Cbld", nullptr, -1, FALSE},
    {45, TBK_TAB, "CTBMrft", "IDB_TB_PREVIEW_Mrft", "IDB_TB_PREVIEW_Mrft", 49, FALSE},
    {46, TBK_TAB, "CTBTrft", "IDB_TB_PREVIEW_Trft", "IDB_TB_PREVIEW_Trft", 49, FALSE},
    {47, TBK_TAB, "CTBSueq", "IDB_TB_PREVIEW_Sueq", "IDB_TB_PREVIEW_Sueq", 49, FALSE},
    {48, TBK_SINGLE, "CTBKfac", "IDB_TB_PREVIEW_Kfac", "IDB_TB_PREVIEW_Kfac", -1, FALSE},
    {49, TBK_GROUP, "", "IDB_TB_PREVIEW_Dfft", nullptr, -1, FALSE},
    {50, TBK_TAB, "CTBPMrft", "IDB_TB_PREVIEW_Mrft", "IDB_TB_PREVIEW_Mrft", 54, FALSE},
    {51, TBK_TAB, "CTBPTrft", "IDB_TB_PREVIEW_Trft", "IDB_TB_PREVIEW_Trft", 54, FALSE},
    {52, TBK_TAB, "CTBPSueq", "IDB_TB_PREVIEW_Sueq", "IDB_TB_PREVIEW_Sueq", 54, FALSE},
    {53, TBK_SINGLE, "CTBPKfac", "IDB_TB_PREVIEW_Kfac", "IDB_TB_PREVIEW_Kfac", -1, FALSE},
    {54, TBK_GROUP, "", "IDB_TB_PREVIEW_Dfft", nullptr, -1, FALSE},
    {55, TBK_SINGLE, "CTBLfeg", "IDB_TB_PREVIEW_Lfeg", "IDB_TB_PREVIEW_Lfeg", -1, FALSE},
    {56, TBK_SINGLE, "CTBPLfeg", "IDB_TB_PREVIEW_Lfeg", "IDB_TB_PREVIEW_Lfeg", -1, FALSE},
    {57, TBK_SINGLE, "CTBSdir", "IDB_TB_PREVIEW_Sdir", "IDB_TB_PREVIEW_Sdir", -1, FALSE},
    {58, TBK_SINGLE, "CTBPSdir", "IDB_TB_PREVIEW_Sdir", "IDB_TB_PREVIEW_Sdir", -1, FALSE},
    {59, TBK_TAB, "CTBLfcw", "IDB_TB_PREVIEW_Lfcw", "IDB_TB_PREVIEW_Lfcw", 62, FALSE},
    {60, TBK_TAB, "CTBLfbm", "IDB_TB_PREVIEW_Lfbm", "IDB_TB_PREVIEW_Lfbm", 62, FALSE},
    {61, TBK_TAB, "CTBLffd", "IDB_TB_PREVIEW_Lffd", "IDB_TB_PREVIEW_Lffd", 62, FALSE},
    {62, TBK_GROUP, "", "IDB_TB_PREVIEW_Llrf", nullptr, -1, FALSE},
    {63, TBK_TAB, "CTBPLfcw", "IDB_TB_PREVIEW_Lfcw", "IDB_TB_PREVIEW_Lfcw", 66, FALSE},
    {64, TBK_TAB, "CTBPLfbm", "IDB_TB_PREVIEW_Lfbm", "IDB_TB_PREVIEW_Lfbm", 66, FALSE},
    {65, TBK_TAB, "CTBPLffd", "IDB_TB_PREVIEW_Lffd", "IDB_TB_PREVIEW_Lffd", 66, FALSE},
    {66, TBK_GROUP, "", "IDB_TB_PREVIEW_Llrf", nullptr, -1, FALSE},
    {67, TBK_SINGLE, "CTBSflt", "IDB_TB_PREVIEW_Sflt", "IDB_TB_PREVIEW_Sflt", -1, FALSE},
    {68, TBK_SINGLE, "CTBSfmd", "IDB_TB_PREVIEW_Sfmd", "IDB_TB_PREVIEW_Sfmd", -1, FALSE},
    {69, TBK_SINGLE, "CTBSfwb", "IDB_TB_PREVIEW_Sfwb", "IDB_TB_PREVIEW_Sfwb", -1, FALSE},
    {70, TBK_SINGLE, "CTBLeng", "IDB_TB_PREVIEW_Leng", "IDB_TB_PREVIEW_Leng", -1, FALSE},
    {71, TBK_SINGLE, "CTBLtsr", "IDB_TB_PREVIEW_Ltsr", "IDB_TB_PREVIEW_Ltsr", -1, FALSE},
    {72, TBK_SINGLE, "CTBCbft", "IDB_TB_PREVIEW_Cbft", "IDB_TB_PREVIEW_Cbft", -1, FALSE},
    {73, TBK_SINGLE, "CTBUccf", "IDB_TB_PREVIEW_Uccf", "IDB_TB_PREVIEW_Uccf", -1, FALSE},
    {74, TBK_GROUP, "", "IDB_TB_PREVIEW_Mpff", nullptr, -1, FALSE},
    {75, TBK_TAB, "CTBMpffHan1", nullptr, "IDB_TB_PREVIEW_Mpff_Tab1", 74, FALSE},
    {76, TBK_TAB, "CTBMpffHan2", nullptr, "IDB_TB_PREVIEW_Mpff_Tab2", 74, FALSE},
    {77, TBK_TAB, "CTBMpff", nullptr, "IDB_TB_PREVIEW_Mpff", 74, FALSE},
    {78, TBK_GROUP, "", "IDB_TB_PREVIEW_Mbtp", nullptr, -1, FALSE},
    {79, TBK_TAB, "CTBMtcm", "IDB_TB_PREVIEW_Mtcm", "IDB_TB_PREVIEW_Mtcm", 78, FALSE},
    {80, TBK_TAB, "CTBMtbm", "IDB_TB_PREVIEW_Mtbm", "IDB_TB_PREVIEW_Mtbm", 78, FALSE},
    {81, TBK_TAB, "CTBMtwl", "IDB_TB_PREVIEW_Mtwl", "IDB_TB_PREVIEW_Mtwl", 78, FALSE},
    {82, TBK_TAB, "CTBMtsb", "IDB_TB_PREVIEW_Mtsb", "IDB_TB_PREVIEW_Mtsb", 78, FALSE},
    {83, TBK_TAB, "CTBMtbr", "IDB_TB_PREVIEW_Mtbr", "IDB_TB_PREVIEW_Mtbr", 78, FALSE},
    {84, TBK_COMPOSITE, "", "IDS_TB_PREVIEW_Memb", nullptr, -1, FALSE},
    {85, TBK_DETAIL, "", "IDS_TB_PREVIEW_Pont_Detail", nullptr, -1, TRUE},
    {86, TBK_DETAIL, "", "IDS_TB_PREVIEW_Memb_Detail", nullptr, -1, TRUE},
    {87, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {88, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {89, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {90, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {91, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {92, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {93, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {94, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {95, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {96, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {97, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {98, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {99, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {100, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {101, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {102, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {103, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {104, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {105, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {106, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {107, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {108, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {109, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {110, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {111, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {112, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {113, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {114, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {115, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {116, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {117, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {118, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {119, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE},
    {120, TBK_HINGE_VIEW, "", "IDS_TB_PREVIEW_PHGE_ALL", nullptr, -1, FALSE},
    {121, TBK_HINGE_TAB, "CTBPhgeFEMA", "IDS_TB_PREVIEW_PHGE_FEMA", "IDS_TB_PREVIEW_PHGE_FEMA", -1, FALSE},
    {122, TBK_HINGE_TAB, "CTBPhgeMUL", "IDS_TB_PREVIEW_PHGE_MULT", "IDS_TB_PREVIEW_PHGE_MULT", -1, FALSE},
    {123, TBK_HINGE_VIEW, "", "IDS_TB_PREVIEW_PHGE_ALL_SEL", nullptr, -1, TRUE},
    {124, TBK_HINGE_TAB, "CTBPhgeFEMA", "IDS_TB_PREVIEW_PHGE_FEMA", "IDS_TB_PREVIEW_PHGE_FEMA", -1, TRUE},
    {125, TBK_HINGE_TAB, "CTBPhgeMUL", "IDS_TB_PREVIEW_PHGE_MULT", "IDS_TB_PREVIEW_PHGE_MULT", -1, TRUE},
    {126, TBK_HINGE_VIEW, "", "IDS_TB_PREVIEW_IEHE_ALL", nullptr, -1, FALSE},
    {127, TBK_HINGE_TAB, "CTBIeheMUL", "IDS_TB_PREVIEW_IEHE_HYST", "IDS_TB_PREVIEW_IEHE_HYST", -1, FALSE},
    {128, TBK_HINGE_TAB, "CTBIeheMUL", "IDS_TB_PREVIEW_IEHE_HYST", "IDS_TB_PREVIEW_IEHE_HYST", -1, TRUE},
    {129, TBK_SINGLE, "CTBPhge", "IDS_TB_PREVIEW_PHGE", "IDS_TB_PREVIEW_PHGE", -1, FALSE},
    {130, TBK_SINGLE, "CTBIehe", "IDS_TB_PREVIEW_IEHE", "IDS_TB_PREVIEW_IEHE", -1, FALSE},
    {131, TBK_HINGE_VIEW, "", "IDS_TB_PREVIEW_PHGE_ALL_WALL", nullptr, -1, FALSE},
    {132, TBK_HINGE_TAB, "CTBPhgeWallCON", "IDB_TB_PREVIEW_phgew_con", "IDS_TB_PREVIEW_IEHE_TAB_CONC", -1, FALSE},
    {133, TBK_HINGE_TAB, "CTBPhgeWallSTL", "IDB_TB_PREVIEW_phgew_stl", "IDS_TB_PREVIEW_IEHE_TAB_STL", -1, FALSE},
    {134, TBK_HINGE_TAB, "CTBPhgeWallSHR", "IDB_TB_PREVIEW_phgew_shr", "IDS_TB_PREVIEW_IEHE_TAB_SHR", -1, FALSE},
    {135, TBK_HINGE_VIEW, "", "IDS_TB_PREVIEW_IEHE_ALL_WALL", nullptr, -1, FALSE},
    {136, TBK_HINGE_TAB, "CTBIeheWallCON", "IDB_TB_PREVIEW_iehew_con", "IDS_TB_PREVIEW_IEHE_TAB_CONC", -1, FALSE},
    {137, TBK_HINGE_TAB, "CTBIeheWallSTL", "IDB_TB_PREVIEW_iehew_stl", "IDS_TB_PREVIEW_IEHE_TAB_STL", -1, FALSE},
    {138, TBK_HINGE_TAB, "CTBIeheWallSHR", "IDB_TB_PREVIEW_iehew_shr", "IDS_TB_PREVIEW_IEHE_TAB_SHR", -1, FALSE},
    {139, TBK_TAB, "CTBMbcl", "IDS_TB_MEMB_TYPE_COLUMN", "IDS_TB_MEMB_TYPE_COLUMN", 148, FALSE},
    {140, TBK_TAB, "CTBMbbm", "IDS_TB_MEMB_TYPE_BEAM", "IDS_TB_MEMB_TYPE_BEAM", 148, FALSE},
    {141, TBK_TAB, "CTBMbsb", "IDS_TB_MEMB_TYPE_SBEAM", "IDS_TB_MEMB_TYPE_SBEAM", 148, FALSE},
    {142, TBK_TAB, "CTBMbwl", "IDS_TB_MEMB_TYPE_WALL", "IDS_TB_MEMB_TYPE_WALL", 148, FALSE},
    {143, TBK_TAB, "CTBMbsl", "IDS_TB_MEMB_TYPE_SLAB", "IDS_TB_MEMB_TYPE_SLAB", 148, FALSE},
    {144, TBK_TAB, "CTBMbst", "IDS_TB_MEMB_TYPE_STAIR", "IDS_TB_MEMB_TYPE_STAIR", 148, FALSE},
    {145, TBK_TAB, "CTBMbbr", "IDS_TB_MEMB_TYPE_BREACE", "IDS_TB_MEMB_TYPE_BREACE", 148, FALSE},
    {146, TBK_TAB, "CTBMbln", "IDS_TB_MEMB_TYPE_LINE", "IDS_TB_MEMB_TYPE_LINE", 148, FALSE},
    {147, TBK_TAB, "CTBMbos", "IDS_TB_MEMB_TYPE_OPENING_SLAB", "IDS_TB_MEMB_TYPE_OPENING_SLAB", 148, FALSE},
    {148, TBK_GROUP, "", "IDS_TB_PREVIEW_Memb", nullptr, -1, FALSE},
    {149, TBK_SINGLE, "CTBChk", "IDS_TB_PREVIEW_Chk", "IDS_TB_PREVIEW_Chk", -1, FALSE},
};

// Conditions under which a row of the group table applies.
enum { ALWAYS, SINGLE_PERF, TWO_PERF, BRACE_TYPES, PRE_MODE, NOT_PRE_MODE, SCOPE_ALL, SCOPE_SELECTED };

struct GroupRow {
  int nViewKind;
  int nCondition;
  std::vector<int> tables;
};

// Worksheets of each workbook kind; the rows of a kind that apply are
// concatenated in order.
const std::vector<GroupRow>& GroupRows() {
  static const std::vector<GroupRow> rows = {
      {44, ALWAYS, {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}},
      {49, ALWAYS, {45, 46, 47}},
      {54, ALWAYS, {50, 51, 52}},
      {62, ALWAYS, {59, 60, 61}},
      {66, ALWAYS, {63, 64, 65}},
      {74, SINGLE_PERF, {77}},
      {74, TWO_PERF, {75, 76}},
      {78, ALWAYS, {79, 80, 81, 82}},
      {78, BRACE_TYPES, {83}},
      {148, ALWAYS, {139, 140, 141, 142, 143, 144, 145, 146, 147}},
      {84, ALWAYS, {1, 2}},
      {85, ALWAYS, {1, 3, 7, 6, 16}},
      {86, PRE_MODE, {2, 25, 11, 26, 30, 28, 29, 23, 32, 20, 55, 15, 14, 59, 60, 61, 45, 46,
                      47, 48, 57, 70, 71, 72, 73, 56, 63, 64, 65, 50, 51, 52, 53, 58}},
      {86, NOT_PRE_MODE, {56, 63, 64, 65, 50, 51, 52, 53, 58, 70, 71, 72, 73}},
      {120, SCOPE_ALL, {122, 121}},
      {120, SCOPE_SELECTED, {125, 124}},
      {123, ALWAYS, {125, 124}},
      {126, SCOPE_ALL, {127}},
      {126, SCOPE_SELECTED, {128}},
      {131, ALWAYS, {132, 133, 134}},
      {135, ALWAYS, {136, 137, 138}},
  };
  return rows;
}

bool Applies(int nCondition, const TBGroupContext& ctx) {
  switch (nCondition) {
    case SINGLE_PERF: return ctx.bSinglePerfLevelTable != FALSE;
    case TWO_PERF: return ctx.bSinglePerfLevelTable == FALSE;
    case BRACE_TYPES: return ctx.bBraceMemberTypes != FALSE;
    case PRE_MODE: return ctx.bPreMode != FALSE;
    case NOT_PRE_MODE: return ctx.bPreMode == FALSE;
    case SCOPE_ALL: return ctx.nMembScope == 0;
    case SCOPE_SELECTED: return ctx.nMembScope != 0;
    default: return true;
  }
}

}  // namespace

namespace TBPreViewKinds {

const TBPreViewKindInfo* GetInfo(int nKind) {
  if (nKind < 0 || nKind >= TBKIND_COUNT) return nullptr;
  return &kKinds[nKind];
}

LPCSTR GetCaptionKey(int nKind) {
  const TBPreViewKindInfo* p = GetInfo(nKind);
  return p ? p->lpszCaptionKey : nullptr;
}

LPCSTR GetLabelKey(int nKind) {
  const TBPreViewKindInfo* p = GetInfo(nKind);
  return p ? p->lpszLabelKey : nullptr;
}

LPCSTR GetClassName(int nKind) {
  const TBPreViewKindInfo* p = GetInfo(nKind);
  return p ? p->lpszClassName : "";
}

int GetRole(int nKind) {
  const TBPreViewKindInfo* p = GetInfo(nKind);
  return p ? p->nRole : TBK_NOT_ASSIGNED;
}

CString GetTableName(int nKind) {
  LPCSTR key = GetCaptionKey(nKind);
  if (!key) return CString();
  return CString(CMsgDll::pfuncLoadStr(key, 0));
}

BOOL IsTableKind(int nKind) {
  const TBPreViewKindInfo* p = GetInfo(nKind);
  return p && *p->lpszClassName && nKind != TBKIND_CHK;
}

int GetOpeningGroup(int nKind) {
  const TBPreViewKindInfo* p = GetInfo(nKind);
  if (!p || p->nRole != TBK_TAB) return -1;
  // The performance-level worksheets are made only by their group.
  if (p->nGroup == TBKIND_GROUP_MPFF) return -1;
  return p->nGroup;
}

BOOL IsViewKind(int nKind) {
  switch (GetRole(nKind)) {
    case TBK_NONE:
    case TBK_SINGLE:
    case TBK_GROUP:
    case TBK_COMPOSITE:
    case TBK_DETAIL:
    case TBK_HINGE_VIEW: return TRUE;
    case TBK_TAB: return GetOpeningGroup(nKind) >= 0;
    default: return FALSE;
  }
}

BOOL GetGroupTables(int nViewKind, const TBGroupContext& ctx, std::vector<int>& tables) {
  tables.clear();
  bool bKnown = false;
  for (const GroupRow& row : GroupRows()) {
    if (row.nViewKind != nViewKind) continue;
    bKnown = true;
    if (Applies(row.nCondition, ctx)) tables.insert(tables.end(), row.tables.begin(), row.tables.end());
  }
  return bKnown ? TRUE : FALSE;
}

}  // namespace TBPreViewKinds
