// CTBPostStDrftBase: the base of every story-drift table. It holds the
// allowable drift angles the tables check against; the result view's
// parameter command reads them out, lets the user change them, writes them
// back and has the table reread its records.
//
// What the drift tables share beyond the story-table frame:
// - the allowable angles (value-initialised: 0 until a table computes them
//   or the view's dialog sets them) and CalcAllowDriftAngle, which a table
//   overrides with its mode of the story reader's limits;
// - the role: a master (0) or a secondary (1) table of a class; Ang2 and
//   TH2 have none. A master is the module-wide master of its class from
//   its construction; a secondary may fill its first cache by copying the
//   live master's (framework/CTBPostStDrftDS.h). The latest master wins,
//   and a master's destruction clears the entry only while it is its own,
//   so closing an older view leaves a newer one's master in place;
// - the texts: a drift angle as 1/n, an allowable x as 1/x, the check;
// - the description row above the records and the ratio cell's style.
#pragma once

#include <typeinfo>

#include "CPostDrifts.h"
#include "framework/CTBPostDS1.h"

class CGXStyle;

class CTBPostStDrftBase : public CTBPostDS1 {
 public:
  ~CTBPostStDrftBase() override;

  void GetDriftParam(T_STOR_DFT_PARAM& param) const { param = m_DriftParam; }
  void GetDriftParam(T_STOR_DFT_PARAM* pParam) const {
    if (pParam) *pParam = m_DriftParam;
  }
  void SetDriftParam(const T_STOR_DFT_PARAM& param) { m_DriftParam = param; }
  void SetDriftParam(const T_STOR_DFT_PARAM* pParam) {
    if (pParam) m_DriftParam = *pParam;
  }
  // Fills the block with the table's allowable angles; 1 on success. The
  // base leaves it alone.
  virtual int CalcAllowDriftAngle(T_STOR_DFT_PARAM* pParam) { return 1; }

  // 0 master, 1 secondary, -1 none.
  int GetRole() const { return m_nRole; }
  // The live master table of a class; null when none.
  static CTBPostStDrftBase* MasterOf(const std::type_info& cls);

  // A drift angle as the tables show it: "0" below 1e-10; else n = 1/angle
  // rounded at one decimal and truncated: the angle truncated when n is 0
  // or 1, else "1/n" ("-1/n" for a negative angle).
  static CString DriftAngleText(double dAngle);
  // An allowable angle 1/x: "1/%g", "-1/%g" with |x| for a negative x.
  static CString AllowableText(double dAllowX);
  // The check of an angle against 1/x: "NG" past it by more than 1e-10,
  // else "OK"; "-" when x is 0 or below (no allowable to check against).
  static CString CheckText(double dAngle, double dAllowX);

 protected:
  // Takes the role; a master becomes the master of its class.
  void SetRole(int nRole, const std::type_info& cls);
  // The live master of this table's class (null without a role).
  CTBPostStDrftBase* MasterOfClass() const { return m_pClass ? MasterOf(*m_pClass) : nullptr; }

  // One description row above the records (AfterSetRecCount).
  void InsertDescriptionRow();
  // The row's cells covered into one, nHeight high, showing the text of
  // the key left-aligned (AfterRedrawTable).
  void DrawDescriptionRow(LPCSTR pszKey, int nHeight, bool bVCenter, bool bScreenOnly = false);
  // The ratio cell of a failed record bold red: for a cell of the ratio
  // field, the record's remark (a hidden field) read from the grid.
  void RatioCellStyle(ULONG nRow, ULONG nCol, CGXStyle& style, int nRatioField, int nRemarkField);

  T_STOR_DFT_PARAM m_DriftParam{};
  int m_nRole = -1;

 private:
  const std::type_info* m_pClass = nullptr;
};
