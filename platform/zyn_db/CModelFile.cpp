#include "CModelFile.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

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
  if (f != root.end() && (!f->is_string() || f->get<std::string>() != kFormat))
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

}  // namespace

BOOL CModelFile::Read(const std::string& text, DB_CDataBase& db, const CUnitCtrl* pUnit,
                      CString& strError) {
  CDataBase tmp(db.GetNumber());
  std::unordered_map<std::string, DB_CDataClass*> byCode;
  for (DB_CDataClass* c : tmp.GetClasses()) byCode[c->GetDataCode()] = c;

  std::unordered_set<std::string> seen;
  std::string cur;
  DB_CDataClass* pCur = nullptr;
  size_t index = 0;
  using E = json::parse_event_t;
  // Data arrays are read element by element and discarded from the
  // document as they are read, so a large model never exists twice.
  json::parser_callback_t cb = [&](int depth, E ev, json& parsed) -> bool {
    if (depth == 0) {
      if (ev == E::array_start || ev == E::value) throw DBFileError{"top level: expected an object"};
      return true;
    }
    if (depth == 1 && ev == E::key) {
      cur = parsed.get<std::string>();
      if (!seen.insert(cur).second) throw DBFileError{cur + ": appears twice"};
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
    json root = json::parse(text, cb);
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
  }
  db.MoveFrom(tmp);
  strError.Empty();
  return TRUE;
}

BOOL CModelFile::Load(const char* path, DB_CDataBase& db, const CUnitCtrl* pUnit, CString& strError) {
  std::ifstream in(path ? path : "", std::ios::binary);
  if (!in) {
    strError = CString(std::string(path ? path : "") + ": cannot open the file");
    return FALSE;
  }
  std::string text;
  in.seekg(0, std::ios::end);
  text.resize((size_t)in.tellg());
  in.seekg(0, std::ios::beg);
  in.read(text.data(), (std::streamsize)text.size());
  if (Read(text, db, pUnit, strError)) return TRUE;
  strError = CString(std::string(path) + ": " + strError.str());
  return FALSE;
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
  std::string target = path ? path : "";
  std::string tmp = target + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      strError = CString(tmp + ": cannot write the file");
      return FALSE;
    }
    std::string text = Write(db, pUnit);
    out.write(text.data(), (std::streamsize)text.size());
    out.flush();
    if (!out) {
      out.close();
      std::remove(tmp.c_str());
      strError = CString(tmp + ": write failed");
      return FALSE;
    }
  }
  if (std::rename(tmp.c_str(), target.c_str()) != 0) {
    std::remove(tmp.c_str());
    strError = CString(target + ": cannot replace the file");
    return FALSE;
  }
  return TRUE;
}
