#include "tables/results/CTBPostThisVelo.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostThisVelo, s_reg, CTBPostThisDispBase::PrefInfoMotion);
static CTBPostIndexRegistration s_index({86}, [](int) -> CTBPostDS* { return new CTBPostThisVelo; });

CTBPostThisVelo::CTBPostThisVelo() : CTBPostThisDispBase(86) {}

int CTBPostThisVelo::GetComponentUnits(CArray<int>& units) {
  static constexpr int kUnits[6] = {DBU_VELOCITY, DBU_VELOCITY, DBU_VELOCITY, DBU_VELOCITY2, DBU_VELOCITY2, DBU_VELOCITY2};
  units.RemoveAll();
  for (int u : kUnits) units.Add(u);
  return 6;
}

int CTBPostThisVelo::UserDefinedInit() {
  CTBPostThisDispBase::UserDefinedInit();
  ApplyTableName(s_reg.GetTableName());
  return 1;
}

int CTBPostThisVelo::LoadResultRecord(int n) { return LoadWith(n, &CThisInfo::GetVeloWithTime); }

void CTBPostThisVelo::GetAverageWithTime(UINT nNode, UINT nType, int nValueType, T_DISP_D& values, T_DISP_D& times) {
  TBThisResults::AverageWithTime(m_pDoc, &CThisInfo::GetVeloWithTime, nNode, nType, nValueType, values, times);
}
