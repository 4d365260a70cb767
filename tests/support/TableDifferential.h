// The differential check of open model tables: a set of tables stays open
// on a model while a seeded random sequence of transactions runs; after each
// step every open table must equal, cell for cell (values, row order,
// enabled and read-only states), the same table opened afresh.
#pragma once

#include <string>
#include <vector>

#include "TableHarness.h"

class TableDifferential : public TableHarness {
 protected:
  // Loads the model file, opens the tables and runs nSteps steps. Stops at
  // the first step after which a table differs (a test failure naming the
  // step, the transaction, the table and the first differing cell).
  void Run(const std::string& strModel, unsigned nSeed, int nSteps);

 private:
  struct Opened {
    const char* pszClass;
    int nRunMode;
    CTBCommonWnd* pTable;
  };
  // The first difference between the open table and a fresh one; empty
  // when equal.
  std::string Compare(const Opened& o);
  std::vector<Opened> m_open;
};
