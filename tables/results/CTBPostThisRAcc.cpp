#include "tables/results/CTBPostThisRAcc.h"

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostThisRAcc, s_reg, CTBPostThisDispBase::PrefInfoMotion);
static CTBPostIndexRegistration s_index({88}, [](int) -> CTBPostDS* { return new CTBPostThisRAcc; });

CTBPostThisRAcc::CTBPostThisRAcc() : CTBPostThisDispBase(88) {}

int CTBPostThisRAcc::GetComponentUnits(CArray<int>& units) {
  static constexpr int kUnits[6] = {DBU_ACCEL, DBU_ACCEL, DBU_ACCEL, DBU_ACCEL2, DBU_ACCEL2, DBU_ACCEL2};
  units.RemoveAll();
  for (int u : kUnits) units.Add(u);
  return 6;
}

int CTBPostThisRAcc::UserDefinedInit() {
  CTBPostThisDispBase::UserDefinedInit();
  ApplyTableName(s_reg.GetTableName());
  return 1;
}

int CTBPostThisRAcc::LoadResultRecord(int n) { return LoadWith(n, &CThisInfo::GetRAcclWithTime); }

void CTBPostThisRAcc::GetAverageWithTime(UINT nNode, UINT nType, int nValueType, T_DISP_D& values, T_DISP_D& times) {
  TBThisResults::AverageWithTime(m_pDoc, &CThisInfo::GetRAcclWithTime, nNode, nType, nValueType, values, times);
}
