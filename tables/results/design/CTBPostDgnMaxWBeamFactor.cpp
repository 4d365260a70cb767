/*
 * Registers the table and its factory for result index 170, and describes it to the base class
 * with the layout shared by the beam tables.
 */
#include "tables/results/design/CTBPostDgnMaxWBeamFactor.h"

#include "CPostCtrl4Dgn.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostDgnMaxWBeamFactor, s_reg_DgnMaxWBeamFactor, TBDgnBeamKind::PrefInfo);
static CTBPostIndexRegistration s_index_DgnMaxWBeamFactor({170}, [](int) -> CTBPostDS* {
  return new CTBPostDgnMaxWBeamFactor;
});

namespace {
constexpr int kTypes_DgnMaxWBeamFactor[] = {210};
const CString& Name_DgnMaxWBeamFactor() { return s_reg_DgnMaxWBeamFactor.GetTableName(); }
const TBDgnMaxDesc kDesc_DgnMaxWBeamFactor = {TBDgnBeamKind::kLayout, 170, kTypes_DgnMaxWBeamFactor, "C", false, false,
                                              Name_DgnMaxWBeamFactor};
}  // namespace

CTBPostDgnMaxWBeamFactor::CTBPostDgnMaxWBeamFactor() : CTBPostDgnBeamKindDS(kDesc_DgnMaxWBeamFactor) {}

// Without a design controller the member counts as having no result; otherwise the controller
// fills m_rec and its return value is passed on.
int CTBPostDgnMaxWBeamFactor::ReadResult(UINT nMemb) { return m_pDgn ? m_pDgn->GetMaxWBemElseFactors(nMemb, m_rec) : 0; }
