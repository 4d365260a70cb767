#include "tables/results/modes/CTBPostModeModalMas.h"

#include <algorithm>

#include "CClassEigv.h"
#include "CClassPEigv.h"
#include "CGXStyle.h"
#include "CMDBCtrl.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

namespace {

// The mass and the cumulative sum of one direction, with their format-dialog
// titles.
#define TB_MODAL_MASS_COLUMNS(massKey, sumKey)                                             \
  {"IDS_TB_POSTDISP_MASS", 2, T_MODE_D::unit[0], {2, 2, 2, 65}, massKey, "(%)"},            \
      {"IDS_TB_POSTDISP_SUM", 2, T_MODE_D::unit[0], {2, 2, 2, 65}, sumKey, "(%)"}
constexpr TBResultColumn kColumns_ModeModalMas[] = {
    {"IDS_TB_POSTDISP_Mode_nNo", 1, 0, {1, 0, 0, 45}},
    TB_MODAL_MASS_COLUMNS("IDS_TB_POSTDISP_TX_MASS", "IDS_TB_POSTDISP_TX_SUM"),
    TB_MODAL_MASS_COLUMNS("IDS_TB_POSTDISP_TY_MASS", "IDS_TB_POSTDISP_TY_SUM"),
    TB_MODAL_MASS_COLUMNS("IDS_TB_POSTDISP_TZ_MASS", "IDS_TB_POSTDISP_TZ_SUM"),
    TB_MODAL_MASS_COLUMNS("IDS_TB_POSTDISP_RX_MASS", "IDS_TB_POSTDISP_RX_SUM"),
    TB_MODAL_MASS_COLUMNS("IDS_TB_POSTDISP_RY_MASS", "IDS_TB_POSTDISP_RY_SUM"),
    TB_MODAL_MASS_COLUMNS("IDS_TB_POSTDISP_RZ_MASS", "IDS_TB_POSTDISP_RZ_SUM"),
};
#undef TB_MODAL_MASS_COLUMNS
constexpr const char* kDirectionKeys_ModeModalMas[6] = {"IDS_TB_POSTDISP_TRAN_X", "IDS_TB_POSTDISP_TRAN_Y",
                                                        "IDS_TB_POSTDISP_TRAN_Z", "IDS_TB_POSTDISP_ROTN_X",
                                                        "IDS_TB_POSTDISP_ROTN_Y", "IDS_TB_POSTDISP_ROTN_Z"};

// The marked cumulative sums: grid column and direction (TX, TY, RZ).
int MarkedDirection_ModeModalMas(ULONG nCol) {
  switch (nCol) {
    case 4: return 0;
    case 6: return 1;
    case 14: return 5;
    default: return -1;
  }
}

}  // namespace

TB_RESULT_REGISTRATION(CTBPostModeModalMas, s_reg_ModeModalMas, TBResultColumns::PrefInfoOf<kColumns_ModeModalMas>);
static CTBPostIndexRegistration s_index_ModeModalMas({15}, [](int) -> CTBPostDS* { return new CTBPostModeModalMas; });

CTBPostModeModalMas::CTBPostModeModalMas() { m_nKind = 15; }

std::span<const TBResultColumn> CTBPostModeModalMas::Columns() const { return kColumns_ModeModalMas; }
CString CTBPostModeModalMas::GetTableName() const { return s_reg_ModeModalMas.GetTableName(); }

int CTBPostModeModalMas::Initialize(CTBCore* pCore) {
  CTBPostModeBase::Initialize(pCore);
  m_Mpam = T_MPAM_D();
  T_PEIGV_D peigv;
  CClassPEigv results;
  m_dTarget = m_pMDBCtrl && results.ConnectToDB(m_pMDBCtrl->GetDBPost()) && results.Get(1, peigv) ? peigv.dTarget : 90.0;
  T_EIGV_D eigv;
  CClassEigv model;
  m_nAnalysisKind =
      m_pMDBCtrl && model.ConnectToDB(m_pMDBCtrl->GetActiveDB()) && model.Get(CClassEigv::RECORD_KEY, eigv) ? eigv.nType
                                                                                                          : 0;
  return 1;
}

void CTBPostModeModalMas::BuildColumnHeader() {
  std::vector<TBHeaderTitle> titles = {{1, 1, "IDS_TB_POSTDISP_Mode_nNo", 0}};
  std::vector<TBHeaderGroup> groups = {{1, 1, 2, 1}};
  for (int k = 0; k < 6; ++k) {
    const int c = 2 + 2 * k;
    titles.push_back({1, c, kDirectionKeys_ModeModalMas[k], 0});
    titles.push_back({2, c, "IDS_TB_POSTDISP_MASS", T_MODE_D::unit[0], "(%)"});
    titles.push_back({2, c + 1, "IDS_TB_POSTDISP_SUM", T_MODE_D::unit[0], "(%)"});
    groups.push_back({1, c, 1, c + 1});
  }
  TBResultColumns::BuildHeader(m_pCore, 2, 13, titles, groups);
}

int CTBPostModeModalMas::ReadMode(CPostCtrl& post, int nMode) {
  m_Mpam = T_MPAM_D();
  const int n = post.GetEiMpam(nMode, m_Mpam);
  for (int k = 0; k < 6; ++k) {
    m_values[2 * k] = m_Mpam.dMass[k];
    m_values[2 * k + 1] = m_Mpam.dSum[k];
  }
  return n ? 1 : 0;
}

double CTBPostModeModalMas::GetRequiredParticipation() const { return m_nAnalysisKind == 1 ? 90.0 : m_dTarget; }

void CTBPostModeModalMas::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  const int k = MarkedDirection_ModeModalMas(nCol);
  if (k < 0 || !m_pCore) return;
  // The last mode's row, wherever the sort put it.
  int p = 0;
  const int* pMap = m_pCore->GetRecNoMap();
  const int nMapped = std::min(m_nModeCount, m_pCore->GetRecordCount());
  while (p < nMapped && pMap[p] != m_nModeCount) ++p;
  if (p == nMapped) p = m_nModeCount;
  if (nRow != m_pCore->GetFirstRecordRow() + (ULONG)p) return;
  CPostCtrl* pPost = Post();
  T_MPAM_D last;
  if (!pPost || !pPost->GetEiMpam(m_nModeCount, last)) return;
  const double dSum = last.dSum[k];
  // A sum that is not a number falls short.
  const COLORREF color = dSum >= GetRequiredParticipation() ? RGB(0, 0, 255) : RGB(255, 0, 0);
  CGXFont font;
  font.SetWeight(700);
  style.SetFont(font).SetTextColor(color);
}
