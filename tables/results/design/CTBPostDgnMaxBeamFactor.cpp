#include "tables/results/design/CTBPostDgnMaxBeamFactor.h"

#include "CPostCtrl4Dgn.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostDgnMaxBeamFactor, s_reg, TBDgnBeamKind::PrefInfo);
static CTBPostIndexRegistration s_index({167}, [](int) -> CTBPostDS* { return new CTBPostDgnMaxBeamFactor; });

namespace {
constexpr int kTypes[] = {201, 204, 205};
const CString& Name() { return s_reg.GetTableName(); }
const TBDgnMaxDesc kDesc = {TBDgnBeamKind::kLayout, 167, kTypes, "C", true, true, Name};
}  // namespace

CTBPostDgnMaxBeamFactor::CTBPostDgnMaxBeamFactor() : CTBPostDgnBeamKindDS(kDesc) {}

int CTBPostDgnMaxBeamFactor::ReadResult(UINT nMemb) { return m_pDgn ? m_pDgn->GetMaxBeamElseFactors(nMemb, m_rec, 0) : 0; }
