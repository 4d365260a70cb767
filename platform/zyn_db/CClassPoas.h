// Pushover analysis steps: one record (key 1) listing the further named
// steps that follow a pushover case's own output steps.
#pragma once

#include "CClassT.h"
#include "CString.h"

// One further step: its name, the output step of the case it stands for
// (0: computed by the analysis) and the pushover case it belongs to (the
// entry's key, compared with a case's previous-case key).
struct T_POAS_BASE {
  CString strName;
  int nStep = 0;
  UINT nPolcKey = 0;
  DB_RECORD(T_POAS_BASE)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("name", s.strName);
    v("step", s.nStep);
    v("polcKey", s.nPolcKey);
  }
};

struct T_POAS_D {
  CArray<T_POAS_BASE> aBase;
  DB_RECORD(T_POAS_D)
  template <class S, class V>
  static void FieldsOf(S& s, V& v) {
    v("steps", s.aBase);
  }
};

extern template class CClassT<T_POAS_D>;

class CClassPoas : public CClassT<T_POAS_D> {
  DB_CLASS_IDENTITY(POAS, "poas", 20)
 public:
  static constexpr UINT RECORD_KEY = 1;
  // The label of a pushover step: "S<step x factor>" for steps 1 to the
  // last, the texts of "IDS_TB_max_", "IDS_TB_min_" and "IDS_TB_abs_max_"
  // for the three envelope steps after it, empty otherwise. Every list
  // mode labels alike.
  static CString GetStepName(int nLast, int nStep, int nListMode, int nFactor);
  // The same with the factor of pushover case nCaseKey (GetCaseStepFactor).
  static CString GetStepName(UINT nCaseKey, int nLast, int nStep, int nListMode);
  // The step factor of a pushover case of the current document: the case's
  // own (ppolc "stepFactor"), or with its flag (ppolc "setting") set that
  // of record 2 of CClassIlpm (an initialised record when missing). A case
  // record that cannot be read counts as an initialised one: flag clear,
  // factor 1. 1 without a document or results.
  static int GetCaseStepFactor(UINT nCaseKey);
  // The message texts of the envelope labels come from the message layer,
  // which installs its look-up here; without one a label is its key.
  using TextLoader = CString (*)(const char* pszKey);
  static void SetTextLoader(TextLoader pLoader);
};

DB_DATA_WRAPPER(Poas, T_POAS_D)
