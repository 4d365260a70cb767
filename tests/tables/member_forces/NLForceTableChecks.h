// What the nonlinear and pushover member-force table tests share: the
// layout of the five tables of a family, the band colour of a record's
// block, and the current cell keeping its own style.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CDBDoc.h"
#include "CTBCore.h"
#include "CTBGrid.h"
#include "MembForceTables.h"
#include "module/ZYN_tbdll.h"
#include "tables/results/member_forces/CTBPostTHNLMembForceDS.h"

// A document loaded from a model text, and a record text's number.
class NLForceTableTest : public ::testing::Test {
 protected:
  void LoadText(const std::string& text) {
    ASSERT_TRUE(ZYN_tbLoadModule());
    CString err;
    ASSERT_TRUE(doc.LoadModelFromText(text, err)) << err.str();
  }
  static double At(const std::vector<std::string>& t, size_t f) { return std::atof(t[f].c_str()); }
  CDBDoc doc;
};

struct NLLayoutCase {
  CTBPostTHNLMembForceDS* ds;
  const char* name;
  int nFields, nRecRows;
  std::vector<int> defaults;
};

// A table as its constructor and Initialize leave it: fields, rows of a
// block, the two-row header of twenty columns, the registered name, the
// nineteen preference rows (a value's and a second column's as given),
// the default parts, no record and the selection dialog pending.
inline void ExpectNLLayout(const NLLayoutCase& c, const STBPrefItem& value, const STBPrefItem& second) {
  SCOPED_TRACE(c.name);
  CTBCore* core = c.ds->GetCore();
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(core->GetRecHdr()->GetFieldCount(), c.nFields);
  EXPECT_EQ(c.ds->FieldCount(), c.nFields);
  EXPECT_EQ(core->GetRecRowCount(), c.nRecRows);
  EXPECT_EQ(core->GetColHdr()->GetColCount(), 20);
  EXPECT_EQ(core->GetHeaderRowCount(), 2);
  EXPECT_EQ(c.ds->GetRegisteredName(), c.name);
  CArray<STBPrefItem>* pItems = CTBGrid::GetPrefInfo(c.name);
  ASSERT_NE(pItems, nullptr);
  ASSERT_EQ(pItems->GetSize(), 19);
  EXPECT_EQ((*pItems)[4], STBPrefItem(3, 0, 0, 90));
  EXPECT_EQ((*pItems)[6], value);
  EXPECT_EQ((*pItems)[7], second);
  EXPECT_EQ((*pItems)[18], STBPrefItem(1, 2, 0, 0));
  std::vector<int> parts;
  for (int i = 0; i < c.ds->m_aParts.GetSize(); ++i) parts.push_back(c.ds->m_aParts[i]);
  EXPECT_EQ(parts, c.defaults);
  EXPECT_EQ(c.ds->GetResultRecordCount(), 0);
  EXPECT_EQ(c.ds->LoadResultRecord(1), 0);
  EXPECT_EQ(c.ds->IsActiveDlgPending(), 1);
  EXPECT_TRUE(core->IsColHidden(CTBCore::GridColOf(19)));
  EXPECT_TRUE(core->IsColHidden(CTBCore::GridColOf(20)));
}

// The background the table gives a cell of record n's block (row nRow of
// the block); 0 for none.
inline COLORREF BandColour(CTBCore& core, CTBDataSrc* ds, int n, int nRow = 0) {
  ROWCOL r = 0, c = 0;
  EXPECT_TRUE(core.GetRecCtrl()->GetRecFldRowCol(n, 1, r, c));
  CGXStyle style;
  ds->CustomizeCell(r + (ROWCOL)nRow, CTBCore::GridColOf(8), style);
  return style.GetIncludeInterior() ? style.GetInteriorColor() : COLORREF(0);
}

// The current cell in record n's first row keeps its own style.
inline void ExpectCurrentCellKeepsItsStyle(CTBCore& core, CTBDataSrc* ds, int n) {
  ROWCOL r = 0, c = 0;
  ASSERT_TRUE(core.GetRecCtrl()->GetRecFldRowCol(n, 1, r, c));
  core.SetCurrentCell(r, CTBCore::GridColOf(8), 0);
  CGXStyle style;
  ds->CustomizeCell(r, CTBCore::GridColOf(8), style);
  EXPECT_FALSE(style.GetIncludeInterior());
}

// The five tables of a family (beam, column, brace, wall beam, wall
// column), registered as prefix + "BeamForce" and so on, opened and
// checked as ExpectNLLayout does.
template <class Beam, class Colm, class Brace, class WBeam, class WColm>
void ExpectFamilyLayout(const std::string& prefix, const STBPrefItem& value, const STBPrefItem& second) {
  CTBCore c1, c2, c3, c4, c5;
  const std::string names[] = {prefix + "BeamForce", prefix + "ColmForce", prefix + "BraceForce",
                               prefix + "WBeamForce", prefix + "WColmForce"};
  const NLLayoutCase cases[] = {
      {OpenResultTable<Beam>(c1), names[0].c_str(), 124, 9, {0, 8, 16}},
      {OpenResultTable<Colm>(c2), names[1].c_str(), 59, 4, {1, 0}},
      {OpenResultTable<Brace>(c3), names[2].c_str(), 33, 2, {0, 1}},
      {OpenResultTable<WBeam>(c4), names[3].c_str(), 124, 9, {0, 8, 16}},
      {OpenResultTable<WColm>(c5), names[4].c_str(), 59, 4, {1, 0}},
  };
  for (const NLLayoutCase& c : cases) {
    ExpectNLLayout(c, value, second);
    // No step chosen yet (the pushover tables' steps).
    EXPECT_EQ(c.ds->m_aSteps.GetSize(), 0);
  }
}
