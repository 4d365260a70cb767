// The wall hinge property tables: one row per wall hinge assignment, showing
// one part of its hinge type's wall block (concrete, steel or shear): the
// wall, its story and wall type, the hinge type's name, the part's curve and
// input mode, the cell counts, the ten limit values CL1..CL5 (+, -) and the
// part's own values. One template over the analysis (pushover or time
// history) and the part; the differences are the data below. The frame is
// CTBHingePropTable.
//
// An Auto part shows the values computed from the wall when the table fills
// (DBWallHinge.h), a User part its stored values, which the user may edit
// (concrete: all four; steel: the vertical three; shear: none). A save
// merges the row's part, the cell counts and the input mode into the stored
// hinge type and gives the assignment that new hinge type.
#pragma once

#include "framework/CTBHingePropTable.h"

// The part of the wall block a table shows (the component the host is
// given on a double-click).
enum TBWallPart { TB_WALL_CONC = 0, TB_WALL_STL = 1, TB_WALL_SHR = 2 };

// What differs between the two analyses' wall tables.
struct TBWallPushover {
  using Hinges = TBPushoverHinges;
  static constexpr const char* kAuto = "IDS_TB_PHGE_PROP_Auto";
  static constexpr const char* kUser = "IDS_TB_PHGE_PROP_User";
  static constexpr BOOL bDynamic = FALSE;  // ILoadData::ShowStaticHinge
  static constexpr int nKeymapChecked = 0; // the concrete table checks the member number only
};
struct TBWallTimeHistory {
  using Hinges = TBTimeHistoryHinges;
  static constexpr const char* kAuto = "IDS_TB_IEHE_PROP_Auto";
  static constexpr const char* kUser = "IDS_TB_IEHE_PROP_User";
  static constexpr BOOL bDynamic = TRUE;   // ILoadData::ShowDynamicHinge
  static constexpr int nKeymapChecked = 1; // the concrete table checks the key too
};

class CTBWallHingeCore {
 public:
  // Data columns shared by the three parts; the part's values follow.
  enum {
    ID_ELEM_NO = 0, ID_KEYMAP, ID_STORY, ID_WALL_TYPE, ID_PROP_NAME, ID_MATERIAL, ID_HYSTERESIS, ID_INPUT,
    ID_VER_CELL, ID_HOR_CELL,
    ID_CL = 10,     // CL1(+)..CL5(+), CL1(-)..CL5(-)
    ID_VALUE = 20,  // the part's values
  };
  // The value columns of the parts, in record order.
  enum { ID_FCK = 20, ID_EPS0, ID_FTK, ID_EPS2 };
  enum { ID_FY_V = 20, ID_E_V, ID_A_V, ID_FY_H, ID_E_H, ID_A_H };
  enum { ID_TAU1 = 20, ID_GAMMA1, ID_G1, ID_TAU2, ID_GAMMA2, ID_G2 };

  struct Column {
    const char* pszTitle;  // a message key when it begins with "IDS_"
    int nKind;
    STBPrefItem pref;
    int nUnit = 0;         // the unit its title names; 0 none (strains)
  };
  // The columns of a part, in id order.
  static std::span<const Column> Columns(int nPart);
  static CString TitleOf(const char* psz);
  // The wall-type text of a physical member's type code.
  static CString WallTypeText(int nType);
  // The part's input mode, values and limits inside a wall block.
  static int& InputOf(T_PHGT_WALL& w, int nPart);
  static double* LimitsOf(T_PHGT_WALL& w, int nPart);
  // The part's values in column order (4 or 6).
  static int ValuesOf(T_PHGT_WALL& w, int nPart, double* pValues[6]);
};

template <class A, int Part>
class CTBWallHingeTable : public CTBHingePropTable<typename A::Hinges>, public CTBWallHingeCore {
  using Base = CTBHingePropTable<typename A::Hinges>;

 public:
  using AssignRec = typename Base::AssignRec;
  using PropRec = typename Base::PropRec;
  using RowSlot = CTBHingePropTableCore::RowSlot;
  using CTBWallHingeCore::ID_ELEM_NO;
  using CTBWallHingeCore::ID_KEYMAP;

  explicit CTBWallHingeTable(CTBTableRegistration* pReg);
  ~CTBWallHingeTable() override = default;

  // The preference callback: one item per column.
  static void PrefItems(CArray<STBPrefItem>* pItems);
  static int ColumnCount() { return (int)Columns(Part).size(); }

  // Every empty cell of the row named in one message (FALSE); else each
  // text's own check. A column the map does not place is skipped.
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;
  // The member number (in the time-history concrete table the key too)
  // must be a whole number; other texts pass.
  BOOL ValidateCellText(const CString& strText, int nColID) override;
  // An edited row is checked as a whole before it is saved: its empty
  // cells named in one message, then the framework's number check.
  BOOL OnValidateRecord(ROWCOL nRow) override;

  const CString& AutoText() const { return m_strAuto; }
  const CString& UserText() const { return m_strUser; }

 protected:
  void OnInitColumns() override;
  void LayoutRows(const PropRec& prop, std::vector<RowSlot>& slots) override { slots.push_back({Part, 0}); }
  void ComputeAutomatic(UINT nKey, PropRec& prop) override;
  void WriteRow(ROWCOL nRow, UINT nKey, const AssignRec& assign, const PropRec& prop, const RowSlot& slot) override;
  BOOL ReadRow(ROWCOL nRow, const PropRec& stored, PropRec& rec) override;

 private:
  static const CTBHingePropTableCore::Desc& DescOf(CTBTableRegistration* pReg);
  CStringArray m_curves;
  CString m_strAuto, m_strUser;
};

extern template class CTBWallHingeTable<TBWallPushover, TB_WALL_CONC>;
extern template class CTBWallHingeTable<TBWallPushover, TB_WALL_STL>;
extern template class CTBWallHingeTable<TBWallPushover, TB_WALL_SHR>;
extern template class CTBWallHingeTable<TBWallTimeHistory, TB_WALL_CONC>;
extern template class CTBWallHingeTable<TBWallTimeHistory, TB_WALL_STL>;
extern template class CTBWallHingeTable<TBWallTimeHistory, TB_WALL_SHR>;
