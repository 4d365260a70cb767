#include "framework/CTBPostStoryDS.h"

#include "CGXFont.h"
#include "CClassPMdul.h"
#include "CClassPStor.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "DB_CDataBase.h"

#include <map>
#include <typeindex>

namespace TBStoryFrame {

namespace {
std::map<std::type_index, CTBPostDS1*>& Masters() {
  static std::map<std::type_index, CTBPostDS1*> masters;
  return masters;
}
}  // namespace

void SetMaster(const std::type_info& cls, CTBPostDS1* pTable) { Masters()[std::type_index(cls)] = pTable; }

void ClearMaster(const std::type_info& cls, const CTBPostDS1* pTable) {
  auto it = Masters().find(std::type_index(cls));
  if (it != Masters().end() && it->second == pTable) Masters().erase(it);
}

CTBPostDS1* MasterOf(const std::type_info& cls) {
  auto it = Masters().find(std::type_index(cls));
  return it == Masters().end() ? nullptr : it->second;
}

void ApplyStyles(CTBCore* pCore, int nHeaderHeight, int nFields, std::span<const TBStoryStyleSpan> spans,
                 int nFirstHeaderRow) {
  const int H = pCore->GetHeaderRowCount();
  if (H >= nFirstHeaderRow) pCore->SetRowHeight((ROWCOL)nFirstHeaderRow, (ROWCOL)H, nHeaderHeight, nullptr, GX_NOREDRAW);
  auto cols = [](int first, int last) {
    return CGXRange().SetCols(CTBCore::GridColOf(first), CTBCore::GridColOf(last));
  };
  CGXStyle all;
  all.SetControl(GX_IDS_CTRL_STATIC).SetReadOnly(TRUE).SetVerticalAlignment(DT_VCENTER);
  pCore->SetStyleRange(cols(1, nFields), all, gxOverride, 0, GX_NOREDRAW);
  for (const TBStoryStyleSpan& s : spans) {
    CGXStyle st;
    switch (s.kind) {
      case TBStoryStyleSpan::TEXT:
        st.SetHorizontalAlignment(DT_LEFT).SetValueType(GX_VT_STRING);
        break;
      case TBStoryStyleSpan::REMARK:
        st.SetHorizontalAlignment(DT_CENTER).SetValueType(GX_VT_STRING);
        break;
      case TBStoryStyleSpan::NUMBER:
      case TBStoryStyleSpan::HIDDEN:
        st.SetHorizontalAlignment(DT_RIGHT).SetValueType(GX_VT_NUMERIC).SetFormat(GX_FMT_FIXED).SetPlaces(s.nPlaces);
        break;
      case TBStoryStyleSpan::EXPONENT:
        st.SetHorizontalAlignment(DT_RIGHT).SetValueType(GX_VT_NUMERIC).SetFormat(GX_FMT_SCIENTIFIC).SetPlaces(s.nPlaces);
        break;
      case TBStoryStyleSpan::ORDER:
        st.SetHorizontalAlignment(DT_RIGHT).SetValueType(GX_VT_NUMERIC).SetFormat(GX_FMT_FIXED).SetPlaces(0);
        break;
    }
    pCore->SetStyleRange(cols(s.nFirst, s.nLast), st, gxOverride, 0, GX_NOREDRAW);
    if (s.kind == TBStoryStyleSpan::ORDER || s.kind == TBStoryStyleSpan::HIDDEN)
      pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(s.nFirst), CTBCore::GridColOf(s.nLast), 1);
  }
}

void RemarkStyle(CGXStyle& style, bool bFail) {
  CGXFont font;
  font.SetWeight(bFail ? 700 : 400);
  style.SetFont(font).SetTextColor(bFail ? kRemarkFail : kRemarkPass);
}

bool PostNames(CMDBCtrl* pMDB, UINT nMdulK, UINT nStorK, CString& strMdulName, CString* pStorName) {
  CDataBase* db = pMDB ? pMDB->GetDBPost() : nullptr;
  const CClassPMdul* pMdul = db ? db->Get<CClassPMdul>() : nullptr;
  const CClassPStor* pStor = db ? db->Get<CClassPStor>() : nullptr;
  T_PMDUL_D mdul;
  T_PSTOR_D stor;
  if (!pMdul || !pMdul->Get(nMdulK, mdul)) return false;
  if (pStorName && (!pStor || !pStor->Get(nStorK, stor))) return false;
  strMdulName = mdul.strName;
  if (pStorName) *pStorName = stor.strName;
  return true;
}

void DrawDescriptionRow(CTBCore* pCore, ULONG nIndex, LPCSTR pszKey, int nHeight, bool bVCenter, bool bScreenOnly) {
  DrawDescriptionText(pCore, nIndex, CMsgDll::LoadStr(pszKey), nHeight, bVCenter);
  if (pCore && bScreenOnly) pCore->SetScreenOnlyPreRow((int)nIndex);
}

void DrawDescriptionText(CTBCore* pCore, ULONG nIndex, const CString& text, int nHeight, bool bVCenter) {
  if (!pCore) return;
  ULONG nTop = 0, nLeft = 0, nBottom = 0, nRight = 0;
  pCore->GetPreRecRange(nTop, nLeft, nBottom, nRight);
  const ULONG nRow = nTop + nIndex;
  if (nTop == 0 || nRow > nBottom) return;
  const BOOL bOldReadOnly = pCore->GetParam()->SetLockReadOnly(FALSE);
  pCore->SetCoveredCellsRowCol(nRow, nLeft, nRow, nRight, GX_NOREDRAW);
  pCore->SetRowHeight(nRow, nRow, nHeight, nullptr, GX_NOREDRAW);
  CGXStyle style;
  style.SetHorizontalAlignment(DT_LEFT).SetValueType(GX_VT_STRING).SetValue(text);
  if (bVCenter) style.SetVerticalAlignment(DT_VCENTER);
  pCore->SetStyleRange(CGXRange(nRow, nLeft), style, gxOverride, 0, GX_NOREDRAW);
  pCore->GetParam()->SetLockReadOnly(bOldReadOnly);
}

}  // namespace TBStoryFrame
