/*
 * Shows the story-to-story ratio of two values with a remark, for this class and for CTBPostSIT2,
 * which passes other columns, another variant and another unit to the protected constructor. The
 * base fills the rows through PassesFilter; GetRecordTexts then reads the limit, starts the row,
 * computes the ratio and compares the two.
 */
#include "tables/results/regularity/CTBPostSIT.h"

#include <iterator>

#include "CMDBCtrl.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"
#include "tables/results/TBResultColumns.h"
#include "zyn_db.h"

namespace {

constexpr int kFields_SIT = 9, kRemarkField_SIT = 9;
constexpr TBStoryStyleSpan kStyles_SIT[] = {
    {1, 3, TBStoryStyleSpan::TEXT},
    {4, 8, TBStoryStyleSpan::NUMBER, 3},
    {9, 9, TBStoryStyleSpan::REMARK},
};

}  // namespace

TB_RESULT_REGISTRATION(CTBPostSIT, s_reg_SIT, CTBPostSIT::PrefInfo);
static CTBPostIndexRegistration s_index_SIT({53}, [](int) -> CTBPostDS* { return new CTBPostSIT; });

CTBPostSIT::CTBPostSIT() : CTBPostSIT(53, 0, DBU_FORCE, ShearColumns()) {}

// The span is kept without copying the columns, so the array passed in must outlive the table; the
// arrays used here have static storage.
CTBPostSIT::CTBPostSIT(int nKind, int nVariant, int nValueUnit, std::span<const TBResultColumn> columns)
    : CTBPostShearStiffDS(nKind, nValueUnit), m_nVariant(nVariant), m_Columns(columns) {}

void CTBPostSIT::PrefInfo(CArray<STBPrefItem>* pItems) { TBResultColumns::AppendPrefItems(ShearColumns(), pItems); }

CString CTBPostSIT::TableName() const { return s_reg_SIT.GetTableName(); }

void CTBPostSIT::BuildColumnHeader() { TBResultColumns::BuildHeader(m_pCore, m_Columns); }

void CTBPostSIT::DeclareRecordFields() { TBResultColumns::DeclareFields(m_pCore, m_Columns, kFields_SIT); }

int CTBPostSIT::UserDefinedInit() {
  // TableName is virtual, so a derived table loads its column preferences under its own name.
  SetUpColumns(kFields_SIT, kStyles_SIT, TableName());
  return 1;
}

bool CTBPostSIT::ReadLimit(double& dLimit) const {
  CDataBase* model = m_pDoc && m_pMDBCtrl ? m_pMDBCtrl->GetModelDB() : nullptr;
  CClassLdct ldct;
  T_LDCT_D control;
  control.Initialize();
  if (!model || !ldct.ConnectToDB(model) || !ldct.Get(CClassLdct::RECORD_KEY, control)) return false;
  int b1 = 0, b2 = 0;
  // The flag picks which settings record supplies the two switches. If that table or record is
  // absent, the initialized defaults are used and the limit is still found.
  if (control.nSettings) {
    T_SPCH_D s;
    auto* t = static_cast<CClassSpch*>(model->GetClass(CClassSpch::m_nClassID));
    if (!t || !t->Get(CClassSpch::RECORD_KEY, s)) s.Initialize();
    b1 = s.bSeismic;
    b2 = s.bTransfer;
  } else {
    T_SSCH_D s;
    auto* t = static_cast<CClassSsch*>(model->GetClass(CClassSsch::m_nClassID));
    if (!t || !t->Get(CClassSsch::RECORD_KEY, s)) s.Initialize();
    b1 = s.bSeismic;
    b2 = s.bTransfer;
  }
  dLimit = DBShearStiffLimit(b1, b2);
  return true;
}

const char* CTBPostSIT::RemarkKey(double dRatio, double dLimit) {
  // The tolerance keeps rounding noise from flipping the remark: against a limit of 2.0, a ratio
  // of 2.0 stays regular and 2.001 is irregular.
  return dRatio - dLimit > 1e-10 ? TBRegularity::kIrregular : TBRegularity::kRegular;
}

void CTBPostSIT::GetRecordTexts(CString* pTexts) {
  double dLimit = 0.0;
  // The limit is read before any text is written, so a failure leaves even the load case unset.
  if (!ReadLimit(dLimit)) return;
  // On false BeginRow has already written the load case and the dashes.
  if (!BeginRow(pTexts, kFields_SIT)) return;
  const T_SSIT_D& r = m_CurRec;
  const double dRatio = Ratio(r.dValue1, r.dValue2, r.dHeight1, r.dHeight2);
  pTexts[3] = G(r.dValue1);
  pTexts[4] = G(r.dValue2);
  pTexts[5] = G(r.dHeight1);
  pTexts[6] = G(r.dHeight2);
  pTexts[7] = G(dRatio);
  pTexts[8] = CMsgDll::LoadStr(RemarkKey(dRatio, dLimit));
}

void CTBPostSIT::CustomizeCell(ULONG nRow, ULONG nCol, CGXStyle& style) {
  CustomizeRegularityCell(nRow, nCol, style, kLoadCaseField, kRemarkField_SIT);
}
