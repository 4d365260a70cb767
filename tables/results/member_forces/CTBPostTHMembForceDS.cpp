/*
 * Shows peak member forces under time histories beside those of the paired spectrum case, for the
 * beam, column and brace tables that derive from it. A layout gives each table its columns, parts
 * and force components. LoadResultRecord finds the member and load entry, lets the derived class
 * prepare the member, and fills the history and spectrum images. GetRecordTexts and
 * GetRecordNumber read those images through PartValue, relying on m_nCurRec, m_Memb and m_bPaired
 * from the load. Two maps, cleared by MakeRecords, hold the header records and load labels that
 * CustomizeCell needs for coloring.
 */
#include "tables/results/member_forces/CTBPostTHMembForceDS.h"

#include <array>
#include <vector>

#include "CClassPLcom.h"
#include "CClassPSplc.h"
#include "CClassPThlc.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "afxui.h"
#include "framework/CTBPostStoryDS.h"
#include "tables/results/TBThisResults.h"

namespace {

// A force column of a THLC/RS pair: the component's title over both, the
// pair's own field title.
constexpr TBResultColumn Pair_THMembForceDS(const char* pszGroup, const char* pszField, int nUnit) {
  return {pszGroup, 2, nUnit, {2, 2, 3, 120}, nullptr, nullptr, pszField};
}

constexpr TBResultColumn kMemb_THMembForceDS = {"IDS_TB_POSTDISP_Memb", 1, 0, {1, 0, 0, 60}};
constexpr TBResultColumn kStory_THMembForceDS = {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}};
constexpr TBResultColumn kLevel_THMembForceDS = {"IDS_TB_POSTDISP_Level", 2, DBU_LENGTH, {2, 2, 2, 60}};
constexpr TBResultColumn kLength_THMembForceDS = {"IDS_TB_POSTDISP_Length", 2, DBU_LENGTH, {2, 2, 2, 60}};
constexpr TBResultColumn kType_THMembForceDS = {"IDS_TB_POSTDISP_Type", 3, 0, {3, 0, 0, 90}};
constexpr TBResultColumn kPart_THMembForceDS = {"IDS_TB_POSTDISP_Part", 3, 0, {3, 0, 0, 45}};
constexpr TBResultColumn kLoadOrder_THMembForceDS = {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 0}};
constexpr TBResultColumn kPartOrder_THMembForceDS = {"IDS_TB_POSTDISP_Part_Order", 1, 0, {1, 2, 0, 0}};

// A component shown as a THLC/RS pair: its title over both, their field
// titles, its unit.
struct ComponentPair_THMembForceDS {
  const char *pszGroup, *pszHistory, *pszSpectrum;
  int nUnit;
};

// The six member columns, a THLC/RS column pair per component, then the
// two order columns.
template <size_t V>
constexpr std::array<TBResultColumn, 8 + 2 * V> ColumnsOf_THMembForceDS(const ComponentPair_THMembForceDS (&pairs)[V]) {
  // The size is 6 member columns, 2 per component and 2 order columns: 16 for the four beam
  // components, 18 for the five of columns and braces.
  std::array<TBResultColumn, 8 + 2 * V> a = {kMemb_THMembForceDS,   kStory_THMembForceDS, kLevel_THMembForceDS,
                                             kLength_THMembForceDS, kType_THMembForceDS,  kPart_THMembForceDS};
  // Component v takes entries 6 + 2v and 7 + 2v, so v = 1 fills entries 8 and 9, history first.
  // PartValue's callers count on this alternation.
  for (size_t v = 0; v < V; ++v) {
    a[6 + 2 * v] = Pair_THMembForceDS(pairs[v].pszGroup, pairs[v].pszHistory, pairs[v].nUnit);
    a[7 + 2 * v] = Pair_THMembForceDS(pairs[v].pszGroup, pairs[v].pszSpectrum, pairs[v].nUnit);
  }
  a[6 + 2 * V] = kLoadOrder_THMembForceDS;
  a[7 + 2 * V] = kPartOrder_THMembForceDS;
  return a;
}

constexpr ComponentPair_THMembForceDS kBeamPairs_THMembForceDS[] = {
    {"IDS_TB_POSTDISP_N_Axial", "IDS_TB_POSTDISP_N_AXIAL_THLC", "IDS_TB_POSTDISP_N_AXIAL_RS", T_STRG_D::unit[0]},
    {"IDS_TB_POSTDISP_V_Shear", "IDS_TB_POSTDISP_V_SHEAR_THLC", "IDS_TB_POSTDISP_V_SHEAR_RS", T_STRG_D::unit[2]},
    {"IDS_TB_POSTDISP_M_Moment", "IDS_TB_POSTDISP_M_MOMENT_THLC", "IDS_TB_POSTDISP_M_MOMENT_RS", T_STRG_D::unit[4]},
    {"IDS_TB_POSTDISP_T_Torsion", "IDS_TB_POSTDISP_T_TORSION_THLC", "IDS_TB_POSTDISP_T_TORSION_RS", T_STRG_D::unit[3]}};
constexpr ComponentPair_THMembForceDS kColumnPairs_THMembForceDS[] = {
    {"IDS_TB_POSTDISP_N_Axial", "IDS_TB_POSTDISP_N_AXIAL_THLC", "IDS_TB_POSTDISP_N_AXIAL_RS", T_MBCL_D::unit[0]},
    {"IDS_TB_POSTDISP_Vy_Shear", "IDS_TB_POSTDISP_Vy_SHEAR_THLC", "IDS_TB_POSTDISP_Vy_SHEAR_RS", T_MBCL_D::unit[1]},
    {"IDS_TB_POSTDISP_Vz_Shear", "IDS_TB_POSTDISP_Vz_SHEAR_THLC", "IDS_TB_POSTDISP_Vz_SHEAR_RS", T_MBCL_D::unit[2]},
    {"IDS_TB_POSTDISP_My_Moment", "IDS_TB_POSTDISP_My_MOMENT_THLC", "IDS_TB_POSTDISP_My_MOMENT_RS", T_MBCL_D::unit[4]},
    {"IDS_TB_POSTDISP_Mz_Moment", "IDS_TB_POSTDISP_Mz_MOMENT_THLC", "IDS_TB_POSTDISP_Mz_MOMENT_RS", T_MBCL_D::unit[5]}};
constexpr auto kBeamColumns_THMembForceDS = ColumnsOf_THMembForceDS(kBeamPairs_THMembForceDS);
constexpr auto kColumnColumns_THMembForceDS = ColumnsOf_THMembForceDS(kColumnPairs_THMembForceDS);

// Beams: N, V (shear z), M (moment y), T; columns and braces: N, Vy, Vz, My, Mz.
constexpr int kBeamComponents_THMembForceDS[] = {0, 2, 4, 3};
constexpr int kColumnComponents_THMembForceDS[] = {0, 1, 2, 4, 5};

constexpr const char* kBeamParts_THMembForceDS[] = {"i", "1/8", "2/8", "3/8", "4/8", "5/8", "6/8", "7/8", "j"};
constexpr int kBeamDefaults_THMembForceDS[] = {0, 8, 16};
// Beam part codes count sixteenths while the table offers eighths: code 8 gives index 4, "4/8",
// and 16 gives index 8, "j". Odd codes and those outside 0 to 16 give -1, which PartText turns
// into an empty text.
int EighthIndex_THMembForceDS(int nCode) { return nCode >= 0 && nCode <= 16 && nCode % 2 == 0 ? nCode / 2 : -1; }

// By part code: Bottom, Top, M_1, M_2.
constexpr const char* kColumnParts_THMembForceDS[] = {"IDS_TB_POSTVIEW_Bottom", "IDS_TB_POSTVIEW_Top",
                                                      "IDS_TB_POSTVIEW_M_1", "IDS_TB_POSTVIEW_M_2"};
constexpr int kColumnDefaults_THMembForceDS[] = {1, 0};  // Top above Bottom
constexpr const char* kBraceParts_THMembForceDS[] = {"i", "j"};
constexpr int kBraceDefaults_THMembForceDS[] = {0, 1};
// The code is passed through without a range test; PartText does that test on the result.
int SameCode_THMembForceDS(int nCode) { return nCode; }

const TBTHMembForceLayout kBeamLayout_THMembForceDS = {kBeamColumns_THMembForceDS, kBeamComponents_THMembForceDS, kBeamParts_THMembForceDS, 0, EighthIndex_THMembForceDS,
                                         kBeamDefaults_THMembForceDS, 1, 19};
const TBTHMembForceLayout kColumnLayout_THMembForceDS = {kColumnColumns_THMembForceDS, kColumnComponents_THMembForceDS, kColumnParts_THMembForceDS, 4, SameCode_THMembForceDS,
                                           kColumnDefaults_THMembForceDS, 0, 21};
const TBTHMembForceLayout kBraceLayout_THMembForceDS = {kColumnColumns_THMembForceDS, kColumnComponents_THMembForceDS, kBraceParts_THMembForceDS, 0, SameCode_THMembForceDS,
                                          kBraceDefaults_THMembForceDS, 0, 21};

constexpr COLORREF kHeaderRow_THMembForceDS = RGB(200, 100, 100);

// Columns of a pair share the component's title, so their field key is what tells history and
// spectrum apart. Other columns have no field key and fall back to their title.
const char* FieldKey_THMembForceDS(const TBResultColumn& c) { return c.pszFieldKey ? c.pszFieldKey : c.pszTitleKey; }

}  // namespace

const TBTHMembForceLayout& CTBPostTHMembForceDS::BeamLayout() { return kBeamLayout_THMembForceDS; }
const TBTHMembForceLayout& CTBPostTHMembForceDS::ColumnLayout() { return kColumnLayout_THMembForceDS; }
const TBTHMembForceLayout& CTBPostTHMembForceDS::BraceLayout() { return kBraceLayout_THMembForceDS; }

void CTBPostTHMembForceDS::BeamPrefItems(CArray<STBPrefItem>* pItems) {
  // The last column, Part_Order, gets no preference item.
  TBResultColumns::AppendPrefItems(std::span(kBeamColumns_THMembForceDS).first(kBeamColumns_THMembForceDS.size() - 1),
                                   pItems);
}
void CTBPostTHMembForceDS::ColumnPrefItems(CArray<STBPrefItem>* pItems) {
  TBResultColumns::AppendPrefItems(
      std::span(kColumnColumns_THMembForceDS).first(kColumnColumns_THMembForceDS.size() - 1), pItems);
}

CTBPostTHMembForceDS::CTBPostTHMembForceDS(const TBTHMembForceLayout& layout) : m_layout(layout) {
  SetMemberForceFlags();
  // The bucket counts are set while the maps are still empty, as an MFC map requires.
  m_HeaderMap.InitHashTable(10001);
  m_BandMap.InitHashTable(101);
}

int CTBPostTHMembForceDS::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  // A new start drops earlier part choices and returns to the layout's defaults.
  m_aParts.RemoveAll();
  for (int c : m_layout.defaultParts) m_aParts.Add(c);
  // Without a result database both pointers stay null; PairedSpectrum and EntryLabel test for that
  // before using them.
  DB_CDataBase* pDB = m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr;
  m_pThlc = pDB ? pDB->Get<CClassPThlc>() : nullptr;
  m_pSplc = pDB ? pDB->Get<CClassPSplc>() : nullptr;
  return 1;
}

// Builds a header of two rows. The six member columns span both, while each component's title
// spans its pair in the first row with THLC and RS beneath it. For beams the pairs fill columns 7
// to 14, so the loop over them steps by 2.
void CTBPostTHMembForceDS::BuildColumnHeader() {
  const auto& cols = m_layout.columns;
  const int C = (int)cols.size(), H = IdField();
  std::vector<TBHeaderTitle> titles;
  std::vector<TBHeaderGroup> groups;
  for (int c = 1; c <= 6; ++c) {
    titles.push_back({1, c, cols[(size_t)c - 1].pszTitleKey, cols[(size_t)c - 1].nUnit});
    groups.push_back({1, c, 2, c});
  }
  for (int c = 7; c < H; c += 2) {
    titles.push_back({1, c, cols[(size_t)c - 1].pszTitleKey, cols[(size_t)c - 1].nUnit});
    titles.push_back({2, c, "IDS_TB_POSTDISP_THLC", 0});
    titles.push_back({2, c + 1, "IDS_TB_POSTDISP_RS", 0});
    groups.push_back({1, c, 1, c + 1});
  }
  for (int c = H + 1; c <= C; ++c) titles.push_back({1, c, cols[(size_t)c - 1].pszTitleKey, 0});
  TBResultColumns::BuildHeader(m_pCore, 2, C, titles, groups);
}

// The order of these calls fixes the field numbers that GetRecordTexts writes to: first the H
// fields of the header row, then the five member fields, then one run of fields per part row, and
// last the two order fields. Adding or moving a field here shifts the text indices there.
void CTBPostTHMembForceDS::DeclareRecordFields() {
  const auto& cols = m_layout.columns;
  auto add = [&](int nRow, int nCol) {
    const TBResultColumn& c = cols[(size_t)nCol - 1];
    TBThisResults::AddField(m_pCore, {nRow, nCol, FieldKey_THMembForceDS(c), c.nKind, c.nUnit});
  };
  const int H = IdField();
  for (int c = 1; c <= H; ++c) add(1, c);
  for (int c = 1; c <= 5; ++c) add(2, c);
  // Each part row repeats column 6, the part name, and the value columns; the member columns
  // before it are declared once for the block.
  for (int r = 2; r <= BlockRows(); ++r)
    for (int c = 6; c <= H; ++c) add(r, c);
  add(1, H + 1);
  add(1, H + 2);
  m_pCore->GetRecHdr()->EndAdd();
  for (int c = 1; c <= H; ++c)
    m_pCore->GetStyleCtrl()->AddCol(CMsgDll::LoadStr(FieldKey_THMembForceDS(cols[(size_t)c - 1])),
                                    cols[(size_t)c - 1].nKind, CTBCore::GridColOf(c));
}

void CTBPostTHMembForceDS::MakeRecords() {
  CWaitCursor wait;
  FillKeyList(m_aRecordKeys);
  // Both maps describe the old list: the header map is keyed by record number, which may now
  // belong to another member, and the band map by load label.
  m_HeaderMap.RemoveAll();
  m_BandMap.RemoveAll();
}

int CTBPostTHMembForceDS::UserDefinedInit() {
  const int H = IdField();
  TBResultColumns::SetHeaderHeight(m_pCore, 36);
  TBResultColumns::ApplyCellStyles(m_pCore, {1, H + 2, 1, 0, 7, H});
  // Level and length take the values' fixed point too.
  TBResultColumns::ApplyCellStyles(m_pCore, {0, -1, 0, 0, 3, 4});
  TBResultColumns::HideLoadOrderColumn(m_pCore, H + 1);
  TBResultColumns::HideLoadOrderColumn(m_pCore, H + 2);
  TBResultColumns::ApplyTablePreference(m_pCore, GetRegisteredName());
  return 1;
}

int CTBPostTHMembForceDS::GetResultRecordCount() {
  return (int)m_aRecordKeys.GetSize() * (int)m_aLoadKeys.GetSize();
}

// Members run fastest here, so that all members of one load entry stand together. With 3 members
// and 2 entries, record 5 gives member index 4 % 3 = 1 and entry 4 / 3 = 1. The tests for empty
// lists come before the divisions that need them.
BOOL CTBPostTHMembForceDS::RecordAt(int n, UINT& nMemb, int& nMembIndex, int& nCase) const {
  const int M = (int)m_aRecordKeys.GetSize(), L = (int)m_aLoadKeys.GetSize();
  if (n < 1 || M == 0 || L == 0 || n > M * L) return FALSE;
  nMembIndex = (n - 1) % M;
  nMemb = m_aRecordKeys[nMembIndex];
  nCase = ((n - 1) / M) % L;
  return TRUE;
}

// Returns 0 for no pair: for the average entry, which is no single history, and for a history
// whose spectrum case does not exist in the database.
UINT CTBPostTHMembForceDS::PairedSpectrum(UINT nThlcKey) const {
  if (!m_pThlc || !m_pSplc || nThlcKey == TBThisResults::kAverageKey) return 0;
  const UINT nPair = m_pThlc->GetPSplcKeyBySinglePThlcK(nThlcKey);
  return nPair && m_pSplc->Exist(nPair) ? nPair : 0;
}

BOOL CTBPostTHMembForceDS::ReadWall(UINT nMemb) {
  // Cleared first so that a failed read does not leave the previous member's wall behind.
  m_Wall = T_PWALL_D();
  CClassPWall walls;
  return m_pMDBCtrl && walls.ConnectToDB(m_pMDBCtrl->GetDBPost()) && walls.Get(nMemb, m_Wall);
}

// The label is both the text shown and the key of m_BandMap. CustomizeCell looks up the text from
// the record, so the map and the cells must take their labels from this one method.
CString CTBPostTHMembForceDS::EntryLabel(int i) const {
  CString s;
  const UINT nKey = m_aLoadKeys[i];
  T_PTHLC_D rec;
  if (nKey == TBThisResults::kAverageKey) s = CMsgDll::LoadStr("IDS_TB_TH_LCOM_NAME_AVERAGE");
  else if (m_pThlc && m_pThlc->Get(nKey, rec)) s = rec.strName;
  return s + GetHistorySideLabel(m_aValueTypes[i]);
}

// Returns 0 for a number outside the list or a member that PrepareMember refuses. The images, pair
// flag and member record are reset before anything is read, so nothing of the previous record
// survives a refusal. The member is read ahead of PrepareMember because derived classes test its
// type there.
int CTBPostTHMembForceDS::LoadResultRecord(int n) {
  UINT nMemb = 0;
  int m = 0, i = 0;
  if (!RecordAt(n, nMemb, m, i)) return 0;
  // Set before the member is checked, so the text and number calls refer to this record even when
  // the load then returns 0.
  m_nCurRec = n;
  m_nMembIndex = m;
  ClearImages();
  m_bPaired = FALSE;
  m_Memb = T_PMEMB_D();
  m_bMemb = CTBPostMembForceDS::ReadMemberOf(m_pMDBCtrl, nMemb, m_Memb);
  const UINT nKey = m_aLoadKeys[i];
  const int vt = m_aValueTypes[i];
  if (nKey == TBThisResults::kAverageKey) {
    // The mean takes the member's forces as a history's record does, and
    // only where one could: never those of a missing member or wall.
    if (!PrepareMember(nMemb)) return 0;
    ReadAverage(nMemb, vt);
  } else {
    CPostCtrl* pPost = CTBPostMembForceDS::SelectLinearCase(m_pDoc, m_aLoadTypes[i], nKey);
    if (!PrepareMember(nMemb)) return 0;
    if (pPost) ReadHistory(pPost, nMemb, vt);
    if (const UINT nPair = PairedSpectrum(nKey)) {
      // The flag rests on the pairing alone, whether or not the spectrum case can be selected
      // below. PartValue uses it to refuse spectrum values to a history without a pair.
      m_bPaired = TRUE;
      // The spectrum case is selected after the history has been read, which keeps each read
      // directly behind its own selection.
      if (CPostCtrl* pRS = CTBPostMembForceDS::SelectLinearCase(m_pDoc, 4, nPair)) ReadSpectrum(pRS, nMemb, vt);
    }
  }
  ApplyRows(n);
  return 1;
}

CString CTBPostTHMembForceDS::PartText(int nCode) const {
  const int k = m_layout.partIndex(nCode);
  if (k < 0 || k >= PartCount()) return CString();
  const char* p = m_layout.partTexts[(size_t)k];
  // The first nKeyedParts texts are resource keys to be loaded, as for columns; beam and brace
  // texts such as "3/8" are shown as they stand.
  return k < m_layout.nKeyedParts ? CMsgDll::LoadStr(p) : CString(p);
}

// The one gate to the force values, shared by texts and numbers. FALSE means there is no value,
// which the texts show as "-": a part not chosen, a section the member lacks, a spectrum without a
// pair or no forces for the part.
BOOL CTBPostTHMembForceDS::PartValue(int j, int v, bool bSpectrum, double& d) const {
  if (j < 0 || j >= (int)m_aParts.GetSize() || j >= PartCount() || v < 0 || v >= PairCount()) return FALSE;
  const int nCode = m_aParts[j];
  if (PartLacking(nCode) || (bSpectrum && !m_bPaired)) return FALSE;
  const double* p = PartForces(nCode, bSpectrum);
  if (!p) return FALSE;
  // Turns the pair's position into a force index: for beams, pair 2 is the moment and reads
  // component 4.
  d = p[m_layout.components[(size_t)v]];
  return TRUE;
}

void CTBPostTHMembForceDS::GetRecordTexts(CString* pTexts) {
  UINT nMemb = 0;
  int m = 0, i = 0;
  // Before any record is loaded, or without the member's records, there is
  // nothing to write.
  if (!RecordAt(m_nCurRec, nMemb, m, i) || !PrepareTexts(nMemb)) return;
  const int H = IdField();
  T_PMEMB_D memb;
  if (!CTBPostMembForceDS::WriteMemberFieldsOf(m_pMDBCtrl, nMemb, pTexts + H, memb)) return;
  // PartLacking of a derived class may look at m_Memb, so it takes the record just read before the
  // part rows are written.
  m_Memb = memb;
  m_bMemb = TRUE;
  using namespace TBResultColumns;
  SetReal(pTexts[H + 3], memb.dLength);
  pTexts[H + 4] = "-";
  const CString strLoad = EntryLabel(i);
  const UINT nPair = PairedSpectrum(m_aLoadKeys[i]);
  const CString strSpectrum = nPair ? m_pSplc->GetDisplayName(nPair) : CString("-");
  int nBand = 0;
  // The count is taken before the insertion, so the first label gets 0. CustomizeCell asks only
  // whether the label is present and works out the color from the record number.
  if (m == 0 && !m_BandMap.Lookup(strLoad, nBand)) m_BandMap.SetAt(strLoad, m_BandMap.GetCount());
  for (int c = 6; c < H; c += 2) {
    pTexts[c] = strLoad;
    pTexts[c + 1] = strSpectrum;
  }
  for (int j = 0; j < (int)m_aParts.GetSize() && j < PartCount(); ++j) {
    const int f = PartField(j);
    pTexts[f] = PartText(m_aParts[j]);
    for (int v = 0; v < PairCount(); ++v)
      for (int s = 0; s < 2; ++s) {
        double d = 0;
        // The part name stands at f, with the values behind it in pairs: v = 2 with s = 1 lands on
        // f + 6, the third component's spectrum value.
        CString& out = pTexts[f + 1 + 2 * v + s];
        if (PartValue(j, v, s == 1, d)) SetReal(out, d);
        else out = "-";
      }
  }
  const int nOrder = FieldCount() - 2;
  SetInt(pTexts[nOrder], MakeResultKey((int)m_aLoadKeys[i], (int)m_aLoadTypes[i], m_aValueTypes[i]));
  const int k = (int)m_aParts.GetSize();
  // The order value comes from the last chosen part's code plus the layout's offset, or is the
  // layout's fixed number when no part is chosen.
  SetInt(pTexts[nOrder + 1], k ? m_aParts[k - 1] + m_layout.nPartOrderPlus : m_layout.nPartOrderEmpty);
}

BOOL CTBPostTHMembForceDS::GetRecordNumber(int nField, double& d) {
  UINT nMemb = 0;
  int m = 0, i = 0;
  if (!RecordAt(m_nCurRec, nMemb, m, i)) return FALSE;
  // A part row: its part, then the pairs.
  return CTBPostMembForceDS::RecordNumberOf(
      nField - 1, nMemb, MakeResultKey((int)m_aLoadKeys[i], (int)m_aLoadTypes[i], m_aValueTypes[i]),
      {IdField(), FieldCount(), PartField(0), PartFields(), 1},
      [&](int j, int c, double& v) { return PartValue(j, c / 2, c % 2 == 1, v); }, d);
}

void CTBPostTHMembForceDS::ApplyRows(int n) {
  UINT nMemb = 0;
  int m = 0, i = 0;
  ROWCOL nRow = 0, nCol = 0;
  if (!m_pCore || !RecordAt(n, nMemb, m, i) || !m_pCore->GetRecCtrl()->GetRecFldRowCol(n, 1, nRow, nCol)) return;
  const int P = (int)m_aParts.GetSize();
  // Row 0 of the block is the load header, kept for the first member of an entry and hidden for
  // the rest. Part rows beyond the chosen count are hidden as well: with 3 beam parts chosen, rows
  // 1 to 3 stay and the remaining rows go.
  CTBPostMembForceDS::SetRowStates(m_pCore, nRow, BlockRows(), [&](int r) -> BOOL { return r == 0 ? m != 0 : r > P; });
  // Marks the record as one whose header row is visible, for CustomizeCell to highlight.
  if (m == 0) m_HeaderMap.SetAt(n, m_HeaderMap.GetCount());
}

void CTBPostTHMembForceDS::BeforeRedrawTable() {
  // Every block takes its rows, and every entry its band, before anything
  // is shown, printed or exported, whatever order the rows are asked in.
  const int N = GetResultRecordCount();
  for (int n = 1; n <= N; ++n) ApplyRows(n);
  int nBand = 0;
  for (int i = 0; i < m_aLoadKeys.GetSize(); ++i) {
    const CString s = EntryLabel(i);
    if (!m_BandMap.Lookup(s, nBand)) m_BandMap.SetAt(s, m_BandMap.GetCount());
  }
}

void CTBPostTHMembForceDS::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  if (!m_pCore) return;
  ROWCOL r = 0, c = 0;
  const BOOL bCur = m_pCore->GetCurrentCell(r, c);
  // The current cell keeps the style it came with.
  if (bCur && r == nRow && c == nCol) return;
  const int M = (int)m_aRecordKeys.GetSize();
  const int nRec = m_pCore->GetRecCtrl()->GetRecNo(nRow);
  // The test on M also protects the division by M further down.
  const std::vector<CString>* pTexts = nRec > 0 && M > 0 ? m_pCore->GetRecordTexts(nRec) : nullptr;
  int nBand = 0;
  // The entry's label stands in the record's first THLC field.
  if (!pTexts || pTexts->size() < 7 || !m_BandMap.Lookup((*pTexts)[6], nBand)) return;
  if (bCur && r == nRow) style.SetInterior(TBStoryFrame::kCurrentRow);
  else style.SetInterior(((nRec - 1) / M) % 2 == 0 ? TBStoryFrame::kBandEven : TBStoryFrame::kBandOdd);
  int nRecRow = 0, nOrder = 0;
  m_pCore->PositionOfRow(nRow, &nRecRow);
  // Applied last so that the header color and bold font win over the band and the current row
  // color. Rows of a record count from 1 here, but from 0 in ApplyRows.
  if (nRecRow == 1 && m_HeaderMap.Lookup(nRec, nOrder)) {
    CGXFont font;
    font.SetWeight(700);
    style.SetInterior(kHeaderRow_THMembForceDS).SetFont(font);
  }
}
