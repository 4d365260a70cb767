// The node table opened on a fixture through the shared table harness.
#pragma once

#include <string>
#include <vector>

#include "TableHarness.h"
#include "tables/model/nodes_members/CTBPont.h"

class NodeTableTest : public TableTest<CTBPont> {
 protected:
  void Open(const char* fixture = "nodes_small.json", int nRunMode = 0) { TableTest::Open(fixture, nRunMode); }

  CClassPont* Pont() { return Get<CClassPont>(); }
  // Row of a node key, 0 when not shown.
  ROWCOL RowOfKey(UINT key) { return RowOf(CTBPont::ID_KEY, std::to_string(key)); }
  std::vector<DBTrCall> Calls(const char* name) { return CallsOf(name, CClassPont::m_nClassID); }
};
