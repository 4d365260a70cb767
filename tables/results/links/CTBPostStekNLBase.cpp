/*
 * Builds the link tables in which each force is followed by a mark telling where its extreme lies.
 * Derived classes supply the columns, the reading of an entry and the wording of marks and load
 * order; this class does the rest. LoadResultRecord has ReadEntry fill m_Values and m_Marks, and
 * GetRecordTexts joins them with the link's geometry and story. Field order, sort fields and text
 * indices depend on one another and must be changed together.
 */
#include "tables/results/links/CTBPostStekNLBase.h"

#include "CClassPNode.h"
#include "CClassPStor.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMathFunc.h"
#include "CTBCore.h"
#include "tables/results/TBThisResults.h"

namespace {

constexpr int kNoCol_StekNLBase = 1, kStoryCol_StekNLBase = 2, kLevelCol_StekNLBase = 3, kLengthCol_StekNLBase = 4,
              kLoadCol_StekNLBase = 5, kNodeCol_StekNLBase = 6, kFirstForceCol_StekNLBase = 7,
              kLastForceCol_StekNLBase = 18, kOrderCol_StekNLBase = 19;
// Fields in declaration order: the link number is the first, the load
// order the last of 32.
constexpr int kNoField_StekNLBase = 1, kOrderField_StekNLBase = 32;

}  // namespace

CTBPostStekNLBase::CTBPostStekNLBase(int nKind, std::span<const TBResultColumn> cols, const char* pszMarkTitle,
                                     const CString& strName)
    : CTBPostStekBase(nKind), m_cols(cols), m_pszMarkTitle(pszMarkTitle), m_strName(strName) {}

void CTBPostStekNLBase::BuildColumnHeader() {
  TBThisResults::BuildPeakHeader(m_pCore, m_cols, kNodeCol_StekNLBase, "IDS_TB_IEHG_FORCE", m_pszMarkTitle);
}

void CTBPostStekNLBase::DeclareRecordFields() {
  using TBThisResults::AddField;
  // The first six fields match the first six columns one to one, so kind and unit come straight
  // from the column array.
  for (int c = kNoCol_StekNLBase; c <= kNodeCol_StekNLBase; ++c) {
    const TBResultColumn& col = m_cols[(size_t)c - 1];
    AddField(m_pCore, {1, c, col.pszTitleKey, col.nKind, col.nUnit});
  }
  // Force k stands in column 7 + 2k with its mark to the right: k = 2 gives columns 11 and 12.
  // Both record rows use the same columns.
  auto forces = [&](int nRecRow, const char* const titles[6]) {
    for (int k = 0; k < 6; ++k) {
      const int c = kFirstForceCol_StekNLBase + 2 * k;
      AddField(m_pCore, {nRecRow, c, titles[k], 2, T_STEK_D::unit[k]});
      AddField(m_pCore, {nRecRow, c + 1, m_pszMarkTitle, 2, DBU_TIME});
    }
  };
  forces(1, kForceI);
  // Declared between the two force runs, this is field 19. The count runs 6 + 12 + 1 + 12 + 1 =
  // 32, which is where kOrderField_StekNLBase comes from.
  AddField(m_pCore, {2, kNodeCol_StekNLBase, "IDS_TB_POSTDISP_Node_j", 1, 0});
  forces(2, kForceJ);
  AddField(m_pCore, {1, kOrderCol_StekNLBase, "IDS_TB_POSTDISP_Load_Order", 1, 0});
  m_pCore->GetRecHdr()->EndAdd();
  // Story, level, length and load order have no format-dialog column.
  TBThisResults::AddStyleColumns(m_pCore, m_cols, kNoCol_StekNLBase, kNoCol_StekNLBase);
  TBThisResults::AddStyleColumns(m_pCore, m_cols, kLoadCol_StekNLBase, kLastForceCol_StekNLBase);
}

int CTBPostStekNLBase::UserDefinedInit() {
  TBThisResults::SetHeaderHeights(m_pCore, 19, 36);
  TBResultColumns::ApplyCellStyles(m_pCore, {kNoCol_StekNLBase, kOrderCol_StekNLBase, kNoCol_StekNLBase,
                                             kLoadCol_StekNLBase, kFirstForceCol_StekNLBase, kLastForceCol_StekNLBase});
  // A second pass over the columns the first leaves: whole numbers for the
  // node, text for the story, fixed point for level and length.
  TBResultColumns::ApplyCellStyles(
      m_pCore, {0, -1, kNodeCol_StekNLBase, kStoryCol_StekNLBase, kLevelCol_StekNLBase, kLengthCol_StekNLBase});
  TBResultColumns::HideLoadOrderColumn(m_pCore, kOrderCol_StekNLBase);
  // Story, level and length are kept for those who show them.
  m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(kStoryCol_StekNLBase),
                                              CTBCore::GridColOf(kLengthCol_StekNLBase), 1);
  TBResultColumns::ApplyTablePreference(m_pCore, m_strName);
  // Link number first, then load order, so the entries of one link stay together. Both constants
  // are field numbers, not columns.
  m_pCore->GetSort()->AddSortInfo(kNoField_StekNLBase, 1);
  m_pCore->GetSort()->AddSortInfo(kOrderField_StekNLBase, 1);
  return 1;
}

int CTBPostStekNLBase::LoadResultRecord(int n) {
  UINT nLink = 0;
  int j = 0;
  if (!RecordAt(n, nLink, j)) return 0;
  // Both records are renewed before ReadEntry, which may return true without having read anything.
  m_Values = T_STEK_D();
  m_Marks = T_STEK_D();
  if (!ReadEntry(nLink, j)) return 0;
  // The current record moves only after ReadEntry has accepted the entry, so a refused one is
  // never taken as loaded.
  m_nCurRec = n;
  return 1;
}

void CTBPostStekNLBase::GetRecordTexts(CString* pTexts) {
  UINT nLink = 0;
  int j = 0;
  if (!RecordAt(m_nCurRec, nLink, j)) return;
  // The link, both its nodes and node i's story: without any of them the
  // record shows nothing.
  T_PELNK_D link;
  CClassPNode nodes;
  CClassPStor stories;
  T_PNODE_D ni, nj;
  T_PSTOR_D story;
  double dLevel = 0.0;
  // The order of these tests matters. ReadLink fails when m_pMDBCtrl is null, which protects the
  // dereferences after it; the nodes are looked up with the link just read, and the story with the
  // key found in node i.
  if (!ReadLink(nLink, link) || !nodes.ConnectToDB(m_pMDBCtrl->GetDBPost()) ||
      !stories.ConnectToDB(m_pMDBCtrl->GetDBPost()) || !nodes.Get(link.nNodeI, ni) || !nodes.Get(link.nNodeJ, nj) ||
      !stories.Get(ni.nStorK, story))
    return;
  // The result of this call is not tested; dLevel starts at 0 in case it is left unset.
  stories.GetStorTopLevel(ni.nStorK, dLevel);
  const UINT T = m_aLoadTypes[j];
  const int V = m_aValueTypes[j];
  T_PLCOM_D comb;
  MakePostLoadComb(m_pDoc, T, m_aLoadKeys[j], comb);
  using namespace TBResultColumns;
  SetInt(pTexts[0], (int)nLink);
  pTexts[1] = story.strName;
  SetReal(pTexts[2], dLevel);
  // The length is worked out from the coordinates of the two end nodes, not taken from the link
  // record.
  SetReal(pTexts[3], CMathFunc::mathLength(ni.dX, ni.dY, ni.dZ, nj.dX, nj.dY, nj.dZ));
  pTexts[4] = GetLoadCaseDisplayName(comb, T, V);
  SetInt(pTexts[5], (int)link.nNodeI);
  for (int k = 0; k < 6; ++k) {
    // Texts are counted from 0 in field order: for k = 2 the i end writes 10 and 11, the j end 23
    // and 24. Index 18 between the runs is node j, and 31 is the load order.
    SetReal(pTexts[6 + 2 * k], m_Values.dI[k]);
    SetMark(pTexts[7 + 2 * k], m_Marks.dI[k], V);
    SetReal(pTexts[19 + 2 * k], m_Values.dJ[k]);
    SetMark(pTexts[20 + 2 * k], m_Marks.dJ[k], V);
  }
  SetInt(pTexts[18], (int)link.nNodeJ);
  SetLoadOrder(pTexts[31], comb, j);
}
