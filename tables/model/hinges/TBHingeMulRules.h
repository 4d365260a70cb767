// The multi-linear hinge property tables (pushover CTBPhgeMUL, time
// history CTBIeheMUL) as data and pure functions: their 42 columns, the
// settings groups, the mappings between a row's six-cell blocks and a
// curve's arrays, and the rules that decide each dependent cell's state
// from the row's codes. Nothing here touches a grid or a database.
#pragma once

#include <span>

#include "STBPrefItem.h"
#include "framework/CTBHingePropTable.h"
#include "framework/TBDependentStates.h"

namespace TBHingeMul {

// Data columns of both tables.
enum {
  ID_ELEM_NO = 0, ID_KEYMAP, ID_ELEM_TYPE, ID_PROP_NAME, ID_DEFIN, ID_DOF, ID_LOC, ID_WALL_TYPE, ID_MATERIAL,
  ID_INTERACTION, ID_SKELETON, ID_INPUT, ID_INPUT_TYPE, ID_IJ_SYM, ID_PM_TYPE,
  ID_P = 15,        // P1(+), P1(-), P2(+), P2(-), P3(+), P3(-)
  ID_ALPHA_INPUT = 21,
  ID_ALPHA = 22,    // a1(+), a1(-), ay(+), ay(-), a2(+), a2(-)
  ID_D = 28,        // D1(+), D1(-), D2(+), D2(-), D3(+), D3(-)
  ID_INIT_STIFF = 34, ID_USER_STIFF, ID_GAP_P, ID_GAP_M, ID_AIJ, ID_SPAN_TYPE, ID_SPAN, ID_STORY, ID_COUNT
};

struct Column {
  const char* pszTitle;  // a message key when it begins with "IDS_"
  int nKind;             // 1 integer, 2 real, 3 text
  STBPrefItem pref;
};
// The columns in order; column 10 is titled by the table (skeleton or
// hysteresis model).
extern const Column kColumns[ID_COUNT];
// The default preferences of both tables, one per column.
void PrefItems(CArray<STBPrefItem>* pItems);
// The settings fields and the columns each hides.
std::span<const CTBHingePropTableCore::ColumnGroup> Groups();

// ---- Curves and cells ---------------------------------------------------------------------------------
// The array entry a strength cell n (0 to 5: P1+, P1-, P2+, P2-, P3+, P3-)
// shows. Six doubles (pushover): (m mod 2)·3 + m div 2, with m = (n + 2)
// mod 6 for a bilinear skeleton (its two points sit in the second and third
// places), else m = n. Eight doubles (time history, the fourth point of
// each direction not shown): (n mod 2)·4 + n div 2 for every model.
int StrengthIndex6(int n, bool bBilinear);
int StrengthIndex8(int n);
// The array entry of deformation cell n: the same without any shift.
inline int DeformIndex6(int n) { return (n % 2) * 3 + n / 2; }
inline int DeformIndex8(int n) { return StrengthIndex8(n); }
// The alpha entry of cell n (a1+, a1-, ay+, ay-, a2+, a2-) in a curve's
// alphas (a1+, a2+, ay+, a1-, a2-, ay-).
int AlphaIndex(int n);
// Which strength cells show "-": bilinear with P-deformation 4, 5; with
// P-alpha 2 to 5; trilinear with P-alpha 4, 5; none otherwise.
bool StrengthDashed(int n, bool bBilinear, bool bTrilinear, int nInputType);

// The shown strengths of a yield-surface row from its end's four moments
// (M1+, M2+, M1-, M2-) and, for concrete, the yield moments at zero axial
// force: cells with no value are flagged in bShown.
struct YieldCells {
  double d[6] = {};
  bool bShown[6] = {};
};
YieldCells YieldSurfaceCells(const double m[4], bool bConcrete, double dMy0P, double dMy0M, bool bTrilinear);

// The plus-minus texts' keys: symmetric, asymmetric, "" (ordinary curves);
// both, tension, compression (slip curves).
const char* PmKey(bool bSlip, int nCode);
// The code of a plus-minus text within its set (keys of the set, "" the
// empty text); 0 when it is none of them.
int PmIndex(bool bSlip, const CString& text);

// ---- Cell rules -------------------------------------------------------------------------------------------
// A row's codes as its texts give them.
struct RowCodes {
  int nElemType = 0, nDef = 0, nComp = 0, nMatl = 0;
  bool bUser = false;       // the input method is not automatic
  int nInputType = 0;       // 0 P-alpha, 1 P-deformation
  bool bSym = false;        // the plus-minus text is the symmetric one
  int nAlphaInput = 0;      // 0 preferences, 1 user
  bool bAijYes = false;
  bool bSpanUser = false;
  int nInitStiff = 0;       // 3 user
  bool bBilinear = false, bTrilinear = false;
  bool bYieldRow = false;   // the moment row of a yield surface
  bool bGaps = false;       // a model with initial gaps
};
// The state of each of data columns ID_PM_TYPE to ID_STORY (states[id -
// ID_PM_TYPE]), every entry starting as Keep. The pushover and the time-
// history tables differ in the strength cells of the automatic and user
// modes and of yield-surface rows.
void CellRule(const RowCodes& r, bool bTimeHistory, TBCellState* states);
// The input-type choices: P-alpha alone for an automatic row of an element
// other than a general one.
bool OnlyPAlpha(const RowCodes& r);
// The initial-stiffness choices: the EI ones for My and Mz of a
// non-general element defined by M-theta.
bool EIStiffChoices(int nDef, int nElemType, int nComp);
// Whether an edit of data column nColID of a row whose hidden AIJ cell says
// yes sets its a1(+) and a1(-) to 0.
bool ResetsAlpha1(bool bAijYes, int nColID);
// The columns whose edit re-applies the row's rules.
bool IsDecidingColumn(int nColID);

}  // namespace TBHingeMul
