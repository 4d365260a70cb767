#include "DBPlasticMoment.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "CSectUtil.h"
#include "CUnitCtrl.h"
#include "zyn_db.h"

double DBEquivalentYieldStress(const T_MATL_D& matl, const CUnitCtrl* pUnit) {
  const CString& type = matl.strType;
  if (type == "C") return kDBConcreteYieldFraction * matl.all1.dStrength1;
  if (type == "SRC") return kDBConcreteYieldFraction * matl.all2.dStrength1;
  // A "Q" grade is named by its nominal yield strength in MPa.
  const std::string& grade = matl.all1.strGrade.str();
  if (grade.size() > 1 && (grade[0] == 'Q' || grade[0] == 'q') && std::isdigit((unsigned char)grade[1])) {
    const double dMPa = std::strtod(grade.c_str() + 1, nullptr);
    const double dStored = dMPa * 1000.0;  // kN/m^2
    return pUnit ? dStored / pUnit->GetConvertFactorCurrent(DBU_STRESS) : dStored;
  }
  return matl.all1.dStrength1;
}

BOOL DBMemberSectionProps(const DB_CDataBase& model, UINT nMembKey, SectProps& props, UINT& nMatlKey) {
  nMatlKey = 0;
  const CClassMemb* pMemb = model.Get<CClassMemb>();
  const CClassSect* pSect = model.Get<CClassSect>();
  const CClassMatl* pMatl = model.Get<CClassMatl>();
  const T_MEMB_D* m = pMemb ? pMemb->Find(nMembKey) : nullptr;
  if (!m || !pSect || !pMatl || CClassMemb::IsWall(m->nType) || CClassMemb::IsSlab(m->nType) ||
      CClassMemb::IsOSlab(m->nType))
    return FALSE;
  const T_SECT_D* s = pSect->Find(m->nPropK);
  int nFromStory = 0;
  pMemb->GetAppliedMatlKey(nMembKey, nMatlKey, nFromStory, nullptr, nullptr, (const T_MCTL_D*)nullptr, nullptr);
  if (!s || !pMatl->Find(nMatlKey)) return FALSE;
  // The moduli of the dimensions; a section given by its values keeps its
  // stored ones.
  if (!CSectUtil::CalcSection(*s, 0, props)) {
    props.stiff = s->part1.base1.stiff;
    props.design = s->part1.base1.design;
  }
  return TRUE;
}

BOOL DBMemberPlasticMoment(const DB_CDataBase& model, UINT nMembKey, const CUnitCtrl* pUnit, DBPlasticMoment& out) {
  out = DBPlasticMoment();
  SectProps props;
  UINT nMatl = 0;
  if (!DBMemberSectionProps(model, nMembKey, props, nMatl)) return FALSE;
  const T_MATL_D* pm = model.Get<CClassMatl>()->Find(nMatl);
  out.dZpY = props.design.dWpy;
  out.dZpZ = props.design.dWpz;
  out.dArea = props.stiff.dArea;
  out.dSigmaY = DBEquivalentYieldStress(*pm, pUnit);
  out.dMpY = out.dZpY * out.dSigmaY;
  out.dMpZ = out.dZpZ * out.dSigmaY;
  return TRUE;
}
