/*
 * Holds dialogs, menus and strings in three maps keyed by id, filled from JSON and tab-separated
 * text. Lookups and the single-entry Add functions go through T(), which parses the compiled-in
 * texts once, on first use. The parsers store through RawTables() and report the malformed entries
 * they detect through Bad, which throws with the place of the error.
 */
#include "AfxResource.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

extern const char kAfxRes_dialogs_json[];
extern const char kAfxRes_menus_json[];
extern const char kAfxRes_strings_tsv[];

namespace {
using nlohmann::json;

struct Tables {
  std::map<UINT, AfxDialogTemplate> dialogs;
  std::map<UINT, AfxMenuTemplate> menus;
  std::map<UINT, CString> strings;
};

// The parsers must use this and not T(): they run inside the call_once of T(), and entering the
// same once_flag again from there would deadlock.
Tables& RawTables() {
  static Tables t;
  return t;
}

// The compiled-in tables are parsed on first use.
Tables& T() {
  static std::once_flag once;
  // If a parser throws, the flag stays unset and the exception reaches the caller, so the next
  // lookup parses again.
  std::call_once(once, [] {
    AfxResource::AddDialogsFromJson(kAfxRes_dialogs_json);
    AfxResource::AddMenusFromJson(kAfxRes_menus_json);
    AfxResource::AddStringsFromTsv(kAfxRes_strings_tsv);
  });
  return RawTables();
}

[[noreturn]] void Bad(const std::string& where, const std::string& what) {
  throw std::runtime_error("resource " + where + ": " + what);
}

DWORD ParseStyle(const json& j, const std::string& where) {
  // Read as long long first, so that a style with the top bit set, such as 2147483648
  // (0x80000000), survives the conversion to DWORD.
  if (j.is_number_unsigned() || j.is_number_integer()) return (DWORD)j.get<long long>();
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    char* end = nullptr;
    // Base 0 takes the base from the prefix: "0x10" is 16, "16" is 16 and "010" is 8. Empty text
    // is tested separately, because there end already points at the terminator.
    unsigned long v = std::strtoul(s.c_str(), &end, 0);
    if (s.empty() || *end) Bad(where, "style \"" + s + "\" is not a number");
    return (DWORD)v;
  }
  Bad(where, "style must be a number or a hexadecimal text");
}

void Pair(const json& j, const char* key, int& a, int& b, const std::string& where) {
  if (!j.contains(key)) Bad(where, std::string("missing \"") + key + "\"");
  const json& p = j[key];
  if (!p.is_array() || p.size() != 2 || !p[0].is_number_integer() || !p[1].is_number_integer())
    Bad(where, std::string("\"") + key + "\" must be two integers");
  a = p[0].get<int>();
  b = p[1].get<int>();
}

// Control kinds of the dialog files and the window class and styles each
// stands for.
void ApplyKind(const std::string& kind, AfxDlgItemTemplate& it, const std::string& where) {
  struct K { const char* kind; const char* cls; DWORD style; };
  static const K kinds[] = {
      {"static", "Static", SS_LEFT},
      {"frame", "Static", SS_LEFT},
      {"groupbox", "Button", BS_GROUPBOX},
      {"button", "Button", BS_PUSHBUTTON | WS_TABSTOP},
      {"defbutton", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"checkbox", "Button", BS_AUTOCHECKBOX | WS_TABSTOP},
      {"radio", "Button", BS_AUTORADIOBUTTON},
      {"edit", "Edit", ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER},
      {"droplist", "ComboBox", CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL},
      {"combo", "ComboBox", CBS_DROPDOWN | WS_TABSTOP | WS_VSCROLL},
      {"listbox", "ListBox", LBS_NOTIFY | WS_TABSTOP | WS_VSCROLL | WS_BORDER},
      {"listbox-extended", "ListBox", LBS_NOTIFY | LBS_EXTENDEDSEL | WS_TABSTOP | WS_VSCROLL | WS_BORDER},
      {"checklist", "ListBox",
       LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_TABSTOP | WS_VSCROLL | WS_BORDER},
      {"tab", "SysTabControl32", WS_TABSTOP},
      {"custom", "", WS_TABSTOP},
  };
  for (const K& k : kinds) {
    if (kind == k.kind) {
      // Every kind but "custom" replaces a class given in the file; "custom" has no class of its
      // own and keeps it.
      if (*k.cls) it.strClass = k.cls;
      it.dwStyle |= k.style;
      return;
    }
  }
  Bad(where, "unknown control kind \"" + kind + "\"");
}
}  // namespace

namespace AfxResource {

// Integer division drops the fraction: 5 x-units give 30 / 4 = 7 pixels, and 10 y-units give 130 /
// 8 = 16.
int DluToPixelX(int x) { return x * 6 / 4; }
int DluToPixelY(int y) { return y * 13 / 8; }

// The pointer leads into the map and stays valid while other ids are added. Adding the same id
// again overwrites the template it points to.
const AfxDialogTemplate* FindDialog(UINT nID) {
  auto& m = T().dialogs;
  auto it = m.find(nID);
  return it == m.end() ? nullptr : &it->second;
}

const AfxMenuTemplate* FindMenu(UINT nID) {
  auto& m = T().menus;
  auto it = m.find(nID);
  return it == m.end() ? nullptr : &it->second;
}

// An unknown id leaves r unchanged.
BOOL LoadString(UINT nID, CString& r) {
  auto& m = T().strings;
  auto it = m.find(nID);
  if (it == m.end()) return FALSE;
  r = it->second;
  return TRUE;
}

// Going through T() loads the compiled-in tables first, so the entry added here replaces a
// built-in one with the same id instead of being overwritten by it later.
void AddDialog(const AfxDialogTemplate& t) { T().dialogs[t.nID] = t; }
void AddMenu(const AfxMenuTemplate& t) { T().menus[t.nID] = t; }
void AddString(UINT nID, const CString& text) { T().strings[nID] = text; }

// Each dialog is stored once it has been read completely. When a later one is malformed, those
// before it stay in the table. Null text is parsed as empty text, which is an error.
void AddDialogsFromJson(const char* text) {
  json doc;
  try {
    doc = json::parse(text ? text : "");
  } catch (const json::exception& e) {
    Bad("dialogs", e.what());
  }
  if (!doc.contains("dialogs") || !doc["dialogs"].is_array()) Bad("dialogs", "no \"dialogs\" array");
  for (const json& d : doc["dialogs"]) {
    AfxDialogTemplate t;
    if (!d.contains("id") || !d["id"].is_number_integer()) Bad("dialogs", "a dialog without an integer \"id\"");
    t.nID = d["id"].get<UINT>();
    std::string where = "dialog " + std::to_string(t.nID);
    t.strCaption = d.value("caption", std::string());
    int w = 0, h = 0;
    Pair(d, "size", w, h, where);
    t.sizeDlu = CSize(w, h);
    t.dwStyle = d.contains("style") ? ParseStyle(d["style"], where) : (DWORD)(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    if (d.contains("font")) {
      const json& f = d["font"];
      if (!f.is_array() || f.size() != 2) Bad(where, "\"font\" must be [name, size]");
      t.strFontName = f[0].get<std::string>();
      t.nFontSize = f[1].get<int>();
    }
    if (!d.contains("controls") || !d["controls"].is_array()) Bad(where, "no \"controls\" array");
    int index = 0;
    for (const json& c : d["controls"]) {
      // Names the control by its position, counted from 0, until its id is known; from then on
      // messages use the id.
      std::string cw = where + " control #" + std::to_string(index++);
      AfxDlgItemTemplate it;
      if (!c.contains("id") || !c["id"].is_number_integer()) Bad(cw, "no integer \"id\"");
      it.nID = c["id"].get<int>();
      cw = where + " control " + std::to_string(it.nID);
      it.strText = c.value("text", std::string());
      // The style is built in steps whose order matters: visible child, then the styles of the
      // kind, then the flags, then "style". "hidden" has to come after this line to clear
      // WS_VISIBLE, and "style" can only add bits.
      it.dwStyle = WS_CHILD | WS_VISIBLE;
      if (c.contains("class")) it.strClass = c["class"].get<std::string>();
      ApplyKind(c.value("kind", std::string("custom")), it, cw);
      if (it.strClass.IsEmpty()) Bad(cw, "a custom control needs a \"class\"");
      for (const json& fl : c.value("flags", json::array())) {
        std::string f = fl.get<std::string>();
        if (f == "hidden") it.dwStyle &= ~(DWORD)WS_VISIBLE;
        else if (f == "disabled") it.dwStyle |= WS_DISABLED;
        else if (f == "group") it.dwStyle |= WS_GROUP;
        else if (f == "readonly") it.dwStyle |= ES_READONLY;
        else Bad(cw, "unknown flag \"" + f + "\"");
      }
      if (c.contains("style")) it.dwStyle |= ParseStyle(c["style"], cw);
      int x = 0, y = 0, cx = 0, cy = 0;
      Pair(c, "at", x, y, cw);
      Pair(c, "size", cx, cy, cw);
      // The file gives position and size, the template holds edges: at [10, 20] with size [50, 14]
      // becomes 10, 20, 60, 34.
      it.rcDlu = CRect(x, y, x + cx, y + cy);
      t.items.push_back(it);
    }
    RawTables().dialogs[t.nID] = std::move(t);
  }
}

namespace {
// Calls itself for nested popups and extends where with each popup's text, so an error names the
// path to the item. A separator wins over "popup", and "popup" over "id"; only plain items need an
// id and take the grayed and checked marks.
void ParseMenuItems(const json& arr, std::vector<AfxMenuItemTemplate>& out, const std::string& where) {
  if (!arr.is_array()) Bad(where, "items must be an array");
  for (const json& j : arr) {
    AfxMenuItemTemplate m;
    if (j.value("separator", false)) {
      m.nFlags = MF_SEPARATOR;
    } else if (j.contains("popup")) {
      m.nFlags = MF_POPUP;
      m.strText = j["popup"].get<std::string>();
      ParseMenuItems(j.value("items", json::array()), m.popup, where + "/" + j["popup"].get<std::string>());
    } else {
      if (!j.contains("id") || !j["id"].is_number_integer()) Bad(where, "an item without an integer \"id\"");
      m.nID = j["id"].get<UINT>();
      m.strText = j.value("text", std::string());
      if (j.value("grayed", false)) m.nFlags |= MF_GRAYED;
      if (j.value("checked", false)) m.nFlags |= MF_CHECKED;
    }
    out.push_back(std::move(m));
  }
}
}  // namespace

void AddMenusFromJson(const char* text) {
  json doc;
  try {
    doc = json::parse(text ? text : "");
  } catch (const json::exception& e) {
    Bad("menus", e.what());
  }
  if (!doc.contains("menus") || !doc["menus"].is_array()) Bad("menus", "no \"menus\" array");
  for (const json& d : doc["menus"]) {
    AfxMenuTemplate t;
    if (!d.contains("id") || !d["id"].is_number_integer()) Bad("menus", "a menu without an integer \"id\"");
    t.nID = d["id"].get<UINT>();
    ParseMenuItems(d.value("items", json::array()), t.items, "menu " + std::to_string(t.nID));
    RawTables().menus[t.nID] = std::move(t);
  }
}

// Each entry is a decimal id, a tab and the text. Blank lines and lines starting with # are
// skipped but still counted, so messages give the true line. A repeated id replaces the earlier
// text.
void AddStringsFromTsv(const char* text) {
  std::string s(text ? text : "");
  size_t pos = 0;
  int line = 0;
  while (pos < s.size()) {
    size_t eol = s.find('\n', pos);
    if (eol == std::string::npos) eol = s.size();
    std::string ln = s.substr(pos, eol - pos);
    // For a last line without a line break this lands one past the end, which ends the loop.
    pos = eol + 1;
    ++line;
    if (!ln.empty() && ln.back() == '\r') ln.pop_back();
    if (ln.empty() || ln[0] == '#') continue;
    // Only the first tab separates; further tabs belong to the text.
    size_t tab = ln.find('\t');
    std::string where = "strings line " + std::to_string(line);
    if (tab == std::string::npos) Bad(where, "no tab between id and text");
    char* end = nullptr;
    std::string idText = ln.substr(0, tab);
    unsigned long id = std::strtoul(idText.c_str(), &end, 10);
    if (idText.empty() || *end) Bad(where, "id \"" + idText + "\" is not a number");
    // "\t" and "\n" in a text stand for a tab and a line break.
    std::string v;
    for (size_t i = tab + 1; i < ln.size(); ++i) {
      // A doubled backslash yields a single one, which is how a text can hold a literal backslash
      // followed by n. Before any other character, or at the end of the line, a backslash is kept
      // as it is.
      if (ln[i] == '\\' && i + 1 < ln.size() && (ln[i + 1] == 't' || ln[i + 1] == 'n' || ln[i + 1] == '\\')) {
        v += ln[i + 1] == 't' ? '\t' : (ln[i + 1] == 'n' ? '\n' : '\\');
        ++i;
      } else {
        v += ln[i];
      }
    }
    RawTables().strings[(UINT)id] = v;
  }
}

}  // namespace AfxResource

