#include "tables/results/design/CTBPostDgnMaxWBeamFactor.h"

#include "CPostCtrl4Dgn.h"
#include "framework/CTBPostIndexRegistration.h"
#include "tables/TBTableList.h"

TB_RESULT_REGISTRATION(CTBPostDgnMaxWBeamFactor, s_reg, TBDgnBeamKind::PrefInfo);
static CTBPostIndexRegistration s_index({170}, [](int) -> CTBPostDS* { return new CTBPostDgnMaxWBeamFactor; });

namespace {
constexpr int kTypes[] = {210};
const CString& Name() { return s_reg.GetTableName(); }
const TBDgnMaxDesc kDesc = {TBDgnBeamKind::kLayout, 170, kTypes, "C", false, false, Name};
}  // namespace

CTBPostDgnMaxWBeamFactor::CTBPostDgnMaxWBeamFactor() : CTBPostDgnBeamKindDS(kDesc) {}

int CTBPostDgnMaxWBeamFactor::ReadResult(UINT nMemb) { return m_pDgn ? m_pDgn->GetMaxWBemElseFactors(nMemb, m_rec) : 0; }
