// What the two seismic-grade tables share, whichever member their rows
// name: the six grade columns, their choice lists and titles, the cell
// enabling rule, and the reaction to the design code type.
//
// A record holds an inner and a structure grade for each of concrete,
// steel and SRC. A grade is a code: 0 none, 101 special grade 1, 301-304
// grades 1 to 4, 306-309 intensities 6 to 9. A concrete cell shows only
// the codes up to grade 4 (an intensity shows an empty cell); steel and
// SRC cells show every code. A typed text is matched exactly against the
// texts of its column's codes; one that names none is refused, naming the
// column and the text.
//
// Code type ST (CClassMctl::IsCurCodeTypeST) shows the structure grades
// too, marks the inner titles as inner, and offers grades in the steel and
// SRC lists; otherwise those lists offer the intensities 9 to 6 and the
// three structure columns are hidden. The type is read when the table is
// made and when it is set up; a change of it in the database sets up the
// titles, lists and columns again and reloads the rows, and a change of
// the model control's last field rebuilds the inner steel and SRC lists and
// reloads the rows.
#pragma once

#include <cstring>
#include <iterator>

#include "CClassLfeg.h"
#include "CClassMctl.h"
#include "CClassMemb.h"
#include "CMsgDll.h"
#include "CViewBuffDecoder.h"
#include "framework/CTBRecordTable.h"
#include "framework/TBColumnHelpers.h"

namespace TBSeismicGrades {

using T = CTBRecordTable<CClassLfeg, T_LFEG_D>;

// ---- Codes and lists ------------------------------------------------------------
inline constexpr STBChoice kConcreteCodes[] = {
    {301, "IDS_TB_LFEG_GRAD_1"}, {302, "IDS_TB_LFEG_GRAD_2"}, {303, "IDS_TB_LFEG_GRAD_3"},
    {304, "IDS_TB_LFEG_GRAD_4"}, {101, "IDS_TB_LFEG_GRAD_SP_1"}, {0, "IDS_TB_LFEG_GRAD_NONE"}};
inline constexpr STBChoice kAllCodes[] = {
    {301, "IDS_TB_LFEG_GRAD_1"},  {302, "IDS_TB_LFEG_GRAD_2"},  {303, "IDS_TB_LFEG_GRAD_3"},
    {304, "IDS_TB_LFEG_GRAD_4"},  {101, "IDS_TB_LFEG_GRAD_SP_1"}, {0, "IDS_TB_LFEG_GRAD_NONE"},
    {306, "IDS_TB_LFEG_INTS_6"},  {307, "IDS_TB_LFEG_INTS_7"},  {308, "IDS_TB_LFEG_INTS_8"},
    {309, "IDS_TB_LFEG_INTS_9"}};
inline constexpr STBChoiceList kConcrete = {kConcreteCodes, TBCase::Exact, -1, TRUE};
inline constexpr STBChoiceList kSteelOrSrc = {kAllCodes, TBCase::Exact, -1, TRUE};

// The drop-down items: the grades (the concrete list always, the steel and
// SRC lists in ST mode), else the intensities from 9 down.
inline CString GradeItems() {
  CString s;
  for (const char* k : {"IDS_TB_LFEG_GRAD_SP_1", "IDS_TB_LFEG_GRAD_1", "IDS_TB_LFEG_GRAD_2", "IDS_TB_LFEG_GRAD_3",
                        "IDS_TB_LFEG_GRAD_4", "IDS_TB_LFEG_GRAD_NONE"})
    s += CMsgDll::LoadStr(k) + "\n";
  return s;
}
inline CString SteelOrSrcItems(BOOL bST) {
  if (bST) return GradeItems();
  CString s;
  for (const char* k : {"IDS_TB_LFEG_INTS_9", "IDS_TB_LFEG_INTS_8", "IDS_TB_LFEG_INTS_7", "IDS_TB_LFEG_INTS_6"})
    s += CMsgDll::LoadStr(k) + "\n";
  return s;
}
inline CString SteelOrSrcItemsNow() { return SteelOrSrcItems(CClassMctl::IsCurCodeTypeST()); }

// ---- Columns ------------------------------------------------------------------------
// The six grade columns in column order: inner then structure, for
// concrete, steel and SRC. Titles are set by the table (they follow the
// code type); the keys here are the material's part of the title.
enum { CONCRETE_INNER, CONCRETE_STRUCT, STEEL_INNER, STEEL_STRUCT, SRC_INNER, SRC_STRUCT, GRADE_COUNT };
inline constexpr STBColPref kGradePref = {TBKind::Text, 2, 0, 180};
inline constexpr T::Column kGradeColumns[] = {
    {"IDS_TB_LFEG_ConcreteGrade", TBKind::Text, nullptr, TBC_REQUIRED, kGradePref, "",
     T::ReadChoice<&T_LFEG_D::nInnerC, kConcrete>, T::WriteChoice<&T_LFEG_D::nInnerC, kConcrete>, GradeItems},
    {"IDS_TB_LFEG_ConcreteGrade", TBKind::Text, nullptr, TBC_REQUIRED, kGradePref, "",
     T::ReadChoice<&T_LFEG_D::nStructC, kConcrete>, T::WriteChoice<&T_LFEG_D::nStructC, kConcrete>, GradeItems},
    {"IDS_TB_LFEG_Steel", TBKind::Text, nullptr, TBC_REQUIRED, kGradePref, "",
     T::ReadChoice<&T_LFEG_D::nInnerS, kSteelOrSrc>, T::WriteChoice<&T_LFEG_D::nInnerS, kSteelOrSrc>,
     SteelOrSrcItemsNow},
    {"IDS_TB_LFEG_Steel", TBKind::Text, nullptr, TBC_REQUIRED, kGradePref, "",
     T::ReadChoice<&T_LFEG_D::nStructS, kSteelOrSrc>, T::WriteChoice<&T_LFEG_D::nStructS, kSteelOrSrc>,
     SteelOrSrcItemsNow},
    {"IDS_TB_LFEG_SRC", TBKind::Text, nullptr, TBC_REQUIRED, kGradePref, "",
     T::ReadChoice<&T_LFEG_D::nInnerSRC, kSteelOrSrc>, T::WriteChoice<&T_LFEG_D::nInnerSRC, kSteelOrSrc>,
     SteelOrSrcItemsNow},
    {"IDS_TB_LFEG_SRC", TBKind::Text, nullptr, TBC_REQUIRED, kGradePref, "",
     T::ReadChoice<&T_LFEG_D::nStructSRC, kSteelOrSrc>, T::WriteChoice<&T_LFEG_D::nStructSRC, kSteelOrSrc>,
     SteelOrSrcItemsNow},
};
static_assert(std::size(kGradeColumns) == GRADE_COUNT);

// A grade column's title: the material's title, then the inner suffix (in
// ST mode only) or the structure suffix, a space between them.
inline CString GradeTitle(int nGrade, BOOL bST) {
  CString title = CMsgDll::LoadStr(kGradeColumns[nGrade].pszTitle);
  if (nGrade % 2 == 1) return title + " " + CMsgDll::LoadStr("IDS_TB_LFEG_GRADE_STRUCTURE");
  return bST ? title + " " + CMsgDll::LoadStr("IDS_TB_LFEG_GRADE_INNER") : title;
}

// ---- Which grade cells may be edited ----------------------------------------------------
struct SCells {
  bool bKeepConcrete;   // the concrete cells keep the state they have
  bool bConcrete, bSteel, bSrc;
  bool operator==(const SCells&) const = default;
};
inline bool IsFrameType(int nType) {
  return nType == MT_COLUMN || nType == MT_BEAM || nType == MT_TRANSFER || nType == MT_SBEAM || nType == MT_BRACE;
}
// The cells of a member (or physical member) of this type whose section is
// of material kind nSectKind (1 concrete, 2 steel, 3 SRC; 0 for no
// section) and whose applied material has the type pszMatlType (null for
// no material). The section decides first, then the material, each
// enabling exactly its own pair; with neither, the steel and SRC cells are
// those of frame members and the concrete cells keep their state.
inline SCells CellsOf(int nType, int nSectKind, const char* pszMatlType) {
  if (nSectKind > 0) return {false, nSectKind == 1, nSectKind == 2, nSectKind == 3};
  if (pszMatlType)
    return {false, std::strcmp(pszMatlType, "C") == 0, std::strcmp(pszMatlType, "S") == 0,
            std::strcmp(pszMatlType, "SRC") == 0};
  const bool bFrame = IsFrameType(nType);
  return {true, false, bFrame, bFrame};
}
// The member types a grade table takes.
inline BOOL AcceptsMember(int nType) { return IsFrameType(nType) || nType == MT_WALL; }

// ---- The table behaviour, on either part-keyed base ----------------------------------------
// Base: CTBPartTable or CTBPhysPartTable on CClassLfeg; its value columns
// are the six grade columns.
template <class Base>
class CTBGradeTable : public Base {
 public:
  using typename Base::Setup;
  enum { ID_FIRST_GRADE = Base::ID_FIRST_VALUE };

  template <class Rule>
  CTBGradeTable(const Setup& setup, const Rule& rule) : Base(setup, rule), m_bST(CClassMctl::IsCurCodeTypeST()) {
    SetTitles();
  }

  BOOL IsSTMode() const { return m_bST; }

  // The registered texts are taken as they stand: entry i for position i,
  // an empty text past the last.
  CString GetDefaultColText(int nIndex) override { return T::GetDefaultColText(nIndex); }

  // The structure columns are set after the preferences are applied: the
  // widths a view saved while they were hidden are 0.
  void InitTable(CView* pView = nullptr) override {
    Base::InitTable(pView);
    const BOOL bOldLock = this->LockUpdate(TRUE);
    ShowStructureColumns();
    this->LockUpdate(bOldLock);
  }

 protected:
  // Which grade cells of the part's row may be edited; FALSE leaves the
  // row's cells as they are.
  virtual BOOL CellsOfPart(UINT nKey, SCells& cells) = 0;

  void OnInitColumns() override {
    m_bST = CClassMctl::IsCurCodeTypeST();
    SetTitles();
  }
  void OnRecordRowWritten(ROWCOL nRow, UINT nKey, const T_LFEG_D& rec) override {
    Base::OnRecordRowWritten(nRow, nKey, rec);
    SCells cells;
    if (!CellsOfPart(nKey, cells)) return;
    const BOOL bOldRO = this->GetParam()->SetLockReadOnly(FALSE);
    if (!cells.bKeepConcrete) {
      Enable(nRow, CONCRETE_INNER, cells.bConcrete);
      Enable(nRow, CONCRETE_STRUCT, cells.bConcrete);
    }
    Enable(nRow, STEEL_INNER, cells.bSteel);
    Enable(nRow, STEEL_STRUCT, cells.bSteel);
    Enable(nRow, SRC_INNER, cells.bSrc);
    Enable(nRow, SRC_STRUCT, cells.bSrc);
    this->GetParam()->SetLockReadOnly(bOldRO);
  }
  // The model control's changes: the code type sets everything up again,
  // its last field the inner steel and SRC lists; both reload the rows.
  void OnBufferArrived(CViewBuff* pBuff) override {
    Base::OnBufferArrived(pBuff);
    m_nReset = RESET_NONE;
    typedef TViewBuffEvent<T_MCTL_D> Event;
    CViewBuffDecoder::ForEach<T_MCTL_D>(pBuff, CClassMctl::m_nClassID, [&](const Event& ev) {
      if (ev.nKind != Event::CHANGED) return;
      if (ev.pOld->nCodeType != ev.pNew->nCodeType) m_nReset = RESET_ALL;
      else if (ev.pOld->nLastFlag != ev.pNew->nLastFlag && m_nReset == RESET_NONE) m_nReset = RESET_LISTS;
    });
  }
  void OnBufferWalked(CViewBuff* pBuff) override {
    Base::OnBufferWalked(pBuff);
    const int nReset = m_nReset;
    m_nReset = RESET_NONE;
    if (nReset == RESET_NONE) return;
    m_bST = CClassMctl::IsCurCodeTypeST();
    if (nReset == RESET_ALL) {
      SetTitles();
      SetList(CONCRETE_INNER, GradeItems());
      SetList(CONCRETE_STRUCT, GradeItems());
      SetList(STEEL_STRUCT, SteelOrSrcItems(m_bST));
      SetList(SRC_STRUCT, SteelOrSrcItems(m_bST));
      ShowStructureColumns();
    }
    SetList(STEEL_INNER, SteelOrSrcItems(m_bST));
    SetList(SRC_INNER, SteelOrSrcItems(m_bST));
    this->UnitChanged();
  }

 private:
  enum { RESET_NONE, RESET_LISTS, RESET_ALL };
  BOOL GridColumn(int nGrade, ROWCOL& nCol) { return this->GetColumnNoFor(ID_FIRST_GRADE + nGrade, nCol); }
  void Enable(ROWCOL nRow, int nGrade, bool bOn) {
    ROWCOL col;
    if (GridColumn(nGrade, col))
      this->SetStyleRange(CGXRange(nRow, col), CGXStyle().SetEnabled(bOn ? TRUE : FALSE), gxOverride, 0, GX_NOREDRAW);
  }
  void SetTitles() {
    for (int g = 0; g < GRADE_COUNT; ++g) this->m_ColTitles[ID_FIRST_GRADE + g] = GradeTitle(g, m_bST);
  }
  void SetList(int nGrade, const CString& items) {
    ROWCOL col;
    if (GridColumn(nGrade, col)) CTBColumnServices::ApplyList(*this, 0, col, items, "0", "0", "1", nullptr, TRUE);
  }
  // The structure columns show in ST mode only, 180 wide.
  void ShowStructureColumns() {
    for (int g : {CONCRETE_STRUCT, STEEL_STRUCT, SRC_STRUCT}) {
      ROWCOL col;
      if (!GridColumn(g, col)) continue;
      this->HideColsByIntend(col, col, m_bST ? FALSE : TRUE);
      if (m_bST) this->SetColWidth(col, col, 180, nullptr, GX_NOREDRAW);
    }
  }

  BOOL m_bST;
  int m_nReset = RESET_NONE;
};

}  // namespace TBSeismicGrades
