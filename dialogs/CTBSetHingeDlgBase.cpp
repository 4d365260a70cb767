#include "dialogs/CTBSetHingeDlgBase.h"

#include "CDataExchange.h"
#include "CDlgUtil.h"

IMPLEMENT_DYNAMIC(CTBSetHingeDlgBase, CDlgMove)

BEGIN_MESSAGE_MAP(CTBSetHingeDlgBase, CDlgMove)
  ON_BN_CLICKED(IDC_SELECT_ALL, OnSelectAll)
  ON_BN_CLICKED(IDC_SELECT_NONE, OnSelectNone)
  ON_BN_CLICKED(IDC_DEFAULTS, OnDefaults)
  ON_BN_CLICKED(IDC_ALL_COMPONENTS, OnAllComponents)
END_MESSAGE_MAP()

namespace {

// Check box of each field, index = field (field 0 is the radio pair).
const UINT kFieldControls[TBHingeParamFields::FIELD_COUNT] = {
    0,     19088, 19089, 19090, 19091, 19092, 19093, 19094, 19095, 19096, 19097, 19103,
    19109, 19111, 19104, 19110, 19112, 19113, 19114, 19115, 19118, 19119, 19121, 19122,
};

}  // namespace

UINT CTBSetHingeDlgBase::GetFieldControl(int nField) {
  return nField > 0 && nField < TBHingeParamFields::FIELD_COUNT ? kFieldControls[nField] : 0;
}

CTBSetHingeDlgBase::CTBSetHingeDlgBase(UINT nIDTemplate, CWnd* pParentWnd, TBHingeParamFields* pFields,
                                       BOOL bFemaFields)
    : CDlgMove(nIDTemplate, pParentWnd), m_pFields(pFields), m_bFemaFields(bFemaFields) {
  m_radioIDs.Add(IDC_ALL_MEMBERS);
  m_radioIDs.Add(IDC_SELECTED_MEMBERS);
}

CTBSetHingeDlgBase::~CTBSetHingeDlgBase() { m_radioIDs.RemoveAll(); }

BOOL CTBSetHingeDlgBase::IsEditedField(int nField) const { return m_bFemaFields || nField < 17 || nField > 19; }

BOOL CTBSetHingeDlgBase::OnInitDialog() {
  CDlgMove::OnInitDialog();
  if (!m_bFemaFields) {
    CArray<UINT, UINT> fema;
    for (int i = 17; i <= 19; ++i) fema.Add(kFieldControls[i]);
    CDlgUtil::CtrlShow(this, fema, FALSE);
  }
  return TRUE;
}

void CTBSetHingeDlgBase::DoDataExchange(CDataExchange* pDX) {
  CDlgMove::DoDataExchange(pDX);
  if (pDX->m_bSaveAndValidate) {
    int nIndex = CDlgUtil::CtrlRadioGetCheck(this, m_radioIDs);
    if (nIndex >= 0) m_pFields->nMembScope = nIndex;
  } else {
    CDlgUtil::CtrlRadioSetCheck(this, m_radioIDs, m_pFields->nMembScope == 0 ? 0 : 1);
  }
  for (int i = 1; i < TBHingeParamFields::FIELD_COUNT; ++i)
    if (IsEditedField(i)) DDX_Check(pDX, (int)kFieldControls[i], m_pFields->Field(i));
}

void CTBSetHingeDlgBase::SetAllChecks(int nFirst, int nLast, int nCheck) {
  for (int i = nFirst; i <= nLast; ++i)
    if (IsEditedField(i)) CheckDlgButton((int)kFieldControls[i], nCheck);
}

void CTBSetHingeDlgBase::OnDefaults() {
  TBHingeParamFields defaults;
  defaults.Initialize();
  for (int i = 1; i < TBHingeParamFields::FIELD_COUNT; ++i)
    if (IsEditedField(i)) CheckDlgButton((int)kFieldControls[i], defaults.Field(i) ? 1 : 0);
}
