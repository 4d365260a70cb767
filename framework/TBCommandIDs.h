// Command, menu, dialog and control ids of the module's table views.
#pragma once

// Commands of the table views.
#define ID_TB_COLOR 46500
#define ID_TB_GRAPH 46501
#define ID_TB_SORT 46502
#define ID_TB_FORMAT 46503
#define ID_TB_FIT_COLUMN_WIDTHS 46504
#define ID_TB_FIND 46505
#define ID_TB_SORT2 46506
#define ID_TB_ENABLE_EDIT 46507
#define ID_TB_DISABLE_EDIT 46508
#define ID_TB_UNIT_SYSTEM 46509
#define ID_TB_FIT_COLUMN_WIDTHS_LOCKED 46510
#define ID_TB_ACTIVE_NEW_DLG 46516  // the result view's selection command
// The result view's own commands (menu 19002). 46500 there sorts and
// replaces the colour command of the same id.
#define ID_TB_POST_SORT 46500
#define ID_TB_POST_FORMAT 46504
#define ID_TB_SET_DRIFT_PARAM 46515
#define ID_TB_POST_IDLE_1 46517
#define ID_TB_POST_IDLE_2 46519
#define ID_TB_POST_IDLE_3 46521
#define ID_TB_SET_SIC_PARAM 46522
#define ID_TB_SET_WIC_PARAM 46523
#define ID_TB_SET_DRIFT_LIMITS 46524
#define ID_TB_SET_SSFC_REF 46525
#define ID_TB_EXPORT_EXCEL 46526
#define ID_TB_EXPORT_EXCEL_GRAPH 46527
#define ID_TB_SET_USER_02Q 46528
#define ID_TB_EXPORT_GRAPH 46529
#define ID_TB_CHECKER_TRACE 46530
#define ID_TB_HINGE_TABLE_SETTING 46531

// Menus.
#define IDR_TB_TEMPORARY_MENU 19000
#define IDR_TB_CONTEXT_MENU 19001
#define IDR_TB_RESULT_MENU 19002

// The find dialog and its controls.
#define IDD_TB_FIND_DLG 19002
#define IDC_TB_FIND_TEXT 19000
#define IDC_TB_FIND_WHOLE_WORD 19001
#define IDC_TB_FIND_MATCH_CASE 19002
#define IDC_TB_FIND_UP 19003
#define IDC_TB_FIND_DOWN 19004
#define IDC_TB_FIND_NEXT 19005

// The message a tab window receives when the user switches worksheets.
#define WM_TB_GX_TABSWITCH 0x785
