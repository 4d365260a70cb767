/*
 * Carries out the whole linear time-history link table: columns, fields, reading and texts.
 * Loading a record turns its number into a link and a chosen load entry, selects the case and
 * reads forces and times into m_Values and m_Times. The texts are then written from those buffers
 * for the record in m_nCurRec, so the load has to come first. The order in which fields are
 * declared fixes both the index of each text and the field numbers used for sorting.
 */
#include "tables/results/links/CTBPostStekTH.h"

#include "CClassPNode.h"
#include "CClassPStor.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMathFunc.h"
#include "CTBCore.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"
#include "tables/results/TBThisResults.h"

namespace {

constexpr auto kColumns_StekTH = TBStekColumns({2, 2, 3, 100}, "IDS_TB_IEHG_TIME", {2, 2, 2, 100});
constexpr int kNoCol_StekTH = 1, kStoryCol_StekTH = 2, kLevelCol_StekTH = 3, kLengthCol_StekTH = 4, kLoadCol_StekTH = 5,
              kNodeCol_StekTH = 6, kFirstForceCol_StekTH = 7, kLastForceCol_StekTH = 18, kOrderCol_StekTH = 19;
// Fields in declaration order: the link number is the first, the load
// order the last of 32.
constexpr int kNoField_StekTH = 1, kOrderField_StekTH = 32;

}  // namespace

TB_RESULT_REGISTRATION(CTBPostStekTH, s_reg_StekTH, TBResultColumns::PrefInfoOf<kColumns_StekTH>);
static CTBPostIndexRegistration s_index_StekTH({77}, [](int) -> CTBPostDS* { return new CTBPostStekTH; });

CTBPostStekTH::CTBPostStekTH() : CTBPostStekBase(77) {}

void CTBPostStekTH::BuildColumnHeader() {
  TBThisResults::BuildPeakHeader(m_pCore, kColumns_StekTH, kNodeCol_StekTH, "IDS_TB_IEHG_FORCE", "IDS_TB_IEHG_TIME");
}

// Grid row 1 gives fields 1 to 18 (six lead columns, twelve force and time cells), row 2 gives 19
// for node j and 20 to 31 for its forces. A change of this order must be carried into
// kOrderField_StekTH and into the indexes of GetRecordTexts.
void CTBPostStekTH::DeclareRecordFields() {
  using TBThisResults::AddField;
  for (int c = kNoCol_StekTH; c <= kNodeCol_StekTH; ++c) {
    const TBResultColumn& col = kColumns_StekTH[c - 1];
    AddField(m_pCore, {1, c, col.pszTitleKey, col.nKind, col.nUnit});
  }
  AddForceFields(1, kFirstForceCol_StekTH, kForceI, true);
  AddField(m_pCore, {2, kNodeCol_StekTH, "IDS_TB_POSTDISP_Node_j", 1, 0});
  AddForceFields(2, kFirstForceCol_StekTH, kForceJ, true);
  // Declared last although it sits in grid row 1, which is why the load order is field 32 but
  // column 19.
  AddField(m_pCore, {1, kOrderCol_StekTH, "IDS_TB_POSTDISP_Load_Order", 1, 0});
  m_pCore->GetRecHdr()->EndAdd();
  // Story, level, length and load order have no format-dialog column.
  TBThisResults::AddStyleColumns(m_pCore, kColumns_StekTH, kNoCol_StekTH, kNoCol_StekTH);
  TBThisResults::AddStyleColumns(m_pCore, kColumns_StekTH, kLoadCol_StekTH, kLastForceCol_StekTH);
}

int CTBPostStekTH::UserDefinedInit() {
  TBThisResults::SetHeaderHeights(m_pCore, 19, 36);
  TBResultColumns::ApplyCellStyles(m_pCore, {kNoCol_StekTH, kOrderCol_StekTH, kNoCol_StekTH, kLoadCol_StekTH,
                                             kFirstForceCol_StekTH, kLastForceCol_StekTH});
  // A second pass over the columns the first leaves: whole numbers for the
  // node, text for the story, fixed point for level and length (0 and an
  // empty span style nothing).
  TBResultColumns::ApplyCellStyles(m_pCore,
                                   {0, -1, kNodeCol_StekTH, kStoryCol_StekTH, kLevelCol_StekTH, kLengthCol_StekTH});
  TBResultColumns::HideLoadOrderColumn(m_pCore, kOrderCol_StekTH);
  // Story, level and length are kept for those who show them.
  m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(kStoryCol_StekTH),
                                              CTBCore::GridColOf(kLengthCol_StekTH), 1);
  TBResultColumns::ApplyTablePreference(m_pCore, s_reg_StekTH.GetTableName());
  // Sorting goes by link first and by load order within a link, so the entries of one link stay
  // together.
  m_pCore->GetSort()->AddSortInfo(kNoField_StekTH, 1);
  m_pCore->GetSort()->AddSortInfo(kOrderField_StekTH, 1);
  return 1;
}

// A number out of range answers 0 and leaves the current record and its buffers untouched.
// Clearing comes before the controller check, so a record without results does not show the forces
// of the one loaded before.
int CTBPostStekTH::LoadResultRecord(int n) {
  UINT nLink = 0;
  int p = 0;
  if (!RecordAt(n, nLink, p)) return 0;
  m_nCurRec = n;
  m_Values = T_STEK_D();
  m_Times = T_STEK_D();
  CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
  if (!pPost) return 1;
  T_PLCOM_D comb;
  MakePostLoadComb(m_pDoc, m_aLoadTypes[p], m_aLoadKeys[p], comb);
  pPost->SelectLoadComb(comb, 0, 0);
  pPost->SelectThlc(m_aLoadKeys[p]);
  TBThisResults::ReadWithTime(pPost, &CThisInfo::GetElnkWithTime, nLink, m_aValueTypes[p], m_Values, m_Times);
  return 1;
}

void CTBPostStekTH::GetRecordTexts(CString* pTexts) {
  UINT nLink = 0;
  int p = 0;
  if (!RecordAt(m_nCurRec, nLink, p)) return;
  const UINT T = m_aLoadTypes[p];
  const int V = m_aValueTypes[p];
  T_PLCOM_D comb;
  MakePostLoadComb(m_pDoc, T, m_aLoadKeys[p], comb);
  using namespace TBResultColumns;
  SetInt(pTexts[0], (int)nLink);
  pTexts[4] = GetLoadCaseDisplayName(comb, T, V);
  // Force and time alternate, hence the step of two: k = 2 puts the third i-end force in text 10
  // and its time in 11, the j-end pair in 23 and 24.
  for (int k = 0; k < 6; ++k) {
    SetReal(pTexts[6 + 2 * k], m_Values.dI[k]);
    TBThisResults::SetFixed(pTexts[7 + 2 * k], m_Times.dI[k]);
    SetReal(pTexts[19 + 2 * k], m_Values.dJ[k]);
    TBThisResults::SetFixed(pTexts[20 + 2 * k], m_Times.dJ[k]);
  }
  SetInt(pTexts[31], MakeResultKey((int)comb.nNo, (int)T, V));

  // What the link's records give; a cell whose record cannot be read stays
  // empty, the others are shown.
  T_PELNK_D link;
  if (!ReadLink(nLink, link)) return;
  SetInt(pTexts[5], (int)link.nNodeI);
  SetInt(pTexts[18], (int)link.nNodeJ);
  CClassPNode nodes;
  CClassPStor stories;
  if (!nodes.ConnectToDB(m_pMDBCtrl->GetDBPost()) || !stories.ConnectToDB(m_pMDBCtrl->GetDBPost())) return;
  T_PNODE_D ni, nj;
  if (!nodes.Get(link.nNodeI, ni)) return;
  // Node j is needed for the length only; when it cannot be read, the story and level of node i
  // are still written.
  if (nodes.Get(link.nNodeJ, nj))
    SetReal(pTexts[3], CMathFunc::mathLength(ni.dX, ni.dY, ni.dZ, nj.dX, nj.dY, nj.dZ));
  T_PSTOR_D story;
  double dLevel = 0.0;
  // Story name and level appear together or not at all, since both the record and its top level
  // must be found.
  if (stories.Get(ni.nStorK, story) && stories.GetStorTopLevel(ni.nStorK, dLevel)) {
    pTexts[1] = story.strName;
    SetReal(pTexts[2], dLevel);
  }
}
