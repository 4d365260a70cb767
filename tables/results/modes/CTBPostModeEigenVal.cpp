/*
 * Describes the eigenvalue table by constant column and header tables and reads one frequency
 * record per mode. ReadMode copies the record into m_values, which Values hands to the base class
 * in column order. The class also follows the document's tracer state: CustomizeCell turns the
 * mark on, and the destructor ends the tracing.
 */
#include "tables/results/modes/CTBPostModeEigenVal.h"

#include "CDBDoc.h"
#include "CGXStyle.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

constexpr TBResultColumn kColumns_ModeEigenVal[] = {
    {"IDS_TB_POSTDISP_Mode_nNo", 1, 0, {1, 0, 0, 45}},
    {"IDS_TB_POSTDISP__rad_sec_", 2, T_MODE_D::unit[0], {2, 2, 5, 85}, "IDS_TB_POSTDISP_Freq_rad_sec"},
    {"IDS_TB_POSTDISP__cycle_sec_", 2, T_MODE_D::unit[0], {2, 2, 5, 85}, "IDS_TB_POSTDISP_Freq_cycle_sec"},
    {"IDS_TB_POSTDISP__sec_", 2, T_MODE_D::unit[0], {2, 2, 5, 85}, "IDS_TB_POSTDISP_Period"},
    {"IDS_TB_POSTDISP_Tolerance", 2, T_MODE_D::unit[0], {2, 1, 4, 85}},
};
constexpr TBHeaderTitle kTitles_ModeEigenVal[] = {
    {1, 1, "IDS_TB_POSTDISP_Mode_nNo", 0},          {1, 2, "IDS_TB_POSTDISP_Frequency", 0},
    {1, 4, "IDS_TB_POSTDISP_Period", 0},            {1, 5, "IDS_TB_POSTDISP_Tolerance", 0},
    {2, 2, "IDS_TB_POSTDISP__rad_sec_", 0},         {2, 3, "IDS_TB_POSTDISP__cycle_sec_", 0},
    {2, 4, "IDS_TB_POSTDISP__sec_", 0},
};
// Each group reads top, left, bottom, right: the mode and tolerance titles span both rows, and
// Frequency spans columns 2 and 3 above its two units. Period needs no group, having a title in
// each row.
constexpr TBHeaderGroup kGroups_ModeEigenVal[] = {{1, 1, 2, 1}, {1, 2, 1, 3}, {1, 5, 2, 5}};
// Grid row and column of the first shown mode's period.
constexpr ULONG kPeriodRow_ModeEigenVal = 3, kPeriodCol_ModeEigenVal = 5;

bool TracesBaseCycle_ModeEigenVal(const CDBDoc* pDoc) {
  return pDoc && pDoc->IsTracerMode() && pDoc->GetCheckMode() == CTBPostModeEigenVal::kBaseCycleCheck;
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostModeEigenVal, s_reg_ModeEigenVal, TBResultColumns::PrefInfoOf<kColumns_ModeEigenVal>);
static CTBPostIndexRegistration s_index_ModeEigenVal({14}, [](int) -> CTBPostDS* { return new CTBPostModeEigenVal; });

CTBPostModeEigenVal::CTBPostModeEigenVal() { m_nKind = 14; }

CTBPostModeEigenVal::~CTBPostModeEigenVal() {
  // Ends the tracing only if it is still this check; a trace of another check is left running.
  if (TracesBaseCycle_ModeEigenVal(CDBDoc::m_pDBDoc)) CDBDoc::m_pDBDoc->EndTracerMode();
  m_bTracer = 0;
}

std::span<const TBResultColumn> CTBPostModeEigenVal::Columns() const { return kColumns_ModeEigenVal; }
CString CTBPostModeEigenVal::GetTableName() const { return s_reg_ModeEigenVal.GetTableName(); }

void CTBPostModeEigenVal::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 2, 5, kTitles_ModeEigenVal, kGroups_ModeEigenVal);
}

int CTBPostModeEigenVal::ReadMode(CPostCtrl& post, int nMode) {
  // Cleared first, so that values of an earlier mode cannot stay behind when the read fails.
  m_Freq = T_FREQ_D();
  const int n = post.GetEiFreq(nMode, m_Freq);
  m_values[0] = m_Freq.dOmega;
  m_values[1] = m_Freq.dFreq;
  m_values[2] = m_Freq.dPeriod;
  m_values[3] = m_Freq.dTolerance;
  return n ? 1 : 0;
}

std::span<const double> CTBPostModeEigenVal::Values() const { return m_values; }

void CTBPostModeEigenVal::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  if (nRow != kPeriodRow_ModeEigenVal || nCol != kPeriodCol_ModeEigenVal) return;
  // The flag latches: once the trace has been seen, nothing in this class clears it before the
  // destructor, so the cell stays red even after the tracing ends.
  if (!m_bTracer && TracesBaseCycle_ModeEigenVal(CDBDoc::m_pDBDoc)) m_bTracer = 1;
  if (m_bTracer) style.SetTextColor(RGB(255, 0, 0));
}
