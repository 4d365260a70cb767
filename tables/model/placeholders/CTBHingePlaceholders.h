// The hinge-property tables of the hinge views, not written yet: without
// columns, but with what the view relies on: the settings record copy that
// the view overwrites before ApplyTableParam, the selected-members limit,
// and the notice that the model's selection changed.
#pragma once

#include "tables/model/placeholders/CTBPlaceholderTable.h"
#include "framework/T_TB_IEHE_PARAM.h"
#include "framework/T_TB_PHGE_PARAM.h"

template <class TParam>
class CTBHingePlaceholder : public CTBPlaceholderTable {
 public:
  using CTBPlaceholderTable::CTBPlaceholderTable;

  // The settings the table shows; the view overwrites it whole.
  TParam m_TableParam{};

  // Applies the record to the column layout. The fields read are those of
  // the table's column groups; without columns only the record in force is
  // kept.
  void ApplyTableParam() {
    m_AppliedParam = m_TableParam;
    ++m_nApplied;
  }
  const TParam& GetAppliedParam() const { return m_AppliedParam; }
  int GetApplyCount() const { return m_nApplied; }

  BOOL IsSelectedOnly() const { return m_bSelectedOnly; }
  // Set when the model's selection changed while the table shows only the
  // selected members' hinges; the next row load clears it.
  BOOL NeedsReload() const { return m_bNeedsReload; }

  void UpdateSelInDetail(int nHint, CArray<UINT>& keys) override {
    if (m_bSelectedOnly) m_bNeedsReload = TRUE;
  }
  void MakeItemEx(UINT* pKeys, int nCount, int nFlag) override {
    m_bNeedsReload = FALSE;
    CTBPlaceholderTable::MakeItemEx(pKeys, nCount, nFlag);
  }

 protected:
  BOOL m_bSelectedOnly = FALSE;
  BOOL m_bNeedsReload = FALSE;
  TParam m_AppliedParam{};
  int m_nApplied = 0;
};

// Multi-linear pushover hinge properties (kinds 122, 125).
class CTBPhgeMUL : public CTBHingePlaceholder<T_TB_PHGE_PARAM> {
  DECLARE_DYNCREATE(CTBPhgeMUL)
 public:
  CTBPhgeMUL();
  void SetSelectedOnly(int bSelectedOnly) { m_bSelectedOnly = bSelectedOnly ? TRUE : FALSE; }
};

// Time-history hinge properties (kinds 127, 128). The limit can only be
// switched on.
class CTBIeheMUL : public CTBHingePlaceholder<T_TB_IEHE_PARAM> {
  DECLARE_DYNCREATE(CTBIeheMUL)
 public:
  CTBIeheMUL();
  void SetSelectedOnly() { m_bSelectedOnly = TRUE; }
};
