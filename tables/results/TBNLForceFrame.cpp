#include "tables/results/TBNLForceFrame.h"

#include <vector>

#include "CMsgDll.h"
#include "CTBCore.h"
#include "framework/CTBPostStoryDS.h"
#include "tables/results/TBResultColumns.h"

namespace TBNLForceFrame {

void BuildPairHeader(CTBCore* pCore, const PairHeader& h) {
  const int L = (int)h.leadingKeys.size(), P = (int)h.groupKeys.size(), T = (int)h.trailingKeys.size();
  std::vector<TBHeaderTitle> titles;
  std::vector<TBHeaderGroup> groups;
  for (int c = 1; c <= L; ++c) {
    groups.push_back({1, c, 2, c});
    titles.push_back({1, c, h.leadingKeys[(size_t)c - 1], h.leadingUnits[(size_t)c - 1]});
  }
  for (int k = 0; k < P; ++k) {
    const int c = L + 1 + 2 * k;
    groups.push_back({1, c, 1, c + 1});
    titles.push_back({1, c, h.groupKeys[(size_t)k], 0});
    titles.push_back({2, c, h.pszValueKey, h.groupUnits[(size_t)k]});
    titles.push_back({2, c + 1, h.pszSecondKey, 0});
  }
  for (int t = 0; t < T; ++t) titles.push_back({1, L + 2 * P + 1 + t, h.trailingKeys[(size_t)t], 0});
  TBResultColumns::BuildHeader(pCore, 2, L + 2 * P + T, titles, groups);
}

CString LoadLabel(const CString& strCase, int nValueType) {
  return strCase + CTBPostDS::GetHistorySideLabel(nValueType);
}

void ColourLoadBlock(CTBCore* pCore, ULONG nRow, ULONG nCol, CGXStyle& style, const LabelSet& labels, int M,
                     int nLabelField) {
  if (!pCore || M <= 0) return;
  ROWCOL r = 0, c = 0;
  if (pCore->GetCurrentCell(r, c) && r == nRow && c == nCol) return;
  const int nRec = pCore->GetRecCtrl()->GetRecNo(nRow);
  if (nRec < 1) return;
  const std::vector<CString>* pTexts = pCore->GetRecordTexts(nRec);
  if (!pTexts || (int)pTexts->size() <= nLabelField || !labels.Has((*pTexts)[(size_t)nLabelField])) return;
  style.SetInterior(((nRec - 1) / M) % 2 == 0 ? TBStoryFrame::kBandEven : TBStoryFrame::kBandOdd);
}

}  // namespace TBNLForceFrame
