#include "tables/results/CTBPostThisAAcc.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostThisAAcc, s_reg, CTBPostThisDispBase::PrefInfoMotion);
static CTBPostIndexRegistration s_index({87}, [](int) -> CTBPostDS* { return new CTBPostThisAAcc; });

CTBPostThisAAcc::CTBPostThisAAcc() : CTBPostThisDispBase(87) {}

int CTBPostThisAAcc::GetComponentUnits(CArray<int>& units) {
  static constexpr int kUnits[6] = {DBU_ACCEL, DBU_ACCEL, DBU_ACCEL, DBU_ACCEL2, DBU_ACCEL2, DBU_ACCEL2};
  units.RemoveAll();
  for (int u : kUnits) units.Add(u);
  return 6;
}

int CTBPostThisAAcc::UserDefinedInit() {
  CTBPostThisDispBase::UserDefinedInit();
  ApplyTableName(s_reg.GetTableName());
  return 1;
}

int CTBPostThisAAcc::LoadResultRecord(int n) { return LoadWith(n, &CThisInfo::GetAcclWithTime); }

void CTBPostThisAAcc::GetAverageWithTime(UINT nNode, UINT nType, int nValueType, T_DISP_D& values, T_DISP_D& times) {
  TBThisResults::AverageWithTime(m_pDoc, &CThisInfo::GetAcclWithTime, nNode, nType, nValueType, values, times);
}
