// CTBInmf: the initial member forces. One row per record: the element's type
// (Truss, Beam or a general link), its number (a member number for Truss and
// Beam, the link's key for a general link) and the six end forces at i and
// at j. The record key is the database's: hidden, ignored when a row is
// added, shown once the update returns. Rows are kept in (Type, ID) order,
// then by key. A truss row disables its shear, torsion and moment cells as
// soon as Truss is chosen, keeping and saving their values.
#pragma once

#include "CClassInmf.h"
#include "framework/CTBMemberLoadTable.h"

// The member-load family serves the truss and beam rows, whose ID is the
// element's member; a link row's ID is the link's own key.
class CTBInmf : public CTBMemberLoadTable<CClassInmf, T_INMF_D, &T_INMF_D::nElemK> {
  DECLARE_DYNCREATE(CTBInmf)
 public:
  using Family = CTBMemberLoadTable<CClassInmf, T_INMF_D, &T_INMF_D::nElemK>;
  enum {
    ID_KEY = 0, ID_TYPE, ID_ID,
    ID_AXIAL_I, ID_SHEAR_Y_I, ID_SHEAR_Z_I, ID_TORSION_I, ID_MOMENT_Y_I, ID_MOMENT_Z_I,
    ID_AXIAL_J, ID_SHEAR_Y_J, ID_SHEAR_Z_J, ID_TORSION_J, ID_MOMENT_Y_J, ID_MOMENT_Z_J,
    ID_COUNT
  };

  CTBInmf();
  ~CTBInmf() override;

  // The Type rule, from the Type text (the pending text while the cell is
  // in edit): Truss disables the shear, torsion and moment cells of both
  // ends; any other text, an unreadable one included, enables them. Values
  // are never touched.
  static uint64_t TypeRule(const CString* texts);
  // The type a text names exactly (1 truss, 2 beam, 3 general link), -1
  // for any other text; the text of a type, empty for any other code.
  static int TypeFromText(const CString& strText);
  static CString TypeToText(int nType);
  // The Type column's drop-down list, with or without the general link.
  static CString TypeChoices(BOOL bWithLink);

  // ---- Operations of the framework ----------------------------------------
  BOOL OnCanceledModify() override;
  BOOL ValidateCellText(const CString& strText, int nColID) override;
  BOOL ValidateRowTexts(CStringArray& texts, CArray<int>& colMap) override;
  BOOL ModifyRecord(ROWCOL nRow) override;
  BOOL ParseRowTexts(CStringArray& texts, CArray<int>& colMap, UINT& nKey, T_INMF_D& rec) override;
  BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
  void OnModifyCell(ROWCOL nRow, ROWCOL nCol) override;
  void OnEditNotify(ROWCOL nRow, ROWCOL nCol) override;

  // Whether the Type list still offers the general link (run mode 2 drops it
  // at the first Type event).
  BOOL OffersLink() const { return !m_bLinkChoiceRemoved; }

 protected:
  void OnInitColumns() override;
  BOOL IsShownInView(CViewCtrl* pView, UINT nKey, const T_INMF_D& rec) override;
  // Rows of general links keep their IDs when members are renumbered.
  BOOL RowNamesMember(ROWCOL nRow) override;

 private:
  void OnTypeCellEvent(ROWCOL nCol);
  void RereadIDOfNewType(const T_INMF_D* pStored, CString strID, UINT& nKey, T_INMF_D& rec);
  BOOL m_bLinkChoiceRemoved = FALSE;
};
