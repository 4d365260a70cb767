// What the story check tables' tests share: a table whose reader gives,
// per load key, the records a test sets, and the fixture of the hand-made
// tower (results_story_checks.json) with a core to read tables on.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "ResultSelection.h"
#include "module/ZYN_tbdll.h"

template <class Table, class Rec>
class StoryFixtureTable : public Table {
 public:
  using Table::Table;
  std::map<UINT, std::vector<Rec>> records;

 protected:
  void ReadEntry(int e, CArray<Rec>& out) override {
    out.RemoveAll();
    for (const Rec& r : records[this->m_aLoadKeys[this->LoadIndexOf(e)]]) out.Add(r);
  }
};

class StoryCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString err;
    ASSERT_TRUE(doc.LoadModel(ZYN_FIXTURE_DIR "/results_story_checks.json", err)) << err.str();
  }
  // A table read on the fixture's core (which owns it).
  template <class T>
  T* Make(T* p = new T) {
    return ReadOnCore(core, p);
  }
  static std::string Msg(const char* key) { return CMsgDll::pfuncLoadStr(key, 0); }
  CDBDoc doc;
  CTBCore core;
};
