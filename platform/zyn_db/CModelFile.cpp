#include "CModelFile.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>
#include <unordered_map>
#include <vector>

#include "DBFileIO.h"
#include "DB_CDataClass.h"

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

// Where the parser is, so that a name given twice in one object can be
// named: the parser itself keeps the last of them silently. One frame per
// open object or array, reused from element to element.
class JsonPlace {
 public:
  // An object or array starts at depth (the number of containers around it).
  void Start(int depth, bool bArray) {
    if ((size_t)depth >= m_frames.size()) m_frames.resize((size_t)depth + 1);
    Frame& f = m_frames[(size_t)depth];
    f.bArray = bArray;
    f.nCount = 0;
    f.names.clear();
    if (depth > 0) {
      Frame& parent = m_frames[(size_t)depth - 1];
      f.nIndex = parent.nCount++;
      if (!parent.bArray) f.strName = parent.strLast;
    }
  }
  // A plain value inside the container at depth - 1.
  void Value(int depth) { ++m_frames[(size_t)depth - 1].nCount; }
  // A name inside the object at depth - 1; throws when it is there already.
  void Key(int depth, const std::string& name) {
    Frame& f = m_frames[(size_t)depth - 1];
    for (const std::string& n : f.names)
      if (n == name) {
        std::string path = Path(depth - 1);
        throw DBFileError{(path.empty() ? name : path + "." + name) + ": appears twice"};
      }
    f.names.push_back(name);
    f.strLast = name;
  }

 private:
  struct Frame {
    bool bArray = false;
    size_t nIndex = 0;       // place in a parent array
    size_t nCount = 0;       // values so far (arrays)
    std::string strName;     // name in a parent object
    std::string strLast;     // the last name read (objects)
    std::vector<std::string> names;
  };
  // "pont[3].part1", the path of the container at depth.
  std::string Path(int depth) const {
    std::string path;
    for (int d = 1; d <= depth; ++d) {
      const Frame& f = m_frames[(size_t)d];
      if (m_frames[(size_t)d - 1].bArray) path += "[" + std::to_string(f.nIndex) + "]";
      else path += (path.empty() ? "" : ".") + f.strName;
    }
    return path;
  }
  std::vector<Frame> m_frames;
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
  std::unordered_map<std::string, DB_CDataClass*> byCode;
  for (DB_CDataClass* c : tmp.GetClasses()) byCode[c->GetDataCode()] = c;

  JsonPlace place;
  std::string cur;
  DB_CDataClass* pCur = nullptr;
  size_t index = 0;
  using E = json::parse_event_t;
  // Data arrays are read element by element and discarded from the
  // document as they are read, so a large model never exists twice.
  json::parser_callback_t cb = [&](int depth, E ev, json& parsed) -> bool {
    if (depth == 0) {
      if (ev == E::array_start || ev == E::value) throw DBFileError{"top level: expected an object"};
      if (ev == E::object_start) place.Start(0, false);
      return true;
    }
    if (ev == E::object_start || ev == E::array_start) place.Start(depth, ev == E::array_start);
    else if (ev == E::value) place.Value(depth);
    else if (ev == E::key) place.Key(depth, parsed.get_ref<const std::string&>());
    if (depth == 1 && ev == E::key) {
      cur = parsed.get<std::string>();
      auto it = byCode.find(cur);
      pCur = it == byCode.end() ? nullptr : it->second;
      if (!pCur && !IsHeaderEntry(cur)) throw DBFileError{cur + ": unknown entry"};
      return true;
    }
    if (!pCur) return true;
    if (depth == 1) {
      if (ev == E::array_start) {
        index = 0;
        return true;
      }
      if (ev == E::array_end) {
        pCur = nullptr;
        return false;
      }
      throw DBFileError{cur + ": expected an array"};
    }
    if (depth == 2) {
      std::string where = cur + "[" + std::to_string(index) + "]";
      if (ev == E::object_end) {
        pCur->ReadElement(parsed, where);
        ++index;
        return false;
      }
      if (ev == E::value || ev == E::array_start) throw DBFileError{where + ": expected an object"};
    }
    return true;
  };

  int nForce = CUnitCtrl::STORED_FORCE, nLength = CUnitCtrl::STORED_LENGTH;
  try {
    json root = json::parse(std::forward<Input>(input), cb);
    if (!root.is_object()) throw DBFileError{"top level: expected an object"};
    ReadHeader(root, nForce, nLength);
    for (DB_CDataClass* c : tmp.GetClasses()) {
      std::string why = c->CheckReferences();
      if (!why.empty()) throw DBFileError{why};
    }
  } catch (const DBFileError& e) {
    strError = e.message;
    return FALSE;
  } catch (const json::exception& e) {
    strError = e.what();
    return FALSE;
  }
  if (pUnit && (nForce != pUnit->GetForceUnit() || nLength != pUnit->GetLengthUnit())) {
    int f2 = pUnit->GetForceUnit(), l2 = pUnit->GetLengthUnit();
    auto factor = [=](int code) { return CUnitCtrl::GetFactor(code, nForce, nLength, f2, l2); };
    for (DB_CDataClass* c : tmp.GetClasses()) c->ConvertAll(factor);
    // A value the file holds may not fit once converted.
    for (DB_CDataClass* c : tmp.GetClasses()) {
      std::string why = c->CheckFinite();
      if (!why.empty()) {
        strError = CString(why + " in " + CUnitCtrl::GetForceName(f2) + " and " + CUnitCtrl::GetLengthName(l2));
        return FALSE;
      }
    }
  }
  db.MoveFrom(tmp);
  strError.Empty();
  return TRUE;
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
  std::ifstream in(name, std::ios::binary);
  if (!in) return fail("cannot open the file");
  if (in.peek() == std::ifstream::traits_type::eof())
    return fail(in.bad() ? "cannot read the file" : "the file is empty");
  if (ReadInput(in, db, pUnit, strError)) return TRUE;
  if (in.bad()) return fail("cannot read the file");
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
