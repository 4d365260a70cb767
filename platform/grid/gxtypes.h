// Basic types and constants of the grid layer.
#pragma once

#include "afxtypes.h"

// Row and column indices. Row 0 is the column header, column 0 the row header.
typedef UINT ROWCOL;
constexpr ROWCOL GX_INVALID = (ROWCOL)-1;
constexpr ROWCOL GX_MAXROWCOL = (ROWCOL)0x7fffffff;

// How a style is applied to the stored one.
enum GXModifyType {
  gxOverride = 0,  // attributes of the new style replace the stored ones; others stay
  gxApplyNew = 1,  // only attributes not yet stored are taken
  gxCopy = 2,      // the stored style becomes exactly the new one
  gxExclude = 3,   // attributes included in the new style are removed
};

// Redraw flags of grid operations.
#define GX_UPDATENOW 0x0000
#define GX_INVALIDATE 0x0001
#define GX_SMART 0x0002
#define GX_NOREDRAW 0x0003
#define GX_REDRAW_MASK 0x0003
// Extra flags of SetCurrentCell.
#define GX_SCROLLINVIEW 0x0100
#define GX_DISPLAYEDITWND 0x0200
#define GX_NOSETFOCUS 0x0400

// Value types of a cell.
#define GX_VT_STRING 0
#define GX_VT_NUMERIC 1
#define GX_VT_EXPRESSION 2
#define GX_VT_ERROR 3

// Number formats of a style (GetFormat); places (0-6) set the decimals.
#define GX_FMT_DEFAULT 0     // the stored text as it is
#define GX_FMT_SCIENTIFIC 1  // "%.*e", 4 decimals unless places are set
#define GX_FMT_FIXED 2       // "%.*f"
#define GX_FMT_GEN 3         // "%g"

// Cell control ids.
#define GX_IDS_CTRL_EDIT 52512
#define GX_IDS_CTRL_STATIC 52513
#define GX_IDS_CTRL_PUSHBTN 52514
#define GX_IDS_CTRL_HEADER 52520
#define GX_IDS_CTRL_CHECKBOX 52523
#define GX_IDS_CTRL_CBS_DROPDOWNLIST 52541

// User attributes of the drop-down list. Values are "0"/"1" texts (column
// indices into the tab-separated items of the choice list).
#define GX_IDS_UA_TABLIST_KEYCOL 51028    // column of an item stored in the cell
#define GX_IDS_UA_TABLIST_TEXTCOL 51029   // column of an item shown in the cell
#define GX_IDS_UA_TABLIST_SHOWHEADER 51030
#define GX_IDS_UA_TABLIST_SHOWALLCOLS 51033

// Hit-test results.
#define GX_NOHIT 0
#define GX_HEADERHIT 1
#define GX_CELLHIT 2

// Message the tab beam sends to its tab window when the user picks a tab;
// wParam = the new tab index, lParam = 0.
#define WM_GX_TABSWITCH 0x0785

// Text alignment of a style (the desktop drawing constants).
#ifndef DT_TOP
#define DT_TOP 0x0000
#endif
#ifndef DT_LEFT
#define DT_LEFT 0x0000
#endif
#ifndef DT_CENTER
#define DT_CENTER 0x0001
#endif
#ifndef DT_RIGHT
#define DT_RIGHT 0x0002
#endif
#ifndef DT_VCENTER
#define DT_VCENTER 0x0004
#endif
#ifndef DT_BOTTOM
#define DT_BOTTOM 0x0008
#endif
