#include "CMsgDll.h"

#include "CClassPoas.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string_view>
#include <unordered_map>

extern const unsigned char kZynMessagesTsv[];
extern const std::size_t kZynMessagesTsvSize;

namespace {

// Keys are looked up as views: a look-up makes no copy of its key.
struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view k) const { return std::hash<std::string_view>()(k); }
};
template <class V>
using KeyMap = std::unordered_map<std::string, V, KeyHash, std::equal_to<>>;

struct MsgState {
  std::vector<std::pair<std::string, std::string>> entries;
  std::vector<std::string> problems;
  KeyMap<size_t> index;  // key -> entry
  KeyMap<std::string> overrides;
  std::map<std::string, int> unknown;
  int unknownCount = 0;
  std::string ring[CMsgDll::kLoadStrRing];
  int ringNext = 0;
  std::mutex mutex;

  MsgState() {
    CMsgDll::ParseTable(reinterpret_cast<const char*>(kZynMessagesTsv), kZynMessagesTsvSize,
                        entries, problems);
    for (size_t i = 0; i < entries.size(); ++i) {
      if (!index.emplace(entries[i].first, i).second)
        problems.push_back("key given twice: " + entries[i].first);
    }
  }

  const std::string* Find(std::string_view key) const {
    if (!overrides.empty()) {
      auto o = overrides.find(key);
      if (o != overrides.end()) return &o->second;
    }
    auto it = index.find(key);
    return it == index.end() ? nullptr : &entries[it->second].second;
  }
};

// Built on first use so static initialisers of other files may ask for texts.
MsgState& S() {
  static MsgState s;
  return s;
}

std::string Unescape(std::string_view text, bool& ok) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\\') { out += c; continue; }
    if (i + 1 >= text.size()) { ok = false; out += c; break; }
    char e = text[++i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '\\': out += '\\'; break;
      default: ok = false; out += '\\'; out += e; break;
    }
  }
  return out;
}

}  // namespace

void CMsgDll::ParseTable(const char* data, size_t size,
                         std::vector<std::pair<std::string, std::string>>& entries,
                         std::vector<std::string>& problems) {
  std::string_view all(data ? data : "", data ? size : 0);
  int lineNo = 0;
  while (!all.empty()) {
    size_t eol = all.find('\n');
    std::string_view line = all.substr(0, eol);
    all = eol == std::string_view::npos ? std::string_view() : all.substr(eol + 1);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab == 0) {
      problems.push_back("line " + std::to_string(lineNo) + ": expected KEY<TAB>text");
      continue;
    }
    bool ok = true;
    std::string text = Unescape(line.substr(tab + 1), ok);
    if (!ok) problems.push_back("line " + std::to_string(lineNo) + ": unknown escape");
    entries.emplace_back(std::string(line.substr(0, tab)), std::move(text));
  }
}

LPCSTR CMsgDll::pfuncLoadStr(LPCSTR lpszKey, int) {
  MsgState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  std::string& slot = s.ring[s.ringNext];
  s.ringNext = (s.ringNext + 1) % kLoadStrRing;
  if (!lpszKey) {
    slot.clear();
    return slot.c_str();
  }
  const std::string_view key(lpszKey);
  if (const std::string* text = s.Find(key)) {
    slot = *text;
  } else {
    ++s.unknown[std::string(key)];
    ++s.unknownCount;
    slot = key;
  }
  return slot.c_str();
}

CString CMsgDll::RemoveQuote(LPCSTR lpszText) {
  std::string_view t(lpszText ? lpszText : "");
  if (t.size() >= 2 && t.front() == '\'' && t.back() == '\'') t = t.substr(1, t.size() - 2);
  return CString(t);
}

BOOL CMsgDll::HasText(LPCSTR lpszKey) {
  if (!lpszKey) return FALSE;
  MsgState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.Find(lpszKey) != nullptr;
}

std::vector<std::pair<std::string, int>> CMsgDll::GetUnknownKeys() {
  MsgState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  return {s.unknown.begin(), s.unknown.end()};
}

int CMsgDll::GetUnknownCount() {
  MsgState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.unknownCount;
}

void CMsgDll::ResetUnknownKeys() {
  MsgState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.unknown.clear();
  s.unknownCount = 0;
}

void CMsgDll::SetTextOverride(LPCSTR lpszKey, LPCSTR lpszText) {
  if (!lpszKey) return;
  MsgState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.overrides[lpszKey] = lpszText ? lpszText : "";
}

void CMsgDll::ClearTextOverrides() {
  MsgState& s = S();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.overrides.clear();
}

const std::vector<std::pair<std::string, std::string>>& CMsgDll::GetAllTexts() { return S().entries; }

const std::vector<std::string>& CMsgDll::GetTableProblems() { return S().problems; }

// The pushover steps' envelope labels (CClassPoas::GetStepName) are message
// texts; the database layer asks for them through this look-up.
namespace {
CString PoasStepText(const char* pszKey) { return CMsgDll::LoadStr(pszKey); }
const bool kPoasStepTexts = (CClassPoas::SetTextLoader(&PoasStepText), true);
}  // namespace
