/*
 * Answers what each table kind of the model-table view is and which worksheets a workbook kind
 * opens. At compile time it merges the view's own kinds with the lines of the table list into one
 * array indexed by kind, derives the opening group, title and view and table flags from each row,
 * and checks the result with static assertions. The lookups below read that array through Of,
 * which accepts any integer. The worksheets of a workbook come from a separate list of rows,
 * filtered by the facts in the caller's context and joined in order.
 */
#include "views/TBPreViewKinds.h"

#include "CMsgDll.h"
#include "tables/TBTableList.h"

namespace {

// The kinds that are the view's own: no table of their own, or a workbook
// of tables. Every other kind comes from a table's line in
// tables/TBTableList.inl; kinds named by neither are not assigned.
struct ViewKindRow {
  int nKind;
  int nRole;
  LPCSTR lpszCaptionKey;
  BOOL bSelectedMembers;
};

// Kinds 85, 86 and 123 are the ones here marked as showing selected members. A kind added to this
// list must not also stand in the table list, or the build stops at the first assertion below.
constexpr ViewKindRow kViewKinds[] = {
    {0, TBK_NONE, "IDS_TB_PREVIEW_No_table", FALSE},
    {27, TBK_CAPTION_ONLY, "IDB_TB_PREVIEW_Thnl", FALSE},
    {44, TBK_GROUP, "IDB_TB_PREVIEW_Cbld", FALSE},
    {49, TBK_GROUP, "IDB_TB_PREVIEW_Dfft", FALSE},
    {54, TBK_GROUP, "IDB_TB_PREVIEW_Dfft", FALSE},
    {62, TBK_GROUP, "IDB_TB_PREVIEW_Llrf", FALSE},
    {66, TBK_GROUP, "IDB_TB_PREVIEW_Llrf", FALSE},
    {74, TBK_GROUP, "IDB_TB_PREVIEW_Mpff", FALSE},
    {78, TBK_GROUP, "IDB_TB_PREVIEW_Mbtp", FALSE},
    {84, TBK_COMPOSITE, "IDS_TB_PREVIEW_Memb", FALSE},
    {85, TBK_DETAIL, "IDS_TB_PREVIEW_Pont_Detail", TRUE},
    {86, TBK_DETAIL, "IDS_TB_PREVIEW_Memb_Detail", TRUE},
    {120, TBK_HINGE_VIEW, "IDS_TB_PREVIEW_PHGE_ALL", FALSE},
    {123, TBK_HINGE_VIEW, "IDS_TB_PREVIEW_PHGE_ALL_SEL", TRUE},
    {126, TBK_HINGE_VIEW, "IDS_TB_PREVIEW_IEHE_ALL", FALSE},
    {131, TBK_HINGE_VIEW, "IDS_TB_PREVIEW_PHGE_ALL_WALL", FALSE},
    {135, TBK_HINGE_VIEW, "IDS_TB_PREVIEW_IEHE_ALL_WALL", FALSE},
    {148, TBK_GROUP, "IDS_TB_PREVIEW_Memb", FALSE},
};

// A table line can never yield a group, detail or hinge-view role; those come from kViewKinds
// alone.
constexpr int RoleOf(TBTableRole role) {
  switch (role) {
    case TBTableRole::SINGLE: return TBK_SINGLE;
    case TBTableRole::TAB: return TBK_TAB;
    case TBTableRole::HINGE_TAB: return TBK_HINGE_TAB;
    default: return TBK_NOT_ASSIGNED;
  }
}

// Tells whether a kind can be opened as a view. A tab counts only when a group opens it. Hinge
// tabs and caption-only kinds such as 27 fall to the default and do not count.
constexpr bool IsViewRole(int nRole, int nOpeningGroup) {
  switch (nRole) {
    case TBK_NONE:
    case TBK_SINGLE:
    case TBK_GROUP:
    case TBK_COMPOSITE:
    case TBK_DETAIL:
    case TBK_HINGE_VIEW: return true;
    case TBK_TAB: return nOpeningGroup >= 0;
    default: return false;
  }
}

struct KindTable {
  TBPreViewKindInfo rows[TBKIND_COUNT];
  // Counts how often each kind was listed. A later row overwrites an earlier one, so without the
  // count a duplicate would go unnoticed.
  int nDefinitions[TBKIND_COUNT];
};

// A row as listed; what follows from it is filled in afterwards.
constexpr TBPreViewKindInfo Row(int nKind, int nRole, LPCSTR lpszClass, LPCSTR lpszCaptionKey, LPCSTR lpszLabelKey,
                                int nGroup, BOOL bSelectedMembers, CTBCommonWnd* (*pfnCreate)()) {
  // The last four values are neutral: no opening group, no title, neither flag set. MakeKinds
  // fills them in for real kinds, while kNoKind keeps them.
  return {nKind, nRole, lpszClass, lpszCaptionKey, lpszLabelKey, nGroup, bSelectedMembers, pfnCreate,
          -1, nullptr, FALSE, FALSE};
}

constexpr KindTable MakeKinds() {
  KindTable t{};
  // Gives every number a row first, so an unlisted kind still carries its own number and an empty,
  // non-null class name. Since all this runs at compile time, a listed kind beyond the array does
  // not compile.
  for (int k = 0; k < TBKIND_COUNT; ++k) t.rows[k] = Row(k, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE, nullptr);
  for (const ViewKindRow& v : kViewKinds) {
    t.rows[v.nKind] = Row(v.nKind, v.nRole, "", v.lpszCaptionKey, nullptr, -1, v.bSelectedMembers, nullptr);
    ++t.nDefinitions[v.nKind];
  }
  for (const TBTableEntry& e : kTBTables) {
    // One table line can serve two kinds, one for all members and one for the selected ones. Both
    // get the same class and creator, and only the second is marked as selected. A negative number
    // means the line lacks that kind.
    for (int k : {e.nKind, e.nSelKind}) {
      if (k < 0) continue;
      t.rows[k] = Row(k, RoleOf(e.role), e.lpszClass, e.lpszCaptionKey, e.lpszLabelKey, e.nGroup,
                      k == e.nSelKind ? TRUE : FALSE, e.pfnCreate);
      ++t.nDefinitions[k];
    }
  }
  for (TBPreViewKindInfo& r : t.rows) {
    // The performance-level worksheets are made only by their group.
    r.nOpeningGroup = r.nRole == TBK_TAB && r.nGroup != TBKIND_GROUP_MPFF ? r.nGroup : -1;
    // Needs the opening group set just above, because a tab's answer depends on it.
    r.bViewKind = IsViewRole(r.nRole, r.nOpeningGroup) ? TRUE : FALSE;
    // Reads the first character of the class name, so a table line must never have a null one.
    r.bTableKind = *r.lpszClassName && r.nKind != TBKIND_CHK ? TRUE : FALSE;
  }
  for (TBPreViewKindInfo& r : t.rows) {
    // A worksheet opened through a group is titled with the group's caption, any other kind with
    // its own. With opening group 49 the title key is IDB_TB_PREVIEW_Dfft.
    const int nOpens = r.nOpeningGroup >= 0 && r.nOpeningGroup < TBKIND_COUNT ? r.nOpeningGroup : r.nKind;
    r.lpszTitleKey = t.rows[nOpens].lpszCaptionKey;
  }
  return t;
}

constexpr KindTable kKindTable = MakeKinds();
constexpr const TBPreViewKindInfo (&kKinds)[TBKIND_COUNT] = kKindTable.rows;
// The row of every value that is no kind.
constexpr TBPreViewKindInfo kNoKind = Row(-1, TBK_NOT_ASSIGNED, "", nullptr, nullptr, -1, FALSE, nullptr);

constexpr bool EveryKindDefinedAtMostOnce() {
  for (int n : kKindTable.nDefinitions)
    if (n > 1) return false;
  return true;
}

// A worksheet's group is a group kind of the view.
constexpr bool WorksheetsNameGroups() {
  for (const TBPreViewKindInfo& r : kKinds)
    if (r.nRole == TBK_TAB && kKinds[r.nGroup].nRole != TBK_GROUP) return false;
  return true;
}

// Also catches two table lines that claim one kind, and a line whose two kinds are equal.
static_assert(EveryKindDefinedAtMostOnce(), "a kind is both the view's own and a table's");
static_assert(WorksheetsNameGroups(), "a worksheet names a group the view does not have");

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
  // Rows of one kind add up in the order written: 78 gives 79 to 82, and 83 follows when brace
  // types are present. Paired conditions exclude each other, so 74 gives either 77 alone or 75 and
  // 76.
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
      // 74: the performance-level worksheets, as that group makes them.
      {86, PRE_MODE, {2, 25, 11, 26, 30, 28, 29, 23, 32, 20, 55, 15, 14, 59, 60, 61, 45, 46,
                      47, 48, 57, 70, 71, 72, 73, 74, 56, 63, 64, 65, 50, 51, 52, 53, 58}},
      {86, NOT_PRE_MODE, {56, 63, 64, 65, 50, 51, 52, 53, 58, 70, 71, 72, 73, 74}},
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
    // ALWAYS ends here, as would a new condition without a case of its own.
    default: return true;
  }
}

}  // namespace

namespace TBPreViewKinds {

// Returns null for a number outside the table, whereas Of returns the neutral row, so callers of
// this one must test the result.
const TBPreViewKindInfo* GetInfo(int nKind) {
  if (nKind < 0 || nKind >= TBKIND_COUNT) return nullptr;
  return &kKinds[nKind];
}

const TBPreViewKindInfo& Of(int nKind) { return nKind >= 0 && nKind < TBKIND_COUNT ? kKinds[nKind] : kNoKind; }

namespace {
// A kind without a key gives an empty text, and the loader is not called.
CString TextOf(LPCSTR lpszKey) { return lpszKey ? CString(CMsgDll::pfuncLoadStr(lpszKey, 0)) : CString(); }
}  // namespace

CString CaptionOf(const TBPreViewKindInfo& kind) { return TextOf(kind.lpszCaptionKey); }
CString LabelOf(const TBPreViewKindInfo& kind) { return TextOf(kind.lpszLabelKey); }
CString TitleOf(const TBPreViewKindInfo& kind) { return TextOf(kind.lpszTitleKey); }

CTBCommonWnd* CreateTable(const TBPreViewKindInfo& kind) { return kind.pfnCreate ? kind.pfnCreate() : nullptr; }
CTBCommonWnd* CreateTable(int nKind) { return CreateTable(Of(nKind)); }

LPCSTR GetCaptionKey(int nKind) { return Of(nKind).lpszCaptionKey; }
LPCSTR GetLabelKey(int nKind) { return Of(nKind).lpszLabelKey; }
LPCSTR GetClassName(int nKind) { return Of(nKind).lpszClassName; }
int GetRole(int nKind) { return Of(nKind).nRole; }
CString GetTableName(int nKind) { return CaptionOf(Of(nKind)); }
BOOL IsTableKind(int nKind) { return Of(nKind).bTableKind; }
int GetOpeningGroup(int nKind) { return Of(nKind).nOpeningGroup; }
BOOL IsViewKind(int nKind) { return Of(nKind).bViewKind; }

// The result is replaced, not extended. FALSE, with an empty list, means that no row names the
// kind; a known kind returns TRUE whichever conditions apply.
BOOL GetGroupTables(int nViewKind, const TBGroupContext& ctx, std::vector<int>& tables) {
  tables.clear();
  bool bKnown = false;
  for (const GroupRow& row : GroupRows()) {
    if (row.nViewKind != nViewKind) continue;
    bKnown = true;
    if (!Applies(row.nCondition, ctx)) continue;
    for (int k : row.tables) {
      // A group listed in another view brings its worksheets, chosen by
      // the same model facts.
      std::vector<int> inner;
      // Kind 86 in pre mode lists 74, which is replaced in place by its own worksheets: 73, 75,
      // 76, 56 with two levels, or 73, 77, 56 with one. Only a direct self-reference is stopped
      // here, so groups must not list each other in a circle.
      if (k != nViewKind && GetRole(k) == TBK_GROUP && GetGroupTables(k, ctx, inner))
        tables.insert(tables.end(), inner.begin(), inner.end());
      else
        tables.push_back(k);
    }
  }
  return bKnown ? TRUE : FALSE;
}

}  // namespace TBPreViewKinds
