#include "CModelFile.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "CModelFileResults.h"
#include "DBCasesAhead.h"
#include "DBCharIterator.h"
#include "DBFileIO.h"
#include "DBFieldTable.h"
#include "DBFileWindows.h"
#include "DBSyntaxText.h"
#include "DB_CDataClass.h"
#include "zyn_db.h"

using json = nlohmann::json;

namespace {

const char kFormat[] = "zyn-model";
constexpr int kVersion = 1;

// Top-level entries that are not data arrays.
bool IsHeaderEntry(const std::string& k) {
  return k == "format" || k == "version" || k == "units" || k == "results" || k == "title";
}

void ReadHeader(const json& root, int& nForce, int& nLength) {
  auto f = root.find("format");
  if (f == root.end() || !f->is_string() || f->get<std::string>() != kFormat)
    throw DBFileError{"format: expected \"zyn-model\""};
  auto v = root.find("version");
  if (v != root.end() && (!v->is_number_integer() || v->get<long long>() < 1 || v->get<long long>() > kVersion))
    throw DBFileError{"version: unsupported version"};
  auto u = root.find("units");
  if (u == root.end()) return;
  if (!u->is_object()) throw DBFileError{"units: expected an object"};
  for (auto it = u->begin(); it != u->end(); ++it) {
    if (it.key() != "force" && it.key() != "length") throw DBFileError{"units." + it.key() + ": unknown field"};
    if (!it->is_string()) throw DBFileError{"units." + it.key() + ": expected a string"};
  }
  if (u->contains("force")) {
    nForce = CUnitCtrl::FindForceUnit(u->at("force").get<std::string>().c_str());
    if (nForce < 0) throw DBFileError{"units.force: unknown unit"};
  }
  if (u->contains("length")) {
    nLength = CUnitCtrl::FindLengthUnit(u->at("length").get<std::string>().c_str());
    if (nLength < 0) throw DBFileError{"units.length: unknown unit"};
  }
}

// The reader: nlohmann's SAX events write each element straight into a
// record of its table, through the record's field table. A problem inside an
// element is noted with its rank and reported when the element ends (its
// place names the key, which may come last); of several problems in one
// element the one met first by a reader that checks the key, then unknown
// names, then fields in list order is reported. A name given twice, a syntax
// error or a misplaced value stops the reading at once.
class ModelSax {
 public:
  ModelSax(CDataBase& db, DBResultsReader& results) : m_results(results) {
    for (DB_CDataClass* c : db.GetClasses()) m_classes.push_back(c);
  }
  json& Root() { return m_root; }
  // Called as the "cases" array of "results" begins.
  void OnCases(std::function<void()> f) { m_onCases = std::move(f); }
  // "modes", "solver", "stories" and "design" of the "results" entry, kept as a document.
  const json& ResultsRest() const { return m_resultsRest; }

  bool null() { return Value(Val{Val::NUL}); }
  // Inside "results": its "cases" go to the results reader event by event.
  bool boolean(bool b) {
    Val v{Val::BOOL};
    v.b = b;
    return Value(v);
  }
  bool number_integer(json::number_integer_t i) {
    Val v{Val::INT};
    v.i = i;
    return Value(v);
  }
  bool number_unsigned(json::number_unsigned_t u) {
    Val v{Val::UINT};
    v.u = u;
    return Value(v);
  }
  bool number_float(json::number_float_t d, const json::string_t&) {
    Val v{Val::FLOAT};
    v.d = d;
    return Value(v);
  }
  bool string(json::string_t& s) {
    Val v{Val::STR};
    v.s = &s;
    return Value(v);
  }
  bool binary(json::binary_t&) { return true; }
  bool start_object(std::size_t) { return Start(false); }
  bool start_array(std::size_t) { return Start(true); }
  bool end_object() { return End(); }
  bool end_array() { return End(); }
  bool key(json::string_t& name);
  // The entries of "results" besides the post tables.
  enum ResultsEntry { NO_ENTRY, CASES, REST };
  template <class Exception>
  bool parse_error(std::size_t nByte, const std::string& lastToken, const Exception& ex) {
    throw DBDescribeSyntaxError(nByte, lastToken, ex.what());
  }

 private:
  struct Val {
    enum Type { NUL, BOOL, INT, UINT, FLOAT, STR } t;
    bool b = false;
    long long i = 0;
    unsigned long long u = 0;
    double d = 0.0;
    std::string* s = nullptr;
  };
  // One open object or array.
  struct Frame {
    // RESULTS: the "results" entry (post tables, cases and the rest).
    enum Kind : unsigned char { GENERIC, DATA, RECORD, ARRAY, RESULTS } kind = GENERIC;
    bool bArray = false;
    bool bElement = false;     // RECORD: an element of a data array
    bool bKeySeen = false;     // element: "key" named
    bool bTooMany = false;     // ARRAY: more values than a fixed array holds
    size_t nIndex = 0;         // place in a parent array
    const char* pName = nullptr;   // name in a parent object, when from a field table
    std::string strName;       // ... otherwise
    size_t nCount = 0;         // arrays: values so far
    json* pDom = nullptr;      // GENERIC: header entries are kept, the rest only checked
    std::string strLast;       // objects: the last name not from a field table
    std::vector<std::string> names;   // objects: names not from a field table
    const DBFieldTable* pTable = nullptr;   // RECORD
    char* pBase = nullptr;
    unsigned long long nSeen = 0;   // RECORD: fields named, a bit each
    int nField = kNone;        // RECORD: the field of the pending value
    int nHint = -1;            // RECORD: the last field named
    const DBFieldDesc* pField = nullptr;   // ARRAY
    char* pArr = nullptr;
    const char* Name() const { return pName ? pName : strName.c_str(); }
  };
  static constexpr int kNone = -1, kUnknown = -2, kKey = -3;
  struct Rank {
    int a, b;
    std::string s;
    bool operator<(const Rank& o) const {
      if (a != o.a) return a < o.a;
      if (b != o.b) return b < o.b;
      return s < o.s;
    }
  };

  Frame& Top() { return *m_pTop; }
  // A new frame for a child of the top frame (or the root).
  Frame& Push(Frame::Kind kind, bool bArray) {
    size_t nIndex = 0;
    const char* pName = nullptr;
    const std::string* pStr = nullptr;
    if (m_nDepth > 0) {
      Frame& p = Top();
      if (p.bArray) nIndex = p.nCount++;
      else if (p.kind == Frame::RECORD && p.nField >= 0) pName = p.pTable->fields[(size_t)p.nField].name;
      else if (p.kind == Frame::RECORD && p.nField == kKey) pName = "key";
      else pStr = &p.strLast;
    }
    if (m_nDepth == m_frames.size()) m_frames.emplace_back();
    Frame& f = m_nDepth == m_frames.size() - 1 ? m_frames.back() : m_frames[m_nDepth];
    ++m_nDepth;
    m_pTop = &f;
    f.kind = kind;
    f.bArray = bArray;
    f.bElement = f.bKeySeen = f.bTooMany = false;
    f.nIndex = nIndex;
    f.pName = pName;
    if (pStr) f.strName = *pStr;
    f.nCount = 0;
    f.pDom = nullptr;
    f.names.clear();
    f.nSeen = 0;
    f.nField = kNone;
    f.nHint = -1;
    return f;
  }
  // "pont[3].part1", the place of the frame at depth d (root 1).
  std::string Path(size_t d) const {
    std::string path;
    for (size_t i = 1; i < d; ++i) {
      const Frame& f = m_frames[i];
      if (m_frames[i - 1].bArray) {
        path += '[';
        path += std::to_string(f.nIndex);
        path += ']';
      } else {
        if (!path.empty()) path += '.';
        path += f.Name();
      }
    }
    return path;
  }
  [[noreturn]] void Twice(const std::string& name) const {
    std::string path = Path(m_nDepth);
    throw DBFileError{(path.empty() ? name : path + "." + name) + ": appears twice"};
  }
  // The place of the next element of the data array on top.
  std::string Where() const { return m_strCode + "[" + std::to_string(m_pTop->nCount) + "]"; }
  static DBSaxValue SaxValue(const Val& v) {
    DBSaxValue s;
    s.t = (DBSaxValue::Type)v.t;
    s.i = v.i;
    s.u = v.u;
    s.d = v.d;
    s.s = v.s;
    return s;
  }
  // Notes a problem with the pending value of the frame at depth d.
  void Problem(size_t d, const char* what) {
    std::vector<Rank> rank;
    std::string path;
    for (size_t i = m_nElem; i <= d; ++i) {
      const Frame& f = m_frames[i - 1];
      if (f.kind == Frame::RECORD) {
        if (f.nField == kUnknown) {
          rank.push_back({0, 0, f.strLast});
          path += "." + f.strLast;
        } else {
          rank.push_back({1, f.nField, {}});
          path += std::string(".") + f.pTable->fields[(size_t)f.nField].name;
        }
      } else {
        size_t n = i == d ? f.nCount : m_frames[i].nIndex;
        rank.push_back({2, (int)n, {}});
        path += "[" + std::to_string(n) + "]";
      }
    }
    if (m_strWhat.empty() || rank < m_rank) {
      m_rank = std::move(rank);
      m_strPath = std::move(path);
      m_strWhat = what;
    }
  }
  static const char* Expected(DBFieldKind k) {
    switch (k) {
      case DBFieldKind::Double: return "expected a number";
      case DBFieldKind::Int: return "expected an integer";
      case DBFieldKind::Uint: return "expected an unsigned integer";
      case DBFieldKind::String: return "expected a string";
      case DBFieldKind::Chars: return "expected a string";
      case DBFieldKind::Object: return "expected an object";
      default: return "expected an array";
    }
  }
  // Writes a plain value into a field; the problem, or null.
  static const char* Write(DBFieldKind k, void* p, const Val& v) {
    switch (k) {
      case DBFieldKind::Double:
        if (v.t == Val::FLOAT) *(double*)p = v.d;
        else if (v.t == Val::UINT) *(double*)p = (double)v.u;
        else if (v.t == Val::INT) *(double*)p = (double)v.i;
        else return "expected a number";
        return nullptr;
      case DBFieldKind::Int:
        if (v.t == Val::UINT) {
          if (v.u > (unsigned long long)INT_MAX) return "integer out of range";
          *(int*)p = (int)v.u;
        } else if (v.t == Val::INT) {
          if (v.i < INT_MIN || v.i > INT_MAX) return "integer out of range";
          *(int*)p = (int)v.i;
        } else {
          return "expected an integer";
        }
        return nullptr;
      case DBFieldKind::Uint:
        if (v.t != Val::UINT) return "expected an unsigned integer";
        if (v.u > 0xFFFFFFFFull) return "integer out of range";
        *(UINT*)p = (UINT)v.u;
        return nullptr;
      case DBFieldKind::String:
        if (v.t != Val::STR) return "expected a string";
        *(CString*)p = CString(*v.s);
        return nullptr;
      default:
        return Expected(k);
    }
  }
  // A text into a char array: at most its size, the rest zeros.
  static const char* WriteChars(const DBFieldDesc& d, void* p, const Val& v) {
    if (v.t != Val::STR) return "expected a string";
    if (v.s->size() > d.nFixed) return "text too long";
    std::memset(p, 0, d.nFixed);
    std::memcpy(p, v.s->data(), v.s->size());
    return nullptr;
  }
  static json Dom(const Val& v) {
    switch (v.t) {
      case Val::BOOL: return json(v.b);
      case Val::INT: return json(v.i);
      case Val::UINT: return json(v.u);
      case Val::FLOAT: return json(v.d);
      case Val::STR: return json(*v.s);
      default: return json(nullptr);
    }
  }
  // The place of the next element of the array frame f; null (the problem
  // noted) past the end of a fixed array.
  char* NextElement(Frame& f) {
    const DBFieldDesc& d = *f.pField;
    if (d.kind == DBFieldKind::Fixed && f.nCount >= d.nFixed) {
      if (!f.bTooMany) Problem(m_nDepth - 1, "too many values");
      f.bTooMany = true;
      return nullptr;
    }
    return d.kind == DBFieldKind::Fixed ? f.pArr + f.nCount * d.nElemSize : (char*)d.append(f.pArr);
  }
  bool Value(const Val& v);
  bool Start(bool bArray);
  bool End();
  void KeyValue(const Val& v) {
    if (v.t != Val::UINT) m_pKeyWhy = "expected an unsigned integer";
    else if (v.u > 0xFFFFFFFFull) m_pKeyWhy = "integer out of range";
    else m_nKey = (UINT)v.u;
  }
  void EndElement();

  std::vector<DB_CDataClass*> m_classes;
  json m_root = json::object();
  DBResultsReader& m_results;
  std::vector<DB_CDataClass*> m_postClasses;   // the tables "results" may hold
  json m_resultsRest = json::object();
  bool m_bResultsNext = false;   // root: the pending entry is "results"
  bool m_bInCases = false;       // inside the value of "results"."cases"
  std::function<void()> m_onCases;
  bool m_bPostTable = false;     // the table being read is a post table
  ResultsEntry m_nEntry = NO_ENTRY;
  std::deque<Frame> m_frames;
  size_t m_nDepth = 0;
  // The frame at depth m_nDepth: every event asks for it, and a deque's
  // index costs a division (frames stay where they are as the deque grows).
  Frame* m_pTop = nullptr;
  DB_CDataClass* m_pNext = nullptr;   // root: the table the pending entry fills
  DB_CDataClass* m_pClass = nullptr;  // the table being read
  std::string m_strCode;
  // The element being read: its depth, key and first problem.
  size_t m_nElem = 0;
  UINT m_nKey = 0;
  const char* m_pKeyWhy = nullptr;
  std::vector<Rank> m_rank;
  std::string m_strPath, m_strWhat;
};

bool ModelSax::key(json::string_t& name) {
  if (m_bInCases) {
    m_results.CasesKey(name);
    return true;
  }
  Frame& f = Top();
  if (f.kind == Frame::RECORD) {
    if (f.bElement && name.size() == 3 && std::memcmp(name.data(), "key", 3) == 0) {
      if (f.bKeySeen) Twice(name);
      f.bKeySeen = true;
      f.nField = kKey;
      return true;
    }
    int i = f.pTable->Find(name.data(), name.size(), f.nHint);
    if (i >= 0) {
      if (f.nSeen & (1ull << i)) Twice(name);
      f.nSeen |= 1ull << i;
      f.nField = f.nHint = i;
      return true;
    }
    for (const std::string& n : f.names)
      if (n == name) Twice(name);
    f.names.push_back(name);
    f.strLast = name;
    f.nField = kUnknown;
    Problem(m_nDepth, "unknown field");
    return true;
  }
  for (const std::string& n : f.names)
    if (n == name) Twice(name);
  f.names.push_back(name);
  f.strLast = name;
  if (m_nDepth == 1) {
    m_pNext = nullptr;
    for (DB_CDataClass* c : m_classes)
      if (name == c->GetDataCode()) m_pNext = c;
    if (!m_pNext && !IsHeaderEntry(name)) throw DBFileError{name + ": unknown entry"};
    m_bResultsNext = name == "results";
  } else if (f.kind == Frame::RESULTS) {
    m_pNext = nullptr;
    m_nEntry = NO_ENTRY;
    for (DB_CDataClass* c : m_postClasses)
      if (name == c->GetDataCode()) m_pNext = c;
    if (!m_pNext) {
      if (name == "cases") m_nEntry = CASES;
      else if (name == "modes" || name == "solver" || name == "stories" || name == "design" ||
               name == "checks")
        m_nEntry = REST;
      else throw DBFileError{"results." + name + ": unknown entry"};
    }
  }
  return true;
}

bool ModelSax::Value(const Val& v) {
  if (m_bInCases) {
    m_results.CasesValue(SaxValue(v));
    return true;
  }
  if (m_nDepth == 0) throw DBFileError{"top level: expected an object"};
  Frame& f = Top();
  switch (f.kind) {
    case Frame::RESULTS:
      if (m_pNext) throw DBFileError{"results." + f.strLast + ": expected an array"};
      if (m_nEntry == CASES) m_results.CasesValue(SaxValue(v));   // refused there
      m_resultsRest[f.strLast] = Dom(v);
      return true;
    case Frame::GENERIC:
      if (m_nDepth == 1 && m_bResultsNext) throw DBFileError{"results: expected an object"};
      if (m_nDepth == 1 && m_pNext) throw DBFileError{f.strLast + ": expected an array"};
      if (f.bArray) {
        ++f.nCount;
        if (f.pDom) f.pDom->push_back(Dom(v));
      } else if (f.pDom) {
        (*f.pDom)[f.strLast] = Dom(v);
      }
      return true;
    case Frame::DATA:
      throw DBFileError{Where() + ": expected an object"};
    case Frame::RECORD:
      if (f.nField == kKey) {
        KeyValue(v);
      } else if (f.nField >= 0) {
        const DBFieldDesc& d = f.pTable->fields[(size_t)f.nField];
        if (d.kind == DBFieldKind::Chars) {
          if (const char* why = WriteChars(d, f.pBase + d.nOffset, v)) Problem(m_nDepth, why);
        } else if (const char* why = Write(d.kind, f.pBase + d.nOffset, v)) {
          Problem(m_nDepth, why);
        }
      }
      return true;
    case Frame::ARRAY: {
      if (char* p = NextElement(f))
        if (const char* why = Write(f.pField->elemKind, p, v)) Problem(m_nDepth, why);
      ++f.nCount;
      return true;
    }
  }
  return true;
}

bool ModelSax::Start(bool bArray) {
  if (m_bInCases) {
    m_results.CasesStart(bArray);
    return true;
  }
  if (m_nDepth == 0) {
    if (bArray) throw DBFileError{"top level: expected an object"};
    Push(Frame::GENERIC, false).pDom = &m_root;
    return true;
  }
  Frame& f = Top();
  switch (f.kind) {
    case Frame::RESULTS: {
      if (m_pNext) {
        if (!bArray) throw DBFileError{"results." + f.strLast + ": expected an array"};
        m_pClass = m_pNext;
        m_bPostTable = true;
        m_strCode = std::string("results.") + m_pClass->GetDataCode();
        Push(Frame::DATA, true);
        return true;
      }
      if (m_nEntry == CASES) {
        m_bInCases = true;
        m_results.CasesStart(bArray);
        if (m_onCases) m_onCases();
        return true;
      }
      json* pDom = &(m_resultsRest[f.strLast] = bArray ? json::array() : json::object());
      Push(Frame::GENERIC, bArray).pDom = pDom;
      return true;
    }
    case Frame::GENERIC: {
      if (m_nDepth == 1 && m_bResultsNext) {
        if (bArray) throw DBFileError{"results: expected an object"};
        CDataBase& post = m_results.Begin();
        m_postClasses.clear();
        for (DB_CDataClass* c : post.GetClasses())
          if (DBIsResultTable(*c)) m_postClasses.push_back(c);
        Push(Frame::RESULTS, false);
        return true;
      }
      if (m_nDepth == 1 && m_pNext) {
        if (!bArray) throw DBFileError{f.strLast + ": expected an array"};
        m_pClass = m_pNext;
        m_bPostTable = false;
        m_strCode = m_pClass->GetDataCode();
        Push(Frame::DATA, true);
        return true;
      }
      json* pDom = nullptr;
      if (f.pDom) {
        json child = bArray ? json::array() : json::object();
        if (f.bArray) {
          f.pDom->push_back(std::move(child));
          pDom = &f.pDom->back();
        } else {
          pDom = &((*f.pDom)[f.strLast] = std::move(child));
        }
      }
      Push(Frame::GENERIC, bArray).pDom = pDom;
      return true;
    }
    case Frame::DATA: {
      if (bArray) throw DBFileError{Where() + ": expected an object"};
      char* pBase = (char*)m_pClass->BeginElement();
      const DBFieldTable* pTable = &m_pClass->FieldTable();
      m_nKey = 0;
      m_pKeyWhy = nullptr;
      m_strWhat.clear();
      Frame& e = Push(Frame::RECORD, false);
      e.bElement = true;
      e.pTable = pTable;
      e.pBase = pBase;
      m_nElem = m_nDepth;
      return true;
    }
    case Frame::RECORD: {
      if (f.nField == kKey) {
        m_pKeyWhy = "expected an unsigned integer";
      } else if (f.nField >= 0) {
        const DBFieldDesc& d = f.pTable->fields[(size_t)f.nField];
        char* p = f.pBase + d.nOffset;
        if (!bArray && d.kind == DBFieldKind::Object) {
          Frame& c = Push(Frame::RECORD, false);
          c.pTable = d.pNested;
          c.pBase = p;
          return true;
        }
        if (bArray && (d.kind == DBFieldKind::Fixed || d.kind == DBFieldKind::List)) {
          if (d.kind == DBFieldKind::List) d.clear(p);
          Frame& c = Push(Frame::ARRAY, true);
          c.pField = &d;
          c.pArr = p;
          return true;
        }
        Problem(m_nDepth, Expected(d.kind));
      }
      Push(Frame::GENERIC, bArray);
      return true;
    }
    case Frame::ARRAY: {
      const DBFieldDesc& d = *f.pField;
      if (char* p = NextElement(f)) {
        if (!bArray && d.elemKind == DBFieldKind::Object) {
          Frame& c = Push(Frame::RECORD, false);
          c.pTable = d.pNested;
          c.pBase = p;
          return true;
        }
        Problem(m_nDepth, Expected(d.elemKind));
      }
      Push(Frame::GENERIC, bArray);
      return true;
    }
  }
  return true;
}

bool ModelSax::End() {
  if (m_bInCases) {
    if (m_results.CasesEnd()) m_bInCases = false;
    return true;
  }
  Frame& f = Top();
  if (f.kind == Frame::RECORD && f.bElement) {
    EndElement();
  } else if (f.kind == Frame::DATA) {
    if (m_bPostTable) m_results.TableRead(m_pClass->GetClassID());
    m_pClass = nullptr;
  }
  --m_nDepth;
  m_pTop = m_nDepth ? &m_frames[m_nDepth - 1] : nullptr;
  return true;
}

void ModelSax::EndElement() {
  // The element's place in its array: its frame took index nCount - 1.
  // Texts are made only for a message: a good element allocates nothing.
  auto where = [this] { return m_strCode + "[" + std::to_string(Top().nIndex) + "]"; };
  auto place = [&] { return where() + " (key " + std::to_string(m_nKey) + ")"; };
  if (!Top().bKeySeen) throw DBFileError{where() + ": missing key"};
  if (m_pKeyWhy) throw DBFileError{where() + ".key: " + m_pKeyWhy};
  if (m_nKey == 0) throw DBFileError{where() + ".key: key 0 is not a key"};
  if (!m_strWhat.empty()) throw DBFileError{place() + m_strPath + ": " + m_strWhat};
  if (!m_pClass->EndElement(m_nKey)) throw DBFileError{place() + ": duplicate key"};
}

// A pipe read in blocks of 64 KB, or a regular file read a window of 1 MB
// at a time (DBFileWindows), handed to the parser a character at a time
// through an iterator pair. The iterator carries the block's bounds itself,
// so a character costs a pointer compare and an increment; only at a
// block's end does it ask the reader for the next one. Nothing but the
// block is held in memory.
//
// A regular file's "cases" may be read in part ahead on a second thread
// (DBCasesAhead): a window then ends where that reading began, and when the
// cases read there are taken over, the parser is handed "{}" standing in
// for them and then the array's closing bracket.
class BlockReader {
 public:
  explicit BlockReader(int fd) : m_fd(fd) {}
  // A regular file opened from path with that stamp, by windows.
  BlockReader(int fd, const DBFileStamp& stamp, const std::string& path) : m_fd(-1), m_win(fd, stamp, path) {}
  bool IsWindowed() const { return m_win.IsOpen(); }
  // The file read by windows changed while it was read; asked once the
  // reading ended, so that a change during the last window counts too.
  bool Changed() {
    if (IsWindowed()) m_win.StillTheFile();
    return m_win.Changed();
  }
  // The "cases" array has begun: from here on, its later part may be read
  // ahead.
  void ReadAhead(DBCasesAhead& ahead) {
    const size_t nAt = ahead.Start(m_win.Fd(), m_win.Stamp(), m_win.Path(), m_win.Pos());
    if (nAt == DBCasesAhead::npos) return;
    m_pAhead = &ahead;
    m_nSplit = nAt;
  }
  // FALSE at the end of the input or on a read error (bError).
  bool Fill() {
    if (m_nPos < m_nLen) return true;
    if (m_bDone) return false;
    // The block used up counts towards the places of the later characters;
    // the stand-in for cases read ahead counts as the text it stands for.
    if (m_bStandIn) m_place = m_afterStandIn;
    else DBAdvancePlace(m_place, m_pData, m_nLen);
    m_bStandIn = false;
    m_nBase += m_nLen;
    if (IsWindowed()) return NextWindow();
    m_nPos = m_nLen = 0;
    m_pData = m_buf.data();
    ssize_t n;
    do n = ::read(m_fd, m_buf.data(), m_buf.size());
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
      m_bError = n < 0;
      m_bDone = true;
      m_nPos = m_nLen = 0;
      return false;
    }
    m_nPos = 0;
    m_nLen = (size_t)n;
    return true;
  }
  bool Error() const { return m_bError || m_win.Failed(); }
  // The place reached before a byte counted as the parser counts it (from
  // 1); the byte is in the current block or just past the input.
  DBTextPlace PlaceBefore(size_t nByte) const {
    DBTextPlace place = m_place;
    if (nByte > m_nBase + 1) DBAdvancePlace(place, m_pData, std::min(nByte - 1 - m_nBase, m_nLen));
    return place;
  }

  // The read position is kept in the iterator; only at a block's end is
  // the reader asked for the next one.
  struct Cursor {
    BlockReader* r = nullptr;
    const char* p = nullptr;
    const char* e = nullptr;
    const char& Char() const { return *p; }
    void Next() { ++p; }
    // The reader's current block, from its read position on.
    void Take() {
      p = r->m_pData + r->m_nPos;
      e = r->m_pData + r->m_nLen;
    }
    bool AtEnd() {
      if (p != e) return false;
      if (!r) return true;
      r->m_nPos = r->m_nLen;   // the block is used up
      if (!r->Fill()) return true;
      Take();
      return false;
    }
  };
  using iterator = DBCharIterator<Cursor>;
  iterator Begin() {
    Cursor c{this};
    c.Take();
    return iterator(c);
  }

 private:
  bool NextWindow() {
    if (m_pAhead && m_win.Pos() == m_nSplit) {
      DBCasesAhead* pAhead = std::exchange(m_pAhead, nullptr);
      size_t nResume;
      DBTextPlace skipped;
      if (pAhead->AtSplit(nResume, skipped)) {
        m_win.Skip(nResume);
        m_afterStandIn = DBJoinPlaces(m_place, skipped);
        m_bStandIn = true;
        m_pData = kStandIn;
        m_nPos = 0;
        m_nLen = 2;
        return true;
      }
    }
    const char* p;
    size_t n;
    if (!m_win.Next(m_pAhead ? m_nSplit : DBFileWindows::npos, p, n)) {
      m_bDone = true;
      m_nPos = m_nLen = 0;
      return false;
    }
    m_pData = p;
    m_nPos = 0;
    m_nLen = n;
    return true;
  }

  static constexpr char kStandIn[] = "{}";
  int m_fd;
  std::array<char, 65536> m_buf;
  const char* m_pData = m_buf.data();   // the current block
  DBFileWindows m_win;                  // a regular file, read window by window
  DBCasesAhead* m_pAhead = nullptr;     // reading ahead from m_nSplit
  size_t m_nSplit = DBCasesAhead::npos;
  bool m_bStandIn = false;              // the block stands in for cases read ahead
  DBTextPlace m_afterStandIn;           // the place after the text it stands for
  size_t m_nPos = 0, m_nLen = 0;
  size_t m_nBase = 0;      // bytes before the current block
  DBTextPlace m_place;     // the place those bytes reach
  bool m_bDone = false, m_bError = false;
};

// The reader as a range the parser takes like a container.
struct BlockRange {
  BlockReader* pReader;
  BlockReader::iterator begin() const { return pReader->Begin(); }
  BlockReader::iterator end() const { return {}; }
};

// The place reached before a byte of the input (counted from 1).
DBTextPlace PlaceBefore(std::string_view text, size_t nByte) {
  DBTextPlace place;
  if (nByte > 1) DBAdvancePlace(place, text.data(), std::min(nByte - 1, text.size()));
  return place;
}
DBTextPlace PlaceBefore(const BlockRange& range, size_t nByte) { return range.pReader->PlaceBefore(nByte); }

struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

BOOL CModelFile::Read(const std::string& text, DB_CDataBase& db, const CUnitCtrl* pUnit,
                      CString& strError) {
  return ReadInput(text, db, pUnit, strError);
}

template <class Input>
BOOL CModelFile::ReadInput(Input&& input, DB_CDataBase& db, const CUnitCtrl* pUnit,
                           CString& strError) {
  CDataBase tmp(db.GetNumber());
  DBFileResults results;
  DBResultsReader resultsReader(results);
  DBCasesAhead ahead(resultsReader);
  ModelSax sax(tmp, resultsReader);
  if constexpr (std::is_same_v<std::decay_t<Input>, BlockRange>) {
    BlockReader* pReader = input.pReader;
    if (pReader->IsWindowed()) sax.OnCases([pReader, &ahead] { pReader->ReadAhead(ahead); });
  }
  int nForce = CUnitCtrl::STORED_FORCE, nLength = CUnitCtrl::STORED_LENGTH;
  try {
    json::sax_parse(input, &sax);
    ReadHeader(sax.Root(), nForce, nLength);
    for (DB_CDataClass* c : tmp.GetClasses()) {
      std::string why = c->CheckReferences();
      if (!why.empty()) throw DBFileError{why};
    }
    resultsReader.Finish(sax.ResultsRest(), nForce, nLength, pUnit);
  } catch (const DBFileError& e) {
    strError = e.message;
    return FALSE;
  } catch (const DBSyntaxError& e) {
    strError = CString("not a model file: " + DBPlaceText(PlaceBefore(input, e.nByte)) + ": " + e.words);
    return FALSE;
  } catch (const json::exception& e) {
    strError = e.what();
    return FALSE;
  }
  std::string why = ConvertUnits(tmp, nForce, nLength, pUnit);
  if (!why.empty()) {
    strError = CString(why);
    return FALSE;
  }
  db.MoveFrom(tmp);
  DBInstallResults(db, std::move(results));
  strError.Empty();
  return TRUE;
}

std::string CModelFile::ConvertUnits(DB_CDataBase& db, int nForce, int nLength, const CUnitCtrl* pUnit) {
  if (!pUnit || (nForce == pUnit->GetForceUnit() && nLength == pUnit->GetLengthUnit())) return {};
  const int f2 = pUnit->GetForceUnit(), l2 = pUnit->GetLengthUnit();
  auto factor = [=](int code) { return CUnitCtrl::GetFactor(code, nForce, nLength, f2, l2); };
  for (DB_CDataClass* c : db.GetClasses()) c->ConvertAll(factor);
  // A value the file holds may not fit once converted.
  for (DB_CDataClass* c : db.GetClasses()) {
    std::string why = c->CheckFinite();
    if (!why.empty()) return why + " in " + CUnitCtrl::GetForceName(f2) + " and " + CUnitCtrl::GetLengthName(l2);
  }
  return {};
}

BOOL CModelFile::Load(const char* path, DB_CDataBase& db, const CUnitCtrl* pUnit, CString& strError) {
  const std::string name = path ? path : "";
  auto fail = [&](const std::string& why) {
    strError = CString(name + ": " + why);
    return FALSE;
  };
  // A file or a pipe is read as it comes; anything else could block or
  // never end, so it is refused before it is opened.
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) return fail("cannot open the file");
  if (S_ISDIR(st.st_mode)) return fail("is a folder, not a model file");
  if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) return fail("is not a file or a pipe");
  FdCloser file{::open(name.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) return fail("cannot open the file");
  // What was opened is what is read from here on; another file put at the
  // path since it was looked at is a change too.
  struct stat opened;
  if (::fstat(file.fd, &opened) != 0) return fail("cannot read the file");
  if (opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) return fail("the file changed while it was read");
  if (S_ISREG(opened.st_mode) && opened.st_size > 0) {
    ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    auto windows = std::make_unique<BlockReader>(file.fd, DBFileStamp::Of(opened), name);
    windows->Fill();
    const BOOL bRead = ReadInput(BlockRange{windows.get()}, db, pUnit, strError);
    // What was parsed of a file that changed is no model, whatever the
    // parser made of it.
    if (windows->Changed()) return fail("the file changed while it was read");
    if (windows->Error()) return fail("cannot read the file");
    if (bRead) return TRUE;
    return fail(strError.str());
  }
  auto reader = std::make_unique<BlockReader>(file.fd);
  if (!reader->Fill()) return fail(reader->Error() ? "cannot read the file" : "the file is empty");
  const BOOL bRead = ReadInput(BlockRange{reader.get()}, db, pUnit, strError);
  if (reader->Error()) return fail("cannot read the file");
  if (bRead) return TRUE;
  return fail(strError.str());
}

std::string CModelFile::Write(const DB_CDataBase& db, const CUnitCtrl* pUnit, int) {
  int f = pUnit ? pUnit->GetForceUnit() : CUnitCtrl::STORED_FORCE;
  int l = pUnit ? pUnit->GetLengthUnit() : CUnitCtrl::STORED_LENGTH;
  std::string out = "{\n \"format\": \"zyn-model\",\n \"version\": 1,\n \"units\": {\"force\": \"";
  out += CUnitCtrl::GetForceName(f);
  out += "\", \"length\": \"";
  out += CUnitCtrl::GetLengthName(l);
  out += "\"}";
  for (const DB_CDataClass* c : db.GetClasses()) {
    if (c->GetCount() == 0) continue;
    out += ",\n \"";
    out += c->GetDataCode();
    out += "\": ";
    c->WriteArray(out);
  }
  DBWriteResults(db, pUnit, out);
  out += "\n}\n";
  return out;
}

BOOL CModelFile::Save(const char* path, const DB_CDataBase& db, const CUnitCtrl* pUnit,
                      CString& strError) {
  const std::string target = path ? path : "";
  // A value the file cannot hold would not load back: nothing is written.
  for (const DB_CDataClass* c : db.GetClasses()) {
    std::string why = c->CheckFinite();
    if (!why.empty()) {
      strError = CString(target + ": cannot save: " + why);
      return FALSE;
    }
  }
  std::string why = DBReplaceFile(target, Write(db, pUnit));
  if (why.empty()) return TRUE;
  strError = CString(target + ": " + why);
  return FALSE;
}
