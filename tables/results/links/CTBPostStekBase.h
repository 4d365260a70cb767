// CTBPostStekBase: what the elastic-link force tables share. The record keys
// are the result database's link keys (key type 0: the selection dialog gets
// the links from the table). With L chosen load entries there are keys x L
// records; record n is link keys[(n - 1) / L] under the chosen load entry
// (n - 1) % L, both when its results are read and when its texts are made.
#pragma once

#include <array>

#include "CClassPElnk.h"
#include "CPostCtrl.h"
#include "framework/CTBPostDS1.h"
#include "tables/results/TBResultColumns.h"

// The header columns of the link tables of two rows a record: number,
// story, level, length, load, node, then each of the six forces followed by
// its mark (the time or step of its extreme: title pszMark, no unit), and
// the load order.
constexpr std::array<TBResultColumn, 19> TBStekColumns(STBPrefItem force, const char* pszMark, STBPrefItem mark) {
  constexpr const char* kForces[6] = {"IDS_TB_POSTDISP_N_Axial",   "IDS_TB_POSTDISP_Vy_Shear",
                                      "IDS_TB_POSTDISP_Vz_Shear",  "IDS_TB_POSTDISP_T_Torsion",
                                      "IDS_TB_POSTDISP_My_Moment", "IDS_TB_POSTDISP_Mz_Moment"};
  std::array<TBResultColumn, 19> c{};
  c[0] = {"IDS_TB_POSTDISP_No_", 1, 0, {1, 0, 0, 50}};
  c[1] = {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}};
  c[2] = {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 2, 60}};
  c[3] = {"IDS_TB_POSTDISP_Length", 2, DBU_LENGTH, {2, 2, 2, 60}};
  c[4] = {"IDS_TB_POSTDISP_Load", 3, 0, {3, 0, 0, 80}};
  c[5] = {"IDS_TB_POSTDISP_Node", 1, 0, {1, 0, 0, 50}};
  for (int k = 0; k < 6; ++k) {
    c[6 + 2 * k] = {kForces[k], 2, T_STEK_D::unit[k], force};
    c[7 + 2 * k] = {pszMark, 2, 0, mark};
  }
  c[18] = {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}};
  return c;
}

class CTBPostStekBase : public CTBPostDS1 {
 public:
  CTBPostStekBase(int nKind);

  int Initialize(CTBCore* pCore) override;
  void MakeRecords() override;
  int GetResultRecordCount() override;
  void FillKeyList(CArray<UINT>& keys) override;
  int FillActiveObjects(TB_ACTIVE_PARAM* p) override;
  void ApplyActiveKeys(TB_ACTIVE_PARAM* p) override;

  // The current record (1-based, 0 before any).
  int m_nCurRec = 0;

 protected:
  // The link and the load-entry position of record n; false outside
  // 1..count.
  bool RecordAt(int n, UINT& nLink, int& nEntry);
  // The link record from the result database; FALSE (the record
  // initialised) when it cannot be read.
  BOOL ReadLink(UINT nLink, T_PELNK_D& rec) const;
  // Six force fields (and with bTimes a time field after each) in one
  // record row from header column nFirstCol on.
  void AddForceFields(int nRecRow, int nFirstCol, const char* const titles[6], bool bTimes);
  // The i-end titles and the j-end titles of the force fields.
  static const char* const kForceI[6];
  static const char* const kForceJ[6];
};
