#include "tables/results/regularity/CTBPostSIB.h"

#include <cstdlib>

#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

constexpr int kFields_SIB = 8, kRatioField_SIB = 8;
constexpr TBStoryStyleSpan kStyles_SIB[] = {
    {1, 3, TBStoryStyleSpan::TEXT},
    {4, 8, TBStoryStyleSpan::NUMBER, 3},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostSIB, s_reg_SIB, CTBPostSIB::PrefInfo);
static CTBPostIndexRegistration s_index_SIB({60}, [](int) -> CTBPostDS* { return new CTBPostSIB; });

CTBPostSIB::CTBPostSIB() : CTBPostShearStiffDS(60, DBU_FORCE) {}

void CTBPostSIB::PrefInfo(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(ShearColumns().first(kFields_SIB), pItems);
}

void CTBPostSIB::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, ShearColumns().first(kFields_SIB)); }

void CTBPostSIB::DeclareRecordFields() {
  TBResultColumns::DeclareFields(m_pCore, ShearColumns().first(kFields_SIB), kFields_SIB);
}

int CTBPostSIB::UserDefinedInit() {
  SetUpColumns(kFields_SIB, kStyles_SIB, s_reg_SIB.GetTableName());
  return 1;
}

void CTBPostSIB::GetRecordTexts(CString* pTexts) {
  if (!BeginRow(pTexts, kFields_SIB)) return;
  const T_SSIT_D& r = m_CurRec;
  TBResultColumns::SetReal(pTexts[3], r.dValue1);
  TBResultColumns::SetReal(pTexts[4], r.dValue2);
  pTexts[5] = G(r.dHeight1);
  pTexts[6] = G(r.dHeight2);
  pTexts[7] = G(Ratio(r.dValue1, r.dValue2, r.dHeight1, r.dHeight2));
}

bool CTBPostSIB::IsRedRatio(const CString& text) { return std::atof(text.GetString()) - 2.0 < 1e-10; }

void CTBPostSIB::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  if (!m_pCore || m_pCore->GetRecCtrl()->GetFldID(nRow, nCol) != kRatioField_SIB) return;
  CWaitCursor wait;
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  const std::vector<CString>* pTexts = nRec ? m_pCore->GetRecordTexts(nRec) : nullptr;
  if (pTexts && kRatioField_SIB <= (int)pTexts->size() && (*pTexts)[kRatioField_SIB - 1] != "-" &&
      IsRedRatio((*pTexts)[kRatioField_SIB - 1]))
    style.SetTextColor(TBStoryFrame::kRemarkFail);
}
