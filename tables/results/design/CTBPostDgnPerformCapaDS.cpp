/*
 * Builds, fills and colours the performance capacity tables, whose shape follows from the number
 * of items in the description. The fields are two for the member, then three blocks of four fields
 * per item, then the story sequence; preferences, header, record fields, styles and texts all rely
 * on this order and must change together. LoadResultRecord selects a member and has the derived
 * class read its result, after which GetRecordTexts writes the row through Valid and ItemOf.
 * CustomizeCell later colours ratios from the finished texts, not from the record.
 */
#include "tables/results/design/CTBPostDgnPerformCapaDS.h"

#include <algorithm>
#include <set>

#include "CClassPMemb.h"
#include "CClassPfct.h"
#include "CGXStyle.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CTBCore.h"
#include "CTBRecHdr.h"
#include "TDesignPerform.h"
#include "framework/CTBPostStoryDS.h"
#include "tables/results/TBResultColumns.h"
#include "tables/results/design/CTBPostDgnMaxDS.h"

namespace {

// Indexed by block number, so the order must match the blocks that Valid and ItemOf are asked for.
constexpr const char* kLevelKeys_DgnPerformCapaDS[3] = {"IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_FREQUENT",
                                                        "IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_MID",
                                                        "IDS_TB_POSTDGN_PERFORM_RESULT_SEISTYPE_SCARCE"};
// Indexed by item number, as are the symbols and units below; a table of three items uses the
// first three entries.
constexpr const char* kItemKeys_DgnPerformCapaDS[5] = {
    "IDS_TB_POSTDGN_PERFORM_RESULT_ITEM_AXIAL", "IDS_TB_POSTDGN_PERFORM_RESULT_ITEM_MOMENT",
    "IDS_TB_POSTDGN_PERFORM_RESULT_ITEM_SHEAR", "IDS_TB_POSTDGN_PERFORM_RESULT_ITEM_COMBINE",
    "IDS_TB_POSTDGN_PERFORM_RESULT_ITEM_STABILITY"};
// The symbols under each item, as they stand (no message keys).
constexpr const char* kSymbols_DgnPerformCapaDS[5][3] = {
    {"N", "Nr", "Ratio"}, {"M", "Mr", "Ratio"}, {"V", "Vr", "Ratio"}, {"f", "fr", "Ratio"}, {"fs", "fr", "Ratio"}};
// The units of those symbols' values (the ratios none).
constexpr int kSymbolUnits_DgnPerformCapaDS[5][3] = {{DBU_FORCE, DBU_FORCE, 0},
                                                     {DBU_MOMENT, DBU_MOMENT, 0},
                                                     {DBU_FORCE, DBU_FORCE, 0},
                                                     {DBU_STRESS, DBU_STRESS, 0},
                                                     {DBU_STRESS, DBU_STRESS, 0}};
constexpr const char* kLevelTitle_DgnPerformCapaDS = "IDS_TB_POSTDISP_Level_Perform";
// The member's level where one level stands for the member (its worst
// item's), in the first item's level column.
constexpr const char* kMemberLevelTitle_DgnPerformCapaDS = "IDS_TB_POSTDGN_PERFORM_RESULT_MEMBER_LEVEL";

// First field of block b, after the member and story fields. With 3 items the blocks start at 3,
// 15 and 27; with 5 items at 3, 23 and 43.
int GroupStart_DgnPerformCapaDS(int nItems, int b) { return 3 + b * 4 * nItems; }

}  // namespace

// The description is kept by reference, so it must outlive the table.
CTBPostDgnPerformCapaDS::CTBPostDgnPerformCapaDS(const TBPerformCapaDesc& desc)
    : CTBPostDgnPerformDS(desc.nIndex), m_desc(desc) {}

// Must add exactly one entry per field, in the order DeclareRecordFields uses: 2 + 12 * nItems +
// 1, which is 39 for 3 items and 63 for 5.
void CTBPostDgnPerformCapaDS::AppendPrefItems(int nItems, CArray<STBPrefItem>* pItems) {
  if (!pItems) return;
  pItems->Add(STBPrefItem{1, 0, 0, 60});
  pItems->Add(STBPrefItem{3, 0, 0, 60});
  for (int b = 0; b < 3; ++b)
    for (int i = 0; i < nItems; ++i) {
      pItems->Add(STBPrefItem{3, 0, 0, 60});
      for (int v = 0; v < 3; ++v) pItems->Add(STBPrefItem{2, 2, 3, 60});
    }
  pItems->Add(STBPrefItem{1, 2, 0, 50});
}

// Looks at the member type alone. GetRecordKeys offers members by this test, and IsTargetMember
// adds the material before one is shown.
bool CTBPostDgnPerformCapaDS::IsOfferedType(int nMembType) const {
  for (int t : m_desc.types)
    if (t == nMembType) return true;
  return false;
}

// Key 0, an unavailable member class and an unknown key all give false.
bool CTBPostDgnPerformCapaDS::IsTargetMember(UINT nMemb) const {
  const T_PMEMB_D* pm = nMemb && m_pPMemb ? m_pPMemb->Find(nMemb) : nullptr;
  return pm && pm->strMatlType == m_desc.pszMatl && IsOfferedType(pm->nType);
}

bool CTBPostDgnPerformCapaDS::IsRatioField(int nField) const {
  if (m_desc.nItems == 5) {
    // The fifteen ratio fields, found once.
    static const std::set<int> kRatios = [] {
      std::set<int> s;
      // The bounds are those of five items: the first ratio is field 6 and the last is 62, just
      // before the sequence in field 63.
      for (int f = 6; f <= 62; f += 4) s.insert(f);
      return s;
    }();
    return kRatios.count(nField) != 0;
  }
  // A ratio is the fourth field of its item, hence the remainder 2: with 3 items 6, 10 and so on
  // up to 38. The story, field 2, has the same remainder and is shut out by the lower bound.
  return nField > 2 && nField % 4 == 2 && nField < FieldCount();
}

// Only the first settings record counts. If there is none or it cannot be read, the initialised
// defaults decide. BuildColumnHeader asks here itself instead of reading m_bSingleLevel, which
// UserDefinedInit sets; both must get the same answer, or the header would not fit the hidden
// columns.
bool CTBPostDgnPerformCapaDS::SingleLevelSetting() const {
  T_PFCT_D settings;
  CDataBase* pModel = m_pMDBCtrl ? m_pMDBCtrl->GetModelDB() : nullptr;
  const CClassPfct* pPfct = pModel ? pModel->Get<CClassPfct>() : nullptr;
  CArray<UINT> keys;
  if (pPfct) pPfct->GetKeyList(keys);
  if (!pPfct || keys.GetSize() == 0 || !pPfct->Get(keys[0], settings)) settings.Initialize();
  return settings.nForm == 1;
}

// Row 1 holds the earthquake level, row 2 the item and row 3 the symbols. The member, story and
// sequence titles run through all three rows.
void CTBPostDgnPerformCapaDS::BuildColumnHeader() {
  CTBColHdr* pHdr = m_pCore->GetColHdr();
  const int N = FieldCount(), G = 4 * m_desc.nItems;
  const bool bSingle = SingleLevelSetting();
  pHdr->SetRowColCount(3, N);
  pHdr->SetTitle(1, 1, CMsgDll::LoadStr("IDS_TB_POSTDISP_Memb"), 0);
  pHdr->SetGroup(1, 1, 3, 1);
  pHdr->SetTitle(1, 2, CMsgDll::LoadStr("IDS_TB_POSTDISP_Story"), 0);
  pHdr->SetGroup(1, 2, 3, 2);
  for (int b = 0; b < 3; ++b) {
    const int g = GroupStart_DgnPerformCapaDS(m_desc.nItems, b);
    pHdr->SetTitle(1, g, CMsgDll::LoadStr(kLevelKeys_DgnPerformCapaDS[b]), 0);
    pHdr->SetGroup(1, g, 1, g + G - 1);
    for (int i = 0; i < m_desc.nItems; ++i) {
      const int f = g + 4 * i;
      for (int v = 0; v < 3; ++v)
        pHdr->SetTitle(3, f + 1 + v, kSymbols_DgnPerformCapaDS[i][v], kSymbolUnits_DgnPerformCapaDS[i][v]);
      // The first item's level cell takes rows 2 and 3, and the item's title moves one field right
      // over its three values. In the first block the level then stands over field 3 and the axial
      // title over 4 to 6, instead of 3 to 6.
      if (bSingle && i == 0) {
        // The member's level heads a column of its own, not the item's.
        pHdr->SetTitle(2, f, CMsgDll::LoadStr(kMemberLevelTitle_DgnPerformCapaDS), 0);
        pHdr->SetGroup(2, f, 3, f);
        pHdr->SetTitle(2, f + 1, CMsgDll::LoadStr(kItemKeys_DgnPerformCapaDS[i]), 0);
        pHdr->SetGroup(2, f + 1, 2, f + 3);
        continue;
      }
      pHdr->SetTitle(2, f, CMsgDll::LoadStr(kItemKeys_DgnPerformCapaDS[i]), 0);
      pHdr->SetGroup(2, f, 2, f + 3);
      pHdr->SetTitle(3, f, CMsgDll::LoadStr(kLevelTitle_DgnPerformCapaDS), 0);
    }
  }
  pHdr->SetTitle(1, N, CMsgDll::LoadStr("IDS_TB_POSTDISP_Seq_Num"), 0);
  pHdr->SetGroup(1, N, 3, N);
}

// The titles are gathered in field order first, because both loops at the end look up field f at
// index f - 1.
void CTBPostDgnPerformCapaDS::DeclareRecordFields() {
  CTBRecHdr* pRec = m_pCore->GetRecHdr();
  const int N = FieldCount();
  std::vector<std::pair<CString, int>> fields;  // title, kind
  fields.emplace_back(CMsgDll::LoadStr("IDS_TB_POSTDISP_Memb"), 1);
  fields.emplace_back(CMsgDll::LoadStr("IDS_TB_POSTDISP_Story"), 3);
  for (int b = 0; b < 3; ++b)
    for (int i = 0; i < m_desc.nItems; ++i) {
      fields.emplace_back(CMsgDll::LoadStr(kLevelTitle_DgnPerformCapaDS), 3);
      for (int v = 0; v < 3; ++v) fields.emplace_back(CString(kSymbols_DgnPerformCapaDS[i][v]), 2);
    }
  fields.emplace_back(CMsgDll::LoadStr("IDS_TB_POSTDISP_Seq_Num"), 1);
  for (int f = 1; f <= N; ++f) pRec->AddFld(1, f, fields[(size_t)f - 1].first, fields[(size_t)f - 1].second, 0);
  pRec->EndAdd();
  // Stops before N, so the story sequence gets no column in the style control.
  for (int f = 1; f < N; ++f)
    m_pCore->GetStyleCtrl()->AddCol(fields[(size_t)f - 1].first, fields[(size_t)f - 1].second, CTBCore::GridColOf(f));
}

int CTBPostDgnPerformCapaDS::UserDefinedInit() {
  const int N = FieldCount();
  std::vector<TBStoryStyleSpan> spans = {{1, 1, TBStoryStyleSpan::NUMBER, 0}, {2, 2, TBStoryStyleSpan::TEXT}};
  // Each step covers one item: a text field for the level, then three numbers with three decimals.
  for (int f = 3; f < N; f += 4) {
    spans.push_back({f, f, TBStoryStyleSpan::TEXT});
    spans.push_back({f + 1, f + 3, TBStoryStyleSpan::NUMBER, 3});
  }
  spans.push_back({N, N, TBStoryStyleSpan::ORDER});
  // The header rows keep the grid's heights.
  TBStoryFrame::ApplyStyles(m_pCore, 18, N, spans, 4);
  m_bSingleLevel = SingleLevelSetting();
  if (m_bSingleLevel)
    for (int b = 0; b < 3; ++b) {
      const int g = GroupStart_DgnPerformCapaDS(m_desc.nItems, b);
      // These are the level fields of moment and shear, 7 and 11 in the first block. Hiding them
      // leaves the field numbers as they are, so texts and ratio tests need no second layout. The
      // stress items of a five-item table keep their own level fields.
      for (int f : {g + 4, g + 8})
        m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(f), CTBCore::GridColOf(f), 1);
    }
  TBResultColumns::ApplyTablePreference(m_pCore, m_desc.pfnName());
  // The numeric story sequence is added as a sort key before the member number, since the story
  // field itself holds only a name.
  m_pCore->GetSort()->AddSortInfo(N, 1);
  m_pCore->GetSort()->AddSortInfo(1, 1);
  return 1;
}

// Must run before GetRecordTexts, which works on the record number and result left here. The
// record is reset first, so a failed read cannot leave the preceding member's values in it.
int CTBPostDgnPerformCapaDS::LoadResultRecord(int n) {
  if (n < 1 || n > GetResultRecordCount()) return 0;
  m_nCurRec = n;
  InitResult();
  const UINT nMemb = m_aShown[n - 1];
  m_bNoResult = 1;
  if (!IsTargetMember(nMemb)) return 0;
  // A member without a result is still a row: its key, story and dashes
  // (the grid asks the texts of loaded records only).
  if (m_pPerform && ReadResult(nMemb)) m_bNoResult = 0;
  return 1;
}

void CTBPostDgnPerformCapaDS::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  UINT nMemb = 0;
  const T_PMEMB_D* pm = CurrentMember(nMemb);
  if (!pm) return;
  const int N = FieldCount();
  PutMemberTexts(pTexts, nMemb, *pm, N);
  for (int b = 0; b < 3; ++b) {
    const int g = GroupStart_DgnPerformCapaDS(m_desc.nItems, b);
    const bool bBlank = m_bNoResult || !Valid(b);
    for (int i = 0; i < m_desc.nItems; ++i) {
      // Points at the item's level text; the - 1 turns a field number into an index. With 3 items,
      // block 1 and item 2 give 15 + 8 - 1 = 22, which is field 23.
      CString* t = pTexts + (g + 4 * i - 1);
      if (bBlank) {
        for (int k = 0; k < 4; ++k) t[k] = "-";
        continue;
      }
      const T_RPF_ITEM& it = ItemOf(b, i);
      t[0] = GetPerformLevelText(i == 0 && m_bSingleLevel ? GoverningLevel(b) : it.nLevel);
      // Only the stress items are blanked on a zero ratio; an axial, moment or shear ratio of 0 is
      // written as a number.
      if (i >= 3 && it.dRatio == 0.0) {
        for (int k = 1; k < 4; ++k) t[k] = "-";
        continue;
      }
      // The stresses show f (fs) before fr: the second value first.
      SetReal(t[1], i >= 3 ? it.dValue2 : it.dValue1);
      SetReal(t[2], i >= 3 ? it.dValue1 : it.dValue2);
      SetReal(t[3], it.dRatio);
    }
  }
}

// Relies on a higher number meaning a worse level: axial 1, moment 3 and shear 2 give 3. The
// stress items are left out even where the table has them.
int CTBPostDgnPerformCapaDS::GoverningLevel(int b) const {
  // Levels are bands of growing damage: the member reaches the worst of
  // its force items'.
  int nLevel = ItemOf(b, 0).nLevel;
  for (int i = 1; i < 3; ++i) nLevel = std::max(nLevel, ItemOf(b, i).nLevel);
  return nLevel;
}

void CTBPostDgnPerformCapaDS::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  if (!m_pCore) return;
  const int nField = m_pCore->GetRecCtrl()->GetFldID(nRow, nCol);
  if (IsRatioField(nField)) PaintAboveOne(nRow, nCol, nField, style);
}
