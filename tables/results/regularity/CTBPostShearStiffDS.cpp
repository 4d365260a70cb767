/*
 * Reads result values and check records, pairs them by position and turns them into rows per load
 * case. FillKeyList loads both lists, drops chosen cases that no record names and then runs the
 * base fill; ReadEntry builds the rows of one case from the cached lists, and CompleteStory adds
 * names and converts units. While texts are written, BeginRow supplies the leading fields and
 * Ratio the quotient. The lists stay in members between these calls, so FillKeyList has to come
 * first.
 */
#include "tables/results/regularity/CTBPostShearStiffDS.h"

#include <cmath>

#include "CDBDoc.h"
#include "CMDBCtrl.h"
#include "zyn_db.h"

namespace {

constexpr const char* kRemarkKeys_ShearStiffDS[] = {TBRegularity::kRegular, TBRegularity::kIrregular};
constexpr const char* kAlarmKeys_ShearStiffDS[] = {TBRegularity::kIrregular};
const TBRemarkRule kRule_ShearStiffDS{kRemarkKeys_ShearStiffDS, kAlarmKeys_ShearStiffDS};

constexpr TBResultColumn kColumns_ShearStiffDS[] = {
    {"IDS_TB_POSTDISP_Module", 3, 0, {3, 0, 0, 70}},
    {"IDS_TB_POSTDISP_Story", 3, 0, {3, 0, 0, 60}},
    {"IDS_TB_POSTDISP_Load_Case", 3, 0, {3, 0, 0, 60}},
    {.pszTitleKey = "IDS_TB_POSTDISP_GA1", .nKind = 2, .nUnit = 0, .pref = {2, 1, 3, 90}, .nTitleUnit = DBU_FORCE},
    {.pszTitleKey = "IDS_TB_POSTDISP_GA2", .nKind = 2, .nUnit = 0, .pref = {2, 1, 3, 90}, .nTitleUnit = DBU_FORCE},
    {.pszTitleKey = "IDS_TB_POSTDISP_h1", .nKind = 2, .nUnit = 0, .pref = {2, 2, 1, 60}, .nTitleUnit = DBU_LENGTH},
    {.pszTitleKey = "IDS_TB_POSTDISP_h2", .nKind = 2, .nUnit = 0, .pref = {2, 2, 1, 60}, .nTitleUnit = DBU_LENGTH},
    {"IDS_TB_POSTDISP_GA_RATIO", 2, 0, {2, 2, 2, 90}},
    {"IDS_TB_POSTDISP_Remark", 3, 0, {3, 0, 0, 75}},
};

// A record can name two load cases and then gives a row under each. Key 0 is refused, so an empty
// slot holding 0 never counts as a match.
bool Names_ShearStiffDS(const T_PSICT_D& c, UINT nKey) { return nKey != 0 && (c.nLoadK1 == nKey || c.nLoadK2 == nKey); }

}  // namespace

CTBPostShearStiffDS::CTBPostShearStiffDS(int nKind, int nValueUnit)
    : CTBPostRegularityDS(kRule_ShearStiffDS), m_nValueUnit(nValueUnit) {
  m_nKind = nKind;
}

// The quotient of quotients is rearranged so that a single denominator needs guarding: values 6
// and 4 with heights 3 and 4 give 6 * 4 / (3 * 4) = 2, the same as (6 / 3) / (4 / 4).
double CTBPostShearStiffDS::Ratio(double dValue1, double dValue2, double dHeight1, double dHeight2) {
  const double den = dHeight1 * dValue2;
  return std::fabs(den) > 1e-10 ? dValue1 * dHeight2 / den : 0.0;
}

// "%g" keeps six significant digits, so 1234567 is shown as 1.23457e+06.
CString CTBPostShearStiffDS::G(double d) {
  CString s;
  s.Format("%g", d);
  return s;
}

bool CTBPostShearStiffDS::ReadLists(CArray<_TRST_STLD_BN>& values, CArray<T_PSICT_D>& checks) {
  CDBDoc* pDoc = m_pDoc;
  CDataBase* post = m_pMDBCtrl ? m_pMDBCtrl->GetDBPost() : nullptr;
  CClassPSict* pTable = post ? static_cast<CClassPSict*>(post->GetClass(CClassPSict::m_nClassID)) : nullptr;
  if (!pDoc || !pTable) return false;
  // Without a post controller the values are not filled here but the result is still true;
  // ReadEntry then stops at the shorter list.
  if (CPostCtrl* pCtrl = pDoc->GetPostCtrl()) pCtrl->GetTRST(values);
  CArray<UINT> keys;
  pTable->GetList(keys, checks);
  return true;
}

void CTBPostShearStiffDS::FillKeyList(CArray<UINT>& keys) {
  m_aValues.RemoveAll();
  m_aChecks.RemoveAll();
  // The lists are not read when no load case is chosen, and m_bLists then makes ReadEntry return
  // no rows.
  m_bLists = m_aLoadKeys.GetSize() > 0 && ReadLists(m_aValues, m_aChecks);
  if (m_bLists) {
    // Keep the chosen cases some check record names, each with its type
    // and value type.
    CArray<UINT> loadKeys;
    CArray<UINT> loadTypes;
    CArray<int> valueTypes;
    // With cases 5, 7 and 9 chosen and records naming 5 and 9, the kept list is 5, 9. The three
    // new lists grow together, so one index stays valid for key, type and value type.
    for (int i = 0; i < m_aLoadKeys.GetSize(); ++i) {
      bool bNamed = false;
      for (int j = 0; j < m_aChecks.GetSize() && !bNamed; ++j)
        bNamed = Names_ShearStiffDS(m_aChecks[j], m_aLoadKeys[i]);
      if (!bNamed) continue;
      loadKeys.Add(m_aLoadKeys[i]);
      // The type lists may be shorter than the key list; 0 and 2 stand in for missing entries.
      loadTypes.Add(i < m_aLoadTypes.GetSize() ? m_aLoadTypes[i] : 0);
      valueTypes.Add(i < m_aValueTypes.GetSize() ? m_aValueTypes[i] : 2);
    }
    m_aLoadKeys.Copy(loadKeys);
    m_aLoadTypes.Copy(loadTypes);
    m_aValueTypes.Copy(valueTypes);
  }
  // The base fill runs last so that it works on the narrowed lists.
  CTBPostRegularityDS::FillKeyList(keys);
}

void CTBPostShearStiffDS::ReadEntry(int e, CArray<T_SSIT_D>& out) {
  out.RemoveAll();
  if (!m_bLists || e < 0 || e >= m_aLoadKeys.GetSize()) return;
  const UINT nKey = m_aLoadKeys[e];
  // The index j addresses both lists, so neither may be filtered or sorted by itself; the loop
  // ends with the shorter one.
  for (int j = 0; j < m_aChecks.GetSize() && j < m_aValues.GetSize(); ++j) {
    const T_PSICT_D& c = m_aChecks[j];
    if (!PassesFilter(c) || !Names_ShearStiffDS(c, nKey)) continue;
    T_SSIT_D row;
    row.dValue1 = m_aValues[j].dValue1;
    row.dValue2 = m_aValues[j].dValue2;
    row.dHeight1 = m_aValues[j].dHeight1;
    row.dHeight2 = m_aValues[j].dHeight2;
    CompleteStory(row, c.nStorK);
    out.Add(row);
  }
}

void CTBPostShearStiffDS::CompleteStory(T_SSIT_D& row, UINT nStorK) const {
  CDataBase* model = m_pMDBCtrl ? m_pMDBCtrl->GetModelDB() : nullptr;
  const CUnitCtrl* pUnit = m_pDoc ? m_pDoc->GetUnitCtrl() : nullptr;
  CClassStor stor;
  CClassMdul mdul;
  if (!model || !pUnit || !stor.ConnectToDB(model) || !mdul.ConnectToDB(model)) return;
  T_STOR_D s;
  T_MDUL_D m;
  // Every lookup is finished before the first division, so a row is converted completely or not at
  // all.
  if (!stor.Get(nStorK, s) || !mdul.Get(s.nMdulK, m)) return;
  // A factor is one current unit in stored units: stored / factor is
  // current. Values and heights alike, so the ratio stays.
  const double fValue = pUnit->GetConvertFactorCurrent(m_nValueUnit);
  const double fLength = pUnit->GetConvertFactorCurrent(DBU_LENGTH);
  // With a factor of 1000, a stored value of 5000 becomes 5.
  row.dValue1 /= fValue;
  row.dValue2 /= fValue;
  row.dHeight1 /= fLength;
  row.dHeight2 /= fLength;
  row.strMdulName = m.strName;
  row.strStorName = s.strName;
}

bool CTBPostShearStiffDS::BeginRow(CString* pTexts, int nFields) const {
  const int i = CurrentLoadIndex();
  T_PLCOM_D comb;
  MakeComb(i, comb);
  // The load case is written ahead of the missing-row test, so a padding row still shows which
  // case it belongs to.
  pTexts[2] = i >= 0 && i < m_aLoadKeys.GetSize() ? CTBPostDS::GetLoadCaseDisplayName(comb, m_aLoadTypes[i], 2)
                                                  : CString();
  if (CurrentMissing()) {
    // The dashes start at index 3, the fourth field, which leaves module and story untouched.
    for (int f = 3; f < nFields; ++f) pTexts[f] = "-";
    return false;
  }
  pTexts[0] = m_CurRec.strMdulName;
  pTexts[1] = m_CurRec.strStorName;
  return true;
}

std::span<const TBResultColumn> CTBPostShearStiffDS::ShearColumns() { return kColumns_ShearStiffDS; }

void CTBPostShearStiffDS::SetUpColumns(int nFields, std::span<const TBStoryStyleSpan> styles, const CString& strName) {
  TBStoryFrame::ApplyStyles(m_pCore, 60, nFields, styles);
  TBResultColumns::ApplyTablePreference(m_pCore, strName);
  m_pCore->GetSort()->AddSortInfo(kLoadCaseField, 1);
}
