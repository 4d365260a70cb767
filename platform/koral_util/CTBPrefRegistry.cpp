/*
 * Lays the user's stored column items over each table's registered defaults and keeps the result
 * in memory as the items in force. The overlay is built at the first GetPrefInfo for a name, which
 * also triggers the single read of the preference file; later calls hand out the same array. Width
 * changes go into that array alone until WriteToFile merges it into a fresh read of the file and
 * replaces the file. Reload drops both cached layers but keeps the registrations, so the next
 * request starts from the file again.
 */
#include "CTBPrefRegistry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "CMsgDll.h"
#include "DBFileIO.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Limits of a stored item; anything outside is taken as damage of that item.
constexpr int kMaxWidth = 4096;
// Upper bound of the "decimals" value that ParseItem accepts; 15 passes and 16 makes the item bad.
constexpr int kMaxDecimals = 15;
// A preference file is a few kilobytes; anything far larger is not one.
constexpr off_t kMaxFileBytes = 4 << 20;

// Reads a regular file of at most kMaxFileBytes. Opening never blocks (a
// FIFO in its place has no writer) and nothing else is read. 1: read; 0:
// there is no file; -1: refused, why says so.
int ReadSmallFile(const std::string& path, std::string& text, std::string& why) {
  // The checks below run on the opened descriptor, not on the path, so the file that was checked
  // is the one that gets read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return 0;
    why = "unreadable";
    return -1;
  }
  struct stat st;
  // The result stays -1 until the read loop reaches end of file, so each early exit counts as a
  // refusal and still passes the close.
  int rc = -1;
  if (::fstat(fd, &st) != 0) {
    why = "unreadable";
  } else if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
  } else if (st.st_size > kMaxFileBytes) {
    why = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
  } else {
    text.clear();
    char buf[8192];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = "unreadable";
        break;
      }
      if (n == 0) {
        rc = 1;
        break;
      }
      text.append(buf, (size_t)n);
      // The size is checked again while reading because the file can grow after fstat. Exactly
      // 4194304 bytes still pass; one more is refused.
      if ((off_t)text.size() > kMaxFileBytes) {
        why = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        break;
      }
    }
  }
  ::close(fd);
  return rc;
}

// Fills an item from a JSON object, stopping at the first value that is absent, not an integer or
// out of range. The item may then be half filled, so the caller must drop it on false. Members
// with other names are ignored.
bool ParseItem(const json& j, STBPrefItem& item) {
  if (!j.is_object()) return false;
  auto getInt = [&](const char* name, int lo, int hi, int& out) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number_integer()) return false;
    long long v = it->get<long long>();
    // The range is tested in the wide type before narrowing to int: a width of 5000 is refused,
    // not cut to 4096.
    if (v < lo || v > hi) return false;
    out = (int)v;
    return true;
  };
  return getInt("kind", 1, 3, item.m_nValueKind) && getInt("notation", 0, 3, item.m_nNotation) &&
         getInt("decimals", 0, kMaxDecimals, item.m_nDecimals) && getInt("width", 0, kMaxWidth, item.m_nWidth);
}

// The four names must stay the same as those ParseItem looks up, or a written file would be
// refused at the next read.
json ItemToJson(const STBPrefItem& item) {
  return json{{"kind", item.m_nValueKind},
              {"notation", item.m_nNotation},
              {"decimals", item.m_nDecimals},
              {"width", item.m_nWidth}};
}

}  // namespace

CTBPrefRegistry& CTBPrefRegistry::Instance() {
  // The object is never deleted, so destructors of static objects can still reach it while the
  // process ends.
  static CTBPrefRegistry* s_pRegistry = new CTBPrefRegistry;  // lives as long as the process
  return *s_pRegistry;
}

CString CTBPrefRegistry::Register(LPCSTR lpszName, PFN_TBPREFINFO pfn) {
  // A null name is registered as the empty name, while the lookups below treat null as unknown.
  std::string name = lpszName ? lpszName : "";
  auto it = m_tables.find(name);
  if (it == m_tables.end()) m_tables[name].pfn = pfn;
  return CString(name);
}

BOOL CTBPrefRegistry::IsRegistered(LPCSTR lpszName) const {
  return lpszName && m_tables.count(lpszName) ? TRUE : FALSE;
}

CArray<STBPrefItem> CTBPrefRegistry::GetDefaultPrefInfo(LPCSTR lpszName) const {
  CArray<STBPrefItem> items;
  if (!lpszName) return items;
  auto it = m_tables.find(lpszName);
  if (it != m_tables.end() && it->second.pfn) it->second.pfn(&items);
  return items;
}

CArray<STBPrefItem>* CTBPrefRegistry::GetPrefInfo(LPCSTR lpszName) {
  if (!lpszName) return nullptr;
  auto it = m_tables.find(lpszName);
  if (it == m_tables.end()) return nullptr;
  Table& t = it->second;
  if (!t.pInForce) {
    // The array lives on the heap behind the map entry, so later registrations do not move it and
    // callers may keep the pointer.
    t.pInForce = std::make_unique<CArray<STBPrefItem>>(GetDefaultPrefInfo(lpszName));
    EnsureStoredLoaded();
    auto st = m_stored.find(lpszName);
    if (st != m_stored.end()) {
      // Stored items replace the defaults column by column; a stored list of
      // another length (the table gained or lost columns) applies where both
      // have a column.
      int n = std::min((int)st->second.size(), t.pInForce->GetSize());
      // With 5 default columns and 3 stored items, columns 0 to 2 take the stored items and 3 and
      // 4 keep their defaults.
      for (int i = 0; i < n; ++i) (*t.pInForce)[i] = st->second[(size_t)i];
    }
  }
  return t.pInForce.get();
}

BOOL CTBPrefRegistry::SetCurrColWidths(LPCSTR lpszName, const CArray<int>& widths) {
  CArray<STBPrefItem>* p = GetPrefInfo(lpszName);
  if (!p) return FALSE;
  int n = std::min(p->GetSize(), widths.GetSize());
  // Clamping to the range ParseItem accepts keeps the written file readable: -1 becomes 0 and 5000
  // becomes 4096.
  for (int i = 0; i < n; ++i) (*p)[i].m_nWidth = std::clamp(widths[i], 0, kMaxWidth);
  return TRUE;
}

CString CTBPrefRegistry::GetConfigDir() {
  // A variable that is set but empty counts as unset. Without HOME the folder is relative to the
  // working directory, ./.config/zyn_tb.
  if (const char* d = std::getenv("ZYN_TB_CONFIG_DIR"); d && *d) return CString(d);
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return CString(std::string(x) + "/zyn_tb");
  const char* home = std::getenv("HOME");
  return CString(std::string(home && *home ? home : ".") + "/.config/zyn_tb");
}

CString CTBPrefRegistry::GetFilePath() { return GetConfigDir() + "/table_prefs.json"; }

void CTBPrefRegistry::Warn(const CString& text) {
  m_warnings.push_back(text);
  std::fprintf(stderr, "zyn_tb: %s\n", (LPCSTR)text);
}

bool CTBPrefRegistry::ReadFile(std::map<std::string, std::vector<STBPrefItem>>& out, bool bWarn) {
  out.clear();
  std::string path = GetFilePath().str();
  // Empties the result on any damage, so a caller gets the whole file or nothing, not the tables
  // read before the bad one.
  auto damaged = [&](const std::string& why) {
    out.clear();
    if (bWarn) {
      CString msg = CMsgDll::LoadStr("IDS_TB_PREF_FILE_DAMAGED");
      Warn(msg + " " + CString(path) + ": " + CString(why));
    }
    return false;
  };
  std::string text, why;
  int rc = ReadSmallFile(path, text, why);
  // A file that does not exist is the normal first start: success, with no stored tables and no
  // warning.
  if (rc == 0) return true;
  if (rc < 0) return damaged(why);
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return damaged("not valid JSON");
  if (!doc.is_object()) return damaged("not a JSON object");
  auto tables = doc.find("tables");
  if (tables == doc.end() || !tables->is_object()) return damaged("no \"tables\" object");
  for (auto it = tables->begin(); it != tables->end(); ++it) {
    if (!it.value().is_array()) return damaged("table \"" + it.key() + "\" is not an array");
    std::vector<STBPrefItem> items;
    for (const json& j : it.value()) {
      STBPrefItem item;
      // One bad item refuses the whole file, including the tables that parsed well.
      if (!ParseItem(j, item)) return damaged("bad item in table \"" + it.key() + "\"");
      items.push_back(item);
    }
    out[it.key()] = std::move(items);
  }
  return true;
}

void CTBPrefRegistry::EnsureStoredLoaded() {
  if (m_bStoredLoaded) return;
  // Set before reading, so a damaged file is read and warned about once, not at every table's
  // first request.
  m_bStoredLoaded = true;
  ReadFile(m_stored, true);
}

BOOL CTBPrefRegistry::WriteToFile(LPCSTR lpszName) {
  CArray<STBPrefItem>* p = GetPrefInfo(lpszName);
  if (!p) return FALSE;
  // Keep what other tables (or another process) stored meanwhile.
  std::map<std::string, std::vector<STBPrefItem>> onDisk;
  // Read without warnings, since building the items in force has already read the file with them
  // on. The fresh read matters: m_stored may hold older entries of other tables than the file
  // does.
  ReadFile(onDisk, false);
  onDisk[lpszName] = p->vec();
  m_stored[lpszName] = p->vec();

  json tables = json::object();
  for (const auto& [name, items] : onDisk) {
    json arr = json::array();
    for (const STBPrefItem& it : items) arr.push_back(ItemToJson(it));
    tables[name] = std::move(arr);
  }
  json doc = {{"version", 1}, {"tables", std::move(tables)}};

  std::string dir = GetConfigDir().str();
  std::string path = GetFilePath().str();
  std::error_code ec;
  // The error code only keeps this call from throwing; if the folder is not there, the replacement
  // below fails and gives the reason.
  fs::create_directories(dir, ec);
  std::string why = DBReplaceFile(path, doc.dump(1) + "\n");
  if (!why.empty()) {
    Warn(CMsgDll::LoadStr("IDS_TB_PREF_FILE_WRITE_FAILED") + " " + CString(path) + ": " + CString(why));
    return FALSE;
  }
  return TRUE;
}

// Frees the arrays GetPrefInfo handed out, so callers must fetch them anew. Widths not yet written
// to the file are lost.
void CTBPrefRegistry::Reload() {
  m_stored.clear();
  m_bStoredLoaded = false;
  for (auto& [name, t] : m_tables) t.pInForce.reset();
}
