#include "CClassPoas.h"

#include <string>

#include "CClassIlpm.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "zyn_db.h"
#include "zyn_post.h"

namespace {
CClassPoas::TextLoader& Loader() {
  static CClassPoas::TextLoader p = nullptr;
  return p;
}
}  // namespace

void CClassPoas::SetTextLoader(TextLoader pLoader) { Loader() = pLoader; }

CString CClassPoas::GetStepName(int nLast, int nStep, int, int nFactor) {
  if (nStep >= 1 && nStep <= nLast) return CString(("S" + std::to_string((long long)nStep * nFactor)).c_str());
  static const char* const envelopes[3] = {"IDS_TB_max_", "IDS_TB_min_", "IDS_TB_abs_max_"};
  if (nStep > nLast && nStep <= nLast + 3) {
    const char* key = envelopes[nStep - nLast - 1];
    return Loader() ? Loader()(key) : CString(key);
  }
  return CString();
}

int CClassPoas::GetCaseStepFactor(UINT nCaseKey) {
  CDBDoc* doc = CDBDoc::m_pDBDoc;
  CMDBCtrl* mdb = doc ? doc->GetMDBCtrl() : nullptr;
  CDataBase* post = mdb ? mdb->GetDBPost() : nullptr;
  if (!post) return 1;
  // A local table bound to the post database, as every reader of it; a
  // read that fails leaves the initialised record, never an earlier one.
  CClassPPolc polc;
  T_PPOLC_D rec;
  if (!polc.ConnectToDB(post) || !polc.Get(nCaseKey, rec)) rec.Initialize();
  if (!rec.nSetting) return rec.nStepFactor;
  T_ILPM_D shared;
  const CClassIlpm* pIlpm = mdb->GetModelDB() ? mdb->GetModelDB()->Get<CClassIlpm>() : nullptr;
  if (!pIlpm || !pIlpm->Get(CClassIlpm::RECORD_KEY, shared)) shared.Initialize();
  return shared.nStepFactor;
}

CString CClassPoas::GetStepName(UINT nCaseKey, int nLast, int nStep, int nListMode) {
  return GetStepName(nLast, nStep, nListMode, GetCaseStepFactor(nCaseKey));
}
