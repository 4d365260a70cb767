/*
 * Turns hinge results into grid rows: six cells name the hinge and its load case, six pairs give a
 * component's value with its step or time, and hidden fields from 19 on carry sort numbers.
 * Titles, record fields, styles and cell texts share one numbering, with component k at fields 7 +
 * 2k and 8 + 2k, so a change of layout touches them together. A pushover's rows come from the base
 * class. A history is loaded into m_peaks, one block a chosen entry; LoadHistoryRecord then points
 * at a hinge there, and the number and text getters read through that pointer.
 */
#include "tables/results/nonlinear/CTBPostHingeDS.h"

#include "CMsgDll.h"
#include "CTBCore.h"
#include "afxui.h"
#include "framework/TBCellText.h"
#include "tables/results/TBResultColumns.h"

namespace {

// The six leading columns' preferences; the load column's width is the
// analysis'.
void AppendPrefs_HingeDS(CArray<STBPrefItem>* pItems, const TBHingeAnalysis& a) {
  if (!pItems) return;
  for (const STBPrefItem& p : {STBPrefItem(3, 0, 0, 50), STBPrefItem(1, 2, 0, 45), STBPrefItem(3, 0, 0, 60),
                               STBPrefItem(3, 0, 0, 70), STBPrefItem(3, 0, 0, 80), STBPrefItem(3, 0, 0, a.nLoadCaseWidth)})
    pItems->Add(p);
  for (int k = 0; k < 6; ++k) {
    pItems->Add(STBPrefItem(2, 2, 6, k < 3 ? 60 : 80));
    pItems->Add(a.secondPref);
  }
  // The order fields get zero width. With them the list holds 6 + 12 + 2 = 20 items for a history,
  // and the step order makes it 21 for a pushover.
  pItems->Add(STBPrefItem(1, 2, 0, 0));
  pItems->Add(STBPrefItem(2, 2, 0, 0));
  if (a.IsPushover()) pItems->Add(STBPrefItem(1, 2, 0, 0));
}

// The null entry is the property column, whose key depends on the analysis. Code that walks this
// array has to test for field 5 before it uses the entry.
const char* const kLeadKeys_HingeDS[6] = {
    "IDS_TB_POSTDISP_Story", "IDS_TB_POSTDISP_Memb", "IDS_TB_PO_TYPE", "IDS_TB_IEHG_LOCATION", nullptr,
    "IDS_TB_IEHG_LOAD"};
const int kLeadKinds_HingeDS[6] = {3, 1, 3, 3, 3, 3};
// Entry f - 19 belongs to field f, here and in the two arrays below. A history stops after the
// level order; a field count above 21 would read past the arrays.
const char* const kOrderKeys_HingeDS[3] = {"IDS_TB_POSTDISP_Load_Order", "IDS_TB_POSTDISP_Level_Order",
                                           "IDS_TB_POSTDISP_Step_Order"};
const int kOrderKinds_HingeDS[3] = {1, 2, 1};
const int kOrderUnits_HingeDS[3] = {0, 1, 0};

CString Text_HingeDS(const char* pszKey) { return CString(CMsgDll::pfuncLoadStr(pszKey, 0)); }


}  // namespace

CTBPostHingeDS::CTBPostHingeDS(const TBHingeAnalysis& analysis, const TBHingeFamily& family,
                               const TBHingeMemberKind& kind, int nKind, TBHingeDeparture departure)
    : CTBPostHingeTableT(analysis, kind, nKind), m_family(family), m_departure(departure) {}

void CTBPostHingeDS::HingeResultPrefItems(CArray<STBPrefItem>* pItems) { AppendPrefs_HingeDS(pItems, kHingePushover); }
void CTBPostHingeDS::HingeValuePrefCallback(CArray<STBPrefItem>* pItems) { AppendPrefs_HingeDS(pItems, kHingeHistory); }

// Feeds both the column header and the record fields, so the two name a component alike. An
// override that returns 0 makes both of them leave the table without columns.
int CTBPostHingeDS::GetComponentTitles(CStringArray& captions, CStringArray& suffixes, CArray<UINT>& units) {
  captions.SetSize(6);
  suffixes.SetSize(6);
  units.SetSize(6);
  const CString suffix = Text_HingeDS(m_family.pszSuffixKey);
  for (int k = 0; k < 6; ++k) {
    captions[k] = m_family.pszNames[k];
    suffixes[k] = suffix;
    units[k] = m_family.nUnits[k];
  }
  return 1;
}

int CTBPostHingeDS::GetComponentNames(CString names[6], int chosen[6]) {
  for (int k = 0; k < 6; ++k) {
    names[k] = m_family.pszNames[k];
    // Components 0, 4 and 5 start out chosen.
    chosen[k] = (k == 0 || k == 4 || k == 5) ? 1 : 0;
  }
  return 1;
}

void CTBPostHingeDS::BuildColumnHeader() {
  CStringArray captions, suffixes;
  CArray<UINT> units;
  if (!GetComponentTitles(captions, suffixes, units) || !m_pCore) return;
  const int N = FieldCount();
  CTBColHdr* pHdr = m_pCore->GetColHdr();
  pHdr->SetRowColCount(2, N);
  for (int f = 1; f <= 6; ++f) {
    // A leading title spans both header rows, while a component's title covers its two columns in
    // row 1 and leaves row 2 for the captions of the pair.
    pHdr->SetGroup(1, f, 2, f);
    pHdr->SetTitle(1, f, Text_HingeDS(f == 5 ? m_analysis.pszPropKey : kLeadKeys_HingeDS[f - 1]), 0);
  }
  const CString second = Text_HingeDS(m_analysis.pszSecondKey);
  for (int k = 0; k < 6; ++k) {
    // The first field of the pair: k = 2 gives 11, so its value is in field 11 and its step or
    // time in field 12.
    const int v = 7 + 2 * k;
    pHdr->SetGroup(1, v, 1, v + 1);
    pHdr->SetTitle(1, v, captions[k], 0);
    pHdr->SetTitle(2, v, suffixes[k], (int)units[k]);
    pHdr->SetTitle(2, v + 1, second, 0);
  }
  for (int f = 19; f <= N; ++f)
    pHdr->SetTitle(1, f, Text_HingeDS(kOrderKeys_HingeDS[f - 19]), kOrderUnits_HingeDS[f - 19]);
}

void CTBPostHingeDS::DeclareRecordFields() {
  CStringArray captions, suffixes;
  CArray<UINT> units;
  if (!GetComponentTitles(captions, suffixes, units) || !m_pCore) return;
  const int N = FieldCount();
  CTBRecHdr* pRec = m_pCore->GetRecHdr();
  const CString second = Text_HingeDS(m_analysis.pszSecondKey);
  CString lead[6];
  for (int f = 1; f <= 6; ++f) {
    // The titles are kept because the format dialog below takes them again, apart from the
    // location's.
    lead[f - 1] = Text_HingeDS(f == 5 ? m_analysis.pszPropKey : kLeadKeys_HingeDS[f - 1]);
    pRec->AddFld(1, f, lead[f - 1], kLeadKinds_HingeDS[f - 1], 0);
  }
  for (int k = 0; k < 6; ++k) {
    pRec->AddFld(1, 7 + 2 * k, captions[k] + "_" + suffixes[k], 2, (int)units[k]);
    pRec->AddFld(1, 8 + 2 * k, captions[k] + "_" + second, 1, 0);
  }
  for (int f = 19; f <= N; ++f)
    pRec->AddFld(1, f, Text_HingeDS(kOrderKeys_HingeDS[f - 19]), kOrderKinds_HingeDS[f - 19],
                 kOrderUnits_HingeDS[f - 19]);
  pRec->EndAdd();
  // The format dialog offers the eighteen shown fields; the location under
  // its longer title, the hinge type as an integer column.
  CTBStyleCtrl* pStyle = m_pCore->GetStyleCtrl();
  const int leadStyleKinds[6] = {3, 1, 1, 3, 3, 3};
  for (int f = 1; f <= 6; ++f)
    pStyle->AddCol(f == 4 ? Text_HingeDS("IDS_TB_IEHG_LOCATION2") : lead[f - 1], leadStyleKinds[f - 1],
                   CTBCore::GridColOf(f));
  for (int k = 0; k < 6; ++k) {
    pStyle->AddCol(captions[k] + "_" + suffixes[k], 2, CTBCore::GridColOf(7 + 2 * k));
    pStyle->AddCol(captions[k] + "_" + second, 2, CTBCore::GridColOf(8 + 2 * k));
  }
}

int CTBPostHingeDS::UserDefinedInit() {
  const int N = FieldCount();
  m_pCore->SetRowHeight(1, 1, 19, nullptr, GX_NOREDRAW);
  const int H = m_pCore->GetHeaderRowCount();
  if (H >= 2) m_pCore->SetRowHeight(2, (ROWCOL)H, 36, nullptr, GX_NOREDRAW);
  // The common styles go first: they make the pair columns whole numbers, and the decimals set
  // below override that. In the reverse order the decimals would be lost.
  ApplyCommonStyles(N);
  CGXStyle value;
  value.SetFormat(GX_FMT_FIXED).SetPlaces(6);
  CGXStyle second;
  second.SetFormat(GX_FMT_FIXED).SetPlaces(m_analysis.nSecondDecimals);
  for (int k = 0; k < 6; ++k) {
    StyleFields(7 + 2 * k, 7 + 2 * k, value);
    StyleFields(8 + 2 * k, 8 + 2 * k, second);
  }
  m_pCore->GetVisibleCtrl()->HideColsByIntend(CTBCore::GridColOf(19), CTBCore::GridColOf(N), 1);
  TBResultColumns::ApplyTablePreference(m_pCore, GetRegisteredName());
  // A departure's sort keys replace the analysis' keys as a whole. The loop reads five entries, so
  // either array must hold at least that many.
  const TBHingeSortKey* sort = m_departure.pSort ? m_departure.pSort : m_analysis.sort;
  for (int i = 0; i < 5; ++i) m_pCore->GetSort()->AddSortInfo(sort[i].nField, sort[i].nAscending);
  return 1;
}

void CTBPostHingeDS::MakeRecords() {
  FillKeyList(m_aRecordKeys);
  // The rows are built from what FillKeyList has just loaded, so the two calls cannot change
  // places.
  BuildRows();
  ResetComponents();
}

int CTBPostHingeDS::Initialize(CTBCore* pCore) {
  // The blocks and the two pointers into them are dropped together, so no pointer outlives the
  // block it refers to.
  m_peaks.clear();
  m_pCurCase = nullptr;
  m_pCurPeak = nullptr;
  return CTBPostHingeTableT::Initialize(pCore);
}

void CTBPostHingeDS::FillKeyList(CArray<UINT>& keys) {
  // The records point into the blocks about to be replaced.
  m_peaks.clear();
  // With the pointers null, the history getters give nothing until LoadHistoryRecord succeeds
  // again.
  m_pCurCase = nullptr;
  m_pCurPeak = nullptr;
  CTBPostHingeTableT::FillKeyList(keys);
}

void CTBPostHingeDS::LoadCase(CNonlinearResult& reader, int i) {
  if (m_analysis.bSteps) return CTBPostHingeTableT::LoadCase(reader, i);
  // Growing the vector may move the blocks. That does no harm here, since FillKeyList has cleared
  // the record pointers before the load, and the reference below is taken after the resize.
  if (m_peaks.size() <= (size_t)i) m_peaks.resize((size_t)i + 1);
  N_PEAK_CASE& block = m_peaks[(size_t)i];
  if (ReadCasePeaks(reader, block)) return;
  // The fallback when ReadCasePeaks declines: the full records are read, then added to the block
  // one by one. The block is cleared first, so nothing from the declined attempt mixes with them.
  CArray<N_FORC_D> list;
  ReadCase(reader, list);
  block.Clear();
  block.hinges.reserve(list.vec().size());
  for (const N_FORC_D& h : list) block.Add(h);
}

int CTBPostHingeDS::LoadHistoryRecord(int n) {
  // Cleared before the checks, so a record that fails to load leaves no hinge current instead of
  // the previous one.
  m_pCurCase = nullptr;
  m_pCurPeak = nullptr;
  int c = 0, h = 0;
  if (!m_bLoaded || !LocateRecord(n, c, h) || (size_t)c >= m_peaks.size()) return 0;
  m_nCurEntry = c;
  // An entry that holds fewer hinges than the count has no record for the
  // ones it lacks, nor has a hinge without peaks.
  const N_PEAK_CASE& block = m_peaks[(size_t)c];
  if ((size_t)h >= block.hinges.size() || !block.hinges[(size_t)h].bPeak) return 0;
  m_pCurCase = &block;
  m_pCurPeak = &block.hinges[(size_t)h];
  return 1;
}

BOOL CTBPostHingeDS::GetHistoryNumber(int nField, double& d) {
  const N_PEAK_HINGE* h = m_pCurPeak;
  // FALSE when no hinge is current. Otherwise the fields that identify the hinge go to
  // HistoryNumber, which picks the number for nField.
  return h && HistoryNumber(h->nMembNo, h->nHingeType, h->nLocation, h->dLevel, nField, d);
}

void CTBPostHingeDS::GetHistoryTexts(CString* t, const std::vector<char>* pSkip) {
  const N_PEAK_HINGE* h = m_pCurPeak;
  if (!h) return;
  const N_PEAK_CASE& c = *m_pCurCase;
  // The hinge refers to its story, property and load texts by number within its block, which is
  // why the block pointer is kept beside the hinge pointer. Fewer than six cells written, as for a
  // hinge of unknown type, ends the row there: its value and order cells are not touched.
  if (WriteHingeTexts(t, h->nHingeType, h->nLocation, c.Text(h->nStory), h->nMembNo, c.Text(h->nProp),
                      c.Text(h->nLoad), pSkip) < 6)
    return;
  WriteHistoryTexts(t, pSkip);
}

void CTBPostHingeDS::WriteHistoryTexts(CString* t, const std::vector<char>* pSkip) {
  auto wanted = [&](int nField) { return Wanted(pSkip, nField); };
  if (!m_pCurPeak) return;
  const N_PEAK_HINGE& h = *m_pCurPeak;
  for (int k = 0; k < 6; ++k) {
    // A pair is passed over only when neither of its fields is wanted; if one is, both cells are
    // written.
    if (!wanted(7 + 2 * k) && !wanted(8 + 2 * k)) continue;
    if (const N_PEAK_VALUE* p = m_pCurCase->PeakOf(h, k)) {
      // The array counts from 0 and the fields from 1, so field 7 + 2k is cell 6 + 2k: for k = 5
      // the value goes to t[16] and its time to t[17].
      TBCellText::Fixed(t[6 + 2 * k].str(), p->dValue, 6);
      TBCellText::Fixed(t[7 + 2 * k].str(), p->dTime, 3);
    } else {
      t[6 + 2 * k] = "-";
      t[7 + 2 * k] = "-";
    }
  }
  if (wanted(19)) WriteLoadOrder(t[18], CurrentEntry(), BareLoadKey());
  if (wanted(20)) WriteLevel(t[19], h.dLevel);
}

void CTBPostHingeDS::WritePushoverTexts(CString* t, const std::vector<char>* pSkip) {
  auto wanted = [&](int nField) { return Wanted(pSkip, nField); };
  // A row must be current here, since the row and its step are read without a test.
  const T_PSOV_FORC& r = *CurrentRow();
  const N_FORC_STP& s = *r.pStep;
  for (int k = 0; k < 6; ++k) {
    if (!wanted(7 + 2 * k) && !wanted(8 + 2 * k)) continue;
    if (s.bHasValue[k]) {
      TBCellText::Fixed(t[6 + 2 * k].str(), s.dValue[k], 6);
      // The shown cell takes the step's name, while the step number itself goes to hidden field
      // 21.
      t[7 + 2 * k] = StepName(r);
    } else {
      t[6 + 2 * k] = "-";
      t[7 + 2 * k] = "-";
    }
  }
  if (wanted(19)) TBResultColumns::SetInt(t[18], r.nLoadKey);
  if (wanted(20)) WriteLevel(t[19], HingeOf(r).dLevel);
  if (wanted(21)) TBResultColumns::SetInt(t[20], s.nStep);
}
