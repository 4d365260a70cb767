/*
 * Shows mode shapes with one record per pair of node and chosen mode. The nodes come from
 * m_aRecordKeys and the modes from m_aSteps, so there are no records until modes are chosen.
 * LoadResultRecord turns a record number into its pair through NodeOf and ModeOf and reads six
 * components into m_Mode; GetRecordTexts writes them, the translations scaled to the length unit.
 */
#include "tables/results/modes/CTBPostModeEigenVec.h"

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr TBResultColumn kColumns_ModeEigenVec[] = {
    {"IDS_TB_POSTDISP_Node", 1, 0, {1, 0, 0, 45}},
    {"IDS_TB_POSTDISP_Mode", 1, 0, {1, 0, 0, 45}},
    {"IDS_TB_POSTDISP_UX", 2, T_MODE_D::unit[0], {2, 2, 5, 80}},
    {"IDS_TB_POSTDISP_UY", 2, T_MODE_D::unit[0], {2, 2, 5, 80}},
    {"IDS_TB_POSTDISP_UZ", 2, T_MODE_D::unit[0], {2, 2, 5, 80}},
    {"IDS_TB_POSTDISP_RX", 2, T_MODE_D::unit[0], {2, 2, 5, 80}},
    {"IDS_TB_POSTDISP_RY", 2, T_MODE_D::unit[0], {2, 2, 5, 80}},
    {"IDS_TB_POSTDISP_RZ", 2, T_MODE_D::unit[0], {2, 2, 5, 80}},
};
constexpr int kNodeCol_ModeEigenVec = 1, kModeCol_ModeEigenVec = 2, kLastCol_ModeEigenVec = 8;

}  // namespace

TB_RESULT_REGISTRATION(CTBPostModeEigenVec, s_reg_ModeEigenVec, TBResultColumns::PrefInfoOf<kColumns_ModeEigenVec>);
static CTBPostIndexRegistration s_index_ModeEigenVec({17}, [](int) -> CTBPostDS* { return new CTBPostModeEigenVec; });

CTBPostModeEigenVec::CTBPostModeEigenVec() {
  m_nKind = 17;
  // Modes are chosen as steps, in the selection dialog that opens when the
  // worksheet is first shown; load cases do not apply.
  m_bLoadCaseList = 0;
  m_bStepList = 1;
  m_bDlgPending = 1;
  m_bSameKindOnly = 1;
}

int CTBPostModeEigenVec::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  // Taken once here, so writing a record's texts needs no query to the controller.
  m_dLengthFactor = GetLengthFactor();
  return 1;
}

double CTBPostModeEigenVec::GetLengthFactor() const {
  // Metres per unit of length codes 0-5 (code 3 names no unit).
  static constexpr double kMetresPer[6] = {1.0, 0.001, 0.01, 1.0, 0.0254, 0.3048};
  // Stays -1 when there is no controller, which fails the range test below and gives a factor of
  // 1.0.
  int nLength = -1, nForce = 0;
  if (CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr) pPost->GetUnitInfo(nLength, nForce);
  // With code 1 the factor is 1 / 0.001 = 1000, so a translation of 0.002 shows as 2.
  return nLength >= 0 && nLength < 6 ? 1.0 / kMetresPer[nLength] : 1.0;
}

void CTBPostModeEigenVec::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, kColumns_ModeEigenVec); }

void CTBPostModeEigenVec::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, kColumns_ModeEigenVec, kLastCol_ModeEigenVec);
}

void CTBPostModeEigenVec::MakeRecords() {
  // Dropping the mode choice brings the record count to 0 until steps are chosen again.
  m_aSteps.RemoveAll();
  FillKeyList(m_aRecordKeys);
}

int CTBPostModeEigenVec::UserDefinedInit() {
  TBResultColumns::SetHeaderHeight(m_pCore, 32);
  TBResultColumns::ApplyCellStyles(
      m_pCore, {1, kLastCol_ModeEigenVec, kNodeCol_ModeEigenVec, 0, kModeCol_ModeEigenVec, kLastCol_ModeEigenVec});
  // The value style reaches over the mode column; the column's preference
  // (whole numbers), applied after it, decides how the mode shows.
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_ModeEigenVec.GetTableName());
  // Records run through the modes of one node before the next node; the sort turns this round to
  // mode first, then node.
  m_pCore->GetSort()->AddSortInfo(kModeCol_ModeEigenVec, 1);
  m_pCore->GetSort()->AddSortInfo(kNodeCol_ModeEigenVec, 1);
  return 1;
}

int CTBPostModeEigenVec::GetResultRecordCount() { return (int)(m_aRecordKeys.GetSize() * m_aSteps.GetSize()); }

// With steps 1, 2 and 5, record 5 has index 4: 4 / 3 = 1 is the second node, and 4 % 3 = 1 is the
// second step, mode 2. An empty step list would divide by zero, so callers check n against the
// record count first.
UINT CTBPostModeEigenVec::NodeOf(int n) const { return m_aRecordKeys[(n - 1) / (int)m_aSteps.GetSize()]; }
int CTBPostModeEigenVec::ModeOf(int n) const { return m_aSteps[(n - 1) % (int)m_aSteps.GetSize()]; }

int CTBPostModeEigenVec::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  m_nCurRec = n;
  m_Mode = T_MODE_D();
  if (CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr) {
    // GetEiMode is not passed the mode, so the mode has to be selected before it.
    pPost->SelectMode(ModeOf(n), 0);
    pPost->GetEiMode(NodeOf(n), m_Mode, 0, 0);
  }
  // Answers 1 even without a controller; the row then shows the cleared record.
  return 1;
}

void CTBPostModeEigenVec::GetRecordTexts(CString* pTexts) {
  // Checked again because the node or step list may have shrunk since the record was loaded, and
  // NodeOf and ModeOf do no check of their own.
  if (m_nCurRec < 1 || m_nCurRec > GetResultRecordCount()) return;
  using namespace TBResultColumns;
  SetInt(pTexts[0], (int)NodeOf(m_nCurRec));
  SetInt(pTexts[1], ModeOf(m_nCurRec));
  // Only the translations are lengths; the rotations go out as read.
  const double v[6] = {m_Mode.UX * m_dLengthFactor, m_Mode.UY * m_dLengthFactor, m_Mode.UZ * m_dLengthFactor,
                       m_Mode.RX, m_Mode.RY, m_Mode.RZ};
  for (int k = 0; k < 6; ++k) SetReal(pTexts[2 + k], v[k]);
}
