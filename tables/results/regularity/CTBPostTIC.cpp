/*
 * Shows, for one of the sets held in each record, average and maximum story drift and
 * displacement, their ratios and a remark, with a two-line description drawn along with the table.
 * ReadEntry fetches the records of a load case, GetRecordTexts turns the current one into 13
 * texts, and CustomizeCell colours them. AfterSetRecCount and AfterRedrawTable deal with the extra
 * row and the description. m_nSet selects the set for both the values and the title line, so the
 * two agree.
 */
#include "tables/results/regularity/CTBPostTIC.h"

#include <iterator>

#include "CMsgDll.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"

namespace {

// The ratios carry no unit in their titles.
constexpr TBResultColumn kColumns_TIC[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Story_Height", 2, DBU_LENGTH, {2, 2, 2, 70}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 90}},
    // Drifts of a few millimetres: five decimals of a metre read them to
    // the precision of the ratio beside them.
    {"IDS_TB_POSTDISP_Story_Drift", 2, DBU_LENGTH, {2, 2, 5, 70}},
    {"IDS_TB_POSTDISP_StoryDisplacement", 2, DBU_LENGTH, {2, 2, 3, 100}},
    {"IDS_TB_POSTDISP_Story_Drift", 2, DBU_LENGTH, {2, 2, 5, 70}},
    {"IDS_TB_POSTDISP_StoryDisplacement", 2, DBU_LENGTH, {2, 2, 3, 100}},
    {.pszTitleKey = "IDS_TB_POSTDISP_Story_Drift", .nKind = 2, .nUnit = DBU_LENGTH, .pref = {2, 2, 3, 70},
     .nTitleUnit = 0},
    {.pszTitleKey = "IDS_TB_POSTDISP_StoryDisplacement", .nKind = 2, .nUnit = DBU_LENGTH, .pref = {2, 2, 3, 100},
     .nTitleUnit = 0},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 80}},
    {"IDS_TB_POSTDISP_Load_Order", 1, 0, {1, 2, 0, 50}},
    {"IDS_TB_POSTDISP_Seq_Num", 1, 0, {1, 2, 0, 50}},
};
// Styled fields end at the remark; load order and sequence, fields 12 and 13, lie beyond that
// count and serve as sort keys.
constexpr int kFields_TIC = 13, kStyled_TIC = 11, kLoadField_TIC = 4, kRemarkField_TIC = 11;
static_assert(std::size(kColumns_TIC) == kFields_TIC);

// Row 1 names the pairs at columns 5, 7 and 9, and row 2 names the drift and displacement within
// each pair. Length units appear on the second-row titles of the first two pairs and not on the
// ratios.
constexpr TBHeaderTitle kTitles_TIC[] = {
    {1, 1, "IDS_TB_POSTDISP_Module", 0},
    {1, 2, "IDS_TB_POSTDISP_Story", 0},
    {1, 3, "IDS_TB_POSTDISP_Story_Height", DBU_LENGTH},
    {1, 4, "IDS_TB_POSTDISP_Load_Case", 0},
    {1, 5, "IDS_TB_POSTDISP_Average_Value", 0},
    {2, 5, "IDS_TB_POSTDISP_Story_Drift", DBU_LENGTH},
    {2, 6, "IDS_TB_POSTDISP_StoryDisplacement", DBU_LENGTH},
    {1, 7, "IDS_TB_POSTDISP_Maximum_Value", 0},
    {2, 7, "IDS_TB_POSTDISP_Story_Drift", DBU_LENGTH},
    {2, 8, "IDS_TB_POSTDISP_StoryDisplacement", DBU_LENGTH},
    {1, 9, "IDS_TB_POSTDISP_Ratio_Max_Average", 0},
    {2, 9, "IDS_TB_POSTDISP_Story_Drift", 0},
    {2, 10, "IDS_TB_POSTDISP_StoryDisplacement", 0},
    {1, 11, "IDS_TB_POSTDISP_Remark", 0},
    {1, 12, "IDS_TB_POSTDISP_Load_Order", 0},
    {1, 13, "IDS_TB_POSTDISP_Seq_Num", 0},
};
// The groups over columns 5 to 6, 7 to 8 and 9 to 10 stay within the first header row, so that the
// second keeps separate titles; the remaining columns are joined over both rows.
constexpr TBHeaderGroup kGroups_TIC[] = {
    {1, 1, 2, 1}, {1, 2, 2, 2}, {1, 3, 2, 3},   {1, 4, 2, 4},   {1, 5, 1, 6},   {1, 7, 1, 8},
    {1, 9, 1, 10}, {1, 11, 2, 11}, {1, 12, 2, 12}, {1, 13, 2, 13},
};
// The story and the drift and displacement values keep the base style.
constexpr TBStoryStyleSpan kStyles_TIC[] = {
    {1, 1, TBStoryStyleSpan::TEXT},   {3, 3, TBStoryStyleSpan::NUMBER, 2}, {4, 4, TBStoryStyleSpan::TEXT},
    {10, 10, TBStoryStyleSpan::NUMBER, 4}, {11, 11, TBStoryStyleSpan::REMARK}, {12, 13, TBStoryStyleSpan::ORDER},
};

// Status 0 regular, 1 irregular, 2 not satisfied, 3 no check; the alarm is
// the NG text as loaded.
constexpr const char* kRemarkKeys_TIC[] = {TBRegularity::kRegular, TBRegularity::kIrregular, TBRegularity::kNG,
                                           nullptr};
// An irregular remark is not an alarm in this table, unlike in the stiffness tables, where the
// irregular text is the alarm.
constexpr const char* kAlarmKeys_TIC[] = {TBRegularity::kNG};
const TBRemarkRule kRule_TIC{kRemarkKeys_TIC, kAlarmKeys_TIC};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostTIC, s_reg_TIC, TBResultColumns::PrefInfoOf<kColumns_TIC>);
static CTBPostIndexRegistration s_index_TIC({58}, [](int) -> CTBPostDS* { return new CTBPostTIC; });

// The set number is used directly as an index into the record's sets, without a range check, so a
// caller must pass one that exists.
CTBPostTIC::CTBPostTIC(int nSet) : CTBPostRegularityDS(kRule_TIC), m_nSet(nSet) { m_nKind = 58; }

// The column array is local to this source file; this method gives other code access to its
// preferences.
void CTBPostTIC::PrefInfo(CArray<STBPrefItem>* pItems) { TBResultColumns::AppendPrefItems(kColumns_TIC, pItems); }

// UserDefinedInit loads the column preferences under the name returned here.
CString CTBPostTIC::TableName() const { return s_reg_TIC.GetTableName(); }

void CTBPostTIC::BuildColumnHeader() {
  TBResultColumns::BuildHeader(m_pCore, 2, kFields_TIC, kTitles_TIC, kGroups_TIC);
}

void CTBPostTIC::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, kColumns_TIC, kStyled_TIC); }

int CTBPostTIC::UserDefinedInit() {
  TBStoryFrame::ApplyStyles(m_pCore, 54, kFields_TIC, kStyles_TIC, 2);
  // Row 1 gets its own height after the general header set-up, and GX_NOREDRAW holds back
  // repainting while the set-up goes on.
  m_pCore->SetRowHeight(1, 1, 18, nullptr, GX_NOREDRAW);
  TBResultColumns::ApplyTablePreference(m_pCore, TableName());
  // The keys are load order, load case and then sequence, so the rows of a case stay together and
  // its stories follow their numbering.
  m_pCore->GetSort()->AddSortInfo(12, 1);
  m_pCore->GetSort()->AddSortInfo(kLoadField_TIC, 1);
  m_pCore->GetSort()->AddSortInfo(13, 1);
  return 1;
}

void CTBPostTIC::ReadEntry(int e, CArray<T_PSTIC_D>& out) {
  const int i = LoadIndexOf(e);
  // The output is emptied before the index test, so an entry without a valid load case gives no
  // rows.
  out.RemoveAll();
  if (i >= 0 && i < m_aLoadKeys.GetSize()) m_Reader.GetTIC((int)m_aLoadTypes[i], m_aLoadKeys[i], out);
}

void CTBPostTIC::GetRecordTexts(CString* pTexts) {
  using namespace TBResultColumns;
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  const T_PSTIC_D& r = m_CurRec;
  // Without the record's names the method stops here, before any value, remark or band is set.
  if (!TBStoryFrame::PostNames(m_pMDBCtrl, r.nMdulK, r.nStorK, pTexts[0], &pTexts[1])) return;
  SetReal(pTexts[2], r.dHeight);
  pTexts[3] = LoadCaseText(i, comb);
  // Each record carries its sets side by side, so the choice of direction needs no separate read.
  const T_PSTIC_D::Set& s = r.set[m_nSet];
  // A drift too small to be checked: the displacements decide.
  const bool bDispOnly = s.nStatus == 4;
  // With nStatus 4 and nDispStatus 1, for example, both drifts and the drift ratio read "-" while
  // the remark says irregular, taken from the displacement check.
  if (bDispOnly) {
    pTexts[4] = pTexts[6] = pTexts[8] = "-";
  } else {
    SetReal(pTexts[4], s.dAvgDrift);
    SetReal(pTexts[6], s.dMaxDrift);
    SetReal(pTexts[8], s.dDriftRatio);
  }
  // Displacements are written in both cases, since they remain valid when the drift is not
  // checked.
  SetReal(pTexts[5], s.dAvgDisp);
  SetReal(pTexts[7], s.dMaxDisp);
  SetReal(pTexts[9], s.dDispRatio);
  SetRemark(bDispOnly ? s.nDispStatus : s.nStatus, pTexts[10]);
  SetInt(pTexts[11], LoadOrder(i));
  SetInt(pTexts[12], r.nSeq);
  // The band is entered under the load-case text, so pTexts[3] must be written before this call.
  EnterBand(pTexts[3]);
}

void CTBPostTIC::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeRegularityCell(nRow, nCol, style, kLoadField_TIC, kRemarkField_TIC);
}

void CTBPostTIC::AfterSetRecCount() {
  // The check covers a call made while no grid core is attached.
  if (m_pCore) m_pCore->InsertPrePostRows(1, 0);
}

// A status other than 0 or 1 leaves the dash. The loaded format text must take three doubles and
// then a string, in this order, because Format cannot check its variable arguments against it.
CString CTBPostTIC::PeriodLine(double dT1, double dTt, double dRatio, int nStatus) {
  CString status = "-";
  if (nStatus == 0) status = CMsgDll::LoadStr(TBRegularity::kRegular);
  else if (nStatus == 1) status = CMsgDll::LoadStr(TBRegularity::kIrregular);
  CString line;
  line.Format(CMsgDll::LoadStr("IDS_TB_POSTVIEW_STOR_TIC_BeforeMsg2"), dT1, dTt, dRatio, status.GetString());
  return line;
}

// Set 0 is titled X and any other number Y; the loaded text must have one string placeholder.
CString CTBPostTIC::TitleLine(int nSet) {
  CString line;
  line.Format(CMsgDll::LoadStr("IDS_TB_POSTVIEW_STOR_TIC_BeforeMsg1"), nSet == 0 ? "X" : "Y");
  return line;
}

void CTBPostTIC::AfterRedrawTable() {
  double dT1 = 0, dTt = 0, dRatio = 0;
  int nStatus = 0;
  // The period values are read again on each call, so the description follows the reader's present
  // results.
  m_Reader.GetT1Tt(dT1, dTt, dRatio, nStatus);
  CString text;
  // GetString is needed because Format takes variable arguments; the temporary strings live until
  // the end of this statement, so the pointers stay valid during the call.
  text.Format("%s\r\n%s", TitleLine(m_nSet).GetString(), PeriodLine(dT1, dTt, dRatio, nStatus).GetString());
  TBStoryFrame::DrawDescriptionText(m_pCore, 0, text, 46, false);
}
