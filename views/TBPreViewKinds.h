// The kinds of the model-table view: the numbers by which the host, the
// docking panes and the model-table view name what a view shows (0 to 149;
// the host stores and compares them, so they never change). Each kind is one
// row of a table: its role, the table class made for it, the message key of
// the view's title, the key of its worksheet label and, for a worksheet of a
// group, the group it belongs to. The rows of table kinds are made from the
// tables' lines in tables/TBTableList.inl, the view's own kinds (groups,
// composite, detail and hinge views) are listed here; the worksheets of
// every group are listed in a second table.
#pragma once

#include <vector>

#include "afx.h"

// Roles of a kind.
enum enTBKindRole {
  TBK_NOT_ASSIGNED = 0,  // no caption, no table
  TBK_NONE,              // kind 0: an empty view
  TBK_SINGLE,            // one table without a tab window
  TBK_TAB,               // a worksheet of a group
  TBK_GROUP,             // a workbook of a fixed list of tables
  TBK_COMPOSITE,         // nodes and members (84)
  TBK_DETAIL,            // selected nodes (85) or members (86)
  TBK_HINGE_VIEW,        // a workbook of hinge-property tables
  TBK_HINGE_TAB,         // a hinge-property table, made only inside a hinge view
  TBK_CAPTION_ONLY,      // a caption and no table (27)
};

// Named kinds the views refer to; every number 0 to 149 is a kind.
enum enTBPreViewKind {
  TBKIND_NO_TABLE = 0,
  TBKIND_PONT = 1,
  TBKIND_MEMB = 2,
  TBKIND_PTLD = 6,
  TBKIND_LNLD = 23,
  TBKIND_THNL = 27,
  TBKIND_BEAMLD = 28,
  TBKIND_GROUP_CBLD = 44,
  TBKIND_GROUP_DFFT = 49,
  TBKIND_GROUP_PDFFT = 54,
  TBKIND_GROUP_LLRF = 62,
  TBKIND_GROUP_PLLRF = 66,
  TBKIND_GROUP_MPFF = 74,
  TBKIND_MPFF_HAN1 = 75,
  TBKIND_MPFF_HAN2 = 76,
  TBKIND_MPFF = 77,
  TBKIND_GROUP_MBTP = 78,
  TBKIND_MTBR = 83,
  TBKIND_COMPOSITE_PONT_MEMB = 84,
  TBKIND_DETAIL_PONT = 85,
  TBKIND_DETAIL_MEMB = 86,
  TBKIND_PHGE_ALL = 120,
  TBKIND_PHGE_FEMA = 121,
  TBKIND_PHGE_MULT = 122,
  TBKIND_PHGE_ALL_SEL = 123,
  TBKIND_PHGE_FEMA_SEL = 124,
  TBKIND_PHGE_MULT_SEL = 125,
  TBKIND_IEHE_ALL = 126,
  TBKIND_IEHE_HYST = 127,
  TBKIND_IEHE_HYST_SEL = 128,
  TBKIND_PHGE = 129,
  TBKIND_IEHE = 130,
  TBKIND_PHGE_ALL_WALL = 131,
  TBKIND_IEHE_ALL_WALL = 135,
  TBKIND_MBCL = 139,
  TBKIND_MBOS = 147,
  TBKIND_GROUP_MEMB = 148,
  TBKIND_CHK = 149,
  TBKIND_COUNT = 150,
};

class CTBCommonWnd;

// Everything the view asks of a kind, so that a kind is looked up once when
// a view opens it and its row is passed along.
struct TBPreViewKindInfo {
  int nKind;
  int nRole;                  // enTBKindRole
  LPCSTR lpszClassName;       // the table class made for the kind, "" when none
  LPCSTR lpszCaptionKey;      // the view's title, null when none
  LPCSTR lpszLabelKey;        // the worksheet label of a table kind, null when none
  int nGroup;                 // for a worksheet of a group: the group's kind, else -1
  BOOL bSelectedMembers;      // a hinge view or table of the selected members only
  CTBCommonWnd* (*pfnCreate)();  // the factory of the kind's class, null when none
  // What follows from the fields above.
  int nOpeningGroup;          // the group a worksheet kind opens, or -1
  LPCSTR lpszTitleKey;        // the title of the view the kind opens (the group's for such a worksheet)
  BOOL bViewKind;             // a view accepts the kind (SetTable, the initial build)
  BOOL bTableKind;            // the kind makes one table (AddTables)
};

// What decides the worksheets of the groups whose lists depend on the model.
struct TBGroupContext {
  // The first field of the model's performance-factor record is 1: the
  // performance-level group shows its one combined table.
  BOOL bSinglePerfLevelTable = FALSE;
  // The design code has the brace member-type table.
  BOOL bBraceMemberTypes = FALSE;
  // The model is in pre-processing mode (member details show the model
  // tables too).
  BOOL bPreMode = TRUE;
  // The hinge settings' member choice (nonzero: selected members only).
  int nMembScope = 0;
};

namespace TBPreViewKinds {
// The row of a kind, or null outside 0 to 149.
const TBPreViewKindInfo* GetInfo(int nKind);
// The row of a kind; outside 0 to 149 a row of kind -1 without role, class
// or caption.
const TBPreViewKindInfo& Of(int nKind);
// The texts of a row's caption and worksheet label ("" for none), and of
// the title of the view it opens.
CString CaptionOf(const TBPreViewKindInfo& kind);
CString LabelOf(const TBPreViewKindInfo& kind);
CString TitleOf(const TBPreViewKindInfo& kind);
// A new table of the row's class, or null for a row without one.
CTBCommonWnd* CreateTable(const TBPreViewKindInfo& kind);
// The text of the kind's caption key; empty for a kind without one and for
// any value outside 0 to 149.
CString GetTableName(int nKind);
LPCSTR GetCaptionKey(int nKind);
LPCSTR GetLabelKey(int nKind);
LPCSTR GetClassName(int nKind);
int GetRole(int nKind);

// A new table of the kind's class (the factory of its list line), or null
// for a kind without a class.
CTBCommonWnd* CreateTable(int nKind);

// Kinds a view accepts (SetTable, the initial build).
BOOL IsViewKind(int nKind);
// Kinds that make one table (AddTables): every kind with a class but the
// checker.
BOOL IsTableKind(int nKind);
// The group a worksheet kind opens when a view is asked for it, or -1.
int GetOpeningGroup(int nKind);
// The table kinds of a group, composite, detail or hinge view, in worksheet
// order. FALSE (and an empty list) for other kinds.
BOOL GetGroupTables(int nViewKind, const TBGroupContext& ctx, std::vector<int>& tables);
}  // namespace TBPreViewKinds
