// CTBPhgeFEMA: the pushover hinge properties whose skeleton curve has the
// FEMA shape (points A to E and -B to -E as F/FY and D/DY, the yield
// strength, the user yield deformation, the acceptance limits IO, LS, CP
// and the initial stiffness). One row per FEMA component and member end of
// each beam-column and truss hinge; the frame is CTBHingePropTable.
#pragma once

#include "framework/CTBHingePropTable.h"

class CTBPhgeFEMA : public CTBHingePropTable<TBPushoverHinges> {
  DECLARE_DYNCREATE(CTBPhgeFEMA)
 public:
  // Data columns.
  enum {
    ID_ELEM_NO = 0, ID_KEYMAP, ID_ELEM_TYPE, ID_PROP_NAME, ID_DEFIN, ID_DOF, ID_LOC, ID_WALL_TYPE, ID_MATERIAL,
    ID_INTERACTION, ID_SKELETON, ID_INPUT, ID_IJ_SYM, ID_PM_TYPE,
    ID_FFY = 14,    // 9 columns: -E, -D, -C, -B, A, B, C, D, E
    ID_DDY = 23,    // the same 9 points
    ID_FY_P = 32, ID_FY_M, ID_USER_DY, ID_DY_P, ID_DY_M,
    ID_ACCEPT = 37, // IO+, IO-, LS+, LS-, CP+, CP-
    ID_INIT_STIFF = 43, ID_USER_STIFF, ID_USER_DEFINED, ID_STORY, ID_COUNT
  };

  CTBPhgeFEMA();
  ~CTBPhgeFEMA() override;

  // 1 lists only the hinges of the selected members, 0 all.
  void SetSelectedOnly(int bSelectedOnly) { m_bSelectedOnly = bSelectedOnly ? TRUE : FALSE; }

  // The rows of a hinge type under the settings in force.
  int CountHingeRows(const T_PHGT_D& prop) const;
  // Writes K = FY / DY into the user-stiffness cell of a row whose user DY
  // is Yes, when the column is one K depends on.
  void UpdateUserStiffness(ROWCOL nRow, int nColID);
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;

  // The preference callback: one item per column.
  static void PrefItems(CArray<STBPrefItem>* pItems);

 protected:
  void OnInitColumns() override;
  void LayoutRows(const T_PHGT_D& prop, std::vector<RowSlot>& slots) override;
  void ComputeAutomatic(UINT nKey, T_PHGT_D& prop) override;
  void WriteRow(ROWCOL nRow, UINT nKey, const T_PHGE_D& assign, const T_PHGT_D& prop, const RowSlot& slot) override;
  void AfterAssignmentRows(ROWCOL nFirst, ROWCOL nLast) override;
  BOOL ReadRow(ROWCOL nRow, const T_PHGT_D& stored, T_PHGT_D& rec) override;
  const CStringArray* ComponentList() const override { return &m_comps; }
  BOOL IsFollowerRow(ROWCOL nRow) override;

 private:
  CStringArray m_elemTypes, m_matls, m_defs, m_interacts, m_comps, m_skels, m_syms, m_stiffs;
  CString m_strAuto, m_strUser, m_strYes, m_strNo;
};
