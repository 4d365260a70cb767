#include "CPostResults.h"

#include "zyn_post.h"

const int* CPostResults::Units(int nQuantity) {
  static const int disp[6] = {DBU_LENGTH, DBU_LENGTH, DBU_LENGTH, DBU_NONE, DBU_NONE, DBU_NONE};
  static const int force[12] = {DBU_FORCE, DBU_FORCE, DBU_FORCE, DBU_MOMENT, DBU_MOMENT, DBU_MOMENT,
                                DBU_FORCE, DBU_FORCE, DBU_FORCE, DBU_MOMENT, DBU_MOMENT, DBU_MOMENT};
  static const int velo[6] = {DBU_VELOCITY, DBU_VELOCITY, DBU_VELOCITY, DBU_NONE, DBU_NONE, DBU_NONE};
  static const int accl[6] = {DBU_ACCEL, DBU_ACCEL, DBU_ACCEL, DBU_NONE, DBU_NONE, DBU_NONE};
  switch (nQuantity) {
    case DBPQ_DISP: return disp;
    case DBPQ_VELO: return velo;
    case DBPQ_ACCL:
    case DBPQ_RACCL: return accl;
    default: return force;
  }
}

const char* CPostResults::Name(int nQuantity) {
  static const char* const names[DBPQ_COUNT] = {"disp", "reac", "elnk", "velo", "accl", "raccl"};
  return nQuantity >= 0 && nQuantity < DBPQ_COUNT ? names[nQuantity] : "";
}

int DBPostCaseClassID(int nType) {
  switch (nType) {
    case 1: return CClassPStld::m_nClassID;
    case 4: return CClassPSplc::m_nClassID;
    case 5: return CClassPThlc::m_nClassID;
    case 9: return CClassPSmlc::m_nClassID;
    case 16: return CClassPEspc::m_nClassID;
    case 17: return CClassPPolc::m_nClassID;
    case 18: return CClassPPtlc::m_nClassID;
    case 26: return CClassPEsst::m_nClassID;
    case 28: return CClassPThnl::m_nClassID;
    case 29: return CClassPThnc::m_nClassID;
    default: return 0;
  }
}

std::string DBPostCaseMissing(const DB_CDataBase* pDB, int nKind, UINT nKey) {
  int id = T_PLCOM_D::IsCombKind(nKind) ? CClassPLcom::m_nClassID : DBPostCaseClassID(nKind);
  if (!id) return "unknown component kind " + std::to_string(nKind);
  const DB_CDataClass* p = pDB ? pDB->GetClass(id) : nullptr;
  if (!p || p->Exist(nKey)) return {};
  return std::string("names missing ") + p->GetDataCode() + " " + std::to_string(nKey);
}

namespace {
template <class C>
CString NameIn(const DB_CDataBase* pDB, UINT nKey) {
  const C* p = pDB ? pDB->Get<C>() : nullptr;
  return p ? p->GetDisplayName(nKey) : CString();
}
}  // namespace

CString DBPostCaseName(const DB_CDataBase* pDB, int nType, UINT nKey) {
  switch (nType) {
    case 1: return NameIn<CClassPStld>(pDB, nKey);
    case 4: return NameIn<CClassPSplc>(pDB, nKey);
    case 5: return NameIn<CClassPThlc>(pDB, nKey);
    case 9: return NameIn<CClassPSmlc>(pDB, nKey);
    case 16: return NameIn<CClassPEspc>(pDB, nKey);
    case 17: return NameIn<CClassPPolc>(pDB, nKey);
    case 18: return NameIn<CClassPPtlc>(pDB, nKey);
    case 26: return NameIn<CClassPEsst>(pDB, nKey);
    case 28: return NameIn<CClassPThnl>(pDB, nKey);
    case 29: return NameIn<CClassPThnc>(pDB, nKey);
    default: return CString();
  }
}
