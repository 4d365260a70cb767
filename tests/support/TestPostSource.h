// Result sources for tests: a result base with the record slots filled in
// as empty, and a probe that remembers its constructor argument.
#pragma once

#include "framework/CTBPostDS1.h"

template <class Base = CTBPostDS1>
class TestPostSource : public Base {
 public:
  using Base::Base;
  void BuildColumnHeader() override {}
  void DeclareRecordFields() override {}
  int GetResultRecordCount() override { return 0; }
  void GetRecordTexts(CString*) override {}
  int LoadResultRecord(int) override { return 0; }
  void FillKeyList(CArray<UINT>& keys) override { keys.RemoveAll(); }
};

class ProbePostSource : public TestPostSource<> {
 public:
  explicit ProbePostSource(int nArg = 0) : m_nArg(nArg) {}
  int m_nArg = 0;
};
