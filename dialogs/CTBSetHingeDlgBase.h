// CTBSetHingeDlgBase: what the two hinge-table settings dialogs share: the
// member choice as a pair of radio buttons (all members, selected members)
// and one check box per shown column group or force component, each moving
// one field of the settings record.
#pragma once

#include "CArray.h"
#include "CDlgMove.h"
#include "framework/TBHingeParamFields.h"

class CTBSetHingeDlgBase : public CDlgMove {
  DECLARE_DYNAMIC(CTBSetHingeDlgBase)
 public:
  enum {
    IDC_ALL_MEMBERS = 19084,
    IDC_SELECTED_MEMBERS = 19083,
    IDC_SELECT_ALL = 19085,
    IDC_SELECT_NONE = 19086,
    IDC_DEFAULTS = 19087,
    IDC_ALL_COMPONENTS = 19098,
  };
  ~CTBSetHingeDlgBase() override;

  // The check box of field i (1 to 23), 0 for none.
  static UINT GetFieldControl(int nField);

 protected:
  // pFields: the dialog's own record; bFemaFields: whether the FEMA fields
  // (17 to 19) are shown and moved.
  CTBSetHingeDlgBase(UINT nIDTemplate, CWnd* pParentWnd, TBHingeParamFields* pFields, BOOL bFemaFields);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL IsEditedField(int nField) const;
  void SetAllChecks(int nFirst, int nLast, int nCheck);
  void OnSelectAll() { SetAllChecks(1, TBHingeParamFields::FIELD_COUNT - 1, 1); }
  void OnSelectNone() { SetAllChecks(1, TBHingeParamFields::FIELD_COUNT - 1, 0); }
  void OnAllComponents() { SetAllChecks(11, 16, IsDlgButtonChecked(IDC_ALL_COMPONENTS) ? 1 : 0); }
  void OnDefaults();

  TBHingeParamFields* m_pFields;
  BOOL m_bFemaFields;
  CArray<UINT, UINT> m_radioIDs;

  DECLARE_MESSAGE_MAP()
};
