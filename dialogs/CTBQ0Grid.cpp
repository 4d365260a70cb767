#include "dialogs/CTBQ0Grid.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "CClassMdul.h"
#include "CClassPLcom.h"
#include "CClassQchk.h"
#include "CClassStor.h"
#include "CDBDoc.h"
#include "CDBLib.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "DB_CDataBase.h"
#include "afxui.h"
#include "dialogs/CTBQ0FDlg.h"
#include "framework/CTBPostDS.h"

IMPLEMENT_DYNAMIC(CTBQ0Grid, CEditGrid)

namespace {

struct ColumnInfo {
  const char* lpszTitleKey;
  int nCelType;
  int nWidth;
};
const ColumnInfo kColumns[CTBQ0Grid::COL_COUNT] = {
    {"IDS_TB_Story", CEditGrid::CELTYPE_TEXT, 100},
    {"IDS_TB_POSTDISP_Load", CEditGrid::CELTYPE_TEXT, 80},
    {"IDS_TB_USE_", CEditGrid::CELTYPE_CHECK, 30},
    {"IDS_TB_POSTDISP_User_Defined_Factor", CEditGrid::CELTYPE_NUMBER, 125},
    {"IDS_TB_StorK_", CEditGrid::CELTYPE_TEXT, 30},
    {"IDS_TB_AnalType_", CEditGrid::CELTYPE_TEXT, 30},
    {"IDS_TB_LoadcaseKey_", CEditGrid::CELTYPE_TEXT, 30},
};
constexpr int kHeaderHeight = 37;
constexpr int kRowHeight = 25;

}  // namespace

CTBQ0Grid::CTBQ0Grid() {
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  CDataBase* pDB = pDoc ? pDoc->GetMDBCtrl()->GetModelDB() : nullptr;
  if (!pDB) return;
  m_pStor = dynamic_cast<CClassStor*>(pDB->GetClass(CClassStor::m_nClassID));
  m_pMdul = dynamic_cast<CClassMdul*>(pDB->GetClass(CClassMdul::m_nClassID));
  m_pQchk = dynamic_cast<CClassQchk*>(pDB->GetClass(CClassQchk::m_nClassID));
}

CTBQ0Grid::~CTBQ0Grid() = default;

void CTBQ0Grid::InitGrid() {
  StartGridUpdate();
  InitEditGrid(1);
  SetRowCount(1, GX_NOREDRAW);
  SetColCount(COL_COUNT, GX_NOREDRAW);
  CStringArray titles;
  for (const ColumnInfo& c : kColumns) titles.Add(CMsgDll::pfuncLoadStr(c.lpszTitleKey, 0));
  AddRowInfo_h(titles);
  for (ROWCOL c = 1; c <= COL_COUNT; ++c) {
    AddColInfo(c, kColumns[c - 1].nCelType);
    SetColWidth(c, c, kColumns[c - 1].nWidth, nullptr, GX_NOREDRAW);
  }
  SetRowHeight(1, 1, kHeaderHeight, nullptr, GX_NOREDRAW);
  FillRows();
  EndGridUpdate();
}

void CTBQ0Grid::EnableFactor(ROWCOL nRow, BOOL bEnable) {
  SetStyleRange(CGXRange(nRow, COL_FACTOR), CGXStyle().SetEnabled(bEnable), gxOverride, 0, GX_NOREDRAW);
}

void CTBQ0Grid::FillRows() {
  if (!m_pStor || m_pStor->GetRecords().empty()) return;
  StartGridUpdate();
  CArray<UINT> modules;
  if (m_pMdul) m_pMdul->GetKeyListByLevel(modules);
  // A model without modules lists all its stories as one.
  if (modules.GetSize() == 0) modules.Add(0);

  // The rows, as many as are filled.
  ROWCOL nRow = 1;
  CDBDoc* pDoc = CDBDoc::m_pDBDoc;
  const CArray<UINT>& loadKeys = CTBQ0FDlg::s_LoadKeys;
  const CArray<int>& combTypes = CTBQ0FDlg::s_CombTypes;
  for (int i = 0; i < loadKeys.GetSize() && i < combTypes.GetSize(); ++i) {
    int nLoadCaseType = 0;
    if (!CDBLib::GetLoadCaseTypeByLoadCombType(combTypes[i], nLoadCaseType)) break;
    T_PLCOM_D comb;
    MakePostLoadComb(pDoc, (UINT)nLoadCaseType, loadKeys[i], comb);
    CMap<UINT, UINT, double, double> factors;
    if (m_pQchk) m_pQchk->GetFactorByLoadCase(combTypes[i], loadKeys[i], factors);
    for (int m = 0; m < modules.GetSize(); ++m) {
      CArray<UINT> stories;
      m_pStor->GetKeyListReverse(stories, modules[m]);
      for (int s = 0; s < stories.GetSize(); ++s) {
        const UINT nStor = stories[s];
        if (m_pStor->IsBaseBottomStor(nStor)) continue;
        ++nRow;
        if (GetRowCount() < nRow) SetRowCount(nRow, GX_NOREDRAW);
        double dFactor = 0;
        const BOOL bUsed = factors.Lookup(nStor, dFactor);
        CString strFactor, strNum;
        if (bUsed) strFactor.Format("%.15g", dFactor);
        SetValueRange(CGXRange(nRow, COL_STORY), m_pStor->GetNameWithModule(nStor, m_pMdul));
        SetValueRange(CGXRange(nRow, COL_LOAD), comb.strName);
        SetValueRange(CGXRange(nRow, COL_USE), bUsed ? "1" : "0");
        SetValueRange(CGXRange(nRow, COL_FACTOR), strFactor);
        EnableFactor(nRow, bUsed);
        strNum.Format("%u", nStor);
        SetValueRange(CGXRange(nRow, COL_STORY_KEY), strNum);
        strNum.Format("%d", combTypes[i]);
        SetValueRange(CGXRange(nRow, COL_COMB_TYPE), strNum);
        strNum.Format("%u", loadKeys[i]);
        SetValueRange(CGXRange(nRow, COL_LOAD_KEY), strNum);
        SetRowHeight(nRow, nRow, kRowHeight, nullptr, GX_NOREDRAW);
      }
    }
  }
  SetRowCount(nRow, GX_NOREDRAW);
  HideCols(COL_STORY_KEY, COL_LOAD_KEY, TRUE, nullptr, GX_NOREDRAW);
  EndGridUpdate();
}

BOOL CTBQ0Grid::OnClickedButtonRowCol(ROWCOL nRow, ROWCOL nCol) {
  const BOOL bResult = CEditGrid::OnClickedButtonRowCol(nRow, nCol);
  if (nRow > 1 && nCol == COL_USE) EnableFactor(nRow, GetValueRowCol(nRow, COL_USE) == "1");
  return bResult;
}

int CTBQ0Grid::SaveFactors() {
  if (!m_pQchk) return 0;
  // Each story's items as stored, then changed by the rows: the factors of
  // load cases not shown stay.
  struct Story {
    std::vector<T_QCHK_BASE> items;
    bool bStored = false;
  };
  std::map<UINT, Story> stories;
  std::vector<UINT> order;  // stories in the order of their first row
  StartGridUpdate();
  for (ROWCOL r = 2; r <= GetRowCount(); ++r) {
    const UINT nStor = (UINT)std::strtoul(GetValueRowCol(r, COL_STORY_KEY), nullptr, 10);
    if (nStor == 0) continue;
    const int nCombType = std::atoi(GetValueRowCol(r, COL_COMB_TYPE));
    const UINT nLoadKey = (UINT)std::strtoul(GetValueRowCol(r, COL_LOAD_KEY), nullptr, 10);
    const bool bUsed = GetValueRowCol(r, COL_USE) != "0";
    const double dFactor = std::atof(GetValueRowCol(r, COL_FACTOR));
    if (bUsed && !(dFactor > 0)) {
      EndGridUpdate();
      AfxMessageBox(CMsgDll::pfuncLoadStr("IDS_TB_User_defined_Zero_Point_2Q_per_Frame_Force_gt_Zero", 0), MB_OK);
      return 0;
    }
    auto [it, bNew] = stories.try_emplace(nStor);
    Story& story = it->second;
    if (bNew) {
      order.push_back(nStor);
      T_QCHK_D rec;
      if (m_pQchk->Get(nStor, rec)) {
        story.items.assign(rec.aItem.vec().begin(), rec.aItem.vec().end());
        story.bStored = true;
      }
    }
    auto same = [&](const T_QCHK_BASE& b) { return b.nCombType == nCombType && b.nLoadKey == nLoadKey; };
    auto found = std::find_if(story.items.begin(), story.items.end(), same);
    if (bUsed) {
      if (found != story.items.end())
        found->dFactor = dFactor;
      else
        story.items.push_back(T_QCHK_BASE{nCombType, nLoadKey, dFactor});
    } else {
      story.items.erase(std::remove_if(story.items.begin(), story.items.end(), same), story.items.end());
    }
  }
  EndGridUpdate();

  CArray<UINT> writeKeys, delKeys;
  CArray<T_QCHK_D> recs;
  for (UINT nStor : order) {
    const Story& story = stories[nStor];
    if (!story.items.empty()) {
      T_QCHK_D rec;
      for (const T_QCHK_BASE& b : story.items) rec.aItem.Add(b);
      writeKeys.Add(nStor);
      recs.Add(rec);
    } else if (story.bStored) {
      delKeys.Add(nStor);
    }
  }
  if (writeKeys.GetSize() == 0 && delKeys.GetSize() == 0) return 1;
  if (!m_pQchk->TR_Add_Replace_Del(writeKeys, recs, delKeys)) {
    AfxMessageBox(CMsgDll::pfuncLoadStr("IDS_TB_Q0_FACTORS_REFUSED", 0), MB_OK);
    return 0;
  }
  return 1;
}
