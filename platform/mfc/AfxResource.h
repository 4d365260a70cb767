// The module's resources as data: dialog templates, menus and the string
// table, looked up by (kind, id). Ids are reused across kinds (19002 is a
// menu, a dialog and a control). The tables come from resources/dialogs.json,
// resources/menus.json and resources/strings.tsv at the repository root,
// compiled into the library; tests and extension modules may add more.
#pragma once

#include <vector>

#include "CString.h"

// One control of a dialog template. The rectangle is in dialog units.
struct AfxDlgItemTemplate {
  int nID = -1;
  CString strClass;  // "Button", "Edit", "Static", "ListBox", "ComboBox", "SysTabControl32", or a custom class
  CString strText;
  DWORD dwStyle = 0;
  CRect rcDlu;  // left, top, right, bottom in dialog units
};

struct AfxDialogTemplate {
  UINT nID = 0;
  CString strCaption;
  DWORD dwStyle = 0;
  CSize sizeDlu;
  CString strFontName;
  int nFontSize = 0;
  std::vector<AfxDlgItemTemplate> items;
};

struct AfxMenuItemTemplate {
  UINT nID = 0;
  CString strText;
  UINT nFlags = MF_STRING;  // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_CHECKED
  std::vector<AfxMenuItemTemplate> popup;
};

struct AfxMenuTemplate {
  UINT nID = 0;
  std::vector<AfxMenuItemTemplate> items;  // the menu bar: usually popups
};

namespace AfxResource {
const AfxDialogTemplate* FindDialog(UINT nID);
const AfxMenuTemplate* FindMenu(UINT nID);
// The string table entry; FALSE when the id is not in the table.
BOOL LoadString(UINT nID, CString& rString);

// Adds (or replaces) resources, e.g. for tests or a loaded extension module.
void AddDialog(const AfxDialogTemplate& t);
void AddMenu(const AfxMenuTemplate& t);
void AddString(UINT nID, const CString& text);
// Parses resource texts in the formats of the files under resources/;
// throws std::runtime_error naming the place of a malformed entry.
void AddDialogsFromJson(const char* jsonText);
void AddMenusFromJson(const char* jsonText);
void AddStringsFromTsv(const char* tsvText);

// Pixels of dialog units (fixed base units: 4 x-units are 6 pixels, 8
// y-units are 13 pixels).
int DluToPixelX(int x);
int DluToPixelY(int y);
}  // namespace AfxResource
