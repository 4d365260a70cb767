/*
 * Lays out, loads and writes the records of the nonlinear time-history member-force tables, one
 * record being one member under one load entry. ActiveMakeCustom settles the member list, and
 * RecordAt turns a record number into a member and an entry. LoadResultRecord fills the images
 * through the derived table's reader or the average, and GetRecordTexts writes them out, so a
 * record has to be loaded before its texts are asked for. The layout constant decides rows, part
 * codes and number format. A cursor counts members within an entry from call to call, and the
 * labels it enters steer the colouring in CustomizeCell.
 */
#include "tables/results/member_forces/CTBPostTHNLMembForceDS.h"

#include <array>

#include "CClassPThnc.h"
#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "CMsgDll.h"
#include "CPostCtrl.h"
#include "CTBCore.h"
#include "afxui.h"
#include "tables/results/TBResultColumns.h"
#include "tables/results/member_forces/CTBPostMembForceDS.h"

namespace {

constexpr const char* kLeadingKeys_THNLMembForceDS[] = {"IDS_TB_POSTDISP_Memb",  "IDS_TB_POSTDISP_Story",
                                                        "IDS_TB_POSTDISP_Level", "IDS_TB_POSTDISP_Length",
                                                        "IDS_TB_POSTDISP_Load",  "IDS_TB_POSTDISP_Part"};
constexpr int kLeadingUnits_THNLMembForceDS[] = {0, 0, DBU_LENGTH, DBU_LENGTH, 0, 0};
// Kind 1 goes with whole numbers, 2 with reals and 3 with texts; the entries run parallel to the
// keys and units above.
constexpr int kLeadingKinds_THNLMembForceDS[] = {1, 3, 2, 2, 3, 3};
constexpr const char* kGroupKeys_THNLMembForceDS[] = {"IDS_TB_POSTDISP_N_Axial",   "IDS_TB_POSTDISP_Vy_Shear",
                                                      "IDS_TB_POSTDISP_Vz_Shear",  "IDS_TB_POSTDISP_Mx_Moment",
                                                      "IDS_TB_POSTDISP_My_Moment", "IDS_TB_POSTDISP_Mz_Moment"};
// Column and brace tables take these units too, so the six components must come in this order in
// every image type.
constexpr int kGroupUnits_THNLMembForceDS[] = {T_STRG_D::unit[0], T_STRG_D::unit[1], T_STRG_D::unit[2],
                                               T_STRG_D::unit[3], T_STRG_D::unit[4], T_STRG_D::unit[5]};
constexpr const char* kOrderKeys_THNLMembForceDS[] = {"IDS_TB_POSTDISP_Load_Order", "IDS_TB_POSTDISP_Part_Order"};
constexpr const char* kTimeKey_THNLMembForceDS = "IDS_TB_THIS_TIME";

// Preferences: the six leading columns, a value and a second column per
// component, Load_Order.
constexpr STBPrefItem kLeadingPrefs_THNLMembForceDS[] = {{1, 0, 0, 60}, {3, 0, 0, 60}, {2, 2, 2, 60},
                                                         {2, 2, 2, 60}, {3, 0, 0, 90}, {3, 0, 0, 45}};
constexpr STBPrefItem kOrderPref_THNLMembForceDS = {1, 2, 0, 0};
const TBNLSecondColumn kTimeColumn_THNLMembForceDS = {
    kTimeKey_THNLMembForceDS, DBU_TIME, {2, 2, 3, 100}, {2, 2, 3, 70}};

constexpr const char* kEighths_THNLMembForceDS[] = {"i", "1/8", "2/8", "3/8", "4/8", "5/8", "6/8", "7/8", "j"};
// Codes are sixteenths of the length and only even ones have a text: code 6 gives index 3, "3/8",
// and code 16 gives "j". An odd or outlying code gives an empty text.
CString EighthText_THNLMembForceDS(int nCode) {
  return nCode >= 0 && nCode <= 16 && nCode % 2 == 0 ? CString(kEighths_THNLMembForceDS[nCode / 2]) : CString();
}
constexpr const char* kColumnParts_THNLMembForceDS[] = {"IDS_TB_POSTVIEW_Bottom", "IDS_TB_POSTVIEW_Top",
                                                        "IDS_TB_POSTVIEW_M_1", "IDS_TB_POSTVIEW_M_2"};
CString ColumnText_THNLMembForceDS(int nCode) {
  return nCode >= 0 && nCode < 4 ? CMsgDll::LoadStr(kColumnParts_THNLMembForceDS[nCode]) : CString();
}
CString EndText_THNLMembForceDS(int nCode) { return nCode == 0 ? CString("i") : nCode == 1 ? CString("j") : CString(); }

constexpr int kBeamDefaults_THNLMembForceDS[] = {0, 8, 16};
constexpr int kColumnDefaults_THNLMembForceDS[] = {1, 0};  // Top above Bottom
constexpr int kBraceDefaults_THNLMembForceDS[] = {0, 1};

// The 1 is added to the last part code in Part_Order, so the default parts 0, 8, 16 give 17. Times
// of this layout are written with SetReal, those of the three below with SetFixed.
const TBTHNLLayout kBeam_THNLMembForceDS = {9,    kBeamDefaults_THNLMembForceDS, EighthText_THNLMembForceDS, 1, false,
                                            false};
const TBTHNLLayout kWallBeam_THNLMembForceDS = {
    9, kBeamDefaults_THNLMembForceDS, EighthText_THNLMembForceDS, 1, true, false};
const TBTHNLLayout kColumn_THNLMembForceDS = {
    4, kColumnDefaults_THNLMembForceDS, ColumnText_THNLMembForceDS, 0, true, false};
const TBTHNLLayout kBrace_THNLMembForceDS = {2, kBraceDefaults_THNLMembForceDS, EndText_THNLMembForceDS, 0, true, true};

}  // namespace

const TBTHNLLayout& CTBPostTHNLMembForceDS::BeamLayout() { return kBeam_THNLMembForceDS; }
const TBTHNLLayout& CTBPostTHNLMembForceDS::WallBeamLayout() { return kWallBeam_THNLMembForceDS; }
const TBTHNLLayout& CTBPostTHNLMembForceDS::ColumnLayout() { return kColumn_THNLMembForceDS; }
const TBTHNLLayout& CTBPostTHNLMembForceDS::BraceLayout() { return kBrace_THNLMembForceDS; }

const TBNLSecondColumn& CTBPostTHNLMembForceDS::TimeColumn() { return kTimeColumn_THNLMembForceDS; }

void CTBPostTHNLMembForceDS::PrefItems(CArray<STBPrefItem>* pItems) {
  AppendPrefItems(pItems, kTimeColumn_THNLMembForceDS);
}

// Items follow the grid columns from left to right: 6 leading ones, 6 pairs and Load_Order make
// 19. A table with another second column passes its own pair of preferences here.
void CTBPostTHNLMembForceDS::AppendPrefItems(CArray<STBPrefItem>* pItems, const TBNLSecondColumn& second) {
  for (const STBPrefItem& p : kLeadingPrefs_THNLMembForceDS) pItems->Add(p);
  for (int k = 0; k < 6; ++k) {
    pItems->Add(second.valuePref);
    pItems->Add(second.secondPref);
  }
  pItems->Add(kOrderPref_THNLMembForceDS);
}

CTBPostTHNLMembForceDS::CTBPostTHNLMembForceDS(const TBTHNLLayout& layout, const TBNLSecondColumn& second)
    : m_layout(layout), m_second(second) {
  SetMemberForceFlags();
}

// Only M_1 and M_2 can be missing; Bottom and Top answer FALSE for every member.
BOOL CTBPostTHNLMembForceDS::ColumnLacks(int nCode, const T_PMEMB_D& memb) {
  return (nCode == T_MBCL_D::M_1 && !memb.bM1) || (nCode == T_MBCL_D::M_2 && !memb.bM2);
}

int CTBPostTHNLMembForceDS::Initialize(CTBCore* pCore) {
  CTBPostDS::Initialize(pCore);
  m_nCurRec = 0;
  // Emptying the list first keeps a second call from appending the default parts again.
  m_aParts.RemoveAll();
  for (int c : m_layout.defaultParts) m_aParts.Add(c);
  DB_CDataBase* pDB = m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr;
  // Stays null without a database; EntryLabel then builds its label with an empty history name.
  m_pThnc = pDB ? pDB->Get<CClassPThnc>() : nullptr;
  return 1;
}

void CTBPostTHNLMembForceDS::BuildColumnHeader() {
  TBNLForceFrame::BuildPairHeader(
      m_pCore, {kLeadingKeys_THNLMembForceDS, kLeadingUnits_THNLMembForceDS, kGroupKeys_THNLMembForceDS,
                kGroupUnits_THNLMembForceDS, "IDS_TB_IEHG_FORCE", m_second.pszKey, kOrderKeys_THNLMembForceDS});
}

// The order of the AddFld calls fixes the indices GetRecordTexts writes to: 5 fields of the first
// row, 13 for each part row, then the two order fields. A beam has 5 + 9 * 13 + 2 = 124. A field
// added here shifts the offsets there.
void CTBPostTHNLMembForceDS::DeclareRecordFields() {
  CTBRecHdr* pHdr = m_pCore->GetRecHdr();
  auto add = [&](int nRow, int nCol, const char* pszKey, int nKind, int nUnit) {
    pHdr->AddFld(nRow, nCol, CMsgDll::LoadStr(pszKey), nKind, nUnit);
  };
  for (int c = 1; c <= 5; ++c)
    add(1, c, kLeadingKeys_THNLMembForceDS[c - 1], kLeadingKinds_THNLMembForceDS[c - 1],
        kLeadingUnits_THNLMembForceDS[c - 1]);
  for (int r = 1; r <= m_layout.nRows; ++r) {
    add(r, 6, kLeadingKeys_THNLMembForceDS[5], 3, 0);
    for (int k = 0; k < 6; ++k) {
      add(r, 7 + 2 * k, kGroupKeys_THNLMembForceDS[k], 2, kGroupUnits_THNLMembForceDS[k]);
      add(r, 8 + 2 * k, m_second.pszKey, 2, m_second.nUnit);
    }
  }
  add(1, 19, kOrderKeys_THNLMembForceDS[0], 1, 0);
  add(1, 20, kOrderKeys_THNLMembForceDS[1], 1, 0);
  pHdr->EndAdd();
  for (int c = 1; c <= 18; ++c) {
    // From column 7 on, odd columns hold forces and even ones the second value: column 9 gives (9
    // - 7) / 2 = 1, the second component, and column 10 its partner.
    const char* pszKey = c <= 6       ? kLeadingKeys_THNLMembForceDS[c - 1]
                         : c % 2 == 1 ? kGroupKeys_THNLMembForceDS[(c - 7) / 2]
                                      : m_second.pszKey;
    m_pCore->GetStyleCtrl()->AddCol(CMsgDll::LoadStr(pszKey), c <= 6 ? kLeadingKinds_THNLMembForceDS[c - 1] : 2,
                                    CTBCore::GridColOf(c));
  }
}

void CTBPostTHNLMembForceDS::MakeRecords() {
  CWaitCursor wait;
  FillKeyList(m_aRecordKeys);
  // The labels start again, and so does the cursor that enters them: the
  // next display begins at the first record of a block.
  m_Labels.Clear();
  m_nCursor = 0;
}

int CTBPostTHNLMembForceDS::UserDefinedInit() {
  TBThisResults::SetHeaderHeights(m_pCore, 19, 36);
  // The story left-aligned, the load label and the part centred, fixed
  // point from the level on.
  TBResultColumns::ApplyCellStyles(m_pCore, {1, 20, 1, 2, 7, 18});
  TBResultColumns::ApplyCellStyles(m_pCore, {0, -1, 0, 0, 3, 4});
  CGXStyle centred;
  // Alignment is the only attribute set in this style, so the override leaves the other settings
  // of the load and part columns alone.
  centred.SetHorizontalAlignment(DT_CENTER);
  m_pCore->SetStyleRange(CGXRange().SetCols(CTBCore::GridColOf(5), CTBCore::GridColOf(6)), centred, gxOverride, 0,
                         GX_NOREDRAW);
  TBResultColumns::HideLoadOrderColumn(m_pCore, 19);
  TBResultColumns::HideLoadOrderColumn(m_pCore, 20);
  TBResultColumns::ApplyTablePreference(m_pCore, GetRegisteredName());
  return 1;
}

// Gives 0 when no member or no load entry is chosen.
int CTBPostTHNLMembForceDS::GetResultRecordCount() { return (int)m_aKeys2.GetSize() * (int)m_aLoadKeys.GetSize(); }

// Members run fastest, entries slowest. With 3 members and 2 entries, record 5 is member index 4 %
// 3 = 1 under entry 4 / 3 = 1. The check for empty lists also guards the division by M.
BOOL CTBPostTHNLMembForceDS::RecordAt(int n, UINT& nMemb, int& nEntry) const {
  const int M = (int)m_aKeys2.GetSize(), L = (int)m_aLoadKeys.GetSize();
  if (n < 1 || M == 0 || L == 0 || n > M * L) return FALSE;
  nMemb = m_aKeys2[(n - 1) % M];
  nEntry = (n - 1) / M;
  return TRUE;
}

void CTBPostTHNLMembForceDS::ActiveMakeCustom(TB_ACTIVE_PARAM* p) {
  m_nCursor = 0;
  m_aKeys2.RemoveAll();
  if (p) ApplyActiveKeys(p);
  // Copy replaces the whole array, so the member list ends equal to m_aRecordKeys whatever the
  // call above did to it. The cursor restarts because its range depends on this list.
  m_aKeys2.Copy(m_aRecordKeys);
}

BOOL CTBPostTHNLMembForceDS::ReadMember(UINT nMemb) {
  // Emptied first so that a failed read does not leave the previous member's data behind.
  m_Memb = T_PMEMB_D();
  return CTBPostMembForceDS::ReadMemberOf(m_pMDBCtrl, nMemb, m_Memb);
}

BOOL CTBPostTHNLMembForceDS::ReadWall(UINT nMemb) {
  m_Wall = T_PWALL_D();
  CClassPWall walls;
  return m_pMDBCtrl && walls.ConnectToDB(m_pMDBCtrl->GetDBPost()) && walls.Get(nMemb, m_Wall);
}

BOOL CTBPostTHNLMembForceDS::ReadBeamMember(UINT nMemb) {
  // Cleared here because only type 204 goes on to ReadWall; otherwise the wall of an earlier
  // member would linger.
  m_Wall = T_PWALL_D();
  if (!ReadMember(nMemb)) return FALSE;
  return m_Memb.nType != 204 || ReadWall(nMemb);
}

BOOL CTBPostTHNLMembForceDS::ReadWallMember(UINT nMemb, int nType) {
  // Both reads run even if the first fails, so m_Memb and m_Wall are renewed for this member
  // before the type is compared.
  const BOOL bMemb = ReadMember(nMemb);
  return ReadWall(nMemb) && bMemb && m_Memb.nType == nType;
}

// An index out of range gives an empty label. A history that cannot be found still gets the text
// of its value type, only without a name.
CString CTBPostTHNLMembForceDS::EntryLabel(int i) const {
  if (i < 0 || i >= m_aLoadKeys.GetSize()) return CString();
  const UINT nKey = m_aLoadKeys[i];
  CString strCase;
  T_PTHNC_D rec;
  if (nKey == TBThisResults::kAverageKey) strCase = CMsgDll::LoadStr("IDS_TB_TH_LCOM_NAME_AVERAGE");
  else if (m_pThnc && m_pThnc->Get(nKey, rec)) strCase = rec.strName;
  return TBNLForceFrame::LoadLabel(strCase, m_aValueTypes[i]);
}

int CTBPostTHNLMembForceDS::LoadResultRecord(int n) {
  UINT nMemb = 0;
  int i = 0;
  if (!RecordAt(n, nMemb, i)) return 0;
  m_nCurRec = n;
  // Clears the forces of the record before, which would otherwise show under this one if a return
  // below cuts the load short.
  ClearImages();
  const UINT nKey = m_aLoadKeys[i], nType = m_aLoadTypes[i];
  // The average belongs to no single history, so no load combination is selected for it.
  if (nKey == TBThisResults::kAverageKey) {
    ReadAverage(nMemb, nType, m_aValueTypes[i]);
  } else {
    CPostCtrl* pPost = m_pDoc ? m_pDoc->GetPostCtrl() : nullptr;
    if (!pPost) return 0;
    T_PLCOM_D comb;
    MakePostLoadComb(m_pDoc, nType, nKey, comb);
    // The mode and the combination are set before ReadCase, which reads from this same pPost. A
    // failed read returns before ApplyRows, so the row states stay as they were.
    pPost->m_nNonlinearResult = 1;
    pPost->SelectLoadComb(comb, 0, 0);
    if (!ReadCase(pPost, nMemb, m_aValueTypes[i])) return 0;
  }
  ApplyRows(n);
  return 1;
}

void CTBPostTHNLMembForceDS::ApplyRows(int n) {
  ROWCOL nRow = 0, nCol = 0;
  if (!m_pCore || !m_pCore->GetRecCtrl()->GetRecFldRowCol(n, 1, nRow, nCol)) return;
  // Rows fill from the top in the order of the chosen parts, and the test is true for those left
  // over: with the three default beam parts, from r = 3 up to the ninth row.
  const int k = (int)m_aParts.GetSize();
  CTBPostMembForceDS::SetRowStates(m_pCore, nRow, m_layout.nRows, [&](int r) -> BOOL { return r >= k; });
}

void CTBPostTHNLMembForceDS::GetRecordTexts(CString* pTexts) {
  UINT nMemb = 0;
  int i = 0;
  // Before any record is loaded, or without the member's records, there is
  // nothing to write.
  if (!CurrentRecord(nMemb, i) || !PrepareTexts(nMemb)) return;
  T_PMEMB_D memb;
  if (!CTBPostMembForceDS::WriteMemberFieldsOf(m_pMDBCtrl, nMemb, pTexts, memb)) return;
  using namespace TBResultColumns;
  SetReal(pTexts[3], memb.dLength);
  BeginTexts(i);
  const CString strLoad = LoadText(i);
  // The cursor is 0 at the first member of an entry, so each block enters its label once, not once
  // per member.
  if (m_nCursor == 0) m_Labels.Add(strLoad);
  pTexts[4] = strLoad;
  const int R = m_layout.nRows;
  for (int j = 0; j < (int)m_aParts.GetSize() && j < R; ++j) {
    // Row j starts after the 5 leading fields and j blocks of 13 (the part and six pairs): j = 2
    // gives 31, its first force 32 and the time of that force 33.
    const int nCode = m_aParts[j], f = 5 + 13 * j;
    pTexts[f] = m_layout.partText(nCode);
    const bool bLacking = PartLacking(nCode, memb);
    const double* v = bLacking ? nullptr : PartValues(nCode, false);
    const double* t = bLacking ? nullptr : PartValues(nCode, true);
    for (int k = 0; k < 6; ++k) {
      CString& value = pTexts[f + 1 + 2 * k];
      CString& second = pTexts[f + 2 + 2 * k];
      // A lacking part has null pointers and so takes the same path as an image without values.
      // For axial-only layouts, k = 0 alone gets numbers.
      if (!v || !t || (m_layout.bAxialOnly && k > 0)) {
        value = "-";
        second = "-";
        continue;
      }
      SetReal(value, v[k]);
      WriteSecond(second, t[k]);
    }
  }
  // The order fields follow all R declared rows, not just the chosen ones: for a column, 5 + 13 *
  // 4 = 57, then 58.
  SetInt(pTexts[5 + 13 * R], LoadOrder(i));
  // Without a chosen part there is no last one to name.
  const int k = (int)m_aParts.GetSize();
  SetInt(pTexts[6 + 13 * R], k ? m_aParts[k - 1] + m_layout.nPartOrderPlus : 0);
  if (!AdvancesCursor()) return;
  // Wrapping at M or beyond keeps the cursor in range after the member
  // list shrank.
  const int M = (int)m_aKeys2.GetSize();
  // With 3 members the cursor runs 0, 1, 2, 0. The early returns above leave it where it was.
  m_nCursor = m_nCursor + 1 >= M ? 0 : m_nCursor + 1;
}

void CTBPostTHNLMembForceDS::WriteSecond(CString& out, double d) const {
  if (m_layout.bFixedTime) TBThisResults::SetFixed(out, d);
  else TBResultColumns::SetReal(out, d);
}

int64_t CTBPostTHNLMembForceDS::LoadOrder(int i) const {
  // Key, load type and value type lie in three parallel arrays, so i must be valid in all of them;
  // there is no check here.
  return MakeResultKey((int)m_aLoadKeys[i], (int)m_aLoadTypes[i], m_aValueTypes[i]);
}

void CTBPostTHNLMembForceDS::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CWaitCursor wait;
  // Relies on the labels GetRecordTexts has entered since MakeRecords last cleared them.
  TBNLForceFrame::ColourLoadBlock(m_pCore, nRow, nCol, style, m_Labels, BlockRecords(), 4);
}
