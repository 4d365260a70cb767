// CTBColumnServices: the drop-down columns and the text <-> key lookups that
// many model tables share (stories, node and member names, static load
// cases, materials, sections, thicknesses, Yes/No). Every call reads the
// database at the moment it is made, so a table calls a list builder again
// when the underlying data changes. CTBCommonWnd offers these as members
// bound to the current document's model database.
#pragma once

#include <memory>

#include "CGXGridCore.h"

class CDataBase;

class CTBColumnServices {
 public:
  // Grid list attributes passed with every drop-down column: the list
  // column stored as the cell value, the list column shown, and two flags
  // of the grid's list control.
  enum : WORD { ATTR_VALUE_COL = 51028, ATTR_SHOW_COL = 51029, ATTR_LIST_3 = 51030, ATTR_KEY_LIST = 51033 };
  // Name type of node names in the name table.
  static constexpr int kPontNameType = 100;

  // ---- List texts (each item ends in "\n") ------------------------------
  static CString StoryListText(CDataBase* pDB);
  static CString PontNameListText(CDataBase* pDB);
  static CString MembNameListText(CDataBase* pDB, int nNameType);
  // Every static load case, in the reverse of database order; FALSE when
  // the model has none.
  static BOOL StldListText(CDataBase* pDB, CString& strList);
  // The cases whose type code has its bit set in nMask (bit i = entry i of
  // the type-code list), in key-list order; FALSE when the model has none.
  static BOOL PartialStldListText(CDataBase* pDB, int nMask, CString& strList);
  // "%d\t%s\n" of key and name per record (class id of materials,
  // sections or thicknesses); FALSE when the key list cannot be had.
  static BOOL KeyNameListText(CDataBase* pDB, int nClassID, CString& strList);

  // ---- Drop-down columns -------------------------------------------------
  // Applies the drop-down style to grid column nCol (a cell when nRow is
  // not 0). bRefresh re-binds the current cell when it lies in the column.
  // The drop-down attributes of a list: the control, the shared list text
  // and the list's value, shown and key columns.
  static void ListAttributes(CGXStyle& st, std::shared_ptr<const CString> pList, LPCSTR pszValueCol,
                             LPCSTR pszShowCol, LPCSTR pszAttr3, LPCSTR pszKeyList);
  static void ApplyList(CGXGridCore& grid, ROWCOL nRow, ROWCOL nCol, const CString& strList, LPCSTR pszValueCol,
                        LPCSTR pszShowCol, LPCSTR pszAttr3, LPCSTR pszKeyList, BOOL bRefresh);
  static void SetYesNoColumn(CGXGridCore& grid, ROWCOL nCol);
  static void SetStorColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol);
  static void SetPontNameColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol);
  static void SetMembNameColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nRow, ROWCOL nCol, int nNameType);
  static void SetStldNameColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol);
  static void SetPartialStldNameColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol, int nMask);
  static void SetMatlColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol);
  static void SetSectColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol);
  static void SetThikColumn(CGXGridCore& grid, CDataBase* pDB, ROWCOL nCol);

  // ---- Lookups ---------------------------------------------------------
  static BOOL GetYesNo(LPCSTR pszText);
  static CString GetYesNoName(BOOL bFlag);
  // Story text -> key; "module : story" when the model has several
  // modules. 0 when unknown.
  static UINT GetStorKey(CDataBase* pDB, LPCSTR pszText);
  static CString GetStorName(CDataBase* pDB, UINT nStorKey);
  static UINT GetNameKey(CDataBase* pDB, LPCSTR pszText, int nNameType);
  static CString GetNameName(CDataBase* pDB, UINT nNameKey);
  static UINT GetStldKey(CDataBase* pDB, LPCSTR pszText);
  static CString GetStldName(CDataBase* pDB, UINT nKey);
  // First record (database order) of that name; 0 when none.
  static UINT GetMatlKey(CDataBase* pDB, LPCSTR pszText);
  static UINT GetSectKey(CDataBase* pDB, LPCSTR pszText);
  static UINT GetThikKey(CDataBase* pDB, LPCSTR pszText);
  // The none text for key 0, the name, or empty for a missing record.
  static CString GetMatlName(CDataBase* pDB, UINT nKey);
  static CString GetSectName(CDataBase* pDB, UINT nKey);
  static CString GetThikName(CDataBase* pDB, UINT nKey);

  // The text of "IDS_TB_NAME_NONE".
  static CString NoneText();
  // Empty, or the none text ignoring case.
  static BOOL IsNoneText(LPCSTR pszText);
};
