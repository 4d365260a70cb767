// CTBCivilPressureTable<TClass, TRecord>: the earth- and water-pressure
// worksheets of the civil-defence workbook. Beyond the common columns a row
// says whether the wall's height is the story's (the Auto check box), the
// height h otherwise, and the pressures q1 and q2. A ticked Auto disables h
// and shows it empty; the record then stores h = 0. Unticking enables h.
#pragma once

#include "tables/model/loads/CTBCivilDefenceTable.h"

template <class TClass, class TRecord>
class CTBCivilPressureTable : public CTBCivilDefenceTable<TClass, TRecord> {
 public:
  using Civil = CTBCivilDefenceTable<TClass, TRecord>;
  using typename Civil::Column;
  using typename Civil::Setup;
  using typename Civil::TableBase;
  enum { ID_AUTO = Civil::ID_FIRST_LOAD, ID_H, ID_Q1, ID_Q2, ID_COUNT };

  CTBCivilPressureTable(const Setup& setup, const char* pszCaseNameKey) : Civil(setup, pszCaseNameKey) {}

  // The Setup of a pressure table: h follows Auto.
  static Setup PressureSetup(CTBTableRegistration* pReg, std::span<const Column> cols) {
    static constexpr int kControls[] = {ID_AUTO};
    static constexpr int kDependents[] = {ID_H};
    static constexpr STBDependentCells kHeight{.controls = kControls, .dependents = kDependents, .pfnRule = HeightRule};
    Setup s = Civil::CivilSetup(pReg, cols);
    s.pDependent = &kHeight;
    return s;
  }
  // h is enabled exactly when Auto reads "0".
  static uint64_t HeightRule(const CString* texts) { return texts[0] == "0" ? 1 : 0; }

  static constexpr Column AutoColumn() {
    return {"IDS_TB_Auto_Input_StoryHeight", TBKind::Int, nullptr, TBC_CENTER, TBCivil::kAutoPref, "1",
            ReadAuto, WriteAuto};
  }
  static constexpr Column HeightColumn() {
    return {"h", TBKind::Real, nullptr, TBC_TITLE_TEXT | TBC_CHECK_DOUBLE, TBCivil::kLoadPref, "", ReadHeight,
            WriteHeight};
  }

  // Ticking Auto empties h at once, so the row is saved with h = 0. The
  // check box stores its new value before this notification.
  BOOL OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) override {
    BOOL b = Civil::OnClickedButtonRowCol(nRow, nCol);
    ROWCOL autoCol, hCol;
    if (this->GetColumnNoFor(ID_AUTO, autoCol) && nCol == autoCol && this->GetColumnNoFor(ID_H, hCol) &&
        this->GetValueRowCol(nRow, autoCol) == "1")
      this->StoreValueRowCol(nRow, hCol, "", GX_VT_STRING);
    return b;
  }
  // The number check of an edited row: an h that a ticked Auto emptied is
  // not a typing error (it is saved as 0), so it is checked as it was.
  BOOL OnValidateRecord(ROWCOL nRow) override {
    ROWCOL autoCol, hCol;
    if (!this->GetColumnNoFor(ID_AUTO, autoCol) || !this->GetColumnNoFor(ID_H, hCol) ||
        this->GetValueRowCol(nRow, autoCol) != "1" || !this->GetValueRowCol(nRow, hCol).IsEmpty())
      return Civil::OnValidateRecord(nRow);
    const CString before = this->GetValueRowColBeforeEdit(nRow, hCol);
    this->StoreValueRowCol(nRow, hCol, before, GX_VT_STRING);
    const BOOL ok = Civil::OnValidateRecord(nRow);
    this->StoreValueRowCol(nRow, hCol, "", GX_VT_STRING);
    return ok;
  }

 protected:
  // A ticked Auto hides the stored height: the row is saved with h = 0.
  void OnReadingRecord(TRecord& rec) override {
    if (rec.nAuto) rec.dH = 0.0;
  }
  void OnInitColumns() override {
    Civil::OnInitColumns();
    ROWCOL col;
    if (!this->GetColumnNoFor(ID_AUTO, col)) return;
    CGXStyle st;
    st.SetControl(GX_IDS_CTRL_CHECKBOX).SetHorizontalAlignment(DT_CENTER);
    this->SetStyleRange(CGXRange().SetCols(col), st, gxOverride, 0, GX_NOREDRAW);
  }

 private:
  static void ReadAuto(TableBase&, const CString& s, UINT&, TRecord& r) { r.nAuto = s == "1" ? 1 : 0; }
  static void WriteAuto(TableBase&, UINT, const TRecord& r, std::string& out) { out = r.nAuto ? "1" : "0"; }
  // With Auto the height is the story's: stored as 0, shown empty.
  static void ReadHeight(TableBase& t, const CString& s, UINT& nKey, TRecord& r) {
    if (r.nAuto) r.dH = 0.0;
    else TableBase::template ReadReal<&TRecord::dH>(t, s, nKey, r);
  }
  static void WriteHeight(TableBase& t, UINT nKey, const TRecord& r, std::string& out) {
    if (!r.nAuto) TableBase::template WriteReal<&TRecord::dH>(t, nKey, r, out);
  }
};

// The columns of a pressure table C.
template <class C>
inline constexpr typename C::Column kCivilPressureColumns[] = {
    C::KeyColumn(),
    C::MemberColumn(),
    C::StoryColumn(),
    C::AutoColumn(),
    C::HeightColumn(),
    C::template LoadColumn<&C::Record::dQ1>("q1", TBC_TITLE_TEXT),
    C::template LoadColumn<&C::Record::dQ2>("q2", TBC_TITLE_TEXT)};
