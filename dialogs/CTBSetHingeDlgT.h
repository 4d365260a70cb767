// The settings record a hinge settings dialog edits, with the members that
// move it in and out. TParam is T_TB_PHGE_PARAM or T_TB_IEHE_PARAM.
#pragma once

#include "dialogs/CTBSetHingeDlgBase.h"

template <class TParam, UINT nIDD, BOOL bFemaFields>
class CTBSetHingeDlgT : public CTBSetHingeDlgBase {
 public:
  enum { IDD = nIDD };
  // The record starts at the defaults.
  explicit CTBSetHingeDlgT(CWnd* pParentWnd = nullptr) : CTBSetHingeDlgBase(nIDD, pParentWnd, &m_Data, bFemaFields) {
    m_Data.Initialize();
  }
  void SetData(const TParam& data) { m_Data = data; }
  void GetData(TParam& data) const { data = m_Data; }

  TParam m_Data;
};
