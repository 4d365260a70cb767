/*
 * Registers the table for result index 167 and supplies its reader; the columns come from the
 * shared beam layout and the remaining behaviour from the base class.
 */
#include "tables/results/design/CTBPostDgnMaxBeamFactor.h"

#include "CPostCtrl4Dgn.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostDgnMaxBeamFactor, s_reg_DgnMaxBeamFactor, TBDgnBeamKind::PrefInfo);
static CTBPostIndexRegistration s_index_DgnMaxBeamFactor({167},
                                                         [](int) -> CTBPostDS* { return new CTBPostDgnMaxBeamFactor; });

namespace {
constexpr int kTypes_DgnMaxBeamFactor[] = {201, 204, 205};
// The descriptor keeps this function's address, so the name is read when asked for and not while
// statics are being initialised.
const CString& Name_DgnMaxBeamFactor() { return s_reg_DgnMaxBeamFactor.GetTableName(); }
const TBDgnMaxDesc kDesc_DgnMaxBeamFactor = {TBDgnBeamKind::kLayout, 167, kTypes_DgnMaxBeamFactor, "C", true, true,
                                             Name_DgnMaxBeamFactor};
}  // namespace

CTBPostDgnMaxBeamFactor::CTBPostDgnMaxBeamFactor() : CTBPostDgnBeamKindDS(kDesc_DgnMaxBeamFactor) {}

// Without a design controller it returns 0, the same answer as for a failed read.
int CTBPostDgnMaxBeamFactor::ReadResult(UINT nMemb) { return m_pDgn ? m_pDgn->GetMaxBeamElseFactors(nMemb, m_rec, 0) : 0; }
